// UTF-8 as the game's texts and letters hold it: well-formed only (no overlong forms,
// no surrogates, nothing past U+10FFFF).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorva {

// The bytes of the character that starts at `at`, or 0 if none well-formed starts there.
size_t Utf8Length(std::string_view text, size_t at);

bool ValidUtf8(std::string_view text);

// The UTF-8 of one character; empty for a surrogate or a value past U+10FFFF.
std::string Utf8(char32_t c);

// The character whose `length` bytes (Utf8Length) start at `at`.
char32_t Utf8At(std::string_view text, size_t at, size_t length);

// A character that acts on the text around it instead of showing itself: the C0 and C1
// controls and DEL (a carriage return overwrites a terminal's line), the bidirectional
// embeddings, overrides, isolates and marks (they reorder what follows), the line and
// paragraph separators.
bool UnsafeToShow(char32_t c);

// Well-formed and without a character unsafe to show: a name a person gave something.
bool ShowableText(std::string_view text);

// `text` as a message may quote it: at most `most` characters (then "…"), each character
// unsafe to show written \xNN below U+0080 and \u{HEX} above, each byte that is not
// UTF-8 \xNN, and a backslash doubled, so what is shown cannot be taken for the text.
std::string Escaped(std::string_view text, size_t most = 40);

}  // namespace zorva
