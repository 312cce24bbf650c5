/*
 * Turns a family's saved data into JSON on `out`, for one command that lists the children and one
 * that shows a single child. Both take the save folder option out of a copy of their words before
 * checking the rest, so the option may stand before or after the other words. They then open the
 * Family, build one document in memory and print it in a single step at the end. A failure before
 * that step therefore leaves a message on `err` and no half-written JSON on `out`.
 */
#include "app/FamilyTool.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <ostream>

#include "core/Utf8.hpp"
#include "model/Family.hpp"
#include "model/History.hpp"
#include "progress/ModeTable.hpp"
#include "progress/SaveFile.hpp"

namespace zorva {

namespace {

using nlohmann::json;

// The document as printed: a text of the file that is not UTF-8 (written there by
// something else) shows its bad bytes as U+FFFD, so one such text never makes the whole
// output fail.
std::string Shown(const json& doc) {
    return doc.dump(2, ' ', false, json::error_handler_t::replace);
}
namespace fs = std::filesystem;

// These limits are handed to History for the confusions, the slow words and the days; the list of
// letters is asked for without one.
constexpr int kMostConfusions = 5;
constexpr int kMostSlowWords = 5;
constexpr int kRecentDays = 7;

// Takes "--save-dir DIR" out of the words; false (with a message) when it has no value.
bool TakeSaveDir(std::vector<std::string>& args, std::string& saveDir, std::ostream& err) {
    // Takes out every occurrence, and the last one wins: `--save-dir a list --save-dir b` leaves
    // `list` and the folder b. Without the option, `saveDir` keeps the default the caller put
    // there.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--save-dir") continue;
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            err << "zorva: --save-dir needs a folder\n";
            return false;
        }
        saveDir = args[i + 1];
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
        // The erase moved the next word to place i, so this cancels the loop's ++i. At i = 0 the
        // unsigned value wraps round and ++i brings it back to 0.
        --i;
    }
    return true;
}

// Both commands use this, so a child has the same shape in each. A braced list made up of pairs
// that begin with a string becomes a JSON object, which is how the nested settings come out as
// one.
json ChildJson(Family& family, const Child& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"avatar", c.avatar},
            {"folder", family.FolderOf(c).string()},
            {"settings",
             {{"musicVolume", c.settings.musicVolume},
              {"voiceVolume", c.settings.voiceVolume},
              {"capitals", c.settings.capitals},
              {"hintSeconds", c.settings.hintSeconds},
              {"homeOnly", c.settings.homeOnly},
              {"beginnerHelp", c.settings.beginnerHelp}}}};
}

// The array follows the order of kModes, while Index finds each mode's place in the saved results
// and counters.
json ModesJson(const GameData& data) {
    json modes = json::array();
    for (const ModeRow& row : kModes) {
        const auto& results = data.results[Index(row.mode)];
        int levels = LevelCount(row.mode), stars = 0;
        json perLevel = json::array();
        // Runs to LevelCount, not to the size of the results, so each mode's results need at least
        // that many entries.
        for (int l = 0; l < levels; ++l) {
            perLevel.push_back(results[static_cast<size_t>(l)]);
            stars += results[static_cast<size_t>(l)];
        }
        // A level counts for three stars at most: with 10 levels, of which two hold 3 and 2 and
        // the rest 0, `stars` is 5 and `mostStars` 30.
        modes.push_back({{"mode", std::string(row.flag)},
                         {"title", std::string(row.title)},
                         {"unlockCounter", data.counters[Index(row.mode)]},
                         {"stars", stars},
                         {"mostStars", 3 * levels},
                         {"levels", perLevel}});
    }
    return modes;
}

}  // namespace

int RunChildrenCommand(const std::vector<std::string>& words, const std::string& defaultDir,
                       std::ostream& out, std::ostream& err) {
    std::vector<std::string> args = words;
    std::string saveDir = defaultDir;
    if (!TakeSaveDir(args, saveDir, err)) return 2;
    // Just one word may be left, so an unknown option after `list` also ends in the usage line.
    if (args.size() != 1 || args[0] != "list") {
        err << "usage: zorva children list [--save-dir DIR]\n";
        return 2;
    }
    try {
        Family family(saveDir);
        json list = json::array();
        for (const Child& c : family.Children())
            list.push_back(ChildJson(family, c));
        json doc = {{"saveDir", saveDir}, {"children", list}};
        // The key is there only when the family reports a problem; the children are still printed
        // and the status stays 0.
        if (!family.problem().empty()) doc["problem"] = family.problem();
        out << Shown(doc) << "\n";
        return 0;
    } catch (const std::exception& e) {
        err << "zorva: " << e.what() << "\n";
        return 1;
    }
}

int RunProgressCommand(const std::vector<std::string>& words, const std::string& defaultDir,
                       std::ostream& out, std::ostream& err) {
    std::vector<std::string> args = words;
    std::string saveDir = defaultDir;
    if (!TakeSaveDir(args, saveDir, err)) return 2;
    if (args.size() != 2 || args[0] != "show") {
        err << "usage: zorva progress show CHILD [--save-dir DIR]   (CHILD: an id or a name)\n";
        return 2;
    }
    try {
        Family family(saveDir);
        auto child = family.Find(args[1]);
        if (!child) {
            err << "zorva: no child \"" << Escaped(args[1]) << "\" (see zorva children list)\n";
            // Status 1, not 2: the words were well formed, but this save folder has no such child.
            return 1;
        }
        fs::path folder = family.FolderOf(*child);
        json doc = {{"child", ChildJson(family, *child)}};
        // Has its own try so that an unreadable save costs only the modes: the error goes into the
        // document and the history still follows.
        try {
            auto data = ReadSaveFile((folder / SaveFile::kFileName).string());
            // Without a save, a default GameData gives the same list of modes, and `save` tells it
            // apart from a real one.
            doc["modes"] = ModesJson(data.value_or(GameData{}));
            if (!data) doc["save"] = "none yet";
        } catch (const std::exception& e) {
            doc["save"] = std::string("unreadable: ") + e.what();
        }
        // Only read: a command that looks must not make a file where there was none.
        fs::path historyFile = folder / History::kFileName;
        // An error from this check or from History reaches the outer catch and fails the whole
        // command, unlike an unreadable save.
        if (fs::exists(historyFile)) {
            History history(historyFile.string(), UtcNow());
            json letters = json::array(), confusions = json::array(), slow = json::array(),
                 days = json::array();
            for (const LetterTrouble& t : history.Letters())
                letters.push_back({{"letter", t.letter}, {"asked", t.asked}, {"wrong", t.wrong}});
            // The pair becomes one string: b and d give "b d".
            for (const Confusion& c : history.Confusions(kMostConfusions))
                confusions.push_back({{"letters", c.a + " " + c.b}, {"count", c.count}});
            for (const SlowWord& w : history.SlowestWords(kMostSlowWords))
                slow.push_back({{"word", w.word}, {"seconds", w.seconds}, {"plays", w.plays}});
            for (const Day& d : history.RecentDays(kRecentDays))
                days.push_back({{"date", d.date},
                                {"levels", d.levels},
                                {"stars", d.stars},
                                {"wrongTaps", d.wrong}});
            doc["history"] = {{"levelsPlayed", history.LevelsPlayed()},
                              {"letters", letters},
                              {"confusions", confusions},
                              {"slowestWords", slow},
                              {"recentDays", days}};
            // Must come after the assignment above, which replaces the whole history object.
            if (!history.problem().empty()) doc["history"]["problem"] = history.problem();
        } else {
            // Here the lists are left out, not empty, so a reader of the JSON must not count on
            // them.
            doc["history"] = {{"levelsPlayed", 0}};
        }
        out << Shown(doc) << "\n";
        return 0;
    } catch (const std::exception& e) {
        err << "zorva: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace zorva
