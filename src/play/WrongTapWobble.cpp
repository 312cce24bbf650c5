#include "play/WrongTapWobble.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.hpp"
#include "model/Session.hpp"

namespace zorva {

void WrongTapWobble::OnStart() {
    // Only with extra help for beginners; otherwise the tapped letter stays where it is.
    if (!Session::Of(engine()).Settings().beginnerHelp) return;
    lControl = &LevelOf(*this);
    sound = object().Get<AudioPlayer>();
    if (!sound) engine().Log("WrongTapWobble: no AudioPlayer on " + object().Path());
    if (sound) seenPlays = sound->plays();
}

void WrongTapWobble::OnLateFrame() {
    if (!lControl || !sound) return;
    // Every judged wrong tap starts a try-again clip, so a new one marks the tap.
    if (sound->plays() != seenPlays) {
        seenPlays = sound->plays();
        const auto& wrong = lControl->notCorrectAudio;
        bool tryAgain =
            sound->clip && std::find(wrong.begin(), wrong.end(), sound->clip) != wrong.end();
        if (tryAgain && lControl->secondLetter)
            Begin(lControl->secondLetter->object(), sound->clip->length);
    }
    if (moved.empty()) return;
    age += engine().deltaTime();
    if (age >= length) return Settle();
    double fade = 1 - age / length;
    auto offset =
        static_cast<float>(kSwing * fade * std::sin(2 * std::numbers::pi * kSwings * age / length));
    for (Moved& m : moved)
        if (m.object) m.object->position.x = m.rest.x + offset;
}

void WrongTapWobble::Begin(Object& letter, double clipLength) {
    Settle();
    // It is over before the clip ends, so before the next tap can be judged: the
    // tile stands still again when the next turn's copies are laid out on it.
    length = std::min(kLength, clipLength * 0.9);
    if (length <= 0) return;
    age = 0;
    moved.push_back({Ref<Object>(&letter), letter.position});
    for (const Ref<Object>& tile : lControl->location) {
        if (!tile) continue;
        Vec2 d = tile->position - letter.position;
        if (std::abs(d.x) < 1e-3f && std::abs(d.y) < 1e-3f) moved.push_back({tile, tile->position});
    }
}

void WrongTapWobble::Settle() {
    for (Moved& m : moved)
        if (m.object) m.object->position = m.rest;
    moved.clear();
}

}  // namespace zorva
