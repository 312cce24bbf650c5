#include "app/WordsTool.hpp"

#include <nlohmann/json.hpp>

#include <ostream>

#include "core/BoundedFile.hpp"
#include "core/Utf8.hpp"

#include "app/LanguagesTool.hpp"
#include "model/Family.hpp"
#include "model/Language.hpp"
#include "model/WordLists.hpp"
#include "play/LanguagePack.hpp"

namespace zorva {

namespace {

using nlohmann::json;

// The document as printed: a text of the file that is not UTF-8 (written there by
// something else) shows its bad bytes as U+FFFD, so one such text never makes the whole
// output fail.
std::string Shown(const json& doc) {
    return doc.dump(2, ' ', false, json::error_handler_t::replace);
}

// A path quoted in a message: long enough to tell which file, not to flood the terminal.
constexpr size_t kMostPathShown = 200;

constexpr const char* kUsage =
    "usage: zorva words import FILE --list NAME [--language CODE [--data DIR]] [--save-dir DIR]\n"
    "       zorva words list [--save-dir DIR]\n"
    "       zorva words remove NAME [--save-dir DIR]\n";

// Takes "OPTION VALUE" out of the words; false when the option has no value.
bool TakeOption(std::vector<std::string>& args, const std::string& option, std::string& value) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != option) continue;
        if (i + 1 >= args.size() || args[i + 1].empty()) return false;
        value = args[i + 1];
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
        // The words after the erased pair have moved down to i, so i steps back to look at them.
        // At i = 0 it wraps to the largest size_t and the loop's ++i brings it back to 0, which is
        // well defined for an unsigned type.
        --i;
    }
    return true;
}

// The file's bytes: only a regular file, and none larger than a list file may be, is read
// at all, so a pipe cannot hang the import nor a device stream into it.
std::string ReadListFile(const std::string& path) {
    FileBytes read = ReadBoundedFile(path, WordLists::kLargestFile);
    if (!read.bytes) {
        if (read.error.rfind("larger than", 0) == 0)
            throw WordListError(read.error + ": a word list is a short text file");
        throw WordListError("cannot read the file: " + read.error);
    }
    return std::move(*read.bytes);
}

// Each word's picture beside the words: the shipped picture picked for it, or "" for its own.
json ListJson(const WordList& list) {
    json pictures = json::object();
    for (size_t i = 0; i < list.words.size(); ++i)
        pictures[list.words[i]] = i < list.pictures.size() ? list.pictures[i] : "";
    return {{"id", list.id},
            {"name", list.name},
            {"picture", list.picture},
            {"words", list.words},
            {"wordPictures", pictures}};
}

}  // namespace

int RunWordsCommand(const std::vector<std::string>& words, const std::string& defaultDir,
                    std::ostream& out, std::ostream& err) {
    std::vector<std::string> args = words;
    std::string saveDir = defaultDir, listName, code, dataDir;
    bool named = false, spoken = false;
    for (const std::string& a : args) {
        named |= a == "--list";
        spoken |= a == "--language" || a == "--data";
    }
    if (!TakeOption(args, "--save-dir", saveDir) || !TakeOption(args, "--list", listName) ||
        !TakeOption(args, "--language", code) || !TakeOption(args, "--data", dataDir)) {
        err << "zorva: --save-dir, --list, --language and --data need a value\n" << kUsage;
        return 2;
    }
    const std::string command = args.empty() ? "" : args[0];
    bool usage = !((command == "import" && args.size() == 2 && named) ||
                   (command == "list" && args.size() == 1 && !named && !spoken) ||
                   (command == "remove" && args.size() == 2 && !named && !spoken));
    if (usage) {
        err << kUsage;
        return 2;
    }
    // The words are spelled in the letters of the language named, English's by default.
    Language language = Language::English();
    if (!code.empty()) {
        if (dataDir.empty()) dataDir = ShippedDataDir();
        std::vector<std::string> refused;
        bool found = false;
        for (Language& l :
             LoadLanguages(dataDir, false, [&](const std::string& why) { refused.push_back(why); }))
            if (l.code() == code) {
                language = std::move(l);
                found = true;
            }
        if (!found) {
            err << "zorva: --language: no language \"" << Escaped(code) << "\" in "
                << Escaped(dataDir, kMostPathShown) << " (see zorva languages list)\n";
            for (const std::string& why : refused)
                err << "zorva: " << why << "\n";
            return 1;
        }
    }
    try {
        Family family(saveDir);
        WordLists lists(family, language.alphabet());
        if (command == "import") {
            std::vector<std::string> list;
            try {
                list = WordLists::ReadWordFile(ReadListFile(args[1]), language.alphabet());
            } catch (const WordListError& e) {
                err << "zorva: " << Escaped(args[1], kMostPathShown) << ": " << e.what() << "\n";
                return 1;
            }
            WordList made = lists.Add(listName, list);
            out << Shown(ListJson(made)) << "\n";
        } else if (command == "list") {
            json all = json::array();
            for (const WordList& l : lists.Lists())
                all.push_back(ListJson(l));
            out << Shown(json{{"saveDir", saveDir}, {"lists", all}}) << "\n";
        } else {
            auto list = lists.Find(args[1]);
            if (!list) {
                err << "zorva: no list \"" << Escaped(args[1]) << "\" (see zorva words list)\n";
                return 1;
            }
            lists.Remove(list->id);
        }
        return 0;
    } catch (const std::exception& e) {
        err << "zorva: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace zorva
