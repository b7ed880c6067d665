// sheet/frmdygsz.h — the modal dialog "单元格设置": alignment, bold, italic, underline, fill and text
// colour of the project sheet's current cell (a wider selection is not taken into account). No Qt.
//
//   +- 单元格设置  路基土方  第5行  第3列 ---------------+
//   | +- 对齐方式 ------+  +- 格式设置 ------+           |
//   | | o 左对齐        |  | [ ] 加粗(B)     |           |
//   | | o 居中          |  | [ ] 倾斜(I)     |           |
//   | | o 右对齐        |  | [ ] 下划线(U)   |           |
//   | | o 正常          |  |                 |           |
//   | +-----------------+  +-----------------+           |
//   | +- 颜色设置 ---------------------------------+     |
//   | | [填充] [#####]      [文字] [#####]         |     |
//   | +--------------------------------------------+     |
//   |                          [ 默认 ]   [ 确定 ]       |
//   +-----------------------------------------------------+
//
// A colour of 0 means that the cell has no colour of its own; the preview boxes show it black.
// Nothing reaches the cell before "确定"; Esc and the close box apply nothing.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/types.h"

namespace core {
class QfroadApp;
}

namespace sheet {

class frmdygsz : public ui::Form {
public:
    explicit frmdygsz(core::QfroadApp& app);

    ui::Frame Frame1{*this, "Frame1"};
    ui::OptionButton Option1{Frame1, "Option1"};
    ui::OptionButton Option2{Frame1, "Option2"};
    ui::OptionButton Option3{Frame1, "Option3"};
    ui::OptionButton Option4{Frame1, "Option4"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::CheckBox Check1{Frame2, "Check1"};
    ui::CheckBox Check2{Frame2, "Check2"};
    ui::CheckBox Check3{Frame2, "Check3"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::CommandButton Command2{Frame3, "Command2"};
    ui::PictureBox Picture1{Frame3, "Picture1"};
    ui::CommandButton Command3{Frame3, "Command3"};
    ui::PictureBox Picture2{Frame3, "Picture2"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::CommandButton Command1{*this, "Command1"};
    // The system's colour dialog: it opens on the colour chosen last (black at first).
    struct ColourDialog {
        ui::Colour Color = 0;
    } CommonDialog1;

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

private:
    core::QfroadApp& app_;

    // The colour dialog on CommonDialog1's colour; the chosen colour goes into preview.
    void ChooseColour(ui::PictureBox& preview);
};

// "单元格属性": the dialog, modal, owned by the main window. A failure ends it silently.
void cddygsx_Click(core::QfroadApp& app);

}  // namespace sheet
