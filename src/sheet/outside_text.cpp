/*
 * Cleans text in a single pass over its bytes, which cannot cut a UTF-8 character because the
 * three bytes tested are ASCII.
 */
#include "sheet/outside_text.h"

namespace sheet {

std::string OutsideCellText(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '|') continue;
        if (c == '\r') {
            // Skips the LF of a pair, so "a", CR LF, "b" gives "a b" with one blank.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            safe += ' ';
        } else if (c == '\n') {
            safe += ' ';
        } else {
            safe += c;
        }
    }
    return safe;
}

}  // namespace sheet
