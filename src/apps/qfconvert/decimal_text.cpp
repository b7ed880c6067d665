#include "apps/qfconvert/decimal_text.h"

#include <cmath>

namespace qfconvert {
namespace {

constexpr int kDigits = 15;
constexpr std::int64_t kDigitsLimit = 1'000'000'000'000'000;  // 10^15
constexpr double kLargestFactor = 1e9;

bool AllDigits(std::string_view text) {
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::int64_t PowerOfTen(int n) {
    std::int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

}  // namespace

std::optional<PlainDecimal> ReadZeroPointText(std::string_view text) {
    if (text == "0") return PlainDecimal{};
    PlainDecimal d;
    if (!text.empty() && text[0] == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || !AllDigits(whole) || !AllDigits(fraction)) return std::nullopt;
    if (point != std::string_view::npos && (fraction.empty() || fraction.back() == '0')) return std::nullopt;
    std::size_t significant = whole.size() + fraction.size();
    if (whole == "0") {
        // "0" alone was taken above, "-0" is no written number, and a fraction needs its digits.
        if (fraction.empty()) return std::nullopt;
        const std::size_t zeros = fraction.find_first_not_of('0');
        if (zeros > 3) return std::nullopt;
        significant = fraction.size() - zeros;
    } else if (whole[0] == '0') {
        return std::nullopt;
    }
    if (significant > kDigits || whole.size() > kDigits) return std::nullopt;
    for (const char c : whole) d.digits = d.digits * 10 + (c - '0');
    for (const char c : fraction) d.digits = d.digits * 10 + (c - '0');
    d.places = static_cast<int>(fraction.size());
    return d;
}

std::optional<std::string> ScaledZeroPointText(std::string_view text, double factor) {
    if (!(factor >= 0 && factor <= kLargestFactor) || std::floor(factor) != factor) return std::nullopt;
    const std::optional<PlainDecimal> d = ReadZeroPointText(text);
    if (!d) return std::nullopt;
    const auto whole = static_cast<std::int64_t>(factor);
    if (whole != 0 && d->digits > (kDigitsLimit - 1) / whole) return std::nullopt;
    const std::int64_t product = d->digits * whole;
    if (product == 0) return std::string("0");
    // At least 0.001, well clear of 0.0001, below which the number is written with an exponent.
    if (d->places > 3 && product < PowerOfTen(d->places - 3)) return std::nullopt;
    // The product's digits from the last, the trailing zeros of its fraction dropped.
    char digits[24];  // 15 digits, or up to 18 places behind "0."
    int count = 0;
    int places = d->places;
    std::int64_t rest = product;
    while (places > 0 && rest % 10 == 0) {
        rest /= 10;
        --places;
    }
    for (; rest > 0 || count <= places; rest /= 10) digits[count++] = static_cast<char>('0' + rest % 10);
    // count > places: a fraction has its "0" before the point.
    std::string out;
    out.reserve(static_cast<std::size_t>(count) + 2);
    if (d->negative) out += '-';
    for (int i = count - 1; i >= 0; --i) {
        out += digits[i];
        if (i == places && places > 0) out += '.';
    }
    return out;
}

}  // namespace qfconvert
