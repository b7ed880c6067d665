// The quantity cells' quick paths: which texts stand for themselves, the products written by hand,
// and both checked against the general number writer over many values at the limits.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "apps/qfconvert/decimal_text.h"
#include "base/number.h"

namespace decimal_text_test {

using qfconvert::PlainDecimal;
using qfconvert::ReadZeroPointText;
using qfconvert::ScaledZeroPointText;

TEST(ReadZeroPointText, TakesOnlyTextsWrittenAsTheyStand) {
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
        EXPECT_EQ(ReadZeroPointText(text).has_value(), taken);
        if (taken) {
            EXPECT_EQ(base::ZeroPointNumber(base::LenientNumber(text)), text);
        }
    }
}

TEST(ScaledZeroPointText, ProductsWorkedByHand) {
    struct Case {
        const char* text;
        double factor;
        std::optional<std::string> want;
    };
    for (const auto& [text, factor, want] : {
             Case{"1.5", 1000, "1500"},   Case{"2.25", 10, "22.5"},     Case{"0.5", 100, "50"},
             Case{"3", 1, "3"},           Case{"-0.25", 1000, "-250"},  Case{"0.0125", 10, "0.125"},
             Case{"0.001", 1, "0.001"},   Case{"1.5", 0, "0"},          Case{"-1.5", 0, "0"},
             Case{"0", 1000, "0"},        Case{"99999999999.9999", 1, "99999999999.9999"},
             Case{"999999999999.999", 10, std::nullopt},  // 16 digits: past the quick path
             Case{"0.0005", 1, std::nullopt},             // below 0.001
             Case{"1.5", 2.5, std::nullopt},              // not a whole factor
             Case{"1.5", -10, std::nullopt},
             Case{"1.5", 2e9, std::nullopt},
             Case{"1.50", 10, std::nullopt},               // not written as it stands
         }) {
        SCOPED_TRACE(std::string(text) + " * " + std::to_string(factor));
        EXPECT_EQ(ScaledZeroPointText(text, factor), want);
    }
}

// Each text the quick path takes is written as the general writer writes the same product, for
// quantities of every number of places and factors up to the largest unit sizes.
TEST(ScaledZeroPointText, AgreesWithTheGeneralWriter) {
    const double factors[] = {0, 1, 2, 3, 7, 10, 12, 100, 1000, 10000, 999999, 1e6, 1e9};
    const long long mantissas[] = {1, 3, 5, 7, 9, 11, 125, 333, 999, 1001, 123456789, 999999999999999,
                                   100000000000000, 987654321012345, 4503599627370497};
    int taken = 0;
    for (const long long m : mantissas)
        for (int places = 0; places <= 17; ++places)
            for (const bool negative : {false, true}) {
                std::string digits = std::to_string(m);
                while (static_cast<int>(digits.size()) <= places) digits.insert(0, "0");
                std::string text = digits.substr(0, digits.size() - static_cast<std::size_t>(places));
                if (places > 0) text += "." + digits.substr(digits.size() - static_cast<std::size_t>(places));
                if (negative) text.insert(0, "-");
                for (const double f : factors) {
                    const std::optional<std::string> quick = ScaledZeroPointText(text, f);
                    if (!quick) continue;
                    ++taken;
                    SCOPED_TRACE(text + " * " + std::to_string(f));
                    EXPECT_EQ(*quick, base::ZeroPointNumber(base::LenientNumber(text) * f));
                }
            }
    EXPECT_GT(taken, 500);
}

// Shapes at the edges of the one pass over the text: signs and points out of place, the limits of
// the digits counted, and a fraction far too long to be read into a number.
TEST(ReadZeroPointText, ShapesAtTheEdgesOfTheReading) {
    struct Case {
        const char* text;
        std::optional<PlainDecimal> want;
    };
    const std::string longFraction = "0." + std::string(40, '1');
    for (const auto& [text, want] : {
             Case{"0", PlainDecimal{}},
             Case{"-5", PlainDecimal{5, 0, true}},
             Case{"0.0001", PlainDecimal{1, 4, false}},
             Case{"-0.000123456789012345", PlainDecimal{123456789012345, 18, true}},
             Case{"100000000000000", PlainDecimal{100000000000000, 0, false}},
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
        const std::optional<PlainDecimal> got = ReadZeroPointText(text);
        ASSERT_EQ(got.has_value(), want.has_value());
        if (!want) continue;
        EXPECT_EQ(got->digits, want->digits);
        EXPECT_EQ(got->places, want->places);
        EXPECT_EQ(got->negative, want->negative);
    }
}

// The product is appended to what the string holds; a product the quick path refuses leaves the
// string as it was.
TEST(AppendScaledZeroPointText, AppendsOrLeavesTheStringAlone) {
    struct Case {
        PlainDecimal decimal;
        double factor;
        bool taken;
        std::string want;
    };
    for (const auto& [decimal, factor, taken, want] : {
             Case{{15, 1, false}, 1000, true, "x1500"},
             Case{{25, 2, true}, 10, true, "x-2.5"},
             Case{{5, 4, false}, 1, false, "x"},  // 0.0005, below 0.001
             Case{{7, 0, false}, 0, true, "x0"},
             Case{{999999999999999, 0, false}, 10, false, "x"},
             Case{{15, 1, false}, 0.5, false, "x"},
         }) {
        SCOPED_TRACE(want);
        std::string out = "x";
        EXPECT_EQ(qfconvert::AppendScaledZeroPointText(decimal, factor, out), taken);
        EXPECT_EQ(out, want);
    }
}

}  // namespace decimal_text_test
