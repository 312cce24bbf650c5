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

}  // namespace
}  // namespace zorva
