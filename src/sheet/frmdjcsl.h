// sheet/frmdjcsl.h — the dialog "单价乘数量", in which a heading row becomes a row priced as unit price
// × quantity: name, unit, quantity and price, the fees on top, up to nine priced items the price
// may be taken from, or an amount formula built from the project totals and cells picked on the
// sheet. Opened from the sheet it is a topmost tool window beside it; it writes the row only on
// 确定 (or Enter) and 清除. No Qt.
//
//   +- 单价乘数量 ------------------------------------------+
//   | [基本] [列表] [计算式]                                |
//   | +- 输入框 ----------------+ +- 选定费率 -----------+  |
//   | | 名称 [Text4           ] | | [ ] 需计算  施工技术装备费 [Text5] |
//   | | 数量 [Text2] 单位 [Combo1]| | [ ] 需计算  计划利润   [Text6] |
//   | | 单价 [Text1]            | | [ ] 需计算  综合税费   [Text7] |
//   | | 数量×单价＝ [Text3]     | +----------------------+  |
//   | +-------------------------+                           |
//   | [清除]  设置为单价乘数量后,其下的细目不运算  [▣] [确定] |
//   +--------------------------------------------------------+
#pragma once

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/tab_control.h"

namespace core {
class QfroadApp;
}

namespace sheet {

class frmdjcsl : public ui::Form {
public:
    explicit frmdjcsl(core::QfroadApp& app);

    ui::TabControl SSTab1{*this, "SSTab1"};
    // Tab 0 "基本"
    ui::Frame Frame1{SSTab1.Page(0), "Frame1"};
    ui::Label Label1{Frame1, "Label1"};
    ui::TextBox Text4{Frame1, "Text4"};
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text2{Frame1, "Text2"};
    ui::Label Label3{Frame1, "Label3"};
    ui::ComboBox Combo1{Frame1, "Combo1"};
    ui::Label Label5{Frame1, "Label5"};
    ui::TextBox Text1{Frame1, "Text1"};
    ui::Label Label6{Frame1, "Label6"};
    ui::TextBox Text3{Frame1, "Text3"};
    ui::Frame Frame2{SSTab1.Page(0), "Frame2"};
    ui::CheckBox Check1{Frame2, "Check1"};
    ui::CheckBox Check2{Frame2, "Check2"};
    ui::CheckBox Check3{Frame2, "Check3"};
    ui::Frame Frame3{SSTab1.Page(0), "Frame3"};
    ui::TextBox Text5{Frame3, "Text5"};
    ui::TextBox Text6{Frame3, "Text6"};
    ui::TextBox Text7{Frame3, "Text7"};
    // Tab 1 "列表"
    ui::Grid VSFlexGrid1{SSTab1.Page(1), "VSFlexGrid1"};
    // Tab 2 "计算式"
    ui::Frame Frame4{SSTab1.Page(2), "Frame4"};
    ui::TextBox Text8{Frame4, "Text8"};
    ui::ListBox List1{Frame4, "List1"};
    // Along the bottom
    ui::CommandButton Command2{*this, "Command2"};
    ui::Label Label4{*this, "Label4"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::CommandButton Command1{*this, "Command1"};

    // The row the dialog was opened for; commit and clear write it.
    int TargetRow = 0;

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void Form_Unload();
    void Command1_Click();  // 确定
    void Command2_Click();  // 清除
    void Command3_Click();  // take the items' total as the price
    void AmountChanged();   // Text1 or Text2 changed
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    void VSFlexGrid1_AfterEdit();
    void VSFlexGrid1_StartEdit();
    void List1_DblClick();
    void SSTab1_Click();

private:
    core::QfroadApp& app_;

    void PlaceBesideTheSheet();
    void LoadRow(int row);
    void LayOutItems();
    void FillVariables();
    double AmountBox() const;
    void ShowTax();
    void CloseAfterWrite();
};

// The toolbar, the task pane and the sheet's double-click: the one dialog, shown modeless and
// topmost; while it is open, showing it again only brings it forward for the row it has.
void ShowUnitPriceDialog(core::QfroadApp& app, frmdjcsl& dialog);

}  // namespace sheet
