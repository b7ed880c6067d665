// calc/fast_number.h — the number of a cell text as base::LenientNumber reads it, found without the
// C library's parser for the plain decimal texts that fill the sheet ("1002001", "42000", "1.37",
// "-0.25"). The calculation reads every amount, rate and record field of every row several times,
// and the full parser costs more than all the rest of a sweep.
#pragma once

#include <string_view>

namespace calc {

// The value base::LenientNumber gives for text, always. A text of an optional sign, digits and at
// most one decimal point, with at most 15 significant digits and 22 decimals, is converted here:
// its digits form an integer below 2^53 and its scale is a power of ten up to 10^22, both exact
// doubles, so the one division rounds as the full parser does. Every other text goes to
// base::LenientNumber.
double FastLenientNumber(std::string_view text);

}  // namespace calc
