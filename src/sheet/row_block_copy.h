// sheet/row_block_copy.h — whole rows of the project sheet moved as a block: 行块复制 stores the
// selected rows in the block store (List2 of the main window), 行块插入 inserts them below the
// current row as often as the user likes, 行块剪切 stores them and deletes them into the undo ring.
// The store lives as long as the program, so a block copied in one project goes into the next.
//
// A stored row is one line of the 26 cell texts, each followed by "|":
//
//   Level1No|Level2No|Level3No|RowName|NormNo| ... |PriceRecord|Remark|
//
// Only texts travel: notes, cell data (the fee switches of column 22), colours, fonts and heights
// stay behind. The inserted rows get new RowIds and the looks of their level (row_looks.h).
#pragma once

#include <string>
#include <string_view>

namespace core {
class QfroadApp;
}

namespace ui {
class Grid;
class ListBox;
}  // namespace ui

namespace sheet {

inline constexpr std::string_view kBlockInsertFailed = "在进行行块插入时出错，请再试试。";

// The stored line of a row. A "|" inside a cell text would shift the later fields, so it is left
// out, as cell entry leaves it out.
std::string StoredRowLine(const ui::Grid& sheet, int row);

// Inserts the lines of store below the grid's current row: refusals by the tree form and by the
// start row's RowId, then one row through Chrh per line (a start row without a name is filled in
// place), the looks of every filled row, ProjectModified 1 and ResourcesCollected 0. A failure
// shows failureText; a row Chrh cannot insert ends the insertion the same way before anything is
// written into the sheet for that line.
void InsertStoredRows(core::QfroadApp& app, const ui::ListBox& store, std::string_view failureText);

// 行块复制: refills the block store with the rows of the selection, stopping at a preset row.
void Subhkfuz(core::QfroadApp& app);
// 行块插入: the stored block below the current row.
void Subhknt(core::QfroadApp& app);
// 行块剪切: the block copy, then the copied rows deleted one by one through Shchh, so that undo
// brings them back.
void CutRowBlock(core::QfroadApp& app);

// Binds 行块复制, 行块插入 and 行块剪切.
void BindRowBlockCommands(core::QfroadApp& app);

}  // namespace sheet
