// The children who play on this device, their pictures and their settings, in
// `family.db` in the save folder. Each child's save file and history live in a folder
// of its own: the first child's is the save folder itself, so a save made before there
// were children is that child's, untouched; later children get `children/<id>/`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "store/Database.hpp"
#include "store/SqliteFile.hpp"

namespace zorva {

// What a parent may change for one child; every default is the game as it ships.
struct ChildSettings {
    double musicVolume = 1;  // 0 to 1; the mute button still silences both
    double voiceVolume = 1;
    bool capitals = false;  // the word and the tiles in capital letters
    int hintSeconds = 30;   // until the hint blinks: 10, 20, 30, or 0 for never
    bool homeOnly = false;  // the back key goes home instead of offering to quit
    // Extra help for beginners: a wrong tap wobbles its tile, and the whole word is said
    // once more after the last praise, before the end panel opens.
    bool beginnerHelp = false;
    // The language the child plays in, by its code; one not installed plays English.
    std::string language = "en";

    bool operator==(const ChildSettings&) const = default;
};

struct Child {
    int64_t id = 0;
    std::string name;
    std::string avatar;  // one of Family::Avatars()
    std::string folder;  // "children/<id>", or empty for the save folder itself
    ChildSettings settings;
};

// A name or picture the family's rules refuse; what() says why, for a parent to read.
class FamilyError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Family {
  public:
    static constexpr const char* kFileName = "family.db";
    static constexpr size_t kMostNameLetters = 20;
    static const std::vector<std::string>& Avatars();
    static bool ValidSettings(const ChildSettings& s);

    // Opens the family of a save folder (creating the folder's file, and the first child,
    // on the first start). A damaged file is moved aside and made anew with what can still
    // be read of it (children, word lists and their words), the children it lost coming back
    // from their folders; problem() says what came back. `committed`, if given, is told of every
    // write and must outlive the family.
    explicit Family(std::filesystem::path saveDir, const Committed* committed = nullptr);

    // What was moved aside when the file was found damaged; empty once a later change
    // was written.
    const std::string& problem() const { return file_->problem(); }
    // The children whose folder or picture in the file is of a form the game never
    // writes, and how each was mended (they play in the folder the game would have made,
    // or are shown with the first picture); the file itself is left as it is. Also part
    // of problem().
    const std::string& damagedRows() const { return damagedRows_; }
    std::vector<Child> Children();
    std::optional<Child> Find(int64_t id);
    // By id ("2") or by name, ignoring case.
    std::optional<Child> Find(const std::string& idOrName);

    Child Add(const std::string& name, const std::string& avatar);
    void Rename(int64_t id, const std::string& name);
    void SetAvatar(int64_t id, const std::string& avatar);
    void SetSettings(int64_t id, const ChildSettings& settings);
    // Moves the child's files into `removed/<id>-<time>/` and forgets the child; the
    // last child cannot be removed. Returns where the files went.
    std::filesystem::path Remove(int64_t id);

    // The file's connection, for the other records kept in family.db (the word lists).
    Database& database() { return *db_; }
    const std::filesystem::path& saveDir() const { return saveDir_; }

    // The child's folder, where its Zorva.dat and history.db are.
    std::filesystem::path FolderOf(const Child& child) const;

  private:
    std::string Salvage(const std::filesystem::path& damaged);
    bool NameTaken(const std::string& name);
    void Rebuild();
    std::string CheckedName(const std::string& name, int64_t except);

    std::filesystem::path saveDir_;
    std::unique_ptr<SqliteFile> file_;
    Database* db_;  // the file's
    std::string damagedRows_;
};

}  // namespace zorva
