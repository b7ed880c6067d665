// fees/frmflszj.h — the dialog "费率设置": the rate settings by project location. The location list,
// the sixteen setting rows with their option lists and coefficients, the winter and rainy-season
// notes of the chosen location, a box that sets every coefficient at once and a calculator of the
// composite food haul distance. "确定" applies the rows to the fee-rate window's rate grid, stores
// the settings with the project and hides the dialog, which keeps its contents for the rest of the
// run; "取消" and Esc unload it. No Qt.
//
//   +- 费率设置 ------------------------------+
//   | 工程所在地 [Combo1                   v] |
//   | +- VSFlexGrid1 ------------------------+ |
//   | |      费用名称 | 费率属性      |乘系数| |
//   | |冬季施工增加费 | 2)  冬一区 Ⅰ… |  1   | |
//   | |           …   |  (Text1: notes over  | |
//   | |      财务费用 |   the lower rows)    | |
//   | +--------------------------------------+ |
//   | [Text2]                  [确定] [取消] |
//   +-----------------------------------------+
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace core {
class QfroadApp;
}

namespace fees {

class frmfljs;
struct LocationSettings;

class frmflszj : public ui::Form {
public:
    explicit frmflszj(core::QfroadApp& app);

    ui::Label gong{*this, "gong"};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::Grid VSFlexGrid1{*this, "VSFlexGrid1"};
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};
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
    ui::Label Label9{Frame1, "Label9"};
    ui::TextBox Text10{Frame1, "Text10"};
    ui::CommandButton Command8{Frame1, "Command8"};
    ui::CommandButton Command9{Frame1, "Command9"};

    // The notes of the location chosen last in this instance ("【" and "〖" lines).
    std::string WinterZoneNotes;
    std::string RainyZoneNotes;

    // The fee-rate window open now, whose rate grid "确定" writes (set by each opening).
    void SetTarget(frmfljs* target) { target_ = target; }

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void Combo1_Click();  // the location rule
    void VSFlexGrid1_Click();
    void Text2_Change();
    void Mileage_Change();  // Text6_Change to Text9_Change
    void Command1_Click();  // 确定: the apply rule
    void Command2_Click();  // 取消
    void Command8_Click();
    void Command9_Click();

    // The location box and columns 1 and 2 of the sixteen rows.
    LocationSettings Settings() const;

private:
    core::QfroadApp& app_;
    frmfljs* target_ = nullptr;

    void LayOut();
    void LoadSteps();
    void Apply();
};

// The number text the coefficient box writes into every row: "" for 0, "1.5" from 1 on, "0.8"
// below 1 and "-0.5" below 0.
std::string CoefficientText(double v);

}  // namespace fees
