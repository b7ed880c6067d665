// reports/bind_reports.h — the report window on the command table: "工程报表", "打印" and "预览" of
// the main window show frmdywj modally, owned by the main window. No Qt.
#pragma once

namespace core {
class QfroadApp;
}

namespace reports {

class ReportTableRegistry;

// Binds Command::frmdywj. The registry holds the routines of the report tables and must outlive
// the app's command table.
void BindReports(core::QfroadApp& app, const ReportTableRegistry& registry);

}  // namespace reports
