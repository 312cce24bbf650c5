#include "model/Language.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>

#include "core/BoundedFile.hpp"
#include "core/Utf8.hpp"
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

constexpr size_t kLargestPackFile = 256 * 1024;  // language.txt, alphabet.txt, widths.txt
constexpr const char* kLanguageFile = "language.txt";
constexpr const char* kAlphabetFile = "alphabet.txt";
constexpr const char* kWordsFile = "words.txt";
constexpr const char* kWidthsFile = "pictures/letters/widths.txt";

[[noreturn]] void Fail(const std::string& file, int line, const std::string& why) {
    throw LanguageError(file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + why);
}

std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// The lines of a pack's text file, each with its number, comments and blank lines left out.
std::vector<std::pair<int, std::vector<std::string>>> Lines(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::pair<int, std::vector<std::string>>> out;
    std::istringstream in{std::string(text)};
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        auto fields = Fields(line);
        if (!fields.empty()) out.emplace_back(n, std::move(fields));
    }
    return out;
}

std::string ReadPackFile(const std::string& path) {
    FileBytes read = ReadBoundedFile(path, kLargestPackFile);
    if (!read.bytes) Fail(path, 0, read.error);
    if (!ValidUtf8(*read.bytes)) Fail(path, 0, "is not UTF-8 text");
    return std::move(*read.bytes);
}

bool ParseEm(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && out > 0 && out < 4;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

bool Language::GoodCode(std::string_view code) {
    if (code.empty() || code.size() > 35) return false;
    size_t first = code.find('-');
    std::string_view language = code.substr(0, first);
    if (language.size() < 2 || language.size() > 3 ||
        !std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return false;
    if (code.back() == '-' || code.find("--") != std::string_view::npos) return false;
    return std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-';
    });
}

Alphabet Language::ReadAlphabet(std::string_view text, const std::string& file,
                                std::string_view widths) {
    std::map<std::string, std::pair<double, double>, std::less<>> measured;
    for (auto& [n, f] : Lines(widths)) {
        double a = 0, c = 0;
        if (f.size() == 3 && ParseEm(f[1], a) && ParseEm(f[2], c)) measured[f[0]] = {a, c};
    }
    std::vector<Alphabet::Letter> letters;
    std::vector<Alphabet::Pair> pairs;
    std::vector<int> lineOf;
    for (auto& [n, f] : Lines(text)) {
        const int line = n;
        auto fail = [&](const std::string& why) { Fail(file, line, why); };
        if (f[0] == "look-alike") {
            if (f.size() != 3) fail("a look-alike line is: look-alike LETTER LETTER");
            pairs.emplace_back(f[1], f[2]);
            continue;
        }
        if (f.size() < 4)
            fail(
                "a letter's line is: SMALL CAPITAL NAME vowel|consonant [ADVANCE "
                "CAPITAL_ADVANCE] [keys=CHARS] [said=TEXT]");
        Alphabet::Letter& l = letters.emplace_back();
        lineOf.push_back(line);
        l.small = f[0];
        l.capital = f[1];
        l.name = f[2];
        if (f[3] != "vowel" && f[3] != "consonant")
            fail("a letter is a vowel or a consonant, not \"" + f[3] + "\"");
        l.vowel = f[3] == "vowel";
        l.clip = "voice/letters/" + l.name + ".ogg";
        l.key = Utf8Length(l.small, 0) == l.small.size() ? l.small : "";
        size_t k = 4;
        if (k + 1 < f.size() && f[k].find('=') == std::string::npos) {
            if (!ParseEm(f[k], l.advance) || !ParseEm(f[k + 1], l.capitalAdvance))
                fail("advance widths are two numbers of em above 0: " + f[k] + " " + f[k + 1]);
            k += 2;
        }
        for (; k < f.size(); ++k) {
            if (f[k].rfind("keys=", 0) == 0 && f[k].size() > 5) {
                std::string keys = f[k].substr(5);
                l.key = keys.substr(0, Utf8Length(keys, 0));
            } else if (f[k].rfind("said=", 0) != 0) {
                fail("unknown field " + f[k] + " (ADVANCE CAPITAL_ADVANCE, keys=, said=)");
            }
        }
        if (l.key.empty())
            fail("the letter \"" + l.small +
                 "\" is more than one character: give its key with keys=");
        if (l.advance == 0)
            if (auto it = measured.find(l.name); it != measured.end())
                std::tie(l.advance, l.capitalAdvance) = it->second;
    }
    try {
        return Alphabet(std::move(letters), std::move(pairs));
    } catch (const std::invalid_argument& e) {
        Fail(file, 0, e.what());
    }
}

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
    if (!GoodCode(code)) throw std::invalid_argument("no language \"" + code + "\"");
    const std::string folder = std::string(kFolder) + "/" + code;
    const std::string dir = dataDir + "/" + folder;
    if (code == English().code()) {
        Language language = English();
        if (std::optional<Catalogue> texts = Catalogue::Read(dir + "/" + kCatalogueFile))
            language.texts_ = std::move(*texts);
        return language;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(dir + "/" + kLanguageFile, ec))
        throw std::invalid_argument("no language \"" + code + "\"");

    const std::string languageFile = dir + "/" + kLanguageFile;
    std::string name;
    Voice voice;
    for (auto& [n, f] : Lines(ReadPackFile(languageFile))) {
        if (f[0] == "name" && f.size() >= 2) {
            std::string line = f[1];
            for (size_t i = 2; i < f.size(); ++i)
                line += " " + f[i];
            name = line;
        } else if (f[0] == "voice" && f.size() == 3) {
            voice = {f[1], f[2]};
        } else {
            Fail(languageFile, n, "a line is \"name NAME\" or \"voice SYNTHESISER VOICE\"");
        }
    }
    if (name.empty()) Fail(languageFile, 0, "the language has no name line");
    if (voice.engine.empty()) Fail(languageFile, 0, "the language has no voice line");

    std::string widths;
    if (FileBytes w = ReadBoundedFile(dataDir + "/" + kWidthsFile, kLargestPackFile); w.bytes)
        widths = std::move(*w.bytes);
    const std::string alphabetFile = dir + "/" + kAlphabetFile;
    Alphabet alphabet = ReadAlphabet(ReadPackFile(alphabetFile), alphabetFile, widths);

    const std::string catalogueFile = dir + "/" + kCatalogueFile;
    std::optional<Catalogue> texts = Catalogue::Read(catalogueFile);
    if (!texts) Fail(catalogueFile, 0, "no such file: a language's texts are its catalogue");

    Language language(code, name, std::move(alphabet), folder + "/" + kWordsFile,
                      std::move(*texts));
    language.voice_ = std::move(voice);
    language.folder_ = folder;
    return language;
}

std::vector<std::string> Language::Installed(const std::string& dataDir) {
    std::vector<std::string> codes;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir + "/" + kFolder, ec)) {
        const std::string code = entry.path().filename().string();
        if (code != English().code() && GoodCode(code) &&
            std::filesystem::is_regular_file(entry.path() / kLanguageFile, ec))
            codes.push_back(code);
    }
    std::sort(codes.begin(), codes.end());
    codes.insert(codes.begin(), English().code());
    return codes;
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
