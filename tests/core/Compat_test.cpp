#include "core/Compat.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

namespace zorva {
namespace {

// The stand-in for floating-point from_chars reads what the standard one reads, stops where
// it stops and fails where it fails.
TEST(CompatTest, FloatFromCharsMatchesTheStandardOne) {
    for (std::string text :
         {"0",   "1.5", "-2.25", "1e3", "1.0e-5", "3.",  ".5",    "12abc",  "0x1A", "-0x1", "inf",
          "nan", "+1",  " 1",    "",    "-",      "abc", "1e999", "5e-400", "2.5e", "1,5"}) {
        SCOPED_TRACE("\"" + text + "\"");
        const char* first = text.data();
        const char* last = text.data() + text.size();
        double expected = -7, got = -7;
        auto want = std::from_chars(first, last, expected);
        auto have = compat::FloatFromChars(first, last, got);
        EXPECT_EQ(have.ec, want.ec);
        EXPECT_EQ(have.ptr - first, want.ptr - first);
        if (want.ec == std::errc() && expected == expected) {
            EXPECT_EQ(got, expected);
        }
    }
}

}  // namespace
}  // namespace zorva
