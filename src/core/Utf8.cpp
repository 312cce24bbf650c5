/*
 * Measures, checks, decodes, encodes and quotes UTF-8 by hand. Utf8Length keeps the rules of
 * well-formedness: the loops that walk a text step by the length it returns and take its 0 as a
 * sign of a malformed byte. Utf8At decodes without checking, so those loops call it only once
 * Utf8Length has given a length above 0.
 */
#include "core/Utf8.hpp"

#include <cstdint>
#include <cstdio>

namespace zorva {

size_t Utf8Length(std::string_view text, size_t at) {
    if (at >= text.size()) return 0;
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) return 1;
    // The lead byte's top bits tell how many bytes follow: 0xC3 >> 5 is 6, so one more. A byte
    // that cannot lead gives 0.
    const size_t more = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : 0;
    // A continuation byte where a character should start, or a character cut short.
    if (more == 0 || at + more >= text.size()) return 0;
    // Drops the length bits: 5, 4 or 3 bits of value stay for 1, 2 or 3 following bytes.
    uint32_t cp = c & (0x3f >> more);
    for (size_t k = 1; k <= more; ++k) {
        const auto d = static_cast<unsigned char>(text[at + k]);
        if ((d & 0xc0) != 0x80) return 0;
        cp = cp << 6 | (d & 0x3f);
    }
    // The least value that needs each length, by `more`: C0 80 decodes to 0, under 0x80, so it is
    // refused as overlong.
    static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[more] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return more + 1;
}

bool ValidUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t n = Utf8Length(text, at);
        if (n == 0) return false;
        at += n;
    }
    return true;
}

std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        if (c >= 0xd800 && c <= 0xdfff) return out;
        out += static_cast<char>(0xe0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c <= 0x10ffff) {
        out += static_cast<char>(0xf0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
    return out;
}

char32_t Utf8At(std::string_view text, size_t at, size_t length) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (length <= 1) return c;
    // E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t cp = c & (0x3fu >> (length - 1));
    for (size_t k = 1; k < length; ++k)
        cp = cp << 6 | (static_cast<unsigned char>(text[at + k]) & 0x3fu);
    return cp;
}

bool UnsafeToShow(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x061c || c == 0x200e || c == 0x200f ||
           (c >= 0x2028 && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

bool ShowableText(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t n = Utf8Length(text, at);
        if (n == 0 || UnsafeToShow(Utf8At(text, at, n))) return false;
        at += n;
    }
    return true;
}

std::string Escaped(std::string_view text, size_t most) {
    std::string out;
    size_t shown = 0;
    char hex[16];
    for (size_t at = 0; at < text.size(); ++shown) {
        // Tested before the next character is read, so a text of exactly `most` characters gets no
        // ellipsis.
        if (shown == most) return out + "\xE2\x80\xA6";  // …
        const size_t n = Utf8Length(text, at);
        const char32_t c = n == 0 ? 0 : Utf8At(text, at, n);
        if (n == 0 || (n == 1 && UnsafeToShow(c))) {
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(text[at]));
            out += hex;
        } else if (UnsafeToShow(c)) {
            std::snprintf(hex, sizeof hex, "\\u{%X}", static_cast<unsigned>(c));
            out += hex;
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out.append(text.substr(at, n));
        }
        // A malformed byte counts as one step, so the loop moves on and tries the next byte
        // afresh.
        at += n == 0 ? 1 : n;
    }
    return out;
}

}  // namespace zorva
