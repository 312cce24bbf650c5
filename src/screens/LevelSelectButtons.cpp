/*
 * Binds two object references so that scene data can set them.
 */
#include "screens/LevelSelectButtons.hpp"

namespace zorva {

void LevelSelectButtons::Bind(ClassBuilder<LevelSelectButtons>& b) {
    b.Field("button", &LevelSelectButtons::button).Field("Spacer", &LevelSelectButtons::Spacer);
}

}  // namespace zorva
