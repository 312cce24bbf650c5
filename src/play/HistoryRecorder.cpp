#include "play/HistoryRecorder.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "model/HistoryWriter.hpp"
#include "model/Session.hpp"

namespace zorva {

void HistoryRecorder::OnStart() {
    lControl = &LevelOf(*this);
    sound = object().Get<AudioPlayer>();
    if (sound) seenPlays = sound->plays();
}

void HistoryRecorder::OnLateFrame() {
    if (!lControl || recorded) return;
    if (sound && sound->plays() != seenPlays) {
        seenPlays = sound->plays();
        const auto& wrong = lControl->notCorrectAudio;
        bool tryAgain =
            sound->clip && std::find(wrong.begin(), wrong.end(), sound->clip) != wrong.end();
        const std::string& tapped =
            lControl->secondLetter ? lControl->secondLetter->object().name() : "";
        const std::string& asked =
            lControl->firstLetter ? lControl->firstLetter->object().name() : "";
        if (tryAgain && tapped.size() == 1 && asked.size() == 1)
            wrongTaps.push_back({asked[0], tapped[0]});
    }
    // Graded: every hidden letter found and the stars given.
    if (lControl->score <= 0 || lControl->Finishedtime <= 0 ||
        lControl->CompleteCount < HiddenLetterCount(*lControl))
        return;
    recorded = true;
    HistoryWriter& writer = Session::Of(engine()).histories();
    std::string path = engine().persistentDataPath() + "/" + History::kFileName;
    writer.Post(path, Attempt());
    std::string problem = writer.problem();
    if (!problem.empty() && problem != seenProblem) engine().LogOnce(problem);
    seenProblem = problem;
}

LevelAttempt HistoryRecorder::Attempt() const {
    LevelAttempt a;
    a.playedAt = UtcNow();
    a.mode = Session::Of(engine()).StageOfLevel(engine().sceneName()).ModeName();
    a.level = lControl->CurrentLevelNum;
    for (const Ref<Sprite>& letter : lControl->word)
        if (letter) a.word += letter->object().name();
    for (int32_t i : lControl->count) {
        auto at = static_cast<size_t>(i);
        if (i >= 0 && at < lControl->word.size() && lControl->word[at])
            a.asked += lControl->word[at]->object().name();
    }
    a.seconds = lControl->Finishedtime;
    a.stars = lControl->score;
    a.wrongTaps = wrongTaps;
    return a;
}

}  // namespace zorva
