// sheet/frmbxf.h — the insurance and contingency settings "保险费设置" of a bill of quantities: the
// all-risk rate of the 8001 row, the insured amount and rate of the 8002 row and the base of the
// contingency row (RowId 15), written into the sheet for the next calculation. No Qt.
//
//   工程一切险
//                      保险费率（‰） [Text1   ]
//   第三者责任险
//                      投保金额（元） [Text2   ]
//                      保险费率（‰） [Text3   ]
//   不可预见费
//            [Combo1                            v]
//                                    [Text4   ]
//   [清除]                                  [确定]
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace core {
class QfroadApp;
}

namespace sheet {

class frmbxf : public ui::Form {
public:
    explicit frmbxf(core::QfroadApp& app);

    ui::Label Label1{*this, "Label1"};
    ui::Frame Line1{*this, "Line1"};
    ui::Label Label2{*this, "Label2"};
    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label3{*this, "Label3"};
    ui::Frame Line2{*this, "Line2"};
    ui::Label Label4{*this, "Label4"};
    ui::TextBox Text2{*this, "Text2"};
    ui::Label Label5{*this, "Label5"};
    ui::TextBox Text3{*this, "Text3"};
    ui::Label Label6{*this, "Label6"};
    ui::Frame Line3{*this, "Line3"};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::TextBox Text4{*this, "Text4"};
    ui::Frame Line4{*this, "Line4"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command1{*this, "Command1"};

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();

private:
    core::QfroadApp& app_;
};

// The six bases of the contingency, in their order (option 1 first), with their inner blanks.
extern const char* const kContingencyBases[6];

// Connects the dialog to its command: loaded afresh at every opening, modal over the main window.
void BindInsuranceSettings(core::QfroadApp& app);

}  // namespace sheet
