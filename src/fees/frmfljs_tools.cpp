// The tools of the fee-rate window that rewrite whole fee columns of its rate grid: the standard
// option of a column, the coefficients, the deduction of the superior management fee and the two
// distance-driven columns.
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "calc/row_costing.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "fees/distance_bracket_rule.h"
#include "fees/fee_columns.h"
#include "fees/frmfljs.h"
#include "fees/rate_model.h"
#include "fees/standard_rate_table.h"
#include "ui/trap.h"

namespace fees {

namespace {

// A rate times the coefficient, rounded to 3 decimals; a product of 0 empties the cell.
void MultiplyCell(ui::Grid& grid, int row, int col, const ui::TextBox& coefficient) {
    // 1.234 times 1.1 is 1.3574 and becomes 1.357. A small rate can vanish: 0.004 times 0.1 rounds
    // to 0, and the cell is emptied.
    const double v = base::RoundHalfUp(CellRate(grid, row, col) * base::LenientNumber(coefficient.Text()), 3, 0.5);
    grid.SetText(row, col, RateText(v));
}

}  // namespace

// Fills the selected column in steps, where a later one overrides an earlier one: empty the
// column, table values, fixed values, and last the "not charged" choice.
void frmfljs::Combo3_Click() {
    ui::trap(app_.Ui(), kPickFailed, [&] {
        ui::Grid& grid = VSFlexGrid1;
        const int c = grid.Col();
        const std::string chosen = base::text::Trim(Combo3.Text());
        if (c == 0 || chosen.empty()) return;
        const int listIndex = Combo3.ListIndex();

        if (!IsComposite(c))
            for (int r = 1; r <= kFeeClassCount; ++r) grid.SetText(r, c, "");

        const FeeColumnInfo& info = InfoOf(c);
        if (!info.table.empty()) {
            StandardRateTable table(StandardRateTable::PathOf(app_.ProgramFolder(), std::string(info.table)),
                                    app_.State().split);
            while (auto line = table.Next()) {
                // Options in the table count from 1 and list entries from 0, so option 3 belongs
                // to list index 2.
                if (line->option - 1 != listIndex) continue;
                // Slot k - 1 of the line goes to row k - 1: k = 2 fills row 1 and k = 13 fills row
                // 12. Rows 13 and 14 get nothing from the table, and a rate of 0 leaves its cell
                // as it is.
                for (int k = 2; k <= 13; ++k)
                    if (line->rates[k - 1] != 0) grid.SetText(k - 1, c, RateText(line->rates[k - 1]));
            }
        }

        // Fixed values belong to the second entry of the list only and overwrite table values,
        // except where they are 0.
        const auto fixed = FixedValuesOf(c);
        if (!fixed.empty() && listIndex == 1)
            for (int r = 1; r <= kStandardClassCount; ++r)
                if (fixed[r - 1] != 0) grid.SetText(r, c, RateText(fixed[r - 1]));

        // Stands last so that it wins over whatever the table gave, and it empties composite
        // columns too, which the first step spares.
        if (chosen == kNotCharged)
            for (int r = 1; r <= kFeeClassCount; ++r) grid.SetText(r, c, "");

        subflbgjs();
    });
}

void frmfljs::Command9_Click() {
    ui::trap(app_.Ui(), kColumnFactorFailed, [&] {
        const int c = VSFlexGrid1.Col();
        // Column 0 holds the labels. Composite columns are sums that Commit forms again, so a
        // factor on one alone would not last.
        if (c == 0 || IsComposite(c)) return;
        for (int r = 1; r < VSFlexGrid1.Rows(); ++r) MultiplyCell(VSFlexGrid1, r, c, Text6);
        subflbgjs();
    });
}

void frmfljs::Command7_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        if (!app_.Ui().AskYesNo(kAllColumnsQuestion, ui::Warning, ui::kTitleProblem)) return;
        // The composite columns are scaled like the others, not summed again.
        for (int r = 1; r < VSFlexGrid1.Rows(); ++r)
            for (int c = 1; c <= kFeeColumnCount; ++c) MultiplyCell(VSFlexGrid1, r, c, Text6);
    });
}

// Works on what the cells hold now, so a second click deducts a second time. The user-named
// classes 13 and 14 are left out; the deduction table is indexed by class number.
void frmfljs::Command10_Click() {
    ui::trap(app_.Ui(), kDeductionFailed, [&] {
        for (int r = 1; r <= kStandardClassCount; ++r) {
            const double v = base::RoundHalfUp(
                CellRate(VSFlexGrid1, r, EnterpriseManagement) - kSuperiorManagementDeduction[r], 3, 0.5);
            // 0 stays written as 0 here, and a negative result keeps its sign.
            VSFlexGrid1.SetText(r, EnterpriseManagement, base::ZeroPointNumber(v));
        }
        subflbgjs();
    });
}

void frmfljs::Text8_Change() {
    const std::string text = Text8.Text();
    ui::trap(app_.Ui(), kFoodTransportFailed, [&] { FillDistanceColumn(FoodTransportDistances(), text); });
}

void frmfljs::Text9_Change() {
    const std::string text = Text9.Text();
    ui::trap(app_.Ui(), kSiteTransferFailed, [&] { FillDistanceColumn(SiteTransferDistances(), text); });
}

// Runs at each change of the text: typing "12" looks up 1 and then 12, and the later result
// replaces the column in all rows. Empty text keeps the column, and so does a distance for which
// the rule returns no rates, though subflbgjs() is still called then.
void frmfljs::FillDistanceColumn(const DistanceTable& table, const std::string& text) {
    if (text.empty()) return;
    const double d = base::LenientNumber(text);
    const DistanceBracketRule rule(table);
    const auto rates = rule.RatesFor(d, StandardRateTable::PathOf(app_.ProgramFolder(), std::string(table.table)),
                                     app_.State().split);
    if (rates) {
        ui::GridBatch batch(VSFlexGrid1);
        for (int r = 1; r <= kFeeClassCount; ++r) VSFlexGrid1.SetText(r, table.column, RateText((*rates)[r]));
    }
    subflbgjs();
}

}  // namespace fees
