// The summary cost tables' frame, table 01 and table 04: the frame's edge cases over the builders,
// table 01's texts by kind, table 04's rate grid, and both on the sample budget after the
// calculation.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/paths.h"
#include "calc/project_calculation.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/sheet_layout.h"
#include "reports/bind_reports.h"
#include "reports/summary_table_frame.h"
#include "report_fixture.h"

namespace rtest {
namespace {

using Cells = std::map<int, std::string>;  // sheet column -> text
using Texts = std::vector<std::string>;

using core::AdjustState;
using core::EstimateAmount;
using core::Level1No;
using core::Level2No;
using core::Level3No;
using core::NormDataRecord;
using core::NormNo;
using core::Quantity;
using core::Remark;
using core::RowName;
using core::RowUnit;

// Text of the message box table 01 raises when its build fails. The tests announce it through
// ExpectExactMessage before the build, so the wording and punctuation here must match the
// builder's to the character.
constexpr const char* kFailure01 = "表1发生错误，请点击计算按钮后再预览或打印";

// Base fixture for tables 01, 04, 05 and 06. The constructor registers the report routines with
// the inherited registry before a test body runs; the tests then open a project, set state and
// tick boxes, call a builder on the window and read the result from VSFlexGrid1, the captions and
// state.report.
class SummaryTables : public ReportFixture {
protected:
    SummaryTables() { reports::RegisterReportWindowRoutines(registry); }

    // The rows are sparse: a test names just the columns it needs. They come below the sheet's
    // head row, so an empty list gives a sheet of that row alone. Tests that count messages in a
    // loop rely on each Project starting with no messages left from the previous pass.
    void Project(std::int16_t kind, const std::vector<Cells>& rows) {
        OpenWithRows(kind, rows);
    }
    void Tick(ui::CheckBox& box, bool on) { box.SetValue(on ? ui::CheckBox::Checked : ui::CheckBox::Unchecked); }
    // Reads one grid row as texts, with `to` inclusive: Row(2, 8, 8) gives a single text. The
    // defaults 0 to 9 cover the ten columns of table 01; the calls for narrower or wider tables
    // pass their own bounds.
    Texts Row(int row, int from = 0, int to = 9) const {
        Texts texts;
        for (int col = from; col <= to; ++col) texts.push_back(window->VSFlexGrid1.TextMatrix(row, col));
        return texts;
    }
    // Label1 holds the current sheet and the sheet count, Label3 the count alone, so comparing
    // both shows whether a build updated its paging or left it as it was.
    Texts Captions() const { return {window->Label1.Caption(), window->Label3.Caption()}; }
};

// A part row, a fee row and the total row of a budget: 第一部分 750 000 of 1 000 000.
std::vector<Cells> BudgetRows(const std::string& total = "1000000") {
    // The amounts are picked for easy shares of 1 000 000: 750 000 gives 75 and 10 000 gives 1,
    // while 60 and 40 fall on either side of the rounding to two decimals. The norm row and the
    // zero row are there to be left out. That leaves eight of the ten rows, which with the head
    // and the total line on top make a grid of 10 rows.
    return {
        {{RowName, " 第一部分  建筑安装工程费 "}, {EstimateAmount, "750000"}},
        {{Level1No, "一"}, {RowName, "临时工程"}, {RowUnit, "公路公里"}, {Quantity, "12.5/3.2"}, {EstimateAmount, "10000"}},
        {{Level1No, "1"}, {Level2No, "1"}, {RowName, "便道"}, {RowUnit, "km"}, {Quantity, "12.5"}, {EstimateAmount, "10000"}},
        {{Level3No, "1"}, {RowName, "便桥"}, {RowUnit, "m"}, {Quantity, "/3.2"}, {EstimateAmount, "10000"}},
        {{NormNo, "1002001"}, {RowName, "定额行"}, {EstimateAmount, "500"}},
        {{RowName, "零金额"}, {EstimateAmount, "0"}},
        {{RowName, "建设单位管理费"}, {AdjustState, "8"}, {NormDataRecord, "1,1.67    0.14"}, {EstimateAmount, "60"}},
        {{RowName, "工程监理费"}, {AdjustState, "8"}, {NormDataRecord, "1,2.5"}, {EstimateAmount, "40"}, {Remark, "不替换"}},
        {{RowName, "其他"}, {Quantity, ".5"}, {EstimateAmount, "60"}, {Remark, " 自有备注 "}},
        {{RowName, "公路基本造价"}, {EstimateAmount, total}},
    };
}

// ---- The frame ----

TEST(SummaryFrame, TheMemberTableAndTheSheetCounts) {
    // The count is a hard stop, so adding a summary table to the frame list means changing this
    // number too.
    ASSERT_EQ(reports::SummaryTableFrames().size(), 9u);
    const reports::SummaryTableFrame& t01 = reports::SummaryFrameOf("xd01bg");
    const reports::SummaryTableFrame& t35 = reports::SummaryFrameOf("xd35bg");
    const reports::SummaryTableFrame& t06 = reports::SummaryFrameOf("xd06bg");
    struct Case {
        const reports::SummaryTableFrame& frame;
        int rows;
        int sheets;
    };
    // The rows counted include the head. Table 01 holds 30 lines under it, so 31 rows fill one
    // sheet and 32 open a second; table 06 holds 27, so the step is from 28 to 29. A table 06 with
    // nothing but its head still counts as one sheet.
    for (const Case& c : {Case{t01, 2, 1}, Case{t01, 31, 1}, Case{t01, 32, 2}, Case{t35, 31, 1}, Case{t35, 32, 2},
                          Case{t06, 1, 1}, Case{t06, 28, 1}, Case{t06, 29, 2}}) {
        SCOPED_TRACE(std::string(c.frame.builder) + " rows " + std::to_string(c.rows));
        EXPECT_EQ(reports::SummarySheetCount(c.frame, c.rows), c.sheets);
    }
    EXPECT_EQ(reports::SummarySheetCount(reports::SummaryFrameOf("xd04bg"), 15), 1);
    // The second argument is the project kind as a number, the third the final accounts flag. With
    // the flag set, kind 1 is titled 总决算 here, in table 01 and in xd36bg alike.
    EXPECT_EQ(reports::SummaryTableTitle("xd01bg", 1, true), "总    决    算    表");
    EXPECT_EQ(reports::SummaryTableTitle("xd01bg", 6, false), "项 目 建 议 书 总 估 算 表");
    EXPECT_EQ(reports::SummaryTableTitle("xd35bg", 3, false), "各合同段工程量清单汇总表");
    EXPECT_EQ(reports::SummaryTableTitle("xd36bg", 1, true), "总决算人工、主要材料、机械台班数量汇总表");
}

TEST(SummaryFrame, TheNumberPassMasksAndLeadingZeros) {
    struct Case {
        const char* text;
        const char* mask;
        bool formatted;
        const char* want;
    };
    // Masks apply when formatted is set and round halves up: 0.125 becomes 0.13. A value that
    // rounds to zero, such as 0.001, is blanked rather than shown as 0.00. Without formatting a
    // missing leading zero is still added and the blank before it dropped (" .25" becomes 0.25),
    // while " 75" keeps its blank and "-.5" is left alone. A double quantity like 12.5/3.2 passes
    // through a mask unchanged.
    const Case cases[] = {
        {"9876.5", "#,###,###,##0", true, "9,877"},
        {"0.125", "##0.00", true, "0.13"},
        {"0.001", "##0.00", true, ""},
        {"0", "##0.00", false, ""},
        {" .25", "##0.00", false, "0.25"},
        {".5/3.2", "", true, "0.5"},
        {".5/3.2", "##0.00", false, "0.5"},
        {"12.5/3.2", "##0.00", true, "12.5/3.2"},
        {" 75", "##0.00", false, " 75"},
        {" 75", "##0.00", true, "75.00"},
        {"-.5", "##0.00", false, "-.5"},
        {"/3125", "", false, ""},
        {"abc", "##0.00", true, ""},
    };
    // The pass works on any grid, so a bare form and a grid of one head row and one cell are
    // enough; no project or report window is opened.
    ui::Form form("form");
    ui::Grid grid{form, "grid"};
    grid.SetRows(2);
    grid.SetCols(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.mask + (c.formatted ? " formatted" : ""));
        grid.SetTextMatrix(1, 0, c.text);
        // The pass covers rows 1 to 1 and takes a map from column to mask. It rewrites the cell in
        // place, which is why the text is set anew for each case.
        reports::NumberCellPass(grid, 1, 1, {{0, c.mask}}, c.formatted);
        EXPECT_EQ(grid.TextMatrix(1, 0), c.want);
    }
}

TEST_F(SummaryTables, EmptyBodiesAndSheetBoundaries) {
    struct Case {
        const char* what;
        std::int16_t kind;
        int bodyRows;  // positive head rows before the total row
        int gridRows;
        Texts captions;
    };
    // The grid rows are the body rows plus three: the head, the total line on top and the total
    // row itself. So 28 body rows give 31 grid rows and 29 give 32, the first count that needs a
    // second sheet. With no amounts the last row is not listed and just the head and the total
    // line remain.
    const Case cases[] = {
        {"a budget without any amount", core::Budget, 0, 2, {"第 1页  共 1页", "共 1 页"}},
        {"29 rows and the total: one full sheet", core::Budget, 28, 31, {"第 1页  共 1页", "共 1 页"}},
        {"one row more opens a second sheet", core::Budget, 29, 32, {"第 1页  共 2页", "共 2 页"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Cells> rows;
        for (int i = 0; i < c.bodyRows; ++i) rows.push_back({{RowName, "行"}, {EstimateAmount, "1"}});
        // The total of 0 raises no message in this case because no listed row has a share to
        // divide by it. With positive rows above it, the same total makes a budget's build fail.
        rows.push_back({{RowName, "公路基本造价"}, {EstimateAmount, c.bodyRows == 0 ? "0" : "100"}});
        Project(c.kind, rows);
        reports::xd01bg(*window);
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(window->VSFlexGrid1.Rows(), c.gridRows);
        EXPECT_EQ(Captions(), c.captions);
    }
    // A sheet of the head row alone: the head and an empty total line.
    Project(core::Estimate, {});
    // An estimate of this kind survives a sheet without rows; the two kinds that read their total
    // from the row before the last do not, as Table01OfEstimatesAndBills shows.
    reports::xd01bg(*window);
    EXPECT_EQ(window->VSFlexGrid1.Rows(), 2);
    EXPECT_EQ(Row(1), Texts(10, ""));
    EXPECT_EQ(state.report.SheetCount, 1);
}

TEST_F(SummaryTables, AFailureHalfWayKeepsTheRowsAndThePreviousCaptions) {
    // A budget whose total row holds 0: the first taken row fails at its share.
    Project(core::Budget, BudgetRows("0"));
    // Leaves the window as a finished table of three sheets would: SheetCount 3 and matching
    // captions. Without this known earlier state the checks below could not tell a kept caption
    // from a fresh one.
    reports::FinishTable(*window, 3);
    ui.ExpectExactMessage(kFailure01);
    reports::xd01bg(*window);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
    // The first taken row goes to grid row 2, since row 1 is reserved for the total line. Its name
    // was written before the division by the zero total, its share in column 8 was not, so a
    // failure leaves a partly filled line.
    EXPECT_EQ(window->VSFlexGrid1.TextMatrix(2, 3), "第一部分  建筑安装工程费");
    EXPECT_EQ(window->VSFlexGrid1.TextMatrix(2, 8), "");
    EXPECT_EQ(state.report.SheetCount, 3);
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 3页", "共 3 页"}));
    // The title is that of the new table although the paging still belongs to the previous one:
    // the two are not updated together when a build fails.
    EXPECT_EQ(window->Text7.Text(), "总    预    算    表");
}

// A summary table reaches the view of its grid in one notice, once it is built, and a failure's
// message comes after it: a view told of each column's alignment and row height as they were set
// measured every wrapped row of the table at each of them.
TEST_F(SummaryTables, TheViewHearsOfATableOnceItIsBuilt) {
    // Counts full resets apart from the finer notices, so that a single cell or layout notice
    // slipping out of the build is caught. It also records how many messages had been shown at the
    // moment of the reset, which fixes the order of the two.
    struct Heard : ui::GridObserver {
        int resets = 0, others = 0;
        std::size_t messagesAtReset = 0;
        const qftest::ScriptedUi* ui = nullptr;
        void CellsChanged(const ui::CellRange&) override { ++others; }
        void RowsInserted(int, int) override { ++others; }
        void RowsRemoved(int, int) override { ++others; }
        void LayoutChanged() override { ++others; }
        void CurrentChanged() override { ++others; }
        void EditStateChanged() override { ++others; }
        void Reset() override {
            ++resets;
            messagesAtReset = ui->Messages().size();
        }
    };
    for (const char* total : {"1000000", "0"}) {
        SCOPED_TRACE(total);
        Project(core::Budget, BudgetRows(total));
        const bool fails = std::string(total) == "0";
        if (fails) ui.ExpectExactMessage(kFailure01);
        Heard heard;
        heard.ui = &ui;
        // Attached after Project and just before the build, so notices from opening the sheet are
        // not counted.
        window->VSFlexGrid1.SetObserver(&heard);
        reports::xd01bg(*window);
        // Detached before `heard` goes out of scope at the end of the pass; the grid would
        // otherwise keep a pointer to a dead object.
        window->VSFlexGrid1.SetObserver(nullptr);
        EXPECT_EQ(heard.resets, 1);
        EXPECT_EQ(heard.others, 0);
        // Zero at the reset together with one message after a failed build proves that the view is
        // refreshed before the message box appears.
        EXPECT_EQ(heard.messagesAtReset, 0u);
        EXPECT_EQ(ui.Messages().size(), fails ? 1u : 0u);
        // Drawing must be switched on again on both paths; a failure that returned without
        // restoring it would leave the grid frozen.
        EXPECT_TRUE(window->VSFlexGrid1.Redraw());
    }
}

// ---- Table 01 ----

TEST_F(SummaryTables, Table01TitlesAndAmountHeadsByKind) {
    struct Case {
        std::int16_t kind;
        bool finalAccounts;
        const char* title;
        const char* head;
    };
    // The final accounts tick acts separately on the title and on the amount head. A budget
    // changes both, a bill of quantities changes the head but keeps the 预算 title, and an estimate
    // or a proposal ignores the tick.
    const Case cases[] = {
        {core::Budget, false, "总    预    算    表", "预算金额（元）"},
        {core::Budget, true, "总    决    算    表", "决算金额（元）"},
        {core::Estimate, true, "总    概    算    表", "概算金额（元）"},
        {core::BillOfQuantities, true, "总    预    算    表", "决算金额（元）"},
        {core::FeasibilityEstimate, false, "可行性研究报告总估算表", "估算金额（元）"},
        {core::ProjectProposal, true, "项 目 建 议 书 总 估 算 表", "估算金额（元）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Project(c.kind, BudgetRows());
        // Set for false as well as for true, so that no case inherits the tick of the case before
        // it.
        Tick(window->Check9, c.finalAccounts);
        reports::xd01bg(*window);
        EXPECT_EQ(window->Text7.Text(), c.title);
        // The title goes to two controls, Text7 and Label2. They agree here, but table 04 with its
        // English title lets them differ.
        EXPECT_EQ(window->Label2.Caption(), c.title);
        EXPECT_EQ(Row(0), (Texts{"项", "目", "节", "工程或费用名称", "单位", "数量", c.head, "技术经济指标",
                                 "各项费用比例（%）", "备    注"}));
        EXPECT_EQ(window->VSFlexGrid1.ColWidth(3), 3000);
        EXPECT_EQ(window->VSFlexGrid1.ColAlignment(3), ui::AlignLeftCenter);
    }
}

TEST_F(SummaryTables, Table01LinesOfABudget) {
    state.totals.OtherCostRate = 1.31;
    for (const bool formatted : {false, true}) {
        SCOPED_TRACE(formatted ? "格式化数据" : "plain");
        Project(core::Budget, BudgetRows());
        // Set again after Project, so the rate the remark shows is this one whatever opening a
        // project does to the totals. 1.31 differs from the 1.67 in the row's record, which proves
        // where the remark comes from.
        state.totals.OtherCostRate = 1.31;
        Tick(window->Check19, formatted);
        reports::xd01bg(*window);
        EXPECT_TRUE(ui.Messages().empty());
        ASSERT_EQ(window->VSFlexGrid1.Rows(), 10);
        // Unformatted shares of 1 and more keep a leading blank, the sign place of a positive
        // number, while smaller ones such as 0.01 have lost it to the added zero. The masks remove
        // the blank and fix two decimals.
        const std::string share75 = formatted ? "75.00" : " 75";
        const std::string share1 = formatted ? "1.00" : " 1";
        const std::string share100 = formatted ? "100.00" : " 100";
        const std::string amount10k = formatted ? "10,000" : "10000";
        // The total line stands at the top and repeats the last line of the grid; the comparison
        // of rows 9 and 1 at the end of the loop holds the two together.
        EXPECT_EQ(Row(1), (Texts{"", "", "", "公路基本造价", "", "", formatted ? "1,000,000" : "1000000", "",
                                 share100, ""}));
        // The outer blanks of the sheet's name are trimmed, the double blank inside it stays. A
        // row without a level number gets no indent.
        EXPECT_EQ(Row(2), (Texts{"", "", "", "第一部分  建筑安装工程费", "", "", formatted ? "750,000" : "750000",
                                 "", share75, ""}));
        // Names are indented by two blanks per level, and the deepest level number filled decides.
        // The indicator follows the form of the quantity: 10000 / 12.5 = 800 and 10000 / 3.2 =
        // 3125 give 800/3125, and a quantity of /3.2 gives /3125.
        EXPECT_EQ(Row(3), (Texts{"一", "", "", "  临时工程", "公路公里", "12.5/3.2", amount10k, "800/3125", share1, ""}));
        EXPECT_EQ(Row(4), (Texts{"1", "1", "", "    便道", "km", "12.5", amount10k, "800", share1, ""}));
        EXPECT_EQ(Row(5), (Texts{"", "", "1", "      便桥", "m", "/3.2", amount10k, "/3125", share1, ""}));
        // 60 of 1 000 000 is 0.006 % and shows 0.01; the tier's rate keeps its blank.
        EXPECT_EQ(Row(6, 3, 9), (Texts{"建设单位管理费", "", "", "60", "", "0.01", " 1.31"}));
        // 40 is 0.004 %: empty. The record's rate is not replaced by the row's remark.
        EXPECT_EQ(Row(7, 3, 9), (Texts{"工程监理费", "", "", "40", "", "", "2.5"}));
        // Share of 60: 10000 · 60 / 1000000 + 0.5 = 1.1, cut to 1, divided by 100 is 0.01; 40
        // gives 0.9, cut to 0, and stays blank. The indicator is 60 / 0.5 = 120. This row has no
        // record, so its own remark is shown, trimmed.
        EXPECT_EQ(Row(8, 3, 9), (Texts{"其他", "", "0.5", "60", "120", "0.01", "自有备注"}));
        EXPECT_EQ(Row(9, 3, 9), Row(1, 3, 9));
    }
}

TEST_F(SummaryTables, Table01OfEstimatesAndBills) {
    // A bill with a zero total: the indicator keeps its blank, the shares stay empty.
    Project(core::BillOfQuantities, {{{RowName, "第100章"}, {RowUnit, "km"}, {Quantity, "3.2"}, {core::ConstructionCost, "10000"}},
                                     {{RowName, "投标价"}, {core::ConstructionCost, "0"}}});
    reports::xd01bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    // A bill's amounts are read from ConstructionCost. The zero total row is not listed, so the
    // last line of the grid is the chapter's, and the total line on top repeats it. Unlike a
    // budget, a bill with a zero total builds without a message.
    ASSERT_EQ(window->VSFlexGrid1.Rows(), 3);
    EXPECT_EQ(Row(1, 3, 9), (Texts{"公路基本造价", "km", "3.2", "10000", " 3125", "", ""}));
    EXPECT_EQ(Row(2, 3, 9), Row(1, 3, 9));

    // Estimates take their total from the row before the last and copy the total line from there.
    for (const std::int16_t kind : {core::FeasibilityEstimate, core::ProjectProposal}) {
        SCOPED_TRACE(kind);
        Project(kind, {{{RowName, "第一部分"}, {EstimateAmount, "500"}},
                       {{RowName, "投资估算总金额"}, {EstimateAmount, "2000"}},
                       {{RowName, "平均每公路公里造价"}, {EstimateAmount, "400"}}});
        reports::xd01bg(*window);
        EXPECT_TRUE(ui.Messages().empty());
        ASSERT_EQ(window->VSFlexGrid1.Rows(), 5);
        // The total is 2000 from the second of three rows, so the shares are 100, 500 / 2000 = 25
        // and 400 / 2000 = 20. Taking the last row instead would divide by 400. The average row is
        // listed as an ordinary line.
        EXPECT_EQ(Row(1, 3, 9), (Texts{"投资估算总金额", "", "", "2000", "", " 100", ""}));
        EXPECT_EQ(Row(2, 8, 8), (Texts{" 25"}));
        EXPECT_EQ(Row(4, 3, 8), (Texts{"平均每公路公里造价", "", "", "400", "", " 20"}));

        // Only the head row: the total's row does not exist.
        Project(kind, {});
        // A marker value that no table here would produce, to show that the failed build does not
        // touch the count.
        state.report.SheetCount = 4;
        ui.ExpectExactMessage(kFailure01);
        reports::xd01bg(*window);
        EXPECT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(state.report.SheetCount, 4);
    }
}

// ---- Table 04 ----

TEST_F(SummaryTables, Table04ShowsTheRateTableAsStored) {
    // No rows are needed: table 04 reads the rates and class names from state, not from the sheet.
    Project(core::Budget, {});
    // The rates are one flat, 1-based list of 14 classes with 18 rates each, so rate k of class c
    // sits at (c - 1) · 18 + k and is shown in grid row c, column k + 1. Index 18 + 15 = 33 is
    // thus class 2, rate 15, at row 2, column 16. Clearing the list first leaves just the four
    // values set below, as a zero shows as an empty cell.
    for (int n = 1; n <= 252; ++n) state.rates.RateTable(n) = 0;
    state.rates.RateTable(1) = 0.5;           // class 1, 冬季
    state.rates.RateTable(8) = 7;             // class 1, composite, not the sum
    state.rates.RateTable(18 + 15) = 2.25;    // class 2, 现场经费 composite
    state.rates.RateTable(12 * 18 + 18) = 3;  // unnamed class 13, 间接费
    // The names cover the forms to be split: a number and blanks, a short text without a number,
    // an empty name and a number with a bracket. The number column does not depend on the text,
    // since "ab" still gets its 2, but an empty name blanks the number as well. The rates of such
    // a class are still shown.
    state.rates.FeeClassNames(1) = "1  人工土方";
    state.rates.FeeClassNames(2) = "ab";
    state.rates.FeeClassNames(13) = "";
    state.rates.FeeClassNames(14) = "14] 自定义类";
    for (const bool formatted : {false, true}) {
        SCOPED_TRACE(formatted ? "格式化数据" : "plain");
        Tick(window->Check19, formatted);
        reports::xd04bg(*window);
        EXPECT_TRUE(ui.Messages().empty());
        const ui::Grid& grid = window->VSFlexGrid1;
        ASSERT_EQ(grid.Rows(), 15);
        ASSERT_EQ(grid.Cols(), 20);
        EXPECT_EQ(Row(1, 0, 3), (Texts{"1", "人工土方", formatted ? "0.500" : "0.5", ""}));
        // The composite is shown as stored: 7, although the one other rate of its group in this
        // class is 0.5. The table does not add up the rates.
        EXPECT_EQ(grid.TextMatrix(1, 9), formatted ? "7.000" : "7");
        EXPECT_EQ(Row(2, 0, 2), (Texts{"2", "ab", ""}));
        EXPECT_EQ(grid.TextMatrix(2, 16), formatted ? "2.250" : "2.25");
        EXPECT_EQ(Row(13, 0, 1), (Texts{"", ""}));
        EXPECT_EQ(grid.TextMatrix(13, 19), formatted ? "3.000" : "3");
        EXPECT_EQ(Row(14, 0, 1), (Texts{"14", "自定义类"}));
        EXPECT_EQ(grid.TextMatrix(0, 1), "项        目");
        EXPECT_EQ(grid.TextMatrix(0, 2), "冬  季\r\n施  工\r\n增加费");
        EXPECT_EQ(grid.TextMatrix(0, 9), "综  合\r\n\r\n费  率");
        // The composite columns have a back colour of their own in the body, but not in the head
        // row; column 15 next to one has the ordinary colour.
        EXPECT_EQ(grid.CellBackColor(5, 16), 0x00C0FFC0u);
        EXPECT_EQ(grid.CellBackColor(5, 15), grid.CellBackColor(5, 10));
        EXPECT_NE(grid.CellBackColor(0, 9), 0x00C0FFC0u);
        EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));
    }
    // The English title goes to ReportTitle only, and never for a feasibility estimate.
    Tick(window->Check18, true);
    reports::xd04bg(*window);
    EXPECT_EQ(window->Text7.Text(), "Computation List of Other Direct Cost,Site Cost and Fee");
    EXPECT_EQ(window->Label2.Caption(), "其他直接费、现场经费及间接费综合费率计算表");
    // The kind is changed in place while Check18 stays ticked, so the Chinese title below shows
    // that the kind outweighs the tick.
    state.identity.ProjectKind = core::FeasibilityEstimate;
    reports::xd04bg(*window);
    EXPECT_EQ(window->Text7.Text(), "可行性研究报告其他直接费及间接费综合费率计算表");
}

// ---- Tables 05 and 06 ----

using core::RowId;
using core::UnitPrice;

// Builds a fee row for tables 05 and 06, which pick their rows by RowId and not by position; the
// tests can therefore list a few ids without filling the gaps. The amount is given as text and is
// not computed from the record.
Cells Reserved(const char* id, const char* l1, const char* l2, const char* name, const char* amount = "",
               const char* adjust = "", const char* record = "") {
    Cells cells{{RowId, id}, {Level1No, l1}, {Level2No, l2}, {RowName, name}, {EstimateAmount, amount}};
    // Adjustment and record are set only when not empty, so a row without them looks untouched.
    // The arguments must not be null, because the first character is read.
    if (*adjust) cells[AdjustState] = adjust;
    if (*record) cells[NormDataRecord] = record;
    return cells;
}

// Groups of five fields for n items, then 合计.
std::string ItemList(int n) {
    // For n = 2 the record is "3,件1,个,1,2,2,件2,个,1,2,2,合计,, 4": the method 3, then name, unit,
    // quantity, price and amount per item, then the closing 合计 with the sum. The reader finds the
    // end of the list by that word.
    std::string record = "3";
    for (int i = 1; i <= n; ++i) record += ",件" + std::to_string(i) + ",个,1,2,2";
    return record + ",合计,, " + std::to_string(2 * n);
}

TEST_F(SummaryTables, Table05ByMethod) {
    // Apart from the part row 5, which table 05 leaves out, each row shows one case. The record's
    // first field selects the method: 1 a rate, 2 a fixed amount, 3 an item list, 6 a formula. Row
    // 6 has a record but no adjustment state, so the record is ignored and its own quantity and
    // price are shown.
    std::vector<Cells> rows = {
        Reserved("5", "", "", "第二部分  设备及工具、器具购置费", "1000"),
        Reserved("6", "一", "", " 设备购置 ", "1000", "", "2,99"),
        Reserved("7", "", "1", " 需安装的设备", "7.5", "8", "1,1.5"),
        Reserved("8", "", "2", "不需安装的设备", ".5", "8", "2,.5"),
        Reserved("9", "二", "", "工具、器具购置", "200", "8", "6,100*2"),
        Reserved("10", "三", "", "办公及生活用家具购置", "5", "9", "3,桌子,0.5t,1,5,0.00,合计,, 5"),
    };
    rows[1][Quantity] = "2";
    rows[1][UnitPrice] = "500";
    rows[1][RowUnit] = " 台 ";
    rows[4][RowUnit] = "套";
    rows[4][Quantity] = "1";
    rows[4][UnitPrice] = "200";
    Project(core::Budget, rows);
    // The third decimal is deliberate: the table shows this base rounded to 500.13 in the quantity
    // column.
    state.totals.NormInstallationCopy = 500.126;
    reports::xd05bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(window->VSFlexGrid1.Rows(), 7);
    EXPECT_EQ(window->Text7.Text(), "设备、工具、器具购置费计算表");
    EXPECT_EQ(Row(0, 0, 6), (Texts{"序号", "设备、工具、器具规格名称", "单 位", "数 量", "单价（元）", "金额（元）", "说  明"}));
    EXPECT_EQ(Row(1, 0, 6), (Texts{"一", "设备购置", "台", "2", "500", "1000", ""}));
    // A rate row shows the base as quantity and the rate as price. A fixed amount shows one 元 at
    // that price, and a formula keeps the row's own quantity and price and says so in the remark.
    EXPECT_EQ(Row(2, 0, 6), (Texts{"1", " 需安装的设备", "元", "500.13", "×1.5%", "7.5", "1.5"}));
    EXPECT_EQ(Row(3, 0, 6), (Texts{"2", "不需安装的设备", "元", "1", "0.5", "0.5", ""}));
    EXPECT_EQ(Row(4, 0, 6), (Texts{"二", "工具、器具购置", "套", "1", "200", "200", "自定义计算式"}));
    EXPECT_EQ(Row(5, 0, 6), (Texts{"三", "办公及生活用家具购置", "", "", "", "5", ""}));
    EXPECT_EQ(Row(6, 0, 6), (Texts{"(1).", "  桌子", "0.5", "1", "5", "0.00", ""}));

    // A feasibility estimate lists the other-cost setting of its row 6.
    Project(core::FeasibilityEstimate, {Reserved("6", "一", "", "设备购置", "12", "8", "2,12")});
    reports::xd05bg(*window);
    EXPECT_EQ(window->Text7.Text(), "可行性研究报告设备、工具、器具购置费计算表");
    EXPECT_EQ(Row(1, 0, 5), (Texts{"一", "设备购置", "元", "1", "12", "12"}));
}

TEST_F(SummaryTables, OtherCostTablesCountTheirSheetsAndFailOnAnOpenList) {
    // The fee row takes one line itself, so 26 items make 27 lines and fill a sheet, and the 27th
    // item opens the second.
    for (const auto& [items, sheets] : {std::pair{26, 1}, std::pair{27, 2}}) {
        SCOPED_TRACE(items);
        Project(core::Budget, {Reserved("10", "三", "", "家具", "1", "9", ItemList(items).c_str())});
        reports::xd05bg(*window);
        EXPECT_EQ(window->VSFlexGrid1.Rows(), items + 2);
        EXPECT_EQ(state.report.SheetCount, sheets);
        reports::xd06bg(*window);  // row 10 is not one of 06's rows
        EXPECT_EQ(window->VSFlexGrid1.Rows(), 1);
        EXPECT_EQ(state.report.SheetCount, 1);
    }
    // No 合计 before field 200: the item lines written stay, the counts stay.
    std::string open = "3";
    // Fifty groups of five give 250 fields, enough to run past the limit of 200 without ever
    // meeting 合计.
    for (int i = 0; i < 50; ++i) open += ",a,b,c,d,e";
    Project(core::Budget, {Reserved("12", "一", "", "土地", "1", "9", open.c_str())});
    state.report.SheetCount = 5;
    ui.ExpectExactMessage("表06发生错误，请点击计算按钮后再预览或打印");
    reports::xd06bg(*window);
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(state.report.SheetCount, 5);
    // Forty items use up the 200 fields. They stand in rows 2 to 41 below the fee row, so row 41
    // is item 40 and row 42 is empty. The grid stays at 100 rows, as the failed build never cuts
    // it to the lines used.
    EXPECT_EQ(window->VSFlexGrid1.Rows(), 100);
    EXPECT_EQ(Row(41, 0, 1), (Texts{"(40).", "  a(b)"}));
    EXPECT_EQ(window->VSFlexGrid1.TextMatrix(42, 0), "");
}

class Table06 : public SummaryTables {
protected:
    // Each base has a different value, so the number in a printed formula tells which total the
    // builder took. The tests call this after Project, once the state of the new project is in
    // place.
    void Totals() {
        state.totals.NormInstallationCopy = 500.126;
        state.totals.TotalInstallation = 1000;
        state.totals.TotalPartOne = 40000;
        state.totals.SelectedAmountTotal = 50000;
        state.totals.PartOneAmountTotal = 30000;
        state.totals.OtherCostRate = 1.67;
    }
};

TEST_F(Table06, EveryMethodOfABudget) {
    std::vector<Cells> rows = {
        Reserved("11", "", "", "第三部分  工程建设其他费用", "10000"),
        Reserved("12", "一", "", "土地、青苗等补偿费和安置补助费", "5000", "9", "3,征地,亩,2,2500,5000,合计,, 5000"),
        Reserved("13", "二", "", "建设单位管理费", "3000"),
        Reserved("14", "", "1", "建设单位管理费", "835.2", "8", "1,1.67    0.14"),
        Reserved("15", "", "2", "工程质量监督费", "7.5", "8", "1,1.5"),
        Reserved("16", "", "3", "工程监理费", "1234.5", "8", "2,1234.5"),
        Reserved("17", "", "4", "定额编制管理费", "5100", "8", "6,[12,17]*1.02"),
        Reserved("18", "", "5", "设计文件审查费"),
        Reserved("19", "三", "", "研究试验费", "999.7"),
        Reserved("20", "四", "", "勘察设计费"),
        Reserved("21", "五", "", "施工机构迁移费"),
        Reserved("22", "六", "", "供电贴费"),
        Reserved("23", "七", "", "大型专用机械设备购置费", "100"),
        Reserved("24", "八", "", "固定资产投资方向调节税", "200.5"),
        Reserved("25", "九", "", "建设期贷款利息", "300"),
        Reserved("26", "", "", "第一、二、三部分  费用合计", "50000"),
        Reserved("27", "", "", "预留费用", "1665"),
        Reserved("28", "", "1", "工程造价增涨预留费", "777", "8", "1, 5 , 3 "),
        Reserved("29", "", "2", "预备费", "888", "8", "1,3,1"),
        Reserved("30", "", "", "概（预）算总金额", "60000"),
        Reserved("31", "", "", "其中：回收金额", "0"),
        Reserved("32", "", "", "公路基本造价", "60000"),
    };
    Project(core::Budget, rows);
    Totals();
    reports::xd06bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    const ui::Grid& grid = window->VSFlexGrid1;
    // Of the 22 rows, four have no amount and two more are left out, which leaves 16; the single
    // item of row 12 and the head make 18.
    ASSERT_EQ(grid.Rows(), 18);  // 回收金额 0 and 公路基本造价 are not listed
    EXPECT_EQ(window->Text7.Text(), "工程建设其他费用及回收金额计算表");
    EXPECT_EQ(Row(0, 0, 4), (Texts{"序号", "费用名称及回收金额项目", "说 明 及 计 算 式", "金 额（元）", "备  注"}));
    const std::vector<Texts> want = {
        {"", "第三部分  工程建设其他费用", "", "10000", ""},
        {"一", "土地、青苗等补偿费和安置补助费", "", "5000", ""},
        {"(1).", "  征地(亩)", "2×2500", "5000", ""},
        {"二", "建设单位管理费", "", "3000", ""},
        {"1", "建设单位管理费", "500.13×[1.67%]", "835.2", "部颁累进办法计算"},
        {"2", "工程质量监督费", "500.13×1.5%", "7.5", ""},
        {"3", "工程监理费", "", "1234.5", ""},
        {"4", "定额编制管理费", "5000×1.02", "5100", "自定义计算式"},
        {"三", "研究试验费", "", "999.7", ""},
        {"七", "大型专用机械设备购置费", "", "100", ""},
        {"八", "固定资产投资方向调节税", "", "200.5", ""},
        {"九", "建设期贷款利息", "", "300", ""},
        {"", "第一、二、三部分  费用合计", "", "50000", ""},
        {"", "预留费用", "", "1665", ""},
        {"1", "工程造价增涨预留费", "40000×[(1+5%)^(3-1)-1]", "777", "部颁办法计算"},
        {"2", "预备费", "(50000-100-200.5-300)×3%", "888",
         "第一、二、三部分费用之和（扣除大型设备购置费、固定资产调节税和建设期利息）乘费率"},
        {"", "概（预）算总金额", "", "60000", ""},
    };
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(Row(static_cast<int>(i) + 1, 0, 4), want[i]);
    }
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));

    // 格式化数据 masks the amounts to whole yuan.
    Tick(window->Check19, true);
    reports::xd06bg(*window);
    // Row 9 holds 999.7 and row 6 holds 7.5, so both also check the rounding, the first with a
    // carry into the thousands.
    EXPECT_EQ(grid.TextMatrix(9, 3), "1,000");
    EXPECT_EQ(grid.TextMatrix(6, 3), "8");
    EXPECT_EQ(grid.TextMatrix(1, 3), "10,000");
}

TEST_F(Table06, TheBasesOfBracketsContingencyAndProposals) {
    // The user's brackets on [08] by their name, and 预备费 on part one's direct and indirect costs.
    Project(core::Estimate, {Reserved("14", "", "1", "建设单位管理费", "600", "8", "1,888"),
                             Reserved("29", "", "2", "预备费", "900", "8", "1,3,3")});
    Totals();
    // The name of the bracket table decides the base: this one takes part one's 40000, the
    // domestic name further down takes 500.126. The rate in the formula is the 1.67 from the
    // totals in both cases, not the 888 of the record.
    state.otherCosts.BracketName = "建筑安装工程费";
    reports::xd06bg(*window);
    EXPECT_EQ(Row(1, 2, 4), (Texts{"40000×[1.67%]", "600", "自定义累进办法计算"}));
    EXPECT_EQ(Row(2, 2, 4), (Texts{"30000×3%", "900", "直接工程费与间接费之和乘费率"}));
    state.otherCosts.BracketName = "定额建安费国内";
    reports::xd06bg(*window);
    EXPECT_EQ(Row(1, 2, 2), (Texts{"500.13×[1.67%]"}));

    // A feasibility estimate lists from its row 9 and names its column 1 without 回收金额.
    Project(core::FeasibilityEstimate, {Reserved("9", "", "", "第三部分  工程建设其他费用", "70"),
                                        Reserved("11", "", "1", "土地、青苗等补偿", "70", "8", "2,70"),
                                        Reserved("30", "", "", "投资估算总金额", "70")});
    Totals();
    reports::xd06bg(*window);
    EXPECT_EQ(window->Text7.Text(), "可行性研究报告工程建设其他费用计算表");
    // The head and the rows 9 and 11; row 30 has an amount of 70 too but is not listed.
    EXPECT_EQ(window->VSFlexGrid1.Rows(), 3);
    EXPECT_EQ(Row(0, 1, 1), (Texts{"费用名称项目"}));
    EXPECT_EQ(Row(2, 0, 4), (Texts{"1", "土地、青苗等补偿", "", "70", ""}));

    // A proposal prices its rows 10 to 13 on [06] and the others on [07]; its contingency deducts
    // the rows 7, 6 and 5 above it, not 新增加费用项目.
    Project(core::ProjectProposal, {
                                       Reserved("10", "", "2", "工程质量监督费", "5", "8", "1,1"),
                                       Reserved("14", "四", "", "研究试验费", "20", "8", "1,2"),
                                       Reserved("17", "七", "", "大型专用机械设备购置费", "1"),
                                       Reserved("18", "八", "", "固定资产投资方向调节税", "2"),
                                       Reserved("19", "九", "", "建设期贷款利息", "3"),
                                       Reserved("20", "十一", "", "新增加费用项目(作预备费基数)", "4"),
                                       Reserved("21", "", "", "第一、二、三部分  费用合计", "9"),
                                       Reserved("22", "", "", "预留费用", "9"),
                                       Reserved("23", "", "1", "工程造价增涨预留费"),
                                       Reserved("24", "", "2", "预备费", "9", "8", "1,10,1"),
                                   });
    Totals();
    reports::xd06bg(*window);
    EXPECT_EQ(window->Text7.Text(), "项目建议书设备、工具、器具与工程建设其他费用计算表");
    EXPECT_EQ(window->VSFlexGrid1.TextMatrix(0, 1), "费用名称项目");
    EXPECT_EQ(Row(1, 1, 3), (Texts{"工程质量监督费", "500.13×1%", "5"}));
    EXPECT_EQ(Row(2, 1, 3), (Texts{"研究试验费", "1000×2%", "20"}));
    // The deductions 1, 2 and 3 are the amounts of rows 17, 18 and 19, seven, six and five rows
    // above 24. Row 20 holds 4, so including it by mistake would show in the formula.
    EXPECT_EQ(Row(9, 1, 3), (Texts{"预备费", "(50000-1-2-3)×10%", "9"}));
}

}  // namespace
}  // namespace rtest

namespace rtest {
namespace {

class SummaryTablesOfTheSample : public SummaryTables {
protected:
    // The sample budget as the file tree opens it, computed as F5 computes it.
    void OpenSampleBudget() { OpenSample("示例预算.ggy", core::Budget); }
};

// The sample budget computes to 公路基本造价 4 854 609.62 on 定额建筑安装工程费 3 922 023.965 (392.2
// 万元, the first tier of the domestic table, 1.67 %) and 费用合计 4 713 213.226; the lines below follow
// from its sheet by the tables' rules: indicator amount / 3.2 公路公里 (or the row's own quantity),
// share Int(10000 · amount / total + 0.5) / 100, remarks from the records, 06's rates on [06].
TEST_F(SummaryTablesOfTheSample, Tables01And06OfTheSampleBudget) {
    OpenSampleBudget();
    // Checked first and as a hard stop: if the calculation gives another total, the test ends here
    // instead of reporting many wrong table lines.
    ASSERT_EQ(sheet.Text(sheet.Rows() - 1, EstimateAmount), "4854609.62");

    reports::xd01bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    const ui::Grid& grid = window->VSFlexGrid1;
    ASSERT_EQ(grid.Rows(), 36);
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 2页", "共 2 页"}));
    // Selected lines by grid row. Row 2 as an example: 4579080.01 / 3.2 rounds to 1430962.5, and
    // its share of 4854609.62 is 94.32. Remarks keep the text of their source, so .15 stays
    // without a leading zero.
    const std::map<int, Texts> lines01 = {
        {1, {"", "", "", "公路基本造价", "元", "", "4854609.62", "", " 100", ""}},
        {2, {"", "", "", "第一部分  建筑安装工程费", "公路公里", "3.2", "4579080.01", "1430962.5", " 94.32", ""}},
        {3, {"一", "", "", "  临时工程", "公路公里", "3.2", "22433.03", "7010.32", "0.46", ""}},
        {4, {"", "1", "", "    临时道路", "km", "1.5", "22433.03", "14955.35", "0.46", ""}},
        {7, {"", "", "1", "      挖土方", "m3", "42000", "385072.36", "9.17", " 7.93", ""}},
        {28, {"", "1", "", "    建设单位管理费", "公路公里", "3.2", "65497.80", "20468.06", " 1.35", " 1.67"}},
        {29, {"", "2", "", "    工程质量监督费", "公路公里", "3.2", "5883.04", "1838.45", "0.12", ".15"}},
        {30, {"", "3", "", "    工程监理费", "公路公里", "3.2", "62752.38", "19610.12", " 1.29", "1.6"}},
        {32, {"", "", "", "预留费用", "元", "", "141396.40", "", " 2.91", ""}},
        {33, {"", "2", "", "    预备费", "元", "", "141396.40", "", " 2.91", "3"}},
        {34, {"", "", "", "概（预）算总金额", "元", "", "4854609.62", "", " 100", ""}},
        {35, {"", "", "", "公路基本造价", "元", "", "4854609.62", "", " 100", ""}},
    };
    for (const auto& [row, want] : lines01) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Row(row), want);
    }
    Tick(window->Check19, true);
    reports::xd01bg(*window);
    // Formatting masks amounts and shares but leaves the indicator and the remark as they were.
    EXPECT_EQ(Row(2, 6, 8), (Texts{"4,579,080", "1430962.5", "94.32"}));
    EXPECT_EQ(Row(3, 6, 8), (Texts{"22,433", "7010.32", "0.46"}));
    EXPECT_EQ(Row(28, 6, 9), (Texts{"65,498", "20468.06", "1.35", " 1.67"}));
    // Unticked before table 06 is built, because the same box would mask its amounts to whole
    // numbers.
    Tick(window->Check19, false);

    reports::xd06bg(*window);
    EXPECT_TRUE(ui.Messages().empty());
    // The same grid now holds table 06. The formulas show their bases to two decimals, 3922023.965
    // as 3922023.97, while the amounts are the sheet's texts. The contingency's three deducted
    // rows have no amounts here and are written as 0.
    const std::vector<Texts> lines06 = {
        {"", "第三部分  工程建设其他费用", "", "134133.22", ""},
        {"二", "建设单位管理费", "", "134133.22", ""},
        {"1", "建设单位管理费", "3922023.97×[1.67%]", "65497.80", "部颁累进办法计算"},
        {"2", "工程质量监督费", "3922023.97×.15%", "5883.04", ""},
        {"3", "工程监理费", "3922023.97×1.6%", "62752.38", ""},
        {"", "第一、二、三部分  费用合计", "", "4713213.23", ""},
        {"", "预留费用", "", "141396.4", ""},
        {"2", "预备费", "(4713213.23-0-0-0)×3%", "141396.40",
         "第一、二、三部分费用之和（扣除大型设备购置费、固定资产调节税和建设期利息）乘费率"},
        {"", "概（预）算总金额", "", "4854609.62", ""},
    };
    ASSERT_EQ(grid.Rows(), static_cast<int>(lines06.size()) + 1);
    for (std::size_t i = 0; i < lines06.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(Row(static_cast<int>(i) + 1, 0, 4), lines06[i]);
    }
}

TEST_F(SummaryTablesOfTheSample, Table04OfTheSampleBudget) {
    OpenSampleBudget();
    // Class 1 of the sample: 雨季 0.2, 行车干扰 0.74, 施工辅助 0.89, their composite 1.83, ...
    const Texts plain = {"1", "人工土方", "", "0.2", "", "", "", "0.74", "0.89", "1.83", "1.57",
                         "3.06", "0.32", "0.1", "", "0.23", "5.28", "3.36", "0.23", "3.59"};
    // The mask gives three decimals and leaves the empty cells empty. In this sample the stored
    // composites equal their groups: 0.2 + 0.74 + 0.89 = 1.83, 1.57 + 3.06 + 0.32 + 0.1 + 0.23 =
    // 5.28 and 3.36 + 0.23 = 3.59.
    const Texts masked = {"1", "人工土方", "", "0.200", "", "", "", "0.740", "0.890", "1.830", "1.570",
                          "3.060", "0.320", "0.100", "", "0.230", "5.280", "3.360", "0.230", "3.590"};
    for (const bool formatted : {false, true}) {
        SCOPED_TRACE(formatted);
        Tick(window->Check19, formatted);
        reports::xd04bg(*window);
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(Row(1, 0, 19), formatted ? masked : plain);
        EXPECT_EQ(Row(8, 0, 1), (Texts{"8", "构造物Ⅰ"}));
    }
}

}  // namespace
}  // namespace rtest
