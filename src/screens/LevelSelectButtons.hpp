// A level-list holder kept for the level-selection scene's data: a button
// template, a spacer and a list of level records. It has no behaviour and
// nothing reads it; the level buttons work on their own (LevelButtonScript).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.hpp"

namespace zorva {

class LevelSelectButtons : public Component {
  public:
    struct Level {
        std::string LevelText;
        int32_t Unlocked = 0;
        bool Interactable = false;
    };

    Ref<Object> button;
    Ref<Object> Spacer;
    // Not settable from scene files, which hold no records; nothing reads it.
    std::vector<Level> LevelList;

    static void Bind(ClassBuilder<LevelSelectButtons>& b);
};

}  // namespace zorva
