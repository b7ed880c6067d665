/*
 * Cuts the name list once, on construction, and looks titles up by period number.
 */
#include "apps/qffee/fee_period_titles.h"

#include "apps/qffee/fee_sheet.h"
#include "base/text.h"

namespace qffee {

PeriodTitles::PeriodTitles(std::string_view periodNames) {
    const std::string names = base::text::Trim(periodNames);
    // A blank list leaves names_ unset, which means default titles.
    if (!names.empty()) names_ = SplitPeriodNames(names);
}

std::string PeriodTitles::Of(int period) const {
    if (!names_) return DefaultPeriodTitle(period);
    if (period > names_->Filled()) return {};
    return base::text::Trim((*names_)[period]);
}

}  // namespace qffee
