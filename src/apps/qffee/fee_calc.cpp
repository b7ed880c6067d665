#include "apps/qffee/fee_calc.h"

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "apps/qffee/fee_amount_texts.h"
#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_sheet.h"
#include "apps/qffee/frmMain.h"
#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "ui/grid.h"
#include "ui/toolbar.h"
#include "ui/trap.h"

namespace qffee {

namespace {

// Row and column numbers of these routines are 16-bit: a larger sheet fails before any cell.
void CheckSheetSize(const ui::Grid& sheet) {
    if (sheet.Rows() > 32767 || sheet.Cols() > 32767) throw base::Failure("fee sheet beyond 16-bit rows or columns");
}

// A product or sum out of the double range is an overflow, as the arithmetic of the legacy
// routines raises it, not an "Inf" in a cell.
double Finite(double value) {
    if (!std::isfinite(value)) throw base::Failure("overflow in the fee sheet");
    return value;
}

double Number(const ui::Grid& sheet, int row, int col) { return base::LenientNumber(sheet.Text(row, col)); }

// Unit price times the quantity of column q, into column q + 1.
void WriteCellAmount(FeeApp& app, int row, int q) {
    ui::Grid& sheet = app.Sheet();
    const double amount = Finite(Number(sheet, row, UnitPriceColumn) * Number(sheet, row, q));
    sheet.SetText(row, q + 1, AmountFormat(amount, app.State().AmountDecimals));
}

// The two total cells of a row over the payment periods (columns 9 to Cols-3); the amount either
// from the shown period amounts or from price times quantity, unrounded.
void WriteRowTotals(FeeApp& app, int row, bool unrounded) {
    ui::Grid& sheet = app.Sheet();
    const int cols = sheet.Cols();
    const double price = Number(sheet, row, UnitPriceColumn);
    double quantity = 0;
    double amount = 0;
    for (int q = FirstPeriodColumn; q <= cols - 4; q += 2) {
        const double periodQuantity = Number(sheet, row, q);
        quantity = Finite(quantity + periodQuantity);
        amount = Finite(amount + (unrounded ? Finite(price * periodQuantity) : Number(sheet, row, q + 1)));
    }
    sheet.SetText(row, cols - 2, TotalQuantityText(quantity));
    sheet.SetText(row, cols - 1, AmountFormat(amount, app.State().AmountDecimals));
}

// The sums of amount columns over the numbered item rows, each into the grand total row, in the
// order given. The rows are walked once for all the columns (summed one by one, the columns of a
// 13,000-row sheet took the whole walk again each, twice for every quantity typed). Each sum adds
// its rows in the same order as alone; a sum overflows exactly when one of its partial sums does,
// as a non-finite sum stays so, so the check at the end fails where the running one failed.
void WriteGrandTotals(FeeApp& app, std::span<const int> cols) {
    ui::Grid& sheet = app.Sheet();
    const int last = sheet.Rows() - 1;
    std::vector<double> sums(cols.size(), 0.0);
    for (int r = kHeadingRows; r < last; ++r) {
        if (!IsNumberedRow(sheet, r)) continue;
        for (std::size_t k = 0; k < cols.size(); ++k) sums[k] += Number(sheet, r, cols[k]);
    }
    for (std::size_t k = 0; k < cols.size(); ++k)
        sheet.SetText(last, cols[k], AmountFormat(Finite(sums[k]), app.State().AmountDecimals));
}

void FormatEditedRow(FeeApp& app, int row) {
    ui::Grid& sheet = app.Sheet();
    const FeeModuleState& state = app.State();
    int level = DetailLevel;
    switch (KindByNumbers(sheet, row)) {
        case FeeRowKind::Chapter: level = ChapterLevel; break;
        case FeeRowKind::Section: level = SectionLevel; break;
        case FeeRowKind::SubSection: level = SubSectionLevel; break;
        default: break;
    }
    const std::string name = base::text::Trim(sheet.Text(row, ItemNameColumn));
    if (level != DetailLevel) {
        ApplyLevelLooks(sheet, state, row, level);
        sheet.SetText(row, ItemNameColumn, name);
        return;
    }
    if (row == sheet.Rows() - 1) return;  // the grand total row keeps its looks
    ApplyLevelLooks(sheet, state, row, DetailLevel);
    sheet.SetText(row, ItemNameColumn, state.DetailIndent + name);
}

}  // namespace

std::string AmountFormat(double amount, double amountDecimals) {
    if (amount == 0) return {};
    if (amountDecimals == kDecimals0) return base::FormatMask(amount, "##0");
    if (amountDecimals == kDecimals1) return base::FormatMask(amount, "##0.0");
    if (amountDecimals == kDecimals3) return base::FormatMask(amount, "##0.000");
    if (amountDecimals == kDecimals4) return base::FormatMask(amount, "##0.0000");
    if (amountDecimals == kDecimalsAny) return base::ShortNumber(amount);
    return base::FormatMask(amount, "##0.00");
}

std::string TotalQuantityText(double quantity) {
    if (quantity == 0) return {};
    return base::FormatMask(quantity, "0.000#");
}

double AmountDecimalsOf(std::string_view property) {
    const std::string text = base::text::Trim(property);
    if (text == "0位") return kDecimals0;
    if (text == "1位") return kDecimals1;
    if (text == "2位") return kDecimals2;
    if (text == "3位") return kDecimals3;
    if (text == "4位") return kDecimals4;
    if (text == "任意位") return kDecimalsAny;
    return kDecimals2;
}

void subbjbgsj(FeeApp& app) {
    ui::trap(app.Ui(), kEditCellFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        ui::Grid& sheet = app.Sheet();
        CheckSheetSize(sheet);
        const int r = sheet.Row();
        const int c = sheet.Col();
        // A quantity column or the total quantity column: the amount beside it, and in a numbered
        // row the row totals and the two grand totals it reaches. A detail row's amounts never
        // reach the grand totals.
        if (c % 2 == 1 && c >= ContractQuantityColumn) {
            WriteCellAmount(app, r, c);
            if (IsNumberedRow(sheet, r)) {
                WriteRowTotals(app, r, false);
                const int totals[] = {c + 1, sheet.Cols() - 1};
                WriteGrandTotals(app, totals);
            }
        }
        FormatEditedRow(app, r);
        app.State().FeeSheetModified = 1;
        app.Main().sbStatusBar.Panel(1).SetText("修改");
    });
}

void RefreshFeeSheet(FeeApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        ui::Grid& sheet = app.Sheet();
        CheckSheetSize(sheet);
        const int cols = sheet.Cols();
        if (cols - 4 < ContractQuantityColumn) return;  // no quantity column: nothing to compute
        ui::GridBatch batch(sheet);
        const double decimals = app.State().AmountDecimals;
        const int last = sheet.Rows() - 1;
        // Every row, the grand total row too: its own amounts from its own price (normally none),
        // then its totals. Each cell is read once: the totals take the values of the amounts as
        // written instead of reading them back, and the grand totals of the numbered rows are
        // added up column by column as the rows go, in the same order as a pass over each column
        // at the end would add them.
        std::vector<double> grandTotals(static_cast<std::size_t>(cols), 0.0);
        std::vector<double> quantities(static_cast<std::size_t>(cols), 0.0);
        std::vector<double> amounts(static_cast<std::size_t>(cols), 0.0);
        AmountTexts amountTexts(decimals);
        for (int r = kHeadingRows; r <= last; ++r) {
            // The price and the quantities are read from the row's texts at once, before any amount
            // is written: the amounts go to other columns, so they read as they would one by one.
            const std::span<const std::string> texts = sheet.RowTexts(r);
            const auto number = [&texts](int col) {
                const auto c = static_cast<std::size_t>(col);
                return c < texts.size() ? base::LenientNumber(texts[c]) : 0.0;
            };
            const double price = number(UnitPriceColumn);
            for (int q = ContractQuantityColumn; q <= cols - 4; q += 2) quantities[static_cast<std::size_t>(q)] = number(q);
            for (int q = ContractQuantityColumn; q <= cols - 4; q += 2) {
                const double quantity = quantities[static_cast<std::size_t>(q)];
                const AmountTexts::Amount& written = amountTexts.Of(Finite(price * quantity));
                sheet.SetText(r, q + 1, written.text);
                amounts[static_cast<std::size_t>(q + 1)] = written.shown;
            }
            double quantity = 0;
            double amount = 0;
            for (int q = FirstPeriodColumn; q <= cols - 4; q += 2) {
                quantity = Finite(quantity + quantities[static_cast<std::size_t>(q)]);
                amount = Finite(amount + amounts[static_cast<std::size_t>(q + 1)]);
            }
            sheet.SetText(r, cols - 2, TotalQuantityText(quantity));
            const std::string total = AmountFormat(amount, decimals);
            sheet.SetText(r, cols - 1, total);
            if (r == last || !IsNumberedRow(sheet, r)) continue;
            for (int q = ContractQuantityColumn; q <= cols - 4; q += 2)
                grandTotals[static_cast<std::size_t>(q + 1)] += amounts[static_cast<std::size_t>(q + 1)];
            grandTotals[static_cast<std::size_t>(cols - 1)] += base::LenientNumber(total);
        }
        // Every value added is finite, so a sum is finite exactly when every partial sum was.
        const auto writeGrandTotal = [&](int col) {
            sheet.SetText(last, col, AmountFormat(Finite(grandTotals[static_cast<std::size_t>(col)]), decimals));
        };
        for (int q = ContractQuantityColumn; q <= cols - 4; q += 2) writeGrandTotal(q + 1);
        writeGrandTotal(cols - 1);
    });
}

void sunbghjjs(FeeApp& app) {
    ui::trap(app.Ui(), kSummingFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        ui::Grid& sheet = app.Sheet();
        CheckSheetSize(sheet);
        const int cols = sheet.Cols();
        ui::GridBatch batch(sheet);
        // The item rows only: the grand total row holds sums, not a price of its own.
        for (int r = kHeadingRows; r < sheet.Rows() - 1; ++r) {
            for (int q = FirstPeriodColumn; q <= cols - 4; q += 2) WriteCellAmount(app, r, q);
            WriteRowTotals(app, r, true);
        }
        std::vector<int> totals;
        for (int q = FirstPeriodColumn; q <= cols - 4; q += 2) totals.push_back(q + 1);
        totals.push_back(cols - 1);
        WriteGrandTotals(app, totals);
    });
}

}  // namespace qffee
