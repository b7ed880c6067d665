// base/number_forms.h — recognising a text that is already the form the number writers give its
// value, so that a reader or writer of many cells can keep the text instead of reading the number
// and writing it again.
#pragma once

#include <cstddef>
#include <string_view>

namespace base {

// Whether text is a whole number from 1 to 999,999,999,999,999 written as its digits alone (no
// blank, sign, leading zero, point or exponent). Such a text reads as exactly that number, and
// ShortNumber and ZeroPointNumber write that number back as the same digits.
inline bool IsPlainWholeNumber(std::string_view text) {
    if (text.empty() || text.size() > 15 || text[0] < '1' || text[0] > '9') return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Whether text is a number of at least 1 in size written as ShortNumber and ZeroPointNumber write
// it: an optional "-", digits without a leading zero, and optionally a point and digits that do not
// end in 0, at most 15 digits in all, no blank and no exponent ("12", "-37.5", "1234.25"). A number
// of at most 15 significant digits reads as the double nearest to it, which the writers' rounding
// to 15 digits gives back digit for digit.
inline bool IsPlainDecimalNumber(std::string_view text) {
    std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    if (i >= text.size() || text[i] < '1' || text[i] > '9') return false;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    if (i < text.size()) {
        if (text[i] != '.' || i + 1 == text.size() || text.back() == '0') return false;
        for (++i; i < text.size(); ++i, ++digits)
            if (text[i] < '0' || text[i] > '9') return false;
    }
    return digits <= 15;
}

}  // namespace base
