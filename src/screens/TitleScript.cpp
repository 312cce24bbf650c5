#include "screens/TitleScript.hpp"

#include "engine/Engine.hpp"
#include "screens/LevelControl.hpp"

namespace zorva {

void TitleScript::OnFrame() {
    // Asked again every frame until the scene has changed; the last request wins anyway.
    if (engine().time() >= time) engine().LoadScene(std::string(kMainMenuScene));
}

void TitleScript::Bind(ClassBuilder<TitleScript>& b) { b.Field("time", &TitleScript::time); }

}  // namespace zorva
