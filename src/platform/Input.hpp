// One frame's input, as the backend gathered it. Screen positions are in
// logical canvas pixels, origin at the top left, y pointing down.
#pragma once

#include <vector>

#include "platform/Math.hpp"

namespace zorva {

struct Touch {
    int index = 0;
    Vec2 position;
    bool began = false;  // the touch began in this frame
    bool ended = false;  // the finger lifted in this frame
};

struct Input {
    std::vector<Touch> touches;  // every touch present in this frame, by index
    Vec2 pointer;                // the mouse pointer
    bool mouseDown = false;      // the left button went down in this frame
    bool mouseHeld = false;
    bool mouseUp = false;       // the left button came up in this frame
    bool backReleased = false;  // the system back key was released in this frame
};

}  // namespace zorva
