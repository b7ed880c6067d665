#include "base/number.h"

#include <array>
#include <bit>
#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>

#include "base/failure.h"
#include "base/number_forms.h"

namespace base {

namespace {

// strtod in the "C" locale: the programs' locale (set by the toolkit from the environment) must not
// turn the decimal point into a comma. Unlike from_chars, it gives inf or a denormal on overflow
// and underflow instead of failing.
double ParseCLocale(const std::string& text) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(text.c_str(), nullptr, cLocale);
}

// The decimal digits of |v| rounded to 15 significant digits, trailing zeros removed, and the
// decimal exponent of the first digit: 2.675 gives "2675" and 0; 0.001 gives "1" and -3.
struct Decimal {
    char digits[16] = {};  // the first `count` of them; none for zero
    int count = 0;
    int exponent = 0;

    void Assign(const char* first, std::size_t n) {
        count = static_cast<int>(std::min(n, sizeof digits));
        std::memcpy(digits, first, static_cast<std::size_t>(count));
    }
};

// Reads "d.ddde+xx" (or "de+xx") as to_chars writes it in scientific form, trailing zeros dropped.
void ReadScientific(const char* p, const char* end, Decimal& d) {
    const char* e = p;
    while (e != end && *e != 'e') ++e;
    // At most 15 digits: the shortest text is taken only when it is no longer.
    char digits[24];
    std::size_t n = 0;
    digits[n++] = *p;
    for (const char* q = p + 2; q < e && n < sizeof digits; ++q) digits[n++] = *q;
    if (e != end) std::from_chars(e + (e[1] == '+' ? 2 : 1), end, d.exponent);
    while (n > 0 && digits[n - 1] == '0') --n;
    d.Assign(digits, n);
}

// The 15-digit rounding by the library's conversions, for every a > 0; the quick paths of
// ToDecimal give the same digits for the values they take.
Decimal ToDecimalByLibrary(double a) {
    Decimal d;
    if (a == 0) return d;
    char buffer[40];
    // The shortest text that reads back as a lies within half an ulp of it, far less than half a
    // step of 15 significant digits; so when that text has at most 15 digits, as the amounts, rates
    // and quantities of a sheet mostly do, they are the 15-digit rounding of a, found several times
    // faster than by the conversion to a fixed count of digits. (Not so below the normal doubles,
    // whose ulp is no longer small beside the number.)
    auto result = std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific);
    const char* e = buffer;
    while (e != result.ptr && *e != 'e') ++e;
    const std::ptrdiff_t shortestDigits = e - buffer > 1 ? e - buffer - 1 : 1;
    if (shortestDigits > 15 || a < std::numeric_limits<double>::min()) result = std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific, 14);
    ReadScientific(buffer, result.ptr, d);
    return d;
}

// "00" "01" .. "99": a whole number is written two digits at a time.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int k = 0; k < 100; ++k) {
        pairs[2 * k] = static_cast<char>('0' + k / 10);
        pairs[2 * k + 1] = static_cast<char>('0' + k % 10);
    }
    return pairs;
}();

// The digits of a whole number (>= 1) up to its last digit that is not 0; returns the count of all
// its digits.
int TakeDigits(std::uint64_t whole, Decimal& d) {
    char buffer[20];
    char* const end = buffer + sizeof buffer;
    char* p = end;
    const auto putPair = [&p](std::uint32_t pair) {
        p -= 2;
        std::memcpy(p, &kDigitPairs[2 * pair], 2);
    };
    // Eight digits at a time in 32 bits, where dividing is quicker, then the rest.
    for (; whole >= 100000000; whole /= 100000000) {
        auto eight = static_cast<std::uint32_t>(whole % 100000000);
        for (int k = 0; k < 4; ++k, eight /= 100) putPair(eight % 100);
    }
    auto rest = static_cast<std::uint32_t>(whole);
    for (; rest >= 100; rest /= 100) putPair(rest % 100);
    whole = rest;
    if (whole >= 10) {
        p -= 2;
        std::memcpy(p, &kDigitPairs[2 * whole], 2);
    } else {
        *--p = static_cast<char>('0' + whole);
    }
    const char* last = end;
    while (last[-1] == '0') --last;  // the first digit is not 0
    d.Assign(p, static_cast<std::size_t>(last - p));
    return static_cast<int>(end - p);
}

// The range the exact integer rounding below covers: up to 22 scaling digits and a shift of at
// most 80 bits (10^22 < 2^74 times a 53-bit mantissa fits 128 bits).
constexpr double kExactRoundingLowest = 1e-7;
constexpr double kExactRoundingHighest = 1e15;
constexpr std::uint64_t kFifteenDigitsLowest = 100000000000000;  // 10^14
constexpr std::uint64_t kFifteenDigitsEnd = 1000000000000000;    // 10^15
__extension__ typedef unsigned __int128 Wide;
constexpr int kWidePowersLast = 22;
constexpr auto kWidePowersOfTen = [] {
    std::array<Wide, kWidePowersLast + 1> powers{};
    powers[0] = 1;
    for (int k = 1; k <= kWidePowersLast; ++k) powers[k] = powers[k - 1] * 10;
    return powers;
}();

// The 15-digit rounding of a (kExactRoundingLowest <= a < kExactRoundingHighest) by integers: with
// a = m * 2^-s exactly, N = m * 10^k / 2^s with its remainder, k chosen so that N has 15 digits,
// rounded half to even on the exact remainder, which is how the conversion to 15 significant
// digits rounds. The amounts of a sheet mostly need 16 or 17 digits to be written exactly, and this
// is several times quicker than the library's conversion to a fixed count of digits.
void RoundTo15DigitsExactly(double a, Decimal& d) {
    // a is a normal double: its bits are the biased binary exponent and the mantissa without its
    // leading 1, so a = m * 2^(biased - 1075) = m * 2^-shift.
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - biased;  // a < 2^50, so shift > 0
    // The decimal exponent of a in [2^p, 2^(p+1)) is floor(p log10 2) or the next one;
    // (p * 1233) >> 12 is floor(p log10 2) for every |p| < 680.
    int exponent = ((biased - 1023) * 1233) >> 12;
    Wide scaled = 0, whole = 0;
    const auto scale = [&] {
        scaled = static_cast<Wide>(m) * kWidePowersOfTen[14 - exponent];
        whole = scaled >> shift;
    };
    scale();
    if (whole >= kFifteenDigitsEnd) {
        ++exponent;
        scale();
    }
    const Wide remainder = scaled - (whole << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    auto digits = static_cast<std::uint64_t>(whole);
    if (remainder > half || (remainder == half && digits % 2 == 1)) ++digits;
    if (digits == kFifteenDigitsEnd) {
        digits = kFifteenDigitsLowest;
        ++exponent;
    }
    d.exponent = exponent;
    TakeDigits(digits, d);
}

// A short decimal m / 10^k (quantities, prices, amounts of cents) with m below 10^15: the double
// nearest to it is m / 10^k, one correctly rounded division of two exact doubles; and 15
// significant digits read into a double and rounded again to 15 give them back, so its 15-digit
// rounding is m's digits. Whether a is such a decimal is seen by scaling and dividing back.
constexpr int kShortDecimalsLast = 6;
constexpr double kShortScales[kShortDecimalsLast + 1] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};

bool ShortDecimal(double a, Decimal& d) {
    // Most amounts are no such decimal, and one test at the most decimals tells them: were a the
    // double nearest m / 10^k, the scaling by 10^6 would miss m * 10^(6-k) by less than 0.03 (two
    // roundings of a number below 10^14), and that divided by 10^6 would round to a again.
    const double scaledMost = a * kShortScales[kShortDecimalsLast];
    if (scaledMost < static_cast<double>(kFifteenDigitsLowest)) {
        const auto m = static_cast<std::int64_t>(scaledMost + 0.5);
        if (static_cast<double>(m) / kShortScales[kShortDecimalsLast] != a) return false;
    }
    for (int k = 1; k <= kShortDecimalsLast; ++k) {
        const double scaled = a * kShortScales[k];
        if (scaled >= static_cast<double>(kFifteenDigitsLowest)) return false;
        const auto m = static_cast<std::uint64_t>(static_cast<std::int64_t>(scaled + 0.5));
        if (m == 0 || static_cast<double>(static_cast<std::int64_t>(m)) / kShortScales[k] != a) continue;
        d.exponent = TakeDigits(m, d) - 1 - k;
        return true;
    }
    return false;
}

Decimal ToDecimal(double v) {
    Decimal d;
    if (v == 0) return d;
    const double a = std::fabs(v);
    // A whole number below 10^15 (row numbers, codes, counts) is its own 15-digit rounding.
    if (a < 1e15 && a == std::floor(a)) {
        d.exponent = TakeDigits(static_cast<std::uint64_t>(a), d) - 1;
        return d;
    }
    if (a >= kExactRoundingLowest && a < kExactRoundingHighest && ShortDecimal(a, d)) return d;
    if (a >= kExactRoundingLowest && a < kExactRoundingHighest) {
        RoundTo15DigitsExactly(a, d);
        return d;
    }
    return ToDecimalByLibrary(a);
}


std::string NonFiniteText(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Inf" : "Inf";
}

// Rounds to the nearest integer, a half to the even neighbour. v is finite.
double RoundHalfEven(double v) {
    const double below = std::floor(v);
    const double fraction = v - below;  // exact: below and v share their leading bits
    if (fraction > 0.5) return below + 1;
    if (fraction < 0.5) return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

double CheckedRound(double v, double lowest, double highest, const char* type) {
    // Codes and counts are whole numbers already: nothing to round.
    if (v >= lowest && v <= highest && static_cast<double>(static_cast<std::int64_t>(v)) == v) return v;
    if (std::isnan(v)) throw Failure(std::string("NaN does not convert to a ") + type);
    const double rounded = std::isfinite(v) ? RoundHalfEven(v) : v;
    if (!(rounded >= lowest && rounded <= highest)) {
        throw Failure(ShortNumber(v) + " does not fit a " + type);
    }
    return rounded;
}

}  // namespace

namespace {

// 10^0 .. 10^22 are doubles exactly.
constexpr int kQuickMostDecimals = 22;
constexpr const double (&kPowersOfTen)[kQuickMostDecimals + 1] = detail::kPowersOfTen;

}  // namespace

double LenientNumber(std::string_view text) { return QuickLenientNumber(text); }

bool IsDecimalNumberText(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    std::size_t n = text.find_last_not_of(' ');
    if (i == std::string_view::npos) return false;
    ++n;
    if (text[i] == '+' || text[i] == '-') ++i;
    bool digits = false;
    bool point = false;
    for (; i < n; ++i) {
        if (detail::IsDigit(text[i])) digits = true;
        else if (text[i] == '.' && !point) point = true;
        else break;
    }
    if (!digits) return false;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        bool exponent = false;
        for (; i < n && detail::IsDigit(text[i]); ++i) exponent = true;
        if (!exponent) return false;
    }
    return i == n;
}

double detail::LenientNumberByFullRule(std::string_view text) {
    // The number's characters with the blanks among them dropped: "1 5" reads as "15". A blank
    // after the first other character no longer matters, since the reading stops there.
    std::string number;
    std::size_t i = 0;
    const std::size_t n = text.size();
    const auto skipBlanks = [&] {
        while (i < n && text[i] == ' ') ++i;
    };
    const auto takeDigits = [&] {
        bool any = false;
        for (skipBlanks(); i < n && IsDigit(text[i]); skipBlanks()) {
            number += text[i++];
            any = true;
        }
        return any;
    };
    skipBlanks();
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        number += text[i++];
    }
    bool anyDigit = takeDigits();
    if (i < n && text[i] == '.') {
        number += text[i++];
        anyDigit = takeDigits() || anyDigit;
    }
    if (!anyDigit) return 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        const std::size_t beforeExponent = number.size();
        number += 'e';
        ++i;
        skipBlanks();
        if (i < n && (text[i] == '+' || text[i] == '-')) number += text[i++];
        if (!takeDigits()) number.resize(beforeExponent);  // an exponent without digits is not part of the number
    }
    return ParseCLocale(number);
}

double RoundHalfUp(double x, int n, double c) {
    // 10^0 .. 10^22 are doubles exactly, as pow gives them.
    const double scale = n >= 0 && n <= kQuickMostDecimals ? kPowersOfTen[n] : std::pow(10.0, n);
    return std::floor(x * scale + c) / scale;
}

namespace {

constexpr std::size_t kNumberTextRoom = 40;

// The general number form of v from its 15-digit rounding d; with zeroBeforePoint a fraction
// gets its "0" before the point (0.5, -0.5).
// Writes the text into buffer (room for 40 characters: at most a sign, "0.", three zeros and 15
// digits, or "d.", 14 digits and "E+308", with 16 bytes to spare) and returns its end.
char* WriteNumberText(double v, const Decimal& d, bool zeroBeforePoint, char* buffer) {
    char* p = buffer;
    if (d.count == 0) {
        *p++ = '0';
        return p;
    }
    // Digits and zeros are written 16 at a time, which is quicker than a copy of the exact count,
    // and p moves on by the count: the digits are read from a copy with room behind them, and the
    // text with its 16 more bytes stays within the buffer (33 at most).
    constexpr std::size_t kChunk = sizeof d.digits;
    char digits[2 * kChunk] = {};
    std::memcpy(digits, d.digits, kChunk);
    const auto put = [&p, &digits](int from, int n) {
        std::memcpy(p, digits + from, kChunk);
        p += n;
    };
    const auto zeros = [&p](int n) {
        std::memset(p, '0', kChunk);
        p += n;
    };
    if (v < 0) *p++ = '-';
    if (d.exponent >= 15 || d.exponent < -4) {
        *p++ = d.digits[0];
        if (d.count > 1) {
            *p++ = '.';
            put(1, d.count - 1);
        }
        const int magnitude = std::abs(d.exponent);
        *p++ = 'E';
        *p++ = d.exponent < 0 ? '-' : '+';
        if (magnitude < 10) *p++ = '0';
        p = std::to_chars(p, buffer + kNumberTextRoom, magnitude).ptr;
    } else if (d.exponent < 0) {
        if (zeroBeforePoint) *p++ = '0';
        *p++ = '.';
        zeros(-d.exponent - 1);
        put(0, d.count);
    } else {
        const int integerDigits = d.exponent + 1;
        if (d.count <= integerDigits) {
            put(0, d.count);
            zeros(integerDigits - d.count);
        } else {
            put(0, integerDigits);
            *p++ = '.';
            put(integerDigits, d.count - integerDigits);
        }
    }
    return p;
}

std::string NumberTextOf(double v, const Decimal& d, bool zeroBeforePoint = false) {
    char buffer[kNumberTextRoom];
    return std::string(buffer, WriteNumberText(v, d, zeroBeforePoint, buffer));
}

// What LenientNumber reads the plain text of d as (d.exponent within -4 .. 14), by the arithmetic
// of its quick path: the digits as one integer, divided by the power of ten of the decimals.
double PlainTextValue(double v, const Decimal& d) {
    if (d.count == 0) return 0;
    std::uint64_t digits = 0;
    for (int k = 0; k < d.count; ++k) digits = digits * 10 + static_cast<unsigned>(d.digits[k] - '0');
    const int decimals = d.count - 1 - d.exponent;
    double value = 0;
    if (decimals > 0) {
        value = static_cast<double>(digits) / kPowersOfTen[decimals];
    } else {
        for (int k = 0; k < -decimals; ++k) digits *= 10;
        value = static_cast<double>(digits);
    }
    return v < 0 ? -value : value;
}

}  // namespace

std::string ShortNumber(double v) {
    if (!std::isfinite(v)) return NonFiniteText(v);
    return NumberTextOf(v, ToDecimal(v));
}

std::string detail::ShortNumberByLibrary(double v) {
    if (!std::isfinite(v)) return NonFiniteText(v);
    return NumberTextOf(v, ToDecimalByLibrary(std::fabs(v)));
}

std::string SpacedNumber(double v) {
    std::string text = ShortNumber(v);
    if (text[0] != '-') text.insert(text.begin(), ' ');
    return text;
}

std::string LeadingZeroNumber(double v) {
    std::string text = ShortNumber(v);
    if (text[0] == '.') text.insert(text.begin(), '0');
    return text;
}

std::string FormatMask(double v, std::string_view mask) {
    if (!std::isfinite(v)) return NonFiniteText(v);

    const std::size_t point = mask.find('.');
    const std::string_view integerMask = mask.substr(0, point);
    const std::string_view fractionMask = point == std::string_view::npos ? std::string_view{} : mask.substr(point + 1);
    std::size_t integerZeros = 0;
    bool grouping = false;
    for (char c : integerMask) {
        if (c == '0') ++integerZeros;
        else if (c == ',') grouping = true;
        else if (c != '#') throw Failure("unsupported number mask \"" + std::string(mask) + "\"");
    }
    // Places up to the last '0' after the point are always written, the '#'s behind it only when
    // they are not zero.
    std::size_t fractionZeros = 0;
    for (std::size_t i = 0; i < fractionMask.size(); ++i) {
        if (fractionMask[i] == '0') fractionZeros = i + 1;
        else if (fractionMask[i] != '#') throw Failure("unsupported number mask \"" + std::string(mask) + "\"");
    }
    const std::size_t decimals = fractionMask.size();

    // The value as the decimal text users see (15 significant digits), cut into whole and fraction
    // digits, then rounded on that text so 2.675 goes to 2.68. The digits of the whole part and the
    // first `decimals` digits of the fraction stand in one buffer, the point after wholeCount.
    const Decimal d = ToDecimal(v);
    const auto count = static_cast<std::size_t>(d.count);
    const std::size_t wholeCount = count != 0 && d.exponent >= 0 ? static_cast<std::size_t>(d.exponent) + 1 : 0;
    // The fraction's digits: the leading zeros of a value below 1, then the digits not in the whole.
    const std::size_t leadingZeros = count != 0 && d.exponent < 0 ? static_cast<std::size_t>(-d.exponent - 1) : 0;
    const std::size_t fractionCount = leadingZeros + (count > wholeCount ? count - wholeCount : 0);
    const auto fractionDigit = [&](std::size_t k) {
        return k < leadingZeros ? '0' : d.digits[wholeCount + k - leadingZeros];
    };
    // The digits are put together on the stack (a number of a sheet needs some twenty), one place
    // kept free in front for the carry of the rounding.
    const std::size_t digitCount = wholeCount + decimals;
    char localDigits[72];
    std::string heapDigits;
    char* buffer = localDigits;
    if (digitCount + 1 > sizeof localDigits) {
        heapDigits.resize(digitCount + 1);
        buffer = heapDigits.data();
    }
    char* digits = buffer + 1;
    const std::size_t wholeTaken = std::min(wholeCount, count);
    std::memcpy(digits, d.digits, wholeTaken);
    std::memset(digits + wholeTaken, '0', wholeCount - wholeTaken);
    for (std::size_t k = 0; k < decimals; ++k) digits[wholeCount + k] = k < fractionCount ? fractionDigit(k) : '0';
    std::size_t wholeDigits = wholeCount;
    if (fractionCount > decimals && fractionDigit(decimals) >= '5') {
        std::size_t i = digitCount;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            *--digits = '1';
            ++wholeDigits;
        } else {
            ++digits[i - 1];
        }
    }

    // The whole part without its leading zeros but as many as the mask's '0's ask for, the
    // fraction without the trailing zeros the mask's '#'s leave out.
    std::size_t wholeFrom = 0;
    while (wholeFrom < wholeDigits && digits[wholeFrom] == '0') ++wholeFrom;
    const std::size_t wholeShown = wholeDigits - wholeFrom;
    std::size_t fractionShown = decimals;
    while (fractionShown > fractionZeros && digits[wholeDigits + fractionShown - 1] == '0') --fractionShown;
    bool nonZero = false;
    for (std::size_t i = wholeFrom; i < wholeDigits + fractionShown && !nonZero; ++i) nonZero = digits[i] != '0';

    const std::size_t padding = integerZeros > wholeShown ? integerZeros - wholeShown : 0;
    const std::size_t integerLength = padding + wholeShown;
    const std::size_t outLength = (v < 0 && nonZero ? 1 : 0) + integerLength +
                                  (grouping && integerLength > 0 ? (integerLength - 1) / 3 : 0) +
                                  (fractionShown > 0 ? fractionShown + 1 : 0);
    std::string out(outLength, '\0');
    char* o = out.data();
    if (v < 0 && nonZero) *o++ = '-';
    for (std::size_t i = 0; i < integerLength; ++i) {
        if (grouping && i > 0 && (integerLength - i) % 3 == 0) *o++ = ',';
        *o++ = i < padding ? '0' : digits[wholeFrom + i - padding];
    }
    if (fractionShown > 0) {
        *o++ = '.';
        std::memcpy(o, digits + wholeDigits, fractionShown);
    }
    return out;
}

double SingleAsDecimal(float v) {
    if (!std::isfinite(v)) return static_cast<double>(v);
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    double decimal = 0;
    std::from_chars(buffer, result.ptr, decimal);
    return decimal;
}

std::int16_t ToInt16(double v) {
    return static_cast<std::int16_t>(CheckedRound(v, -32768.0, 32767.0, "16-bit integer"));
}

std::int32_t ToInt32(double v) {
    return static_cast<std::int32_t>(CheckedRound(v, -2147483648.0, 2147483647.0, "32-bit integer"));
}

std::string ZeroPointNumber(double v) {
    if (!std::isfinite(v)) return NonFiniteText(v);
    return NumberTextOf(v, ToDecimal(v), true);
}

ReadNumberText ZeroPointNumberRead(double v) {
    ReadNumberText out;
    if (!std::isfinite(v)) {
        const std::string text = NonFiniteText(v);
        out.size_ = static_cast<std::uint8_t>(text.size());
        std::memcpy(out.chars_, text.data(), text.size());
        out.value_ = detail::LenientNumberByFullRule(out.Text());  // no plain decimal
        return out;
    }
    static_assert(sizeof out.chars_ == kNumberTextRoom);
    const Decimal d = ToDecimal(v);
    out.size_ = static_cast<std::uint8_t>(WriteNumberText(v, d, true, out.chars_) - out.chars_);
    // The E form (decimal exponent 15 or more, or below -4) is no plain decimal: the full rule reads it.
    out.value_ = d.count > 0 && (d.exponent >= 15 || d.exponent < -4) ? detail::LenientNumberByFullRule(out.Text())
                                                                      : PlainTextValue(v, d);
    return out;
}

}  // namespace base
