// base/utf8.h — stepping through UTF-8 text one character at a time, with one rule for bytes that
// start no well-formed character, and the one encoder of a code point. No Qt.
//
// The rule: a character is its lead byte and as many of the continuation bytes (10xxxxxx) that the
// lead asks for as actually follow it (C0-DF ask for one, E0-EF for two, F0-F7 for three), so a
// character cut short is one character of the bytes it has. A byte that leads nothing (a
// continuation byte standing alone, or F8-FF) is one character of its own. So a stray byte never
// swallows a byte that is not a continuation byte: a "," or "|" after one is still a character of
// its own, which is what lets the line splitters find their separators by their bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace base::utf8 {

// How many bytes the lead byte asks for in all (1 for an ASCII byte or a byte that leads nothing).
constexpr std::size_t WantedLength(unsigned char lead) {
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF8) return 4;
    return 1;
}

constexpr bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length in bytes of the character that starts at text[i] (i < text.size()), by the rule above.
constexpr std::size_t CharLengthAt(std::string_view text, std::size_t i) {
    const std::size_t wanted = WantedLength(static_cast<unsigned char>(text[i]));
    std::size_t length = 1;
    while (length < wanted && i + length < text.size() && IsContinuation(static_cast<unsigned char>(text[i + length])))
        ++length;
    return length;
}

// The code point of the character at text[i] and, in length, its length. A character that is not
// whole (a byte that leads nothing, a character cut short) stands for the value of its first byte.
constexpr char32_t CodePointAt(std::string_view text, std::size_t i, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[i]);
    length = CharLengthAt(text, i);
    if (length == 1 || length != WantedLength(lead)) return lead;
    char32_t code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return code;
}

// The code point of the whole three-byte character at text[i] (a lead E0-EF and the two
// continuation bytes it asks for), or 0 when the bytes there are no such character: the quick
// step through a run of Chinese text, nearly all of whose characters are of this length.
constexpr char32_t ThreeByteCodePointAt(std::string_view text, std::size_t i) {
    if (i + 3 > text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto second = static_cast<unsigned char>(text[i + 1]);
    const auto third = static_cast<unsigned char>(text[i + 2]);
    if ((lead & 0xF0) != 0xE0 || !IsContinuation(second) || !IsContinuation(third)) return 0;
    return static_cast<char32_t>((lead & 0x0F) << 12 | (second & 0x3F) << 6 | (third & 0x3F));
}

// Appends the UTF-8 form of a code point (at most U+10FFFF) to out.
inline void AppendCodePoint(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace base::utf8
