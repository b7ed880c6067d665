// fees/frmzfszyj.h — the dialog "主副食综合运距": four haul distances with their fixed weights summed
// into the composite food haul distance, which "确定" hands to the fee-rate window's 主副食综合运距.
// Both buttons hide it; the distances stay for the rest of the run. No Qt.
//
//   +- 主副食综合运距 ------------------------+
//   | +- 主副食综合里程 -------------------+ |
//   | | 粮食运距 [Text6   ] ×0.06          | |
//   | | 燃料运距 [Text7   ] ×0.09          | |
//   | | 蔬菜运距 [Text8   ] ×0.15          | |
//   | | 水运距   [Text9   ] ×0.70          | |
//   | +------------------------------------+ |
//   | +- 综合里程 -------------------------+ |
//   | | 综合里程 [Text10  ]                | |
//   | +------------------------------------+ |
//   |                     [ 确定 ] [ 取消 ]  |
//   +----------------------------------------+
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace core {
class QfroadApp;
}

namespace fees {

class frmfljs;

class frmzfszyj : public ui::Form {
public:
    explicit frmzfszyj(core::QfroadApp& app);

    ui::Frame Frame1{*this, "Frame1"};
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
    ui::Frame Frame2{*this, "Frame2"};
    ui::Label Label9{Frame2, "Label9"};
    ui::TextBox Text10{Frame2, "Text10"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};

    // The fee-rate window that "确定" writes into (the one open now); nullptr: none.
    void SetTarget(frmfljs* target) { target_ = target; }

    void Distance_Change();  // Text6_Change to Text9_Change
    void Command1_Click();   // 确定
    void Command2_Click();   // 取消

private:
    core::QfroadApp& app_;
    frmfljs* target_ = nullptr;
};

}  // namespace fees
