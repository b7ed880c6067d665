// fees/frmzjtz.h — the window "总价调整" of a computed bill of quantities: one factor on the material
// prices and one on the fee rates (tab 单价费率调整), labour, material and machine coefficients per
// chapter, section, sub-section or item (tab 定额调整, the AdjustmentTable) and the fee breakdown of
// one unit price (tab 其他信息, the BeforeAfterGrid). Modal over the main window, opened after a
// whole-project calculation; only "确定" writes the coefficients into the sheet. No Qt.
//
//   +- 总价调整 --------------------------------------------------------------+
//   | [单价费率调整] [定额调整] [其他信息]                                     |
//   |  +- 各项费用 ----------------+  +- 调价方法 ---------+                   |
//   |  | Text5 (CalcLog)          |  | 单价乘系数 [Text1] |                   |
//   |  |                          |  | 费率乘系数 [Text2] |                   |
//   |  |                          |  +- 调整结果 ---------+                   |
//   |  |                          |  | 调整前金额 [Text3] |                   |
//   |  |                          |  | 调整后金额 [Text4] |                   |
//   |  +--------------------------+  Label5   [计算] [恢复]                   |
//   | 求和=...              [分析] [恢复] [节同章] [确定]                      |
//   +-------------------------------------------------------------------------+
//
// The AdjustmentTable (VSFlexGrid1): rows 1..n the listed sheet rows, row n + 1 the chapter total.
//   0 章号  1 节号  2 小节  3 项目节名称  4 单位  5 数量  6 单价  7 金额(元)  8 人工系数
//   9 材料系数  10 机械系数  11 标识 (RowId, hidden)  12 其他标识 (8001/8002/DJ, hidden)
//   13 现单价  14 现金额
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/tab_control.h"

namespace core {
class QfroadApp;
}

namespace fees {

// Columns of the AdjustmentTable.
enum AdjustmentColumn : int {
    TableLevel1 = 0,
    TableLevel2 = 1,
    TableLevel3 = 2,
    TableName = 3,
    TableUnit = 4,
    TableQuantity = 5,
    TablePrice = 6,
    TableAmount = 7,
    TableLabour = 8,
    TableMaterial = 9,
    TableMachine = 10,
    TableRowId = 11,
    TableMark = 12,
    TableNewPrice = 13,
    TableNewAmount = 14,
    TableColumnCount = 15
};

// Columns of the BeforeAfterGrid written per costed norm row.
enum BreakdownColumn : int {
    BreakdownNumber = 0,
    BreakdownName = 1,
    BreakdownNormNo = 2,
    BreakdownUnit = 3,
    BreakdownQuantity = 4,
    BreakdownNormDirect = 5,
    BreakdownInstallation = 18,
    BreakdownUnitPrice = 19,
    BreakdownColumnCount = 20
};

class frmzjtz : public ui::Form {
public:
    explicit frmzjtz(core::QfroadApp& app);

    ui::TabControl SSTab1{*this, "SSTab1"};
    // Tab 0 单价费率调整
    ui::Frame Frame3{SSTab1.Page(0), "Frame3"};
    ui::TextBox Text5{Frame3, "Text5"};
    ui::Frame Frame1{SSTab1.Page(0), "Frame1"};
    ui::Label Label1{Frame1, "Label1"};
    ui::TextBox Text1{Frame1, "Text1"};
    ui::Label Label2{Frame1, "Label2"};
    ui::TextBox Text2{Frame1, "Text2"};
    ui::Frame Frame2{SSTab1.Page(0), "Frame2"};
    ui::Label Label3{Frame2, "Label3"};
    ui::TextBox Text3{Frame2, "Text3"};
    ui::Label Label4{Frame2, "Label4"};
    ui::TextBox Text4{Frame2, "Text4"};
    ui::Label Label5{SSTab1.Page(0), "Label5"};
    ui::CommandButton Command1{SSTab1.Page(0), "Command1"};
    ui::CommandButton Command2{SSTab1.Page(0), "Command2"};
    // Tab 1 定额调整
    ui::Grid VSFlexGrid1{SSTab1.Page(1), "VSFlexGrid1"};
    // Tab 2 其他信息
    ui::Frame Frame5{SSTab1.Page(2), "Frame5"};
    ui::Grid VSFlexGrid2{Frame5, "VSFlexGrid2"};
    ui::Frame Frame4{SSTab1.Page(2), "Frame4"};
    ui::ControlArray<ui::Label> Label7{Frame4, "Label7", {0, 1, 2, 3, 4, 5, 6}};
    ui::ControlArray<ui::TextBox> Text6{Frame4, "Text6", {0, 1, 2, 3, 4, 5, 6}};
    ui::Label Label12{Frame4, "Label12"};
    ui::CommandButton Command6{SSTab1.Page(2), "Command6"};
    // Below the tabs
    ui::CommandButton Command7{*this, "Command7"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::CommandButton Command5{*this, "Command5"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::Label Label6{*this, "Label6"};
    // The table's pop-up 右键菜单.
    ui::MenuItem ztyjcd{*this, "ztyjcd"};
    ui::MenuItem ztfxdj{ztyjcd, "ztfxdj"};
    ui::MenuItem menuqbfx{ztyjcd, "menuqbfx"};
    ui::MenuItem ztline1{ztyjcd, "ztline1"};
    ui::MenuItem zthfbx{ztyjcd, "zthfbx"};
    ui::MenuItem menuhfqbdj{ztyjcd, "menuhfqbdj"};
    ui::MenuItem ztline2{ztyjcd, "ztline2"};
    ui::MenuItem ztxstz{ztyjcd, "ztxstz"};

    // ---- The window (frmzjtz.cpp) ----
    void Form_Load();
    void SSTab1_Click();
    void Subbg1yd();
    void VSFlexGrid1_MouseDown(int button);
    // The selected block of the current tab's grid; its sum goes to Label6.
    void GetSelection1(int& row1, int& col1, int& row2, int& col2);
    void Form_KeyPress(int& character);
    void Form_Resize();

    // ---- Prices, rates and coefficients (frmzjtz_adjust.cpp) ----
    // 计算: false when a factor of 0 was refused (nothing changed).
    bool Command1_Click();
    void Command2_Click();  // 恢复 prices and rates
    void Command3_Click();  // 确定
    void Command4_Click();  // 恢复 coefficients
    void Command5_Click();  // 节同章
    void ztxstz_Click();    // 系数与章相同
    void zthfbx_Click();    // 恢复本项单价
    void menuhfqbdj_Click();  // 恢复全部单价
    void VSFlexGrid1_AfterEdit(int row, int col);
    void Subjsje();

    // ---- Unit-price analysis (frmzjtz_analysis.cpp) ----
    // The analysis of AnalysisRow; false when it failed (AnalysedUnitPrice then 0).
    bool Subdjfx();
    void Command6_Click();  // 分析 on tab 其他信息
    void Command7_Click();  // 分析 below the tabs
    void ztfxdj_Click();    // 分析本行单价
    void menuqbfx_Click();  // 分析全部单价

    int AnalysisRow = 0;
    double AnalysedUnitPrice = 0;

    // The last row of the AdjustmentTable: the chapter total.
    int ChapterTotalRow() const { return VSFlexGrid1.Rows() - 1; }

private:
    core::QfroadApp& app_;
    // The first sheet row of each RowId, and the first that is no norm row, as the window opened.
    std::unordered_map<int, int> sheetRowOfId_;
    std::unordered_map<int, int> headingRowOfId_;

    void LayOutTables();
    void ListSheetRows();
    void SumChapters();
    void IndexSheetRows();
    bool IsChapterRow(int row) const;
    // Per data row 1..lastData: whether its 现金额 counts in the sums (Subjsje): not a chapter row,
    // not a row in the span of a unit-price row ("DJ", whose own amount stands for the span).
    std::vector<bool> CountedOnce(int lastData) const;
    // 现单价 and 现金额 of the row from AnalysedUnitPrice (rule W).
    void WriteAnalysis(int row);
    // Analyses the row and writes its result; nothing when the analysis failed.
    void AnalyseAndWrite(int row);
    // The chapter coefficients of a chapter row given to its rows up to the next chapter.
    void CopyChapterFactors(int chapterRow, int lastRow);
    // 恢复本项单价 on one row: coefficients emptied, 单价 and 金额 from a new analysis.
    bool RebaseRow(int row);
    // After 计算 or 恢复: the project computed, its log and total shown.
    void ShowComputedProject();
};

// Connects the window to its command: every opening loads a new window, modal over the main window.
void BindTotalPriceAdjustment(core::QfroadApp& app);

}  // namespace fees
