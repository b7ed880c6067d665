#include "apps/qfedit/grid_print.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/frmqfedit.h"
#include "apps/qfedit/preview_measures.h"
#include "ui/grid.h"
#include "ui/long_work.h"
#include "ui/page_document.h"
#include "ui/toolbar.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace qfedit {

namespace {

constexpr ui::Twips kHeaderMargin = 567;
constexpr double kTitleFontSize = 18;
// The status bar's text while the pages are laid out.
constexpr const char* kPreviewWorking = "正在生成预览，请稍候……";
// Rows fitted between two looks at the clock of the screen's repaints.
constexpr int kRowsAStep = 256;

// The page number in the middle of the footer, between two dashes.
constexpr const char* kPageNumberFooter = "|-%d-";

ui::Twips TwipsOf(double value) { return static_cast<ui::Twips>(std::lround(value)); }

ui::Twips PrintableWidth(const ui::PageDocument& doc) { return doc.PageWidth() - doc.MarginLeft() - doc.MarginRight(); }

// The page's room for a row: between the top and bottom margins.
ui::Twips PrintableHeight(const ui::PageDocument& doc) { return doc.PageHeight() - doc.MarginTop() - doc.MarginBottom(); }

ui::Twips GridWidth(const ui::Grid& grid) {
    ui::Twips width = 0;
    for (int c = 0; c < grid.Cols(); ++c) width += std::max<ui::Twips>(grid.ColWidth(c), 0);
    return width;
}

// How the grid's columns go on the page: a table wider than a portrait page goes on landscape, and
// one wider than that page too is scaled down to the page's width with its text, the text never
// smaller than the page painter's least size.
struct TableFit {
    double scale = 1;
    double fontSize = 0;
};

TableFit FitTableToPage(ui::PageDocument& doc, ui::Twips tableWidth, double fontSize) {
    if (tableWidth > PrintableWidth(doc) && doc.Orientation() == ui::PageOrientation::Portrait)
        doc.SetOrientation(ui::PageOrientation::Landscape);
    TableFit fit{1, fontSize};
    const ui::Twips room = PrintableWidth(doc);
    if (tableWidth > room && room > 0) {
        fit.scale = static_cast<double>(room) / static_cast<double>(tableWidth);
        fit.fontSize = std::max(fontSize * fit.scale, ui::kSmallestCellTextSize);
    }
    return fit;
}

// Each row as high as the set row height, or as its longest cell needs to wrap within its column at
// the table's font, as the painter wraps it, so that a long record is not shrunk to fit one line;
// never higher than a page holds. Each distinct cell is worked out once for all the previews of the
// app's run, and a cell is asked only whether it fits at the least size (the 19,800-norm book's first
// preview under Xvfb from 2.4 s to 0.66 s, each one after in 0.26 s).
// work (may be null): the preview's, stepped as the rows go so that the screen repaints.
void FitRowHeights(EditApp& app, const ui::PageDocument& doc, ui::PageTable& table, ui::Twips rowHeight,
                   ui::LongWork* work) {
    if (rowHeight <= 0) return;  // a hidden or self-sized row stays as it is set
    PreviewMeasures& measures = app.Measures();
    const ui::Twips highest = std::max(rowHeight, PrintableHeight(doc));
    for (int r = 1; r <= table.Rows(); ++r) {
        if (work != nullptr && r % kRowsAStep == 0) work->Step(kPreviewWorking);
        ui::Twips needed = rowHeight;
        for (int c = 1; c <= table.Cols(); ++c) {
            const std::string& text = table.Text(r, c);
            const ui::Twips width = table.ColWidth(c);
            if (text.empty() || width <= 2 * ui::kCellPadding) continue;
            needed = std::max(needed, measures.CellHeight(text, table.CellFont(r, c), width, rowHeight, table.Breaks()));
        }
        if (needed != rowHeight) table.SetRowHeight(r, r, std::min(needed, highest));
    }
}

// The document of the grid's first shownRows rows (all of them when there are fewer), under the
// preview's work when there is one: its table ended, the document still open.
void StartDocumentOfRows(EditApp& app, ui::PageDocument& doc, int shownRows, ui::LongWork* work) {
    const EditModuleState& state = app.State();
    const ui::Grid& grid = app.DataGrid();
    if (state.PageOrientation == 1) doc.SetOrientation(ui::PageOrientation::Portrait);
    if (state.PageOrientation == 2) doc.SetOrientation(ui::PageOrientation::Landscape);
    if (state.PaperKind == 1) doc.SetPaper(ui::PaperSize::A4);
    if (state.PaperKind == 2) doc.SetPaper(ui::PaperSize::A3);
    doc.SetMarginLeft(TwipsOf(state.MarginLeft));
    doc.SetMarginRight(TwipsOf(state.MarginRight));
    doc.SetMarginBottom(TwipsOf(state.MarginBottom));
    doc.SetMarginHeader(kHeaderMargin);
    // The page takes the top margin the page set-up shows.
    doc.SetMarginTop(TwipsOf(state.MarginTop));
    // Every column on the paper: the paper turned or the table scaled for a grid wider than the page.
    const TableFit fit = FitTableToPage(doc, GridWidth(grid), state.PrintFontSize);
    // The page furniture: plain 宋体 of 8 points.
    doc.SetFooterFont(ui::Font{"宋体", 8});
    doc.SetFooterText(state.ShowPageNumbers == 1 ? kPageNumberFooter : "");
    doc.StartDoc();

    doc.SetFontName(state.PrintFontName);
    doc.SetFontBold(true);
    doc.SetFontSize(kTitleFontSize);
    doc.SetTextAlign(ui::ParagraphAlign::Center);
    doc.Paragraph(state.PrintTitle + "\r\n\r\n");

    // The table's text in the font size of the page set-up, or smaller with a table scaled down.
    doc.SetFontName(state.PrintFontName);
    doc.SetFontSize(fit.fontSize);
    doc.SetFontBold(false);
    doc.SetTextAlign(ui::ParagraphAlign::Center);
    ui::PageTable& table = doc.StartTable();
    const int rows = std::min(grid.Rows(), shownRows);
    const int cols = grid.Cols();
    table.SetCols(cols);
    table.SetRows(rows);
    if (rows > 0 && cols > 0) {
        table.SetRowHeight(1, rows, TwipsOf(state.PrintRowHeight));
        table.SetAlign(1, 1, rows, cols, ui::AlignLeftCenter);
        table.SetAlign(1, 1, 1, cols, ui::AlignCenterCenter);
    }
    for (int c = 0; c < cols; ++c) {
        // Rounded down, so that the scaled columns never add up past the page's width.
        const auto width = static_cast<ui::Twips>(std::floor(std::max<ui::Twips>(grid.ColWidth(c), 0) * fit.scale));
        table.SetColWidth(c + 1, c + 1, width);
        for (int r = 0; r < rows; ++r) table.SetText(r + 1, c + 1, grid.TextMatrix(r, c));
    }
    // The records are fields joined by commas: a long one wraps after its commas.
    table.SetBreaks(ui::CellBreaks::AlsoAfterCommas);
    FitRowHeights(app, doc, table, TwipsOf(state.PrintRowHeight), work);
    doc.EndTable();
}

// As many rows as a first page could hold: every row is at least the set height, and no paper is
// higher than A3's longer side. 0 when rows have no least height (hidden or self-sized).
int FirstPageRowsAtMost(const EditModuleState& state) {
    const ui::Twips rowHeight = TwipsOf(state.PrintRowHeight);
    return rowHeight <= 0 ? 0 : ui::kA3Height / rowHeight + 2;
}

}  // namespace

void BuildGridDocument(EditApp& app, ui::PageDocument& doc) {
    StartDocumentOfRows(app, doc, app.DataGrid().Rows(), nullptr);
    doc.EndDoc();
}

namespace {

// The book's first page on the screen before the whole book is built. Every cell of a large book is
// measured before its page breaks are known (the 19,800-norm book's first preview spent 0.3 s of its
// 0.33 s there), and the user sees the page meanwhile: the document of the rows the first page
// shows, ended and painted. A row's height is its own cells' alone, so the rows a first page could
// hold break that page where the book does; the document of the rows before the break is that page
// and no other. False when the book's rows all go on its first page.
bool ShowFirstPageFirst(EditApp& app, ui::PageDocument& doc) {
    const int rows = FirstPageRowsAtMost(app.State());
    if (rows == 0 || rows >= app.DataGrid().Rows()) return false;
    StartDocumentOfRows(app, doc, rows, nullptr);
    const ui::PagedDocument pages(doc, ui::EstimatedTextWidth());
    if (pages.PageCount() < 2) return false;
    const std::vector<int> first = pages.TableRowsOn(0, 0);
    StartDocumentOfRows(app, doc, first.empty() ? 0 : first.back(), nullptr);
    doc.EndDoc();
    app.Ui().RepaintWhileWorking();
    return true;
}

}  // namespace

void PreviewDataGrid(EditApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        frmqfedit& w = app.Main();
        if (!w.VSFlexGrid1.Visible()) {
            w.ShowGridView();
            return;
        }
        // A large book's hundreds of pages take a while to lay out: the user sees its first page, the
        // wait cursor and the status bar's note, and the window repaints meanwhile. The work starts
        // over the grid: the page view holds the last preview's pages until the first page is
        // shown, and nothing repaints it before.
        ui::LongWork work(app.Ui(), &w.StatusBar1.Panel(1), {});
        w.ShowPreviewView();
        work.Step(kPreviewWorking);
        ui::PageDocument& doc = w.VSPrinter1.Document();
        const bool shown = ShowFirstPageFirst(app, doc);
        StartDocumentOfRows(app, doc, app.DataGrid().Rows(), shown ? &work : nullptr);
        doc.EndDoc();
    });
}

void PrintDataGrid(EditApp& app) {
    // A print the queue refused is told: nobody waits for paper that never comes. The preview's own
    // failures stay silent, as they do in the preview command.
    ui::trap(app.Ui(), kPrintFailed, ui::MsgIcon::Information, ui::kTitleProblem, [&] {
        PreviewDataGrid(app);
        // The print queue names the job after the data set, as its printed title does.
        ui::PrintSettings settings;
        settings.title = app.State().PrintTitle;
        app.Main().PrintNote.NotePrint([&] { return app.Ui().PrintDocument(app.Main().VSPrinter1.Document(), settings); });
    });
}

}  // namespace qfedit
