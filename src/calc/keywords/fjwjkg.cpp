/*
 * Cuts a search text into at most three keywords, counting characters and not bytes, so Chinese
 * text is never cut inside a character.
 */
#include "calc/keywords/fjwjkg.h"

#include "base/text.h"

namespace calc {

std::array<std::string, 3> fjwjkg(std::string_view text) {
    namespace t = base::text;
    std::array<std::string, 3> fields;
    const int length = t::Len(text);
    std::size_t field = 0;
    int start = 1;  // first character of the current field
    for (int i = 1; i <= length && field < fields.size(); ++i) {
        // Tested before the blank, so a blank in last place stays on its field.
        if (i == length) {
            fields[field++] = t::Mid(text, start);
        } else if (t::Mid(text, i, 1) == " ") {
            fields[field++] = t::Mid(text, start, i - start);
            start = i + 1;
        }
    }
    return fields;
}

}  // namespace calc
