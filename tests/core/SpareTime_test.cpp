#include "core/SpareTime.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zorva {
namespace {

using Clock = SpareTime::Clock;

// Tasks run after a frame in the order added, with the frame's deadline; a removed task,
// even one removed by an earlier task of the same round, does not run.
TEST(SpareTime, TasksRunInOrderWithTheFramesDeadlineUntilRemoved) {
    std::string ran;
    Clock::time_point seen{};
    int b = 0;
    int a = SpareTime::Add([&](Clock::time_point deadline) {
        ran += "a";
        seen = deadline;
        SpareTime::Remove(b);
    });
    b = SpareTime::Add([&](Clock::time_point) { ran += "b"; });
    int c = SpareTime::Add([&](Clock::time_point) { ran += "c"; });

    const Clock::time_point start = Clock::now();
    SpareTime::Run(start);
    EXPECT_EQ(ran, "ac");
    EXPECT_EQ(seen, SpareTime::Deadline(start));
    EXPECT_NEAR(std::chrono::duration<double>(seen - start).count(), SpareTime::kFrameBudgetSeconds,
                1e-6);

    SpareTime::Remove(a);
    SpareTime::Run(start);
    EXPECT_EQ(ran, "acc");
    SpareTime::Remove(c);
    SpareTime::Run(start);
    EXPECT_EQ(ran, "acc");
}

}  // namespace
}  // namespace zorva
