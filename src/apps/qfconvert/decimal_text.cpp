#include "apps/qfconvert/decimal_text.h"


namespace qfconvert {
namespace {

constexpr int kDigits = 15;
constexpr std::uint64_t kDigitsLimit = 1'000'000'000'000'000;  // 10^15
constexpr double kLargestFactor = 1e9;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const char* SkipDigits(const char* p, const char* end) {
    while (p != end && IsDigit(*p)) ++p;
    return p;
}

std::uint64_t PowerOfTen(int n) {
    std::uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

}  // namespace

// One look at each character for the shape, a second for the digits' value once the shape has
// bounded their count (a long fraction would overflow before it is refused).
std::optional<PlainDecimal> ReadZeroPointText(std::string_view text) {
    PlainDecimal d;
    const char* p = text.data();
    const char* const end = p + text.size();
    if (p != end && *p == '-') {
        d.negative = true;
        ++p;
    }
    const char* const whole = p;
    p = SkipDigits(p, end);
    const auto wholeSize = static_cast<int>(p - whole);
    if (wholeSize == 0 || wholeSize > kDigits || (whole[0] == '0' && wholeSize > 1)) return std::nullopt;
    const bool zeroWhole = whole[0] == '0';
    const char* fraction = p;
    int fractionSize = 0;
    if (p != end) {
        if (*p != '.') return std::nullopt;
        fraction = ++p;
        p = SkipDigits(p, end);
        fractionSize = static_cast<int>(p - fraction);
        if (p != end || fractionSize == 0 || p[-1] == '0') return std::nullopt;
    }
    int significant = wholeSize + fractionSize;
    if (zeroWhole) {
        // "0" alone is 0, "-0" is no written number, and a fraction needs its digits.
        if (fractionSize == 0) {
            if (d.negative) return std::nullopt;
            return PlainDecimal{};
        }
        int zeros = 0;
        while (fraction[zeros] == '0') ++zeros;  // the fraction ends in another digit
        if (zeros > 3) return std::nullopt;
        significant = fractionSize - zeros;
    }
    if (significant > kDigits) return std::nullopt;
    for (const char* c = whole; c != whole + wholeSize; ++c) d.digits = d.digits * 10 + (*c - '0');
    for (const char* c = fraction; c != fraction + fractionSize; ++c) d.digits = d.digits * 10 + (*c - '0');
    d.places = fractionSize;
    return d;
}

bool AppendScaledZeroPointText(const PlainDecimal& d, double factor, std::string& out) {
    if (!(factor >= 0 && factor <= kLargestFactor)) return false;
    // Whole within 0 to 10^9: the same number back through an integer.
    const auto whole = static_cast<std::uint64_t>(factor);
    if (static_cast<double>(whole) != factor) return false;
    // At most 15 digits, found by the product itself rather than by a division, which takes as
    // long as the rest of the writing.
    std::uint64_t rest = 0;
    if (__builtin_mul_overflow(static_cast<std::uint64_t>(d.digits), whole, &rest) || rest >= kDigitsLimit) return false;
    if (rest == 0) {
        out += '0';
        return true;
    }
    // At least 0.001, well clear of 0.0001, below which the number is written with an exponent.
    if (d.places > 3 && rest < PowerOfTen(d.places - 3)) return false;
    // The text from its last character back: the product's digits, the trailing zeros of its
    // fraction dropped, a point after the first places digits, and a "0" before the point of a
    // fraction. 15 digits, or up to 18 places behind "0.", with a sign and a point.
    char text[24];
    char* at = text + sizeof text;
    int places = d.places;
    while (places > 0 && rest % 10 == 0) {
        rest /= 10;
        --places;
    }
    for (int written = 0; written < places; ++written, rest /= 10) *--at = static_cast<char>('0' + rest % 10);
    if (places > 0) *--at = '.';
    do {
        *--at = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (d.negative) *--at = '-';
    out.append(at, static_cast<std::size_t>(text + sizeof text - at));
    return true;
}

std::optional<std::string> ScaledZeroPointText(std::string_view text, double factor) {
    const std::optional<PlainDecimal> d = ReadZeroPointText(text);
    std::string out;
    if (!d || !AppendScaledZeroPointText(*d, factor, out)) return std::nullopt;
    return out;
}

}  // namespace qfconvert
