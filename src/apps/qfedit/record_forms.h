// apps/qfedit/record_forms.h — the bracketed quantities the record editors keep as written, and the
// pieces of a record line they carry through untouched; the numbers they write take base's forms
// (ShortNumber, ZeroPointNumber). No Qt.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "base/number.h"
#include "base/text.h"

namespace qfedit {

// A number read as a whole number, halves to the even one.
inline double WholeNumber(double v) { return std::nearbyint(v); }

// A quantity written in brackets ("(1.5)", "（1.5）"), which the readers count as 0.
inline bool IsBracketed(std::string_view text) {
    const std::string trimmed = base::text::Trim(text);
    return trimmed.starts_with("(") || trimmed.starts_with("（");
}
// A value field in the given form; a bracketed one as written, trimmed, so that an edit keeps it.
template <class Form>
std::string ValueText(std::string_view field, Form form) {
    if (IsBracketed(field)) return base::text::Trim(field);
    return form(base::LenientNumber(field));
}

// The text after the count-th separator ("," or "，") of a line, "" when it has fewer.
std::string TextAfterSeparators(std::string_view line, int count);

}  // namespace qfedit
