// A level scene in the scene text format, for tests and benchmarks: a word, both
// choice sets, spawn points, clips of silence, gold times, stars and the end panel.
#pragma once

#include <sstream>
#include <string>

namespace zorva::test {

struct LevelSpec {
    std::string word = "cat";
    std::string vowels = "aeiou";
    std::string letters = "bcdtg";
    int spawns = 4;
    double wordClip = 0.8, letterClip = 0.4, rightClip = 0.6, wrongClip = 0.5;
    int clipsBeyond = 0;  // word clips beyond one per letter
    int time = 1;
    double duration = 2.0;
    // Three-, two- and one-star gold times for Easy, Normal and Hard.
    double gold[3][3] = {{10, 20, 30}, {15, 30, 45}, {20, 40, 60}};
    int level = 1;
};

inline std::string LevelScene(const LevelSpec& s) {
    std::ostringstream o;
    auto list = [&](const std::string& prefix, const std::string& chars) {
        std::string out = "[";
        for (size_t i = 0; i < chars.size(); ++i)
            out += (i ? ", " : "") + prefix + "/l" + std::to_string(i);
        return out + "]";
    };
    auto clip = [](double seconds) { return "\"silence:" + std::to_string(seconds) + "\""; };
    o << "object Camera\n  component Camera\n    size = 5\n";
    o << "object Level\n  component LevelControllerScript\n";
    o << "    word = " << list("Word", s.word) << "\n";
    o << "    wordAudio = [" << clip(s.wordClip);
    for (size_t i = 0; i < s.word.size() + s.clipsBeyond; ++i)
        o << ", " << clip(s.letterClip);
    o << "]\n";
    o << "    correctAudio = [" << clip(s.rightClip) << "]\n";
    o << "    notCorrectAudio = [" << clip(s.wrongClip) << "]\n";
    for (int k = 1; k <= 3; ++k)
        o << "    Star" << k << " = Stars/Star" << k << "\n    Star" << k << "G = Stars/Star" << k
          << "G\n";
    o << "    time = " << s.time << "\n    duration = " << s.duration << "\n";
    const char* d = "ENH";
    for (int g = 0; g < 3; ++g)
        for (int k = 0; k < 3; ++k)
            o << "    Star" << 3 - k << d[g] << "GoldTime = " << s.gold[g][k] << "\n";
    o << "    vowels = " << list("Vowels", s.vowels) << "\n";
    o << "    letters = " << list("Letters", s.letters) << "\n";
    o << "    location = [";
    for (int i = 0; i < s.spawns; ++i)
        o << (i ? ", " : "") << "Spawns/s" << i;
    o << "]\n    canvas = EndPanel\n    continueButton = EndPanel/Next\n"
         "    replayButton = EndPanel/Replay\n    mainMenuButton = EndPanel/Menu\n";
    o << "    CurrentLevelNum = " << s.level << "\n";
    o << "  component LevelScript\n  component GameScript\n  component TimeScript\n"
         "  component PlayScript\n  component AudioPlayer\n";
    auto letterObjects = [&](const std::string& parent, const std::string& chars, float y) {
        o << "object " << parent << "\n";
        for (size_t i = 0; i < chars.size(); ++i)
            o << "object " << parent << "/l" << i << "\n  name = \"" << chars[i]
              << "\"\n  position = " << -4 + static_cast<float>(i) << ", " << y
              << "\n  component Sprite\n    collider = true\n";
    };
    letterObjects("Word", s.word, 3);
    // The choice sets stand below the screen; only their copies are seen.
    letterObjects("Vowels", s.vowels, -30);
    letterObjects("Letters", s.letters, -40);
    o << "object Spawns\n";
    for (int i = 0; i < s.spawns; ++i)
        o << "object Spawns/s" << i << "\n  position = " << -3 + 2 * i << ", -2\n";
    o << "object Stars\n";
    for (int k = 1; k <= 3; ++k)
        o << "object Stars/Star" << k << "\n  component Picture\n"
          << "object Stars/Star" << k
          << "G\n  component Picture\n  component Animator\n    enabled = false\n"
             "    states = [\"Grow:0.5\", \"Shine\"]\n    transitions = [\"Grow -> Shine\"]\n";
    o << "object EndPanel\n  component PanelGroup\n    opacity = 0\n";
    for (const char* b : {"Next", "Replay", "Menu"})
        o << "object EndPanel/" << b << "\n  component LayoutRect\n  component Button\n";
    return o.str();
}

}  // namespace zorva::test
