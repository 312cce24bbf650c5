// The 130 level scenes come from one template and one word list: a level scene
// name (A7, BL2S13) is the template plus that level's line in data/words.txt.
//
// The template (data/scenes/LevelTemplate.scene) holds everything every level
// shares. Its object `LetterTemplate` is the model of a letter: for each word
// letter, vowel and other choice letter a copy of it is made under `Word`,
// `Vowels` or `Letters`, named after the letter, with "{letter}" in its texts
// replaced by the letter. The word list adds the level's own values to the
// LevelControllerScript and LevelControl of the object `Level`.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.hpp"
#include "platform/SceneText.hpp"
#include "progress/ModeTable.hpp"

namespace zorva {

struct WordEntry {
    std::string scene;  // "A7"
    std::string word;   // "cat"
    Stage stage = Stage::Level1;
    int level = 0;  // the number in the scene name
    // Gold times, Easy three-, two-, one-star, then Normal, then Hard.
    std::array<float, 9> gold{};
    int time = 1;
    float duration = 2.0f;
    int line = 0;
};

// Reads and checks a word list; throws SceneError naming the file and line.
std::vector<WordEntry> ReadWordList(const std::string& text, const std::string& file);

// The scene text of one level, made from the template.
SceneDoc MakeLevelScene(const SceneDoc& levelTemplate, const WordEntry& entry, bool lastOfStage);

// Lets `engine` load every level named in DATA/words.txt from DATA/scenes/LevelTemplate.scene.
void InstallLevelLibrary(Engine& engine, const std::string& dataDir);

inline constexpr const char* kVowelSet = "aeiou";

}  // namespace zorva
