#include "fees/fee_windows.h"

#include "core/commands.h"
#include "core/qfroad_app.h"
#include "fees/frmfljs.h"
#include "fees/frmzfszyj.h"
#include "ui/ui_services.h"

namespace fees {

FeeWindows::FeeWindows(core::QfroadApp& app) : app_(app) {}

FeeWindows::~FeeWindows() = default;

frmzfszyj& FeeWindows::HaulDistance() {
    if (!haulDistance_) haulDistance_ = std::make_unique<frmzfszyj>(app_);
    return *haulDistance_;
}

void FeeWindows::ShowHaulDistance(frmfljs& feeRates) {
    frmzfszyj& dialog = HaulDistance();
    // Cleared however the dialog ends, so that it never writes into a window closed since.
    struct TargetScope {
        frmzfszyj& dialog;
        ~TargetScope() { dialog.SetTarget(nullptr); }
    } scope{dialog};
    dialog.SetTarget(&feeRates);
    app_.Ui().ShowModal(dialog, &feeRates);
}

void BindFeeRates(core::QfroadApp& app) {
    auto windows = std::make_shared<FeeWindows>(app);
    app.Commands().Bind(core::Command::frmfljs, [&app, windows] { ShowFeeRates(app, *windows); });
}

}  // namespace fees
