// The option switches that act at once: "税率为定值", "英文报表", "封面格式2", "表头阴影" and
// "预算表格名称改决算".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/bind_reports.h"
#include "report_fixture.h"

namespace rtest {
namespace {

// Flips the report window's option boxes and checks that titles, headers, paper, colours or
// rebuilds follow at once, without the table being chosen again. A test opens a document kind,
// chooses a table by the title of its code, sets a box through SetValue and then reads the
// controls, the shared state or the recorded builder runs. Most boxes are also switched back,
// because the undo path has its own expectations. The state outlives a window, which the shading
// test uses by opening a second one over it.
class OptionSwitches : public ReportFixture {
protected:
    // The order of the three steps matters. The recorder is copied out while the registry still
    // holds it under this name, then the window's routines are registered, then the copy goes back
    // last so that nothing registered in between replaces it. Without the last step Runs(50) would
    // have no recorded run to count. The lookup is dereferenced at once, so the fixture must have
    // registered xd50bg beforehand.
    OptionSwitches() {
        // The window's routines, with the recording builder of 附20 kept to count its runs.
        const reports::ReportTableRegistry::WindowRoutine recorder = *registry.Routine("xd50bg");
        reports::RegisterReportWindowRoutines(registry);
        registry.SetRoutine("xd50bg", recorder);
    }

    // The code must be one of the registry's rows, because the result is dereferenced unchecked. A
    // row can hold several titles, and the first one is used here.
    std::string TitleOf(std::int16_t code) const { return std::string(reports::ReportTableRowOf(code)->titles.front().text); }
    // Counts from the start of the test: nothing in this class clears the runs, so expectations
    // are running totals.
    int Runs(std::int16_t code) const {
        int count = 0;
        for (const BuilderRun& run : runs) count += run.code == code ? 1 : 0;
        return count;
    }
};

TEST_F(OptionSwitches, EnglishReportsTurnTheReportTitleButNotTheCaption) {
    struct Case {
        std::int16_t kind, code;
        const char* variant;  // the variant picker's text, nullptr to leave it
        const char* english;
        const char* chinese;
    };
    // Code 22 appears twice because its English title depends on the edition in the variant
    // picker, while the Chinese title is the same for both.
    const Case cases[] = {
        {core::Budget, 4, nullptr, "Computation List of Other Direct Cost,Site Cost and Fee",
         "其他直接费、现场经费及间接费综合费率计算表"},
        {core::Budget, 7, nullptr, "Summary Sheet of Labor, Material,Machinery Unit Price", "人工、材料、机械单价汇总表"},
        {core::Budget, 9, nullptr, "Unit Price Computation Sheet of Material Budgetary", "材 料 预 算 单 价 计 算 表"},
        {core::Budget, 11, nullptr, "Computation Sheet of Machinery Output Unit Price", "机械台班单价计算表"},
        {core::BillOfQuantities, 21, "2, 浙江省版工程量清单", "Bill of Quantities", "工  程  量  清  单"},
        {core::BillOfQuantities, 22, nullptr, "Summary Sheet of Bill of Quantities", "工 程 量 清 单 汇 总 表"},
        {core::BillOfQuantities, 22, "1, 1999年版工程量清单", "C.Summary of Bill of Quantity", "工 程 量 清 单 汇 总 表"},
        {core::BillOfQuantities, 58, nullptr, "Analytic Sheet of Sub Item Unit Price", "分 项 工 程 单 价 分 析 表"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TitleOf(c.code) + (c.variant ? c.variant : ""));
        Open(c.kind);
        int sectionPicks = 0;
        registry.SetPickerHandler(reports::ReportPicker::Combo13, [&](reports::frmdywj&) { ++sectionPicks; });
        Choose(TitleOf(c.code));
        ASSERT_TRUE(window->Check18.Visible());
        if (c.variant != nullptr) window->Combo15.SetText(c.variant);
        // The grid is laid before the caption and the corner text are read, so the two strings
        // kept below are the Chinese state that the switch back is compared with.
        reports::PrepareReportGrid(*window, 3, 12, 1, 0);
        const std::string caption = window->Label2.Caption();
        const std::string corner = window->Text12(0).Text();
        // Choosing the table or setting the variant may already have fired the picker handler, so
        // the count restarts here and holds only what the language switch causes.
        sectionPicks = 0;
        window->Check18.SetValue(1);
        EXPECT_EQ(window->Text7.Text(), c.english);
        EXPECT_EQ(window->Label2.Caption(), caption);
        EXPECT_EQ(sectionPicks, c.code == 58 ? 1 : 0) << "附28 builds its item again";
        EXPECT_EQ(window->Text9.Text(), "Author：") << "the sign-off in English";
        // Table 07 lays two equal halves of six columns side by side, so column 10 is column 10 -
        // 6 = 4 of the second half, the price column.
        if (c.code == 7) {
            EXPECT_EQ(window->VSFlexGrid1.TextMatrix(0, 1), "Desscription");
            EXPECT_EQ(window->VSFlexGrid1.TextMatrix(0, 10), "Budget UnitPrice (Yuan)");
        }
        window->Check18.SetValue(0);
        EXPECT_EQ(window->Text7.Text(), c.chinese);
        EXPECT_EQ(window->Label2.Caption(), caption);
        EXPECT_EQ(window->Text12(0).Text(), corner) << "the header texts back in Chinese";
        EXPECT_EQ(window->Text9.Text(), "编制：");
        if (c.code == 7) {
            std::vector<std::string> heads;
            for (int col = 0; col < 12; ++col) heads.push_back(window->VSFlexGrid1.TextMatrix(0, col));
            EXPECT_EQ(heads, (std::vector<std::string>{"序 号", "名          称", "单 位", "代 号", "预算金额(元)", "备 注",
                                                       "序 号", "名          称", "单 位", "代 号", "预算金额(元)",
                                                       "备 注"}));
        }
    }
}

TEST_F(OptionSwitches, AFixedTaxRateRebuildsTable20AndStartsTicked) {
    Open(core::BillOfQuantities);
    EXPECT_EQ(window->Check13.Value(), 1);
    Choose(TitleOf(50));
    ASSERT_EQ(Runs(50), 1);
    // The box starts ticked, so it is cleared first to make both settings real changes. Each one
    // rebuilds the table: 1 run from the choice plus 2 gives 3.
    window->Check13.SetValue(0);
    window->Check13.SetValue(1);
    EXPECT_EQ(Runs(50), 3);
}

TEST_F(OptionSwitches, TheSecondCoverFormatSelectsA4AndLocksThePaper) {
    Open(core::Budget);
    // A3 is selected first; with A4 already on, the move to A4 by the cover box could not be seen.
    window->Option15.SetValue(true);  // A3
    Choose(TitleOf(59));
    EXPECT_TRUE(window->Option15.Value()) << "the cover leaves the paper as it is";
    window->Check26.SetValue(1);
    EXPECT_TRUE(window->Option14.Value());
    EXPECT_FALSE(window->Option14.Enabled());
    EXPECT_FALSE(window->Option15.Enabled());
    EXPECT_EQ(window->VSFlexGrid1.TextMatrix(3, 1), "第一册  共一册");
    EXPECT_EQ(window->VSFlexGrid1.RowHeight(6), 1500) << "the cover in its second format";
    // Clearing the box unlocks both paper options and drops the second layout, but the paper stays
    // A4: the earlier A3 choice is not brought back.
    window->Check26.SetValue(0);
    EXPECT_TRUE(window->Option14.Value());
    EXPECT_TRUE(window->Option14.Enabled());
    EXPECT_TRUE(window->Option15.Enabled());
    EXPECT_NE(window->VSFlexGrid1.RowHeight(6), 1500);
}

TEST_F(OptionSwitches, TheHeadShadeAsksItsColourOnceAndKeepsItAcrossOpenings) {
    Open(core::Budget);
    ui.QueueColour(0x80C0FF);
    window->Check3.SetValue(1);
    EXPECT_EQ(state.report.HeaderShadeColor, 0x80C0FF);
    // The colour is in the state as soon as the box is ticked, while the shade flag is read only
    // after the window is closed.
    window->Command1.UserClicked();  // 关闭
    EXPECT_EQ(state.report.HeaderShade, 1);

    OpenWindow();  // no colour queued: a question would fail the test
    EXPECT_EQ(window->Check3.Value(), 1);
    EXPECT_EQ(state.report.HeaderShadeColor, 0x80C0FF);

    window->Check3.SetValue(0);
    EXPECT_EQ(state.report.HeaderShade, 0);
    EXPECT_EQ(state.report.HeaderShadeColor, 0);
}

// Cancelling the colour unticks the box: no head row printed in a colour nobody chose.
TEST_F(OptionSwitches, CancellingTheShadeColourUnticksTheBox) {
    Open(core::Budget);
    // An empty optional plays the cancelled colour dialog.
    ui.QueueColour(std::nullopt);
    window->Check3.SetValue(1);
    EXPECT_EQ(window->Check3.Value(), 0);
    EXPECT_EQ(state.report.HeaderShadeColor, 0);
    // The window is closed as well, to show that closing it stores no shade after a cancelled
    // choice.
    window->Command1.UserClicked();
    EXPECT_EQ(state.report.HeaderShade, 0);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(OptionSwitches, BudgetNamesTurnIntoFinalAccountsInABudgetOnly) {
    struct Case {
        std::int16_t code;
        const char* budgetCaption;
        const char* budgetTitle;
        const char* finalCaption;
        const char* finalTitle;
    };
    // In each pair only 预 turns into 决; the wide spacing inside the titles must survive, since the
    // strings are compared exactly.
    const Case cases[] = {
        {1, "01表  总  预  算  表", "总    预    算    表", "01表  总  决  算  表", "总    决    算    表"},
        {8, "08表  分 项 工 程 预 算 表", "分 项 工 程 预 算 表", "08表  分 项 工 程 决 算 表", "分 项 工 程 决 算 表"},
        {9, "09表  材料预算单价计算表", "材 料 预 算 单 价 计 算 表", "09表  材料决算单价计算表", "材 料 决 算 单 价 计 算 表"},
        {35, "01-1表  总  预  算  汇  总  表", "总  预  算  汇  总  表", "01-1表  总  决  算  汇  总  表",
         "总  决  算  汇  总  表"},
        {36, "02-1表  总预算人工、主要材料、机械台班数量汇总表", "总预算人工、主要材料、机械台班数量汇总表",
         "02-1表  总决算人工、主要材料、机械台班数量汇总表", "总决算人工、主要材料、机械台班数量汇总表"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Open(core::Budget);
        EXPECT_TRUE(window->Check9.Enabled());
        Choose(TitleOf(c.code));
        reports::PrepareReportGrid(*window, 3, 8, 1, 0);
        window->Check9.SetValue(1);
        EXPECT_EQ(window->Label2.Caption(), c.finalCaption);
        EXPECT_EQ(window->Text7.Text(), c.finalTitle);
        // Table 01 also names the amount in a column head, which has to turn with the title and
        // back again.
        if (c.code == 1) { EXPECT_EQ(window->VSFlexGrid1.TextMatrix(0, 6), "决算金额（元）"); }
        window->Check9.SetValue(0);
        EXPECT_EQ(window->Label2.Caption(), c.budgetCaption);
        EXPECT_EQ(window->Text7.Text(), c.budgetTitle);
        if (c.code == 1) { EXPECT_EQ(window->VSFlexGrid1.TextMatrix(0, 6), "预算金额（元）"); }
    }
    // Another table, and another kind, keep their titles.
    Open(core::Budget);
    Choose(TitleOf(2));
    window->Check9.SetValue(1);
    EXPECT_EQ(window->Text7.Text(), "人工、主要材料、机械台班数量汇总表");  // 02's own builder
    Open(core::Estimate);
    EXPECT_FALSE(window->Check9.Enabled());
    Choose(TitleOf(1));
    // A disabled box can still be set by code, so this shows that the estimate's title holds even
    // when the value changes.
    window->Check9.SetValue(1);
    EXPECT_EQ(window->Text7.Text(), "总    概    算    表");
    EXPECT_EQ(window->Label2.Caption(), "总    概    算    表");
}

}  // namespace
}  // namespace rtest
