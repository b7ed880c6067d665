// reports/bill_vocabulary.h — what 附01's builder (bill_tables.cpp) and the edits that recompute it
// (bill_edits.cpp) read alike: the hidden columns 页号 and 判断 and their marks, the rounding of an
// amount, the all-risk insurance's amount and where the provisional sums stand. No Qt.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/text.h"
#include "core/mod_pub_var.h"

namespace reports::bill {

// The hidden columns of 附01: 页号 (1000 × the sheet on a chapter row, the sheet on any other) and
// 判断 (the line's mark).
inline constexpr int kSheetCol = 6;
inline constexpr int kMarkCol = 7;
inline constexpr std::int32_t kChapterStep = 1000;
// The project sheet's AdjustState of the all-risk insurance row ("8001,<rate>" in 判断) and of the
// liability insurance row ("8002").
inline constexpr double kAllRiskState = 8001;
inline constexpr double kLiabilityState = 8002;

// Amounts are rounded half up with this constant.
inline constexpr double kRound = 0.50001;

// Whole yuan, or cents with "保留2位小数".
inline double Yuan(double x, bool cents) { return cents ? std::floor(100 * x + kRound) / 100 : std::floor(x + kRound); }

// The all-risk insurance: rate per mille of the priced lines' total.
inline double AllRiskAmount(double rate, double pricedTotal, bool cents) {
    return cents ? std::floor(rate * pricedTotal / 10 + kRound) / 100 : std::floor(rate * pricedTotal / 1000 + kRound);
}

// The provisional sums come on top of the bill instead of being part of its chapter totals.
inline bool ProvisionalSumsOutsideBill(const core::ModPubVar& state) {
    return base::text::Trim(state.properties.ProvisionalSumInBill) == "不包括在清单中";
}

}  // namespace reports::bill
