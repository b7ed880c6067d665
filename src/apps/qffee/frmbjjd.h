// apps/qffee/frmbjjd.h — "编辑节点" of the fee program: the current row of the fee sheet as eight
// labelled fields (章号 to the contract amount, labelled by the sheet's heads) with a unit list; 确定
// writes the numbers, name, unit, price and contract quantity back, refusing a row with more than one
// of its three numbers, and gives the row the looks of its level. It computes nothing. No Qt.
//
//   +- 编辑节点 ---------------------------+
//   | 章号       [Text1(0)]                |
//   | 节号       [Text1(1)]                |
//   | 小节号     [Text1(2)]                |
//   | 项目节名称 [Text1(3)              ]  |
//   | 单位       [Text1(4)|Combo2       v] |
//   | 单价 / 数量 / 金额 (shown only)       |
//   |                      [确定] [取消]   |
//   +--------------------------------------+
#pragma once

#include <span>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"

namespace qffee {

class FeeApp;

inline constexpr std::string_view kNodeCaption = "编辑节点";
inline constexpr std::string_view kNodeLoadFailed = "在启动节点编辑窗体时出错，请再试试。";  // 问题提示
inline constexpr std::string_view kNodeSaveFailed = "在保存数据文件时出错，请再试试。";      // 问题提示
// The main window's message when the editor cannot be shown.
inline constexpr std::string_view kNodeOpenFailed = "在启动编辑文本窗体时出错，请再试试。";  // 信息提示

// The unit list, in its order.
std::span<const std::string_view> FeeNodeUnits();

class frmbjjd : public ui::Form {
public:
    explicit frmbjjd(FeeApp& app);

    ui::Label Label1_0{*this, "Label1", 0};
    ui::Label Label1_1{*this, "Label1", 1};
    ui::Label Label1_2{*this, "Label1", 2};
    ui::Label Label1_3{*this, "Label1", 3};
    ui::Label Label1_4{*this, "Label1", 4};
    ui::Label Label1_5{*this, "Label1", 5};
    ui::Label Label1_6{*this, "Label1", 6};
    ui::Label Label1_7{*this, "Label1", 7};
    ui::ComboBox Combo2{*this, "Combo2"};  // under the unit field, its arrow beside it
    ui::TextBox Text1_0{*this, "Text1", 0};
    ui::TextBox Text1_1{*this, "Text1", 1};
    ui::TextBox Text1_2{*this, "Text1", 2};
    ui::TextBox Text1_3{*this, "Text1", 3};
    ui::TextBox Text1_4{*this, "Text1", 4};
    ui::TextBox Text1_5{*this, "Text1", 5};
    ui::TextBox Text1_6{*this, "Text1", 6};
    ui::TextBox Text1_7{*this, "Text1", 7};
    ui::CommandButton Command1{*this, "Command1"};  // 确定
    ui::CommandButton Command2{*this, "Command2"};  // 取消

    // The control arrays by index, 0 to 7.
    ui::Label& Label1(int i);
    ui::TextBox& Text1(int i);

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void Combo2_Click();
    void Command1_Click();
    void Command2_Click();

private:
    FeeApp& app_;
    int row_ = 0;
};

// munbjwb: the editor on the sheet's current row, modal over the main window.
void ShowFeeNodeEditor(FeeApp& app);

}  // namespace qffee
