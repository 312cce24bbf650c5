/*
 * Keeps the players that a spoken line must not cover, dropping those whose object is gone before
 * each use so that OthersSpeaking can follow the rest.
 */
#include "model/SpokenLines.hpp"

#include <algorithm>

#include "engine/Controls.hpp"

namespace zorva {

void SpokenLines::KeepQuietFor(const AudioPlayer& player) {
    std::erase_if(quietFor_, [](const Ref<const AudioPlayer>& p) { return !p; });
    quietFor_.emplace_back(&player);
}

bool SpokenLines::OthersSpeaking() {
    std::erase_if(quietFor_, [](const Ref<const AudioPlayer>& p) { return !p; });
    return std::any_of(quietFor_.begin(), quietFor_.end(),
                       [](const Ref<const AudioPlayer>& p) { return p->IsPlaying(); });
}

}  // namespace zorva
