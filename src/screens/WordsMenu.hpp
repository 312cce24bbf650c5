// The main menu's panel of the family's word lists (parts/WordsPanel.scene), placed by
// WordsDoor only when there are lists: a page of cards at a time, with arrows to the
// other pages, and the arrow back to the stages' panel.
#pragma once

#include <vector>

#include "engine/Controls.hpp"
#include "play/ListPlay.hpp"
#include "screens/MenuManagerScript.hpp"
#include "screens/WordsCard.hpp"

namespace zorva {

class WordsMenu : public Component {
  public:
    std::vector<Ref<WordsCard>> cards;  // one page of them
    Ref<Object> previous, next;         // the page arrows, laid out hidden
    // Set by the menu that places the panel: who opens panels, and the one Back opens.
    Ref<MenuManagerScript> manager;
    Ref<MenuScript> home;

    void OnLoad() override;
    // Shows the lists again once the child's standing in them has been read.
    void OnFrame() override;

    // The lists to show, before the panel loads.
    void SetLists(std::vector<ListStageView> lists) { lists_ = std::move(lists); }
    int page() const { return page_; }
    int pages() const;

    void PreviousPage();
    void NextPage();
    void Back();

    static void Bind(ClassBuilder<WordsMenu>& b);

  private:
    void ShowPage(int page);

    std::vector<ListStageView> lists_;
    std::vector<Vec2> slots_;  // where the cards stand as laid out
    int page_ = 0;
};

}  // namespace zorva
