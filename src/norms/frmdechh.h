// norms/frmdechh.h — the norm substitution dialog "定额抽换": the older of the two dialogs that change
// how one norm row draws on its norm. It works in place: every keystroke in a factor box, every tick,
// edit, mix or ratio change alters the quantity grid and its base-price row (code 999, the last row)
// at once; 确定 writes the old-style records (core/adjust_records.h, EncodeSubstitution) into the
// row. No Qt.
//
//   +- 工、料、机数量 | 混凝土、砂浆配合比 | 稳定土混合料配合比 | 预算价 -+
//   | tab 0: +- 定额数量 ------------------------------------------+  |
//   |        | VSFlexGrid1: 代号, 名称, 单位, 定额数量, 调整后数量  |  |
//   |        | [删除] [增加] [恢复]  Combo3 (pick list)  [查]       |  |
//   |        +- 乘系数: 定额 Text4  人工 Text1  材料 Text2  机械 Text3 |
//   |        [x] 洞内套用洞外  [x] 分层拌和碾压  [碎石转换砾石]         |
//   | tab 1: 定额配合比 Combo1, 调整配合比 Combo2; VSFlexGrid2; [恢复]  |
//   | tab 2: VSFlexGrid3 (代号, 名称, 定额比例%, 调整比例%); [恢复]      |
//   | tab 3: VSFlexGrid4 (代号 .. 预算价, 调整后单价); [恢复]; Label8    |
//   +----------------------------------------------------------------+
//   Label7 (定额单位 and 基价)                          [确定] [取消]
//
// Source files: frmdechh.cpp (window and opening), frmdechh_factors.cpp (the factor boxes, the ticks
// and 碎石转换砾石), frmdechh_quantities.cpp (tab 0's grid, 增加, the pick list, 查, 删除, 恢复),
// frmdechh_mixes.cpp (tabs 1 to 3), frmdechh_commit.cpp (确定, 取消 and the keys).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "norms/norm_lookup.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/tab_control.h"

namespace core {
class QfroadApp;
}

namespace norms {

inline constexpr std::string_view kSubstitutionCaption = "定额抽换";
inline constexpr std::string_view kSubstitutionLoadFailed = "在加载定额抽换窗体时出错，请删除本定额后再试试。";
inline constexpr std::string_view kSubstitutionSaveFailed = "在保存定额抽换数据时出错，请再试试。";
inline constexpr std::string_view kLabourFactorFailed = "在人工乘系数时出错";
inline constexpr std::string_view kMaterialFactorFailed = "在材料乘系数时出错";
inline constexpr std::string_view kMachineFactorFailed = "在机械乘系数时出错";
inline constexpr std::string_view kNormFactorFailed = "在进行定额乘系数时出错";
inline constexpr std::string_view kTunnelFailed = "在洞内套洞外时出错";
inline constexpr std::string_view kLayeredFailed = "在基层分层碾压时出错，请再试试。";
inline constexpr std::string_view kGravelFailed = "在碎石转换为砾石时出错";
inline constexpr std::string_view kSubEditFailed = "在编辑表格时出错";
inline constexpr std::string_view kSubAddFailed = "在新增一项工料机时出错。";
inline constexpr std::string_view kSubPickFailed = "在新增工料机时出错，请再试试。";
inline constexpr std::string_view kSubFindFailed = "在查找工料机时出错，请再试试。";
inline constexpr std::string_view kSubDeleteFailed = "在删除工料机时出错";
inline constexpr std::string_view kSubRestoreFailed = "在恢复定额数量时出错";
inline constexpr std::string_view kSubUnknownCode = "没有该工料机代号，请检查！";
inline constexpr std::string_view kSubCodeTyped = "该工料机代号已经存在，请重新输入！";
inline constexpr std::string_view kSubCodePicked = "该工料机代号已经存在，请重新选择！";
inline constexpr std::string_view kSubNegativeBase = "请您点击恢复按钮，重新试试。";
inline constexpr std::string_view kSubMixFailed = "在调整配合比时出错";
inline constexpr std::string_view kSubMixRestoreFailed = "在恢复混凝土或砂浆时出错";
inline constexpr std::string_view kSubSoilFailed = "在调整稳定土配合比时出错，请再试试。";
inline constexpr std::string_view kSubSoilRestoreFailed = "在恢复稳定土配合比时出错";

// The tabs.
enum SubstitutionTab : int { kSubTabQuantities = 0, kSubTabMixes = 1, kSubTabSoil = 2, kSubTabPrices = 3 };

class frmdechh : public ui::Form {
public:
    explicit frmdechh(core::QfroadApp& app);
    ~frmdechh() override;

    ui::SSTab SSTab1{*this, "SSTab1"};
    // Tab 0 "工、料、机数量".
    ui::Frame Frame1{SSTab1.Page(0), "Frame1"};
    ui::Grid VSFlexGrid1{Frame1, "VSFlexGrid1"};
    ui::CommandButton Command3{Frame1, "Command3"};  // 删除
    ui::CommandButton Command2{Frame1, "Command2"};  // 增加
    ui::CommandButton Command4{Frame1, "Command4"};  // 恢复
    ui::ComboBox Combo3{Frame1, "Combo3"};
    ui::CommandButton Command10{Frame1, "Command10"};  // 查
    ui::ListBox List1{Frame1, "List1"};
    ui::Frame Frame2{SSTab1.Page(0), "Frame2"};
    ui::Label Label1{Frame2, "Label1"};
    ui::TextBox Text4{Frame2, "Text4"};  // 定额
    ui::Label Label2{Frame2, "Label2"};
    ui::TextBox Text1{Frame2, "Text1"};  // 人工
    ui::Label Label3{Frame2, "Label3"};
    ui::TextBox Text2{Frame2, "Text2"};  // 材料
    ui::Label Label4{Frame2, "Label4"};
    ui::TextBox Text3{Frame2, "Text3"};  // 机械
    ui::CheckBox Check1{SSTab1.Page(0), "Check1"};  // 洞内套用洞外
    ui::CheckBox Check2{SSTab1.Page(0), "Check2"};  // 分层拌和碾压
    ui::CommandButton Command8{SSTab1.Page(0), "Command8"};  // 碎石转换砾石
    // Tab 1 "混凝土、砂浆配合比".
    ui::Frame Frame3{SSTab1.Page(1), "Frame3"};
    ui::Label Label5{Frame3, "Label5"};
    ui::ComboBox Combo1{Frame3, "Combo1"};
    ui::Label Label6{Frame3, "Label6"};
    ui::ComboBox Combo2{Frame3, "Combo2"};
    ui::Frame Frame4{SSTab1.Page(1), "Frame4"};
    ui::Grid VSFlexGrid2{Frame4, "VSFlexGrid2"};
    ui::CommandButton Command5{SSTab1.Page(1), "Command5"};  // 恢复
    // Tab 2 "稳定土混合料配合比".
    ui::Frame Frame5{SSTab1.Page(2), "Frame5"};
    ui::Grid VSFlexGrid3{Frame5, "VSFlexGrid3"};
    ui::CommandButton Command6{SSTab1.Page(2), "Command6"};  // 恢复
    // Tab 3 "预算价".
    ui::Frame Frame6{SSTab1.Page(3), "Frame6"};
    ui::Grid VSFlexGrid4{Frame6, "VSFlexGrid4"};
    ui::CommandButton Command9{SSTab1.Page(3), "Command9"};  // 恢复
    ui::Label Label8{SSTab1.Page(3), "Label8"};
    // Under the tabs.
    ui::Label Label7{*this, "Label7"};
    ui::CommandButton Command1{*this, "Command1"};  // 确定
    ui::CommandButton Command7{*this, "Command7"};  // 取消

    // Form state, set by the opening and lost with the dialog.
    std::int16_t PickListState = 1;  // 1 until the first 增加 has filled Combo3, then 2
    std::int16_t FindToggle = 0;     // 1 after 查 filtered Combo3: the next 查 restores the list
    double BasePriceDelta = 0;       // the base-price change of one step
    double AppliedLabourFactor = 1, AppliedMaterialFactor = 1, AppliedMachineFactor = 1;
    std::array<double, 3> EditMemo{};  // 0: a ratio before its edit; 1: a quantity before its edit; 2: its row
    double MixVolume = 0;
    std::int16_t OldMix = 0, NewMix = 0, MixToRead = 0;
    MixMaterials MixMaterialsRead;  // MixMaterialCodes and MixMaterialQuantities of MixToRead

    // True when the opening ran through with the row's norm found: only then is the dialog shown.
    bool Opened() const { return opened_; }

    void Form_Load();
    void Form_KeyPress(int& keyAscii);
    void Command1_Click();  // 确定
    void Command7_Click();  // 取消

    // Tab 0: factors and conversions (frmdechh_factors.cpp).
    void Text1_Change();
    void Text2_Change();
    void Text3_Change();
    void Text4_Change();
    void Check1_Click();
    void Check2_Click();
    void Command8_Click();  // 碎石转换砾石
    // Tab 0: the quantity grid (frmdechh_quantities.cpp).
    void VSFlexGrid1_Click();  // and AfterRowColChange: the editability of the current cell
    void VSFlexGrid1_KeyPress(int& keyAscii);
    void VSFlexGrid1_BeforeEdit();
    void VSFlexGrid1_AfterEdit();
    void Command2_Click();  // 增加
    void Combo3_Click();    // the pick
    void Command10_Click(); // 查
    void Command3_Click();  // 删除
    void Command4_Click();  // 恢复
    void dosort();          // the quantity grid in ascending order over all its columns
    // Tabs 1 to 3 (frmdechh_mixes.cpp).
    void Combo1_Change();
    void Combo1_Click();
    void VSFlexGrid2_Click();
    void Combo2_Click();
    void mczhdh();  // NewMix from the remembered Combo2 text
    void phbtz();   // OldMix out, NewMix in, for MixVolume
    void Command5_Click();  // 恢复 (mixes)
    void VSFlexGrid3_RowColChange();  // Click, BeforeRowColChange and AfterRowColChange
    void VSFlexGrid3_BeforeEdit();
    void wdtpb();           // VSFlexGrid3's AfterEdit
    void Command6_Click();  // 恢复 (ratios)
    void VSFlexGrid4_RowColChange();  // Click, BeforeRowColChange and AfterRowColChange
    void Command9_Click();  // 恢复 (prices)

private:
    core::QfroadApp& app_;
    bool opened_ = false;
    double keptBasePrice_ = 0;   // the base price Label7 shows, during the opening
    std::string chosenMixName_;  // Combo2's text as the estimator chose it

    // The opening's parts (frmdechh.cpp).
    void SetUpGrids();
    int RestoreFromRow(int row);  // both return the field after the book's 999 pair (0: none)
    int FillFromBook();
    int BookQuantities(bool restoring);
    void FillSoil(int after, bool restoring, int row);
    void FillMixList();
    void BuildPriceGrid(int row);
    void ReadCatalogue(int row);

    // Shared steps.
    int BaseRow() const { return VSFlexGrid1.Rows() - 1; }
    double Quantity(int row) const;  // column 4 read
    void SetQuantity(int row, double q);
    // Column 4 of the base-price row := floor(v + BasePriceDelta + 0.5).
    void UpdateBasePrice();
    // The after-edit routine's base-price part, from EditMemo (slot 2 the row, slot 1 the quantity
    // before); a negative result is refused with its message and becomes 0.
    void BasePriceFromEditMemo();
    void ScaleByFactor(const ui::TextBox& box, double& applied, int first, int last, bool labourRowOnly);
    void FillResourcePicks();
    void ApplyMixLock();
    ui::Grid& Sheet() const;
    int SheetRow() const;
    bool LookUp(double normNo);  // chdkdesj: the book record into the split buffers
    // A cell that must hold a number: a Failure for an empty or non-numeric text.
    static double StrictNumber(const std::string& cell);
    // 确定's body: false when it refused and wrote nothing.
    bool Commit();
};

// Shows a fresh substitution dialog for the current sheet row, modally over the window the command
// was run from. A dialog whose opening failed or found no norm is not shown.
void ShowNormSubstitution(core::QfroadApp& app);

// Binds Command::frmdechh.
void BindNormSubstitution(core::QfroadApp& app);

}  // namespace norms
