// 附04, the raw-data check: the project sheet's rows as entered, with the rules of each row applied
// in order, the quantities tidied, and the two attribute lines at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/paths.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/sheet_layout.h"
#include "reports/bind_reports.h"
#include "report_fixture.h"

namespace rtest {
namespace {

using Cells = std::map<int, const char*>;  // sheet column -> text

// Each test lays its cases as consecutive sheet rows, builds the table once and reads the grid
// back. Row 0 is the head in both the sheet and the grid, so case i sits in sheet row i + 1 and
// comes out in grid row i + 1.
class RawDataCheck : public ReportFixture {
protected:
    // The base constructor has already put a recording builder under each table name, so this
    // registration has to run after it. Without it the tests would read the recorder's small grid
    // instead of the real table.
    RawDataCheck() { reports::RegisterReportWindowRoutines(registry); }

    // A project of the kind whose sheet holds the rows below its heads.
    void Project(std::int16_t kind, const std::vector<Cells>& rows) {
        // Opens the window first and lays the rows afterwards. The cells below the heads are
        // emptied in between, so a column that a case does not name reads as empty.
        OpenWithRows(kind, rows);
    }
    // Needs an open window, so Project or OpenWindow must have run before. The builder works on
    // the sheet and state as they are at this moment, so a test sets its values first.
    void Build() { Choose("附04  原始数据核对表"); }
    // Columns 6, 8 and 9 of a grid row: quantity, adjustment, norm book.
    std::vector<std::string> Checked(int row) const {
        const ui::Grid& grid = window->VSFlexGrid1;
        return {grid.TextMatrix(row, 6), grid.TextMatrix(row, 8), grid.TextMatrix(row, 9)};
    }
};

using core::AdjustNote;
using core::AdjustState;
using core::NormDataRecord;
using core::NormLibrary;
using core::NormNo;
using core::NormUnitSize;
using core::Quantity;
using core::QuantityFormula;
using core::RowId;

TEST_F(RawDataCheck, EveryRuleOfABudgetRowInItsOrder) {
    struct Case {
        const char* what;
        Cells cells;
        std::vector<std::string> shown;  // columns 6, 8, 9
    };
    // The province is the third and fourth digit of the norm number: 2216001 gives 16 and 北京,
    // 3212004 gives 12 and 甘肃, and 2220001 gives 20, which has no name, so the trimmed 各省 stays.
    // For the fee rows, ids 5 and 31 lie inside the range whose state 8 or 9 is replaced by the
    // record, while 3 and 32 lie just outside it and keep the bare state.
    const std::vector<Case> cases = {
        {"a quantity of exactly 0 is emptied", {{Quantity, "0"}}, {"", "", ""}},
        {"0 with a formula keeps its text", {{Quantity, "0"}, {QuantityFormula, " a*0 "}}, {"0=a*0", "", ""}},
        {".25 gets its zero", {{Quantity, ".25"}}, {"0.25", "", ""}},
        {"0.50 is written 0.5", {{Quantity, "0.50"}}, {"0.5", "", ""}},
        {"0.5 with a formula", {{Quantity, "0.5"}, {QuantityFormula, "2*0.25"}}, {"0.5=2*0.25", "", ""}},
        {"a unit-price row, its formula not shown",
         {{Quantity, "2"}, {NormLibrary, "150.5"}, {AdjustState, "DJ"}, {QuantityFormula, "1+1"}},
         {"2×150.5", "数量×单价", ""}},
        {"a unit price below 1 keeps the price behind the quantity",
         {{Quantity, ".5"}, {NormLibrary, "10"}, {AdjustState, "DJ"}}, {"0.5×10", "数量×单价", ""}},
        {"province 16", {{NormNo, "2216001"}, {NormLibrary, "各省"}}, {"", "", "北京"}},
        {"province 20 has no entry", {{NormNo, "2220001"}, {NormLibrary, " 各省 "}}, {"", "", "各省"}},
        {"province 12", {{NormNo, "3212004"}, {NormLibrary, "各省"}}, {"", "", "甘肃"}},
        {"a norm row shows its trimmed note", {{NormNo, "1010001"}, {AdjustState, "换"}, {AdjustNote, " 人工×1.2 "}},
         {"", "人工×1.2", ""}},
        {"a norm row without a note", {{NormNo, "1010002"}, {AdjustState, "换"}}, {"", "", ""}},
        {"fee row 5, empty state", {{RowId, "5"}, {AdjustState, ""}, {NormLibrary, "x"}}, {"", "", "x"}},
        {"fee row 6, state 0", {{RowId, "6"}, {AdjustState, "0"}}, {"", "", ""}},
        {"fee row 7, state 8", {{RowId, "7"}, {AdjustState, "8"}, {NormDataRecord, "8,1,2.5"}}, {"", "8,1,2.5", "已设置"}},
        {"fee row 31, state 9", {{RowId, "31"}, {AdjustState, "9"}, {NormDataRecord, "9,a"}}, {"", "9,a", "已设置"}},
        {"row 3 keeps its state", {{RowId, "3"}, {AdjustState, "0"}}, {"", "0", ""}},
        {"row 32 keeps its state", {{RowId, "32"}, {AdjustState, "8"}}, {"", "8", ""}},
        {"a heading's total adjustment is no budget's", {{NormUnitSize, "0.95"}}, {"", "", ""}},
    };
    std::vector<Cells> rows;
    for (const Case& c : cases) rows.push_back(c.cells);
    // One row more than the cases, so it lands in grid row cases.size() + 1. Its padded name shows
    // that names are trimmed, and its other two cells show which grid columns the number and the
    // fee class go to.
    rows.push_back({{core::RowName, "  挖土方  "}, {core::Level1No, "一"}, {core::FeeClassText, "1"}});
    Project(core::Budget, rows);
    // The formula rule is for body rows only. With a text in the head cell of the formula column,
    // the head of column 6 must still read 数量, with no equals sign and formula behind it.
    sheet.SetText(0, QuantityFormula, "公式");
    // A value the builder would not arrive at by itself, so that the check further down can tell
    // an untouched current sheet from one set back to 1.
    state.report.CurrentSheet = 3;
    Build();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(Checked(static_cast<int>(i) + 1), cases[i].shown);
    }
    const ui::Grid& grid = window->VSFlexGrid1;
    const int last = static_cast<int>(cases.size()) + 1;
    EXPECT_EQ(grid.TextMatrix(last, 3), "挖土方");
    EXPECT_EQ(grid.TextMatrix(last, 0), "一");
    EXPECT_EQ(grid.TextMatrix(last, 7), "1");
    std::vector<std::string> heads;
    for (int col = 0; col < 10; ++col) heads.push_back(grid.TextMatrix(0, col));
    EXPECT_EQ(heads, (std::vector<std::string>{"项号", "目号", "节号", "项目节或细目名称", "定额号", "单位", "数量", "费率号",
                                               "调整情况", "定额情况"}));
    EXPECT_EQ(state.report.CurrentSheet, 3) << "the builder leaves the current sheet";
    EXPECT_EQ(window->Text7.Text(), "原 始 数 据 核 对 表");
    EXPECT_EQ(window->Label2.Caption(), "原 始 数 据 核 对 表");
    // A failing build reports itself through a message, so an empty list shows that the builder
    // ran to its end.
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(RawDataCheck, TheHeadingsAndFeeRowsOfABillOfQuantities) {
    struct Case {
        const char* what;
        Cells cells;
        std::vector<std::string> shown;
    };
    // A text led by 3322 holds three factors in the order labour, material, machine, and a 0 or an
    // empty place counts as 1: 3322，2，，.9 gives 2, 1 and .9. Any other text is shown as a single
    // factor. An insurance state wins over the factor text, and a norm row shows its note instead.
    // Unlike a budget, a bill keeps the states 0 and 8 on the rows tried here.
    const std::vector<Case> cases = {
        {"the three factors, 0 read as 1", {{NormUnitSize, "3322,1.05,0,1.1"}}, {"", "总价调整：[工=1.05] [料=1] [机=1.1]", ""}},
        {"the full-width comma", {{NormUnitSize, "3322，2，，.9"}}, {"", "总价调整：[工=2] [料=1] [机=.9]", ""}},
        {"one factor below 1", {{NormUnitSize, "0.95"}}, {"", "总价调整：[0.95]", ""}},
        {"one factor of 1 or more", {{NormUnitSize, "1.2"}}, {"", "总价调整：[1.2]", ""}},
        {"a fee row marked 8 keeps its mark", {{AdjustState, "8"}, {RowId, "5"}}, {"", "8", ""}},
        {"a fee row's item list", {{AdjustState, "9"}, {NormDataRecord, "9,清单"}}, {"", "9,清单", "已设置"}},
        {"insurance 8001", {{AdjustState, "8001"}}, {"", "保险费", ""}},
        {"insurance 8002 over a factor", {{AdjustState, "8002"}, {NormUnitSize, "1.1"}}, {"", "保险费", ""}},
        {"a reserved row of a bill keeps state 0", {{AdjustState, "0"}, {RowId, "6"}}, {"", "0", ""}},
        {"a norm row's factor text is no heading's",
         {{NormNo, "1010001"}, {NormUnitSize, "3322,2,2,2"}, {AdjustNote, "调"}}, {"", "调", ""}},
    };
    std::vector<Cells> rows;
    for (const Case& c : cases) rows.push_back(c.cells);
    Project(core::BillOfQuantities, rows);
    Build();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(Checked(static_cast<int>(i) + 1), cases[i].shown);
    }
    EXPECT_EQ(window->VSFlexGrid1.TextMatrix(0, 0), "章号");
    EXPECT_EQ(window->VSFlexGrid1.TextMatrix(0, 2), "小节号");
}

TEST_F(RawDataCheck, TheGridAndItsSheetsOfThirtyRows) {
    struct Case {
        int n;  // sheet rows, the head row included
        int sheets;
    };
    // The head row counts in n, and the expected sheets agree with n / 30 + 1 in whole numbers: 29
    // gives 1, 30 gives 2 and 61 gives 3. These values sit on both sides of the first step.
    for (const Case& c : {Case{1, 1}, Case{29, 1}, Case{30, 2}, Case{61, 3}}) {
        SCOPED_TRACE(c.n);
        // For n = 1 the list is empty and the sheet keeps its head row alone, so the grid consists
        // of the head and the two attribute lines.
        Project(core::Budget, std::vector<Cells>(static_cast<std::size_t>(c.n - 1), Cells{{core::RowName, "行"}}));
        Build();
        const ui::Grid& grid = window->VSFlexGrid1;
        // Two attribute lines follow the n copied rows, in grid rows n and n + 1. The merge flag
        // is expected on the first of them and not on the second.
        EXPECT_EQ(grid.Rows(), c.n + 2);
        EXPECT_EQ(state.report.SheetCount, c.sheets);
        EXPECT_EQ(window->Label1.Caption(), reports::SheetCaptionText(1, c.sheets));
        EXPECT_EQ(window->Label3.Caption(), reports::SheetCountCaptionText(c.sheets));
        EXPECT_EQ((std::vector<int>{grid.Cols(), grid.FixedRows(), grid.FixedCols()}), (std::vector<int>{10, 1, 3}));
        EXPECT_TRUE(grid.MergeRow(c.n));
        EXPECT_FALSE(grid.MergeRow(c.n + 1));
    }
    // The layout does not depend on the row count, so it is read once, from the grid the last case
    // left behind.
    const ui::Grid& grid = window->VSFlexGrid1;
    std::vector<int> widths;
    std::vector<int> alignments;
    for (int col = 0; col < 10; ++col) {
        widths.push_back(grid.ColWidth(col));
        alignments.push_back(grid.ColAlignment(col));
    }
    EXPECT_EQ(widths, (std::vector<int>{800, 700, 700, 2500, 800, 1000, 1000, 1200, 2300, 600}));
    EXPECT_EQ(alignments, (std::vector<int>{4, 4, 4, 1, 4, 4, 4, 4, 4, 4}));
    EXPECT_EQ((std::vector<int>{grid.RowHeight(0), grid.RowHeightMin()}), (std::vector<int>{400, 300}));
    EXPECT_TRUE(grid.WordWrap());
    // The name column has an alignment of its own, so its head cell has to be centred separately.
    EXPECT_EQ(grid.CellAlignment(0, 3), ui::AlignCenterCenter);
}

TEST_F(RawDataCheck, TheAttributeLines) {
    // With no project rows the attribute lines move up to grid rows 1 and 2. The values are set
    // after this call because it starts a new project, and before Build because the builder reads
    // them.
    Project(core::Budget, {});
    state.properties.RouteLength = 12.5;
    state.rates.EquipmentRate = 0.5;
    state.rates.PlannedProfitRate = 4;
    state.rates.CompositeTaxRate = 3.41;
    state.rates.RateSchemeName = " 部颁标准 ";
    state.properties.RoadClass = "二级";
    state.properties.Terrain = " 山岭重丘 ";
    state.properties.NewOrRebuild = "新建";
    state.properties.WorksType = "";
    Build();
    const ui::Grid& grid = window->VSFlexGrid1;
    // Numbers are written without a leading zero or trailing decimals, so 0.5 becomes .5 and 4
    // stays 4. Texts are trimmed, and an empty one leaves its label with nothing behind the sign.
    EXPECT_EQ(grid.TextMatrix(1, 3), "    路长(Km)或桥长(m)＝12.5    施工技术装备费(%)＝.5    计划利润(%)＝4    综合税金(%)＝3.41"
                                     "    费率方案＝部颁标准");
    EXPECT_EQ(grid.TextMatrix(2, 3), "    公路等级＝二级    地形＝山岭重丘    新建、改建＝新建    工程类型＝");
    EXPECT_EQ(grid.TextMatrix(1, 0), "");
    EXPECT_EQ(grid.TextMatrix(2, 9), "");
}

TEST_F(RawDataCheck, AFailureShowsItsMessageAndKeepsTheSheetCount) {
    Project(core::Budget, {{{RowId, "1"}}});
    Build();
    // The successful build above wrote a real count. The 7 replaces it, so a count written by the
    // failing run would show.
    state.report.SheetCount = 7;
    sheet.SetCols(5);  // the sheet lost the columns the builder reads
    ui.ExpectExactMessage("原始资料核对表有问题，请点击计算按钮后再预览或打印");
    window->xd24bg();
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
    EXPECT_EQ(state.report.SheetCount, 7);
    EXPECT_EQ(window->Text7.Text(), "原 始 数 据 核 对 表");
}

class RawDataCheckOfSamples : public RawDataCheck {
protected:
    // Hides the base class's helper of the same name. This one runs no calculation, as the check
    // shows rows as entered, and it builds the table itself.
    void OpenSample(const char* file) {
        sheet.SetCols(core::SheetColumnCount);
        core::Drglj(state, app.ProgramFolder(), ui);
        // Both samples start from the kind of a bill, so the first head the tests read, 项号 or 章号,
        // also shows that opening the file set the project's kind.
        state.identity.ProjectKind = core::BillOfQuantities;
        ASSERT_EQ(qftest::OpenProjectFile(app, qftest::SampleProject(folder, file)), core::ReadOutcome::Completed);
        ui.ClearMessages();
        OpenWindow();
        Build();
    }
    // The attribute lines are the last two grid rows whatever the length of the project, so they
    // are found from the end.
    std::vector<std::string> AttributeLines() const {
        const ui::Grid& grid = window->VSFlexGrid1;
        return {grid.TextMatrix(grid.Rows() - 2, 3), grid.TextMatrix(grid.Rows() - 1, 3)};
    }
};

TEST_F(RawDataCheckOfSamples, TheAttributeLinesOfTheSampleBudget) {
    OpenSample("示例预算.ggy");
    EXPECT_EQ(window->VSFlexGrid1.TextMatrix(0, 0), "项号");
    EXPECT_EQ(AttributeLines(), (std::vector<std::string>{
                                    "    路长(Km)或桥长(m)＝3.2    施工技术装备费(%)＝3    计划利润(%)＝4    综合税金(%)＝3.41"
                                    "    费率方案＝",
                                    "    公路等级＝二级公路    地形＝平原微丘    新建、改建＝改建    工程类型＝路线工程"}));
}

TEST_F(RawDataCheckOfSamples, TheAttributeLinesOfTheSampleBill) {
    OpenSample("示例清单.gqf");
    EXPECT_EQ(window->VSFlexGrid1.TextMatrix(0, 0), "章号");
    EXPECT_EQ(AttributeLines(), (std::vector<std::string>{
                                    "    路长(Km)或桥长(m)＝3.2    施工技术装备费(%)＝3    计划利润(%)＝4    综合税金(%)＝3.41"
                                    "    费率方案＝",
                                    "    公路等级＝二级公路    地形＝平原微丘    新建、改建＝改建    工程类型＝路线工程"}));
}

}  // namespace
}  // namespace rtest
