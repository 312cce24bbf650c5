// The voice that tells a child who cannot read what a screen is for: it says the lines
// the screens ask for (SayLine, model/Session.hpp), one after another, on a player of
// its own.
//
// - A line waits while one of the level's own voices plays (its word, its letters, the
//   guide: SpokenLines::KeepQuietFor), and one playing stops when such a voice begins.
// - A line is said again only once the child has done something since it was last
//   said: nothing is repeated to an idle child.
// - A line that waited longer than a few seconds for its turn is dropped, and so is one
//   asked for in an earlier scene once the level's voices begin: it would speak of a
//   screen no longer shown, in a gap between the word's clips.
// - The music dips while a line is said (audio/Music reads SpokenLines::speaking).
//
// Like the music, the first scene's narrator claims its place in the session and lives
// on across scene changes; a later scene's copy only says that this scene wants it, then
// goes. A scene without a copy (the parents' corner) is quiet: what was being said stops
// and nothing waits. Muting silences it.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/Controls.hpp"

namespace zorva {

class Narrator : public Component {
  public:
    Ref<AudioPlayer> voice;

    void OnLoad() override;
    void OnFrame() override;

    static void Bind(ClassBuilder<Narrator>& b);

  private:
    // Seconds a line may wait for its turn while nothing of its own is said (lines queued
    // behind each other wait as long as those before them take).
    static constexpr double kLongestWait = 4.0;

    struct Waiting {
        std::string clip;
        uint64_t scene = 0;
        double waited = 0;
    };
    std::deque<Waiting> waiting_;
    uint64_t wantedIn_ = 0;  // the latest scene that carries a copy of the narrator
    double lastTime_ = -1;
    uint64_t actions_ = 0;                    // taps, clicks and keys the child has made
    std::map<std::string, uint64_t> saidAt_;  // each line's clip: `actions_` when last said
};

}  // namespace zorva
