// The built-in voice's bench for comparing voices and settings by ear and by recogniser:
// every flite voice Debian ships, linked in, says words as the game says them (pauses
// silenced as FliteVoice does, then Synthesizer::Finish), or a WAV made by another
// synthesiser is finished the same way. tools/VOICES.md says how it was used.
//
//   zorva_voice_lab say VOICE FOLDER [--stretch X] [--f0-mean HZ] [--f0-shift X]
//                       [--carrier WORDS] [--raw]
//       reads words from stdin (# comments skipped), writes FOLDER/words/WORD.wav; with
//       --carrier each is said as "WORDS word." and cut back out, as the game does with "A"
//   zorva_voice_lab espeak VOICE FOLDER [--rate WPM] [--pitch N] [--range N]
//                          [--carrier WORDS] [--raw]
//       the same with espeak-ng's VOICE ("es", "fr+f3"), the words UTF-8, brought to the
//       clips' rate and finished as the game does; without options in the game's settings
//       of that voice (EspeakVoice::For)
//   zorva_voice_lab game FOLDER
//       the same through the game's own Synthesizer, as a list's words are made
//   zorva_voice_lab finish IN.wav OUT.wav
//       IN a 16-bit mono WAV; OUT the same trimmed, levelled and faded
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "voice/FliteCalls.hpp"
#include "voice/Synthesizer.hpp"

extern "C" {
cst_voice* register_cmu_us_rms(const char* voxdir);
cst_voice* register_cmu_us_awb(const char* voxdir);
cst_voice* register_cmu_us_kal16(const char* voxdir);
}

namespace {

using zorva::Pcm;
using zorva::Synthesizer;

int Usage() {
    std::cerr << "usage: zorva_voice_lab say slt|rms|awb|kal16 FOLDER [--stretch X] "
                 "[--f0-mean HZ] [--f0-shift X] [--carrier WORDS] [--raw] < words\n"
                 "       zorva_voice_lab espeak VOICE FOLDER [--rate WPM] [--pitch N] "
                 "[--range N] [--carrier WORDS] [--raw] < words\n"
                 "       zorva_voice_lab game FOLDER < words\n"
                 "       zorva_voice_lab finish IN.wav OUT.wav\n";
    return 2;
}

// A 16-bit mono PCM WAV; empty when it is not one.
Pcm ReadWav(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    auto u32 = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
        return v;
    };
    auto u16 = [&](size_t at) { return u32(at) & 0xffff; };
    Pcm pcm;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") || bytes.compare(8, 4, "WAVE")) return pcm;
    int channels = 0, bits = 0, rate = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        std::string id = bytes.substr(at, 4);
        size_t size = u32(at + 4);
        if (id == "fmt " && at + 24 <= bytes.size()) {
            channels = static_cast<int>(u16(at + 10));
            rate = static_cast<int>(u32(at + 12));
            bits = static_cast<int>(u16(at + 22));
        } else if (id == "data" && channels == 1 && bits == 16) {
            size = std::min(size, bytes.size() - at - 8);
            pcm.rate = rate;
            pcm.samples.resize(size / 2);
            std::memcpy(pcm.samples.data(), bytes.data() + at + 8, pcm.samples.size() * 2);
            return pcm;
        }
        at += 8 + size + (size & 1);
    }
    return pcm;
}

zorva::FliteCalls Linked(decltype(&::register_cmu_us_slt) voice) {
    return {.init = flite_init,
            .registerSlt = voice,
            .featSetFloat = flite_feat_set_float,
            .synthText = flite_synth_text,
            .synthPhones = flite_synth_phones,
            .uttWave = utt_wave,
            .uttRelation = utt_relation,
            .relationHead = relation_head,
            .relationTail = relation_tail,
            .itemFeatString = item_feat_string,
            .itemFeatFloat = item_feat_float,
            .itemPrev = item_prev,
            .ffeatureFloat = ffeature_float,
            .deleteUtterance = delete_utterance};
}

int Say(int argc, char** argv) {
    static const std::map<std::string, decltype(&::register_cmu_us_slt)> kVoices = {
        {"slt", register_cmu_us_slt},
        {"rms", register_cmu_us_rms},
        {"awb", register_cmu_us_awb},
        {"kal16", register_cmu_us_kal16}};
    if (argc < 4 || !kVoices.count(argv[2])) return Usage();
    const zorva::FliteCalls flite = Linked(kVoices.at(argv[2]));
    const std::filesystem::path folder = std::filesystem::path(argv[3]) / "words";
    flite.init();
    cst_voice* voice = flite.registerSlt(nullptr);
    bool raw = false;
    std::string carrier;  // said before the word, then cut away
    for (int i = 4; i < argc; ++i) {
        std::string option = argv[i];
        if (option == "--raw") {
            raw = true;
            continue;
        }
        if (option == "--carrier" && i + 1 < argc) {
            carrier = argv[++i];
            continue;
        }
        static const std::map<std::string, const char*> kFeatures = {
            {"--stretch", "duration_stretch"},
            {"--f0-mean", "int_f0_target_mean"},
            {"--f0-shift", "f0_shift"}};
        if (!kFeatures.count(option) || i + 1 >= argc) return Usage();
        flite.featSetFloat(voice->features, kFeatures.at(option), std::strtof(argv[++i], nullptr));
    }
    std::string word;
    while (std::cin >> word) {
        if (word[0] == '#') {
            std::getline(std::cin, word);
            continue;
        }
        cst_utterance* utt =
            flite.synthText((carrier.empty() ? word : carrier + " " + word + ".").c_str(), voice);
        Pcm pcm = carrier.empty() ? zorva::SaidWithoutPauses(flite, utt)
                                  : zorva::SaidLastWord(flite, utt);
        if (utt) flite.deleteUtterance(utt);
        if (pcm.samples.empty()) {
            std::cerr << "zorva_voice_lab: nothing said for " << word << "\n";
            continue;
        }
        Synthesizer::WriteWav(folder / (word + ".wav"), raw ? pcm : Synthesizer::Finish(pcm));
    }
    return 0;
}

int Espeak(int argc, char** argv) {
    if (argc < 4) return Usage();
    zorva::EspeakSettings settings = zorva::EspeakVoice::For(argv[2]);
    settings.voice = argv[2];
    const std::filesystem::path folder = std::filesystem::path(argv[3]) / "words";
    bool raw = false;
    for (int i = 4; i < argc; ++i) {
        std::string option = argv[i];
        if (option == "--raw") {
            raw = true;
            continue;
        }
        if (i + 1 >= argc) return Usage();
        std::string value = argv[++i];
        if (option == "--carrier")
            settings.carrier = value;
        else if (option == "--rate")
            settings.wordsPerMinute = std::atoi(value.c_str());
        else if (option == "--pitch")
            settings.pitch = std::atoi(value.c_str());
        else if (option == "--range")
            settings.range = std::atoi(value.c_str());
        else
            return Usage();
    }
    if (!zorva::EspeakVoice::Load()) return 1;
    std::string word;
    while (std::cin >> word) {
        if (word[0] == '#') {
            std::getline(std::cin, word);
            continue;
        }
        Pcm pcm = zorva::EspeakVoice::Say(settings, word);
        if (pcm.samples.empty()) {
            std::cerr << "zorva_voice_lab: nothing said for " << word << "\n";
            continue;
        }
        pcm = Synthesizer::Resampled(pcm, zorva::kClipRate);
        Synthesizer::WriteWav(folder / (word + ".wav"), raw ? pcm : Synthesizer::Finish(pcm));
    }
    return 0;
}

int Game(int argc, char** argv) {
    if (argc != 3) return Usage();
    Synthesizer voice;
    std::string word;
    while (std::cin >> word) {
        if (word[0] == '#') {
            std::getline(std::cin, word);
            continue;
        }
        Synthesizer::WriteWav(std::filesystem::path(argv[2]) / "words" / (word + ".wav"),
                              voice.Clip(word));
    }
    return 0;
}

int Finish(int argc, char** argv) {
    if (argc != 4) return Usage();
    Pcm pcm = ReadWav(argv[2]);
    if (pcm.samples.empty()) {
        std::cerr << "zorva_voice_lab: not a 16-bit mono WAV: " << argv[2] << "\n";
        return 1;
    }
    Synthesizer::WriteWav(argv[3], Synthesizer::Finish(pcm));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc >= 2 && std::string(argv[1]) == "say") return Say(argc, argv);
        if (argc >= 2 && std::string(argv[1]) == "espeak") return Espeak(argc, argv);
        if (argc >= 2 && std::string(argv[1]) == "game") return Game(argc, argv);
        if (argc >= 2 && std::string(argv[1]) == "finish") return Finish(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "zorva_voice_lab: " << e.what() << "\n";
        return 1;
    }
    return Usage();
}
