// reports/bind_reports.h — the report window on the command table: "工程报表", "打印" and "预览" of
// the main window show frmdywj modally, owned by the main window. No Qt.
#pragma once

namespace core {
class QfroadApp;
}

namespace reports {

class ReportTableRegistry;

// Puts the routines of the report window's own into the registry: the builders of 附04 (xd24bg) and
// 附29 (xd59bg), the summary tables (reports/summary_table_frame.h), the tables of a bill (reports/bill_tables.h), and the handlers of "税率为定值", "英文报表" and "封面格式2".
void RegisterReportWindowRoutines(ReportTableRegistry& registry);

// Binds Command::frmdywj. The registry holds the routines of the report tables and must outlive
// the app's command table.
void BindReports(core::QfroadApp& app, const ReportTableRegistry& registry);

}  // namespace reports
