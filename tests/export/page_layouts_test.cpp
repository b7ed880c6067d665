// The worksheets of the per-item tables, sheet by sheet as the page loop writes the sheet on show:
// 08 in its short and long forms and past the long form, 附03 at 40 and 74 rows, and the framed
// blocks of 附08, 附14 and 附17 at the edges of their thresholds; merges, values, widths, heights,
// font sizes, borders, alignments, the page set-up and the footers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/mod_pub_var.h"
#include "export/page_loop.h"
#include "export_fixture.h"

namespace xtest {
namespace {

// The text the plain grids are expected to hold at grid row r and column c, both counted from 0,
// so a value read back from a worksheet tells which grid cell it came from: "6,0" is row 6, column
// 0. Head cells carry an H in front, as in "H0,4".
std::string R(int r, int c) { return std::to_string(r) + "," + std::to_string(c); }
std::string At(const char* column, int row) { return column + std::to_string(row); }

// "B4:D4".
std::string Span(const char* first, const char* last, int row) { return At(first, row) + ":" + At(last, row); }

// Empty when the row has no height of its own, which is how the tests tell the default height from
// a set one.
std::optional<double> Height(const ui::Worksheet& ws, int row) { return ws.RowHeight(row); }

// Shared set-up and checks for the layout tests. The helpers sample corners and first and last
// rows rather than walking whole areas, so a layout that goes wrong only in the middle of a block
// passes them.
class PageLayouts : public ExportFixture {
protected:
    // The section name shows up again in the "合同段：" cells of 附14 and 附17; the title is the default
    // that the 08 and 附03 tests replace.
    PageLayouts() {
        state.properties.ContractSection = "A3标";
        window.title = "单  价  分  析  表";
    }
    // Only what differs between the tables is passed in. Paper size, header margin, bottom margin
    // and horizontal centring are the same for all callers and are fixed here.
    static void ExpectPage(const ui::Worksheet& ws, ui::Orientation orientation, std::pair<int, int> titles, double top,
                           double footerMargin) {
        const ui::WorksheetPageSetup& page = ws.PageSetup();
        EXPECT_EQ(page.orientation, orientation);
        EXPECT_EQ(page.paperSize, 9);
        EXPECT_EQ(page.printTitleRows, titles);
        EXPECT_EQ(page.headerMargin, 0);
        EXPECT_EQ(page.footerMargin, footerMargin);
        EXPECT_EQ(page.topMargin, top);
        EXPECT_EQ(page.bottomMargin, 40);
        EXPECT_TRUE(page.centerHorizontally);
    }
    // Framed thin from firstRow to lastRow in columns A to lastCol, and not beyond.
    static void ExpectFrame(const ui::Worksheet& ws, int firstRow, int lastRow, const char* lastCol, const char* nextCol) {
        // Two opposite corners must be framed and the cells just below, above and to the right
        // must not. firstRow has to be 2 or more, because the row above it is looked at.
        EXPECT_TRUE(Thin(ws, At("A", firstRow).c_str()));
        EXPECT_TRUE(Thin(ws, At(lastCol, lastRow).c_str()));
        EXPECT_FALSE(Thin(ws, At("A", lastRow + 1).c_str()));
        EXPECT_FALSE(Thin(ws, At("A", firstRow - 1).c_str()));
        EXPECT_FALSE(Thin(ws, At(nextCol, firstRow).c_str()));
    }
    // Rows 2 to last at height, row 1 and the row after last at the default.
    static void ExpectHeights(const ui::Worksheet& ws, int last, double height) {
        // Rows 2 and last stand for the whole range; the unset rows on either side pin down where
        // it begins and ends.
        EXPECT_FALSE(Height(ws, 1).has_value());
        EXPECT_EQ(Height(ws, 2), height);
        EXPECT_EQ(Height(ws, last), height);
        EXPECT_FALSE(Height(ws, last + 1).has_value());
    }
};

// ---- 08 ----

TEST_F(PageLayouts, Table08ShortLongAndPastTheLongForm) {
    // n counts the grid's rows, its six head rows included. Grid row r normally lands on sheet row
    // r + 4, so 37 rows end on row 40.
    struct Case {
        int n;
        int summaryRow;  // the cost summary line, the last framed, high and small row
        std::vector<Cell> cells;
    };
    // With 52 rows, grid rows 0 to 45 stay on sheet rows 4 to 49 while the last six, 46 to 51,
    // move down to rows 66 to 71, leaving 50 to 65 blank. 68 rows fill the form exactly up to row
    // 71 with no gap, and 80 rows simply run on to row 83.
    const Case cases[] = {
        {37, 40, {{"A10", "6,0"}, {"R40", "36,17"}, {"A41", ""}}},
        {52, 71, {{"A49", "45,0"}, {"A50", ""}, {"R65", ""}, {"A66", "46,0"}, {"R71", "51,17"}}},
        {68, 71, {{"A65", "61,0"}, {"A66", "62,0"}, {"R71", "67,17"}}},
        {80, 83, {{"A71", "67,0"}, {"A77", "73,0"}, {"A78", "74,0"}, {"R83", "79,17"}, {"A84", ""}}},
    };
    // Gives the "共12页" of cell P3; the "第3页" there and the worksheet's name come from the 3 handed
    // to LayPage.
    state.report.ItemSheetNo = 12;
    window.title = "分 项 工 程 预 算 表";
    window.Combo2.AddItem("K0+000 路基  /12");
    // The part from the two blanks and slash on is cut off for A3, while the single blank inside
    // "K0+000 路基" has to survive.
    window.Combo2.SetText("K0+000 路基  /12");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        PlainGrid(8, c.n, 18, 6);
        const ui::Worksheet& ws = LayPage("dexcel08", 3);
        EXPECT_EQ(ws.Name(), "3");
        const int s = c.summaryRow;
        std::vector<std::string> merges = {"A1:R1", "A2:E2", "A3:E3", "P3:R3", "A4:A9", "Q4:R8"};
        // Five groups of three columns are merged in each of rows 4 to 8. The sixth group, Q4:R8,
        // is one block over all five rows, and row 9 keeps single cells, so R9 still shows its own
        // head text.
        for (int row = 4; row <= 8; ++row)
            for (const auto& [first, last] : {std::pair{"B", "D"}, {"E", "G"}, {"H", "J"}, {"K", "M"}, {"N", "P"}})
                merges.push_back(Span(first, last, row));
        // The summary line is merged from column A on, so its six groups are shifted one column
        // against those of the head.
        for (const auto& [first, last] : {std::pair{"A", "C"}, {"D", "F"}, {"G", "I"}, {"J", "L"}, {"M", "O"}, {"P", "R"}})
            merges.push_back(Span(first, last, s));
        EXPECT_EQ(Merges(ws), Sorted(merges));
        ExpectCells(ws, {{"A1", "分 项 工 程 预 算 表"}, {"A2", "编制范围：K0+000～K12+500"}, {"A3", "工程名称：K0+000 路基"},
                         {"P3", "第3页  共12页  08表"}, {"A4", "H0,0"}, {"E4", "H0,4"}, {"R9", "H5,17"},
                         {"Q4", "合 计"}, {"Q8", "合 计"}});
        for (const Cell& cell : c.cells) {
            SCOPED_TRACE(cell.address);
            EXPECT_EQ(Value(ws, cell.address), cell.value);
        }
        ExpectFrame(ws, 4, s, "R", "S");
        // For the 52-row grid this is A61, in the middle of the blank rows 50 to 65.
        EXPECT_TRUE(Thin(ws, At("A", s - 10).c_str()));  // the empty rows of the long form are framed too
        ExpectHeights(ws, s, 12);
        // The small font reaches one column past the table, to S, and stops at the summary row; a
        // size of 0 in the checks below means that none was set.
        EXPECT_EQ(Style(ws, At("S", s).c_str()).fontSize, 8);
        EXPECT_EQ(Style(ws, "A2").fontSize, 8);
        EXPECT_EQ(Style(ws, At("A", s + 1).c_str()).fontSize, 0);
        EXPECT_EQ(Style(ws, "T2").fontSize, 0);
        EXPECT_EQ(Style(ws, "A1").fontSize, 20);
        EXPECT_EQ(Style(ws, "A1").fontName, "黑体");
        EXPECT_TRUE(Style(ws, "A1").bold);
        EXPECT_TRUE(Centred(ws, "A1"));
        EXPECT_TRUE(Centred(ws, "Q4"));
        EXPECT_TRUE(Centred(ws, "E5"));   // rows 3 to 8
        EXPECT_TRUE(Centred(ws, "A20"));  // columns A and C
        EXPECT_TRUE(Centred(ws, "C20"));
        EXPECT_EQ(Style(ws, "B20").horizontal, ui::HAlign::General);
        EXPECT_EQ(Style(ws, "A2").horizontal, ui::HAlign::Left);
        EXPECT_EQ(Style(ws, "A3").horizontal, ui::HAlign::Left);
        EXPECT_EQ(Style(ws, "A3").vertical, ui::VAlign::Centre);
        EXPECT_EQ(Style(ws, "P3").horizontal, ui::HAlign::Right);
        ExpectWidths(ws, {4, 15, 4, 5, 5.25, 6, 6.25, 5.25, 6, 6.25, 5.25, 6, 6.25, 5.25, 6, 6.25, 6.25, 6.5});
        ExpectPage(ws, ui::Orientation::Landscape, {1, 9}, 50, 20);
    }
    // A 项 entry without "  /": the whole text, trimmed.
    window.Combo2.AddItem("  桥梁工程 ");
    window.Combo2.SetText("  桥梁工程 ");
    // Back to the short form, since the loop above left an 80-row grid behind.
    PlainGrid(8, 37, 18, 6);
    EXPECT_EQ(Value(LayPage("dexcel08"), "A3"), "工程名称：桥梁工程");
}

// Runs four exporters through the same cases, with the footer box on and off, as they are expected
// to give identical footers. 附17 is left out because it prints none.
TEST_F(PageLayouts, FooterBlockByTheDateOptionAndTheFooterBox) {
    struct Case {
        const char* option;
        const char* compileDate;
        const char* right;
    };
    // The two sources can be told apart by their form: the current date comes without leading
    // zeros, as 2024-5-6, while the compile date is the stored text. Without the time option that
    // text is cut at the blank; with it the text is kept whole, even its leading blank.
    const Case cases[] = {
        {"打印当前日期", "2024-05-06 10:00", "&10日期：2024-5-6"},
        {"打印编制日期", "2024-05-06 10:00", "&10日期：2024-05-06"},
        {"打印编制日期", "2024-05-06", "&10日期：2024-05-06"},
        {"打印当前日期时间", "2024-05-06", "&10日期：2024-5-6  10:00:00"},
        {"打印编制日期时间", " 2024-05-06 10:00", "&10日期： 2024-05-06 10:00"},
        {"不打印日期时间", "2024-05-06", ""},
    };
    window.Combo2.AddItem("路基  /3");
    // A single "&" starts a formatting code in Excel footers, so the name must come out with "&&"
    // to print one.
    window.signOff = {"编制：A&B", "复核：李四"};
    for (const char* exporter : {"dexcel08", "dexcel23", "dexcel28", "dexcel41"}) {
        // Table 08 needs its 18 columns; the other three share one 10-column grid, as only the
        // page set-up is read here.
        PlainGrid(exporter == std::string("dexcel08") ? 8 : 23, 40, exporter == std::string("dexcel08") ? 18 : 10, 6);
        for (const bool footer : {true, false})
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(exporter) + " " + c.option + " / " + c.compileDate + (footer ? " 有页脚" : ""));
                window.setup.footer = footer;
                window.setup.dateLineOption = c.option;
                state.properties.CompileDate = c.compileDate;
                const ui::WorksheetPageSetup& page = LayPage(exporter).PageSetup();
                // The margin is expected even with the footer box off, when all three footer texts
                // are empty.
                EXPECT_EQ(page.footerMargin, 20);
                EXPECT_EQ(page.leftHeader + page.centerHeader + page.rightHeader, "");
                EXPECT_EQ(page.leftFooter, footer ? "&10编制：A&&B" : "");
                EXPECT_EQ(page.centerFooter, footer ? "&10复核：李四" : "");
                EXPECT_EQ(page.rightFooter, footer ? c.right : "");
            }
    }
}

// ---- 附03 ----

TEST_F(PageLayouts, Annex03CopiesTheWholeGrid) {
    window.title = "分 项 工 程 预 算 表";
    // Both lengths must give the same form: unlike 08 there is no gap and no fixed last row, and
    // the frame ends on row n + 3, so 43 or 77.
    for (const int n : {40, 74}) {
        SCOPED_TRACE(n);
        PlainGrid(23, n, 10, 6);
        const ui::Worksheet& ws = LayPage("dexcel23", 2);
        EXPECT_EQ(ws.Name(), "2");
        std::vector<std::string> merges = {"A1:J1", "A2:D2", "A3:D3", "A4:A9"};
        for (int row = 4; row <= 8; ++row)
            for (const auto& [first, last] : {std::pair{"B", "D"}, {"E", "G"}, {"H", "J"}})
                merges.push_back(Span(first, last, row));
        EXPECT_EQ(Merges(ws), Sorted(merges));
        ExpectCells(ws, {{"A1", "分 项 工 程 预 算 表"}, {"A2", "建设项目名称：青枫至白石公路"},
                         {"A3", "编 制  范 围：K0+000～K12+500"}, {"A4", "H0,0"}, {"J9", "H5,9"}, {"A10", "6,0"}});
        EXPECT_EQ(Value(ws, At("J", n + 3).c_str()), R(n - 1, 9));
        EXPECT_EQ(Value(ws, At("A", n + 4).c_str()), "");
        ExpectFrame(ws, 4, n + 3, "J", "K");
        // Heights and font run two rows past the frame, to n + 5, and the font two columns past J,
        // to L.
        ExpectHeights(ws, n + 5, 16.3);
        EXPECT_EQ(Style(ws, At("L", n + 5).c_str()).fontSize, 8);
        EXPECT_EQ(Style(ws, At("M", n + 5).c_str()).fontSize, 0);
        EXPECT_EQ(Style(ws, At("A", n + 6).c_str()).fontSize, 0);
        // The title font on A1:G1, which covers the merged cell.
        EXPECT_EQ(Style(ws, "A1").fontSize, 20);
        // The title is merged over A1:J1 but its font stops at G, while the centring checked on H1
        // covers the rest of the merge too.
        EXPECT_EQ(Style(ws, "G1").fontSize, 20);
        EXPECT_EQ(Style(ws, "H1").fontSize, 0);
        EXPECT_TRUE(Centred(ws, "H1"));
        EXPECT_TRUE(Centred(ws, "E9"));
        EXPECT_TRUE(Centred(ws, "C30"));
        EXPECT_EQ(Style(ws, "B30").horizontal, ui::HAlign::General);
        EXPECT_EQ(Style(ws, "A3").horizontal, ui::HAlign::Left);
        ExpectWidths(ws, {4, 18, 4, 5.5, 6, 7, 7.5, 6, 7, 7.5});
        ExpectPage(ws, ui::Orientation::Portrait, {1, 9}, 60, 20);
    }
}

// ---- 附08, 附14, 附17 ----

TEST_F(PageLayouts, Annex08FramesBlocksOfFixedHeight) {
    // Grid row r goes to sheet row r + 3 from row 2 on, so the last one is on row rows + 2. 34
    // rows end on 36 and just fit the first block; 35 need row 37 and get the next block, 32 rows
    // longer. 100 is the largest: 101 rows run to 103 and the frame does not follow.
    struct Case {
        int rows;
        int blockEnd;
    };
    for (const Case& c : {Case{3, 36}, Case{34, 36}, Case{35, 68}, Case{66, 68}, Case{67, 100}, Case{101, 100}}) {
        SCOPED_TRACE(c.rows);
        PlainGrid(28, c.rows, 7);
        const ui::Worksheet& ws = LayPage("dexcel28", 4);
        EXPECT_EQ(Merges(ws), "A1:G1 A2:G2 A3:G3");
        // Grid row 1 is not copied as a table row. Its five values are spread over two merged
        // lines, and the runs of blanks are part of the cell text, so their number matters.
        EXPECT_EQ(Value(ws, "A2"), "清单编号：1,0" + std::string(22, ' ') + "单位：1,2" + std::string(22, ' ') + "数量：1,3");
        EXPECT_EQ(Value(ws, "A3"), "分项名称：1,1" + std::string(29, ' ') + "单价：1,4");
        ExpectCells(ws, {{"A1", "单  价  分  析  表"}, {"A4", "H0,0"}, {"G4", "H0,6"}, {"A5", "2,0"}});
        EXPECT_EQ(Value(ws, At("G", c.rows + 2).c_str()), R(c.rows - 1, 6));
        EXPECT_EQ(Value(ws, At("A", c.rows + 3).c_str()), "");
        ExpectFrame(ws, 2, c.blockEnd, "G", "H");
        ExpectHeights(ws, c.blockEnd, 20);
        // The font follows the grid's length and the heights follow the block: with 3 rows the
        // font ends on row 8 and the heights on row 36.
        EXPECT_EQ(Style(ws, At("L", c.rows + 5).c_str()).fontSize, 9);
        EXPECT_EQ(Style(ws, At("A", c.rows + 6).c_str()).fontSize, 0);
        EXPECT_TRUE(Centred(ws, "D4"));
        EXPECT_TRUE(Centred(ws, "C20"));
        EXPECT_EQ(Style(ws, "B20").horizontal, ui::HAlign::General);
        ExpectWidths(ws, {8, 28, 7, 8, 8, 9, 8});
        ExpectPage(ws, ui::Orientation::Portrait, {1, 4}, 60, 20);
    }
    // R = 101: the body's last rows lie below the block, unframed and at the default height.
    EXPECT_EQ(Value(book->Sheet(0), "A103"), "100,0");
    // An item of quantity 0 has no unit price.
    PlainGrid(28, 5, 7);
    window.ReportGrid1.SetTextMatrix(1, 4, "");
    EXPECT_EQ(Value(LayPage("dexcel28"), "A3"), "分项名称：1,1" + std::string(29, ' ') + "单价：");
}

TEST_F(PageLayouts, Annex14InformationRowsAndTheNameOverThreeColumns) {
    // Here the last grid row lands on rows + 3, so 34 rows fill the block ending on 37 and 66 the
    // one ending on 69. Beyond that there is no further fixed block: 67 rows simply end on 70.
    struct Case {
        int rows;
        int blockEnd;
    };
    for (const Case& c : {Case{20, 37}, Case{34, 37}, Case{35, 69}, Case{66, 69}, Case{67, 70}}) {
        SCOPED_TRACE(c.rows);
        PlainGrid(41, c.rows, 7);
        const ui::Worksheet& ws = LayPage("dexcel41");
        std::vector<std::string> merges = {"A1:I1", "A2:D2", "G2:I2", "A3:B3", "C3:D3", "F3:I3", "A4:B4"};
        // The name column takes B to D on every row down to the end of the block, blank rows
        // included, so later grid columns move two to the right: column 2 is in E and column 6 in
        // I.
        for (int row = 5; row <= c.blockEnd; ++row) merges.push_back("B" + std::to_string(row) + ":D" + std::to_string(row));
        EXPECT_EQ(Merges(ws), Sorted(merges));
        // Unit and quantity change places against the grid: 单位 takes column 3 of grid row 1 and 数量
        // column 2.
        ExpectCells(ws, {{"A2", "建设项目名称：青枫至白石公路"}, {"G2", "合同段：A3标"}, {"A3", "项目号"}, {"C3", "1,0"},
                         {"E3", "名称"}, {"F3", "1,1"}, {"A4", "单位"}, {"C4", "1,3"}, {"D4", "数量"}, {"E4", "1,2"},
                         {"F4", "单价"}, {"G4", "1,4"}, {"H4", "总价"}, {"I4", "1,5"}, {"A5", "H0,0"}, {"B5", "H0,1"},
                         {"E5", "H0,2"}, {"I5", "H0,6"}, {"A6", "2,0"}, {"B6", "2,1"}, {"E6", "2,2"}, {"I6", "2,6"}});
        EXPECT_EQ(Value(ws, At("I", c.rows + 3).c_str()), R(c.rows - 1, 6));
        ExpectFrame(ws, 3, c.blockEnd, "I", "J");
        ExpectHeights(ws, c.blockEnd, 19);
        EXPECT_EQ(Style(ws, At("L", c.rows + 5).c_str()).fontSize, 9);
        EXPECT_EQ(Style(ws, At("A", c.rows + 6).c_str()).fontSize, 0);
        EXPECT_TRUE(Centred(ws, "B4"));
        EXPECT_TRUE(Centred(ws, "F20"));
        EXPECT_EQ(Style(ws, "B20").horizontal, ui::HAlign::General);
        EXPECT_EQ(Style(ws, "A2").horizontal, ui::HAlign::Left);
        EXPECT_EQ(Style(ws, "G2").horizontal, ui::HAlign::Right);
        ExpectWidths(ws, {5.5, 6, 9.5, 9.5, 8, 8, 8, 9.5, 10.5});
        ExpectPage(ws, ui::Orientation::Portrait, {1, 5}, 60, 20);
    }
    // The grid of the last case is still in place; with both names empty the labels must remain on
    // their own.
    state.properties.ProjectName.clear();
    state.properties.ContractSection.clear();
    const ui::Worksheet& bare = LayPage("dexcel41");
    ExpectCells(bare, {{"A2", "建设项目名称："}, {"G2", "合同段："}});
}

TEST_F(PageLayouts, Annex17FixedHeadUnitPriceBeforeQuantityAndNoFooters) {
    // The last grid row lands on rows + 5, so 32 rows end on 37 and 64 on 69, and 65 run on to 70.
    // Any sheet longer than the first block also gets the lower row height of 18.5.
    struct Case {
        int rows;
        int blockEnd;
        double height;
    };
    // Switched on so that the empty footers checked at the end are the exporter's doing and not
    // the box's.
    window.setup.footer = true;
    for (const Case& c : {Case{5, 37, 19}, Case{32, 37, 19}, Case{33, 69, 18.5}, Case{64, 69, 18.5}, Case{65, 70, 18.5}}) {
        SCOPED_TRACE(c.rows);
        PlainGrid(47, c.rows, 7);
        const ui::Worksheet& ws = LayPage("dexcel47");
        // The last row but one has its unit-price and quantity cells merged. With 5 rows that is
        // sheet row 9, whose D9 shows "3,4" from grid row 3.
        const std::string fee = std::to_string(c.rows + 4);
        std::vector<std::string> merges = {"A1:F1", "A2:B2", "A3:A7", "D" + fee + ":E" + fee};
        for (int row = 3; row <= 6; ++row) {
            merges.push_back("B" + std::to_string(row) + ":D" + std::to_string(row));
            merges.push_back("E" + std::to_string(row) + ":F" + std::to_string(row));
        }
        EXPECT_EQ(Merges(ws), Sorted(merges));
        // The head texts are fixed, not taken from the grid's row 0. In the body grid columns 3
        // and 4 are swapped, so D8 holds "2,4" and E8 "2,3", and the seventh grid column is not
        // written, hence the empty G8.
        ExpectCells(ws, {{"A2", "合同段：A3标"}, {"F2", "附表"}, {"A3", "序   号"}, {"B3", "细    目    编    号"},
                         {"B4", "项    目    名    称"}, {"B5", "单                位"}, {"B6", "数                量"},
                         {"B7", "工 料 机 名 称"}, {"C7", "单位"}, {"D7", "单价(元)"}, {"E7", "数 量"}, {"F7", "金额(元)"},
                         {"E3", "1,0"}, {"E4", "1,1"}, {"E5", "1,2"}, {"E6", "1,3"}, {"A8", "2,0"}, {"B8", "2,1"},
                         {"C8", "2,2"}, {"D8", "2,4"}, {"E8", "2,3"}, {"F8", "2,5"}, {"G8", ""}});
        EXPECT_EQ(Value(ws, At("F", c.rows + 5).c_str()), R(c.rows - 1, 5));
        EXPECT_EQ(Value(ws, At("D", c.rows + 4).c_str()), R(c.rows - 2, 4));
        ExpectFrame(ws, 3, c.blockEnd, "F", "G");
        ExpectHeights(ws, c.blockEnd, c.height);
        EXPECT_EQ(Style(ws, At("F", c.rows + 5).c_str()).fontSize, 9);
        // The small font stops at the table's last column, F, where 附08 and 附14 carry it on to L.
        EXPECT_EQ(Style(ws, At("G", c.rows + 5).c_str()).fontSize, 0);
        EXPECT_TRUE(Centred(ws, "B20"));  // every column
        EXPECT_TRUE(Centred(ws, "B4"));
        EXPECT_EQ(Style(ws, "A2").horizontal, ui::HAlign::Left);
        EXPECT_EQ(Style(ws, "F2").horizontal, ui::HAlign::Right);
        ExpectWidths(ws, {6, 28, 10, 10, 11, 11});
        ExpectPage(ws, ui::Orientation::Portrait, {1, 7}, 60, 0);
        const ui::WorksheetPageSetup& page = ws.PageSetup();
        // Joined into one string, the six texts are equal to "" only if each of them is empty.
        EXPECT_EQ(page.leftHeader + page.centerHeader + page.rightHeader + page.leftFooter + page.centerFooter +
                      page.rightFooter,
                  "");
    }
}

}  // namespace
}  // namespace xtest
