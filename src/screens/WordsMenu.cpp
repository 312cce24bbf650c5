#include "screens/WordsMenu.hpp"

#include <algorithm>

#include "platform/Engine.hpp"

namespace zorva {

namespace {
// Scene positions are the canvas's: moving an object moves everything under it as much.
void MoveTree(Object& object, Vec2 by) {
    object.position = object.position + by;
    for (const auto& child : object.children())
        MoveTree(*child, by);
}
}  // namespace

void WordsMenu::OnLoad() {
    for (const Ref<WordsCard>& card : cards)
        slots_.push_back(card->object().position);
    // Back on the main menu, the shipped stages are played again until a list is picked.
    ListPlay::End();
    lists_ = ListPlay::Stages(engine());
    ShowPage(0);
    if (lists_.empty()) return;
    if (!door) {
        engine().LogOnce("WordsMenu on " + object().Path() + ": no way in to show");
        return;
    }
    door->SetShown(true);
    if (auto* face = door->Get<Picture>())
        face->image = ListCardPicture(lists_.front().picture, lists_.front().name);
    if (room) MoveTree(*room, roomAt - room->position);
}

int WordsMenu::pages() const {
    if (cards.empty()) return 0;
    return static_cast<int>((lists_.size() + cards.size() - 1) / cards.size());
}

void WordsMenu::PreviousPage() {
    if (page_ > 0) ShowPage(page_ - 1);
}

void WordsMenu::NextPage() {
    if (page_ + 1 < pages()) ShowPage(page_ + 1);
}

void WordsMenu::ShowPage(int page) {
    page_ = page;
    size_t first = static_cast<size_t>(page) * cards.size();
    size_t shown = std::min(cards.size(), lists_.size() - std::min(first, lists_.size()));
    // A page of fewer lists than places stands in the middle of the places.
    size_t skip = (cards.size() - shown) / 2;
    bool halfPlace = (cards.size() - shown) % 2 == 1;
    for (size_t i = 0; i < cards.size(); ++i) {
        bool filled = i < shown;
        Object& card = cards[i]->object();
        card.SetShown(filled);
        if (!filled) continue;
        Vec2 at = slots_[i + skip];
        if (halfPlace) at = (slots_[i + skip] + slots_[i + skip + 1]) * 0.5f;
        MoveTree(card, at - card.position);
        cards[i]->Show(lists_[first + i]);
    }
    if (previous) previous->SetShown(page_ > 0);
    if (next) next->SetShown(page_ + 1 < pages());
}

void WordsMenu::Bind(ClassBuilder<WordsMenu>& b) {
    b.Field("door", &WordsMenu::door)
        .Field("room", &WordsMenu::room)
        .Field("roomAt", &WordsMenu::roomAt)
        .Field("cards", &WordsMenu::cards)
        .Field("previous", &WordsMenu::previous)
        .Field("next", &WordsMenu::next)
        .Operation("PreviousPage", &WordsMenu::PreviousPage)
        .Operation("NextPage", &WordsMenu::NextPage);
}

ZORVA_COMPONENT(WordsMenu)

}  // namespace zorva
