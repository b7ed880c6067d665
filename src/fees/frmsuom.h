// fees/frmsuom.h — the explanation window "说明": two fixed texts in two text boxes lying on each
// other, the explanations of fee rates (Text2) and the general notes of the machine-shift cost norm
// (Text1); the opener decides which one shows and the caption. Read-only; "关闭", Esc and Enter
// close it. No Qt.
//
//   +- 公路基本建设工程有关说明 -----------+
//   | +- Text2 (over Text1) -------------+ |
//   | | 费率工程类别说明:                ^| |
//   | | …                                v| |
//   | +----------------------------------+ |
//   |                             [ 关闭 ] |
//   +--------------------------------------+
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace core {
class QfroadApp;
}

namespace fees {

class frmsuom : public ui::Form {
public:
    explicit frmsuom(core::QfroadApp& app);

    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
    ui::CommandButton Command1{*this, "Command1"};

    void Form_Resize();
    void Form_KeyPress(int& keyAscii);
    void Command1_Click();

private:
    core::QfroadApp& app_;
};

// Which text an opener shows.
enum class ExplanationText {
    FeeRates,       // Text2, "公路基本建设工程有关说明": the fee-rate window and the set-rate-values dialog
    MachineShifts,  // Text1, "公路工程机械台班费用说明": the unit-price window
};

// The one opener of every caller: loads the window, shows the text with its caption and the other
// box hidden, modal over owner. A failure is ignored without a message.
void ShowExplanation(core::QfroadApp& app, ExplanationText text, ui::Form& owner);

}  // namespace fees
