// The main menu's "My words": shown only when the family has word lists. As the menu
// opens it ends any list being played, and if there are lists it shows the way in on
// the stages' panel (moving the bonus way in up to make room) and fills the lists'
// panel, a page of cards at a time, with arrows to the other pages.
#pragma once

#include <vector>

#include "platform/Controls.hpp"
#include "play/ListPlay.hpp"
#include "screens/WordsCard.hpp"

namespace zorva {

class WordsMenu : public Component {
  public:
    Ref<Object> door;  // the way in, laid out hidden; its picture shows the first list's
    Ref<Object> room;  // what moves aside for the door: the bonus way in
    Vec2 roomAt;       // where it stands while the door is shown
    std::vector<Ref<WordsCard>> cards;  // one page of them
    Ref<Object> previous, next;         // the page arrows, laid out hidden

    void OnLoad() override;

    void PreviousPage();
    void NextPage();
    int page() const { return page_; }
    int pages() const;

    static void Bind(ClassBuilder<WordsMenu>& b);

  private:
    void ShowPage(int page);

    std::vector<ListStageView> lists_;
    std::vector<Vec2> slots_;  // where the cards stand as laid out
    int page_ = 0;
};

}  // namespace zorva
