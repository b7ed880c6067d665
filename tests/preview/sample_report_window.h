// tests/preview/sample_report_window.h — the report window on a computed sample, as the program
// binds it: the tables' own builders, the preview's own renderers behind "预览", the clock at a
// fixed time.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "calc/project_calculation.h"
#include "core/mod_pub_var.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "preview/analysis_annex_renderers.h"
#include "preview/annex_renderers.h"
#include "preview/budget_table_renderers.h"
#include "preview/item_annex_renderers.h"
#include "preview/report_window_adapter.h"
#include "preview/sheet_renderers.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "support/app_fixture.h"

namespace qftest {

class SampleReportWindow : public AppFixture {
protected:
    SampleReportWindow() {
        reports::RegisterReportWindowRoutines(registry);
        registry.SetPreviewOpener(&opener);
        preview::RegisterBudgetTableRenderers(renderers, registry);
        preview::RegisterAnnexRenderers(renderers, registry);
        preview::RegisterAnalysisAnnexRenderers(renderers, registry);
        preview::RegisterItemAnnexRenderers(renderers, registry);
        ui.SetNow({2025, 3, 7, 9, 5, 0});
    }

    // The sample as the file tree opens it, computed as F5 computes it, and the report window on it.
    void OpenSample(const char* name, std::int16_t kind) {
        sheet.SetCols(core::SheetColumnCount);
        core::Drglj(state, app.ProgramFolder(), ui);
        state.identity.ProjectKind = kind;
        ASSERT_EQ(OpenProjectFile(app, SampleProject(folder, name)), core::ReadOutcome::Completed);
        calc::Gcxmjs(app);
        window = std::make_unique<reports::frmdywj>(app, registry);
        window->Calculate = [](core::QfroadApp& a) { a.State().totals.ResourcesCollected = 1; };
        window->LoadForm();
        ui.ClearMessages();
    }

    reports::ReportTableRegistry registry;
    preview::SheetRendererTable renderers;
    preview::ReportPreviewOpener opener{renderers};
    std::unique_ptr<reports::frmdywj> window;
};

}  // namespace qftest
