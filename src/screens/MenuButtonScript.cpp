/*
 * Binds nothing: scene data gets no fields, operations or needs from it.
 */
#include "screens/MenuButtonScript.hpp"

namespace zorva {

void MenuButtonScript::Bind(ClassBuilder<MenuButtonScript>&) {}

}  // namespace zorva
