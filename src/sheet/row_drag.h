// sheet/row_drag.h — rearranging the project sheet by dragging rows by their fixed cell: one row
// at a time (the grid moves it) or, in list-box selection mode, the block of selected rows (moved
// here, before the grid's own move, which is then cancelled).
//
// A move changes no cell: every row keeps its RowId, so formula references still name the same
// rows. No drag moves a reserved row or puts a row before, into or after the reserved block: the
// calculation reaches the reserved fee rows by their distance from one another.
//
//   kinds 1, 2, 5, 6   the rows with RowId 1 to the kind's last reserved id stay where they are
//   bill of quantities the summary rows with RowId 8 to 16 stay; the chapter rows may move
//   free table         every row may move
#pragma once

#include <cstdint>
#include <vector>

namespace core {
class QfroadApp;
}
namespace ui {
class Grid;
}

namespace sheet {

// The three drag items of the sheet's pop-up menu: no drag (no fixed column, free selection),
// single rows (one fixed column, free selection), blocks (one fixed column, list-box selection).
void cdqxtd_Click(core::QfroadApp& app);
void cdtddh_Click(core::QfroadApp& app);
void cdtddoh_Click(core::QfroadApp& app);

// The order of the rows after the block of selected rows (sheet positions, any order) is dragged
// from row to position, by the grid's moves: each selected row, topmost first, to the end; then the
// last row back to the adjusted position as often. Element i is the former position of the row
// that stands at i (element 0 the head row). A Failure when a move would leave the grid.
std::vector<int> BlockMoveOrder(int rows, const std::vector<int>& selected, int row, int position);
// The order after the grid moves the single row to position.
std::vector<int> SingleMoveOrder(int rows, int row, int position);
// Whether every row that no drag may move keeps its position in that order.
bool KeepsReservedRows(const ui::Grid& sheet, const std::vector<int>& order, std::int16_t projectKind,
                       std::int16_t sheetStyle);

// Before a row moves: the grid passes the dragged row and the target position; setting position
// to row cancels the grid's own move. A refused drag moves nothing.
void VSFlexGrid1_BeforeMoveRow(core::QfroadApp& app, int row, int& position);

void BindRowDrag(core::QfroadApp& app);

}  // namespace sheet
