// Teachers' and parents' own word lists, kept in `family.db` beside the children: a
// list has a name, a picture and 1 to 20 words of 2 to 8 letters of the alphabet (a-z
// for English), each once, in the order they are played. Every change is checked whole and written
// in one transaction, so bad input leaves the lists as they were.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/Family.hpp"
#include "model/Language.hpp"

namespace zorva {

struct WordList {
    int64_t id = 0;
    std::string name;
    std::string picture;  // a shipped word picture ("cat"), or empty for a plain card
    std::vector<std::string> words;
    // Beside each word: the shipped word picture a parent picked for it ("cat"), or empty.
    std::vector<std::string> pictures;
};

// Input the list rules refuse; what() says why (with the line of a file), for a parent.
class WordListError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class WordLists {
  public:
    static constexpr size_t kMostWords = 20;
    static constexpr size_t kFewestLetters = 2;
    static constexpr size_t kMostLetters = 8;
    static constexpr size_t kMostNameLetters = 30;
    static constexpr size_t kLargestFile = 64 * 1024;

    // The lists of the family's save folder, their words spelled in `alphabet`; the family
    // and the alphabet must outlive this.
    explicit WordLists(Family& family, const Alphabet& alphabet = Language::English().alphabet());

    std::vector<WordList> Lists();
    std::optional<WordList> Find(int64_t id);
    // By name, ignoring case.
    std::optional<WordList> Find(const std::string& name);

    WordList Add(const std::string& name, const std::vector<std::string>& words,
                 const std::string& picture = "");
    void Rename(int64_t id, const std::string& name);
    void SetWords(int64_t id, const std::vector<std::string>& words);
    void SetPicture(int64_t id, const std::string& picture);
    // The picture shown for one word of the list; empty for the word's own.
    void SetWordPicture(int64_t id, const std::string& word, const std::string& picture);
    // Forgets the list and its spoken words.
    void Remove(int64_t id);

    // Where the list's words are kept once spoken: `<save>/lists/<id>/`.
    std::filesystem::path ClipFolder(int64_t id) const;

    // A word as the lists keep it, in small letters; throws WordListError.
    static std::string CheckedWord(std::string_view word,
                                   const Alphabet& alphabet = Language::English().alphabet());
    // The words of a list, each checked, none twice; throws WordListError.
    static std::vector<std::string> CheckedWords(
        const std::vector<std::string>& words,
        const Alphabet& alphabet = Language::English().alphabet());
    static std::string CheckedName(std::string_view name);
    // A shipped word picture's name, as pictures/words/NAME.png is named in every language:
    // a-z, 0-9 and '-', at most 32 characters.
    static bool PictureName(std::string_view name);
    // The words of a plain text file, one a line (blank lines and spaces around a word
    // ignored, a UTF-8 byte order mark allowed); throws WordListError naming the line.
    static std::vector<std::string> ReadWordFile(
        std::string_view bytes, const Alphabet& alphabet = Language::English().alphabet());

  private:
    void CheckFreeName(const std::string& name, int64_t except);
    void WriteWords(int64_t id, const std::vector<std::string>& words);
    void CheckExists(int64_t id);

    Database& db_;
    std::filesystem::path saveDir_;
    const Alphabet& alphabet_;
};

}  // namespace zorva
