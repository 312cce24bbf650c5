// A word of a teacher's list that has no clip yet: from the request to a clip the mixer
// has decoded, through the worker thread, the voice, the trimming and the WAV on disk.
// Beside it, in the same run, what loading a shipped clip costs (read and decode), and the
// same for a Spanish word, said by espeak-ng and brought to the clips' rate.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/ListVoice.hpp"
#include "voice/Synthesizer.hpp"
#include "voice/WordClips.hpp"

namespace zorva {
namespace {

namespace fs = std::filesystem;

constexpr const char* kEightLetters[] = {"elephant", "dinosaur", "sandwich", "umbrella",
                                         "rainbows", "treasure", "tortoise", "kangaroo"};
constexpr const char* kEightSpanishLetters[] = {"mariposa", "estrella", "elefante", "caracola",
                                                "pingüino", "sandalia", "gusanito", "calabaza"};

// Spanish as its pack has it for the voice: its letters, espeak-ng's voice "es".
Language Spanish() {
    std::vector<Alphabet::Letter> letters;
    for (const char* small :
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "ñ", "o", "p",
          "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "á", "é", "í", "ó", "ú", "ü"}) {
        Alphabet::Letter& l = letters.emplace_back();
        l.small = l.capital = l.key = small;
        l.name = "letter-" + std::to_string(letters.size());
        l.clip = "voice/letters/" + l.name + ".ogg";
    }
    Language spanish("es", "Español", Alphabet(letters, {}), "es/words.txt");
    spanish.SetVoice({"espeak-ng", "es"});
    return spanish;
}

// The mixer on the dummy device: decoding converts to the device's format, as in play.
struct Mixer {
    bool open = false;
    Mixer() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        open = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    }
    ~Mixer() {
        if (open) Mix_CloseAudio();
        SDL_Quit();
    }
};

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Decode(const std::string& bytes) {
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 1) : nullptr;
    if (chunk) Mix_FreeChunk(chunk);
    return chunk != nullptr;
}

void BM_ShippedClipLoad(benchmark::State& state) {
    Mixer mixer;
    if (!mixer.open) return state.SkipWithError("no audio device");
    fs::path clip = fs::path(ZORVA_SOURCE_DIR) / "data/voice/words/monkey.ogg";
    for (auto _ : state)
        if (!Decode(Bytes(clip))) return state.SkipWithError("the shipped clip does not decode");
}
BENCHMARK(BM_ShippedClipLoad)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

template <size_t N>
void NewWordReady(benchmark::State& state, const Language& language,
                  const char* const (&words)[N]) {
    Mixer mixer;
    if (!mixer.open) return state.SkipWithError("no audio device");
    fs::path root = fs::temp_directory_path() / ("zorva-voice-bench-" + std::to_string(getpid()));
    SpareTime spare;
    WordClips clips(spare, language);
    int run = 0;
    for (auto _ : state) {
        // A folder no word has been spoken into: every word is new.
        fs::path folder = root / std::to_string(run++);
        std::string word = words[run % N];
        clips.Request(folder, word);
        clips.WaitIdle();
        if (!Decode(Bytes(WordClips::ClipPath(folder, word, WordVoiceFolder(language)))))
            return state.SkipWithError("the new clip does not decode");
    }
    fs::remove_all(root);
}

void BM_NewEightLetterWordReady(benchmark::State& state) {
    NewWordReady(state, Language::English(), kEightLetters);
}
BENCHMARK(BM_NewEightLetterWordReady)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_NewEightLetterSpanishWordReady(benchmark::State& state) {
    NewWordReady(state, Spanish(), kEightSpanishLetters);
}
BENCHMARK(BM_NewEightLetterSpanishWordReady)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zorva
