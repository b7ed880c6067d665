// The page layouts of 附17, 附18, 附28 and 附32 on the page-document model, on fixture grids shaped as
// their builders leave them: the pages of a sheet and their grid rows, the head rows repeated with the
// items' values, the summary line's groups and the empty cell below it on the last page, the body and
// variant alignments, the category column, 附28's item line, column window and summary row, the sizes
// on both papers, and the category blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/frmzhuct.h"
#include "core/sheet_columns.h"
#include "reports/resource_blocks.h"
#include "table_layout_fixture.h"

namespace {

using qftest::Body;
using qftest::FillGrid;
using qftest::RowTexts;
using qftest::Texts;

constexpr ui::Alignment L = ui::AlignLeftCenter;
constexpr ui::Alignment C = ui::AlignCenterCenter;
constexpr ui::Alignment R = ui::AlignRightCenter;

// The papers differ by the factor 1.4142, rounded to the nearest twip, so an expected A3 size can
// be given by its A4 value: 256 becomes 362 (256 × 1.4142 = 362.04).
ui::Twips A3(ui::Twips a4) { return static_cast<ui::Twips>(std::lround(a4 * 1.4142)); }

// Joins the texts of the blocks in document order and passes over blocks without a run. Because
// the order is kept, positions found in the result tell which of two texts stands first.
std::string DocText(const ui::PageDocument& doc) {
    std::string text;
    for (const ui::PageBlock& block : doc.Blocks())
        if (block.run) text += block.run->text;
    return text;
}

// A matrix grid of 附18 (18 columns) or 附32 (15): head rows 0 to 5 with the item values of each
// group in its first column, resource lines with the codes given, fee lines and the summary line.
void MatrixGrid(ui::Grid& grid, int rows, int cols, const std::vector<std::string>& codes = {}) {
    // Labels, column heads and item values all carry a blank on each side, so the tests can tell
    // the texts a page trims from those it prints as they stand.
    std::vector<Texts> heads;
    // Four leading columns, three for each group and two for the total: 4 + 4 × 3 + 2 = 18 or 4 +
    // 3 × 3 + 2 = 15.
    const int groups = cols == 18 ? 4 : 3;
    for (int r = 0; r <= 5; ++r) {
        Texts row(static_cast<std::size_t>(cols), r == 5 ? " 列头 " : " 标签 ");
        row[0] = "代\r\n\r\n\r\n号";
        for (int g = 0; g < groups; ++g)
            row[static_cast<std::size_t>(4 + 3 * g)] = r == 5 ? " 列头 " : " 值" + std::to_string(g) + std::to_string(r) + " ";
        heads.push_back(row);
    }
    FillGrid(grid, rows, cols, heads);
    // The codes replace column 0 from the first body row, grid row 6. The summary line is written
    // afterwards and takes the last row, so a code list has to end before it.
    for (std::size_t i = 0; i < codes.size(); ++i) grid.SetTextMatrix(6 + static_cast<int>(i), 0, codes[i]);
    for (int c = 0; c < cols; ++c) grid.SetTextMatrix(rows - 1, c, "汇总" + std::to_string(c));
}

class MatrixAnnexLayouts : public qftest::TableLayoutFixture {
protected:
    MatrixAnnexLayouts() {
        window.title = "分项工程单价分析表";
        // The header lines of 附18 and 附32 read the 项's row of the project sheet.
        app.Main().VSFlexGrid1.SetCols(26);
        app.Main().VSFlexGrid1.SetRows(1);
    }
    void Next() { preview->Command1_Click(); }
    // Comparing this text with "" makes a failed check show what the message said, where a count
    // would give only a number.
    std::string MessageText() { return ui.Messages().empty() ? "" : ui.Messages().front().text; }
};

// ---- 附18 ----

TEST_F(MatrixAnnexLayouts, Annex18TwoPagesSummaryGroupsEmptyCellAndRepeatedHead) {
    window.variant = "0   默认单价分析表";
    // Six head rows and 31 body rows fill the 37 rows of a page. With 38 grid rows the last one,
    // the summary line, is alone on page 2.
    MatrixGrid(grid(), 38, 18);
    const ui::PageTable& t1 = Open(48);
    EXPECT_EQ(MessageText(), "");
    EXPECT_EQ(preview->Document().Orientation(), ui::PageOrientation::Landscape);
    EXPECT_EQ(preview->Range.PageCount, 2);
    EXPECT_EQ(preview->Label1.Caption(), "1");
    EXPECT_FALSE(preview->Command2.Enabled());
    EXPECT_TRUE(preview->Command1.Enabled());
    ASSERT_EQ(t1.Rows(), 37);
    ASSERT_EQ(t1.Cols(), 18);
    // Page 1: grid rows 6 to 36 in page rows 7 to 37, all body-aligned.
    for (int r = 7; r <= 37; ++r) {
        // The head takes as many rows on the page as in the grid, so page row r shows grid row r −
        // 1 and page column c shows grid column c − 1.
        EXPECT_EQ(t1.Text(r, 1), Body(r - 1, 0));
        EXPECT_EQ(t1.Text(r, 18), Body(r - 1, 17));
        EXPECT_EQ(t1.CellAlign(r, 1), C);
        EXPECT_EQ(t1.CellAlign(r, 2), L);
        EXPECT_EQ(t1.CellAlign(r, 3), C);
        for (int c = 4; c <= 18; ++c) EXPECT_EQ(t1.CellAlign(r, c), R) << r << "," << c;
    }
    // Row 37 holds an ordinary line here, grid row 36. It must not get the summary's groups merely
    // for being the last row of the page.
    EXPECT_EQ(t1.Cell(37, 1).colSpan, 1);
    // The head: corner over six rows untrimmed, labels trimmed over three columns, item values
    // untrimmed, 合计 over five rows and two columns, row 6 trimmed.
    EXPECT_EQ(t1.Text(1, 1), "代\r\n\r\n\r\n号");
    EXPECT_EQ(t1.Cell(1, 1).rowSpan, 6);
    EXPECT_EQ(t1.Text(1, 2), "标签");
    EXPECT_EQ(t1.Cell(3, 2).colSpan, 3);
    EXPECT_EQ(t1.Text(2, 5), " 值01 ");
    EXPECT_EQ(t1.Text(5, 14), " 值34 ");
    EXPECT_EQ(t1.Cell(4, 11).colSpan, 3);
    EXPECT_EQ(t1.Text(1, 17), "合      计");
    EXPECT_EQ(t1.Cell(1, 17).rowSpan, 5);
    EXPECT_EQ(t1.Cell(1, 17).colSpan, 2);
    EXPECT_EQ(t1.Text(6, 2), "列头");
    // The head texts are copied before the page turns, so the later comparison does not read the
    // first page through t1.
    std::vector<Texts> head1;
    for (int r = 1; r <= 6; ++r) head1.push_back(RowTexts(t1, r, 1, 18));

    Next();
    const ui::PageTable& t2 = Table();
    EXPECT_EQ(preview->Label1.Caption(), "2");
    EXPECT_EQ(t2.Text(7, 1), "汇总0");
    EXPECT_EQ(t2.Text(7, 4), "汇总3");
    // Six groups of three columns cover all 18 columns. Each group prints the text of its first
    // column, hence 汇总0 in column 1 and 汇总3 in column 4.
    for (int c : {1, 4, 7, 10, 13, 16}) {
        EXPECT_EQ(t2.Cell(7, c).colSpan, 3) << c;
        EXPECT_EQ(t2.CellAlign(7, c), C) << c;
    }
    // The summary is in row 7, so rows 8 to 37, thirty of them, are joined into one cell across
    // the whole width.
    EXPECT_EQ(t2.Cell(8, 1).colSpan, 18);
    EXPECT_EQ(t2.Cell(8, 1).rowSpan, 30);
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(RowTexts(t2, r, 1, 18), head1[static_cast<std::size_t>(r - 1)]) << r;
}

TEST_F(MatrixAnnexLayouts, Annex18SizesOnBothPapersAndVariantFourAtSixteenColumns) {
    // With 37 grid rows the summary line ends exactly on the last page row, the largest sheet that
    // still fits one page.
    MatrixGrid(grid(), 37, 18);
    window.variant = "0   默认单价分析表";
    Paper(true);
    const ui::PageTable& a3 = Open(48);
    EXPECT_EQ(a3.ColWidth(2), 2881);  // 2037 × 1.4142 = 2880.7
    EXPECT_EQ(a3.RowHeight(20), A3(256));
    EXPECT_EQ(preview->Document().Blocks().front().run->font.size, 22);
    Paper(false);
    const ui::PageTable& a4 = Open(48);
    ui::Twips total = 0;
    for (int c = 1; c <= 18; ++c) total += a4.ColWidth(c);
    EXPECT_EQ(total, 15018);
    EXPECT_EQ(preview->Document().Blocks().front().run->font.size, 16);
    // One page: the summary line is page row 37, nothing joined below it.
    EXPECT_EQ(a4.Text(37, 1), "汇总0");
    EXPECT_EQ(a4.Cell(37, 1).colSpan, 3);

    window.variant = "4   变体单价分析表(4-3)";
    // The grid keeps its 18 columns; the leading 4 in the variant's name alone makes the page
    // leave out the two total columns, 18 − 2 = 16. The 38th row puts the summary on page 2, where
    // the empty cell can be checked too.
    MatrixGrid(grid(), 38, 18);
    const ui::PageTable& v4 = Open(48);
    ASSERT_EQ(v4.Cols(), 16);
    const ui::Twips narrow[] = {540, 2330, 567, 880, 810, 860, 1030, 810, 860, 1030, 810, 860, 1030, 810, 860, 1030};
    total = 0;
    for (int c = 1; c <= 16; ++c) {
        EXPECT_EQ(v4.ColWidth(c), narrow[c - 1]) << c;
        total += v4.ColWidth(c);
    }
    // The widths add up as 4317 for the four leading columns and 4 × 2700 for the groups, 15117
    // together.
    EXPECT_EQ(total, 15117);
    Next();
    const ui::PageTable& v4p2 = Table();
    // The summary line has no groups and is aligned like the body; the empty cell keeps to 16 columns.
    EXPECT_EQ(v4p2.Cell(7, 1).colSpan, 1);
    EXPECT_EQ(v4p2.CellAlign(7, 2), L);
    EXPECT_EQ(v4p2.CellAlign(7, 5), R);
    EXPECT_EQ(v4p2.Cell(8, 1).colSpan, 16);
}

TEST_F(MatrixAnnexLayouts, Annex18VariantTwoSpansAndAlignments) {
    window.variant = "2   变体单价分析表";
    MatrixGrid(grid(), 37, 18);
    const ui::PageTable& t = Open(48);
    // The corner covers one row less than in the default variant, so row 6 has a first cell of its
    // own, which is empty.
    EXPECT_EQ(t.Cell(1, 1).rowSpan, 5);
    EXPECT_EQ(t.Text(6, 1), "");
    EXPECT_EQ(t.Cell(1, 17).rowSpan, 1);
    EXPECT_EQ(t.Cell(3, 17).colSpan, 2);
    // The spans starting in columns 1, 5, 8, 11 and 14 share out the row: the first covers columns
    // 1 to 4 and the last columns 14 to 18.
    for (int c : {1, 5, 8, 11, 14}) EXPECT_GT(t.Cell(37, c).colSpan, 1) << c;
    EXPECT_EQ(t.Cell(37, 1).colSpan, 4);
    EXPECT_EQ(t.Cell(37, 14).colSpan, 5);
    for (int c = 1; c <= 18; ++c) EXPECT_EQ(t.CellAlign(37, c), L) << c;
    // In this variant the three lines directly above the summary have centred names. Row 33 is the
    // nearest one that keeps the left alignment, which fixes the edge of that group.
    for (int r : {34, 35, 36}) EXPECT_EQ(t.CellAlign(r, 2), C) << r;
    EXPECT_EQ(t.CellAlign(33, 2), L);
}

TEST_F(MatrixAnnexLayouts, Annex18CategoryColumnOnlyForTheSecondAnhuiForm) {
    // The codes land in page rows 7 to 13: two for labour, three for materials, one for machinery,
    // and 999, which belongs to no category and is printed as it is in both forms.
    const std::vector<std::string> codes = {"1", "2", "12", "15", "30", "401", "999"};
    // Both names begin with 3, so the number alone cannot decide whether codes are joined into
    // categories; the text 安徽2 has to.
    for (const char* variant : {"3   变体单价分析表（安徽2）", "3   变体单价分析表（安徽1）"}) {
        SCOPED_TRACE(variant);
        window.variant = variant;
        MatrixGrid(grid(), 37, 18, codes);
        const ui::PageTable& t = Open(48);
        const bool joined = std::string(variant).find("安徽2") != std::string::npos;
        EXPECT_EQ(t.Text(7, 1), joined ? "人工" : "1");
        EXPECT_EQ(t.Cell(7, 1).rowSpan, joined ? 2 : 1);
        EXPECT_EQ(t.Text(9, 1), joined ? "材料" : "12");
        EXPECT_EQ(t.Cell(9, 1).rowSpan, joined ? 3 : 1);
        EXPECT_EQ(t.Text(12, 1), joined ? "机械" : "401");
        EXPECT_EQ(t.Cell(12, 1).rowSpan, 1);
        EXPECT_EQ(t.Text(13, 1), "999");
        // Variant 3's summary line: the label over three columns, the value over fifteen.
        EXPECT_EQ(t.Cell(37, 4).colSpan, 15);
    }
}

TEST_F(MatrixAnnexLayouts, LongItemNamesCutOrPrintedSmall) {
    // Page and grid positions of the same name: the page counts from 1 and the grid from 0, so
    // grid cell (1, 4) is page cell (2, 5).
    struct Case {
        std::int16_t code;
        int cols, nameRow, nameCol, gridCol;
    };
    const std::string name18 = "一二三四五六七八九十一二三四五六七八";
    const std::string name17 = "一二三四五六七八九十一二三四五六七";
    // The second case puts the long name in the second item group of 附32, so the rule is not tied
    // to the first group.
    for (const Case& k : {Case{48, 18, 2, 5, 4}, Case{62, 15, 2, 8, 7}}) {
        for (const bool cut : {true, false}) {
            SCOPED_TRACE(std::to_string(k.code) + (cut ? " cut" : " small"));
            window.cutLongNames = cut;
            window.variant = "0   默认单价分析表";
            MatrixGrid(grid(), 37, k.cols);
            grid().SetTextMatrix(1, k.gridCol, name18);
            // The neighbouring group gets a name of exactly 17 characters, the longest that is
            // printed whole at the normal size. It must stay unchanged with either setting, while
            // 18 characters are cut to 17 or printed at 6 points.
            grid().SetTextMatrix(1, k.gridCol + 3, name17);
            const ui::PageTable& t = Open(k.code);
            EXPECT_EQ(t.Text(k.nameRow, k.nameCol), cut ? name17 : name18);
            // The normal size is read from a body cell of the same page, so one check serves both
            // tables.
            const double body = t.CellFont(20, 2).size;
            EXPECT_EQ(t.CellFont(k.nameRow, k.nameCol).size, cut ? body : 6.0);
            EXPECT_EQ(t.Text(k.nameRow, k.nameCol + 3), name17);
            EXPECT_EQ(t.CellFont(k.nameRow, k.nameCol + 3).size, body);
        }
    }
}

// ---- 附17 ----

// A grid of 附17 as xd47bg1 leaves it: the item in row 1, numbered lines, the rate row Rows − 2.
void Grid17(ui::Grid& grid, int rows) {
    FillGrid(grid, rows, 7, {{"代号", "工料机名称", "单位", "数量", "单价", "合计（元）", "备注"},
                             {"101-1", "清理现场", "m2", "12.5", "3.2", "40", ""}});
    // Column 0 counts the lines from 1 at grid row 2, down to and including the last row: in a
    // grid of 33 rows, row 32 has number 31.
    for (int r = 2; r < rows; ++r) grid.SetTextMatrix(r, 0, std::to_string(r - 1));
    // The rate text is put in both the quantity and the unit price column. The page joins these
    // two cells and shows the text once.
    grid.SetTextMatrix(rows - 2, 3, "直接费（工料机合计）×12%");
    grid.SetTextMatrix(rows - 2, 4, "直接费（工料机合计）×12%");
}

TEST_F(MatrixAnnexLayouts, Annex17PagesRateSpanFooterAndFixedWidths) {
    window.setup = qftest::DefaultPageSetup();
    window.setup.footer = window.setup.pageNumbers = true;
    // A page has five head rows and thirty lines. Grid rows 2 to 31 therefore fill page rows 6 to
    // 35 of page 1, the rate row being the last of them, and grid row 32 goes to page 2.
    Grid17(grid(), 33);
    // The sheet count and sheet number are set before the form loads, because loading draws the
    // page. The footer takes both from here: it says 3 of 5 although this sheet has only two pages
    // of its own.
    state.report.SheetCount = 5;
    state.report.CurrentReportTable = 47;
    state.report.CurrentSheet = 3;
    preview = std::make_unique<preview::frmdyyl>(app, window, renderers);
    preview->LoadForm();
    const ui::PageTable& t1 = Table();
    EXPECT_EQ(MessageText(), "");
    EXPECT_EQ(preview->Document().Orientation(), ui::PageOrientation::Portrait);
    ASSERT_EQ(t1.Rows(), 35);
    ASSERT_EQ(t1.Cols(), 6);
    EXPECT_EQ(preview->Range.PageCount, 2);
    EXPECT_EQ(RowTexts(t1, 1, 1, 5), (Texts{"序   号", "细    目    编    号", "", "", "101-1"}));
    EXPECT_EQ(t1.Cell(1, 1).rowSpan, 5);
    EXPECT_EQ(t1.Text(3, 2), "单                位");
    EXPECT_EQ(t1.Text(4, 5), "12.5");
    EXPECT_EQ(RowTexts(t1, 5, 2, 6), (Texts{"工 料 机 名 称", "单位", "单价(元)", "数 量", "金额(元)"}));
    // Grid row 2 in row 6, the unit price before the quantity; the remark not printed.
    EXPECT_EQ(RowTexts(t1, 6, 1, 6), (Texts{"1", Body(2, 1), Body(2, 2), Body(2, 4), Body(2, 3), Body(2, 5)}));
    // The rate row (grid row 31) in row 35: one text across columns 4 and 5.
    EXPECT_EQ(t1.Text(35, 4), "直接费（工料机合计）×12%");
    EXPECT_EQ(t1.Cell(35, 4).colSpan, 2);
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(t1.CellAlign(20, c), C);
    EXPECT_EQ(t1.RowHeight(2), 370);
    EXPECT_EQ(t1.RowHeight(3), 390);
    EXPECT_NE(DocText(preview->Document()).find("第3页 共5页/双页"), std::string::npos);
    const std::string text = DocText(preview->Document());
    // Both texts are in one string in block order, so the smaller position is printed first. If
    // the left text were absent, find would give npos and the check would fail too.
    EXPECT_LT(text.find("复核：李四"), text.find("第3页 共5页/双页"));
    Next();
    // Only one line is left for page 2, so row 7 is already empty, while the head with the item's
    // quantity is repeated.
    const ui::PageTable& t2 = Table();
    EXPECT_EQ(t2.Text(6, 1), "31");
    EXPECT_EQ(t2.Text(6, 2), Body(32, 1));
    EXPECT_EQ(t2.Text(7, 2), "");
    EXPECT_EQ(t2.Text(4, 5), "12.5");

    Paper(true);
    Grid17(grid(), 20);
    const ui::PageTable& a3 = Open(47);
    // These widths and the height of 390 hold on A3 without the factor 1.4142, as the table has
    // one fixed size for both papers.
    const ui::Twips widths[] = {400, 3800, 1100, 1500, 1500, 1520};
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(a3.ColWidth(c), widths[c - 1]) << c;
    EXPECT_EQ(a3.RowHeight(30), 390);
    // The page has three more head rows than the grid has rows above its lines, and counts from 1,
    // so grid row 18 is page row 22.
    EXPECT_EQ(a3.Cell(22, 4).colSpan, 2);  // grid row 18 of 20
}

// ---- 附28 ----

class Annex28Layouts : public MatrixAnnexLayouts {
protected:
    Annex28Layouts() {
        ui::Grid& sheet = app.Main().VSFlexGrid1;
        // The project sheet, left with one row by the base class, grows to three here. The blanks
        // around 203 and after 填方 are deliberate: the item line has to print these texts without
        // them.
        sheet.SetCols(26);
        sheet.SetRows(3);
        auto row = [&](int r, const char* l1, const char* l2, const char* name, const char* unit, const char* qty,
                       const char* id, const char* price) {
            sheet.SetTextMatrix(r, core::Level1No, l1);
            sheet.SetTextMatrix(r, core::Level2No, l2);
            sheet.SetTextMatrix(r, core::RowName, name);
            sheet.SetTextMatrix(r, core::RowUnit, unit);
            sheet.SetTextMatrix(r, core::Quantity, qty);
            sheet.SetTextMatrix(r, core::RowId, id);
            sheet.SetTextMatrix(r, core::UnitPrice, price);
        };
        row(1, " 203 ", "-1", "挖土方", "m3", "0.5", "60", "12.34");
        row(2, "204", "-2-a", "填方  ", "m3", "1", "61", "0.125");
        window.Combo13.AddItem("挖土方  /60");
        window.Combo13.AddItem("填方    /61");
        window.Combo13.SetText("挖土方  /60");
    }
    // A 附28 grid of `norms` norms (Cols as its builder sets them), `rows` rows, the fee numerals
    // in rows Rows − 10 to Rows − 2 and the summary line last.
    void Grid28(int rows, int norms) {
        // The columns are four leading ones plus whole windows of twelve, each with four groups of
        // three. Up to three norms and the total fit one window, 4 + 12 = 16; four norms need a
        // second, ((4 / 4 + 1) × 4 + 1) × 3 + 1 = 28.
        const int cols = norms <= 3 ? 16 : ((norms / 4 + 1) * 4 + 1) * 3 + 1;
        std::vector<Texts> heads;
        for (int r = 0; r <= 5; ++r) {
            Texts row(static_cast<std::size_t>(cols), "");
            row[0] = "编号";
            row[1] = r == 5 ? "工 料 机 名 称" : "标签" + std::to_string(r);
            for (int g = 0; g * 3 + 4 < cols; ++g)
                for (int k = 0; k < 3; ++k)
                    row[static_cast<std::size_t>(4 + 3 * g + k)] =
                        r == 5 ? "列" : g < norms ? "定" + std::to_string(g) + "行" + std::to_string(r) : std::string(g, ' ');
            // The total always takes the last three columns, whatever number of unused groups lies
            // between it and the last norm.
            if (r == 2)
                for (int k = cols - 3; k < cols; ++k) row[static_cast<std::size_t>(k)] = "合    计";
            heads.push_back(row);
        }
        FillGrid(grid(), rows, cols, heads);
        const char* numerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
        for (int k = 0; k < 9; ++k) grid().SetTextMatrix(rows - 10 + k, 0, numerals[k]);
        // The first six lines are numbered 1 to 6 and the rest down to the fees have an empty
        // column 0. The tests expect a left-aligned name only for the numbered lines.
        for (int r = 6; r < rows - 10; ++r) grid().SetTextMatrix(r, 0, r < 12 ? std::to_string(r - 5) : "");
        for (int c = 0; c < cols; ++c) grid().SetTextMatrix(rows - 1, c, "汇" + std::to_string(c));
    }
};

TEST_F(Annex28Layouts, OnePageItemLineHeadBodyFeesAndSummary) {
    // The item line and the counting from 1 put grid row r in page row r + 2. The 37 grid rows are
    // six head rows, thirty lines in page rows 8 to 37 and the summary in row 38.
    Grid28(37, 2);
    const ui::PageTable& t = Open(58);
    EXPECT_EQ(MessageText(), "");
    ASSERT_EQ(t.Rows(), 38);
    ASSERT_EQ(t.Cols(), 16);
    EXPECT_EQ(preview->Range.PageCount, 1);
    EXPECT_FALSE(preview->Command1.Enabled());
    EXPECT_FALSE(preview->Command2.Enabled());
    // The item line: levels run together, .5, 12.34 and Int(12.34 × .5 × 100 + .5) / 100 = 6.17.
    EXPECT_EQ(RowTexts(t, 1, 1, 16), (Texts{"清单细目编号：  203-1", "", "清单细目名称：", "", "挖土方", "", "", "单位：", "m3",
                                           "数量：", ".5", "", "清单单价：", "12.34", "清单合计：", "6.17"}));
    // Captions and values have their own alignments in this line: the number, name, unit and
    // quantity are left-aligned and the remaining checked cells centred.
    for (int c : {1, 5, 9, 11}) EXPECT_EQ(t.CellAlign(1, c), L) << c;
    for (int c : {3, 8, 10, 13, 14, 15, 16}) EXPECT_EQ(t.CellAlign(1, c), C) << c;
    EXPECT_EQ(t.Cell(1, 5).colSpan, 3);
    // Head rows 2 to 7.
    EXPECT_EQ(t.Text(2, 1), "编号");
    EXPECT_EQ(t.Cell(2, 1).rowSpan, 6);
    EXPECT_EQ(t.Text(3, 2), "标签1");
    EXPECT_EQ(t.Text(3, 5), "定0行1");
    EXPECT_EQ(t.Text(6, 8), "定1行4");
    EXPECT_EQ(t.Text(4, 14), "合    计");
    EXPECT_EQ(t.Cell(4, 14).colSpan, 3);
    EXPECT_EQ(t.Text(7, 2), "工 料 机 名 称");
    // Body: grid row 6 in row 8; fees 一 to 九 in rows 29 to 37 with centred names; summary in 38.
    EXPECT_EQ(t.Text(8, 2), Body(6, 1));
    EXPECT_EQ(t.Text(8, 5), Body(6, 4));
    EXPECT_EQ(t.CellAlign(8, 2), L);
    EXPECT_EQ(t.CellAlign(8, 4), R);
    EXPECT_EQ(t.Text(29, 1), "一");
    EXPECT_EQ(t.Text(37, 1), "九");
    EXPECT_EQ(t.CellAlign(29, 2), C);
    EXPECT_EQ(t.CellAlign(20, 2), C);  // a blank line
    EXPECT_EQ(RowTexts(t, 38, 1, 2), (Texts{"汇0", "汇1"}));
    for (int c : {2, 5, 8, 11, 14}) EXPECT_EQ(t.Cell(38, c).colSpan, 3) << c;
    EXPECT_EQ(t.ColWidth(2), 2300);
    EXPECT_EQ(t.RowHeight(38), 255);
}

TEST_F(Annex28Layouts, TwoPagesRepeatTheSummaryRowAndTheHead) {
    // One line more than a page holds: the nine fees stand in grid rows 28 to 36, of which row 35
    // is the last on page 1 and row 36 the only line of page 2.
    Grid28(38, 2);
    const ui::PageTable& t1 = Open(58);
    EXPECT_EQ(preview->Range.PageCount, 2);
    EXPECT_TRUE(preview->Command1.Enabled());
    EXPECT_EQ(t1.Text(37, 1), "八");
    EXPECT_EQ(t1.Text(38, 1), "汇0");
    std::vector<Texts> head;
    for (int r = 1; r <= 7; ++r) head.push_back(RowTexts(t1, r, 1, 16));
    Next();
    const ui::PageTable& t2 = Table();
    EXPECT_EQ(t2.Text(8, 1), "九");
    // The rest of page 2 stays empty, but the summary keeps its place in row 38 and is not moved
    // up below the last line.
    EXPECT_EQ(t2.Text(9, 1), "");
    EXPECT_EQ(t2.Text(9, 2), "");
    EXPECT_EQ(t2.Text(38, 1), "汇0");
    EXPECT_EQ(t2.Cell(38, 2).colSpan, 3);
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(RowTexts(t2, r, 1, 16), head[static_cast<std::size_t>(r - 1)]) << r;
}

TEST_F(Annex28Layouts, FourNormsTakeTwoWindowsWithTheTotalGroupLast) {
    Grid28(37, 4);
    ASSERT_EQ(grid().Cols(), 28);
    window.sheetCountCaption = "共 2 页";
    const ui::PageTable& t1 = Open(58);
    // The first window shows grid columns 4 to 15, so its last group is the fourth norm, in grid
    // column 4 + 3 × 3 = 13. The total appears only at the end of the second window.
    EXPECT_EQ(t1.Text(3, 14), "定3行1");
    EXPECT_EQ(t1.Text(8, 14), Body(6, 13));
    // The next sheet moves the window twelve columns on.
    preview->Command10_Click();
    EXPECT_EQ(preview->Range.PageFirstColumn, 16);
    EXPECT_EQ(preview->Range.PageLastColumn, 27);
    const ui::PageTable& t2 = Table();
    // Page column 5 now shows group 4 and column 11 group 6, both unused, which their four and six
    // blanks prove; the blanks are not trimmed.
    EXPECT_EQ(t2.Text(3, 5), std::string(4, ' '));
    EXPECT_EQ(t2.Text(3, 11), std::string(6, ' '));
    EXPECT_EQ(t2.Text(4, 14), "合    计");
    EXPECT_EQ(t2.Text(8, 5), Body(6, 16));
    EXPECT_EQ(t2.Text(8, 16), Body(6, 27));
    // Columns 1 to 4 do not move with the window, so each sheet repeats the line names beside its
    // own groups.
    EXPECT_EQ(t2.Text(8, 2), Body(6, 1));
    EXPECT_EQ(t2.Text(1, 5), "挖土方");
    EXPECT_EQ(t2.Text(38, 2), "汇1");
}

TEST_F(Annex28Layouts, ItemLineFindsTrailingBlanksRoundsHalfUpAndSpeaksEnglish) {
    Grid28(37, 1);
    window.Combo13.SetText("填方    /61");
    window.english = true;
    const ui::PageTable& t = Open(58);
    // The sum lies exactly on a half: .125 × 1 × 100 = 12.5, and Int(12.5 + .5) = 13 gives .13.
    // Rounding down or to the even digit would give .12.
    EXPECT_EQ(RowTexts(t, 1, 1, 16), (Texts{"Item NO.:   204-2-a", "", "Detail Caption: ", "", "填方", "", "", "Unit: ", "m3",
                                           "Quantity: ", "1", "", "Unit Price: ", ".125", "Sum: ", ".13"}));
    window.Combo13.SetText("不存在  /99");
    window.english = false;
    const ui::PageTable& none = Open(58);
    // For an item that is not in the project sheet the captions remain and the values are empty,
    // except the sum, which is still calculated and prints 0.
    EXPECT_EQ(RowTexts(none, 1, 1, 16), (Texts{"清单细目编号：  ", "", "清单细目名称：", "", "", "", "", "单位：", "", "数量：", "",
                                              "", "清单单价：", "", "清单合计：", "0"}));
}

TEST_F(Annex28Layouts, GridLineStyleTenLeavesTheBodyWithoutRowRules) {
    Grid28(37, 1);
    for (const int style : {7, 10}) {
        SCOPED_TRACE(style);
        window.setup.gridLineStyle = style;
        const ui::PageTable& t = Open(58);
        // Row 8 keeps the line below the head and row 38 the one above the summary, so only rows 9
        // to 37 lose theirs, and only with style 10.
        for (int r = 1; r <= 38; ++r) EXPECT_EQ(t.NoLineAbove(r), style == 10 && r >= 9 && r <= 37) << r;
        if (style == 10) {
            // Only the rules between the lines go; the column rules stay, and so does the frame
            // around the body and the summary.
            EXPECT_TRUE(t.Cell(20, 3).edges.left);
            EXPECT_TRUE(t.Cell(38, 3).edges.top);
            EXPECT_TRUE(t.Cell(38, 3).edges.bottom);
            EXPECT_TRUE(t.Cell(8, 3).edges.top);
        }
    }
    Paper(true);
    const ui::PageTable& a3 = Open(58);
    EXPECT_EQ(a3.ColWidth(2), A3(2300));
    EXPECT_EQ(a3.RowHeight(1), A3(255));
}

// ---- 附32 ----

TEST_F(MatrixAnnexLayouts, Annex32PagesSummaryGroupsAndHeadByVariant) {
    struct Case {
        const char* variant;
        // Each pair is the first page column of a summary group and its width; in every list the
        // widths add up to the 15 columns. totalRows is the height of the 合计 head cell.
        std::vector<std::pair<int, int>> spans;
        int totalRows;
    };
    const std::vector<Case> cases = {
        {"0   默认单价分析表", {{1, 3}, {4, 2}, {6, 2}, {8, 2}, {10, 3}, {13, 3}}, 5},
        {"1   变体单价分析表", {{1, 4}, {5, 3}, {8, 3}, {11, 3}, {14, 2}}, 5},
        {"2   变体单价分析表", {{1, 4}, {5, 3}, {8, 3}, {11, 3}, {14, 2}}, 1},
        {"3   变体单价分析表", {{1, 3}, {4, 12}}, 5},
    };
    for (const Case& k : cases) {
        // With 37 rows the summary ends page 1 in row 37; with 38 it is alone on page 2 in row 7.
        // Both places must show the same groups.
        for (const int rows : {37, 38}) {
            SCOPED_TRACE(std::string(k.variant) + " rows " + std::to_string(rows));
            window.variant = k.variant;
            MatrixGrid(grid(), rows, 15);
            const ui::PageTable& t1 = Open(62);
            EXPECT_EQ(MessageText(), "");
            ASSERT_EQ(t1.Rows(), 37);
            ASSERT_EQ(t1.Cols(), 15);
            EXPECT_EQ(preview->Range.PageCount, rows == 37 ? 1 : 2);
            EXPECT_EQ(t1.Text(1, 1), "代\r\n\r\n\r\n号");  // trimmed, line breaks kept
            EXPECT_EQ(t1.Cell(1, 1).rowSpan, 6);
            EXPECT_EQ(t1.Text(1, 14), "合      计");
            EXPECT_EQ(t1.Cell(1, 14).rowSpan, k.totalRows);
            EXPECT_EQ(t1.Cell(1, 14).colSpan, 2);
            EXPECT_EQ(t1.Text(2, 11), " 值21 ");
            EXPECT_EQ(t1.Text(6, 15), "列头");
            int sumRow = 37;
            const ui::PageTable* t = &t1;
            if (rows == 38) {
                // On the first of two pages row 37 is an ordinary line: no cell is joined and the
                // body alignment applies.
                for (int c = 1; c <= 15; ++c) EXPECT_EQ(t1.Cell(37, c).colSpan, 1) << c;
                EXPECT_EQ(t1.CellAlign(37, 2), L);
                EXPECT_EQ(t1.CellAlign(37, 15), R);
                Next();
                t = &Table();
                sumRow = 7;
                EXPECT_EQ(t->Cell(8, 1).colSpan, 15);
                EXPECT_EQ(t->Cell(8, 1).rowSpan, 30);
            }
            for (const auto& [col, width] : k.spans) EXPECT_EQ(t->Cell(sumRow, col).colSpan, width) << col;
            EXPECT_EQ(t->Text(sumRow, 1), "汇总0");
            const bool two = std::string(k.variant)[0] == '2';
            EXPECT_EQ(t->CellAlign(sumRow, 5), two ? L : C);
            // On page 2 the rows above the summary belong to the head, so the neighbouring lines
            // can be checked only when the summary is in row 37.
            if (sumRow > 7) {
                EXPECT_EQ(t->CellAlign(sumRow - 1, 2), two ? C : L);
                EXPECT_EQ(t->CellAlign(sumRow - 4, 2), L);
                EXPECT_EQ(t->CellAlign(sumRow - 4, 4), R);
            }
        }
    }
}

TEST_F(MatrixAnnexLayouts, Annex32CategoriesOnAFirstAndAContinuationPage) {
    window.variant = "3   变体单价分析表";
    std::vector<std::string> codes;
    for (int i = 0; i < 3; ++i) codes.push_back("1");
    for (int i = 0; i < 30; ++i) codes.push_back(std::to_string(20 + i));
    for (int i = 0; i < 4; ++i) codes.push_back(std::to_string(500 + i));
    // The 37 codes take grid rows 6 to 42, two rows of plain fixture text follow, and row 45 is
    // the summary.
    MatrixGrid(grid(), 6 + 37 + 3, 15, codes);
    const ui::PageTable& t1 = Open(62);
    EXPECT_EQ(t1.Text(7, 1), "人工");
    EXPECT_EQ(t1.Cell(7, 1).rowSpan, 3);
    EXPECT_EQ(t1.Text(10, 1), "材料");
    // Page 1 ends with grid row 36, so 28 of the 30 materials, grid rows 9 to 36, are joined
    // there. A category is cut at the page end and its name starts again on the next page.
    EXPECT_EQ(t1.Cell(10, 1).rowSpan, 28);
    EXPECT_EQ(t1.Text(1, 2), "标签");
    Next();
    const ui::PageTable& t2 = Table();
    // Grid rows 37 on: materials 20 + 28 .. 20 + 29, then the four machines.
    EXPECT_EQ(t2.Text(7, 1), "材料");
    EXPECT_EQ(t2.Cell(7, 1).rowSpan, 2);
    EXPECT_EQ(t2.Text(9, 1), "机械");
    EXPECT_EQ(t2.Cell(9, 1).rowSpan, 4);
    // Grid row 43 has no category code, so its own text is printed and the machinery cell ends
    // above it.
    EXPECT_EQ(t2.Text(13, 1), Body(43, 0));
    for (const char* other : {"1   变体单价分析表", "0   默认单价分析表"}) {
        window.variant = other;
        const ui::PageTable& t = Open(62);
        EXPECT_EQ(t.Text(7, 1), "1") << other;
    }
}

// ---- failures ----

TEST_F(MatrixAnnexLayouts, AGridTooNarrowForItsPageShowsTheTablesMessageOnce) {
    struct Case {
        std::int16_t code;
        const char* message;
        const char* title;
    };
    const Case cases[] = {
        {47, "在预览单价分析表（北京）时出错，请您检查后再试", "出错提示"},
        {48, "预览附表18 分项工程单价分析表时发生错误,请稍后试试", "问题提示"},
        {58, "在对附28 单价分析表预览格式设置时出错，请再试试。", "信息提示"},
        {62, "预览附表32 分项工程单价分析表时发生错误,请稍后试试", "问题提示"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        ui.ClearMessages();
        // One column is too few for each of the four layouts, so drawing fails. Old messages are
        // cleared first, so the count of one belongs to this table alone.
        FillGrid(grid(), 40, 1);
        ui.ExpectExactMessage(k.message);
        state.report.CurrentReportTable = k.code;
        state.report.CurrentSheet = 1;
        preview = std::make_unique<preview::frmdyyl>(app, window, renderers);
        preview->LoadForm();
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages().front().title, k.title);
    }
}

// ---- the category blocks ----

TEST(ResourceBlocks, CategoriesByCodeRangeInOrderWithFirstAndLastLine) {
    using reports::ResourceBlock;
    // The checks sit on the edges of the ranges: below 10 is labour, from 10 to below 400
    // materials, from 400 machinery. 0, negative codes and 999 have no category, and fractions
    // such as 399.9 are not rounded up into the next one.
    EXPECT_FALSE(reports::ResourceBlockOf(0));
    EXPECT_EQ(reports::ResourceBlockOf(9.5), ResourceBlock::Labour);
    EXPECT_EQ(reports::ResourceBlockOf(10), ResourceBlock::Materials);
    EXPECT_EQ(reports::ResourceBlockOf(399.9), ResourceBlock::Materials);
    EXPECT_EQ(reports::ResourceBlockOf(400), ResourceBlock::Machinery);
    EXPECT_EQ(reports::ResourceBlockOf(998), ResourceBlock::Machinery);
    EXPECT_FALSE(reports::ResourceBlockOf(999));
    EXPECT_FALSE(reports::ResourceBlockOf(-3));
    const auto blocks = reports::CategoryBlocks({"12", "15", "一", "402", "", "999", "1"}, 7);
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].block, ResourceBlock::Labour);
    EXPECT_EQ(blocks[0].first, 13);
    EXPECT_EQ(blocks[1].block, ResourceBlock::Materials);
    EXPECT_EQ(blocks[1].first, 7);
    EXPECT_EQ(blocks[1].last, 8);
    EXPECT_EQ(blocks[2].last, 10);
    EXPECT_STREQ(reports::ResourceBlockName(ResourceBlock::Machinery), "机械");
    EXPECT_TRUE(reports::CategoryBlocks({"一", "0"}, 1).empty());
}

}  // namespace
