// Into the parents' corner of a shipped game, as a grown-up gets there.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ShippedGame.hpp"
#include "screens/ParentGate.hpp"

namespace zorva::test {

// Through the gate as a grown-up: the hold, then the number asked for.
inline void IntoTheCorner(ShippedGame& game) {
    game.backend.TouchBegin(0, game.Obj("Parents").position);
    game.RunFor(kHoldSeconds + 0.1);
    game.backend.TouchEnd(0);
    game.Frames(2);
    auto& gate = game.Get<ParentGate>("Parents");
    ASSERT_TRUE(gate.open());
    for (const char* a : {"Gate/A1", "Gate/A2", "Gate/A3", "Gate/A4"})
        if (game.Get<Text>(std::string(a) + "/Label").text == std::to_string(gate.asked())) {
            game.Tap(a);
            break;
        }
    ASSERT_EQ(game.engine.sceneName(), "ParentsScene") << game.Log();
    game.Frames(1);
}

}  // namespace zorva::test
