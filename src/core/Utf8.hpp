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

}  // namespace zorva
