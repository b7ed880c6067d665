#include "calc/amount_display.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "calc/amount_text.h"
#include "calc/masked_amount.h"
#include "calc/row_cells.h"
#include "calc/row_costing.h"
#include "calc/row_facts.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace calc {

namespace {

// The widest masks of the amount columns and of the unit price.
constexpr int kAmountDecimalsLast = 5;
constexpr int kPriceDecimalsLast = kMaskedAmountDecimalsLast;

double Number(const ui::Grid& sheet, int row, int col) { return base::LenientNumber(sheet.Text(row, col)); }

bool IsEstimateKind(std::int16_t kind) {
    return kind == core::Budget || kind == core::Estimate || kind == core::FeasibilityEstimate ||
           kind == core::ProjectProposal;
}

void SetNumber(ui::Grid& sheet, int row, int col, double v) { WriteAmount(sheet, row, col, v); }

// A zero amount (an empty or non-numeric cell included) is shown as an empty cell, never as 0.00.
void EmptyZeroAmounts(ui::Grid& sheet, int row) {
    for (int col : {core::ConstructionCost, core::UnitPrice, core::EstimateAmount})
        if (Number(sheet, row, col) == 0) sheet.SetText(row, col, "");
}

// The decimals of an amount column's mask (AmountMask); none for a setting outside the column's
// range, which leaves the text as the calculation wrote it.
std::optional<int> ColumnMask(std::int16_t decimals, int lastDecimals) {
    if (decimals < 0 || decimals > lastDecimals) return std::nullopt;
    return decimals;
}

// An amount cell as shown: a zero emptied as by EmptyZeroAmounts, any other number written with
// the column's mask. The cell is read once for both (ShowAmountRead: v is what the cell reads).
void ShowAmountRead(ui::Grid& sheet, int row, int col, double v, std::optional<int> mask) {
    if (v == 0) sheet.SetText(row, col, "");
    else if (mask) sheet.SetText(row, col, MaskedAmount(v, *mask));
}
void ShowAmount(ui::Grid& sheet, int row, int col, std::optional<int> mask) {
    ShowAmountRead(sheet, row, col, Number(sheet, row, col), mask);
}

// An amount computed for the cell, shown as ShowAmount shows it after WriteAmount, without the
// general form in between: that form keeps the value's 15-digit rounding, which is all the mask and
// the zero test look at. (A value below the normal doubles reads back less exactly and takes the
// way through the cell.)
void ShowComputedAmount(ui::Grid& sheet, int row, int col, double v, std::optional<int> mask) {
    if (v != 0 && std::fabs(v) < std::numeric_limits<double>::min()) {
        WriteAmount(sheet, row, col, v);
        ShowAmount(sheet, row, col, mask);
    } else if (v == 0) {
        sheet.SetText(row, col, "");
    } else {
        sheet.SetText(row, col, mask ? MaskedAmount(v, *mask) : base::ZeroPointNumber(v));
    }
}

// Bookkeeping columns that every row of a free table carries, so they do not make a row hold
// anything.
bool IsBookkeeping(int col) { return col == core::SerialNo || col == core::RowId; }

bool HoldsAnything(const ui::Grid& sheet, int row) {
    for (int col = 0; col < sheet.Cols(); ++col) {
        if (IsBookkeeping(col)) continue;
        // A note counts even while its text is still empty.
        if (!sheet.Text(row, col).empty() || sheet.CellHasData(row, col)) return true;
    }
    return false;
}

}  // namespace

std::string AmountMask(int decimals) {
    std::string mask = "###0";
    if (decimals > 0) mask += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return mask;
}

void FinishFreeTable(core::QfroadApp& app) {
    core::ModPubVar& state = app.State();
    if (state.identity.SheetStyle != core::FreeTableStyle) return;
    ui::Grid& sheet = app.Main().VSFlexGrid1;

    int lastKept = 0;
    for (int i = 1; i < sheet.Rows(); ++i) {
        const double q = Number(sheet, i, core::Quantity);
        if (q != 0) SetNumber(sheet, i, core::UnitPrice, Number(sheet, i, core::ConstructionCost) / q);
        EmptyZeroAmounts(sheet, i);
        if (HoldsAnything(sheet, i)) lastKept = i;
    }

    for (int col : {core::OtherDirectRate, core::SiteRate, core::IndirectRate}) sheet.SetColWidth(col, 0);
    sheet.SetColWidth(core::ConstructionCost, 1200);
    sheet.SetColWidth(core::UnitPrice, 1000);

    // Exactly one empty row below the last row that holds anything; the appended row has no RowId.
    if (lastKept == sheet.Rows() - 1) {
        sheet.SetRows(sheet.Rows() + 1);
        sheet.SetRowHeight(sheet.Rows() - 1, state.identity.DataRowHeight);
    }
    if (sheet.Rows() > lastKept + 2) sheet.SetRows(lastKept + 2);
}

void FinishAmountDisplay(core::QfroadApp& app) { FinishAmountDisplay(app, SheetRowFacts(app.Main().VSFlexGrid1)); }

void FinishAmountDisplay(core::QfroadApp& app, const SheetRowFacts& facts) {
    core::ModPubVar& state = app.State();
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const std::int16_t kind = state.identity.ProjectKind;
    const bool estimate = IsEstimateKind(kind);
    const bool bill = kind == core::BillOfQuantities;
    const core::ProjectOptions& options = state.options;

    const std::optional<int> costMask = ColumnMask(options.InstallDecimals, kAmountDecimalsLast);
    const std::optional<int> priceMask = ColumnMask(options.PriceDecimals, kPriceDecimalsLast);
    const std::optional<int> estimateMask = ColumnMask(options.TotalDecimals, kAmountDecimalsLast);

    double itemTotal = 0;
    state.totals.TotalBillItems = 0;
    bool afterReserved = false;
    const int rows = sheet.Rows();
    for (int i = 1; i < rows; ++i) {
        FetchCellsAhead(sheet, i, {core::Quantity, core::ConstructionCost, core::UnitPrice, core::EstimateAmount});
        // The row's quantity and amounts, read before any of its cells is written: each is shown
        // last, and nothing in between writes it.
        const RowCells cells(sheet, i);
        const double q = base::LenientNumber(cells[core::Quantity]);
        const double cost = base::LenientNumber(cells[core::ConstructionCost]);
        const double estimateAmount = base::LenientNumber(cells[core::EstimateAmount]);
        const double adjust = facts[i].adjust;
        // The insurance items keep their unit price: their Quantity is a rate or "amount×rate".
        std::optional<double> unitPrice;
        if (adjust != 8001 && adjust != 8002 && q != 0)
            unitPrice = CheckedAmount(i, core::UnitPrice, cost / q);
        // From the first reserved fee row after part one down, the unit price is per estimate amount.
        if (facts[i].rowId == 2) afterReserved = true;
        if (estimate && afterReserved && q != 0) {
            // Written first, so that an estimate amount that overflows leaves the cell as it was.
            if (unitPrice) SetNumber(sheet, i, core::UnitPrice, *unitPrice);
            unitPrice = CheckedAmount(i, core::UnitPrice, estimateAmount / q);
        }
        ShowAmountRead(sheet, i, core::ConstructionCost, cost, costMask);
        if (unitPrice) ShowComputedAmount(sheet, i, core::UnitPrice, *unitPrice, priceMask);
        else ShowAmount(sheet, i, core::UnitPrice, priceMask);
        ShowAmountRead(sheet, i, core::EstimateAmount, estimateAmount, estimateMask);

        if (bill && i <= rows - 2) {
            const bool next = facts[i + 1].IsNormRow();
            const bool item = (next && facts[i].AnyLevelFilled()) || facts[i].unitPrice;
            // A row that meets several of the tests is one item and counts once, as in the roll-ups.
            if (item)
                itemTotal += q != 0 ? q * Number(sheet, i, core::UnitPrice) : Number(sheet, i, core::ConstructionCost);
        }
    }
    state.totals.TotalBillItems = itemTotal;
}

}  // namespace calc
