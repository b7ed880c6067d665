// The texts kept as they stand because the number writers would write them so: whole numbers of
// digits alone, decimals of at least 1 and fractions in the writers' own form; and the trimmed view.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/number.h"
#include "base/number_forms.h"
#include "base/text_views.h"

namespace number_forms_test {

TEST(NumberForms, PlainWholeAndDecimalNumbersAreTheirOwnTexts) {
    const struct {
        const char* text;
        bool whole;
        bool decimal;
    } cases[] = {
        {"1001001", true, true},
        {"7", true, true},
        {"999999999999999", true, true},    // 15 digits
        {"1000000000000000", false, false}, // 16 digits: written 1E+15
        {"37.5", false, true},
        {"-37.5", false, true},
        {"-12", false, true},
        {"1234.25", false, true},
        {"12345678901234.5", false, true},  // 15 digits
        {"123456789012345.5", false, false}, // 16 digits
        {"37.50", false, false},            // written 37.5
        {"0", false, false},
        {"0.5", false, false},              // ShortNumber writes .5
        {".5", false, false},
        {"012", false, false},
        {"12.", false, false},
        {" 12", false, false},
        {"12 ", false, false},
        {"+12", false, false},
        {"1E+15", false, false},
        {"1e3", false, false},
        {"-", false, false},
        {"", false, false},
        {"12a", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(base::IsPlainWholeNumber(c.text), c.whole);
        EXPECT_EQ(base::IsPlainDecimalNumber(c.text), c.decimal);
        // What either says of a text holds for the writers.
        if (c.decimal) {
            EXPECT_EQ(base::ShortNumber(base::LenientNumber(c.text)), c.text);
            EXPECT_EQ(base::ZeroPointNumber(base::LenientNumber(c.text)), c.text);
        }
    }
}

// The value read with a plain whole number is LenientNumber's, bit for bit; any other text
// leaves it alone.
TEST(NumberForms, APlainWholeNumberReadsAsLenientNumberReadsIt) {
    for (const char* text : {"1", "7", "1001001", "999999999999999", "4503599627370497", "0", "012", "-12", "12.5",
                             " 12", "12 ", "1E+15", "", "1000000000000000", "12a"}) {
        SCOPED_TRACE(text);
        double value = -42;
        const bool whole = base::ReadPlainWholeNumber(text, value);
        EXPECT_EQ(whole, base::IsPlainWholeNumber(text));
        EXPECT_EQ(value, whole ? base::LenientNumber(text) : -42);
        if (whole) {
            EXPECT_EQ(base::ShortNumber(value), text);
        }
    }
}

TEST(NumberForms, APlainDecimalReadsInItsRecognitionAsLenientNumberReadsIt) {
    const char* const texts[] = {"1001001", "7", "999999999999999", "1000000000000000", "37.5", "-37.5", "-12",
                                 "1234.25", "12345678901234.5", "123456789012345.5", "37.50", "0", "0.5", ".5",
                                 "012", "12.", " 12", "12 ", "+12", "1E+15", "1e3", "-", "", "12a", "8.35", "0.1",
                                 "1.1", "9.999999999999", "-0.5", "-.5", "1.2.3", "99999999999999999999999"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        double value = -42;
        const bool plain = base::ReadPlainDecimalNumber(text, value);
        EXPECT_EQ(plain, base::IsPlainDecimalNumber(text));
        // Bit for bit the value LenientNumber reads, or untouched.
        EXPECT_EQ(value, plain ? base::LenientNumber(text) : -42);
        // The quick reading reads every text as LenientNumber does, plain or not.
        EXPECT_EQ(base::QuickLenientNumber(text), base::LenientNumber(text));
    }
    // Every split of fifteen digits by a point, and a sign, reads to the same double.
    const std::string digits = "123456789012347";
    for (std::size_t point = 1; point <= digits.size(); ++point) {
        for (const std::string sign : {"", "-"}) {
            const std::string text = sign + digits.substr(0, point) + (point < digits.size() ? "." + digits.substr(point) : "");
            SCOPED_TRACE(text);
            double value = 0;
            ASSERT_TRUE(base::ReadPlainDecimalNumber(text, value));
            EXPECT_EQ(value, base::LenientNumber(text));
        }
    }
}

// Fractions below 1 in ShortNumber's own form: no zero before the point, no trailing zero, at most
// three zeros after the point (1E-04 and more, below that the writer uses an exponent) and at most
// 15 digits after them. Each accepted text is what ShortNumber writes for its value.
TEST(NumberForms, ShortNumberFractionsAreTheirOwnTexts) {
    struct Case {
        const char* text;
        bool fraction;
    };
    const Case cases[] = {
        {".5", true},     {".45", true},   {".0125", true},   {".0001", true},     {".00001", false},
        {"0.5", false},   {".50", false},  {".", false},      {"", false},         {"-.5", false},
        {".5 ", false},   {" .5", false},  {".5e1", false},   {"1.5", false},      {".123456789012345", true},
        {".1234567890123456", false},      {".000123456789012345", true},          {".0001234567890123456", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(base::IsShortNumberFraction(c.text), c.fraction);
        if (c.fraction) {
            EXPECT_EQ(base::ShortNumber(base::LenientNumber(c.text)), c.text);
        }
    }
}

// ZeroPointNumber's own texts: "0", the plain decimals, and fractions with "0" before the point.
// Each accepted text is what ZeroPointNumber writes for its value.
TEST(NumberForms, ZeroPointTextsAreTheirOwnTexts) {
    struct Case {
        const char* text;
        bool taken;
    };
    for (const auto [text, taken] : {
             Case{"0", true},           Case{"1.5", true},          Case{"-0.5", true},
             Case{"1200", true},        Case{"0.0001", true},       Case{"999999999999999", true},
             Case{"12345678901234.5", true}, Case{"0.123456789012345", true},
             Case{"", false},           Case{"-", false},           Case{"-0", false},
             Case{".5", false},         Case{"1.", false},          Case{"1.50", false},
             Case{"01", false},         Case{"00.5", false},        Case{"+1", false},
             Case{" 1", false},         Case{"1 ", false},          Case{"1e3", false},
             Case{"0.00001", false},    Case{"1000000000000000", false},
             Case{"1234567890123456", false}, Case{"12345678901234.56", false},
             Case{"0.1234567890123456", false}, Case{"1,5", false}, Case{"1.5kg", false},
         }) {
        SCOPED_TRACE(text);
        base::WrittenDecimal d;
        EXPECT_EQ(base::ReadZeroPointDecimal(text, d), taken);
        if (taken) {
            EXPECT_EQ(base::ZeroPointNumber(base::LenientNumber(text)), text);
            EXPECT_EQ(base::ValueOf(d), base::LenientNumber(text));
        }
    }
}

// The digits and places read, at the edges of the one pass over the text: signs and points out of
// place, the limits of the digits counted, and a fraction far too long to be read into a number.
TEST(NumberForms, ZeroPointTextsReadAsTheirDigits) {
    struct Case {
        const char* text;
        std::optional<base::WrittenDecimal> want;
    };
    const std::string longFraction = "0." + std::string(40, '1');
    for (const auto& [text, want] : {
             Case{"0", base::WrittenDecimal{}},
             Case{"-5", base::WrittenDecimal{5, 0, true}},
             Case{"0.0001", base::WrittenDecimal{1, 4, false}},
             Case{"-0.000123456789012345", base::WrittenDecimal{123456789012345, 18, true}},
             Case{"100000000000000", base::WrittenDecimal{100000000000000, 0, false}},
             Case{"-37.25", base::WrittenDecimal{3725, 2, true}},
             Case{"0.0001234567890123456", std::nullopt},  // 16 significant digits
             Case{"1000000000000000", std::nullopt},       // 16 integer digits
             Case{longFraction.c_str(), std::nullopt},
             Case{"-.5", std::nullopt},
             Case{"--5", std::nullopt},
             Case{"5-", std::nullopt},
             Case{"1.2.3", std::nullopt},
             Case{"1.-2", std::nullopt},
             Case{"0.", std::nullopt},
             Case{"-0.0", std::nullopt},
             Case{"-00.5", std::nullopt},
             Case{"٣", std::nullopt},
         }) {
        SCOPED_TRACE(text);
        base::WrittenDecimal got{7, 7, true};
        ASSERT_EQ(base::ReadZeroPointDecimal(text, got), want.has_value());
        const base::WrittenDecimal expected = want.value_or(base::WrittenDecimal{7, 7, true});  // untouched
        EXPECT_EQ(got.digits, expected.digits);
        EXPECT_EQ(got.places, expected.places);
        EXPECT_EQ(got.negative, expected.negative);
    }
}

TEST(NumberForms, TrimmedViewDropsOnlyBlanksAtTheEnds) {
    EXPECT_EQ(base::text::TrimmedView("  甲 乙  "), "甲 乙");
    EXPECT_EQ(base::text::TrimmedView("\t1 "), "\t1");
    EXPECT_EQ(base::text::TrimmedView("\u3000一\u3000"), "\u3000一\u3000");
    EXPECT_EQ(base::text::TrimmedView("   "), "");
    EXPECT_EQ(base::text::TrimmedView(""), "");
    EXPECT_EQ(base::text::TrimmedView("|"), "|");
}

}  // namespace number_forms_test
