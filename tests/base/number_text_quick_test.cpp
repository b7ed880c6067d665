// The quick 15-digit rounding behind the number texts gives, character for character, the text of
// the rounding by the library's conversions: on amounts as the calculation computes them, on exact
// halves at the 16th digit (rounded to the even neighbour), at the edges of the quick range and on
// values that carry into the next power of ten.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <random>
#include <string>

#include "base/number.h"

namespace {

::testing::AssertionResult SameAsLibrary(double v) {
    const std::string quick = base::ShortNumber(v);
    const std::string library = base::detail::ShortNumberByLibrary(v);
    if (quick == library) return ::testing::AssertionSuccess();
    char bits[80];
    std::snprintf(bits, sizeof bits, "%.17g (0x%016llx)", v,
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(v)));
    return ::testing::AssertionFailure() << bits << ": quick \"" << quick << "\", library \"" << library << "\"";
}

TEST(NumberTextQuickPath, WritesChosenValuesAsTheLibrary) {
    const double values[] = {
        // Amounts, rates and quantities of a budget, and what they give when multiplied out.
        157703.62, 157703.62 * 1.0341, 0.35, -0.25, 2.675, 0.1 + 0.2, 1.0 / 3, 2.0 / 3, 42000 * 3.75 * 1.37 / 100,
        11764.4108196496, 1e-5, 1.5e-5, 0.0001, 0.001, 123456.789012345678,
        // Exact halves at the 16th significant digit: to the even neighbour, up or down.
        100000000000000.5, 100000000000001.5, 12345678901234.25, 12345678901234.75, 1234567890123.125,
        1234567890123.375, 0.5000000000000004, 9.0000000000000018,
        // Carries into the next power of ten, and the edges of the quick range.
        999999999999999.9, 99999999999999.99, 9.9999999999999995, 0.99999999999999995, 9.99999999999999e-8, 1e-7,
        std::nextafter(1e-7, 0.0), std::nextafter(1e-7, 1.0), 1e15, std::nextafter(1e15, 0.0), 1e-8, 1e16, 123.0,
        // Below and above the powers of ten the decimal exponent is guessed from.
        std::nextafter(1e-3, 0.0), std::nextafter(1e3, 0.0), std::nextafter(1e10, 0.0), 1024.0 + 1.0 / 1024,
        std::ldexp(1.0, -20), std::ldexp(1.0, 49) + 0.5, std::ldexp(1.0, -23), std::ldexp(1.0, -24)};
    for (double v : values) {
        EXPECT_TRUE(SameAsLibrary(v));
        EXPECT_TRUE(SameAsLibrary(-v));
    }
}

// Products and quotients as the fee chain forms them, and random bit patterns over the quick range
// and a little beyond it.
TEST(NumberTextQuickPath, WritesGeneratedValuesAsTheLibrary) {
    std::mt19937_64 random(20261217);
    int failures = 0;
    const auto check = [&](double v) {
        const auto result = SameAsLibrary(v);
        if (!result && ++failures <= 10) ADD_FAILURE() << result.message();
    };
    for (int k = 0; k < 300000; ++k) {
        const double amount = static_cast<double>(random() % 100000000) / 100;
        const double rate = static_cast<double>(random() % 10000) / 100;
        check(amount * rate / 100);
        check(amount * (1 + rate / 100) * 1.0341);
        check(amount / (1 + static_cast<double>(random() % 997)));

        const double scale = std::ldexp(1.0, static_cast<int>(random() % 80) - 28);  // 2^-28 .. 2^51
        check(std::ldexp(static_cast<double>(random() >> 11), -53) * scale);

        // Sixteen-digit decimals with a last digit 5, many of them exact halves in binary.
        const double half = (static_cast<double>(random() % 100000000000000) * 10 + 5) / std::ldexp(1.0, random() % 6);
        check(half);
    }
    EXPECT_EQ(failures, 0);
}

// Decimals of up to seven places as quantities and prices are typed, and the doubles next to them,
// which are no short decimals.
TEST(NumberTextQuickPath, WritesShortDecimalsAndTheirNeighboursAsTheLibrary) {
    std::mt19937_64 random(20261218);
    int failures = 0;
    const auto check = [&](double v) {
        const auto result = SameAsLibrary(v);
        if (!result && ++failures <= 10) ADD_FAILURE() << result.message();
    };
    constexpr double kScales[] = {1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
    for (int k = 0; k < 300000; ++k) {
        const std::uint64_t digits = 1 + random() % (random() % 2 == 0 ? 1000 : 1000000000000000);
        const double v = static_cast<double>(digits) / kScales[random() % std::size(kScales)];
        check(v);
        check(std::nextafter(v, 0.0));
        check(std::nextafter(v, 2 * v));
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(base::ZeroPointNumber(0.386), "0.386");
    EXPECT_EQ(base::ShortNumber(12.5), "12.5");
    EXPECT_EQ(base::ShortNumber(0.0025), ".0025");
    EXPECT_EQ(base::ShortNumber(-12345.678901), "-12345.678901");
}

// Rounding scales by the powers of ten exactly as pow gives them.
TEST(NumberTextQuickPath, RoundHalfUpScalesAsByPow) {
    std::mt19937_64 random(20261219);
    for (int k = 0; k < 100000; ++k) {
        const int n = static_cast<int>(random() % 26) - 2;
        const double x = (static_cast<double>(random() % 2000000001) - 1e9) / 997;
        const double scale = std::pow(10.0, n);
        const double expected = std::floor(x * scale + 0.5) / scale;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(base::RoundHalfUp(x, n)), std::bit_cast<std::uint64_t>(expected))
            << x << " to " << n;
    }
}

TEST(NumberTextQuickPath, RoundsNamedHalvesToTheEvenNeighbour) {
    EXPECT_EQ(base::ShortNumber(100000000000000.5), "100000000000000");
    EXPECT_EQ(base::ShortNumber(100000000000001.5), "100000000000002");
    EXPECT_EQ(base::ShortNumber(12345678901234.25), "12345678901234.2");
    EXPECT_EQ(base::ShortNumber(12345678901234.75), "12345678901234.8");
    EXPECT_EQ(base::ShortNumber(999999999999999.9), "1E+15");
    EXPECT_EQ(base::ZeroPointNumber(157703.62 * 1.0341), "163081.313442");
}

// The sheet's form with the value its text reads as: both as ZeroPointNumber and LenientNumber
// give them, at the edges of the plain form, of the six-decimal test and of the doubles.
TEST(NumberTextQuickPath, ZeroPointTextComesWithTheValueItReads) {
    struct Case {
        double v;
        const char* text;
        double reads;
    };
    for (const Case& c : {Case{0.0, "0", 0.0}, Case{-0.0, "0", 0.0}, Case{0.5, "0.5", 0.5}, Case{-0.5, "-0.5", -0.5},
                          Case{1234500, "1234500", 1234500}, Case{157703.62 * 1.0341, "163081.313442", 163081.313442},
                          Case{1.0 / 3, "0.333333333333333", 0.333333333333333}, Case{0.1 * 3, "0.3", 0.3},
                          Case{0.0001, "0.0001", 0.0001}, Case{0.00001, "1E-05", 1e-05},
                          Case{-0.000123456789012345, "-0.000123456789012345", -0.000123456789012345},
                          Case{-0.0000123456789012345, "-1.23456789012345E-05", -1.23456789012345e-05},
                          Case{999999999999999, "999999999999999", 999999999999999}, Case{1e15, "1E+15", 1e15},
                          Case{99999999.999999, "99999999.999999", 99999999.999999},
                          Case{99999999.99999999, "100000000", 100000000}, Case{100000000.000001, "100000000.000001", 100000000.000001},
                          Case{-123456789.123456789, "-123456789.123457", -123456789.123457},
                          Case{1e300 * 1e300, "Inf", 0}, Case{-1e300 * 1e300, "-Inf", 0}}) {
        SCOPED_TRACE(c.text);
        const base::ReadNumberText read = base::ZeroPointNumberRead(c.v);
        EXPECT_EQ(read.Text(), c.text);
        EXPECT_EQ(base::ZeroPointNumber(c.v), c.text);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read.Value()), std::bit_cast<std::uint64_t>(c.reads));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read.Value()), std::bit_cast<std::uint64_t>(base::LenientNumber(c.text)));
    }
    EXPECT_EQ(base::ZeroPointNumberRead(std::nan("")).Text(), "NaN");
}

}  // namespace
