// The end panel's sound: each earned star rings as it lands (its animation reaches
// "Pop"), a note higher for each, and once the panel is shown and the last earned star
// has landed the narrator says how many stars there are ("Three stars!"), or, with none
// shown, that every letter was found. Each star rings on its own object's player: the
// level audio player, whose silence opens the panel, is left as it is.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "play/LevelControllerScript.hpp"

namespace zorva {

class EndPanelVoice : public Component {
  public:
    std::vector<ClipRef> chimes;          // the first, second and third star's ring
    std::vector<std::string> starsLines;  // the line for 0, 1, 2 and 3 stars shown

    void OnStart() override;
    void OnFrame() override;

    static void Bind(ClassBuilder<EndPanelVoice>& b);

  private:
    LevelControllerScript* lControl = nullptr;
    std::array<bool, 3> rung_{};
    bool said_ = false;
};

}  // namespace zorva
