// One frame's input, as the backend gathered it. Screen positions are in
// logical canvas pixels, origin at the top left, y pointing down.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Math.hpp"

namespace zorva {

struct Touch {
    int index = 0;
    Vec2 position;
    bool began = false;  // the touch began in this frame
    bool ended = false;  // the finger lifted in this frame
};

// Keys that move the keyboard focus among the screen's buttons, and press the focused one:
// Press is Space, Enter is Enter (Return). Both press the focused button; with none focused,
// Enter is the screen's to take as "done" (the name keyboard's OK).
enum class FocusKey : uint8_t { Next, Previous, Left, Right, Up, Down, Press, Enter };

// `typed` holds the characters (UTF-8) typed, as the keyboard's text input gives them:
// its layout, Shift, dead keys and compose applied ("a", "A", "ñ", "é"); without text
// input, each key's character unshifted. The game's alphabet says which letter a
// character types, and one that types none is the game's to leave.
struct Input {
    std::vector<Touch> touches;  // every touch present in this frame, by index
    Vec2 pointer;                // the mouse pointer
    bool mouseDown = false;      // the left button went down in this frame
    bool mouseHeld = false;
    bool mouseUp = false;              // the left button came up in this frame
    bool backReleased = false;         // the system back key was released in this frame
    std::string typed;                 // the keys typed in this frame, in order (see above)
    int erased = 0;                    // Backspace presses in this frame
    std::vector<FocusKey> focusKeys;   // in the order they were pressed in this frame
    std::vector<std::string> dropped;  // paths of the files dropped on the window in this frame
};

// Touches as their fingers go down, move and lift, handed on frame by frame: a
// touch has `began` in its first frame and `ended` in the frame after its finger
// lifted, so one that begins and lifts between two frames still spans two.
class TouchTracker {
  public:
    void Begin(int index, Vec2 at) { held_[index] = {at, true, false}; }
    void Move(int index, Vec2 at);
    void End(int index);
    int FreeIndex() const;  // the lowest index no touch holds
    void Emit(std::vector<Touch>& out);

  private:
    struct Held {
        Vec2 at;
        bool began = true;
        bool ending = false;
    };
    std::map<int, Held> held_;
};

}  // namespace zorva
