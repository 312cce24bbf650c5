// Keeps the level being played in the child's history: the hidden letters asked for,
// every wrong tap (the letter asked for and the one tapped), and once the level is
// graded its time and stars. It only watches the level (a try-again clip starting marks
// a wrong tap, as the wobble sees it) and posts the attempt to the history writer, which
// writes it to `history.db` in the save folder off the frame.
#pragma once

#include <string>
#include <vector>

#include "model/History.hpp"
#include "play/LevelControllerScript.hpp"

namespace zorva {

class HistoryRecorder : public Component {
  public:
    HistoryRecorder() { UseLateFrame(); }
    void OnStart() override;
    // Late, after the frame's taps have been judged and the level graded.
    void OnLateFrame() override;

    static void Bind(ClassBuilder<HistoryRecorder>& b) { b.Needs<LevelControllerScript>(); }

  private:
    LevelAttempt Attempt() const;

    LevelControllerScript* lControl = nullptr;
    AudioPlayer* sound = nullptr;  // the level audio player
    uint64_t seenPlays = 0;
    std::vector<WrongTap> wrongTaps;
    bool recorded = false;
    std::string seenProblem;
};

}  // namespace zorva
