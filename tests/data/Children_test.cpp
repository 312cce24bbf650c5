// Children sharing the game, on the shipped scenes: "who is playing?" comes up at the
// start only when two or more children are there, and each child's play goes to that
// child's own save file.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "ShippedGame.hpp"
#include "model/Family.hpp"
#include "play/HistoryRecorder.hpp"
#include "progress/SaveFile.hpp"
#include "screens/ChildButton.hpp"

namespace zorva {
namespace {

using test::ShippedGame;

namespace fs = std::filesystem;

bool MenuOpen(ShippedGame& game, const std::string& panel) {
    return game.StepUntil([&] { return game.Get<Animator>(panel).CurrentStateName() == "Open"; },
                          2);
}

// From the main menu into level 1 of a mode, won, and back to the menu.
void WinLevel1(ShippedGame& game, const std::string& panel, const std::string& modeButton,
               const std::string& scene) {
    ASSERT_TRUE(MenuOpen(game, "Modes"));
    if (panel == "Bonus") {
        game.Frames(1);
        game.Tap("Modes/ToBonus");
        ASSERT_TRUE(MenuOpen(game, "Bonus"));
    }
    game.Frames(1);
    game.Tap(modeButton);
    game.Tap("Grid/Level1");
    ASSERT_EQ(game.engine.sceneName(), scene) << game.Log();
    ASSERT_NO_FATAL_FAILURE(game.Win());
    game.Tap("EndPanel/Menu");
    ASSERT_TRUE(game.UntilScene("MainMenuScene")) << game.Log();
}

TEST(Children, WhoIsPlayingComesUpOnlyWithTwoOrMoreChildren) {
    struct Case {
        const char* name;
        std::vector<std::string> added;  // children added to the first one
        const char* opens;
    };
    for (const Case& c : {Case{"a first start", {}, "MainMenuScene"},
                          Case{"one child in the family's file", {"-"}, "MainMenuScene"},
                          Case{"two children", {"Sam"}, "ChildrenScene"},
                          Case{"three children", {"Sam", "Ada"}, "ChildrenScene"}}) {
        SCOPED_TRACE(c.name);
        ShippedGame game;
        size_t count = 1;
        if (!c.added.empty()) {
            Family family(game.save.path());
            for (const std::string& name : c.added)
                if (name != "-") family.Add(name, "fox"), ++count;
        }
        game.Boot();
        ASSERT_TRUE(game.StepUntil([&] { return game.engine.sceneName() != "TitleScene"; }, 10));
        EXPECT_EQ(game.engine.sceneName(), c.opens);
        if (c.added.empty()) {
            EXPECT_FALSE(fs::exists(game.save / Family::kFileName))
                << "a first start makes no file";
        }
        if (game.engine.sceneName() == "ChildrenScene") {
            EXPECT_EQ(game.All<ChildButton>().size(), count);
            EXPECT_TRUE(game.Obj("Children/Child1").shown());
        } else {
            game.Frames(1);
            EXPECT_FALSE(game.Obj("Who").shown());
        }
        EXPECT_EQ(game.Log(), "");
    }
}

// However many children there are, their buttons' rows stand in the middle of the place
// the screen has for them: up to four big buttons a row, six smaller ones with more.
TEST(Children, TheButtonsRowsStandInTheMiddleOfTheirPlace) {
    struct Case {
        size_t children;
        Vec2 first, last;  // the first and the last child's button
        float height;      // of the rows together
    } cases[] = {
        {2, {503, 420}, {777, 420}, 270},
        {5, {229, 273}, {229, 567}, 564},
        {10, {80, 283}, {752, 557}, 524},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.children << " children");
        ShippedGame game;
        {
            Family family(game.save.path());
            for (size_t i = 1; i < c.children; ++i)
                family.Add(std::string("Child ") + static_cast<char>('a' + i), "fox");
        }
        game.Boot();
        ASSERT_TRUE(game.UntilScene("ChildrenScene")) << game.Log();
        game.Frames(1);
        EXPECT_EQ(game.Obj("Children/Child1").position, c.first);
        EXPECT_EQ(game.Obj("Children/Child" + std::to_string(c.children)).position, c.last);
        EXPECT_EQ(game.Get<LayoutRect>("Children").size, (Vec2{1200, c.height}));
    }
}

// The place holds two rows; a family file with more children than that (the corner adds
// up to ten, the file holds any number) is shown a page at a time, never one button over
// another, and every child can be picked.
TEST(Children, MoreChildrenThanTwoRowsComeAPageAtATime) {
    struct Case {
        int children;
        std::vector<size_t> pages;  // the buttons on each
    };
    std::vector<size_t> thousand(83, 12);  // 83 pages of 12, then 4
    thousand.push_back(4);
    const Case cases[] = {{13, {12, 1}}, {1000, thousand}, {12, {12}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.children << " children");
        ShippedGame game;
        {
            Family family(game.save.path());
            Database::Statement s(family.database(),
                                  "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n "
                                  "WHERE i < ?) INSERT INTO children(id, name, avatar, folder) "
                                  "SELECT i, 'Child ' || i, 'fox', 'children/' || i FROM n");
            s.Bind(int64_t{c.children}).Run();
        }
        game.Boot();
        ASSERT_TRUE(game.UntilScene("ChildrenScene")) << game.Log();
        game.Frames(1);
        int first = 1;
        for (size_t page = 0; page < c.pages.size(); ++page) {
            SCOPED_TRACE(::testing::Message() << "page " << page + 1);
            std::vector<ChildButton*> buttons = game.All<ChildButton>();
            ASSERT_EQ(buttons.size(), c.pages[page]);
            // The page's children in their order, each in a cell of its own.
            std::set<std::pair<float, float>> cells;
            for (size_t i = 0; i < buttons.size(); ++i) {
                const Object& b = buttons[i]->object();
                EXPECT_EQ(b.name(), "Child" + std::to_string(first + static_cast<int>(i)));
                cells.insert({b.position.x, b.position.y});
            }
            EXPECT_EQ(cells.size(), buttons.size()) << "two buttons in one place";
            EXPECT_EQ(game.Obj("PreviousChildren").shown(), page > 0);
            EXPECT_EQ(game.Obj("NextChildren").shown(), page + 1 < c.pages.size());
            first += static_cast<int>(buttons.size());
            if (page + 1 < c.pages.size()) game.Tap("NextChildren");
        }
        EXPECT_EQ(first, c.children + 1) << "every child was on a page";
        if (c.pages.size() < 2) continue;
        // Back a page, and a child there is picked.
        game.Tap("PreviousChildren");
        const int picked = first - 1 - static_cast<int>(c.pages.back());
        game.Tap("Children/Child" + std::to_string(picked));
        ASSERT_TRUE(game.UntilScene("MainMenuScene")) << game.Log();
        EXPECT_EQ(game.session.household()->Current()->id, picked);
        EXPECT_EQ(game.Log(), "");
    }
}

// Two children play level 1, each in another mode: each save file holds that child's win
// only, and coming back to a child brings back that child's progress.
TEST(Children, EachChildsPlayGoesToTheirOwnSaveFile) {
    ShippedGame game;
    fs::path second;
    {
        Family family(game.save.path());
        Child sam = family.Add("Sam", "owl");
        second = family.FolderOf(sam);
    }
    const fs::path first = game.save.path();
    game.Boot();
    ASSERT_TRUE(game.UntilScene("ChildrenScene")) << game.Log();
    game.Frames(1);
    game.Tap("Children/Child1");
    ASSERT_TRUE(game.UntilScene("MainMenuScene")) << game.Log();
    EXPECT_TRUE(game.Obj("Who").shown());
    EXPECT_EQ(game.Get<Picture>("Who").image, AvatarPicture(Family::Avatars()[0]));
    ASSERT_NO_FATAL_FAILURE(WinLevel1(game, "Modes", "Modes/Level1Easy", "A1"));

    game.Frames(1);
    game.Tap("Who");
    ASSERT_EQ(game.engine.sceneName(), "ChildrenScene");
    game.Frames(1);
    game.Tap("Children/Child2");
    ASSERT_TRUE(game.UntilScene("MainMenuScene")) << game.Log();
    EXPECT_EQ(game.Get<Picture>("Who").image, "pictures/avatars/owl.png");
    EXPECT_EQ(game.progress().Result(Mode::Lev1E, 1), 0) << "Sam starts afresh";
    EXPECT_EQ(game.progress().Counter(Mode::Lev1E), 1);
    ASSERT_NO_FATAL_FAILURE(WinLevel1(game, "Bonus", "Bonus/BLevel1Easy", "BL1S1"));

    auto one = ReadSaveFile((first / "Zorva.dat").string());
    auto two = ReadSaveFile((second / "Zorva.dat").string());
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->results[Index(Mode::Lev1E)][0], 3);
    EXPECT_EQ(one->counters[Index(Mode::Lev1E)], 2);
    EXPECT_EQ(one->results[Index(Mode::BLev1E)][0], 0);
    EXPECT_EQ(one->counters[Index(Mode::BLev1E)], 1);
    EXPECT_EQ(two->results[Index(Mode::BLev1E)][0], 3);
    EXPECT_EQ(two->counters[Index(Mode::BLev1E)], 2);
    EXPECT_EQ(two->results[Index(Mode::Lev1E)][0], 0);
    EXPECT_EQ(two->counters[Index(Mode::Lev1E)], 1);
    // And each child's history holds that child's level only.
    game.session.histories().Flush();
    for (auto [folder, mode] : {std::pair{first, "Lev1E"}, {second, "BLev1E"}}) {
        History history((folder / History::kFileName).string(), UtcNow());
        Database::Statement s(history.database(), "SELECT mode, stars FROM levels");
        ASSERT_TRUE(s.Step()) << folder;
        EXPECT_EQ(s.Text(0), mode);
        EXPECT_EQ(s.Int(1), 3);
        EXPECT_FALSE(s.Step()) << "one level in " << folder;
    }

    // Back to the first child: the menu shows that child's progress again.
    game.Frames(1);
    game.Tap("Who");
    game.Frames(1);
    game.Tap("Children/Child1");
    ASSERT_TRUE(game.UntilScene("MainMenuScene"));
    game.Frames(2);
    EXPECT_EQ(game.progress().Result(Mode::Lev1E, 1), 3);
    EXPECT_EQ(game.progress().Result(Mode::BLev1E, 1), 0);
    EXPECT_EQ(game.Log(), "");
}

// A child whose folder in the family's file points out of the save folder (and whose
// picture names some other file) plays on in the folder the game would have made; nothing
// of the child's is written where the row pointed, and the log says so once.
TEST(Children, AChildsFolderFromTheFileNeverTakesTheirPlayOutOfTheSaveFolder) {
    ShippedGame game;
    test::TempDir outside;
    {
        Family family(game.save.path());
        family.Add("Sam", "owl");
        Database::Statement s(family.database(),
                              "UPDATE children SET folder = ?, avatar = ? WHERE id = 2");
        s.Bind(outside.path()).Bind(std::string_view("../../../../etc/passwd")).Run();
    }
    game.Boot();
    ASSERT_TRUE(game.UntilScene("ChildrenScene")) << game.Log();
    game.Frames(1);
    EXPECT_EQ(game.Get<Picture>("Children/Child2/Avatar").image,
              AvatarPicture(Family::Avatars()[0]));
    game.Tap("Children/Child2");
    ASSERT_NO_FATAL_FAILURE(WinLevel1(game, "Modes", "Modes/Level1Easy", "A1"));
    game.session.histories().Flush();
    EXPECT_TRUE(fs::is_empty(outside.path())) << "written where the row pointed";
    auto saved = ReadSaveFile(game.save / "children/2/Zorva.dat");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->results[Index(Mode::Lev1E)][0], 3);
    EXPECT_TRUE(fs::exists(fs::path(game.save / "children/2") / History::kFileName));
    const std::string log = game.Log();
    EXPECT_EQ(log, "Sam's folder \"" + outside.path() +
                       "\" is not one the game makes; Sam plays in children/2. Sam's picture "
                       "\"../../../../etc/passwd\" is none of the game's; the cat is shown.\n");
}

}  // namespace
}  // namespace zorva
