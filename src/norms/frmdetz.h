// norms/frmdetz.h — the norm adjustment dialog "定额调整": how one norm row of the sheet draws on its
// norm. Up to three auxiliary norms with factors, thickness steps, coefficients and options, mix and
// mixture changes, quantities and prices for this norm alone, and the row's fee items; the combined
// computation leaves the adjusted quantities in the result grid, the fee chain prices one unit of
// them, and 确定 writes the row's adjustment records (core/adjust_records.h). No Qt.
//
//   +- 定额组合 | 工料机调整 | 砼、砂浆配合比 | 混合料配合比 | 预算价 | 调整结果 | 其他信息 -+
//   | tab 0: main norm, auxiliary norms 1 to 3 with factors, 定额号 查找 清空组合, thickness,     |
//   |        name, unit size and unit, 概算套预算                                                 |
//   | tab 1: quantity grid, coefficients, steel grade, tunnel, layers, gravel                     |
//   | tab 2: mix grid and pickers, central mixing   tab 3: mixture grid   tab 4: price grid       |
//   | tab 5: result grid                            tab 6: fee class, fee items, fee information  |
//   +---------------------------------------------------------------------------------------------+
//   [清空调整]  定额调整请不要与定额抽换混合使用!                              [确定] [取消]
//
// Source files: frmdetz.cpp (window and opening), frmdetz_restore.cpp (building the grids from the
// row), frmdetz_compute.cpp (the combined computation and its option boxes), frmdetz_aux.cpp (tab 0:
// auxiliary norms and thickness), frmdetz_fees.cpp (tab 6 and the fee chain), frmdetz_commit.cpp
// (确定, 清空调整, 取消 and the keys), frmdetz_quantities.cpp (tab 1: the quantity grid, the pick list
// and the resource list), frmdetz_grids.cpp (tabs 2 to 5: the mix, mixture, price and result grids,
// the composition dialog and 补充).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "norms/supplementary_book.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/tab_control.h"

namespace calc {
class Evaluator;
}
namespace core {
class QfroadApp;
}
namespace core::adjust {
struct Restored;
}

namespace norms {

class NormNumberSlots;
struct NormNumberOpener;

inline constexpr std::string_view kAdjustmentCaption = "定额调整";
inline constexpr std::string_view kAdjustmentLoadFailed = "在启动定额调整窗体时出错，请再试试。";
inline constexpr std::string_view kAdjustmentSaveFailed = "在保存定额调整数据时出错，请再试试。";
inline constexpr std::string_view kAdjustmentTooLong = "调整数据超过199项，不能保存，请减少工料机后再试试。";
inline constexpr std::string_view kAdjustmentClearQuestion = "要清空所有的调整数据，确定吗？";
inline constexpr std::string_view kAuxClearQuestion = "真的清空除主定额外的所有数据，确定吗？";
inline constexpr std::string_view kEstimateAsBudgetFailed = "在设置概算套用预算定额时出错，请再试试。";
inline constexpr std::string_view kFindCombinationFailed = "在查找组合定额号和名称时出错，请检查后再试试。";
inline constexpr std::string_view kAuxClearFailed = "在清空其他组合数据时出错，请再试试。";
inline constexpr std::string_view kThicknessFailed = "在搜索组合的定额时出错,请与编者联系";
inline constexpr std::string_view kFeeChainFailed = "在进行定额综合调整计算时出错，请检查后再试试。";
inline constexpr std::string_view kCalculateFailed = "在计算建筑安装工程费时出错，请再试试。";
inline constexpr std::string_view kFeeClassFailed = "在选择费率号时出错，请再试试。";
inline constexpr std::string_view kFeeRestoreFailed = "恢复费率号时出错，请再试试。";
inline constexpr std::string_view kFeasibilityNoFees = "本项目为可行性估算，不能计算费用。";
inline constexpr std::string_view kProposalNoFees = "本项目为项目建议书，不能计算费用。";
inline constexpr std::string_view kAddResourceFailed = "在增加工料机代号及名称时出错，请检查后再试试。";
inline constexpr std::string_view kPickResourceFailed = "在确定工料机代号时出错，请检查后再试试。";
inline constexpr std::string_view kFindResourceFailed = "在查找工料机时出错，请再试试。";
inline constexpr std::string_view kClearQuantityFailed = "在删除调整数量时出错，请再试试。";
inline constexpr std::string_view kRestoreQuantitiesFailed = "在恢复工料机调整数据时出错，请再试试。";
inline constexpr std::string_view kQuantityEditFailed = "在调整定额数量时出错，请检查后再试试。";
inline constexpr std::string_view kResourcePicked = "该工料机代号已经存在，请重新选择！";
inline constexpr std::string_view kResourceTyped = "该工料机代号已经存在，请重新输入！";
inline constexpr std::string_view kNormMixFailed = "在选择定额配合比时出错，请检查后再试试。";
inline constexpr std::string_view kNewMixFailed = "在选择调整配合比时出错，请检查后再试试。";
inline constexpr std::string_view kMixClickFailed = "在改变配合比标号时出错，请检查后再试试。";
inline constexpr std::string_view kMixRestoreFailed = "在恢复配合比代号时出错，请检查后再试试。";
inline constexpr std::string_view kMixtureRestoreFailed = "在恢复混合料配合比时出错，请再试试。";
inline constexpr std::string_view kPriceRestoreFailed = "在恢复预算价时出错，请再试试。";
inline constexpr std::string_view kResultEditFailed = "在编辑定额数据时出错，请检查后再试试。";
inline constexpr std::string_view kSupplementarySaveFailed = "在将调整后数据保存到补充定额库时出错，请再实施。";
inline constexpr std::string_view kSupplementaryDefaultName = "新定额名称";

// Background of grid rows of resources that the norm itself does not hold.
inline constexpr ui::Colour kAddedResourceColour = ui::Rgb(192, 255, 192);
inline constexpr ui::Colour kAdjustedMixHeadColour = ui::Rgb(0, 0, 128);

// The result grid's columns.
enum AdjustResultColumn : int {
    kResCode = 0,
    kResName = 1,
    kResUnit = 2,
    kResBasePrice = 3,
    kResNorm = 4,         // 定额数量
    kResReplacement = 5,  // 数量调整
    kResResult = 6,       // 调整结果
    kResAux1 = 7,         // 组合1 .. 组合3: 7, 8, 9
    kResPrior = 10,       // the quantities before a run, while FullyRestored is 0
    kResultColumns = 10,
};

// The tabs.
enum AdjustTab : int {
    kTabCombination = 0,
    kTabQuantities = 1,
    kTabMixes = 2,
    kTabMixtures = 3,
    kTabPrices = 4,
    kTabResults = 5,
    kTabFees = 6,
};

class frmdetz : public ui::Form {
public:
    frmdetz(core::QfroadApp& app, NormNumberSlots& numberSlots);
    ~frmdetz() override;

    ui::SSTab SSTab1{*this, "SSTab1"};
    // Tab 0 "定额组合".
    ui::Label Label11{SSTab1.Page(0), "Label11"};
    ui::Frame Frame1{SSTab1.Page(0), "Frame1"};
    ui::Label Label1{Frame1, "Label1"};
    ui::TextBox Text1{Frame1, "Text1"};
    ui::Label Label12{SSTab1.Page(0), "Label12"};
    ui::Frame Frame2{SSTab1.Page(0), "Frame2"};
    ui::Label Label2{Frame2, "Label2"};
    ui::TextBox Text2{Frame2, "Text2"};
    ui::Label Label3{Frame2, "Label3"};
    ui::TextBox Text3{Frame2, "Text3"};
    ui::Label Label13{SSTab1.Page(0), "Label13"};
    ui::Frame Frame3{SSTab1.Page(0), "Frame3"};
    ui::Label Label4{Frame3, "Label4"};
    ui::TextBox Text4{Frame3, "Text4"};
    ui::Label Label5{Frame3, "Label5"};
    ui::TextBox Text5{Frame3, "Text5"};
    ui::Label Label14{SSTab1.Page(0), "Label14"};
    ui::Frame Frame4{SSTab1.Page(0), "Frame4"};
    ui::Label Label6{Frame4, "Label6"};
    ui::TextBox Text6{Frame4, "Text6"};
    ui::Label Label7{Frame4, "Label7"};
    ui::TextBox Text7{Frame4, "Text7"};
    ui::CommandButton Command3{SSTab1.Page(0), "Command3"};   // 定额号
    ui::CommandButton Command14{SSTab1.Page(0), "Command14"}; // 查找
    ui::CommandButton Command9{SSTab1.Page(0), "Command9"};   // 清空组合
    ui::Label Label8{SSTab1.Page(0), "Label8"};
    ui::TextBox Text23{SSTab1.Page(0), "Text23"};
    ui::Frame Frame5{SSTab1.Page(0), "Frame5"};
    ui::TextBox Text20{Frame5, "Text20"};
    ui::Frame Frame6{SSTab1.Page(0), "Frame6"};
    ui::TextBox Text21{Frame6, "Text21"};
    ui::ComboBox Combo4{Frame6, "Combo4"};
    ui::CheckBox Check13{SSTab1.Page(0), "Check13"};
    // Tab 1 "工料机调整".
    ui::Frame Frame7{SSTab1.Page(1), "Frame7"};
    ui::Grid VSFlexGrid1{Frame7, "VSFlexGrid1"};
    ui::CommandButton Command5{Frame7, "Command5"};  // 增加
    ui::CommandButton Command4{Frame7, "Command4"};  // 删除
    ui::CommandButton Command6{Frame7, "Command6"};  // 恢复
    ui::ComboBox Combo1{Frame7, "Combo1"};
    ui::CommandButton Command16{Frame7, "Command16"};
    ui::CommandButton Command20{Frame7, "Command20"};
    ui::ListBox List1{Frame7, "List1"};
    ui::Frame Frame8{SSTab1.Page(1), "Frame8"};
    ui::Label Label15{Frame8, "Label15"};
    ui::TextBox Text8{Frame8, "Text8"};
    ui::Label Label16{Frame8, "Label16"};
    ui::TextBox Text9{Frame8, "Text9"};
    ui::Label Label17{Frame8, "Label17"};
    ui::TextBox Text10{Frame8, "Text10"};
    ui::Label Label18{Frame8, "Label18"};
    ui::TextBox Text11{Frame8, "Text11"};
    ui::Frame Frame9{SSTab1.Page(1), "Frame9"};
    ui::CheckBox Check11{Frame9, "Check11"};
    ui::CheckBox Check12{Frame9, "Check12"};
    ui::CheckBox Check1{SSTab1.Page(1), "Check1"};
    ui::CheckBox Check3{SSTab1.Page(1), "Check3"};
    ui::TextBox Text13{SSTab1.Page(1), "Text13"};
    ui::CheckBox Check2{SSTab1.Page(1), "Check2"};
    ui::TextBox Text12{SSTab1.Page(1), "Text12"};
    ui::CheckBox Check10{SSTab1.Page(1), "Check10"};
    ui::Grid VSFlexGrid6{SSTab1.Page(1), "VSFlexGrid6"};
    // Tab 2 "砼、砂浆配合比".
    ui::Frame Frame10{SSTab1.Page(2), "Frame10"};
    ui::Label Label19{Frame10, "Label19"};
    ui::ComboBox Combo2{Frame10, "Combo2"};
    ui::Label Label20{Frame10, "Label20"};
    ui::ComboBox Combo3{Frame10, "Combo3"};
    ui::Frame Frame11{SSTab1.Page(2), "Frame11"};
    ui::Grid VSFlexGrid2{Frame11, "VSFlexGrid2"};
    ui::CheckBox Check14{SSTab1.Page(2), "Check14"};
    ui::CommandButton Command8{SSTab1.Page(2), "Command8"};  // 恢复
    // Tab 3 "混合料配合比".
    ui::Frame Frame12{SSTab1.Page(3), "Frame12"};
    ui::Grid VSFlexGrid3{Frame12, "VSFlexGrid3"};
    ui::CommandButton Command10{SSTab1.Page(3), "Command10"};  // 恢复
    // Tab 4 "预算价".
    ui::Frame Frame13{SSTab1.Page(4), "Frame13"};
    ui::Grid VSFlexGrid4{Frame13, "VSFlexGrid4"};
    ui::CommandButton Command11{SSTab1.Page(4), "Command11"};  // 恢复
    // Tab 5 "调整结果".
    ui::Frame Frame14{SSTab1.Page(5), "Frame14"};
    ui::Grid VSFlexGrid5{Frame14, "VSFlexGrid5"};
    ui::CommandButton Command17{SSTab1.Page(5), "Command17"};  // 补充
    ui::CommandButton Command12{SSTab1.Page(5), "Command12"};  // 综合调整
    // Tab 6 "其他信息".
    ui::Frame Frame15{SSTab1.Page(6), "Frame15"};
    ui::Label Label22{Frame15, "Label22"};
    ui::ComboBox Combo5{Frame15, "Combo5"};
    ui::CheckBox Check4{Frame15, "Check4"};
    ui::TextBox Text14{Frame15, "Text14"};
    ui::CheckBox Check5{Frame15, "Check5"};
    ui::TextBox Text15{Frame15, "Text15"};
    ui::CheckBox Check6{Frame15, "Check6"};
    ui::TextBox Text16{Frame15, "Text16"};
    ui::CheckBox Check7{Frame15, "Check7"};
    ui::TextBox Text17{Frame15, "Text17"};
    ui::CheckBox Check8{Frame15, "Check8"};
    ui::TextBox Text18{Frame15, "Text18"};
    ui::CheckBox Check9{Frame15, "Check9"};
    ui::TextBox Text19{Frame15, "Text19"};
    ui::Frame Frame16{SSTab1.Page(6), "Frame16"};
    ui::TextBox Text22{Frame16, "Text22"};
    ui::CommandButton Command7{SSTab1.Page(6), "Command7"};    // 计算
    ui::CommandButton Command22{SSTab1.Page(6), "Command22"};  // 清除费率
    ui::CommandButton Command13{SSTab1.Page(6), "Command13"};  // 恢复
    ui::Label Label23{SSTab1.Page(6), "Label23"};
    // Under the tabs.
    ui::CommandButton Command15{*this, "Command15"};  // 清空调整
    ui::Label Label21{*this, "Label21"};
    ui::CommandButton Command1{*this, "Command1"};  // 确定
    ui::CommandButton Command2{*this, "Command2"};  // 取消
    // The resource list's pop-up menu, on no menu bar.
    ui::MenuItem menugljcd{*this, "menugljcd", "工料机菜单"};
    ui::MenuItem menuczrg{menugljcd, "menuczrg", "显示存在人工"};
    ui::MenuItem menukqrg{menugljcd, "menukqrg", "显示空缺人工"};
    ui::MenuItem menugljfg1{menugljcd, "menugljfg1", "-"};
    ui::MenuItem menuczcl{menugljcd, "menuczcl", "显示存在材料"};
    ui::MenuItem menukqcl{menugljcd, "menukqcl", "显示空缺材料"};
    ui::MenuItem menugljfg2{menugljcd, "menugljfg2", "-"};
    ui::MenuItem menuczjx{menugljcd, "menuczjx", "显示存在机械"};
    ui::MenuItem menukqjx{menugljcd, "menukqjx", "显示空缺机械"};

    // Hand-over between the opening, the lookups and the computation.
    double NormToRead = 0;            // the NormCode Subdqdesj looks up
    std::int16_t NormFound = 0;       // 1 when Subdqdesj left a record in SplitText(1) and SplitFields
    std::int16_t AuxColumn = 0;       // the result-grid column Subzhjs fills: 7, 8 or 9
    double AuxFactor = 0;             // the factor Subzhjs applies
    std::int16_t FullyRestored = 0;   // 1 for an unchanged row or a record with the ReplacementMarker
    double EditStartCode = 0;         // the code of an added row when an edit of its code began
    bool ResourceListFiltered = false;  // 查 filtered Combo1: the next 查 restores the whole list

    // True when the opening ran through with the row's norm found: only then is the dialog shown.
    bool Opened() const { return opened_; }

    void Form_Load();
    void Form_Unload(bool& cancel);
    void Form_KeyPress(int& keyAscii);

    // The record of NormToRead for the current row's book into the split buffers; NormFound.
    void Subdqdesj();
    // The combined computation; false when it refused (an auxiliary norm number below 1000000, or
    // one its book lacks): the dialog then shows tab 0.
    bool Subzhtzjs();
    // Adds the auxiliary norm in SplitFields times AuxFactor into column AuxColumn.
    void Subzhjs();
    // The thickness step: slot 1 from the combination table and the thickness in the name.
    void Subhdtz();
    // Rounds the result grid's adjusted quantities and writes the fee information into Text22.
    void Subgljjs();

    void Check2_Click();   // 分层拌和碾压
    void Check3_Click();   // 隧道超长系数(%)
    void Check13_Click();  // 概算套预算
    void FeeCheck_Click(int item);  // Check4..Check9 as items 1..6
    void Combo5_Click();
    void Text3_Change();   // Text3 and Text5: the third factor follows the first two
    void Text8_Change();

    void Command1_Click();   // 确定
    void Command2_Click();   // 取消
    void Command3_Click();   // 定额号
    void Command7_Click();   // 计算
    void Command9_Click();   // 清空组合
    void Command12_Click();  // 综合调整
    void Command13_Click();  // 恢复 (fees)
    void Command14_Click();  // 查找
    void Command15_Click();  // 清空调整
    void Command22_Click();  // 清除费率

    // Tab 1 (frmdetz_quantities.cpp).
    void Bg1yd();            // the editability of the quantity grid's current cell
    void Command4_Click();   // 删除
    void Command5_Click();   // 增加
    void Command6_Click();   // 恢复
    void Command16_Click();  // 查
    void Command20_Click();  // 显示全部人工材料
    void Combo1_Click();
    void VSFlexGrid1_Click();
    void VSFlexGrid1_BeforeEdit(int row, int col);
    void VSFlexGrid1_StartEdit(int row, int col);
    void VSFlexGrid1_AfterEdit(int row, int col);
    void VSFlexGrid1_DblClick();
    // The resource list by category: codes first..last with a name (named) or without one.
    void ShowResourceList(int first, int last, bool named);
    void VSFlexGrid6_AfterEdit(int row);
    void VSFlexGrid6_DblClick();
    void VSFlexGrid6_MouseUp(int button);
    void VSFlexGrid6_StartEdit(int col);
    // Tabs 2 to 5 (frmdetz_grids.cpp).
    void Combo2_Click();
    void Combo3_Click();
    void VSFlexGrid2_Click();
    void Command8_Click();   // 恢复 (mixes)
    void VSFlexGrid3_AfterRowColChange();
    void VSFlexGrid3_AfterEdit(int row);
    void Command10_Click();  // 恢复 (mixture)
    void VSFlexGrid4_AfterRowColChange();
    void VSFlexGrid4_AfterEdit(int row, int col);
    void VSFlexGrid4_DblClick();
    void Command11_Click();  // 恢复 (prices)
    void VSFlexGrid5_AfterRowColChange();
    void VSFlexGrid5_AfterEdit(int row, int col);
    void VSFlexGrid5_DblClick();
    void Command17_Click();  // 补充

    // The boxes and labels the norm-number picker fills, in its order (NormNumberTarget 8).
    NormNumberOpener PickerSlots();

    ui::TextBox& AuxNumberBox(int slot);  // slot 1..3: Text2, Text4, Text6
    ui::TextBox& AuxFactorBox(int slot);  // Text3, Text5, Text7
    ui::Label& AuxLabel(int slot);        // Label12, Label13, Label14
    ui::CheckBox& FeeCheck(int item);     // item 1..6: Check4..Check9
    ui::TextBox& FeeRateBox(int item);    // Text14..Text19

private:
    core::QfroadApp& app_;
    NormNumberSlots& numberSlots_;
    bool opened_ = false;

    // The opening's parts (frmdetz_restore.cpp).
    void SetUpGrids();
    bool RestorePath(const core::adjust::Restored& restored, bool mixVolumesStored);
    bool FreshPath();
    void FillMixPickers();
    void BuildPriceGrid();
    void SupplementaryQuantities(int row, double state);
    void BuildQuantityGrid();
    void ShowFirstTab(const std::string& tag);

    // Grid helpers.
    int AddResultRow();
    int ResultRowOf(double code) const;  // the first row whose code reads so, or 0
    // A new result row of the resource: code, name, unit and base price, and text in column; its row.
    int AppendResource(int code, int column, const std::string& text);
    // A new result row of the mix: its row code kMixRow + mix, its name and the unit m3; its row.
    int AppendMixRow(int mix);
    void ShadeResultRow(int row);
    void SortResults();
    int MixRowCount() const;  // rows up to the first whose code reads 0

    // The computation's steps (frmdetz_compute.cpp).
    void TakeMixOut(double mix, double volume, double normNo);
    void PutMixIn(double mix, double volume, double normNo);
    void BookSteel(int to, int from);
    double ResultQuantity(int row) const;

    // Tab 0 (frmdetz_aux.cpp).
    void LabelAuxNorms(const std::string& catalogue);
    // Tab 6 (frmdetz_fees.cpp).
    std::string RateOf(int item) const;  // the rate a switched-on item gets; "" keeps the box
    double PriceOf(int code) const;      // the price grid's own price, else the budget price

    // The commit (frmdetz_commit.cpp).
    bool Commit();

    // The editing grids (frmdetz_quantities.cpp, frmdetz_grids.cpp).
    std::unique_ptr<calc::Evaluator> evaluator_;  // created at its first use
    calc::Evaluator& DialogEvaluator();
    // The value of "=expression" (or "＝"), reported into EvalResultText, half up to four decimals;
    // nothing for any other text, a rejected expression or a result of 0.
    std::optional<double> Evaluated(const std::string& typed);
    int QuantityRowOf(double code, int except = 0) const;  // the first row whose code reads so, or 0
    void SortQuantities();
    void FillResourcePicks();
    void DefineListedResource(int row);
    // The machine test on the current row of grid; true when the composition dialog was shown.
    bool OpenComposition(const ui::Grid& grid);
    void ConnectEditing();
    void MarkModified();
};

// The base thickness in centimetres of norm normNo of the book `tag` (预算, 概算, 分指); 0 when the
// norm has none.
double BaseThickness(const std::string& tag, double normNo);
// The name with the number before its first "cm" replaced by the thickness; a name without "cm" as
// it is.
std::string ThicknessName(const std::string& name, double thickness);

// Shows a fresh adjustment dialog for the current sheet row, modally over the main window (bound to
// Command::frmdetz). A dialog whose opening failed or found no norm is not shown.
void ShowNormAdjustment(core::QfroadApp& app, NormNumberSlots& numberSlots);

// Binds Command::frmdetz; the dialog registers its slots with the picker's table while it is open.
void BindNormAdjustment(core::QfroadApp& app, NormNumberSlots& numberSlots);

}  // namespace norms
