// The family's word lists on the shipped screens: "My words" on the main menu only when
// there are lists, a card a list with its open and locked difficulties and its stars,
// paged; the list's level selection and its results screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "ShippedGame.hpp"
#include "model/Family.hpp"
#include "model/History.hpp"
#include "model/Session.hpp"
#include "model/WordLists.hpp"
#include "play/ListPlay.hpp"
#include "screens/LevelButtonScript.hpp"
#include "screens/WordsCard.hpp"
#include "screens/WordsMenu.hpp"

namespace zorva {
namespace {

using test::ShippedGame;

namespace fs = std::filesystem;

// Three words make three levels, so a difficulty holds at most 9 stars. The star totals and the
// fireworks expected below rest on this count.
const std::vector<std::string> kThreeWords = {"cat", "dog", "sun"};

// Lists written into the save folder before the game starts; their ids, in order.
std::vector<int64_t> AddLists(ShippedGame& game, int count,
                              const std::vector<std::string>& words = kThreeWords) {
    // Family and WordLists are locals, destroyed when the function returns, so the lists are
    // written and let go of before a test boots the game on the same folder.
    Family family(game.save.path());
    WordLists lists(family);
    std::vector<int64_t> ids;
    // Only the first list is given a picture, "fox"; the others pass an empty one and fall back on
    // their name's first letter. Names count from 1 while the returned ids count from 0, so ids[0]
    // belongs to "List 1".
    for (int i = 1; i <= count; ++i)
        ids.push_back(lists.Add("List " + std::to_string(i), words, i == 1 ? "fox" : "").id);
    return ids;
}

// Waits up to two seconds for the panel's Animator to reach "Open", then runs one more frame
// whether it did or not. The result is returned, not asserted, so that the caller can stop its own
// test.
bool PanelOpen(ShippedGame& game, const std::string& panel) {
    bool open =
        game.StepUntil([&] { return game.Get<Animator>(panel).CurrentStateName() == "Open"; }, 2);
    game.Frames(1);
    return open;
}

// The main menu, then the lists' panel open.
void ToMyWords(ShippedGame& game) {
    // A fatal failure inside a helper returns from that helper only. The macro passes it on, so
    // the tap is not tried on a menu that was never reached; tests that call this function wrap it
    // in the same way.
    ASSERT_NO_FATAL_FAILURE(test::ToTheMainMenu(game));
    game.Tap("Modes/ToWords");
    ASSERT_TRUE(PanelOpen(game, "Lists/Words"));
}

// Every win of a list's difficulty, `stars` each, in the list being played.
void WinAll(ShippedGame& game, int stars) {
    ListStage* list = ListPlay::Current(game.engine);
    ASSERT_NE(list, nullptr);
    for (int level = 1; level <= list->levels(); ++level)
        ListPlay::Won(game.engine, level, stars);
}

TEST(MyWords, WithoutListsTheMainMenuIsAsShipped) {
    ShippedGame game;
    ASSERT_NO_FATAL_FAILURE(test::ToTheMainMenu(game));
    EXPECT_FALSE(game.Obj("Modes/ToWords").shownSelf());
    EXPECT_EQ(game.Obj("Modes/ToBonus").position, (Vec2{1140, 430}));
    EXPECT_EQ(game.Obj("Modes/ToBonus/Label").position, (Vec2{1140, 535}));
    EXPECT_EQ(game.engine.Find("Lists/Words"), nullptr) << "a panel of no lists was placed";
    EXPECT_FALSE(fs::exists(game.save / Family::kFileName)) << "looking for lists made a file";
    // The keyboard reaches the shipped buttons only.
    for (int i = 0; i < 20; ++i) {
        // Each key press gets a frame before the focus is read. The focus must also be on
        // something after each press, or the path comparison would prove nothing.
        game.backend.PressFocusKey(FocusKey::Next);
        game.Frames(1);
        ASSERT_NE(game.engine.focused(), nullptr);
        EXPECT_NE(game.engine.focused()->Path(), "Modes/ToWords");
    }
}

// Pages through 1 to 8 lists, forward and back, and checks what each page shows. The counts cover
// a single page with one, two and three cards, a page turned for one list more, and three pages.
TEST(MyWords, TheWayInShowsWithListsAndThePagesHoldThreeCardsCentred) {
    struct Case {
        int lists;
        std::vector<std::vector<float>> pages;  // the cards' places across, page by page
    };
    // Cards stand 300 apart around the centre at 640, so the first of n is at 640 - 150 * (n - 1):
    // 640 for one, 490 for two, 340 for three. Eight lists fill pages of 3, 3 and 2, and a short
    // last page is centred anew.
    for (const Case& c : {
             Case{1, {{640}}},
             Case{2, {{490, 790}}},
             Case{3, {{340, 640, 940}}},
             Case{4, {{340, 640, 940}, {640}}},
             Case{8, {{340, 640, 940}, {340, 640, 940}, {490, 790}}},
         }) {
        SCOPED_TRACE(std::to_string(c.lists) + " lists");
        ShippedGame game;
        auto ids = AddLists(game, c.lists);
        ASSERT_NO_FATAL_FAILURE(ToMyWords(game));
        EXPECT_TRUE(game.Obj("Modes/ToWords").shown());
        EXPECT_EQ(game.Get<Picture>("Modes/ToWords").image, "pictures/words/fox.png");
        // The present moves up with its label to make room.
        EXPECT_EQ(game.Obj("Modes/ToBonus").position, (Vec2{1140, 262}));
        // Button and label rise by the same 168: from 430 to 262 and from 535 to 367, the places
        // they keep when there are no lists.
        EXPECT_EQ(game.Obj("Modes/ToBonus/Label").position, (Vec2{1140, 367}));

        auto& menu = game.Get<WordsMenu>("Lists/Words");
        ASSERT_EQ(menu.pages(), static_cast<int>(c.pages.size()));
        // Runs on across the pages while `i` starts again on each, so the first card of the second
        // page is expected to hold ids[3], named "List 4".
        size_t listIndex = 0;
        for (size_t page = 0; page < c.pages.size(); ++page) {
            SCOPED_TRACE("page " + std::to_string(page + 1));
            // Previous is missing on the first page and Next on the last, so a single page shows
            // neither.
            EXPECT_EQ(game.Obj("Lists/Words/Previous").shown(), page > 0);
            EXPECT_EQ(game.Obj("Lists/Words/Next").shown(), page + 1 < c.pages.size());
            for (size_t i = 0; i < 3; ++i) {
                std::string card = "Lists/Words/Card" + std::to_string(i + 1);
                bool filled = i < c.pages[page].size();
                ASSERT_EQ(game.Obj(card).shown(), filled) << card;
                if (!filled) continue;
                EXPECT_EQ(game.Obj(card).position, (Vec2{c.pages[page][i], 400}));
                // Everything on the card moved with it.
                EXPECT_EQ(game.Obj(card + "/Easy").position, (Vec2{c.pages[page][i], 370}));
                // The lock keeps its offset of 84 from the card's centre: a card at 490 has it at
                // 574.
                EXPECT_EQ(game.Obj(card + "/Easy/Lock").position,
                          (Vec2{c.pages[page][i] + 84, 358}));
                EXPECT_EQ(game.Get<WordsCard>(card).listId(), ids[listIndex]);
                EXPECT_EQ(game.Get<Text>(card + "/Name").text,
                          "List " + std::to_string(listIndex + 1));
                ++listIndex;
            }
            // Not tapped on the last page, where Next is hidden. The loop therefore ends on the
            // last page, and the way back below needs one tap fewer than there are pages.
            if (page + 1 < c.pages.size()) game.Tap("Lists/Words/Next");
        }
        EXPECT_EQ(listIndex, ids.size());
        // And back to the first page.
        for (size_t page = c.pages.size(); page > 1; --page)
            game.Tap("Lists/Words/Previous");
        // page() counts from 0, unlike the page numbers in the trace.
        EXPECT_EQ(menu.page(), 0);
        EXPECT_EQ(game.Get<WordsCard>("Lists/Words/Card1").listId(), ids[0]);
        EXPECT_EQ(game.Log(), "");
    }
}

TEST(MyWords, ACardOpensItsOpenDifficultiesOnlyAndShowsTheirStars) {
    ShippedGame game;
    auto ids = AddLists(game, 2);
    game.Boot();
    game.Frames(1);
    // Easy of the first list won with two stars a level opens its Normal, one level of
    // Normal with three stars; the second list is untouched.
    ListPlay::Begin(game.engine, ids[0], Difficulty::Easy);
    ASSERT_NO_FATAL_FAILURE(WinAll(game, 2));
    ListPlay::Begin(game.engine, ids[0], Difficulty::Normal);
    ASSERT_NE(ListPlay::Current(game.engine), nullptr);
    ListPlay::Won(game.engine, 1, 3);
    ASSERT_TRUE(game.Enter("MainMenuScene")) << game.Log();
    ASSERT_TRUE(PanelOpen(game, "Modes"));
    game.Tap("Modes/ToWords");
    ASSERT_TRUE(PanelOpen(game, "Lists/Words"));
    EXPECT_EQ(ListPlay::Current(game.engine), nullptr) << "the main menu ends the list's play";

    struct Case {
        const char* button;
        bool open;
        const char* stars;
    };
    for (auto [card, cases] : {
             std::pair{"Lists/Words/Card1",
                       std::vector<Case>{
                           {"Easy", true, "6"}, {"Normal", true, "3"}, {"Hard", false, ""}}},
             std::pair{"Lists/Words/Card2",
                       std::vector<Case>{
                           {"Easy", true, "0"}, {"Normal", false, ""}, {"Hard", false, ""}}},
         }) {
        for (const Case& c : cases) {
            std::string button = std::string(card) + "/" + c.button;
            SCOPED_TRACE(button);
            EXPECT_EQ(game.Get<Button>(button).interactable, c.open);
            EXPECT_EQ(game.Obj(button + "/Lock").shown(), !c.open);
            EXPECT_EQ(game.Obj(button + "/Star").shown(), c.open);
            if (c.open) {
                EXPECT_EQ(game.Get<Text>(button + "/Star/Count").text, c.stars);
            }
        }
    }
    EXPECT_EQ(game.Get<Picture>("Lists/Words/Card1/Picture").image, "pictures/words/fox.png");
    // A plain list shows its name's first letter.
    EXPECT_EQ(game.Get<Picture>("Lists/Words/Card2/Picture").image, "pictures/letters/l.png");

    // A locked difficulty takes no tap; an open one plays the list in it.
    game.Tap("Lists/Words/Card2/Normal");
    EXPECT_EQ(game.engine.sceneName(), "MainMenuScene");
    EXPECT_EQ(ListPlay::Current(game.engine), nullptr);
    game.Tap("Lists/Words/Card1/Normal");
    ASSERT_EQ(game.engine.sceneName(), "LevelSelectionScene") << game.Log();
    ASSERT_NE(ListPlay::Current(game.engine), nullptr);
    EXPECT_EQ(ListPlay::Current(game.engine)->listId(), ids[0]);
    EXPECT_EQ(ListPlay::Current(game.engine)->difficulty(), Difficulty::Normal);
}

// Another program holds the child's history locked as the main menu opens: the frames
// go on, the cards showing only what this run knows (Easy open, no stars) until the file
// is free, and then the child's stars and open difficulties.
TEST(MyWords, ALockedHistoryHoldsUpNoFrameAndTheCardsFillInOnceItIsFree) {
    ShippedGame game;
    auto ids = AddLists(game, 1);
    const fs::path file = game.save / History::kFileName;
    {
        History history(file, UtcNow());
        history.RecordListWin({ids[0], 'E', 1, 3, 2});
        history.RecordListWin({ids[0], 'E', 2, 2, 3});
        history.RecordListWin({ids[0], 'E', 3, 1, 4});
        history.RecordListWin({ids[0], 'N', 1, 0, 1});
    }
    auto other = std::make_unique<Database>(file.string());
    other->Exec("BEGIN EXCLUSIVE");
    game.waitForHistories = false;  // as in a window: no frame waits for the writer
    ASSERT_NO_FATAL_FAILURE(ToMyWords(game));
    const std::string card = "Lists/Words/Card1/";
    EXPECT_FALSE(ListPlay::StandingsRead(game.engine));
    EXPECT_EQ(game.Get<Text>(card + "Easy/Star/Count").text, "0");
    EXPECT_FALSE(game.Get<Button>(card + "Normal").interactable);

    other->Exec("ROLLBACK");
    other.reset();
    game.waitForHistories = true;
    ASSERT_TRUE(game.StepUntil([&] { return game.Get<Button>(card + "Normal").interactable; }, 1));
    EXPECT_EQ(game.Get<Text>(card + "Easy/Star/Count").text, "6");
    EXPECT_EQ(game.Get<Text>(card + "Normal/Star/Count").text, "0");
    EXPECT_FALSE(game.Get<Button>(card + "Hard").interactable);
    game.Tap(card + "Normal");
    ASSERT_EQ(game.engine.sceneName(), "LevelSelectionScene") << game.Log();
    EXPECT_EQ(ListPlay::Current(game.engine)->difficulty(), Difficulty::Normal);
}

TEST(MyWords, TheKeyboardReachesTheWayInTheCardsAndThePages) {
    ShippedGame game;
    AddLists(game, 4);
    ASSERT_NO_FATAL_FAILURE(test::ToTheMainMenu(game));
    auto focusOn = [&](const std::string& path) {
        for (int i = 0; i < 40; ++i) {
            game.backend.PressFocusKey(FocusKey::Next);
            game.Frames(1);
            if (game.engine.focused() && game.engine.focused()->Path() == path) return true;
        }
        return false;
    };
    auto press = [&] {
        game.backend.PressFocusKey(FocusKey::Press);
        game.Frames(2);
    };
    ASSERT_TRUE(focusOn("Modes/ToWords"));
    press();
    ASSERT_TRUE(PanelOpen(game, "Lists/Words"));
    // Locked difficulties are passed over.
    EXPECT_FALSE(focusOn("Lists/Words/Card1/Normal"));
    ASSERT_TRUE(focusOn("Lists/Words/Next"));
    press();
    EXPECT_EQ(game.Get<WordsMenu>("Lists/Words").page(), 1);
    ASSERT_TRUE(focusOn("Lists/Words/Card1/Easy"));
    press();
    ASSERT_EQ(game.engine.sceneName(), "LevelSelectionScene") << game.Log();
    EXPECT_EQ(ListPlay::Current(game.engine)->name(), "List 4");
}

TEST(MyWords, TheLevelSelectionHasAButtonAWordWithTheListsStarsLocksAndPicture) {
    ShippedGame game;
    const std::vector<std::string> words = {"cat", "dog", "sun", "hat", "bed", "cup", "pig"};
    auto ids = AddLists(game, 1, words);
    ASSERT_NO_FATAL_FAILURE(test::ToTheMainMenu(game));
    ListPlay::Begin(game.engine, ids[0], Difficulty::Easy);
    ASSERT_NE(ListPlay::Current(game.engine), nullptr);
    ListPlay::Won(game.engine, 1, 3);
    ListPlay::Won(game.engine, 2, 1);
    ASSERT_TRUE(game.UntilScene("LevelSelectionScene")) << game.Log();
    game.Frames(1);

    EXPECT_TRUE(game.Obj("Stage/Image0").shown());
    for (const char* other : {"Stage/Image1", "Stage/Image2", "Stage/Image3"})
        EXPECT_FALSE(game.Obj(other).shown()) << other;
    EXPECT_EQ(game.Get<Picture>("Stage/Image0").image, "pictures/words/fox.png");
    EXPECT_EQ(game.Get<LayoutRect>("Stage/Image0").size, (Vec2{150, 150}));
    EXPECT_TRUE(game.Obj("Difficulty/Easy").shown());
    EXPECT_FALSE(game.Obj("Difficulty/Normal").shown());
    EXPECT_FALSE(game.Obj("Difficulty/Hard").shown());

    const int reached = ListPlay::Current(game.engine)->Reached();
    ASSERT_EQ(reached, 3);
    for (int level = 1; level <= kMaxLevels; ++level) {
        std::string button = "Grid/Level" + std::to_string(level);
        SCOPED_TRACE(button);
        bool exists = level <= static_cast<int>(words.size());
        ASSERT_EQ(game.Obj(button).shown(), exists);
        if (!exists) continue;
        int stars = level == 1 ? 3 : level == 2 ? 1 : 0;
        EXPECT_EQ(game.Obj(button + "/Star1").shown(), stars >= 1);
        EXPECT_EQ(game.Obj(button + "/Star2").shown(), stars >= 2);
        EXPECT_EQ(game.Obj(button + "/Star3").shown(), stars >= 3);
        EXPECT_EQ(game.Obj(button + "/Lock").shown(), level > reached);
        // An open level asks for the list's level scene; a locked one for nothing. No frame
        // runs, so the screen stays.
        const std::string stay = "LevelSelectionScene";
        game.engine.LoadScene(stay);
        game.engine.Invoke(game.Get<LevelButtonScript>(button), "Replay");
        EXPECT_EQ(game.engine.pendingScene().value_or(""),
                  level <= reached ? ListScenePrefix(ids[0]) + std::to_string(level) : stay);
    }
}

TEST(MyWords, TheResultsNameTheListCountItsStarsAndScaleTheFireworks) {
    struct Case {
        const char* name;
        std::vector<Difficulty> before;  // each won whole, a star a level, in a play of its own
        Difficulty difficulty;
        int stars;  // then every level of this one won with this many
        const char* title;
        const char* unlock;
        int fireworks;
    };
    // Three levels: at most 9 stars, one firework up to half of that, three for all 9.
    using D = Difficulty;
    for (const Case& c : {
             Case{"Easy, a star a level", {}, D::Easy, 1, "List 1 Easy", "Normal Unlock", 1},
             Case{"Easy, two stars a level", {}, D::Easy, 2, "List 1 Easy", "Normal Unlock", 2},
             Case{"Easy again", {D::Easy}, D::Easy, 3, "List 1 Easy", "", 3},
             Case{"Normal", {D::Easy}, D::Normal, 3, "List 1 Normal", "Hard Unlock", 3},
             Case{"Hard", {D::Easy, D::Normal}, D::Hard, 2, "List 1 Hard", "", 2},
         }) {
        SCOPED_TRACE(c.name);
        ShippedGame game;
        auto ids = AddLists(game, 1);
        ASSERT_NO_FATAL_FAILURE(test::ToTheMainMenu(game));
        for (Difficulty d : c.before) {
            ListPlay::Begin(game.engine, ids[0], d);
            ASSERT_NO_FATAL_FAILURE(WinAll(game, 1));
        }
        ListPlay::Begin(game.engine, ids[0], c.difficulty);
        ASSERT_NO_FATAL_FAILURE(WinAll(game, c.stars));
        const GameData progress = game.progress().Snapshot();
        ASSERT_TRUE(game.Enter("ResultsScene")) << game.Log();

        EXPECT_EQ(game.Get<Text>("Title").text, c.title);
        EXPECT_EQ(game.Get<Text>("Score/Most").text, "/ 9");
        EXPECT_EQ(game.Get<Text>("Unlocks/First").text, c.unlock);
        EXPECT_EQ(game.Get<Text>("Unlocks/Second").text, "");
        game.RunFor(2.5);
        EXPECT_EQ(game.Get<Text>("Score/Count").text, std::to_string(3 * c.stars));
        int shown = 0;
        for (const char* f : {"Fireworks/Left", "Fireworks/Right", "Fireworks/Middle"})
            shown += game.Obj(f).shown() ? 1 : 0;
        EXPECT_EQ(shown, c.fireworks);
        // A list opens nothing of the shipped stages and leaves the save file alone.
        EXPECT_EQ(game.progress().Snapshot(), progress);
        EXPECT_FALSE(fs::exists(game.save / "Zorva.dat"));
    }
}

TEST(MyWords, AListsPictureIsTheOneThePickedOrItsFirstLetter) {
    struct Case {
        const char* picture;
        const char* name;
        const char* shown;
    };
    // A picture wins over the name. Without one the first letter is used in lower case, so "Week
    // 1" gives w.png, and a name that is empty or starts with a digit gives the plain tile.
    for (const Case& c : {
             Case{"pictures/words/fox.png", "Week 1", "pictures/words/fox.png"},
             Case{"", "Week 1", "pictures/letters/w.png"},
             Case{"", "animals", "pictures/letters/a.png"},
             Case{"", "3 pets", "pictures/letters/tile.png"},
             Case{"", "", "pictures/letters/tile.png"},
         })
        EXPECT_EQ(ListCardPicture(c.picture, c.name), c.shown) << c.name;
}

}  // namespace
}  // namespace zorva
