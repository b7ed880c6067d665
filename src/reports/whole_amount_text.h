// reports/whole_amount_text.h — the text of a whole amount of a bill, written by the integer
// conversion. Most amounts of a bill are whole yuan, and the decimal rounding that ShortNumber and
// ZeroPointNumber make of any value gives a whole number below 1e15 in magnitude its plain digits.
#pragma once

#include <charconv>
#include <cmath>
#include <string>

namespace reports {

// A whole number below 1e15 in magnitude: what WholeAmountText writes.
inline bool IsWholeAmount(double v) { return v == std::floor(v) && std::fabs(v) < 1e15; }

// The plain digits (with "-" below 0) of a v that IsWholeAmount.
inline std::string WholeAmountText(double v) {
    char digits[24];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(v));
    return std::string(digits, written.ptr);
}

}  // namespace reports
