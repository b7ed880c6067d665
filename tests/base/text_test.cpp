/*
 * Checks the string helpers of base::text on UTF-8 text that mixes one-byte, Chinese and
 * full-width characters. Lengths and positions are in characters, positions start at 1, and the
 * out-of-range arguments tried here must throw base::Failure. Most tests loop over a table of
 * cases and name the current one with SCOPED_TRACE, so a failure shows which entry broke. The
 * tests share no state and can run in any order.
 */
#include "base/text.h"

#include <gtest/gtest.h>
#include <string>

#include "base/failure.h"

namespace {

namespace text = base::text;

// 公路造价 is 12 bytes but 4 characters. The emoji needs four bytes, or two UTF-16 units, and still
// counts as one, so "😀x" gives 2.
TEST(Text, LenCountsCharactersNotBytes) {
    struct Case {
        const char* s;
        int want;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"公路造价", 4},
        {"a，b┊c", 5},
        {"（）【】", 4},
        {"😀x", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(text::Len(c.s), c.want);
    }
}

TEST(Text, LeftRightMidCutAtCharacters) {
    const std::string s = "公路a，造价";  // 6 characters
    struct Case {
        const char* call;
        // Filled while the table is built, before any SCOPED_TRACE is active: a call that throws
        // there ends the test without naming its case.
        std::string got;
        const char* want;
    };
    const Case cases[] = {
        {"Left 0", text::Left(s, 0), ""},
        {"Left 2", text::Left(s, 2), "公路"},
        {"Left 4", text::Left(s, 4), "公路a，"},
        {"Left 99", text::Left(s, 99), "公路a，造价"},
        {"Right 0", text::Right(s, 0), ""},
        {"Right 2", text::Right(s, 2), "造价"},
        {"Right 99", text::Right(s, 99), "公路a，造价"},
        {"Mid 1", text::Mid(s, 1), "公路a，造价"},
        {"Mid 3", text::Mid(s, 3), "a，造价"},
        {"Mid 3 2", text::Mid(s, 3, 2), "a，"},
        {"Mid 4 1", text::Mid(s, 4, 1), "，"},
        {"Mid 6 5", text::Mid(s, 6, 5), "价"},
        {"Mid 7", text::Mid(s, 7), ""},
        {"Mid 99 2", text::Mid(s, 99, 2), ""},
        {"Mid 2 0", text::Mid(s, 2, 0), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(c.got, c.want);
    }
    // Counts beyond the text are cut to what is there and a start beyond the end gives an empty
    // text; only a negative count or a start below 1 is an error.
    EXPECT_THROW(text::Left(s, -1), base::Failure);
    EXPECT_THROW(text::Right(s, -1), base::Failure);
    EXPECT_THROW(text::Mid(s, 0), base::Failure);
}

// The result counts from the beginning of the text, not from start: searching "a，b，c" from 3 finds
// the comma at 4. 0 means not found. An empty find text matches at start itself, up to one past
// the last character, so "abc" gives 4 from 4 but 0 from 5.
TEST(Text, InStrGivesCharacterPositions) {
    struct Case {
        const char* s;
        const char* find;
        int start;
        int want;
    };
    const Case cases[] = {
        {"公路造价工程", "造价", 1, 3},
        {"公路造价工程", "造价", 3, 3},
        {"公路造价工程", "造价", 4, 0},
        {"a，b，c", "，", 1, 2},
        {"a，b，c", "，", 3, 4},
        {"a，b，c", "|", 1, 0},
        {"abc", "", 2, 2},
        {"abc", "", 4, 4},
        {"abc", "", 5, 0},
        {"abc", "c", 4, 0},
        {"", "a", 1, 0},
        {"", "", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.s << "\" find \"" << c.find << "\" from " << c.start);
        EXPECT_EQ(text::InStr(c.s, c.find, c.start), c.want);
    }
    EXPECT_THROW(text::InStr("abc", "a", 0), base::Failure);
}

// Tabs and the full-width space E3 80 80 must survive at both ends.
TEST(Text, TrimRemovesOnlyPlainBlanks) {
    struct Case {
        const char* s;
        const char* trim;
        const char* ltrim;
        const char* rtrim;
    };
    const Case cases[] = {
        {"  a b  ", "a b", "a b  ", "  a b"},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {"\ta\t", "\ta\t", "\ta\t", "\ta\t"},
        {"\xE3\x80\x80" "公" "\xE3\x80\x80", "\xE3\x80\x80" "公" "\xE3\x80\x80", "\xE3\x80\x80" "公" "\xE3\x80\x80",
         "\xE3\x80\x80" "公" "\xE3\x80\x80"},
        {" 公路 ", "公路", "公路 ", " 公路"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.s << "\"");
        EXPECT_EQ(text::Trim(c.s), c.trim);
        EXPECT_EQ(text::LTrim(c.s), c.ltrim);
        EXPECT_EQ(text::RTrim(c.s), c.rtrim);
    }
}

TEST(Text, CaseChangesAsciiLettersOnly) {
    EXPECT_EQ(text::UCase("abc xyz é ä 公m3"), "ABC XYZ é ä 公M3");
    EXPECT_EQ(text::LCase("ABC XYZ É Ä 公M3"), "abc xyz É Ä 公m3");
    EXPECT_EQ(text::UCase("ａｂ"), "ａｂ");  // full-width letters stay
}

// The search goes on behind each match and never rereads the replacement: "aaa" gives "b" for the
// first two letters and keeps the third, and "ab" with b to bb ends at "abb". An empty find text
// changes nothing.
TEST(Text, ReplaceLeftToRightWithoutOverlap) {
    struct Case {
        const char* s;
        const char* find;
        const char* with;
        const char* want;
    };
    const Case cases[] = {
        {"a,b,,c", ",", "|", "a|b||c"},
        {"aaa", "aa", "b", "ba"},
        {"x", "", "y", "x"},
        {"公路，公路", "公路", "道", "道，道"},
        {"abc", "b", "", "ac"},
        {"abc", "abcd", "x", "abc"},
        {"ab", "b", "bb", "abb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.s << "\" \"" << c.find << "\" -> \"" << c.with << "\"");
        EXPECT_EQ(text::Replace(c.s, c.find, c.with), c.want);
    }
}

}  // namespace

namespace {

// ASCII letters compare without their case; every other byte as it stands, so UTF-8 texts keep
// their code-point order; a text that begins another comes first.
TEST(CompareNoCase, AsciiLettersFoldAndOtherBytesKeepTheirOrder) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // "[" (0x5B) lies between "Z" and "a", so expecting it before "a" fixes the folding to lower
    // case; folding to upper case would reverse that order.
    const Case cases[] = {
        {"abc", "ABC", 0}, {"a", "B", -1}, {"Z", "a", 1},   {"A", "AB", -1}, {"", "", 0},
        {"[", "a", -1},    {"中", "中", 0}, {"中", "丁", 1}, {"Ä", "ä", -1}, {"a1", "A1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const int got = base::text::CompareNoCase(c.a, c.b);
        // Reduces the result to -1, 0 or 1, since only its sign is checked, not its size.
        EXPECT_EQ((got > 0) - (got < 0), c.sign);
    }
}

}  // namespace
