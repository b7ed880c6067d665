// The indicator tables of the norm database as the other-works indicator picker reads them: the
// other-works rates (sjwjb/fzdesj/gsgcfsj.dpp, into the fee-rate window's 其他工程费率) and the cost
// items of project proposals (sjwjb/zzdesj/zzmjfl.dpp, into the project properties' grid). The picker
// opens from its window, every region and a work type of each are chosen and 确定 hands the indicator
// over.
#include <string>

#include "fees/fee_windows.h"
#include "fees/frmfljs.h"
#include "fees/frmqtgcfl.h"
#include "project/frmgczy.h"
#include "core/sheet_columns.h"
#include "support/fuzz_session.h"

namespace {

void ChooseEveryRegion(ui::Form& form) {
    auto& picker = static_cast<fees::frmqtgcfl&>(form);
    for (int region = 0; region < picker.Combo1.ListCount() && region < 40; ++region) {
        picker.Combo1.UserSelected(region);
        const int types = picker.Combo2.ListCount();
        if (types > 0) picker.Combo2.UserSelected((region * 7) % types);
    }
    picker.Text1.UserTyped("1.5");
    picker.Command1.UserClicked();
    if (form.Loaded()) form.UnloadForm();
}

}  // namespace

QF_FUZZ_TARGET(indicator_tables) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 2);
    qffuzz::Session& session = qffuzz::SessionForInput();
    const bool rates = picked.variant == 0;
    const qffuzz::ReplacedFile replaced(rates ? fees::frmqtgcfl::RatesTablePath(session.app)
                                              : fees::frmqtgcfl::CostItemsTablePath(session.app),
                                        picked.rest);
    session.NewProject(rates ? core::Budget : core::ProjectProposal);
    session.ui.OnEveryModal("frmqtgcfl", &ChooseEveryRegion);
    if (rates) {
        fees::FeeWindows windows{session.app};
        fees::frmfljs owner(session.app, windows);
        owner.LoadForm();
        fees::ShowIndicatorPicker(session.app, fees::kRatesIndicators, {&owner.Text7, nullptr, 0}, owner);
    } else {
        project::frmgczy owner(session.app);
        owner.LoadForm();
        fees::ShowIndicatorPicker(session.app, fees::kCostItemIndicators, {nullptr, &owner.VSFlexGrid1, 12.5}, owner);
    }
}
