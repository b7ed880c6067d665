// The unit-price window as a whole: what its load shows (boxes, tab, grids and their heads), which
// controls each tab shows, the layout on resizing, its keys, its opening from the main window after
// the resource collection, and a price typed in it reaching the next calculation of the sample
// budget.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "base/number.h"
#include "base/paths.h"
#include "calc/project_calculation.h"
#include "calc/resources_in_use.h"
#include "core/commands.h"
#include "core/project_file.h"
#include "core/sheet_layout.h"
#include "prices_fixture.h"
#include "sheet/bind_sheet_editing.h"
#include "ui/ui_services.h"

namespace pricestest {
namespace {

using namespace prices;

TEST_F(UnitPrices, TheBoxesShowTheFactorsInTheirShortForm) {
    struct Case {
        double factor;
        float ship, diver;
        const char *factorText, *shipText, *diverText;
    };
    for (Case c : {Case{1, 20.05f, 35, "1", "20.05", "35"}, {1.05, 0.5f, 40.1f, "1.05", ".5", "40.1"}}) {
        SCOPED_TRACE(c.shipText);
        state.prices.FixedCostFactor = c.factor;
        state.prices.ShipLabourRate = c.ship;
        state.prices.DiverLabourRate = c.diver;
        Load();
        EXPECT_EQ(window.Text1.Text(), c.factorText);
        EXPECT_EQ(window.Text3.Text(), c.shipText);
        EXPECT_EQ(window.Text4.Text(), c.diverText);
        // The machine costs took the boxes back without a change.
        EXPECT_EQ(state.prices.ShipLabourRate, c.ship);
        EXPECT_EQ(state.prices.FixedCostFactor, c.factor);
        EXPECT_EQ(state.identity.ProjectModified, 0);
        window.UnloadForm();
    }
}

TEST_F(UnitPrices, TheLoadLaysOutTheGridsAndShowsTheFirstTab) {
    window.SSTab1.SetTab(2);
    Load();
    EXPECT_EQ(window.Caption(), "预算单价");
    EXPECT_EQ(window.ScaleWidth(), 7965);
    EXPECT_EQ(window.ScaleHeight(), 5970);
    EXPECT_FALSE(window.MinButton());
    EXPECT_TRUE(window.KeyPreview());
    EXPECT_EQ(window.SSTab1.Tab(), 0);
    EXPECT_EQ(window.Text2.Text(), "");
    EXPECT_EQ(window.Check3.Value(), ui::CheckBox::Checked);
    EXPECT_FALSE(window.Command15.Enabled());
    for (ui::CommandButton* b : {&window.Command1, &window.Command2, &window.Command3, &window.Command4,
                                 &window.Command5, &window.Command11, &window.Command12, &window.Command6,
                                 &window.Command7, &window.Command8, &window.Command13, &window.Command14,
                                 &window.Command9, &window.Command10})
        EXPECT_TRUE(b->Enabled()) << b->Name();

    const char* heads1[] = {"序号", "人工材料名称", "代号", "单位", "基价(元)", "预算价(元)", "参与", "主材"};
    ASSERT_EQ(g1.Cols(), 8);
    for (int col = 0; col < 8; ++col) EXPECT_EQ(g1.Text(0, col), heads1[col]);
    EXPECT_EQ(g1.ColWidth(1), 1700);
    EXPECT_EQ(g1.ColAlignment(5), ui::AlignRightCenter);
    EXPECT_EQ(g1.RowHeight(0), 300);
    EXPECT_EQ(g1.BackColorBkg(), ui::Rgb(224, 224, 224));

    ASSERT_EQ(g2.Cols(), 26);
    EXPECT_EQ(g2.FixedRows(), 2);
    EXPECT_TRUE(g2.WordWrap());
    EXPECT_EQ(g2.Text(1, MachineTax), "养路费及车船使用税");
    EXPECT_EQ(g2.MergedRange(0, MachineTax), ui::CellRange(0, MachineTax, 1, MachineTax));
    EXPECT_EQ(g2.MergedRange(0, MachineFixedCost), ui::CellRange(0, 7, 0, 8));
    EXPECT_EQ(g2.Text(1, MachineFixedAdjusted), "调整值");
    EXPECT_EQ(g2.MergedRange(0, 9), ui::CellRange(0, 9, 0, 10));  // "3)人工:0" over both columns
    EXPECT_EQ(g2.MergedRange(1, 9), ui::CellRange(1, 9));
    EXPECT_EQ(g2.Text(1, 24), "金额");
    EXPECT_EQ(g2.MergedRange(0, MachineVariableTotal), ui::CellRange(0, 25, 1, 25));
    EXPECT_EQ(g2.ColWidth(MachineName), 2500);
    EXPECT_EQ(g2.ColWidth(20), 600);

    EXPECT_EQ(g3.Rows(), 11);
    EXPECT_EQ(g3.Text(0, SourceAdopt), "采用");
    EXPECT_EQ(g3.ColWidth(SourceName), 2200);
    for (ui::Grid* grid : {&g1, &g2, &g3}) {
        EXPECT_EQ(grid->Editable(), ui::GridEditable::None);
        EXPECT_EQ(grid->RowHeightMin(), 250);
    }
}

TEST_F(UnitPrices, EachTabShowsItsOwnControls) {
    Load();
    struct Group {
        std::initializer_list<ui::Control*> controls;
        bool shown[3];
    };
    const Group groups[] = {
        {{&window.Label2, &window.Text2, &window.Command12}, {true, false, false}},
        {{&window.Label1, &window.Text1, &window.Command4}, {false, true, false}},
        {{&window.Label3, &window.Text3, &window.Label4, &window.Text4}, {true, false, false}},
        {{&window.Command9, &window.Command10, &window.Command11, &window.Command14, &window.Command13}, {true, false, false}},
        {{&window.Check3}, {true, false, false}},
        {{&window.Command7, &window.Command8, &window.Command15, &window.Check1, &window.Check2}, {false, false, true}},
        {{&window.Command6, &window.Command1, &window.Command2, &window.Command5, &window.Command3}, {true, true, true}},
    };
    for (int tab : {1, 2, 0}) {
        window.SSTab1.UserSelectedTab(tab);
        for (const Group& group : groups)
            for (ui::Control* control : group.controls) {
                SCOPED_TRACE(testing::Message() << "tab " << tab << ", " << control->Name());
                EXPECT_EQ(control->Visible(), group.shown[tab]);
            }
    }
}

TEST_F(UnitPrices, ResizingFollowsTheWindowsSize) {
    Load();
    // The layout counts the old desktop's sizable frame (120 x 465 twips) round the client area:
    // a client area of 8880 x 6535 is the window of 9000 x 7000 its sizes are given for.
    window.Move(0, 0, 9000 - 120, 7000 - 465);
    EXPECT_EQ(window.SSTab1.Height(), 6000);
    EXPECT_EQ(window.SSTab1.Width(), 8800);
    for (ui::Grid* grid : {&g1, &g2, &g3}) EXPECT_EQ(grid->Height(), 5440);
    EXPECT_EQ(g2.Width(), 8600);
    EXPECT_EQ(g3.Width(), 8800 - 975 - 280);
    EXPECT_EQ(g1.Width(), g3.Width());
    for (ui::Control* c : {&window.Command1, &window.Command2, &window.Command3, &window.Command5, &window.Command6})
        EXPECT_EQ(c->Top(), 6100) << c->Name();
    for (ui::Control* c : {&window.Command7, &window.Command8, &window.Command15, &window.Command9, &window.Command10,
                           &window.Command11, &window.Command13, &window.Command14})
        EXPECT_EQ(c->Left(), 7745) << c->Name();
    EXPECT_EQ(window.Label1.Top(), 6220);
    EXPECT_EQ(window.Text1.Top(), 6180);
    EXPECT_EQ(window.Command12.Top(), 6180);
    EXPECT_EQ(window.Label3.Left(), 7680);
    EXPECT_EQ(window.Text4.Left(), 7755);
    EXPECT_EQ(window.Check3.Left(), 7685);
    EXPECT_EQ(window.Check1.Left(), 7745);
    EXPECT_EQ(window.Command15.Top(), 4920);  // the tops on the right stay

    // Too small: the tab control keeps its last size, the buttons still follow it.
    window.Move(0, 0, 150 - 120, 900 - 465);
    EXPECT_EQ(window.SSTab1.Height(), 6000);
    EXPECT_EQ(window.SSTab1.Width(), 8800);
    EXPECT_EQ(window.Command1.Top(), 6100);
}

TEST_F(UnitPrices, EscClosesTheWindowAndEnterConfirms) {
    Load();
    int esc = ui::key::Escape;
    window.VSFlexGrid1.SetFocus();
    window.VSFlexGrid1.UserKeyDown(esc, 0);
    EXPECT_FALSE(window.Loaded());
    EXPECT_EQ(state.identity.ProjectModified, 0);

    Load();
    int enter = ui::key::Return;
    window.VSFlexGrid1.SetFocus();
    window.VSFlexGrid1.UserKeyDown(enter, 0);
    EXPECT_FALSE(window.Loaded());  // "确定" stored the (empty) grids and closed
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_TRUE(ui.Messages().empty());
}

// The program's wiring: the main window's commands, the engine and the window.
class WiredUnitPrices : public UnitPrices {
protected:
    WiredUnitPrices() {
        calc::BindCalculationCommands(app);
        sheet::BindSheetEditing(app);
    }
};

TEST_F(WiredUnitPrices, TheMenuCommandCollectsTheResourcesAndShowsTheWindowOverTheMainWindow) {
    ASSERT_TRUE(core::CommandTable::Available(core::Command::ysdjh_Click));
    ASSERT_TRUE(core::CommandTable::Available(core::Command::frmysdj));
    state.totals.ResourcesCollected = 0;
    bool shown = false;
    ui.OnModal("frmysdj", [&](ui::Form& form) {
        shown = true;
        EXPECT_EQ(&form, &window);
        EXPECT_EQ(state.totals.ResourcesCollected, 1);
        form.UnloadForm();
    });
    app.Commands().Run(core::Command::ysdjh_Click);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- The sample budget ----

class SampleBudget : public WiredUnitPrices {
protected:
    void Open(const char* file) {
        state.identity.ProjectKind = core::BillOfQuantities;
        sheet.SetRows(35);
        sheet.Clear();
        const std::filesystem::path path = folder.Path() / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8(file);
        state.identity.ProjectFilePath = base::NativePath(path);
        ASSERT_EQ(core::Qddkwj(app), core::ReadOutcome::Completed);
        core::Qdsbgsz(app);
        ui.ClearMessages();
        state.identity.ProjectModified = 0;
    }
    // The material cost of the statistics text.
    double MaterialCost() const {
        const std::string& log = state.totals.CalcLog;
        const std::size_t at = log.find("  (2) 、预算材料费          ＝");
        EXPECT_NE(at, std::string::npos);
        return base::LenientNumber(log.substr(log.find("＝", at) + std::string("＝").size(), 40));
    }
};

TEST_F(SampleBudget, APriceTypedInTheWindowReachesTheNextCalculation) {
    Open("示例预算.ggy");
    calc::Gcxmjs(app);
    const double before = MaterialCost();
    const double oldPrice = state.prices.BudgetPrice(242);
    ui.OnModal("frmysdj", [&](ui::Form&) {
        const int row = g1.FindRow("242", 1, PriceCode);
        ASSERT_GT(row, 0);
        EXPECT_EQ(g1.Text(row, PriceName), "32.5级水泥");
        g1.Select(row, PriceBudget);
        ASSERT_TRUE(g1.UserStartEdit(base::ShortNumber(oldPrice + 100)));
        ASSERT_TRUE(g1.UserCommitEdit());
        int esc = ui::key::Escape;
        g1.UserKeyDown(esc, 0);
    });
    app.Commands().Run(core::Command::ysdjh_Click);
    EXPECT_FALSE(window.Loaded());
    EXPECT_EQ(state.prices.BudgetPrice(242), oldPrice + 100);
    EXPECT_EQ(state.identity.ProjectModified, 1);
    calc::Gcxmjs(app);
    EXPECT_GT(MaterialCost(), before);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(SampleBudget, TheLabourRatesPassTheWindowTheFileAndTheEngineAsTyped) {
    Open("示例预算.ggy");
    Load();
    window.Text3.SetText("21.35");
    window.Text4.SetText("36.6");
    window.bg2js();
    window.UnloadForm();
    const std::filesystem::path file = folder.Path() / "rates.ggy";
    core::Subbcwjsj(app, file);
    state.prices.ShipLabourRate = 0;
    state.prices.DiverLabourRate = 0;
    sheet.SetRows(35);
    sheet.Clear();
    state.identity.ProjectFilePath = base::NativePath(file);
    ASSERT_EQ(core::Qddkwj(app), core::ReadOutcome::Completed);
    core::Qdsbgsz(app);
    ui.ClearMessages();
    state.identity.ProjectModified = 0;
    EXPECT_EQ(state.prices.ShipLabourRate, 21.35f);
    EXPECT_EQ(state.prices.DiverLabourRate, 36.6f);

    Load();
    EXPECT_EQ(window.Text3.Text(), "21.35");
    EXPECT_EQ(window.Text4.Text(), "36.6");
    EXPECT_EQ(state.identity.ProjectModified, 0);
    window.UnloadForm();

    // The engine prices a vessel (960,380.4,3,2 in jxtb.dpp) with the same single-precision rate.
    state.totals.ResourcesCollected = 1;
    state.catalogue.ResourceUsed(960) = 960;
    calc::Ysdjsx(app);
    const double expected =
        base::RoundHalfUp(380.4 * state.prices.FixedCostFactor + 2 * static_cast<double>(21.35f), 3, 0.5);
    EXPECT_DOUBLE_EQ(state.prices.BudgetPrice(960), expected);
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
}  // namespace pricestest
