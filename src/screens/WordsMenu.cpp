/*
 * Spreads the lists over pages of reused cards, which ShowPage moves, fills or hides. OnLoad
 * records the laid-out places first, and each page is positioned from them. While a list is still
 * unread, OnFrame waits for the standings and then fetches the lists anew.
 */
#include "screens/WordsMenu.hpp"

#include <algorithm>

#include "engine/Engine.hpp"

namespace zorva {

void WordsMenu::OnLoad() {
    // This must come before ShowPage moves a card, or later pages would be centred from shifted
    // places.
    for (const Ref<WordsCard>& card : cards)
        slots_.push_back(card->object().position);
    ShowPage(0);
}

void WordsMenu::OnFrame() {
    const bool placeholder =
        std::any_of(lists_.begin(), lists_.end(), [](const ListStageView& l) { return !l.read; });
    if (!placeholder || !ListPlay::StandingsRead(engine())) return;
    std::vector<ListStageView> lists = ListPlay::Stages(engine());
    if (lists.empty()) return;  // the family's file could not be read: the cards stay
    lists_ = std::move(lists);
    // The new set may have fewer pages, so the open page is held to the last one, or to 0 if there
    // are none.
    ShowPage(std::min(page_, std::max(pages() - 1, 0)));
}

int WordsMenu::pages() const {
    if (cards.empty()) return 0;
    // Rounds up so that a part-filled page counts: 7 lists on 3 cards give (7 + 2) / 3 = 3 pages.
    return static_cast<int>((lists_.size() + cards.size() - 1) / cards.size());
}

void WordsMenu::PreviousPage() {
    if (page_ > 0) ShowPage(page_ - 1);
}

void WordsMenu::NextPage() {
    if (page_ + 1 < pages()) ShowPage(page_ + 1);
}

void WordsMenu::Back() {
    if (!manager || !home) {
        engine().LogOnce("WordsMenu on " + object().Path() + ": no panel to go back to");
        return;
    }
    manager->ShowMenu(home.get());
}

void WordsMenu::ShowPage(int page) {
    page_ = page;
    size_t first = static_cast<size_t>(page) * cards.size();
    // The inner min keeps the unsigned subtraction from wrapping when the page starts past the
    // last list.
    size_t shown = std::min(cards.size(), lists_.size() - std::min(first, lists_.size()));
    // A page of fewer lists than places stands in the middle of the places.
    size_t skip = (cards.size() - shown) / 2;
    // An odd number of free places puts each card midway between two slots. With 3 places and 2
    // lists, skip is 0 and the cards stand between slots 0 and 1, and 1 and 2; the higher index
    // stays in range because at least one place is free.
    bool halfPlace = (cards.size() - shown) % 2 == 1;
    for (size_t i = 0; i < cards.size(); ++i) {
        bool filled = i < shown;
        Object& card = cards[i]->object();
        card.SetShown(filled);
        if (!filled) continue;
        Vec2 at = slots_[i + skip];
        if (halfPlace) at = (slots_[i + skip] + slots_[i + skip + 1]) * 0.5f;
        // The offset is taken from where the last page left the card.
        MoveTree(card, at - card.position);
        cards[i]->Show(lists_[first + i]);
    }
    if (previous) previous->SetShown(page_ > 0);
    if (next) next->SetShown(page_ + 1 < pages());
}

void WordsMenu::Bind(ClassBuilder<WordsMenu>& b) {
    b.Field("cards", &WordsMenu::cards)
        .Field("previous", &WordsMenu::previous)
        .Field("next", &WordsMenu::next)
        .Field("manager", &WordsMenu::manager)
        .Field("home", &WordsMenu::home)
        .Operation("PreviousPage", &WordsMenu::PreviousPage)
        .Operation("NextPage", &WordsMenu::NextPage)
        .Operation("Back", &WordsMenu::Back);
}

}  // namespace zorva
