// norms/frmphbzc.h — the composition dialog "砼机械组成": the machine-shift composition of the
// machine in CurrentResource (its fixed cost and the quantities of labour and seven fuels per shift,
// each at its budget price, with the shift's total), and a worksheet for concrete and mortar mixes
// that looks up and totals what is typed and keeps nothing. 确定 stores the name and the composition
// line in MachineComposition, and prices a supplementary machine that has no base price yet. No Qt.
//
//   +- 砼砂浆配合比 | 机械台班组成 ------------------------+
//   |  机械台班代号 [Text3, locked]                       |
//   |  机械台班名称 [Text4                    ]           |
//   |  ------------------------------------------------   |
//   |  代号 材料名称 单位 数量 单价   (不变费用, 3, 264..) |
//   |  调整机械组成 [Combo2                   v]          |
//   +-----------------------------------------------------+
//   [恢复]  合计=657.902元                          [确定]
//
// Opened through Command::frmphbzc by the unit-price window and by the adjustment dialog, which set
// CurrentResource first and read ResourceName, BasePrice and MachineComposition afterwards.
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

namespace norms {

inline constexpr std::string_view kCompositionCaption = "砼机械组成";
inline constexpr std::string_view kCompositionLoadFailed = "在显示混凝土或砂浆配合比组成时出错,请再试试";
inline constexpr std::string_view kCompositionPickFailed = "在选择机械台班时出错,请再试试.";

// The machine grid's resource rows 2 to 9: labour, then the fuels.
inline constexpr int kCompositionResources[8] = {3, 264, 265, 263, 266, 267, 268, 269};

class frmphbzc : public ui::Form {
public:
    explicit frmphbzc(core::QfroadApp& app);

    ui::SSTab SSTab1{*this, "SSTab1"};
    // Tab 0 "砼砂浆配合比".
    ui::Label Label1{SSTab1.Page(0), "Label1"};
    ui::TextBox Text1{SSTab1.Page(0), "Text1"};
    ui::Label Label2{SSTab1.Page(0), "Label2"};
    ui::TextBox Text2{SSTab1.Page(0), "Text2"};
    ui::Frame Line1{SSTab1.Page(0), "Line1"};  // the etched line under the boxes
    ui::Grid VSFlexGrid1{SSTab1.Page(0), "VSFlexGrid1"};
    ui::Label Label3{SSTab1.Page(0), "Label3"};
    ui::ComboBox Combo1{SSTab1.Page(0), "Combo1"};
    // Tab 1 "机械台班组成".
    ui::Label Label4{SSTab1.Page(1), "Label4"};
    ui::TextBox Text3{SSTab1.Page(1), "Text3"};
    ui::Label Label5{SSTab1.Page(1), "Label5"};
    ui::TextBox Text4{SSTab1.Page(1), "Text4"};
    ui::Frame Line2{SSTab1.Page(1), "Line2"};
    ui::Grid VSFlexGrid2{SSTab1.Page(1), "VSFlexGrid2"};
    ui::Label Label6{SSTab1.Page(1), "Label6"};
    ui::ComboBox Combo2{SSTab1.Page(1), "Combo2"};
    // Under the tabs.
    ui::CommandButton Command2{*this, "Command2"};  // 恢复
    ui::Label Label7{*this, "Label7"};
    ui::CommandButton Command1{*this, "Command1"};  // 确定

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void Command1_Click();  // 确定
    void Command2_Click();  // 恢复
    void Combo2_Click();
    void VSFlexGrid1_AfterEdit(int row, int col);
    void VSFlexGrid2_AfterRowColChange();
    void VSFlexGrid2_AfterEdit();

    // The standard composition line of the machine: bcdejx.dpp, else jxtb.dpp; "" when neither has it.
    std::string StandardLine(int machine) const;
    // The line into the machine grid; restoring first empties the quantities and leaves 0 empty.
    void PutLine(const std::string& line, bool restoring);
    // The total of a grid's rows 1 to 9 (quantity column times price column), as Label7 shows it.
    void ShowTotal(const ui::Grid& grid, int quantityCol, int priceCol, bool atOpening);

private:
    core::QfroadApp& app_;
};

// Binds Command::frmphbzc: a fresh dialog for CurrentResource, modal over the active window.
void BindMachineComposition(core::QfroadApp& app);

}  // namespace norms
