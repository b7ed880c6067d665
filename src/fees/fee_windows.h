// fees/fee_windows.h — the windows of the fee rates that live for the whole run of the program:
// built on their first use and hidden, not closed, by their buttons, so that they show what the
// user left in them the next time. The program keeps one of these; the fee-rate window, loaded
// afresh at every opening, opens them through it.
#pragma once

#include <memory>

namespace core {
class QfroadApp;
}
namespace ui {
class Form;
}

namespace fees {

class frmfljs;
class frmflszj;
class frmfxqf;
class frmgclbhf;
class frmzfszyj;
enum class ExplanationText;

class FeeWindows {
public:
    explicit FeeWindows(core::QfroadApp& app);
    ~FeeWindows();
    FeeWindows(const FeeWindows&) = delete;
    FeeWindows& operator=(const FeeWindows&) = delete;

    // The composite haul distance dialog, built on first use.
    frmzfszyj& HaulDistance();
    // Shows it modally over the fee-rate window open now, into whose 主副食综合运距 its "确定"
    // writes.
    void ShowHaulDistance(frmfljs& feeRates);

    // The set-rate-values dialog, loaded afresh at every opening, modal over the fee-rate window.
    void ShowSetRates(frmfljs& feeRates);

    // The rate settings dialog, built on first use; hidden by "确定", it keeps its contents for
    // the rest of the run, across projects. Each opening shows it modally over the fee-rate window
    // open now, whose rate grid its "确定" writes.
    frmflszj& LocationSettings();
    void ShowLocationSettings(frmfljs& feeRates);

    // The explanation window "说明" with one of its texts, modal over owner.
    void ShowExplanation(ExplanationText text, ui::Form& owner);

    // The fee class definitions "工程类别划分", modeless without owner; asked again while open, the
    // open window is shown again.
    frmgclbhf& ClassDefinitions();
    void ShowClassDefinitions();

    // The fee-class popup "分项取费", modeless and topmost without owner beside the sheet. Asked
    // again while open, the open popup is shown again; once closed, the next opening lists the
    // fee classes afresh.
    frmfxqf& FeeClassPopup();
    void ShowFeeClassPopup();

private:
    core::QfroadApp& app_;
    std::unique_ptr<frmfxqf> feeClassPopup_;
    std::unique_ptr<frmzfszyj> haulDistance_;
    std::unique_ptr<frmflszj> locationSettings_;
    std::unique_ptr<frmgclbhf> classDefinitions_;
};

// Connects the fee-rate window to its command (every opening loads a new window, modal over the
// main window) and the fee-class popup to its own.
void BindFeeRates(core::QfroadApp& app);

}  // namespace fees
