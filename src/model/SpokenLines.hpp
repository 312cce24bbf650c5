// What the game says to a child who cannot read yet: a screen asks for a line by its
// clip ("voice/lines/welcome.ogg"), and the narrator (audio/Narrator) says it once
// nothing else speaks. The level's own voices (its word and letters, the guide) are
// never talked over: a level names their players here, and while one of them plays
// no line starts and a line already playing stops.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.hpp"

namespace zorva {

class AudioPlayer;

class SpokenLines {
  public:
    struct Asked {
        std::string clip;
        uint64_t scene = 0;  // the engine's scene serial when it was asked
    };

    void Say(std::string clip, uint64_t scene) { asked_.push_back({std::move(clip), scene}); }
    // The lines asked for since the last call, in order.
    std::vector<Asked> TakeAsked() { return std::exchange(asked_, {}); }

    // A player whose sound a line must never cover; forgotten once its object goes.
    void KeepQuietFor(const AudioPlayer& player);
    // True while one of those players plays.
    bool OthersSpeaking();

    // Set by the narrator while it says a line: the music dips under it.
    bool speaking = false;

  private:
    std::vector<Asked> asked_;
    std::vector<Ref<const AudioPlayer>> quietFor_;
};

}  // namespace zorva
