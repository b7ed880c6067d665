// tests/preview/report_window_fixture.h — the real report window on the sample budget with the
// preview bound: table 03 is built by a fixture builder into frmdywj's report grid (70 body rows,
// 3 sheets) and drawn by the sliced fixture's renderer; the other builders build nothing.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/mod_pub_var.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/qfroad_app.h"
#include "core/sheet_layout.h"
#include "preview/report_window_adapter.h"
#include "preview/sheet_renderers.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/report_grid_handover.h"
#include "reports/report_table_registry.h"
#include "support/app_fixture.h"
#include "support/reports/report_fixture.h"

namespace qftest {

class PreviewOfReportWindow : public qftest::AppFixture {
protected:
    PreviewOfReportWindow() {
        reports::RegisterReportWindowRoutines(registry);
        for (const reports::ReportTableRow& row : reports::ReportTableRows())
            if (row.code != 59 && row.code != 24) registry.SetRoutine(row.builder, [](reports::frmdywj&) {});
        // Table 03: the sliced fixture, 70 body rows under two head rows, 30 a sheet.
        registry.SetRoutine("xd03bg", [](reports::frmdywj& w) {
            reports::PrepareReportGrid(w, qftest::kSlicedRows + 1, 10, 1, 0);
            for (int r = 1; r <= qftest::kSlicedRows; ++r)
                for (int c = 0; c < 10; ++c) w.VSFlexGrid1.SetTextMatrix(r, c, qftest::SlicedCell(r, c));
            reports::SetReportTitle(w, "建筑安装工程费计算表");
            reports::FinishTable(w, 3);
        });
        qftest::RegisterFixtureRenderers(renderers);
        registry.SetPreviewOpener(&opener);
        ui.SetNow({2025, 3, 7, 9, 5, 0});
    }

    void OpenSampleBudget() {
        sheet.SetCols(core::SheetColumnCount);
        core::Drglj(state, app.ProgramFolder(), ui);
        ASSERT_EQ(qftest::OpenProjectFile(app, qftest::SampleProject(folder, "示例预算.ggy")),
                  core::ReadOutcome::Completed);
        ui.ClearMessages();
        window = std::make_unique<reports::frmdywj>(app, registry);
        window->Calculate = [](core::QfroadApp& a) { a.State().totals.ResourcesCollected = 1; };
        window->LoadForm();
    }

    reports::ReportTableRegistry registry;
    preview::SheetRendererTable renderers;
    preview::ReportPreviewOpener opener{renderers};
    std::unique_ptr<reports::frmdywj> window;
};

}  // namespace qftest
