// platform/qt/font_mapping.h — the font families the system's windows and reports name (宋体,
// 黑体, "MS Sans Serif" ...) mapped to the fonts installed on this desktop. One table for all.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QString;

namespace qtui {

// The families to try for a family the system names, best first; the last one is a font the
// program's dependencies install (Noto CJK). Empty when the family is not in the table.
// Matching ignores ASCII case and blanks around the name.
std::vector<std::string> FontCandidates(std::string_view family);

// The family to draw with: the first installed candidate of the table; for a family outside the
// table the family itself when installed, else the CJK sans face (so that Chinese text never falls
// back to a Japanese or Korean form of the glyphs); an empty family gives the CJK sans face.
std::string ResolveFontFamily(std::string_view family,
                              const std::function<bool(const std::string&)>& installed);

// ResolveFontFamily against Qt's font database, remembered per family name.
QString InstalledFontFamily(const std::string& family);

}  // namespace qtui
