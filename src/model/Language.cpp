#include "model/Language.hpp"

#include <array>
#include <stdexcept>

#include "model/Session.hpp"

namespace zorva {

namespace {

Alphabet EnglishAlphabet() {
    // Andika Bold's advance widths for a to z and for A to Z, in em: the letters of the
    // glyph pictures (pictures/letters/glyph/ and glyph-capital/).
    constexpr std::array<double, 26> kAdvance{
        0.613, 0.593, 0.499, 0.618, 0.542, 0.391, 0.579, 0.603, 0.312, 0.327, 0.556, 0.312, 0.859,
        0.608, 0.566, 0.603, 0.591, 0.486, 0.505, 0.432, 0.608, 0.539, 0.767, 0.579, 0.537, 0.518};
    constexpr std::array<double, 26> kCapitalAdvance{
        0.725, 0.676, 0.676, 0.725, 0.592, 0.586, 0.719, 0.740, 0.510, 0.503, 0.698, 0.552, 0.906,
        0.754, 0.732, 0.623, 0.754, 0.674, 0.607, 0.618, 0.728, 0.715, 1.042, 0.667, 0.666, 0.610};
    constexpr std::string_view kSmall = "abcdefghijklmnopqrstuvwxyz";
    constexpr std::string_view kCapital = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr std::string_view kVowels = "aeiou";
    std::vector<Alphabet::Letter> letters;
    for (size_t i = 0; i < kSmall.size(); ++i) {
        Alphabet::Letter& l = letters.emplace_back();
        l.small = std::string(1, kSmall[i]);
        l.capital = std::string(1, kCapital[i]);
        l.name = l.small;
        l.clip = "voice/letters/" + l.small + ".ogg";
        l.key = l.small;  // a letter's key, whatever the layout puts where
        l.vowel = kVowels.find(kSmall[i]) != std::string_view::npos;
        l.advance = kAdvance[i];
        l.capitalAdvance = kCapitalAdvance[i];
    }
    // Mirror letters and look-alikes a beginner mixes up.
    return Alphabet(std::move(letters), {{"b", "d"}, {"p", "q"}, {"m", "n"}, {"u", "n"}});
}

}  // namespace

Language::Language(std::string code, std::string name, Alphabet alphabet, std::string wordList,
                   Catalogue texts)
    : code_(std::move(code)),
      name_(std::move(name)),
      alphabet_(std::move(alphabet)),
      wordList_(std::move(wordList)),
      texts_(std::move(texts)) {}

const Language& Language::English() {
    static const Language english("en", "English", EnglishAlphabet(), "words.txt");
    return english;
}

Language Language::Load(const std::string& dataDir, const std::string& code) {
    if (code != English().code()) throw std::invalid_argument("no language \"" + code + "\"");
    Language language = English();
    const std::string file = dataDir + "/" + kFolder + "/" + code + "/" + kCatalogueFile;
    if (std::optional<Catalogue> texts = Catalogue::Read(file)) language.texts_ = std::move(*texts);
    return language;
}

std::string Language::Tr(std::string_view english,
                         std::initializer_list<Catalogue::Value> values) const {
    const std::string* shown = texts_.Find(english);
    return Catalogue::Fill(shown ? std::string_view(*shown) : english, values);
}

const Language& LanguageOf(const Engine& engine) { return Session::Of(engine).language(); }

std::string Tr(const Engine& engine, std::string_view english,
               std::initializer_list<Catalogue::Value> values) {
    return LanguageOf(engine).Tr(english, values);
}

}  // namespace zorva
