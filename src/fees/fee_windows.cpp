/*
 * Hands out the fee-rate dialogs, building each lasting one on its first request and returning the
 * same object afterwards. A lasting dialog that writes back into the fee-rate window gets a
 * pointer to it just before it is shown modally and loses it when the call ends; the class
 * definitions and the fee-class popup are shown without one. BindFeeRates makes the owner of these
 * windows and shares it between two command handlers, so the windows live as long as either
 * handler does.
 */
#include "fees/fee_windows.h"

#include "core/commands.h"
#include "core/qfroad_app.h"
#include "fees/frmfljs.h"
#include "fees/frmflszj.h"
#include "fees/frmfxqf.h"
#include "fees/frmgclbhf.h"
#include "fees/frmsuom.h"
#include "fees/frmszfl.h"
#include "fees/frmzfszyj.h"
#include "ui/ui_services.h"

namespace fees {

FeeWindows::FeeWindows(core::QfroadApp& app) : app_(app) {}

// Defined here because unique_ptr needs the complete window types to delete them, and the header
// only forward-declares them.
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

void FeeWindows::ShowSetRates(frmfljs& feeRates) {
    frmszfl dialog(app_, *this, feeRates);
    app_.Ui().ShowModal(dialog, &feeRates);
}

frmflszj& FeeWindows::LocationSettings() {
    if (!locationSettings_) locationSettings_ = std::make_unique<frmflszj>(app_);
    return *locationSettings_;
}

void FeeWindows::ShowLocationSettings(frmfljs& feeRates) {
    frmflszj& dialog = LocationSettings();
    struct TargetScope {
        frmflszj& dialog;
        ~TargetScope() { dialog.SetTarget(nullptr); }
    } scope{dialog};
    // Set after the scope object exists, so the pointer is cleared even when ShowModal leaves by
    // an exception.
    dialog.SetTarget(&feeRates);
    app_.Ui().ShowModal(dialog, &feeRates);
}

void FeeWindows::ShowExplanation(ExplanationText text, ui::Form& owner) { fees::ShowExplanation(app_, text, owner); }

frmgclbhf& FeeWindows::ClassDefinitions() {
    if (!classDefinitions_) classDefinitions_ = std::make_unique<frmgclbhf>(app_);
    return *classDefinitions_;
}

void FeeWindows::ShowClassDefinitions() {
    frmgclbhf& window = ClassDefinitions();
    app_.Ui().Show(window);
}

frmfxqf& FeeWindows::FeeClassPopup() {
    if (!feeClassPopup_) feeClassPopup_ = std::make_unique<frmfxqf>(app_, *this);
    return *feeClassPopup_;
}

void FeeWindows::ShowFeeClassPopup() { app_.Ui().Show(FeeClassPopup(), true, nullptr); }

void BindFeeRates(core::QfroadApp& app) {
    auto windows = std::make_shared<FeeWindows>(app);
    app.Commands().Bind(core::Command::frmfljs, [&app, windows] { ShowFeeRates(app, *windows); });
    app.Commands().Bind(core::Command::frmfxqf, [windows] { windows->ShowFeeClassPopup(); });
}

}  // namespace fees
