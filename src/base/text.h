// base/text.h — character positions counted in characters (code points), never in bytes.
// All strings are UTF-8, stepped as base/utf8.h steps them. Positions are 1-based as the legacy
// routines count them.
#pragma once

#include <string>
#include <string_view>

namespace base::text {

// Number of characters (code points) of s.
int Len(std::string_view s);
// The first n characters (all of s when n >= Len); n < 0 is a Failure.
std::string Left(std::string_view s, int n);
// The last n characters (all of s when n >= Len); n < 0 is a Failure.
std::string Right(std::string_view s, int n);
// From the 1-based character start, at most length characters (length < 0: to the end).
// start < 1 is a Failure; start beyond the end gives "".
std::string Mid(std::string_view s, int start, int length = -1);
// 1-based character position of the first find at or after character start, 0 when absent.
// An empty find gives start (when start <= Len + 1, else 0). start < 1 is a Failure.
int InStr(std::string_view s, std::string_view find, int start = 1);
// Removes U+0020 only (not tabs, not the full-width blank) from both ends / one end.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
// ASCII letters only; every other character is left as it is.
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
// Replaces every find by with (left to right, not overlapping); an empty find changes nothing.
std::string Replace(std::string_view s, std::string_view find, std::string_view with);

// The order of two texts with ASCII letters compared without their case and every other byte as
// it stands (UTF-8 keeps code-point order): below 0, 0 or above 0 as a comes before, with or after
// b. The lists' sort, the grid's sort, search and merging by "no case" all go by it.
inline int CompareNoCase(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace base::text
