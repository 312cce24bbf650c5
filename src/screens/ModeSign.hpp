// Shows on the level-selection screen which mode it is for, read from the active
// mode when the screen starts: the difficulty's badge (the main menu's mode button
// face with its pips and word), and for a bonus stage its own picture in the one
// picture the level buttons show for every bonus stage.
#pragma once

#include <string>
#include <vector>

#include "platform/Controls.hpp"

namespace zorva {

class ModeSign : public Component {
  public:
    Ref<Object> Easy, Normal, Hard;  // the badges, laid out hidden
    Ref<Object> BonusImage;          // the level buttons' picture of the bonus stages
    // The pictures of Bonus Level 1 to 4, in order.
    std::vector<std::string> BonusPictures;

    void OnStart() override;

    static void Bind(ClassBuilder<ModeSign>& b);
};

}  // namespace zorva
