/*
 * Turns typed letters into taps at the screen position of the matching choice copy, skipping
 * copies that are hidden or have no visible sprite.
 */
#include "play/TypedLetters.hpp"

#include <string>

#include "engine/Engine.hpp"
#include "model/Language.hpp"

namespace zorva {

namespace {
constexpr const char* kChoiceTag = "Clone";  // the copies laid out on the tiles
}  // namespace

void TypedLetters::OnFrame() {
    for (const std::string& name : LanguageOf(engine()).alphabet().Typed(engine().input().typed)) {
        for (Object* copy : engine().FindWithTag(kChoiceTag)) {
            auto* sprite = copy->Get<Sprite>();
            if (copy->name() != name || !copy->shown() || !sprite || !sprite->visible) continue;
            engine().AddTap(engine().WorldToScreen(copy->position));
            // One typed letter makes one tap, even if several shown copies share its name.
            break;
        }
    }
}

void TypedLetters::Bind(ClassBuilder<TypedLetters>&) {}

}  // namespace zorva
