// The "who is playing?" screen's buttons: when the screen loads, one big button per
// child (the part `part`, a ChildButton) is placed under this object, whose grid lays
// them out; a tap on one picks that child and opens the main menu.
#pragma once

#include <string>

#include "engine/Object.hpp"

namespace zorva {

class ChildrenScript : public Component {
  public:
    std::string part = "parts/ChildButton.scene";

    void OnLoad() override;

    static void Bind(ClassBuilder<ChildrenScript>& b);
};

}  // namespace zorva
