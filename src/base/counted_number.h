// base/counted_number.h — the decimal text of a number counted up by one at a time: a walk that
// numbers or checks 20,000 rows in order makes each row's number by one carry instead of writing
// it anew.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace base {

class CountedNumber {
public:
    // start is not negative and stays below 10^15 as it is counted (the texts are rows' numbers
    // and identifiers).
    explicit CountedNumber(long long start) {
        const char* const end = std::to_chars(digits_.data(), digits_.data() + digits_.size(), start).ptr;
        size_ = static_cast<std::size_t>(end - digits_.data());
    }
    std::string_view Text() const { return {digits_.data(), size_}; }
    void CountUp() {
        for (std::size_t at = size_; at-- > 0;) {
            if (digits_[at] != '9') {
                ++digits_[at];
                return;
            }
            digits_[at] = '0';
        }
        // Every digit was 9: a one before as many zeros.
        digits_[size_++] = '0';
        digits_[0] = '1';
    }

private:
    std::array<char, 16> digits_{};
    std::size_t size_ = 0;
};

}  // namespace base
