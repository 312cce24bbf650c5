#include "play/PlayScript.hpp"

#include <array>

#include "engine/Engine.hpp"
#include "model/GameControl.hpp"
#include "model/Session.hpp"
#include "progress/SaveFormat.hpp"

namespace zorva {

void PlayScript::OnStart() {
    over = false;
    sound = object().Get<AudioPlayer>();
    // Order matters here: the calls below read through lControl, and CompareScore must copy the
    // score after SetScore has loaded the stored grade, because EndingStars compares this run's
    // grade with it.
    lControl = &LevelOf(*this);
    GetInfo();
    Interactive();
    SetScore();
    CompareScore = lControl->score;
}

void PlayScript::Controller() {
    // Fetching comes before picking, so a letter made current here can be answered in the same
    // call. A right answer with letters left sets start again for the next call.
    if (lControl->playGame && start) GetFirstLetter();
    if (select) PickALetter();
    if (lControl->win) LevelWon();
    if (lControl->CompleteCount == maxCount && lControl->Finishedtime > 0) ScoreCard();
}

void PlayScript::GetInfo() {
    maxCount = HiddenLetterCount(*lControl);
    wordCountC = static_cast<int32_t>(lControl->correctAudio.size());
    wordCountI = static_cast<int32_t>(lControl->notCorrectAudio.size());
}

void PlayScript::GetFirstLetter() {
    const auto letter = lControl->count.at(static_cast<size_t>(lControl->CompleteCount));
    lControl->firstLetter = lControl->word.at(static_cast<size_t>(letter));
    start = false;
    select = true;
}

// Only taps that begin in this frame count, and none while a clip plays: every
// judged tap starts a clip, so taps during it are dropped, not queued.
void PlayScript::PickALetter() {
    // While the quit dialog pauses the game, a tap through it must not answer a letter.
    if (engine().speed() == 0) return;
    for (const Touch& touch : engine().input().touches) {
        if (!touch.began || Playing()) continue;
        Judge(touch.position);
    }
    // The pointer comes after the touches, so a touch that has just started a clip also blocks a
    // mouse press in the same frame.
    if (engine().input().mouseDown && !Playing()) Judge(engine().input().pointer);
}

void PlayScript::Judge(Vec2 screen) {
    hitInfo = engine().HitTest(engine().ScreenToWorld(screen));
    if (hitInfo) GetSecondLetter();
}

void PlayScript::GetSecondLetter() {
    Sprite* tapped = hitInfo->Get<Sprite>();
    lControl->secondLetter = Ref<Sprite>(tapped);
    if (!tapped) return;
    const std::string& expected = lControl->firstLetter->object().name();
    const bool right = tapped->object().name() == expected;
    Session::Of(engine()).levelEvents().Tell(JudgedTap{expected, tapped->object().name(), right});
    if (right) {
        PlayFrom(lControl->correctAudio, wordCountC, true);
        const auto letter = lControl->count.at(static_cast<size_t>(lControl->CompleteCount));
        lControl->word.at(static_cast<size_t>(letter))->visible = true;
        select = false;
        ++lControl->CompleteCount;
        if (lControl->CompleteCount < maxCount) {
            lControl->secondLetter = secondLetter;
            start = true;
        }
    }
    Sprite* now = lControl->secondLetter.get();
    if (now && now->object().name() != expected)
        PlayFrom(lControl->notCorrectAudio, wordCountI, false);
}

// A level without answer clips still plays on, silently.
void PlayScript::PlayFrom(const std::vector<ClipRef>& clips, int32_t clipCount,
                          bool evenIfPlaying) {
    int32_t i = engine().RandomRange(0, clipCount - 1);
    if (!sound || i < 0 || i >= static_cast<int32_t>(clips.size())) return;
    sound->clip = clips[static_cast<size_t>(i)];
    if (evenIfPlaying || !sound->IsPlaying()) sound->Play();
}

void PlayScript::playingCheck() {
    if (!sound || Playing() || lControl->wordAudio.empty()) return;
    sound->clip = lControl->wordAudio[0];
    sound->Play();
}

// Level end and stars.

void PlayScript::Interactive() {
    for (auto* button :
         {&lControl->continueButton, &lControl->replayButton, &lControl->mainMenuButton})
        if (*button) (*button)->interactable = false;
    for (auto* star : {&lControl->Star1, &lControl->Star2, &lControl->Star3, &lControl->Star1G,
                       &lControl->Star2G, &lControl->Star3G})
        if (*star) (*star)->SetShown(false);
}

void PlayScript::Grade(float three, float two, float one) {
    float t = lControl->Finishedtime;
    // From three stars down; a time equal to a gold time earns that grade. A time past
    // every gold time earns none and leaves the score at the grade kept before.
    playEarned = t <= three ? 3 : t <= two ? 2 : t <= one ? 1 : 0;
    if (playEarned > 0) lControl->score = playEarned;
}

void PlayScript::ScoreCard() {
    using L = LevelControllerScript;
    // The gold times of each difficulty, from three stars down.
    static constexpr std::array<std::array<float L::*, 3>, 3> kGold{{
        {&L::Star3EGoldTime, &L::Star2EGoldTime, &L::Star1EGoldTime},
        {&L::Star3NGoldTime, &L::Star2NGoldTime, &L::Star1NGoldTime},
        {&L::Star3HGoldTime, &L::Star2HGoldTime, &L::Star1HGoldTime},
    }};
    const std::vector<Difficulty> gradedIn = Played().GradedIn();
    for (Difficulty d : gradedIn) {
        const auto& gold = kGold[Index(d)];
        Grade(lControl->*gold[0], lControl->*gold[1], lControl->*gold[2]);
        EndingStars();
    }
    EndingStars();
    // Told once, and only where a difficulty graded the time (no mode: nothing is).
    if (!graded && !gradedIn.empty()) {
        graded = true;
        Session::Of(engine()).levelEvents().Tell(LevelGraded{playEarned, lControl->Finishedtime});
    }
}

void PlayScript::EndingStars() {
    for (auto* star : {&lControl->Star1, &lControl->Star2, &lControl->Star3})
        if (*star) (*star)->SetShown(true);
    const Ref<Object>* earned[] = {&lControl->Star1G, &lControl->Star2G, &lControl->Star3G};
    int32_t stars = lControl->score >= 1 && lControl->score <= 3 ? lControl->score : 0;
    for (int32_t k = 0; k < stars; ++k) {
        Object* star = earned[k]->get();
        if (!star) continue;
        star->SetShown(true);
        if (auto* animation = star->Get<Animator>()) animation->enabled = true;
    }
    // A better grade is stored before LevelWon, because LevelWon saves and the file should already
    // include it.
    if (CompareScore < lControl->score) UpdateStars();
    LevelWon();
}

void PlayScript::LevelWon() {
    UpdateLevel();
    try {
        Played().Keep();
    } catch (const SaveError& e) {
        // The child still gets the end panel; the next frame tries the save again.
        engine().LogOnce(std::string("cannot save progress: ") + e.what());
    }
    ShowEndPanel();
}

void PlayScript::ShowEndPanel() {
    // The panel waits for the last clip to end, which works because the finished level calls this
    // again.
    if (Playing()) return;
    if (lControl->canvas) lControl->canvas->opacity = 1;
    for (auto* button :
         {&lControl->continueButton, &lControl->replayButton, &lControl->mainMenuButton})
        if (*button) (*button)->interactable = true;
}

// Reading and writing progress: the stage the level belongs to, level CurrentLevelNum.

PlayedStage& PlayScript::Played() const {
    return Session::Of(engine()).StageOfLevel(engine().sceneName());
}

void PlayScript::SetScore() {
    if (auto kept = Played().KeptStars(lControl->CurrentLevelNum)) lControl->score = *kept;
}

void PlayScript::UpdateStars() {
    if (over) return;
    Played().KeepStars(lControl->CurrentLevelNum, lControl->score);
    over = true;
}

void PlayScript::UpdateLevel() {
    Played().Won(lControl->CurrentLevelNum, lControl->score, engine().sceneSerial());
}

void PlayScript::Bind(ClassBuilder<PlayScript>& b) {
    b.Needs<LevelControllerScript>()
        .Field("secondLetter", &PlayScript::secondLetter)
        .Field("CompareScore", &PlayScript::CompareScore)
        .Field("select", &PlayScript::select)
        .Field("over", &PlayScript::over)
        .Operation("playingCheck", &PlayScript::playingCheck);
}

}  // namespace zorva
