/*
 * Checks how command line words become an AppOptions. ParseOptions takes the words without the
 * program's name and either returns the values or throws std::invalid_argument with a text that
 * names the word at fault.
 */
#include <gtest/gtest.h>

#include "app/App.hpp"

namespace zorva {
namespace {

TEST(Options, EachOptionSetsItsValueAndTheLastOfAPairWins) {
    AppOptions o = ParseOptions({"--headless", "--data", "d", "--save-dir", "s", "--seed", "0",
                                 "--frames", "12", "--script", "x.script", "--mute", "--fullscreen",
                                 "--frame-log", "f.tsv"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.saveDir, "s");
    EXPECT_EQ(o.seed, 0u);  // a seed of 0 is a seed like any other
    EXPECT_EQ(o.frames, 12u);
    EXPECT_EQ(o.script, "x.script");
    EXPECT_EQ(o.frameLog, "f.tsv");
    EXPECT_TRUE(o.mute);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_FALSE(ParseOptions({"--fullscreen", "--windowed"}).fullscreen);
    EXPECT_TRUE(ParseOptions({"--windowed", "--fullscreen"}).fullscreen);
    // This is 2^64 - 1, the largest value 64 bits hold; the next number up is among the refused
    // words below.
    EXPECT_EQ(ParseOptions({"--seed", "18446744073709551615"}).seed, 18446744073709551615u);
    AppOptions none = ParseOptions({});
    // An empty command line is valid and leaves these options off or unset.
    EXPECT_FALSE(none.headless || none.fullscreen || none.mute || none.seed || none.frames);
    EXPECT_TRUE(none.frameLog.empty());
}

TEST(Options, BadWordsAreRefusedInOneLine) {
    // The words of one command line and the complete text of the error they must give.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--fly"}, "unknown option --fly"},
        {{"headless"}, "unknown option headless"},
        {{"--data"}, "--data needs a value"},
        {{"--data", ""}, "--data needs a value, not an empty word"},
        {{"--seed", "-1"}, "--seed takes a whole number, not \"-1\""},
        {{"--seed", "1.5"}, "--seed takes a whole number, not \"1.5\""},
        {{"--seed", "18446744073709551616"},
         "--seed takes a whole number, not \"18446744073709551616\""},
        {{"--frames", "0"}, "--frames takes a whole number of 1 or more, not \"0\""},
        {{"--frames", "ten"}, "--frames takes a whole number of 1 or more, not \"ten\""},
        {{"--script"}, "--script needs a value"},
        {{"--frame-log"}, "--frame-log needs a value"},
    };
    for (const Case& c : cases) {
        // The message labels the row, since the words themselves are a vector and not a single
        // string.
        SCOPED_TRACE(c.message);
        try {
            ParseOptions(c.args);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            // c.message is a std::string, so this compares the characters and not the pointers,
            // and the whole text must match.
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace zorva
