/*
 * Reads the game's command line into an AppOptions and holds the help text that describes it.
 * Words are taken from left to right, and an option that needs a value consumes the word after it.
 * Anything not understood throws std::invalid_argument, so a caller gets either a complete set of
 * options or none. The subcommands in the help text, such as save or words, are unknown to this
 * parser, which would refuse them as unknown options.
 */
#include <charconv>
#include <stdexcept>

#include "app/App.hpp"

namespace zorva {

namespace {
// least is the smallest value accepted; 0 sets no lower limit and leaves the "of N or more" part
// out of the message.
uint64_t ParseCount(const std::string& option, const std::string& value, uint64_t least) {
    uint64_t n = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // One message covers every failure: 12x stops before the end of the word, -1 is refused
    // because an unsigned number takes no minus sign, and a number too big for 64 bits sets ec.
    // With least at 1, as for --frames, 0 is refused too.
    if (value.empty() || ec != std::errc() || end != value.data() + value.size() || n < least)
        throw std::invalid_argument(option + " takes a whole number" +
                                    (least ? " of " + std::to_string(least) + " or more" : "") +
                                    ", not \"" + value + "\"");
    return n;
}
}  // namespace

// Kept by hand apart from the parser: an option added to ParseOptions shows here only if a line is
// written for it.
std::string Usage() {
    return "Usage: zorva [options]\n"
           "  or:  zorva save show FILE\n"
           "  or:  zorva save make FILE < VALUES.json\n"
           "  or:  zorva children list [--save-dir DIR]\n"
           "  or:  zorva progress show CHILD [--save-dir DIR]\n"
           "  or:  zorva words import FILE --list NAME [--language CODE] [--save-dir DIR]\n"
           "  or:  zorva words list [--save-dir DIR]\n"
           "  or:  zorva languages list [--data DIR]\n"
           "  or:  zorva words remove NAME [--save-dir DIR]\n"
           "\n"
           "Options:\n"
           "  --fullscreen      start on the whole screen (F11 switches at any time)\n"
           "  --windowed        start in a window (the default)\n"
           "  --mute            play every sound silently\n"
           "  --data DIR        the game's data folder of scenes and assets (default: the one\n"
           "                    installed with the game, or data/ of the source tree)\n"
           "  --save-dir DIR    keep the save file Zorva.dat in DIR\n"
           "  --seed N          seed the random source: the same choices every run\n"
           "  --language CODE   play in that language, whatever each child's is (en, es, ...:\n"
           "                    'zorva languages list' shows those installed)\n"
           "  --headless        no window and no sound; frames of exactly 1/60 s, as fast as\n"
           "                    the machine allows, still drawn offscreen for screenshots\n"
           "  --microphone FILE headless: the microphone hears this WAV file each time it\n"
           "                    starts (without it there is none)\n"
           "  --script FILE     play an input script: one '<seconds> <event> [args]' a line\n"
           "                    (see docs/input-scripts.md)\n"
           "  --frames N        quit after N frames (headless without a script: 600)\n"
           "  --frame-log FILE  write each frame's timings and scene to FILE, one line a\n"
           "                    frame (for tools/bench-app.sh)\n"
           "  --help            print this text\n"
           "  --version         print the game's version\n";
}

AppOptions ParseOptions(const std::vector<std::string>& args) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop goes on after it, while a stays bound to the
        // option's own word and can still name it in messages. The next word is taken whatever it
        // looks like: --data --mute sets the data folder to --mute.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
            const std::string& v = args[++i];
            if (v.empty()) throw std::invalid_argument(a + " needs a value, not an empty word");
            return v;
        };
        // --help does not end the loop, so a bad word after it still throws. Where options repeat
        // or contradict each other the last one wins: --fullscreen --windowed leaves fullscreen
        // false.
        if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--fullscreen")
            o.fullscreen = true;
        else if (a == "--windowed")
            o.fullscreen = false;
        else if (a == "--mute")
            o.mute = true;
        else if (a == "--data")
            o.dataDir = value();
        else if (a == "--save-dir")
            o.saveDir = value();
        else if (a == "--script")
            o.script = value();
        else if (a == "--microphone")
            o.microphone = value();
        else if (a == "--frame-log")
            o.frameLog = value();
        else if (a == "--seed")
            o.seed = ParseCount(a, value(), 0);
        else if (a == "--language")
            o.language = value();
        else if (a == "--frames")
            o.frames = ParseCount(a, value(), 1);
        else
            throw std::invalid_argument("unknown option " + a);
    }
    return o;
}

}  // namespace zorva
