// base/number.h — numbers as text: the lenient reading, the written forms, rounding and checked
// integer conversions. Every reader and writer of the system goes through these and nothing else.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace base {

// The leading-number reading of a text: leading blanks skipped, an optional sign, digits with at
// most one decimal point, an optional exponent (E or e, optional sign, digits), stopping at the first
// other character. An empty or non-numeric text reads 0: "12.5kg" is 12.5, "kg12" is 0.
double LenientNumber(std::string_view text);

// floor(x * 10^n + c) / 10^n; each caller passes its own constant (0.5, 0.50001, 0.5001, 0.501 ...).
double RoundHalfUp(double x, int n, double c = 0.5);

// The general number form: up to 15 significant digits, "." as decimal point, no zero before the
// point (.5, -.5), no trailing zeros; 0 and -0 give "0". Values whose decimal exponent is 15 or more
// or below -4 are written as mantissa, "E", sign and at least two exponent digits: 1E+15, 1.5E-05.
std::string NumberText(double v);
// The plain form: NumberText with one blank in front of a zero or positive value (" .5", "-.5").
std::string PlainNumber(double v);
// NumberText with a "0" put in front when 0 < |v| < 1 (0.5, -0.5): for texts that must start with
// a digit.
std::string LeadingZeroNumber(double v);

// The report masks: "##0.00", "##0.000", "#,###,##0", "0.000#", "##.00", "###0" and the like.
// '0' is a digit always written, '#' a digit written only when needed, ',' in the integer part turns
// on thousands separators, '.' is the decimal point. Rounded half away from zero; a value that
// rounds to zero is written without a sign.
std::string FormatMask(double v, std::string_view mask);

// Integer conversions of the legacy kind: round to nearest, a half to the even neighbour, and a
// Failure when the result does not fit.
std::int16_t ToInt16(double v);
std::int32_t ToInt32(double v);

}  // namespace base
