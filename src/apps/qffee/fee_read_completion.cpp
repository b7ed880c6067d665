#include "apps/qffee/fee_read_completion.h"

#include <cmath>
#include <optional>
#include <string>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_calc.h"
#include "apps/qffee/fee_file_lines.h"
#include "apps/qffee/fee_sheet.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "ui/grid.h"

namespace qffee {

namespace {

double Finite(double value) {
    if (!std::isfinite(value)) throw base::Failure("overflow in the fee sheet");
    return value;
}

}  // namespace

void CompleteReadSheet(FeeApp& app) {
    ui::Grid& sheet = app.Sheet();
    FeeModuleState& state = app.State();
    ui::GridBatch batch(sheet);
    const int last = sheet.Rows() - 1;
    const int cols = sheet.Cols();
    // 1. Contract amounts to two decimals, whatever AmountDecimals says, and the row heights.
    for (int r = kHeadingRows; r <= last; ++r) {
        const double product = Finite(base::LenientNumber(sheet.Text(r, UnitPriceColumn)) *
                                      base::LenientNumber(sheet.Text(r, ContractQuantityColumn)));
        sheet.SetText(r, ContractAmountColumn, product == 0 ? std::string() : base::ShortNumber(base::RoundHalfUp(product, 2, 0.5)));
        sheet.SetRowHeight(r, state.FeeRowHeight);
    }
    // 2.
    RenumberFeeSheet(sheet);
    // 3. The grand total of the contract amounts over every item row, detail rows too.
    double sum = 0;
    for (int r = kHeadingRows; r < last; ++r) sum = Finite(sum + base::LenientNumber(sheet.Text(r, ContractAmountColumn)));
    if (sum > 0 && last >= kHeadingRows) sheet.SetText(last, ContractAmountColumn, base::ShortNumber(base::RoundHalfUp(sum, 2, 0.5)));
    // 4-5. The period titles and the totals' heads.
    const std::string names = base::text::Trim(state.PeriodNames);
    const std::optional<SplitFields> titles = names.empty() ? std::nullopt : std::optional(SplitPeriodNames(names));
    WritePeriodHeads(sheet, [&](int n) { return titles ? base::text::Trim((*titles)[n]) : DefaultPeriodTitle(n); });
    // 6.
    for (int c = FirstPeriodColumn; c < cols; ++c) sheet.SetColAlignment(c, ui::AlignCenterCenter);
    // 7.
    state.AmountDecimals = AmountDecimalsOf(state.FeeFileProperties[kAmountDecimalsSlot]);
}

}  // namespace qffee
