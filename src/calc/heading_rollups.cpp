#include "calc/heading_rollups.h"

#include <cstdint>
#include <optional>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "calc/amount_text.h"
#include "calc/row_costing.h"
#include "core/frmzhuct.h"
#include "core/insurance_records.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace calc {

namespace {

using base::text::Trim;

constexpr double kNormCodeFloor = 1000000;

double Number(const ui::Grid& sheet, int row, int col) { return base::LenientNumber(sheet.Text(row, col)); }
// A level cell counts as soon as it holds any text, a lone blank included.
bool Filled(const ui::Grid& sheet, int row, int col) { return !sheet.Text(row, col).empty(); }

bool IsEstimateKind(std::int16_t kind) {
    return kind == core::Budget || kind == core::Estimate || kind == core::FeasibilityEstimate ||
           kind == core::ProjectProposal;
}

bool IsNormRow(const ui::Grid& sheet, int row) { return Number(sheet, row, core::NormNo) >= kNormCodeFloor; }
bool IsUnitPrice(const ui::Grid& sheet, int row) { return Trim(sheet.Text(row, core::AdjustState)) == "DJ"; }
bool IsInsurance(const ui::Grid& sheet, int row) {
    const double state = Number(sheet, row, core::AdjustState);
    return state == 8001 || state == 8002;
}
bool AnyLevel(const ui::Grid& sheet, int row) {
    return Filled(sheet, row, core::Level1No) || Filled(sheet, row, core::Level2No) ||
           Filled(sheet, row, core::Level3No);
}
// A row of level L or above ends the span of a heading of level L (1, 2 or 3).
bool EndsSpanOfLevel(const ui::Grid& sheet, int row, int level) {
    for (int col = core::Level1No; col < core::Level1No + level; ++col)
        if (Filled(sheet, row, col)) return true;
    return false;
}
// The roll-ups of levels 1 and 2 count only rows that carry an amount of their own.
bool CarriesOwnAmount(const ui::Grid& sheet, int row) {
    return IsNormRow(sheet, row) || IsUnitPrice(sheet, row) || IsInsurance(sheet, row);
}

void SetNumber(ui::Grid& sheet, int row, int col, double v) { WriteAmount(sheet, row, col, v); }

// One roll-up: every heading the test picks gets the sum of the rows of its span that `counts`
// takes, the span ending at a row that `ends` takes or at the last row. A heading on the last row
// has nothing to walk and keeps its cells.
template <typename IsHeading, typename Counts, typename Ends>
void RollUp(core::QfroadApp& app, IsHeading isHeading, Counts counts, Ends ends) {
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const bool estimate = IsEstimateKind(app.State().identity.ProjectKind);
    const int last = sheet.Rows() - 1;
    int i = 1;
    while (i <= last) {
        if (i == last || !isHeading(i)) {
            ++i;
            continue;
        }
        double cost = 0, amount = 0;
        int j = i + 1;
        for (;; ++j) {
            const bool stop = ends(j);
            if (!stop && counts(j)) {
                cost += Number(sheet, j, core::ConstructionCost);
                if (estimate) amount += Number(sheet, j, core::EstimateAmount);
            }
            if (stop || j == last) break;
        }
        SetNumber(sheet, i, core::ConstructionCost, cost);
        if (estimate) SetNumber(sheet, i, core::EstimateAmount, amount);
        // The rows in between are no headings; the row that ended the span is examined next.
        i = j;
        if (!ends(j)) ++i;
    }
}

}  // namespace

void ApplyUnitPriceHeadings(core::QfroadApp& app) {
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const bool estimate = IsEstimateKind(app.State().identity.ProjectKind);
    const int last = sheet.Rows() - 1;
    for (int level = 3; level >= 1; --level) {
        const int col = core::Level1No + level - 1;
        for (int i = 1; i <= last; ++i) {
            if (!Filled(sheet, i, col) || !IsUnitPrice(sheet, i)) continue;
            SetNumber(sheet, i, core::ConstructionCost,
                      Number(sheet, i, core::Quantity) * Number(sheet, i, core::NormLibrary));
            sheet.SetText(i, core::UnitPrice, std::string(sheet.Text(i, core::NormLibrary)));
            if (estimate) sheet.SetText(i, core::EstimateAmount, std::string(sheet.Text(i, core::ConstructionCost)));
            for (int j = i + 1; j <= last && !EndsSpanOfLevel(sheet, j, level); ++j) {
                sheet.SetText(j, core::ConstructionCost, "");
                sheet.SetText(j, core::UnitPrice, "");
                sheet.SetText(j, core::EstimateAmount, "");
            }
        }
    }
}

void RollUpLevel3(core::QfroadApp& app) {
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    const bool bill = app.State().identity.ProjectKind == core::BillOfQuantities;
    RollUp(
        app,
        [&](int i) {
            return Filled(sheet, i, core::Level3No) && !IsUnitPrice(sheet, i) && !(bill && IsInsurance(sheet, i));
        },
        [&](int j) { return !AnyLevel(sheet, j); }, [&](int j) { return AnyLevel(sheet, j); });
}

void ApplyInsuranceItems(core::QfroadApp& app) {
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const int last = sheet.Rows() - 1;
    double itemSum = 0;
    for (int r = 1; r <= last; ++r)
        if (IsNormRow(sheet, r) || IsUnitPrice(sheet, r)) itemSum += Number(sheet, r, core::ConstructionCost);
    if (app.State().identity.ProjectKind != core::BillOfQuantities) return;

    for (int r = 1; r <= last; ++r) {
        const double state = Number(sheet, r, core::AdjustState);
        if (state == 8001) {
            // Quantity holds the rate in per mille.
            SetNumber(sheet, r, core::ConstructionCost, itemSum * Number(sheet, r, core::Quantity) / 1000);
        } else if (state == 8002) {
            const std::optional<core::LiabilityParts> parts = core::SplitLiabilityQuantity(sheet.Text(r, core::Quantity));
            if (!parts) continue;
            const double insured = base::LenientNumber(parts->insuredAmount);
            const double rate = base::LenientNumber(parts->rate);
            SetNumber(sheet, r, core::ConstructionCost, insured * rate / 1000);
        }
    }
}

void RollUpLevel2(core::QfroadApp& app) {
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    RollUp(
        app, [&](int i) { return Filled(sheet, i, core::Level2No) && !IsUnitPrice(sheet, i); },
        [&](int j) { return CarriesOwnAmount(sheet, j); }, [&](int j) { return EndsSpanOfLevel(sheet, j, 2); });
}

void RollUpLevels(core::QfroadApp& app) {
    RollUpLevel3(app);
    ApplyInsuranceItems(app);
    RollUpLevel2(app);
    RollUpLevel1(app);
}

}  // namespace calc
