#include "core/Utf8.hpp"

#include <gtest/gtest.h>

namespace zorva {
namespace {

TEST(Utf8, OnlyWellFormedCharactersHaveALength) {
    struct Case {
        std::string text;
        size_t length;  // of the character at 0; 0: none well-formed starts there
    };
    for (const Case& c : {
             Case{"a", 1},                     // ASCII
             Case{"\xC3\xB1", 2},              // ñ
             Case{"\xE2\x86\x94", 3},          // ↔
             Case{"\xF0\x9F\x90\xB1", 4},      // a cat's face
             Case{"", 0},                      // nothing
             Case{"\x80", 0},                  // a continuation byte first
             Case{"\xC3", 0},                  // cut short
             Case{"\xE2\x86", 0},              // cut short
             Case{"\xC3o", 0},                 // no continuation
             Case{"\xC0\xAF", 0},              // an overlong '/'
             Case{"\xE0\x80\xAF", 0},          // an overlong '/'
             Case{"\xED\xA0\x80", 0},          // a surrogate
             Case{"\xF4\x90\x80\x80", 0},      // past U+10FFFF
             Case{"\xF8\x88\x80\x80\x80", 0},  // five bytes
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8Length(c.text, 0), c.length);
        EXPECT_EQ(ValidUtf8(c.text), c.length == c.text.size());
    }
    EXPECT_EQ(Utf8Length("ab", 1), 1u);
    EXPECT_EQ(Utf8Length("ab", 2), 0u);  // past the end
    EXPECT_FALSE(ValidUtf8("ok\xC3"));
}

TEST(Utf8, ACharacterIsWrittenInAsFewBytesAsItTakes) {
    EXPECT_EQ(Utf8(U'a'), "a");
    EXPECT_EQ(Utf8(U'\u00F1'), "\xC3\xB1");
    EXPECT_EQ(Utf8(U'\u2194'), "\xE2\x86\x94");
    EXPECT_EQ(Utf8(U'\U0001F431'), "\xF0\x9F\x90\xB1");
    EXPECT_EQ(Utf8(0xD800), "");    // a surrogate is no character
    EXPECT_EQ(Utf8(0x110000), "");  // nor is anything past U+10FFFF
    for (char32_t c : {U'\u007F', U'\u0080', U'\u07FF', U'\u0800', U'\uFFFF', U'\U00010000'})
        EXPECT_EQ(Utf8Length(Utf8(c), 0), Utf8(c).size()) << static_cast<uint32_t>(c);
}

// What a message quotes can neither move the terminal's cursor, nor reorder what follows it,
// nor run on: each such character shows as its code, and a long text is cut.
TEST(Utf8, EscapedTextShowsEveryCharacterThatActsOnTheTextAroundItAsItsCode) {
    struct Case {
        std::string text, shown;
    };
    for (const Case& c : {
             Case{"Week 1/2 ../x", "Week 1/2 ../x"},  // shown as it is
             Case{"Zo\xC3\xAB", "Zo\xC3\xAB"},        // ë is a letter
             Case{"ab\rcd", "ab\\x0Dcd"},             // a carriage return
             Case{"a\x1B[2Jb", "a\\x1B[2Jb"},         // an escape sequence
             Case{"a\x7F", "a\\x7F"},                 // DEL
             Case{"a\xC2\x85", "a\\u{85}"},           // a C1 control, NEL
             Case{"txt.\xE2\x80\xAE"
                  "exe",
                  "txt.\\u{202E}exe"},                                  // right-to-left override
             Case{"\xE2\x81\xA6x\xE2\x81\xA9", "\\u{2066}x\\u{2069}"},  // an isolate
             Case{"\xE2\x80\x8F\xE2\x80\xA8", "\\u{200F}\\u{2028}"},    // a mark, a line separator
             Case{"ab\xFF\xC3", "ab\\xFF\\xC3"},                        // bytes that are no UTF-8
             Case{"a\\x41", "a\\\\x41"},  // a backslash cannot pass for an escape
             Case{std::string("a\0b", 3), "a\\x00b"},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Escaped(c.text), c.shown);
    }
    // Counted in characters, an escaped one as one; cut with an ellipsis past the most.
    EXPECT_EQ(Escaped(std::string(40, 'x')), std::string(40, 'x'));
    EXPECT_EQ(Escaped(std::string(41, 'x')), std::string(40, 'x') + "\xE2\x80\xA6");
    EXPECT_EQ(Escaped("\xC3\xAB\xC3\xAB\r\rabc", 4), "\xC3\xAB\xC3\xAB\\x0D\\x0D\xE2\x80\xA6");
}

}  // namespace
}  // namespace zorva
