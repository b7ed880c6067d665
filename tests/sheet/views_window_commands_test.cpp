// The window commands' checks: which window 定额抽换 and 定额组合 choose, which rows 其它费用设置
// sends to the insurance settings, what they hand over, and the printer set-up.
#include <string>

#include "core/commands.h"
#include "sheet/window_commands.h"
#include "views_pane_fixture.h"

namespace viewstest {
namespace {

using namespace core;
using sheet::NormChangeWindow;

class WindowCommands : public PaneApp {};

TEST_F(WindowCommands, SubstitutionAndCombinationChooseTheirWindowByTheAdjustmentRecord) {
    struct Case {
        std::string normNo, adjust, record;
        NormChangeWindow want;
    };
    const Case cases[] = {
        {"1001001", "", "", NormChangeWindow::Adjustment},
        {"1001001", "0", "1,2,3", NormChangeWindow::Adjustment},
        {"1001001", "2", "0,0,0,1001,2", NormChangeWindow::OldStyle},
        {"1001001", "2.9", "0,0,0,1001,2", NormChangeWindow::OldStyle},
        {"1001001", "2", "0,0,0, 0, 0,0,0,9913,, 0", NormChangeWindow::Adjustment},
        // The search ends at three empty fields in a row.
        {"1001001", "2", "1,,,,9913", NormChangeWindow::OldStyle},
        {"999999", "2", "", NormChangeWindow::None},
        {"", "", "", NormChangeWindow::None},
    };
    NewProject(Budget);
    const int row = UserRowAfter(1, "  挖土方");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.normNo + " | " + c.adjust + " | " + c.record);
        sheet.SetText(row, NormNo, c.normNo);
        sheet.SetText(row, AdjustState, c.adjust);
        sheet.SetText(row, SubstitutionRecord, c.record);
        EXPECT_EQ(static_cast<int>(sheet::NormChangeWindowFor(app, row)), static_cast<int>(c.want));
    }
}

TEST_F(WindowCommands, OtherCostsOpenTheInsuranceSettingsOnlyForTheBillsInsuranceRows) {
    struct Case {
        std::int16_t kind;
        std::string id, adjust;
        bool insurance;
    };
    const Case cases[] = {
        {BillOfQuantities, "15", "", true},     {BillOfQuantities, "52", "8001", true},
        {BillOfQuantities, "52", "8002", true}, {BillOfQuantities, "14", "", false},
        {FreeTableStyle, "15", "8001", false},  {Budget, "15", "8001", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " id " + c.id + " state " + c.adjust);
        NewProject(c.kind);
        const int row = UserRowAfter(1);
        sheet.SetText(row, RowId, c.id);
        sheet.SetText(row, AdjustState, c.adjust);
        EXPECT_EQ(sheet::OpensInsuranceSettings(app, row), c.insurance);
    }
}

TEST_F(WindowCommands, RowCommandsTakeTheGridsRowAndHeadingsStayQuiet) {
    NewProject(Budget);
    // The other-cost window is another part's: here it only counts its openings.
    int otherCostWindows = 0;
    app.Commands().Bind(Command::frmdesbffy, [&] { ++otherCostWindows; });
    for (Command command : {Command::cddetz_Click, Command::yjcdtzde_Click, Command::cddech_Click,
                            Command::cddezh_Click, Command::cdjsq_Click, Command::cdqtfysz_Click}) {
        SCOPED_TRACE(std::string(InfoOf(command).name));
        state.identity.CurrentRow = 0;
        sheet.SetRow(3);
        app.Commands().Run(command);
        EXPECT_EQ(state.identity.CurrentRow, 3);
    }
    // The other-cost window works on at least row 1.
    sheet.SetRow(0);
    app.Commands().Run(Command::cdqtfysz_Click);
    EXPECT_EQ(state.identity.CurrentRow, 1);
    EXPECT_EQ(otherCostWindows, 2);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(WindowCommands, ThePrinterSetUpEndsSilentlyWhenCancelled) {
    EXPECT_TRUE(CommandTable::Available(Command::cddyjsz_Click));
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel);
        ui.QueuePrinter(cancel ? std::nullopt : std::optional<ui::PrintSettings>(ui::PrintSettings{.printer = "PDF", .copies = 2, .outputFile = {}, .title = {}}));
        app.Commands().Run(Command::cddyjsz_Click);
        EXPECT_TRUE(ui.Messages().empty());
    }
}

TEST_F(WindowCommands, StandardItemsGoOnlyUnderAnEmptyFirstPartOrChapter) {
    struct Case {
        std::int16_t kind;
        std::string id;   // of the current row
        bool userRowBelow;  // a user row inserted under it first
        bool offered;
        std::string refusal;
    };
    const Case cases[] = {
        {Budget, "1", false, true, ""},
        {Budget, "1", true, false, ""},
        {Budget, "3", false, false, std::string(sheet::kNotPartOne)},
        {Estimate, "2", false, false, std::string(sheet::kNotPartOne)},
        {BillOfQuantities, "31", false, true, ""},
        {BillOfQuantities, "37", false, true, ""},
        {BillOfQuantities, "31", true, false, std::string(sheet::kNotAChapter)},
        {BillOfQuantities, "8", false, false, std::string(sheet::kNotAChapter)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " id " + c.id + (c.userRowBelow ? " with a row below" : ""));
        NewProject(c.kind);
        int row = RowOfId(c.id);
        ASSERT_GT(row, 0);
        if (c.userRowBelow) UserRowAfter(row);
        std::string refusal;
        EXPECT_EQ(sheet::OffersStandardItems(app, row, refusal), c.offered);
        EXPECT_EQ(refusal, c.refusal);
        sheet.SetRow(row);
        if (!c.refusal.empty()) ui.ExpectExactMessage(c.refusal);
        app.Commands().Run(Command::zjbzx_Click);
        EXPECT_EQ(state.identity.CurrentRow, row);
        ASSERT_EQ(ui.Messages().size(), c.refusal.empty() ? 0u : 1u);
        if (!c.refusal.empty()) {
            EXPECT_EQ(ui.Messages()[0].title, "问题提示");
        }
        ui.ClearMessages();
    }
}

TEST_F(WindowCommands, CustomBasesAndTotalAdjustmentRefuseTheKindsWithoutThem) {
    struct Case {
        std::int16_t kind;
        Command command;
        std::string refusal;  // "" when the command goes on to its window
    };
    const Case cases[] = {
        {FeasibilityEstimate, Command::menuzdyjss_Click, std::string(sheet::kNoCustomBases)},
        {ProjectProposal, Command::menuzdyjss_Click, std::string(sheet::kNoCustomBases)},
        {FreeTableStyle, Command::menuzdyjss_Click, ""},
        {Budget, Command::menuzdyjss_Click, ""},
        {FreeTableStyle, Command::menuzjtz_Click, std::string(sheet::kNotABill)},
        {Budget, Command::menuzjtz_Click, std::string(sheet::kNotABill)},
        {ProjectProposal, Command::menuzjtz_Click, std::string(sheet::kNotABill)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::string(InfoOf(c.command).name));
        NewProject(c.kind);
        state.totals.CalcLog = "earlier";
        if (!c.refusal.empty()) ui.ExpectExactMessage(c.refusal);
        app.Commands().Run(c.command);
        ASSERT_EQ(ui.Messages().size(), c.refusal.empty() ? 0u : 1u);
        if (!c.refusal.empty()) {
            EXPECT_EQ(ui.Messages()[0].title, "问题提示");
            EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
        }
        // A refused adjustment computes nothing.
        EXPECT_EQ(state.totals.CalcLog, "earlier");
        ui.ClearMessages();
    }
}

TEST_F(WindowCommands, UnitPricesCollectTheResourcesInUseFirst) {
    NewProject(Budget);
    state.totals.ResourcesCollected = 0;
    app.Commands().Run(Command::ysdjh_Click);
    EXPECT_EQ(state.totals.ResourcesCollected, 1);
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
}  // namespace viewstest
