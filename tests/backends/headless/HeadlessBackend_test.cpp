// Files dropped on the headless window: each reaches the next frame's input once, in the
// order they were dropped, and is gone from the frame after.
#include <gtest/gtest.h>

#include "backends/headless/HeadlessBackend.hpp"

namespace zorva {
namespace {

TEST(HeadlessBackend, DroppedFilesReachTheNextFrameOnce) {
    HeadlessBackend backend;
    Input input;
    backend.GatherInput(input);
    EXPECT_TRUE(input.dropped.empty());

    backend.Drop("lists/week 1.txt");
    backend.Drop("/tmp/animals.txt");
    backend.Type('a');
    backend.GatherInput(input);
    EXPECT_EQ(input.dropped, (std::vector<std::string>{"lists/week 1.txt", "/tmp/animals.txt"}));
    EXPECT_EQ(input.typed, "a");  // other input of the frame comes along unchanged

    Input next;
    backend.GatherInput(next);
    EXPECT_TRUE(next.dropped.empty());
}

}  // namespace
}  // namespace zorva
