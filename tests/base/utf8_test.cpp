// The one UTF-8 encoder: each form's first and last code point written as its bytes, and read back
// by the stepping rule as one character of that code point.
#include <gtest/gtest.h>

#include <string>

#include "base/utf8.h"

namespace {

TEST(Utf8Encoder, EachFormsBoundsAreWrittenAsTheirBytesAndReadBack) {
    struct Case {
        char32_t code;
        std::string bytes;
    };
    const Case cases[] = {
        {U'\0', std::string(1, '\0')}, {0x7F, "\x7F"},
        {0x80, "\xC2\x80"}, {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"}, {0x4E00, "\xE4\xB8\x80"}, {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"}, {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.code));
        std::string written = "a";
        base::utf8::AppendCodePoint(written, c.code);
        EXPECT_EQ(written, "a" + c.bytes);
        std::size_t length = 0;
        EXPECT_EQ(static_cast<unsigned>(base::utf8::CodePointAt(written, 1, length)), static_cast<unsigned>(c.code));
        EXPECT_EQ(length, c.bytes.size());
    }
}

// A whole three-byte character reads as CodePointAt reads it; anything else there reads 0.
TEST(Utf8Stepping, ThreeByteCharactersAloneAreReadByTheQuickStep) {
    const struct {
        std::string text;
        std::size_t at;
        char32_t code;
    } cases[] = {
        {"甲", 0, 0x7532},        {"a\xE4\xB8\x80", 1, 0x4E00}, {"\xEF\xBC\x8C", 0, 0xFF0C},
        {"\xE0\xA0\x80", 0, 0x800}, {"a", 0, 0},                 {"\xC2\x80", 0, 0},
        {"\xF0\x90\x80\x80", 0, 0}, {"\xE4\xB8", 0, 0},          {"\xE4,\x80", 0, 0},
        {"\xB8\x80\x80", 0, 0},     {"甲", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(static_cast<unsigned>(base::utf8::ThreeByteCodePointAt(c.text, c.at)), static_cast<unsigned>(c.code));
        if (c.code != 0) {
            std::size_t length = 0;
            EXPECT_EQ(base::utf8::CodePointAt(c.text, c.at, length), c.code);
            EXPECT_EQ(length, 3u);
        }
    }
}

}  // namespace
