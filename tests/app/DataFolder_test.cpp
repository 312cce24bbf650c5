/*
 * Checks the search for the data folder against real folder trees built in temporary folders. The
 * cases expect places to be tried in order, relative ones to start from the binary's folder, and a
 * folder to count only if it holds the title scene. The last test asks for the folder of the test
 * binary itself.
 */
#include "app/DataFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TestGame.hpp"

namespace zorva {
namespace {

namespace fs = std::filesystem;

// Makes a data folder: one that holds the title scene.
void MakeData(const fs::path& dir) {
    fs::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes/TitleScene.scene") << "\n";
}

TEST(DataFolder, TheFirstPlaceHoldingTheTitleSceneWins) {
    // From usr/games the first place leads to usr/share/games/zorva; from src/build the second
    // leads to src/data.
    const std::vector<fs::path> places = {"../share/games/zorva", "../data"};
    struct Case {
        const char* what;
        std::vector<std::string> made;  // data folders made under the root
        std::vector<std::string> bare;  // folders made without a title scene
        const char* exe;                // the binary's folder under the root
        const char* want;               // the folder found under the root; "" for none
    };
    const Case cases[] = {
        {"installed", {"usr/share/games/zorva"}, {}, "usr/games", "usr/share/games/zorva"},
        {"build tree", {"src/data"}, {}, "src/build", "src/data"},
        {"installed before the build tree",
         {"p/share/games/zorva", "p/data"},
         {},
         "p/games",
         "p/share/games/zorva"},
        {"a folder without the title scene is passed over",
         {"p/data"},
         {"p/share/games/zorva/scenes"},
         "p/games",
         "p/data"},
        {"nowhere", {}, {"p/data"}, "p/games", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir root;
        // Paths compare by their text, so the root is resolved first in case the temporary folder
        // is reached through a symlink.
        const fs::path base = fs::canonical(root.path());
        for (const std::string& d : c.made)
            MakeData(base / d);
        for (const std::string& d : c.bare)
            fs::create_directories(base / d);
        fs::create_directories(base / c.exe);
        fs::path found = FindDataDir(base / c.exe, places);
        // An empty want must be told apart, as joining it to base would give a path under the root
        // instead of none.
        EXPECT_EQ(found, *c.want ? base / c.want : fs::path());
    }
}

TEST(DataFolder, UnknownBinaryFolderTriesOnlyAbsolutePlaces) {
    test::TempDir root;
    const fs::path data = fs::canonical(root.path()) / "data";
    MakeData(data);
    // The relative place comes first in the list and is passed over, as there is no folder to
    // start it from.
    EXPECT_EQ(FindDataDir({}, {"../data", data}), data);
    EXPECT_EQ(FindDataDir({}, {"../data"}), fs::path());
}

TEST(DataFolder, TheRunningBinaryHasAFolder) {
    fs::path dir = ExecutableDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_TRUE(fs::is_directory(dir));
}

}  // namespace
}  // namespace zorva
