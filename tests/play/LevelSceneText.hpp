// A level scene in the scene text format, for tests and benchmarks: the shipped
// level template with a word, both choice sets, spawn points, clips of silence,
// gold times and the level's number. The scene includes the template, so the data
// folder it is loaded from needs the template and its parts: InstallLevelTemplate.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>

namespace zorva::test {

struct LevelSpec {
    std::string word = "cat";
    std::string vowels = "aeiou";
    std::string letters = "bcdtg";
    int spawns = 4;
    double wordClip = 0.8, letterClip = 0.4, rightClip = 0.6, wrongClip = 0.5;
    double guideClip = 1.2;  // the instruction when the word comes back
    int clipsBeyond = 0;     // word clips beyond one per letter
    int time = 1;
    double duration = 2.0;
    // Three-, two- and one-star gold times for Easy, Normal and Hard.
    double gold[3][3] = {{10, 20, 30}, {15, 30, 45}, {20, 40, 60}};
    int level = 1;
};

// Copies the shipped level template and the parts it places into DATA/scenes.
inline void InstallLevelTemplate(const std::filesystem::path& dataDir) {
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(ZORVA_SOURCE_DIR) / "data/scenes";
    fs::create_directories(dataDir / "scenes");
    fs::copy_file(shipped / "LevelTemplate.scene", dataDir / "scenes/LevelTemplate.scene",
                  fs::copy_options::overwrite_existing);
    fs::copy(shipped / "parts", dataDir / "scenes/parts",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

inline std::string LevelScene(const LevelSpec& s) {
    constexpr int kTemplateTiles = 4;  // Spawns/s0 to s3
    std::ostringstream o;
    auto list = [&](const std::string& prefix, const std::string& chars) {
        std::string out = "[";
        for (size_t i = 0; i < chars.size(); ++i)
            out += (i ? ", " : "") + prefix + "/l" + std::to_string(i);
        return out + "]";
    };
    auto clip = [](double seconds) { return "\"silence:" + std::to_string(seconds) + "\""; };
    o << "include LevelTemplate.scene\n";
    auto level = [&](const std::string& key) -> std::ostream& {
        return o << "  Level/LevelControllerScript." << key << " = ";
    };
    level("word") << list("Word", s.word) << "\n";
    level("wordAudio") << "[" << clip(s.wordClip);
    for (size_t i = 0; i < s.word.size() + s.clipsBeyond; ++i)
        o << ", " << clip(s.letterClip);
    o << "]\n";
    level("correctAudio") << "[" << clip(s.rightClip) << "]\n";
    level("notCorrectAudio") << "[" << clip(s.wrongClip) << "]\n";
    level("time") << s.time << "\n";
    level("duration") << s.duration << "\n";
    const char* d = "ENH";
    for (int g = 0; g < 3; ++g)
        for (int k = 0; k < 3; ++k)
            level("Star" + std::to_string(3 - k) + d[g] + "GoldTime") << s.gold[g][k] << "\n";
    level("vowels") << list("Vowels", s.vowels) << "\n";
    level("letters") << list("Letters", s.letters) << "\n";
    level("location") << "[";
    for (int i = 0; i < s.spawns; ++i)
        o << (i ? ", " : "") << "Spawns/s" << i;
    o << "]\n";
    level("CurrentLevelNum") << s.level << "\n";
    o << "  Level/GuideVoice.oneGap = " << clip(s.guideClip) << "\n"
      << "  Level/GuideVoice.severalGaps = " << clip(s.guideClip) << "\n";
    o << "  Level/LevelControl.Stage = \"A\"\n"
      << "  Level/LevelControl.CurrentLevelNum = " << s.level << "\n"
      << "  Level/LevelControl.NextLevelNum = " << s.level + 1 << "\n";
    for (int i = kTemplateTiles; i < s.spawns; ++i)
        o << "object Spawns/s" << i << " = parts/Tile.scene\n  position = " << -3 + 2 * i
          << ", -2\n";
    auto letterObjects = [&](const std::string& parent, const std::string& chars, float y) {
        for (size_t i = 0; i < chars.size(); ++i)
            o << "object " << parent << "/l" << i << " = parts/Letter.scene\n  name = \""
              << chars[i] << "\"\n  position = " << -4 + static_cast<float>(i) << ", " << y << "\n";
    };
    letterObjects("Word", s.word, 3);
    // The choice sets stand below the screen; only their copies are seen.
    letterObjects("Vowels", s.vowels, -30);
    letterObjects("Letters", s.letters, -40);
    return o.str();
}

}  // namespace zorva::test
