// The page layouts of 附08, 附14, 附15 and 附16 (variants 0 to 3) on the page-document model, on fixture grids shaped as their
// builders leave them (heads in row 0, the item in row 1, the analysis lines from row 2): the pages
// of an item and their grid rows, every page starting in page row 4 under the repeated item lines
// and head row, the empty rows of a last page aligned and as high as the others, the item lines with
// their fixed runs of blanks and with empty cells, 附15's heads by variant and its summary lines
// split over two pages, 附16's six forms (item boxes, column orders, Jiangxi form 4's centred names,
// Jiangxi form 3's own footer), the head-row ticks, the fixed widths on both
// papers and the renderers' failure boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "preview/item_annex_renderers.h"
#include "reports/report_table_registry.h"
#include "table_layout_fixture.h"

namespace {

using qftest::Body;
using qftest::FillGrid;
using qftest::RowTexts;
using qftest::Texts;

// One-letter names keep the expected-alignment tables below to one short line per case; L, C and R
// vary only the horizontal side, and each is centred vertically.
constexpr ui::Alignment L = ui::AlignLeftCenter;
constexpr ui::Alignment C = ui::AlignCenterCenter;
constexpr ui::Alignment R = ui::AlignRightCenter;

// Shared set-up for the item tables. Tests fill grid(), set fields of window, call Open(code) and
// read the page table it returns; Next() and Previous() turn pages through the preview's own
// button handlers, after which Table() gives the page now shown.
class ItemAnnexLayouts : public qftest::TableLayoutFixture {
protected:
    // The renderers have to be in the fixture's table before a test opens a report code, so they
    // are registered here rather than in each test.
    ItemAnnexLayouts() {
        preview::RegisterItemAnnexRenderers(renderers);
        window.title = "单价分析表";
    }
    void Next() { preview->Command1_Click(); }
    void Previous() { preview->Command2_Click(); }
    // Gives the first message's text, or "" when no message was raised, so comparing with ""
    // checks that a page was built without a message. The empty test must come first, since
    // front() on an empty list is undefined.
    std::string MessageText() { return ui.Messages().empty() ? "" : ui.Messages().front().text; }
};

// A grid of `rows` rows and 7 columns: the grid's heads, the item row (values as given, the others
// "v" + column) and the analysis lines Body(r, c).
void ItemGrid(ui::Grid& grid, int rows, const Texts& item = {}) {
    // The blanks around the first and last head are deliberate data: 附14 and variant 0 of 附15 are
    // expected to print them as they stand, while variants 1 to 3 of 附15 are expected to show the
    // same heads without them.
    Texts heads = {" 编号 ", "名称", "数量", "单位", "单价", "金额", "备注 "};
    Texts values;
    // Only missing trailing values are filled in; an empty string that was given stays empty,
    // which the empty-cell checks rely on. For example {"203-1-a", "挖土方", "m3", "12.34"} is
    // completed with "v4", "v5" and "v6".
    for (int c = 0; c < 7; ++c)
        values.push_back(c < static_cast<int>(item.size()) ? item[static_cast<std::size_t>(c)] : "v" + std::to_string(c));
    FillGrid(grid, rows, 7, {heads, values});
}

// The rows and alignments of a table's body, page by page.
struct PageCase {
    // Counts the head and item rows too, so a grid has rows - 2 analysis lines. A page takes 32 of
    // them: 34 rows give 32 lines and one page, 35 rows give 33 lines and two.
    int rows;
    int pages;
    // State of the next-page button while page 1 is shown.
    bool nextEnabled;
};

// Chosen around the page limit: exactly full, one line too many, a single line and none at all.
const PageCase kPageCases[] = {
    {34, 1, false},  // 32 lines: one full page
    {35, 2, true},   // one line over: page 2 holds grid row 34 alone
    {3, 1, false},   // one line
    {2, 1, false},   // no line: counted one page, both buttons off
};

struct TableCase {
    std::int16_t code;
    // One alignment per page column; the vector counts from 0 and page columns from 1, hence the c
    // - 1 where it is read.
    std::vector<ui::Alignment> body;
    // Height of page rows 1 and 2, the two item lines; the head row and the body rows are 390 in
    // all three tables.
    ui::Twips itemHeight;
};

// Code 42 has seven columns in this form only while the fixture's starting variant is in force,
// because the test that walks this list does not set window.variant.
const TableCase kTables[] = {
    {28, {C, L, C, R, R, R, R}, 380},
    {41, {C, L, R, C, R, R, R}, 370},
    {42, {C, L, C, R, R, R, R}, 370},  // variant 0
};

// Runs every table against every page case. Page 1 is checked cell by cell; two-page cases then go
// forward, compare the repeated head, and come back.
TEST_F(ItemAnnexLayouts, PagesOfAnItemStartInRowFourUnderTheRepeatedHead) {
    for (const TableCase& t : kTables) {
        for (const PageCase& p : kPageCases) {
            SCOPED_TRACE("code " + std::to_string(t.code) + ", rows " + std::to_string(p.rows));
            ItemGrid(grid(), p.rows);
            const ui::PageTable& t1 = Open(t.code);
            EXPECT_EQ(MessageText(), "");
            EXPECT_EQ(preview->Document().Orientation(), ui::PageOrientation::Portrait);
            // ASSERT instead of EXPECT, because the loops below address cells up to row 35 and
            // column 7; a table of another size ends the test here.
            ASSERT_EQ(t1.Rows(), 35);
            ASSERT_EQ(t1.Cols(), 7);
            EXPECT_EQ(t1.HeadRows(), 3);
            EXPECT_EQ(preview->Range.PageCount, p.pages);
            EXPECT_EQ(preview->Label1.Caption(), "1");
            EXPECT_FALSE(preview->Command2.Enabled());
            EXPECT_EQ(preview->Command1.Enabled(), p.nextEnabled);
            // The texts are copied before the page is turned, so page 2 is compared with what page
            // 1 showed and not with a table read again later.
            std::vector<Texts> head;
            for (int r = 1; r <= 3; ++r) head.push_back(RowTexts(t1, r, 1, 7));
            // Page 1: grid rows 2 to 33 (as far as the grid goes) in page rows 4 to 35.
            for (int r = 4; r <= 35; ++r) {
                // Page row r shows grid row r - 2. With 3 grid rows, page row 4 shows grid row 2
                // and rows 5 to 35 must be empty, yet keep the column alignments and the 390
                // height.
                const int i = r - 2;
                for (int c = 1; c <= 7; ++c) {
                    EXPECT_EQ(t1.Text(r, c), i < p.rows ? Body(i, c - 1) : "") << r << "," << c;
                    EXPECT_EQ(t1.CellAlign(r, c), t.body[static_cast<std::size_t>(c - 1)]) << r << "," << c;
                }
                EXPECT_EQ(t1.RowHeight(r), 390);
            }
            EXPECT_EQ(t1.RowHeight(1), t.itemHeight);
            EXPECT_EQ(t1.RowHeight(2), t.itemHeight);
            EXPECT_EQ(t1.RowHeight(3), 390);
            // One-page cases end here, since their next button is disabled.
            if (p.pages < 2) continue;
            Next();
            const ui::PageTable& t2 = Table();
            EXPECT_EQ(preview->Label1.Caption(), "2");
            EXPECT_TRUE(preview->Command2.Enabled());
            EXPECT_FALSE(preview->Command1.Enabled());
            for (int r = 1; r <= 3; ++r) EXPECT_EQ(RowTexts(t2, r, 1, 7), head[static_cast<std::size_t>(r - 1)]) << r;
            // Page 1 ends with grid row 33 in page row 35, so grid row 34 must open page 2,
            // neither repeated nor skipped.
            EXPECT_EQ(RowTexts(t2, 4, 1, 7),
                      (Texts{Body(34, 0), Body(34, 1), Body(34, 2), Body(34, 3), Body(34, 4), Body(34, 5), Body(34, 6)}));
            for (int r = 5; r <= 35; ++r) {
                EXPECT_EQ(RowTexts(t2, r, 1, 7), Texts(7, "")) << r;
                for (int c = 1; c <= 7; ++c)
                    EXPECT_EQ(t2.CellAlign(r, c), t.body[static_cast<std::size_t>(c - 1)]) << r << "," << c;
                EXPECT_EQ(t2.RowHeight(r), 390);
            }
            // Going back must rebuild page 1: its last row again shows grid row 33, where page 2
            // had an empty row.
            Previous();
            EXPECT_EQ(Table().Text(35, 2), Body(33, 1));
        }
    }
}

// In this table the item row is read as number, name, unit, quantity, price. The blanks typed
// around the name must survive into the printed line.
TEST_F(ItemAnnexLayouts, Annex08ItemLinesFixedHeadsAndWidths) {
    ItemGrid(grid(), 10, {"101-1", " 清理与掘除 ", "m2", "1250.5", "3.21"});
    const ui::PageTable& t = Open(28);
    // The gaps are runs of fixed length, 22 blanks in the first line and 29 in the second, and are
    // not adjusted to the length of the values.
    const std::string b22(22, ' ');
    EXPECT_EQ(t.Text(1, 1), "清单编号：101-1" + b22 + "单位：m2" + b22 + "数量：1250.5");
    EXPECT_EQ(t.Cell(1, 1).colSpan, 7);
    EXPECT_EQ(t.CellAlign(1, 1), L);
    EXPECT_EQ(t.Text(2, 1), "分项名称： 清理与掘除 " + std::string(29, ' ') + "单价：3.21");
    EXPECT_EQ(t.Cell(2, 1).colSpan, 7);
    EXPECT_EQ(t.CellAlign(2, 1), L);
    // These heads belong to the table itself: the fixture's grid heads, such as " 编号 ", must not
    // show here.
    EXPECT_EQ(RowTexts(t, 3, 1, 7), (Texts{"代号", "工料机名称", "单位", "数  量", "单  价", "合价（元）", "备  注"}));
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(t.CellAlign(3, c), C) << c;
    // Empty unit and quantity: the labels run straight into the blanks.
    ItemGrid(grid(), 10, {"101-1", "清理", "", "", ""});
    const ui::PageTable& e = Open(28);
    EXPECT_EQ(e.Text(1, 1), "清单编号：101-1" + b22 + "单位：" + b22 + "数量：");
    EXPECT_EQ(e.Text(2, 1), "分项名称：清理" + std::string(29, ' ') + "单价：");
    // The English tick changes nothing.
    window.english = true;
    EXPECT_EQ(RowTexts(Open(28), 3, 1, 2), (Texts{"代号", "工料机名称"}));
}

// Here the item row holds the quantity before the unit, the reverse of 附08, while the printed box
// still names the unit first.
TEST_F(ItemAnnexLayouts, Annex14ItemCellsAndUntrimmedGridHeads) {
    ItemGrid(grid(), 10, {"203-1-a", "挖土方", "1250.5", "m3", "12.34", "15431.17"});
    const ui::PageTable& t = Open(41);
    EXPECT_EQ(RowTexts(t, 1, 1, 4), (Texts{"项目号", "203-1-a", "名称", "挖土方"}));
    EXPECT_EQ(t.Cell(1, 4).colSpan, 4);
    EXPECT_EQ(t.Text(2, 1), "单位：m3        数量：1250.5");
    EXPECT_EQ(t.Cell(2, 1).colSpan, 3);
    EXPECT_EQ(RowTexts(t, 2, 4, 7), (Texts{"单价", "12.34", "总价", "15431.17"}));
    // The loop also covers cells hidden under a span, so the alignment has to be set on the whole
    // row and not only on the visible boxes.
    for (int r = 1; r <= 3; ++r)
        for (int c : {1, 2, 3, 4, 5, 6, 7}) EXPECT_EQ(t.CellAlign(r, c), C) << r << "," << c;
    EXPECT_EQ(RowTexts(t, 3, 1, 7), (Texts{" 编号 ", "名称", "数量", "单位", "单价", "金额", "备注 "}));
    ItemGrid(grid(), 10, {"203-1-a", "挖土方", "1250.5", "", "12.34", "15431.17"});
    EXPECT_EQ(Open(41).Text(2, 1), "单位：        数量：1250.5");
}

// The item row is read as number, name, unit, price. The box after 说明 stays empty although the
// fixture put "v6" in the item row's last column.
TEST_F(ItemAnnexLayouts, Annex15VariantZeroItemHead) {
    window.variant = "0   默认单价分析表";
    ItemGrid(grid(), 10, {"203-1-a", "挖土方", "m3", "12.34"});
    const ui::PageTable& t = Open(42);
    EXPECT_EQ(RowTexts(t, 1, 1, 7), (Texts{"编号", "203-1-a", "", "单位", "m3", "单价", "12.34"}));
    EXPECT_EQ(t.Cell(1, 2).colSpan, 2);
    EXPECT_EQ(RowTexts(t, 2, 1, 5), (Texts{"名称", "挖土方", "", "说明", ""}));
    EXPECT_EQ(t.Cell(2, 2).colSpan, 2);
    EXPECT_EQ(t.Cell(2, 5).colSpan, 3);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 7; ++c) EXPECT_EQ(t.CellAlign(r, c), C) << r << "," << c;
    EXPECT_EQ(RowTexts(t, 3, 1, 7), (Texts{" 编号 ", "名称", "数量", "单位", "单价", "金额", "备注 "}));
    // With 10 grid rows, page row 10 is grid row 8, the middle one of the last three rows, which
    // variants 1 to 3 would treat as summary lines.
    EXPECT_EQ(t.Cell(10, 3).colSpan, 1);  // variant 0 has no summary lines
    EXPECT_EQ(t.CellAlign(35, 3), C);
}

// Variants 1 to 3 on a grid of 35 rows: the summary lines are grid rows 32 and 33 (page 1, rows 34
// and 35) and 34 (page 2, row 4).
TEST_F(ItemAnnexLayouts, Annex15VariantsOneToThreeHideTheItemRowsAndSpanTheSummaryLines) {
    const std::string variants[] = {"1   黑中单价分析表", "2   黑英单价分析表", "3   黑中单价分析表2"};
    for (const std::string& v : variants) {
        SCOPED_TRACE(v);
        window.variant = v;
        // Variants 1 and 3 left-align column 3 of page row 35; variant 2 leaves it centred.
        const bool row35Left = v[0] != '2';
        ItemGrid(grid(), 35);
        const ui::PageTable& t1 = Open(42);
        EXPECT_EQ(MessageText(), "");
        // The item rows are kept but emptied and given height 0, so the head remains page row 3
        // and the analysis lines still start in page row 4.
        EXPECT_EQ(RowTexts(t1, 1, 1, 7), Texts(7, ""));
        EXPECT_EQ(RowTexts(t1, 2, 1, 7), Texts(7, ""));
        EXPECT_EQ(t1.RowHeight(1), 0);
        EXPECT_EQ(t1.RowHeight(2), 0);
        EXPECT_EQ(t1.RowHeight(3), 420);
        EXPECT_EQ(RowTexts(t1, 3, 1, 7), (Texts{"编号", "名称", "数量", "单位", "单价", "金额", "备注"}));
        for (int r = 4; r <= 33; ++r) EXPECT_EQ(t1.Cell(r, 3).colSpan, 1) << r;
        // The cell in column 3 covers columns 3 to 5 and shows grid column 2; the row offset is
        // the usual two, so page row 34 is grid row 32.
        for (int r : {34, 35}) {
            EXPECT_EQ(t1.Cell(r, 3).colSpan, 3) << r;
            EXPECT_EQ(t1.Text(r, 3), Body(r - 2, 2));
        }
        EXPECT_EQ(t1.CellAlign(34, 3), C);
        // The left alignment belongs to page row 35 and not to the summary line: page 2 has it
        // too, checked below, where that row is empty.
        EXPECT_EQ(t1.CellAlign(35, 3), row35Left ? L : C);
        Next();
        const ui::PageTable& t2 = Table();
        EXPECT_EQ(t2.Text(4, 3), Body(34, 2));
        // The last summary line falls over to page 2 and must keep its span there, while the empty
        // row after it goes back to single cells.
        EXPECT_EQ(t2.Cell(4, 3).colSpan, 3);
        EXPECT_EQ(t2.Cell(5, 3).colSpan, 1);
        EXPECT_EQ(t2.CellAlign(35, 3), row35Left ? L : C);
        EXPECT_EQ(t2.RowHeight(35), 390);
    }
}

// Each table's widths add up to 10000 and must be the same on A4 and A3. The shading and bold
// ticks must reach the two item lines as well as the head row.
TEST_F(ItemAnnexLayouts, HeadRowTicksCoverTheItemLinesAndWidthsStayOnA3) {
    const std::vector<ui::Twips> widths28 = {900, 3500, 700, 1300, 1100, 1500, 1000};
    const std::vector<ui::Twips> widths41 = {900, 3500, 1300, 700, 1100, 1200, 1300};
    const std::vector<ui::Twips> widths42 = {900, 3400, 900, 1000, 1300, 1300, 1200};
    for (bool a3 : {false, true}) {
        for (std::int16_t code : {std::int16_t{28}, std::int16_t{41}, std::int16_t{42}}) {
            SCOPED_TRACE(std::to_string(code) + (a3 ? " A3" : " A4"));
            Paper(a3);
            window.headerShade = true;
            window.headerBold = true;
            ItemGrid(grid(), 12);
            const ui::PageTable& t = Open(code);
            const std::vector<ui::Twips>& widths = code == 28 ? widths28 : code == 41 ? widths41 : widths42;
            ui::Twips total = 0;
            for (int c = 1; c <= 7; ++c) {
                EXPECT_EQ(t.ColWidth(c), widths[static_cast<std::size_t>(c - 1)]) << c;
                total += t.ColWidth(c);
            }
            EXPECT_EQ(total, 10000);
            // Twelve grid rows end in page row 13, so row 20 is an empty one and shows that the
            // fill rows keep their height on both papers.
            EXPECT_EQ(t.RowHeight(20), 390);
            // Row 4 is included as the first row that must have neither shading nor bold.
            for (int r = 1; r <= 4; ++r)
                for (int c = 1; c <= 7; ++c) {
                    const ui::PageCell& cell = t.Cell(r, c);
                    EXPECT_EQ(cell.backColor.has_value(), r <= 3) << r << "," << c;
                    // The colour is read only when present, so a missing one is reported by the
                    // check above instead of reading an empty optional.
                    if (cell.backColor) { EXPECT_EQ(*cell.backColor, qftest::kLayoutShade); }
                    EXPECT_EQ(t.CellFont(r, c).bold, r <= 3) << r << "," << c;
                }
            if (code != 28) { EXPECT_EQ(preview->Document().Blocks().front().run->font.size, 18); }
        }
    }
}

// ---- 附16, variants 0 to 3 ----

struct Annex16Case {
    // Both the leading digit and the wording matter: three of the forms below start with "1" and
    // differ only in the text after it.
    std::string variant;
    // Entry j is the page column that shows grid column j. In {1, 2, 6, 4, 5, 7, 8} grid column 2
    // moves to page column 6, behind grid columns 3 and 4. Page column 3 never appears, because
    // the name in column 2 spans it.
    std::vector<int> toPage;  // page column of grid columns 0 to 6
    // Alignments of page columns 4 and 5 and of the name. They follow the column order: the unit
    // is centred and the figure beside it right-aligned, so C, R becomes R, C when the quantity
    // comes before the unit.
    ui::Alignment col4, col5, name;
    // bodyHeight applies to page rows 4 to 35; a rowTwo of 0 means the form hides its second item
    // line.
    ui::Twips bodyHeight, rowTwo;
    std::vector<ui::Twips> widths;
};

// Like the other two width lists below, these add up to 10000.
const std::vector<ui::Twips> kWidths16 = {900, 900, 2700, 1000, 1000, 1100, 1200, 1200};
// Forms 2 and 3 of Jiangxi differ here only in the body height, 390 against 370.
const Annex16Case kForms16[] = {
    {"0   默认单价分析表", {1, 2, 6, 4, 5, 7, 8}, C, R, L, 390, 370, kWidths16},
    {"1   江西单价分析表格式2", {1, 2, 4, 5, 6, 7, 8}, R, C, L, 390, 0, kWidths16},
    {"1   江西单价分析表格式3", {1, 2, 4, 5, 6, 7, 8}, R, C, L, 370, 0, kWidths16},
    // No "三" line in the fixture: every name centred.
    {"1   江西单价分析表格式4", {1, 2, 4, 5, 6, 7, 8}, R, C, C, 390, 0, {1550, 900, 2200, 950, 800, 1300, 1200, 1100}},
    {"2   湖北单价分析表", {1, 2, 6, 4, 5, 7, 8}, C, R, L, 390, 370, {900, 2600, 1000, 1000, 1000, 1100, 1200, 1200}},
    {"3   变体单价分析表", {1, 2, 4, 5, 6, 7, 8}, R, C, L, 390, 0, kWidths16},
};

// Grid row i as the page prints it in page row r: the grid's columns in the form's page columns.
void ExpectLine16(const ui::PageTable& t, int r, int i, const Annex16Case& f) {
    // A negative i stands for an empty row of the page: the texts must be "", while alignment,
    // span and height are checked as for a filled row.
    for (int j = 0; j < 7; ++j)
        EXPECT_EQ(t.Text(r, f.toPage[static_cast<std::size_t>(j)]), i < 0 ? "" : Body(i, j)) << r << "," << j;
    EXPECT_EQ(t.Text(r, 3), "") << r;  // under the name's span
    // Page column 3 is expected left-aligned even when the name spanning it is centred, as in
    // Jiangxi form 4.
    const ui::Alignment align[] = {C, f.name, L, f.col4, f.col5, R, R, R};
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(t.CellAlign(r, c), align[c - 1]) << r << "," << c;
    EXPECT_EQ(t.Cell(r, 2).colSpan, 2) << r;
    EXPECT_EQ(t.RowHeight(r), f.bodyHeight) << r;
}

TEST_F(ItemAnnexLayouts, Annex16FormsPageTheirLinesInTheirColumnOrder) {
    for (const Annex16Case& f : kForms16) {
        for (const PageCase& p : kPageCases) {
            SCOPED_TRACE(f.variant + ", rows " + std::to_string(p.rows));
            window.variant = f.variant;
            ItemGrid(grid(), p.rows);
            const ui::PageTable& t1 = Open(43);
            EXPECT_EQ(MessageText(), "");
            EXPECT_EQ(preview->Document().Orientation(), ui::PageOrientation::Portrait);
            ASSERT_EQ(t1.Rows(), 35);
            ASSERT_EQ(t1.Cols(), 8);
            EXPECT_EQ(preview->Range.PageCount, p.pages);
            EXPECT_FALSE(preview->Command2.Enabled());
            EXPECT_EQ(preview->Command1.Enabled(), p.nextEnabled);
            for (int c = 1; c <= 8; ++c) EXPECT_EQ(t1.ColWidth(c), f.widths[static_cast<std::size_t>(c - 1)]) << c;
            EXPECT_EQ(t1.RowHeight(1), 370);
            EXPECT_EQ(t1.RowHeight(2), f.rowTwo);
            // The head row stays at 390 even in Jiangxi form 3, whose body rows are 370.
            EXPECT_EQ(t1.RowHeight(3), 390);
            EXPECT_EQ(t1.Cell(3, 2).colSpan, 2);
            // Rows past the end of the grid are passed as -1. With 3 grid rows only page row 4
            // gets a line, grid row 2, and the other 31 are checked as empty.
            for (int r = 4; r <= 35; ++r) ExpectLine16(t1, r, r - 2 < p.rows ? r - 2 : -1, f);
            if (p.pages < 2) continue;
            std::vector<Texts> head;
            for (int r = 1; r <= 3; ++r) head.push_back(RowTexts(t1, r, 1, 8));
            Next();
            const ui::PageTable& t2 = Table();
            for (int r = 1; r <= 3; ++r) EXPECT_EQ(RowTexts(t2, r, 1, 8), head[static_cast<std::size_t>(r - 1)]) << r;
            ExpectLine16(t2, 4, 34, f);
            for (int r = 5; r <= 35; ++r) ExpectLine16(t2, r, -1, f);
        }
    }
}

// Checks the item boxes above the table and the head row, which change with the form, using one
// item row for all of them.
TEST_F(ItemAnnexLayouts, Annex16ItemBoxesAndHeadsByForm) {
    struct Case {
        std::string variant;
        Texts row1, row2, row3;
        // Indexed by page column, with a 1 in the columns a wider box covers. Every entry must be
        // at least 1, because the loop below steps by it.
        std::vector<int> row1Spans;
        std::vector<ui::Alignment> row1Align;
    };
    const Texts defaultHeads = {"序号", "项目名称", "", "单位", "单价", "数量", "合价", "备注"};
    const Texts jiangxiHeads = {"代号", "项目名称", "", "数量", "单位", "单价", "合价(元)", "备注"};
    const Case cases[] = {
        {"0   默认单价分析表", {"细目编号", "", "203-1", "单位", "m3", "单价", "12.34", ""},
         {"细目名称", "", "挖土方", "说明", "见图", "", "", ""}, defaultHeads, {2, 1, 1, 1, 1, 1, 2, 1},
         {C, C, C, C, C, C, C, L}},
        {"1   江西单价分析表格式2", {"工程或费用名称：", "", "挖土方", "", "综合单价(元)：", "", "12.34", ""},
         Texts(8, ""), jiangxiHeads, {2, 1, 2, 1, 2, 1, 2, 1}, {C, C, L, L, C, C, L, L}},
        {"3   变体单价分析表", {"工程或费用名称：", "", "挖土方", "", "综合单价：", "", "12.34", ""}, Texts(8, ""),
         jiangxiHeads, {2, 1, 2, 1, 2, 1, 2, 1}, {C, C, L, L, C, C, L, L}},
        {"1   江西单价分析表格式4", {"工程或费用名称：", "挖土方", "", "", "", "综合单价(元)", "12.34", ""},
         Texts(8, ""), {"代号", "项目名称", "", "数量", "单位", "单价", "合计(元)", "备注"}, {1, 4, 1, 1, 1, 1, 2, 1},
         {C, L, L, L, C, C, L, L}},
        {"2   湖北单价分析表", {"细目编号", "203-1", "定额编号", "见图", "单位", "m3", "单价", "12.34"},
         {"细目名称", "挖土方", "", "", "", "说明", "", ""}, defaultHeads, {1, 1, 1, 1, 1, 1, 1, 1},
         {C, C, C, C, C, C, C, C}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.variant);
        window.variant = k.variant;
        // "v2" and "v5" mark item columns that no expected box contains, so a form that reads the
        // wrong column shows up in the text comparison.
        ItemGrid(grid(), 10, {"203-1", "挖土方", "v2", "m3", "12.34", "v5", "见图"});
        const ui::PageTable& t = Open(43);
        EXPECT_EQ(RowTexts(t, 1, 1, 8), k.row1);
        EXPECT_EQ(RowTexts(t, 2, 1, 8), k.row2);
        EXPECT_EQ(RowTexts(t, 3, 1, 8), k.row3);
        // Visits only the first column of each box: spans {1, 4, 1, 1, 1, 1, 2, 1} lead through
        // columns 1, 2, 6 and 7.
        for (int c = 1; c <= 8; c += k.row1Spans[static_cast<std::size_t>(c - 1)])
            EXPECT_EQ(t.Cell(1, c).colSpan, k.row1Spans[static_cast<std::size_t>(c - 1)]) << c;
        for (int c = 1; c <= 8; ++c) EXPECT_EQ(t.CellAlign(3, c), C) << c;
        for (int c = 1; c <= 8; ++c) {
            // Skips only the second half of a two-column box; column 3, under the four-column box
            // of Jiangxi form 4, is still compared.
            if (t.Cell(1, c).colSpan == 1 && c > 1 && t.Cell(1, c - 1).colSpan == 2) continue;  // covered
            EXPECT_EQ(t.CellAlign(1, c), k.row1Align[static_cast<std::size_t>(c - 1)]) << c;
        }
    }
    window.variant = "0   默认单价分析表";
    ItemGrid(grid(), 10, {"203-1", "挖土方", "v2", "m3", "12.34", "v5", "见图"});
    const ui::PageTable& d = Open(43);
    EXPECT_EQ(d.Cell(2, 5).colSpan, 4);
    // Column 8 lies under the span that starts in column 5 and keeps its column's own alignment.
    EXPECT_EQ(d.CellAlign(2, 8), d.ColAlign(8));
}

// Jiangxi form 4 on a grid of 40 rows whose "三" line is grid row 20 (page row 22): names centred
// above it on page 1, left from it on; page 2 has no "三" line and centres every name.
TEST_F(ItemAnnexLayouts, Annex16JiangxiFormFourCentresNamesUpToTheThirdSectionOnEachPage) {
    window.variant = "1   江西单价分析表格式4";
    ItemGrid(grid(), 40);
    // Written after ItemGrid, which fills this cell itself. The blanks around the mark show that
    // it must be recognised with padding.
    grid().SetTextMatrix(20, 0, " 三 ");
    const ui::PageTable& t1 = Open(43);
    // Grid row 20 is page row 22, and the section line itself is already left-aligned.
    for (int r = 4; r <= 35; ++r) EXPECT_EQ(t1.CellAlign(r, 2), r < 22 ? C : L) << r;
    Next();
    const ui::PageTable& t2 = Table();
    // Page 2 holds grid rows 34 to 39 in page rows 4 to 9; the search for the mark starts afresh
    // on each page, and the empty rows are centred too.
    for (int r = 4; r <= 35; ++r) EXPECT_EQ(t2.CellAlign(r, 2), C) << r;
}

TEST_F(ItemAnnexLayouts, Annex16JiangxiFormThreeOwnFooterOnlyWithTheFooterTick) {
    std::vector<std::string> paragraphs;
    // Collects the texts of the blocks that carry a run, in document order, and skips the rest. It
    // clears the list first, so each call describes only the current preview.
    auto texts = [&] {
        paragraphs.clear();
        for (const ui::PageBlock& block : preview->Document().Blocks())
            if (block.run) paragraphs.push_back(block.run->text);
    };
    window.setup = qftest::DefaultPageSetup();
    window.signOff = {" 编制：张三 ", "复核：李四"};
    state.report.SheetCount = 12;
    window.variant = "1   江西单价分析表格式3";
    ItemGrid(grid(), 10);
    for (bool footer : {true, false}) {
        SCOPED_TRACE(footer);
        window.setup.footer = footer;
        // The sheet number must be in the state before LoadForm, as the footer prints it; the
        // preview is therefore built by hand here with sheet 7 of 12.
        state.report.CurrentReportTable = 43;
        state.report.CurrentSheet = 7;
        preview = std::make_unique<preview::frmdyyl>(app, window, renderers);
        preview->LoadForm();
        texts();
        ASSERT_GE(paragraphs.size(), 1u);
        // The sign-off texts appear without their outer blanks, followed by fixed runs of 36 and
        // 28 blanks.
        const std::vector<std::string> footerTexts = {"\r\n",
                                                       "编制：张三" + std::string(36, ' '),
                                                       "\r\n",
                                                       "  第7页     共12页    标表04-6",
                                                       "\r\n",
                                                       "复核：李四" + std::string(28, ' ')};
        // The size is tested first so that end() - 6 is never formed on a shorter list.
        const bool hasOwn = paragraphs.size() >= 6 &&
                            std::vector<std::string>(paragraphs.end() - 6, paragraphs.end()) == footerTexts;
        EXPECT_EQ(hasOwn, footer);
        for (const std::string& text : paragraphs) {
            // The search text has a single blank between the two parts; the form's own footer has
            // a longer run there and so does not match.
            EXPECT_EQ(text.find("第7页 共"), std::string::npos) << text;  // never the common footer
            if (!footer) { EXPECT_EQ(text.find("编制：张三"), std::string::npos) << text; }
        }
    }
    // The default form keeps the common footer.
    window.setup.footer = true;
    window.variant = "0   默认单价分析表";
    preview = std::make_unique<preview::frmdyyl>(app, window, renderers);
    preview->LoadForm();
    texts();
    bool common = false;
    // Whole-text equality tells the two footers apart: the form's own paragraph carries 36
    // trailing blanks and would not be equal.
    for (const std::string& text : paragraphs) common = common || text == "编制：张三";
    EXPECT_TRUE(common);
}

// The Hubei form has its own width list, with 2600 for column 2, and A3 must not stretch it.
TEST_F(ItemAnnexLayouts, Annex16OnA3KeepsItsWidthsHeightsAndTitleSize) {
    window.variant = "2   湖北单价分析表";
    ItemGrid(grid(), 10);
    Paper(true);
    const ui::PageTable& t = Open(43);
    ui::Twips total = 0;
    for (int c = 1; c <= 8; ++c) total += t.ColWidth(c);
    EXPECT_EQ(total, 10000);
    EXPECT_EQ(t.ColWidth(2), 2600);
    EXPECT_EQ(t.RowHeight(10), 390);
    EXPECT_EQ(preview->Document().Blocks().front().run->font.size, 18);
}

// Uses a registry and a renderer table of its own, so nothing the fixture registered can make the
// lookups succeed.
TEST_F(ItemAnnexLayouts, RenderersAreNamedInTheReportTableRegistry) {
    reports::ReportTableRegistry registry;
    preview::SheetRendererTable table;
    preview::RegisterItemAnnexRenderers(table, registry);
    for (const char* name :
         {"ylbg28", "ylbg281", "ylbg41", "ylbg411", "ylbg42", "ylbg421", "ylbg43", "ylbg431", "ylbg432"})
        EXPECT_NE(registry.Renderer(name), nullptr) << name;
    // Variants 4 to 7 share the entry and have a page renderer of their own.
    using Routine = void (*)(preview::frmdyyl&);
    for (int variant = 0; variant <= 7; ++variant) {
        const preview::RendererEntry* entry = table.Find(43, variant);
        ASSERT_NE(entry, nullptr) << variant;
        // target() gives null unless the stored callable is exactly a plain function pointer of
        // type Routine, so this must hold before the pointer is read below.
        ASSERT_NE(entry->itemPage.target<Routine>(), nullptr) << variant;
        EXPECT_EQ(*entry->itemPage.target<Routine>(), variant <= 3 ? &preview::ylbg431 : &preview::ylbg432) << variant;
    }
    // Variant 7 is the last one the entry covers; 8 must find nothing.
    EXPECT_EQ(table.Find(43, 8), nullptr);
}

}  // namespace
