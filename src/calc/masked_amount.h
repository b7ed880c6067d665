// calc/masked_amount.h — an amount in the display form of the calculation's amount columns ("###0"
// for no decimals up to "###0.0000000" for 7), written without the general mask reader: the finish of
// the calculation shows some three amounts a row, and base::FormatMask, which first writes each
// value's 15-digit decimal text and then rounds that, costs more than the rest of the finish.
#pragma once

#include <string>

namespace calc {

// The most decimals an amount column shows.
inline constexpr int kMaskedAmountDecimalsLast = 7;

// base::FormatMask(v, AmountMask(decimals)) for decimals 0 .. kMaskedAmountDecimalsLast, text for
// text. The value is rounded by its own digits where that is sure to give the rounding of its
// 15-digit text; a value within a rounding of that text's half-way point takes base::FormatMask.
std::string MaskedAmount(double v, int decimals);

}  // namespace calc
