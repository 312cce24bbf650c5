/*
 * Hides a childless object once, at start; children added later don't show it again.
 */
#include "screens/PlacementScript.hpp"

namespace zorva {

void PlacementScript::OnStart() {
    if (object().childCount() == 0) object().SetShown(false);
}

void PlacementScript::Bind(ClassBuilder<PlacementScript>&) {}

}  // namespace zorva
