/*
 * Counts a number up one step at a time and compares its text with the expected decimal, first
 * from chosen starts, then along one unbroken run.
 */
#include "base/counted_number.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace counted_number_test {

// Each start counted up as far as the table says reads as the number written out.
TEST(CountedNumber, CountsUpAcrossEveryCarry) {
    struct Case {
        long long start;
        int steps;
        std::string_view expected;
    };
    // Zero steps must give the start itself; {999, 2} passes 1000, so counting goes on after the
    // text has gained a digit.
    const Case cases[] = {
        {0, 0, "0"},      {0, 1, "1"},          {0, 10, "10"},      {9, 1, "10"},
        {52, 1, "53"},    {99, 1, "100"},       {199, 1, "200"},    {999, 2, "1001"},
        {32767, 1, "32768"}, {999999999, 1, "1000000000"}, {99999999999999, 1, "100000000000000"},
    };
    for (const Case& c : cases) {
        base::CountedNumber number(c.start);
        for (int k = 0; k < c.steps; ++k) number.CountUp();
        EXPECT_EQ(number.Text(), c.expected) << c.start << " + " << c.steps;
    }
}

TEST(CountedNumber, EveryStepReadsAsItsNumber) {
    base::CountedNumber number(0);
    for (int n = 1; n <= 20001; ++n) {
        number.CountUp();
        // The same counter runs on, so the first wrong text ends the test.
        ASSERT_EQ(number.Text(), std::to_string(n));
    }
}

}  // namespace counted_number_test
