#include "calc/part_totals.h"

#include <cstdint>
#include <span>

#include "calc/fee_row_cells.h"
#include "calc/row_facts.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace calc {

namespace {

// Rows from `from` to `to` places below the trigger (negative: above).
struct OffsetRange {
    int from = 0;
    int to = -1;  // an empty range by default
};

// One sum of a trigger row: the target row at `target` places from it gets the amounts of the
// ranges, in order, and for 费用合计 TotalPartOne.
struct PartSum {
    double triggerRowId;
    int target;
    OffsetRange ranges[3];
    bool withPartOne = false;
};

constexpr PartSum kBudgetSums[] = {
    {5, 1, {{2, 3}}},
    {5, 0, {{1, 1}, {4, 5}}},
    {11, 2, {{3, 7}}},
    {11, 0, {{1, 2}, {8, 14}}},
    {26, 0, {{-21, -21}, {-15, -15}}, true},
};

constexpr PartSum kFeasibilitySums[] = {
    {5, 0, {{1, 3}}},
    {9, 1, {{2, 3}}},
    {9, 4, {{5, 9}}},
    {9, 0, {{1, 1}, {4, 4}, {10, 16}}},
    {26, 0, {{-21, -21}, {-17, -17}}, true},
};

constexpr PartSum kProposalSums[] = {
    {3, 0, {{1, 1}}},
    {5, 3, {{4, 8}}},
    {5, 0, {{1, 3}, {9, 15}}},
    {21, 0, {{-18, -18}, {-16, -16}}, true},
};

std::span<const PartSum> SumsOf(std::int16_t kind) {
    switch (kind) {
        case core::Budget:
        case core::Estimate: return kBudgetSums;
        case core::FeasibilityEstimate: return kFeasibilitySums;
        case core::ProjectProposal: return kProposalSums;
        default: return {};
    }
}

}  // namespace

void RollUpPartTotals(core::QfroadApp& app) { RollUpPartTotals(app, SheetRowFacts(app.Main().VSFlexGrid1)); }

void RollUpPartTotals(core::QfroadApp& app, const SheetRowFacts& facts) {
    const core::ModPubVar& state = app.State();
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const std::span<const PartSum> sums = SumsOf(state.identity.ProjectKind);
    for (int r = 1; r < sheet.Rows(); ++r) {
        const double rowId = facts[r].rowId;
        for (const PartSum& s : sums) {
            if (s.triggerRowId != rowId) continue;
            // Each sum reads the cells as they stand, so a sub-heading summed just before enters
            // with its new amount.
            double sum = 0;
            for (const OffsetRange& range : s.ranges)
                for (int k = range.from; k <= range.to; ++k) sum += feerows::Amount(sheet, r + k);
            if (s.withPartOne) sum += state.totals.TotalPartOne;
            feerows::WriteAmount(sheet, r + s.target, sum);
        }
    }
}

}  // namespace calc
