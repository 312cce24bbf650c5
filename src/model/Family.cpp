#include "model/Family.hpp"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

#include "model/History.hpp"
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
};

// The family's file, in its folder made if need be.
std::string FileIn(const fs::path& saveDir) {
    std::error_code ec;
    fs::create_directories(saveDir, ec);
    return (saveDir / Family::kFileName).string();
}

const char* kColumns =
    "id, name, avatar, folder, music_volume, voice_volume, capitals, hint_seconds, home_only, "
    "beginner_help";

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
    return c;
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
           (h == 0 || h == 10 || h == 20 || h == 30);
}

Family::Family(fs::path saveDir, const Committed* committed)
    : saveDir_(std::move(saveDir)),
      file_(std::make_unique<SqliteFile>(FileIn(saveDir_), kMigrations, UtcNow(), committed)),
      db_(&file_->database()) {
    Database::Transaction t(*db_);
    Database::Statement count(*db_, "SELECT COUNT(*) FROM children");
    if (count.Step() && count.Int(0) == 0) Rebuild();
    t.Commit();
    if (const std::optional<SetAside>& aside = file_->setAside())
        file_->Report(
            "The list of children was damaged; it was made again from their folders "
            "and the old file kept as " +
            aside->Where());
}

// The first child plays on the save folder itself; any children's folders already on
// disk (a family file lost or damaged) come back under plain names.
void Family::Rebuild() {
    Database::Statement first(
        *db_, "INSERT INTO children(id, name, avatar, folder) VALUES (1, ?, ?, '')");
    first.Bind(std::string_view("Player 1")).Bind(Avatars()[0]).Run();
    std::error_code ec;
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
        if (id <= 1) continue;
        Database::Statement s(*db_,
                              "INSERT INTO children(id, name, avatar, folder) VALUES (?, ?, ?, ?)");
        s.Bind(id)
            .Bind("Player " + std::to_string(id))
            .Bind(Avatars()[static_cast<size_t>(id) % Avatars().size()])
            .Bind("children/" + std::to_string(id))
            .Run();
    }
}

std::vector<Child> Family::Children() {
    Database::Statement s(*db_, std::string("SELECT ") + kColumns + " FROM children ORDER BY id");
    std::vector<Child> out;
    while (s.Step())
        out.push_back(Read(s));
    return out;
}

std::optional<Child> Family::Find(int64_t id) {
    Database::Statement s(*db_, std::string("SELECT ") + kColumns + " FROM children WHERE id = ?");
    s.Bind(id);
    if (!s.Step()) return std::nullopt;
    return Read(s);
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
    if (std::any_of(name.begin(), name.end(),
                    [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
        throw FamilyError("a name is letters, digits and spaces");
    for (const Child& c : Children())
        if (c.id != except && Lower(c.name) == Lower(name))
            throw FamilyError("there is already a child called " + c.name);
    return name;
}

Child Family::Add(const std::string& rawName, const std::string& avatar) {
    const auto& avatars = Avatars();
    if (std::find(avatars.begin(), avatars.end(), avatar) == avatars.end())
        throw FamilyError("no such picture: " + avatar);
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
    const auto& avatars = Avatars();
    if (std::find(avatars.begin(), avatars.end(), avatar) == avatars.end())
        throw FamilyError("no such picture: " + avatar);
    Database::Statement s(*db_, "UPDATE children SET avatar = ? WHERE id = ?");
    s.Bind(avatar).Bind(id).Run();
}

void Family::SetSettings(int64_t id, const ChildSettings& st) {
    if (!ValidSettings(st)) throw FamilyError("settings out of range");
    Database::Statement s(*db_,
                          "UPDATE children SET music_volume = ?, voice_volume = ?, capitals = ?, "
                          "hint_seconds = ?, home_only = ?, beginner_help = ? WHERE id = ?");
    s.Bind(st.musicVolume)
        .Bind(st.voiceVolume)
        .Bind(int64_t{st.capitals})
        .Bind(int64_t{st.hintSeconds})
        .Bind(int64_t{st.homeOnly})
        .Bind(int64_t{st.beginnerHelp})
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
