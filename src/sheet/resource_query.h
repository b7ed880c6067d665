// sheet/resource_query.h — 查询 of the side pane's search panel: where one resource in use is consumed.
// The button opens the resource chooser Combo1 (over the search box) with the resources the last
// calculation found in use, runs the query for the chosen one, or hides an empty chooser again. The
// result, one line per norm row with its amount of the resource and the total, replaces the
// information box Text1. Nothing in the project changes.
#pragma once

#include <string>

namespace core {
class QfroadApp;
}

namespace sheet {

// The query's text for resource code `code` (empty first line, the row lines, "[共计＝…]").
std::string ResourceQueryText(core::QfroadApp& app, int code);

void Command7_Click(core::QfroadApp& app);

}  // namespace sheet
