// Keeps the level being played in the child's history: the hidden letters asked for,
// every wrong tap (the letter asked for and the one tapped), and once the level is
// graded its time and stars. The level tells it what happened (its judged taps and its
// grading, through the session's level events); it posts the attempt to the history
// writer, which writes it to `history.db` in the save folder off the frame.
#pragma once

#include <string>
#include <vector>

#include "model/History.hpp"
#include "model/LevelEvents.hpp"
#include "play/LevelControllerScript.hpp"

namespace zorva {

class PlayedStage;

class HistoryRecorder : public Component {
  public:
    HistoryRecorder() = default;
    // A copy listens for itself once it starts.
    HistoryRecorder(const HistoryRecorder& other)
        : Component(other),
          lControl(other.lControl),
          wrongTaps(other.wrongTaps),
          recorded(other.recorded),
          seenProblem(other.seenProblem) {}

    void OnStart() override;

    static void Bind(ClassBuilder<HistoryRecorder>& b) { b.Needs<LevelControllerScript>(); }

  private:
    void Heard(const JudgedTap& tap);
    void Heard(const LevelGraded& graded);
    LevelAttempt Attempt(const PlayedStage& stage, const LevelGraded& graded) const;

    LevelControllerScript* lControl = nullptr;
    std::vector<WrongTap> wrongTaps;
    bool recorded = false;
    std::string seenProblem;
    LevelEvents::Subscription subscription;
};

}  // namespace zorva
