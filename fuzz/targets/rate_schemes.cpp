// The rate schemes of the fee-rate window (the norm database's scheme file): the names listed at
// the window's load, and the first schemes picked into the rate grid.
#include "core/sheet_columns.h"
#include "fees/fee_windows.h"
#include "fees/frmfljs.h"
#include "fees/rate_scheme_file.h"
#include "support/fuzz_session.h"

QF_FUZZ_TARGET(rate_schemes) {
    qffuzz::Session& session = qffuzz::SessionForInput();
    session.NewProject(core::Budget);
    const qffuzz::ReplacedFile file(fees::RateSchemeFilePath(session.app.ProgramFolder()), data);
    fees::FeeWindows windows{session.app};
    fees::frmfljs form(session.app, windows);
    form.LoadForm();
    for (int index = 0; index < form.Combo2.ListCount() && index < 4; ++index) form.Combo2.UserSelected(index);
}
