/*
 * Lays a menu panel over a button of equal size and checks which of the two a tap reaches while
 * the panel opens, stands open and closes. Bindings pass each press to a log component whose list
 * is not cleared within a test, so a later comparison holds the whole history. The other tests
 * change progress in memory before entering a menu: a readable save replaces it, an unreadable one
 * leaves it alone and adds a line to the log.
 */
#include "screens/MenuScript.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "screens/ScreenGame.hpp"

namespace zorva {

// Records which of two overlapping buttons a touch reached.
class TouchLog : public Component {
  public:
    std::vector<std::string> taps;
    void Under() { taps.push_back("under"); }
    void Panel() { taps.push_back("panel"); }
    static void Bind(ClassBuilder<TouchLog>& b) {
        b.Operation("Under", &TouchLog::Under).Operation("Panel", &TouchLog::Panel);
    }
};
ZORVA_TEST_COMPONENT(TouchLog)

namespace {

using test::ScreenGame;

// A panel that takes a second to open, over a button of the same size and place.
constexpr const char* kPanelOverButton = R"(
object Log
  component TouchLog
object Under
  position = 640, 360
  component LayoutRect
    size = 300, 100
  component Button
object Panel
  component PanelGroup
    interactable = false
    catchesTouches = false
  component Animator
    parameters = ["isOpen"]
    states = ["Closed", "Opening:1", "Open", "Closing:1"]
    transitions = ["Closed -> Opening if isOpen", "Opening -> Open", "Open -> Closing if !isOpen", "Closing -> Closed"]
  component MenuScript
object Panel/Play
  position = 640, 360
  component LayoutRect
    size = 300, 100
  component Button
object Manager
  component MenuManagerScript
    currentMenu = Panel
bind Under -> Log.Under
bind Panel/Play -> Log.Panel
)";

TEST(MenuPanel, WhileItOpensTouchesPassThroughAndOnceOpenItTakesThem) {
    ScreenGame game;
    game.AddScene("Menu", kPanelOverButton);
    game.Enter("Menu");
    auto& log = game.Get<TouchLog>("Log").taps;
    game.Tap("Panel/Play");
    EXPECT_EQ(game.Get<Animator>("Panel").CurrentStateName(), "Opening");
    EXPECT_EQ(log, std::vector<std::string>{"under"});
    // 1.2 s outlasts the one-second Opening state, so the next tap at the same spot meets a panel
    // in Open.
    game.RunFor(1.2);
    game.Tap("Panel/Play");
    EXPECT_EQ(log, (std::vector<std::string>{"under", "panel"}));
    // Closing, it goes inert at once.
    game.Get<MenuScript>("Panel").SetOpen(false);
    // These two frames and the two of the tap make 4/60 s, well inside the one-second Closing
    // state, so the touch passes through a panel still on its way out.
    game.Frames(2);
    game.Tap("Panel/Play");
    EXPECT_EQ(log, (std::vector<std::string>{"under", "panel", "under"}));
}

TEST(MenuPanel, EveryVisitToTheMenuReadsTheSaveFileBack) {
    ScreenGame game;
    // Saved before the changes, so the file holds 0 for both values and only a load on entry can
    // undo the 3 and the 2.
    game.progress().Save();
    game.progress().Counter(Mode::Lev2E) = 3;
    game.progress().Result(Mode::Lev1E, 1) = 2;
    game.Enter("MainMenuScene");
    EXPECT_EQ(game.progress().Counter(Mode::Lev2E), 0);
    EXPECT_EQ(game.progress().Result(Mode::Lev1E, 1), 0);
    game.Frames(1);
    EXPECT_TRUE(game.Shown("Canvas/Modes/Level2Easy/Lock"));
}

TEST(MenuPanel, ASaveThatCannotBeReadIsToldAndThePanelStillOpensWithTheProgressInMemory) {
    ScreenGame game;
    std::ofstream(game.progress().SavePath()) << "not a save";
    game.progress().Counter(Mode::Lev2E) = 3;
    game.AddScene("Menu", kPanelOverButton);
    game.Enter("Menu");
    EXPECT_EQ(game.progress().Counter(Mode::Lev2E), 3);
    game.Get<MenuScript>("Panel").SetOpen(true);
    game.RunFor(1.2);
    game.Tap("Panel/Play");
    EXPECT_EQ(game.Get<TouchLog>("Log").taps, std::vector<std::string>{"panel"});
    // Exactly one line: the failed load is told once and opening the panel adds nothing.
    ASSERT_EQ(game.backend.log().size(), 1u);
    EXPECT_NE(game.backend.log()[0].find("not a valid save file"), std::string::npos)
        << game.backend.log()[0];
}

}  // namespace
}  // namespace zorva
