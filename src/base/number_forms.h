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
// ReadPlainWholeNumber gives the value too, exactly what LenientNumber reads (value is left as it
// was for any other text): most codes are such texts.
[[gnu::always_inline]] inline bool ReadPlainWholeNumber(std::string_view text, double& value) {
    if (text.empty() || text.size() > 15 || text[0] < '1' || text[0] > '9') return false;
    std::uint64_t digits = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    }
    value = static_cast<double>(digits);
    return true;
}
[[gnu::always_inline]] inline bool IsPlainWholeNumber(std::string_view text) {
    double value = 0;
    return ReadPlainWholeNumber(text, value);
}

// A decimal as one integer of its digits and the count of them after the point: the value is
// (negative ? -digits : digits) / 10^places.
struct WrittenDecimal {
    std::uint64_t digits = 0;
    int places = 0;
    bool negative = false;
};

namespace detail {

// 10^0 .. 10^22, each exactly a double.
inline constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits from text[i] on, added to d.digits (and, after a point, to d.places); i stops at the
// first other character. Their count.
inline std::size_t TakeWrittenDigits(std::string_view text, std::size_t& i, WrittenDecimal& d, bool afterPoint) {
    const std::size_t first = i;
    for (; i < text.size() && IsDigit(text[i]); ++i) d.digits = d.digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
    if (afterPoint) d.places += static_cast<int>(i - first);
    return i - first;
}

// The part of text from text[i] on as the writers write a fraction's digits after the point: at
// most three zeros (a value of 1E-04 or more, which is written without exponent) and then at most
// 15 digits that do not end in 0. Past 15 digits d.digits no longer matters: the text is refused.
inline bool ReadWrittenFractionDigits(std::string_view text, std::size_t i, WrittenDecimal& d) {
    if (i >= text.size() || text.back() == '0') return false;
    std::size_t zeros = 0;
    while (i + zeros < text.size() && text[i + zeros] == '0') ++zeros;
    if (zeros > 3) return false;
    d.places += static_cast<int>(zeros);
    i += zeros;
    return TakeWrittenDigits(text, i, d, true) <= 15 && i == text.size();
}

}  // namespace detail

// Whether text is a number of at least 1 in size written as ShortNumber and ZeroPointNumber write
// it, and its digits: an optional "-", digits without a leading zero, and optionally a point and
// digits that do not end in 0, at most 15 digits in all, no blank and no exponent ("12", "-37.5",
// "1234.25"). A number of at most 15 significant digits reads as the double nearest to it, which
// the writers' rounding to 15 digits gives back digit for digit. d is left as it was for any other
// text.
inline bool ReadPlainDecimal(std::string_view text, WrittenDecimal& d) {
    WrittenDecimal read;
    read.negative = !text.empty() && text[0] == '-';
    std::size_t i = read.negative ? 1 : 0;
    if (i >= text.size() || text[i] < '1' || text[i] > '9') return false;
    std::size_t count = detail::TakeWrittenDigits(text, i, read, false);
    if (i < text.size()) {
        if (text[i] != '.' || i + 1 == text.size() || text.back() == '0') return false;
        ++i;
        count += detail::TakeWrittenDigits(text, i, read, true);
        if (i < text.size()) return false;
    }
    if (count > 15) return false;
    d = read;
    return true;
}

inline bool IsPlainDecimalNumber(std::string_view text) {
    WrittenDecimal d;
    return ReadPlainDecimal(text, d);
}

// The double of a decimal of at most 15 digits and at most 22 places, as LenientNumber reads its
// text: the digits as one integer (exact below 2^53) over the power of ten (exact), one rounding.
inline double ValueOf(const WrittenDecimal& d) {
    double value = static_cast<double>(d.digits);
    if (d.places > 0) value /= detail::kPowersOfTen[d.places];
    return d.negative ? -value : value;
}

// IsPlainDecimalNumber and, where it holds, the value, in one pass: exactly what LenientNumber
// reads. value is left as it was for any other text. A sweep that reads a sheet's prices and
// amounts by the row spends as much on the reading as on the rest of its work.
inline bool ReadPlainDecimalNumber(std::string_view text, double& value) {
    WrittenDecimal d;
    if (!ReadPlainDecimal(text, d)) return false;
    value = ValueOf(d);
    return true;
}

// Whether text is a fraction written as ShortNumber writes its value: a point, at most three zeros
// (a value of 1E-04 or more, which is written without exponent) and at most 15 further digits that
// do not end in 0 (".45", ".0125"). Such a text reads as the double nearest to it, which the
// writer's rounding to 15 digits gives back digit for digit.
inline bool IsShortNumberFraction(std::string_view text) {
    WrittenDecimal d;
    return !text.empty() && text[0] == '.' && detail::ReadWrittenFractionDigits(text, 1, d);
}

// Whether text is exactly what ZeroPointNumber writes for its value, and its digits: "0", a plain
// decimal number (ReadPlainDecimal), or a fraction with "0" before its point and an optional "-"
// before that ("0.5", "-0.0125"), written as IsShortNumberFraction takes it. Nothing else: blanks,
// "+", ".5", "1.50", "-0", "1E3". d is left as it was for any other text.
inline bool ReadZeroPointDecimal(std::string_view text, WrittenDecimal& d) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view unsigned_ = text.substr(negative ? 1 : 0);
    if (unsigned_.empty() || unsigned_[0] != '0') return ReadPlainDecimal(text, d);
    if (unsigned_.size() == 1) {
        if (negative) return false;
        d = WrittenDecimal{};
        return true;
    }
    WrittenDecimal read;
    read.negative = negative;
    if (unsigned_[1] != '.' || !detail::ReadWrittenFractionDigits(unsigned_, 2, read)) return false;
    d = read;
    return true;
}

// LenientNumber's quick exact path: the plain decimal texts that fill the sheet ("1002001", "1.37",
// "-0.25", " .386"): blanks, an optional sign, digits and at most one point, blanks, nothing else,
// up to 15 significant digits and 22 decimals. value is left as it was for any other text, which
// the full rule reads. The calculation reads every amount, rate and record field of every row
// several times, and the full parser costs more than all the rest of a sweep.
[[gnu::always_inline]] inline bool QuickPlainDecimal(std::string_view text, double& value) {
    // 10^15: the integer of the digits reaches it exactly when the sixteenth significant digit comes.
    constexpr std::uint64_t kDigitsEnd = 1000000000000000;
    constexpr std::ptrdiff_t kMostDecimals = 22;
    const char* p = text.data();
    const char* const end = p + text.size();
    // Blanks before the number and after it read as nothing, as by the full rule.
    while (p != end && *p == ' ') ++p;
    if (p == end) return false;
    const bool negative = *p == '-';
    if (negative || *p == '+') ++p;
    // The digits as one integer: leading zeros add nothing to it.
    std::uint64_t digits = 0;
    const char* const first = p;
    const auto takeDigits = [&] {
        for (; p != end; ++p) {
            const unsigned digit = static_cast<unsigned>(*p) - '0';
            if (digit > 9) return true;
            digits = digits * 10 + digit;
            if (digits >= kDigitsEnd) return false;
        }
        return true;
    };
    if (!takeDigits()) return false;
    std::ptrdiff_t decimals = 0;
    bool anyDigit = p != first;
    if (p != end && *p == '.') {
        const char* const point = ++p;
        if (!takeDigits()) return false;
        decimals = p - point;
        anyDigit = anyDigit || decimals > 0;
    }
    while (p != end && *p == ' ') ++p;
    if (p != end || !anyDigit || decimals > kMostDecimals) return false;
    value = static_cast<double>(digits);
    if (decimals > 0) value /= detail::kPowersOfTen[decimals];
    if (negative) value = -value;
    return true;
}

// LenientNumber's value of the text, its quick path inline: a walk that reads a number from each of
// 20,000 rows (a row id, a price) would spend more on the call.
[[gnu::always_inline]] inline double QuickLenientNumber(std::string_view text) {
    double value = 0;
    return QuickPlainDecimal(text, value) ? value : detail::LenientNumberByFullRule(text);
}

// Whether the text, blanks (U+0020) around it aside, is one number and nothing else: an optional
// sign, digits with at most one decimal point, and an optional exponent (E or e, optional sign,
// digits): "12", "-.5", "1.", "1E3", but not ".", "1e", "1,5" or "12kg". The cells whose text must
// be a number to be read as LenientNumber reads it (a norm database's prices, a mask's number) go by
// it. (The cells' shrink of a shown number is a rule of its own, with thousands and a percent:
// IsShownNumberText below.)
bool IsDecimalNumberText(std::string_view text);

// Whether the text is a number as the grids and tables show it: blanks, a sign, digits with
// thousands commas before the point, a point, an exponent, a percent sign, blanks ("1430962.50",
// "-1,234", "3.5%", "1E5", " 88.88 "). The cell text rule goes by it: such a text shrinks to fit
// its cell and stands right under the general alignment (ui/cell_text_fit.h).
bool IsShownNumberText(std::string_view text);

}  // namespace base
