// The way from the main menu into the parents' corner, which a small child does not pass
// by chance: a finger (or the mouse button) held on this object's button for
// kHoldSeconds without lifting opens the gate, which asks for a number written in words
// ("forty-seven") among four numbers in digits. The right one opens the corner; a wrong
// one, or the close button, shuts the gate again. Taps, however many, never hold; the
// bar shows from a finger's first frame, and stays a moment after a tap, to say so.
// From a keyboard: the focus rests on the button for kHoldSeconds, then Enter or Space
// presses it (bound to Press); a touch or a click takes the focus away and starts again.
#pragma once

#include <string>
#include <vector>

#include "engine/Controls.hpp"
#include "engine/Object.hpp"

namespace zorva {

// How long the button must be held, in game seconds.
inline constexpr double kHoldSeconds = 3;

// "forty-seven" for 47; numbers from 0 to 99.
std::string NumberInWords(int n);

class ParentGate : public Component {
  public:
    Ref<Object> gate;                // the question's panel, laid out hidden
    Ref<Text> question;              // says which number to tap
    std::vector<Ref<Text>> answers;  // the labels of the four answer buttons
    Ref<LayoutRect> fill;            // grows across the button while it is held; laid out hidden

    void OnLoad() override;
    void OnFrame() override;

    void Press();  // the button's own binding: counts only after the focus has rested
    void Answer(Text* label);
    void Close();

    bool open() const { return gate && gate->shownSelf(); }
    int asked() const { return asked_; }

    static void Bind(ClassBuilder<ParentGate>& b);

  private:
    // Whether the touch or the mouse button that went down on the button is still on it.
    bool StillHeld();
    void Open();
    void ShowFill(double held);

    int touch_ = -1;  // the index of the touch that went down on the button; -1: none
    bool mouse_ = false;
    double heldFor_ = 0;
    double focusedFor_ = 0;  // game seconds the keyboard's focus has been on the button
    double afterTap_ = 0;    // game seconds the bar stays up after a tap
    float fullWidth_ = 0;
    int asked_ = 0;
};

}  // namespace zorva
