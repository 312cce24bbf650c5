// One button of the level-selection screen. When the screen starts it adapts
// itself to the active mode: hidden beyond the stage's level count, the stage's
// picture, the stars earned in its level, and its lock lifted once the mode's
// unlock counter has reached its number. A tap on an open level loads it. While
// a word list is played the list stands in for the mode (ListPlay).
#pragma once

#include <cstdint>

#include "engine/Object.hpp"
#include "progress/ModeTable.hpp"

namespace zorva {

class PlayedStage;

class LevelButtonScript : public Component {
  public:
    int32_t Level = 0;  // the button's level number, 1 to 20
    Ref<Object> LockedImage;
    Ref<Object> Star1, Star2, Star3;
    Ref<Object> Image0;                  // the picture of all four bonus stages
    Ref<Object> Image1, Image2, Image3;  // the pictures of Level 1, 2 and 3

  private:
    bool unlocked = false;
    int32_t pStarNumber = 0;  // the level result read for this button

  public:
    void CheckFields() const override;  // Level names a level a stage can have
    void OnStart() override;

    void Replay();  // the button's tap

    static void Bind(ClassBuilder<LevelButtonScript>& b);

  private:
    // What is being played: the shipped modes or the list begun.
    PlayedStage& Played() const;
    void LevelCheck();
    void ImageActive();
    void DeactiveImages();
    void CheckingStars();
    void StarActivate();
    void CheckUnlocked();
    void UnlockedLevel();
};

}  // namespace zorva
