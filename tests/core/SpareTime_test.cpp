#include "core/SpareTime.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zorva {
namespace {

using Clock = SpareTime::Clock;

// Tasks run after a frame in the order added, with the frame's deadline; a removed task,
// even one removed by an earlier task of the same round, does not run.
TEST(SpareTime, TasksRunInOrderWithTheFramesDeadlineUntilRemoved) {
    SpareTime spare;
    std::string ran;
    Clock::time_point seen{};
    int b = 0;
    int a = spare.Add([&](Clock::time_point deadline) {
        ran += "a";
        seen = deadline;
        spare.Remove(b);
        return false;
    });
    b = spare.Add([&](Clock::time_point) {
        ran += "b";
        return false;
    });
    // c has work left until its third run: the run says so while it does.
    int cRuns = 0;
    int c = spare.Add([&](Clock::time_point) {
        ran += "c";
        return ++cRuns < 3;
    });

    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(spare.Run(start));
    EXPECT_EQ(ran, "ac");
    EXPECT_EQ(seen, SpareTime::Deadline(start));
    EXPECT_NEAR(std::chrono::duration<double>(seen - start).count(), SpareTime::kFrameBudgetSeconds,
                1e-6);

    spare.Remove(a);
    EXPECT_TRUE(spare.Run(start));
    EXPECT_EQ(ran, "acc");
    EXPECT_FALSE(spare.Run(start));
    EXPECT_EQ(ran, "accc");
    spare.Remove(c);
    EXPECT_FALSE(spare.Run(start));
    EXPECT_EQ(ran, "accc");
}

}  // namespace
}  // namespace zorva
