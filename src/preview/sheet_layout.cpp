// preview/sheet_layout.cpp — one sheet of a budget table drawn from its layout, in the order the
// renderers of these tables share.
#include "preview/sheet_layout.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "preview/frmdyyl.h"
#include "preview/sheet_renderers.h"
#include "ui/grid.h"

namespace preview {

HeadCell OwnHead(int row, int col, int rows, int cols, std::string text) {
    HeadCell cell;
    cell.row = row;
    cell.col = col;
    cell.rows = rows;
    cell.cols = cols;
    cell.text = std::move(text);
    return cell;
}

// An index of 0 or more in gridRow is what makes SetHead read the grid. The text is therefore
// fetched when the sheet is drawn, not when the layout is filled, and the text member stays empty.
HeadCell GridHead(int row, int col, int rows, int cols, int gridRow, int gridCol, bool trimmed) {
    HeadCell cell = OwnHead(row, col, rows, cols, {});
    cell.gridRow = gridRow;
    cell.gridCol = gridCol;
    cell.trimmed = trimmed;
    return cell;
}

ui::Twips Scaled(ui::Twips a4, double paperScale) {
    // Rounds to nearest with halves away from zero: 567 at a scale of 1.5 gives 850.5, so 851.
    // Every width and height is rounded on its own, so a scaled total can differ by a few twips
    // from the sum of its parts.
    return static_cast<ui::Twips>(std::lround(a4 * paperScale));
}

RowSpan SheetRows(int sheet, int perSheet, int start) {
    // Sheet 2 of 20 rows a sheet with start 3 gives 20 * 1 + 3 = 23, so rows 23 to 42. The grid's
    // size plays no part here; DrawSheetLayout lowers the last row when it copies the body.
    const int first = perSheet * (sheet - 1) + start;
    return {first, first + perSheet - 1};
}

namespace {

void SetHead(ui::PageTable& table, const ui::Grid& grid, const std::vector<HeadCell>& head) {
    for (const HeadCell& cell : head) {
        if (cell.rows > 1 || cell.cols > 1) table.SetSpan(cell.row, cell.col, cell.rows, cell.cols);
        if (cell.gridRow < 0) {
            table.SetText(cell.row, cell.col, cell.text);
        } else {
            const std::string& text = grid.TextMatrix(cell.gridRow, cell.gridCol);
            table.SetText(cell.row, cell.col, cell.trimmed ? base::text::Trim(text) : text);
        }
    }
}

void SetBodyAlignments(ui::PageTable& table, const SheetLayout& layout, int fromRow) {
    const int last = table.Rows();
    // A table without body rows ends here: with 3 head rows and no body, fromRow is 4 and last is
    // 3.
    if (fromRow > last) return;
    // The second bound lets bodyAlign be shorter than the column count; the columns past its end
    // keep the alignment they already have.
    for (int c = 1; c <= layout.cols && c <= static_cast<int>(layout.bodyAlign.size()); ++c)
        table.SetAlign(fromRow, c, last, c, layout.bodyAlign[static_cast<std::size_t>(c - 1)]);
}

}  // namespace

// Turns the layout into a SheetFrame and leaves the page-level steps to DrawSheetFrame, which
// calls the cells callback once the table has its size and body font. The callback captures
// preview and layout by reference, which holds because DrawSheetFrame runs it before returning.
void DrawSheetLayout(frmdyyl& preview, const SheetLayout& layout) {
    SheetFrame frame;
    frame.orientation = layout.orientation;
    frame.writesText1 = layout.writesSheetBox;
    frame.rows = layout.headRows + layout.bodyRows;
    frame.cols = layout.cols;
    frame.failureMessage = layout.failureMessage;
    // The frame's own head rows stay 0: the head-row options of these tables cover rows of their own.
    frame.cells = [&](ui::PageTable& table) {
        ReportWindowLink& report = preview.Report();
        const ui::Grid& grid = report.ReportGrid();
        const ReportPageSetup setup = report.PageSetup();
        const double scale = preview.PaperScale;
        const int nc = layout.cols;
        const int nr = table.Rows();
        const int h = layout.headRows;
        table.SetHeadRows(h);
        // The head-row options.
        if (report.HeaderShade() && layout.shaded.first > 0)
            table.SetBackColor(layout.shaded.first, 1, layout.shaded.last, nc,
                               static_cast<ui::Colour>(preview.App().State().report.HeaderShadeColor));
        if (setup.a4 && layout.headSize > 0 && layout.sized.first > 0)
            table.SetFontSize(layout.sized.first, 1, layout.sized.last, nc, layout.headSize);
        if (report.HeaderBold() && layout.bold.first > 0) table.SetBold(layout.bold.first, 1, layout.bold.last, nc, true);
        // Widths and heights.
        for (int c = 1; c <= nc; ++c) table.SetColWidth(c, c, Scaled(layout.widths[static_cast<std::size_t>(c - 1)], scale));
        // The heights, like the widths above, are read without a bounds check, so a layout must
        // supply one entry for each head row and each column.
        for (int r = 1; r <= h; ++r)
            table.SetRowHeight(r, r, Scaled(layout.headHeights[static_cast<std::size_t>(r - 1)], scale));
        // Without body rows, h + 1 would lie past the last table row.
        if (nr > h) table.SetRowHeight(h + 1, nr, Scaled(layout.bodyHeight, scale));
        // Head and alignments.
        const int bodyFrom = layout.bodyAlignFrom > 0 ? layout.bodyAlignFrom : h + 1;
        // The order decides which alignment a cell ends up with. It shows when bodyAlignFrom
        // points into the head: the body alignments then reach head rows, and only
        // CentringThenHead centres those rows again afterwards.
        switch (layout.alignment) {
            case AlignmentOrder::HeadThenCentring:
                SetHead(table, grid, layout.head);
                table.SetColAlign(1, nc, kCentred);
                SetBodyAlignments(table, layout, bodyFrom);
                break;
            case AlignmentOrder::CentringThenHead:
                table.SetColAlign(1, nc, kCentred);
                SetBodyAlignments(table, layout, bodyFrom);
                SetHead(table, grid, layout.head);
                if (h > 0) table.SetAlign(1, 1, h, nc, kCentred);
                break;
            case AlignmentOrder::HeadCellsCentred:
                SetHead(table, grid, layout.head);
                if (h > 0) table.SetAlign(1, 1, h, nc, kCentred);
                SetBodyAlignments(table, layout, bodyFrom);
                break;
        }
        // GridLineStyle 10 ("有表头和列网格线"): the preview leaves the border as it was, so the table
        // draws its head and column lines and its outer border itself, and no line above the body
        // rows but the first.
        if (layout.noLineFrom > 0 && setup.gridLineStyle == 10 && layout.noLineFrom <= nr) {
            table.SetEdges(1, 1, nr, nc, ui::CellEdges{true, false, true, false});
            // With two head rows and noLineFrom 4, rows 1 to 3 take the line above them; the one
            // above row 3 closes the head, and rows 4 to nr go without.
            table.SetEdges(1, 1, layout.noLineFrom - 1, nc, ui::CellEdges{false, true, false, false});
            table.SetEdges(nr, 1, nr, nc, ui::CellEdges{false, false, false, true});
            table.SetNoLineAbove(layout.noLineFrom, nr);
        }
        // The body.
        const int first = layout.firstGridRow;
        // Rows 23 to 42 on a grid of 30 rows stop at 29, so 7 body rows are filled and the other
        // 13 stay blank. A sheet wholly past the grid has first > last and copies nothing.
        const int last = std::min(layout.lastGridRow, grid.Rows() - 1);
        for (int r = first; r <= last; ++r) {
            const int row = h + 1 + (r - first);
            for (int c = 1; c <= static_cast<int>(layout.columnMap.size()); ++c) {
                const int gridCol = layout.columnMap[static_cast<std::size_t>(c - 1)];
                // A column mapped to -1 gets no text here, which leaves it to rowRule.
                if (gridCol >= 0) table.SetText(row, c, grid.TextMatrix(r, gridCol));
            }
            // Blank rows at the end of a short sheet have no grid row, so the rule does not run
            // for them.
            if (layout.rowRule) layout.rowRule(table, row, r);
        }
    };
    DrawSheetFrame(preview, frame);
}

}  // namespace preview
