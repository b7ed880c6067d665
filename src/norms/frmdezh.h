// norms/frmdezh.h — the norm combination window "组合定额": the norm of the current sheet row (the
// main norm) plus up to three auxiliary norms of its book, each times a coefficient, shown per norm
// and summed in a result grid, and written into the row as a combined norm (AdjustState 1) by 确定.
// The row's records go through core/adjust_records.h; the norm records come from the book's data
// file or the row's own copy (norms/norm_lookup.h). No Qt.
//
//   +- 组合定额 | 组合结果 -------------------------------------------+
//   | Label5 main norm's name line      Label7  aux 2's name line     |
//   | +- 主定额 ------------------+     +- 辅助定额2 ---------------+ |
//   | | 定额号 [Text1           ] |     | [Text6]  ×  [Text3]       | |
//   | Label6  aux 1's name line         Label14 aux 3's name line     |
//   | +- 辅助定额1 ---------------+     +- 辅助定额3 ---------------+ |
//   | | [Text5]  ×  [Text2]       |     | [Text7]  ×  [Text4]       | |
//   +-----------------------------------------------------------------+
//   [定额号] Label4 hint                  [组合] [确定] [清空] [取消]
//
// Tab 组合结果 holds VSFlexGrid1: 代号, 名称, 单位, the main norm's quantity, each auxiliary norm's
// quantity times its coefficient, and the 组合 结果 column.
#pragma once

#include <cstdint>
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

class NormNumberSlots;
struct NormNumberOpener;

inline constexpr std::string_view kCombinationCaption = "组合定额";
inline constexpr std::string_view kCombinationHint = "组合后抽换的数据将掉失！示例：2028003+2028004×2+2028006×-2";
inline constexpr std::string_view kCombinationLoadFailed = "在启动定额组合窗体时出错";            // 问题提示
inline constexpr std::string_view kCombinationFailed = "定额组合出错，请删除后重新试试。";         // 出错提示
inline constexpr std::string_view kCombinationSaveFailed = "在保存组合后的数据时出错，请再试试。";  // 信息提示
inline constexpr std::string_view kCombinationClearQuestion =
    "真的清空除主定额外的所有数据\r\n以及清除定额抽换的数据？";  // 清空提示
inline constexpr std::string_view kMixVolumeName = "砂浆或混凝土体积";

// The result grid's columns.
enum CombinationColumn : int {
    kCodeColumn = 0,
    kNameColumn = 1,
    kUnitColumn = 2,
    kMainColumn = 3,    // the main norm's quantity
    kAuxColumn1 = 4,    // auxiliary norms 1 to 3 times their coefficients: 4, 5, 6
    kResultColumn = 7,  // 组合 结果
    kCombinationColumns = 8,
};

class frmdezh : public ui::Form {
public:
    frmdezh(core::QfroadApp& app, NormNumberSlots& numberSlots);
    ~frmdezh() override;

    ui::SSTab SSTab1{*this, "SSTab1"};
    // Tab 0 "组合定额".
    ui::Label Label5{SSTab1.Page(0), "Label5"};
    ui::Frame Frame1{SSTab1.Page(0), "Frame1"};
    ui::Label Label15{Frame1, "Label15"};
    ui::TextBox Text1{Frame1, "Text1"};
    ui::Label Label6{SSTab1.Page(0), "Label6"};
    ui::Frame Frame2{SSTab1.Page(0), "Frame2"};
    ui::Label Label8{Frame2, "Label8"};
    ui::TextBox Text5{Frame2, "Text5"};
    ui::Label Label1{Frame2, "Label1"};
    ui::Label Label9{Frame2, "Label9"};
    ui::TextBox Text2{Frame2, "Text2"};
    ui::Label Label7{SSTab1.Page(0), "Label7"};
    ui::Frame Frame3{SSTab1.Page(0), "Frame3"};
    ui::Label Label10{Frame3, "Label10"};
    ui::TextBox Text6{Frame3, "Text6"};
    ui::Label Label2{Frame3, "Label2"};
    ui::Label Label11{Frame3, "Label11"};
    ui::TextBox Text3{Frame3, "Text3"};
    ui::Label Label14{SSTab1.Page(0), "Label14"};
    ui::Frame Frame4{SSTab1.Page(0), "Frame4"};
    ui::Label Label12{Frame4, "Label12"};
    ui::TextBox Text7{Frame4, "Text7"};
    ui::Label Label3{Frame4, "Label3"};
    ui::Label Label13{Frame4, "Label13"};
    ui::TextBox Text4{Frame4, "Text4"};
    // Tab 1 "组合结果".
    ui::Grid VSFlexGrid1{SSTab1.Page(1), "VSFlexGrid1"};
    // The bottom row.
    ui::CommandButton Command1{*this, "Command1"};  // 定额号
    ui::Label Label4{*this, "Label4"};
    ui::CommandButton Command8{*this, "Command8"};  // 组合
    ui::CommandButton Command7{*this, "Command7"};  // 确定
    ui::CommandButton Command3{*this, "Command3"};  // 清空
    ui::CommandButton Command2{*this, "Command2"};  // 取消

    // Hand-over between the lookups and the two routines that fill a column of the result grid.
    std::int32_t LookupNormCode = 0;  // the norm dkdeshj looks up
    std::int16_t NormFound = 0;       // 1 when dkdeshj has a record in SplitText(1) and SplitFields
    double CombineCoefficient = 0;    // the factor zhjs and xszhdsj apply
    std::int16_t CombineColumn = 0;   // the column zhjs writes: 4, 5 or 6
    std::int16_t DisplayColumn = 0;   // the column xszhdsj writes: 3 or 7

    void Form_Load();
    void Form_Unload(bool& cancel);
    void Form_KeyDown(int& keyCode, int shift);
    void Command1_Click();  // 定额号: the norm-number picker fills the first free auxiliary slot
    void Command2_Click();  // 取消
    void Command8_Click();  // 组合
    void Command7_Click();  // 确定
    void Command3_Click();  // 清空

    // The record of LookupNormCode for the current row's book into the split buffers; NormFound.
    void dkdeshj();
    // Adds the record in SplitFields times CombineCoefficient, each quantity rounded half up to 4
    // decimals, into column CombineColumn. A record without its 999 pair in the first 200 fields is
    // a Failure, reported by the caller.
    void zhjs();
    // Shows the record in SplitFields (a NormRecord, or the row's combined data for column 7) times
    // CombineCoefficient, unrounded, in column DisplayColumn; a failure ends it silently.
    void xszhdsj();
    // Rows whose code does not read above 0 removed, the rest in ascending order of code, and two
    // empty rows at the end.
    void CompactGrid();

    // The boxes and labels the norm-number picker fills, in its order (NormNumberTarget 1).
    NormNumberOpener PickerSlots();

private:
    core::QfroadApp& app_;
    NormNumberSlots& numberSlots_;
    bool mainNormFound_ = false;  // 组合 and 确定 need the main norm's record

    ui::TextBox& NumberBox(int slot);       // slot 1..3: Text5, Text6, Text7
    ui::TextBox& CoefficientBox(int slot);  // Text2, Text3, Text4
    ui::Label& NameLabel(int slot);         // Label6, Label7, Label14
    // Writes text into column k of the row holding code, or of a new row below those in use.
    void PlaceByCode(double code, int k, const std::string& text);
    void LayOutGrid();
    void OfferedNorms(const std::string& tag, double normNo);
    void StoredNorms(int row);
    void NameLines(int row, const std::string& tag);
    void ClearColumn(int k);
    // The result of a completed 组合 or 清空 stands in the grid and the boxes show what made it.
    void ResultStands();
    void ResultWithdrawn();
    enum class CombineOutcome { Nothing, Refused, Completed };
    CombineOutcome Combine();  // the body of 组合
};

// Shows a fresh combination window for the current sheet row, modally over the main window (bound
// to Command::frmdezh).
void ShowNormCombination(core::QfroadApp& app, NormNumberSlots& numberSlots);

// Binds Command::frmdezh; the window registers its slots with the picker's table while it is open.
void BindNormCombination(core::QfroadApp& app, NormNumberSlots& numberSlots);

}  // namespace norms
