#include "reports/report_grid_handover.h"

#include "base/number.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "reports/frmdywj.h"
#include "ui/ui_services.h"

namespace reports {

std::string SheetCaptionText(int sheet, int sheetCount) {
    return "第" + base::SpacedNumber(sheet) + "页  共" + base::SpacedNumber(sheetCount) + "页";
}

std::string SheetCountCaptionText(int sheetCount) { return "共" + base::SpacedNumber(sheetCount) + " 页"; }

void PrepareReportGrid(frmdywj& window, int rows, int cols, int fixedRows, int fixedCols) {
    ui::Grid& grid = window.VSFlexGrid1;
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    // A new layout: no frozen head and no row heights of the table shown before. The rows go
    // with their texts' storage kept for the rows of the new table, which read empty as new rows
    // do: a table built again (each sheet step of the preview) writes its cells into the strings
    // the last one left instead of freeing every row and allocating it anew.
    grid.SetFrozenRows(0);
    grid.SetFrozenCols(0);
    grid.SetRowsKeepingTexts(0);
    // No column of the table shown before stays either: dropping them all drops their widths,
    // alignments, formats and merge flags, which SetCols alone keeps for the columns that remain.
    grid.SetCols(0);
    // The grid-wide settings that builders set, back as a window just opened has them: the table
    // shown before must not merge, wrap or heighten the cells of this one.
    grid.SetMergeCells(ui::MergeMode::Never);
    grid.SetMergeCompare(ui::MergeCompare::Exact);
    grid.SetWordWrap(false);
    grid.SetRowHeightMin(0);
    // The columns first: the rows handed kept texts hold no cell past the grid's columns.
    grid.SetCols(cols);
    grid.SetRowsKeepingTexts(rows);
    grid.SetFixedRows(fixedRows);
    grid.SetFixedCols(fixedCols);
    grid.SetFontSize(9);
}

void SetTitleCaption(frmdywj& window, std::string_view caption) {
    ui::Label& label = window.Label2;
    label.SetCaption(std::string(caption));
    const ui::TextExtent size = window.App().Ui().MeasureText(label.GetFont(), caption);
    label.SetWidth(size.width);
    const ui::Twips left = window.SSTab1.Width() / 2 - label.Width() / 2;
    if (left > 0) label.SetLeft(left);
}

void SetReportTitle(frmdywj& window, std::string_view title) {
    window.Text7.SetText(std::string(title));
    SetTitleCaption(window, title);
}

int SetSheetCount(frmdywj& window, int sheetCount) {
    const std::int16_t count = base::ToInt16(sheetCount < 1 ? 1 : sheetCount);
    window.State().report.SheetCount = count;
    window.Label3.SetCaption(SheetCountCaptionText(count));
    return count;
}

void SetSheetCaption(frmdywj& window, int sheet, int sheetCount) {
    window.Label1.SetCaption(SheetCaptionText(sheet, sheetCount));
}

void FinishTable(frmdywj& window, int sheetCount) {
    const int count = SetSheetCount(window, sheetCount);
    SetSheetCaption(window, 1, count);
}

}  // namespace reports
