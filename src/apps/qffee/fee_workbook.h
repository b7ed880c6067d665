// apps/qffee/fee_workbook.h — the report window's "到Excel": the table shown in its grid as the
// first worksheet of a new workbook laid out for printing (title, contract-section line, table
// label, framed table, page set-up, repeated head rows, footers with the recorder, the checker and
// the date), saved and opened on the desktop for the user. No Qt.
#pragma once

#include <string_view>

namespace ui {
class Workbook;
}

namespace qffee {

class FeeApp;
class frmdywj;

inline constexpr std::string_view kWorkbookFailed = "在导出到excel时出错，请再试试。";  // 信息提示

// The worksheet of the shown table, into a workbook without sheets.
void BuildFeeWorkbook(const FeeApp& app, const frmdywj& report, ui::Workbook& book);
// Builds, saves and opens it (ui::SaveAndOpenWorkbook); a failure to build or write shows
// kWorkbookFailed.
void ExportFeeReport(FeeApp& app, const frmdywj& report);

}  // namespace qffee
