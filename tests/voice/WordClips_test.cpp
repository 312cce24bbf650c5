#include "voice/WordClips.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "TestGame.hpp"
#include "core/ClipFile.hpp"

namespace zorva {
namespace {

namespace fs = std::filesystem;

// A word is spoken once, on the worker, and read from its file from then on.
TEST(WordClips, AWordIsMadeOnceAndThenTakenFromBesideTheList) {
    test::TempDir dir;
    fs::path folder = dir / "lists/1";
    fs::path clip = WordClips::ClipPath(folder, "rocket");
    {
        SpareTime spare;
        WordClips clips(spare);
        EXPECT_EQ(clips.Request(folder, "rocket"), WordClips::State::Pending);
        EXPECT_EQ(clips.Request(folder, "c4t"), WordClips::State::Pending);
        clips.WaitIdle();
        EXPECT_EQ(clips.Request(folder, "rocket"), WordClips::State::Ready);
        EXPECT_EQ(clips.Request(folder, "c4t"), WordClips::State::Failed);
        EXPECT_NE(clips.Error(folder, "c4t").find("letters a to z"), std::string::npos);
    }
    ClipLength length = ClipFileLength(clip.string());
    ASSERT_TRUE(length.seconds) << length.error;
    EXPECT_GT(*length.seconds, 0.2);
    EXPECT_FALSE(fs::exists(WordClips::ClipPath(folder, "c4t")));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    auto made = fs::last_write_time(clip);
    SpareTime spare;
    WordClips again(spare);
    EXPECT_EQ(again.Request(folder, "rocket"), WordClips::State::Ready);
    again.WaitIdle();
    EXPECT_EQ(fs::last_write_time(clip), made);
}

using Clock = SpareTime::Clock;
using S = WordClips::State;
using std::chrono::seconds;

std::vector<S> States(WordClips& clips, const fs::path& folder,
                      const std::vector<std::string>& words) {
    std::vector<S> states;
    for (const auto& word : words)
        states.push_back(clips.Request(folder, word));
    return states;
}

// Without a worker, a word is made only when asked between frames: one a call, and only
// when the frame has room for it, unless it has waited too long. The voice is loaded and
// warmed up first, one step a call, before the first word.
TEST(WordClips, BetweenFramesOneWordIsMadeACallInTheTimeLeft) {
    test::TempDir dir;
    fs::path folder = dir / "lists/2";
    const std::vector<std::string> words = {"elephant", "c4t", "dinosaur"};
    SpareTime spare;
    WordClips clips(spare, WordClips::Making::BetweenFrames);
    EXPECT_EQ(States(clips, folder, words), (std::vector<S>{S::Pending, S::Pending, S::Pending}));

    const Clock::time_point now = Clock::now();
    EXPECT_FALSE(clips.MakeNext(now, now)) << "no time left in the frame";
    int calls = 0;
    while (clips.Request(folder, words[0]) == S::Pending && calls < 10) {
        EXPECT_EQ(States(clips, folder, {words[1], words[2]}),
                  (std::vector<S>{S::Pending, S::Pending}));
        EXPECT_TRUE(clips.MakeNext(now + seconds(1), now));
        ++calls;
    }
    EXPECT_GT(calls, 2) << "the voice and its warm-up in calls of their own";

    struct Step {
        const char* what;
        Clock::time_point deadline, now;
        bool made;
        std::vector<S> after;
    };
    const Step steps[] = {
        {"no time left", now, now, false, {S::Ready, S::Pending, S::Pending}},
        {"not a word", now + seconds(1), now, true, {S::Ready, S::Failed, S::Pending}},
        {"no room, waited too long", now, now + seconds(3), true, {S::Ready, S::Failed, S::Ready}},
        {"nothing left", now + seconds(1), now, false, {S::Ready, S::Failed, S::Ready}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(clips.MakeNext(step.deadline, step.now), step.made);
        EXPECT_EQ(States(clips, folder, words), step.after);
    }
    EXPECT_GT(clips.expectedSeconds(), 0);
    ClipLength length = ClipFileLength(WordClips::ClipPath(folder, "elephant").string());
    ASSERT_TRUE(length.seconds) << length.error;
    EXPECT_GT(*length.seconds, 0.3);
}

// The host's spare-time call after a frame reaches the queue; a worker's queue it leaves alone.
TEST(WordClips, BetweenFramesTheHostsSpareTimeMakesTheNextWord) {
    test::TempDir dir;
    fs::path folder = dir / "lists/3";
    SpareTime spare;
    WordClips between(spare, WordClips::Making::BetweenFrames);
    EXPECT_EQ(States(between, folder, {"cat", "dog"}), (std::vector<S>{S::Pending, S::Pending}));
    // A frame that began in an hour leaves all the time there is.
    int frames = 0;
    while (between.Request(folder, "cat") == S::Pending && frames++ < 10)
        spare.Run(Clock::now() + std::chrono::hours(1));
    EXPECT_EQ(States(between, folder, {"cat", "dog"}), (std::vector<S>{S::Ready, S::Pending}));
    between.WaitIdle();
    EXPECT_EQ(States(between, folder, {"cat", "dog"}), (std::vector<S>{S::Ready, S::Ready}));

    WordClips worker(spare, WordClips::Making::OnWorker);
    fs::path other = dir / "lists/4";
    worker.Request(other, "sun");
    EXPECT_FALSE(worker.MakeNext(Clock::time_point::max()));
    worker.WaitIdle();
    EXPECT_EQ(worker.Request(other, "sun"), S::Ready);
}

}  // namespace
}  // namespace zorva
