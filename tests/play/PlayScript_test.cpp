/*
 * Plays whole levels through the LevelGame fixture and checks how taps are judged and what happens
 * once a level ends. A typical test enters a level, waits with UntilReady and UntilQuiet, taps a
 * letter copy, steps at least one frame and then reads the level's counters, the list of played
 * clips or the progress. The waiting matters: a tap made while a clip plays is dropped, so a tap
 * that should count has to come after the clip. The later tests steer the finishing time and then
 * check stars, stored results, the mode's counter and the end panel.
 */
#include "play/PlayScript.hpp"

#include <gtest/gtest.h>

#include "LevelFixture.hpp"
#include "model/Session.hpp"
#include "progress/SaveFile.hpp"

namespace zorva {
namespace {

using test::LevelGame;
using test::LevelSpec;

// Heard compares whole clip names, so these must match the recorded names to the last digit. The
// two lengths differ so that praise and try again can be told apart.
const std::string kRight = "silence:0.600000";
const std::string kWrong = "silence:0.500000";

// The count covers the whole list of played clips, so a test that taps wrongly twice expects 2 the
// second time, not 1.
size_t Heard(LevelGame& g, const std::string& clip) {
    auto& p = g.backend.audio().played();
    return std::count(p.begin(), p.end(), clip);
}

// Letter picking.

TEST(PlayScript, ARightTapPlaysPraiseShowsTheLetterAndMovesOn) {
    LevelGame g;
    g.Enter(LevelSpec{}, Mode::Lev1N);
    g.UntilReady();
    g.UntilQuiet();
    // count holds positions in word of the hidden letters, so k is the place of the letter that is
    // asked for first.
    int k = g.level().count[0];
    EXPECT_FALSE(g.level().word[k]->visible);
    g.TapCopy(g.Expected());
    g.Frames(1);
    EXPECT_EQ(Heard(g, kRight), 1u);
    EXPECT_TRUE(g.level().word[k]->visible);
    EXPECT_EQ(g.level().CompleteCount, 1);
    // select falls after a right tap; after a wrong one it stays true, as the next test checks.
    EXPECT_FALSE(g.play().select);
}

TEST(PlayScript, AWrongTapOnlyPlaysTryAgainAndTheNextTapWaitsForTheClip) {
    LevelGame g;
    g.Enter(LevelSpec{}, Mode::Lev1E);
    g.UntilReady();
    g.UntilQuiet();
    std::string wrong = g.WrongName();
    g.TapCopy(wrong);
    g.Frames(1);
    EXPECT_EQ(Heard(g, kWrong), 1u);
    EXPECT_EQ(g.level().CompleteCount, 0);
    EXPECT_TRUE(g.play().select);
    // A wrong tap takes nothing off the board: the tapped copy can still be found by its name.
    EXPECT_NE(g.CopyNamed(wrong), nullptr);
    // A tap while the clip plays is dropped, not kept for later.
    g.TapCopy(g.Expected());
    g.Frames(2);
    g.UntilQuiet();
    // The clip is over in these frames, so a tap that had been stored would be judged here and
    // raise CompleteCount.
    g.Frames(2);
    EXPECT_EQ(g.level().CompleteCount, 0);
    g.TapCopy(g.Expected());
    g.Frames(1);
    EXPECT_EQ(g.level().CompleteCount, 1);
}

TEST(PlayScript, TheLevelTellsEachJudgedTapAndItsGradingOnce) {
    LevelGame g;
    std::vector<LevelEvent> told;
    // Subscribed before the level is entered, so an event told too early would also land in the
    // list and break the count of three.
    auto listening =
        g.session.levelEvents().Subscribe([&](const LevelEvent& event) { told.push_back(event); });
    g.Enter(LevelSpec{}, Mode::Lev1E);
    g.UntilReady();
    g.UntilQuiet();
    // Both names are read before any tap, because the events are compared with them after the
    // level has moved on.
    const std::string asked = g.Expected(), wrong = g.WrongName();
    g.TapCopy(wrong);
    g.Frames(1);
    g.FindAll();
    g.RunFor(3);  // the end state goes on for many frames
    // One wrong tap, one right tap and one grading: this level hides a single letter, so FindAll
    // adds just one judged tap.
    ASSERT_EQ(told.size(), 3u);
    const auto* miss = std::get_if<JudgedTap>(&told[0]);
    ASSERT_NE(miss, nullptr);
    EXPECT_EQ(miss->asked, asked);
    EXPECT_EQ(miss->tapped, wrong);
    EXPECT_FALSE(miss->right);
    const auto* hit = std::get_if<JudgedTap>(&told[1]);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->tapped, asked);
    EXPECT_TRUE(hit->right);
    const auto* graded = std::get_if<LevelGraded>(&told[2]);
    ASSERT_NE(graded, nullptr);
    EXPECT_EQ(graded->stars, g.level().score);
    EXPECT_EQ(graded->seconds, g.level().Finishedtime);
    EXPECT_GT(graded->seconds, 0);
}

TEST(PlayScript, TapsOnNothingAndTapsDuringThePresentationChangeNothing) {
    LevelGame g;
    g.Enter(LevelSpec{}, Mode::Lev1E);
    g.Frames(5);
    // This tap falls into the presentation, the later one into the time when taps are judged. Both
    // aim at a point without a letter.
    g.backend.Tap({5, 5});
    g.Frames(2);
    g.UntilReady();
    g.UntilQuiet();
    // Counted only once it is quiet, since the presentation plays clips of its own that would
    // otherwise be mixed up with an answer to the tap.
    size_t clips = g.backend.audio().played().size();
    g.backend.Tap({5, 5});
    g.Frames(2);
    EXPECT_EQ(g.backend.audio().played().size(), clips);
    EXPECT_EQ(g.level().CompleteCount, 0);
}

TEST(PlayScript, AHeldTouchIsJudgedOnceAndOneThatBeganDuringAClipNever) {
    LevelGame g;
    g.Enter(LevelSpec{}, Mode::Lev1E);
    g.UntilReady();
    g.UntilQuiet();
    Object* wrong = g.CopyNamed(g.WrongName());
    // No TouchEnd follows until the first half is done, so finger 0 stays down through the clip
    // and beyond it.
    g.backend.TouchBegin(0, g.engine.WorldToScreen(wrong->position));
    g.Frames(1);
    EXPECT_EQ(Heard(g, kWrong), 1u);
    // Still held after the clip has ended: not judged again.
    g.UntilQuiet();
    // Thirty frames after the clip has ended give a held touch ample chance to be judged a second
    // time.
    g.Frames(30);
    EXPECT_EQ(Heard(g, kWrong), 1u);
    g.backend.TouchEnd(0);
    g.Frames(1);
    // A touch that begins while the clip plays is never judged, held or not.
    g.TapCopy(g.WrongName());
    g.Frames(1);
    ASSERT_EQ(Heard(g, kWrong), 2u);
    // Finger 1 goes down on the right letter during the clip and is not lifted, so it still rests
    // there when the clip ends. CompleteCount must stay 0 all the same.
    g.backend.TouchBegin(1, g.engine.WorldToScreen(g.CopyNamed(g.Expected())->position));
    g.Frames(1);
    g.UntilQuiet();
    g.Frames(5);
    EXPECT_EQ(g.level().CompleteCount, 0);
}

TEST(PlayScript, OfTwoTouchesBeginningTogetherTheFirstByIndexIsJudged) {
    LevelGame g;
    g.Enter(LevelSpec{}, Mode::Lev1E);
    g.UntilReady();
    g.UntilQuiet();
    // The higher index is tapped first, so the wrong letter at index 1 can win only by its index
    // and not by the order of the calls.
    g.TapCopy(g.Expected(), 2);
    g.TapCopy(g.WrongName(), 1);
    g.Frames(1);
    EXPECT_EQ(Heard(g, kWrong), 1u);
    EXPECT_EQ(Heard(g, kRight), 0u);
    EXPECT_EQ(g.level().CompleteCount, 0);
}

TEST(PlayScript, TapsWaitWhileTheGameIsPaused) {
    LevelGame g;
    g.Enter(LevelSpec{}, Mode::Lev1E);
    g.UntilReady();
    g.UntilQuiet();
    g.engine.SetSpeed(0);  // the quit dialog is open
    g.TapCopy(g.Expected());
    g.Frames(2);
    EXPECT_EQ(g.level().CompleteCount, 0);
    g.engine.SetSpeed(1);
    g.TapCopy(g.Expected());
    g.Frames(1);
    EXPECT_EQ(g.level().CompleteCount, 1);
}

TEST(PlayScript, ClicksCountLikeTouches) {
    LevelGame g;
    g.Enter(LevelSpec{}, Mode::Lev1E);
    g.UntilReady();
    g.UntilQuiet();
    // The click is given in screen coordinates while a copy's position is in the world, hence the
    // conversion.
    g.backend.Click(g.engine.WorldToScreen(g.CopyNamed(g.Expected())->position));
    g.Frames(1);
    EXPECT_EQ(g.level().CompleteCount, 1);
}

TEST(PlayScript, ALetterTwiceInTheWordIsRightFromAnyCopyOfThatName) {
    // "see" in Normal hides two of s, e, e; every copy named e is the same letter.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        // Seeds 1 to 6 each get a game of their own, so the result does not hang on one random
        // draw.
        LevelGame g(seed);
        g.Enter(LevelSpec{.word = "see", .vowels = "eaeou", .letters = "sbcdt"}, Mode::Lev1N);
        g.FindAll();
        // Two hidden letters need two finds. After them all three letters must show, including the
        // one that was never hidden.
        EXPECT_EQ(g.level().CompleteCount, 2);
        for (auto& letter : g.level().word)
            EXPECT_TRUE(letter->visible);
    }
}

TEST(PlayScript, ATwoLetterWordInHardHidesBothAndEndsAfterTwoFinds) {
    LevelGame g;
    g.Enter(LevelSpec{.word = "go", .letters = "gbcdt"}, Mode::Lev1H);
    // Positions 0 and 1 are the g and the o, so no letter of the word is given away.
    EXPECT_EQ(g.level().count, (std::vector<int32_t>{0, 1}));
    g.FindAll();
    g.Frames(1);
    EXPECT_EQ(g.level().CompleteCount, 2);
    // Later taps are ignored.
    g.UntilQuiet();
    size_t clips = g.backend.audio().played().size();
    // Any copy left on the board will do: with both letters found, neither a right nor a wrong
    // name may start a clip.
    g.TapCopy(g.Copies().at(0)->name());
    g.Frames(2);
    EXPECT_EQ(g.backend.audio().played().size(), clips);
}

TEST(PlayScript, PlayingCheckRepeatsTheWordOnlyWhenQuiet) {
    LevelGame g;
    g.Enter(LevelSpec{}, Mode::Lev1E);
    g.Frames(2);
    size_t clips = g.backend.audio().played().size();
    // The presentation is still speaking two frames in, so the call must add nothing to the list;
    // the same call after the quiet adds the word's clip.
    g.engine.Invoke(g.play(), "playingCheck");
    EXPECT_EQ(g.backend.audio().played().size(), clips);
    g.UntilReady();
    g.UntilQuiet();
    g.engine.Invoke(g.play(), "playingCheck");
    EXPECT_EQ(g.backend.audio().played().back(), g.level().wordAudio[0]->name);
}

// Level end, stars and recording.

struct Finish {
    Mode mode;
    double seconds;  // from the timer's start to the last find
    int stored;      // the level's result before this play
    int shown;       // stars shown
    int recorded;    // the result afterwards
};

// GoogleTest finds this function through the namespace of Finish and uses it to describe a failing
// case instead of dumping its bytes.
void PrintTo(const Finish& f, std::ostream* out) {
    *out << Row(f.mode).flag << " in " << f.seconds << " s, stored " << f.stored;
}

class Grading : public ::testing::TestWithParam<Finish> {};

// Finds every hidden letter, the last one so that the finishing time is `seconds`.
void FinishAt(LevelGame& g, double seconds) {
    g.UntilReady();
    const double started = g.engine.time();  // the level timer starts in this frame
    const double frame = g.engine.deltaTime();
    int hidden = static_cast<int>(g.level().count.size());
    while (g.level().CompleteCount < hidden) {
        // A tap during the clip of the previous find would be dropped and the loop would have to
        // tap again.
        g.UntilQuiet();
        // Only the last find is timed. With frames of 1/64 s and a target of 9 s, the clock stops
        // at 9 - 2/64, the tap is judged at 9 - 1/64 and the timer sees the finished word at 9.
        // The 1e-9 keeps a rounding error from adding a frame. The earlier finds must be done
        // before that moment, or the level ends late.
        if (g.level().CompleteCount + 1 == hidden)
            while (g.engine.time() < started + seconds - 2 * frame - 1e-9)
                g.engine.Step();
        g.TapCopy(g.Expected());
        g.Frames(1);  // judged here; the timer sees it in the next frame
    }
    g.Frames(1);
}

TEST_P(Grading, TheTimeIsGradedAgainstThePlayedDifficultysGoldTimes) {
    const Finish& f = GetParam();
    LevelGame g(1, 1.0 / 64);  // frames that float times hold exactly
    g.progress().Result(f.mode, 1) = f.stored;
    // The counter stands at the level being played, so finishing raises it to 2, as the saved file
    // must show, even in the case that earns no star.
    g.progress().Counter(f.mode) = 1;
    // Gold times on whole frames so that a time equal to one is reached exactly.
    g.Enter(LevelSpec{.gold = {{6, 9, 12}, {8, 12, 16}, {10, 15, 20}}}, f.mode);
    FinishAt(g, f.seconds);
    ASSERT_GT(g.level().Finishedtime, 0);
    g.UntilQuiet();
    g.Frames(1);
    int shown = 0;
    // A star counts as won if its G object is shown and its animator is enabled. The three plain
    // stars show whatever the grade.
    for (const char* s : {"EndPanel/Star1G", "EndPanel/Star2G", "EndPanel/Star3G"})
        shown += g.Obj(s).shown() && g.Obj(s).Get<Animator>()->enabled;
    EXPECT_EQ(shown, f.shown) << g.level().Finishedtime;
    for (const char* s : {"EndPanel/Star1", "EndPanel/Star2", "EndPanel/Star3"})
        EXPECT_TRUE(g.Obj(s).shown());
    EXPECT_EQ(g.progress().Result(f.mode, 1), f.recorded);
    // Reading the file back proves that the result reached the disk and not just the progress in
    // memory.
    auto saved = ReadSaveFile(g.progress().SavePath());
    ASSERT_TRUE(saved);
    // Result takes levels from 1, the saved array counts from 0, so level 1 is found at [0].
    EXPECT_EQ(saved->results[Index(f.mode)][0], f.recorded);
    EXPECT_EQ(saved->counters[Index(f.mode)], 2);
}

// The gold rows above are 6, 9, 12 for Easy, 8, 12, 16 for Normal and 10, 15, 20 for Hard, from
// three stars down to one. So 14 s earns nothing in Easy but two stars in Hard, being over 10 and
// within 15, and 13 s earns one in Normal.
INSTANTIATE_TEST_SUITE_P(
    Level, Grading,
    ::testing::Values(Finish{Mode::Lev1E, 4, 0, 3, 3},     // well within three stars
                      Finish{Mode::Lev1E, 9, 0, 2, 2},     // equal to the two-star time
                      Finish{Mode::Lev1E, 11, 0, 1, 1},    // between two and one star
                      Finish{Mode::Lev1E, 14, 0, 0, 0},    // too slow on a first play
                      Finish{Mode::Lev1E, 14, 2, 2, 2},    // too slow: the stored grade shows
                      Finish{Mode::Lev1E, 4, 2, 3, 3},     // a better replay is recorded
                      Finish{Mode::Lev1E, 11, 3, 1, 3},    // a worse one shows but is not kept
                      Finish{Mode::BLev3H, 14, 0, 2, 2},   // Hard by the Hard times alone
                      Finish{Mode::Lev2N, 13, 0, 1, 1}));  // Normal by the Normal times

TEST(PlayScript, TheEndPanelOpensOnlyAfterTheLastClip) {
    LevelGame g;
    g.progress().Counter(Mode::Lev1E) = 1;
    // The praise clip lasts two seconds, so it is still playing three frames after the tap, when
    // the panel must be closed.
    g.Enter(LevelSpec{.rightClip = 2.0}, Mode::Lev1E);
    g.UntilReady();
    g.UntilQuiet();
    g.TapCopy(g.Expected());
    g.Frames(3);
    // The stars are already set up at this point, but the panel around them is still transparent.
    EXPECT_TRUE(g.Obj("EndPanel/Star1").shown());
    EXPECT_EQ(g.level().canvas->opacity, 0);
    EXPECT_FALSE(g.level().continueButton->interactable);
    g.UntilQuiet();
    g.Frames(1);
    EXPECT_EQ(g.level().canvas->opacity, 1);
    for (auto* b : {&g.level().continueButton, &g.level().replayButton, &g.level().mainMenuButton})
        EXPECT_TRUE((*b)->interactable);
}

TEST(PlayScript, TheEndStateRecordsOnceAndRaisesTheCounterOnceOverManyFrames) {
    struct Case {
        Mode mode;
        int level, counter, after;
    };
    for (const Case& c :
         {Case{Mode::Lev1E, 1, 1, 2}, Case{Mode::Lev1E, 20, 20, 21}, Case{Mode::Lev1E, 20, 21, 21},
          Case{Mode::BLev1E, 10, 10, 11}, Case{Mode::Lev2N, 7, 9, 9}}) {
        LevelGame g;
        g.progress().Counter(c.mode) = c.counter;
        g.Enter(LevelSpec{.level = c.level}, c.mode);
        g.FindAll();
        // The end state runs for many frames here; raising the counter in more than one of them
        // would carry it past c.after.
        g.RunFor(5);
        // The counter rises by one when the level played equals it: level 20 at 20 gives 21, while
        // level 20 at 21 and level 7 at 9 leave it alone.
        EXPECT_EQ(g.progress().Counter(c.mode), c.after) << c.level;
        EXPECT_EQ(g.progress().Result(c.mode, c.level), 3);
        EXPECT_TRUE(g.play().over);
        // Counts the nonzero results outside the level played, over all modes, so a result stored
        // in a wrong place shows up.
        int others = 0;
        for (const ModeRow& row : kModes)
            for (int n = 1; n <= LevelCount(row.mode); ++n)
                others += (row.mode != c.mode || n != c.level) && g.progress().Result(row.mode, n);
        EXPECT_EQ(others, 0);
    }
}

TEST(PlayScript, WithoutAModeNothingIsGradedYetTheEndPanelOpens) {
    LevelGame g;
    // The scene is added and loaded by hand, because Enter would also set a mode.
    g.AddScene("A1", test::LevelScene(LevelSpec{}));
    g.progress().MaxCount = 1;
    g.engine.LoadScene("A1");
    g.Frames(1);
    g.FindAll();
    g.RunFor(2);
    EXPECT_EQ(g.level().score, 0);
    EXPECT_EQ(g.level().canvas->opacity, 1);
    EXPECT_TRUE(std::filesystem::exists(g.progress().SavePath()));
}

TEST(PlayScript, AFailingSaveStillOpensTheEndPanel) {
    LevelGame g;
    // The parent folders do not exist, so the save file cannot be created there.
    g.engine.SetPersistentDataPath(g.save / "no/such/folder");
    g.Enter(LevelSpec{}, Mode::Lev1E);
    g.FindAll();
    g.RunFor(2);
    EXPECT_EQ(g.level().canvas->opacity, 1);
    // The grade stays in memory although it could not be written.
    EXPECT_EQ(g.progress().Result(Mode::Lev1E, 1), 3);
    size_t complaints = 0;
    for (auto& line : g.backend.log())
        complaints += line.find("cannot save") != std::string::npos;
    // One message, not one per frame: the failed save is not tried again while the end state goes
    // on.
    EXPECT_EQ(complaints, 1u);
}

TEST(PlayScript, AReplayStartsFromAFreshLevelDefinition) {
    LevelGame g;
    g.progress().Counter(Mode::Lev1N) = 1;
    g.Enter(LevelSpec{}, Mode::Lev1N);
    g.FindAll();
    g.RunFor(2);
    // The scene is loaded again within the same game, so the progress of the first play is still
    // there while the level must start anew.
    g.engine.LoadScene("A1");
    g.Frames(1);
    EXPECT_EQ(g.level().CompleteCount, 0);
    EXPECT_EQ(g.level().count.size(), 2u);
    EXPECT_FALSE(g.level().part2 || g.level().playGame || g.level().timer || g.level().flashing);
    // The new level starts with the stored result of the first play, three stars, and so does
    // CompareScore.
    EXPECT_EQ(g.level().score, 3);
    EXPECT_EQ(g.play().CompareScore, 3);
}

}  // namespace
}  // namespace zorva
