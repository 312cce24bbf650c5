// The 21 modes (a stage played in a difficulty) and the seven stages, as data.
// Every per-mode rule in the game is a loop over these rows; the names are the
// names of the progress record's fields, of the save file's members and of the
// scene files' values.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorva {

// The scenes every mode goes through, by name.
inline constexpr std::string_view kMainMenuScene = "MainMenuScene";
inline constexpr std::string_view kLevelSelectionScene = "LevelSelectionScene";
inline constexpr std::string_view kResultsScene = "ResultsScene";
// A level scene's name: the stage's scene prefix and the number without leading zeros (BL1S3).
std::string LevelSceneName(std::string_view prefix, int32_t level);

enum class Stage : uint8_t { Level1, Level2, Level3, BLevel1, BLevel2, BLevel3, BLevel4 };
enum class Difficulty : uint8_t { Easy, Normal, Hard };

// Enumerators in the progress record's declaration order, named after the mode flags.
// clang-format off
enum class Mode : uint8_t {
    Lev1E, Lev1N, Lev1H, Lev2E, Lev2N, Lev2H, Lev3E, Lev3N, Lev3H,
    BLev1E, BLev1N, BLev1H, BLev2E, BLev2N, BLev2H, BLev3E, BLev3N, BLev3H,
    BLev4E, BLev4N, BLev4H,
};
// clang-format on

inline constexpr int kModeCount = 21;
inline constexpr int kStageCount = 7;
inline constexpr int kMaxLevels = 20;  // the largest stage; Bonus Level 1 has 10
inline constexpr int kLevelResultCount = 390;

struct StageRow {
    Stage stage;
    std::string_view countField;   // level count field: "Level1" ... "BLevel4"
    std::string_view resultStem;   // level results: stem + difficulty letter + two digits
    std::string_view scenePrefix;  // "A", "B", "C", "BL1S" ... "BL4S"
    int levelCount;                // 20, or 10 for Bonus Level 1
};

struct ModeRow {
    Mode mode;
    std::string_view title;      // "Level 1 Easy"
    std::string_view flag;       // "Lev1E"
    std::string_view counter;    // "L1E"
    std::string_view operation;  // the mode button operation: "Level1Easy"
    Stage stage;
    Difficulty difficulty;
    int maxCount;  // letters hidden per word: 1, 2 or 3
};

inline constexpr std::array<StageRow, kStageCount> kStages{{
    {Stage::Level1, "Level1", "Level1", "A", 20},
    {Stage::Level2, "Level2", "Level2", "B", 20},
    {Stage::Level3, "Level3", "Level3", "C", 20},
    {Stage::BLevel1, "BLevel1", "BLevel1", "BL1S", 10},
    {Stage::BLevel2, "BLevel2", "BLevel2", "BL2S", 20},
    {Stage::BLevel3, "BLevel3", "BLevel3", "BL3S", 20},
    {Stage::BLevel4, "BLevel4", "BLevel4", "BL4S", 20},
}};

// clang-format off
inline constexpr std::array<ModeRow, kModeCount> kModes{{
    // mode          title                    flag      counter operation        stage            difficulty           MaxCount
    {Mode::Lev1E,   "Level 1 Easy",          "Lev1E",  "L1E",  "Level1Easy",    Stage::Level1,   Difficulty::Easy,   1},
    {Mode::Lev1N,   "Level 1 Normal",        "Lev1N",  "L1N",  "Level1Normal",  Stage::Level1,   Difficulty::Normal, 2},
    {Mode::Lev1H,   "Level 1 Hard",          "Lev1H",  "L1H",  "Level1Hard",    Stage::Level1,   Difficulty::Hard,   3},
    {Mode::Lev2E,   "Level 2 Easy",          "Lev2E",  "L2E",  "Level2Easy",    Stage::Level2,   Difficulty::Easy,   1},
    {Mode::Lev2N,   "Level 2 Normal",        "Lev2N",  "L2N",  "Level2Normal",  Stage::Level2,   Difficulty::Normal, 2},
    {Mode::Lev2H,   "Level 2 Hard",          "Lev2H",  "L2H",  "Level2Hard",    Stage::Level2,   Difficulty::Hard,   3},
    {Mode::Lev3E,   "Level 3 Easy",          "Lev3E",  "L3E",  "Level3Easy",    Stage::Level3,   Difficulty::Easy,   1},
    {Mode::Lev3N,   "Level 3 Normal",        "Lev3N",  "L3N",  "Level3Normal",  Stage::Level3,   Difficulty::Normal, 2},
    {Mode::Lev3H,   "Level 3 Hard",          "Lev3H",  "L3H",  "Level3Hard",    Stage::Level3,   Difficulty::Hard,   3},
    {Mode::BLev1E,  "Bonus Level 1 Easy",    "BLev1E", "BL1E", "BLevel1Easy",   Stage::BLevel1,  Difficulty::Easy,   1},
    {Mode::BLev1N,  "Bonus Level 1 Normal",  "BLev1N", "BL1N", "BLevel1Normal", Stage::BLevel1,  Difficulty::Normal, 2},
    {Mode::BLev1H,  "Bonus Level 1 Hard",    "BLev1H", "BL1H", "BLevel1Hard",   Stage::BLevel1,  Difficulty::Hard,   3},
    {Mode::BLev2E,  "Bonus Level 2 Easy",    "BLev2E", "BL2E", "BLevel2Easy",   Stage::BLevel2,  Difficulty::Easy,   1},
    {Mode::BLev2N,  "Bonus Level 2 Normal",  "BLev2N", "BL2N", "BLevel2Normal", Stage::BLevel2,  Difficulty::Normal, 2},
    {Mode::BLev2H,  "Bonus Level 2 Hard",    "BLev2H", "BL2H", "BLevel2Hard",   Stage::BLevel2,  Difficulty::Hard,   3},
    {Mode::BLev3E,  "Bonus Level 3 Easy",    "BLev3E", "BL3E", "BLevel3Easy",   Stage::BLevel3,  Difficulty::Easy,   1},
    {Mode::BLev3N,  "Bonus Level 3 Normal",  "BLev3N", "BL3N", "BLevel3Normal", Stage::BLevel3,  Difficulty::Normal, 2},
    {Mode::BLev3H,  "Bonus Level 3 Hard",    "BLev3H", "BL3H", "BLevel3Hard",   Stage::BLevel3,  Difficulty::Hard,   3},
    {Mode::BLev4E,  "Bonus Level 4 Easy",    "BLev4E", "BL4E", "BLevel4Easy",   Stage::BLevel4,  Difficulty::Easy,   1},
    {Mode::BLev4N,  "Bonus Level 4 Normal",  "BLev4N", "BL4N", "BLevel4Normal", Stage::BLevel4,  Difficulty::Normal, 2},
    {Mode::BLev4H,  "Bonus Level 4 Hard",    "BLev4H", "BL4H", "BLevel4Hard",   Stage::BLevel4,  Difficulty::Hard,   3},
}};
// clang-format on

constexpr const ModeRow& Row(Mode m) { return kModes[static_cast<size_t>(m)]; }
constexpr const StageRow& Row(Stage s) { return kStages[static_cast<size_t>(s)]; }
constexpr size_t Index(Mode m) { return static_cast<size_t>(m); }
constexpr size_t Index(Stage s) { return static_cast<size_t>(s); }
constexpr size_t Index(Difficulty d) { return static_cast<size_t>(d); }
constexpr char Letter(Difficulty d) { return "ENH"[static_cast<size_t>(d)]; }
constexpr int LevelCount(Mode m) { return Row(Row(m).stage).levelCount; }

// "Level1E01", "BLevel4H20": the name of level `level` (1-based) of mode `m`.
std::string ResultName(Mode m, int level);

// Reverse look-ups by name, for scene files and the save file.
std::optional<Mode> ModeByFlag(std::string_view flag);
std::optional<Mode> ModeByCounter(std::string_view counter);
std::optional<Mode> ModeByOperation(std::string_view op);
// "Level2N07" -> {Lev2N, 7}; nothing for a name that is not one of the 390 results.
std::optional<std::pair<Mode, int>> ResultByName(std::string_view name);

}  // namespace zorva
