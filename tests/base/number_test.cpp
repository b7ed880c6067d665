/*
 * Pins down how text becomes a number and a number becomes text, mostly by tables of inputs with
 * their exact results. LenientNumber reads, the number writers and FormatMask write, and
 * RoundHalfUp, ToInt16 and ToInt32 round, each with its own rule for halves. Doubles are compared
 * with EXPECT_EQ and no tolerance, so a result one bit off fails. The tests share only two
 * constants and may run in any order. A failed row is reported with its input, and the rows after
 * it still run.
 */
#include "base/number.h"
#include "base/number_forms.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>

#include "base/failure.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN equals nothing, itself included, so the rows that use it compare the written text or expect
// a throw, never the value.
const double kNaN = std::nan("");

// Blanks are skipped wherever they stand, even between digits, and reading ends at the first
// character that cannot continue the number. So "1 2 . 5 e 1 kg 3" is read as 12.5e1 and stops at
// the k, giving 125. An exponent without digits is dropped ("1e+" gives 1), and a text with no
// leading number gives 0. Too large a number becomes infinity and too small a one 0, without an
// error.
TEST(LenientNumber, ReadsTheLeadingNumberAndStopsAtTheFirstOtherCharacter) {
    struct Case {
        const char* text;
        double want;
    };
    const Case cases[] = {
        {"12.5kg", 12.5},
        {"kg12", 0},
        {"", 0},
        {"  -3.5e2x", -350},
        {"+.5", 0.5},
        {"-.5", -0.5},
        {"5.", 5},
        {"007", 7},
        {"1.2.3", 1.2},
        {"1e", 1},
        {"1e+", 1},
        {"1E3", 1000},
        {"2.5E-3", 0.0025},
        {"1.5E-05", 1.5e-5},
        {"1e+5x", 100000},
        {"-", 0},
        {".", 0},
        {"-.", 0},
        {"+-1", 0},
        {"- 5", -5},
        {" 1 ", 1},
        {"1 5", 15},
        {"1 2 . 5 e 1 kg 3", 125},
        {"1.5 e", 1.5},
        {"K12+300", 0},
        {"K 12", 0},
        {"12 kg 5", 12},
        {"\t5", 0},                       // only U+0020 is a blank
        {"\xE3\x80\x80" "5", 0},          // nor is the full-width blank
        {"\xEF\xBC\x91\xEF\xBC\x92", 0},  // full-width digits are not digits
        {"1,234", 1},
        {"12\xE2\x94\x8A\xE5\x90\x8D", 12},  // "12┊名": a code before the list separator
        {"&H10", 0},
        {"0x1A", 0},
        {"1d2", 1},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"1e999", kInf},
        {"-1e999", -kInf},
        {"1e-999", 0},
    };
    for (const Case& c : cases) {
        // The quotes make blanks at the ends of a failing text visible.
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(base::LenientNumber(c.text), c.want);
    }
}

// A view has no terminator: the one-character view "1" is followed in memory by "2|34", and a
// reader that ran past its length would return 12.
TEST(LenientNumber, ReadsOnlyTheGivenView) {
    const std::string line = "12|34";
    EXPECT_EQ(base::LenientNumber(std::string_view(line).substr(3)), 34);
    EXPECT_EQ(base::LenientNumber(std::string_view(line).substr(0, 1)), 1);
}

TEST(RoundHalfUp, EachConstantMovesTheRoundingPoint) {
    struct Case {
        double x;
        int n;
        double want[4];  // for c = 0.5, 0.50001, 0.5001, 0.501
    };
    // The order must match the columns of want, since one index k picks both the constant and its
    // result.
    const double constants[4] = {0.5, 0.50001, 0.5001, 0.501};
    const Case cases[] = {
        {1.005, 2, {1.00, 1.01, 1.01, 1.01}},  // 1.005 * 100 is 100.49999999999999
        {0.285, 2, {0.28, 0.29, 0.29, 0.29}},
        {1.0049995, 2, {1.00, 1.00, 1.01, 1.01}},
        {1.004995, 2, {1.00, 1.00, 1.00, 1.01}},
        {1.0049, 2, {1.00, 1.00, 1.00, 1.00}},
        {2.675, 2, {2.68, 2.68, 2.68, 2.68}},
        {-1.235, 2, {-1.24, -1.23, -1.23, -1.23}},
        {-1.2349, 2, {-1.23, -1.23, -1.23, -1.23}},
        {-2.5, 0, {-2, -2, -2, -2}},
        {2.5, 0, {3, 3, 3, 3}},
        {0.49999, 0, {0, 1, 1, 1}},
        {1.0005, 3, {1.001, 1.001, 1.001, 1.001}},
        {2.0004995, 3, {2.000, 2.000, 2.000, 2.001}},
        {0, 2, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(testing::Message() << "x " << c.x << ", n " << c.n << ", c " << constants[k]);
            EXPECT_EQ(base::RoundHalfUp(c.x, c.n, constants[k]), c.want[k]);
        }
    }
    EXPECT_EQ(base::RoundHalfUp(1.005, 2), 1.00);  // the default constant is 0.5
}

// Rounding to 15 digits comes before the choice of form. 99999999999999.99 becomes
// 100000000000000, still 15 digits and written plainly, while 999999999999999.9 becomes 1E+15. At
// the small end .0001 is the last plain power of ten, and 9.999E-05 already has an exponent, which
// is written with at least two digits. Negative zero loses its sign.
TEST(NumberText, WritesUpTo15SignificantDigitsWithoutLeadingZero) {
    struct Case {
        double v;
        const char* want;
    };
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-1, "-1"},
        {100, "100"},
        {12.5, "12.5"},
        {0.5, ".5"},
        {-0.5, "-.5"},
        {0.1 + 0.2, ".3"},
        {1.0 / 3, ".333333333333333"},
        {2.0 / 3, ".666666666666667"},
        {-2.0 / 3, "-.666666666666667"},
        {123.456, "123.456"},
        {1234567.1, "1234567.1"},
        {99999999999999.99, "100000000000000"},
        {123456789012345, "123456789012345"},
        {999999999999999, "999999999999999"},
        {-999999999999999, "-999999999999999"},
        // The exponent switch, on both sides and after the rounding to 15 digits.
        {999999999999999.9, "1E+15"},
        {1e15, "1E+15"},
        {1234567890123456, "1.23456789012346E+15"},
        {-1.2345678901234567e20, "-1.23456789012346E+20"},
        {1e100, "1E+100"},
        {1.7976931348623157e308, "1.79769313486232E+308"},
        {1e-4, ".0001"},
        {1.5e-4, ".00015"},
        {-1e-4, "-.0001"},
        {0.000099999999999999999, ".0001"},
        {9.999e-5, "9.999E-05"},
        {1e-5, "1E-05"},
        {1.5e-5, "1.5E-05"},
        {-1.5e-5, "-1.5E-05"},
        {1e-100, "1E-100"},
        {5e-324, "4.94065645841247E-324"},
        // Below the normal doubles the shortest text that reads back ("1e-310") is not the rounding.
        {1e-310, "9.99999999999997E-311"},
        // 16 and 17 significant digits in the shortest text, rounded to 15.
        {0.1234567890123456, ".123456789012346"},
        {123456.78901234567, "123456.789012346"},
        {kNaN, "NaN"},
        {kInf, "Inf"},
        {-kInf, "-Inf"},
    };
    for (const Case& c : cases) {
        // Hexfloat shows the exact double; in the stream's default six digits, neighbours of a
        // rounding edge would look the same.
        SCOPED_TRACE(testing::Message() << "value " << std::hexfloat << c.v << " want " << c.want);
        EXPECT_EQ(base::ShortNumber(c.v), c.want);
    }
}

TEST(NumberText, SpacedAndLeadingZeroForms) {
    struct Case {
        double v;
        const char* spaced;
        const char* leadingZero;
    };
    const Case cases[] = {
        {0, " 0", "0"},
        {-0.0, " 0", "0"},
        {12, " 12", "12"},
        {-12, "-12", "-12"},
        {0.5, " .5", "0.5"},
        {-0.5, "-.5", "-.5"},
        {0.25, " .25", "0.25"},
        {-0.001, "-.001", "-.001"},
        {1.5, " 1.5", "1.5"},
        {1e-5, " 1E-05", "1E-05"},
        {-1e-5, "-1E-05", "-1E-05"},
        {0.99999999999999999, " 1", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.v);
        EXPECT_EQ(base::SpacedNumber(c.v), c.spaced);
        EXPECT_EQ(base::ShortNumber(c.v), base::ShortNumber(c.v));
        EXPECT_EQ(base::LeadingZeroNumber(c.v), c.leadingZero);
    }
}

TEST(NumberText, SingleAsDecimalWritesWhatWasTyped) {
    // The labour prices are kept in single precision: 20.05f is 20.0499992370605 as a double.
    for (auto [single, text] : {std::pair{20.05f, "20.05"}, {35.0f, "35"}, {0.5f, ".5"}, {49.2f, "49.2"},
                                {-1.1f, "-1.1"}, {0.0f, "0"}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(base::ShortNumber(base::SingleAsDecimal(single)), text);
        // Narrowing the result gives back the same single, so the detour through the decimal loses
        // nothing.
        EXPECT_EQ(static_cast<float>(base::SingleAsDecimal(single)), single);
    }
    // Plain widening keeps the single's binary error, and 15 digits are enough to show it.
    EXPECT_NE(base::ShortNumber(static_cast<double>(20.05f)), "20.05");
}

// This holds because each value here has at most 15 significant digits. One such as 1.0 / 3 is cut
// to 15 digits when written and would read back as a different double. The blank in front of
// SpacedNumber's text is skipped by LenientNumber.
TEST(NumberText, ReadsBackToTheSameValue) {
    for (double v : {0.5, -0.5, 1e-5, -1.5e-5, 1e15, 123456789012345.0, -1.23456789012346e20, 0.0001}) {
        SCOPED_TRACE(testing::Message() << "value " << v);
        EXPECT_EQ(base::LenientNumber(base::ShortNumber(v)), v);
        EXPECT_EQ(base::LenientNumber(base::SpacedNumber(v)), v);
        EXPECT_EQ(base::LenientNumber(base::LeadingZeroNumber(v)), v);
    }
}

// The value is first taken to 15 significant digits, then rounded at the mask's last place with
// halves away from zero. So 1.005 gives "1.01" where RoundHalfUp with its default constant gives
// 1.00, and -2.5 gives "-3" where RoundHalfUp gives -2. A result that rounds to zero loses its
// minus sign.
TEST(FormatMask, ReportMasks) {
    struct Case {
        double v;
        const char* mask;
        const char* want;
    };
    // A 0 in the mask forces a digit and a # shows one only if needed: with "0.000#", 1.23404
    // rounds to 1.2340 and is written "1.234". The mask never cuts integer digits, so 123 under
    // "00" stays "123".
    const Case cases[] = {
        {2.675, "##0.00", "2.68"},  // rounded on the decimal text, not on the binary value
        {1.005, "##0.00", "1.01"},
        {0, "##0.00", "0.00"},
        {-0.001, "##0.00", "0.00"},
        {-0.005, "##0.00", "-0.01"},
        {-1.5, "##0.00", "-1.50"},
        {1234.5, "##0.00", "1234.50"},
        {123456789.125, "##0.00", "123456789.13"},
        {1e20, "##0", "100000000000000000000"},
        {1.2345678901234567e20, "##0", "123456789012346000000"},
        {1e-10, "##0.00", "0.00"},
        {0.5, "##.00", ".50"},
        {0, "##.00", ".00"},
        {12.3456, "##.00", "12.35"},
        {0.0005, "##0.000", "0.001"},
        {0.00049, "##0.000", "0.000"},
        {12.3456, "##0.000", "12.346"},
        {1.25, "0.00", "1.25"},
        {0.005, "0.00", "0.01"},
        {1.5, "0.000#", "1.500"},
        {1.23456, "0.000#", "1.2346"},
        {1.23451, "0.000#", "1.2345"},
        {1.23449, "0.000#", "1.2345"},
        {1.23404, "0.000#", "1.234"},
        {0, "0.000#", "0.000"},
        {1234567.4, "#,###,##0", "1,234,567"},
        {999.5, "#,###,##0", "1,000"},
        {999.4, "#,###,##0", "999"},
        {0.4, "#,###,##0", "0"},
        {-1234.5, "#,###,##0", "-1,235"},
        {-0.4, "#,###,##0", "0"},
        {123456789012.0, "#,###,##0", "123,456,789,012"},
        {1234567890123.0, "#,###,###,##0", "1,234,567,890,123"},
        {7.25, "###0", "7"},
        {2.5, "###0", "3"},
        {-2.5, "###0", "-3"},
        {12345, "###0", "12345"},
        {0.125, "##0.0000", "0.1250"},
        {0.99999, "##0.0", "1.0"},
        {9.96, "##0.0", "10.0"},
        {99.95, "##0.0", "100.0"},
        {3.14159, "##0", "3"},
        {0.5, "##0", "1"},
        {5, "00", "05"},
        {123, "00", "123"},
        {0, "00", "00"},
        {12.345, "###0.00", "12.35"},
        {12.35, "###0.0", "12.4"},
        {1.23456789, "###0.0000000", "1.2345679"},
        {0.99999999995, "###0.0000000", "1.0000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.v << " mask " << c.mask);
        EXPECT_EQ(base::FormatMask(c.v, c.mask), c.want);
    }
}

// Values that are not finite come out as ShortNumber writes them, whatever the mask's places. A
// percent sign, or a comma after the point, makes the mask one that is refused with a Failure.
TEST(FormatMask, NonFiniteValuesAndUnknownMasks) {
    EXPECT_EQ(base::FormatMask(kNaN, "##0.00"), "NaN");
    EXPECT_EQ(base::FormatMask(-kInf, "##0.00"), "-Inf");
    EXPECT_THROW(base::FormatMask(1, "0.00%"), base::Failure);
    EXPECT_THROW(base::FormatMask(1, "0.0,0"), base::Failure);
}

TEST(ToInt16, RoundsHalfToEvenAndThrowsWhenTheResultDoesNotFit) {
    struct Case {
        double v;
        int want;
    };
    // The same rows serve ToInt32, as both round alike and differ only in range.
    const Case cases[] = {
        {2.5, 2},   {3.5, 4},   {-2.5, -2},  {-3.5, -4},    {0.5, 0},        {-0.5, 0},
        {1.5, 2},   {2.4999, 2}, {1.6, 2},   {-1.6, -2},    {32767.4, 32767}, {-32768.5, -32768},
        {-32768.4, -32768},     {32766.5, 32766},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.v);
        EXPECT_EQ(base::ToInt16(c.v), c.want);
        EXPECT_EQ(base::ToInt32(c.v), c.want);
    }
    // The range is checked after rounding: 32767.5 is a tie that goes to the even 32768 and
    // throws, while 32767.4 fits. At the low end -32768.5 goes to the even -32768 and fits, but
    // -32768.6 does not.
    for (double v : {32767.5, 32768.0, -32768.6, -32769.0, 1e300, kInf, -kInf, kNaN}) {
        SCOPED_TRACE(testing::Message() << "value " << v);
        EXPECT_THROW(base::ToInt16(v), base::Failure);
    }
}

TEST(ToInt32, ThrowsWhenTheResultDoesNotFit) {
    EXPECT_EQ(base::ToInt32(2147483647.4), 2147483647);
    // Written as a difference because 2147483648 does not fit an int, so its negation would have a
    // wider type.
    EXPECT_EQ(base::ToInt32(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(base::ToInt32(32768.0), 32768);
    for (double v : {2147483647.5, -2147483648.6, 4294967296.0, kInf, kNaN}) {
        SCOPED_TRACE(testing::Message() << "value " << v);
        EXPECT_THROW(base::ToInt32(v), base::Failure);
    }
}

// One number and nothing else, blanks around it aside: the cells whose text the norm database's
// files and the masks read as a number.
TEST(DecimalNumberText, OneNumberAndNothingElse) {
    // Stricter than LenientNumber, which reads "1 5" as 15, "1e" as 1 and an empty text as 0; here
    // these are refused. At least one digit is needed, an exponent must have digits of its own,
    // and only U+0020 counts as a blank, so a leading tab is refused.
    const std::pair<const char*, bool> cases[] = {
        {"12", true},     {" -.5 ", true},  {"+1.", true},    {"1E3", true},    {"2.5e-04", true},
        {"0", true},      {"", false},      {"  ", false},    {".", false},     {"-", false},
        {"1e", false},    {"1E+", false},   {"1,5", false},   {"12kg", false},  {"1.2.3", false},
        {"1 5", false},   {"abc", false},   {"12.5/3.2", false}, {"\t12", false}, {"５", false},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(base::IsDecimalNumberText(text), number) << text;
}

}  // namespace
