// Rates taken into the fee-rate window from a rate file (.flv) or from another project's file
// (.ggy, .gqf, with its password), over a project of each kind.
#include "core/sheet_columns.h"
#include "fees/fee_windows.h"
#include "fees/frmfljs.h"
#include "support/fuzz_session.h"

namespace {

constexpr std::int16_t kKinds[] = {core::Budget, core::Estimate, core::BillOfQuantities, core::FeasibilityEstimate,
                                   core::ProjectProposal};

}  // namespace

QF_FUZZ_TARGET(rate_file) {
    static constexpr const char* kNames[] = {"费率.flv", "项目.ggy", "项目.gqf"};
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 15);
    qffuzz::Session& session = qffuzz::SessionForInput();
    session.NewProject(kKinds[picked.variant / 3]);
    fees::FeeWindows windows{session.app};
    fees::frmfljs form(session.app, windows);
    form.LoadForm();
    session.ui.QueueOpenFile(qffuzz::WriteInput(kNames[picked.variant % 3], picked.rest));
    form.Command5_Click();
}
