// sheet/sheet_mouse_up.h — a mouse button released over the project sheet: on the fee-class column
// of a norm row the fee-class menu zjcd (and the rate columns in place of the amounts); with the
// right button the cell under the pointer made current and the pop-up menu yyjcd prepared and
// shown; otherwise the selection recorded and summed (GetSelection1).
#pragma once

namespace core {
class QfroadApp;
}

namespace sheet {

// The MouseUp of the sheet with the button (1 left, 2 right). A failure ends it silently.
void VSFlexGrid1_MouseUp(core::QfroadApp& app, int button);

// What the pop-up menu shows for the current row before each showing: 定额上移 and 定额下移 enabled
// next to norm rows, 专项暂定金额 shown on the bill items of a bill of quantities.
void PreparePopupMenu(core::QfroadApp& app);

// Connects the sheet's MouseUp and binds the pop-up's 剪切, 复制 and 粘贴 to the clipboard commands.
void BindSheetMouseUp(core::QfroadApp& app);

}  // namespace sheet
