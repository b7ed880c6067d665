// The sheet renderer contract on the fixture tables: the renderer table, the entries of the
// per-item tables, the frame of a sheet, the paper scale and drawing twice.
#include <gtest/gtest.h>

#include <cmath>

#include "preview_fixture.h"

namespace {

class SheetContractTest : public qftest::PreviewFixture {};

// The reference points into the document's own block, so callers copy out widths or texts they
// need after another draw. A document without a table throws, which fails the test at once instead
// of letting it read a missing table.
const ui::PageTable& FirstTable(const ui::PageDocument& doc) {
    for (const ui::PageBlock& block : doc.Blocks())
        if (block.table) return *block.table;
    throw std::runtime_error("no table drawn");
}

TEST_F(SheetContractTest, PerItemEntryByTheKAndNTable) {
    BuildItemTable(app, window);
    // first and last are grid rows. For 100 rows the usable rows are 2 to 99, that is 98 rows at
    // 32 a page: 2–33, 34–65, 66–97 and 98–99, hence 4 pages.
    struct Case {
        int item;
        int pages;
        int first, last;
        bool next;
    };
    // Items of 2 (k − 1), 33 and 100 rows of 附14: k 3, n 32, first page 2 to 33 cut to rows − 1.
    const Case cases[] = {{0, 1, 2, 1, false}, {1, 1, 2, 32, false}, {2, 4, 2, 33, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The item is chosen by its list text before Open, because the page range is worked out
        // from the item selected at that moment.
        window.Combo9.SetText(window.Combo9.List(c.item));
        Open();
        const preview::SheetPageRange& range = preview->Range;
        EXPECT_EQ(range.PageCount, c.pages);
        EXPECT_EQ(range.CurrentPage, 1);
        EXPECT_EQ(range.PageFirstRow2, c.first);
        // An item of 2 rows gives last 1 below first 2. That is how an empty range looks, and it
        // still counts as one page.
        EXPECT_EQ(range.PageLastRow2, c.last);
        EXPECT_EQ(preview->Label1.Caption(), "1");
        // Command1 is enabled exactly when a further page exists; Command2 stays disabled because
        // each case starts on page 1.
        EXPECT_EQ(preview->Command1.Enabled(), c.next);
        EXPECT_FALSE(preview->Command2.Enabled());
        EXPECT_EQ(preview->Text1.Text(), std::to_string(c.item + 1));
        // The page on show holds the head row and the rows of the first page.
        const ui::PageTable& t = FirstTable(preview->Document());
        // The max keeps the empty item at its head row: 1 − 2 + 1 is 0, so the table has 1 row.
        // The 100-row item gives 1 + 32 = 33.
        EXPECT_EQ(t.Rows(), 1 + std::max(0, c.last - c.first + 1));
        if (c.last >= c.first) {
            // Table cells count from 1 and the head takes row 1, so grid row first, column 1 lands
            // in cell (2, 2) and grid row last in the bottom row.
            EXPECT_EQ(t.Text(2, 2), qftest::ItemCell(c.item, c.first, 1));
            EXPECT_EQ(t.Text(t.Rows(), 2), qftest::ItemCell(c.item, c.last, 1));
        }
        // Even the item of 4 pages yields a document of one page, since the sheet holds just the
        // page on show.
        EXPECT_EQ(preview->Document().PageCount(), 1);
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(SheetContractTest, PagingOfEveryPerItemTable) {
    struct Case {
        std::int16_t code;
        int variant;
        int rows;
        int pages;
        int first, last;
        // Tells which pair of range fields the table uses: PageFirstRow2 and PageLastRow2 when
        // true, PageFirstRow and PageLastRow when false.
        bool secondPair;
    };
    // Pages follow from the rows left after the first one. Code 8 with 69 rows has grid rows 6 to
    // 68, 63 rows at 30 a page, so 3 pages. With 20 rows it still reports 35 as its last row,
    // while code 62 stops at 19.
    const Case cases[] = {
        {52, 0, 69, 2, 1, 34, true},    // 附22
        {52, 0, 34, 1, 1, 33, true},
        {8, 0, 20, 1, 6, 35, false},    // 08 does not cut its last row
        {8, 0, 69, 3, 6, 35, false},
        {23, 0, 41, 2, 6, 39, false},   // 附03
        {43, 5, 31, 2, 2, 28, true},    // 附16 in its own variants
        {43, 1, 31, 1, 2, 30, true},
        {47, 0, 33, 2, 2, 31, true},    // 附17
        {48, 0, 40, 2, 6, 36, false},   // 附18 cuts too
        {62, 0, 20, 1, 6, 19, false},   // 附32 cuts to rows − 1
        {58, 0, 38, 2, 6, 35, false},   // 附28
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " of " << c.rows);
        ASSERT_TRUE(preview::IsMultiPageTable(c.code));
        state.report.CurrentReportTable = c.code;
        // The variant is carried as a text that begins with its number. It changes the page length
        // of code 43: 27 rows from row 2 under variant 5, 29 under variant 1, so the same 31 grid
        // rows take 2 pages or 1.
        window.variant = std::to_string(c.variant) + "   变体";
        window.ReportGrid1.SetRows(c.rows);
        preview->Range = {};
        int drawn = 0;
        preview::SheetRendererTable table;
        // The first function is the one run as the sheet; the second is what EnterItemSheet has to
        // call. A counter in its place lets the paging be checked without building or drawing a
        // real table.
        table.Register(c.code, {preview::EnterItemSheet, [&](preview::frmdyyl&) { ++drawn; }});
        preview::frmdyyl w(app, window, table);
        preview::EnterItemSheet(w);
        EXPECT_EQ(drawn, 1);
        EXPECT_EQ(w.Range.PageCount, c.pages);
        EXPECT_EQ(c.secondPair ? w.Range.PageFirstRow2 : w.Range.PageFirstRow, c.first);
        EXPECT_EQ(c.secondPair ? w.Range.PageLastRow2 : w.Range.PageLastRow, c.last);
        EXPECT_EQ(c.secondPair ? w.Range.PageFirstRow : w.Range.PageFirstRow2, 0);  // the other pair untouched
        // Code 58 also limits its columns, 4 to 15; the other codes leave the column range at 0.
        EXPECT_EQ(w.Range.PageFirstColumn, c.code == 58 ? 4 : 0);
        EXPECT_EQ(w.Range.PageLastColumn, c.code == 58 ? 15 : 0);
    }
    for (std::int16_t code : {1, 4, 21, 22, 59, 1000}) EXPECT_FALSE(preview::IsMultiPageTable(code)) << code;
}

TEST_F(SheetContractTest, RendererTableByCodeAndVariant) {
    preview::SheetRendererTable table;
    std::string drawn;
    table.Register(21, {[&](preview::frmdyyl&) { drawn = "ylbg21"; }, {}});
    // The trailing 1, 1 bounds the variants this entry serves. The entry above, registered without
    // bounds, remains the fallback for the same code.
    table.Register(21, {[&](preview::frmdyyl&) { drawn = "ylbg211"; }, {}}, 1, 1);
    table.Find(21, 0)->sheet(*preview);
    EXPECT_EQ(drawn, "ylbg21");
    table.Find(21, 1)->sheet(*preview);
    EXPECT_EQ(drawn, "ylbg211");
    // Variant 2 lies outside 1 to 1 and falls back to the general entry. The string held "ylbg211"
    // until here, so the match proves that the other function ran.
    table.Find(21, 2)->sheet(*preview);
    EXPECT_EQ(drawn, "ylbg21");
    EXPECT_EQ(table.Find(22, 0), nullptr);
}

TEST_F(SheetContractTest, FrameOrderHeadRowTicksAndDrawingTwice) {
    BuildSlicedTable(app, window);
    window.headerShade = true;
    state.report.HeaderShadeColor = static_cast<std::int32_t>(ui::Rgb(200, 220, 240));
    window.headerBold = true;
    state.report.CurrentSheet = 3;
    Open();
    const std::string first = qftest::LinesText(preview->Document());
    const auto& blocks = preview->Document().Blocks();
    const ui::PageTable& t = FirstTable(preview->Document());
    // A sheet takes 30 body rows, so sheet 3 starts at 61 and the 70-row table leaves it 10 rows
    // below the 2 head rows.
    EXPECT_EQ(t.Rows(), 2 + 10);  // sheet 3 of 70 rows: 61 to 70
    EXPECT_EQ(t.HeadRows(), 2);
    EXPECT_EQ(t.Cell(2, 10).backColor, ui::Rgb(200, 220, 240));
    EXPECT_EQ(t.CellFont(1, 1), (ui::Font{"宋体", 9, true}));
    EXPECT_EQ(t.CellFont(3, 1), (ui::Font{"宋体", 9}));
    EXPECT_FALSE(t.Cell(3, 1).backColor.has_value());
    EXPECT_EQ(t.Text(3, 2), qftest::SlicedCell(61, 1));
    // Body row n of the table shows grid row 60 + n − 2: row 3 holds 61 and row 12 holds 70.
    EXPECT_EQ(t.Text(12, 2), qftest::SlicedCell(70, 1));
    EXPECT_EQ(t.Cell(1, 5).colSpan, 4);
    EXPECT_EQ(first,
              "|建筑安装工程费计算表|\n"
              "建设项目名称：青枫至白石公路||\n"
              "编制范围：K0+000～K12+500||第3页  共3页   第一合同段\n"
              "[table]||\n"
              "||\n"
              "编制：张三|复核：李四|日期：2025-3-7    ");
    // The title and the footer keep their fonts: title in the title font, footer 8 points.
    EXPECT_EQ(blocks[0].run->font, (ui::Font{"黑体", 16, true}));
    EXPECT_EQ(blocks.back().run->font.size, 8);
    // Drawing the sheet again gives the same document.
    const int pages = preview->Document().PageCount();
    // The text and page count were copied out beforehand. A draw that added to the old document
    // instead of starting over would lengthen the text.
    preview->DrawCurrentSheet();
    EXPECT_EQ(qftest::LinesText(preview->Document()), first);
    EXPECT_EQ(preview->Document().PageCount(), pages);
    EXPECT_EQ(preview->Document().Blocks().size(), blocks.size());
}

TEST_F(SheetContractTest, A3WidensEveryColumnByThePaperScale) {
    BuildSlicedTable(app, window);
    state.report.CurrentSheet = 1;
    Open();
    std::vector<ui::Twips> a4;
    const ui::PageTable& t4 = FirstTable(preview->Document());
    // The widths are copied because Open builds the document anew for the other paper.
    for (int c = 1; c <= 10; ++c) a4.push_back(t4.ColWidth(c));
    const ui::Twips a4Height = t4.RowHeight(5);
    window.setup.a4 = false;
    window.setup.a3 = true;
    Open();
    const ui::PageTable& t3 = FirstTable(preview->Document());
    // Each column is scaled and rounded by itself, so 1000 twips become 1414. The vector counts
    // from 0 and the table from 1, hence c − 1.
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(t3.ColWidth(c), std::lround(a4[c - 1] * 1.4142)) << c;
    EXPECT_EQ(t3.RowHeight(5), std::lround(a4Height * 1.4142));
    // The per-item fixture has fixed widths: the same on both papers.
    BuildItemTable(app, window);
    // The paper is still A3 at this point, so the width kept below is the A3 one, to be compared
    // after the switch back to A4.
    Open();
    const ui::Twips a3Name = FirstTable(preview->Document()).ColWidth(2);
    window.setup.a4 = true;
    window.setup.a3 = false;
    Open();
    EXPECT_EQ(FirstTable(preview->Document()).ColWidth(2), a3Name);
}

TEST_F(SheetContractTest, AFailingRendererShowsItsMessageAndTheStartUpGoesOn) {
    BuildSlicedTable(app, window);
    window.ReportGrid1.SetCols(5);  // the renderer reads columns the grid no longer has
    window.sheetCountCaption = "共 3 页";
    // The expectation has to stand before Open, since the message is raised while the preview
    // starts.
    ui.ExpectExactMessage("预览表格03表时发生错误,请稍后试试");
    Open();
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    // The 3 is taken from the caption "共 3 页", so finding it here shows that the start-up went on
    // after the failed drawing.
    EXPECT_EQ(preview->Text4.Text(), "3");  // steps 8 to 10 ran
}

}  // namespace
