// Letter picking, and the end of the level: judges taps against the letter to
// find, answers them with a clip, fills the gap, and when the word is complete
// grades the time with stars, records a better grade, advances the mode's
// unlock counter, saves, and opens the end panel once the last clip has ended.
#pragma once

#include "play/LevelControllerScript.hpp"

namespace zorva {

class PlayedStage;

class PlayScript : public Component {
  public:
    Ref<Sprite> secondLetter;  // left empty: the tapped letter is reset to it after a right tap
    int32_t CompareScore = 0;  // the level's stored grade, as the set-up read it
    bool select = false;       // taps are being taken
    bool over = false;         // the grade has been recorded in this scene

    void OnStart() override;
    void OnFrame() override { Controller(); }

    void Controller();
    void GetInfo();
    void GetFirstLetter();
    void PickALetter();
    void GetSecondLetter();
    void playingCheck();
    // Level end and stars.
    void Interactive();
    void ScoreCard();
    void EndingStars();
    void LevelWon();
    // Reading and writing progress.
    void SetScore();
    void UpdateStars();
    void UpdateLevel();

    static void Bind(ClassBuilder<PlayScript>& b);

  private:
    bool Playing() const { return sound && sound->IsPlaying(); }
    // The stage this level belongs to: the shipped modes or the list being played.
    PlayedStage& Played() const;
    void PlayFrom(const std::vector<ClipRef>& clips, int32_t clipCount, bool evenIfPlaying);
    void Judge(Vec2 screen);
    void Grade(float three, float two, float one);
    void ShowEndPanel();

    Object* hitInfo = nullptr;  // what the last tap's hit test found
    LevelControllerScript* lControl = nullptr;
    int32_t wordCountC = 0;  // right-answer clips
    int32_t wordCountI = 0;  // wrong-answer clips
    int32_t maxCount = 0;
    AudioPlayer* sound = nullptr;
    bool start = true;       // the letter to find must be fetched
    bool graded = false;     // the grading was told
    int32_t playEarned = 0;  // the stars this play earned, 0 to 3
};

}  // namespace zorva
