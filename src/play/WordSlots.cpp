#include "play/WordSlots.hpp"

#include "platform/Engine.hpp"

namespace zorva {

void WordSlots::OnStart() {
    lControl = &LevelOf(*this);
    game = object().Get<GameScript>();
    if (!game) engine().Log("WordSlots: no GameScript on " + object().Path());
    if (slots.size() != lControl->word.size())
        engine().Log("WordSlots: " + std::to_string(slots.size()) + " slots for " +
                     std::to_string(lControl->word.size()) + " letters on " + object().Path());
    for (auto& slot : slots)
        if (slot) slot->visible = false;
}

void WordSlots::OnLateFrame() {
    const bool back = WordIsBack();
    for (size_t i = 0; i < slots.size() && i < lControl->word.size(); ++i)
        if (slots[i] && lControl->word[i]) slots[i]->visible = back && !lControl->word[i]->visible;
}

// The choice copies appear with the word's return, and stay until the scene ends.
bool WordSlots::WordIsBack() const {
    if (!game || game->lList.empty() || !game->lList.front()) return false;
    const auto* copy = game->lList.front()->Get<Sprite>();
    return copy && copy->visible && lControl->part2;
}

void WordSlots::Bind(ClassBuilder<WordSlots>& b) { b.Field("slots", &WordSlots::slots); }

ZORVA_COMPONENT(WordSlots)

}  // namespace zorva
