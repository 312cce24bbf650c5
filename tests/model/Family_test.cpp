#include "model/Family.hpp"

#include <gtest/gtest.h>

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
        {"", "cat"},      {"   ", "cat"},    {"MIA", "cat"},
        {"Ben", "robot"}, {"Ab\ncd", "cat"}, {"abcdefghijklmnopqrstu", "cat"},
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
    auto children = family.Children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[1].folder, "children/2");
    EXPECT_EQ(children[2].folder, "children/3");
}

}  // namespace
}  // namespace zorva
