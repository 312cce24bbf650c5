/*
 * Turns the events of one level into one stored attempt. Wrong taps pile up in wrongTaps until a
 * grading arrives; that grading builds the record and posts it, so later taps are not part of it.
 */
#include "play/HistoryRecorder.hpp"

#include <variant>

#include "engine/Engine.hpp"
#include "model/HistoryWriter.hpp"
#include "model/Session.hpp"

namespace zorva {

void HistoryRecorder::OnStart() {
    lControl = &LevelOf(*this);
    // The visit picks the Heard overload by event type; an alternative without a matching overload
    // would not compile.
    subscription = Session::Of(engine()).levelEvents().Subscribe([this](const LevelEvent& event) {
        std::visit([this](const auto& e) { Heard(e); }, event);
    });
}

void HistoryRecorder::Heard(const JudgedTap& tap) {
    if (!tap.right) wrongTaps.push_back({tap.asked, tap.tapped});
}

void HistoryRecorder::Heard(const LevelGraded& graded) {
    // Every finished level is kept, a slow one with its 0 stars.
    if (recorded || graded.seconds <= 0) return;
    recorded = true;
    Session& session = Session::Of(engine());
    HistoryWriter& writer = session.histories();
    std::string path = engine().persistentDataPath() + "/" + History::kFileName;
    writer.Post(path, Attempt(session.StageOfLevel(engine().sceneName()), graded));
    std::string problem = writer.problem();
    // The writer works off the frame, so this problem may stem from an earlier post.
    if (!problem.empty() && problem != seenProblem) engine().LogOnce(problem);
    seenProblem = problem;
}

LevelAttempt HistoryRecorder::Attempt(const PlayedStage& stage, const LevelGraded& graded) const {
    LevelAttempt a;
    a.playedAt = UtcNow();
    a.mode = stage.ModeName();
    a.level = lControl->CurrentLevelNum;
    for (const Ref<Sprite>& letter : lControl->word)
        if (letter) a.word += letter->object().name();
    for (int32_t i : lControl->count) {
        auto at = static_cast<size_t>(i);
        // Positions outside the word are skipped, not thrown on. With letters named c, a, t and
        // count {0, 2}, asked becomes "ct".
        if (i >= 0 && at < lControl->word.size() && lControl->word[at])
            a.asked += lControl->word[at]->object().name();
    }
    a.seconds = graded.seconds;
    a.stars = graded.stars;
    a.wrongTaps = wrongTaps;
    return a;
}

}  // namespace zorva
