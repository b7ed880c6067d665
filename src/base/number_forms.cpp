// base/number_forms.cpp — the shown form of a number.
#include "base/number_forms.h"

namespace base {

// One forward pass: i moves over each optional part in turn, so the parts must stand in this
// order.
bool IsShownNumberText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    bool digits = false, point = false;
    // Comma grouping is not checked: "1,5" passes as well as "1,234".
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (detail::IsDigit(c)) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else if (c == ',' && digits && !point) {
            // thousands separators of the report masks
        } else {
            // A second point or a comma after the point also stops here, so "1.2.3" fails the
            // final test.
            break;
        }
    }
    if (!digits) return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
        // Unlike LenientNumber, which reads "1e+" as 1, this refuses the whole text.
        if (j >= text.size() || !detail::IsDigit(text[j])) return false;
        while (j < text.size() && detail::IsDigit(text[j])) ++j;
        i = j;
    }
    if (i < text.size() && text[i] == '%') ++i;
    while (i < text.size() && text[i] == ' ') ++i;
    // Anything left over refuses the text: "12 kg" stops at the k.
    return i == text.size();
}

}  // namespace base
