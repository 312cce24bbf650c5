#include "voice/WordClips.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "TestGame.hpp"
#include "platform/ClipFile.hpp"

namespace zorva {
namespace {

namespace fs = std::filesystem;

// A word is spoken once, on the worker, and read from its file from then on.
TEST(WordClips, AWordIsMadeOnceAndThenTakenFromBesideTheList) {
    test::TempDir dir;
    fs::path folder = dir / "lists/1";
    fs::path clip = WordClips::ClipPath(folder, "rocket");
    {
        WordClips clips;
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
    WordClips again;
    EXPECT_EQ(again.Request(folder, "rocket"), WordClips::State::Ready);
    again.WaitIdle();
    EXPECT_EQ(fs::last_write_time(clip), made);
}

}  // namespace
}  // namespace zorva
