// The scene flow: the 21 mode operations select a mode and open the
// level-selection screen; a level scene's end panel goes on to the next level,
// replays this one or returns to the main menu, all by scene name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Object.hpp"
#include "progress/ModeTable.hpp"

namespace zorva {

class LevelControl : public Component {
  public:
    // Set by each level scene; the menus leave them as they are.
    std::string Stage;  // this level's stage by scene prefix: "A" ... "BL4S"
    int32_t CurrentLevelNum = 0;
    int32_t NextLevelNum = 0;

    // Bound once per row of the mode table, by its operation name (Level1Easy ... BLevel4Hard).
    void SelectMode(Mode mode);
    void LoadLevel();
    void Next();
    void Replay();
    void MainMenu();
    void Results();

    static void Bind(ClassBuilder<LevelControl>& b);
};

}  // namespace zorva
