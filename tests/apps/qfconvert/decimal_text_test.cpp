// The quantity cells' quick path: the products written by hand, and checked against the general
// number writer over many values at the limits.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "apps/qfconvert/decimal_text.h"
#include "base/number.h"

namespace decimal_text_test {

using qfconvert::ScaledZeroPointText;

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

// The product is appended to what the string holds; a product the quick path refuses leaves the
// string as it was.
TEST(AppendScaledZeroPointText, AppendsOrLeavesTheStringAlone) {
    struct Case {
        base::WrittenDecimal decimal;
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
