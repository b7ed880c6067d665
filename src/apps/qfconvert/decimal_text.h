// apps/qfconvert/decimal_text.h — quick exact paths for the XJTU conversion's quantity cells: a text
// that base::ZeroPointNumber would write as it stands, and such a text multiplied by a whole unit
// size, both without the general number writer, which is most of a norm row's cost. No Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qfconvert {

// A decimal of at most 15 significant digits: negative ? -digits : digits, divided by 10^places.
struct PlainDecimal {
    std::int64_t digits = 0;
    int places = 0;
    bool negative = false;
};

// The decimal a text spells when it is exactly base::ZeroPointNumber(base::LenientNumber(text)):
// "0", or an optional "-", an integer part without leading zeros ("0" before a fraction), and
// an optional "." with digits not ending in "0"; at most 15 significant digits, at most 15
// integer digits and at most three zeros after "0." (smaller values are written with an
// exponent). Any other text (blanks, "+", ".5", "1.50", "-0", "1E3", …) gives nothing.
std::optional<PlainDecimal> ReadZeroPointText(std::string_view text);

// base::ZeroPointNumber(base::LenientNumber(text) * factor) when text is read by ReadZeroPointText,
// factor is a whole number from 0 to 10^9 and the product has at most 15 significant digits and
// is 0 or at least 0.001; otherwise nothing. Exact: a decimal of 15 digits and its double differ
// by less than half a unit of the 15th digit, even after one multiplication by a whole factor.
std::optional<std::string> ScaledZeroPointText(std::string_view text, double factor);

// The same product of a decimal ReadZeroPointText gave, appended to out (an emptied cell's string
// keeps its storage); false, with out as it was, where ScaledZeroPointText gives nothing.
bool AppendScaledZeroPointText(const PlainDecimal& decimal, double factor, std::string& out);

}  // namespace qfconvert
