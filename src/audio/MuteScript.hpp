// The mute button: switches the progress record's mute setting, and its label
// and picture say what the next tap will do. It does not save by itself.
#pragma once

#include <string>

#include "engine/Controls.hpp"

namespace zorva {

class MuteScript : public Component {
  public:
    Ref<Text> muteText;       // the button's label
    std::string imageMute;    // the picture shown while the sound is muted
    std::string imageUnmute;  // the picture shown while the sound is on
    Ref<Picture> Image;       // the button's picture

  private:
    std::string currentImage;  // the picture last put on the button

  public:
    void Mute();
    void start();  // shows the current setting on the label; the scene data may bind it

    static void Bind(ClassBuilder<MuteScript>& b);
};

}  // namespace zorva
