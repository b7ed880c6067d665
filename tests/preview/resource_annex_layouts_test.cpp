// The sheet layouts of the machine-shift, material and resource annexes 附13, 附19, 附21 to 附24,
// 附26 and 附27 on the page-document model, on fixture grids shaped as their builders leave them:
// sizes on both papers, heads, the head font, the head-row options over exactly the head rows, the
// body alignments of empty rows, the slices of every table, the raised sheet 0, the pages of 附22 and
// the renderers' own failure boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "table_layout_fixture.h"

namespace {

using qftest::Body;
using qftest::FillGrid;
using qftest::RowTexts;
using qftest::Texts;

class ResourceAnnexLayouts : public qftest::TableLayoutFixture {
protected:
    // gtest builds a new fixture object for each TEST_F, so every test starts from this title and
    // this Combo9 choice. TitleLinesWithAndWithoutThePreTitle expects exactly this title as the
    // last line of the first paragraph.
    ResourceAnnexLayouts() {
        window.title = "表的标题";
        window.Combo9.AddItem("1 人工");
        window.Combo9.AddItem("10 原木");
        window.Combo9.SetText("1 人工");
    }
};

// Turns an A4 measure in twips into the one expected on the paper under test. Only A3 together
// with a scaled table multiplies by 1.4142, rounded to the nearest twip: 580 gives 820.236, so
// 820, and 950 gives 1343.49, so 1343. An unscaled table must keep the same sizes on both papers.
ui::Twips At(ui::Twips a4, bool a3, bool scaled) {
    return static_cast<ui::Twips>(std::lround(a4 * (a3 && scaled ? 1.4142 : 1.0)));
}

// Decodes one letter of LayoutCase::bodyAlign. Any letter other than L and R counts as centred, so
// a mistyped letter would silently expect a centred column.
ui::Alignment AlignOf(char code) {
    return code == 'L' ? ui::AlignLeftCenter : code == 'R' ? ui::AlignRightCenter : ui::AlignCenterCenter;
}

// The two grid head rows for code 40. A label that covers several cells is repeated in each of
// them here, while the page head must show it once, as a merge of two rows or of four columns.
const Texts kHead13Row0 = {"序号", "机械规格名称", "台班单价(元)", "不变费用(元)", "可变费用(元)", "可变费用(元)", "可变费用(元)", "可变费用(元)"};
const Texts kHead13Row1 = {"序号", "机械规格名称", "台班单价(元)", "不变费用(元)", "人 工", "汽 油", "柴 油", "其 他"};
// Text stands only in the fifth to eighth columns; the same four labels are expected in page row 3
// of code 49. The blanks around them must not reach the page, where the other columns have fixed
// labels.
const Texts kHead19Row1 = {"", "", "", "", "人 工", "汽 油", "柴 油", "电", "", ""};
const Texts kHead23 = {"序号", "工 料 机 名 称", "单位", "数量", "预算价", "合计(元)", "比例(%)"};

// One expected head cell, with row and column counted from 1 as the page table counts them. For a
// merged label only its top left cell is listed, with the span it must have.
struct HeadText {
    int row, col;
    std::string text;
    int rowSpan = 1, colSpan = 1;
};

// One table's expected layout, with all measures given for A4. The grid and the page may differ in
// shape: code 51 has 5 grid columns but 4 page columns, and code 49 turns 2 grid head rows into 3
// page head rows.
struct LayoutCase {
    std::int16_t code;
    int gridCols;
    std::vector<Texts> gridHeads;
    int rows, cols, headRows;
    std::vector<ui::Twips> widths;
    std::vector<ui::Twips> headHeights;
    ui::Twips bodyHeight;
    // True when A3 enlarges column widths and row heights by the factor in At; false when both
    // papers share one set of sizes.
    bool scaled;
    std::vector<HeadText> head;
    const char* bodyAlign;  // one a column, the page rows of the body
    // The head font is 9 points when true. Otherwise it follows the body size, which the test sets
    // to 12 so that the two cases can be told apart.
    bool ninePointHead;
};

// Codes 40 and 49 are 附13 and 附19, 51 to 54 are 附21 to 附24, and 56 and 57 are 附26 and 附27. Most
// grid heads are placeholders such as "x" or "表头", so the expected labels cannot have been copied
// from the grid.
const std::vector<LayoutCase>& LayoutCases() {
    // Rows less head rows gives the body rows of a sheet: 29 for codes 40, 49 and 54, 31 for 51,
    // 53, 56 and 57, and 34 for 52. The slice and page tests below rest on the same numbers.
    static const std::vector<LayoutCase> cases = {
        {40, 8, {kHead13Row0, kHead13Row1}, 31, 8, 2, {580, 2600, 1500, 1500, 950, 950, 950, 950}, {450, 450}, 420, true,
         {{1, 1, "序号", 2, 1}, {1, 2, "机械规格名称", 2, 1}, {1, 3, "台班单价(元)", 2, 1}, {1, 4, "不变费用(元)", 2, 1},
          {1, 5, "可变费用(元)", 1, 4}, {2, 5, "人 工"}, {2, 6, "汽 油"}, {2, 7, "柴 油"}, {2, 8, "其 他"}},
         "CLCCCCCC", true},
        {49, 10, {Texts(10, "x"), kHead19Row1}, 32, 10, 3, {580, 2600, 850, 850, 850, 850, 850, 850, 850, 850}, {410, 410, 410},
         410, true,
         {{1, 1, "序号", 3, 1}, {1, 2, "机械型号名称", 3, 1}, {1, 3, "台    班    价    格", 1, 7}, {2, 3, "台班单价", 2, 1},
          {2, 4, "不变费用", 2, 1}, {2, 5, "可  变  费  用", 1, 4}, {2, 9, "其他费用", 2, 1}, {1, 10, "消耗数量", 3, 1},
          {3, 5, "人 工"}, {3, 6, "汽 油"}, {3, 7, "柴 油"}, {3, 8, "电"}},
         "CLCCCCCCCC", false},
        {51, 5, {Texts(5, "表头")}, 32, 4, 1, {4100, 1800, 1900, 2000}, {500}, 400, false,
         {{1, 1, "材  料  名  称"}, {1, 2, "单  位"}, {1, 3, "数  量"}, {1, 4, "运至工地单价（元）"}}, "LCCC", false},
        {53, 7, {kHead23}, 32, 7, 1, {900, 3500, 900, 1100, 1180, 1400, 900}, {700}, 400, false,
         {{1, 1, "序号"}, {1, 2, "工 料 机 名 称"}, {1, 3, "单位"}, {1, 4, "数量"}, {1, 5, "预算价"}, {1, 6, "合计(元)"}, {1, 7, "比例(%)"}},
         "CLCRRRR", false},
        {54, 8, {Texts(8, "表头一"), Texts(8, "表头二")}, 31, 8, 2, {580, 2300, 900, 1200, 1500, 1200, 1100, 1200}, {420, 480}, 420,
         true,
         {{1, 1, "序号", 2, 1}, {1, 2, "材料规格名称", 2, 1}, {1, 3, "单位", 2, 1}, {1, 4, "供货地点", 2, 1},
          {1, 5, "价  格", 1, 3}, {2, 5, "材料价格\r\n=(1)+(2)"}, {2, 6, "供应价(1)"}, {2, 7, "运杂费\r\n(2)"},
          {1, 8, "消耗数量\r\n(3)", 2, 1}},
         "CLCCCCCC", true},
        {56, 6, {Texts(6, "表头")}, 32, 6, 1, {900, 4000, 1000, 1200, 1200, 1600}, {700}, 400, false,
         {{1, 1, "代号"}, {1, 2, "工 料 机 名 称"}, {1, 3, "单位"}, {1, 4, "基价（元）"}, {1, 5, "预算价（元）"}, {1, 6, "备  注"}},
         "CLCRRC", false},
        {57, 7, {Texts(7, "表头")}, 32, 7, 1, {850, 950, 3500, 1000, 1200, 1100, 1300}, {700}, 400, false,
         {{1, 1, "序号"}, {1, 2, "代号"}, {1, 3, "工 料 机 名 称"}, {1, 4, "单位"}, {1, 5, "数量"}, {1, 6, "预算价"}, {1, 7, "合价（元）"}},
         "CCLCRRR", false},
        {52, 7, {Texts(7, "表头")}, 35, 6, 1, {1000, 4000, 1100, 1200, 1200, 1500}, {370}, 375, false,
         {{1, 1, "细目编号"}, {1, 2, "项  目  名  称"}, {1, 3, "单位"}, {1, 4, "数量"}, {1, 5, "定额"}, {1, 6, "用量"}},
         "CLCRRR", false},
    };
    return cases;
}

TEST_F(ResourceAnnexLayouts, SizesHeadsHeadOptionsAndBodyAlignmentsOnBothPapers) {
    // Both options are switched on so that head and body rows differ visibly; with them off, the
    // checks on shade and bold could not show where the head ends.
    window.headerShade = window.headerBold = true;
    window.setup.bodySize = "12";
    for (const LayoutCase& k : LayoutCases()) {
        for (const bool a3 : {false, true}) {
            SCOPED_TRACE("code " + std::to_string(k.code) + (a3 ? " A3" : " A4"));
            // Three body rows: the rest of the page rows stay empty.
            FillGrid(grid(), static_cast<int>(k.gridHeads.size()) + 3, k.gridCols, k.gridHeads);
            Paper(a3);
            const ui::PageTable& t = Open(k.code);
            EXPECT_TRUE(ui.Messages().empty()) << (ui.Messages().empty() ? "" : ui.Messages().front().text);
            EXPECT_EQ(preview->Document().Orientation(), ui::PageOrientation::Portrait);
            // The sizes are asserted, not just expected, because the loops below index cells up to
            // these bounds. A failed ASSERT leaves the whole test, so the remaining codes are not
            // tried either.
            ASSERT_EQ(t.Rows(), k.rows);
            ASSERT_EQ(t.Cols(), k.cols);
            EXPECT_EQ(t.HeadRows(), k.headRows);
            for (int c = 1; c <= k.cols; ++c)
                EXPECT_EQ(t.ColWidth(c), At(k.widths[static_cast<std::size_t>(c - 1)], a3, k.scaled)) << "column " << c;
            for (int r = 1; r <= k.headRows; ++r)
                EXPECT_EQ(t.RowHeight(r), At(k.headHeights[static_cast<std::size_t>(r - 1)], a3, k.scaled)) << "row " << r;
            // The first and the last body row stand for all of them; the last is beyond the three
            // filled rows, so padding rows must have the full height too.
            EXPECT_EQ(t.RowHeight(k.headRows + 1), At(k.bodyHeight, a3, k.scaled));
            EXPECT_EQ(t.RowHeight(k.rows), At(k.bodyHeight, a3, k.scaled));
            for (const HeadText& h : k.head) {
                EXPECT_EQ(t.Text(h.row, h.col), h.text) << h.row << "," << h.col;
                EXPECT_EQ(t.Cell(h.row, h.col).rowSpan, h.rowSpan) << h.row << "," << h.col;
                EXPECT_EQ(t.Cell(h.row, h.col).colSpan, h.colSpan) << h.row << "," << h.col;
                EXPECT_EQ(t.CellAlign(h.row, h.col), ui::AlignCenterCenter) << h.row << "," << h.col;
            }
            // The head-row options over exactly the head rows; the head font.
            for (int c = 1; c <= k.cols; ++c) {
                // The last head row and the first body row are compared, as a shade or bold that
                // covers one row too few or too many shows up exactly there. ASSERT guards the
                // dereference of the optional on the next line.
                ASSERT_TRUE(t.Cell(k.headRows, c).backColor.has_value()) << c;
                EXPECT_EQ(*t.Cell(k.headRows, c).backColor, qftest::kLayoutShade);
                EXPECT_TRUE(t.CellFont(k.headRows, c).bold) << c;
                EXPECT_FALSE(t.Cell(k.headRows + 1, c).backColor.has_value()) << c;
                EXPECT_FALSE(t.CellFont(k.headRows + 1, c).bold) << c;
                EXPECT_EQ(t.CellFont(1, c).size, k.ninePointHead ? 9.0 : 12.0) << c;
                EXPECT_EQ(t.CellFont(k.rows, c).size, 12.0) << c;
            }
            // The body alignments on a filled and on the last, empty, row.
            const int first = k.headRows + 1;
            for (int c = 1; c <= k.cols; ++c) {
                // Page columns count from 1 but the letters from 0, hence c - 1. The first body
                // row is filled and the last is empty, so alignment must be set for rows without
                // data as well.
                EXPECT_EQ(t.CellAlign(first, c), AlignOf(k.bodyAlign[c - 1])) << c;
                EXPECT_EQ(t.Text(k.rows, c), "") << c;
                EXPECT_EQ(t.CellAlign(k.rows, c), AlignOf(k.bodyAlign[c - 1])) << c;
            }
        }
    }
}

TEST_F(ResourceAnnexLayouts, TitleLinesWithAndWithoutThePreTitle) {
    struct Case {
        std::int16_t code;
        int cols;
        std::string preTitle;
        std::string first;  // the document's first paragraph text
    };
    // Codes 49 and 54 print the pre-title on a line of its own, and an empty one still leaves its
    // line break. Codes 40 and 56 must ignore it, which the text "不读的前标题" would reveal if it
    // appeared.
    const Case cases[] = {{49, 10, "F、材料、机械台班价格分析表", "F、材料、机械台班价格分析表\r\n表的标题\r\n"},
                          {54, 8, "F、材料、机械台班价格分析表", "F、材料、机械台班价格分析表\r\n表的标题\r\n"},
                          {54, 8, "", "\r\n表的标题\r\n"},
                          {40, 8, "不读的前标题", "表的标题\r\n"},
                          {56, 6, "不读的前标题", "表的标题\r\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.preTitle);
        window.preTitle = c.preTitle;
        FillGrid(grid(), 5, c.cols, {Texts(c.cols, "h"), Texts(c.cols, "h")});
        Open(c.code);
        const ui::PageDocument& doc = preview->Document();
        ASSERT_FALSE(doc.Blocks().empty());
        ASSERT_TRUE(doc.Blocks().front().run.has_value());
        EXPECT_EQ(doc.Blocks().front().run->text, c.first);
        EXPECT_EQ(doc.Blocks().front().run->font.size, 18.0);
    }
}

TEST_F(ResourceAnnexLayouts, SheetSlicesOfEveryTable) {
    struct Case {
        std::int16_t code;
        int cols, headGridRows, gridRows, sheet;
        // Grid rows count from 0 with the head rows first, so the last row of a grid of 100 is 99.
        int firstGrid, lastGrid;  // lastGrid < firstGrid: an empty body
        int firstPageRow;
        int pageCols;
    };
    // With two grid head rows and 29 body rows a sheet, sheet s starts at grid row 2 + 29 * (s -
    // 1): sheet 3 holds 60 to 88, and sheet 4 of 100 rows stops at 89 to 99. With one head row and
    // 31 body rows it starts at 1 + 31 * (s - 1), so sheet 3 of 70 rows holds 63 to 69. A sheet
    // past the data, such as sheet 3 of 40 rows, must be empty.
    const Case cases[] = {
        {40, 8, 2, 31, 1, 2, 30, 3, 8},   {40, 8, 2, 32, 2, 31, 31, 3, 8},  {40, 8, 2, 100, 3, 60, 88, 3, 8},
        {40, 8, 2, 100, 4, 89, 99, 3, 8}, {40, 8, 2, 40, 3, 1, 0, 3, 8},    {49, 10, 2, 32, 2, 31, 31, 4, 10},
        {49, 10, 2, 100, 3, 60, 88, 4, 10}, {49, 10, 2, 40, 3, 1, 0, 4, 10}, {54, 8, 2, 31, 1, 2, 30, 3, 8},
        {54, 8, 2, 32, 2, 31, 31, 3, 8},  {54, 8, 2, 100, 2, 31, 59, 3, 8}, {54, 8, 2, 100, 3, 60, 88, 3, 8},
        {53, 7, 1, 70, 3, 63, 69, 2, 7},  {53, 7, 1, 32, 1, 1, 31, 2, 7},   {51, 5, 1, 32, 1, 1, 31, 2, 4},
        {51, 5, 1, 33, 2, 32, 32, 2, 4},  {51, 5, 1, 33, 3, 1, 0, 2, 4},    {56, 6, 1, 32, 1, 1, 31, 2, 6},
        {56, 6, 1, 33, 2, 32, 32, 2, 6},  {57, 7, 1, 32, 1, 1, 31, 2, 7},   {57, 7, 1, 33, 2, 32, 32, 2, 7},
        {57, 7, 1, 33, 5, 1, 0, 2, 7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("code " + std::to_string(k.code) + " rows " + std::to_string(k.gridRows) + " sheet " + std::to_string(k.sheet));
        std::vector<Texts> heads(static_cast<std::size_t>(k.headGridRows), Texts(static_cast<std::size_t>(k.cols), "表头"));
        FillGrid(grid(), k.gridRows, k.cols, heads);
        Open(k.code);
        const ui::PageTable& t = Sheet(k.sheet);
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(preview->Text1.Text(), std::to_string(k.sheet));
        int row = k.firstPageRow;
        // The page row advances with the grid row, and page column c + 1 must show grid column c.
        // For an empty body the loop does not run and row stays at the first body row.
        for (int i = k.firstGrid; i <= k.lastGrid; ++i, ++row) {
            Texts want;
            for (int c = 0; c < k.pageCols; ++c) want.push_back(Body(i, c));
            ASSERT_EQ(RowTexts(t, row, 1, k.pageCols), want) << "grid row " << i;
        }
        // Continues from where the loop above stopped, so stale text from another sheet would be
        // caught in any row left over.
        for (; row <= t.Rows(); ++row) EXPECT_EQ(RowTexts(t, row, 1, k.pageCols), Texts(static_cast<std::size_t>(k.pageCols), "")) << row;
    }
}

TEST_F(ResourceAnnexLayouts, SheetZeroIsRaisedToSheetOne) {
    const std::pair<std::int16_t, int> cases[] = {{40, 3}, {49, 4}, {54, 3}, {51, 2}, {53, 2}, {56, 2}, {57, 2}};
    for (const auto& [code, firstPageRow] : cases) {
        SCOPED_TRACE(code);
        // The number of grid head rows is also the index of the first body row, so one value both
        // builds the heads and names the row that sheet 1 must start with.
        const int firstGrid = firstPageRow == 2 ? 1 : 2;  // one head row, or two
        FillGrid(grid(), 60, 10, std::vector<Texts>(static_cast<std::size_t>(firstGrid), Texts(10, "h")));
        Open(code);
        const ui::PageTable& t = Sheet(0);
        EXPECT_EQ(state.report.CurrentSheet, 1);
        EXPECT_EQ(preview->Text1.Text(), "1");
        EXPECT_EQ(t.Text(firstPageRow, 1), Body(firstGrid, 0));
        EXPECT_EQ(t.Text(firstPageRow, 2), Body(firstGrid, 1));
    }
}

// 附22: the grid of one resource, its last row the total.
void FillResource(ui::Grid& grid, int rows) {
    FillGrid(grid, rows, 7, {{"清单编号", "名称", "单位", "数量", "定额", "用量", "备注"}});
    // Only the name column is overwritten. Column 0 keeps its Body text, which lets the page loops
    // check the total row like any other item.
    grid.SetTextMatrix(rows - 1, 1, "合计用量");
}

TEST_F(ResourceAnnexLayouts, Annex22PagesByThirtyFourItemsWithTheTotalBold) {
    struct Case {
        int rows;
        int pages;
        int totalPage, totalRow;
    };
    // The total counts as an item, so a grid of n rows has n - 1 items, 34 to a page below one
    // head row. With 35 rows the total is item 34 and fills page row 35; with 36 it is item 35 and
    // moves alone to page 2, row 2; with 69 it is item 68, at row 35 of page 2.
    const Case cases[] = {{7, 1, 1, 7}, {35, 1, 1, 35}, {36, 2, 2, 2}, {69, 2, 2, 35}};
    for (const Case& k : cases) {
        SCOPED_TRACE("rows " + std::to_string(k.rows));
        FillResource(grid(), k.rows);
        // Sheets and pages are counted apart here: the report has two sheets, while PageCount,
        // Label1 and the Command1 and Command2 buttons concern the pages within sheet 1.
        state.report.SheetCount = 2;
        window.sheetCountCaption = "共 2 页";
        const ui::PageTable& first = Open(52);
        EXPECT_TRUE(ui.Messages().empty()) << (ui.Messages().empty() ? "" : ui.Messages().front().text);
        EXPECT_EQ(preview->Range.PageCount, k.pages);
        EXPECT_EQ(preview->Label1.Caption(), "1");
        EXPECT_FALSE(preview->Command2.Enabled());
        EXPECT_EQ(preview->Command1.Enabled(), k.pages > 1);
        EXPECT_EQ(preview->Text1.Text(), "1");
        const int lastOnOne = std::min(34, k.rows - 1);
        for (int i = 1; i <= lastOnOne; ++i) ASSERT_EQ(first.Text(i + 1, 1), Body(i, 0)) << i;
        EXPECT_EQ(first.Text(1, 1), "细目编号");
        // Checks each body row of a page, not just the total, so bold that spreads to neighbouring
        // or empty rows fails as well.
        const auto expectTotal = [&](const ui::PageTable& t, int page) {
            for (int r = 2; r <= 35; ++r) {
                const bool total = page == k.totalPage && r == k.totalRow;
                for (int c = 1; c <= 6; ++c) EXPECT_EQ(t.CellFont(r, c).bold, total) << "page " << page << " row " << r << " col " << c;
                if (total) {
                    EXPECT_EQ(t.Text(r, 2), "合计用量");
                }
            }
        };
        expectTotal(first, 1);
        if (k.pages < 2) continue;
        preview->Command1_Click();
        // The table is fetched again after each page turn instead of reusing the earlier
        // reference.
        const ui::PageTable& second = Table();
        EXPECT_EQ(preview->Label1.Caption(), "2");
        EXPECT_TRUE(preview->Command2.Enabled());
        EXPECT_FALSE(preview->Command1.Enabled());
        for (int i = 35; i <= k.rows - 1; ++i) ASSERT_EQ(second.Text(i - 34 + 1, 1), Body(i, 0)) << i;
        // The row after the total must be empty: with 36 grid rows that is page row 3. With 69 it
        // would be row 36, past the end of the table, so the check is left out.
        if (k.rows - 34 + 1 <= 35) {
            EXPECT_EQ(second.Text(k.rows - 34 + 1, 1), "");
        }
        expectTotal(second, 2);
        preview->Command2_Click();
        const ui::PageTable& again = Table();
        // Turning pages must leave the sheet number alone, so it is still 1 after going forward
        // and back.
        EXPECT_EQ(state.report.CurrentSheet, 1);
        EXPECT_EQ(preview->Text1.Text(), "1");
        for (int i = 1; i <= 34; ++i) ASSERT_EQ(again.Text(i + 1, 1), Body(i, 0)) << i;
        EXPECT_TRUE(ui.Messages().empty());
    }
}

TEST_F(ResourceAnnexLayouts, AFailingRendererShowsItsOwnBoxOnceAndTheNextStartsAfresh) {
    struct Case {
        std::int16_t code;
        std::string message, title;
    };
    // The texts are compared exactly, including the full-width or half-width comma and the closing
    // full stop, which differ between tables. Code 52 also has its own box title.
    const Case cases[] = {
        {40, "预览附表13时发生错误,请稍后试试", "问题提示"},
        {49, "预览附表19时发生错误,请稍后试试", "问题提示"},
        {51, "预览主要材料需求数量及单价时发生错误,请稍后试试", "问题提示"},
        {52, "在预览主要工料机用量分析表时出错，请您检查后再试", "出错提示"},
        {53, "预览工料机用量费用汇总表时发生错误,请稍后试试", "问题提示"},
        {54, "预览附表24时发生错误,请稍后试试", "问题提示"},
        {56, "预览工料机单价表时发生错误，请稍后试试。", "问题提示"},
        {57, "预览各章项工料机汇总表时发生错误，请稍后试试。", "问题提示"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        // Too few columns for the table (附24 and 附21 read every one of theirs).
        FillGrid(grid(), 40, 3, {Texts(3, "h"), Texts(3, "h")});
        ui.ClearMessages();
        // The expected box is announced before Open, since the renderer shows it while Open runs.
        ui.ExpectExactMessage(k.message);
        Open(k.code);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, k.message);
        EXPECT_EQ(ui.Messages()[0].title, k.title);
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
        // The next sheet on a sound grid: nothing left of the failure.
        ui.ClearMessages();
        // Ten columns are enough for every table here. The same preview is used again without a
        // second Open, so any state the failure left behind would spoil this drawing.
        FillGrid(grid(), 40, 10, {Texts(10, "h"), Texts(10, "h")});
        const ui::PageTable& t = Sheet(1);
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_FALSE(t.Text(t.HeadRows() + 1, 1).empty());
    }
}

}  // namespace
