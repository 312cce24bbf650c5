// The empty places of the word's hidden letters: a slot shows under each hidden
// letter's place from the moment the word comes back with its gaps until that
// letter is found, so the child sees how long the word is and what is missing.
#pragma once

#include "play/GameScript.hpp"

namespace zorva {

class WordSlots : public Component {
  public:
    std::vector<Ref<Sprite>> slots;  // one per word letter, in reading order

    WordSlots() { UseLateFrame(); }
    void OnStart() override;
    // Late, so the slots follow the reveal and a found letter in the frame they happen.
    void OnLateFrame() override;

    static void Bind(ClassBuilder<WordSlots>& b);

  private:
    LevelControllerScript* lControl = nullptr;
    GameScript* game = nullptr;
};

}  // namespace zorva
