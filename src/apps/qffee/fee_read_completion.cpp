#include "apps/qffee/fee_read_completion.h"

#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_calc.h"
#include "apps/qffee/fee_period_titles.h"
#include "apps/qffee/fee_sheet.h"
#include "base/counted_number.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/number_forms.h"
#include "ui/grid.h"

namespace qffee {

namespace {

double Finite(double value) {
    if (!std::isfinite(value)) throw base::Failure("overflow in the fee sheet");
    return value;
}

// The text of column col among a row's stored texts; the cells past them are empty.
std::string_view CellOf(std::span<const std::string> texts, int col) {
    const auto slot = static_cast<std::size_t>(col);
    return slot < texts.size() ? std::string_view(texts[slot]) : std::string_view();
}

}  // namespace

void CompleteReadSheet(FeeApp& app) {
    ui::Grid& sheet = app.Sheet();
    FeeModuleState& state = app.State();
    ui::GridBatch batch(sheet);
    const int last = sheet.Rows() - 1;
    const int cols = sheet.Cols();
    // 1. Contract amounts to two decimals, whatever AmountDecimals says, and the row heights. The
    // total of step 3 is summed on the way from the texts written; a sum that overflows fails
    // where step 3 does, after step 2.
    double sum = 0;
    bool sumOverflows = false;
    int firstMisnumbered = -1;  // for step 2, which changes nothing above it
    base::CountedNumber serial(kHeadingRows - 1);  // the number row r holds where it stands numbered
    for (int r = kHeadingRows; r <= last; ++r, serial.CountUp()) {
        const std::span<const std::string> texts = sheet.RowTexts(r);
        if (firstMisnumbered < 0 && CellOf(texts, SerialColumn) != serial.Text()) firstMisnumbered = r;
        const double price = base::QuickLenientNumber(CellOf(texts, UnitPriceColumn));
        const double product = Finite(price * base::QuickLenientNumber(CellOf(texts, ContractQuantityColumn)));
        double amount = 0;  // what the amount's text reads as
        if (product == 0) {
            sheet.SetText(r, ContractAmountColumn, std::string_view());
        } else {
            const double rounded = base::RoundHalfUp(product, 2, 0.5);
            // A saved sheet's row mostly holds its amount already: a plain number that reads as the
            // rounded amount is the text ShortNumber writes for it.
            double stored = 0;
            if (base::ReadPlainDecimalNumber(CellOf(texts, ContractAmountColumn), stored) && stored == rounded) {
                amount = rounded;
            } else {
                const std::string text = base::ShortNumber(rounded);
                sheet.SetText(r, ContractAmountColumn, text);
                amount = base::LenientNumber(text);
            }
        }
        sheet.SetRowHeight(r, state.FeeRowHeight);
        if (r < last && !sumOverflows) {
            sumOverflows = !std::isfinite(sum + amount);
            if (!sumOverflows) sum += amount;
        }
    }
    // 2. Step 1 writes no number: the rows it saw numbered stand so.
    if (firstMisnumbered >= 0) RenumberFeeSheetFrom(sheet, firstMisnumbered);
    // 3. The grand total of the contract amounts over every item row, detail rows too.
    if (sumOverflows) throw base::Failure("overflow in the fee sheet");
    if (sum > 0 && last >= kHeadingRows) sheet.SetText(last, ContractAmountColumn, base::ShortNumber(base::RoundHalfUp(sum, 2, 0.5)));
    // 4-5. The period titles and the totals' heads.
    const PeriodTitles titles(state.PeriodNames);
    WritePeriodHeads(sheet, [&](int n) { return titles.Of(n); });
    // 6.
    for (int c = FirstPeriodColumn; c < cols; ++c) sheet.SetColAlignment(c, ui::AlignCenterCenter);
    // 7.
    state.AmountDecimals = AmountDecimalsOf(state.FeeFileProperties[kAmountDecimalsSlot]);
}

}  // namespace qffee
