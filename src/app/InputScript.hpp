// Input scripts: a session to play without a person, one event a line,
//
//   <seconds> <event> [args]     # a comment
//
// seconds on the unscaled clock since the game started. Events:
//   tap X Y                 a touch at canvas point X, Y
//   click X Y               the left mouse button at X, Y
//   tap-object NAME [TAG]   a touch at the centre of the first shown object of
//                           that name (and tag)
//   press-object NAME SECONDS   a finger on that object's centre, held for SECONDS
//   key back                the system back key
//   key tab|shift-tab|left|right|up|down|enter|space
//                           a key that moves the focus or presses the focused button
//   key a ... key z, key ñ  a letter of the language typed (English's: a to z), named by
//                           its small form in UTF-8, typed with its key
//   key backspace           the key that takes back the last letter typed
//   drop FILE               a file dropped on the window
//   screenshot FILE.png     the canvas as the frame shows it
//   dump FILE.json          every shown object: name, tag, place, tint, text
//   quit
// A word with spaces goes in double quotes. The whole script is checked before
// the first frame; a bad line is refused with its number.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.hpp"
#include "engine/Input.hpp"
#include "model/Language.hpp"

namespace zorva {

struct ScriptEvent {
    enum class Kind {
        Tap,
        Click,
        TapObject,
        PressObject,
        Release,  // the pressed finger lifts
        Back,
        FocusKey,
        Letter,
        Erase,
        Drop,
        Screenshot,
        Dump,
        Quit
    };
    double time = 0;
    Kind kind = Kind::Quit;
    Vec2 at;                              // Tap, Click
    std::string name;                     // TapObject
    std::string tag;                      // TapObject: empty for any
    double hold = 0;                      // PressObject: seconds
    std::string path;                     // Screenshot, Dump, Drop
    FocusKey focusKey = FocusKey::Press;  // FocusKey
    std::string key;                      // Letter: the character of the key that types it
    int line = 0;
};

// "FILE:LINE: what is wrong".
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The events in time order (lines of the same time in file order). Throws ScriptError.
// A letter's key is the one `alphabet` types it with.
std::vector<ScriptEvent> ParseScript(std::string_view text, const std::string& file,
                                     const Alphabet& alphabet = Language::English().alphabet());
// Reads and parses a script file. Throws ScriptError.
std::vector<ScriptEvent> LoadScript(const std::string& path,
                                    const Alphabet& alphabet = Language::English().alphabet());

}  // namespace zorva
