// Standard library pieces that an older libc++ (the browser toolchain's) lacks: the
// coroutine header under its final name, and from_chars for floating-point numbers.
// Where the library has them this header adds nothing.
#pragma once

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
// The compiler finds coroutine_traits in std::experimental itself; the rest of the
// coroutine vocabulary is named here as C++20 names it.
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

namespace zorva::compat {
// strtod in the "C" locale, held to from_chars' grammar: no leading space or '+', no hex.
template <class T>
std::from_chars_result FloatFromChars(const char* first, const char* last, T& value) {
    if (first == last || *first == '+' || *first == ' ' || *first == '\t' || *first == '\n')
        return {first, std::errc::invalid_argument};
    std::string text(first, last);
    const char* digits = text.c_str() + (text[0] == '-' ? 1 : 0);
    if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        text.resize(static_cast<size_t>(digits - text.c_str()) + 1);  // "0x1" reads as "0"
    char* end = nullptr;
    errno = 0;
    double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = static_cast<T>(parsed);
    return {stop, std::errc()};
}
}  // namespace zorva::compat

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 17000
namespace std {
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return zorva::compat::FloatFromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return zorva::compat::FloatFromChars(first, last, value);
}
}  // namespace std
#endif
