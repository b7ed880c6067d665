// The quick reading of cell numbers gives, bit for bit, the value of the full rule: on the texts the
// sheet holds, on the edges of the quick path and on texts the quick path hands on.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "base/number.h"

namespace {

// An amount as the calculation writes it: up to 15 significant digits.
std::string AmountText(double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

::testing::AssertionResult SameAsFullRule(const std::string& text) {
    const double quick = base::LenientNumber(text);
    const double full = base::detail::LenientNumberByFullRule(text);
    if (std::bit_cast<std::uint64_t>(quick) == std::bit_cast<std::uint64_t>(full)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\": quick " << AmountText(quick) << ", full "
                                         << AmountText(full);
}

TEST(LenientNumberQuickPath, ReadsEveryTextAsTheFullRule) {
    const char* const texts[] = {
        // Cells of a budget.
        "", "0", "1", "1002001", "42000", "1.37", "3.47", "157703.62", "-0.25", "0.25", "-0", "-0.0", "+5", "5.",
        ".5", "-.5", "007", "0.05", "2.675", "0.1", "0.3", "9007199254740993",
        // Fifteen significant digits, with and without leading zeros; sixteen; 22 and 23 decimals.
        "123456789012345", "1234567890123456", "0.123456789012345", "0.1234567890123456", "11764.4108196496",
        "0.0000000123456789012345", "0.0000000000000000000001", "0.00000000000000000000001", "999999999999999",
        "99999999999999.9", "000000000000000000001.5",
        // What the full rule has to read: blanks, exponents, units, signs alone, words.
        " 12", "12 ", "1 5", "12.5kg", "K12+300", "1E+20", "1.5E-05", "2e3", "1e", "-", "+", ".", "-.", "..5",
        "1.2.3", "0x10", "inf", "nan", "１２", "预算", "DJ", "2  机械土方", "12┊0", "1,2",
        // Blanks around a number, as the fields of the self-made material records hold it.
        " .386", "  1", " -0.25", "1.5  ", " 1 ", " ", "   ", " - 1", "1 .5", "1. 5", " +5", "5. ", " .", "- .5",
        " -0", " 12.5kg", "\t1", "1\t"};
    for (const char* text : texts) EXPECT_TRUE(SameAsFullRule(text));
}

// Texts as the calculation writes its amounts, and plain decimals of every length and scale.
TEST(LenientNumberQuickPath, ReadsGeneratedNumbersAsTheFullRule) {
    std::mt19937_64 random(20251217);
    int failures = 0;
    for (int k = 0; k < 200000 && failures < 10; ++k) {
        const int digits = 1 + static_cast<int>(random() % 18);
        std::string text = random() % 4 == 0 ? "-" : "";
        std::string body;
        for (int d = 0; d < digits; ++d) body += static_cast<char>('0' + random() % 10);
        const int point = static_cast<int>(random() % (digits + 2));
        if (point <= digits) body.insert(static_cast<std::size_t>(point), ".");
        text += body;
        if (random() % 4 == 0) text.insert(0, std::string(1 + random() % 3, ' '));
        if (random() % 4 == 0) text.append(std::string(1 + random() % 3, ' '));
        if (!SameAsFullRule(text)) ++failures, ADD_FAILURE() << SameAsFullRule(text).message();

        const double scale = std::pow(10.0, static_cast<double>(random() % 24) - 12);
        const double v = (static_cast<double>(random() % 2000000001) - 1e9) / 997 * scale;
        const std::string amount = AmountText(v);
        if (!SameAsFullRule(amount)) ++failures, ADD_FAILURE() << SameAsFullRule(amount).message();
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
