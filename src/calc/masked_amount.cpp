#include "calc/masked_amount.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "base/number.h"
#include "calc/amount_display.h"

namespace calc {

namespace {

constexpr double kScales[kMaskedAmountDecimalsLast + 1] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
// Below 2^52 the scaled value's whole part and fraction are both exact doubles.
constexpr double kScaledLimit = 4503599627370496.0;
// The 15-digit text lies within half a unit of its 15th digit of the value, 5e-15 of it at most,
// and the scaling by a power of ten adds one rounding (1.2e-16): twice that bounds how far the
// text's scaled value can lie from the scaled double.
constexpr double kTextDistance = 1e-14;

}  // namespace

std::string MaskedAmount(double v, int decimals) {
    const double a = std::fabs(v);
    // Zero, the values below the normal doubles and those that are no numbers take the mask reader.
    if (decimals < 0 || decimals > kMaskedAmountDecimalsLast || !(a >= std::numeric_limits<double>::min()))
        return base::FormatMask(v, AmountMask(decimals));
    const double x = a * kScales[decimals];
    if (!(x < kScaledLimit)) return base::FormatMask(v, AmountMask(decimals));
    const double whole = std::floor(x);
    const double fraction = x - whole;
    // FormatMask rounds the text half away from zero: the fraction of the text's scaled value
    // decides. Only one within kTextDistance of a half can fall on the other side of it than the
    // double's; near 0 or 1 either side rounds to the same whole number.
    if (std::fabs(fraction - 0.5) <= x * kTextDistance) return base::FormatMask(v, AmountMask(decimals));
    const std::uint64_t rounded = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);

    // The digits of the rounded value, at least one before the point; the point `decimals` digits
    // from the end; a sign only for a value that does not round to zero.
    char digits[24];
    const std::size_t count = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, rounded).ptr - digits);
    const std::size_t width = static_cast<std::size_t>(decimals) + 1;
    const std::size_t padding = count < width ? width - count : 0;
    char out[32];
    char* o = out;
    if (v < 0 && rounded != 0) *o++ = '-';
    const std::size_t total = padding + count;
    const std::size_t wholeDigits = total - static_cast<std::size_t>(decimals);
    for (std::size_t i = 0; i < total; ++i) {
        if (i == wholeDigits) *o++ = '.';
        *o++ = i < padding ? '0' : digits[i - padding];
    }
    return std::string(out, o);
}

}  // namespace calc
