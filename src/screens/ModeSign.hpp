// Shows on the level-selection screen which mode it is for, read from the active
// mode when the screen starts: the difficulty's badge (the main menu's mode button
// face with its pips and word), and for a bonus stage its own picture in the one
// picture the level buttons show for every bonus stage. While a word list is played,
// the list's difficulty and its picture, in that same picture.
#pragma once

#include <string>
#include <vector>

#include "engine/Controls.hpp"
#include "progress/ModeTable.hpp"

namespace zorva {

class ModeSign : public Component {
  public:
    Ref<Object> Easy, Normal, Hard;  // the badges, laid out hidden
    Ref<Object> BonusImage;          // the level buttons' picture of the bonus stages
    // The pictures of Bonus Level 1 to 4, in order.
    std::vector<std::string> BonusPictures;
    Vec2 ListPictureSize{150, 150};  // a list's picture is square

    void OnStart() override;

    static void Bind(ClassBuilder<ModeSign>& b);

  private:
    void ShowBadge(Difficulty shown);
    void ShowOwn(const std::string& own, const std::string& name);
};

}  // namespace zorva
