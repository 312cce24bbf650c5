/*
 * Registers the component with no fields, operations or needed companions.
 */
#include "screens/MenuButtonScript.hpp"

namespace zorva {

void MenuButtonScript::Bind(ClassBuilder<MenuButtonScript>&) {}

ZORVA_COMPONENT(MenuButtonScript)

}  // namespace zorva
