// The progress record: the one GameControl that lives for the whole run of the
// app. It holds the active mode, the hidden-letter count, the mute setting, the
// intro-logo marker, the level counts, and per mode an unlock counter and the
// best star grade of every level. Other components reach it through the session
// (Session::Of(engine()).progress()) and read and write its fields directly.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Object.hpp"
#include "progress/GameData.hpp"
#include "progress/ModeTable.hpp"
#include "progress/SaveFile.hpp"

namespace zorva {

class GameControl : public Component {
  public:
    int32_t MaxCount = 0;  // letters hidden per word in the active mode: 1, 2 or 3
    bool MuteAudio = false;
    bool isStart = true;  // the intro logo has not yet played to its end in this run
    // Level counts of the stages, by Stage: Level1, Level2, Level3, BLevel1 ... BLevel4.
    std::array<int32_t, kStageCount> levelCounts{};
    // Mode flags Lev1E ... BLev4H: the one set names the active mode.
    std::array<bool, kModeCount> modeFlags{};
    // Unlock counters L1E ... BL4H: levels 1 to the counter of a mode are open.
    std::array<int32_t, kModeCount> unlockCounters{};
    // Level results Level1E01 ... BLevel4H20: the most stars earned, by mode and level - 1.
    std::array<std::array<int32_t, kMaxLevels>, kModeCount> levelResults{};

    bool& Flag(Mode m) { return modeFlags[Index(m)]; }
    int32_t& Counter(Mode m) { return unlockCounters[Index(m)]; }
    int32_t& LevelCount(Stage s) { return levelCounts[Index(s)]; }
    // level from 1 to the mode's number of levels.
    int32_t& Result(Mode m, int level);

    void OnLoad() override;
    void OnStart() override;

    // A failed save throws; until a save succeeds, Load keeps the record as it is.
    void Save();
    void Load();
    void MainMenu();
    // Another child plays: the record is saved to the old folder's file if it can be,
    // then becomes the new folder's saved progress, or the first start's progress if that
    // folder has no save. Nothing of one child's progress reaches another child's file.
    void UseFolder(const std::string& dir);

    // The save file: SaveFile::kFileName in the persistent data directory.
    std::string SavePath() const;
    GameData Snapshot() const;
    void Restore(const GameData& data);
    // The progress of a child who has not played yet: the record as the scene data laid it
    // out (Level 1 Easy open).
    const GameData& FirstStart() const { return firstStart; }

    static void Bind(ClassBuilder<GameControl>& b);

  private:
    int32_t pLevels = 20;      // level count of every stage but Bonus Level 1
    int32_t pBLevel1 = 10;     // level count of Bonus Level 1
    SaveFile saveFile;         // knows what the file holds, so an unchanged save writes nothing
    bool unsaved = false;      // the last save failed: the record holds progress the file lacks
    bool toldUnsaved = false;  // a load kept the record for that reason, and said so
    GameData firstStart;       // the record as the scene data laid it out, before any load
};

}  // namespace zorva
