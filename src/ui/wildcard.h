// ui/wildcard.h — the file list box's patterns: "*.gqf;*.ggy;*.txt", '*' any run of characters,
// '?' one character (one code point of UTF-8), ASCII letters compared without case; "*.*" and "*"
// take every name, with or without an extension, as on the legacy desktop. No Qt.
#pragma once

#include <string_view>

namespace ui {

// Whether the name matches one of the patterns separated by ";" (blanks around each are ignored).
bool MatchesAnyPattern(std::string_view patterns, std::string_view name);

}  // namespace ui
