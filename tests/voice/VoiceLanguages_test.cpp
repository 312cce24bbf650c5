// The built-in voice in the languages besides English: espeak-ng's voice of each, at the
// clips' rate and level, each language's words in files of their own.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TestGame.hpp"
#include "core/ClipFile.hpp"
#include "model/ListVoice.hpp"
#include "voice/Synthesizer.hpp"
#include "voice/WordClips.hpp"

namespace zorva {
namespace {

namespace fs = std::filesystem;

// A language of these letters (UTF-8, small only) said by `voice`.
Language Speaking(const std::string& code, Language::Voice voice,
                  const std::vector<std::string>& letters) {
    std::vector<Alphabet::Letter> all;
    for (const std::string& small : letters) {
        Alphabet::Letter& l = all.emplace_back();
        l.small = l.capital = l.key = small;
        l.name = "letter-" + std::to_string(all.size());
        l.clip = "voice/letters/" + l.name + ".ogg";
    }
    Language language(code, code, Alphabet(all, {}), code + "/words.txt");
    language.SetVoice(std::move(voice));
    return language;
}

std::vector<std::string> Letters(const char* all) {
    std::vector<std::string> letters;
    for (std::string_view s(all); !s.empty();) {
        size_t n = 1;
        while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
            ++n;
        letters.emplace_back(s.substr(0, n));
        s.remove_prefix(n);
    }
    return letters;
}

Language Spanish() {
    return Speaking("es", {"espeak-ng", "es"}, Letters("abcdefghijklmnñopqrstuvwxyzáéíóúü"));
}
Language French() {
    return Speaking("fr", {"espeak-ng", "fr"},
                    Letters("abcdefghijklmnopqrstuvwxyzàâæçéèêëîïôœùûüÿ"));
}
Language Russian() {
    return Speaking("ru", {"espeak-ng", "ru"}, Letters("абвгдеёжзийклмнопрстуфхцчшщъыьэюя"));
}

// Each language's words come out as speech: as long as a word said slowly to a child
// takes, a long word longer than a short one, at flite's rate and the shipped clips'
// level, and only in the language's letters.
TEST(VoiceLanguages, EachLanguagesWordsAreSpokenAtTheClipsRateAndLevel) {
    struct Case {
        Language language;
        const char* shortWord;
        const char* longWord;
        const char* foreign;  // a word of another alphabet
    };
    const Case cases[] = {
        {Spanish(), "sol", "mariposa", "\xD0\xB4\xD0\xBE\xD0\xBC"},
        {French(), "nuit", "papillon", "\xC3\xB1u"},
        {Russian(), "\xD1\x81\xD0\xBE\xD0\xBD",                               // сон
         "\xD0\xB1\xD0\xB0\xD0\xB1\xD0\xBE\xD1\x87\xD0\xBA\xD0\xB0", "cat"},  // бабочка
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language.code());
        Synthesizer voice(c.language);
        Pcm raw = voice.Say(c.longWord);
        EXPECT_EQ(raw.rate, kClipRate);
        Pcm clip = Synthesizer::Finish(raw);
        Pcm brief = voice.Clip(c.shortWord);
        EXPECT_GT(brief.Seconds(), 0.25);
        EXPECT_GT(clip.Seconds(), brief.Seconds() + 0.1);
        EXPECT_LT(clip.Seconds(), 1.5);
        for (const Pcm* p : {&clip, &brief}) {
            EXPECT_NEAR(RmsDbfs(p->samples), kClipRmsDbfs, 1.0);
            EXPECT_LE(PeakDbfs(p->samples), kClipPeakDbfs + 0.01);
        }
        // Speech, not a tone or a buzz: its loudness comes and goes with the syllables.
        size_t window = static_cast<size_t>(0.02 * clip.rate);
        double quietest = 0, loudest = -200;
        for (size_t at = window; at + 2 * window < clip.samples.size(); at += window) {
            std::vector<int16_t> part(clip.samples.begin() + static_cast<long>(at),
                                      clip.samples.begin() + static_cast<long>(at + window));
            quietest = std::min(quietest, RmsDbfs(part));
            loudest = std::max(loudest, RmsDbfs(part));
        }
        EXPECT_GT(loudest - quietest, 12);
        EXPECT_THROW(voice.Say(c.foreign), VoiceError);
        EXPECT_THROW(voice.Say("caf\xC3"), VoiceError);  // broken UTF-8
    }
}

std::string Bytes(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A word spelled alike in two languages ("pan", "mama") is said in each into a file of
// its own: English's where it always was, beside the list, the others' in their code's
// folder. English's clip is left as it was.
TEST(VoiceLanguages, AWordSpelledAlikeIsSaidInEachLanguageIntoItsOwnFile) {
    test::TempDir dir;
    const fs::path folder = dir / "lists/5";
    SpareTime spare;
    {
        WordClips english(spare);
        EXPECT_EQ(english.Request(folder, "pan"), WordClips::State::Pending);
        english.WaitIdle();
        ASSERT_EQ(english.Request(folder, "pan"), WordClips::State::Ready);
    }
    const fs::path englishClip = folder / "pan.wav";
    ASSERT_TRUE(fs::is_regular_file(englishClip));
    const std::string englishBytes = Bytes(englishClip);
    struct Case {
        Language language;
        std::string word;
        fs::path clip;
    };
    const Case cases[] = {
        {Spanish(), "pan", folder / "es/pan.wav"},
        {French(), "pan", folder / "fr/pan.wav"},
        {Russian(), "\xD0\xBC\xD0\xB0\xD0\xBC\xD0\xB0",
         folder / "ru/\xD0\xBC\xD0\xB0\xD0\xBC\xD0\xB0.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language.code());
        EXPECT_EQ(WordClips::ClipPath(folder, c.word, WordVoiceFolder(c.language)), c.clip);
        WordClips clips(spare, c.language);
        // English's file is not taken for this language's word.
        EXPECT_EQ(clips.Request(folder, c.word), WordClips::State::Pending);
        clips.WaitIdle();
        EXPECT_EQ(clips.Request(folder, c.word), WordClips::State::Ready);
        ClipLength length = ClipFileLength(c.clip.string());
        ASSERT_TRUE(length.seconds) << length.error;
        EXPECT_GT(*length.seconds, 0.2);
        EXPECT_NE(Bytes(c.clip), englishBytes);
    }
    EXPECT_EQ(Bytes(englishClip), englishBytes);
    EXPECT_EQ(WordVoiceFolder(Language::English()), "");
    // A name of letters beyond a to z lands in its language's folder of names too.
    WordClips spanish(spare, Spanish());
    const fs::path names = dir / "names";
    spanish.Request(names, "iñaki");
    spanish.WaitIdle();
    EXPECT_TRUE(fs::is_regular_file(names / "es/iñaki.wav"));
}

// A voice that cannot ever be had (a synthesiser the game does not know) fails its words
// at once, with its name, on the worker and between frames alike: they do not wait for
// it as for a voice still loading.
TEST(VoiceLanguages, AWordOfAVoiceThatIsNotThereFailsAtOnce) {
    test::TempDir dir;
    const fs::path folder = dir / "lists/6";
    const Language unknown = Speaking("xx", {"festival", "el"}, Letters("abcdelnops"));
    SpareTime spare;
    for (WordClips::Making making :
         {WordClips::Making::OnWorker, WordClips::Making::BetweenFrames}) {
        WordClips clips(spare, unknown, making);
        EXPECT_EQ(clips.Request(folder, "sol"), WordClips::State::Pending);
        clips.WaitIdle();
        EXPECT_EQ(clips.Request(folder, "sol"), WordClips::State::Failed);
        EXPECT_NE(clips.Error(folder, "sol").find("festival el"), std::string::npos)
            << clips.Error(folder, "sol");
    }
}

// The session's voice says a word in the language being played when it is asked for,
// into that language's files, and the engine then plays that language's clip of the
// word: a child who plays in Spanish hears the Spanish "pan", one in English the English.
TEST(VoiceLanguages, TheVoiceFollowsTheLanguageBeingPlayed) {
    test::TestGame game;
    const fs::path lists = game.save / "lists";
    const ListVoice& voice = game.session.voice();
    game.engine.SetListWordFolder(lists.string());
    auto said = [&](const fs::path& clip) {
        EXPECT_EQ(voice.request(lists / "9", "pan"), WordClipState::Pending);
        voice.wait();
        EXPECT_EQ(voice.request(lists / "9", "pan"), WordClipState::Ready);
        ClipLength file = ClipFileLength(clip.string());
        ClipRef played = game.engine.LoadClip("list-word:9/pan");
        EXPECT_TRUE(file.seconds) << file.error;
        EXPECT_NE(played, nullptr);
        if (played && file.seconds) {
            EXPECT_NEAR(played->length, *file.seconds, 1e-3);
        }
        return file.seconds.value_or(0);
    };
    const double english = said(lists / "9/pan.wav");
    game.session.SetLanguage(Spanish());
    game.session.FollowLanguage(game.engine);
    const double spanish = said(lists / "9/es/pan.wav");
    EXPECT_NE(english, spanish);
    // Back in English, its own clip again, said long ago.
    game.session.SetLanguage(Language::English());
    game.session.FollowLanguage(game.engine);
    EXPECT_EQ(voice.request(lists / "9", "pan"), WordClipState::Ready);
    ASSERT_NE(game.engine.LoadClip("list-word:9/pan"), nullptr);
    EXPECT_NEAR(game.engine.LoadClip("list-word:9/pan")->length, english, 1e-3);
}

// A voice that cannot ever be had is told apart from one still loading.
TEST(VoiceLanguages, AVoiceTheGameDoesNotHaveIsMissing) {
    EXPECT_THROW(Synthesizer(Speaking("xx", {"festival", "el"}, Letters("abcdelnops"))),
                 VoiceMissing);
    EXPECT_THROW(Synthesizer(Speaking("en", {"flite", "kal"}, Letters("ab"))), VoiceMissing);
}

double Tone(const Pcm& pcm, double hz) {
    // The tone's level in the samples: their correlation with it, as an RMS in dBFS.
    double c = 0, s = 0;
    for (size_t i = 0; i < pcm.samples.size(); ++i) {
        double t = 2 * M_PI * hz * static_cast<double>(i) / pcm.rate;
        c += pcm.samples[i] * std::cos(t);
        s += pcm.samples[i] * std::sin(t);
    }
    double amplitude = 2 * std::hypot(c, s) / static_cast<double>(pcm.samples.size());
    return 20 * std::log10(std::max(amplitude / std::sqrt(2.0), 1e-9) / 32768);
}

// espeak-ng speaks at 22050 Hz: brought to the clips' 16 kHz, what is under 7 kHz keeps
// its pitch and level, and what the new rate cannot hold is gone rather than folded
// back as a false tone.
TEST(VoiceLanguages, TheSamplesAreBroughtToTheClipsRateWithoutFoldingBack) {
    const int from = 22050;
    auto tone = [&](double hz) {
        Pcm pcm{from, {}};
        for (int i = 0; i < from / 2; ++i)
            pcm.samples.push_back(static_cast<int16_t>(10000 * std::sin(2 * M_PI * hz * i / from)));
        return pcm;
    };
    const double kept = Tone(tone(1000), 1000);
    Pcm low = Synthesizer::Resampled(tone(1000), kClipRate);
    EXPECT_EQ(low.rate, kClipRate);
    EXPECT_NEAR(low.Seconds(), 0.5, 0.001);
    EXPECT_NEAR(Tone(low, 1000), kept, 0.2);
    EXPECT_NEAR(Tone(Synthesizer::Resampled(tone(6500), kClipRate), 6500), kept, 0.5);
    // 10 kHz at 16 kHz would come back as 6 kHz.
    Pcm high = Synthesizer::Resampled(tone(10000), kClipRate);
    EXPECT_LT(Tone(high, 6000), kept - 40);
    EXPECT_LT(RmsDbfs(high.samples), kept - 40);
}

}  // namespace
}  // namespace zorva
