// A test game whose scenes place the progress record, with a mode chosen as its
// mode button would choose it.
#pragma once

#include "TestGame.hpp"
#include "model/GameControl.hpp"

namespace zorva::test {

class ProgressGame : public TestGame {
  public:
    using TestGame::TestGame;

    GameControl& progress() { return session.Record(); }

    // Sets the mode's flag, clears the others and sets its hidden-letter count, without
    // leaving the scene.
    void Choose(Mode mode) {
        for (const ModeRow& row : kModes)
            progress().Flag(row.mode) = row.mode == mode;
        progress().MaxCount = Row(mode).maxCount;
    }
};

}  // namespace zorva::test
