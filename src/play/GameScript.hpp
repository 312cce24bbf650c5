// The letter challenge: chooses the hidden letters when the level loads, takes
// the word away after the presentation and brings it back without them, lays out
// one choice copy per spawn point for every turn, and starts the hint routines.
#pragma once

#include "play/LevelControllerScript.hpp"

namespace zorva {

class GameScript : public Component {
  public:
    bool vSpawn = false;             // this turn's choice set is the vowel set
    bool lSpawn = false;             // this turn's choice set is the other-letter set
    std::vector<Ref<Object>> lList;  // this turn's choice copies, as gathered
    int32_t Number = 1;              // turns laid out so far

    void OnLoad() override;
    void OnStart() override;
    void OnFrame() override { Controller(); }

    void GetMaxCount();
    void MaxCountChecker();
    void TheRandomLetter();
    int32_t GettheNumbers();
    void SetOrder();
    void CheckingVLetters();
    void CheckingLetters();
    void RandomVowels();
    void OtherLetters();
    void RandomLocation();
    void TimeToSpawn();
    void FindLetters();
    void HiddenLetter();
    void Controller();
    void WordGone();
    Routine HideLetter();
    void EndScript();
    void ClearList();
    void NullList();
    void NextPart();
    void UnhideLetter();
    Routine ColorHint();

    int32_t hintPhase() const { return colorChange; }
    // The word is back with its gaps: the turn's choice copies are shown, from the reveal on.
    bool choicesShown() const;
    static void Bind(ClassBuilder<GameScript>& b);

  private:
    Sprite& LetterToFind() const;
    void PutIntoSlotZero(std::vector<Ref<Sprite>>& set);
    void ShuffleBehindSlotZero(std::vector<Ref<Sprite>>& set);
    Sprite& FirstCopy() const;

    bool start = true;     // the word letters have not been taken away yet
    bool wRandom = false;  // the word is away and the reveal is pending
    bool done = false;     // the reveal has happened: hand over in the next frame
    int32_t maxCount = 0;
    int32_t wordcount = 0;
    LevelControllerScript* lControl = nullptr;
    Ref<Sprite> aRandom;      // the letter being moved by a swap of the choice set
    Ref<Object> tLetter;      // the choice copy made last
    Ref<Object> aLocation;    // the spawn point being moved by a swap
    int32_t thisLetter = 0;   // the other slot of the current swap
    int32_t colorChange = 0;  // hint phase shared by all hint routines: 0 to white, 1 to black
};

}  // namespace zorva
