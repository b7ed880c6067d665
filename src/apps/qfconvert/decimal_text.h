// apps/qfconvert/decimal_text.h — a quick exact path for the XJTU conversion's quantity cells: a
// text that base::ZeroPointNumber would write as it stands multiplied by a whole unit size, without
// the general number writer, which is most of a norm row's cost. No Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/number_forms.h"

namespace qfconvert {

// base::ZeroPointNumber(base::LenientNumber(text) * factor) when text is read by base::ReadZeroPointDecimal,
// factor is a whole number from 0 to 10^9 and the product has at most 15 significant digits and
// is 0 or at least 0.001; otherwise nothing. Exact: a decimal of 15 digits and its double differ
// by less than half a unit of the 15th digit, even after one multiplication by a whole factor.
std::optional<std::string> ScaledZeroPointText(std::string_view text, double factor);

// The same product of a decimal base::ReadZeroPointDecimal gave, appended to out (an emptied cell's string
// keeps its storage); false, with out as it was, where ScaledZeroPointText gives nothing.
bool AppendScaledZeroPointText(const base::WrittenDecimal& decimal, double factor, std::string& out);

}  // namespace qfconvert
