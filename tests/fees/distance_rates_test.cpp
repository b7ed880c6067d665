// The distance-driven columns 主副食运费 and 工地转移 of the rate grid, and the composite haul distance
// dialog that hands its distance to the fee-rate window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/text_file.h"
#include "fees/frmzfszyj.h"
#include "fees_fixture.h"

namespace {

namespace fs = std::filesystem;
using feestest::FeesFixture;

class DistanceRates : public FeesFixture {
protected:
    // The tables lie in the test's own folder, so a test can rewrite or delete them.
    fs::path TableFile(const std::string& name) { return folder.Path() / "sjwjb" / "feilvbz" / name; }
};

TEST_F(DistanceRates, TheFoodTransportColumnFollowsItsDistance) {
    OpenOn(core::Budget);
    struct Case {
        const char* typed;
        const char* class1;
        const char* class8;
    };
    // Rates between two table lines are interpolated. Below 1 km the rate is in proportion to the
    // 0.2 of 1 km, so 0.5 gives 0.1, and -1 runs on to -0.2. "3km" counts as 3.
    for (const Case& c : {Case{"0.5", "0.1", "0.04"}, Case{"2", "0.28", "0.11"}, Case{"3", "0.36", "0.14"},
                          Case{"60", "4.5", "1.65"}, Case{"75", "5.4", "1.995"}, Case{"-1", "-0.2", "-0.08"},
                          Case{"3km", "0.36", "0.14"}}) {
        SCOPED_TRACE(c.typed);
        // A rate put in by hand for class 13, which has none in this column: the new distance must
        // empty it.
        Grid().SetText(13, 11, "9");
        Type(form->Text8, c.typed);
        EXPECT_EQ(Cell(1, 11), c.class1);
        EXPECT_EQ(Cell(8, 11), c.class8);
        EXPECT_EQ(Cell(13, 11), "");
        EXPECT_EQ(Cell(14, 11), "");
        EXPECT_EQ(Cell(1, 15), c.class1);  // summed at once
    }
    // Zero, or a text without a number, empties the column. A distance of 3 is typed first each
    // time so that there is something to empty.
    for (const char* typed : {"0", "abc"}) {
        SCOPED_TRACE(typed);
        Type(form->Text8, "3");
        Type(form->Text8, typed);
        for (int r = 1; r <= 14; ++r) EXPECT_EQ(Cell(r, 11), "") << r;
        EXPECT_EQ(Cell(1, 15), "");
    }
    Type(form->Text8, "3");
    // An emptied box is different from 0: the column keeps the rates of the last distance.
    Type(form->Text8, "");
    EXPECT_EQ(Cell(1, 11), "0.36");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(DistanceRates, TheSiteTransferColumnFollowsItsDistance) {
    OpenOn(core::Budget);
    struct Case {
        const char* typed;
        const char* class1;
        const char* class8;
    };
    // The column is filled like the one for food transport, but from its own table and distance
    // box. Class 14 gets no rate here either.
    for (const Case& c : {Case{"25", "0.06", "0.13"}, Case{"200", "0.24", "0.52"}, Case{"300", "0.3", "0.65"},
                          Case{"1200", "0.8", "1.7"}}) {
        SCOPED_TRACE(c.typed);
        Type(form->Text9, c.typed);
        EXPECT_EQ(Cell(1, 14), c.class1);
        EXPECT_EQ(Cell(8, 14), c.class8);
        EXPECT_EQ(Cell(14, 14), "");
    }
}

TEST_F(DistanceRates, AMissingUpperLineChangesNothingAndAMissingTableFails) {
    OpenOn(core::Budget);
    Type(form->Text8, "3");
    {
        // The table is replaced while the window is open, and the next distance must already use
        // the new lines. They stop at 3 km, so 4 has no upper line to interpolate with.
        base::TextWriter out(TableFile("zfsbt.dpp"));
        out.WriteLine("2,.2,.09");
        out.WriteLine("3,.36,.16");
    }
    // Written without an edit by the user; its sum in column 8 then shows that the summing ran
    // although no rate could be found.
    Grid().SetText(1, 1, "1");
    Type(form->Text8, "4");  // the line of 5 km is missing
    EXPECT_EQ(Cell(1, 11), "0.36");
    EXPECT_EQ(Cell(1, 8), "1");  // summed all the same
    EXPECT_TRUE(ui.Messages().empty());

    // Without the file the change ends in a message instead of new rates.
    fs::remove(TableFile("gdzyf.dpp"));
    ui.ExpectExactMessage("在计算工地转移费率时出错，请再试试。");
    Type(form->Text9, "25");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "在计算工地转移费率时出错，请再试试。");
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    fs::remove(TableFile("zfsbt.dpp"));
    ui.ExpectExactMessage("在计算主副食运费率时出错，请再试试。");
    Type(form->Text8, "5");
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[1].text, "在计算主副食运费率时出错，请再试试。");
    // The failed calculation must leave the column as it was.
    EXPECT_EQ(Cell(1, 11), "0.36");
}

TEST_F(DistanceRates, TheCompositeHaulDistanceGoesToTheWindowOpenNow) {
    OpenOn(core::Budget);
    fees::frmzfszyj& dialog = windows.HaulDistance();
    EXPECT_EQ(dialog.Caption(), "主副食综合运距");
    EXPECT_EQ(dialog.Frame1.Caption(), "主副食综合里程");
    EXPECT_EQ(dialog.Label4.Caption(), "水运距 ");
    EXPECT_EQ(dialog.Label8.Caption(), "×0.70");
    EXPECT_TRUE(dialog.Text10.Locked());

    ui.OnModal("frmzfszyj", [](ui::Form& f) {
        auto& d = static_cast<fees::frmzfszyj&>(f);
        // The four weights add up to 1, so equal distances of 10 give 10 again.
        for (ui::TextBox* box : {&d.Text6, &d.Text7, &d.Text8, &d.Text9}) box->UserTyped("10");
        EXPECT_EQ(d.Text10.Text(), "10");
        d.Text7.UserTyped("");
        d.Text8.UserTyped("");
        d.Text9.UserTyped("");
        // This distance has the weight 0.06: 20 x 0.06 = 1.2.
        d.Text6.UserTyped("20");
        EXPECT_EQ(d.Text10.Text(), "1.2");
        d.Command1.UserClicked();
    });
    form->Command11.UserClicked();
    EXPECT_EQ(ui.ModalForms().back(), "frmzfszyj");
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(form->Text8.Text(), "1.2");
    // Between the lines of 1 and 2 km: 0.2 + 0.2 x (0.28 - 0.2) = 0.216.
    EXPECT_EQ(Cell(1, 11), "0.216");
    EXPECT_EQ(Cell(8, 11), "0.086");

    // 取消 hands nothing over; the distances stay for the next opening, in the window open then.
    auto earlier = std::move(form);
    // A second fee-rate window is now open while the earlier one still exists, so the dialog has
    // to find the right one.
    Reload();
    ui.OnModal("frmzfszyj", [](ui::Form& f) {
        auto& d = static_cast<fees::frmzfszyj&>(f);
        // The dialog was hidden, not destroyed, so it still has the distance of its last use.
        EXPECT_EQ(d.Text6.Text(), "20");
        d.Text6.UserTyped("5");
        d.Command2.UserClicked();
    });
    form->Command11.UserClicked();
    EXPECT_EQ(form->Text8.Text(), "");
    ui.OnModal("frmzfszyj", [](ui::Form& f) {
        auto& d = static_cast<fees::frmzfszyj&>(f);
        // The 5 typed before 取消 was kept: 5 x 0.06 = .3.
        EXPECT_EQ(d.Text10.Text(), ".3");
        d.Command1.UserClicked();
    });
    form->Command11.UserClicked();
    EXPECT_EQ(form->Text8.Text(), ".3");
    // The earlier window must not receive the new distance.
    EXPECT_EQ(earlier->Text8.Text(), "1.2");
    // Below 1 km the rate is in proportion: 0.3 x 0.2 = 0.06.
    EXPECT_EQ(Cell(1, 11), "0.06");
}

}  // namespace
