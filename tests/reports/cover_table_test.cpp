// 附29, the cover: both formats by project kind, the amounts in 万元 and the breakdown in the order
// of the sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/bind_reports.h"
#include "report_fixture.h"

namespace rtest {
namespace {

// Builds covers for made-up projects and compares the nine printed rows as whole texts. Project
// opens a project of one kind and fills the sheet the amounts come from, Cover picks the cover and
// its format, and Lines reads the result back from grid column 1. Project has to run before Cover,
// because the window and the sheet rows must exist when the cover is built. Index i of Lines is
// grid row i + 1, so the breakdown in Lines()[5] is the row whose height is checked as
// RowHeight(6).
const std::string kCrLf = "\r\n";
// n must not be negative: the cast would turn -1 into a huge length and the string constructor
// would throw.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

class CoverTable : public ReportFixture {
protected:
    // Done in the constructor, so the routines are registered before a test body opens the window
    // through Project.
    CoverTable() { reports::RegisterReportWindowRoutines(registry); }

    // A project of the kind whose sheet holds rows of (RowId, EstimateAmount).
    void Project(std::int16_t kind, const std::vector<std::pair<const char*, const char*>>& rows) {
        Open(kind);
        std::vector<SheetRow> laid;
        // The id goes into the sixth field; the amounts are written further down, once the rows
        // exist.
        for (const auto& row : rows) laid.push_back({"", "", "", "行", "", row.first, ""});
        if (laid.empty()) {
            // Row 0 is the head, so one row means a sheet without data, the state the failure test
            // starts from.
            sheet.SetRows(1);
        } else {
            LaySheet(laid);
        }
        // Entry i lands in sheet row i + 1, below the head.
        for (std::size_t i = 0; i < rows.size(); ++i)
            sheet.SetText(static_cast<int>(i) + 1, core::EstimateAmount, rows[i].second);
        state.properties.ProjectName = "青枫至白石公路";
        state.properties.CompileScope = "K0+000～K12+500";
        state.properties.Compiler = "张三";
        state.properties.Reviewer = "李四";
        state.properties.CompilingUnit = "青枫交通设计院";
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (int row = 1; row <= 9; ++row) lines.push_back(window->VSFlexGrid1.TextMatrix(row, 1));
        return lines;
    }
    // The cover chosen, then "封面格式2" ticked or unticked (a change rebuilds it).
    void Cover(bool second) {
        Choose("附29  封面");
        window->Check26.SetValue(second ? 1 : 0);
    }
    // The blanks after a label shrink as the label grows, which lines the amounts up. Counting a
    // full-width character as two columns, 14 + 16 + 10 for 建筑安装工程费：, 14 + 24 + 2 for 设备及工具、器具购置费：
    // and 12 + 14 + 14 for the total come to 40 alike.
    static std::string Part(const char* label, int before, int after, const char* amount) {
        return Blanks(before) + label + Blanks(after) + amount;
    }
};

TEST_F(CoverTable, ABudgetInBothFormats) {
    // The amounts are taken down to four decimals, not rounded: 12345678.9 is 1234.56789万元 and
    // prints 1234.5678, 9999.99 prints 0.9999, and -0.5, which is -0.00005, goes down to -0.0001.
    // Row 60 is no part and is left out.
    Project(core::Budget, {{"1", "12345678.9"}, {"60", "50"}, {"5", "9999.99"}, {"11", "10000"}, {"27", "-0.5"},
                           {"31", "22365678.9"}});
    // Differs from the one sheet of the cover, so a write to CurrentSheet would show in the checks
    // below.
    state.report.CurrentSheet = 4;
    Cover(false);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"青枫至白石公路施工图设计预算", "（K0+000～K12+500）", "第一册  共一册", "",
                                                 "", "", "编制：张三", "复核：李四", "青枫交通设计院"}));
    // A reference to the window's own grid, so after Cover(true) it reads the second format's
    // sizes.
    const ui::Grid& grid = window->VSFlexGrid1;
    EXPECT_EQ((std::vector<int>{grid.Rows(), grid.Cols(), grid.FixedRows(), grid.FixedCols()}),
              (std::vector<int>{10, 2, 1, 1}));
    EXPECT_EQ(grid.TextMatrix(0, 0), "序号");
    EXPECT_EQ(grid.TextMatrix(0, 1), "打印内容");
    EXPECT_EQ(grid.TextMatrix(9, 0), "9");
    EXPECT_EQ((std::vector<int>{grid.RowHeight(0), grid.RowHeightMin(), grid.ColWidth(0), grid.ColWidth(1)}),
              (std::vector<int>{600, 300, 850, 5000}));
    EXPECT_EQ(grid.ColAlignment(1), ui::AlignCenterCenter);
    EXPECT_EQ(grid.CellAlignment(0, 1), ui::AlignCenterCenter);
    EXPECT_EQ(window->Text7.Text(), "封  面");
    EXPECT_EQ(window->Label2.Caption(), "封  面");
    EXPECT_EQ(state.report.SheetCount, 1);
    EXPECT_EQ(window->Label1.Caption(), "第 1页  共 1页");
    EXPECT_EQ(state.report.CurrentSheet, 4) << "the cover leaves the current sheet";

    Cover(true);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "青枫至白石公路" + kCrLf + "施工图设计预算",
                           "（K0+000～K12+500）",
                           "第一册  共一册",
                           kCrLf + kCrLf + kCrLf + Part("公路基本造价：", 12, 14, "2236.5678万元"),
                           Blanks(12) + "其中：",
                           Part("建筑安装工程费：", 14, 10, "1234.5678万元") + kCrLf + kCrLf +
                               Part("设备及工具、器具购置费：", 14, 2, "0.9999万元") + kCrLf + kCrLf +
                               Part("工程建设其他费用：", 14, 8, "1.0000万元") + kCrLf + kCrLf +
                               Part("预留费用：", 14, 16, "-0.0001万元") + kCrLf + kCrLf,
                           "编制：张三",
                           "复核：李四" + kCrLf + kCrLf,
                           "青枫交通设计院",
                       }));
    EXPECT_EQ(grid.RowHeight(6), 1500);
    EXPECT_EQ(state.report.CurrentSheet, 4);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(CoverTable, TheBreakdownFollowsTheSheetAndTheFirstPartStartsItAfresh) {
    // Rows are taken in sheet order and row 1 clears what was gathered before it: the 3.0000 of
    // the first row 27 is gone, while the 2.0000 of the second one stays and stands ahead of row
    // 5. A part without a row gets no line, as 工程建设其他费用 here.
    Project(core::Estimate, {{"27", "30000"}, {"1", "10000"}, {"27", "20000"}, {"5", "40000"}, {"40", "1"}});
    Cover(true);
    EXPECT_EQ(Lines()[5], Part("建筑安装工程费：", 14, 10, "1.0000万元") + kCrLf + kCrLf +
                              Part("预留费用：", 14, 16, "2.0000万元") + kCrLf + kCrLf +
                              Part("设备及工具、器具购置费：", 14, 2, "4.0000万元") + kCrLf + kCrLf);
    EXPECT_EQ(Lines()[0], "青枫至白石公路" + kCrLf + "初步设计概算");
    // The total is the last row by its place, not by its id: 40 here, 31 in the test above. One
    // yuan prints as 0.0001.
    EXPECT_EQ(Lines()[3], kCrLf + kCrLf + kCrLf + Part("公路基本造价：", 12, 14, "0.0001万元"));
}

TEST_F(CoverTable, EstimatesTakeTheTotalFromTheRowBeforeTheLast) {
    struct Case {
        std::int16_t kind;
        const char* title;
        std::vector<std::pair<const char*, const char*>> rows;
    };
    // The ids of the parts depend on the kind: 5 is the equipment in the first case but the other
    // costs in the second, and the reserve is 27 or 22. The closing 555 repeats the reserve's id,
    // so reading one row too far would change the 4.0000 or the total.
    const Case cases[] = {
        {core::FeasibilityEstimate, "可行性研究报告投资估算",
         {{"1", "10000"}, {"5", "20000"}, {"9", "30000"}, {"27", "40000"}, {"30", "100000"}, {"27", "555"}}},
        {core::ProjectProposal, "项目建议书投资估算",
         {{"1", "10000"}, {"3", "20000"}, {"5", "30000"}, {"22", "40000"}, {"30", "100000"}, {"22", "555"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Project(c.kind, c.rows);
        Cover(true);
        EXPECT_EQ(Lines()[0], "青枫至白石公路" + kCrLf + c.title);
        EXPECT_EQ(Lines()[3], kCrLf + kCrLf + kCrLf + Part("公路基本造价：", 12, 14, "10.0000万元"));
        EXPECT_EQ(Lines()[5], Part("建筑安装工程费：", 14, 10, "1.0000万元") + kCrLf + kCrLf +
                                  Part("设备及工具、器具购置费：", 14, 2, "2.0000万元") + kCrLf + kCrLf +
                                  Part("工程建设其他费用：", 14, 8, "3.0000万元") + kCrLf + kCrLf +
                                  Part("预留费用：", 14, 16, "4.0000万元") + kCrLf + kCrLf)
            << "the last row is neither the total nor a part";
        Cover(false);
        EXPECT_EQ(Lines()[0], std::string("青枫至白石公路") + c.title);
    }
}

TEST_F(CoverTable, ABillOfQuantitiesSpellsItsKindDownThePage) {
    Project(core::BillOfQuantities, {{"1", "10000"}, {"2", "20000"}});
    Cover(true);
    // The five characters take rows 4 to 8, where the other kinds have the amounts and the two
    // signers, so this format shows neither, even though the sheet has a row 1 with an amount.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"青枫至白石公路", "（K0+000～K12+500）", "", "工", "程", "量", "清", "单",
                                                 "青枫交通设计院"}));
    EXPECT_NE(window->VSFlexGrid1.RowHeight(6), 1500);
    Cover(false);
    EXPECT_EQ(Lines()[0], "青枫至白石公路工程量清单");
    EXPECT_EQ(Lines()[6], "编制：张三");
}

TEST_F(CoverTable, AFailureShowsItsMessageAndLeavesWhatWasWritten) {
    Project(core::FeasibilityEstimate, {});
    Cover(false);
    // A finished cover sets the count to 1, so a 5 that survives shows that the build stopped
    // before that step.
    state.report.SheetCount = 5;
    ui.ExpectExactMessage("在显示附表29时出错，请点击计算按钮后再预览或打印。");
    window->Check26.SetValue(1);  // a sheet of its head row alone has no total row
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
    EXPECT_EQ(Lines()[2], "第一册  共一册");
    EXPECT_EQ(state.report.SheetCount, 5);
}

}  // namespace
}  // namespace rtest
