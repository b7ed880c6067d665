// The sheet layouts of the bill of quantities 附01 and its companions 附04 and 附09 on the
// page-document model, on fixture grids shaped as their builders leave them: 附01's chapter of each
// sheet, its closing lines in all three editions, lump sums and long names; sizes on both papers,
// the head row, the slices, sheet 0, and 附04's project-parameter lines across the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/text.h"
#include "table_layout_fixture.h"

namespace {

using qftest::Body;
using qftest::FillGrid;
using qftest::RowTexts;
using qftest::Texts;

// The title set here is what the summary test looks for as a paragraph. BillLayouts replaces it,
// which works because its constructor runs after this one.
class BillAnnexLayouts : public qftest::TableLayoutFixture {
protected:
    BillAnnexLayouts() { window.title = "表的标题"; }
};

// Expected length on the chosen paper: the A4 value, or on A3 that value times 1.4142, rounded to
// the nearest twip. A width of 697 becomes 985.7 and so 986; a row height of 320 becomes 452.5 and
// so 453.
ui::Twips At(ui::Twips a4, bool a3) { return static_cast<ui::Twips>(std::lround(a4 * (a3 ? 1.4142 : 1.0))); }

const Texts kHead04 = {"序号", "项", "目", "名称", "单位", "数量", "定额", "费率", "计算式", "备注"};

TEST_F(BillAnnexLayouts, Annex04SizesHeadAndPapers) {
    window.headerShade = window.headerBold = true;
    window.setup.bodySize = "12";
    const std::vector<ui::Twips> widths = {697, 640, 640, 3200, 900, 900, 1900, 1400, 3700, 1022};
    // One letter per column, read with align[c - 1]: L is left and C is centred, so columns 4 and
    // 7 to 9 are left-aligned. The head row is centred throughout and does not follow it.
    const char* align = "CCCLCCLLLC";
    for (const bool a3 : {false, true}) {
        SCOPED_TRACE(a3 ? "A3" : "A4");
        FillGrid(grid(), 10, 10, {kHead04});
        Paper(a3);
        const ui::PageTable& t = Open(24);
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(preview->Document().Orientation(), ui::PageOrientation::Landscape);
        // The grid has only 9 body lines, yet the page has the head and 30 body rows. Page row 31
        // is therefore a blank one, and the checks on it below show that font, alignment and
        // height reach the padding too.
        ASSERT_EQ(t.Rows(), 31);
        ASSERT_EQ(t.Cols(), 10);
        EXPECT_EQ(preview->Document().Blocks().front().run->font.size, a3 ? 22.0 : 16.0);
        EXPECT_EQ(RowTexts(t, 1, 1, 10), kHead04);
        for (int c = 1; c <= 10; ++c) {
            EXPECT_EQ(t.ColWidth(c), At(widths[static_cast<std::size_t>(c - 1)], a3)) << c;
            EXPECT_EQ(t.CellAlign(1, c), ui::AlignCenterCenter) << c;
            // The head size depends on the paper, 8 or 12 points, and not on the body size, which
            // is set to 12 above and stays 12 on both papers.
            EXPECT_EQ(t.CellFont(1, c).size, a3 ? 12.0 : 8.0) << c;
            EXPECT_TRUE(t.CellFont(1, c).bold);
            EXPECT_EQ(*t.Cell(1, c).backColor, qftest::kLayoutShade);
            EXPECT_FALSE(t.CellFont(2, c).bold);
            EXPECT_FALSE(t.Cell(2, c).backColor.has_value());
            EXPECT_EQ(t.CellFont(31, c).size, 12.0);
            const ui::Alignment want = align[c - 1] == 'L' ? ui::AlignLeftCenter : ui::AlignCenterCenter;
            EXPECT_EQ(t.CellAlign(2, c), want) << c;
            EXPECT_EQ(t.CellAlign(31, c), want) << c;
        }
        EXPECT_EQ(t.RowHeight(1), At(320, a3));
        EXPECT_EQ(t.RowHeight(2), At(300, a3));
        EXPECT_EQ(t.RowHeight(31), At(300, a3));
    }
}

TEST_F(BillAnnexLayouts, Annex04SlicesAndTheParameterLines) {
    struct Case {
        int gridRows, sheet;
        int firstGrid, lastGrid;  // on page rows from 2
    };
    // A sheet takes 30 grid rows, so sheet s begins at 30 * (s - 1) + 1 and ends at 30 * s or at
    // the last row. With 32 rows, sheet 2 holds row 31 alone. Where lastGrid is below firstGrid no
    // line is expected: sheet 0 and a sheet past the end both give an empty page, and the sheet
    // number is left as it was.
    const Case cases[] = {{31, 1, 1, 30}, {32, 1, 1, 30}, {32, 2, 31, 31}, {45, 2, 31, 44}, {45, 0, 1, 0}, {20, 3, 1, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE("rows " + std::to_string(k.gridRows) + " sheet " + std::to_string(k.sheet));
        FillGrid(grid(), k.gridRows, 10, {kHead04});
        // A long name on an ordinary row stays in its own column.
        grid().SetTextMatrix(1, 3, "一个很长很长很长的名称，长过一行");
        Open(24);
        const ui::PageTable& t = Sheet(k.sheet);
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(state.report.CurrentSheet, k.sheet);
        EXPECT_EQ(preview->Text1.Text(), std::to_string(k.sheet));
        int row = 2;
        for (int i = k.firstGrid; i <= k.lastGrid; ++i, ++row) {
            // The last two grid rows are the parameter lines: their text sits in grid column 3 and
            // is printed from the first page column across all ten. With 32 rows these are rows 30
            // and 31, so one closes sheet 1 and the other opens sheet 2; the rule has to count
            // from the end of the grid, not of the page.
            const bool parameter = i >= k.gridRows - 2;
            EXPECT_EQ(t.Cell(row, 1).colSpan, parameter ? 10 : 1) << i;
            EXPECT_EQ(t.Text(row, 1), parameter ? Body(i, 3) : Body(i, 0)) << i;
            if (parameter) {
                EXPECT_EQ(t.CellAlign(row, 1), ui::AlignLeftCenter);
            } else if (i == 1) {
                EXPECT_EQ(t.Text(row, 4), "一个很长很长很长的名称，长过一行");
            } else {
                EXPECT_EQ(t.Text(row, 10), Body(i, 9)) << i;
            }
        }
        // Row goes on from where the slice ended, so this covers the rest of the page. The span is
        // checked as well, since a merge left on a blank row would not show in the texts.
        for (; row <= 31; ++row) {
            EXPECT_EQ(RowTexts(t, row, 1, 10), Texts(10, "")) << row;
            EXPECT_EQ(t.Cell(row, 1).colSpan, 1) << row;
        }
    }
}

TEST_F(BillAnnexLayouts, Annex09EveryBodyCellCentred) {
    window.headerShade = true;
    const Texts head = {"清单编号", "细目号", "名    称", "估计金额（元）"};
    struct Case {
        int gridRows, sheet;
        int firstGrid, lastGrid;
        int sheetAfter;
    };
    // Here a sheet takes 31 grid rows: 33 rows are a head and 32 lines, 31 on sheet 1 and one on
    // sheet 2. Unlike 附04, sheet 0 is raised to 1 and drawn, while sheet 3 of a short table keeps
    // its number and comes out empty.
    const Case cases[] = {{33, 1, 1, 31, 1}, {33, 2, 32, 32, 2}, {32, 1, 1, 31, 1}, {20, 3, 1, 0, 3}, {20, 0, 1, 19, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE("rows " + std::to_string(k.gridRows) + " sheet " + std::to_string(k.sheet));
        FillGrid(grid(), k.gridRows, 4, {head});
        // The total is the last grid row and is treated like the others; in the case with 33 rows
        // on sheet 2 it is the only line printed, on page row 2.
        grid().SetTextMatrix(k.gridRows - 1, 2, "合计");
        Open(29);
        const ui::PageTable& t = Sheet(k.sheet);
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(state.report.CurrentSheet, k.sheetAfter);
        EXPECT_EQ(preview->Text1.Text(), std::to_string(k.sheetAfter));
        EXPECT_EQ(preview->Document().Orientation(), ui::PageOrientation::Portrait);
        ASSERT_EQ(t.Rows(), 32);
        ASSERT_EQ(t.Cols(), 4);
        EXPECT_EQ(RowTexts(t, 1, 1, 4), head);
        const ui::Twips widths[] = {1800, 1800, 4500, 1880};
        for (int c = 1; c <= 4; ++c) {
            EXPECT_EQ(t.ColWidth(c), widths[c - 1]);
            EXPECT_EQ(*t.Cell(1, c).backColor, qftest::kLayoutShade);
            // Runs over the head, the lines and the blank rows alike, so centring that stopped at
            // the last filled line would fail.
            for (int r = 1; r <= 32; ++r) EXPECT_EQ(t.CellAlign(r, c), ui::AlignCenterCenter) << r << "," << c;
        }
        EXPECT_EQ(t.RowHeight(1), 700);
        EXPECT_EQ(t.RowHeight(32), 400);
        int row = 2;
        for (int i = k.firstGrid; i <= k.lastGrid; ++i, ++row)
            EXPECT_EQ(RowTexts(t, row, 1, 4), (Texts{Body(i, 0), Body(i, 1), i == k.gridRows - 1 ? "合计" : Body(i, 2), Body(i, 3)}));
        for (; row <= 32; ++row) EXPECT_EQ(RowTexts(t, row, 1, 4), Texts(4, "")) << row;
    }
}

// ---- 附01 ----

// A chapter of the bill: its row, then its items, 32 a sheet; every chapter starts a sheet.
struct Chapter {
    // The total is kept as text because an empty one and a "0" lead to different closing lines.
    std::string number, name, total;
    int items;
};
// The blanks around the first head matter: when the grid has no chapter row, this text is printed
// as the chapter number, blanks included. Grid column 6 holds the sheet marker and, like column 7,
// is not printed.
const Texts kHead01 = {" 细目号 ", "细目名称", "单位", "数量", "单价", "合价", "页", ""};

// The grid as the bill's builder leaves it: item k of a chapter numbered "<chapter>-k", named
// "名称<chapter>-k", unit "m", quantity k, price 2, amount 2k; markers as the builder writes them.
void BuildBill(ui::Grid& grid, const std::vector<Chapter>& chapters) {
    // Starts at 1 for the head row, then adds the chapter row and its items. Chapters of 40, 31
    // and 32 items need 1 + 41 + 32 + 33 = 107 rows.
    int rows = 1;
    for (const Chapter& ch : chapters) rows += 1 + ch.items;
    FillGrid(grid, rows, 8, {kHead01});
    int r = 1;
    int sheet = 0;
    for (const Chapter& ch : chapters) {
        ++sheet;
        // A chapter row is marked with 1000 times its sheet and an item with the plain sheet
        // number. On sheet 4 the chapter row holds 4000 and its items 4, which is how the two
        // kinds of row differ in the grid.
        const Texts chapterRow = {ch.number, ch.name, "", "", "", ch.total, std::to_string(1000 * sheet), ""};
        for (int c = 0; c < 8; ++c) grid.SetTextMatrix(r, c, chapterRow[static_cast<std::size_t>(c)]);
        ++r;
        for (int k = 1; k <= ch.items; ++k, ++r) {
            // The chapter row has already begun a sheet, so item 1 must not begin another although
            // (1 - 1) % 32 is 0. The next steps come at items 33, 65 and so on: 40 items put 32 on
            // the first sheet and 8 on the second.
            if (k > 1 && (k - 1) % 32 == 0) ++sheet;
            const Texts item = {ch.number + "-" + std::to_string(k), "名称" + ch.number + "-" + std::to_string(k), "m",
                                std::to_string(k), "2", std::to_string(2 * k), std::to_string(sheet), "x"};
            for (int c = 0; c < 8; ++c) grid.SetTextMatrix(r, c, item[static_cast<std::size_t>(c)]);
        }
    }
}

// The six printed columns of an item, built by the same rule as in BuildBill; a change to one has
// to be made in the other. The marker and the last grid column are left out.
Texts ItemTexts(const std::string& chapter, int k) {
    return {chapter + "-" + std::to_string(k), "名称" + chapter + "-" + std::to_string(k), "m", std::to_string(k), "2",
            std::to_string(2 * k)};
}

// Compares the whole text, trailing line breaks included, so a paragraph with one break too many
// counts as absent. Blocks without a run, such as the table, are passed over.
bool HasParagraph(const ui::PageDocument& doc, const std::string& text) {
    for (const ui::PageBlock& block : doc.Blocks())
        if (block.run && block.run->text == text) return true;
    return false;
}

// The amount in boqTotal appears in a closing line only where the bill has no chapter to take a
// total from; with chapters, the expected amounts come from the chapter rows.
class BillLayouts : public BillAnnexLayouts {
protected:
    BillLayouts() {
        window.title = "工程量清单";
        window.boqTotal = "98765";
        window.headerBold = true;
    }
    // Sheet s of the bill in the edition, as the preview draws it after a sheet step.
    const ui::PageTable& Bill(int edition, int s) {
        // The edition is the number before the comma. Editions 0 and 1 are asked for through this
        // helper; the tests of edition 2 write the variant themselves.
        window.variant = std::to_string(edition) + (edition == 1 ? ", 1999年版工程量清单" : ", 2003年版工程量清单");
        // The preview is opened once per test and then kept. Later calls set the sheet and run the
        // edition's routine directly, so changes to the grid or the options between two calls show
        // in the next drawing. The returned table belongs to the latest drawing; fetch it again
        // after another call.
        if (!preview) Open(21);
        state.report.CurrentSheet = static_cast<std::int16_t>(s);
        // The result of Find is used unchecked, so the edition has to be one that has a renderer:
        // 0, 1 or 2.
        renderers.Find(21, edition)->sheet(*preview);
        return Table();
    }
};

TEST_F(BillLayouts, ChapterOfEachSheetAndItsClosingLine) {
    // Chapter 100 over sheets 1 and 2 (40 items), 200 on sheet 3 (31 items, total 0), 300 on sheet 4
    // (32 items, no total: the bill's end).
    BuildBill(grid(), {{"100", "总则", "1234.5", 40}, {"200", "路基", "0", 31}, {"300", "路面", "", 32}});
    struct Case {
        int sheet;
        std::string chapter, name;
        int firstItem, items;
        int rows;
        std::string closing0, closing1;  // edition 0 (and 2), edition 1; "" for none
    };
    const std::string carry = "小计 （结转至第    页工程量清单汇总表）";
    // A page has the chapter line, the heads, body rows 3 to 33 and row 34, which holds either the
    // 32nd item or the closing line. Sheet 1 is full and its chapter goes on, so it has no closing
    // line. Sheet 4 is full and ends its chapter, so a row 35 is added. The last chapter differs
    // in edition 0: two blanks stand before the amount and an empty total prints as 0, while
    // edition 1 leaves it empty.
    const Case cases[] = {
        {1, "100", "总则", 1, 32, 34, "", ""},
        {2, "100", "总则", 33, 8, 34, "清单  100合计    人民币 1234.5元", "    100" + carry + "    人民币 1234.5元"},
        {3, "200", "路基", 1, 31, 34, "清单  200合计    人民币 0元", "    200" + carry + "    人民币 0元"},
        {4, "300", "路面", 1, 32, 35, "清单  300合计    人民币  0元", "    300" + carry + "    人民币 元"},
        {0, "100", "总则", 1, 32, 34, "", ""},
    };
    for (const int edition : {0, 1}) {
        for (const Case& k : cases) {
            SCOPED_TRACE("edition " + std::to_string(edition) + " sheet " + std::to_string(k.sheet));
            const ui::PageTable& t = Bill(edition, k.sheet);
            EXPECT_TRUE(ui.Messages().empty());
            // Sheet 0 is drawn as sheet 1, and both the state and the text box must say so.
            const int shown = std::max(k.sheet, 1);
            EXPECT_EQ(state.report.CurrentSheet, shown);
            EXPECT_EQ(preview->Text1.Text(), std::to_string(shown));
            EXPECT_EQ(preview->Document().Orientation(), ui::PageOrientation::Portrait);
            ASSERT_EQ(t.Rows(), k.rows);
            ASSERT_EQ(t.Cols(), 6);
            EXPECT_EQ(t.Cell(1, 1).colSpan, 6);
            if (edition == 0) {
                EXPECT_EQ(t.Text(1, 1), "清单  " + k.chapter + "  " + k.name);
                EXPECT_TRUE(HasParagraph(preview->Document(), "工程量清单\r\n"));
                EXPECT_EQ(RowTexts(t, 2, 1, 6), (Texts{"细目号", "细目名称", "单位", "数量", "单价", "合价"}));
                EXPECT_EQ(t.RowHeight(1), 700);
            } else {
                // Edition 1 puts the chapter in a paragraph above the table. The first table row
                // is still there, but blank and with height 0, so that the row numbers are the
                // same in both editions.
                EXPECT_EQ(t.Text(1, 1), "");
                EXPECT_TRUE(HasParagraph(preview->Document(), k.chapter + "  " + k.name + "\r\n\r\n"));
                EXPECT_FALSE(HasParagraph(preview->Document(), "工程量清单\r\n"));
                EXPECT_EQ(preview->Document().Paper(), ui::PaperSize::A4);
                EXPECT_EQ(RowTexts(t, 2, 1, 6),
                          (Texts{"细目编号", "项  目  名  称", "单 位", "数 量", "单 价", "合价或金额"}));
                EXPECT_EQ(t.RowHeight(1), 0);
            }
            for (int r = 2; r <= k.rows; ++r) EXPECT_EQ(t.RowHeight(r), 390) << r;
            for (int n = 0; n < k.items; ++n)
                EXPECT_EQ(RowTexts(t, 3 + n, 1, 6), ItemTexts(k.chapter, k.firstItem + n)) << n;
            // Ends at 33 because row 34 belongs to the closing line or the 32nd item. On a full
            // sheet the start is 35 and the loop does not run.
            for (int r = 3 + k.items; r <= 33; ++r) EXPECT_EQ(RowTexts(t, r, 1, 6), Texts(6, "")) << r;
            const std::string& closing = edition == 0 ? k.closing0 : k.closing1;
            if (closing.empty()) continue;
            EXPECT_EQ(t.Text(k.rows, 1), closing);
            EXPECT_EQ(t.Cell(k.rows, 1).colSpan, 6);
            EXPECT_EQ(t.CellFont(k.rows, 1).bold, edition == 0);
            EXPECT_EQ(t.CellAlign(k.rows, 1), edition == 0 ? ui::AlignCenterCenter : ui::AlignLeftCenter);
        }
    }
}

TEST_F(BillLayouts, ChapterLineBoldAndTwelvePoints) {
    // With the option off the column heads lose their bold, but the chapter line keeps it: its
    // weight and its 12 points do not follow the head settings.
    window.headerBold = false;
    BuildBill(grid(), {{"100", "总则", "5", 3}});
    const ui::PageTable& t = Bill(0, 1);
    EXPECT_TRUE(t.CellFont(1, 1).bold);
    EXPECT_EQ(t.CellFont(1, 1).size, 12.0);
    EXPECT_FALSE(t.CellFont(2, 1).bold);
    EXPECT_EQ(t.CellAlign(2, 6), ui::AlignCenterCenter);
    // Two blanks before the amount, because the only chapter is also the last one of the bill.
    EXPECT_EQ(t.Text(34, 1), "清单  100合计    人民币  5元");
    const ui::Twips widths[] = {1100, 3900, 1050, 1200, 1100, 1500};
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(t.ColWidth(c), widths[c - 1]) << c;
}

TEST_F(BillLayouts, A32ndRowWithAmountsButNoNumberKeepsThem) {
    BuildBill(grid(), {{"300", "路面", "64", 32}});
    // The head is grid row 0 and the chapter row 1, so item k is row k + 1 and item 32 is row 33.
    // Clearing its number and name must not make page row 34 look free: the quantity 32, the price
    // and the amount 64 stay there, and the closing line moves to row 35.
    grid().SetTextMatrix(33, 0, "");
    grid().SetTextMatrix(33, 1, "");
    for (const int edition : {0, 1}) {
        SCOPED_TRACE(edition);
        const ui::PageTable& t = Bill(edition, 1);
        ASSERT_EQ(t.Rows(), 35);
        EXPECT_EQ(RowTexts(t, 34, 1, 6), (Texts{"", "", "m", "32", "2", "64"}));
        EXPECT_EQ(t.Cell(34, 1).colSpan, 1);
        EXPECT_EQ(t.Text(35, 1), edition == 0 ? "清单  300合计    人民币  64元"
                                              : "    300小计 （结转至第    页工程量清单汇总表）    人民币 64元");
    }
}

TEST_F(BillLayouts, HeadRowOnlyAndRowsBeforeAnyChapter) {
    for (const bool free : {false, true}) {
        SCOPED_TRACE(free ? "free rows" : "head only");
        // Neither grid has a chapter row. The drawing then takes number and name from grid row 0,
        // which is why the head texts appear as the chapter, and the closing line takes its amount
        // from boqTotal.
        FillGrid(grid(), free ? 3 : 1, 8, {kHead01});
        if (free) {
            // Replaces the filler text in the marker column with sheet 1, so that both rows are
            // found for the sheet although no chapter row comes before them.
            for (int r = 1; r <= 2; ++r) grid().SetTextMatrix(r, 6, "1");
        }
        for (const int edition : {0, 1}) {
            SCOPED_TRACE(edition);
            const ui::PageTable& t = Bill(edition, 1);
            EXPECT_TRUE(ui.Messages().empty());
            ASSERT_EQ(t.Rows(), 34);
            if (edition == 0) {
                EXPECT_EQ(t.Text(1, 1), "清单   细目号   细目名称");
                EXPECT_EQ(t.Text(34, 1), "清单  合计    人民币98765元");
            } else {
                EXPECT_TRUE(HasParagraph(preview->Document(), " 细目号   细目名称\r\n\r\n"));
                EXPECT_EQ(t.Text(34, 1), "    清单    合计    人民币98765元");
            }
            EXPECT_EQ(t.Text(3, 1), free ? Body(1, 0) : "");
            EXPECT_EQ(t.Text(4, 6), free ? Body(2, 5) : "");
        }
    }
}

TEST_F(BillLayouts, LumpSumsAndLongNames) {
    const std::string name23 = "一二三四五六七八九十一二三四五六七八九十一二三";
    const std::string name24 = name23 + "四";
    struct Case {
        std::string unit, name;
        bool lumpBox, cutBox, a3;
        bool emptied;
        std::string printed;
        double size;  // 0: the body size
    };
    // A lump sum loses its quantity and price when the box is ticked; its amount and unit are
    // printed as they stand. Blanks around the unit are ignored, but one inside it, as in the
    // fifth case, makes it an ordinary unit. Names have room for 23 characters on A4: the 24th is
    // cut off with the option on, otherwise the name shrinks from 10 to 9 points. On A3 the 24
    // characters keep the full size.
    const Case cases[] = {
        {" 总额 ", name23, true, true, false, true, name23, 0},
        {"总额(元)", name24, true, true, false, true, name23, 0},
        {"总额（元）", name24, true, false, false, true, name24, 9},
        {"L.S.", name24, true, false, true, true, name24, 0},
        {"总 额", name23, true, false, false, false, name23, 0},
        {"总额", name23, false, false, false, false, name23, 0},
    };
    window.setup.bodySize = "10";
    for (const Case& k : cases) {
        SCOPED_TRACE(k.unit + " " + std::to_string(base::text::Len(k.name)));
        BuildBill(grid(), {{"100", "总则", "5", 2}});
        grid().SetTextMatrix(2, 1, k.name);
        grid().SetTextMatrix(2, 2, k.unit);
        window.lumpSumWithoutPrice = k.lumpBox;
        window.cutLongNames = k.cutBox;
        Paper(k.a3);
        for (const int edition : {0, 1}) {
            SCOPED_TRACE(edition);
            const ui::PageTable& t = Bill(edition, 1);
            EXPECT_EQ(t.Text(3, 2), k.printed);
            EXPECT_EQ(t.Text(3, 3), k.unit);
            EXPECT_EQ(t.Text(3, 4), k.emptied ? "" : "1");
            EXPECT_EQ(t.Text(3, 5), k.emptied ? "" : "2");
            EXPECT_EQ(t.Text(3, 6), "2");
            EXPECT_EQ(t.CellFont(3, 2).size, k.size > 0 ? k.size : 10.0);
            // The next item has the unit m, so its quantity shows that emptying is decided row by
            // row.
            EXPECT_EQ(t.Text(4, 4), "2");
        }
    }
}

TEST_F(BillLayouts, CopyRuleOfTheGridCells) {
    BuildBill(grid(), {{"100", "总则", "5", 2}});
    // Grid positions are row and column from 0. On this sheet grid row r is printed on page row r
    // + 1 and column c on c + 1, so {2, 5} is checked at (3, 6).
    grid().SetCellAlignment({2, 5}, ui::AlignRightCenter);
    grid().SetCellAlignment({2, 1}, ui::AlignLeftCenter);
    grid().SetCellAlignment({2, 0}, ui::AlignCenterCenter);
    grid().SetCellFontBold({3, 1}, true);
    const ui::PageTable& t = Bill(0, 1);
    EXPECT_EQ(t.CellAlign(3, 6), ui::AlignRightCenter);
    EXPECT_EQ(t.CellAlign(3, 2), ui::AlignLeftCenter);
    EXPECT_EQ(t.CellAlign(3, 1), ui::AlignCenterCenter);
    // Bold is taken from the single cell: neither the cell beside it nor the one above may pick it
    // up.
    EXPECT_TRUE(t.CellFont(4, 2).bold);
    EXPECT_FALSE(t.CellFont(4, 1).bold);
    EXPECT_FALSE(t.CellFont(3, 2).bold);
}

TEST_F(BillLayouts, EnglishWordsAndTheProvincialChapterParagraph) {
    window.english = true;
    BuildBill(grid(), {{"100", "General", "7", 2}, {"200", "路基", "9", 1}});
    struct Case {
        int edition;
        int sheet;
        std::string line1, closing;
        Texts heads;
    };
    const Texts heads = {"Item NO.", "Description", "Unit", "Quantities", "Unit Price", "Total Price\r\n(RMB Yuan)"};
    // Fixed words turn English while names from the grid stay as they are, as 路基 shows. Editions 0
    // and 2 share their heads and edition 1 has its own. In editions 0 and 2 the last chapter has
    // two blanks before the amount, in edition 1 it has one.
    const Case cases[] = {
        {0, 1, "List  100  General", "List  100Subtotal    RMB 7Yuan", heads},
        {2, 2, "List  200  路基", "List  200Subtotal    RMB  9Yuan", heads},
        {1, 2, "", "    200（Forward Summary of B.Q of Page）    RMB 9Yuan",
         {"Item NO.", "Description", "Unit", "Quantity", "Unit Price", "Total Price"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.edition);
        // The words after the comma are deliberately not those of a real edition; the leading
        // number is enough to choose the wording.
        window.variant = std::to_string(k.edition) + ", 版";
        if (!preview) Open(21);
        state.report.CurrentSheet = static_cast<std::int16_t>(k.sheet);
        renderers.Find(21, k.edition)->sheet(*preview);
        const ui::PageTable& t = Table();
        EXPECT_EQ(t.Text(1, 1), k.line1);
        EXPECT_EQ(RowTexts(t, 2, 1, 6), k.heads);
        EXPECT_EQ(t.Text(34, 1), k.closing);
        // Edition 2 names the chapter twice, in a paragraph above the table and in the table's
        // first row, and gives all 34 rows one height, where edition 0 has 700 for the first and
        // 390 for the others.
        if (k.edition == 2) {
            EXPECT_TRUE(HasParagraph(preview->Document(), "200  路基\r\n"));
            for (int r = 1; r <= 34; ++r) EXPECT_EQ(t.RowHeight(r), 380) << r;
        }
    }
    // Edition 2's chapter paragraph is 14 points, in Chinese too.
    window.english = false;
    window.variant = "2, 浙江省版工程量清单";
    state.report.CurrentSheet = 1;
    renderers.Find(21, 2)->sheet(*preview);
    // The size is checked inside the search, so without this flag the test would pass when the
    // paragraph is absent.
    bool found = false;
    for (const ui::PageBlock& block : preview->Document().Blocks())
        if (block.run && block.run->text == "100  General\r\n") {
            found = true;
            EXPECT_EQ(block.run->font.size, 14.0);
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(Table().Text(1, 1), "清单  100  General");
}

TEST_F(BillLayouts, SheetFortyOfALongBill) {
    // Chapter 100 fills sheets 1 to 39; chapter 200 starts on sheet 40 (marker 40000), chapter 300
    // continues from sheet 41 to 42.
    BuildBill(grid(), {{"100", "总则", "1", 39 * 32}, {"200", "路基", "2", 3}, {"300", "路面", "3", 40}});
    struct Case {
        int sheet;
        std::string chapter;
        int firstItem, items;
        std::string closing;
    };
    // Chapter 100 has 39 * 32 = 1248 items, and sheet 39 begins with item 38 * 32 + 1 = 1217.
    // Chapter 300 has 40 items, 32 on sheet 41 and the remaining 8, from item 33, on sheet 42. An
    // empty closing here means that row 34 is taken by the 32nd item.
    const Case cases[] = {{39, "100", 38 * 32 + 1, 32, ""},
                          {40, "200", 1, 3, "清单  200合计    人民币 2元"},
                          {42, "300", 33, 8, "清单  300合计    人民币  3元"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.sheet);
        const ui::PageTable& t = Bill(0, k.sheet);
        // Finds the chapter's name in its grid row: chapter 100 is row 1 and its items end at row
        // 1249, so chapter 200 is row 1250, or 39 * 32 + 2. Its three items follow, which puts
        // chapter 300 on row 1254, or 39 * 32 + 6.
        EXPECT_EQ(t.Text(1, 1), "清单  " + k.chapter + "  " + grid().TextMatrix(k.chapter == "100" ? 1 : k.chapter == "200" ? 39 * 32 + 2 : 39 * 32 + 6, 1));
        EXPECT_EQ(RowTexts(t, 3, 1, 6), ItemTexts(k.chapter, k.firstItem));
        EXPECT_EQ(RowTexts(t, 2 + k.items, 1, 6), ItemTexts(k.chapter, k.firstItem + k.items - 1));
        // On the full sheet 39 the row holds item 1217 + 31 = 1248; on the other two it holds the
        // closing line.
        EXPECT_EQ(t.Text(34, 1), k.closing.empty() ? ItemTexts(k.chapter, k.firstItem + 31)[0] : k.closing);
    }
}

// ---- 附02 ----

TEST_F(BillAnnexLayouts, Annex02WholeSummaryOnOneSheet) {
    window.headerShade = window.headerBold = true;
    const Texts head = {"序号", "章次", "科目名称", "金额（元）"};
    struct Case {
        bool english;
        std::string variant;
        bool a3;
        Texts heads;
    };
    const Texts english = {"NO.", "Chapter No.", "Description", "Sum(RMB Yuan)"};
    // The variant matters for the English heads alone. Edition 1 has its own wording; editions 0
    // and 2, and a variant without a number, share the other.
    const Case cases[] = {
        {false, "1, 1999年版工程量清单", false, head},
        {true, "1, 1999年版工程量清单", false, {"NO.", "Chapter", "Item", "Amount(Yuan)"}},
        {true, "0, 2003年版工程量清单", true, english},
        {true, "2, 浙江省版工程量清单", false, english},
        {true, "浙江省版", false, english},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.variant + (k.english ? " english" : "") + (k.a3 ? " A3" : ""));
        // 40 lines: longer than a page, all on the one sheet.
        FillGrid(grid(), 41, 4, {head});
        // Three pairs for the merge rule. Equal texts in columns 1 and 2 become one cell over
        // both, and two empty texts count as equal. The third pair differs by a trailing blank and
        // must stay apart, so the comparison may not trim.
        grid().SetTextMatrix(3, 1, "计日工合计");
        grid().SetTextMatrix(3, 2, "计日工合计");
        grid().SetTextMatrix(4, 1, "");
        grid().SetTextMatrix(4, 2, "");
        grid().SetTextMatrix(5, 1, "合计");
        grid().SetTextMatrix(5, 2, "合计 ");
        grid().SetCellAlignment({6, 3}, ui::AlignRightCenter);
        grid().SetCellAlignment({6, 2}, ui::AlignLeftCenter);
        grid().SetCellFontBold({7, 2}, true);
        grid().SetCellFontItalic({7, 3}, true);
        grid().SetCellFontUnderline({8, 0}, true);
        window.english = k.english;
        window.variant = k.variant;
        Paper(k.a3);
        Open(22);
        // Neither the sheet nor its box is the summary's business.
        state.report.CurrentSheet = 7;
        preview->Text1.SetText("7");
        // The same renderer is asked for with every variant, and it is run after sheet and box
        // were set to 7, to show that the drawing neither reads nor changes them.
        renderers.Find(22, 0)->sheet(*preview);
        const ui::PageTable& t = Table();
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(state.report.CurrentSheet, 7);
        EXPECT_EQ(preview->Text1.Text(), "7");
        EXPECT_EQ(preview->Document().Orientation(), ui::PageOrientation::Portrait);
        EXPECT_TRUE(HasParagraph(preview->Document(), "表的标题\r\n\r\n"));
        // As many page rows as grid rows: the 40 lines and the head, with no slicing and no blank
        // rows. Grid row r is therefore page row r + 1, and the merged pair of grid row 3 is
        // looked up on page row 4.
        ASSERT_EQ(t.Rows(), 41);
        ASSERT_EQ(t.Cols(), 4);
        EXPECT_EQ(RowTexts(t, 1, 1, 4), k.heads);
        const ui::Twips widths[] = {850, 1600, 4000, 2600};
        for (int c = 1; c <= 4; ++c) {
            EXPECT_EQ(t.ColWidth(c), widths[c - 1]);
            EXPECT_EQ(t.CellAlign(1, c), ui::AlignCenterCenter);
            EXPECT_TRUE(t.CellFont(1, c).bold);
            EXPECT_EQ(*t.Cell(1, c).backColor, qftest::kLayoutShade);
        }
        for (int r = 1; r <= 41; ++r) EXPECT_EQ(t.RowHeight(r), 650) << r;
        EXPECT_EQ(RowTexts(t, 2, 1, 4), (Texts{Body(1, 0), Body(1, 1), Body(1, 2), Body(1, 3)}));
        EXPECT_EQ(RowTexts(t, 41, 1, 4), (Texts{Body(40, 0), Body(40, 1), Body(40, 2), Body(40, 3)}));
        EXPECT_EQ(t.Cell(4, 2).colSpan, 2);
        EXPECT_EQ(t.Text(4, 2), "计日工合计");
        EXPECT_EQ(t.Cell(5, 2).colSpan, 2);
        EXPECT_EQ(t.Cell(6, 2).colSpan, 1);
        EXPECT_EQ(t.Cell(2, 2).colSpan, 1);
        EXPECT_EQ(t.CellAlign(7, 4), ui::AlignRightCenter);
        EXPECT_EQ(t.CellAlign(7, 3), ui::AlignLeftCenter);
        EXPECT_TRUE(t.CellFont(8, 3).bold);
        EXPECT_FALSE(t.CellFont(8, 2).bold);
        EXPECT_TRUE(t.CellFont(8, 4).italic);
        EXPECT_TRUE(t.CellFont(9, 1).underline);
        EXPECT_FALSE(t.CellFont(9, 2).underline);
    }
}

TEST_F(BillAnnexLayouts, Annex02HeadRowOnly) {
    FillGrid(grid(), 1, 4, {{"序号", "章次", "科目名称", "金额（元）"}});
    const ui::PageTable& t = Open(22);
    EXPECT_TRUE(ui.Messages().empty());
    // With no lines the table shrinks to its head, where the sliced layouts would pad a page with
    // blank rows.
    ASSERT_EQ(t.Rows(), 1);
    EXPECT_EQ(RowTexts(t, 1, 1, 4), (Texts{"序号", "章次", "科目名称", "金额（元）"}));
    EXPECT_EQ(t.Cell(1, 2).colSpan, 1);
    EXPECT_EQ(t.RowHeight(1), 650);
}

// ---- 附05 ----

TEST_F(BillAnnexLayouts, Annex05HeadsByKindAndTheItemColumn) {
    window.headerShade = true;
    const Texts rest = {"细目", "工程或费用名称", "单  位", "数  量", "综合单价", "金额（元）"};
    struct Case {
        int kind;
        bool omit;
        Texts first3;
    };
    // Kind 3 alone has the heads 章, 节 and 小节; the other kinds tried here, 1, 2, 5 and 6, share 项,
    // 目 and 节. Leaving out the item column does not change the heads.
    const Case cases[] = {{1, false, {"项", "目", "节"}}, {2, true, {"项", "目", "节"}}, {3, false, {"章", "节", "小节"}},
                          {3, true, {"章", "节", "小节"}},  {5, false, {"项", "目", "节"}}, {6, false, {"项", "目", "节"}}};
    for (const Case& k : cases) {
        SCOPED_TRACE("kind " + std::to_string(k.kind) + (k.omit ? " without items" : ""));
        state.identity.ProjectKind = static_cast<std::int16_t>(k.kind);
        window.omitItemColumn = k.omit;
        // Heads that appear nowhere else, to prove that the printed ones come from the layout and
        // not from the grid.
        FillGrid(grid(), 20, 9, {{"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬"}});
        const ui::PageTable& t = Open(25);
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(preview->Document().Orientation(), ui::PageOrientation::Portrait);
        ASSERT_EQ(t.Rows(), 32);
        ASSERT_EQ(t.Cols(), 9);
        Texts heads = k.first3;
        heads.insert(heads.end(), rest.begin(), rest.end());
        EXPECT_EQ(RowTexts(t, 1, 1, 9), heads);
        // Leaving out the item column sets its width to 0 and gives its 600 twips to the name,
        // 3000 + 600 = 3600, so the total stays 9980. The column remains in the table, and columns
        // 5 to 9 keep their numbers.
        const ui::Twips widths[] = {780, 700, 600, k.omit ? 0 : 600, k.omit ? 3600 : 3000, 900, 1150, 1000, 1250};
        const char* align = "CCCCLCRRR";
        for (int c = 1; c <= 9; ++c) {
            EXPECT_EQ(t.ColWidth(c), widths[c - 1]) << c;
            EXPECT_EQ(t.CellAlign(1, c), ui::AlignCenterCenter) << c;
            EXPECT_EQ(*t.Cell(1, c).backColor, qftest::kLayoutShade);
            const ui::Alignment want = align[c - 1] == 'L'   ? ui::AlignLeftCenter
                                       : align[c - 1] == 'R' ? ui::AlignRightCenter
                                                             : ui::AlignCenterCenter;
            EXPECT_EQ(t.CellAlign(2, c), want) << c;
            // Page row 32 is blank here, as 19 lines end on row 20; the alignment has to cover the
            // padding as well.
            EXPECT_EQ(t.CellAlign(32, c), want) << c;
        }
        EXPECT_EQ(t.RowHeight(1), 700);
        for (int r = 2; r <= 32; ++r) EXPECT_EQ(t.RowHeight(r), 400) << r;
    }
}

TEST_F(BillAnnexLayouts, Annex05SlicesAndLongNames) {
    struct Case {
        int gridRows, sheet;
        int firstGrid, lastGrid;
    };
    // A sheet takes 31 grid rows. With 40 rows, sheet 2 holds 32 to 39, which is 8 lines; with 63
    // it is exactly full with 32 to 62. Sheet 0 is drawn as sheet 1.
    const Case cases[] = {{20, 1, 1, 19}, {40, 2, 32, 39}, {40, 0, 1, 31}, {63, 2, 32, 62}};
    for (const Case& k : cases) {
        SCOPED_TRACE("rows " + std::to_string(k.gridRows) + " sheet " + std::to_string(k.sheet));
        FillGrid(grid(), k.gridRows, 9, {{"h"}});
        Open(25);
        const ui::PageTable& t = Sheet(k.sheet);
        const int shown = std::max(k.sheet, 1);
        EXPECT_EQ(state.report.CurrentSheet, shown);
        EXPECT_EQ(preview->Text1.Text(), std::to_string(shown));
        ASSERT_EQ(t.Rows(), 32);
        int row = 2;
        for (int i = k.firstGrid; i <= k.lastGrid; ++i, ++row)
            EXPECT_EQ(RowTexts(t, row, 1, 9), (Texts{Body(i, 0), Body(i, 1), Body(i, 2), Body(i, 3), Body(i, 4),
                                                     Body(i, 5), Body(i, 6), Body(i, 7), Body(i, 8)}));
        for (; row <= 32; ++row) EXPECT_EQ(RowTexts(t, row, 1, 9), Texts(9, "")) << row;
    }
    const std::string name16 = "一二三四五六七八九十一二三四五六";
    const std::string name17 = name16 + "七";
    struct NameCase {
        std::string name;
        bool cut, a3;
        std::string printed;
        double size;
    };
    // Names have room for 16 characters. The 17th is dropped on both papers when cutting is on.
    // When it is off, the whole name is printed, one point smaller on A4 and in the body size of 9
    // on A3.
    const NameCase names[] = {{name16, true, false, name16, 9},  {name16, false, false, name16, 9},
                              {name17, true, false, name16, 9},  {name17, false, false, name17, 8},
                              {name17, false, true, name17, 9},  {name17, true, true, name16, 9}};
    for (const NameCase& k : names) {
        SCOPED_TRACE(std::to_string(base::text::Len(k.name)) + (k.cut ? " cut" : "") + (k.a3 ? " A3" : ""));
        FillGrid(grid(), 3, 9, {{"h"}});
        grid().SetTextMatrix(1, 4, k.name);
        window.cutLongNames = k.cut;
        window.setup.bodySize = "9";
        Paper(k.a3);
        const ui::PageTable& t = Open(25);
        EXPECT_EQ(t.Text(2, 5), k.printed);
        EXPECT_EQ(t.CellFont(2, 5).size, k.size);
        // The name below is short, so the smaller size must not spread down the column.
        EXPECT_EQ(t.CellFont(3, 5).size, 9.0);
    }
}

// ---- 附10 ----

TEST_F(BillAnnexLayouts, Annex10SummaryIndentsItsNames) {
    window.headerBold = true;
    FillGrid(grid(), 6, 2, {{"名  称", "金额（元）"}});
    // The leading blanks are the indent of the summary and have to reach the page untrimmed, since
    // the cells themselves are just left-aligned.
    const Texts names = {"  计日工：", "    1.劳务", "    2.材料", "    3.施工机械", "    计日工合计（结转工程量清单汇总表）"};
    for (int r = 1; r <= 5; ++r) grid().SetTextMatrix(r, 0, names[static_cast<std::size_t>(r - 1)]);
    Open(30);
    // Sheet 0 is raised to 1, as the text box shows. The table has as many rows as the grid, so
    // names entry r - 2 belongs to page row r.
    const ui::PageTable& t = Sheet(0);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(preview->Text1.Text(), "1");
    ASSERT_EQ(t.Rows(), 6);
    ASSERT_EQ(t.Cols(), 2);
    EXPECT_EQ(t.ColWidth(1), 7980);
    EXPECT_EQ(t.ColWidth(2), 2000);
    EXPECT_EQ(RowTexts(t, 1, 1, 2), (Texts{"名  称", "金额（元）"}));
    EXPECT_TRUE(t.CellFont(1, 2).bold);
    EXPECT_EQ(t.RowHeight(1), 500);
    for (int r = 2; r <= 6; ++r) {
        EXPECT_EQ(RowTexts(t, r, 1, 2), (Texts{names[static_cast<std::size_t>(r - 2)], Body(r - 1, 1)})) << r;
        EXPECT_EQ(t.CellAlign(r, 1), ui::AlignLeftCenter) << r;
        EXPECT_EQ(t.CellAlign(r, 2), ui::AlignCenterCenter) << r;
        EXPECT_EQ(t.RowHeight(r), 450) << r;
    }
    EXPECT_EQ(t.CellAlign(1, 1), ui::AlignCenterCenter);
}

TEST_F(BillAnnexLayouts, Annex10PartsFilterTheirItemsInPlace) {
    window.headerShade = true;
    struct Case {
        std::int16_t code;
        int cols;
        Texts numbers;  // grid column 0 of rows 1.. (the rest empty)
        std::vector<bool> printed;
        std::string subtotal, printedSubtotal, closing;
        std::vector<ui::Twips> widths;
    };
    const std::vector<ui::Twips> w5 = {1200, 3900, 1600, 1600, 1680};
    // Each part keeps the numbers of its own range, read from the start of the text: 101-1 counts
    // as labour and 299.5 as material. Code 44 drops 99 and 205, code 45 drops 199 and 301, and
    // code 46 drops 299 but still takes 1000. The subtotal is printed as a number: 1234.50 becomes
    // 1234.5 and an empty one becomes 0. It is taken from the grid and not added up from the rows
    // shown.
    const Case cases[] = {
        {44, 5, {"101", "102", "103"}, {true, true, true}, "1234.50", "1234.5", "计日工劳务小计（结转计日工汇总表）", w5},
        {44, 5, {"101", "205", "101-1", "99"}, {true, false, true, false}, "80", "80", "计日工劳务小计（结转计日工汇总表）", w5},
        {45, 6, {"201", "301", "199", "299.5"}, {true, false, false, true}, "7.25", "7.25", "计日工材料小计（结转计日工汇总表）",
         {1200, 2780, 1200, 1600, 1600, 1600}},
        {46, 5, {"301", "400", "1000", "299"}, {true, true, true, false}, "12", "12", "计日工施工机械小计（结转计日工汇总表）", w5},
        {46, 5, {}, {}, "", "0", "计日工施工机械小计（结转计日工汇总表）", w5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("code " + std::to_string(k.code) + " items " + std::to_string(k.numbers.size()));
        FillGrid(grid(), 31, k.cols, {{"细目号", "名称", "单位", "暂定数量", "单价", "合价"}});
        // Overwrites the filler numbers of all 30 rows, so that just the numbers of the case can
        // qualify and the rest must come out blank.
        for (int r = 1; r <= 30; ++r)
            grid().SetTextMatrix(r, 0, r <= static_cast<int>(k.numbers.size()) ? k.numbers[static_cast<std::size_t>(r - 1)] : "");
        grid().SetTextMatrix(30, 1, "小计");
        grid().SetTextMatrix(30, k.cols - 1, k.subtotal);
        Open(k.code);
        // Any sheet draws the one page; a sheet below 1 is raised.
        const ui::PageTable& t = Sheet(0);
        EXPECT_EQ(state.report.CurrentSheet, 1);
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(preview->Text1.Text(), "1");
        ASSERT_EQ(t.Rows(), 31);
        ASSERT_EQ(t.Cols(), k.cols);
        Texts head = {"细目号", "名称", "单位", "暂定数量", "单价", "合价"};
        head.resize(static_cast<std::size_t>(k.cols));
        EXPECT_EQ(RowTexts(t, 1, 1, k.cols), head);
        for (int c = 1; c <= k.cols; ++c) {
            EXPECT_EQ(t.ColWidth(c), k.widths[static_cast<std::size_t>(c - 1)]) << c;
            EXPECT_EQ(*t.Cell(1, c).backColor, qftest::kLayoutShade);
            for (int r = 1; r <= 31; ++r) EXPECT_EQ(t.CellAlign(r, c), ui::AlignCenterCenter) << r << "," << c;
        }
        for (int r = 2; r <= 30; ++r) {
            const int i = r - 1;
            // A dropped item leaves its page row blank and the later ones do not move up: in the
            // second case 101 is on row 2, row 3 is empty and 101-1 is on row 4.
            const bool shown = i <= static_cast<int>(k.printed.size()) && k.printed[static_cast<std::size_t>(i - 1)];
            Texts want(static_cast<std::size_t>(k.cols), "");
            if (shown) {
                want[0] = k.numbers[static_cast<std::size_t>(i - 1)];
                for (int c = 1; c < k.cols; ++c) want[static_cast<std::size_t>(c)] = Body(i, c);
            }
            EXPECT_EQ(RowTexts(t, r, 1, k.cols), want) << r;
            EXPECT_EQ(t.RowHeight(r), 430) << r;
        }
        EXPECT_EQ(t.RowHeight(1), 500);
        EXPECT_EQ(t.RowHeight(31), 430);
        // The closing text covers all columns but the last, which holds the amount; of the two,
        // the amount alone is bold.
        EXPECT_EQ(t.Cell(31, 1).colSpan, k.cols - 1);
        EXPECT_EQ(t.Text(31, 1), k.closing);
        EXPECT_EQ(t.Text(31, k.cols), k.printedSubtotal);
        EXPECT_TRUE(t.CellFont(31, k.cols).bold);
        EXPECT_FALSE(t.CellFont(31, 1).bold);
    }
}

// ---- 附29 ----

struct CoverRun {
    std::string text;
    double size;
    ui::ParagraphAlign align;
};

// The grid texts are 行1 to 行9 by row number, so an expected paragraph tells which grid row it came
// from.
class CoverLayouts : public BillAnnexLayouts {
protected:
    CoverLayouts() {
        window.setup.titleFont = "黑体";
        // This option does not remove the date line: it is still added as an empty paragraph,
        // which is why the expected runs of each form end with an empty text.
        window.setup.dateLineOption = "不打印日期时间";
        FillGrid(grid(), 10, 2, {{"", "封面"}});
        for (int r = 1; r <= 9; ++r) grid().SetTextMatrix(r, 1, "行" + std::to_string(r));
    }
    // The preview opened on the cover: no table to hand back.
    void OpenCover() {
        // Sets table and sheet itself, because the fixture's Open hands back a table and the cover
        // has none. Assigning the new preview destroys the one of the case before.
        state.report.CurrentReportTable = 59;
        state.report.CurrentSheet = 1;
        preview = std::make_unique<preview::frmdyyl>(app, window, renderers);
        preview->LoadForm();
    }
    // Keeps the document's order, so the tests can compare by position. A table among the blocks
    // is reported as a failure but does not stop the collection.
    std::vector<CoverRun> Runs() {
        std::vector<CoverRun> runs;
        for (const ui::PageBlock& block : preview->Document().Blocks()) {
            EXPECT_FALSE(block.table) << "a table on the cover";
            if (block.run) runs.push_back({block.run->text, block.run->font.size, block.run->align});
        }
        return runs;
    }
};

TEST_F(CoverLayouts, ParagraphsOfEachForm) {
    using A = ui::ParagraphAlign;
    const std::string nl = "\r\n";
    const std::string b28(28, ' ');
    const std::string b17(17, ' ');
    struct Case {
        bool form2, a3;
        int kind;
        std::vector<CoverRun> runs;  // the date line ("不打印日期时间") last
    };
    // The first form prints rows 1 to 4 and 7 to 9, leaving out 5 and 6, with rows 7 and 8
    // indented by 28 blanks. The second form depends on the kind: kind 3 leaves out row 3 and sets
    // rows 4 to 8 at 48 points, or 52 on A3, while kinds 1 and 2 print all nine rows in smaller
    // type and indent rows 7 and 8 by 17 blanks.
    const Case cases[] = {
        {false, false, 1,
         {{nl + nl + "行1" + nl, 26, A::Center}, {nl + "行2" + nl, 22, A::Center}, {nl + "行3" + nl, 18, A::Center},
          {nl + "行4" + nl + nl, 22, A::Center}, {nl + b28 + "行7" + nl, 22, A::Left}, {nl + b28 + "行8" + nl, 22, A::Left},
          {nl + "行9" + nl, 22, A::Center}, {"", 22, A::Center}}},
        {false, true, 3,
         {{nl + nl + "行1" + nl, 32, A::Center}, {nl + "行2" + nl, 28, A::Center}, {nl + "行3" + nl, 24, A::Center},
          {nl + "行4" + nl + nl + nl + nl, 28, A::Center}, {nl + b28 + "行7" + nl, 28, A::Left},
          {nl + b28 + "行8" + nl, 28, A::Left}, {nl + "行9" + nl, 28, A::Center}, {"", 28, A::Center}}},
        {true, false, 3,
         {{nl + nl + "行1" + nl, 24, A::Center}, {nl + "行2" + nl, 18, A::Center}, {nl + nl + "行4", 48, A::Center},
          {nl + "行5", 48, A::Center}, {nl + "行6", 48, A::Center}, {nl + "行7", 48, A::Center},
          {nl + "行8" + nl + nl, 48, A::Center}, {nl + nl + "行9" + nl, 22, A::Center}, {"", 22, A::Center}}},
        {true, true, 3,
         {{nl + nl + "行1" + nl, 30, A::Center}, {nl + "行2" + nl, 24, A::Center}, {nl + nl + "行4", 52, A::Center},
          {nl + "行5", 52, A::Center}, {nl + "行6", 52, A::Center}, {nl + "行7", 52, A::Center},
          {nl + "行8" + nl + nl, 52, A::Center}, {nl + nl + "行9" + nl, 28, A::Center}, {"", 28, A::Center}}},
        {true, false, 1,
         {{nl + nl + "行1" + nl, 24, A::Center}, {nl + "行2" + nl, 18, A::Center}, {nl + "行3" + nl, 16, A::Center},
          {nl + "行4" + nl, 16, A::Left}, {nl + "行5" + nl, 16, A::Left}, {nl + "行6" + nl, 16, A::Left},
          {nl + b17 + "行7" + nl, 18, A::Left}, {nl + b17 + "行8" + nl, 18, A::Left}, {nl + "行9" + nl, 18, A::Center},
          {"", 18, A::Center}}},
        {true, true, 2,
         {{nl + nl + "行1" + nl, 30, A::Center}, {nl + "行2" + nl, 24, A::Center}, {nl + "行3" + nl, 22, A::Center},
          {nl + "行4" + nl + nl + nl, 22, A::Left}, {nl + "行5" + nl, 22, A::Left}, {nl + "行6" + nl, 22, A::Left},
          {nl + b17 + "行7" + nl, 24, A::Left}, {nl + b17 + "行8" + nl, 24, A::Left}, {nl + "行9" + nl, 24, A::Center},
          {"", 24, A::Center}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.form2 ? "portrait" : "landscape") + (k.a3 ? " A3" : " A4") + " kind " +
                     std::to_string(k.kind));
        window.coverForm2 = k.form2;
        Paper(k.a3);
        state.identity.ProjectKind = static_cast<std::int16_t>(k.kind);
        OpenCover();
        // The cover is not sliced: sheet 0 stays 0 in the state and in the box, where most table
        // layouts here raise it to 1.
        state.report.CurrentSheet = 0;
        renderers.Find(59, 0)->sheet(*preview);
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(state.report.CurrentSheet, 0);
        EXPECT_EQ(preview->Text1.Text(), "0");
        EXPECT_EQ(preview->Document().Orientation(), k.form2 ? ui::PageOrientation::Portrait : ui::PageOrientation::Landscape);
        EXPECT_TRUE(preview->Document().FooterText().empty());
        const std::vector<CoverRun> runs = Runs();
        // ASSERT, because the loop indexes both lists by the same position.
        ASSERT_EQ(runs.size(), k.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, k.runs[i].text) << i;
            EXPECT_EQ(runs[i].size, k.runs[i].size) << i;
            EXPECT_EQ(runs[i].align, k.runs[i].align) << i;
        }
        for (const ui::PageBlock& block : preview->Document().Blocks()) EXPECT_EQ(block.run->font.name, "黑体");
    }
}

TEST_F(CoverLayouts, DateLineByOption) {
    struct Case {
        std::string option, compileDate;
        bool line;
        std::string text;
    };
    // The cases with the current date expect fixed text, so they rely on the fixture's clock
    // standing still. The compile date loses surrounding blanks and, for the option without time,
    // whatever follows the date. A blank compile date and an unknown option add no paragraph,
    // whereas 不打印日期时间 adds an empty one; the line flag tells these apart.
    const Case cases[] = {
        {"打印当前日期", "2008-5-1 10:30:00", true, "\r\n2025-3-7"},
        {"打印当前日期时间", "", true, "\r\n2025-3-7  09:05:00"},
        {"打印编制日期", " 2008-5-1 10:30:00 ", true, "\r\n2008-5-1"},
        {"打印编制日期", "2008-5-1", true, "\r\n2008-5-1"},
        {"打印编制日期", "  ", false, ""},
        {"打印编制日期时间", "2008-5-1 10:30:00", true, "\r\n2008-5-1 10:30:00"},
        {"不打印日期时间", "2008-5-1", true, ""},
        {"打印日期", "2008-5-1", false, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.option + " [" + k.compileDate + "]");
        window.setup.dateLineOption = k.option;
        state.properties.CompileDate = k.compileDate;
        OpenCover();
        const std::vector<CoverRun> runs = Runs();
        // Seven paragraphs are those of the first form, rows 1 to 4 and 7 to 9, so 行9 is at index
        // 6 and a date line can only be the eighth.
        ASSERT_EQ(runs.size(), k.line ? 8u : 7u);
        EXPECT_EQ(runs[6].text, "\r\n行9\r\n");
        if (k.line) {
            EXPECT_EQ(runs[7].text, k.text);
        }
    }
}

TEST_F(BillLayouts, OtherEditionsDrawNothing) {
    BuildBill(grid(), {{"100", "总则", "1", 1}});
    EXPECT_NE(renderers.Find(21, 0), nullptr);
    EXPECT_NE(renderers.Find(21, 1), nullptr);
    EXPECT_NE(renderers.Find(21, 2), nullptr);
    // An edition without a renderer gives a null pointer, so code that takes its edition from
    // elsewhere has to test the result before drawing.
    EXPECT_EQ(renderers.Find(21, 3), nullptr);
}

}  // namespace
