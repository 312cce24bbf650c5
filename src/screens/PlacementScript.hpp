// Hides an empty container when its scene starts.
#pragma once

#include "engine/Object.hpp"

namespace zorva {

class PlacementScript : public Component {
  public:
    void OnStart() override;

    static void Bind(ClassBuilder<PlacementScript>& b);
};

}  // namespace zorva
