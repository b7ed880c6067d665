/*
 * Scans a record line byte by byte for either comma and copies out the tail behind the chosen one.
 */
#include "apps/qfedit/record_forms.h"

namespace qfedit {

std::string TextAfterSeparators(std::string_view line, int count) {
    constexpr std::string_view kWide = "，";
    int seen = 0;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t length = 0;
        if (line[i] == ',') length = 1;
        else if (line.substr(i, kWide.size()) == kWide) length = kWide.size();
        if (length == 0) {
            ++i;
            continue;
        }
        i += length;
        // Counting starts at 1, so a count of 0 yields "".
        if (++seen == count) return std::string(line.substr(i));
    }
    return {};
}

}  // namespace qfedit
