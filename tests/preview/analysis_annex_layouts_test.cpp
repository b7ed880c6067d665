// The sheet layouts of the unit-price analyses 附06, 附07, 附12, 附20 and 附25 on the page-document
// model, on fixture grids shaped as their builders leave them: the heading row of a sheet found by
// the sheet numbers (continuation sheets, sheets no row carries), the body walks and their stop
// rules, the long-name rules, widths and heights on both papers, the head rows, the body spans of
// 附12, 附07's item lines and long items, and the renderers' own failure boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "preview/analysis_annex_renderers.h"
#include "table_layout_fixture.h"

namespace {

using qftest::Body;
using qftest::RowTexts;
using qftest::Texts;

// Shared base of the suites for tables 26, 27, 32, 50 and 55. A test fills the grid, sets the
// window's options and the paper, and only then opens the table, because the renderers take all of
// these from the shared state when they draw. The helpers below read the finished page document
// back through the preview.
class AnalysisAnnexLayouts : public qftest::TableLayoutFixture {
protected:
    AnalysisAnnexLayouts() {
        // Without this registration the preview would have no renderer for the table codes the
        // tests open.
        preview::RegisterAnalysisAnnexRenderers(renderers);
        // This text comes back as the first paragraph of the page, where the 附20 test expects it
        // followed by a line break.
        window.title = "分析表标题";
        // The body size is a text, as a user would enter it. Tests that check a reduced size set a
        // larger one before they open the table, so that the two can be told apart.
        window.setup.bodySize = "7";
    }
    // The preview loaded on the table, as Open does, for a renderer that fails before its table.
    void OpenFailing(std::int16_t code) {
        // The code and the sheet go into the state before the preview is loaded, since loading
        // draws at once. No table is looked up afterwards, so a renderer that stops half way
        // leaves its message for the test to check.
        state.report.CurrentReportTable = code;
        state.report.CurrentSheet = 1;
        preview = std::make_unique<preview::frmdyyl>(app, window, renderers);
        preview->LoadForm();
    }
    // The paragraph texts of the document, in order.
    Texts Paragraphs() {
        // Blocks without a run, such as tables, are passed over, so an index into the result
        // counts paragraphs and not blocks.
        Texts texts;
        for (const ui::PageBlock& block : preview->Document().Blocks())
            if (block.run) texts.push_back(block.run->text);
        return texts;
    }
    // Takes the same index as the list Paragraphs() returns. The counter moves only on blocks that
    // have a run, because the test of block.run comes first in the condition.
    double ParagraphSize(std::size_t i) {
        std::size_t n = 0;
        for (const ui::PageBlock& block : preview->Document().Blocks())
            if (block.run && n++ == i) return block.run->font.size;
        // No paragraph has a negative size, so an index past the end fails the caller's comparison
        // instead of reading beyond the document.
        return -1;
    }
};

// The width or height expected on the chosen paper: the A4 value itself, or 1.4142 times it on A3,
// rounded to the nearest twip. 284 becomes 401.6 and so 402, 315 becomes 445.5 (445.47) and so
// 445, and a hidden column's 0 stays 0.
ui::Twips At(ui::Twips a4, bool a3) { return static_cast<ui::Twips>(std::lround(a4 * (a3 ? 1.4142 : 1.0))); }

// ---- 附20 and 附25: grids of bill items, each a heading row and its lines ----

struct Item {
    // Both go into the item's heading row, in columns 0 and 1. The page joins them with two blanks
    // in the line above the table, as in "101-1  清理场地".
    std::string number, name;
    int lines;
};

// A grid of `cols` columns with the marker in `markerCol`: heading row marked 1000 × its first sheet,
// `perSheet` lines a sheet; line j of item k reads "k-j" in column 0 and "名k-j" in column 1, its
// sheet in column 2.
void FillItems(ui::Grid& grid, int cols, int markerCol, int perSheet, const std::vector<Item>& items, const Texts& heads) {
    // One row for the heads, then a heading row and the lines of each item: items of 5, 2 and 40
    // lines make 1 + 6 + 3 + 41 = 51 rows.
    int rows = 1;
    for (const Item& item : items) rows += 1 + item.lines;
    grid.SetCols(cols);
    grid.SetRows(rows);
    // Columns beyond the given heads get an empty text, so nothing is left over from an earlier
    // filling of the same grid.
    for (int c = 0; c < cols; ++c) grid.SetTextMatrix(0, c, c < static_cast<int>(heads.size()) ? heads[static_cast<std::size_t>(c)] : "");
    int r = 1, sheet = 0;
    for (std::size_t k = 0; k < items.size(); ++k) {
        // An item opens a new sheet even where the one before has room left, so no sheet holds
        // lines of two items.
        ++sheet;
        for (int c = 0; c < cols; ++c) grid.SetTextMatrix(r, c, "");
        grid.SetTextMatrix(r, 0, items[k].number);
        grid.SetTextMatrix(r, 1, items[k].name);
        // With items of 5, 2 and 40 lines the third one starts on sheet 3 and is marked 3000,
        // while its lines carry the plain 3 and 4. The factor is what tells a heading row from a
        // line in the same column.
        grid.SetTextMatrix(r, markerCol, std::to_string(1000 * sheet));
        ++r;
        for (int j = 1; j <= items[k].lines; ++j, ++r) {
            if (j > 1 && (j - 1) % perSheet == 0) ++sheet;
            // The whole row is filled first and the columns with a meaning are written over it
            // afterwards. The other columns keep the Body text, whose first letter the 附20 test
            // looks for.
            for (int c = 0; c < cols; ++c) grid.SetTextMatrix(r, c, Body(r, c));
            grid.SetTextMatrix(r, 0, std::to_string(k + 1) + "-" + std::to_string(j));
            grid.SetTextMatrix(r, 1, "名" + std::to_string(k + 1) + "-" + std::to_string(j));
            grid.SetTextMatrix(r, 2, "s" + std::to_string(sheet));
            grid.SetTextMatrix(r, markerCol, std::to_string(sheet));
        }
    }
}

// The first ten are printed; the marker column and the one after it are not. The first two also
// serve as the item line of a sheet no row belongs to, "编号  细目名称".
const Texts kHeads20 = {"编号", "细目名称", "单位", "人工费", "材料费", "机械费", "综合费", "合计", "税率", "综合单价", "页码", "其他"};

TEST_F(AnalysisAnnexLayouts, Annex20SheetsFindTheirItemAndTheirLines) {
    // Sheet 1: item A of 5 lines; 2: item B of 2 lines; 3 and 4: item C of 40 lines; 5 and 6 none.
    FillItems(grid(), 12, 10, 32, {{"101-1", "清理场地", 5}, {"102-1", "挖土方", 2}, {"203-1", "沥青路面", 40}}, kHeads20);
    struct Case {
        int sheet;
        std::string itemLine;
        int item, firstLine, lastLine;  // lastLine < firstLine: an empty body
    };
    const Case cases[] = {{1, "101-1  清理场地", 1, 1, 5},  {2, "102-1  挖土方", 2, 1, 2}, {3, "203-1  沥青路面", 3, 1, 32},
                          {4, "203-1  沥青路面", 3, 33, 40}, {5, "编号  细目名称", 0, 1, 0}, {0, "101-1  清理场地", 1, 1, 5}};
    Open(50);
    for (const Case& k : cases) {
        SCOPED_TRACE("sheet " + std::to_string(k.sheet));
        const ui::PageTable& t = Sheet(k.sheet);
        EXPECT_TRUE(ui.Messages().empty());
        // A sheet below 1 is raised to 1 here, in the state and in the text box alike, and the
        // page drawn is that of sheet 1. The 附06 test expects the opposite.
        const int shown = k.sheet < 1 ? 1 : k.sheet;
        EXPECT_EQ(state.report.CurrentSheet, shown);
        EXPECT_EQ(preview->Text1.Text(), std::to_string(shown));
        const Texts paragraphs = Paragraphs();
        // An ASSERT, because the lines below index the list and would read past its end if it were
        // shorter.
        ASSERT_GE(paragraphs.size(), 2u);
        EXPECT_EQ(paragraphs[0], "分析表标题\r\n");
        EXPECT_EQ(paragraphs[1], k.itemLine + "\r\n\r\n");
        EXPECT_EQ(ParagraphSize(0), 18.0);
        EXPECT_EQ(ParagraphSize(1), 16.0);
        EXPECT_EQ(preview->Document().Orientation(), ui::PageOrientation::Portrait);
        // Two head rows and 32 body rows, whatever the sheet holds; a short sheet is filled up
        // with blank rows.
        ASSERT_EQ(t.Rows(), 34);
        ASSERT_EQ(t.Cols(), 10);
        // The counter runs on from the lines into the blank rows. On sheet 2 the two lines stand
        // on rows 3 and 4 and rows 5 to 34 must be blank; on sheet 5 the first loop does nothing
        // and all 32 rows must be.
        int row = 3;
        for (int j = k.firstLine; j <= k.lastLine; ++j, ++row) {
            EXPECT_EQ(t.Text(row, 1), std::to_string(k.item) + "-" + std::to_string(j)) << row;
            EXPECT_EQ(t.Text(row, 2), "名" + std::to_string(k.item) + "-" + std::to_string(j)) << row;
            // The grid's own sheet text proves that the line was taken from the sheet shown, which
            // its number alone would not.
            EXPECT_EQ(t.Text(row, 3), "s" + std::to_string(shown)) << row;
            EXPECT_EQ(t.Text(row, 10).substr(0, 1), "r") << row;
        }
        for (; row <= 34; ++row) EXPECT_EQ(RowTexts(t, row, 1, 10), Texts(10, "")) << row;
        // Heads spanning both head rows; widths and heights in fixed twips.
        for (int c = 1; c <= 10; ++c) {
            EXPECT_EQ(t.Text(1, c), kHeads20[static_cast<std::size_t>(c - 1)]);
            EXPECT_EQ(t.Cell(1, c).rowSpan, 2);
            EXPECT_EQ(t.CellAlign(1, c), ui::AlignCenterCenter);
        }
        EXPECT_EQ(t.RowHeight(1), 370);
        EXPECT_EQ(t.RowHeight(34), 370);
        const ui::Twips widths[] = {820, 1933, 680, 880, 880, 880, 880, 1050, 800, 1050};
        for (int c = 1; c <= 10; ++c) EXPECT_EQ(t.ColWidth(c), widths[c - 1]);
        // Rows 3 to 33 aligned in every column, row 34 in the first three only.
        EXPECT_EQ(t.CellAlign(33, 1), ui::AlignCenterCenter);
        EXPECT_EQ(t.CellAlign(33, 2), ui::AlignLeftCenter);
        EXPECT_EQ(t.CellAlign(33, 10), ui::AlignRightCenter);
        EXPECT_EQ(t.CellAlign(34, 1), ui::AlignCenterCenter);
        EXPECT_EQ(t.CellAlign(34, 3), ui::AlignCenterCenter);
        // The alignment must be unset here, not merely different: the cell falls back on whatever
        // the table gives it.
        EXPECT_FALSE(t.Cell(34, 4).align.has_value());
        EXPECT_FALSE(t.Cell(34, 10).align.has_value());
    }
}

// The limit is 12 characters. A longer name is either cut to its first 12 at full size or kept
// whole in a smaller type, and on A3 the whole name keeps its size. The name of exactly 12 must
// come through unchanged in every case.
TEST_F(AnalysisAnnexLayouts, Annex20LongNamesAndAMarkerThatIsNoNumber) {
    const std::string name13 = "一二三四五六七八九十甲乙丙";
    const std::string name12 = "一二三四五六七八九十甲乙";
    struct Case {
        bool cut, a3;
        std::string shown;
        double size;
    };
    // With a body size of 10 the reduction to 8 can be seen as one.
    window.setup.bodySize = "10";
    const Case cases[] = {{true, false, name12, 10}, {true, true, name12, 10}, {false, false, name13, 8}, {false, true, name13, 10}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.cut ? "cut" : "whole") + (k.a3 ? " A3" : " A4"));
        FillItems(grid(), 12, 10, 32, {{"1", "项", 2}}, kHeads20);
        // Grid row 1 is the item's heading, so its two lines are rows 2 and 3, which the page
        // shows on rows 3 and 4.
        grid().SetTextMatrix(2, 1, name13);
        grid().SetTextMatrix(3, 1, name12);
        window.cutLongNames = k.cut;
        Paper(k.a3);
        const ui::PageTable& t = Open(50);
        EXPECT_EQ(t.Text(3, 2), k.shown);
        EXPECT_EQ(t.CellFont(3, 2).size, k.size);
        EXPECT_EQ(t.Text(4, 2), name12);
        EXPECT_EQ(t.CellFont(4, 2).size, 10.0);
    }
    // A heading marker that is no number stops the renderer with its box.
    FillItems(grid(), 12, 10, 32, {{"1", "项", 2}, {"2", "项二", 2}}, kHeads20);
    // Digits followed by other text do not count as a number: the marker must be refused as a
    // whole, not read as 1000.
    grid().SetTextMatrix(1, 10, "1000页");
    ui.ClearMessages();
    // The message is announced before the preview is loaded, because the renderer shows it during
    // the load.
    ui.ExpectExactMessage("预览附表20时发生时出错，请您检查后再试");
    OpenFailing(50);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].title, "出错提示");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
}

// The line breaks inside the heads are part of the texts and must reach the page unchanged; the
// test compares them in full.
const Texts kHeads25 = {"编号", "细 目 名 称", "单位", "人工(1)", "材料(2)", "机械(3)", "工料机合计\r\n(4)＝(1)+(2)+(3)",
                        "综合费\r\n率%(5)", "综合费\r\n(6)=(4)×(5)", "本细目摊\r\n销费(7)", "其他摊销\r\n费(8)",
                        "综合单价\r\n=(4)+(6)+(7)+(8)", "页码", "其他"};

// The first item fills its 25 lines exactly and must not open a continuation sheet. The second has
// one line more, which stands alone on sheet 3 under the same item line.
TEST_F(AnalysisAnnexLayouts, Annex25SheetsFormsAndPapers) {
    // Sheet 1: an item of 25 lines; 2 and 3: an item of 26 lines.
    FillItems(grid(), 14, 12, 25, {{"101-1", "清理场地", 25}, {"102-1", "挖土方", 26}}, kHeads25);
    struct Case {
        int sheet;
        std::string itemLine;
        int item, firstLine, lastLine;
    };
    const Case cases[] = {{1, "101-1  清理场地", 1, 1, 25}, {2, "102-1  挖土方", 2, 1, 25}, {3, "102-1  挖土方", 2, 26, 26},
                          {4, "编号  细 目 名 称", 0, 1, 0}, {0, "101-1  清理场地", 1, 1, 25}};
    for (const bool a3 : {false, true}) {
        for (const int variant : {0, 1}) {
            // The form goes by the number at the start of the picked text. It is set together with
            // the paper before the table is opened, and the sheets are then turned within that one
            // preview.
            window.variant = variant == 1 ? "1   变体单价分析表" : "0   默认单价分析表";
            Paper(a3);
            Open(55);
            for (const Case& k : cases) {
                SCOPED_TRACE("sheet " + std::to_string(k.sheet) + " variant " + std::to_string(variant) + (a3 ? " A3" : " A4"));
                const ui::PageTable& t = Sheet(k.sheet);
                EXPECT_TRUE(ui.Messages().empty());
                const int shown = k.sheet < 1 ? 1 : k.sheet;
                EXPECT_EQ(state.report.CurrentSheet, shown);
                const Texts paragraphs = Paragraphs();
                ASSERT_GE(paragraphs.size(), 2u);
                EXPECT_EQ(paragraphs[1], k.itemLine + "\r\n\r\n");
                EXPECT_EQ(ParagraphSize(1), 16.0);
                EXPECT_EQ(preview->Document().Orientation(), ui::PageOrientation::Landscape);
                // Two head rows and 25 body rows.
                ASSERT_EQ(t.Rows(), 27);
                ASSERT_EQ(t.Cols(), 12);
                int row = 3;
                for (int j = k.firstLine; j <= k.lastLine; ++j, ++row) {
                    EXPECT_EQ(t.Text(row, 1), std::to_string(k.item) + "-" + std::to_string(j)) << row;
                    EXPECT_FALSE(t.Text(row, 11).empty()) << row;  // hidden in form 1, still filled
                }
                for (; row <= 27; ++row) {
                    // Blank rows are still formatted, so their alignment is checked along with
                    // their empty texts.
                    EXPECT_EQ(RowTexts(t, row, 1, 12), Texts(12, "")) << row;
                    EXPECT_EQ(t.CellAlign(row, 2), ui::AlignLeftCenter);
                    EXPECT_EQ(t.CellAlign(row, 12), ui::AlignRightCenter);
                }
                // Form 1 hides column 11 and gives its 1000 twips to the name column, 4000 instead
                // of 3000, so both forms add up to 15000 on A4.
                const ui::Twips widths[] = {900, variant == 1 ? 4000 : 3000, 800, 1000, 1000, 1000,
                                            1500, 1000, 1400, 1000, variant == 1 ? 0 : 1000, 1400};
                for (int c = 1; c <= 12; ++c) EXPECT_EQ(t.ColWidth(c), At(widths[c - 1], a3)) << c;
                for (const int r : {1, 2, 3, 27}) EXPECT_EQ(t.RowHeight(r), At(315, a3)) << r;
                for (int c = 1; c <= 12; ++c) {
                    EXPECT_EQ(t.Text(1, c), kHeads25[static_cast<std::size_t>(c - 1)]);
                    EXPECT_EQ(t.Cell(1, c).rowSpan, 2);
                }
            }
        }
    }
    // A continuation cell met before the sheet's heading that is no number fails strictly.
    grid().SetTextMatrix(2, 12, "");
    ui.ClearMessages();
    ui.ExpectExactMessage("预览附表25时发生时出错，请您检查后再试");
    // The heading of sheet 2 is grid row 27, after the first item's heading and its 25 lines. A
    // search from the top therefore meets the emptied cell in row 2 first.
    state.report.CurrentSheet = 2;
    // The renderer is called directly, so the changed grid is drawn into the preview already open
    // and only this drawing can raise the box.
    preview::ylbg55(*preview);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].title, "出错提示");
}

// ---- 附06 ----

TEST_F(AnalysisAnnexLayouts, Annex06SlicesOf32RowsAndTheWidthsOfEachVariant) {
    // gridRows counts the head row, so the last body row is gridRows - 1. A last below first
    // stands for a sheet without rows.
    struct Slice {
        int gridRows, sheet, first, last;
    };
    // Sheet s starts at grid row 32 × (s - 1) + 1. A grid of 33 rows fills sheet 1 exactly, one of
    // 34 leaves row 33 alone on sheet 2, and with 40 the second sheet ends at row 39. Sheets 0 and
    // 3 lie outside and give a blank body without a message.
    const Slice slices[] = {{33, 1, 1, 32}, {34, 1, 1, 32}, {34, 2, 33, 33}, {40, 2, 33, 39}, {40, 3, 1, 0}, {40, 0, 1, 0}};
    for (const Slice& k : slices) {
        SCOPED_TRACE("rows " + std::to_string(k.gridRows) + " sheet " + std::to_string(k.sheet));
        qftest::FillGrid(grid(), k.gridRows, 14, {Texts(14, "头")});
        window.variant = "0   默认单价分析表";
        Open(26);
        const ui::PageTable& t = Sheet(k.sheet);
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(state.report.CurrentSheet, k.sheet);  // not raised
        EXPECT_EQ(preview->Text1.Text(), std::to_string(k.sheet));
        // One head row and 32 body rows. The grid has a fourteenth column, which is not printed.
        ASSERT_EQ(t.Rows(), 33);
        ASSERT_EQ(t.Cols(), 13);
        EXPECT_EQ(t.Text(1, 13), "头");
        int row = 2;
        for (int i = k.first; i <= k.last; ++i, ++row) {
            Texts want;
            for (int c = 0; c < 13; ++c) want.push_back(Body(i, c));
            ASSERT_EQ(RowTexts(t, row, 1, 13), want) << i;
        }
        for (; row <= 33; ++row) EXPECT_EQ(RowTexts(t, row, 1, 13), Texts(13, "")) << row;
    }
    struct Form {
        std::string variant;
        std::vector<ui::Twips> widths;  // empty: the page document's own
    };
    // The three known forms each add up to 15000 twips on A4: what a hidden column gives up goes
    // to the others. Form 1 hides column 11 and form 2 columns 10 to 12. An unknown number sets no
    // widths at all.
    const Form forms[] = {
        {"0   默认单价分析表", {900, 3000, 800, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1300, 1000}},
        {"1   浙江单价分析表", {900, 3200, 800, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 0, 1300, 1100}},
        {"2   变体单价分析表", {1100, 4100, 1100, 1200, 1200, 1200, 1200, 1300, 1300, 0, 0, 0, 1300}},
        {"5   另一表", {}},
    };
    // The head drops to 8 points on A4, which shows only against a larger body size.
    window.setup.bodySize = "10";
    qftest::FillGrid(grid(), 10, 14, {Texts(14, "头")});
    std::vector<ui::Twips> defaults;
    for (const bool a3 : {false, true}) {
        for (const Form& f : forms) {
            SCOPED_TRACE(f.variant + (a3 ? " A3" : " A4"));
            window.variant = f.variant;
            Paper(a3);
            const ui::PageTable& t = Open(26);
            EXPECT_TRUE(ui.Messages().empty());
            EXPECT_EQ(preview->Document().Orientation(), ui::PageOrientation::Landscape);
            if (f.widths.empty()) {
                // A table made here with the same base font and column count supplies the default
                // widths, so the test does not depend on their numbers.
                ui::PageTable fresh(t.BaseFont());
                fresh.SetRows(1);
                fresh.SetCols(13);
                for (int c = 1; c <= 13; ++c) EXPECT_EQ(t.ColWidth(c), fresh.ColWidth(c)) << c;
            } else {
                for (int c = 1; c <= 13; ++c) EXPECT_EQ(t.ColWidth(c), At(f.widths[static_cast<std::size_t>(c - 1)], a3)) << c;
                // Variants 1 and 2: hidden columns still carry the grid's texts.
                EXPECT_EQ(t.Text(2, 11), Body(1, 10));
            }
            EXPECT_EQ(t.RowHeight(1), At(500, a3));
            EXPECT_EQ(t.RowHeight(2), At(284, a3));
            EXPECT_EQ(t.RowHeight(33), At(284, a3));
            EXPECT_EQ(t.CellFont(1, 5).size, a3 ? 10.0 : 8.0);
            EXPECT_EQ(t.CellFont(2, 5).size, 10.0);
            EXPECT_EQ(t.CellAlign(1, 2), ui::AlignCenterCenter);
            EXPECT_EQ(t.CellAlign(33, 1), ui::AlignCenterCenter);
            EXPECT_EQ(t.CellAlign(33, 2), ui::AlignLeftCenter);
            EXPECT_EQ(t.CellAlign(33, 3), ui::AlignCenterCenter);
            EXPECT_EQ(t.CellAlign(33, 13), ui::AlignRightCenter);
        }
    }
}

// ---- 附07 ----

class Annex07Layouts : public AnalysisAnnexLayouts {
protected:
    // The chosen text is the second entry of the list, and its position becomes the sheet number:
    // the full-item test expects sheet 2.
    Annex07Layouts() {
        window.Combo8.AddItem("101-1 清理场地");
        window.Combo8.AddItem("102-1 挖土方");
        window.Combo8.AddItem("203-1 沥青路面");
        window.Combo8.SetText("102-1 挖土方");
        state.report.SheetCount = 3;
        window.sheetCountCaption = "共 3 页";
    }
    // One item's grid: `rows` rows; form 0 carries the item's fields in row 1.
    void FillItem(int rows, int cols) {
        qftest::FillGrid(grid(), rows, cols, {Texts(static_cast<std::size_t>(cols), "列\r\n头")});
        // Row 1 describes the item itself and the norm lines begin at row 2, so a grid of 32 rows
        // holds 30 of them.
        grid().SetTextMatrix(1, 0, "102-1");
        grid().SetTextMatrix(1, 1, "挖土方");
        grid().SetTextMatrix(1, 2, "m3");
        grid().SetTextMatrix(1, 9, "12.50");
        // The narrower grid of form 1 ends at column 9, so the two cells below do not exist there.
        if (cols < 12) return;
        grid().SetTextMatrix(1, 10, "125000.00");
        grid().SetTextMatrix(1, 11, "12.50");
    }
};

TEST_F(Annex07Layouts, BothFormsOnAFullItem) {
    // The second line of form 0 sets its fields apart with runs of blanks, 28, 27 and 28 long, and
    // the comparison is exact: a change of one blank fails the test.
    const std::string blanks28(28, ' '), blanks27(27, ' ');
    const Texts heads0 = {"清单编号", "分 项 名 称", "单位", "工程量", "人工费", "材料费", "机械费", "工料机合计", "综合费率（%）", "综合费", "建安费（元）", "单价（元）"};
    window.headerShade = window.headerBold = true;
    for (const bool a3 : {false, true}) {
        for (const int form : {0, 1}) {
            SCOPED_TRACE("form " + std::to_string(form) + (a3 ? " A3" : " A4"));
            window.variant = form == 0 ? "0   默认单价分析表" : "1   变体单价分析表";
            const int cols = form == 0 ? 12 : 10;
            // Form 0 gets a thirteenth column that must not be printed; the table is expected to
            // have 12.
            FillItem(32, form == 0 ? 13 : 10);
            Paper(a3);
            const ui::PageTable& t = Open(27);
            EXPECT_TRUE(ui.Messages().empty());
            EXPECT_EQ(state.report.CurrentSheet, 2);
            EXPECT_EQ(preview->Text1.Text(), "2");
            EXPECT_EQ(preview->Document().Orientation(), ui::PageOrientation::Landscape);
            EXPECT_EQ(preview->Document().PageCount(), 1);
            EXPECT_FALSE(preview->Command1.Visible());
            // Three head rows and the 30 norm lines, which still fit on one page.
            ASSERT_EQ(t.Rows(), 33);
            ASSERT_EQ(t.Cols(), cols);
            EXPECT_EQ(t.HeadRows(), 3);
            // The three head rows stand in place of the grid's rows 0 and 1, so grid row i is
            // printed on page row i + 2: row 2 on row 4, row 31 on row 33.
            for (int i = 2; i <= 31; ++i)
                for (int c = 1; c <= cols; ++c) ASSERT_EQ(t.Text(i + 2, c), Body(i, c - 1)) << i << "," << c;
            if (form == 0) {
                EXPECT_EQ(t.Text(1, 1), "项目编号：102-1");
                EXPECT_EQ(t.Cell(1, 1).colSpan, 12);
                EXPECT_EQ(t.Text(2, 1), "项目名称：挖土方" + blanks28 + "单位：m3" + blanks27 + "建安费：125000.00元" + blanks28 + "单价：12.50元");
                EXPECT_EQ(t.Cell(2, 1).colSpan, 12);
                // With no line between them, the two rows about the item read as one box above the
                // heads.
                EXPECT_TRUE(t.NoLineAbove(2));
                EXPECT_FALSE(t.NoLineAbove(3));
                // Form 0 prints heads of its own: the grid's head cells all hold "列\r\n头", and
                // none of that may appear. Form 1 takes the grid's.
                EXPECT_EQ(RowTexts(t, 3, 1, 12), heads0);
                EXPECT_EQ(t.RowHeight(1), At(310, a3));
                EXPECT_EQ(t.RowHeight(2), At(284, a3));
                EXPECT_EQ(t.RowHeight(3), At(284, a3));
                EXPECT_EQ(t.ColWidth(2), At(3900, a3));
                EXPECT_EQ(t.ColWidth(9), At(1200, a3));
            } else {
                EXPECT_EQ(t.Text(1, 1), "");
                EXPECT_EQ(t.Text(2, 1), "");
                // Form 1 keeps the two rows at height 0 instead of dropping them, so the heads are
                // on row 3 and the body starts on row 4 in both forms.
                EXPECT_EQ(t.RowHeight(1), 0);
                EXPECT_EQ(t.RowHeight(2), 0);
                EXPECT_EQ(t.RowHeight(3), At(590, a3));
                EXPECT_EQ(t.Text(3, 4), "列\r\n头");
                EXPECT_EQ(t.ColWidth(2), At(4500, a3));
                EXPECT_EQ(t.ColWidth(10), At(1200, a3));
                // The header line names the item above the table.
                bool named = false;
                for (const std::string& p : Paragraphs()) named = named || p.find("项目编号：102-1") != std::string::npos;
                EXPECT_TRUE(named);
            }
            EXPECT_EQ(t.RowHeight(33), At(284, a3));
            EXPECT_EQ(t.CellAlign(1, 1), ui::AlignLeftCenter);
            EXPECT_EQ(t.CellAlign(3, 2), ui::AlignCenterCenter);
            EXPECT_EQ(t.CellAlign(33, 1), ui::AlignCenterCenter);
            EXPECT_EQ(t.CellAlign(33, 2), ui::AlignLeftCenter);
            EXPECT_EQ(t.CellAlign(33, 3), ui::AlignCenterCenter);
            EXPECT_EQ(t.CellAlign(33, cols), ui::AlignRightCenter);
            for (int c = 1; c <= cols; ++c) {
                EXPECT_TRUE(t.CellFont(3, c).bold) << c;
                EXPECT_EQ(*t.Cell(3, c).backColor, qftest::kLayoutShade) << c;
                EXPECT_FALSE(t.CellFont(4, c).bold) << c;
                // At a body size of 7 the heads are larger than the body on A4 and equal to it on
                // A3.
                EXPECT_EQ(t.CellFont(3, c).size, a3 ? 7.0 : 8.0) << c;
            }
        }
    }
}

TEST_F(Annex07Layouts, PickerTextNotInItsListAnUnknownFormAndALongItem) {
    window.variant = "0   默认单价分析表";
    FillItem(10, 13);
    // A text that is not in the list has no position, and the preview falls back to sheet 1.
    window.Combo8.SetText("手写的分项");
    Open(27);
    EXPECT_EQ(state.report.CurrentSheet, 1);
    EXPECT_EQ(preview->Text1.Text(), "1");

    // Form 2 draws nothing: the document shown stays.
    window.Combo8.SetText("203-1 沥青路面");
    window.variant = "2   其他";
    Sheet(3);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(Table().Text(1, 1), "项目编号：102-1");
    EXPECT_EQ(state.report.CurrentSheet, 3);

    // 45 norm lines: every line once, over two pages under the repeated head rows.
    for (const int form : {0, 1}) {
        SCOPED_TRACE(form);
        window.variant = form == 0 ? "0   默认单价分析表" : "1   变体单价分析表";
        // 47 rows are the head row, the item's row and 45 norm lines, which make 3 + 45 = 48 table
        // rows.
        FillItem(47, form == 0 ? 13 : 10);
        const ui::PageTable& t = Open(27);
        EXPECT_TRUE(ui.Messages().empty());
        // The number is still the item's place in the list, the third. The second page of a long
        // item does not count as a sheet.
        EXPECT_EQ(state.report.CurrentSheet, 3);
        ASSERT_EQ(t.Rows(), 48);
        EXPECT_EQ(t.HeadRows(), 3);
        for (int i = 2; i <= 46; ++i) EXPECT_EQ(t.Text(i + 2, 1), Body(i, 0)) << i;
        EXPECT_EQ(t.RowHeight(48), 284);
        EXPECT_EQ(t.CellAlign(48, 2), ui::AlignLeftCenter);
        EXPECT_EQ(preview->Document().PageCount(), 2);
        EXPECT_FALSE(preview->Command1.Visible());
    }
}

// ---- 附12 ----

struct Row12 {
    // A row may give fewer texts than the grid has columns; Fill12 leaves the others empty.
    Texts cells;  // the printed columns from column 0; the rest empty
    std::string sheet;
};

// A grid of `cols` columns, two head rows, the body rows given.
void Fill12(ui::Grid& grid, int cols, const std::vector<Row12>& body) {
    grid.SetCols(cols);
    grid.SetRows(2 + static_cast<int>(body.size()));
    for (int c = 0; c < cols; ++c) {
        // The blanks around the upper head texts are there to be trimmed: " 头0 " must be printed
        // as "头0".
        grid.SetTextMatrix(0, c, " 头" + std::to_string(c) + " ");
        grid.SetTextMatrix(1, c, "次" + std::to_string(c));
    }
    for (std::size_t i = 0; i < body.size(); ++i) {
        const int r = 2 + static_cast<int>(i);
        for (int c = 0; c < cols; ++c) {
            const Texts& cells = body[i].cells;
            grid.SetTextMatrix(r, c, c < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(c)] : "");
        }
        // Written after the loop, which has just put an empty text into this last column. It holds
        // the sheet number and is not printed, so a grid of 8 columns gives a table of 7.
        grid.SetTextMatrix(r, cols - 1, body[i].sheet);
    }
}

TEST_F(AnalysisAnnexLayouts, Annex12LayoutsOnBothPapersAndBodySizes) {
    struct Case {
        int variant, gridCols;
        ui::PageOrientation orientation;
        int headRows;
        std::vector<ui::Twips> widths;
        ui::Twips height;
    };
    using O = ui::PageOrientation;
    // Layout 4 is the only one with three head rows; as each table has 34 rows, it has room for 31
    // body rows where the others have 32.
    const Case cases[] = {
        {0, 8, O::Landscape, 2, {800, 2800, 2280, 2280, 2280, 2280, 2280}, 270},
        {1, 8, O::Portrait, 2, {800, 2200, 1400, 1400, 1400, 1400, 1400}, 400},
        {2, 8, O::Portrait, 2, {800, 2200, 1400, 1400, 1400, 1400, 1400}, 400},
        {3, 13, O::Portrait, 2, {600, 1700, 500, 800, 800, 800, 800, 800, 800, 800, 800, 800}, 400},
        {4, 11, O::Portrait, 3, {600, 1800, 600, 1000, 1000, 1000, 1000, 1000, 1000, 1000}, 400},
    };
    window.headerShade = true;
    for (const Case& k : cases)
        for (const bool a3 : {false, true})
            for (const std::string size : {"7", "8"}) {
                SCOPED_TRACE("layout " + std::to_string(k.variant) + (a3 ? " A3 " : " A4 ") + size);
                window.variant = std::to_string(k.variant) + "   纵向单价构成分析表";
                window.setup.bodySize = size;
                Paper(a3);
                Fill12(grid(), k.gridCols, {{{"101-1", "清理", "甲", "乙", "丙"}, "1"}});
                const ui::PageTable& t = Open(32);
                EXPECT_TRUE(ui.Messages().empty());
                EXPECT_EQ(preview->Document().Orientation(), k.orientation);
                const int cols = k.gridCols - 1;
                ASSERT_EQ(t.Cols(), cols);
                ASSERT_EQ(t.Rows(), 34);
                EXPECT_EQ(t.HeadRows(), k.headRows);
                ui::Twips total = 0;
                for (int c = 1; c <= cols; ++c) {
                    EXPECT_EQ(t.ColWidth(c), At(k.widths[static_cast<std::size_t>(c - 1)], a3)) << c;
                    total += k.widths[static_cast<std::size_t>(c - 1)];
                }
                // Adds up the expected widths, not the table's, and so guards the list above:
                // 15000 twips for the landscape layout, 10000 for the portrait ones.
                EXPECT_EQ(total, k.variant == 0 ? 15000 : 10000);
                for (const int r : {1, 3, 34}) EXPECT_EQ(t.RowHeight(r), At(k.height, a3)) << r;
                const double body = size == "7" ? 7 : 8;
                // The heads get half a point more in one case only, size 7 on A4. Size 8 on A4
                // gives 8, and size 7 on A3 gives 7.
                const double head = !a3 && size == "7" ? 7.5 : body;
                for (int c = 1; c <= cols; ++c) {
                    EXPECT_EQ(t.CellFont(k.headRows, c).size, head) << c;
                    EXPECT_EQ(t.CellFont(k.headRows + 1, c).size, body) << c;
                    EXPECT_TRUE(t.Cell(k.headRows, c).backColor.has_value()) << c;
                    EXPECT_FALSE(t.Cell(k.headRows + 1, c).backColor.has_value()) << c;
                }
                // The body row under the head; the head texts trimmed.
                EXPECT_EQ(t.Text(k.headRows + 1, 1), "101-1");
                EXPECT_EQ(t.Text(k.headRows + 1, 5), "丙");
                EXPECT_EQ(t.Text(1, 1), "头0");
                EXPECT_EQ(t.Cell(1, 1).rowSpan, k.headRows);
                if (k.variant == 4) {
                    for (int c = 1; c <= 4; ++c) {
                        EXPECT_EQ(t.Text(1, c), "头" + std::to_string(c - 1));
                        EXPECT_EQ(t.Cell(1, c).rowSpan, 3);
                    }
                    // A title of the layout's own covers columns 5 to 10 and pushes the grid's two
                    // head rows down by one, so page column 7 shows grid column 6 as "头6" on row 2
                    // and "次6" on row 3.
                    EXPECT_EQ(t.Text(1, 5), "单价构成");
                    EXPECT_EQ(t.Cell(1, 5).colSpan, 6);
                    EXPECT_EQ(t.Text(2, 7), "头6");
                    EXPECT_EQ(t.Text(3, 7), "次6");
                } else {
                    EXPECT_EQ(t.Text(1, 3), "头2");
                    EXPECT_EQ(t.Text(2, 3), "次2");
                    EXPECT_EQ(t.Text(2, cols), "次" + std::to_string(cols - 1));
                }
                if (k.variant == 3) {
                    // The group head starts at column 5 and covers seven columns, up to column 11,
                    // which leaves the last column to span both head rows like the first four.
                    for (const int c : {1, 2, 3, 4, cols}) EXPECT_EQ(t.Cell(1, c).rowSpan, 2) << c;
                    EXPECT_EQ(t.Cell(1, 5).colSpan, 7);
                } else {
                    EXPECT_EQ(t.Cell(1, 2).rowSpan, k.variant == 4 ? 3 : 1);
                }
                for (int c = 1; c <= cols; ++c) EXPECT_EQ(t.ColAlign(c), ui::AlignCenterCenter);
                EXPECT_EQ(preview->Text1.Text(), "1");  // written by the preview's start, not by ylbg32
            }
}

TEST_F(AnalysisAnnexLayouts, Annex12BodyScanStopsAtTheFirstLaterSheet) {
    window.variant = "0   默认单价构成分析表";
    // The row marked 2000 is neither printed nor taken for a later sheet: 甲三 behind it still
    // belongs to sheet 1. The plain 2 further down is what ends the walk.
    Fill12(grid(), 8,
           {{{"1", "甲一"}, "1"}, {{"", "甲二"}, "1"}, {{"标记"}, "2000"}, {{"", "甲三"}, "1"},
            {{"2", "乙一"}, "2"}, {{"3", "丙一"}, "2"}, {{"", "后一"}, "1"}});
    struct Case {
        int sheet;
        Texts names;
    };
    // The stray sheet-1 row after the rows of sheet 2 is never reached for sheet 1, and passed over
    // for sheet 2.
    const Case cases[] = {{1, {"甲一", "甲二", "甲三"}}, {2, {"乙一", "丙一"}}, {0, {}}, {3, {}}};
    Open(32);
    for (const Case& k : cases) {
        SCOPED_TRACE("sheet " + std::to_string(k.sheet));
        // The number is set and the renderer called directly, because turning the sheet through
        // the preview would write the text box as well. The 9 put there beforehand shows that the
        // renderer leaves it alone.
        state.report.CurrentSheet = static_cast<std::int16_t>(k.sheet);
        preview->Text1.SetText("9");
        preview::ylbg32(*preview);
        const ui::PageTable& t = Table();
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(state.report.CurrentSheet, k.sheet);
        EXPECT_EQ(preview->Text1.Text(), "9");  // the caller's, untouched
        int row = 3;
        for (const std::string& name : k.names) EXPECT_EQ(t.Text(row++, 2), name);
        for (; row <= 34; ++row) EXPECT_EQ(t.Text(row, 2), "") << row;
        EXPECT_EQ(t.Text(1, 2), "头1");
    }
}

TEST_F(AnalysisAnnexLayouts, Annex12LongTextsAndTheGridsFormatting) {
    // The names give the lengths: 15, 14 and 13 characters. 13 is the most that page column 3
    // prints at full size.
    const std::string t15 = "一二三四五六七八九十甲乙丙丁戊";
    const std::string t14 = "一二三四五六七八九十甲乙丙丁";
    const std::string t13 = "一二三四五六七八九十甲乙丙";
    window.variant = "1   纵向单价构成分析表";
    window.setup.bodySize = "9";
    struct Case {
        bool cut, a3;
        std::string col3;
        double size3;
    };
    const Case cases[] = {{true, false, t13, 9}, {true, true, t13, 9}, {false, false, t15, 6}, {false, true, t15, 8}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.cut ? "cut" : "whole") + (k.a3 ? " A3" : " A4"));
        window.cutLongNames = k.cut;
        Paper(k.a3);
        // The same text of 15 characters stands in page columns 2 and 3, but only column 3 is cut
        // or set smaller. Column 4 takes its 14 characters as they are.
        Fill12(grid(), 8, {{{"1", t15, t15, t14, "x"}, "1"}});
        // Grid cells count from 0 and page cells from 1, so {2, 4} is page cell (3, 5) and {2, 3}
        // is (3, 4). The formats are set before the table is opened, as the renderer copies them
        // while it draws.
        grid().SetCellAlignment({2, 4}, ui::AlignRightCenter);
        grid().SetCellFontBold({2, 4}, true);
        grid().SetCellFontItalic({2, 3}, true);
        grid().SetCellFontUnderline({2, 4}, true);
        const ui::PageTable& t = Open(32);
        EXPECT_EQ(t.Text(3, 2), t15);
        EXPECT_EQ(t.CellFont(3, 2).size, 9.0);
        EXPECT_EQ(t.Text(3, 3), k.col3);
        EXPECT_EQ(t.CellFont(3, 3).size, k.size3);
        EXPECT_EQ(t.Text(3, 4), t14);
        EXPECT_EQ(t.CellFont(3, 4).size, 9.0);
        EXPECT_TRUE(t.CellFont(3, 4).italic);
        EXPECT_EQ(t.CellAlign(3, 5), ui::AlignRightCenter);
        EXPECT_TRUE(t.CellFont(3, 5).bold);
        EXPECT_TRUE(t.CellFont(3, 5).underline);
        // A cell without an alignment of its own keeps the centred one of its column, though its
        // italic type is taken over.
        EXPECT_EQ(t.CellAlign(3, 4), ui::AlignCenterCenter);
        EXPECT_FALSE(t.CellFont(3, 3).bold);
    }
}

TEST_F(AnalysisAnnexLayouts, Annex12BodySpansOnEveryRowOfAnItem) {
    // Two one-row items on page rows 3 and 4, an item of three rows on page rows 5 to 7, the next
    // item on page row 8.
    const std::vector<Row12> threeRows = {{{"1", "甲", "a"}, "1"}, {{"2", "乙", "b"}, "1"}, {{"3", "丙", "c"}, "1"},
                                          {{"", "丙二", "c2"}, "1"}, {{"", "丙三", "c3"}, "1"}, {{"4", "丁", "d"}, "1"}};
    // The row and column are those of the page, and rows is the span expected from that cell
    // downwards.
    struct Span {
        int row, col, rows;
    };
    struct Case {
        int variant, gridCols;
        std::vector<Span> spans;
    };
    // Every row of an item spans to the item's end, so the number cells of a three-row item read
    // 3, 2 and 1 from the top. Layout 3 spans nothing in the body.
    const Case cases[] = {
        {0, 8, {{5, 1, 3}, {6, 1, 2}, {7, 1, 1}, {3, 1, 1}, {8, 1, 1}, {5, 3, 1}}},
        {1, 8, {{5, 1, 3}, {6, 1, 2}, {5, 3, 1}}},
        {3, 13, {{5, 1, 1}, {6, 1, 1}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("layout " + std::to_string(k.variant));
        window.variant = std::to_string(k.variant) + "   表";
        Fill12(grid(), k.gridCols, threeRows);
        const ui::PageTable& t = Open(32);
        EXPECT_TRUE(ui.Messages().empty());
        for (const Span& s : k.spans) EXPECT_EQ(t.Cell(s.row, s.col).rowSpan, s.rows) << s.row << "," << s.col;
    }
    // Layout 2 spans columns 1 and 3 by column 4; layout 4 columns 1 to 4 by column 5, from row 4.
    window.variant = "2   纵向单价构成分析表2";
    // Column 4 is filled on each row while columns 1 and 3 are blank below the first, so the item
    // covers page rows 3 to 5 and the next begins on row 6. Column 2 is not spanned, though it is
    // just as blank.
    Fill12(grid(), 8, {{{"1", "甲", "分", "a"}, "1"}, {{"", "", "", "a2"}, "1"}, {{"", "", "", "a3"}, "1"}, {{"2", "乙", "", "b"}, "1"}});
    {
        const ui::PageTable& t = Open(32);
        for (const int c : {1, 3}) {
            EXPECT_EQ(t.Cell(3, c).rowSpan, 3) << c;
            EXPECT_EQ(t.Cell(4, c).rowSpan, 2) << c;
        }
        EXPECT_EQ(t.Cell(3, 2).rowSpan, 1);
    }
    window.variant = "4   纵向单价构成分析表4";
    Fill12(grid(), 11, {{{"1", "甲", "m3", "5", "a"}, "1"}, {{"", "", "", "", "a2"}, "1"}, {{"2", "乙", "", "", "b"}, "1"}});
    {
        const ui::PageTable& t = Open(32);
        for (const int c : {1, 2, 3, 4}) EXPECT_EQ(t.Cell(4, c).rowSpan, 2) << c;
        EXPECT_EQ(t.Cell(4, 5).rowSpan, 1);
        EXPECT_EQ(t.Cell(6, 1).rowSpan, 1);
    }
    // An item whose rows reach page row 34: its number cell spans to the table's end.
    window.variant = "0   默认单价构成分析表";
    std::vector<Row12> full;
    full.push_back({{"1", "甲", "a"}, "1"});
    // With the first row these make 32, the whole body from page row 3 to 34. No later item ends
    // the span, so it has to stop at the table's last row: 32 rows from row 3, and 2 from row 33.
    for (int i = 0; i < 31; ++i) full.push_back({{"", "续", "x"}, "1"});
    Fill12(grid(), 8, full);
    {
        const ui::PageTable& t = Open(32);
        EXPECT_EQ(t.Cell(3, 1).rowSpan, 32);
        EXPECT_EQ(t.Cell(33, 1).rowSpan, 2);
        EXPECT_EQ(t.Text(34, 3), "x");
    }
}

TEST_F(AnalysisAnnexLayouts, FailureBoxesOfTheSheetRenderers) {
    struct Case {
        std::int16_t code;
        std::string message, title;
    };
    // The boxes differ in wording and title: tables 26 and 32 share one title, 50 and 55 the
    // other, so both are compared exactly.
    const Case cases[] = {{26, "预览单价分析表1时发生错误,请稍后试试", "问题提示"},
                          {32, "预览附表12表时发生错误,请稍后试试", "问题提示"},
                          {50, "预览附表20时发生时出错，请您检查后再试", "出错提示"},
                          {55, "预览附表25时发生时出错，请您检查后再试", "出错提示"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        window.variant = "0";
        // Too few columns for the table.
        qftest::FillGrid(grid(), 6, 3, {Texts(3, "h")});
        grid().SetTextMatrix(1, 2, "1");
        // The messages of the case before are dropped, so the count of 1 below belongs to this
        // table alone.
        ui.ClearMessages();
        ui.ExpectExactMessage(k.message);
        OpenFailing(k.code);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, k.message);
        EXPECT_EQ(ui.Messages()[0].title, k.title);
    }
    // 附07's layouts fail silently.
    window.variant = "0";
    // Three columns are too few for either form of table 27, yet no message is expected, so none
    // is announced before the load.
    qftest::FillGrid(grid(), 6, 3, {Texts(3, "h")});
    ui.ClearMessages();
    OpenFailing(27);
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
