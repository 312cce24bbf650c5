/*
 * Prints one JSON document on the languages in a data folder: their letters, the size of their
 * word lists and the voice clips shipped, recorded or synthesised for them. The command's words
 * are checked first, then the data folder, and only then are the languages loaded and described
 * one at a time. Refused packs are listed in the output and do not make the command fail. The
 * status is 2 for bad words, 1 for no data folder and 0 once the document is written.
 */
#include "app/LanguagesTool.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <ostream>

#include "app/DataFolder.hpp"
#include "model/Language.hpp"
#include "play/LanguagePack.hpp"

namespace zorva {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* kUsage = "usage: zorva languages list [--data DIR] [--save-dir DIR]\n";

// The clips under a folder, by their names there ("voice/letters/a.ogg"), sorted.
std::vector<std::string> ClipsIn(const fs::path& dir) {
    std::vector<std::string> clips;
    std::error_code ec;
    // The error-code forms keep a missing folder from throwing: ec is set, the loop never starts
    // and the list comes back empty.
    for (auto it = fs::recursive_directory_iterator(dir, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string ext = it->path().extension().string();
        if (it->is_regular_file(ec) && (ext == ".ogg" || ext == ".wav"))
            clips.push_back(it->path().lexically_relative(dir).generic_string());
    }
    // Directory order is unspecified, so sorting keeps the output the same from run to run.
    std::sort(clips.begin(), clips.end());
    return clips;
}

}  // namespace

std::string ShippedDataDir() {
    return FindDataDir(ExecutableDir(), {ZORVA_DATA_INSTALLED, ZORVA_DATA_IN_BUILD}).string();
}

int RunLanguagesCommand(const std::vector<std::string>& words, const std::string& defaultDir,
                        std::ostream& out, std::ostream& err) {
    std::string dataDir, saveDir = defaultDir;
    bool list = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& a = words[i];
        // An option with a missing or empty value fails this test and falls through to the usage
        // message. When an option is repeated, the last value wins.
        if ((a == "--data" || a == "--save-dir") && i + 1 < words.size() && !words[i + 1].empty())
            (a == "--data" ? dataDir : saveDir) = words[++i];
        else if (a == "list" && i == 0)
            list = true;
        else {
            err << kUsage;
            return 2;
        }
    }
    if (!list) {
        err << kUsage;
        return 2;
    }
    if (dataDir.empty()) dataDir = ShippedDataDir();
    std::error_code ec;
    if (dataDir.empty() || !fs::is_directory(dataDir, ec)) {
        err << "zorva: no data folder (name one with --data DIR)\n";
        return 1;
    }
    std::vector<std::string> refused;
    const std::vector<Language> languages =
        LoadLanguages(dataDir, true, [&](const std::string& why) { refused.push_back(why); });
    json all = json::array();
    for (const Language& l : languages) {
        json letters = json::array();
        for (const Alphabet::Letter& letter : l.alphabet().letters())
            letters.push_back(letter.small);
        size_t count = 0;
        if (auto text = std::ifstream(dataDir + "/" + l.wordList())) {
            for (std::string line; std::getline(text, line);) {
                const size_t first = line.find_first_not_of(" \t\r");
                // " cat" counts, "  # pets" does not, and a line holding only the \r of a Windows
                // line ending is blank. A list that cannot be opened counts 0.
                if (first != std::string::npos && line[first] != '#') ++count;
            }
        }
        // English's clips lie in voice directly under the data folder, another language's in voice
        // under its own folder.
        const fs::path shipped = fs::path(dataDir) / (l.english() ? "" : l.folder()) / "voice";
        // A family's own: the recordings of this language, and the words its built-in
        // voice said (the lists' and the names').
        const fs::path recorded = fs::path(saveDir) / "recordings" / l.code();
        std::vector<std::string> synthesised;
        for (const char* folder : {"lists", "names"})
            for (const std::string& clip : ClipsIn(fs::path(saveDir) / folder))
                synthesised.push_back(std::string(folder) + "/" + clip);
        // Shipped clips are given as a number, recorded and synthesised ones by name. Synthesised
        // clips are credited to English alone; other languages get an empty list.
        all.push_back({{"code", l.code()},
                       {"name", l.name()},
                       {"letters", letters},
                       {"words", count},
                       {"voice", l.voice().engine + " " + l.voice().name},
                       {"clips",
                        {{"shipped", ClipsIn(shipped).size()},
                         {"recorded", ClipsIn(recorded)},
                         {"synthesised", l.code() == Language::English().code()
                                             ? synthesised
                                             : std::vector<std::string>{}}}}});
    }
    // With replace, bytes that are not UTF-8, in a path for instance, come out as U+FFFD, where
    // the default handler would throw.
    out << json{{"dataDir", dataDir}, {"languages", all}, {"refused", refused}}.dump(
               2, ' ', false, json::error_handler_t::replace)
        << "\n";
    return 0;
}

}  // namespace zorva
