/*
 * Turns the text of an input script into a list of timed events, giving up at the first bad line.
 * Each line is cut into words, the words are checked and become one event, and a held press adds a
 * second event for the finger lifting. The helpers report a bad line by throwing LineError, which
 * the parsing loop catches and rethrows as a ScriptError with the file and line number in front.
 * The finished list is sorted by time, so a player can walk it from front to back.
 */
#include "app/InputScript.hpp"

#include <map>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>

#include "core/BoundedFile.hpp"

namespace zorva {

namespace {

constexpr size_t kMaxScriptBytes = size_t{4} << 20;

// A problem with one line; the caller adds the file and the line number.
struct LineError {
    std::string what;
};

// A quote is special only at the start of a word, while # starts a comment even in the middle of
// an unquoted one: tap 1 2#x gives tap, 1 and 2. An empty word can come only from a quoted "",
// which is why some events check for empty names.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // A backslash makes the next character literal, so \" adds a quote to the word
                // instead of closing it. One that ends the line is kept as it is, and the word
                // then fails as unterminated.
                if (d == '\\' && i < line.size()) d = line[i++];
                word += d;
            }
            if (!closed) throw LineError{"unterminated \"...\""};
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '#')
                word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

double Number(const std::string& word, const char* what) {
    double v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // from_chars stops at the first character it cannot use, so the end is compared as well: 1.5s
    // is refused, not read as 1.5. It also accepts inf and nan; a nan would pass the test for a
    // negative time and break the ordering the sort relies on.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v))
        throw LineError{std::string(what) + " must be a number, not \"" + word + "\""};
    return v;
}

// Only the characters of s are lowered, so suffix must be given in lower case. The length test
// refuses equal lengths too: .png alone is not enough, while a.PNG passes.
bool EndsWith(const std::string& s, std::string_view suffix) {
    if (s.size() <= suffix.size()) return false;
    return std::equal(
        suffix.begin(), suffix.end(), s.end() - static_cast<long>(suffix.size()),
        [](char want, char c) { return std::tolower(static_cast<unsigned char>(c)) == want; });
}

std::string OutputPath(const std::vector<std::string>& w, std::string_view suffix) {
    if (w.size() != 3)
        throw LineError{w[1] + " takes one file name ending in " + std::string(suffix)};
    if (!EndsWith(w[2], suffix))
        throw LineError{w[1] + " writes a " + std::string(suffix) + " file, not \"" + w[2] + "\""};
    std::error_code ec;
    // With an error code, status reports trouble as a kind and does not throw. A path that cannot
    // be examined (none) passes below like a missing one, leaving the trouble to show when the
    // file is written.
    auto kind = std::filesystem::status(w[2], ec).type();
    if (kind == std::filesystem::file_type::directory)
        throw LineError{"\"" + w[2] + "\" is a directory; " + w[1] + " will not write over it"};
    // Opening a pipe to write blocks until someone reads it; a device is nothing to keep.
    if (kind != std::filesystem::file_type::regular &&
        kind != std::filesystem::file_type::not_found && kind != std::filesystem::file_type::none)
        throw LineError{"\"" + w[2] + "\" is not a regular file; " + w[1] + " writes only files"};
    return w[2];
}

ScriptEvent ParseLine(const std::vector<std::string>& w, const Alphabet& alphabet) {
    ScriptEvent e;
    e.time = Number(w[0], "the time");
    if (e.time < 0) throw LineError{"the time must not be negative"};
    if (w.size() < 2) throw LineError{"an event must follow the time"};
    const std::string& event = w[1];
    // Relies on the size test above: with fewer than two words, w.size() - 2 would wrap round to a
    // huge number. For tap-object NAME TAG there are 4 words, so 2 arguments, within its range of
    // 1 to 2.
    auto args = [&](size_t least, size_t most, const char* form) {
        if (w.size() - 2 < least || w.size() - 2 > most)
            throw LineError{"expected \"" + std::string(form) + "\""};
    };
    if (event == "tap" || event == "click") {
        args(2, 2, event == "tap" ? "tap X Y" : "click X Y");
        e.kind = event == "tap" ? ScriptEvent::Kind::Tap : ScriptEvent::Kind::Click;
        e.at = {static_cast<float>(Number(w[2], "X")), static_cast<float>(Number(w[3], "Y"))};
    } else if (event == "tap-object") {
        args(1, 2, "tap-object NAME [TAG]");
        e.kind = ScriptEvent::Kind::TapObject;
        e.name = w[2];
        if (w.size() == 4) e.tag = w[3];
        if (e.name.empty()) throw LineError{"tap-object needs a name"};
    } else if (event == "press-object") {
        args(2, 2, "press-object NAME SECONDS");
        e.kind = ScriptEvent::Kind::PressObject;
        e.name = w[2];
        e.hold = Number(w[3], "SECONDS");
        if (e.name.empty()) throw LineError{"press-object needs a name"};
        if (e.hold <= 0) throw LineError{"a press lasts more than no time"};
    } else if (event == "key") {
        args(1, 1, "key NAME");
        static const std::map<std::string, FocusKey, std::less<>> focusKeys = {
            {"tab", FocusKey::Next},    {"shift-tab", FocusKey::Previous},
            {"left", FocusKey::Left},   {"right", FocusKey::Right},
            {"up", FocusKey::Up},       {"down", FocusKey::Down},
            {"enter", FocusKey::Enter}, {"space", FocusKey::Press},
        };
        const std::string& key = w[2];
        if (key == "back") {
            e.kind = ScriptEvent::Kind::Back;
        } else if (key == "backspace") {
            e.kind = ScriptEvent::Kind::Erase;
        } else if (auto it = focusKeys.find(key); it != focusKeys.end()) {
            e.kind = ScriptEvent::Kind::FocusKey;
            e.focusKey = it->second;
        } else if (const Alphabet::Letter* letter = alphabet.Find(key)) {
            e.kind = ScriptEvent::Kind::Letter;
            e.key = letter->key;
        } else {
            throw LineError{"no key \"" + key +
                            "\": back, tab, shift-tab, left, right, up, down, enter, space, "
                            "backspace or a letter " +
                            alphabet.Range()};
        }
    } else if (event == "drop") {
        args(1, 1, "drop FILE");
        e.kind = ScriptEvent::Kind::Drop;
        e.path = w[2];
        if (e.path.empty()) throw LineError{"drop needs a file name"};
    } else if (event == "screenshot") {
        e.kind = ScriptEvent::Kind::Screenshot;
        e.path = OutputPath(w, ".png");
    } else if (event == "dump") {
        e.kind = ScriptEvent::Kind::Dump;
        e.path = OutputPath(w, ".json");
    } else if (event == "quit") {
        args(0, 0, "quit");
        e.kind = ScriptEvent::Kind::Quit;
    } else {
        throw LineError{"unknown event \"" + event + "\""};
    }
    return e;
}

}  // namespace

std::vector<ScriptEvent> ParseScript(std::string_view text, const std::string& file,
                                     const Alphabet& alphabet) {
    std::vector<ScriptEvent> events;
    int number = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline: find then gives npos, substr takes all that is left
        // and the whole text is removed, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        try {
            std::vector<std::string> words = Words(line);
            if (words.empty()) continue;
            ScriptEvent e = ParseLine(words, alphabet);
            e.line = number;
            if (e.kind == ScriptEvent::Kind::PressObject) {
                // The release is an event of its own, due at the press time plus the hold: 2
                // press-object Door 1.5 presses at 2 and lifts at 3.5. It carries the line number
                // of the press that caused it.
                ScriptEvent lift;
                lift.kind = ScriptEvent::Kind::Release;
                lift.time = e.time + e.hold;
                lift.line = number;
                events.push_back(std::move(lift));
            }
            events.push_back(std::move(e));
        } catch (const LineError& e) {
            throw ScriptError(file + ":" + std::to_string(number) + ": " + e.what);
        }
    }
    // Needed even for a script written in time order, since each release was added beside its
    // press, ahead of later lines that fall due during the hold.
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return events;
}

std::vector<ScriptEvent> LoadScript(const std::string& path, const Alphabet& alphabet) {
    FileBytes file = ReadBoundedFile(path, kMaxScriptBytes);
    if (!file.bytes) throw ScriptError(path + ": cannot read the script: " + file.error);
    return ParseScript(*file.bytes, path, alphabet);
}

}  // namespace zorva
