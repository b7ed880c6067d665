// platform/qt/file_filter.h — the file-dialog filters the windows write in the legacy form
// ("项目文件|*.ggy|所有文件|*.*") turned into the form Qt's file dialogs read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qtui {

// One filter per description and pattern pair, in order: "描述|*.ggy|描述2|*.gqf" gives
// "描述 (*.ggy)" and "描述2 (*.gqf)". Several patterns of one filter ("*.txt;*.csv") are joined by
// blanks as Qt wants them; a description that already ends with its own patterns in brackets
// ("项目文件(*.ggy)") keeps its text; "*.*" becomes "*" (every file, names without a dot too).
std::vector<std::string> QtFileFilters(std::string_view legacy);

// The filters joined by ";;", the one string QFileDialog takes; "" for an empty legacy filter.
std::string QtFileFilterString(std::string_view legacy);

}  // namespace qtui
