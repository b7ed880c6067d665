// The amount columns' display form written without the mask reader: rounded half away from zero on
// the value's 15-digit text, as base::FormatMask rounds it, also where that text and the double
// itself lie on either side of the half.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/number.h"
#include "calc/amount_display.h"
#include "calc/masked_amount.h"

namespace {

TEST(MaskedAmount, RoundsTheFifteenDigitTextHalfAwayFromZero) {
    struct Case {
        double v;
        int decimals;
        const char* text;
    };
    for (const Case& c : {
             Case{2.5, 0, "3"},
             Case{-2.5, 0, "-3"},
             Case{0.4, 0, "0"},
             Case{-0.4, 0, "0"},  // rounds to zero: no sign
             Case{0.5, 0, "1"},
             Case{-0.5, 0, "-1"},
             Case{1234.56789, 2, "1234.57"},
             Case{1234.56789, 5, "1234.56789"},
             Case{1234.56789, 7, "1234.5678900"},
             Case{-0.001, 2, "0.00"},
             Case{0.07, 3, "0.070"},
             Case{999.995, 2, "1000.00"},
             // The doubles lie just below the half, their 15-digit texts on it: 2.675, 0.285 and
             // 2.50000000000000 (2.4999999999999996), 123456789012.345 (123456789012.3449).
             Case{2.675, 2, "2.68"},
             Case{0.285, 2, "0.29"},
             Case{2.4999999999999996, 0, "3"},
             Case{-2.4999999999999996, 0, "-3"},
             Case{123456789012.3449, 2, "123456789012.35"},
             // Just above a whole number, the text is that number.
             Case{1234.9999999999998, 0, "1235"},
             Case{1e15, 0, "1000000000000000"},
             Case{1e20, 2, "100000000000000000000.00"},
             Case{5e-324, 2, "0.00"},
             Case{0.0, 1, "0.0"},
         }) {
        SCOPED_TRACE(std::to_string(c.v) + " to " + std::to_string(c.decimals));
        EXPECT_EQ(calc::MaskedAmount(c.v, c.decimals), c.text);
    }
    EXPECT_EQ(calc::MaskedAmount(std::numeric_limits<double>::quiet_NaN(), 2), "NaN");
}

// The neighbours of every half-way point of a short decimal, where the two roundings part if any
// do, and amounts of every size: the mask reader's text each time.
TEST(MaskedAmount, GivesTheMaskReadersTextNextToEveryHalf) {
    for (int decimals = 0; decimals <= calc::kMaskedAmountDecimalsLast; ++decimals) {
        const std::string mask = calc::AmountMask(decimals);
        for (const double offset : {0.0, 1000.0, 123456789.0})
        for (int k = -2000; k <= 2000; ++k) {
            double v = offset + (k + 0.5) / std::pow(10.0, decimals);
            for (int step = 0; step < 4; ++step) v = std::nextafter(v, -INFINITY);
            for (int step = 0; step < 8; ++step, v = std::nextafter(v, INFINITY))
                ASSERT_EQ(calc::MaskedAmount(v, decimals), base::FormatMask(v, mask)) << v << " to " << decimals;
        }
        for (double v = 1e-9; v < 1e17; v *= 1.37)
            for (const double w : {v, -v, v * (1 + 1e-15), std::round(v) + 0.5})
                ASSERT_EQ(calc::MaskedAmount(w, decimals), base::FormatMask(w, mask)) << w << " to " << decimals;
    }
}

}  // namespace
