#include "model/Family.hpp"

#include <algorithm>
#include <cctype>
#include <set>
#include <system_error>
#include <vector>

#include "core/Utf8.hpp"
#include "model/History.hpp"
#include "model/Language.hpp"
#include "progress/SaveFile.hpp"

namespace zorva {

namespace fs = std::filesystem;

namespace {

// Each step takes a file to its version. Only ever append.
const std::vector<Migration> kMigrations = {
    {1,
     R"(
  CREATE TABLE IF NOT EXISTS children(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    avatar TEXT NOT NULL,
    folder TEXT NOT NULL,
    music_volume REAL NOT NULL DEFAULT 1,
    voice_volume REAL NOT NULL DEFAULT 1,
    capitals INTEGER NOT NULL DEFAULT 0,
    hint_seconds INTEGER NOT NULL DEFAULT 30,
    home_only INTEGER NOT NULL DEFAULT 0);)",
     {}},
    // Teachers' word lists: a list's words in their order of play.
    {2,
     R"(
  CREATE TABLE lists(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    picture TEXT NOT NULL DEFAULT '');
  CREATE TABLE list_words(
    list_id INTEGER NOT NULL REFERENCES lists(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    word TEXT NOT NULL,
    PRIMARY KEY(list_id, position),
    UNIQUE(list_id, word));)",
     {}},
    // A word's own picture, picked by a parent: a shipped word picture, or empty for the
    // word's own picture if there is one, else a card of its first letter.
    {3,
     R"(
  ALTER TABLE list_words ADD COLUMN picture TEXT NOT NULL DEFAULT '';)",
     {}},
    // Extra help for beginners, off for every child already in the file.
    {4,
     R"(
  ALTER TABLE children ADD COLUMN beginner_help INTEGER NOT NULL DEFAULT 0;)",
     {}},
    // The language each child plays in, English for every child already in the file.
    {5,
     R"(
  ALTER TABLE children ADD COLUMN language TEXT NOT NULL DEFAULT 'en';)",
     {}},
};

// The family's file, in its folder made if need be.
std::string FileIn(const fs::path& saveDir) {
    std::error_code ec;
    fs::create_directories(saveDir, ec);
    return (saveDir / Family::kFileName).string();
}

const char* kColumns =
    "id, name, avatar, folder, music_volume, voice_volume, capitals, hint_seconds, home_only, "
    "beginner_help, language";

Child Read(const Database::Statement& s) {
    Child c;
    c.id = s.Int(0);
    c.name = s.Text(1);
    c.avatar = s.Text(2);
    c.folder = s.Text(3);
    c.settings.musicVolume = s.Real(4);
    c.settings.voiceVolume = s.Real(5);
    c.settings.capitals = s.Int(6) != 0;
    c.settings.hintSeconds = static_cast<int>(s.Int(7));
    c.settings.homeOnly = s.Int(8) != 0;
    c.settings.beginnerHelp = s.Int(9) != 0;
    c.settings.language = s.Text(10);
    return c;
}

// The forms of a child's folder the game writes: the save folder itself (the first
// child's), or children/<id>. Anything else in the file ("..", an absolute path,
// "children/2/../..") would take the child's files out of the save folder.
bool SoundFolder(const std::string& folder, int64_t id) {
    return folder.empty() || folder == "children/" + std::to_string(id);
}

bool KnownAvatar(const std::string& avatar) {
    const auto& avatars = Family::Avatars();
    return std::find(avatars.begin(), avatars.end(), avatar) != avatars.end();
}

// A row read from the file, with a folder or a picture of a form the game never writes
// taken as damaged: the child plays on in the folder the game would have made (the
// first child's being the save folder itself), or is shown with the first picture. What
// was mended, for a parent to read; empty when the row was sound.
std::string Mend(Child& c) {
    std::string said;
    const std::string name = Escaped(c.name);
    if (!SoundFolder(c.folder, c.id)) {
        std::string bad = Escaped(c.folder);
        c.folder = c.id == 1 ? "" : "children/" + std::to_string(c.id);
        said += name + "'s folder \"" + bad + "\" is not one the game makes; " + name +
                " plays in " + (c.folder.empty() ? "the save folder" : c.folder) + ". ";
    }
    if (!KnownAvatar(c.avatar)) {
        said += name + "'s picture \"" + Escaped(c.avatar) + "\" is none of the game's; the " +
                Family::Avatars()[0] + " is shown. ";
        c.avatar = Family::Avatars()[0];
    }
    return said;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Letters counted as a person reads them: UTF-8 continuation bytes do not count.
size_t Letters(const std::string& s) {
    return static_cast<size_t>(
        std::count_if(s.begin(), s.end(), [](unsigned char c) { return (c & 0xc0) != 0x80; }));
}

}  // namespace

const std::vector<std::string>& Family::Avatars() {
    static const std::vector<std::string> avatars = {"cat",  "dog",  "fox",  "owl",
                                                     "bear", "frog", "lion", "rabbit"};
    return avatars;
}

bool Family::ValidSettings(const ChildSettings& s) {
    auto volume = [](double v) { return v >= 0 && v <= 1; };
    int h = s.hintSeconds;
    return volume(s.musicVolume) && volume(s.voiceVolume) &&
           (h == 0 || h == 10 || h == 20 || h == 30) && Language::GoodCode(s.language);
}

Family::Family(fs::path saveDir, const Committed* committed)
    : saveDir_(std::move(saveDir)),
      file_(std::make_unique<SqliteFile>(FileIn(saveDir_), kMigrations, UtcNow(), committed)),
      db_(&file_->database()) {
    const std::optional<SetAside>& aside = file_->setAside();
    Database::Transaction t(*db_);
    std::string told;
    if (aside) told = Salvage(aside->moved[0]);
    Database::Statement count(*db_, "SELECT COUNT(*) FROM children");
    if (aside || (count.Step() && count.Int(0) == 0)) Rebuild();
    t.Commit();
    if (aside)
        file_->Report("The family's file was damaged and made again; " + told +
                      " (old file: " + aside->moved[0].filename().string() + ").");
    // Rows damaged in another way are mended as they are read, and said once here.
    Database::Statement rows(*db_,
                             std::string("SELECT ") + kColumns + " FROM children ORDER BY id");
    while (rows.Step()) {
        Child c = Read(rows);
        damagedRows_ += Mend(c);
    }
    if (!damagedRows_.empty()) {
        damagedRows_.pop_back();
        file_->Report(file_->problem().empty() ? damagedRows_
                                               : file_->problem() + " " + damagedRows_);
    }
}

namespace {

// A text read back from a damaged file, if it is one the game could have written.
bool Sound(const std::string& text) {
    return !text.empty() && ValidUtf8(text) &&
           std::none_of(text.begin(), text.end(),
                        [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

std::string Count(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

// Copies into the new file what the damaged one still holds: the children (names,
// pictures, settings; each child's folder follows from its id, as when it was added) and
// the word lists with their words, under their old ids, which their spoken words' folders
// and the histories name. Says what came back and whether anything could not; children
// it does not name come back from their folders (Rebuild).
std::string Family::Salvage(const fs::path& damaged) {
    std::vector<Child> children;
    struct Word {
        int64_t list, position;
        std::string word, picture;
    };
    struct List {
        int64_t id;
        std::string name, picture;
    };
    std::vector<List> lists;
    std::vector<Word> words;
    bool whole = true;
    try {
        Database old(damaged.string(), Database::Access::kAsItStands);
        const int64_t version = old.UserVersion();
        // Read as the file's own rows are (its folder is not taken: the id gives it), the
        // columns of later versions where the file has them.
        whole &= SalvageRows(old,
                             std::string("SELECT rowid, name, avatar, folder, music_volume, "
                                         "voice_volume, capitals, hint_seconds, home_only, ") +
                                 (version >= 4 ? "beginner_help" : "0") +
                                 (version >= 5 ? ", language" : ", 'en'") + " FROM children",
                             [&](const Database::Statement& r) { children.push_back(Read(r)); });
        // A file from before the lists has none to lose.
        Database::Statement hasLists(
            old, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'lists'");
        if (hasLists.Step() && hasLists.Int(0) > 0) {
            whole &= SalvageRows(old, "SELECT rowid, name, picture FROM lists",
                                 [&](const Database::Statement& r) {
                                     lists.push_back({r.Int(0), r.Text(1), r.Text(2)});
                                 });
            const bool wordPictures = version >= 3;
            whole &= SalvageRows(old,
                                 wordPictures ? "SELECT rowid, list_id, position, word, picture "
                                                "FROM list_words"
                                              : "SELECT rowid, list_id, position, word, '' "
                                                "FROM list_words",
                                 [&](const Database::Statement& r) {
                                     words.push_back({r.Int(1), r.Int(2), r.Text(3), r.Text(4)});
                                 });
        }
    } catch (const DatabaseError&) {
        return "nothing could be read back, the word lists are lost";
    }

    size_t keptChildren = 0, keptLists = 0, keptWords = 0;
    const auto& avatars = Avatars();
    for (Child& c : children) {
        if (c.id <= 0 || !Sound(c.name)) {
            whole = false;
            continue;
        }
        try {
            c.name = CheckedName(c.name, 0);
        } catch (const FamilyError&) {
            whole = false;
            continue;
        }
        if (std::find(avatars.begin(), avatars.end(), c.avatar) == avatars.end())
            c.avatar = avatars[static_cast<size_t>(c.id) % avatars.size()];
        if (!ValidSettings(c.settings)) c.settings = ChildSettings{};
        Database::Statement s(*db_,
                              "INSERT INTO children(id, name, avatar, folder) VALUES (?, ?, ?, ?)");
        s.Bind(c.id)
            .Bind(c.name)
            .Bind(c.avatar)
            .Bind(c.id == 1 ? std::string() : "children/" + std::to_string(c.id))
            .Run();
        SetSettings(c.id, c.settings);
        ++keptChildren;
    }
    std::set<int64_t> listIds;
    for (const List& l : lists) {
        Database::Statement s(*db_,
                              "INSERT OR IGNORE INTO lists(id, name, picture) VALUES (?, ?, ?)");
        if (l.id <= 0 || !Sound(l.name)) {
            whole = false;
            continue;
        }
        s.Bind(l.id).Bind(l.name).Bind(l.picture).Run();
        if (db_->Changes() == 0) {
            whole = false;
            continue;
        }
        listIds.insert(l.id);
        ++keptLists;
    }
    for (const Word& w : words) {
        if (!listIds.count(w.list) || !Sound(w.word)) {
            whole = false;
            continue;
        }
        Database::Statement s(*db_,
                              "INSERT OR IGNORE INTO list_words(list_id, position, word, picture) "
                              "VALUES (?, ?, ?, ?)");
        s.Bind(w.list).Bind(w.position).Bind(w.word).Bind(w.picture).Run();
        keptWords += static_cast<size_t>(db_->Changes());
    }
    std::string told = "read back: " + Count(keptChildren, "child", "children") + ", " +
                       Count(keptLists, "word list", "word lists") + " of " +
                       Count(keptWords, "word", "words");
    return whole ? told : told + "; the rest is lost";
}

// The first child plays on the save folder itself; any children's folders on disk that
// the file does not name (a family file lost or damaged) come back under plain names. The
// first child comes back too when the file names nobody or the save folder holds its files.
void Family::Rebuild() {
    std::error_code ec;
    Database::Statement count(*db_, "SELECT COUNT(*) FROM children");
    if ((count.Step() && count.Int(0) == 0) || fs::exists(saveDir_ / SaveFile::kFileName, ec) ||
        fs::exists(saveDir_ / History::kFileName, ec)) {
        Database::Statement first(
            *db_, "INSERT OR IGNORE INTO children(id, name, avatar, folder) VALUES (1, ?, ?, '')");
        first.Bind(std::string_view("Player 1")).Bind(Avatars()[0]).Run();
    }
    std::vector<int64_t> ids;
    for (const auto& entry : fs::directory_iterator(saveDir_ / "children", ec)) {
        std::string name = entry.path().filename().string();
        if (!entry.is_directory() || name.empty() ||
            !std::all_of(name.begin(), name.end(),
                         [](unsigned char c) { return std::isdigit(c); }) ||
            name.size() > 9)
            continue;
        ids.push_back(std::stoll(name));
    }
    std::sort(ids.begin(), ids.end());
    for (int64_t id : ids) {
        if (id <= 1 || Find(id)) continue;
        // A salvaged child may already have the plain name.
        std::string name = "Player " + std::to_string(id);
        for (int n = 2; NameTaken(name); ++n)
            name = "Player " + std::to_string(id) + " (" + std::to_string(n) + ")";
        Database::Statement s(*db_,
                              "INSERT INTO children(id, name, avatar, folder) VALUES (?, ?, ?, ?)");
        s.Bind(id)
            .Bind(name)
            .Bind(Avatars()[static_cast<size_t>(id) % Avatars().size()])
            .Bind("children/" + std::to_string(id))
            .Run();
    }
}

bool Family::NameTaken(const std::string& name) {
    for (const Child& c : Children())
        if (Lower(c.name) == Lower(name)) return true;
    return false;
}

std::vector<Child> Family::Children() {
    Database::Statement s(*db_, std::string("SELECT ") + kColumns + " FROM children ORDER BY id");
    std::vector<Child> out;
    while (s.Step()) {
        out.push_back(Read(s));
        Mend(out.back());
    }
    return out;
}

std::optional<Child> Family::Find(int64_t id) {
    Database::Statement s(*db_, std::string("SELECT ") + kColumns + " FROM children WHERE id = ?");
    s.Bind(id);
    if (!s.Step()) return std::nullopt;
    Child c = Read(s);
    Mend(c);
    return c;
}

std::optional<Child> Family::Find(const std::string& idOrName) {
    if (!idOrName.empty() && idOrName.size() < 10 &&
        std::all_of(idOrName.begin(), idOrName.end(),
                    [](unsigned char c) { return std::isdigit(c); }))
        if (auto c = Find(std::stoll(idOrName))) return c;
    for (const Child& c : Children())
        if (Lower(c.name) == Lower(idOrName)) return c;
    return std::nullopt;
}

std::string Family::CheckedName(const std::string& raw, int64_t except) {
    size_t a = raw.find_first_not_of(" \t"), b = raw.find_last_not_of(" \t");
    std::string name = a == std::string::npos ? "" : raw.substr(a, b - a + 1);
    if (name.empty()) throw FamilyError("a child needs a name");
    if (Letters(name) > kMostNameLetters)
        throw FamilyError("a name has at most " + std::to_string(kMostNameLetters) + " letters");
    // Bytes that are not UTF-8 would break every listing of the family (JSON holds only
    // UTF-8); control and bidirectional control characters would change how it is shown.
    if (!ShowableText(name)) throw FamilyError("a name is letters, digits and spaces");
    for (const Child& c : Children())
        if (c.id != except && Lower(c.name) == Lower(name))
            throw FamilyError("there is already a child called " + Escaped(c.name));
    return name;
}

Child Family::Add(const std::string& rawName, const std::string& avatar) {
    if (!KnownAvatar(avatar)) throw FamilyError("no such picture: " + Escaped(avatar));
    Database::Transaction t(*db_);
    std::string name = CheckedName(rawName, 0);
    // Ids are never given twice, so a removed child's id (and its kept copy) stays its own.
    Database::Statement next(*db_,
                             "SELECT MAX(seq) + 1 FROM sqlite_sequence WHERE name = 'children'");
    next.Step();
    int64_t id = std::max<int64_t>(next.Int(0), 2);
    // Nor is a folder that is still on disk for some other reason.
    std::error_code ec;
    while (fs::exists(saveDir_ / "children" / std::to_string(id), ec))
        ++id;
    fs::path folder = fs::path("children") / std::to_string(id);
    fs::create_directories(saveDir_ / folder, ec);
    if (ec) throw FamilyError("cannot make the child's folder: " + ec.message());
    Database::Statement s(*db_,
                          "INSERT INTO children(id, name, avatar, folder) VALUES (?, ?, ?, ?)");
    s.Bind(id).Bind(name).Bind(avatar).Bind(folder.string()).Run();
    t.Commit();
    return *Find(id);
}

void Family::Rename(int64_t id, const std::string& rawName) {
    Database::Transaction t(*db_);
    std::string name = CheckedName(rawName, id);
    Database::Statement s(*db_, "UPDATE children SET name = ? WHERE id = ?");
    s.Bind(name).Bind(id).Run();
    t.Commit();
}

void Family::SetAvatar(int64_t id, const std::string& avatar) {
    if (!KnownAvatar(avatar)) throw FamilyError("no such picture: " + Escaped(avatar));
    Database::Statement s(*db_, "UPDATE children SET avatar = ? WHERE id = ?");
    s.Bind(avatar).Bind(id).Run();
}

void Family::SetSettings(int64_t id, const ChildSettings& st) {
    if (!ValidSettings(st)) throw FamilyError("settings out of range");
    Database::Statement s(*db_,
                          "UPDATE children SET music_volume = ?, voice_volume = ?, capitals = ?, "
                          "hint_seconds = ?, home_only = ?, beginner_help = ?, language = ? "
                          "WHERE id = ?");
    s.Bind(st.musicVolume)
        .Bind(st.voiceVolume)
        .Bind(int64_t{st.capitals})
        .Bind(int64_t{st.hintSeconds})
        .Bind(int64_t{st.homeOnly})
        .Bind(int64_t{st.beginnerHelp})
        .Bind(st.language)
        .Bind(id)
        .Run();
}

fs::path Family::Remove(int64_t id) {
    auto child = Find(id);
    if (!child) throw FamilyError("no child " + std::to_string(id));
    if (Children().size() <= 1) throw FamilyError("the last child cannot be removed");
    fs::path backup = saveDir_ / "removed" / (std::to_string(id) + "-" + FileStamp(UtcNow()));
    std::error_code ec;
    fs::create_directories(backup, ec);
    if (ec) throw FamilyError("cannot keep a copy of the child's files: " + ec.message());
    fs::path folder = FolderOf(*child);
    // The save folder itself holds other things too: only the child's own files move.
    for (const char* file : {SaveFile::kFileName, History::kFileName}) {
        fs::path from = folder / file;
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, backup / file, ec);
        if (ec) throw FamilyError("cannot keep a copy of " + from.string() + ": " + ec.message());
    }
    if (!child->folder.empty())
        fs::remove(folder, ec);  // empty now, unless the parent put things there
    Database::Statement s(*db_, "DELETE FROM children WHERE id = ?");
    s.Bind(id).Run();
    return backup;
}

fs::path Family::FolderOf(const Child& child) const {
    return child.folder.empty() ? saveDir_ : saveDir_ / child.folder;
}

}  // namespace zorva
