// The composition dialog 砼机械组成: the modes by CurrentResource, the machine grid filled from the
// project's entry or the tables, the total, 确定 (name, line, base price of a supplementary machine),
// 恢复 and 调整机械组成, Esc, and the mix worksheet.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "core/commands.h"
#include "core/mod_pub_var.h"
#include "module_fixture.h"
#include "norms/frmphbzc.h"
#include "support/app_fixture.h"

namespace normstest {
namespace {

using norms::frmphbzc;

// Fixture for the composition dialog. The budget prices of 3 and 265 are fixed here so that the
// totals can be worked out by hand, and the two project flags start at values that opening or
// confirming is expected to change.
class CompositionWindow : public ModuleApp {
protected:
    void SetUp() override {
        ModuleApp::SetUp();
        norms::BindMachineComposition(app);
        state.prices.BudgetPrice(3) = 49.2;
        state.prices.BudgetPrice(265) = 4.9;
        state.identity.ProjectModified = 0;
        state.totals.ResourcesCollected = 1;
    }
    // Shows the dialog for code as an opener does and runs script while it is shown.
    void Show(int code, const std::function<void(frmphbzc&)>& script) {
        // The dialog takes its mode from this shared field when it opens, so the code must be set
        // before the command runs.
        state.handOver.CurrentResource = static_cast<std::int16_t>(code);
        bool shown = false;
        ui.OnModal("frmphbzc", [&](ui::Form& form) {
            shown = true;
            auto& w = static_cast<frmphbzc&>(form);
            script(w);
            if (w.Visible()) w.UnloadForm();
        });
        app.Commands().Run(core::Command::frmphbzc);
        // Guards against a test that passes because the dialog never opened and none of the
        // script's checks ran.
        EXPECT_TRUE(shown);
    }
    // Edits a cell as a user does: the cell is selected first, and false means the grid refused to
    // start the edit, so nothing was committed.
    static bool Type(ui::Grid& g, int r, int c, const std::string& typed) {
        g.Select(r, c);
        if (!g.UserStartEdit(typed)) return false;
        g.UserCommitEdit();
        return true;
    }
    static void Key(ui::Form& w, int key) {
        int k = key;
        w.KeyPress.Fire(k);
    }
    // Machine codes start above 400, so 401 is entry 1 and 990 entry 590. The reference lets tests
    // both seed an entry and read back what the dialog stored.
    std::string& Entry(int machine) { return state.prices.MachineComposition(machine - 400); }
};

TEST_F(CompositionWindow, AMachineOpensOnItsStandardCompositionAndConfirmsTheEditedGrid) {
    ASSERT_TRUE(core::CommandTable::Available(core::Command::frmphbzc));
    ASSERT_EQ(Entry(401), "");
    Show(401, [&](frmphbzc& w) {
        EXPECT_EQ(w.Caption(), "砼机械组成");
        EXPECT_EQ(w.SSTab1.Tab(), 1);
        EXPECT_FALSE(w.SSTab1.TabEnabled(0));
        EXPECT_FALSE(w.SSTab1.TabVisible(2));
        EXPECT_EQ(w.Text3.Text(), "401");
        EXPECT_EQ(w.Text4.Text(), state.catalogue.ResourceName(401));
        // An entry is the machine's code, its fixed cost, then pairs of resource code and
        // quantity: here 263.15 fixed, 2 of resource 3 and 60.48 of resource 265.
        EXPECT_EQ(Entry(401), "401,263.15,3,2,265,60.48") << "the empty entry filled at opening";
        EXPECT_EQ(state.identity.ProjectModified, 1);
        ui::Grid& g = w.VSFlexGrid2;
        // The fixed cost is shown as a quantity of 263.15 at price 1, so it goes into the total
        // like the other rows.
        EXPECT_EQ(ModuleApp::Rows(g, 5)[0], "|不变费用|元|263.15|1");
        EXPECT_EQ(g.Text(2, 0), "3");
        EXPECT_EQ(g.Text(2, 3), "2");
        EXPECT_EQ(g.Text(2, 4), "49.2");
        EXPECT_EQ(g.Text(3, 0), "264");
        // Resource 264 has its row although the entry does not name it; the blank quantity adds
        // nothing and is left out when the line is written.
        EXPECT_EQ(g.Text(3, 3), "");
        EXPECT_EQ(g.Text(4, 3), "60.48");
        // 263.15 + 2 × 49.2 + 60.48 × 4.9 = 657.902; with 50 typed for 265 the last term falls to
        // 245 and the total to 606.55.
        EXPECT_EQ(w.Label7.Caption(), "合计=657.902元");
        EXPECT_GT(w.Combo2.ListCount(), 0);
        EXPECT_FALSE(Type(g, 4, 1, "x")) << "only the quantities are typed";
        ASSERT_TRUE(Type(g, 4, 3, "50"));
        EXPECT_EQ(w.Label7.Caption(), "合计=606.55元");
        w.Text4.SetText("推土机，75kW, 履带");
        w.Command1.UserClicked();
        EXPECT_FALSE(w.Visible());
    });
    EXPECT_EQ(Entry(401), "401,263.15,3,2,265,50");
    // Both the full-width and the plain comma are dropped from the typed name, while the space
    // after the second one stays.
    EXPECT_EQ(state.catalogue.ResourceName(401), "推土机75kW 履带");
    EXPECT_EQ(state.totals.ResourcesCollected, 0);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(CompositionWindow, ASupplementaryMachineWithoutABasePriceIsPricedByItsComposition) {
    const int m = 990;
    state.catalogue.ResourceDefined(m) = m;
    state.catalogue.ResourceFlag(m) = -1;
    state.catalogue.ResourceName(m) = "补充机械";
    state.catalogue.BasePrice(m) = 0;
    state.catalogue.BasePrice(3) = 49.2;
    state.catalogue.BasePrice(265) = 4.9;
    // Read in pairs after the fixed cost 10: code 0 is passed over, 3, 264 and 265 are taken, and
    // the code −1 stops the reading, so 266 with its 4 is not reached.
    Entry(m) = "990,10,0,7,3,2,264,0,265,-1,-1,0,266,4";
    Show(m, [&](frmphbzc& w) {
        EXPECT_EQ(w.VSFlexGrid2.Text(1, 3), "10");
        EXPECT_EQ(w.VSFlexGrid2.Text(2, 3), "2") << "a pair of code 0 is skipped";
        EXPECT_EQ(w.VSFlexGrid2.Text(3, 3), "0") << "the opening shows a quantity of 0";
        EXPECT_EQ(w.VSFlexGrid2.Text(4, 3), "-1");
        EXPECT_EQ(w.VSFlexGrid2.Text(5, 3), "") << "a code below 0 ends the pairs";
        // Enter on the form confirms just as the button does.
        Key(w, ui::key::Return);
        EXPECT_FALSE(w.Visible());
    });
    // 10 + 2 × 49.2 − 1 × 4.9, the quantities of 0 and below left out of the line.
    EXPECT_DOUBLE_EQ(state.catalogue.BasePrice(m), 103.5);
    EXPECT_EQ(Entry(m), "990,10,3,2");
    // With a base price, 确定 keeps it.
    Show(m, [&](frmphbzc& w) { w.Command1.UserClicked(); });
    // The stored line has lost 265 and would now give 10 + 98.4 = 108.4, so an unchanged 103.5
    // proves that an existing base price is not recomputed.
    EXPECT_DOUBLE_EQ(state.catalogue.BasePrice(m), 103.5);
}

TEST_F(CompositionWindow, RestoreAndAnotherMachineChangeOnlyTheGridUntilConfirmed) {
    // Differs from the standard composition, so that 恢复 has something to change: 100 + 1 × 49.2 =
    // 149.2 at opening.
    Entry(401) = "401,100,3,1";
    state.catalogue.ResourceName(980) = "补充台班";
    state.catalogue.ResourceUnit(980) = "台班";
    Show(401, [&](frmphbzc& w) {
        EXPECT_EQ(w.Label7.Caption(), "合计=149.2元");
        w.Command2.UserClicked();
        EXPECT_EQ(w.VSFlexGrid2.Text(1, 3), "263.15");
        EXPECT_EQ(w.VSFlexGrid2.Text(3, 3), "") << "a quantity of 0 stays empty";
        EXPECT_EQ(w.Label7.Caption(), "合计=657.902元");
        EXPECT_EQ(Entry(401), "401,100,3,1");
        Key(w, ui::key::Escape);
        EXPECT_FALSE(w.Visible());
    });
    EXPECT_EQ(Entry(401), "401,100,3,1") << "Esc after 恢复 keeps the project's composition";
    EXPECT_EQ(state.totals.ResourcesCollected, 1);
    Show(401, [&](frmphbzc& w) {
        // The item is searched by its leading code, since its place depends on the machines
        // listed. If it is missing, the assertion leaves just the script and Show closes the
        // dialog.
        int item = -1;
        for (int i = 0; i < w.Combo2.ListCount(); ++i)
            if (w.Combo2.List(i).rfind("980,", 0) == 0) item = i;
        ASSERT_GE(item, 0) << "the supplementary machine 980";
        w.Combo2.UserSelected(item);
        EXPECT_EQ(w.VSFlexGrid2.Text(1, 3), "1500");
        EXPECT_EQ(w.VSFlexGrid2.Text(4, 3), "126.3");
        EXPECT_EQ(w.VSFlexGrid2.Text(2, 3), "2");
        // Choosing 980 borrows its quantities but not its code, so 确定 writes them into the entry
        // of 401.
        EXPECT_EQ(w.Text3.Text(), "401");
        w.Command1.UserClicked();
    });
    EXPECT_EQ(Entry(401), "401,1500,3,2,265,126.3");
}

TEST_F(CompositionWindow, TheModesByCode) {
    Entry(998) = "";
    Show(998, [&](frmphbzc& w) {
        EXPECT_EQ(w.SSTab1.Tab(), 1);
        w.Text4.SetText("改");
        w.Command1.UserClicked();
        EXPECT_FALSE(w.Visible());
    });
    EXPECT_NE(state.catalogue.ResourceName(998), "改") << "998 stores nothing";
    // Confirming 998 still asks for the resources to be collected again, even though neither name
    // nor composition is stored.
    EXPECT_EQ(state.totals.ResourcesCollected, 0);
    Show(1401, [&](frmphbzc& w) {
        EXPECT_EQ(w.SSTab1.Tab(), 0);
        EXPECT_FALSE(w.SSTab1.TabEnabled(1));
        EXPECT_EQ(w.Label7.Caption(), "合计=0元");
        EXPECT_EQ(w.Text3.Text(), "");
    });
    // 999 is the one code tried here that opens with both the mix page and the machine page
    // enabled.
    Show(999, [&](frmphbzc& w) {
        EXPECT_TRUE(w.SSTab1.TabEnabled(0));
        EXPECT_TRUE(w.SSTab1.TabEnabled(1));
    });
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(CompositionWindow, TheMixWorksheetLooksUpAndTotalsAndKeepsNothing) {
    state.prices.BudgetPrice(832) = 0.5;
    Show(832, [&](frmphbzc& w) {
        ui::Grid& g = w.VSFlexGrid1;
        EXPECT_EQ(g.Text(9, 0), "9");
        // Typing a code in column 1 fills the name in column 2 and the budget price in column 5;
        // the quantity goes into column 4, and 2 × 49.2 gives the 98.4 below.
        ASSERT_TRUE(Type(g, 1, 1, "3"));
        EXPECT_EQ(g.Text(1, 2), state.catalogue.ResourceName(3));
        EXPECT_EQ(g.Text(1, 5), "49.2");
        ASSERT_TRUE(Type(g, 1, 4, "2"));
        EXPECT_EQ(w.Label7.Caption(), "合计=98.4元");
        // Marking 1099 as undefined makes the lookup fail: the code and the price fall back to 0
        // and the name is cleared, but the row stays.
        state.catalogue.ResourceDefined(1099) = 0;
        ASSERT_TRUE(Type(g, 2, 1, "1099"));
        EXPECT_EQ(g.Text(2, 1), "0") << "a code that names no resource";
        EXPECT_EQ(g.Text(2, 2), "");
        EXPECT_EQ(g.Text(2, 5), "0");
        // Filled below row 2 so that removing row 2 has something to move up.
        ASSERT_TRUE(Type(g, 3, 1, "265"));
        ASSERT_TRUE(Type(g, 2, 1, ""));
        EXPECT_EQ(g.Text(2, 1), "265") << "the emptied row went, the rows below moved up";
        // The removed row is made good at the end and the numbers in column 0 are renewed, so the
        // sheet keeps nine numbered rows under its heading.
        EXPECT_EQ(g.Rows(), 10);
        EXPECT_EQ(g.Text(9, 0), "9");
        EXPECT_EQ(g.Text(2, 0), "2");
        w.Command1.UserClicked();
    });
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
}  // namespace normstest
