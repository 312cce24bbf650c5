// Lines a screen says to a child who cannot read: its clips, said one after another by
// the narrator (audio/Narrator) when the scene opens (`onStart`), when a button bound to
// `Say` is pressed, and when the keyboard's focus comes to this object's button.
#pragma once

#include <string>
#include <vector>

#include "engine/Controls.hpp"

namespace zorva {

class SpokenLine : public Component {
  public:
    std::vector<std::string> clips;  // "voice/lines/main-menu.ogg"
    bool onStart = false;

    void OnStart() override;
    void OnFrame() override;
    void Say();

    static void Bind(ClassBuilder<SpokenLine>& b);

  private:
    bool focused_ = false;
};

}  // namespace zorva
