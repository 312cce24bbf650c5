/*
 * Eases each word letter between its resting place and a raised, slightly larger one. Every late
 * frame works out height and size afresh from the values recorded at the start, so rounding never
 * builds up.
 */
#include "play/SpokenLetterLift.hpp"

#include <algorithm>

#include "engine/Engine.hpp"

namespace zorva {

void SpokenLetterLift::OnStart() {
    lControl = &LevelOf(*this);
    rest.clear();
    for (const Ref<Sprite>& letter : lControl->word)
        rest.push_back(letter ? Rest{letter->object().position, letter->size} : Rest{});
}

void SpokenLetterLift::OnLateFrame() {
    if (!lControl) return;
    // Capped at 1 so a long frame can't overshoot: 0.03 s covers half of the remaining way, 0.06 s
    // or more all of it.
    const double step = std::min(1.0, engine().deltaTime() / kEase);
    for (size_t i = 0; i < rest.size() && i < lControl->word.size(); ++i) {
        Sprite* letter = lControl->word[i].get();
        if (!letter) continue;
        Rest& r = rest[i];
        // The presentation tints the letter being spoken blue, and only that one.
        double target = letter->tint == Color::Blue() ? 1 : 0;
        r.lift += (target - r.lift) * step;
        if (std::abs(r.lift - target) < 1e-3) r.lift = target;
        letter->object().position.y = r.position.y + static_cast<float>(kLift * r.lift);
        letter->size = r.size * static_cast<float>(1 + kGrow * r.lift);
    }
}

}  // namespace zorva
