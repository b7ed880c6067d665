// fees/frmszfl.h — the dialog "设置费率数值": the rates of one fee column of the fee-rate window's rate
// grid, for fee classes 1 to 12, set from a standard option, a coefficient, the deduction of the
// superior management fee or a haul distance, on one tab per fee column. Every such action sends
// the column to the rate grid at once and has the fee-rate window sum its composite columns; the
// three composite tabs only show the sums. Fee classes 13 and 14 are never shown or sent. No Qt.
//
//   +- 设置费率数值 --------------------------------------------+
//   | 工程类别   | 费率 | [冬季][雨季][夜间][高原][沿海][行车]   |
//   | 人工土方   |      | [辅助][其他直接费][临设][现场][主副食] |
//   | 机械土方   |      | [探亲][取暖][转移][现场综合][企管]…    |
//   | …          |      |  部颁选项:   [Combo1              v]   |
//   |            |      |  综合运距:   [Text5   ] [设置]         |
//   |            |      |  系数: [Text3  ] [相乘]                |
//   | 钢桥上部   |      |  [？]   [扣上级管理费]        [确定]   |
//   +-----------------------------------------------------------+
#pragma once

#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/tab_control.h"

namespace core {
class QfroadApp;
}

namespace fees {

class frmfljs;
class FeeWindows;

inline constexpr const char* kSetRatesCaption = "设置费率数值";
inline constexpr const char* kDistanceRatesFailed = "在计算主副食运费或工地转移费时出错，请再试试。";

// A tab of the dialog: caption, tool tip and the rate grid's fee column it edits (whose key is the
// tab's key).
struct SetRateTab {
    std::string_view caption;
    std::string_view toolTip;
    int column;
};
// The 18 tabs in order (index 0..17).
const SetRateTab& SetRateTabOf(int tab);
inline constexpr int kSetRateTabCount = 18;

class frmszfl : public ui::Form {
public:
    frmszfl(core::QfroadApp& app, FeeWindows& windows, frmfljs& feeRates);

    ui::Grid VSFlexGrid1{*this, "VSFlexGrid1"};
    ui::TabStrip TabStrip1{*this, "TabStrip1"};
    ui::TextBox Text1{*this, "Text1"};  // "部颁选项:", a box serving as a label
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::TextBox Text4{*this, "Text4"};  // "综合运距:"
    ui::TextBox Text5{*this, "Text5"};  // the distance in km
    ui::CommandButton Command7{*this, "Command7"};  // 设置
    ui::TextBox Text2{*this, "Text2"};  // "系数:"
    ui::TextBox Text3{*this, "Text3"};  // the coefficient
    ui::CommandButton Command2{*this, "Command2"};  // 相乘
    ui::CommandButton Command4{*this, "Command4"};  // 扣上级管理费
    ui::CommandButton Command5{*this, "Command5"};  // ？
    ui::CommandButton Command1{*this, "Command1"};  // 确定
    ui::CommandButton Command3{*this, "Command3"};  // 传送, always hidden
    ui::Frame Frame1{*this, "Frame1"};              // 主副食综合里程
    ui::Label Label1{Frame1, "Label1"};
    ui::TextBox Text6{Frame1, "Text6"};
    ui::Label Label5{Frame1, "Label5"};
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text7{Frame1, "Text7"};
    ui::Label Label6{Frame1, "Label6"};
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text8{Frame1, "Text8"};
    ui::Label Label7{Frame1, "Label7"};
    ui::Label Label4{Frame1, "Label4"};
    ui::TextBox Text9{Frame1, "Text9"};
    ui::Label Label8{Frame1, "Label8"};
    ui::Label Label9{Frame1, "Label9"};
    ui::TextBox Text10{Frame1, "Text10"};
    ui::CommandButton Command8{Frame1, "Command8"};
    ui::CommandButton Command9{Frame1, "Command9"};

    // The fee column of the ordinary tab picked last (0 before any pick).
    int kco = 0;

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void TabStrip1_Click();
    void Combo1_Click();
    void Command1_Click();  // 确定
    void Command2_Click();  // 相乘
    void Command3_Click();  // 传送: the send step
    void Command4_Click();  // 扣上级管理费
    void Command5_Click();  // ？
    void Command7_Click();  // 设置
    void Command8_Click();
    void Command9_Click();
    void Text5_Change();
    void Mileage_Change();  // Text6_Change to Text9_Change
    void VSFlexGrid1_Click();

    // The tab selected now.
    const SetRateTab& SelectedTab() const;

private:
    core::QfroadApp& app_;
    FeeWindows& windows_;
    frmfljs& feeRates_;

    void LayOut();
    void yuansh(int column);  // the column loader; kco but at the opening
    void FillOptions(int column);
    void EmptyRates();
    void DistanceRates();
};

}  // namespace fees
