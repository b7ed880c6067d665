#include "apps/qfconvert/decimal_text.h"

#include <cstdint>

namespace qfconvert {
namespace {

constexpr std::uint64_t kDigitsLimit = 1'000'000'000'000'000;  // 10^15
constexpr double kLargestFactor = 1e9;

std::uint64_t PowerOfTen(int n) {
    std::uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

}  // namespace

bool AppendScaledZeroPointText(const base::WrittenDecimal& d, double factor, std::string& out) {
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
    base::WrittenDecimal d;
    std::string out;
    if (!base::ReadZeroPointDecimal(text, d) || !AppendScaledZeroPointText(d, factor, out)) return std::nullopt;
    return out;
}

}  // namespace qfconvert
