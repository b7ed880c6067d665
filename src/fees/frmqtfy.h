// fees/frmqtfy.h — the other-cost tool window "第二、三部分 费用计算表": the setting of ONE fee row
// of parts 2 and 3 (or a bill's provisional sums and day-work), beside the sheet and topmost. It
// keeps the RowId of the row it was opened for and writes that row only on 确定 (or Enter) and
// 清除, through the saves of fees/other_cost_record.h. While it is open the sheet's clicks on tab 2
// pick cell references into Text4. No Qt.
//
//   +- <row name> ------------------------------------------+
//   | [按办法] [按单价] [计算式] [累进数]                    |
//   |  计算方式 (•)按编制办法规定 ( )输入费用金额             |
//   |  按费率计算: Label1 / Label2 [Text1]  Label3 [Text3] [Combo1]
//   |  招标范围 (•)国内招标 ( )国际招标 ( )自定义            |
//   | [清除] [上移][下移][参考]                       [确定] |
//   +--------------------------------------------------------+
#pragma once

#include <string>

#include "fees/other_cost_options.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/tab_control.h"

namespace core {
class QfroadApp;
}

namespace fees {

struct OtherCostPanels;

inline constexpr const char* kOtherCostLoadFailed = "在显示其他费用窗体时出错，请再试试。";

class frmqtfy : public ui::Form {
public:
    explicit frmqtfy(core::QfroadApp& app);

    ui::TabControl SSTab1{*this, "SSTab1"};
    // Tab 0 "按办法"
    ui::Frame Frame1{SSTab1.Page(0), "Frame1"};
    ui::OptionButton Option1{Frame1, "Option1"};
    ui::OptionButton Option2{Frame1, "Option2"};
    ui::Frame Frame2{SSTab1.Page(0), "Frame2"};
    ui::Label Label1{Frame2, "Label1"};
    ui::Label Label2{Frame2, "Label2"};
    ui::TextBox Text1{Frame2, "Text1"};
    ui::Label Label3{Frame2, "Label3"};
    ui::TextBox Text3{Frame2, "Text3"};
    ui::ComboBox Combo1{Frame2, "Combo1"};
    ui::Frame Frame3{SSTab1.Page(0), "Frame3"};
    ui::Label Label4{Frame3, "Label4"};
    ui::TextBox Text2{Frame3, "Text2"};
    ui::Frame Frame4{SSTab1.Page(0), "Frame4"};
    ui::OptionButton Option3{Frame4, "Option3"};
    ui::OptionButton Option4{Frame4, "Option4"};
    ui::OptionButton Option5{Frame4, "Option5"};
    // Tab 1 "按单价"
    ui::Grid VSFlexGrid1{SSTab1.Page(1), "VSFlexGrid1"};
    ui::ListBox List1{SSTab1.Page(1), "List1"};
    // Tab 2 "计算式"
    ui::Frame Frame5{SSTab1.Page(2), "Frame5"};
    ui::TextBox Text4{Frame5, "Text4"};
    ui::ListBox List2{Frame5, "List2"};
    // Tab 3 "累进数"
    ui::Grid VSFlexGrid2{SSTab1.Page(3), "VSFlexGrid2"};
    // Below the tabs
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::CommandButton Command5{*this, "Command5"};
    // The item grid's pop-up.
    ui::MenuItem menuyjcd{*this, "menuyjcd"};
    ui::MenuItem menucrh{menuyjcd, "menucrh"};
    ui::MenuItem menuschh{menuyjcd, "menuschh"};
    ui::MenuItem menufg{menuyjcd, "menufg"};
    ui::MenuItem menushy{menuyjcd, "menushy"};
    ui::MenuItem menuxy{menuyjcd, "menuxy"};

    // The sheet row the window was opened for (0 until a load has ended), and its RowId, by which
    // the saves find the row again after rows were inserted or deleted meanwhile.
    int TargetRow = 0;
    double TargetRowId = 0;

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void Form_Unload();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Combo1_Click();
    void SSTab1_Click();
    void Command1_Click();  // 确定
    void Command2_Click();  // 清除
    void Command3_Click();  // 上移
    void Command4_Click();  // 下移
    void Command5_Click();  // 参考
    void menucrh_Click();
    void menuschh_Click();
    void menushy_Click();
    void menuxy_Click();
    void VSFlexGrid1_AfterEdit(int row, int col);
    void VSFlexGrid1_Click();
    void VSFlexGrid1_StartEdit(int row, int col);
    void VSFlexGrid1_MouseUp(int button);
    void VSFlexGrid2_Click();
    void VSFlexGrid2_StartEdit();
    void VSFlexGrid2_AfterEdit(int row, int col);
    void VSFlexGrid2_RowColChange();
    void List1_DblClick();
    void List2_DblClick();

    // What the panels hold, as the save reads them.
    OtherCostPanels Panels() const;

private:
    core::QfroadApp& app_;
    OtherCostOptions options_;
    std::string bracketNameAtEdit_;

    void ApplyDefaults();
    void ReadBack(const std::string& record);
    void LayOutItems();
    void FillVariables();
    double RowIdNow() const;
};

// The openers: modeless and topmost from the toolbar key 费用 and the sheet's double-click, modal
// over the main window from the sheet's tree form. A window already open is only brought forward.
void ShowOtherCostWindow(core::QfroadApp& app, frmqtfy& window, bool modal);
// Binds the command frmqtfy (modeless; run with core::kOpenModally, as the sheet's tree form runs
// it, modal) and frmdesbffy, the cost window of parts 2 and 3 (modal).
void BindOtherCostWindow(core::QfroadApp& app);

}  // namespace fees
