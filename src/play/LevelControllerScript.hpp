// The level definition: one per level scene, on the level object. Its content
// fields come from the scene data; its state fields hand the level on from one
// component to the next (presentation, challenge, picking, timing, grading),
// each with one writer. It has no behaviour of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Controls.hpp"

namespace zorva {

class LevelControllerScript : public Component {
  public:
    // Content.
    std::vector<ClipRef> wordAudio;  // clip 0 the word, then one clip per letter
    std::vector<ClipRef> correctAudio;
    std::vector<ClipRef> notCorrectAudio;
    std::vector<Ref<Sprite>> word;       // the word letters, in reading order
    Ref<Object> Star1, Star2, Star3;     // star slots
    Ref<Object> Star1G, Star2G, Star3G;  // earned stars, each with an animation
    int32_t time = 1;                    // whole seconds the word stays away before the reveal
    float duration = 2.0f;               // seconds of each black or white phase of the hint
    float Star1EGoldTime = 0, Star2EGoldTime = 0, Star3EGoldTime = 0;
    float Star1NGoldTime = 0, Star2NGoldTime = 0, Star3NGoldTime = 0;
    float Star1HGoldTime = 0, Star2HGoldTime = 0, Star3HGoldTime = 0;
    std::vector<Ref<Sprite>> vowels;    // reordered in place every turn
    std::vector<Ref<Sprite>> letters;   // reordered in place every turn
    std::vector<Ref<Object>> location;  // spawn points, reordered in place every turn
    Ref<PanelGroup> canvas;             // the end panel
    Ref<Button> continueButton, replayButton, mainMenuButton;
    bool win = false;  // no component sets it; while set the level-won step runs every frame
    int32_t CurrentLevelNum = 0;

    // State.
    Ref<Sprite> firstLetter;   // the letter to find in this turn
    Ref<Sprite> secondLetter;  // the letter tapped
    int32_t CompleteCount = 0;
    int32_t score = 0;
    std::vector<int32_t> count;  // positions of the hidden letters, ascending
    float Finishedtime = 0;
    bool part2 = false;
    bool playGame = false;
    bool timer = false;
    bool flashing = false;

    // The positions, clips and choice letters must fit the word: the level's components
    // index one list by another and would read past an end.
    void CheckFields() const override;
    static void Bind(ClassBuilder<LevelControllerScript>& b);
};

// The number of hidden letters: the word's letter count, or fewer by difficulty.
int32_t HiddenLetterCount(const LevelControllerScript& level);

// The level definition on the component's own object; throws if there is none.
LevelControllerScript& LevelOf(const Component& component);

}  // namespace zorva
