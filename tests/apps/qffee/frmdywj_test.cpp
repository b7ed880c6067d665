// The fee program's report window, opened by 打印预览 on the file menu: its first opening on a new
// sheet, the paper rule, the margins in centimetres, the settings stored by 关闭 or at once, the
// period chooser of table 2, and the four tables built into its grid with their sheets.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "apps/qffee/fee_rows.h"
#include "apps/qffee/frmdywj.h"
#include "fee_app_fixture.h"
#include "ui/menu.h"

namespace frmdywj_test {

using qffee::frmdywj;

// The tests work inside the modal report window and read its grid, its fields and the program's
// state. The print settings live in that state and outlast the window, so one opening can check
// what an earlier one left behind.
class FeeReports : public qffee_test::FeeAppFixture {
protected:
    // Registers the script, then clicks 打印预览, which runs it while the window is open. A window the
    // script leaves open is closed here, and the result tells whether it appeared at all.
    bool WithReports(const std::function<void(frmdywj&)>& script) {
        bool shown = false;
        ui.OnModal("frmdywj", [&](ui::Form& form) {
            shown = true;
            script(static_cast<frmdywj&>(form));
            if (form.Loaded()) form.UserClose();
        });
        main.mnuFilePrintPreview.UserClicked();
        return shown;
    }
    // Picks an entry by its text, so a changed order in the list does no harm. A text that is not
    // in the list fails the test instead of leaving the old choice in place quietly.
    static void Choose(ui::ComboBox& box, std::string_view entry) {
        for (int i = 0; i < box.ListCount(); ++i)
            if (box.List(i) == entry) return box.UserSelected(i);
        ADD_FAILURE() << entry;
    }
    static void PressKey(frmdywj& w, int key) { w.Text5.UserKeyPress(key); }
    // Empty item rows below 第100章 until the sheet has body rows rows (the total row among them).
    void BodyRows(int rows) {
        // Rows are only added, never removed: a new sheet has 8 body rows, so 30 takes 22 inserts,
        // while a count below the present one changes nothing. The two head rows are left out of
        // the count.
        sheet.Select(2, 4);
        while (sheet.Rows() - 2 < rows) qffee::subchrh(app);
    }
};

TEST_F(FeeReports, FirstOpeningAfterANewSheet) {
    ASSERT_TRUE(WithReports([&](frmdywj& w) {
        EXPECT_EQ(w.Caption(), "打印");
        EXPECT_TRUE(w.Option1.Value());
        EXPECT_FALSE(w.Option2.Enabled());
        EXPECT_TRUE(w.Option3.Value());
        EXPECT_EQ(w.Text1.Text(), "2.5");
        EXPECT_EQ(w.Text2.Text(), "1.5");
        EXPECT_EQ(w.Text3.Text(), "2.5");
        EXPECT_EQ(w.Text4.Text(), "1.5");
        EXPECT_EQ(w.Text5.Text(), "工  程  量  清  单");
        EXPECT_EQ(w.Combo1.Text(), "宋体");
        EXPECT_EQ(w.Combo2.Text(), "9");
        EXPECT_EQ(w.Combo3.Text(), "表1  工程量清单");
        EXPECT_EQ(w.Combo4.Text(), "打印当前日期");
        EXPECT_EQ(w.Check1.Value(), ui::CheckBox::Unchecked);
        EXPECT_FALSE(w.Frame2.Visible());
        EXPECT_FALSE(w.Label9.Visible());
        // The label with the table's title appears once tab 4 is chosen.
        w.SSTab1.UserSelectedTab(4);
        EXPECT_TRUE(w.Label9.Visible());
        EXPECT_EQ(w.Label9.Caption(), "表1  工程量清单");
        // Table 1: the heads and the eight body rows, the last the total row.
        const ui::Grid& grid = w.FeeReportGrid();
        // One head row and the eight body rows of a new sheet. The sheet has two head rows, so a
        // body row stands one row higher in the grid than in the sheet.
        ASSERT_EQ(grid.Rows(), 9);
        ASSERT_EQ(grid.Cols(), 7);
        EXPECT_EQ(grid.Text(0, 1), "细  目  名  称");
        EXPECT_EQ(grid.Text(0, 6), "备注");
        EXPECT_EQ(grid.Text(1, 0), "第100章");
        EXPECT_EQ(grid.Text(8, 1), "第100章至700章清单合计");
        // The last column numbers the body rows from 1, the total row included.
        for (int r = 1; r <= 8; ++r) EXPECT_EQ(grid.Text(r, 6), std::to_string(r));
        EXPECT_EQ(grid.ColWidth(1), 2000);
        EXPECT_EQ(w.Label11.Caption(), "共1张 第1张");
        EXPECT_EQ(state.FeeReportTable, 1);
        EXPECT_EQ(state.FeeReportSheetCount, 1);
    }));
}

TEST_F(FeeReports, ThePaperRuleGivesTheBodySize) {
    struct Case {
        const char* table;
        bool a3;
        const char* size;
    };
    // Table 4 gets 7 on A4 and 9 on A3, the other tables 9 and 14.
    for (const Case& c : {Case{"表4  工程项目所有数据", false, "7"}, Case{"表4  工程项目所有数据", true, "9"},
                          Case{"表1  工程量清单", true, "14"}, Case{"表2  工程项目某期数据", true, "14"},
                          Case{"表3  工程项目合计数据", true, "14"}, Case{"表3  工程项目合计数据", false, "9"}}) {
        SCOPED_TRACE(std::string(c.table) + (c.a3 ? " A3" : " A4"));
        ASSERT_TRUE(WithReports([&](frmdywj& w) {
            Choose(w.Combo3, c.table);
            (c.a3 ? w.Option4 : w.Option3).UserClicked();
            EXPECT_EQ(w.Combo2.Text(), c.size);
            // The size and the paper are in the state as soon as they are chosen, before the
            // window closes.
            EXPECT_EQ(state.PrintSettings.fontSize, std::stod(c.size));
            EXPECT_EQ(state.PrintSettings.paper, c.a3 ? 2 : 1);
            // The paper outlasts the window, so A4 is set again for the next round.
            w.Option3.UserClicked();
        }));
    }
    // Reopened after table 4 on A4: the rule ran with table 4 still set.
    ASSERT_TRUE(WithReports([&](frmdywj& w) { Choose(w.Combo3, "表4  工程项目所有数据"); }));
    ASSERT_TRUE(WithReports([&](frmdywj& w) {
        EXPECT_EQ(w.Combo3.Text(), "表1  工程量清单");
        EXPECT_EQ(w.Combo2.Text(), "7");
        // Choosing the table runs the rule again, even though the list already showed this entry,
        // and the size goes back to 9.
        Choose(w.Combo3, "表1  工程量清单");
        EXPECT_EQ(w.Combo2.Text(), "9");
    }));
}

TEST_F(FeeReports, MarginsAreShownInCentimetresAndStoredByClose) {
    ASSERT_TRUE(WithReports([&](frmdywj& w) {
        // A margin that is no number is stored as 0.
        w.Text1.UserTyped("abc");
        w.Text3.UserTyped("2.555");
        w.Combo4.UserTyped("无");
        w.Check1.UserClicked();
        PressKey(w, ui::key::Return);  // Enter in the title box closes and stores
        EXPECT_FALSE(w.Loaded());
    }));
    EXPECT_EQ(state.PrintSettings.marginTop, 0);
    // The state keeps twips, 567 to the centimetre: 2.555 × 567 = 1448.685. The full value is
    // stored, and the field shows it with two decimals as 2.55 at the next opening.
    EXPECT_DOUBLE_EQ(state.PrintSettings.marginLeft, 1448.685);
    EXPECT_EQ(state.FeeDateOption, "无");
    EXPECT_EQ(state.FeePageNumbersFlag, 1);
    ASSERT_TRUE(WithReports([&](frmdywj& w) {
        EXPECT_EQ(w.Text1.Text(), "0");
        EXPECT_EQ(w.Text3.Text(), "2.55");
        EXPECT_EQ(w.Combo4.Text(), "无");
        EXPECT_EQ(w.Check1.Value(), ui::CheckBox::Checked);
        // Esc: the margins go, the paper clicked stays.
        w.Text2.UserTyped("4");
        w.Option4.UserClicked();
        PressKey(w, ui::key::Escape);
        EXPECT_FALSE(w.Loaded());
    }));
    // Still 1.5 × 567 = 850.5: the 4 typed before Esc was dropped. The paper is stored by the
    // click itself, so Esc does not take it back.
    EXPECT_EQ(state.PrintSettings.marginBottom, 850.5);
    EXPECT_EQ(state.PrintSettings.paper, 2);
    // A new sheet resets the paper settings, not the date line or the page numbers.
    qffee::subxjwj(app);
    EXPECT_EQ(state.PrintSettings.paper, 1);
    EXPECT_EQ(state.FeePageNumbersFlag, 1);
}

TEST_F(FeeReports, TableTwoOfThePeriodChosen) {
    // Price 2 in column 6 and quantity 5 in column 11. The periods take two columns each from
    // column 9 on, quantity then amount, so period 2 has columns 11 and 12 and its amount is 2 × 5
    // = 10.00.
    Type(2, 6, "2");
    Type(2, 11, "5");  // period 2
    ASSERT_TRUE(WithReports([&](frmdywj& w) {
        Choose(w.Combo3, "表2  工程项目某期数据");
        EXPECT_TRUE(w.Frame2.Visible());
        // A new sheet has 15 periods, and the chooser starts with the first of them.
        ASSERT_EQ(w.Combo5.ListCount(), 15);
        EXPECT_EQ(w.Combo5.List(2), "第3期");
        EXPECT_EQ(w.Text5.Text(), "工程项目第1期数据");
        Choose(w.Combo5, "第2期");
        EXPECT_EQ(w.Text5.Text(), "工程项目第2期数据");
        EXPECT_EQ(w.Label9.Caption(), "工程项目第2期数据");
        // Table 2 has the quantity in column 3, the price in 4 and the amount in 5. Grid row 1 is
        // the sheet's row 2.
        EXPECT_EQ(w.FeeReportGrid().Text(1, 3), "5");
        EXPECT_EQ(w.FeeReportGrid().Text(1, 5), "10.00");
        EXPECT_EQ(w.FeeReportGrid().Text(1, 4), "2");
    }));
    // Three periods: three entries, the row-0 texts of columns 9, 11 and 13.
    sheet.SetCols(17);
    sheet.SetText(0, 13, "末期");
    ASSERT_TRUE(WithReports([&](frmdywj& w) {
        Choose(w.Combo3, "表2  工程项目某期数据");
        // Of 17 columns, nine come before the periods and two hold the totals, which leaves six,
        // or three periods. The third entry shows the changed head, so the texts are read from the
        // sheet and not made from the number.
        ASSERT_EQ(w.Combo5.ListCount(), 3);
        EXPECT_EQ(w.Combo5.List(2), "末期");
    }));
}

TEST_F(FeeReports, SheetsOfThirtyAndOfTwentySevenRows) {
    struct Case {
        int bodyRows;
        const char* table;
        int sheets;
        int lastRow;  // the grid row selected
        const char* counter;
    };
    // Tables 1 to 3 put 30 body rows on a sheet and table 4 puts 27, so each limit is tried
    // exactly full and one row over. Table 4 has two head rows in the grid, so its body row 27 is
    // grid row 28; in the others body row 31 is grid row 31.
    for (const Case& c : {Case{30, "表1  工程量清单", 1, 30, "共1张 第1张"}, Case{31, "表3  工程项目合计数据", 2, 31, "共2张 第2张"},
                          Case{27, "表4  工程项目所有数据", 1, 28, "共1张 第1张"},
                          Case{28, "表4  工程项目所有数据", 2, 29, "共2张 第2张"}}) {
        SCOPED_TRACE(std::to_string(c.bodyRows) + " " + c.table);
        // BodyRows cannot shorten a sheet, and the counts go down from 31 to 27, so each case
        // starts from a new one.
        qffee::subxjwj(app);
        BodyRows(c.bodyRows);
        ASSERT_TRUE(WithReports([&](frmdywj& w) {
            Choose(w.Combo3, c.table);
            EXPECT_EQ(state.FeeReportSheetCount, c.sheets);
            EXPECT_EQ(state.FeeReportSheet, 1);
            // Building a table starts at sheet 1. Clicking a row moves to the sheet that holds it,
            // here the last.
            w.FeeReportGrid().UserClickCell(c.lastRow, 1);
            EXPECT_EQ(w.Label11.Caption(), c.counter);
            EXPECT_EQ(state.FeeReportSheet, c.sheets);
        }));
    }
}

TEST_F(FeeReports, TablesOneToThreeTrimAndTableFourCopies) {
    sheet.Select(2, 4);
    qffee::subchrh(app);
    Type(3, 2, "101-1");
    qffee::subchrh(app);
    sheet.SetText(4, 4, "  挖土方");  // a detail row, indented as the sheet indents it
    sheet.SetCols(51);                 // 20 periods
    // With 51 columns the totals are in 49 and 50, the last two. The quantity and amount put there
    // must turn up in table 3, whatever the number of periods.
    sheet.SetText(3, 49, "7");
    sheet.SetText(3, 50, "70.00");
    ASSERT_TRUE(WithReports([&](frmdywj& w) {
        // A reference, so the checks below see the grid as each choice of table rebuilds it.
        const ui::Grid& grid = w.FeeReportGrid();
        // The detail row's indent is dropped here, in grid row 3 for sheet row 4; table 4 below
        // keeps both the indent and the row number.
        EXPECT_EQ(grid.Text(3, 1), "挖土方");
        EXPECT_EQ(grid.Text(2, 0), "101-1");
        Choose(w.Combo3, "表3  工程项目合计数据");
        EXPECT_EQ(grid.Text(2, 3), "7");
        EXPECT_EQ(grid.Text(2, 5), "70.00");
        Choose(w.Combo3, "表4  工程项目所有数据");
        // Table 4 turns the pair round: Option2, disabled for table 1, is now set, and Option1 is
        // disabled.
        EXPECT_TRUE(w.Option2.Value());
        EXPECT_FALSE(w.Option1.Enabled());
        ASSERT_EQ(grid.Cols(), 51);
        // Table 4 copies both head rows as well, so its rows and columns match the sheet's one to
        // one.
        ASSERT_EQ(grid.Rows(), sheet.Rows());
        EXPECT_EQ(grid.FixedRows(), 2);
        EXPECT_EQ(grid.Text(4, 4), "  挖土方");
        EXPECT_EQ(grid.Text(0, 7), "合同价");
        EXPECT_EQ(grid.Text(1, 8), "金额");
        EXPECT_EQ(grid.ColAlignment(4), ui::AlignLeftCenter);
        EXPECT_EQ(grid.ColAlignment(9), ui::AlignCenterCenter);
        EXPECT_EQ(grid.ColWidth(4), sheet.ColWidth(4));
        EXPECT_TRUE(grid.MergeCol(0));
    }));
}

}  // namespace frmdywj_test
