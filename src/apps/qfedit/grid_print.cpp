#include "apps/qfedit/grid_print.h"

#include <cmath>
#include <string>

#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/frmqfedit.h"
#include "ui/grid.h"
#include "ui/page_document.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace qfedit {

namespace {

constexpr ui::Twips kHeaderMargin = 567;
constexpr double kTitleFontSize = 18;
// The page number in the middle of the footer, between two dashes.
constexpr const char* kPageNumberFooter = "|-%d-";

ui::Twips TwipsOf(double value) { return static_cast<ui::Twips>(std::lround(value)); }

}  // namespace

void BuildGridDocument(EditApp& app, ui::PageDocument& doc) {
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
    // The page furniture: plain 宋体 of 8 points.
    doc.SetFooterFont(ui::Font{"宋体", 8});
    doc.SetFooterText(state.ShowPageNumbers == 1 ? kPageNumberFooter : "");
    doc.StartDoc();

    doc.SetFontName(state.PrintFontName);
    doc.SetFontBold(true);
    doc.SetFontSize(kTitleFontSize);
    doc.SetTextAlign(ui::ParagraphAlign::Center);
    doc.Paragraph(state.PrintTitle + "\r\n\r\n");

    // The table's text in the font size of the page set-up.
    doc.SetFontName(state.PrintFontName);
    doc.SetFontSize(state.PrintFontSize);
    doc.SetFontBold(false);
    doc.SetTextAlign(ui::ParagraphAlign::Center);
    ui::PageTable& table = doc.StartTable();
    const int rows = grid.Rows();
    const int cols = grid.Cols();
    table.SetCols(cols);
    table.SetRows(rows);
    if (rows > 0 && cols > 0) {
        table.SetRowHeight(1, rows, TwipsOf(state.PrintRowHeight));
        table.SetAlign(1, 1, rows, cols, ui::AlignLeftCenter);
        table.SetAlign(1, 1, 1, cols, ui::AlignCenterCenter);
    }
    for (int c = 0; c < cols; ++c) {
        table.SetColWidth(c + 1, c + 1, grid.ColWidth(c));
        for (int r = 0; r < rows; ++r) table.SetText(r + 1, c + 1, grid.TextMatrix(r, c));
    }
    doc.EndTable();
    doc.EndDoc();
}

void PreviewDataGrid(EditApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        frmqfedit& w = app.Main();
        if (w.VSFlexGrid1.Visible()) w.ShowPreviewView();
        else w.ShowGridView();
        if (!w.VSPrinter1.Visible()) return;
        BuildGridDocument(app, w.VSPrinter1.Document());
    });
}

void PrintDataGrid(EditApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        PreviewDataGrid(app);
        // The print queue names the job after the data set, as its printed title does.
        ui::PrintSettings settings;
        settings.title = app.State().PrintTitle;
        app.Ui().PrintDocument(app.Main().VSPrinter1.Document(), settings);
    });
}

}  // namespace qfedit
