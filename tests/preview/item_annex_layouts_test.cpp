// The page layouts of 附08, 附14 and 附15 on the page-document model, on fixture grids shaped as their
// builders leave them (heads in row 0, the item in row 1, the analysis lines from row 2): the pages
// of an item and their grid rows, every page starting in page row 4 under the repeated item lines
// and head row, the empty rows of a last page aligned and as high as the others, the item lines with
// their fixed runs of blanks and with empty cells, 附15's heads by variant and its summary lines
// split over two pages, the head-row ticks, the fixed widths on both
// papers and the renderers' failure boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "preview/item_annex_renderers.h"
#include "table_layout_fixture.h"

namespace {

using qftest::Body;
using qftest::FillGrid;
using qftest::RowTexts;
using qftest::Texts;

constexpr ui::Alignment L = ui::AlignLeftCenter;
constexpr ui::Alignment C = ui::AlignCenterCenter;
constexpr ui::Alignment R = ui::AlignRightCenter;

class ItemAnnexLayouts : public qftest::TableLayoutFixture {
protected:
    ItemAnnexLayouts() {
        preview::RegisterItemAnnexRenderers(renderers);
        window.title = "单价分析表";
    }
    void Next() { preview->Command1_Click(); }
    void Previous() { preview->Command2_Click(); }
    std::string MessageText() { return ui.Messages().empty() ? "" : ui.Messages().front().text; }
};

// A grid of `rows` rows and 7 columns: the grid's heads, the item row (values as given, the others
// "v" + column) and the analysis lines Body(r, c).
void ItemGrid(ui::Grid& grid, int rows, const Texts& item = {}) {
    Texts heads = {" 编号 ", "名称", "数量", "单位", "单价", "金额", "备注 "};
    Texts values;
    for (int c = 0; c < 7; ++c)
        values.push_back(c < static_cast<int>(item.size()) ? item[static_cast<std::size_t>(c)] : "v" + std::to_string(c));
    FillGrid(grid, rows, 7, {heads, values});
}

// The rows and alignments of a table's body, page by page.
struct PageCase {
    int rows;
    int pages;
    bool nextEnabled;
};

const PageCase kPageCases[] = {
    {34, 1, false},  // 32 lines: one full page
    {35, 2, true},   // one line over: page 2 holds grid row 34 alone
    {3, 1, false},   // one line
    {2, 1, false},   // no line: counted one page, both buttons off
};

struct TableCase {
    std::int16_t code;
    std::vector<ui::Alignment> body;
    ui::Twips itemHeight;
};

const TableCase kTables[] = {
    {28, {C, L, C, R, R, R, R}, 380},
    {41, {C, L, R, C, R, R, R}, 370},
    {42, {C, L, C, R, R, R, R}, 370},  // variant 0
};

TEST_F(ItemAnnexLayouts, PagesOfAnItemStartInRowFourUnderTheRepeatedHead) {
    for (const TableCase& t : kTables) {
        for (const PageCase& p : kPageCases) {
            SCOPED_TRACE("code " + std::to_string(t.code) + ", rows " + std::to_string(p.rows));
            ItemGrid(grid(), p.rows);
            const ui::PageTable& t1 = Open(t.code);
            EXPECT_EQ(MessageText(), "");
            EXPECT_EQ(preview->Document().Orientation(), ui::PageOrientation::Portrait);
            ASSERT_EQ(t1.Rows(), 35);
            ASSERT_EQ(t1.Cols(), 7);
            EXPECT_EQ(t1.HeadRows(), 3);
            EXPECT_EQ(preview->Range.PageCount, p.pages);
            EXPECT_EQ(preview->Label1.Caption(), "1");
            EXPECT_FALSE(preview->Command2.Enabled());
            EXPECT_EQ(preview->Command1.Enabled(), p.nextEnabled);
            std::vector<Texts> head;
            for (int r = 1; r <= 3; ++r) head.push_back(RowTexts(t1, r, 1, 7));
            // Page 1: grid rows 2 to 33 (as far as the grid goes) in page rows 4 to 35.
            for (int r = 4; r <= 35; ++r) {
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
            if (p.pages < 2) continue;
            Next();
            const ui::PageTable& t2 = Table();
            EXPECT_EQ(preview->Label1.Caption(), "2");
            EXPECT_TRUE(preview->Command2.Enabled());
            EXPECT_FALSE(preview->Command1.Enabled());
            for (int r = 1; r <= 3; ++r) EXPECT_EQ(RowTexts(t2, r, 1, 7), head[static_cast<std::size_t>(r - 1)]) << r;
            EXPECT_EQ(RowTexts(t2, 4, 1, 7),
                      (Texts{Body(34, 0), Body(34, 1), Body(34, 2), Body(34, 3), Body(34, 4), Body(34, 5), Body(34, 6)}));
            for (int r = 5; r <= 35; ++r) {
                EXPECT_EQ(RowTexts(t2, r, 1, 7), Texts(7, "")) << r;
                for (int c = 1; c <= 7; ++c)
                    EXPECT_EQ(t2.CellAlign(r, c), t.body[static_cast<std::size_t>(c - 1)]) << r << "," << c;
                EXPECT_EQ(t2.RowHeight(r), 390);
            }
            Previous();
            EXPECT_EQ(Table().Text(35, 2), Body(33, 1));
        }
    }
}

TEST_F(ItemAnnexLayouts, Annex08ItemLinesFixedHeadsAndWidths) {
    ItemGrid(grid(), 10, {"101-1", " 清理与掘除 ", "m2", "1250.5", "3.21"});
    const ui::PageTable& t = Open(28);
    const std::string b22(22, ' ');
    EXPECT_EQ(t.Text(1, 1), "清单编号：101-1" + b22 + "单位：m2" + b22 + "数量：1250.5");
    EXPECT_EQ(t.Cell(1, 1).colSpan, 7);
    EXPECT_EQ(t.CellAlign(1, 1), L);
    EXPECT_EQ(t.Text(2, 1), "分项名称： 清理与掘除 " + std::string(29, ' ') + "单价：3.21");
    EXPECT_EQ(t.Cell(2, 1).colSpan, 7);
    EXPECT_EQ(t.CellAlign(2, 1), L);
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

TEST_F(ItemAnnexLayouts, Annex14ItemCellsAndUntrimmedGridHeads) {
    ItemGrid(grid(), 10, {"203-1-a", "挖土方", "1250.5", "m3", "12.34", "15431.17"});
    const ui::PageTable& t = Open(41);
    EXPECT_EQ(RowTexts(t, 1, 1, 4), (Texts{"项目号", "203-1-a", "名称", "挖土方"}));
    EXPECT_EQ(t.Cell(1, 4).colSpan, 4);
    EXPECT_EQ(t.Text(2, 1), "单位：m3        数量：1250.5");
    EXPECT_EQ(t.Cell(2, 1).colSpan, 3);
    EXPECT_EQ(RowTexts(t, 2, 4, 7), (Texts{"单价", "12.34", "总价", "15431.17"}));
    for (int r = 1; r <= 3; ++r)
        for (int c : {1, 2, 3, 4, 5, 6, 7}) EXPECT_EQ(t.CellAlign(r, c), C) << r << "," << c;
    EXPECT_EQ(RowTexts(t, 3, 1, 7), (Texts{" 编号 ", "名称", "数量", "单位", "单价", "金额", "备注 "}));
    ItemGrid(grid(), 10, {"203-1-a", "挖土方", "1250.5", "", "12.34", "15431.17"});
    EXPECT_EQ(Open(41).Text(2, 1), "单位：        数量：1250.5");
}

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
        const bool row35Left = v[0] != '2';
        ItemGrid(grid(), 35);
        const ui::PageTable& t1 = Open(42);
        EXPECT_EQ(MessageText(), "");
        EXPECT_EQ(RowTexts(t1, 1, 1, 7), Texts(7, ""));
        EXPECT_EQ(RowTexts(t1, 2, 1, 7), Texts(7, ""));
        EXPECT_EQ(t1.RowHeight(1), 0);
        EXPECT_EQ(t1.RowHeight(2), 0);
        EXPECT_EQ(t1.RowHeight(3), 420);
        EXPECT_EQ(RowTexts(t1, 3, 1, 7), (Texts{"编号", "名称", "数量", "单位", "单价", "金额", "备注"}));
        for (int r = 4; r <= 33; ++r) EXPECT_EQ(t1.Cell(r, 3).colSpan, 1) << r;
        for (int r : {34, 35}) {
            EXPECT_EQ(t1.Cell(r, 3).colSpan, 3) << r;
            EXPECT_EQ(t1.Text(r, 3), Body(r - 2, 2));
        }
        EXPECT_EQ(t1.CellAlign(34, 3), C);
        EXPECT_EQ(t1.CellAlign(35, 3), row35Left ? L : C);
        Next();
        const ui::PageTable& t2 = Table();
        EXPECT_EQ(t2.Text(4, 3), Body(34, 2));
        EXPECT_EQ(t2.Cell(4, 3).colSpan, 3);
        EXPECT_EQ(t2.Cell(5, 3).colSpan, 1);
        EXPECT_EQ(t2.CellAlign(35, 3), row35Left ? L : C);
        EXPECT_EQ(t2.RowHeight(35), 390);
    }
}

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
            EXPECT_EQ(t.RowHeight(20), 390);
            for (int r = 1; r <= 4; ++r)
                for (int c = 1; c <= 7; ++c) {
                    const ui::PageCell& cell = t.Cell(r, c);
                    EXPECT_EQ(cell.backColor.has_value(), r <= 3) << r << "," << c;
                    if (cell.backColor) { EXPECT_EQ(*cell.backColor, qftest::kLayoutShade); }
                    EXPECT_EQ(t.CellFont(r, c).bold, r <= 3) << r << "," << c;
                }
            if (code != 28) { EXPECT_EQ(preview->Document().Blocks().front().run->font.size, 18); }
        }
    }
}

}  // namespace
