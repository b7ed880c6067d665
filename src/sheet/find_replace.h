// sheet/find_replace.h — the search "搜索" and the replace "替换" of the side pane's data page: a
// plain text search over the first seven columns of the project sheet (every row, hidden ones
// too), one match per click, and a replacement of one occurrence in one cell.
#pragma once

#include <optional>
#include <string_view>

namespace core {
class QfroadApp;
}
namespace ui {
class Grid;
}

namespace sheet {

// The last column searched: Quantity; fee classes, amounts and notes are not searched.
inline constexpr int kLastSearchedCol = 6;

struct SheetMatch {
    int row = 0;
    int col = 0;
    int position = 0;  // 1-based character position in the cell's trimmed text
};

// The first cell, rows from firstRow to the last and in each row the columns from firstCol to
// kLastSearchedCol, whose text with its blanks trimmed holds text (trimmed by the caller, not
// empty) exactly, character for character.
std::optional<SheetMatch> FindInSheet(const ui::Grid& sheet, std::string_view text, int firstRow, int firstCol);

// "开始" and "下一个" of "搜索" (Text4): the cursor to the first match from row 1, or from the row
// after the current one starting at the current column.
void Command3_Click(core::QfroadApp& app);
void Command4_Click(core::QfroadApp& app);
// "开始" and "下一个" of "替换" (Text2 by Text3): as the search, then the match replaced, a norm
// number processed as one typed into its cell, and the project marked changed.
void Command5_Click(core::QfroadApp& app);
void Command6_Click(core::QfroadApp& app);

// Connects the four buttons of the data page.
void BindFindReplace(core::QfroadApp& app);

}  // namespace sheet
