// The quit dialog: the system back key saves the progress, shows the dialog and
// pauses the game clock from that frame on; Yes quits the app, No closes the dialog and
// resumes; the dialog asks its question aloud as it opens. A back key in a frame that also opens
// another scene leaves the dialog showing over that scene, still paused. For a child whose settings
// say home only, the back key saves and opens the main menu instead, and does nothing on the main
// menu and the screens before it.
#pragma once

#include <string>

#include "engine/Controls.hpp"

namespace zorva {

class ExitScript : public Component {
  public:
    Ref<PanelGroup> canvas;  // the dialog, laid out hidden: opacity 0, letting touches through
    std::string question;    // the clip that asks the dialog's question aloud, as it opens
    Ref<Button> YesButton;
    Ref<Button> NoButton;

    void OnStart() override;
    void OnFrame() override;

    void Yes();
    void No();

    static void Bind(ClassBuilder<ExitScript>& b);

  private:
    void ShowDialog(bool shown);
};

}  // namespace zorva
