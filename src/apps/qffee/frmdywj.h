// apps/qffee/frmdywj.h — the fee program's report window "打印": one of the four report tables of
// the fee sheet built into its grid, with the paper, orientation, margins, body font, title, page
// numbers, head shading and date line that the preview, the printing and the workbook export read
// from it. Its own form: nothing is shared with qfroad's report window. No Qt.
//
//   +- 打印 -----------------------------------------------+
//   | [报表] [纸张] [页边距] [标题] [数据]                   |
//   |  选择报表: 报表：[Combo3 表1  工程量清单  v]            |
//   |  期数:     [Combo5 v]            (table 2 only)       |
//   | [打印] [预览] [到Excel]                       [关闭]  |
//   +-------------------------------------------------------+
#pragma once

#include <string>
#include <string_view>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/tab_control.h"

namespace qffee {

class FeeApp;

inline constexpr std::string_view kReportCaption = "打印";
inline constexpr std::string_view kReportResizeFailed = "在调整窗体尺寸时出错，请再试试。";  // 信息提示
inline constexpr std::string_view kPrintAllFailed = "全部打印时出现错误";                      // 问题提示

// The table chooser's entries, tables 1 to 4 (two blanks after the table number).
inline constexpr std::string_view kTableEntries[] = {"表1  工程量清单", "表2  工程项目某期数据", "表3  工程项目合计数据",
                                                     "表4  工程项目所有数据"};
inline constexpr std::string_view kCurrentDate = "打印当前日期";
inline constexpr std::string_view kRecordDate = "打印记录日期";
inline constexpr std::string_view kNoDate = "不打印日期";

// A margin in twips as the window shows it: Int(twips / 5.67 + 0.001) / 100 centimetres.
std::string MarginText(double twips);
// A margin text as the window stores it: its leading number × 567 twips.
double MarginTwips(std::string_view text);
// The body size the paper rule gives the table: A4 9 (table 4: 7), A3 14 (table 4: 9).
int PaperRuleSize(bool a3, int table);
// The sheet of a report-grid row and the number of sheets of a grid of rows rows: 30 body rows a
// sheet from row 1 for tables 1 to 3, 27 from row 2 for table 4.
int ReportSheetOfRow(int table, int row);
int ReportSheetCount(int table, int rows);

class frmdywj : public ui::Form {
public:
    explicit frmdywj(FeeApp& app);
    ~frmdywj() override;

    ui::TabControl SSTab1{*this, "SSTab1"};
    // Tab 0 "报表".
    ui::Frame Frame1{SSTab1.Page(0), "Frame1"};
    ui::Label Label1{Frame1, "Label1"};
    ui::ComboBox Combo3{Frame1, "Combo3"};
    ui::Frame Frame2{SSTab1.Page(0), "Frame2"};
    ui::ComboBox Combo5{Frame2, "Combo5"};
    // Tab 1 "纸张".
    ui::Frame Frame3{SSTab1.Page(1), "Frame3"};
    ui::OptionButton Option1{Frame3, "Option1"};
    ui::OptionButton Option2{Frame3, "Option2"};
    ui::Frame Frame4{SSTab1.Page(1), "Frame4"};
    ui::OptionButton Option3{Frame4, "Option3"};
    ui::OptionButton Option4{Frame4, "Option4"};
    ui::Frame Frame5{SSTab1.Page(1), "Frame5"};
    ui::Label Label2{Frame5, "Label2"};
    ui::ComboBox Combo1{Frame5, "Combo1"};
    ui::Label Label3{Frame5, "Label3"};
    ui::ComboBox Combo2{Frame5, "Combo2"};
    // Tab 2 "页边距".
    ui::Frame Frame6{SSTab1.Page(2), "Frame6"};
    ui::Label Label4{Frame6, "Label4"};
    ui::TextBox Text1{Frame6, "Text1"};
    ui::Label Label5{Frame6, "Label5"};
    ui::TextBox Text2{Frame6, "Text2"};
    ui::Label Label6{Frame6, "Label6"};
    ui::TextBox Text3{Frame6, "Text3"};
    ui::Label Label7{Frame6, "Label7"};
    ui::TextBox Text4{Frame6, "Text4"};
    // Tab 3 "标题".
    ui::Frame Frame7{SSTab1.Page(3), "Frame7"};
    ui::Label Label8{Frame7, "Label8"};
    ui::TextBox Text5{Frame7, "Text5"};
    ui::Frame Frame8{SSTab1.Page(3), "Frame8"};
    ui::CheckBox Check1{Frame8, "Check1"};
    ui::CheckBox Check2{Frame8, "Check2"};
    ui::Label Label10{Frame8, "Label10"};
    ui::ComboBox Combo4{Frame8, "Combo4"};
    // Tab 4 "数据": the report grid FeeReportGrid.
    ui::Label Label9{SSTab1.Page(4), "Label9"};
    ui::Grid VSFlexGrid1{SSTab1.Page(4), "VSFlexGrid1"};
    ui::Label Label11{SSTab1.Page(4), "Label11"};

    ui::CommandButton Command2{*this, "Command2"};  // 打印
    ui::CommandButton Command3{*this, "Command3"};  // 预览
    ui::CommandButton Command4{*this, "Command4"};  // 到Excel
    ui::CommandButton Command1{*this, "Command1"};  // 关闭

    ui::Grid& FeeReportGrid() { return VSFlexGrid1; }
    const ui::Grid& FeeReportGrid() const { return VSFlexGrid1; }

    void Form_Load();
    void Form_Resize();
    void Form_KeyPress(int& keyAscii);
    void Combo3_Click();
    void Combo5_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Combo1_Click();
    void Combo2_Change();
    void Check1_Click();
    void Check2_Click();
    void SSTab1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    // The builders of the report tables into the grid (tables 1 to 3, and table 4).
    void subsjyl13();
    void subsjyl4();
    // The grid's click and change of the selected cell: the sheet of the selected row.
    void CountSheetOfSelection();

private:
    FeeApp& app_;
    // The colour last picked in the colour dialog during this opening (black at first).
    ui::Colour lastColour_ = 0;

    void ApplyPaperRule();
    void SetCounter(int sheet);
};

// mnuFilePrintPreview, mnuFilePrint and the toolbar key 打印: the window, modal over the main one.
void ShowFeeReports(FeeApp& app);

}  // namespace qffee
