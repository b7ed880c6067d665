// apps/qfroad/program_bindings.h — qfroad's subsystems joined to the main window's command table
// and the report registry, once, for the running program and for the tests of the whole program.
#pragma once

namespace core {
class QfroadApp;
}
namespace reports {
class ReportTableRegistry;
}

namespace qfroad {

// Binds the handlers of every part of the program to app's command table and fills the report
// registry with the routines of the parts that build, render and export tables. The registry is
// read by the report window for as long as the app runs, so it must live as long as the app.
void BindProgram(core::QfroadApp& app, reports::ReportTableRegistry& reportTables);

}  // namespace qfroad
