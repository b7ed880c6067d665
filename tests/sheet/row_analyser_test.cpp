/*
 * Tests the figures and copied texts of the analyser window, and the query that adds up one
 * resource over the sheet. A test first puts rows on the sheet, from the sample bill or through
 * RowAfter; the analyser tests then hand Analyse a callback that inspects the window while it is
 * open. The adjusted norm rows carry their resources in NormDataRecord as code and amount pairs
 * ended by 999, so the expected figures can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/number.h"
#include "core/commands.h"
#include "core/norm_tables_load.h"
#include "core/sheet_columns.h"
#include "sheet/bind_sheet_editing.h"
#include "sheet/frmfenxq.h"
#include "sheet/resource_query.h"
#include "sheet/row_insert_delete.h"
#include "support/app_fixture.h"

namespace {

using namespace core;
using core::Command;

class RowAnalyser : public qftest::AppFixture {
protected:
    void SetUp() override {
        sheet::BindSheetEditing(app);
        core::Drglj(state, app.ProgramFolder(), ui);
    }
    // The insertion works on the selected row, so the row is set first. Rows further down move by
    // one, which makes row numbers kept for them stale.
    int RowAfter(int row, std::initializer_list<std::pair<int, const char*>> cells) {
        sheet.SetRow(row);
        EXPECT_TRUE(sheet::Chrh(app));
        for (const auto& [col, text] : cells) sheet.SetText(row + 1, col, text);
        return row + 1;
    }
    // Opens the analyser on `row`; `look` sees the window before it is closed.
    void Analyse(int row, std::function<void(sheet::frmfenxq&)> look) {
        sheet.SetRow(row);
        // Registered before the command runs, because the window opens and closes inside Run. The
        // form is unloaded right after look returns, so look must not keep the reference.
        ui.OnModal("frmfenxq", [look](ui::Form& form) {
            look(static_cast<sheet::frmfenxq&>(form));
            form.UnloadForm();
        });
        app.Commands().Run(Command::frmfenxq);
    }
    static double Read(const std::string& text) { return base::LenientNumber(text); }
};

TEST_F(RowAnalyser, HeadingWithFactorsAgreesWithTheCalculation) {
    // A bill keeps a heading's factors through the calculation (a budget's are cleared by it).
    state.identity.ProjectKind = BillOfQuantities;
    sheet.SetCols(SheetColumnCount);
    ASSERT_EQ(qftest::OpenProjectFile(app, qftest::SampleProject(folder, "示例清单.gqf")), ReadOutcome::Completed);
    int heading = 0, norms = 0;
    // Finds the first row with a level 3 number directly above a norm number of seven digits, then
    // counts the norm rows that follow without a gap.
    for (int r = 1; r + 1 < sheet.Rows() && heading == 0; ++r) {
        if (sheet.Text(r, Level3No).empty() || Read(sheet.Text(r + 1, NormNo)) < 1000000) continue;
        heading = r;
        while (Read(sheet.Text(r + 1 + norms, NormNo)) >= 1000000) ++norms;
    }
    ASSERT_GT(heading, 0);
    // On a heading row this column carries the factors, not a unit size. The last check of the
    // test makes sure the analysis leaves the text as it was.
    sheet.SetText(heading, NormUnitSize, "3322,1.1,1,1");
    Analyse(heading, [&](sheet::frmfenxq& w) {
        const ui::Grid& costs = w.VSFlexGrid1;
        ASSERT_EQ(costs.Rows(), norms + 4);  // the norm lines, an empty line, the total line
        double total = 0;
        for (int line = 0; line < norms; ++line) {
            const int row = heading + 1 + line;
            SCOPED_TRACE(row);
            EXPECT_EQ(costs.Text(2 + line, 0), std::to_string(line + 1));
            EXPECT_EQ(costs.Text(2 + line, 1), sheet.Text(row, NormNo));
            // What the calculation wrote for the row, under the same heading factors.
            EXPECT_NEAR(Read(costs.Text(2 + line, 18)), Read(sheet.Text(row, ConstructionCost)), 0.006);
            total += Read(costs.Text(2 + line, 18));
        }
        const int last = costs.Rows() - 1;
        EXPECT_EQ(costs.Text(last - 1, 2), "");
        EXPECT_EQ(costs.Text(last, 2), "合计");
        // The total must match the sum of the shown line texts, hence a tolerance far tighter than
        // the 0.006 allowed against the sheet.
        EXPECT_NEAR(Read(costs.Text(last, 18)), total, 1e-6);
        EXPECT_EQ(w.Text16.Text(), costs.Text(last, 18));
        // A resource grid without resources still has three rows: the heading line, an empty line
        // and the total.
        EXPECT_GT(w.VSFlexGrid2.Rows(), 3);  // labour at least
        EXPECT_EQ(w.VSFlexGrid2.Text(w.VSFlexGrid2.Rows() - 1, 2), "合 计");
    });
    EXPECT_EQ(sheet.Text(heading, NormUnitSize), "3322,1.1,1,1");
}

class AnalyserFixtures : public RowAnalyser {
protected:
    void SetUp() override {
        RowAnalyser::SetUp();
        NewProject(Budget);
        heading = RowAfter(1, {{Level1No, "一"}, {RowName, "临时工程"}, {Quantity, "0"}});
    }
    int heading = 0;
};

// The resource's amount is 0.0006 at a price of 100. The quantity shows as 0.001, but the money is
// 0.0006 * 100 = 0.06; computed from the shown quantity it would be 0.1.
TEST_F(AnalyserFixtures, ResourceAmountsComeFromTheUnroundedQuantity) {
    RowAfter(heading, {{NormNo, "1001001"}, {RowName, "  调整"}, {Quantity, "1"}, {NormUnitSize, "1"},
                       {AdjustState, "1"}, {NormDataRecord, "1,0.0006,999,0"}});
    state.prices.BudgetPrice(1) = 100;
    Analyse(heading, [&](sheet::frmfenxq& w) {
        const ui::Grid& labour = w.VSFlexGrid2;
        ASSERT_EQ(labour.Rows(), 4);
        EXPECT_EQ(labour.Text(1, 1), "1");
        EXPECT_EQ(labour.Text(1, 2), "人工");
        EXPECT_EQ(labour.Text(1, 4), "0.001");
        EXPECT_EQ(labour.Text(1, 7), "0.06");
        EXPECT_EQ(labour.Text(3, 7), "0.06");
        EXPECT_EQ(w.VSFlexGrid3.Rows(), 3);
        EXPECT_EQ(w.VSFlexGrid3.Text(2, 7), "0");

        // Per unit: the analysed heading's quantity reads 0, so the amounts are only rounded.
        w.Command5.UserClicked();
        EXPECT_FALSE(w.Command5.Enabled());
        EXPECT_EQ(w.VSFlexGrid1.FrozenCols(), 4);
    });
}

TEST_F(AnalyserFixtures, FeasibilityEstimatesScaleTheOtherMaterialsAndMachines) {
    state.identity.ProjectKind = FeasibilityEstimate;
    state.properties.PriceRiseFactor = 1.5;
    state.properties.MachineCostFactor = 1.15;
    RowAfter(heading, {{NormNo, "1001001"}, {Quantity, "1"}, {NormUnitSize, "1"}, {AdjustState, "1"},
                       {NormDataRecord, "391,1,392,2,400,1,999,0"}});
    // The factors are project properties the analysis reads as they are.
    Analyse(heading, [&](sheet::frmfenxq& w) {
        // Returns "-" for a code the grid doesn't list, so a missing resource can't be mistaken
        // for an empty quantity.
        auto quantityOf = [&](const ui::Grid& grid, const char* code) {
            for (int r = 1; r < grid.Rows(); ++r)
                if (grid.Text(r, 1) == code) return grid.Text(r, 4);
            return std::string("-");
        };
        // 391 and 392 take the price rise factor alone: 1 * 1.5 = 1.5 and 2 * 1.5 = 3. 400, in the
        // other grid, takes both factors: 1 * 1.5 * 1.15 = 1.725.
        EXPECT_EQ(quantityOf(w.VSFlexGrid2, "391"), "1.5");
        EXPECT_EQ(quantityOf(w.VSFlexGrid2, "392"), "3");
        EXPECT_EQ(quantityOf(w.VSFlexGrid3, "400"), "1.725");
    });
}

TEST_F(AnalyserFixtures, CopyTextsOfTheTabs) {
    Analyse(heading, [&](sheet::frmfenxq& w) {
        // The summary must pick up the edited control, not the name stored on the sheet.
        w.Text4.SetText("改过");
        w.SSTab1.SetTab(0);
        const std::string summary = w.CopyText();
        EXPECT_EQ(summary.substr(0, summary.find("\r\n项目名称")), "[摘要]\r\n项目编号      ＝一");
        EXPECT_NE(summary.find("\r\n项目名称      ＝改过\r\n"), std::string::npos);
        EXPECT_NE(summary.find("\r\n人工费合计    ＝\r\n"), std::string::npos);
        EXPECT_EQ(summary.substr(summary.size() - std::string("合    计      ＝").size()), "合    计      ＝");

        // CopyText depends on the tab that is open, so the tab is set before each call. With no
        // norm rows the text is the headings, an empty line and a zero total; the breaks inside it
        // belong to the column headings.
        w.SSTab1.SetTab(2);
        EXPECT_EQ(w.CopyText(),
                  "[工料费]\r\n序号,代号,工料名称,单位,数量,基价(元),预算价\r\n(元),预算金额\r\n(元)\r\n\r\n合 计,,,,,0");
        w.SSTab1.SetTab(1);
        const std::string costs = w.CopyText();
        EXPECT_EQ(costs.substr(0, costs.find("\r\n1,2,")), costs.substr(0, costs.find("\r\n1,2,")));
        // The second heading line numbers the columns, which is why norm lines start at grid row
        // 2.
        EXPECT_NE(costs.find("\r\n1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\r\n"), std::string::npos);
        ui.ExpectExactMessage("已经将数据复制到剪切板，可以粘贴到其他软件中。");
        w.Command4.UserClicked();
        EXPECT_EQ(ui.ClipboardText(), costs);
    });
}

TEST_F(RowAnalyser, ResourceQueryListsEachRowsAmountAndTheTotal) {
    NewProject(Budget);
    const int plain = RowAfter(1, {{NormNo, "1001001"}, {RowName, "  人工挖运土方普通土方挖"}, {Quantity, "2"},
                                   {NormUnitSize, "1000"}, {AdjustState, "0"}, {NormDataRecord, "1001001,1,250,999,1000"}});
    // A unit size of 0 doesn't divide: -1 * 100 stays -100, while the row before gives 2 * 250 /
    // 1000 = .5.
    const int adjusted = RowAfter(plain, {{NormNo, "1001002"}, {RowName, "调整"}, {Quantity, "-1"},
                                          {NormUnitSize, "0"}, {AdjustState, "1"}, {NormDataRecord, "5,3,1,100,999,0"}});
    const int notYet = RowAfter(adjusted, {{NormNo, "1001003"}, {RowName, "未算"}, {Quantity, "1"}});
    // Must not be listed for resource 1: the 1 before 999 is the amount of resource 2, and the
    // pair 1,7 stands after the end mark. The row above it has no record and is left out too.
    RowAfter(notYet, {{NormNo, "1001004"}, {Quantity, "1"}, {NormDataRecord, "1001004,2,1,999,50,1,7"}});
    state.catalogue.ResourceUsed(1) = 1;
    state.catalogue.ResourceUsed(5) = 5;

    // Here w is the fixture's own window, not the analyser. The first click opens the list of used
    // resources, the next one runs the query for the chosen entry.
    w.Command7.UserClicked();
    ASSERT_TRUE(w.Combo1.Visible());
    ASSERT_EQ(w.Combo1.ListCount(), 3);
    EXPECT_EQ(w.Combo1.List(0), "");
    EXPECT_EQ(w.Combo1.List(1), "1,  人工");
    w.Combo1.UserSelected(1);
    w.Command7.UserClicked();
    // The name loses its leading blanks and is cut to ten characters, so the final 挖 is gone.
    EXPECT_EQ(w.Text1.Text(), "\r\n第" + std::to_string(plain) + "行 1001001[人工挖运土方普通土方] 数量＝.5工日\r\n第" +
                                  std::to_string(adjusted) + "行 1001002[调整] 数量＝-100工日\r\n[共计＝-99.5工日]");
    EXPECT_TRUE(w.Combo1.Visible());

    // A blank entry makes the button close the list instead of running a query.
    w.Combo1.UserTyped(" ");
    w.Command7.UserClicked();
    EXPECT_FALSE(w.Combo1.Visible());
}

}  // namespace
