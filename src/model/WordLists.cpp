/*
 * Checks word lists and keeps them in the family's database. Names, words and pictures are checked
 * before a transaction opens, and bad input throws WordListError. Inside the transaction the
 * writers check that the list exists or its name is free, and they commit last, so a failed check
 * never reaches the commit. Lists reads everything back, and both Finds search its result.
 * ReadWordFile turns a file's bytes into checked words without touching the database.
 */
#include "model/WordLists.hpp"

#include <algorithm>
#include <map>
#include <system_error>

#include "core/Utf8.hpp"

namespace zorva {

namespace fs = std::filesystem;

namespace {

// In bytes, as both users compare size(): a word of two-byte letters reaches it at 16 letters.
constexpr size_t kMostPictureName = 32;

// As SQLite's NOCASE compares the lists' names: A to Z as a to z, nothing else folded.
std::string Lower(std::string s) {
    // Taking unsigned char keeps the bytes of UTF-8 letters out of the A to Z range, so they pass
    // unchanged.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return s;
}

std::string_view Trim(std::string_view s) {
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    // Text that is all blanks must return here, since substr would throw if given npos as its
    // start. The "\r" in the set takes care of lines that end in CR LF.
    return a == std::string_view::npos ? std::string_view() : s.substr(a, b - a + 1);
}

// Characters as a person counts them: UTF-8 continuation bytes do not count.
size_t Letters(std::string_view s) {
    // For example, "é" is the bytes C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not,
    // so it is one letter.
    return static_cast<size_t>(
        std::count_if(s.begin(), s.end(), [](unsigned char c) { return (c & 0xc0) != 0x80; }));
}

// Input quoted in a message: escaped and cut short, so a line of a file that is not the
// list it was said to be can neither move the terminal's cursor nor show much of itself.
std::string Quoted(std::string_view s) { return "\"" + Escaped(s) + "\""; }

// A list's picture is one of the word pictures, by its name, or none: the shipped ones are
// named alike in every language (a-z, 0-9, '-'), others by a word of the language.
void CheckPicture(const std::string& picture, const Alphabet& alphabet) {
    // Empty means that no picture was picked, which is allowed.
    if (picture.empty()) return;
    if (!WordLists::PictureName(picture) &&
        !(alphabet.Spells(picture) && picture.size() <= kMostPictureName))
        throw WordListError("no such picture: " + Quoted(picture));
}

}  // namespace

WordLists::WordLists(Family& family, const Alphabet& alphabet)
    : db_(family.database()), saveDir_(family.saveDir()), alphabet_(alphabet) {}

std::string WordLists::CheckedWord(std::string_view raw, const Alphabet& alphabet) {
    // Lowered before anything else, so that "Cat" and "cat" are one word to the duplicate checks
    // and in the database.
    std::string word = alphabet.Lower(Trim(raw));
    if (word.empty()) throw WordListError("a word needs letters");
    if (!alphabet.Spells(word))
        throw WordListError(Quoted(word) + " has something other than the letters " +
                            alphabet.Range());
    // Counted in the alphabet's own letters as Split gives them, not in bytes.
    const size_t letters = alphabet.Split(word).size();
    if (letters < kFewestLetters || letters > kMostLetters)
        throw WordListError(Quoted(word) + " has " + std::to_string(letters) +
                            (letters == 1 ? " letter" : " letters") + "; a word has " +
                            std::to_string(kFewestLetters) + " to " + std::to_string(kMostLetters) +
                            " letters");
    return word;
}

std::vector<std::string> WordLists::CheckedWords(const std::vector<std::string>& raw,
                                                 const Alphabet& alphabet) {
    if (raw.empty()) throw WordListError("a list needs at least one word");
    if (raw.size() > kMostWords)
        throw WordListError("a list has at most " + std::to_string(kMostWords) + " words");
    std::vector<std::string> words;
    for (const std::string& w : raw) {
        std::string word = CheckedWord(w, alphabet);
        // Compared after cleaning, so " Cat" and "cat" clash. A word must be unique in its list
        // because SetWordPicture finds its row by the word alone.
        if (std::find(words.begin(), words.end(), word) != words.end())
            throw WordListError(Quoted(word) + " is in the list twice");
        words.push_back(word);
    }
    return words;
}

std::string WordLists::CheckedName(std::string_view raw) {
    std::string name(Trim(raw));
    if (name.empty()) throw WordListError("a list needs a name");
    // A name is only ever shown, never part of a path (a list's files go by its id), so
    // "/" and ".." are as good as any other character; what a name may not hold is what
    // would change how it, or the text after it, is shown.
    if (!ShowableText(name)) throw WordListError("a list's name is letters, digits and spaces");
    if (Letters(name) > kMostNameLetters)
        throw WordListError("a list's name has at most " + std::to_string(kMostNameLetters) +
                            " letters");
    return name;
}

std::vector<std::string> WordLists::ReadWordFile(std::string_view bytes, const Alphabet& alphabet) {
    // Tested before any parsing, so an oversized file costs no work.
    if (bytes.size() > kLargestFile)
        throw WordListError("the file is larger than " + std::to_string(kLargestFile / 1024) +
                            " KiB: a word list is a short text file");
    // A UTF-8 byte order mark would otherwise stick to the first word and make it fail its check.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    std::vector<std::string> words;
    std::map<std::string, int> lineOf;
    int lineNo = 0;
    while (!bytes.empty()) {
        // Blank lines count too, so the number in a message matches what an editor shows.
        ++lineNo;
        size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // Steps over the newline as well: "cat\ndog" leaves "dog". The last line may lack one, and
        // then the rest is consumed, which ends the loop.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        // Throws every time, so code after a call to it runs only for a line that passed.
        auto fail = [&](const std::string& why) {
            throw WordListError("line " + std::to_string(lineNo) + ": " + why);
        };
        // Tab and CR are let through because Trim takes them off the ends of the line.
        if (!ValidUtf8(line) || std::any_of(line.begin(), line.end(), [](unsigned char c) {
                return (c < 0x20 && c != '\t' && c != '\r') || c == 0x7f;
            }))
            fail("this is not a text file");
        std::string_view text = Trim(line);
        if (text.empty()) continue;
        std::string word;
        try {
            word = CheckedWord(text, alphabet);
        } catch (const WordListError& e) {
            // Thrown again so that the message carries the line number, which CheckedWord does not
            // know.
            fail(e.what());
        }
        // Looked up before the count is tested, so a repeated word in a full list is reported as a
        // repeat.
        if (auto seen = lineOf.find(word); seen != lineOf.end())
            fail(Quoted(word) + " is already on line " + std::to_string(seen->second));
        // Tested before the word is added: exactly kMostWords words pass, and the next one fails.
        if (words.size() == kMostWords)
            fail("a list has at most " + std::to_string(kMostWords) + " words");
        lineOf[word] = lineNo;
        words.push_back(word);
    }
    if (words.empty()) throw WordListError("the file has no words: one word a line");
    return words;
}

std::vector<WordList> WordLists::Lists() {
    std::vector<WordList> out;
    {
        Database::Statement s(db_, "SELECT id, name, picture FROM lists ORDER BY id");
        while (s.Step())
            out.push_back({s.Int(0), s.Text(1), s.Text(2), {}, {}});
    }
    for (WordList& list : out) {
        Database::Statement s(
            db_, "SELECT word, picture FROM list_words WHERE list_id = ? ORDER BY position");
        s.Bind(list.id);
        while (s.Step()) {
            list.words.push_back(s.Text(0));
            // Pushed together with the word, so that words[i] and pictures[i] belong to the same
            // row.
            list.pictures.push_back(s.Text(1));
        }
    }
    return out;
}

std::optional<WordList> WordLists::Find(int64_t id) {
    // The vector from Lists() lives until the loop ends and is then dropped, so moving a list out
    // of it harms nothing.
    for (WordList& list : Lists())
        if (list.id == id) return std::move(list);
    return std::nullopt;
}

std::optional<WordList> WordLists::Find(const std::string& name) {
    // Folds as the NOCASE check for a free name does, so a name that CheckFreeName would call
    // taken is also found here.
    std::string wanted = Lower(std::string(Trim(name)));
    for (WordList& list : Lists())
        if (Lower(list.name) == wanted) return std::move(list);
    return std::nullopt;
}

void WordLists::CheckFreeName(const std::string& name, int64_t except) {
    // `except` is the list being renamed, so "animals" can become "Animals" without clashing with
    // itself. Add passes 0, which matches no list, as SQLite's own ids start at 1.
    Database::Statement s(db_, "SELECT name FROM lists WHERE name = ? COLLATE NOCASE AND id != ?");
    s.Bind(name).Bind(except);
    if (s.Step()) throw WordListError("there is already a list called " + Escaped(s.Text(0)));
}

void WordLists::CheckExists(int64_t id) {
    Database::Statement s(db_, "SELECT 1 FROM lists WHERE id = ?");
    s.Bind(id);
    if (!s.Step()) throw WordListError("no list " + std::to_string(id));
}

// Replaces the whole set of words, so the caller must hold a transaction: between the delete and
// the last insert the list is incomplete. Going from cat, dog to dog, fox moves dog to position 0
// with its picture, drops cat, and adds fox with none.
void WordLists::WriteWords(int64_t id, const std::vector<std::string>& words) {
    // A word kept through the change keeps the picture picked for it.
    std::map<std::string, std::string> picked;
    {
        // Must be read before the delete below, which removes the pictures along with the words.
        Database::Statement s(db_, "SELECT word, picture FROM list_words WHERE list_id = ?");
        s.Bind(id);
        while (s.Step())
            picked[s.Text(0)] = s.Text(1);
    }
    Database::Statement clear(db_, "DELETE FROM list_words WHERE list_id = ?");
    clear.Bind(id).Run();
    for (size_t i = 0; i < words.size(); ++i) {
        Database::Statement s(
            db_, "INSERT INTO list_words(list_id, position, word, picture) VALUES (?, ?, ?, ?)");
        // For a new word, picked[] makes an empty string, which stands for no picture. The
        // position is the index from 0, and Lists sorts by it.
        s.Bind(id).Bind(static_cast<int64_t>(i)).Bind(words[i]).Bind(picked[words[i]]).Run();
    }
}

WordList WordLists::Add(const std::string& rawName, const std::vector<std::string>& rawWords,
                        const std::string& picture) {
    std::string name = CheckedName(rawName);
    std::vector<std::string> words = CheckedWords(rawWords, alphabet_);
    CheckPicture(picture, alphabet_);
    Database::Transaction t(db_);
    CheckFreeName(name, 0);
    Database::Statement s(db_, "INSERT INTO lists(name, picture) VALUES (?, ?)");
    s.Bind(name).Bind(picture).Run();
    // Read before WriteWords, whose own inserts would change the last id.
    int64_t id = db_.LastInsertId();
    WriteWords(id, words);
    t.Commit();
    // A new list has no earlier pictures to keep, so each word gets an empty one, matching what
    // WriteWords stored.
    return {id, name, picture, words, std::vector<std::string>(words.size())};
}

void WordLists::Rename(int64_t id, const std::string& rawName) {
    std::string name = CheckedName(rawName);
    Database::Transaction t(db_);
    // Needed because an UPDATE for an unknown id changes no rows and raises no error.
    CheckExists(id);
    CheckFreeName(name, id);
    Database::Statement s(db_, "UPDATE lists SET name = ? WHERE id = ?");
    s.Bind(name).Bind(id).Run();
    t.Commit();
}

void WordLists::SetWords(int64_t id, const std::vector<std::string>& rawWords) {
    std::vector<std::string> words = CheckedWords(rawWords, alphabet_);
    Database::Transaction t(db_);
    CheckExists(id);
    WriteWords(id, words);
    t.Commit();
}

void WordLists::SetPicture(int64_t id, const std::string& picture) {
    CheckPicture(picture, alphabet_);
    Database::Transaction t(db_);
    CheckExists(id);
    Database::Statement s(db_, "UPDATE lists SET picture = ? WHERE id = ?");
    s.Bind(picture).Bind(id).Run();
    t.Commit();
}

void WordLists::SetWordPicture(int64_t id, const std::string& rawWord, const std::string& picture) {
    // Cleaned just as it was when stored, so that the exact comparison in the UPDATE can match.
    std::string word = CheckedWord(rawWord, alphabet_);
    CheckPicture(picture, alphabet_);
    Database::Transaction t(db_);
    CheckExists(id);
    Database::Statement s(db_, "UPDATE list_words SET picture = ? WHERE list_id = ? AND word = ?");
    s.Bind(picture).Bind(id).Bind(word).Run();
    // The list exists by now, so no changed row means that the word is not in it; the throw comes
    // before the commit.
    if (db_.Changes() == 0) throw WordListError(Quoted(word) + " is not in the list");
    t.Commit();
}

void WordLists::Remove(int64_t id) {
    Database::Transaction t(db_);
    CheckExists(id);
    // Its words go with it: the schema's ON DELETE CASCADE.
    Database::Statement list(db_, "DELETE FROM lists WHERE id = ?");
    list.Bind(id).Run();
    // Committed before the files are deleted, as deleted files cannot be rolled back: if the
    // database refuses, the list still has its clips.
    t.Commit();
    // Ids are never given twice, so a clip left behind here could not be taken for
    // another list's; removing them is only tidiness.
    std::error_code ec;
    fs::remove_all(ClipFolder(id), ec);
}

fs::path WordLists::ClipFolder(int64_t id) const { return saveDir_ / "lists" / std::to_string(id); }

bool WordLists::PictureName(std::string_view name) {
    // "cat-2" passes; "-cat" and "Cat" do not. With no dot or slash allowed, such a name cannot
    // lead to another folder.
    return !name.empty() && name.size() <= kMostPictureName && name.front() != '-' &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
           });
}

}  // namespace zorva
