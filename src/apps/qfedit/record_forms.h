// apps/qfedit/record_forms.h — the number forms the record editors write, the bracketed quantities
// they keep as written, and the pieces of a record line they carry through untouched. No Qt.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "base/number.h"
#include "base/text.h"

namespace qfedit {

// The short form: no blank, no zero before the decimal point (".5").
inline std::string ShortForm(double v) { return base::NumberText(v); }
// The plain form: a zero before the decimal point ("0.5").
inline std::string PlainForm(double v) { return base::GeneralNumberText(v); }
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
