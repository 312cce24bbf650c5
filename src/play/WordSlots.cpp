/*
 * Shows a slot exactly while its letter is hidden, once the choices are shown. Visibility is
 * worked out anew each late frame, so no state has to be kept in step with the letters.
 */
#include "play/WordSlots.hpp"

#include "engine/Engine.hpp"

namespace zorva {

void WordSlots::OnStart() {
    lControl = &LevelOf(*this);
    game = object().Get<GameScript>();
    if (!game) engine().Log("WordSlots: no GameScript on " + object().Path());
    // A level may go without slots; one with slots has one per letter.
    if (!slots.empty() && slots.size() != lControl->word.size())
        engine().Log("WordSlots: " + std::to_string(slots.size()) + " slots for " +
                     std::to_string(lControl->word.size()) + " letters on " + object().Path());
    for (auto& slot : slots)
        if (slot) slot->visible = false;
}

void WordSlots::OnLateFrame() {
    if (!lControl) return;
    // Without a GameScript this stays false, so the slots stay hidden.
    const bool back = game && game->choicesShown();
    // Stops at the shorter list, so a count mismatch is logged at the start but never read past
    // the end.
    for (size_t i = 0; i < slots.size() && i < lControl->word.size(); ++i)
        if (slots[i] && lControl->word[i]) slots[i]->visible = back && !lControl->word[i]->visible;
}

void WordSlots::Bind(ClassBuilder<WordSlots>& b) {
    b.Needs<LevelControllerScript>().Field("slots", &WordSlots::slots);
}

}  // namespace zorva
