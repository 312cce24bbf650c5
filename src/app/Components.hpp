// Every component class the game's scenes may name, and the tags its code gives objects:
// the one list, filled into the registry an engine is made with.
#pragma once

#include "engine/Registry.hpp"

namespace zorva {

void RegisterAll(Registry& registry);
// The game's classes, registered once for the run.
const Registry& GameClasses();

}  // namespace zorva
