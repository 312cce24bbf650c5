#include "play/LevelLibrary.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "engine/SceneLoader.hpp"
#include "model/Session.hpp"
#include "play/ListLevels.hpp"
#include "play/ListPlay.hpp"

namespace zorva {

namespace {

constexpr size_t kMaxWordLength = 12;
constexpr size_t kMaxEntries = 1000;
// The level definition holds them as a 32-bit integer and a 32-bit float.
constexpr double kMaxHiddenSeconds = std::numeric_limits<int32_t>::max();
constexpr double kMaxHintSeconds = std::numeric_limits<float>::max();  // and the gold times
constexpr const char* kGlyphs = "pictures/letters/glyph/";
// The same letters as capitals, each file named by its lower-case letter.
constexpr const char* kCapitalGlyphs = "pictures/letters/glyph-capital/";

// The word is set as a word: each glyph picture holds one letter of Andika Bold
// centred on its advance, so the letters stand one advance apart, a little looser
// than print for young readers. The pictures are 160 pixels with a 98-pixel font.
constexpr double kWordGlyph = 2.6;  // world units the word's glyph pictures are drawn at
constexpr double kWordEm = kWordGlyph * 98 / 160;
constexpr double kBaseline = kWordGlyph * (104.0 / 160 - 0.5);  // below the glyph's centre
constexpr double kTracking = 0.06;                              // em added between letters
// Narrow letters get a wider place, so the slot of a hidden i or l is easy to see.
constexpr double kMinAdvance = 0.45;  // em
// The place of a letter whose advance the alphabet does not know.
constexpr double kUnknownAdvance = 0.6;  // em
// The slot of a hidden letter: a pale box over a bar under the baseline, nearly as
// wide as the letter's place (art/letter-slot.svg).
constexpr double kSlotWidth = 0.85;         // of the letter's place
constexpr double kSlotHeight = 1.05;        // em
constexpr double kSlotAboveBaseline = 0.3;  // em from the baseline up to the picture's middle
constexpr const char* kSlotImage = "pictures/letters/slot.png";
constexpr const char* kWordPictures = "pictures/words/";  // WORD.png, the picture of the word
constexpr const char* kLetterCards = "pictures/cards/";   // NAME.png, a first letter's card
constexpr const char* kWordClips = "voice/words/";        // NAME.ogg, the word said
// A list's word the voice could not say: a moment's quiet where the word would be.
constexpr const char* kUnspokenWord = "silence:0.5";
// And a letter outside the alphabet, which a checked word never has.
constexpr const char* kUnspokenLetter = "silence:0.5";

using Letters = std::vector<std::string>;

bool Has(const Letters& letters, const std::string& l) {
    return std::find(letters.begin(), letters.end(), l) != letters.end();
}

// The name a letter's pictures go by: the alphabet's, or the letter itself.
std::string PictureName(const Alphabet& alphabet, const std::string& letter) {
    const Alphabet::Letter* l = alphabet.Find(letter);
    return l ? l->name : letter;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "BL2S13" -> Bonus Level 2, level 13.
std::optional<std::pair<Stage, int>> ParseSceneName(const std::string& scene) {
    for (const StageRow& s : kStages) {
        if (scene.rfind(s.scenePrefix, 0) != 0) continue;
        std::string digits = scene.substr(s.scenePrefix.size());
        int n = 0;
        if (digits.empty() || digits[0] == '0' || !ParseNumber(digits, n)) continue;
        if (n >= 1 && n <= s.levelCount) return std::pair{s.stage, n};
    }
    return std::nullopt;
}

SceneValue Int(int64_t v) {
    SceneValue s;
    s.kind = SceneValue::Kind::Int;
    s.i = v;
    return s;
}
SceneValue Float(double v) {
    SceneValue s;
    s.kind = SceneValue::Kind::Float;
    s.f = v;
    return s;
}
SceneValue Text(std::string v) {
    SceneValue s;
    s.kind = SceneValue::Kind::String;
    s.s = std::move(v);
    return s;
}
SceneValue Bool(bool v) {
    SceneValue s;
    s.kind = SceneValue::Kind::Bool;
    s.b = v;
    return s;
}
SceneValue Point(double x, double y) {
    SceneValue s;
    s.kind = SceneValue::Kind::Tuple;
    s.items = {Float(x), Float(y)};
    return s;
}
SceneValue Size(double w, double h) { return Point(w, h); }
SceneValue Path(std::string v) {
    SceneValue s;
    s.kind = SceneValue::Kind::Ref;
    s.s = std::move(v);
    return s;
}
SceneValue List(std::vector<SceneValue> items) {
    SceneValue s;
    s.kind = SceneValue::Kind::List;
    s.items = std::move(items);
    return s;
}

}  // namespace

// The set-up puts the letter to find in slot 0, shuffles slots 1 to n - 2 and offers
// slots 0 to tiles - 1; the last slot never moves. So a set keeps two of the word's
// letters out of sight of each other: one in slot 0, the other in the last slot, and
// finding either trades their places. Only the fillers between them are offered as
// wrong answers. A set with more of the word's letters holds them between, among
// every filler there is, so they come up as seldom as can be.
ChoiceSets MakeChoiceSets(const std::string& word, bool lookAlikesTogether, size_t tiles,
                          const Alphabet& alphabet) {
    const Letters spelled = alphabet.Split(word);
    Letters vowels, others;
    for (const std::string& c : spelled) {
        Letters& set = alphabet.IsVowel(c) ? vowels : others;
        if (!Has(vowels, c) && !Has(others, c)) set.push_back(c);
    }
    // At most two of the word's letters in each set where the word allows, else evenly.
    auto balance = [](Letters& from, Letters& to) {
        while (from.size() > 2 && from.size() >= to.size() + 2) {
            to.push_back(from.back());
            from.pop_back();
        }
    };
    balance(vowels, others);
    balance(others, vowels);

    Letters pool;  // the letters that may be offered as wrong answers
    for (const Alphabet::Letter& letter : alphabet.letters()) {
        const std::string& c = letter.small;
        if (Has(spelled, c)) continue;
        // Look-alikes a beginner mixes up: never offered together before the middle of a stage.
        if (!lookAlikesTogether) {
            bool clash =
                std::any_of(spelled.begin(), spelled.end(),
                            [&](const std::string& w) { return alphabet.LookAlike(c, w); }) ||
                std::any_of(pool.begin(), pool.end(),
                            [&](const std::string& p) { return alphabet.LookAlike(c, p); });
            if (clash) continue;
        }
        pool.push_back(c);
    }
    // Each word its own fillers first, not the same few letters in every level.
    size_t turn = 0;
    // By the bytes as unsigned: a char is signed on some machines and not on others.
    for (char c : word)
        turn = turn * 31 + static_cast<unsigned char>(c);
    if (!pool.empty())
        std::rotate(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(turn % pool.size()),
                    pool.end());
    Letters vowelFill, otherFill;
    for (const std::string& c : pool)
        (alphabet.IsVowel(c) ? vowelFill : otherFill).push_back(c);
    // A vowel to find among vowels first.
    vowelFill.insert(vowelFill.end(), otherFill.begin(), otherFill.end());

    const size_t fillers = std::max<size_t>(tiles, 4) + 2;  // the offered slots, and some to spare
    auto build = [&](Letters mine, const Letters& fill) {
        if (mine.size() >= 3 && !lookAlikesTogether) {
            // The one between may come up beside slot 0's letter: not its look-alike.
            for (size_t i = 2; i < mine.size(); ++i)
                if (!alphabet.LookAlike(mine[i], mine[0]) && !alphabet.LookAlike(mine[i], mine[1]))
                    std::swap(mine[i], mine[2]);
        }
        Letters set;
        if (!mine.empty()) set.push_back(mine[0]);
        const size_t offered = mine.size() >= 3 ? fill.size() : std::min(fill.size(), fillers);
        set.insert(set.end(), fill.begin(), fill.begin() + static_cast<std::ptrdiff_t>(offered));
        if (mine.size() >= 3)
            set.insert(set.begin() + static_cast<std::ptrdiff_t>(set.size() / 2 + 1),
                       mine.begin() + 2, mine.end());
        if (mine.size() >= 2) set.push_back(mine[1]);
        return set;
    };
    return {build(vowels, vowelFill), build(others, otherFill)};
}

std::vector<WordLetterPlace> LayOutWord(const std::string& word, double centreX, bool capitals,
                                        const Alphabet& alphabet) {
    std::vector<WordLetterPlace> places;
    double width = 0;
    for (const std::string& c : alphabet.Split(word)) {
        const Alphabet::Letter* letter = alphabet.Find(c);
        double advance = letter ? (capitals ? letter->capitalAdvance : letter->advance) : 0;
        if (!(advance > 0)) advance = kUnknownAdvance;
        double place = (std::max(advance, kMinAdvance) + kTracking) * kWordEm;
        places.push_back(
            {width + place / 2, kSlotWidth * place, -kBaseline + kSlotAboveBaseline * kWordEm});
        width += place;
    }
    for (WordLetterPlace& p : places)
        p.x += centreX - width / 2;
    return places;
}

std::string WordPicturePath(const std::string& word) { return kWordPictures + word + ".png"; }

std::string ListWordPicture(const std::string& dataDir, const std::string& word,
                            const std::string& picked, const Alphabet& alphabet) {
    std::vector<std::string> choices;
    if (!picked.empty()) choices.push_back(WordPicturePath(picked));
    choices.push_back(WordPicturePath(word));
    const Letters letters = alphabet.Split(word);
    choices.push_back(kLetterCards + (letters.empty() ? "" : PictureName(alphabet, letters[0])) +
                      ".png");
    std::error_code ec;
    for (const std::string& picture : choices)
        if (std::filesystem::is_regular_file(dataDir + "/" + picture, ec)) return picture;
    return "";
}

std::vector<WordEntry> ReadWordList(const std::string& text, const std::string& file,
                                    const Alphabet& alphabet) {
    std::vector<WordEntry> entries;
    std::set<std::string> seen;
    // A byte order mark from an editor, as scene files may have.
    std::istringstream in(text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        auto words = Words(line);
        if (words.empty()) continue;
        auto fail = [&](const std::string& field, const std::string& why) {
            throw SceneError(file, lineNo, field, why);
        };
        if (words.size() < 11) fail("", "a level line is: SCENE WORD and nine gold times");
        WordEntry e;
        e.scene = words[0];
        e.word = words[1];
        e.line = lineNo;
        auto where = ParseSceneName(e.scene);
        if (!where) fail("scene", "not a level scene name: " + e.scene);
        e.stage = where->first;
        e.level = where->second;
        if (!seen.insert(e.scene).second) fail("scene", e.scene + " is listed twice");
        if (!alphabet.Spells(e.word) || alphabet.Split(e.word).size() > kMaxWordLength)
            fail("word", "words are 1 to 12 letters " + alphabet.Range());
        for (size_t g = 0; g < 9; ++g) {
            double v = 0;
            if (!ParseNumber(words[2 + g], v) || !(v > 0))
                fail("gold", "gold times are seconds above 0: " + words[2 + g]);
            if (v > kMaxHintSeconds)
                fail("gold", "value out of range: " + words[2 + g] + " (a 32-bit float)");
            e.gold[g] = static_cast<float>(v);
        }
        for (size_t d = 0; d < 3; ++d)
            if (!(e.gold[3 * d] <= e.gold[3 * d + 1] && e.gold[3 * d + 1] <= e.gold[3 * d + 2]))
                fail("gold", "gold times run three-star <= two-star <= one-star");
        for (size_t k = 11; k < words.size(); ++k) {
            const std::string& opt = words[k];
            size_t equals = opt.find('=');
            std::string key = opt.substr(0, equals);
            std::string value = equals == std::string::npos ? "" : opt.substr(equals + 1);
            if (key == "time") {
                double seconds = 0;
                if (!ParseNumber(value, seconds) || seconds != std::floor(seconds))
                    fail("time", "not a whole number of seconds: " + opt);
                if (!(seconds >= 0 && seconds <= kMaxHiddenSeconds))
                    fail("time", "value out of range: " + opt + " (whole seconds from 0 to " +
                                     std::to_string(static_cast<int32_t>(kMaxHiddenSeconds)) + ")");
                e.time = static_cast<int>(seconds);
            } else if (key == "duration") {
                double seconds = 0;
                if (!ParseNumber(value, seconds)) fail("duration", "not a number: " + opt);
                if (!(seconds > 0 && seconds <= kMaxHintSeconds))
                    fail("duration", "value out of range: " + opt + " (seconds above 0)");
                e.duration = static_cast<float>(seconds);
            } else if (key == "picture") {
                if (value.empty() || value.size() > 64 ||
                    !std::all_of(value.begin(), value.end(), [](char c) {
                        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
                    }))
                    fail("picture", "a picture's name is a-z, 0-9 and '-': " + opt);
                e.picture = WordPicturePath(value);
                e.wordClip = kWordClips + value + ".ogg";
            } else {
                fail("option",
                     "unknown option " + opt + " (time=N, duration=SECONDS, picture=NAME)");
            }
        }
        entries.push_back(std::move(e));
        if (entries.size() > kMaxEntries) fail("", "too many levels");
    }
    return entries;
}

LevelLayout ReadLevelLayout(const SceneDoc& levelTemplate) {
    auto fail = [&](const std::string& why) { throw SceneError(levelTemplate.file, 0, "", why); };
    auto positionOf = [&](const std::string& path) {
        auto object = std::find_if(levelTemplate.objects.begin(), levelTemplate.objects.end(),
                                   [&](auto& o) { return o.path == path; });
        if (object == levelTemplate.objects.end()) fail("the level template has no object " + path);
        LevelLayout::Point at;
        for (const SceneField& f : object->properties)
            if (f.key == "position" && f.value.items.size() == 2)
                at = {f.value.items[0].Number(), f.value.items[1].Number()};
        return at;
    };
    LevelLayout layout;
    layout.word = positionOf("Word");
    layout.vowels = positionOf("Vowels");
    layout.letters = positionOf("Letters");
    for (const SceneObjectDecl& o : levelTemplate.objects) {
        layout.tiles += o.path.rfind("Spawns/", 0) == 0;
        layout.picture |= o.path == kWordPicture;
    }
    return layout;
}

SceneDoc MakeLevelScene(const LevelLayout& layout, const WordEntry& e, bool lastOfStage,
                        const std::string& wordList, bool capitals, const Alphabet& alphabet) {
    SceneDoc doc;
    doc.file = wordList;
    // What the level changes is named by its line of the word list.
    auto field = [&](std::string key, SceneValue value) {
        value.line = e.line;
        return SceneField{std::move(key), std::move(value), e.line, wordList, {}};
    };
    auto instance = [&](std::string path, std::string file) -> SceneObjectDecl& {
        SceneObjectDecl& o = doc.objects.emplace_back();
        o.path = std::move(path);
        o.instance = std::move(file);
        o.line = e.line;
        o.file = wordList;
        return o;
    };
    instance("", kLevelTemplate);

    // Children follow the template's objects, each an instance of the letter.
    auto addLetter = [&](const std::string& path, const std::string& letter, double x,
                         double y) -> SceneObjectDecl& {
        SceneObjectDecl& o = instance(path, kLetterPart);
        o.properties.push_back(field("name", Text(letter)));
        o.properties.push_back(field("position", Point(x, y)));
        // Only the picture changes: names, and so every judgement, stay lower case.
        o.properties.push_back(field("Sprite.image", Text((capitals ? kCapitalGlyphs : kGlyphs) +
                                                          PictureName(alphabet, letter) + ".png")));
        return o;
    };
    auto addLetters = [&](const std::string& parent, const Letters& letters,
                          LevelLayout::Point at) {
        std::vector<SceneValue> paths;
        for (size_t i = 0; i < letters.size(); ++i) {
            std::string path = parent + "/l" + std::to_string(i);
            addLetter(path, letters[i], at.x, at.y);
            paths.push_back(Path(path));
        }
        return paths;
    };
    // The word's letters, each with the slot that marks its place while it is hidden.
    std::vector<SceneValue> word, slots;
    const Letters spelled = alphabet.Split(e.word);
    for (const WordLetterPlace& place : LayOutWord(e.word, layout.word.x, capitals, alphabet)) {
        std::string index = std::to_string(word.size());
        SceneObjectDecl& o =
            addLetter("Word/l" + index, spelled[word.size()], place.x, layout.word.y);
        o.properties.push_back(field("Sprite.size", Size(kWordGlyph, kWordGlyph)));
        // Only the choice copies are tapped: a hidden word letter must not answer its gap.
        o.properties.push_back(field("Sprite.collider", Bool(false)));
        word.push_back(Path("Word/l" + index));
        SceneObjectDecl& slot = instance("Word/s" + index, kSlotPart);
        slot.properties.push_back(field("position", Point(place.x, layout.word.y + place.slotY)));
        slot.properties.push_back(
            field("Sprite.size", Size(place.slotWidth, kSlotHeight * kWordEm)));
        slot.properties.push_back(field("Sprite.image", Text(kSlotImage)));
        slots.push_back(Path("Word/s" + index));
    }
    const bool late = e.level > Row(e.stage).levelCount / 2;
    const ChoiceSets sets =
        e.choices ? *e.choices : MakeChoiceSets(e.word, late, layout.tiles, alphabet);
    std::vector<SceneValue> vowels = addLetters("Vowels", sets.vowels, layout.vowels);
    std::vector<SceneValue> others = addLetters("Letters", sets.others, layout.letters);

    std::vector<SceneValue> clips{
        Text(e.wordClip.empty() ? kWordClips + e.word + ".ogg" : e.wordClip)};
    for (const std::string& c : spelled) {
        const Alphabet::Letter* letter = alphabet.Find(c);
        clips.push_back(Text(letter ? letter->clip : kUnspokenLetter));
    }
    std::vector<SceneField>& changes = doc.objects.front().properties;
    auto level = [&](const std::string& key, SceneValue value) {
        changes.push_back(field("Level/LevelControllerScript." + key, std::move(value)));
    };
    level("word", List(word));
    level("vowels", List(vowels));
    level("letters", List(others));
    level("wordAudio", List(clips));
    level("time", Int(e.time));
    level("duration", Float(e.duration));
    level("CurrentLevelNum", Int(e.level));
    changes.push_back(field("Level/WordSlots.slots", List(slots)));
    const char* difficulty = "ENH";
    for (int d = 0; d < 3; ++d)
        for (int stars = 3; stars >= 1; --stars)
            level("Star" + std::to_string(stars) + difficulty[d] + "GoldTime",
                  Float(e.gold[static_cast<size_t>(3 * d + (3 - stars))]));
    if (layout.picture && e.picture && e.picture->empty())
        changes.push_back(field(std::string(kWordPicture) + "/shown", Bool(false)));
    else if (layout.picture)
        changes.push_back(field(std::string(kWordPicture) + "/Sprite.image",
                                Text(e.picture ? *e.picture : WordPicturePath(e.word))));
    const std::string prefix =
        e.stagePrefix.empty() ? std::string(Row(e.stage).scenePrefix) : e.stagePrefix;
    changes.push_back(field("Level/LevelControl.Stage", Text(prefix)));
    changes.push_back(field("Level/LevelControl.CurrentLevelNum", Int(e.level)));
    changes.push_back(field("Level/LevelControl.NextLevelNum", Int(e.level + 1)));
    // The last level of a stage continues to the results screen.
    if (lastOfStage)
        doc.objects.front().rebinds.push_back(
            {"EndPanel/Next", "Level", "Results", std::nullopt, e.line, wordList});
    return doc;
}

namespace {

// The stages' words of one language, read once.
struct WordSet {
    std::string file;
    std::vector<WordEntry> entries;
    std::optional<SceneError> broken;  // why no level can be made, told by every level
};

struct Library {
    std::string dataDir;
    std::map<std::string, WordSet> words;  // by language code
    std::optional<LevelLayout> layout;
    PlacedFiles parts;  // the files the levels place, each read once

    // The word list of the language, read the first time it is asked for.
    const WordSet& Words(const Language& language, Engine& engine) {
        auto [it, fresh] = words.try_emplace(language.code());
        WordSet& set = it->second;
        if (!fresh) return set;
        set.file = dataDir + "/" + language.wordList();
        try {
            auto text = ReadSceneText(set.file);
            if (!text)
                throw SceneError(set.file, 0, "", "no word list: every level is made from it");
            set.entries = ReadWordList(*text, set.file, language.alphabet());
            if (set.entries.empty())
                throw SceneError(set.file, 0, "",
                                 "the word list names no level: add a line for each");
        } catch (const SceneError& e) {
            set.broken = e;
            engine.Log(std::string("no level can be played: ") + e.what());
        }
        return set;
    }

    const LevelLayout& Layout() {
        if (!layout) {
            std::string scenes = dataDir + "/scenes";
            std::string file = scenes + "/" + kLevelTemplate;
            auto text = ReadSceneText(file);
            if (!text) throw SceneError(file, 0, "", "no level template");
            layout = ReadLevelLayout(PlaceInstances(ParseSceneText(*text, file), scenes, &parts));
        }
        return *layout;
    }
};

// A level of the list being played: its word, choices and gold times by ListLevels, the
// word spoken by the list's voice, its picture as ListWordPicture finds it.
SceneDoc MakeListLevel(Engine& engine, Library& lib, const std::string& name, int64_t id, int n) {
    ListStage* play = ListPlay::Current(engine);
    if (!play || play->listId() != id)
        throw SceneError(name, 0, "",
                         "list " + std::to_string(id) +
                             " is not being played: its levels open from its level selection");
    std::filesystem::path folder;
    std::optional<WordList> list;
    try {
        list = ListPlay::FindList(engine, id, &folder);
    } catch (const std::exception& e) {
        throw SceneError(name, 0, "", std::string("cannot read the word lists: ") + e.what());
    }
    std::string file = (folder.parent_path().parent_path() / Family::kFileName).string();
    if (!list) throw SceneError(name, 0, "", "no word list " + std::to_string(id));
    if (n < 1 || static_cast<size_t>(n) > list->words.size())
        throw SceneError(file, 0, "",
                         "list \"" + list->name + "\" has no level " + std::to_string(n));
    const LevelLayout& layout = lib.Layout();
    const Alphabet& alphabet = LanguageOf(engine).alphabet();
    const ListLevel level =
        ListLevels(list->words, layout.tiles, alphabet)[static_cast<size_t>(n - 1)];

    WordEntry e;
    e.scene = name;
    e.word = level.word;
    e.level = n;
    e.gold = level.gold;
    e.time = level.time;
    e.duration = level.duration;
    e.stagePrefix = ListScenePrefix(id);
    e.choices = level.choices;
    const WordClipState spoken = ListPlay::RequestClip(engine, folder, e.word);
    if (spoken == WordClipState::Ready) {
        engine.SetListWordFolder(folder.parent_path().string());
        e.wordClip = "list-word:" + std::to_string(id) + "/" + e.word;
    } else {
        // Still unsaid after the longest wait (the gate told it), or never to be said.
        if (spoken == WordClipState::Failed)
            engine.LogOnce("the voice could not say \"" + e.word +
                           "\": its level plays without the word (" +
                           ListPlay::ClipError(engine, folder, e.word) + ")");
        e.wordClip = kUnspokenWord;
    }
    const size_t at = static_cast<size_t>(n - 1);
    std::string picked = at < list->pictures.size() ? list->pictures[at] : "";
    // A word of the language's own stages is shown by their picture of it ("chat": the cat).
    if (picked.empty())
        for (const WordEntry& w : lib.Words(LanguageOf(engine), engine).entries)
            if (w.word == e.word && w.picture && w.picture->rfind(kWordPictures, 0) == 0)
                picked =
                    w.picture->substr(std::string_view(kWordPictures).size(),
                                      w.picture->size() - std::string_view(kWordPictures).size() -
                                          std::string_view(".png").size());
    e.picture = ListWordPicture(lib.dataDir, e.word, picked, alphabet);
    const bool last = static_cast<size_t>(n) == list->words.size();
    const bool caps = Session::Of(engine).FreshSettings().capitals;
    return PlaceInstances(MakeLevelScene(layout, e, last, file, caps, alphabet),
                          lib.dataDir + "/scenes", &lib.parts);
}

}  // namespace

void InstallLevelLibrary(Engine& engine, const std::string& dataDir) {
    auto library = std::make_shared<Library>();
    library->dataDir = dataDir;
    // Read at start, so that a list that makes no level is told before a child taps one.
    library->Words(LanguageOf(engine), engine);
    engine.AddSceneSource([library, &engine](const std::string& name) -> std::optional<SceneDoc> {
        Library& lib = *library;
        if (!ParseSceneName(name)) return std::nullopt;
        // The stages' words are the language's.
        const Language& language = LanguageOf(engine);
        const WordSet& set = lib.Words(language, engine);
        if (set.broken) throw *set.broken;
        auto it = std::find_if(set.entries.begin(), set.entries.end(),
                               [&](const WordEntry& e) { return e.scene == name; });
        if (it == set.entries.end())
            throw SceneError(set.file, 0, "", "no line for the level " + name);
        bool last = it->level == Row(it->stage).levelCount;
        // Asked afresh: the level about to open is the next scene for a changed setting.
        const bool caps = Session::Of(engine).FreshSettings().capitals;
        return PlaceInstances(
            MakeLevelScene(lib.Layout(), *it, last, set.file, caps, language.alphabet()),
            lib.dataDir + "/scenes", &lib.parts);
    });
    engine.AddSceneSource([library, &engine](const std::string& name) -> std::optional<SceneDoc> {
        auto where = ParseListScene(name);
        if (!where) return std::nullopt;
        return MakeListLevel(engine, *library, name, where->first, where->second);
    });
    // A list level waits for the voice to say its word.
    engine.AddSceneGate(
        [&engine](const std::string& scene) { return ListPlay::SceneReady(engine, scene); });
}

std::vector<WordEntry> StageWords(const std::string& dataDir, const Language& language) {
    const std::string file = dataDir + "/" + language.wordList();
    try {
        if (auto text = ReadSceneText(file)) return ReadWordList(*text, file, language.alphabet());
    } catch (const SceneError&) {
    }
    return {};
}

std::string WordClip(const WordEntry& entry) {
    return entry.wordClip.empty() ? std::string(kWordClips) + entry.word + ".ogg" : entry.wordClip;
}

std::string WordPicture(const WordEntry& entry) {
    return entry.picture.value_or(WordPicturePath(entry.word));
}

}  // namespace zorva
