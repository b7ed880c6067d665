// base/number_forms.h — recognising a text that is already the form the number writers give its
// value, so that a reader or writer of many cells can keep the text instead of reading the number
// and writing it again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/number.h"

namespace base {

// Whether text is a whole number from 1 to 999,999,999,999,999 written as its digits alone (no
// blank, sign, leading zero, point or exponent). Such a text reads as exactly that number, and
// ShortNumber and ZeroPointNumber write that number back as the same digits.
inline bool IsPlainWholeNumber(std::string_view text) {
    if (text.empty() || text.size() > 15 || text[0] < '1' || text[0] > '9') return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Whether text is a number of at least 1 in size written as ShortNumber and ZeroPointNumber write
// it: an optional "-", digits without a leading zero, and optionally a point and digits that do not
// end in 0, at most 15 digits in all, no blank and no exponent ("12", "-37.5", "1234.25"). A number
// of at most 15 significant digits reads as the double nearest to it, which the writers' rounding
// to 15 digits gives back digit for digit.
inline bool IsPlainDecimalNumber(std::string_view text) {
    std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    if (i >= text.size() || text[i] < '1' || text[i] > '9') return false;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    if (i < text.size()) {
        if (text[i] != '.' || i + 1 == text.size() || text.back() == '0') return false;
        for (++i; i < text.size(); ++i, ++digits)
            if (text[i] < '0' || text[i] > '9') return false;
    }
    return digits <= 15;
}

// IsPlainDecimalNumber and, where it holds, the value, in one pass: exactly what LenientNumber
// reads (the digits as one integer over the power of ten of the decimals, as its quick path
// divides). value is left as it was for any other text. A sweep that reads a sheet's prices and
// amounts by the row spends as much on the reading as on the rest of its work.
inline bool ReadPlainDecimalNumber(std::string_view text, double& value) {
    static constexpr double kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = !text.empty() && text[0] == '-';
    std::size_t i = negative ? 1 : 0;
    if (i >= text.size() || text[i] < '1' || text[i] > '9') return false;
    std::uint64_t digits = 0;  // past 15 digits it no longer matters: the text is refused
    std::size_t wholeDigits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++wholeDigits)
        digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
    std::size_t decimals = 0;
    if (i < text.size()) {
        if (text[i] != '.' || i + 1 == text.size() || text.back() == '0') return false;
        for (++i; i < text.size(); ++i, ++decimals) {
            if (text[i] < '0' || text[i] > '9') return false;
            digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
        }
    }
    if (wholeDigits + decimals > 15) return false;
    double read = static_cast<double>(digits);
    if (decimals > 0) read /= kTens[decimals];
    value = negative ? -read : read;
    return true;
}

// Whether text is a fraction written as ShortNumber writes its value: a point, at most three zeros
// (a value of 1E-04 or more, which is written without exponent) and at most 15 further digits that
// do not end in 0 (".45", ".0125"). Such a text reads as the double nearest to it, which the
// writer's rounding to 15 digits gives back digit for digit.
inline bool IsShortNumberFraction(std::string_view text) {
    if (text.size() < 2 || text[0] != '.' || text.back() == '0') return false;
    std::size_t zeros = 0;
    while (1 + zeros < text.size() && text[1 + zeros] == '0') ++zeros;
    if (zeros > 3 || text.size() - 1 - zeros > 15) return false;
    for (std::size_t i = 1 + zeros; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

// LenientNumber's value of the text, a plain decimal number read inline in one pass: a walk that
// reads a number from each of 20,000 rows (a row id, a price) would spend more on the call.
inline double QuickLenientNumber(std::string_view text) {
    double value = 0;
    return ReadPlainDecimalNumber(text, value) ? value : LenientNumber(text);
}

}  // namespace base
