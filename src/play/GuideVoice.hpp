// The voice that guides: when the word comes back with its gaps it says what to
// do (one clip for a single gap, another for several), on a player of its own so
// that the choices can be tapped while it speaks; the first answer or the hear
// button cuts it short. For a child with extra help for beginners, when the word is
// complete it says the whole word once more on the level audio player, after the last
// praise, so the end panel opens when the word has been said; without that help the end
// panel opens once the praise has ended.
#pragma once

#include "play/GameScript.hpp"

namespace zorva {

class GuideVoice : public Component {
  public:
    ClipRef oneGap;          // "Which letter is missing?"
    ClipRef severalGaps;     // "Find the missing letters!"
    Ref<AudioPlayer> guide;  // the instruction's own player, not the level's

    GuideVoice() { UseLateFrame(); }
    void OnStart() override;
    // Late, so it follows the reveal, a judged tap and the last found letter in their frame.
    void OnLateFrame() override;

    static void Bind(ClassBuilder<GuideVoice>& b);

  private:
    LevelControllerScript* lControl = nullptr;
    GameScript* game = nullptr;
    AudioPlayer* level = nullptr;  // the level audio player
    int32_t maxCount = 0;
    bool instructed = false;
    bool sayWordAgain = false;  // the child's extra help for beginners
    bool wordSaidAgain = false;
};

}  // namespace zorva
