#include "play/LevelControllerScript.hpp"

#include <stdexcept>

#include "progress/GameControl.hpp"

namespace zorva {

int32_t HiddenLetterCount(const LevelControllerScript& level) {
    int32_t letters = static_cast<int32_t>(level.word.size());
    int32_t wanted = GameControl::control->MaxCount;
    return wanted > letters ? letters : wanted;
}

LevelControllerScript& LevelOf(const Component& component) {
    auto* level = component.object().Get<LevelControllerScript>();
    if (!level)
        throw std::runtime_error("no LevelControllerScript on " + component.object().Path());
    return *level;
}

void LevelControllerScript::Bind(ClassBuilder<LevelControllerScript>& b) {
    using L = LevelControllerScript;
    b.Field("wordAudio", &L::wordAudio)
        .Field("correctAudio", &L::correctAudio)
        .Field("notCorrectAudio", &L::notCorrectAudio)
        .Field("word", &L::word)
        .Field("Star1", &L::Star1)
        .Field("Star2", &L::Star2)
        .Field("Star3", &L::Star3)
        .Field("Star1G", &L::Star1G)
        .Field("Star2G", &L::Star2G)
        .Field("Star3G", &L::Star3G)
        .Field("firstLetter", &L::firstLetter)
        .Field("secondLetter", &L::secondLetter)
        .Field("time", &L::time)
        .Field("CompleteCount", &L::CompleteCount)
        .Field("score", &L::score)
        .Field("count", &L::count)
        .Field("duration", &L::duration)
        .Field("Finishedtime", &L::Finishedtime)
        .Field("Star1EGoldTime", &L::Star1EGoldTime)
        .Field("Star2EGoldTime", &L::Star2EGoldTime)
        .Field("Star3EGoldTime", &L::Star3EGoldTime)
        .Field("Star1NGoldTime", &L::Star1NGoldTime)
        .Field("Star2NGoldTime", &L::Star2NGoldTime)
        .Field("Star3NGoldTime", &L::Star3NGoldTime)
        .Field("Star1HGoldTime", &L::Star1HGoldTime)
        .Field("Star2HGoldTime", &L::Star2HGoldTime)
        .Field("Star3HGoldTime", &L::Star3HGoldTime)
        .Field("vowels", &L::vowels)
        .Field("letters", &L::letters)
        .Field("location", &L::location)
        .Field("canvas", &L::canvas)
        .Field("continueButton", &L::continueButton)
        .Field("replayButton", &L::replayButton)
        .Field("mainMenuButton", &L::mainMenuButton)
        .Field("part2", &L::part2)
        .Field("playGame", &L::playGame)
        .Field("timer", &L::timer)
        .Field("flashing", &L::flashing)
        .Field("win", &L::win)
        .Field("CurrentLevelNum", &L::CurrentLevelNum);
}

ZORVA_COMPONENT(LevelControllerScript)

}  // namespace zorva
