// tests/preview/qt/preview_on_screen.h — what the preview's screen tests share: the program bound as
// main() binds it, a fixture builder standing in for one table's routine where one is named, the
// sample budget or bill of quantities opened and computed, the main window shown; and the table of a
// drawn page.
#pragma once

#include <cstdint>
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

    using Builder = reports::ReportTableRegistry::WindowRoutine;

    // The program bound, builder standing in for the routine; the sample budget.
    void Start(std::string_view routine, Builder builder) {
        ASSERT_NO_FATAL_FAILURE(StartOn(core::Budget, "示例预算.ggy", routine, std::move(builder)));
    }
    // The program bound, builder standing in for the routine when one is named; the sample bill of
    // quantities.
    void StartOnSampleBill(std::string_view routine = {}, Builder builder = {}) {
        ASSERT_NO_FATAL_FAILURE(StartOn(core::BillOfQuantities, "示例清单.gqf", routine, std::move(builder)));
    }

private:
    void StartOn(std::int16_t kind, const char* sample, std::string_view routine, Builder builder) {
        qfroad::BindProgram(app, tables);
        if (!routine.empty()) tables.reportTables.SetRoutine(routine, std::move(builder));
        ASSERT_NO_FATAL_FAILURE(OpenSample(kind, sample));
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
