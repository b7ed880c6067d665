// The tables of a bill of quantities: 附01, 附02 and 附05 of the computed sample bill as the report
// window shows them, then small bills for the rules a sample does not reach (rounding with the
// constant 0.50001, the sheets of long chapters, the cut by the last RowId, the contingency methods,
// the provisional sums outside the bill, the limit of 23 chapter lines) with the exact messages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/number.h"
#include "core/frmzhuct.h"
#include "core/sheet_columns.h"
#include "reports/bill_tables.h"
#include "reports/frmdjchxsh.h"
#include "report_fixture.h"
#include "support/scripted_ui.h"
#include "ui/types.h"

namespace bill_tables_test {

using Texts = std::vector<std::string>;

// One project-sheet row by the columns the bill tables read.
struct Line {
    // The members are bare pointers and own nothing. A text built at run time must stay in a
    // string that outlives the call to OpenBill, which is why the tests keep such texts in named
    // strings or vectors.
    const char* l1 = "";
    const char* l2 = "";
    const char* l3 = "";
    const char* name = "";
    const char* normNo = "";
    const char* qty = "";
    const char* price = "";  // UnitPrice
    const char* cost = "";   // ConstructionCost
    const char* adjust = "";
    const char* rowId = "";
    const char* unit = "";   // RowUnit
};

// The nine closing rows of a bill, ids 8 to 16: the provisional sums on 9, the day work on 11, the
// contingency's base on 15.
std::vector<Line> Closing(const char* provisional = "", const char* dayWork = "", const char* contingency = "") {
    // The row order and the ids 8 to 16 matter as much as the texts: the bill is cut by the id of
    // the last row, and the summary reads its closing lines from these rows. An argument left out
    // leaves its cell blank.
    return {{.name = "第100章至700章清单合计", .rowId = "8"},
            {.name = "已包含在清单合计中的专项暂定金额小计", .cost = provisional, .rowId = "9"},
            {.name = "清单合计减去专项暂定金额", .rowId = "10"},
            {.name = "计日工合计", .cost = dayWork, .rowId = "11"},
            {.l2 = "1.", .name = "计日工劳务", .rowId = "12"},
            {.l2 = "2.", .name = "计日工材料", .rowId = "13"},
            {.l2 = "3.", .name = "计日工机械", .rowId = "14"},
            {.name = "不可预见费（暂定金额）", .adjust = contingency, .rowId = "15"},
            {.name = "投标价", .rowId = "16"}};
}

// The first list is taken by value and extended, so the caller's list is unchanged. T is deduced
// from the second argument, which lets callers pass a plain braced list as the first.
template <class T>
std::vector<T> Join(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The seven chapters of a new bill, the first holding the items given.
std::vector<Line> SevenChapters(const std::vector<Line>& firstChapterItems) {
    // The first chapter is sheet row 1, so item k of the list is on sheet row k + 1. Grid rows can
    // differ, since norm rows get no line in 附01.
    std::vector<Line> rows{{.l1 = "第100章", .name = "总则", .rowId = "31"}};
    rows.insert(rows.end(), firstChapterItems.begin(), firstChapterItems.end());
    const char* const chapters[] = {"第200章", "第300章", "第400章", "第500章", "第600章", "第700章"};
    const char* const ids[] = {"32", "33", "34", "35", "36", "37"};
    // The other six chapters have no items. They show what an empty chapter does: one line, a
    // blank amount and a sheet of its own.
    for (int i = 0; i < 6; ++i) rows.push_back({.l1 = chapters[i], .name = "章", .rowId = ids[i]});
    return rows;
}

// Lets a test write a whole sheet as a list of rows and then choose a table, so that the columns
// not named in a row are known to be blank.
class BillTables : public rtest::BuiltTableFixture {
protected:
    // A bill (or with style 88 a free table) whose sheet holds the rows, the window open.
    void OpenBill(const std::vector<Line>& rows, std::int16_t style = 0) {
        // The style is set after Open and before any table is chosen, so the next build sees it.
        // The sheet is then resized and emptied below the heading, and the rows are written from
        // row 1 on.
        Open(core::BillOfQuantities);
        state.identity.SheetStyle = style;
        sheet.SetRows(static_cast<int>(rows.size()) + 1);
        sheet.ClearRange(ui::CellRange(1, 0, sheet.Rows() - 1, sheet.Cols() - 1));
        int r = 1;
        for (const Line& row : rows) {
            // Pairs each sheet column with its member of Line. A member added to Line has no
            // effect until it is entered here too.
            const std::pair<int, const char*> cells[] = {
                {core::Level1No, row.l1},   {core::Level2No, row.l2},     {core::Level3No, row.l3},
                {core::RowName, row.name},  {core::NormNo, row.normNo},   {core::Quantity, row.qty},
                {core::UnitPrice, row.price}, {core::ConstructionCost, row.cost}, {core::AdjustState, row.adjust},
                {core::RowId, row.rowId},   {core::RowUnit, row.unit}};
            for (const auto& [col, text] : cells) sheet.SetText(r, col, text);
            ++r;
        }
        // Only messages raised by the table builds that follow are left for the tests to count.
        ui.ClearMessages();
    }
    void Bill() { Choose("附01  工程量清单"); }
    void Summary() { Choose("附02  工程量清单汇总表"); }
    void Form01() { Choose("附05  工程量清单（01表格式）"); }
    Texts Amounts() const { return Column(5, 1, Grid().Rows() - 1); }
    // Column 6 of 附01 holds the sheet marker: the sheet number on an item line, 1000 times that
    // number on a chapter line. Rows are returned without the heading.
    Texts Markers() const { return Column(6, 1, Grid().Rows() - 1); }
};

// ---- The sample bill ----

class SampleBill : public BillTables {
protected:
    void SetUp() override { OpenSample("示例清单.gqf", core::BillOfQuantities); }
    // Matches number and name together, since a number such as "-a" is only a sub-item letter and
    // can occur under several items. Returns the first match or -1.
    int BillRow(const std::string& number, const std::string& name) const {
        for (int row = 1; row < Grid().Rows(); ++row)
            if (Grid().TextMatrix(row, 0) == number && Grid().TextMatrix(row, 1) == name) return row;
        return -1;
    }
    // Reads a cell as a number the way the program does, so that amounts can be added up and
    // compared by value.
    double N(int row, int col) const { return base::LenientNumber(Grid().TextMatrix(row, col)); }
};

TEST_F(SampleBill, TheWindowOpensOnTheSummary) {
    EXPECT_EQ(state.report.CurrentReportTable, 22);
    ASSERT_EQ(Grid().Rows(), 14);
    EXPECT_EQ(Cells(7, 0, 3), (Texts{"7", "700", "绿化及环境保护", "131798"}));
    EXPECT_EQ(Grid().TextMatrix(9, 3), "152000");
    EXPECT_EQ(Grid().TextMatrix(11, 3), "26800");
    const double L8 = base::LenientNumber(Grid().TextMatrix(8, 3));
    double chapters = 0;
    for (int row = 1; row <= 7; ++row) chapters += base::LenientNumber(Grid().TextMatrix(row, 3));
    EXPECT_EQ(L8, chapters);
    EXPECT_EQ(Grid().TextMatrix(10, 1), "清单合计减去专项暂定金额（即8－9）＝10");
    // The label is written into both columns 1 and 2; equal neighbours are what lets the grid
    // merge them into one cell.
    EXPECT_EQ(Grid().TextMatrix(10, 2), Grid().TextMatrix(10, 1));
    EXPECT_EQ(base::LenientNumber(Grid().TextMatrix(10, 3)), L8 - 152000);
    const double L12 = std::floor(L8 * 5 / 100 + 0.50001);
    EXPECT_EQ(base::LenientNumber(Grid().TextMatrix(12, 3)), L12);
    EXPECT_EQ(Grid().TextMatrix(13, 1), "投标价（8+11+12）= 13");
    EXPECT_EQ(base::LenientNumber(Grid().TextMatrix(13, 3)), L8 + 26800 + L12);
    EXPECT_EQ(window->Combo6.Text(), "12");
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));
}

TEST_F(SampleBill, TheBillWithItsMarkersAndInsurance) {
    Bill();
    ASSERT_EQ(Grid().Rows(), 38);
    EXPECT_EQ(state.report.SheetCount, 7);
    Texts chapterMarkers;
    // Chapter lines are those whose number begins with 第. Their markers run 1000 to 7000, so each
    // of the seven chapters opens a sheet.
    for (int row = 1; row < 38; ++row)
        if (!Grid().TextMatrix(row, 0).empty() && Grid().TextMatrix(row, 0).rfind("第", 0) == 0)
            chapterMarkers.push_back(Grid().TextMatrix(row, 6));
    EXPECT_EQ(chapterMarkers, (Texts{"1000", "2000", "3000", "4000", "5000", "6000", "7000"}));
    const int ch200 = RowOf(0, "第200章");
    const int ch300 = RowOf(0, "第300章");
    // Every line between two chapter headings carries the plain number of the sheet, here 2.
    for (int row = ch200 + 1; row < ch300; ++row) EXPECT_EQ(Grid().TextMatrix(row, 6), "2") << row;
    const int tree = BillRow("706-1", "栽植乔木");
    // 850 × 118.35 = 100597.5, which becomes 100598 in whole yuan.
    EXPECT_EQ(Cells(tree, 3, 5), (Texts{"850", "118.35", "100598"}));
    EXPECT_EQ(Grid().TextMatrix(BillRow("202-1", "清理与掘除"), 5), "81000");
    EXPECT_EQ(Grid().TextMatrix(RowOf(0, "第700章"), 5), "131798");
    const int allRisk = BillRow("-a", "按合同条款规定，提供建筑工程一切险");
    const int liability = BillRow("-b", "按合同条款规定，提供第三方责任险");
    // Column 7 tells the recompute how a line gets its amount: "2" for a priced item, "8001" with
    // its rate for the all-risk insurance, "8002" for the liability insurance.
    EXPECT_EQ(Grid().TextMatrix(allRisk, 7), "8001,3");
    EXPECT_EQ(Grid().TextMatrix(liability, 7), "8002");
    int priced = 0;
    double pricedTotal = 0;
    // Adds up the lines tagged "2" alone. Chapter lines would count the items twice, and the
    // insurance lines must stay out of the base from which the all-risk amount is taken.
    for (int row = 1; row < 38; ++row)
        if (Grid().TextMatrix(row, 7) == "2") {
            ++priced;
            pricedTotal += N(row, 5);
        }
    EXPECT_EQ(priced, 19);
    EXPECT_EQ(window->PricedTotal, pricedTotal);
    // The rate 3 is per thousand of the priced total. The line shows neither quantity nor price,
    // as its amount is not their product.
    EXPECT_EQ(N(allRisk, 5), std::floor(3 * pricedTotal / 1000 + 0.50001));
    EXPECT_EQ(Cells(allRisk, 3, 4), (Texts{"", ""}));
    EXPECT_EQ(Cells(liability, 3, 5), (Texts{"", "", "5000"}));
    EXPECT_EQ(Grid().CellBackColor(ch200, 1), ui::Rgb(192, 255, 192));
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 7页", "共 7 页"}));

    // Cents: the amounts of the items and the chapter unrounded to the cent.
    Tick(window->Check12, true);
    // Ticking the box rebuilds the bill at once. The half yuan of this item is now kept, and the
    // chapter drops from 131798 to 131797.5 with it.
    EXPECT_EQ(Grid().TextMatrix(BillRow("706-1", "栽植乔木"), 5), "100597.5");
    EXPECT_EQ(Grid().TextMatrix(RowOf(0, "第700章"), 5), "131797.5");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(SampleBill, TheBillInTheFormOfTable01) {
    Form01();
    ASSERT_EQ(Grid().Rows(), 54);
    EXPECT_EQ(state.report.SheetCount, 2);
    // Unlike 附01, this form lists norm rows and goes on to the total of the chapters, which is its
    // last line.
    EXPECT_EQ(Grid().TextMatrix(53, 4), "第100章至700章清单合计");
    const int tree = RowOf(4, "栽植乔木");
    EXPECT_EQ(Grid().TextMatrix(tree, 8), "100598");
    const int dig = RowOf(4, "挖土方");
    // Norm rows are numbered below their item. The item itself has no number here, its two norms
    // are 1 and 2, and the next line is blank again.
    EXPECT_EQ(Column(3, dig, dig + 3), (Texts{"", "1", "2", ""}));
    EXPECT_EQ(Cells(0, 0, 3), (Texts{"章", "节", "小节", "细目"}));
    // "不列出工程细目" closes the table up over its 15 norm rows.
    Tick(window->Check5, true);
    // 54 rows less the 15 norm rows leave 39. The total must move up to the new last row, and a
    // norm's name can no longer be found.
    ASSERT_EQ(Grid().Rows(), 39);
    EXPECT_EQ(Grid().TextMatrix(38, 4), "第100章至700章清单合计");
    EXPECT_EQ(RowOf(4, "挖掘机挖装普通土"), -1);
    EXPECT_TRUE(ui.Messages().empty());
}

// What the estimator types, then "单价×系数" for 第700章, then the bill chosen again.
TEST_F(SampleBill, AnEditedPriceAndTheChapterFactor) {
    Bill();
    const int tree = BillRow("706-1", "栽植乔木");
    const int grass = BillRow("703-1", "撒播草种");
    const int chapter = RowOf(0, "第700章");
    // The factor button Command9 is checked after changing to the data tab, where the grid is
    // edited.
    window->SSTab1.UserSelectedTab(reports::TabData);
    EXPECT_TRUE(window->Command9.Visible());
    window->VSFlexGrid1.UserClickCell(tree, 4);
    ASSERT_TRUE(window->VSFlexGrid1.UserStartEdit("120"));
    ASSERT_TRUE(window->VSFlexGrid1.UserCommitEdit());
    // 850 × 120 = 102000. The chapter follows by the difference of 1402, from 131798 to 133200.
    EXPECT_EQ(Grid().TextMatrix(tree, 5), "102000");
    EXPECT_EQ(Grid().TextMatrix(chapter, 5), "133200");

    std::string totalShown;
    const std::string totalBefore = window->Label16.Caption();
    double chapters = 0;
    // Chapter lines have markers of 1000 and more, so the test adds chapter amounts without the
    // items below them.
    for (int row = 1; row < Grid().Rows(); ++row)
        if (N(row, 6) >= 1000) chapters += N(row, 5);
    EXPECT_EQ(totalBefore, base::ShortNumber(std::floor(100 * chapters + 0.50001) / 100));
    // The handler has to be in place before the button is clicked, because the dialog is modal and
    // the click does not return until it closes.
    ui.OnModal("frmdjchxsh", [&](ui::Form& form) {
        auto& dialog = static_cast<reports::frmdjchxsh&>(form);
        EXPECT_EQ(dialog.Caption(), "单价乘系数  （不保存）");
        EXPECT_EQ(dialog.Label1.Caption(), "如需恢复，只要重新选择一次工程量清单报表即可。");
        ASSERT_EQ(dialog.VSFlexGrid1.Rows(), 8);
        EXPECT_EQ(dialog.VSFlexGrid1.TextMatrix(7, 0), "第700章");
        EXPECT_EQ(dialog.VSFlexGrid1.TextMatrix(7, 3), "7000");
        totalShown = dialog.Text2.Text();
        // The total wanted at half the total sets every coefficient to one half.
        dialog.Text1.UserTyped(base::ShortNumber(base::LenientNumber(totalShown) / 2));
        for (int row = 1; row <= 7; ++row) EXPECT_EQ(base::LenientNumber(dialog.VSFlexGrid1.TextMatrix(row, 2)), 0.5);
        // Clearing the wanted total puts the coefficients back to 1. Only chapter 700 then gets
        // 0.8, so no other chapter should change.
        dialog.Text1.UserTyped("");
        EXPECT_EQ(dialog.VSFlexGrid1.TextMatrix(1, 2), "1");
        dialog.VSFlexGrid1.SetTextMatrix(7, 2, "0.8");
        dialog.Command1.UserClicked();
    });
    window->Command9.UserClicked();
    EXPECT_EQ(totalShown, totalBefore);
    // The factor applies to the price as edited, not to the sheet's: 120 × 0.8 = 96 and 850 × 96 =
    // 81600. The chapter becomes 133200 × 0.8 = 106560.
    EXPECT_EQ(Cells(tree, 4, 5), (Texts{"96", "81600"}));
    EXPECT_EQ(Cells(grass, 4, 5), (Texts{"2.08", "24960"}));
    EXPECT_EQ(Grid().TextMatrix(chapter, 5), "106560");
    EXPECT_TRUE(ui.Messages().empty());

    // Choosing the bill again reads the sheet, where neither the typed price nor the factor was
    // stored, so 118.35 comes back.
    window->SSTab1.UserSelectedTab(reports::TabReport);
    Bill();
    EXPECT_EQ(Grid().TextMatrix(BillRow("706-1", "栽植乔木"), 4), "118.35");
}

// ---- 附01 on small bills ----

TEST_F(BillTables, AmountsAreRoundedWithTheConstantOfTheBill) {
    // C and D lie on either side of the rounding limit: 12.49999 + 0.50001 reaches 13, 12.49998 +
    // 0.50001 does not. E shows that a row marked "DJ" takes quantity × price, 5 × 2.5, and
    // ignores its cost of 99. F has a quantity but neither price nor cost and stays blank.
    const std::vector<Line> items = {
        {.l2 = "101-1", .name = "A", .qty = "2.5", .price = "10.1", .adjust = "DJ", .rowId = "51"},
        {.l2 = "102-1", .name = "B", .qty = "1.005", .price = "1", .adjust = "DJ", .rowId = "52"},
        {.l2 = "103-1", .name = "C", .qty = "3", .cost = "12.49999", .rowId = "53"},
        {.name = "  n", .normNo = "1002001", .rowId = "54"},
        {.l2 = "104-1", .name = "D", .qty = "3", .cost = "12.49998", .rowId = "55"},
        {.name = "  n", .normNo = "1002001", .rowId = "56"},
        {.l2 = "105-1", .name = "E", .qty = "5", .price = "2.5", .cost = "99", .adjust = "DJ", .rowId = "57"},
        {.l2 = "106-1", .name = "F", .qty = ".5", .rowId = "58"},
    };
    OpenBill(Join(SevenChapters(items), Closing()));
    struct Case {
        bool cents;
        Texts amounts;  // the chapter, then A to F
        const char* label;
    };
    // In whole yuan the chapter adds rounded items: 25 + 1 + 13 + 12 + 13 = 64. With cents,
    // products are rounded to two places, 1.005 to 1.01, but costs from the sheet are kept as they
    // are. So the chapter shows 63.75997, while the label rounds it to 63.76.
    for (const Case& c : {Case{false, {"64", "25", "1", "13", "12", "13", ""}, "64"},
                          Case{true, {"63.75997", "25.25", "1.01", "12.49999", "12.49998", "12.5", ""}, "63.76"}}) {
        SCOPED_TRACE(c.cents);
        Tick(window->Check12, c.cents);
        Bill();
        EXPECT_EQ(Column(5, 1, 7), c.amounts);
        // F has no tag, since a line without an amount is not a priced item.
        EXPECT_EQ(Column(7, 2, 7), (Texts{"2", "2", "2", "2", "2", ""}));
        EXPECT_EQ(Grid().TextMatrix(7, 3), "0.5");
        EXPECT_EQ(window->Label16.Caption(), c.label);
    }
    // Heading, seven chapters and six items make 14 rows. The two norm rows below C and D have no
    // line of their own.
    ASSERT_EQ(Grid().Rows(), 14);
    EXPECT_EQ(Column(0, 8, 13), (Texts{"第200章", "第300章", "第400章", "第500章", "第600章", "第700章"}));
    EXPECT_EQ(Column(5, 8, 13), (Texts{"", "", "", "", "", ""}));
}

// A quantity is shown as ShortNumber writes its value, whatever the sheet's text looks like: the
// texts already in that form and every other kind beside them.
TEST_F(BillTables, QuantitiesAreShownInTheirShortForm) {
    struct Case {
        const char* written;
        const char* shown;
    };
    // The less obvious forms: blanks inside a number are skipped ("1 5" is 15), 15 significant
    // digits are kept, which rounds 1234567890.123456 at the fifth decimal, and from 1E+15 on the
    // exponent form is used.
    const Case cases[] = {
        {"12", "12"},
        {"3.25", "3.25"},
        {"2.50", "2.5"},
        {"007", "7"},
        {"3.", "3"},
        {".25", "0.25"},
        {"0.75", "0.75"},
        {"1 5", "15"},
        {"-3", "-3"},
        {"123456789012345", "123456789012345"},
        {"1234567890.123456", "1234567890.12346"},
        {"1000000000000000", "1E+15"},
    };
    std::vector<Line> items;
    for (const Case& c : cases) items.push_back({.l2 = "101-1", .name = "A", .qty = c.written, .rowId = "51"});
    OpenBill(Join(SevenChapters(items), Closing()));
    Bill();
    Texts shown;
    for (const Case& c : cases) shown.push_back(c.shown);
    // The first item is on grid row 2, below the heading and chapter 第100章, so n items end on row
    // n + 1.
    EXPECT_EQ(Column(3, 2, 1 + static_cast<int>(std::size(cases))), shown);
}

// An amount in ShortNumber's form at either side of the whole numbers written digit by digit:
// negative, 15 digits, and from 1E+15 on in the exponent form.
TEST_F(BillTables, AmountsOfEveryMagnitude) {
    struct Case {
        const char* qty;
        const char* price;
        const char* amount;
    };
    // Rounding goes through the floor, so a negative amount is worth a case: -6 + 0.50001 is cut
    // down to -6 again. 0.5 × 3 = 1.5 shows the usual step up to 2.
    const Case cases[] = {
        {"-3", "2", "-6"},
        {"999999999", "1000000", "999999999000000"},
        {"1000000000", "1000000", "1E+15"},
        {"1000000000", "2000000", "2E+15"},
        {"0.5", "3", "2"},
    };
    std::vector<Line> items;
    for (const Case& c : cases)
        items.push_back({.l2 = "101-1", .name = "A", .qty = c.qty, .price = c.price, .adjust = "DJ", .rowId = "51"});
    OpenBill(Join(SevenChapters(items), Closing()));
    Bill();
    Texts amounts;
    for (const Case& c : cases) amounts.push_back(c.amount);
    EXPECT_EQ(Column(5, 2, 1 + static_cast<int>(std::size(cases))), amounts);
}

// Each build writes its rows into the strings of the table shown before: whatever that table
// held (longer texts, more columns, more rows, texts where this one has none), a cell shows only
// what this build writes into it.
TEST_F(BillTables, ABuildOverAnotherTableShowsOnlyItsOwnTexts) {
    const std::string longA = "沥青混凝土路面面层（细粒式）";
    const std::string longB = "路基填方（借土填方，含运输）";
    const std::string longUnit = "立方米每公里";
    OpenBill(Join(SevenChapters({{.l2 = "101-1", .name = longA.c_str(), .qty = "2", .price = "5", .adjust = "DJ",
                                  .rowId = "51", .unit = longUnit.c_str()},
                                 {.l3 = "-b", .name = longB.c_str(), .qty = "3", .price = "7.5", .adjust = "DJ", .rowId = "52"}}),
                  Closing()));
    // The rows of chapters 200 to 700. firstPage is the sheet of chapter 200, so chapters(2) gives
    // the markers 2000 to 7000.
    const auto chapters = [](int firstPage) {
        std::vector<Texts> rows;
        for (int k = 0; k < 6; ++k)
            rows.push_back({"第" + std::to_string(200 + 100 * k) + "章", "章", "", "", "", "", std::to_string(1000 * (firstPage + k)), ""});
        return rows;
    };
    // 2 × 5 and 3 × 7.5 rounded to 23 whole yuan.
    const std::vector<Texts> both = Join({{"第100章", "总则", "", "", "", "33", "1000", ""},
                                          {"101-1", longA, longUnit, "2", "5", "10", "1", "2"},
                                          {"-b", longB, "", "3", "7.5", "23", "1", "2"}},
                                         chapters(2));
    // The first build sets the long texts that the later builds must replace completely.
    Bill();
    ExpectBodyRows(1, both);
    // 附05 has a column more and writes the names and amounts in other columns.
    Form01();
    ASSERT_EQ(Grid().Cols(), 9);
    Bill();
    // The column count goes back from 9 to 8, and the rows must equal those of the first build
    // although 附05 has been in the grid in between.
    ASSERT_EQ(Grid().Cols(), 8);
    ExpectBodyRows(1, both);
    EXPECT_EQ(window->Label16.Caption(), "33");
    // Shorter texts into the strings of the longer ones, and cells left empty that held numbers.
    sheet.SetText(2, core::RowName, "甲");
    // The changes are made in the sheet, not in the grid, so they show once the bill is built
    // again.
    sheet.SetText(2, core::RowUnit, "");
    sheet.SetText(3, core::Quantity, "");
    // Calls the build directly, over the bill that is already showing. Without its quantity item
    // "-b" still shows its price 7.5 but has no amount, and the chapter falls from 33 to 10.
    reports::xd21bg(*window);
    ExpectBodyRows(1, Join({{"第100章", "总则", "", "", "", "10", "1000", ""},
                            {"101-1", "甲", "", "2", "5", "10", "1", "2"},
                            {"-b", longB, "", "", "7.5", "", "1", "2"}},
                           chapters(2)));
    // A row fewer: the chapters move up into the rows that held items.
    sheet.RemoveRows(3, 1);
    reports::xd21bg(*window);
    // Chapter 200 now stands on the row where "-b" was, and nothing of that item may be left in
    // its unit, price or tag cells.
    ExpectBodyRows(1, Join({{"第100章", "总则", "", "", "", "10", "1000", ""}, {"101-1", "甲", "", "2", "5", "10", "1", "2"}},
                           chapters(2)));
    EXPECT_EQ(window->Label16.Caption(), "10");
}

// A chapter opens a new sheet, and so does a full sheet within a chapter. The chapter line does
// not count towards the 32 lines: 40 items below chapter 100 fill sheet 1 with 32 and put 8 on
// sheet 2, so the next chapter is on sheet 3 and the last on sheet 8.
TEST_F(BillTables, ChaptersOpenSheetsOf32Lines) {
    struct Case {
        const char* what;
        int items;
        std::int16_t style;
        int sheets;
    };
    for (const Case& c : {Case{"seven empty chapters", 0, 0, 7}, Case{"a chapter of 40 rows", 40, 0, 8},
                          Case{"a free table of 70 rows", 70, 88, 3}}) {
        SCOPED_TRACE(c.what);
        std::vector<Line> rows;
        std::vector<std::string> ids;
        // The id texts are completed before any pointer to them is taken. Adding to the vector
        // later could move the strings and leave the pointers in Line invalid.
        for (int i = 0; i < c.items; ++i) ids.push_back(std::to_string(100 + i));
        std::vector<Line> items;
        for (int i = 0; i < c.items; ++i)
            items.push_back({.l2 = "1", .name = "x", .qty = "1", .price = "2", .adjust = "DJ", .rowId = ids[i].c_str()});
        if (c.style == 88) {
            rows = items;
            // A free table has no closing rows, but its last row is left out of the bill, so 70
            // items need this 71st row to be listed in full.
            rows.push_back({.name = "合计", .rowId = "999"});
        } else {
            rows = Join(SevenChapters(items), Closing());
        }
        OpenBill(rows, c.style);
        Bill();
        EXPECT_EQ(state.report.SheetCount, c.sheets);
        const Texts markers = Markers();
        if (c.items == 40) {
            EXPECT_EQ(markers[0], "1000");
            for (int i = 1; i <= 32; ++i) EXPECT_EQ(markers[i], "1") << i;
            for (int i = 33; i <= 40; ++i) EXPECT_EQ(markers[i], "2") << i;
            EXPECT_EQ(markers[41], "3000");
        } else if (c.style == 88) {
            // 70 lines are split 32, 32 and 6, so the markers change at index 32 and index 64.
            // There are no chapter lines and therefore no markers in thousands.
            ASSERT_EQ(markers.size(), 70u);
            EXPECT_EQ(markers[31], "1");
            EXPECT_EQ(markers[32], "2");
            EXPECT_EQ(markers[64], "3");
        } else {
            EXPECT_EQ(markers, (Texts{"1000", "2000", "3000", "4000", "5000", "6000", "7000"}));
        }
    }
}

// More than 32 sheets: the markers and the dialog's keys go on past 32767.
// A sheet that the last line fills opens no sheet after it; one line more opens one.
TEST_F(BillTables, TheLastLineOfAFullSheetOpensNoOther) {
    struct Case {
        int items;
        int sheets;
        const char* lastMarker;
    };
    // Counts on and just past a multiple of 32. If a sheet were opened as soon as the one before
    // is full, 32 and 64 items would report one sheet too many.
    for (const Case& c : {Case{32, 1, "1"}, Case{33, 2, "2"}, Case{64, 2, "2"}, Case{65, 3, "3"}}) {
        SCOPED_TRACE(c.items);
        std::vector<std::string> ids;
        for (int i = 0; i < c.items; ++i) ids.push_back(std::to_string(100 + i));
        std::vector<Line> rows;
        for (int i = 0; i < c.items; ++i)
            rows.push_back({.l2 = "1", .name = "x", .qty = "1", .price = "2", .adjust = "DJ", .rowId = ids[i].c_str()});
        rows.push_back({.name = "合计", .rowId = "999"});
        OpenBill(rows, 88);
        Bill();
        EXPECT_EQ(state.report.SheetCount, c.sheets);
        const Texts markers = Markers();
        // The total row is not listed, so the last marker belongs to the last item.
        ASSERT_EQ(markers.size(), static_cast<std::size_t>(c.items));
        EXPECT_EQ(markers.back(), c.lastMarker);
        EXPECT_EQ(markers[31], "1");
    }
}

TEST_F(BillTables, ABillOfMoreThan32Sheets) {
    std::vector<Line> rows;
    std::vector<std::string> numbers;
    // All chapter numbers are built first, because the rows below keep pointers into these
    // strings.
    for (int i = 1; i <= 33; ++i) numbers.push_back("第" + std::to_string(i) + "章");
    for (int i = 0; i < 33; ++i) rows.push_back({.l1 = numbers[i].c_str(), .name = "章", .rowId = "40"});
    // The single item follows the 33rd chapter, so it is on sheet 33 and lies behind the largest
    // chapter key, 33000.
    rows.push_back({.l2 = "3301-1", .name = "末项", .qty = "2", .price = "10", .adjust = "DJ", .rowId = "60"});
    OpenBill(Join(rows, Closing()));
    Bill();
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(state.report.SheetCount, 33);
    EXPECT_EQ(Grid().TextMatrix(33, 6), "33000");
    EXPECT_EQ(Grid().TextMatrix(34, 6), "33");
    // The dialog identifies a chapter by its marker in column 3. The key 33000 does not fit a
    // signed 16-bit number and must still lead back to the right lines.
    ui.OnModal("frmdjchxsh", [](ui::Form& form) {
        auto& dialog = static_cast<reports::frmdjchxsh&>(form);
        ASSERT_EQ(dialog.VSFlexGrid1.Rows(), 34);
        EXPECT_EQ(dialog.VSFlexGrid1.TextMatrix(33, 3), "33000");
        dialog.VSFlexGrid1.SetTextMatrix(33, 2, "0.5");
        int enter = ui::key::Return;
        // The Enter key at the form does what 确定 does: it applies the factor and closes the
        // dialog.
        dialog.Form_KeyPress(enter);
    });
    window->Command9_Click();
    EXPECT_TRUE(ui.Messages().empty());
    // 10 × 0.5 = 5, and 2 × 5 = 10. The chapter amount follows the item.
    EXPECT_EQ(Cells(34, 4, 5), (Texts{"5", "10"}));
    EXPECT_EQ(Grid().TextMatrix(33, 5), "10");
}

TEST_F(BillTables, TheListedRangeFollowsTheLastRowId) {
    const std::vector<Line> chapter = {{.l1 = "第100章", .name = "总则", .rowId = "31"},
                                       {.l2 = "101-1", .name = "A", .qty = "1", .price = "5", .adjust = "DJ", .rowId = "51"}};
    struct Case {
        const char* lastId;
        int trailing;  // rows below the chapter, the last carrying lastId
        int listed;    // body rows
    };
    // The number of rows left out depends on the last id. With 12 the last 3 of 7 rows are
    // dropped, with 14 the last 5 of 9, so both sheets list 4. A complete bill ending in 16 drops
    // all nine closing rows.
    for (const Case& c : {Case{"12", 5, 4}, Case{"14", 7, 4}}) {
        SCOPED_TRACE(c.lastId);
        std::vector<Line> rows = chapter;
        // The filler rows have an id that means nothing here. The last row alone decides where the
        // listing ends.
        for (int i = 1; i < c.trailing; ++i) rows.push_back({.name = "尾", .rowId = "20"});
        rows.push_back({.name = "尾", .rowId = c.lastId});
        OpenBill(rows);
        Bill();
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(Grid().Rows(), 1 + c.listed);
    }
    // Any other last RowId is refused after the listing, the counts kept.
    std::vector<Line> rows = chapter;
    rows.push_back({.name = "尾", .rowId = "15"});
    OpenBill(rows);
    // Marker texts in both captions, so the test can tell a caption that was left alone from one
    // that was written again.
    window->Label1.SetCaption("before");
    window->Label16.SetCaption("kept");
    ui.ExpectExactMessage("工程量清单有问题，请您检查后再试");
    Bill();
    ExpectOneMessage("工程量清单有问题，请您检查后再试", "出错提示");
    EXPECT_EQ(window->Label1.Caption(), "before");
    EXPECT_EQ(window->Label16.Caption(), "kept");
    // All three sheet rows are in the grid, the last one included, which shows that the check
    // comes after the copying.
    EXPECT_EQ(Grid().TextMatrix(3, 1), "尾");
}

// "保留2位小数" restored from the table's saved settings builds the bill again with cents.
TEST_F(BillTables, TheSavedSettingsBuildTheBillAgain) {
    // 2.5 × 10.1 = 25.25 reads 25 in whole yuan, so the amount alone tells whether the box was in
    // force during a build.
    OpenBill(Join(SevenChapters({{.l2 = "101-1", .name = "A", .qty = "2.5", .price = "10.1", .adjust = "DJ", .rowId = "51"}}),
                  Closing()));
    Bill();
    Tick(window->Check12, true);
    EXPECT_EQ(Grid().TextMatrix(2, 5), "25.25");
    window->Combo11_DropDown();  // the record of 附01 is kept
    Tick(window->Check12, false);
    EXPECT_EQ(Grid().TextMatrix(2, 5), "25");
    // Leaving for 附02 and coming back makes the window load the kept record. The box is ticked
    // again although it was cleared last, and the amounts must agree with it.
    Summary();
    Bill();
    EXPECT_EQ(window->Check12.Value(), ui::CheckBox::Checked);
    EXPECT_EQ(Grid().TextMatrix(2, 5), "25.25");
    EXPECT_EQ(window->Combo6.Text(), "9");
    EXPECT_TRUE(ui.Messages().empty());
}

// 确定 works out every price before it writes one: a key it cannot read leaves every chapter as it
// was, shows its message and keeps the dialog open.
TEST_F(BillTables, AFailedFactorChangesNoPrice) {
    OpenBill(Join(SevenChapters({{.l2 = "101-1", .name = "A", .qty = "2", .price = "10", .adjust = "DJ", .rowId = "51"}}),
                  Closing()));
    Bill();
    // Starts as false, so the check at the end fails as well if the dialog never appeared.
    bool open = false;
    ui.ExpectExactMessage("在进行单价×系数时出错，请再试试。");
    ui.OnModal("frmdjchxsh", [&](ui::Form& form) {
        auto& dialog = static_cast<reports::frmdjchxsh&>(form);
        // A good factor on the first chapter before a bad key on the second. Were prices written
        // chapter by chapter, the item would already show 5.
        dialog.VSFlexGrid1.SetTextMatrix(1, 2, "0.5");
        dialog.VSFlexGrid1.SetTextMatrix(2, 3, "9E+12");
        dialog.Command1.UserClicked();
        open = dialog.Visible();
        // Closes the dialog, which is still open after the failure; the click on Command9 could
        // not return otherwise.
        dialog.Command2.UserClicked();
    });
    window->Command9_Click();
    EXPECT_TRUE(open);
    ExpectOneMessage("在进行单价×系数时出错，请再试试。", "问题提示");
    EXPECT_EQ(Cells(2, 4, 5), (Texts{"10", "20"}));
}

// The editions' heads and titles, "英文报表" on the title only.
TEST_F(BillTables, TheEditionsOfTheBill) {
    OpenBill(Join(SevenChapters({}), Closing()));
    struct Case {
        const char* variant;
        bool english;
        Texts heads;
        const char* caption;
        const char* title;
        ui::Alignment col1;
    };
    // The edition is taken from the number at the start of the text. The last case has a number
    // that belongs to none of the three, so its six heads stay blank and column 1 gets no
    // alignment, but the title of edition 2 is used.
    for (const Case& c : {Case{"0, 2003年版工程量清单", false, {"细目号", "细  目  名  称", "单位", "数量", "单价", "合价"},
                               "工  程  量  清  单", "工  程  量  清  单", ui::AlignCenterCenter},
                          Case{"1, 1999年版工程量清单", true, {"细目\r\n编号", "项  目  名  称", "单位", "数量", "单价", "合价或金额"},
                               "工  程  量  清  单", "Bill of Quantities", ui::AlignLeftCenter},
                          Case{"2, 浙江省版工程量清单", false, {"细目号", "细  目  名  称", "计量单位", "工程数量", "单价", "合价"},
                               "工程细目工程量清单", "工程细目工程量清单", ui::AlignLeftCenter},
                          Case{"3", false, {"", "", "", "", "", ""}, "工程细目工程量清单", "工程细目工程量清单",
                               ui::AlignGeneral}}) {
        SCOPED_TRACE(c.variant);
        Bill();
        Tick(window->Check18, c.english);
        // Setting the text is followed by a direct build, so the checks do not depend on what the
        // box does when its text changes.
        window->Combo15.SetText(c.variant);
        reports::xd21bg(*window);
        // The two helper columns for marker and tag have the same heads in every edition.
        EXPECT_EQ(Cells(0, 0, 7), Join(c.heads, {"页号", "判断"}));
        EXPECT_EQ(window->Label2.Caption(), c.caption);
        EXPECT_EQ(window->Text7.Text(), c.title);
        EXPECT_EQ(Grid().CellAlignment(2, 1), c.col1);
        EXPECT_EQ(Grid().CellAlignment(2, 3), ui::AlignRightCenter);
    }
}

// "打印空白清单": no build or edit shows a price while it stays ticked.
TEST_F(BillTables, ABlankBillStaysBlank) {
    // One priced item and one liability line, because their amounts come from different places:
    // quantity × price for the first, the sheet's cost for the second.
    OpenBill(Join(SevenChapters({{.l2 = "101-1", .name = "A", .qty = "2", .price = "5", .adjust = "DJ", .rowId = "51"},
                                 {.l3 = "-b", .name = "L", .qty = "1000×5", .cost = "5", .adjust = " 8002", .rowId = "52"}}),
                  Closing()));
    Bill();
    EXPECT_EQ(Cells(2, 4, 5), (Texts{"5", "10"}));
    Tick(window->Check8, true);
    EXPECT_EQ(Cells(2, 3, 5), (Texts{"2", "", ""}));
    EXPECT_EQ(Cells(1, 4, 5), (Texts{"", ""}));
    // This box rebuilds the bill and would bring the prices back if the build did not look at the
    // blank setting again.
    for (const bool cents : {true, false}) {
        Tick(window->Check12, cents);
        EXPECT_EQ(Cells(2, 4, 5), (Texts{"", ""}));
        EXPECT_EQ(Cells(3, 4, 5), (Texts{"", ""}));
    }
    // Even a changed name starts the recompute after an edit, which writes amounts and therefore
    // has to respect the blank setting too.
    window->VSFlexGrid1.UserClickCell(2, 1);
    ASSERT_TRUE(window->VSFlexGrid1.UserStartEdit("改名"));
    ASSERT_TRUE(window->VSFlexGrid1.UserCommitEdit());
    EXPECT_EQ(Cells(3, 4, 5), (Texts{"", ""}));
    EXPECT_EQ(Cells(1, 4, 5), (Texts{"", ""}));
    // Clearing the box brings back the price, the item's amount and the liability amount from the
    // sheet.
    Tick(window->Check8, false);
    EXPECT_EQ(Cells(2, 4, 5), (Texts{"5", "10"}));
    EXPECT_EQ(Cells(3, 4, 5), (Texts{"", "5"}));
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- The recompute after an edit ----

TEST_F(BillTables, AnEditRecomputesTheBill) {
    // A row of each kind: a priced item, an item with its cost from the sheet, the all-risk line
    // whose quantity 4 is a rate per thousand, and the liability line. The norm row gets no line,
    // so these are grid rows 2 to 5.
    OpenBill(Join(SevenChapters({{.l2 = "101-1", .name = "A", .qty = "3", .price = "1", .adjust = "DJ", .rowId = "51"},
                                 {.l2 = "102-1", .name = "B", .qty = "", .cost = "40", .rowId = "52"},
                                 {.name = "  n", .normNo = "1002001", .rowId = "53"},
                                 {.l3 = "-a", .name = "R", .qty = "4", .adjust = " 8001", .rowId = "54"},
                                 {.l3 = "-b", .name = "L", .qty = "1000×5", .cost = "5", .adjust = " 8002", .rowId = "55"}}),
                  Closing()));
    Bill();
    // Goes through click, start and commit as a user would, because the commit is what sets off
    // the recompute. A failed ASSERT leaves only this lambda, not the test.
    const auto type = [&](int row, int col, const std::string& text) {
        window->VSFlexGrid1.UserClickCell(row, col);
        ASSERT_TRUE(window->VSFlexGrid1.UserStartEdit(text));
        ASSERT_TRUE(window->VSFlexGrid1.UserCommitEdit());
    };
    struct Case {
        bool cents;
        Texts amounts;  // chapter, A, B, R, L
    };
    type(2, 4, "2.5");
    // In whole yuan 3 × 2.5 becomes 8, and 4 ‰ of 48 is 0.192, which rounds to 0 and is left
    // blank: 8 + 40 + 5 = 53. With cents 4 ‰ of 47.5 is 0.19: 7.5 + 40 + 0.19 + 5 = 52.69.
    for (const Case& c : {Case{false, {"53", "8", "40", "", "5"}}, Case{true, {"52.69", "7.5", "40", "0.19", "5"}}}) {
        SCOPED_TRACE(c.cents);
        // The box rebuilds the bill; the price is typed again.
        Tick(window->Check12, c.cents);
        type(2, 4, "2.5");
        EXPECT_EQ(Column(5, 1, 5), c.amounts);
    }
    Tick(window->Check12, false);
    type(2, 4, "2.5");
    // An amount typed where the price is missing stays and counts; the liability amount comes back
    // from the sheet; the all-risk rate of 4 ‰ on 500 is 2; an emptied price leaves its amount.
    type(3, 5, "492");
    type(5, 5, "77");
    type(2, 4, "");
    EXPECT_EQ(Column(5, 1, 5), (Texts{"507", "8", "492", "2", "5"}));
    // The base of the all-risk amount is 8 + 492, without the insurance lines. The chapter adds
    // them: 500 + 2 + 5 = 507.
    EXPECT_EQ(window->PricedTotal, 500);
    EXPECT_EQ(window->Label16.Caption(), "507");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(BillTables, AnEditRecomputesTheClosingLinesOfTheSummary) {
    OpenBill(Join(SevenChapters({{.l2 = "101-1", .name = "A", .qty = "1", .price = "10000", .adjust = "DJ", .rowId = "51"}}),
                  Closing("1000", "500", "3,2")));
    Summary();
    ASSERT_EQ(Grid().Rows(), 14);
    EXPECT_EQ(Column(3, 8, 13), (Texts{"10000", "1000", "9000", "500", "200", "10700"}));
    window->VSFlexGrid1.UserClickCell(2, 3);
    ASSERT_TRUE(window->VSFlexGrid1.UserStartEdit("50"));
    ASSERT_TRUE(window->VSFlexGrid1.UserCommitEdit());
    EXPECT_EQ(Column(3, 8, 13), (Texts{"10050", "1000", "9050", "500", "200", "10750"}));
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- 附02 on small bills ----

TEST_F(BillTables, TheContingencyByItsMethod) {
    struct Case {
        const char* base;
        const char* off;  // amount of line 12, "保留2位小数" clear
        const char* on;
    };
    for (const Case& c : {Case{"1,1234.5", "1235", "1234.5"}, Case{"2,10", "900", "900"}, Case{"3,2", "200", "200"},
                          Case{"4,10", "1050", "1050"}, Case{"5,10", "1150", "1150"}, Case{"6,10", "950", "950"},
                          Case{"7,10", "", ""}, Case{"", "", ""}}) {
        SCOPED_TRACE(c.base);
        OpenBill(Join(SevenChapters({{.l2 = "101-1", .name = "A", .qty = "1", .price = "10000", .adjust = "DJ", .rowId = "51"}}),
                      Closing("1000", "500", c.base)));
        for (const bool cents : {false, true}) {
            // The box is set before the summary is chosen. It matters for the fixed amount 1234.5
            // alone, as the other results are whole numbers.
            Tick(window->Check12, cents);
            Summary();
            EXPECT_EQ(Grid().TextMatrix(12, 3), cents ? c.on : c.off);
            EXPECT_EQ(Grid().TextMatrix(12, 1), "不可预见费（暂定金额）");
        }
    }
}

TEST_F(BillTables, ProvisionalSumsOutsideTheBill) {
    OpenBill(Join(SevenChapters({{.l2 = "101-1", .name = "A", .qty = "1", .price = "10000", .adjust = "DJ", .rowId = "51"}}),
                  Closing("1000", "500", "1,100")));
    state.properties.ProvisionalSumInBill = " 不包括在清单中 ";
    Summary();
    EXPECT_EQ(Cells(10, 1, 3), (Texts{"清单合计减去专项暂定金额（即8＋9）＝10", "清单合计减去专项暂定金额（即8＋9）＝10", "11000"}));
    EXPECT_EQ(Cells(13, 1, 3), (Texts{"投标价（8+9+11+12）= 13", "投标价（8+9+11+12）= 13", "11600"}));
    EXPECT_EQ(Grid().MergeCells(), ui::MergeMode::RestrictRows);
    // Merging is switched on from the first closing line. Chapter rows stay unmerged, or a chapter
    // whose number and name were equal would appear as one cell.
    EXPECT_TRUE(Grid().MergeRow(8));
    EXPECT_FALSE(Grid().MergeRow(7));
}

TEST_F(BillTables, TheChapterLinesOfTheSummary) {
    OpenBill(Join({{.l1 = "第100章", .name = "总则", .rowId = "31"},
                   {.l2 = "101-1", .name = "a", .qty = "1", .price = "0.6", .adjust = "DJ", .rowId = "51"},
                   {.l2 = "101-2", .name = "b", .qty = "1", .price = "0.6", .adjust = "DJ", .rowId = "52"},
                   {.l2 = "101-3", .name = "c", .qty = "1", .price = "0.4", .adjust = "DJ", .rowId = "53"},
                   {.l1 = "第一章", .name = "一章", .cost = "77", .rowId = "32"},
                   {.l1 = "总章", .name = "三章", .rowId = "33"},
                   {.l3 = "-a", .name = "险", .qty = "3", .cost = "9", .adjust = " 8001", .rowId = "54"},
                   {.l2 = "302-1", .name = "无定额", .qty = "5", .rowId = "55"}},
                  Closing()));
    // The all-risk line in the third chapter takes 3 ‰ of this total, 6000. When the total is 0
    // further down, the cost held in its row, 9, is used.
    state.totals.TotalBillItems = 2000000;
    Summary();
    ASSERT_EQ(Grid().Rows(), 10);
    // Three items of 0.6, 0.6 and 0.4 give 1 + 1 + 0 = 2. The number column shows the digits
    // between 第 and 章.
    EXPECT_EQ(Cells(1, 0, 3), (Texts{"1", "100", "总则", "2"}));
    // A chapter without items takes the cost of its own row. 第一章 has no digits, so its number is
    // blank, while 总章 on the next line is not of that form and is shown whole.
    EXPECT_EQ(Cells(2, 0, 3), (Texts{"2", "", "一章", "77"}));
    EXPECT_EQ(Cells(3, 0, 3), (Texts{"3", "总章", "三章", "6000"}));
    // 2 + 77 + 6000. The item with a quantity but neither price nor cost adds nothing.
    EXPECT_EQ(Grid().TextMatrix(4, 3), "6079");
    state.totals.TotalBillItems = 0;
    Summary();
    EXPECT_EQ(Grid().TextMatrix(3, 3), "9");
}

TEST_F(BillTables, AFreeTableSummary) {
    // The whole table becomes one chapter line, labelled from its first row. 2 × 0.25 = 0.5 counts
    // as 1, and with 3 the sum is 4. The last row is taken for the closing row, so its 99 is not
    // read.
    OpenBill({{.l2 = "1", .name = "石", .qty = "2", .price = "0.25", .adjust = "DJ", .rowId = "51"},
              {.l2 = "2", .name = "砂", .qty = "1", .price = "3", .adjust = "DJ", .rowId = "52"},
              {.name = "不读", .qty = "1", .price = "99", .adjust = "DJ", .rowId = "53"}},
             88);
    Summary();
    ASSERT_EQ(Grid().Rows(), 8);
    EXPECT_EQ(Cells(1, 0, 3), (Texts{"1", "1", "石", "4"}));
    EXPECT_EQ(Column(3, 2, 7), (Texts{"4", "", "4", "", "", "4"}));
    EXPECT_EQ(Grid().TextMatrix(7, 1), "投标价（2+5+6）= 7");
    // The recompute leaves the contingency empty.
    window->VSFlexGrid1.UserClickCell(6, 3);
    ASSERT_TRUE(window->VSFlexGrid1.UserStartEdit("30"));
    ASSERT_TRUE(window->VSFlexGrid1.UserCommitEdit());
    EXPECT_EQ(Column(3, 2, 7), (Texts{"4", "", "4", "", "", "4"}));
}

TEST_F(BillTables, MoreThan23ChapterLinesFail) {
    // The last count that fits and the first that does not. 23 chapters with the heading and six
    // closing lines make 30 rows, and the bid is numbered 29.
    for (const int chapters : {23, 24}) {
        SCOPED_TRACE(chapters);
        std::vector<Line> rows;
        std::vector<std::string> numbers;
        for (int i = 1; i <= chapters; ++i) numbers.push_back("第" + std::to_string(i) + "00章");
        for (int i = 0; i < chapters; ++i) rows.push_back({.l1 = numbers[i].c_str(), .name = "章", .rowId = "40"});
        OpenBill(Join(rows, Closing()));
        window->Label3.SetCaption("before");
        // Registered for 24 chapters alone, so with 23 a message would be noticed as unexpected.
        if (chapters == 24) ui.ExpectExactMessage("工程量清单汇总表有问题，请您检查后再试");
        Summary();
        if (chapters == 23) {
            EXPECT_TRUE(ui.Messages().empty());
            EXPECT_EQ(Grid().Rows(), 30);
            EXPECT_EQ(Grid().TextMatrix(29, 1), "投标价（24+27+28）= 29");
        } else {
            ExpectOneMessage("工程量清单汇总表有问题，请您检查后再试", "出错提示");
            EXPECT_EQ(window->Label3.Caption(), "before");
            // The chapters up to the limit are already in the grid when the build fails, but the
            // sheet caption is not written any more.
            EXPECT_EQ(Grid().TextMatrix(23, 1), "2300");
        }
    }
}

// ---- 附05 ----

TEST_F(BillTables, TheFormOfTable01CutsByKindAndLastRowId) {
    struct Case {
        const char* what;
        std::int16_t kind;
        int rows;  // grid rows for a sheet of 40 rows
    };
    // For the other kinds of document the form leaves out a fixed number of rows at the end of the
    // sheet. Of 40 rows, 31 are dropped for kinds 1 and 2, 30 for kind 5 and 26 for kind 6; the
    // heading is then added.
    for (const Case& c : {Case{"budget", 1, 10}, Case{"estimate", 2, 10}, Case{"feasibility", 5, 11},
                          Case{"proposal", 6, 15}}) {
        SCOPED_TRACE(c.what);
        Open(c.kind);
        // 40 data rows and the heading. Their texts do not matter, because only the number of rows
        // and the heads are checked.
        sheet.SetRows(41);
        Form01();
        EXPECT_EQ(Grid().Rows(), c.rows);
        EXPECT_EQ(Cells(0, 0, 2), (Texts{"项", "目", "节"}));
    }
    // Ending in id 12, this sheet loses its last two rows, both named 尾. Items and norm rows
    // alternate, so that the numbering of the norms can be seen to start again at 1 below B.
    OpenBill({{.l1 = "第100章", .name = " 总则 ", .rowId = "31"},
              {.l2 = "101-1", .name = "A", .qty = ".5", .price = "0.50", .cost = "1234.5", .rowId = "51"},
              {.name = "  定额一", .normNo = "1002001", .qty = "0", .price = "0.00", .cost = "1234.4", .rowId = "52"},
              {.name = "  定额二", .normNo = "1002010", .rowId = "53"},
              {.l2 = "102-1", .name = "B", .rowId = "54"},
              {.name = "  定额三", .normNo = "1002001", .rowId = "55"},
              {.name = "尾", .rowId = "20"},
              {.name = "尾", .rowId = "12"}});
    Form01();
    // Names lose their outer blanks and costs are rounded to whole yuan, 1234.5 to 1235 and 1234.4
    // to 1234. On the item ".5" and "0.50" both read 0.5; on the norm row a quantity of "0" is
    // blank but a price of "0.00" is kept.
    ExpectBodyRows(1, {{"第100章", "", "", "", "总则", "", "", "", ""},
                       {"", "101-1", "", "", "A", "", "0.5", "0.5", "1235"},
                       {"", "", "", "1", "定额一", "", "", "0.00", "1234"},
                       {"", "", "", "2", "定额二", "", "", "", ""},
                       {"", "102-1", "", "", "B", "", "", "", ""},
                       {"", "", "", "1", "定额三", "", "", "", ""}});
    EXPECT_EQ(window->Text7.Text(), "工 程 量 清 单 报 表");
    // A bill whose last RowId is none of 16, 12 and 14 is copied whole and refused.
    state.rowCost.RowFeeCursor = 7;
    // Id 13 lies between two accepted ones, which shows that the ids are compared one by one and
    // not as a range. The number at the end of the message is the RowFeeCursor set above.
    sheet.SetText(sheet.Rows() - 1, core::RowId, "13");
    ui.ExpectExactMessage("单价分析表01发生错误，请点击计算按钮后再预览或打印 7");
    Form01();
    ExpectOneMessage("单价分析表01发生错误，请点击计算按钮后再预览或打印 7", "问题提示");
    // Row 8 is the last sheet row. That it is in the grid shows that nothing was cut before the
    // refusal.
    EXPECT_EQ(Grid().TextMatrix(8, 4), "尾");
}

}  // namespace bill_tables_test
