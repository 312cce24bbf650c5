/*
 * Checks an alphabet once, on construction, and then answers questions about text in it: splitting
 * into letters, spelling, case and typed keys. A letter may be several characters long, so Split,
 * Spells and Lower all walk the text through LongestAt, which picks the longest form at a
 * position. Typed input goes through OfKey instead, one character at a time. The lookups lean on
 * the constructor's guarantees, such as non-empty, distinct forms, and do not check them again.
 */
#include "model/Alphabet.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/Utf8.hpp"

namespace zorva {

namespace {

bool AsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// One character as a letter's form or key may hold it: well-formed UTF-8 whose ASCII is
// letters only, with no C1 control (U+0080 to U+009F).
std::string WhyNoForm(std::string_view form) {
    // An empty form would match at every position without moving a walk forward.
    if (form.empty()) return "is empty";
    if (!ValidUtf8(form)) return "is not UTF-8";
    for (size_t i = 0; i < form.size(); ++i) {
        const auto c = static_cast<unsigned char>(form[i]);
        if (c < 0x80 && !AsciiLetter(c)) return "holds a character that is no letter";
        // U+0080 to U+009F are encoded as C2 followed by 80 to 9F, so C2 85 is refused while C2 A0
        // passes.
        if (c == 0xc2 && i + 1 < form.size() && static_cast<unsigned char>(form[i + 1]) < 0xa0)
            return "holds a control character";
    }
    return "";
}

}  // namespace

// Throws std::invalid_argument at the first broken rule, so no Alphabet exists with unchecked
// letters. The checks read the members, because the parameters have already been moved from.
Alphabet::Alphabet(std::vector<Letter> letters, std::vector<Pair> lookAlikes)
    : letters_(std::move(letters)), lookAlikes_(std::move(lookAlikes)) {
    auto fail = [](const std::string& what, const std::string& why) {
        throw std::invalid_argument("alphabet: " + what + " " + why);
    };
    // Range relies on this when it takes the first and last letter.
    if (letters_.empty()) fail("", "has no letters");
    std::set<std::string, std::less<>> forms, keys;
    for (const Letter& l : letters_) {
        const std::string named = "letter \"" + l.small + "\"";
        for (const std::string* form : {&l.small, &l.capital, &l.key}) {
            const std::string why = WhyNoForm(*form);
            if (!why.empty()) fail(named, "\"" + *form + "\" " + why);
        }
        // Small and capital forms share one set, so a small form equal to another letter's capital
        // is caught too.
        if (!forms.insert(l.small).second) fail(named, "is in the alphabet twice");
        // A letter without case may use the same form for both; inserting it again would wrongly
        // count as a clash.
        if (l.capital != l.small && !forms.insert(l.capital).second)
            fail(named, "has the capital \"" + l.capital + "\" of another letter");
        if (Utf8Length(l.key, 0) != l.key.size())
            fail(named, "has the key \"" + l.key + "\": a key is one character");
        if (!keys.insert(l.key).second)
            fail(named, "has the key \"" + l.key + "\" of another letter");
        // all_of is true for an empty string, hence the separate test.
        if (l.name.empty() || !std::all_of(l.name.begin(), l.name.end(), [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
            }))
            fail(named, "has the picture name \"" + l.name + "\": a-z, 0-9 and '-' only");
        if (l.clip.empty()) fail(named, "has no clip");
    }
    // A character types one letter: its small or capital form, or else its key.
    for (const Letter& l : letters_)
        for (const Letter& other : letters_)
            if (&other != &l && (l.key == other.small || l.key == other.capital))
                fail("letter \"" + l.small + "\"", "has the key \"" + l.key +
                                                       "\", which types the letter \"" +
                                                       other.small + "\"");
    // Runs after the letter checks, so both names are looked up among valid letters.
    for (const Pair& p : lookAlikes_)
        if (!Contains(p.first) || !Contains(p.second) || p.first == p.second)
            fail("look-alikes \"" + p.first + "\" and \"" + p.second + "\"",
                 "are not two letters of the alphabet");
}

// Matches the small form exactly; a capital finds nothing. The pointer leads into letters_, so it
// must not outlive the alphabet.
const Alphabet::Letter* Alphabet::Find(std::string_view small) const {
    auto it = std::find_if(letters_.begin(), letters_.end(),
                           [&](const Letter& l) { return l.small == small; });
    return it == letters_.end() ? nullptr : &*it;
}

bool Alphabet::IsVowel(std::string_view small) const {
    const Letter* l = Find(small);
    return l && l->vowel;
}

// A pair is listed once but counts in both orders. No letter looks like itself, since the
// constructor refuses such pairs.
bool Alphabet::LookAlike(std::string_view a, std::string_view b) const {
    return std::any_of(lookAlikes_.begin(), lookAlikes_.end(), [&](const Pair& p) {
        return (p.first == a && p.second == b) || (p.first == b && p.second == a);
    });
}

// Sets length to the bytes matched, or to 0 when it returns null. The caller must keep at within
// the text, or substr throws.
const Alphabet::Letter* Alphabet::LongestAt(std::string_view text, size_t at, bool capital,
                                            size_t& length) const {
    const Letter* best = nullptr;
    length = 0;
    for (const Letter& l : letters_) {
        const std::string& form = capital ? l.capital : l.small;
        // With letters "c" and "ch", the text "chat" gives length 2 whichever is listed first, as
        // a shorter form cannot replace a longer one.
        if (form.size() > length && text.substr(at).starts_with(form)) {
            best = &l;
            length = form.size();
        }
    }
    return best;
}

// Joining the pieces gives the text back. Only small forms are matched, so anything else, capitals
// included, becomes a piece of one character.
std::vector<std::string> Alphabet::Split(std::string_view text) const {
    std::vector<std::string> pieces;
    for (size_t at = 0; at < text.size();) {
        size_t length = 0;
        // At least one byte is taken, so the loop moves on even if the length comes back as 0.
        if (!LongestAt(text, at, false, length)) length = std::max<size_t>(Utf8Length(text, at), 1);
        pieces.emplace_back(text.substr(at, length));
        at += length;
    }
    return pieces;
}

// Takes the longest letter at each step and never goes back to try a shorter one.
bool Alphabet::Spells(std::string_view word) const {
    if (word.empty()) return false;
    for (size_t at = 0; at < word.size();) {
        size_t length = 0;
        if (!LongestAt(word, at, false, length)) return false;
        at += length;
    }
    return true;
}

std::string Alphabet::Lower(std::string_view text) const {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        size_t length = 0;
        if (const Letter* l = LongestAt(text, at, true, length)) {
            out += l->small;
        } else {
            length = std::max<size_t>(Utf8Length(text, at), 1);
            out += text.substr(at, length);
        }
        at += length;
    }
    return out;
}

std::string Alphabet::Capital(std::string_view small) const {
    const Letter* l = Find(small);
    return l ? l->capital : std::string(small);
}

// The constructor keeps forms and keys from overlapping between letters, so at most one letter
// matches and list order does not matter. A letter written with two characters, like "ch", is
// reached only by its key.
const Alphabet::Letter* Alphabet::OfKey(std::string_view key) const {
    if (key.empty() || Utf8Length(key, 0) != key.size()) return nullptr;
    auto it = std::find_if(letters_.begin(), letters_.end(), [&](const Letter& l) {
        return l.small == key || l.capital == key || l.key == key;
    });
    return it == letters_.end() ? nullptr : &*it;
}

// Characters that type no letter are dropped, so the result can be empty.
std::vector<std::string> Alphabet::Typed(std::string_view keys) const {
    std::vector<std::string> typed;
    for (size_t at = 0; at < keys.size();) {
        const size_t length = std::max<size_t>(Utf8Length(keys, at), 1);
        if (const Letter* l = OfKey(keys.substr(at, length))) typed.push_back(l->small);
        at += length;
    }
    return typed;
}

std::vector<std::string> Alphabet::Smalls() const {
    std::vector<std::string> smalls;
    for (const Letter& l : letters_)
        smalls.push_back(l.small);
    return smalls;
}

// Follows the order of the list, which is not sorted here.
std::string Alphabet::Range() const {
    return letters_.front().small + " to " + letters_.back().small;
}

}  // namespace zorva
