// reports/item_sheet_frame.h — what the item sheets of the unit-price analyses share around their
// own lines: the grid set-up with its head row, the light-green item line, the alignments, the sheet
// caption of the picked entry, and the entry builders' trap, whose message ends in the row the
// costing had reached. No Qt.
//
//   row 0   heads, 400 twips high, centred          1 fixed row, 1 fixed column, font 9, wrap
//   row 1   the item line, columns 1.. light green (192, 255, 192)
//   rows 2… the table's own lines
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace ui {
class ComboBox;
}

namespace reports {

class frmdywj;

struct ItemSheetColumn {
    std::string_view head;
    int width = 0;
};

// The cleared grid of `rows` rows with one column per entry, its heads in row 0.
void BeginItemSheet(frmdywj& window, int rows, const std::vector<ItemSheetColumn>& columns);
// The back colour of the item line, row 1, from column 1 to lastCol.
void ShadeItemLine(frmdywj& window, int lastCol);
// Row 1, the item's own line: its level numbers, name, unit and quantity as the sheet holds them,
// its installation cost and that cost a unit of quantity (none for a quantity of 0), each to 0.01
// rounded up from round (the table's own constant).
void WriteItemLine(frmdywj& window, int itemRow, double round);
// Column 1 left and vertically centred, the others centred; then row 0 centred throughout.
void AlignItemSheet(frmdywj& window);
// CurrentSheet from the picker's text and "第 k页  共 n页" for it.
void CaptionPickedSheet(frmdywj& window, const ui::ComboBox& picker);

// Runs an entry builder; on a failure shows the message followed by RowFeeCursor with its leading
// blank (withCursor) or alone, information icon, title "问题提示". False when it failed.
bool RunItemEntry(frmdywj& window, std::string_view message, bool withCursor, const std::function<void()>& body);

}  // namespace reports
