// The intro logo: its animation plays over a background the first time its
// scene is shown in a run of the app; once it has reached "Finished" the logo
// and the background are hidden, on that visit and every later one.
#pragma once

#include "engine/Controls.hpp"

namespace zorva {

class HideScript : public Component {
  public:
    Ref<Animator> animat;  // the logo animation; layer 0 ends in "Finished"
    Ref<Object> background;
    Ref<Object> logo;

    void OnStart() override;
    void OnFrame() override;

    static void Bind(ClassBuilder<HideScript>& b);

  private:
    void HideIfPlayed();
};

}  // namespace zorva
