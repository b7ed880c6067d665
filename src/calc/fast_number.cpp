#include "calc/fast_number.h"

#include <cstdint>

#include "base/number.h"

namespace calc {

namespace {

// Up to 15 significant digits, an integer below 10^15 < 2^53, and up to 22 decimals, a power of ten
// up to 10^22: both exactly doubles.
constexpr int kMostDigits = 15;
constexpr int kMostDecimals = 22;

constexpr double kPowersOfTen[kMostDecimals + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double FastLenientNumber(std::string_view text) {
    const std::size_t n = text.size();
    if (n == 0) return 0;
    std::size_t i = 0;
    const bool negative = text[0] == '-';
    if (negative || text[0] == '+') ++i;
    std::uint64_t digits = 0;
    int anyDigit = 0;
    int significant = 0;  // from the first digit that is not 0
    int decimals = 0;
    const auto take = [&](char c) {
        anyDigit = 1;
        if (significant == 0 && c == '0') return;
        if (++significant <= kMostDigits) digits = digits * 10 + static_cast<unsigned>(c - '0');
    };
    for (; i < n && IsDigit(text[i]); ++i) take(text[i]);
    if (i < n && text[i] == '.') {
        for (++i; i < n && IsDigit(text[i]); ++i, ++decimals) take(text[i]);
    }
    // Blanks, an exponent, a unit or anything else behind the number, no digit at all, or more
    // digits than a double holds exactly: the full rule.
    if (i != n || !anyDigit || significant > kMostDigits || decimals > kMostDecimals)
        return base::LenientNumber(text);
    double value = static_cast<double>(digits);
    if (decimals > 0) value /= kPowersOfTen[decimals];
    return negative ? -value : value;
}

}  // namespace calc
