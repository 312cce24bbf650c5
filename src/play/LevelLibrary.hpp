// The 130 level scenes come from one template and one word list: a level scene
// name (A7, BL2S13) is the template plus that level's line in the language's word
// list (English's: data/words.txt).
//
// A level scene includes the template (data/scenes/LevelTemplate.scene), which
// holds everything every level shares, and sets the level's own values from its
// line of the word list: the fields of Level's LevelControllerScript and
// LevelControl, and, for the last level of a stage, the continue button's way to
// the results screen. Each word letter, vowel and other choice letter is an
// instance of data/scenes/parts/Letter.scene under Word, Vowels or Letters, named
// after its letter; the template says where those three stand and how many tiles
// the choices are laid out on. Under Word, each letter also has its slot, an
// instance of data/scenes/parts/Slot.scene, shown by WordSlots while it is hidden.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/SceneText.hpp"
#include "model/Language.hpp"
#include "progress/ModeTable.hpp"

namespace zorva {

// A level's two choice sets, in their order in the scene: every letter of the word
// in one of them, placed so that the wrong answers offered are letters outside
// the word as far as the set-up allows; the alphabet's look-alikes (b d, p q, m n,
// u n) among them only if `lookAlikesTogether` (from the middle of a stage on).
// Each set is its letters in order, each a letter of the alphabet ("c", "h" and "ch" stay
// three, as they would not once written one after another).
struct ChoiceSets {
    std::vector<std::string> vowels, others;
};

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
    // A word list's level sets these; a shipped level leaves them to its stage's rules.
    std::string stagePrefix;             // empty: the stage's scene prefix
    std::optional<ChoiceSets> choices;   // none: made by the level's place in its stage
    std::string wordClip;                // empty: voice/words/WORD.ogg
    std::optional<std::string> picture;  // none: WordPicturePath(word); empty: no picture
};

// Reads and checks a word list, its words spelled in `alphabet`; throws SceneError naming
// the file and line.
std::vector<WordEntry> ReadWordList(const std::string& text, const std::string& file,
                                    const Alphabet& alphabet = Language::English().alphabet());

inline constexpr const char* kLevelTemplate = "LevelTemplate.scene";
inline constexpr const char* kLetterPart = "parts/Letter.scene";
inline constexpr const char* kSlotPart = "parts/Slot.scene";

// Where a word's letters stand in its row, in world units: each letter's centre,
// and the slot that marks its place while it is hidden, below the baseline.
struct WordLetterPlace {
    double x = 0;
    double slotWidth = 0;
    double slotY = 0;  // from the row's middle
};
// With `capitals` the places fit the capital letters' wider pictures.
std::vector<WordLetterPlace> LayOutWord(const std::string& word, double centreX,
                                        bool capitals = false,
                                        const Alphabet& alphabet = Language::English().alphabet());
inline constexpr const char* kWordPicture = "WordPicture";

// The picture a level shows of its word: "cat" -> "pictures/words/cat.png".
std::string WordPicturePath(const std::string& word);
// The picture of a list's word: the one a parent picked, else the word's own, else its
// first letter's card; empty (no picture) if the data folder has none of them.
std::string ListWordPicture(const std::string& dataDir, const std::string& word,
                            const std::string& picked,
                            const Alphabet& alphabet = Language::English().alphabet());

// What the level scenes take from the template to lay their letters out.
struct LevelLayout {
    struct Point {
        double x = 0, y = 0;
    };
    Point word, vowels, letters;  // the word's letters stand in a row around `word`
    size_t tiles = 0;             // the spawn points under Spawns
    bool picture = false;         // a WordPicture sprite to show the word's picture
};
// Reads a template whose instances are placed; throws SceneError if it lacks a piece.
LevelLayout ReadLevelLayout(const SceneDoc& levelTemplate);

// The scene of one level: the template, changed by the level's line of `wordList`.
// With `capitals` the word and the tiles show capital letters; the letters' names stay
// lower case, so the level judges and records them as ever.
SceneDoc MakeLevelScene(const LevelLayout& layout, const WordEntry& entry, bool lastOfStage,
                        const std::string& wordList, bool capitals = false,
                        const Alphabet& alphabet = Language::English().alphabet());

// Lets `engine` load every level named in the word list of the session's language
// (DATA/words.txt for English) from DATA/scenes/LevelTemplate.scene.
// The list is read at once: a missing, empty or broken one is logged now, and every level
// scene asked for later fails with that same error. Each level is made in the letters
// (lower case or capitals) of the child playing.
//
// It also makes the levels of parents' word lists, "W<id>-<level>" (play/ListPlay.hpp),
// from the same template: the list is read from the family's file when its level is asked
// for, and the level opens only while that list is being played, once its word is spoken.
void InstallLevelLibrary(Engine& engine, const std::string& dataDir);

// The stages' words of a language as its word list gives them, in its order; none if the
// list cannot be read (the levels log why).
std::vector<WordEntry> StageWords(const std::string& dataDir, const Language& language);
// The clip a level says its word with, and the picture it shows (empty: none).
std::string WordClip(const WordEntry& entry);
std::string WordPicture(const WordEntry& entry);

ChoiceSets MakeChoiceSets(const std::string& word, bool lookAlikesTogether, size_t tiles,
                          const Alphabet& alphabet = Language::English().alphabet());

}  // namespace zorva
