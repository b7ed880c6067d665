// reports/report_grid_handover.h — what every table builder leaves in the report window for the
// readers (renderers, exporters, "打印本页", the clipboard copy): the cleared and sized ReportGrid,
// ReportTitle with its centred caption Label2, SheetCount with the two captions. No Qt.
//
//   Label1  第 1页  共 12页          Label2  <title, centred over the tabs>          Label11
//   Label3  共 12 页   (the preview reads the sheet count back from this shape)
#pragma once

#include <string>
#include <string_view>

namespace reports {

class frmdywj;

// "第 1页  共 12页": each number with the blank the number-to-text conversion puts before a number
// that is not negative.
std::string SheetCaptionText(int sheet, int sheetCount);
// "共 12 页".
std::string SheetCountCaptionText(int sheetCount);

// Clears the ReportGrid, texts and formats, and gives it its size: rows and columns, fixed rows and
// columns, font size 9. The rows are new (default heights), no row or column is flagged to merge
// and a head frozen by a double click is fixed again.
void PrepareReportGrid(frmdywj& window, int rows, int cols, int fixedRows, int fixedCols);
// ReportTitle and its caption Label2, the caption centred over the tab control.
void SetReportTitle(frmdywj& window, std::string_view title);
// The caption Label2 alone (some variants title it apart from ReportTitle), centred.
void SetTitleCaption(frmdywj& window, std::string_view caption);
// SheetCount (a count below 1 counts one sheet) and Label3; returns the count set.
int SetSheetCount(frmdywj& window, int sheetCount);
// Label1 for a sheet of the count.
void SetSheetCaption(frmdywj& window, int sheet, int sheetCount);
// What a table builder does last: SheetCount, Label3 and Label1 on sheet 1.
void FinishTable(frmdywj& window, int sheetCount);

}  // namespace reports
