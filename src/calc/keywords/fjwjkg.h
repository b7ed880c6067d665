// calc/keywords/fjwjkg.h — the keyword splitter of the catalogue searches: the norm picker's and the
// bill-of-quantities item picker's. A function of its text alone; depends on base only.
//
//   "路基 土方"        -> "路基" | "土方" | ""
//   "路基   土方"      -> "路基" | ""     | ""       (every blank ends a field, empty ones count)
//   "路基  土方"       -> "路基" | ""     | "土方"
//   "路基 "            -> "路基 "                   (the last character stays on its field)
//   "路基　土方"       -> "路基　土方"               (only U+0020 separates)
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace calc {

// What a caller shows when the split fails (information icon, title "信息提示"); the caller goes on
// with the fields produced so far.
inline constexpr std::string_view kKeywordSplitFailed = "在分解细目名称时出错，请再试试。";

// The first three blank-separated parts of text, in characters. Examined from the first character
// to the last: a blank that is not the last character ends the current field; at the last character
// the field runs to the end of the text, that character included. After the third field the rest
// is dropped. An empty text gives three empty fields.
std::array<std::string, 3> fjwjkg(std::string_view text);

}  // namespace calc
