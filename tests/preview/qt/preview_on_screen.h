// tests/preview/qt/preview_on_screen.h — what the preview's screen tests share: the program bound as
// main() binds it with a fixture builder standing in for one table's routine, the sample budget
// opened and computed, the main window shown; and the table of a drawn page.
#pragma once

#include <stdexcept>
#include <string_view>
#include <utility>

#include "apps/qfroad/program_bindings.h"
#include "calc/project_calculation.h"
#include "reports/report_table_registry.h"
#include "support/qt/desktop_app_fixture.h"
#include "ui/page_document.h"

namespace previewqt {

class PreviewScreen : public qftest::DesktopAppFixture {
protected:
    qfroad::ProgramTables tables;

    void Start(std::string_view routine, reports::ReportTableRegistry::WindowRoutine builder) {
        qfroad::BindProgram(app, tables);
        tables.reportTables.SetRoutine(routine, std::move(builder));
        ASSERT_NO_FATAL_FAILURE(OpenSampleBudget());
        calc::Gcxmjs(app);
        ASSERT_NO_FATAL_FAILURE(ShowMain(12000, 8400));
    }
};

// The table a page document draws.
inline const ui::PageTable& TableOf(const ui::PageDocument& doc) {
    for (const ui::PageBlock& block : doc.Blocks())
        if (block.table) return *block.table;
    throw std::runtime_error("no table drawn");
}

}  // namespace previewqt
