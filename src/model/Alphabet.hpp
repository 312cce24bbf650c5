// A language's letters: each in both cases, in the language's order, with the files
// that show and say it, the key that types it, whether it is a vowel, and the letters
// a beginner mixes it up with. A letter is a UTF-8 string of one character as a child
// sees it (one grapheme, which may take more than one code point); words are spelled
// in small letters. docs/languages.md tells how a language is put together.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorva {

class Alphabet {
  public:
    struct Letter {
        std::string small;    // "a": words are spelled with these, and a level names its objects so
        std::string capital;  // "A"
        // The name its pictures go by, in a-z, 0-9 and '-': pictures/letters/NAME.png, the
        // glyphs pictures/letters/glyph/NAME.png and glyph-capital/NAME.png,
        // pictures/cards/NAME.png.
        std::string name;
        std::string clip;  // its name said, in the data folder: "voice/letters/a.ogg"
        // One more character that types it besides its small and capital forms: "a"; "c"
        // for ch, a letter no key of its own types. No other letter's form.
        std::string key;
        bool vowel = false;
        // The advance widths of its small and capital glyph pictures' letter, in em; 0: unknown.
        double advance = 0, capitalAdvance = 0;
    };

    using Pair = std::pair<std::string, std::string>;

    // Throws std::invalid_argument for a letter without one of its forms, a form twice,
    // a form or key that is no UTF-8 or holds a space, a digit, a control or punctuation
    // character, a key of more than one character, a key that is another letter's form,
    // a picture name outside a-z, 0-9 and '-', or a look-alike that is no letter of the
    // alphabet.
    Alphabet(std::vector<Letter> letters, std::vector<Pair> lookAlikes);

    const std::vector<Letter>& letters() const { return letters_; }
    const std::vector<Pair>& lookAlikes() const { return lookAlikes_; }
    // The letter of that small form, or null.
    const Letter* Find(std::string_view small) const;
    bool Contains(std::string_view small) const { return Find(small) != nullptr; }
    bool IsVowel(std::string_view small) const;
    // Mirror letters and look-alikes a beginner mixes up (b d), either way round.
    bool LookAlike(std::string_view a, std::string_view b) const;

    // The text in pieces: at each place the longest small letter that stands there, else
    // the one character (or byte of broken UTF-8) as it is. Never fails.
    std::vector<std::string> Split(std::string_view text) const;
    // True for a word of one or more small letters and nothing else.
    bool Spells(std::string_view word) const;
    // The text with each capital letter made small; everything else stays as it is.
    std::string Lower(std::string_view text) const;
    // The capital of a small letter; anything else as it is.
    std::string Capital(std::string_view small) const;

    // The letters typed, in order: `keys` holds the characters the keyboard's text input
    // gave (the layout, Shift, dead keys and compose applied: "a", "A", "ñ", "é"); a
    // character that types no letter gives nothing.
    std::vector<std::string> Typed(std::string_view keys) const;
    // The letter that one character types (its small or capital form, or its key), or null.
    const Letter* OfKey(std::string_view key) const;

    // The small letters, in order.
    std::vector<std::string> Smalls() const;
    // The first and the last letter, as a message names the alphabet: "a to z".
    std::string Range() const;

  private:
    // The letter whose small (or capital) form is the longest that stands at `at`, or null;
    // `length` is that form's bytes.
    const Letter* LongestAt(std::string_view text, size_t at, bool capital, size_t& length) const;

    std::vector<Letter> letters_;
    std::vector<Pair> lookAlikes_;
};

}  // namespace zorva
