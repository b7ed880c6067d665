// fees/fee_windows.h — the windows of the fee rates that live for the whole run of the program:
// built on their first use and hidden, not closed, by their buttons, so that they show what the
// user left in them the next time. The program keeps one of these; the fee-rate window, loaded
// afresh at every opening, opens them through it.
#pragma once

#include <memory>

namespace core {
class QfroadApp;
}

namespace fees {

class frmfljs;
class frmzfszyj;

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

private:
    core::QfroadApp& app_;
    std::unique_ptr<frmzfszyj> haulDistance_;
};

// Connects the fee-rate window to its command: every opening loads a new window, modal over the
// main window.
void BindFeeRates(core::QfroadApp& app);

}  // namespace fees
