// sheet/sheet_keys.h — the keyboard of the project sheet: the edit start (the input-method switch
// of the text columns, the norm number before the edit), the change of the current cell, keys on
// the grid (the menu key's pop-ups, "=" opening the formula box), keys in the in-cell editor (Enter
// moving down, closing the formula box and the pick list) and characters on the grid (Enter on a
// norm number opening a new row below, Space or Enter on a quantity opening its formula).
#pragma once

namespace core {
class QfroadApp;
}

namespace sheet {

// The legacy key codes the handlers test.
inline constexpr int kMenuKey = 93;
inline constexpr int kEqualsKey = 187;

// Whether an edit in the column switches the input method while the toolbar key "输入法" is down:
// the text columns Level1No, RowName, NormNo, RowUnit and Remark.
bool IsTextColumn(int col);

void VSFlexGrid1_StartEdit(core::QfroadApp& app, int row, int col, bool& cancel);
void VSFlexGrid1_BeforeRowColChange(core::QfroadApp& app, int oldRow, int oldCol, int newRow, int newCol,
                                    bool& cancel);
void VSFlexGrid1_KeyDown(core::QfroadApp& app, int& keyCode, int shift);
void VSFlexGrid1_KeyDownEdit(core::QfroadApp& app, int row, int col, int& keyCode, int shift);
void VSFlexGrid1_KeyPress(core::QfroadApp& app, int& character);

void BindSheetKeys(core::QfroadApp& app);

}  // namespace sheet
