// sheet/undo_ring.h — undo and redo of row deletions. UndoRing and RedoRing (ModPubVar::handOver)
// hold ten entries each in slots 1..10, filled from slot 1 upward and read from the highest filled
// slot down. An entry is one deleted row: the row number it had, then "|" and the text of each of
// the columns 0..25. Only texts are kept; the looks of a restored row come from its level, as the
// sheet layout gives them.
#pragma once

#include <string>
#include <string_view>

namespace core {
class QfroadApp;
class ModPubVar;
class frmzhuct;
}  // namespace core

namespace ui {
class Grid;
}

namespace sheet {

inline constexpr int kUndoDepth = 10;

// The entry of a row as it stands.
std::string MakeUndoEntry(const ui::Grid& sheet, int row);
// Stores entry in the lowest free slot of UndoRing, dropping the oldest entry when all are full.
void PushUndoEntry(core::ModPubVar& state, std::string entry);
// The highest filled slot of a ring of the state (UndoRing when undo, else RedoRing), 0 when empty.
int TopUndoSlot(const core::ModPubVar& state);
int TopRedoSlot(const core::ModPubVar& state);

// 撤消 / 恢复 with their toolbar buttons.
void EnableUndo(core::frmzhuct& w, bool on);
void EnableRedo(core::frmzhuct& w, bool on);
// Both rings emptied, both items disabled: what every insertion without the undo's guard does.
void ForgetUndoRings(core::QfroadApp& app);

// Undo: brings back the newest recorded deletion at its former row number, with its RowId, coloured
// and aligned by its level; the row above it becomes current. Shows "在撤消时出错，请再试试。" on a
// failure.
void Subchex(core::QfroadApp& app);
// Redo: deletes again the row the newest undo restored (found by its RowId) and puts the entry
// back into UndoRing. Shows "在恢复时出错，请再试试。" on a failure, also when that row is no longer
// in the sheet (then nothing is deleted).
void Subhuif(core::QfroadApp& app);

}  // namespace sheet
