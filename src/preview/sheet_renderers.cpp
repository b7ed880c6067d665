// preview/sheet_renderers.cpp — the renderer table, the paging of the per-item tables, their entry
// and the frame of one sheet.
#include "preview/sheet_renderers.h"

#include <algorithm>
#include <cmath>

#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "preview/frmdyyl.h"
#include "reports/report_table_registry.h"
#include "ui/document_height.h"
#include "ui/grid.h"
#include "ui/page_document.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace preview {

// Nothing is checked for duplicates: Find takes the first fitting row, so for the same code and
// variants the earlier registration wins.
void SheetRendererTable::Register(std::int16_t code, RendererEntry entry, int firstVariant, int lastVariant) {
    rows_.push_back({code, firstVariant, lastVariant, std::move(entry)});
}

// A row for a variant range returns at once, while a row for every variant is only remembered, so
// the specific one wins whichever was registered first. The pointer leads into rows_, and a later
// Register can move that storage; use it before registering more.
const RendererEntry* SheetRendererTable::Find(std::int16_t code, int variant) const {
    const RendererEntry* any = nullptr;
    for (const Row& row : rows_) {
        if (row.code != code) continue;
        if (row.firstVariant < 0) {
            if (any == nullptr) any = &row.entry;
        } else if (variant >= row.firstVariant && variant <= row.lastVariant) {
            return &row.entry;
        }
    }
    return any;
}

// These rows carry no variant range and so serve every variant of their code. A missing page
// function becomes an empty SheetRenderer, which EnterItemSheet tests before calling.
void RegisterRenderers(SheetRendererTable& table, std::span<const NamedRenderer> renderers) {
    for (const NamedRenderer& r : renderers)
        if (r.code != 0) table.Register(r.code, {r.renderer, r.page != nullptr ? SheetRenderer(r.page) : SheetRenderer()});
}

// Unlike RegisterRenderers this takes code 0 as well. pageName is read only when a page function
// is given, so it may stay null otherwise.
void NameRenderers(reports::ReportTableRegistry& registry, std::span<const NamedRenderer> renderers) {
    for (const NamedRenderer& r : renderers) {
        registry.SetRenderer(r.name, r.renderer);
        if (r.page != nullptr) registry.SetRenderer(r.pageName, r.page);
    }
}

// Lists the same codes for which ItemPagingOf returns a paging, and the two must change together:
// a code added only here would make EnterItemSheet return without setting a page.
bool IsMultiPageTable(std::int16_t code) {
    switch (code) {
        case 8: case 23: case 28: case 41: case 42: case 43: case 47: case 48: case 52: case 58: case 62: return true;
        default: return false;
    }
}

// The entries are static, so the returned pointers stay valid for the rest of the run. The variant
// matters for code 43 alone.
const ItemPaging* ItemPagingOf(std::int16_t code, int variant) {
    //                              k   n  first  pair2  cut   columns
    static const ItemPaging k08{8, 30, 6, false, false};
    static const ItemPaging kAnnex03{7, 34, 6, false, false};
    static const ItemPaging kAnnex08{3, 32, 2, true, true};
    static const ItemPaging kAnnex16Own{3, 27, 2, true, true};
    static const ItemPaging kAnnex17{3, 30, 2, true, true};
    static const ItemPaging kAnnex18{7, 31, 6, false, true};
    static const ItemPaging kAnnex22{2, 34, 1, true, true};
    static const ItemPaging kAnnex28{8, 30, 6, false, false, 4, 15};
    switch (code) {
        case 8: return &k08;
        case 23: return &kAnnex03;
        case 28:
        case 41:
        case 42: return &kAnnex08;
        // The smaller n of variants 4 to 7 can add a page: for 60 grid rows, 57 / 27 gives 2 + 1 =
        // 3 pages, where 57 / 32 gives 1 + 1 = 2.
        case 43: return variant >= 4 && variant <= 7 ? &kAnnex16Own : &kAnnex08;
        case 47: return &kAnnex17;
        case 48:
        case 62: return &kAnnex18;
        case 52: return &kAnnex22;
        case 58: return &kAnnex28;
        default: return nullptr;
    }
}

int ItemPageCount(const ItemPaging& paging, int rows) {
    // With k 8 and n 30, 67 rows give floor(1.97) + 1 = 2 pages and 68 rows give 3. The floor on a
    // double rounds negatives down, where integer division would go towards zero: 5 rows give -1 +
    // 1 = 0, which the next line raises to 1.
    const int pages = static_cast<int>(std::floor(static_cast<double>(rows - paging.k) / paging.n)) + 1;
    return pages < 1 ? 1 : pages;
}

// The page count, the buttons and the row range are all set before the item-page renderer runs,
// since it draws whatever page the range describes. For a code without paging nothing is touched.
void EnterItemSheet(frmdyyl& preview) {
    core::ModPubVar& state = preview.App().State();
    const std::int16_t code = state.report.CurrentReportTable;
    const ItemPaging* paging = ItemPagingOf(code, preview.TableVariant());
    if (paging == nullptr) return;
    const int rows = preview.Report().ReportGrid().Rows();
    SheetPageRange& range = preview.Range;
    // 1 and 2.
    range.PageCount = static_cast<std::int16_t>(ItemPageCount(*paging, rows));
    preview.Label1.SetCaption("1");
    preview.Command2.SetEnabled(false);
    // With a single page both buttons are disabled.
    preview.Command1.SetEnabled(range.PageCount > 1);
    // 3.
    range.CurrentPage = 1;
    // For k08 this is 6 + 30 - 1 = 35, kept even when the grid is shorter. For kAnnex08 it is 33,
    // and a grid of 20 rows cuts it to 19.
    int last = paging->firstRow + paging->n - 1;
    if (paging->cutLastRow && last > rows - 1) last = rows - 1;
    // Only the pair the table uses is written; the other keeps its earlier values.
    if (paging->secondPair) {
        range.PageFirstRow2 = static_cast<std::int16_t>(paging->firstRow);
        range.PageLastRow2 = static_cast<std::int16_t>(last);
    } else {
        range.PageFirstRow = static_cast<std::int16_t>(paging->firstRow);
        range.PageLastRow = static_cast<std::int16_t>(last);
    }
    if (paging->firstColumn > 0) {
        range.PageFirstColumn = static_cast<std::int16_t>(paging->firstColumn);
        range.PageLastColumn = static_cast<std::int16_t>(paging->lastColumn);
    }
    // 4.
    const RendererEntry* entry = preview.Renderers().Find(code, preview.TableVariant());
    // Both tests are needed: Find may return nullptr, and calling an empty std::function throws.
    if (entry != nullptr && entry->itemPage) entry->itemPage(preview);
}

namespace {

// The empty lines under the title and under the header lines are the sheet's own spacing, and a
// sheet's rows are counted to fill its page. Where those lines alone would push the end of the
// sheet onto a page of its own, the table gives up as much of its rows' height as the page lacks,
// every row alike, so that the sheet stays one page and the sheet and page counts stay those of its
// rows. A table that overruns its page without those lines runs on as before.
void KeepTheSheetOnItsPage(const ui::PageDocument& doc, ui::PageTable& table) {
    const ui::DocumentHeight height = ui::MeasureDocumentHeight(doc);
    const ui::Twips room = doc.PageHeight() - doc.MarginTop() - doc.MarginBottom();
    const ui::Twips lacking = height.total - room;
    // Leaves the rows alone when the sheet already fits, and also when it lacks more than the kept
    // empty lines take up, because then it would overrun even without them.
    if (lacking <= 0 || lacking > height.keptLines) return;
    const std::vector<ui::Twips> rows = ui::LaidOutRowHeights(table);
    ui::Twips total = 0;
    for (int r = 1; r <= table.Rows(); ++r) total += rows[r];
    // Otherwise the factor below would be zero or negative.
    if (total <= lacking) return;
    // If the rows total 12000 twips and 600 are lacking, kept is 0.95 and a row of 400 becomes
    // 380. Rounding each height down keeps the new sum within total - lacking; rounding to nearest
    // could exceed it.
    const double kept = static_cast<double>(total - lacking) / total;
    for (int r = 1; r <= table.Rows(); ++r)
        table.SetRowHeight(r, r, static_cast<ui::Twips>(std::floor(rows[r] * kept)));
}

}  // namespace

// Members that SheetSetUp does not have, such as ownTitle, addedRows and the callbacks, keep the
// defaults of SheetFrame until the renderer sets them.
SheetFrame FrameOf(const SheetSetUp& setUp) {
    SheetFrame frame;
    frame.orientation = setUp.orientation;
    frame.writesText1 = setUp.writesText1;
    frame.clampSheet = setUp.clampSheet;
    frame.titleBreaks = setUp.titleBreaks;
    frame.rows = setUp.rows;
    frame.cols = setUp.cols;
    frame.headRows = setUp.headRows;
    frame.failureMessage = setUp.failureMessage;
    frame.failureTitle = setUp.failureTitle;
    frame.silentFailure = setUp.silentFailure;
    return frame;
}

// All the steps sit in one lambda handed to the trap, so a failure in any of them, the frame's
// callbacks included, skips the rest, EndDoc among them.
void DrawSheetFrame(frmdyyl& preview, const SheetFrame& frame) {
    core::QfroadApp& app = preview.App();
    const auto draw = [&] {
        ui::PageDocument& doc = preview.Document();
        // A reference to the live state, not a copy, so the sheet number written to Text1 below is
        // the one already raised by the clamp.
        const core::ReportState& report = app.State().report;
        // 1 and 2.
        doc.Discard();
        doc.SetOrientation(frame.orientation);
        if (frame.clampSheet && app.State().report.CurrentSheet < 1) app.State().report.CurrentSheet = 1;
        if (frame.writesText1) preview.Text1.SetText(std::to_string(report.CurrentSheet));
        // 3 to 5.
        doc.StartDoc();
        if (frame.atStart) frame.atStart();
        preview.btztsz();
        // ownTitle replaces the whole line, preTitle included.
        std::string title = frame.ownTitle ? *frame.ownTitle : frame.preTitle + preview.Report().ReportTitle();
        for (int i = 0; i < frame.titleBreaks; ++i) title += "\r\n";
        doc.Paragraph(title);
        if (!frame.titleBlock.text.empty()) {
            if (frame.titleBlock.size > 0) doc.SetFontSize(frame.titleBlock.size);
            doc.Paragraph(frame.titleBlock.text);
        }
        // 6.
        if (frame.headerLines) preview.btwbzt();
        if (frame.ownHeader) frame.ownHeader();
        // 7.
        ui::PageTable& table = doc.StartTable();
        table.SetRows(frame.rows);
        table.SetCols(frame.cols);
        preview.bttisz();
        // SetRows takes the new total, not an increment. The cells callback runs later and so sees
        // the added rows in table.Rows().
        if (frame.addedRows > 0) table.SetRows(frame.rows + frame.addedRows);
        // 8.
        if (frame.headRows > 0) {
            // The head-row ticks are applied before frame.cells, so formatting that the callback
            // gives a head cell comes after them.
            table.SetHeadRows(frame.headRows);
            if (preview.Report().HeaderShade())
                table.SetBackColor(1, 1, frame.headRows, frame.cols, static_cast<ui::Colour>(report.HeaderShadeColor));
            if (preview.Report().HeaderBold()) table.SetBold(1, 1, frame.headRows, frame.cols, true);
        }
        // 9 and 10.
        if (frame.cells) frame.cells(table);
        // 11.
        doc.EndTable();
        if (frame.footer) preview.bjztsz();
        if (frame.ownFooter) frame.ownFooter();
        // Has to follow the footer, because it measures the document as drawn so far, and precede
        // EndDoc. It still changes row heights through the table reference after EndTable.
        KeepTheSheetOnItsPage(doc, table);
        doc.EndDoc();
    };
    // A silent frame's failureMessage and failureTitle are not used.
    if (frame.silentFailure)
        ui::trapSilently(app.Ui(), draw);
    else
        ui::trap(app.Ui(), frame.failureMessage, ui::MsgIcon::Information, frame.failureTitle, draw);
}

// Sheet 3 of 20 rows with start 3 on a grid of 50 rows gives first 43 and last min(62, 49) = 49.
// Sheet 4 gives 63 and 49, which Empty reports as an empty slice.
GridSlice SliceOfSheet(int sheet, int perSheet, int start, int gridRows) {
    GridSlice slice;
    slice.first = perSheet * (sheet - 1) + start;
    slice.last = std::min(slice.first + perSheet - 1, gridRows - 1);
    return slice;
}

void CopyGridCell(const ui::Grid& grid, int gridRow, int gridCol, ui::PageTable& table, int row, int col) {
    table.SetText(row, col, grid.TextMatrix(gridRow, gridCol));
    switch (grid.CellAlignment(gridRow, gridCol)) {
        case ui::AlignLeftCenter: table.SetAlign(row, col, row, col, ui::AlignLeftCenter); break;
        case ui::AlignCenterCenter: table.SetAlign(row, col, row, col, ui::AlignCenterCenter); break;
        case ui::AlignRightCenter: table.SetAlign(row, col, row, col, ui::AlignRightCenter); break;
        default: break;
    }
    // The three font flags are only ever switched on, so a page cell already made bold, by the
    // head-row tick for example, stays bold when its grid cell is not.
    if (grid.CellFontBold(gridRow, gridCol)) table.SetBold(row, col, row, col, true);
    if (grid.CellFontItalic(gridRow, gridCol)) table.SetItalic(row, col, row, col, true);
    if (grid.CellFontUnderline(gridRow, gridCol)) table.SetUnderline(row, col, row, col, true);
}

// Slice 43 to 49 with firstPageRow 4 fills page rows 4 to 10; an empty slice copies nothing. The
// table must already have those rows and columns, as none are added here.
void CopySliceTexts(const ui::Grid& grid, const GridSlice& slice, ui::PageTable& table, int firstPageRow, int cols) {
    for (int i = slice.first; i <= slice.last; ++i)
        for (int c = 0; c < cols; ++c) table.SetText(firstPageRow + (i - slice.first), c + 1, grid.TextMatrix(i, c));
}

}  // namespace preview
