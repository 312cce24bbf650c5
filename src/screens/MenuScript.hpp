// One animated menu panel. It loads the save file into the progress record when
// its scene starts, and takes touches only while its animation rests in "Open":
// while it opens or closes, touches pass to what lies below it.
#pragma once

#include "engine/Controls.hpp"

namespace zorva {

class MenuScript : public Component {
  private:
    // Found on the panel's own object.
    Ref<Animator> animator;
    Ref<PanelGroup> canvasGroup;

  public:
    void OnLoad() override;
    void OnStart() override;
    void OnFrame() override;

    // The animation parameter "isOpen": setting it starts the open or close animation.
    bool isOpen();
    void SetOpen(bool open);

    static void Bind(ClassBuilder<MenuScript>& b);

  private:
    Animator& Animation();
    PanelGroup& Group();
};

}  // namespace zorva
