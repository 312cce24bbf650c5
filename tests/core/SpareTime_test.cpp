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
    });
    b = spare.Add([&](Clock::time_point) { ran += "b"; });
    int c = spare.Add([&](Clock::time_point) { ran += "c"; });

    const Clock::time_point start = Clock::now();
    spare.Run(start);
    EXPECT_EQ(ran, "ac");
    EXPECT_EQ(seen, SpareTime::Deadline(start));
    EXPECT_NEAR(std::chrono::duration<double>(seen - start).count(), SpareTime::kFrameBudgetSeconds,
                1e-6);

    spare.Remove(a);
    spare.Run(start);
    EXPECT_EQ(ran, "acc");
    spare.Remove(c);
    spare.Run(start);
    EXPECT_EQ(ran, "acc");
}

}  // namespace
}  // namespace zorva
