// The parents' gate: only a finger held on its button for the whole hold opens it, and
// only the number asked for in words passes it.
#include "screens/ParentGate.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "TestGame.hpp"

namespace zorva {
namespace {

// Each answer button passes its own path to Parents.Answer, which is how the gate learns what was
// chosen. The buttons are 150 wide and 200 apart, leaving a gap of 50, so a tap lands on one
// alone. The fill's 100 is the full width the tests measure against.
constexpr const char* kMenu = R"(
object Parents
  position = 1200, 660
  component LayoutRect
    size = 120, 90
  component Button
  component Picture
  component ParentGate
    gate = Gate
    question = Gate/Question
    answers = [Gate/A1, Gate/A2, Gate/A3, Gate/A4]
    fill = Parents/Fill
bind Parents -> Parents.Press
object Parents/Fill
  shown = false
  position = 1200, 690
  component LayoutRect
    size = 100, 10
object Gate
  shown = false
object Gate/Question
  component Text
object Gate/A1
  position = 300, 400
  component LayoutRect
    size = 150, 100
  component Button
  component Picture
  component Text
bind Gate/A1 -> Parents.Answer(Gate/A1)
object Gate/A2
  position = 500, 400
  component LayoutRect
    size = 150, 100
  component Button
  component Picture
  component Text
bind Gate/A2 -> Parents.Answer(Gate/A2)
object Gate/A3
  position = 700, 400
  component LayoutRect
    size = 150, 100
  component Button
  component Picture
  component Text
bind Gate/A3 -> Parents.Answer(Gate/A3)
object Gate/A4
  position = 900, 400
  component LayoutRect
    size = 150, 100
  component Button
  component Picture
  component Text
bind Gate/A4 -> Parents.Answer(Gate/A4)
)";

class ParentGateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.AddScene("Menu", kMenu);
        game.AddScene("ParentsScene", "object Corner\n");
        game.engine.StartWith("Menu");
        game.Frames(1);
    }
    ParentGate& gate() { return game.Get<ParentGate>("Parents"); }
    // A finger down on the button for `seconds` of game time, still down at the end.
    void Hold(double seconds) {
        game.backend.TouchBegin(0, game.Obj("Parents").position);
        game.Frames(1);
        game.RunFor(seconds);
    }
    void Lift() {
        game.backend.TouchEnd(0);
        game.Frames(2);
    }
    void Press(const std::string& path) {
        game.TapControl(path);
        game.Frames(2);
    }
    // Path of the first button whose label is the asked number, or with false the first whose
    // label is not. If 47 is asked and the labels run 47, 52, 31, 68, true gives Gate/A1 and false
    // Gate/A2. The question must have been asked, so call it after a full Hold.
    std::string Answer(bool right) {
        for (const char* a : {"Gate/A1", "Gate/A2", "Gate/A3", "Gate/A4"})
            if ((game.Get<Text>(a).text == std::to_string(gate().asked())) == right) return a;
        return "";
    }
    test::TestGame game;
};

TEST(NumberInWords, TwoDigitNumbersAreWrittenWithAHyphen) {
    // 13 is a single word, 90 a round ten without a hyphen, and 47 beside 74 would show tens and
    // units swapped.
    const std::pair<int, const char*> cases[] = {
        {0, "zero"},         {7, "seven"},         {13, "thirteen"}, {21, "twenty-one"},
        {47, "forty-seven"}, {74, "seventy-four"}, {90, "ninety"},   {98, "ninety-eight"}};
    for (const auto& [n, words] : cases)
        EXPECT_EQ(NumberInWords(n), words) << n;
}

TEST_F(ParentGateTest, TapsNeverOpenItHoweverManyOrFast) {
    for (int i = 0; i < 600; ++i) {
        game.TapControl("Parents");
        // A tap needs two frames, down then up, so in one round of three the next tap is sent
        // before the last has come up: 1000 frames in all for 600 taps.
        game.Frames(i % 3 == 0 ? 1 : 2);
    }
    EXPECT_FALSE(gate().open());
    EXPECT_EQ(game.engine.pendingScene(), std::nullopt);
}

TEST_F(ParentGateTest, AHoldShorterThanThreeSecondsStartsAgainFromNothing) {
    Hold(kHoldSeconds - 0.2);
    EXPECT_TRUE(game.Obj("Parents/Fill").shown()) << "the bar shows the hold";
    EXPECT_GT(game.Get<LayoutRect>("Parents/Fill").size.x, 80);
    Lift();
    EXPECT_FALSE(gate().open());
    EXPECT_FALSE(game.Obj("Parents/Fill").shown());
    // Added to the first hold this would be well past the limit, so a closed gate proves that
    // lifting reset the count. The 0.3 s more then carries this hold 0.1 s over.
    Hold(kHoldSeconds - 0.2);
    EXPECT_FALSE(gate().open());
    game.RunFor(0.3);
    EXPECT_TRUE(gate().open());
    Lift();
}

// A tap cannot open it, but shows at once that the button wants a hold: the bar starts to
// fill in the tap's first frame and stays a moment after the finger is gone.
TEST_F(ParentGateTest, ATapShowsTheBarStartingToFill) {
    game.backend.TouchBegin(0, game.Obj("Parents").position);
    game.Frames(1);
    EXPECT_TRUE(game.Obj("Parents/Fill").shown());
    // More than 10 of 100 after a single frame: a bar strictly in step with the hold would need a
    // tenth of it to get this far, so it starts ahead.
    EXPECT_GT(game.Get<LayoutRect>("Parents/Fill").size.x, 10);
    Lift();
    game.RunFor(0.5);
    EXPECT_TRUE(game.Obj("Parents/Fill").shown()) << "a tap leaves the bar up a moment";
    EXPECT_GT(game.Get<LayoutRect>("Parents/Fill").size.x, 10);
    game.RunFor(1.5);
    EXPECT_FALSE(game.Obj("Parents/Fill").shown());
    EXPECT_FALSE(gate().open());
}

// From a keyboard the focus must rest on the button as long as a finger would; a tap on
// the button in between takes the focus away.
TEST_F(ParentGateTest, AKeyboardOpensItOnlyAfterTheFocusHasRested) {
    auto key = [&](FocusKey k) {
        game.backend.PressFocusKey(k);
        game.Frames(1);
    };
    key(FocusKey::Next);
    ASSERT_EQ(game.engine.focused(), &game.Obj("Parents"));
    key(FocusKey::Press);
    game.RunFor(kHoldSeconds - 0.5);
    key(FocusKey::Press);
    EXPECT_FALSE(gate().open());
    game.TapControl("Parents");
    game.Frames(2);
    key(FocusKey::Next);
    // The two rests together exceed the hold, so a gate still shut shows the first no longer
    // counts. Adding 0.6 s to this one passes the mark by 0.1 s.
    game.RunFor(kHoldSeconds - 0.5);
    key(FocusKey::Press);
    EXPECT_FALSE(gate().open()) << "the tap started the wait again";
    game.RunFor(0.6);
    key(FocusKey::Press);
    EXPECT_TRUE(gate().open());
}

TEST_F(ParentGateTest, TheQuestionNamesOneOfFourDifferentNumbersInWords) {
    for (int round = 0; round < 20; ++round) {
        Hold(kHoldSeconds + 0.1);
        Lift();
        ASSERT_TRUE(gate().open());
        std::vector<std::string> shown;
        for (const char* a : {"Gate/A1", "Gate/A2", "Gate/A3", "Gate/A4"})
            shown.push_back(game.Get<Text>(a).text);
        std::sort(shown.begin(), shown.end());
        // unique drops only neighbours that are equal, hence the sort; it returns the end when
        // nothing repeats.
        EXPECT_EQ(std::unique(shown.begin(), shown.end()), shown.end()) << "four different numbers";
        EXPECT_EQ(std::count(shown.begin(), shown.end(), std::to_string(gate().asked())), 1);
        EXPECT_NE(game.Get<Text>("Gate/Question").text.find(NumberInWords(gate().asked())),
                  std::string::npos);
        // From 21 up and never a round ten, the number in words has two parts, as in twenty-one.
        EXPECT_GE(gate().asked(), 21);
        EXPECT_NE(gate().asked() % 10, 0);
        gate().Close();
    }
}

TEST_F(ParentGateTest, TheRightNumberOpensTheCornerAWrongOneClosesTheGate) {
    Hold(kHoldSeconds + 0.1);
    Lift();
    Press(Answer(false));
    EXPECT_FALSE(gate().open());
    EXPECT_EQ(game.engine.sceneName(), "Menu");

    // The wrong answer shut the gate, so it takes another full hold, and Answer reads the labels
    // afresh.
    Hold(kHoldSeconds + 0.1);
    Lift();
    Press(Answer(true));
    EXPECT_EQ(game.engine.sceneName(), "ParentsScene");
}

}  // namespace
}  // namespace zorva
