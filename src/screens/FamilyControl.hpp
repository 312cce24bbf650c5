// The family's anchor in the first scene, beside the progress record: the first one to
// load begins the session's household (model/Household.hpp) in the save folder the game
// starts with, and survives every scene change.
//
// With two or more children, the first request for the main menu in a run (the title
// timer's) opens the "who is playing?" screen instead; that screen opens the main menu.
#pragma once

#include "engine/Object.hpp"

namespace zorva {

inline constexpr const char* kChildrenScene = "ChildrenScene";
inline constexpr const char* kParentsScene = "ParentsScene";

class FamilyControl : public Component {
  public:
    FamilyControl() { UseLateFrame(); }
    FamilyControl(const FamilyControl& other) : Component(other) { UseLateFrame(); }

    void OnLoad() override;
    // After every frame step: the title's request for the main menu is known by then.
    void OnLateFrame() override;

    static void Bind(ClassBuilder<FamilyControl>& b);

  private:
    bool asked_ = false;  // the start of this run's play was decided
};

}  // namespace zorva
