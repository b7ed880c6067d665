// fees/frmzdyjss.h — the dialog "自定义计算式": for each of the fee lines 三 to 十一 the earlier lines
// that form its base (or 不计), and the switch 基价重算. It edits FeeChainMode, the nine selectors of
// CustomFeeBases (through OtherCostSettings::CustomFeeSelector, the one access of the project file
// and the engine too) and RecomputeBasePrice; the row fee chain applies them. Modal over the main
// window; Esc and the close box leave the state as it was. No Qt.
//
//   +- 自定义计算式 ----------------------------------------------+
//   | +- 基本项 ------------------------------------------------+ |
//   | | 一、定额直接费（即定额基价）   二、直接费（即工、料、机费） | |
//   | +----------------------------------------------------------+ |
//   | +- 定义项 ------------------------------------------------+ |
//   | | 三、其他直接费      [Combo1        ] ×其他直接费率        | |
//   | | ...                                                      | |
//   | | 十一、建筑安装工程费 [Combo9        ]                      | |
//   | +----------------------------------------------------------+ |
//   | (•)默认值 ( )自定义   [ ]基价重算                  [ 确定 ]   |
//   +--------------------------------------------------------------+
#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"

namespace core {
class QfroadApp;
}

namespace fees {

// The items of the list of selector s (1..9, lines 三..十一), in list order: an item's leading
// number is the stored selector.
const std::vector<std::string>& FeeChainItems(int s);
// The text of the default set's item of selector s.
const std::string& DefaultFeeChainItem(int s);

class frmzdyjss : public ui::Form {
public:
    explicit frmzdyjss(core::QfroadApp& app);

    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label1{Frame1, "Label1"};
    ui::Label Label2{Frame1, "Label2"};
    ui::Frame Frame2{*this, "Frame2"};
    // The captions of lines 三..十一, their boxes and the rate captions of the rated lines.
    ui::Label Label3{Frame2, "Label3"};
    ui::ComboBox Combo1{Frame2, "Combo1"};
    ui::Label Label12{Frame2, "Label12"};
    ui::Label Label4{Frame2, "Label4"};
    ui::ComboBox Combo2{Frame2, "Combo2"};
    ui::Label Label13{Frame2, "Label13"};
    ui::Label Label5{Frame2, "Label5"};
    ui::ComboBox Combo3{Frame2, "Combo3"};
    ui::Label Label6{Frame2, "Label6"};
    ui::ComboBox Combo4{Frame2, "Combo4"};
    ui::Label Label7{Frame2, "Label7"};
    ui::ComboBox Combo5{Frame2, "Combo5"};
    ui::Label Label14{Frame2, "Label14"};
    ui::Label Label8{Frame2, "Label8"};
    ui::ComboBox Combo6{Frame2, "Combo6"};
    ui::Label Label15{Frame2, "Label15"};
    ui::Label Label9{Frame2, "Label9"};
    ui::ComboBox Combo7{Frame2, "Combo7"};
    ui::Label Label16{Frame2, "Label16"};
    ui::Label Label10{Frame2, "Label10"};
    ui::ComboBox Combo8{Frame2, "Combo8"};
    ui::Label Label17{Frame2, "Label17"};
    ui::Label Label11{Frame2, "Label11"};
    ui::ComboBox Combo9{Frame2, "Combo9"};
    ui::OptionButton Option1{*this, "Option1"};
    ui::OptionButton Option2{*this, "Option2"};
    ui::CheckBox Check1{*this, "Check1"};
    ui::CommandButton Command1{*this, "Command1"};

    // The box of selector s (1..9).
    ui::ComboBox& Box(int s);

    void Form_Load();
    void Option1_Click();   // 默认值
    void Option2_Click();   // 自定义
    void Command1_Click();  // 确定
    void Form_KeyPress(int& character);

private:
    core::QfroadApp& app_;
};

// Connects the dialog to its command: every opening loads a new dialog, modal over the main window.
void BindCustomFeeBases(core::QfroadApp& app);

}  // namespace fees
