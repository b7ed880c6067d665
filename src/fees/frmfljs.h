// fees/frmfljs.h — the fee-rate window "费率计算": the rate grid (the working copy of the rate model,
// 14 fee classes by 18 fee columns), the enterprise class with the equipment and profit rates, the
// tax rate, the other-works rate of feasibility estimates and proposals, the flag for norms without
// a fee class, the rate scheme, and the tools on the selected fee column. Only "确定" moves the grid
// into the rate model and the project sheet; "取消", Esc and the close box drop it. No Qt.
//
//   +- 费率计算 ------------------------------------------------------------------+
//   | 费率名称 [Text1        ]   费率方案 [Combo2                              v] |
//   |-------------------------------------------------------------------------------|
//   | 费率属性 [4][14][6][3][5][12] | | +- VSFlexGrid1 --------------------------+ |
//   |-------------------------------| | |工程类别 |冬季施工|雨季施工|… |间接费 | |
//   | +- 选择费率 ----------------+ | | |1.人工土方|       |        |  |       | |
//   | | 企业等级        [Combo1 v]| | | |…         |       |        |  |       | |
//   | | 技术装备费率(%) [Text2   ]| | | +----------------------------------------+ |
//   | | 计划利润率(%)   [Text3   ]| | | +- SSTab2 -------------------------------+ |
//   | | 综合税率(%)     [Text4   ]| | | |部颁标准|乘系数|主副食|转移|备注       | |
//   | | 其他工程费率(%) [Text7][…]| | | | 选取部颁费率 [Combo3     v] [扣上级管理费]| |
//   | +---------------------------+ | | +----------------------------------------+ |
//   | +- 备注 (Text5) ------------+ | |                                            |
//   | [x] 未分项取费的定额，也计算施技装、计划利润、税率   [说明] [确定] [取消]   |
//   +-------------------------------------------------------------------------------+
#pragma once

#include <filesystem>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/tab_control.h"

namespace core {
class QfroadApp;
}

namespace fees {

class FeeWindows;
struct DistanceTable;

// The window's fixed texts.
inline constexpr const char* kFeeRatesCaption = "费率计算";
inline constexpr const char* kLoadFailed = "加载费率计算窗体时出错";
inline constexpr const char* kCompositeFailed = "在计算综合费率时出错，请再试试。";
inline constexpr const char* kPickFailed = "在选取部颁费率时出错，请再试试。";
inline constexpr const char* kColumnFactorFailed = "在将本列费率乘系数时出错，请再试试。";
inline constexpr const char* kDeductionFailed = "在扣除上级管理费时出错，请再试试。";
inline constexpr const char* kFoodTransportFailed = "在计算主副食运费率时出错，请再试试。";
inline constexpr const char* kSiteTransferFailed = "在计算工地转移费率时出错，请再试试。";
inline constexpr const char* kAllColumnsQuestion = "表格中所有数据都乘本系数，且是不可恢复的。\r\n你确认吗？";
inline constexpr const char* kSchemeLoadFailed = "在读取标准费率时出错，请再试试。";
inline constexpr const char* kSchemeSaveFailed = "在保存为费率模板文件时出错";
inline constexpr const char* kSchemeDeleteFailed = "在删除费率方案时出错。";
inline constexpr const char* kSchemeNameMissing = "请在费率名称中输入方案名称，然后再保存。";
inline constexpr const char* kSchemeNameTaken = "该费率名称在费率方案中已经存在，请另换名称。";
inline constexpr const char* kLastSchemeKept = "最后一个费率方案是不能删除的。";
inline constexpr const char* kSchemeDeleteQuestion = "要永久地删除本费率方案，确定吗？";
inline constexpr const char* kRateFileSaveFailed = "在保存为独立费率文件时出错，请再试试。";
inline constexpr const char* kRateFileReadFailed = "在打开其他费率方案时出错，请与编者联系";
inline constexpr const char* kRatesPasswordWrong = "密码不正确，不能读取该项目的费率。";
// The commit names the sheet rows whose fee class the rate table does not have: "第 5、9 行".
inline constexpr const char* kClassesOutOfRangeLead = "以下行的取费类别超出范围，未写入费率：";

class frmfljs : public ui::Form {
public:
    frmfljs(core::QfroadApp& app, FeeWindows& windows);

    ui::Label Label6{*this, "Label6"};
    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label5{*this, "Label5"};
    ui::ComboBox Combo2{*this, "Combo2"};
    ui::Label Label8{*this, "Label8"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::CommandButton Command14{*this, "Command14"};
    ui::CommandButton Command6{*this, "Command6"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::CommandButton Command5{*this, "Command5"};
    ui::CommandButton Command12{*this, "Command12"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label1{Frame1, "Label1"};
    ui::ComboBox Combo1{Frame1, "Combo1"};
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text2{Frame1, "Text2"};
    ui::Label Label3{Frame1, "Label3"};
    ui::TextBox Text3{Frame1, "Text3"};
    ui::Label Label4{Frame1, "Label4"};
    ui::TextBox Text4{Frame1, "Text4"};
    ui::Label Label7{Frame1, "Label7"};
    ui::TextBox Text7{Frame1, "Text7"};
    ui::CommandButton Command8{Frame1, "Command8"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::TextBox Text5{Frame2, "Text5"};
    ui::Grid VSFlexGrid1{*this, "VSFlexGrid1"};
    ui::SSTab SSTab2{*this, "SSTab2"};
    ui::Label Label9{SSTab2.Page(0), "Label9"};
    ui::ComboBox Combo3{SSTab2.Page(0), "Combo3"};
    ui::CommandButton Command10{SSTab2.Page(0), "Command10"};
    ui::TextBox Text6{SSTab2.Page(1), "Text6"};
    ui::CommandButton Command9{SSTab2.Page(1), "Command9"};
    ui::CommandButton Command7{SSTab2.Page(1), "Command7"};
    ui::Label Label10{SSTab2.Page(2), "Label10"};
    ui::TextBox Text8{SSTab2.Page(2), "Text8"};
    ui::CommandButton Command11{SSTab2.Page(2), "Command11"};
    ui::Label Label11{SSTab2.Page(3), "Label11"};
    ui::TextBox Text9{SSTab2.Page(3), "Text9"};
    ui::Label Label12{SSTab2.Page(4), "Label12"};
    ui::CheckBox Check1{*this, "Check1"};
    ui::CommandButton Command13{*this, "Command13"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};
    // The etched separators: a grey line with a white one beside it.
    ui::PictureBox Line1{*this, "Line1"};
    ui::PictureBox Line2{*this, "Line2"};
    ui::PictureBox Line5{*this, "Line5"};
    ui::PictureBox Line6{*this, "Line6"};
    ui::PictureBox Line3{*this, "Line3"};
    ui::PictureBox Line4{*this, "Line4"};
    ui::PictureBox Line9{*this, "Line9"};
    ui::PictureBox Line10{*this, "Line10"};

    // ---- Routines other windows call ----
    // The composite columns of the grid summed; a failure shows its message.
    void subflbgjs();
    // The reaction to a new current cell of the grid: editability, the emptied zero cell, the tab
    // and the option list of the column.
    void flbg1yd();

    // ---- Handlers ----
    void Form_Load();
    void Form_Resize();
    void Form_KeyDown(int& keyCode, int shift);
    void Combo1_Click();
    void Command1_Click();  // 确定: the commit
    void Command2_Click();  // 取消
    void Command11_Click();  // 设置: the composite haul distance
    void Command4_Click();   // 设置费率属性: the set-rate-values dialog
    void Command13_Click();  // 说明
    void Command14_Click();  // 费率设置: the rate settings by location
    void VSFlexGrid1_KeyPress(int& keyAscii);
    void VSFlexGrid1_KeyDownEdit(int row, int col, int& keyCode, int shift);
    void VSFlexGrid1_AfterEdit(int row, int col);
    // The standard rate tables and coefficients.
    void Combo3_Click();
    void Command9_Click();   // 本列乘系数
    void Command7_Click();   // 所有列乘系数
    void Command10_Click();  // 扣上级管理费
    // The rate schemes.
    void Combo2_Click();    // a scheme picked: its rates into the grid
    void Command3_Click();  // 保存为标准费率
    void Command6_Click();  // 删除费率方案
    // The rate files.
    void Command12_Click();  // 费率保存为独立文件
    void Command5_Click();   // 打开其他项目的费率方案
    void Command8_Click();   // …: the other-works indicator picker
    // The distance-driven columns.
    void Text8_Change();
    void Text9_Change();

    core::QfroadApp& App() const { return app_; }

private:
    core::QfroadApp& app_;
    FeeWindows& windows_;

    void LayOut();
    void LoadSteps();
    void LayOutGrid();
    void ListSchemes();
    void Commit();
    // The file name the window's file dialog proposes: the one last chosen in it.
    std::string dialogFileName_;
    std::filesystem::path RateFileFolder() const;
    void ReadRateFile(const std::filesystem::path& file);
    // False when the file's password was not given or is wrong; reading becomes true once the
    // password has passed.
    bool ReadProjectRates(const std::filesystem::path& file, bool& reading);
    void FillDistanceColumn(const DistanceTable& table, const std::string& text);
};

// The opening of the window from the main window: a window loaded afresh, shown modally over it.
void ShowFeeRates(core::QfroadApp& app, FeeWindows& windows);

}  // namespace fees
