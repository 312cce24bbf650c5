// Marks a menu button in the scene data; it has no behaviour of its own.
#pragma once

#include "engine/Object.hpp"

namespace zorva {

class MenuButtonScript : public Component {
  public:
    static void Bind(ClassBuilder<MenuButtonScript>& b);
};

}  // namespace zorva
