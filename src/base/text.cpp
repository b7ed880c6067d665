/*
 * Works on UTF-8 text by character position while the strings themselves are cut by byte.
 * ByteOffset turns a character count into a byte offset and Len counts the characters, both
 * stepping with utf8::CharLengthAt; Left, Right, Mid and InStr are built on these two. Trimming,
 * case change and Replace work on bytes directly, since they need no positions.
 */
#include "base/text.h"

#include "base/failure.h"
#include "base/text_views.h"
#include "base/utf8.h"

namespace base::text {

namespace {

// Byte offset of the character with 0-based index `index`, or s.size() when s has fewer characters.
std::size_t ByteOffset(std::string_view s, int index) {
    // The walk stops at the end of s, so the result is a valid argument for substr even when index
    // is too large.
    std::size_t i = 0;
    while (i < s.size() && index > 0) {
        i += utf8::CharLengthAt(s, i);
        --index;
    }
    return i;
}

// Bytes of a multi-byte UTF-8 character are 0x80 or above, so changing case byte by byte cannot
// damage one.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

int Len(std::string_view s) {
    int count = 0;
    for (std::size_t i = 0; i < s.size(); i += utf8::CharLengthAt(s, i)) ++count;
    return count;
}

std::string Left(std::string_view s, int n) {
    if (n < 0) throw Failure("Left: negative length " + std::to_string(n));
    return std::string(s.substr(0, ByteOffset(s, n)));
}

std::string Right(std::string_view s, int n) {
    if (n < 0) throw Failure("Right: negative length " + std::to_string(n));
    const int length = Len(s);
    if (n >= length) return std::string(s);
    // Characters are skipped from the front: for "ab示" and n = 2 the length is 3, one character is
    // skipped and "b示" remains.
    return std::string(s.substr(ByteOffset(s, length - n)));
}

std::string Mid(std::string_view s, int start, int length) {
    if (start < 1) throw Failure("Mid: start " + std::to_string(start) + " is before the first character");
    const std::size_t from = ByteOffset(s, start - 1);
    const std::string_view rest = s.substr(from);
    if (length < 0) return std::string(rest);
    return std::string(rest.substr(0, ByteOffset(rest, length)));
}

int InStr(std::string_view s, std::string_view find, int start) {
    if (start < 1) throw Failure("InStr: start " + std::to_string(start) + " is before the first character");
    const int length = Len(s);
    // Tested before the range check below, because an empty find may also match just past the last
    // character.
    if (find.empty()) return start <= length + 1 ? start : 0;
    if (start > length) return 0;
    const std::size_t from = ByteOffset(s, start - 1);
    const std::size_t at = s.find(find, from);
    if (at == std::string_view::npos) return 0;
    // Turns the byte distance back into characters: for "示a例", find "例" and start 2, from is 3 and
    // at is 4, so one character lies between and the result is 3.
    return start + Len(s.substr(from, at - from));
}

std::string Trim(std::string_view s) { return std::string(TrimmedView(s)); }

std::string LTrim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    // Text of blanks alone gives npos, which substr would reject with an exception.
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string RTrim(std::string_view s) {
    const std::size_t last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::string UCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = AsciiUpper(c);
    return out;
}

std::string LCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = AsciiLower(c);
    return out;
}

std::string Replace(std::string_view s, std::string_view find, std::string_view with) {
    // An empty find would match without moving from forward, and the loop below would never end.
    if (find.empty()) return std::string(s);
    std::string out;
    out.reserve(s.size());
    std::size_t from = 0;
    for (std::size_t at = s.find(find); at != std::string_view::npos; at = s.find(find, from)) {
        out.append(s, from, at - from);
        out.append(with);
        // The search resumes behind the match in s, so inserted text is not searched again: "aaa"
        // with "aa" replaced by "b" gives "ba".
        from = at + find.size();
    }
    out.append(s, from);
    return out;
}

}  // namespace base::text
