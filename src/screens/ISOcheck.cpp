/*
 * Compares the engine's platform name with a short list of exact names and hides the component's
 * object at scene start when none matches.
 */
#include "screens/ISOcheck.hpp"

#include <array>

#include "engine/Engine.hpp"

namespace zorva {

bool IsIos(std::string_view platform) {
    constexpr std::array<std::string_view, 3> kIosNames{"iOS", "iPhone", "iPad"};
    for (std::string_view name : kIosNames)
        if (platform == name) return true;
    return false;
}

void ISOcheck::OnStart() {
    gObject = Ref<Object>(&object());
    if (!IsIos(engine().platform())) gObject->SetShown(false);
}

void ISOcheck::Bind(ClassBuilder<ISOcheck>&) {}

}  // namespace zorva
