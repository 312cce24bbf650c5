#include "model/Family.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "TestGame.hpp"
#include "model/WordLists.hpp"
#include "store/Database.hpp"

namespace zorva {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A save made before there were children stays where it is, as the first child's.
TEST(Family, TheFirstStartMakesOneChildOnTheSaveFolderAndLeavesItsSaveAlone) {
    test::TempDir dir;
    std::ofstream(dir / "Zorva.dat", std::ios::binary) << "saved progress";
    Family family(dir.path());
    auto children = family.Children();
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(family.FolderOf(children[0]), fs::path(dir.path()));
    EXPECT_EQ(children[0].settings, ChildSettings{});
    EXPECT_EQ(Bytes(dir / "Zorva.dat"), "saved progress");
    // Opened again, nothing is added.
    EXPECT_EQ(Family(dir.path()).Children().size(), 1u);
}

// Looking changes nothing on disk: a family's file that is up to date is only read when it
// is opened and its children and lists are listed, so a read-only folder can be looked at.
TEST(Family, OpeningAndListingAFamilyWritesNothing) {
    test::TempDir dir;
    {
        Family family(dir.path());
        family.Add("Mia", Family::Avatars()[1]);
        WordLists(family).Add("Week 1", {"cat", "dog"});
    }
    const std::string before = Bytes(dir / Family::kFileName);
    {
        Family family(dir.path());
        EXPECT_EQ(family.Children().size(), 2u);
        EXPECT_EQ(WordLists(family).Lists().size(), 1u);
        EXPECT_EQ(family.problem(), "");
    }
    EXPECT_EQ(Bytes(dir / Family::kFileName), before) << "opening the family wrote to its file";
}

// A family file written before children had extra help for beginners: it opens, every
// child keeps its settings with that help off, and the help is then stored per child.
TEST(Family, AnOlderFileKeepsItsChildrenWithExtraHelpOff) {
    test::TempDir dir;
    {
        Database db(dir / Family::kFileName);
        db.Exec(R"(
  CREATE TABLE children(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    avatar TEXT NOT NULL,
    folder TEXT NOT NULL,
    music_volume REAL NOT NULL DEFAULT 1,
    voice_volume REAL NOT NULL DEFAULT 1,
    capitals INTEGER NOT NULL DEFAULT 0,
    hint_seconds INTEGER NOT NULL DEFAULT 30,
    home_only INTEGER NOT NULL DEFAULT 0);
  CREATE TABLE lists(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    picture TEXT NOT NULL DEFAULT '');
  CREATE TABLE list_words(
    list_id INTEGER NOT NULL REFERENCES lists(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    word TEXT NOT NULL,
    picture TEXT NOT NULL DEFAULT '',
    PRIMARY KEY(list_id, position),
    UNIQUE(list_id, word));
  INSERT INTO children(id, name, avatar, folder, capitals, hint_seconds, home_only)
    VALUES (1, 'Mia', 'fox', '', 1, 10, 1), (2, 'Leo', 'owl', 'children/2', 0, 30, 0);)");
        db.SetUserVersion(3);
    }
    Family family(dir.path());
    EXPECT_EQ(family.problem(), "");
    auto children = family.Children();
    ASSERT_EQ(children.size(), 2u);
    const ChildSettings mia{1, 1, true, 10, true, false};
    EXPECT_EQ(children[0].settings, mia);
    EXPECT_EQ(children[1].settings, ChildSettings{});

    ChildSettings helped = children[1].settings;
    helped.beginnerHelp = true;
    family.SetSettings(children[1].id, helped);
    EXPECT_TRUE(Family(dir.path()).Find(children[1].id)->settings.beginnerHelp);
    EXPECT_FALSE(Family(dir.path()).Find(children[0].id)->settings.beginnerHelp);
}

TEST(Family, ChildrenAreAddedRenamedAndFoundWithinTheRules) {
    test::TempDir dir;
    Family family(dir.path());
    Child mia = family.Add("  Mia ", "fox");
    EXPECT_EQ(mia.name, "Mia");
    EXPECT_EQ(family.FolderOf(mia), fs::path(dir / "children/2"));
    EXPECT_TRUE(fs::is_directory(family.FolderOf(mia)));
    EXPECT_EQ(family.Find("mia")->id, mia.id);
    EXPECT_EQ(family.Find("2")->name, "Mia");
    EXPECT_FALSE(family.Find("Noah"));

    struct Case {
        const char* name;
        const char* avatar;
    };
    const Case refused[] = {
        {"", "cat"},
        {"   ", "cat"},
        {"MIA", "cat"},
        {"Ben", "robot"},
        {"Ab\ncd", "cat"},
        {"abcdefghijklmnopqrstu", "cat"},
        // Bytes that are not UTF-8 would break every listing of the family; a carriage
        // return or a bidirectional control would change how it, or what follows, is shown.
        {"Mi\xFF"
         "a",
         "cat"},
        {"Mi\xC3", "cat"},
        {"Mi\ra", "cat"},
        {"\xE2\x80\xAE"
         "aiM",
         "cat"},
        {"Mia\xE2\x81\xA6", "cat"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(family.Add(c.name, c.avatar), FamilyError);
    }
    EXPECT_EQ(family.Children().size(), 2u);
    // Twenty letters is the most, counted as letters, not bytes.
    EXPECT_NO_THROW(family.Add("Zoë Émilie Ångström", "owl"));
    family.Rename(mia.id, "Mia Rose");
    EXPECT_EQ(family.Find(mia.id)->name, "Mia Rose");
    EXPECT_THROW(family.Rename(mia.id, "player 1"), FamilyError);
    EXPECT_THROW(family.Rename(mia.id, "Mia\xFF"), FamilyError);
    EXPECT_EQ(family.Find(mia.id)->name, "Mia Rose");

    ChildSettings quiet;
    quiet.musicVolume = 0.25;
    quiet.capitals = true;
    quiet.hintSeconds = 0;
    quiet.homeOnly = true;
    family.SetSettings(mia.id, quiet);
    EXPECT_EQ(Family(dir.path()).Find(mia.id)->settings, quiet);
    quiet.hintSeconds = 15;
    EXPECT_THROW(family.SetSettings(mia.id, quiet), FamilyError);
}

TEST(Family, RemovingAChildKeepsACopyOfItsFilesAndTheLastChildStays) {
    test::TempDir dir;
    Family family(dir.path());
    Child first = family.Children()[0];
    std::ofstream(dir / "Zorva.dat") << "first's save";
    std::ofstream(dir / "notes.txt") << "not a child's";
    Child ben = family.Add("Ben", "bear");
    std::ofstream(family.FolderOf(ben) / "Zorva.dat") << "ben's save";

    fs::path kept = family.Remove(ben.id);
    EXPECT_EQ(Bytes(kept / "Zorva.dat"), "ben's save");
    EXPECT_FALSE(fs::exists(dir / "children/2"));
    EXPECT_FALSE(family.Find(ben.id));
    EXPECT_THROW(family.Remove(first.id), FamilyError);

    // The first child's files move out of the save folder; nothing else there does.
    family.Add("Ada", "owl");
    kept = family.Remove(first.id);
    EXPECT_EQ(Bytes(kept / "Zorva.dat"), "first's save");
    EXPECT_FALSE(fs::exists(dir / "Zorva.dat"));
    EXPECT_TRUE(fs::exists(dir / "notes.txt"));
    // A new child never takes a removed child's folder name while it is on disk.
    EXPECT_EQ(family.Add("Cy", "cat").folder, "children/4");
}

TEST(Family, ADamagedListIsKeptAsideAndRebuiltFromTheChildrensFolders) {
    test::TempDir dir;
    {
        Family family(dir.path());
        family.Add("Mia", "fox");
        family.Add("Ben", "bear");
    }
    std::ofstream(dir / "family.db", std::ios::trunc) << "garbage, not a database";
    Family family(dir.path());
    EXPECT_NE(family.problem().find("family.db.damaged-"), std::string::npos) << family.problem();
    EXPECT_NE(family.problem().find("nothing could be read back"), std::string::npos);
    auto children = family.Children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[1].folder, "children/2");
    EXPECT_EQ(children[2].folder, "children/3");
}

// Overwrites one leaf page in the middle of a table's tree, as a torn write would leave it.
void DamageALeafOf(const fs::path& file, const std::string& table) {
    int64_t root = 0;
    {
        Database db(file.string());
        Database::Statement s(db, "SELECT rootpage FROM sqlite_master WHERE name = ?");
        s.Bind(table);
        ASSERT_TRUE(s.Step());
        root = s.Int(0);
    }
    std::string bytes = Bytes(file);
    auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const size_t page = at(16) << 8 | at(17);
    const size_t head = static_cast<size_t>(root - 1) * page;
    ASSERT_EQ(at(head), 0x05) << "the table fits one page: make it longer";
    const size_t cells = at(head + 3) << 8 | at(head + 4);
    const size_t middle = head + 12 + 2 * (cells / 2);
    const size_t cell = head + (at(middle) << 8 | at(middle + 1));
    const size_t leaf = (at(cell) << 24 | at(cell + 1) << 16 | at(cell + 2) << 8 | at(cell + 3));
    bytes.replace((leaf - 1) * page, page, std::string(page, '\xff'));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// What a damaged family file still holds comes back: its children with their pictures and
// settings, its word lists under their own ids, their words before and after the damage.
TEST(Family, WhatADamagedFileStillHoldsIsReadBackAndWhatIsLostIsTold) {
    test::TempDir dir;
    ChildSettings quiet;
    quiet.musicVolume = 0.25;
    quiet.hintSeconds = 10;
    quiet.beginnerHelp = true;
    {
        Family family(dir.path());
        Child mia = family.Add("Mia", "fox");
        family.SetSettings(mia.id, quiet);
        family.Add("Ben", "bear");
        WordLists lists(family);
        for (int i = 0; i < 60; ++i) {
            std::vector<std::string> words;
            for (int j = 0; j < 20; ++j)
                words.push_back(std::string("w") + static_cast<char>('a' + i % 26) +
                                static_cast<char>('a' + i / 26) + static_cast<char>('a' + j));
            lists.Add("List " + std::to_string(i), words);
        }
    }
    DamageALeafOf(dir / "family.db", "list_words");

    Family family(dir.path());
    const std::string& told = family.problem();
    EXPECT_NE(told.find("family.db.damaged-"), std::string::npos) << told;
    EXPECT_NE(told.find("read back: 3 children, 60 word lists of"), std::string::npos) << told;
    EXPECT_NE(told.find("the rest is lost"), std::string::npos) << told;

    auto children = family.Children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[1].name, "Mia");
    EXPECT_EQ(children[1].avatar, "fox");
    EXPECT_EQ(children[1].settings, quiet);
    EXPECT_EQ(children[1].folder, "children/2");
    EXPECT_EQ(children[2].name, "Ben");

    WordLists lists(family);
    auto kept = lists.Lists();
    ASSERT_EQ(kept.size(), 60u);
    EXPECT_EQ(kept.front().name, "List 0");
    EXPECT_EQ(kept.back().id, 60);
    EXPECT_EQ(kept.front().words.size(), 20u);
    EXPECT_EQ(kept.back().words.size(), 20u);
    EXPECT_EQ(kept.back().words.front(), "whca");
    size_t words = 0;
    for (const WordList& l : kept)
        words += l.words.size();
    EXPECT_LT(words, 1200u);
    EXPECT_NE(told.find(" of " + std::to_string(words) + " words;"), std::string::npos) << told;
    // What came back is written again: a new list takes an id of its own.
    EXPECT_EQ(lists.Add("New", {"cat"}).id, 61);
}

// A child's folder and picture in the file are only ever of the forms the game writes: a
// row with another (written there by something else) never takes the child's files out of
// the save folder, nor names another file for a picture. The child plays on in the folder
// the game would have made; the file is left as it is, and the family says so.
TEST(Family, AFolderOrPictureOfAnotherFormInTheFileStaysInsideTheSaveFolder) {
    test::TempDir top;
    const fs::path save = fs::path(top.path()) / "save",
                   outside = fs::path(top.path()) / "elsewhere";
    fs::create_directories(outside);
    struct Case {
        std::string folder, avatar;
        fs::path playsIn;  // relative to the save folder
    };
    const Case cases[] = {
        {"..", "fox", "children/2"},
        {outside.string(), "fox", "children/2"},
        {"children/2/../..", "fox", "children/2"},
        {"children/../../elsewhere", "fox", "children/2"},
        {"./children/2", "fox", "children/2"},
        {"children/3", "fox", "children/2"},  // another child's
        {"children/2", "../../../../etc/passwd", "children/2"},
        {"children/2", "Fox", "children/2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder + " " + c.avatar);
        fs::remove_all(save);
        std::ofstream(outside / "Zorva.dat") << "not the child's";
        {
            Family family(save.string());
            family.Add("Mia", "owl");
            Database::Statement s(family.database(),
                                  "UPDATE children SET folder = ?, avatar = ? WHERE id = 2");
            s.Bind(c.folder).Bind(c.avatar).Run();
        }
        Family family(save.string());
        Child mia = *family.Find(int64_t{2});
        EXPECT_EQ(family.FolderOf(mia), save / c.playsIn);
        EXPECT_EQ(family.Children()[1].folder, mia.folder);
        EXPECT_TRUE(std::find(Family::Avatars().begin(), Family::Avatars().end(), mia.avatar) !=
                    Family::Avatars().end())
            << mia.avatar;
        EXPECT_NE(family.damagedRows().find("Mia's"), std::string::npos) << family.damagedRows();
        EXPECT_NE(family.problem().find(family.damagedRows()), std::string::npos);
        // Removing her moves nothing from outside.
        family.Remove(mia.id);
        EXPECT_EQ(Bytes(outside / "Zorva.dat"), "not the child's");
        EXPECT_TRUE(fs::exists(top.path()));
    }
    // The first child's own form is the save folder itself.
    fs::remove_all(save);
    {
        Family family(save.string());
        Database::Statement s(family.database(), "UPDATE children SET folder = '/' WHERE id = 1");
        s.Run();
    }
    Family family(save.string());
    EXPECT_EQ(family.FolderOf(family.Children()[0]), save);
    // A sound family says nothing.
    fs::remove_all(save);
    Family(save.string()).Add("Ben", "bear");
    EXPECT_EQ(Family(save.string()).damagedRows(), "");
}

}  // namespace
}  // namespace zorva
