// The set-rate-values dialog "设置费率数值" over the fee-rate window: its tabs and panels, the column
// loader, option picks, the coefficient, the deduction, the distance rule with the mileage frame,
// the send step and the keys. Fee classes 13 and 14 of the rate grid hold 9 in every case and must
// keep it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fees/fee_columns.h"
#include "fees/frmszfl.h"
#include "fees/frmsuom.h"
#include "fees/standard_rate_table.h"
#include "fees_fixture.h"
#include "ui/types.h"

namespace {

namespace fs = std::filesystem;
using feestest::FeesFixture;
using fees::frmszfl;

// Drives the dialog through its controls while it is open as a modal form and checks the rate grid
// behind it. WithDialog registers a handler, clicks the button that opens the dialog and runs the
// test body inside that handler, so checks placed after it see the grid as the closed dialog left
// it. Each tab stands for one fee column. Picks, products, deductions and distances reach the grid
// at once, whereas typed rates wait for the confirm button. Most cases end with
// ExpectUserClassesKept, which compares classes 13 and 14 with what SetUp wrote.
class SetRatesDialog : public FeesFixture {
protected:
    // Column 1 is left empty, so that the dialog opens on a column that counts as not set and
    // shows "不计".
    void SetUp() override {
        OpenOn(core::Budget);
        for (int c = 2; c <= fees::kFeeColumnCount; ++c)
            for (int r : {13, 14}) Grid().SetText(r, c, "9");
    }

    // The dialog opened from 设置费率属性 runs body; what body leaves open is closed with Esc.
    void WithDialog(const std::function<void(frmszfl&)>& body) {
        bool ran = false;
        ui.OnModal("frmszfl", [&](ui::Form& f) {
            ran = true;
            auto& dialog = static_cast<frmszfl&>(f);
            body(dialog);
            // A body that confirmed or pressed Esc has already closed the dialog, so Esc is sent
            // only while it is still visible.
            if (dialog.Visible()) Esc(dialog);
        });
        form->Command4.UserClicked();
        // Without this flag a dialog that never opened would skip every check in body and the test
        // would pass.
        ASSERT_TRUE(ran);
    }
    static void Esc(frmszfl& d) {
        int key = ui::key::Escape;
        d.Text3.UserKeyPress(key);
    }
    static void SelectTab(frmszfl& d, const char* key) {
        // A failed ASSERT leaves only this helper, not the test: an unknown key is reported and
        // the body goes on with the tab it was on.
        const int tab = d.TabStrip1.FindTab(key);
        ASSERT_GE(tab, 0) << key;
        d.TabStrip1.UserSelectedTab(tab);
    }
    static void PickOption(frmszfl& d, const std::string& text) {
        const int index = d.Combo1.FindItem(text);
        ASSERT_GE(index, 0) << text;
        d.Combo1.UserSelected(index);
    }
    // Column col of the rate grid, classes 1..12.
    std::vector<std::string> Column(int col) {
        std::vector<std::string> texts;
        for (int r = 1; r <= fees::kStandardClassCount; ++r) texts.push_back(Cell(r, col));
        return texts;
    }
    static std::vector<std::string> DialogColumn(frmszfl& d) {
        std::vector<std::string> texts;
        for (int r = 1; r <= fees::kStandardClassCount; ++r) texts.push_back(d.VSFlexGrid1.Text(r, 1));
        return texts;
    }
    // The ordinary columns; the composite ones hold their sums.
    void ExpectUserClassesKept() {
        // Starts at column 2, as SetUp does.
        for (int c = 2; c <= fees::kFeeColumnCount; ++c)
            for (int r : {13, 14}) {
                if (fees::IsComposite(c)) continue;
                SCOPED_TRACE(testing::Message() << "class " << r << " column " << c);
                EXPECT_EQ(Cell(r, c), "9");
            }
    }
    void FillColumn(int col, const std::string& text) {
        for (int r = 1; r <= fees::kStandardClassCount; ++r) Grid().SetText(r, col, text);
    }
};

TEST_F(SetRatesDialog, OpensOnTheWinterTabWithTheRateGridsNamesAndAnEmptyColumn) {
    WithDialog([&](frmszfl& d) {
        EXPECT_EQ(d.Caption(), "设置费率数值");
        EXPECT_EQ(d.Width(), 5895);
        EXPECT_EQ(d.Height(), 3570);
        EXPECT_TRUE(d.KeyPreview());
        EXPECT_FALSE(d.ShowInTaskbar());
        EXPECT_EQ(d.StartPosition(), ui::StartUpPosition::CenterOwner);
        const char* tabs[18][3] = {
            {"冬季", "dongj", "冬季施工增加费"},       {"雨季", "yuji", "雨季施工增加费"},
            {"夜间", "yejian", "夜间施工增加费"},      {"高原", "gaoy", "高原地区施工增加费"},
            {"沿海", "yanh", "沿海地区工程施工增加费"}, {"行车", "xingc", "行车干扰工程施工增加费"},
            {"辅助", "fuzh", "施工辅助费"},            {"其他直接费", "qtzjh", "其他直接费合计"},
            {"临设", "linsh", "临时设施费"},           {"现场", "xianch", "现场管理费"},
            {"主副食", "zhfs", "主副食运费补贴"},      {"探亲", "tanq", "职工探亲路费"},
            {"取暖", "qunan", "职工取暖补贴"},         {"转移", "zhuny", "工地转移费"},
            {"现场综合", "xczhhj", "现场经费合计"},    {"企管", "qigan", "企业管理费"},
            {"财务", "cwu", "财务费用"},               {"间接费", "jjfei", "间接费合计"},
        };
        ASSERT_EQ(d.TabStrip1.Tabs(), 18);
        for (int t = 0; t < 18; ++t) {
            SCOPED_TRACE(t);
            EXPECT_EQ(d.TabStrip1.TabCaption(t), tabs[t][0]);
            EXPECT_EQ(d.TabStrip1.TabKey(t), tabs[t][1]);
            EXPECT_EQ(d.TabStrip1.TabToolTip(t), tabs[t][2]);
            // Tabs count from 0 and fee columns from 1.
            EXPECT_EQ(fees::SetRateTabOf(t).column, t + 1);
        }
        EXPECT_EQ(d.TabStrip1.Tab(), 0);
        ui::Grid& g = d.VSFlexGrid1;
        // A heading row and the 12 standard classes. Classes 13 and 14 have no row here, so
        // nothing can be typed for them.
        EXPECT_EQ(g.Rows(), 13);
        EXPECT_EQ(g.Cols(), 2);
        EXPECT_EQ(g.ColWidth(0), 1600);
        EXPECT_EQ(g.ColWidth(1), 900);
        EXPECT_EQ(g.RowHeight(0), 280);
        EXPECT_EQ(g.Text(0, 0), "工程类别");
        EXPECT_EQ(g.Text(0, 1), "费率");
        EXPECT_EQ(g.FrozenCols(), 1);
        EXPECT_EQ(g.BackColorFrozen(), ui::Rgb(192, 255, 192));
        EXPECT_EQ(g.Text(1, 0), "1.人工土方");
        EXPECT_EQ(g.Text(12, 0), "12.钢桥上部");
        EXPECT_EQ(DialogColumn(d), std::vector<std::string>(12));
        EXPECT_EQ(d.Combo1.Text(), "不计");
        // "不计" and the ten winter options, which puts the last option at index 10.
        ASSERT_EQ(d.Combo1.ListCount(), 11);
        EXPECT_EQ(d.Combo1.List(10), "准二区");
        EXPECT_EQ(d.Text1.Text(), "部颁选项:");
        EXPECT_EQ(d.Text2.Text(), "系数:");
        EXPECT_EQ(d.Text3.Text(), "1");
        // kco is still 0 although the first tab is showing, because no tab has been selected yet.
        // A pick made in this state still goes to column 1, as EscAfterAPickKeepsThePick shows.
        EXPECT_EQ(d.kco, 0);
        EXPECT_FALSE(d.Command3.Visible());
        EXPECT_FALSE(d.Command4.Visible());
        EXPECT_FALSE(d.Text4.Visible());
        EXPECT_FALSE(d.Text5.Visible());
        EXPECT_FALSE(d.Command7.Visible());
        EXPECT_FALSE(d.Frame1.Visible());
        EXPECT_EQ(d.Command5.Caption(), "？");
        EXPECT_EQ(d.Command1.Caption(), "确定");
        EXPECT_EQ(d.Command2.Caption(), "相乘");
    });
    ExpectUserClassesKept();
}

TEST_F(SetRatesDialog, PanelsFollowTheTab) {
    Grid().SetText(3, 1, "0.5");  // 冬季 of class 3, and so 其他直接费
    // Brings the 0.5 into column 8, where the composite tab finds it further down.
    form->subflbgjs();
    WithDialog([&](frmszfl& d) {
        SelectTab(d, "qigan");
        EXPECT_TRUE(d.Command4.Visible());
        EXPECT_EQ(d.Combo1.ListCount(), 4);
        EXPECT_EQ(d.Combo1.List(3), "三类地区");
        EXPECT_EQ(d.kco, 16);

        SelectTab(d, "zhfs");
        // On the distance tabs the distance box takes the place of the option list, so the two are
        // checked as a pair.
        EXPECT_FALSE(d.Command4.Visible());
        EXPECT_TRUE(d.Text4.Visible());
        EXPECT_EQ(d.Text4.Text(), "综合运距:");
        EXPECT_TRUE(d.Text5.Visible());
        EXPECT_TRUE(d.Command7.Visible());
        EXPECT_FALSE(d.Combo1.Visible());
        EXPECT_FALSE(d.Text1.Visible());
        EXPECT_EQ(d.kco, 11);

        SelectTab(d, "zhuny");
        // The mileage button belongs to the food transport tab only; the transfer tab takes a
        // plain distance.
        EXPECT_FALSE(d.Command7.Visible());
        EXPECT_EQ(d.kco, 14);

        SelectTab(d, "qtzjh");
        EXPECT_TRUE(d.Text1.Visible());
        EXPECT_EQ(d.Text1.Text(), "其他直接费综合费率");
        for (ui::Control* hidden : std::initializer_list<ui::Control*>{&d.Text2, &d.Text3, &d.Combo1, &d.Command2})
            EXPECT_FALSE(hidden->Visible()) << hidden->Name();
        EXPECT_EQ(d.VSFlexGrid1.Text(3, 1), "0.5");
        EXPECT_EQ(d.kco, 14) << "a composite tab keeps the column";
        // Typed on a composite tab and confirmed: nothing but a new summation.
        d.VSFlexGrid1.SetText(1, 1, "7");
        d.Command1.UserClicked();
        EXPECT_FALSE(d.Loaded());
    });
    // The 7 typed for class 1 is dropped, as that class has no component rates to sum, while class
    // 3 gets its 0.5 again.
    EXPECT_EQ(Cell(1, 8), "");
    EXPECT_EQ(Cell(3, 8), "0.5");
    ExpectUserClassesKept();
}

TEST_F(SetRatesDialog, OptionPicksSendTheColumnAtOnce) {
    FillColumn(5, "1");
    WithDialog([&](frmszfl& d) {
        SelectTab(d, "yanh");
        EXPECT_EQ(d.Combo1.Text(), "") << "a set column shows no option";
        PickOption(d, "计入构造物Ⅱ、技术复杂大桥和钢桥上部");
        // This option has rates for classes 9, 10 and 12 alone. The old 1s of the other classes
        // are emptied rather than kept, because a pick replaces all 12 cells.
        EXPECT_EQ(Column(5), (std::vector<std::string>{"", "", "", "", "", "", "", "", "0.15", "0.15", "", "0.15"}));
        EXPECT_EQ(Cell(9, 8), "0.15") << "summed at once";

        SelectTab(d, "linsh");
        PickOption(d, "二类地区");
        EXPECT_EQ(Cell(1, 9), "2.1");
        EXPECT_EQ(Cell(8, 9), "3.54");
        // "不计" applies the table's option 1: the sample tables have none, so the column empties.
        PickOption(d, "不计");
        EXPECT_EQ(Column(9), std::vector<std::string>(12));

        SelectTab(d, "fuzh");
        PickOption(d, "部颁施工辅助费");
        EXPECT_EQ(Cell(1, 7), "2.76");
        EXPECT_EQ(Cell(12, 7), "0.7");
    });
    ExpectUserClassesKept();
}

TEST_F(SetRatesDialog, MultiplyRoundsAndEmptiesOnlyAZeroProduct) {
    Grid().SetText(1, 2, "0.0004");
    Grid().SetText(2, 2, "0.5");
    Grid().SetText(3, 2, "x");
    WithDialog([&](frmszfl& d) {
        SelectTab(d, "yuji");
        d.Command2.UserClicked();
        EXPECT_EQ(Cell(1, 2), "0") << "rounded to 0 but not zero before rounding";
        EXPECT_EQ(Cell(2, 2), "0.5");
        // "x" reads as 0, so its product is exactly 0 and the cell is emptied.
        EXPECT_EQ(Cell(3, 2), "");
        d.Text3.UserTyped("1.1");
        d.Command2.UserClicked();
        EXPECT_EQ(Cell(2, 2), "0.55");
        // An empty coefficient counts as 0, which makes every product zero and empties the column.
        d.Text3.UserTyped("");
        d.Command2.UserClicked();
        EXPECT_EQ(Column(2), std::vector<std::string>(12));
    });
    ExpectUserClassesKept();
}

TEST_F(SetRatesDialog, DeductionOnAnEmptyColumnSendsTheNegatedDeductions) {
    Grid().SetText(13, 16, "9");
    WithDialog([&](frmszfl& d) {
        SelectTab(d, "qigan");
        d.Command4.UserClicked();
        // An empty cell counts as 0, so class 1 gets 0 - 0.56, and column 18 takes the negative
        // rate into its sum.
        EXPECT_EQ(Cell(1, 16), "-0.56");
        EXPECT_EQ(Cell(12, 16), "-0.25");
        EXPECT_EQ(Cell(1, 18), "-0.56");
        // 0.55 - 0.55 leaves the text "0", where multiplying would have emptied the cell.
        d.VSFlexGrid1.SetText(2, 1, "0.55");
        d.Command4.UserClicked();
        EXPECT_EQ(Cell(2, 16), "0") << "a rate equal to its deduction";
    });
    ExpectUserClassesKept();
}

TEST_F(SetRatesDialog, ANegativeOnlyColumnCountsAsNotSetAndConfirmClearsIt) {
    for (int r = 1; r <= 12; ++r) Grid().SetText(r, 16, "-0.5");
    // The 9s from SetUp have to go, since a positive rate in these classes would make the column
    // count as set.
    Grid().SetText(13, 16, "");
    Grid().SetText(14, 16, "");
    WithDialog([&](frmszfl& d) {
        SelectTab(d, "qigan");
        EXPECT_EQ(DialogColumn(d), std::vector<std::string>(12));
        EXPECT_EQ(d.Combo1.Text(), "不计");
        // The dialog shows blanks instead of the -0.5 rates, and confirming sends what it shows,
        // so they are wiped from the grid.
        d.Command1.UserClicked();
    });
    EXPECT_EQ(Column(16), std::vector<std::string>(12));
}

TEST_F(SetRatesDialog, TypedRatesAreLostOnATabChangeAndSentAsTypedByConfirm) {
    WithDialog([&](frmszfl& d) {
        // Column 0 holds the class names. Editing is switched by each click, off for a name and on
        // for a rate.
        d.VSFlexGrid1.UserClickCell(1, 0);
        EXPECT_EQ(d.VSFlexGrid1.Editable(), ui::GridEditable::None);
        d.VSFlexGrid1.UserClickCell(1, 1);
        EXPECT_EQ(d.VSFlexGrid1.Editable(), ui::GridEditable::KeyboardMouse);
        SelectTab(d, "yuji");
        d.VSFlexGrid1.SetText(1, 1, "0.3");
        SelectTab(d, "gaoy");
        SelectTab(d, "yuji");
        // Selecting a tab loads its column from the rate grid again, and the typed 0.3 never got
        // there.
        EXPECT_EQ(d.VSFlexGrid1.Text(1, 1), "");
        d.VSFlexGrid1.SetText(1, 1, " .30");
        EXPECT_EQ(Cell(1, 2), "") << "typing sends nothing";
        d.Command1.UserClicked();
    });
    // The cell takes the text with its space and trailing zero; the sum reads it as a number and
    // gives 0.3.
    EXPECT_EQ(Cell(1, 2), " .30");
    EXPECT_EQ(Cell(1, 8), "0.3");
}

TEST_F(SetRatesDialog, EscAfterAPickKeepsThePick) {
    WithDialog([&](frmszfl& d) {
        PickOption(d, "冬一区 Ⅰ [-1℃以上]");
        // The pick reached the grid before the key was pressed, so closing with Esc has nothing
        // left to discard.
        Esc(d);
        EXPECT_FALSE(d.Loaded());
    });
    EXPECT_EQ(Cell(1, 1), "0.28");
    EXPECT_EQ(Cell(12, 1), "0.16");
}

TEST_F(SetRatesDialog, DistancesAndTheMileageFrame) {
    WithDialog([&](frmszfl& d) {
        SelectTab(d, "zhfs");
        d.Text5.UserTyped("0.5");
        // 0.5 lies before the first point, so the rate is half the 0.2 of that point.
        EXPECT_EQ(Cell(1, 11), "0.1");
        d.Text5.UserTyped("");
        EXPECT_EQ(Cell(1, 11), "0.1") << "emptying the box changes nothing";
        // Unlike an empty box, "-" is evaluated: it reads as distance 0, whose zero rates are
        // written as empty cells.
        d.Text5.UserTyped("-");
        EXPECT_EQ(Column(11), std::vector<std::string>(12));

        d.Command7.UserClicked();
        EXPECT_TRUE(d.Frame1.Visible());
        EXPECT_EQ(d.Frame1.Caption(), "主副食综合里程");
        EXPECT_EQ(d.Label5.Caption(), "×0.06");
        EXPECT_EQ(d.Label8.Caption(), "×0.70");
        EXPECT_EQ(d.Text10.BackColor(), ui::Rgb(224, 224, 224));
        d.Text6.UserTyped("10");
        // 10 * 0.06 = 0.6, written without the leading zero.
        EXPECT_EQ(d.Text10.Text(), ".6");
        // The total is handed to Text5, which sets off the distance rule just as typing does: 0.6
        // * 0.2 = 0.12 for class 1 and 0.6 * 0.08 = 0.048 for class 8.
        d.Command8.UserClicked();
        EXPECT_FALSE(d.Frame1.Visible());
        EXPECT_EQ(d.Text5.Text(), ".6");
        EXPECT_EQ(Cell(1, 11), "0.12");
        EXPECT_EQ(Cell(8, 11), "0.048");

        SelectTab(d, "zhuny");
        d.Text5.UserTyped("1200");
        EXPECT_EQ(Cell(1, 14), "0.8");
    });
    ExpectUserClassesKept();
}

TEST_F(SetRatesDialog, AMissingTableShowsTheDistanceMessageAndNoneForOptions) {
    fs::remove(fees::StandardRateTable::PathOf(app.ProgramFolder(), "zfsbt.dpp"));
    fs::remove(fees::StandardRateTable::PathOf(app.ProgramFolder(), "dongji.dpp"));
    // A value that must survive the failed pick; in an empty column, an untouched cell could not
    // be told from an emptied one.
    Grid().SetText(1, 1, "0.4");
    WithDialog([&](frmszfl& d) {
        PickOption(d, "冬一区 Ⅰ [-1℃以上]");
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(Cell(1, 1), "0.4") << "nothing sent";
        SelectTab(d, "zhfs");
        ui.ExpectExactMessage("在计算主副食运费或工地转移费时出错，请再试试。");
        d.Text5.UserTyped("3");
    });
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
}

TEST_F(SetRatesDialog, TheQuestionMarkShowsTheFeeRateNotes) {
    WithDialog([&](frmszfl& d) {
        bool shown = false;
        // Registered while the dialog is open, because the notes come up as a second modal form
        // over it, within the click below.
        ui.OnModal("frmsuom", [&](ui::Form& f) {
            auto& notes = static_cast<fees::frmsuom&>(f);
            shown = true;
            EXPECT_EQ(notes.Caption(), "公路基本建设工程有关说明");
            EXPECT_TRUE(notes.Text2.Visible());
            EXPECT_FALSE(notes.Text1.Visible());
            notes.Command1.UserClicked();
        });
        d.Command5.UserClicked();
        // The checks on the notes sit inside the handler and would be skipped silently if the form
        // did not open.
        EXPECT_TRUE(shown);
    });
}

}  // namespace
