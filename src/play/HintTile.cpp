#include "play/HintTile.hpp"

#include <cmath>

#include "engine/Engine.hpp"

namespace zorva {

void HintTile::OnStart() {
    lControl = &LevelOf(*this);
    game = object().Get<GameScript>();
}

void HintTile::OnLateFrame() {
    if (!lControl || !game) return;
    // The hint belongs to the turn it came on in: after a find it stays on for a
    // frame or two while the next turn is laid out, and the tile must not follow.
    if (!lControl->flashing)
        hintTurn.reset();
    else if (!hintTurn)
        hintTurn = lControl->CompleteCount;
    Sprite* tile = Wanted();
    if (tile == held.get()) return;
    Restore();
    if (!tile) return;
    held = Ref<Sprite>(tile);
    rest = tile->tint;
    tile->tint = tint;
}

Sprite* HintTile::Wanted() const {
    if (!lControl->flashing || hintTurn != lControl->CompleteCount) return nullptr;
    // No blinking is shown without a phase length, nor while the phase has left 0 and 1.
    if (lControl->duration <= 0 || (game->hintPhase() != 0 && game->hintPhase() != 1))
        return nullptr;
    if (!game->choicesShown()) return nullptr;
    const Object& copy = *game->lList.front();
    for (const Ref<Object>& spot : lControl->location) {
        if (!spot) continue;
        Vec2 d = spot->position - copy.position;
        if (std::abs(d.x) < 1e-3f && std::abs(d.y) < 1e-3f) return spot->Get<Sprite>();
    }
    return nullptr;
}

void HintTile::Restore() {
    if (held) held->tint = rest;
    held = nullptr;
}

void HintTile::Bind(ClassBuilder<HintTile>& b) {
    b.Needs<LevelControllerScript>().Needs<GameScript>().Field("tint", &HintTile::tint);
}

}  // namespace zorva
