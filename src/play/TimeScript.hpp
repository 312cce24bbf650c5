// The level timer: measures the finishing time from the moment the challenge
// is ready, and keeps a hint clock that starts again from every found letter;
// 30 seconds on that clock set the level definition's flashing. A child's settings
// may shorten the wait to 10 or 20 seconds, or turn the hint off.
#pragma once

#include <optional>

#include "play/LevelControllerScript.hpp"

namespace zorva {

class TimeScript : public Component {
  public:
    static constexpr float kHintDelay = 30.0f;  // seconds without a found letter before the hint
    // The wait for a child's hint setting: 10, 20 or 30 seconds; 0 (never) gives none.
    static std::optional<float> HintDelay(int hintSeconds);

    void OnStart() override;
    void OnFrame() override;

    void Timer();
    void ResetTimer();

    static void Bind(ClassBuilder<TimeScript>& b);

  private:
    float Now() const;

    float startTime = 0;       // when the hint clock last started
    float startScoreTime = 0;  // when the level timer started
    float Count = 0;           // CompleteCount at the last start of the hint clock
    bool getscore = true;      // the finishing time is still to be taken
    bool resetTimer = true;    // the level timer has not started yet
    int32_t maxCount = 0;
    std::optional<float> hintDelay_ = kHintDelay;  // none: the hint never blinks
    LevelControllerScript* lControl = nullptr;
};

}  // namespace zorva
