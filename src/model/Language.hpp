// A language the game is played in: its alphabet, the texts it shows (a catalogue) and
// the word list its stages are made from. The session holds the run's one language
// (Session::language); English, the one the game ships, is built in and is the default.
// A data folder may bring a language's catalogue as languages/<code>/messages.po; one
// without it plays the language's own English texts. docs/languages.md has the details.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/Alphabet.hpp"
#include "model/Catalogue.hpp"

namespace zorva {

class Engine;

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
    // The built-in language of that code, with the catalogue of
    // DATA/languages/CODE/messages.po if the data folder has one. Throws
    // std::invalid_argument for a code of no built-in language and CatalogueError for a
    // catalogue that cannot be read or is malformed.
    static Language Load(const std::string& dataDir, const std::string& code);

    const std::string& code() const { return code_; }  // "en"
    const std::string& name() const { return name_; }  // "English"
    const Alphabet& alphabet() const { return alphabet_; }
    // The list of the stages' words, one line a level, in the data folder: "words.txt".
    const std::string& wordList() const { return wordList_; }
    const Catalogue& catalogue() const { return texts_; }
    const Voice& voice() const { return voice_; }
    void SetVoice(Voice voice) { voice_ = std::move(voice); }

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
};

// The language of the engine's session (Session::Of); throws std::logic_error without one.
const Language& LanguageOf(const Engine& engine);
// LanguageOf(engine).Tr(english, values).
std::string Tr(const Engine& engine, std::string_view english,
               std::initializer_list<Catalogue::Value> values = {});

}  // namespace zorva
