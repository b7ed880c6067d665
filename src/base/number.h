// base/number.h — numbers as text: the lenient reading, the written forms, rounding and checked
// integer conversions. Every reader and writer of the system goes through these and nothing else.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace base {

// The leading-number reading of a text: an optional sign, digits with at most one decimal point, an
// optional exponent (E or e, optional sign, digits), stopping at the first other character; blanks
// are skipped wherever they stand before it ("1 5" is 15, "- 5" is -5). An empty or non-numeric
// text reads 0: "12.5kg" is 12.5, "kg12" and "K12+300" are 0. Only
// U+0020 counts as a blank and only ASCII digits as digits; an "E" without exponent digits is not
// part of the number ("1e+" is 1). Never throws: a huge exponent gives inf, a tiny one 0.
double LenientNumber(std::string_view text);

namespace detail {
// The rule above by the C library's parser for every text; LenientNumber takes a quicker exact path
// for plain decimal texts. Declared for the test that the two agree bit for bit.
double LenientNumberByFullRule(std::string_view text);
}  // namespace detail

// floor(x * 10^n + c) / 10^n; each caller passes its own constant (0.5, 0.50001, 0.5001, 0.501 ...).
double RoundHalfUp(double x, int n, double c = 0.5);

// The number forms, each named by its shape. All round the value to 15 significant digits and write
// "." as the decimal point, no trailing zeros, 0 and -0 as "0"; values whose decimal exponent is 15
// or more or below -4 are written as mantissa, "E", sign and at least two exponent digits: 1E+15,
// 1.5E-05, -1.23456789012346E+20. NaN and infinities should never reach a text; should one do so,
// it is written "NaN", "Inf" or "-Inf" by every form, visible to whoever reads the file instead of
// passing for 0. They differ only in what stands before the digits:
//
//   form               .5      -.5     0      12.5
//   ShortNumber        .5      -.5     0      12.5     no blank, no zero before the point
//   SpacedNumber       " .5"   -.5     " 0"   " 12.5"  one blank before a value of 0 or more
//   LeadingZeroNumber  0.5     -.5     0      12.5     a zero before the point of a positive fraction
//   ZeroPointNumber    0.5     -0.5    0      12.5     a zero before the point of every fraction
//
// ShortNumber is the form of most files and records; LeadingZeroNumber serves texts that must start
// with a digit; ZeroPointNumber is the form of the sheet's computed cells.
std::string ShortNumber(double v);
std::string SpacedNumber(double v);
std::string LeadingZeroNumber(double v);
std::string ZeroPointNumber(double v);

// ZeroPointNumber's text in a buffer of its own, with the number LenientNumber reads that text as:
// a writer of the sheet's computed cells that keeps their values neither allocates the text nor
// reads it back.
class ReadNumberText {
public:
    std::string_view Text() const { return {chars_, size_}; }
    double Value() const { return value_; }

private:
    friend ReadNumberText ZeroPointNumberRead(double v);
    char chars_[40];
    std::uint8_t size_ = 0;
    double value_ = 0;
};
ReadNumberText ZeroPointNumberRead(double v);

namespace detail {
// ShortNumber with the 15-digit rounding by the C++ library's conversions for every value;
// ShortNumber rounds the values of a sheet by a quicker exact path. Declared for the test that the
// two agree.
std::string ShortNumberByLibrary(double v);
}  // namespace detail

// A single-precision value as the double of its own shortest decimal text: 20.05f gives 20.05, not
// 20.0499992370605, so that the number forms above write it as it was typed. Single-precision
// state (the labour prices of vessels and divers) is written through this.
double SingleAsDecimal(float v);

// The report masks: "##0.00", "##0.000", "#,###,##0", "0.000#", "##.00", "###0" and the like.
// '0' is a digit always written, '#' a digit written only when needed, ',' in the integer part turns
// on thousands separators, '.' is the decimal point. After the point, the places up to the last '0'
// are always written and the '#'s behind it only when not zero ("0.000#": 1.5 gives 1.500). Rounded
// half away from zero on the value's 15-digit decimal text (2.675 with "##0.00" gives 2.68); a value
// that rounds to zero is written without a sign; the integer part grows as the value needs. Any
// other character in the mask is a Failure.
std::string FormatMask(double v, std::string_view mask);

// Integer conversions of the legacy kind: round to nearest, a half to the even neighbour, and a
// Failure when the result does not fit or v is NaN (32767.5 rounds to 32768 and fails).
std::int16_t ToInt16(double v);
std::int32_t ToInt32(double v);

}  // namespace base
