#include "play/PlayScript.hpp"

#include <array>

#include "engine/Engine.hpp"
#include "model/GameControl.hpp"
#include "model/Session.hpp"
#include "play/ListPlay.hpp"
#include "progress/SaveFormat.hpp"

namespace zorva {

void PlayScript::OnStart() {
    over = false;
    sound = object().Get<AudioPlayer>();
    lControl = &LevelOf(*this);
    GetInfo();
    Interactive();
    SetScore();
    CompareScore = lControl->score;
}

void PlayScript::Controller() {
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
    if (tapped->object().name() == expected) {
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
    // From three stars down; a time equal to a gold time earns that grade.
    if (t <= three)
        lControl->score = 3;
    else if (t <= two)
        lControl->score = 2;
    else if (t <= one)
        lControl->score = 1;
}

void PlayScript::ScoreCard() {
    if (const ListStage* list = ListPlay::OfScene(engine())) {
        // A list is graded by the difficulty it is played in; no mode flag is asked.
        using L = LevelControllerScript;
        static constexpr std::array<std::array<float L::*, 3>, 3> kGold{{
            {&L::Star3EGoldTime, &L::Star2EGoldTime, &L::Star1EGoldTime},
            {&L::Star3NGoldTime, &L::Star2NGoldTime, &L::Star1NGoldTime},
            {&L::Star3HGoldTime, &L::Star2HGoldTime, &L::Star1HGoldTime},
        }};
        const auto& gold = kGold[Index(list->difficulty())];
        Grade(lControl->*gold[0], lControl->*gold[1], lControl->*gold[2]);
        EndingStars();
        return;
    }
    GameControl& gc = Session::Of(engine()).Record();
    struct Group {
        Difficulty difficulty;
        float LevelControllerScript::*three;
        float LevelControllerScript::*two;
        float LevelControllerScript::*one;
    };
    using L = LevelControllerScript;
    static constexpr Group kGroups[] = {
        {Difficulty::Easy, &L::Star3EGoldTime, &L::Star2EGoldTime, &L::Star1EGoldTime},
        {Difficulty::Normal, &L::Star3NGoldTime, &L::Star2NGoldTime, &L::Star1NGoldTime},
        {Difficulty::Hard, &L::Star3HGoldTime, &L::Star2HGoldTime, &L::Star1HGoldTime},
    };
    for (const Group& g : kGroups) {
        bool any = false;
        for (const ModeRow& row : kModes)
            any = any || (row.difficulty == g.difficulty && gc.Flag(row.mode));
        if (!any) continue;
        Grade(lControl->*g.three, lControl->*g.two, lControl->*g.one);
        EndingStars();
    }
    EndingStars();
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
    if (CompareScore < lControl->score) UpdateStars();
    LevelWon();
}

void PlayScript::LevelWon() {
    UpdateLevel();
    // A list's win is kept in the child's history; the save file has nothing new to hold.
    if (ListPlay::OfScene(engine())) {
        ShowEndPanel();
        return;
    }
    try {
        Session::Of(engine()).Record().Save();
    } catch (const SaveError& e) {
        // The child still gets the end panel; the next frame tries the save again.
        engine().LogOnce(std::string("cannot save progress: ") + e.what());
    }
    ShowEndPanel();
}

void PlayScript::ShowEndPanel() {
    if (Playing()) return;
    if (lControl->canvas) lControl->canvas->opacity = 1;
    for (auto* button :
         {&lControl->continueButton, &lControl->replayButton, &lControl->mainMenuButton})
        if (*button) (*button)->interactable = true;
}

// Reading and writing progress: for the mode whose flag is set, level CurrentLevelNum.

void PlayScript::SetScore() {
    int32_t n = lControl->CurrentLevelNum;
    if (const ListStage* list = ListPlay::OfScene(engine())) {
        lControl->score = list->Stars(n);
        return;
    }
    GameControl& gc = Session::Of(engine()).Record();
    for (const ModeRow& row : kModes)
        if (gc.Flag(row.mode) && n >= 1 && n <= LevelCount(row.mode))
            lControl->score = gc.Result(row.mode, n);
}

void PlayScript::UpdateStars() {
    if (over) return;
    // A list keeps the better grade itself, as the win is told it (UpdateLevel).
    if (ListPlay::OfScene(engine())) {
        over = true;
        return;
    }
    GameControl& gc = Session::Of(engine()).Record();
    int32_t n = lControl->CurrentLevelNum;
    for (const ModeRow& row : kModes)
        if (gc.Flag(row.mode) && n >= 1 && n <= LevelCount(row.mode))
            gc.Result(row.mode, n) = lControl->score;
    over = true;
}

void PlayScript::UpdateLevel() {
    if (ListPlay::OfScene(engine())) {
        if (!listWon) ListPlay::Won(engine(), lControl->CurrentLevelNum, lControl->score);
        listWon = true;
        return;
    }
    GameControl& gc = Session::Of(engine()).Record();
    for (const ModeRow& row : kModes)
        if (gc.Flag(row.mode) && lControl->CurrentLevelNum >= gc.Counter(row.mode))
            ++gc.Counter(row.mode);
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
