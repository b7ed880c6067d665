// base/text_views.h — views into a text, for readers and writers of many cells that would
// otherwise make a string of each piece.
#pragma once

#include <cstddef>
#include <string_view>

namespace base::text {

// The text without U+0020 at either end, as Trim gives it, without a copy.
inline std::string_view TrimmedView(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace base::text
