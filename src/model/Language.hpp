// A language the game is played in: its alphabet, the texts it shows (a catalogue) and
// the word list its stages are made from. The session holds the run's one language
// (Session::language); English, the one the game ships, is built in and is the default.
// A data folder may bring a language's catalogue as languages/<code>/messages.po; one
// without it plays the language's own English texts. docs/languages.md has the details.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/Alphabet.hpp"
#include "model/Catalogue.hpp"

namespace zorva {

class Engine;

// A language pack that cannot be used: the message names the file and line.
class LanguageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Language {
  public:
    // The built-in voice that speaks the language's new words (a list's, a child's name):
    // the synthesiser ("flite", "espeak-ng") and its voice ("slt", "es").
    struct Voice {
        std::string engine, name;
        bool operator==(const Voice&) const = default;
    };

    static constexpr const char* kFolder = "languages";           // in the data folder
    static constexpr const char* kCatalogueFile = "messages.po";  // in languages/<code>/

    Language(std::string code, std::string name, Alphabet alphabet, std::string wordList,
             Catalogue texts = {});

    // English: the letters a to z, the word list words.txt, no catalogue.
    static const Language& English();
    // The language of that code: English with the catalogue of DATA/languages/en/messages.po
    // if the data folder has one, or the pack DATA/languages/CODE/ (language.txt,
    // alphabet.txt, messages.po; its word list and clips are checked by the level
    // library's reader). Throws std::invalid_argument for a code that is no BCP 47 tag
    // or names no pack, CatalogueError for a catalogue that cannot be read or is
    // malformed, and LanguageError, naming the file and line, for the pack's other files.
    static Language Load(const std::string& dataDir, const std::string& code);
    // The codes of the packs in the data folder, English first, the rest in order.
    static std::vector<std::string> Installed(const std::string& dataDir);
    // Reads an alphabet.txt's text; widths missing from its lines come from `widths`, the
    // text of pictures/letters/widths.txt. Throws LanguageError.
    static Alphabet ReadAlphabet(std::string_view text, const std::string& file,
                                 std::string_view widths = {});
    // True for a tag of BCP 47's form as a folder may be named: letters, digits and '-',
    // a language subtag of two or three small letters first ("es", "pt-BR").
    static bool GoodCode(std::string_view code);

    const std::string& code() const { return code_; }  // "en"
    const std::string& name() const { return name_; }  // "English"
    const Alphabet& alphabet() const { return alphabet_; }
    // The list of the stages' words, one line a level, in the data folder: "words.txt".
    const std::string& wordList() const { return wordList_; }
    const Catalogue& catalogue() const { return texts_; }
    const Voice& voice() const { return voice_; }
    void SetVoice(Voice voice) { voice_ = std::move(voice); }
    // The pack's folder in the data folder, "languages/es", whose voice/ holds its clips
    // under the shipped clips' names; empty for English, whose clips are data/voice/.
    const std::string& folder() const { return folder_; }
    // True for the built-in English.
    bool english() const { return folder_.empty(); }

    // The text shown for `english`: the catalogue's, or else the English itself, with
    // its {name}s filled in from `values`.
    std::string Tr(std::string_view english,
                   std::initializer_list<Catalogue::Value> values = {}) const;

  private:
    std::string code_, name_;
    Alphabet alphabet_;
    std::string wordList_;
    Catalogue texts_;
    Voice voice_{"flite", "slt"};
    std::string folder_;
};

// The language of the engine's session (Session::Of); throws std::logic_error without one.
const Language& LanguageOf(const Engine& engine);
// LanguageOf(engine).Tr(english, values).
std::string Tr(const Engine& engine, std::string_view english,
               std::initializer_list<Catalogue::Value> values = {});

}  // namespace zorva
