/*
 * Fills the amounts of heading rows from the costed rows below them, working on two tables: the
 * row facts, which say what each row is, and the amount table, through which sums are read and
 * written. Unit-price headings are priced from their own cells and clear their spans; the other
 * headings are summed by one shared walk that differs only in which rows are headings, which count
 * and which end the span. Each step reads amounts that earlier steps left in the table, so the
 * order of the steps decides the result.
 */
#include "calc/heading_rollups.h"

#include <cstdint>
#include <optional>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "calc/amount_text.h"
#include "calc/row_facts.h"
#include "calc/sheet_amounts.h"
#include "calc/row_costing.h"
#include "core/frmzhuct.h"
#include "core/insurance_records.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace calc {

namespace {

double Number(const ui::Grid& sheet, int row, int col) { return base::LenientNumber(sheet.Text(row, col)); }

// The kinds whose headings get an EstimateAmount beside the ConstructionCost.
bool IsEstimateKind(std::int16_t kind) {
    return kind == core::Budget || kind == core::Estimate || kind == core::FeasibilityEstimate ||
           kind == core::ProjectProposal;
}

// A row of level L or above ends the span of a heading of level L (1, 2 or 3).
bool EndsSpanOfLevel(const RowFacts& row, int level) {
    // filled is indexed from 0: for level 2 this looks at filled[0] and filled[1], so a level-3
    // row does not end the span.
    for (int k = 0; k < level; ++k)
        if (row.filled[k]) return true;
    return false;
}
// The roll-ups of levels 1 and 2 count only rows that carry an amount of their own.
bool CarriesOwnAmount(const RowFacts& row) { return row.IsNormRow() || row.unitPrice || row.IsInsurance(); }

// One roll-up: every heading the test picks gets the sum of the rows of its span that `counts`
// takes, the span ending at a row that `ends` takes or at the last row. A heading on the last row
// has nothing to walk and keeps its cells.
template <typename IsHeading, typename Counts, typename Ends>
void RollUp(core::QfroadApp& app, const SheetRowFacts& facts, SheetAmounts& amounts, IsHeading isHeading,
            Counts counts, Ends ends) {
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const bool estimate = IsEstimateKind(app.State().identity.ProjectKind);
    const int last = sheet.Rows() - 1;
    int i = 1;
    while (i <= last) {
        // The walk below starts at i + 1, so a heading on the last row must be passed over here.
        if (i == last || !isHeading(facts[i])) {
            ++i;
            continue;
        }
        double cost = 0, amount = 0;
        int j = i + 1;
        for (;; ++j) {
            // The ending row itself is never added, while a last row that does not end the span
            // still is.
            const bool stop = ends(facts[j]);
            if (!stop && counts(facts[j])) {
                cost += amounts.Number(j, core::ConstructionCost);
                if (estimate) amount += amounts.Number(j, core::EstimateAmount);
            }
            if (stop || j == last) break;
        }
        // Written even when no row counted, so a heading with an empty span gets a sum of 0 and
        // does not keep an outdated amount.
        amounts.Write(i, core::ConstructionCost, cost);
        if (estimate) amounts.Write(i, core::EstimateAmount, amount);
        // The rows in between are no headings; the row that ended the span is examined next.
        i = j;
        // With a heading on row 2 and an ending row 5, rows 3 and 4 are summed and i stays at 5,
        // which may be a heading too. If the walk only ran out of rows, i moves past the last one
        // and the loop ends.
        if (!ends(facts[j])) ++i;
    }
}

}  // namespace

void ApplyUnitPriceHeadings(core::QfroadApp& app) {
    // A named table, because the second form takes it by non-const reference; the row facts can be
    // a temporary, which lives until the call returns.
    SheetAmounts amounts(app.Main().VSFlexGrid1);
    ApplyUnitPriceHeadings(app, SheetRowFacts(app.Main().VSFlexGrid1), amounts);
}

void ApplyUnitPriceHeadings(core::QfroadApp& app, const SheetRowFacts& facts, SheetAmounts& amounts) {
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const bool estimate = IsEstimateKind(app.State().identity.ProjectKind);
    const int last = sheet.Rows() - 1;
    // Lower levels first, so that a "DJ" heading inside the span of a higher "DJ" heading is
    // priced and then emptied again. The other way round its amount would reappear under the
    // higher heading and be counted beside it.
    for (int level = 3; level >= 1; --level) {
        for (int i = 1; i <= last; ++i) {
            if (!facts[i].filled[level - 1] || !facts[i].unitPrice) continue;
            // Quantity 12 and a NormLibrary text of 3.5 give 42.
            amounts.Write(i, core::ConstructionCost,
                          Number(sheet, i, core::Quantity) * Number(sheet, i, core::NormLibrary));
            sheet.SetText(i, core::UnitPrice, std::string(sheet.Text(i, core::NormLibrary)));
            // Copies the text just written, so it must follow the ConstructionCost.
            if (estimate) amounts.SetText(i, core::EstimateAmount, std::string(sheet.Text(i, core::ConstructionCost)));
            for (int j = i + 1; j <= last && !EndsSpanOfLevel(facts[j], level); ++j) {
                // Emptied through the amount table, not on the sheet alone, because the roll-ups
                // read their amounts from that table.
                amounts.SetText(j, core::ConstructionCost, "");
                sheet.SetText(j, core::UnitPrice, "");
                amounts.SetText(j, core::EstimateAmount, "");
            }
        }
    }
}

void RollUpLevel3(core::QfroadApp& app) {
    SheetAmounts amounts(app.Main().VSFlexGrid1);
    RollUpLevel3(app, SheetRowFacts(app.Main().VSFlexGrid1), amounts);
}

void RollUpLevel3(core::QfroadApp& app, const SheetRowFacts& facts, SheetAmounts& amounts) {
    // In a bill, insurance rows get their cost from ApplyInsuranceItems. Summing them here would
    // overwrite the cost of a row that step then leaves alone.
    const bool bill = app.State().identity.ProjectKind == core::BillOfQuantities;
    RollUp(
        app, facts, amounts,
        [&](const RowFacts& row) { return row.filled[2] && !row.unitPrice && !(bill && row.IsInsurance()); },
        [](const RowFacts& row) { return !row.AnyLevelFilled(); },
        [](const RowFacts& row) { return row.AnyLevelFilled(); });
}

void ApplyInsuranceItems(core::QfroadApp& app) {
    SheetAmounts amounts(app.Main().VSFlexGrid1);
    ApplyInsuranceItems(app, SheetRowFacts(app.Main().VSFlexGrid1), amounts);
}

void ApplyInsuranceItems(core::QfroadApp& app, const SheetRowFacts& facts, SheetAmounts& amounts) {
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const int last = sheet.Rows() - 1;
    double itemSum = 0;
    // Level-3 subtotals are already in the table by the time RollUpLevels gets here, but a plain
    // heading is neither a norm nor a unit-price row, so nothing is added twice. With an item sum
    // of 2,000,000 and a rate of 3, the 8001 row gets 6,000.
    for (int r = 1; r <= last; ++r)
        if (facts[r].IsNormRow() || facts[r].unitPrice) itemSum += amounts.Number(r, core::ConstructionCost);
    if (app.State().identity.ProjectKind != core::BillOfQuantities) return;

    for (int r = 1; r <= last; ++r) {
        const double state = facts[r].adjust;
        if (state == 8001) {
            // Quantity holds the rate in per mille.
            amounts.Write(r, core::ConstructionCost, itemSum * Number(sheet, r, core::Quantity) / 1000);
        } else if (state == 8002) {
            const std::optional<core::LiabilityParts> parts = core::SplitLiabilityQuantity(sheet.Text(r, core::Quantity));
            // A quantity that does not split leaves the row's cost as it was.
            if (!parts) continue;
            const double insured = base::LenientNumber(parts->insuredAmount);
            const double rate = base::LenientNumber(parts->rate);
            amounts.Write(r, core::ConstructionCost, insured * rate / 1000);
        }
    }
}

void RollUpLevel2(core::QfroadApp& app) {
    SheetAmounts amounts(app.Main().VSFlexGrid1);
    RollUpLevel2(app, SheetRowFacts(app.Main().VSFlexGrid1), amounts);
}

void RollUpLevel2(core::QfroadApp& app, const SheetRowFacts& facts, SheetAmounts& amounts) {
    // If 101-1 contains 101-1-a with norm rows of 100 and 200, the level-2 heading gets 300: the
    // level-3 subtotal lies in the span but carries no amount of its own.
    RollUp(
        app, facts, amounts, [](const RowFacts& row) { return row.filled[1] && !row.unitPrice; },
        [](const RowFacts& row) { return CarriesOwnAmount(row); },
        [](const RowFacts& row) { return EndsSpanOfLevel(row, 2); });
}

void RollUpLevels(core::QfroadApp& app) {
    SheetAmounts amounts(app.Main().VSFlexGrid1);
    RollUpLevels(app, SheetRowFacts(app.Main().VSFlexGrid1), amounts);
}

// All steps share one amount table, which is how level 2 picks up the insurance costs written just
// before it.
void RollUpLevels(core::QfroadApp& app, const SheetRowFacts& facts, SheetAmounts& amounts) {
    RollUpLevel3(app, facts, amounts);
    ApplyInsuranceItems(app, facts, amounts);
    RollUpLevel2(app, facts, amounts);
    RollUpLevel1(app, facts, amounts);
}

}  // namespace calc
