// apps/qfroad/program_bindings.h — qfroad's subsystems joined to the main window's command table,
// the report registry and the preview, once, for the running program and for the tests of the whole
// program.
#pragma once

#include "preview/report_window_adapter.h"
#include "preview/sheet_renderers.h"
#include "reports/report_table_registry.h"

namespace core {
class QfroadApp;
}

namespace qfroad {

// The tables the bound handlers read for as long as the program runs: the report registry, filled by
// the parts that build, render and export tables, and the preview that the report window opens with
// the sheet renderers the table layouts register.
struct ProgramTables {
    reports::ReportTableRegistry reportTables;
    preview::SheetRendererTable sheetRenderers;
    preview::ReportPreviewOpener previewOpener{sheetRenderers};
};

// Binds the handlers of every part of the program to app's command table and fills tables; tables
// must live as long as the app.
void BindProgram(core::QfroadApp& app, ProgramTables& tables);

}  // namespace qfroad
