/*
 * Runs two clocks that start together on the first frame the level definition's timer flag is set.
 * The hint clock restarts whenever CompleteCount grows, while the score clock runs on until the
 * count reaches the number of hidden letters.
 */
#include "play/TimeScript.hpp"

#include "engine/Engine.hpp"
#include "model/Session.hpp"

namespace zorva {

std::optional<float> TimeScript::HintDelay(int hintSeconds) {
    if (hintSeconds == 0) return std::nullopt;
    if (hintSeconds == 10 || hintSeconds == 20 || hintSeconds == 30)
        return static_cast<float>(hintSeconds);
    // Any other setting falls back to the default, so 15 gives 30 seconds.
    return kHintDelay;
}

float TimeScript::Now() const { return static_cast<float>(engine().time()); }

void TimeScript::OnStart() {
    lControl = &LevelOf(*this);
    resetTimer = true;
    maxCount = HiddenLetterCount(*lControl);
    Count = static_cast<float>(lControl->CompleteCount);
    hintDelay_ = HintDelay(Session::Of(engine()).Settings().hintSeconds);
}

void TimeScript::OnFrame() {
    Timer();
    if (Count < static_cast<float>(lControl->CompleteCount)) ResetTimer();
    // getscore lets this happen once; otherwise the finishing time would keep growing on later
    // frames.
    if (lControl->CompleteCount == maxCount && getscore) {
        lControl->Finishedtime = Now() - startScoreTime;
        getscore = false;
    }
}

void TimeScript::Timer() {
    if (!lControl->timer) return;
    if (resetTimer) {
        startTime = Now();
        startScoreTime = Now();
        resetTimer = false;
    }
    // Once every letter is found the hint keeps its last state.
    if (lControl->CompleteCount >= maxCount) return;
    // With no delay this is false on every frame. With a delay of 10 and a start at 42, it turns
    // true at 52.
    lControl->flashing = hintDelay_ && Now() - startTime >= *hintDelay_;
}

void TimeScript::ResetTimer() {
    startTime = Now();
    Count = static_cast<float>(lControl->CompleteCount);
}

void TimeScript::Bind(ClassBuilder<TimeScript>& b) {
    b.Needs<LevelControllerScript>().Operation("Timer", &TimeScript::Timer);
}

}  // namespace zorva
