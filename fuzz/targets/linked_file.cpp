// Another project file linked into the summary tables 01-1 and 02-1 (the frame "关联文件" of the
// report window): read over an open budget or estimate, then added to the table on show.
#include <memory>

#include "calc/project_calculation.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "support/fuzz_session.h"

QF_FUZZ_TARGET(linked_file) {
    static constexpr const char* kTables[] = {"01-1表  总概（预）算汇总表",
                                             "02-1表  总概（预）算人工、主要材料、机械台班数量汇总表"};
    static constexpr const char* kNames[] = {"关联.ggy", "关联.gqf"};
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 8);
    qffuzz::Session& session = qffuzz::SessionForInput();
    session.NewProject(picked.variant & 4 ? core::Estimate : core::Budget);
    reports::ReportTableRegistry registry;
    reports::RegisterReportWindowRoutines(registry);
    reports::frmdywj window(session.app, registry);
    window.Calculate = [](core::QfroadApp& app) { calc::Gcxmjs(app); };
    window.LoadForm();
    window.Combo11.SetText(kTables[picked.variant & 1]);
    window.Combo11_Click();
    session.ui.QueueOpenFile(qffuzz::WriteInput(kNames[(picked.variant >> 1) & 1], picked.rest));
    window.Command7_Click();
    window.Command8_Click();
}
