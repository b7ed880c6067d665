// 附12, the unit-price composition: the computed sample bill in its five variants as the user picks
// them from the variant list, then small bills for the rules the sample does not reach (the worked
// item, long items, the rounding difference, quantity 0, a unit price of one half, the row classes
// of each variant, the sheets).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/number.h"
#include "core/sheet_columns.h"
#include "report_fixture.h"
#include "support/scripted_ui.h"
#include "ui/types.h"

namespace unit_price_composition_test {

using Texts = std::vector<std::string>;

// Show looks an entry up by this exact text and then compares its index with the window's variant
// number, so both the spacing and the order matter.
constexpr const char* kVariants[5] = {"0   默认单价构成分析表", "1   纵向单价构成分析表", "2   纵向单价构成分析表2",
                                      "3   纵向单价构成分析表3", "4   纵向单价构成分析表4"};

// One project-sheet row by the columns 附12 reads.
struct Line {
    // Every field defaults to an empty string, so a row names just the columns it fills;
    // designated initialisers have to keep this declaration order. The pointers own nothing: a
    // text built at run time must live until OpenBill has written it to the sheet.
    const char* l1 = "";
    const char* l2 = "";
    const char* name = "";
    const char* normNo = "";
    const char* qty = "";
    const char* price = "";
    const char* cost = "";
    const char* rowId = "";
    const char* unit = "";
};

// OpenBill lays the project sheet and Show builds the table from it. A test that edits the sheet
// afterwards needs another Show before it reads the grid.
class Composition : public rtest::BuiltTableFixture {
protected:
    // A bill whose sheet holds the rows, then the bill-total row (RowId 8) and one row below it.
    void OpenBill(std::vector<Line> rows) {
        // The list is taken by value, so the closing rows do not reach the caller's copy. They are
        // appended last: a test that brings its own RowId 8 row has a second one further down.
        rows.push_back({.name = "第100章至700章清单合计", .rowId = "8"});
        rows.push_back({.name = "投标价", .rowId = "16"});
        Open(core::BillOfQuantities);
        // One row more than the data, for heading row 0: the four rows of WorkedItem and the two
        // closing rows give 7.
        sheet.SetRows(static_cast<int>(rows.size()) + 1);
        // Clearing starts at row 1, which keeps the heading row and removes whatever the opened
        // project had below it.
        sheet.ClearRange(ui::CellRange(1, 0, sheet.Rows() - 1, sheet.Cols() - 1));
        int r = 1;
        for (const Line& row : rows) {
            const std::pair<int, const char*> cells[] = {
                {core::Level1No, row.l1}, {core::Level2No, row.l2},      {core::RowName, row.name},
                {core::NormNo, row.normNo}, {core::Quantity, row.qty},    {core::UnitPrice, row.price},
                {core::ConstructionCost, row.cost}, {core::RowId, row.rowId}, {core::RowUnit, row.unit}};
            for (const auto& [col, text] : cells) sheet.SetText(r, col, text);
            ++r;
        }
        // Messages from opening are dropped, so a closing check for no messages speaks of what
        // happened after the last OpenBill.
        ui.ClearMessages();
    }
    // The user picks 附12, then the variant from the list.
    void Show(int variant) {
        // With 附12 already on show, the list alone is used. Picking the variant already selected
        // must still rebuild the table; CostComponentsCostedAfresh relies on that after each edit.
        if (state.report.CurrentReportTable != 32) Choose("附12  工程项目单价构成分析表");
        window->Combo15.UserSelected(window->Combo15.FindItem(kVariants[variant]));
        // A failed ASSERT leaves Show but not the calling test, which carries on with its own
        // checks.
        ASSERT_EQ(window->TableVariant(), variant);
    }
    // The sheet number stands in the last column, whose index depends on the variant: 7 in
    // variants 0 and 2, 12 in variant 3, 10 in variant 4.
    int Page() const { return Grid().Cols() - 1; }
    bool BoldItalic(int row, int col) const { return Grid().CellFontBold(row, col) && Grid().CellFontItalic(row, col); }
};

// ---- The sample bill ----

class SampleComposition : public Composition {
protected:
    void SetUp() override { OpenSample("示例清单.gqf", core::BillOfQuantities); }
    int SheetRow(const std::string& name) const {
        // Starts below the heading row. The topmost match wins when a name occurs twice; -1 means
        // the name is not on the sheet.
        for (int i = 1; i < sheet.Rows(); ++i)
            if (sheet.TextMatrix(i, core::RowName) == name) return i;
        return -1;
    }
    double SheetNumber(int row, int col) const { return base::LenientNumber(sheet.TextMatrix(row, col)); }
};

TEST_F(SampleComposition, ProcessesOfEachItem) {
    for (int variant : {0, 1}) {
        SCOPED_TRACE(variant);
        Show(variant);
        EXPECT_EQ(state.report.CurrentReportTable, 32);
        // Two head rows and 13 pairs, each pair a row of names above a row of figures.
        ASSERT_EQ(Grid().Rows(), 28);
        EXPECT_EQ(state.report.SheetCount, 1);
        EXPECT_EQ(window->Text7.Text(), "工程项目单价构成分析表");
        EXPECT_EQ(Cells(1, 0, 7), (Texts{"项目号", "综合单价(1)+(2)+...(n)", "分项单价(1)", "分项单价(2)", "分项单价(3)",
                                         "分项单价(4)", "分项单价(5)", "页号"}));
        EXPECT_EQ(Grid().FixedRows(), 2);
        // The page column is hidden by zero width but keeps its text, which the loop at the end of
        // this test reads.
        EXPECT_EQ(Grid().ColWidth(7), 0);
        // 207-1: one process, its unit price.
        const int ditch = RowOf(0, "207-1");
        ASSERT_GT(ditch, 0);
        EXPECT_EQ(Cells(ditch, 1, 3), (Texts{"M5浆砌片石边沟", "M5浆砌片石边沟", ""}));
        const std::string price = sheet.TextMatrix(SheetRow("M5浆砌片石边沟"), core::UnitPrice);
        // The unit is joined to the price in the name column. A single process takes the whole
        // unit price, so the same number stands beside it without the unit.
        EXPECT_EQ(Cells(ditch + 1, 1, 2),
                  (Texts{base::ShortNumber(base::LenientNumber(price)) + "元/m3", base::ShortNumber(base::LenientNumber(price))}));
        EXPECT_TRUE(BoldItalic(ditch + 1, 1));
        EXPECT_TRUE(Grid().CellFontBold(ditch + 1, 2));
        // 203-1-a: the share of 1002001 over 42000 m3, then what makes the unit price.
        const int dig = RowOf(1, "挖土方");
        const int digRow = SheetRow("挖土方");
        const double P = SheetNumber(digRow, core::UnitPrice);
        // Rounds to two decimals, halves upward. The extra 0.00001 lifts a half that binary
        // storage left slightly low: 12.345 * 100 + 0.50001 is about 1235.00001, and the floor
        // gives 12.35.
        const double first = std::floor(SheetNumber(digRow + 1, core::ConstructionCost) / 42000 * 100 + 0.50001) / 100;
        const double second = std::floor(SheetNumber(digRow + 2, core::ConstructionCost) / 42000 * 100 + 0.50001) / 100;
        EXPECT_EQ(base::LenientNumber(Grid().TextMatrix(dig + 1, 2)), first);
        // The last share is its own rounded value plus whatever the rounded shares leave of P, so
        // the shares add up to the unit price again.
        EXPECT_EQ(base::LenientNumber(Grid().TextMatrix(dig + 1, 3)),
                  std::floor((second + P - (first + second)) * 100 + 0.50001) / 100);
        // The tolerance covers binary addition of two decimals, not a difference in cents.
        EXPECT_NEAR(base::LenientNumber(Grid().TextMatrix(dig + 1, 2)) + base::LenientNumber(Grid().TextMatrix(dig + 1, 3)),
                    P, 1e-9);
        for (int row = 2; row < 28; ++row) EXPECT_EQ(Grid().TextMatrix(row, 7), "1") << row;
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(SampleComposition, TheBillsHeadingsAndChapters) {
    Show(2);
    EXPECT_EQ(window->Text7.Text(), "工程细目单价构成分析表");
    EXPECT_EQ(state.report.SheetCount, 7);
    Texts markers;
    // Searching backwards from position 0 can match at the start alone, so this picks rows whose
    // number begins with 第.
    for (int row = 2; row < Grid().Rows(); ++row)
        if (Grid().TextMatrix(row, 0).rfind("第", 0) == 0) {
            markers.push_back(Grid().TextMatrix(row, 7));
            EXPECT_EQ(Grid().CellBackColor(row, 1), ui::Rgb(192, 255, 192));
            EXPECT_EQ(Grid().CellBackColor(row, 7), ui::Rgb(192, 255, 192));
        }
    // A chapter row carries 1000 times the number of the sheet it opens instead of the plain
    // number; seven chapters on seven sheets give 1000 to 7000.
    EXPECT_EQ(markers, (Texts{"1000", "2000", "3000", "4000", "5000", "6000", "7000"}));
    // The items priced by a unit price alone are heading lines.
    for (const char* number : {"102-1", "706-1"}) {
        const int row = RowOf(0, number);
        ASSERT_GT(row, 0) << number;
        EXPECT_EQ(Cells(row, 2, 3), (Texts{"", ""}));
        // One side has to be a std::string: comparing two char pointers would compare addresses,
        // not text.
        EXPECT_EQ(Grid().TextMatrix(row, 1), number == std::string("102-1") ? "竣工文件" : "栽植乔木");
    }
    const int grid200 = RowOf(0, "第200章");
    // The line below the chapter row shows the plain sheet number, 2, where the chapter row itself
    // has 2000.
    EXPECT_EQ(Grid().TextMatrix(grid200 + 1, 7), "2");
    // A heading line has no row of figures under it, so the table can end on the item number
    // itself.
    EXPECT_EQ(Grid().TextMatrix(Grid().Rows() - 1, 0), "706-1");
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 7页", "共 7 页"}));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(SampleComposition, CostComponentsCostedAfresh) {
    Show(3);
    EXPECT_EQ(window->Text7.Text(), "工程单价费用构成表");
    // Variant 3 gives an item one row instead of a pair: two head rows and 31 lines, starting at
    // chapter 200.
    ASSERT_EQ(Grid().Rows(), 2 + 31);
    EXPECT_EQ(Grid().Cols(), 13);
    EXPECT_EQ(Cells(2, 0, 1), (Texts{"第200章", "路基"}));
    EXPECT_EQ(Grid().TextMatrix(32, 0), "706-1");
    EXPECT_EQ(state.report.SheetCount, 1);
    const int ditch = RowOf(0, "207-1");
    // 11.8 工日 per 10 m3 over 860 m3 at 62.5: 63425; the materials at budget prices 90769.13.
    EXPECT_EQ(Cells(ditch, 2, 6), (Texts{"m3", Grid().TextMatrix(ditch, 3), "73.75", "105.55", ""}));
    EXPECT_TRUE(Grid().MergeRow(0));
    EXPECT_TRUE(Grid().MergeCol(11));

    // The item's own factors: 3322 with labour 2, then one factor for all three.
    const int item = SheetRow("M5浆砌片石边沟");
    // Labour doubles, 126850 / 860 = 147.5, while the materials keep their 105.55.
    sheet.SetText(item, core::NormUnitSize, "3322,2,0,1");
    Show(3);
    EXPECT_EQ(Cells(ditch, 4, 5), (Texts{"147.5", "105.55"}));
    // The factor is applied before rounding: 90769.13 * 1.5 / 860 = 158.318 gives 158.32, whereas
    // 105.55 * 1.5 would round to 158.33. Labour lands on a half, 110.625, and goes up to 110.63.
    sheet.SetText(item, core::NormUnitSize, "1.5");
    Show(3);
    EXPECT_EQ(Cells(ditch, 4, 5), (Texts{"110.63", "158.32"}));
    // Quantity 0 divides by 1.
    sheet.SetText(item, core::NormUnitSize, "");
    sheet.SetText(item, core::Quantity, "0");
    Show(3);
    EXPECT_EQ(Cells(ditch, 4, 5), (Texts{"63425", "90769.13"}));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(SampleComposition, ProcessesFromChapter200) {
    Show(4);
    EXPECT_EQ(window->Text7.Text(), "工程单价项目表");
    // Two head rows and 43 body rows. At 31 rows a sheet that makes two sheets, with grid rows 2
    // to 32 on the first and row 33 opening the second.
    ASSERT_EQ(Grid().Rows(), 45);
    EXPECT_EQ(state.report.SheetCount, 2);
    EXPECT_EQ(Cells(2, 0, 1), (Texts{"第200章", "路基"}));
    const int dig = RowOf(1, "挖土方");
    EXPECT_EQ(Cells(dig, 4, 5), (Texts{"挖掘机挖装普通土", "8t以内自卸汽车运土 第一个1km"}));
    // The shares are in plain type here, unlike the bold ones of variants 0 and 1.
    EXPECT_FALSE(Grid().CellFontBold(dig + 1, 4));
    EXPECT_EQ(Grid().TextMatrix(32, 10), "1");
    EXPECT_EQ(Grid().TextMatrix(33, 10), "2");
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 2页", "共 2 页"}));
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- Small bills ----

// 1000 m3 at 12.5 whose two norms cost 5000 and 7500.
std::vector<Line> WorkedItem(const char* qty = "1000", const char* price = "12.5") {
    // The costs divide evenly, 5000 / 1000 = 5 and 7500 / 1000 = 7.5, and add up to the price of
    // 12.5, so no rounding difference hides in the expected rows.
    return {{.l1 = "第200章", .name = "路基", .rowId = "32"},
            {.l2 = "203-1", .name = "挖方", .qty = qty, .price = price, .unit = "m3"},
            {.name = "人工挖土方", .normNo = "1001001", .cost = "5000"},
            {.name = "机械运土", .normNo = "1001002", .cost = "7500"}};
}

TEST_F(Composition, TheWorkedItemInEachVariant) {
    OpenBill(WorkedItem());
    Show(0);
    // Variant 0 has no chapter row: the item starts at row 2, with its processes from column 2.
    ExpectBodyRows(2, {{"203-1", "挖方", "人工挖土方", "机械运土", "", "", "", "1"},
                       {"", "12.5元/m3", "5", "7.5", "", "", "", "1"}});
    EXPECT_TRUE(BoldItalic(3, 1));
    EXPECT_TRUE(Grid().CellFontBold(3, 2));
    EXPECT_TRUE(Grid().CellFontBold(3, 3));
    EXPECT_FALSE(Grid().CellFontBold(2, 2));
    Show(2);
    // Variant 2 adds the chapter row and gives the unit its own column, so the price stands
    // without it and the processes move to column 3.
    ExpectBodyRows(2, {{"第200章", "路基", "", "", "", "", "", "1000"},
                       {"203-1", "挖方", "m3", "人工挖土方", "机械运土", "", "", "1"},
                       {"", "12.5", "", "5", "7.5", "", "", "1"}});
    Show(4);
    // Variant 4 puts the price on the row of names and the processes from column 4. Its chapter
    // row carries the plain sheet number, not the 1000 of variant 2.
    ExpectBodyRows(2, {{"第200章", "路基", "", "", "", "", "", "", "", "", "1"},
                       {"203-1", "挖方", "m3", "12.5", "人工挖土方", "机械运土", "", "", "", "", "1"},
                       {"", "", "", "", "5", "7.5", "", "", "", "", "1"}});
    EXPECT_TRUE(ui.Messages().empty());
}

// Variant 3 costs an item's norm rows through the 16-bit row cursor: an item whose norm rows run
// past row 32767 stops the build with its message instead of costing a wrapped row.
TEST_F(Composition, Variant3PastThe16BitRowsGivesTheBuildersMessage) {
    std::vector<Line> rows = {{.l1 = "第200章", .name = "路基", .rowId = "32"},
                              {.l2 = "209-1", .name = "长项", .qty = "1", .price = "7", .unit = "m"}};
    while (rows.size() < 32800) rows.push_back({.name = "工序", .normNo = "1001001", .qty = "1"});
    OpenBill(rows);
    ASSERT_GT(sheet.Rows(), 32768);
    // Announced before Show, because the message comes up during the build.
    ui.ExpectMessage("附12发生错误");
    Show(3);
    ExpectOneMessage("附12发生错误，请点击计算按钮后再预览或打印", ui::kTitleProblem);
    // A 16-bit cursor stepping past 32767 would wrap to -32768; a value of 0 or more shows that it
    // did not.
    EXPECT_GE(state.rowCost.RowFeeCursor, 0);
}

TEST_F(Composition, LongItemsContinueInPairs) {
    std::vector<Line> rows = {{.l1 = "第200章", .name = "路基", .rowId = "32"},
                              {.l2 = "209-1", .name = "七道工序", .qty = "1", .price = "7", .unit = "m"}};
    const char* names[7] = {"工1", "工2", "工3", "工4", "工5", "工6", "工7"};
    for (const char* name : names) rows.push_back({.name = name, .normNo = "1001001", .cost = "1"});
    OpenBill(rows);
    // Holds the variant, the column of its first process and how many processes fit into one pair
    // of rows.
    struct Case {
        int variant;
        int first;
        int inAPair;
    };
    for (const Case c : {Case{0, 2, 5}, Case{2, 3, 4}, Case{4, 4, 6}}) {
        SCOPED_TRACE(c.variant);
        Show(c.variant);
        const int item = RowOf(0, "209-1");
        // Seven processes exceed one pair in each of these variants and fit into two, so the table
        // ends four rows after the item starts.
        ASSERT_EQ(Grid().Rows(), item + 4);
        for (int k = 0; k < 7; ++k) {
            // Example for variant 2, with four to a pair: k = 5 gives pair 1 and column 3 + 1 = 4,
            // so the name is two rows below the item's first row and the share one row lower.
            const int pair = k / c.inAPair;
            const int col = c.first + k % c.inAPair;
            EXPECT_EQ(Grid().TextMatrix(item + 2 * pair, col), names[k]) << k;
            EXPECT_EQ(Grid().TextMatrix(item + 2 * pair + 1, col), "1") << k;
        }
        // The second pair repeats neither the item number nor its name.
        EXPECT_EQ(Cells(item + 2, 0, 1), (Texts{"", ""}));
        // The cell after the last process stays empty: column 4, 6 and 5 for variants 0, 2 and 4.
        EXPECT_EQ(Grid().TextMatrix(item + 2, c.first + 7 - c.inAPair), "");
    }
}

TEST_F(Composition, TheLastProcessTakesTheRoundingDifference) {
    struct Case {
        const char* name;
        const char* qty;
        const char* price;
        std::vector<const char*> costs;
        Texts shares;
    };
    // Three shares of 3.33 make 9.99, so the last becomes 3.34. A single process takes the full
    // price whatever its cost: 5000 / 1000 is 5, yet 12.345 is shown, rounded to 12.35. With
    // quantity 0 the first process gets the price and the second stays empty; without a price both
    // are empty.
    const Case cases[] = {
        {"10.00 over three", "3", "10.00", {"10", "10", "10"}, {"3.33", "3.33", "3.34"}},
        {"one process", "1000", "12.345", {"5000"}, {"12.35"}},
        {"quantity 0, one process", "0", "12.5", {"5000"}, {"12.5"}},
        {"quantity 0, two processes", "0", "12.5", {"5000", "7500"}, {"12.5", ""}},
        {"quantity 0, no unit price", "0", "0", {"5000", "7500"}, {"", ""}},
        {"one half", "1", ".5", {".5"}, {"0.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Line> rows = {{.l1 = "第200章", .name = "路基", .rowId = "32"},
                                  {.l2 = "203-1", .name = "挖方", .qty = c.qty, .price = c.price, .unit = "m3"}};
        for (const char* cost : c.costs) rows.push_back({.name = "工序", .normNo = "1001001", .cost = cost});
        OpenBill(rows);
        const int n = static_cast<int>(c.shares.size());
        Show(0);
        // The figures are on row 3 here. In variants 2 and 4 the chapter row pushes them to row 4,
        // and the first share moves to column 3 and column 4.
        EXPECT_EQ(Cells(3, 2, 1 + n), c.shares);
        Show(2);
        EXPECT_EQ(Cells(4, 3, 2 + n), c.shares);
        Show(4);
        EXPECT_EQ(Cells(4, 4, 3 + n), c.shares);
    }
}

// One half as the unit price: left as written where the tidy pass does not reach.
TEST_F(Composition, AUnitPriceOfOneHalf) {
    OpenBill({{.l1 = "第200章", .name = "路基", .rowId = "32"},
              {.l2 = "203-1", .name = "挖方", .qty = "1", .price = ".5", .unit = "m3"},
              {.name = "工序", .normNo = "1001001"}});
    Show(0);
    // The price is shown as the sheet has it, .5, while the share is a computed number and gets
    // its leading zero. The norm costs nothing, so the share consists entirely of the difference
    // to the price.
    EXPECT_EQ(Cells(3, 1, 2), (Texts{".5元/m3", "0.5"}));
    Show(2);
    EXPECT_EQ(Cells(4, 1, 3), (Texts{".5", "", "0.5"}));
    Show(4);
    EXPECT_EQ(Cells(3, 3, 3), Texts{".5"});
    EXPECT_EQ(Cells(4, 4, 4), Texts{"0.5"});
    // Variant 3 tidies every column from row 3 on; a norm that costs nothing leaves its parts empty.
    Show(3);
    ExpectBodyRows(2, {{"第200章", "路基", "", "", "", "", "", "", "", "", "", "", "1"},
                       {"203-1", "挖方", "m3", "0.5", "", "", "", "", "", "", "", "", "1"}});
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(Composition, WhichRowsEachVariantLists) {
    OpenBill({{.l1 = "第100章", .name = "总则", .rowId = "31"},
              {.l2 = "102-1", .name = "竣工文件", .qty = "1", .price = "50000"},
              {.l2 = "103-1", .name = "便道", .qty = "1", .price = "20", .unit = "总额"},
              {.name = "汽车便道", .normNo = "7001001", .cost = "20"},
              {.l2 = "K", .name = "路基"},
              {.l2 = "204-1", .name = "填方", .qty = "10", .price = "4", .unit = "m3"},
              {.name = "碾压", .normNo = "1003001"},
              {.name = "第100章至700章清单合计", .rowId = "8"},
              {.name = "计日工合计", .rowId = "11"},
              {.l2 = "901-1", .name = "计日工细目", .qty = "2", .price = "3", .unit = "h"},
              {.name = "劳务", .normNo = "1001001", .cost = "6"},
              {.name = "末行", .rowId = "16"}});
    // The rows after the bill total: OpenBill adds its own closing rows below these.
    Show(0);
    Texts numbers;
    // Each item here has one pair of rows, so a step of two lands on the item numbers.
    for (int row = 2; row < Grid().Rows(); row += 2) numbers.push_back(Grid().TextMatrix(row, 0));
    // Variant 0 lists items with norm rows: 102-1, which has just a price, and the heading K are
    // left out. It also reads on below the bill total and finds 901-1.
    EXPECT_EQ(numbers, (Texts{"103-1", "204-1", "901-1"}));
    Show(2);
    // Variant 2 takes chapters and heading lines too but stops at the bill total, so 901-1 is
    // missing. The empty entries are the rows of figures under 103-1 and 204-1.
    EXPECT_EQ(Column(0, 2, Grid().Rows() - 1), (Texts{"第100章", "102-1", "103-1", "", "K", "204-1", ""}));
    // A row named 路基 opens the table as the chapter row does.
    Show(4);
    EXPECT_EQ(Column(0, 2, Grid().Rows() - 1), (Texts{"K", "204-1", ""}));
    Show(3);
    // The same items as in variant 4, without the empty entry, because variant 3 has no separate
    // row of figures.
    EXPECT_EQ(Column(0, 2, Grid().Rows() - 1), (Texts{"K", "204-1"}));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(Composition, SheetsOfEachVariant) {
    // n heading lines under 第200章 (v2: 第100章, so it opens the first sheet).
    const auto headings = [](int n, const char* chapter) {
        // Line keeps bare pointers, so the names must outlive the lambda. Each call refills this
        // one list, which means an earlier result must no longer be used. The names are complete
        // before c_str() is taken, since growing the vector would move them.
        static std::vector<std::string> names;
        names.clear();
        for (int k = 0; k < n; ++k) names.push_back("行" + std::to_string(k));
        std::vector<Line> rows = {{.l1 = chapter, .name = "章", .rowId = "32"}};
        for (const std::string& name : names) rows.push_back({.l2 = "1", .name = name.c_str()});
        return rows;
    };
    struct Case {
        int variant;
        int bodyRows;
        int sheets;
    };
    // Variant 3 32 rows a sheet, variant 4 31; a full sheet opens no empty one.
    for (const Case c : {Case{3, 32, 1}, Case{3, 33, 2}, Case{4, 31, 1}, Case{4, 32, 2}}) {
        SCOPED_TRACE(std::to_string(c.variant) + " " + std::to_string(c.bodyRows));
        // The chapter row is one of the body rows, hence one heading line fewer.
        OpenBill(headings(c.bodyRows - 1, "第200章"));
        Show(c.variant);
        ASSERT_EQ(Grid().Rows(), 2 + c.bodyRows);
        EXPECT_EQ(state.report.SheetCount, c.sheets);
        const int perSheet = c.variant == 3 ? 32 : 31;
        // The last row of the first sheet: for variant 3 with 33 body rows it is 1 + 32 = 33, and
        // row 34 opens sheet 2.
        EXPECT_EQ(Grid().TextMatrix(1 + std::min(perSheet, c.bodyRows), Page()), "1");
        if (c.sheets == 2) {
            EXPECT_EQ(Grid().TextMatrix(2 + perSheet, Page()), "2");
        }
    }
    // Variant 2: the chapter row and 32 lines fill a sheet, the next chapter opens the second.
    std::vector<Line> rows = headings(32, "第100章");
    rows.push_back({.l1 = "第200章", .name = "路基", .rowId = "32"});
    rows.push_back({.l2 = "2", .name = "下一行"});
    OpenBill(rows);
    Show(2);
    // The first sheet is exactly full at row 34, and the chapter at row 35 opens sheet 2 without
    // an empty sheet in between.
    EXPECT_EQ(state.report.SheetCount, 2);
    EXPECT_EQ(Grid().TextMatrix(2, 7), "1000");
    EXPECT_EQ(Grid().TextMatrix(34, 7), "1");
    EXPECT_EQ(Grid().TextMatrix(35, 7), "2000");
    EXPECT_EQ(Grid().TextMatrix(36, 7), "2");
    // Lines before the first chapter carry sheet 0; the table of one chapter has one sheet.
    OpenBill({{.l2 = "0-1", .name = "前言"}, {.l1 = "第100章", .name = "总则", .rowId = "31"}, {.l2 = "1", .name = "甲"}});
    Show(2);
    EXPECT_EQ(Column(7, 2, 4), (Texts{"0", "1000", "1"}));
    EXPECT_EQ(state.report.SheetCount, 1);
    // Nothing listed: the two head rows and one sheet.
    OpenBill({{.l2 = "0-1", .name = "前言"}});
    // Variant 2 is left out because it does list a line before the first chapter, as the case
    // above shows.
    for (int variant : {0, 3, 4}) {
        SCOPED_TRACE(variant);
        Show(variant);
        EXPECT_EQ(Grid().Rows(), 2);
        EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));
    }
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace unit_price_composition_test
