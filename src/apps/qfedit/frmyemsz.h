// apps/qfedit/frmyemsz.h — "页面设置": the print settings of the data grid (orientation, paper,
// margins in centimetres, font, title, row height, page numbers), stored by 关闭; Esc stores
// nothing. No Qt.
//
//   +纸张方向+ +纸张类型+  +页边距(cm)----------+
//   |○纵向  | |○A4纸张 |  | 上:[ ] 下:[ ]      |
//   |○横向  | |○A3纸张 |  | 左:[ ] 右:[ ]      |
//   +字体---------------+  +表头----------------+
//   | 字体:[Combo1 v]   |  | 名称:[Text5      ] |
//   | 字号:[Combo2 v]   |  | 行高 [Text6] □页脚显示页码 |
//                                        [关闭]
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace qfedit {

class EditApp;

// A margin in twips as the dialog shows it in centimetres, cut to two decimals ("2.5" for 1417.5).
std::string MarginCentimetres(double twips);

class frmyemsz : public ui::Form {
public:
    explicit frmyemsz(EditApp& app);

    ui::Frame Frame1{*this, "Frame1"};
    ui::OptionButton Option1{Frame1, "Option1"};
    ui::OptionButton Option2{Frame1, "Option2"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::OptionButton Option3{Frame2, "Option3"};
    ui::OptionButton Option4{Frame2, "Option4"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::Label Label1{Frame3, "Label1"};
    ui::TextBox Text1{Frame3, "Text1"};
    ui::Label Label2{Frame3, "Label2"};
    ui::TextBox Text2{Frame3, "Text2"};
    ui::Label Label3{Frame3, "Label3"};
    ui::TextBox Text3{Frame3, "Text3"};
    ui::Label Label4{Frame3, "Label4"};
    ui::TextBox Text4{Frame3, "Text4"};
    ui::Frame Frame4{*this, "Frame4"};
    ui::Label Label5{Frame4, "Label5"};
    ui::ComboBox Combo1{Frame4, "Combo1"};
    ui::Label Label6{Frame4, "Label6"};
    ui::ComboBox Combo2{Frame4, "Combo2"};
    ui::Frame Frame5{*this, "Frame5"};
    ui::Label Label7{Frame5, "Label7"};
    ui::TextBox Text5{Frame5, "Text5"};
    ui::Label Label8{Frame5, "Label8"};
    ui::TextBox Text6{Frame5, "Text6"};
    ui::CheckBox Check1{Frame5, "Check1"};
    ui::CommandButton Command1{*this, "Command1"};

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void Command1_Click();  // 关闭

private:
    EditApp& app_;
};

// 文件 > 页面设置: the dialog, modally, owned by the main window.
void ShowPageSetUp(EditApp& app);

}  // namespace qfedit
