/*
 * Asks for confirmation, then rewrites cells of the project sheet in one pass from row 1 down.
 * Four of the tools empty a fixed set of columns through one shared loop and differ in the columns
 * and in the rows they let it touch. The fifth carries the quantity and unit of the latest heading
 * row down to the norm rows below it. The handlers run inside a trap, and nothing here restores
 * cells written before a failure.
 */
#include "sheet/clearing_tools.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace sheet {

namespace {

using ui::MsgAnswer;
using ui::MsgButtons;
using ui::MsgIcon;

bool IsNorm(const ui::Grid& sheet, int row) {
    return base::LenientNumber(sheet.Text(row, core::NormNo)) >= core::kSmallestNormCode;
}

// Empties the columns of rows 1 to the last (the count taken once) that pass `covers`; whether a
// cell changed.
template <class Covers>
bool EmptyColumns(ui::Grid& sheet, std::initializer_list<int> columns, Covers&& covers) {
    bool changed = false;
    const int last = sheet.Rows() - 1;
    for (int row = 1; row <= last; ++row) {
        // The row is tested once, before its first cell is emptied. This matters for qcxmtz_Click:
        // its test reads AdjustState, which is also the first column it empties, so a test per
        // cell would stop after that one.
        if (!covers(row)) continue;
        for (int col : columns) {
            // Cells that are already empty do not count as a change, so ClearAllRows leaves the
            // project unmarked when there was nothing to clear.
            if (sheet.Text(row, col).empty()) continue;
            sheet.SetText(row, col, "");
            changed = true;
        }
    }
    return changed;
}

// The three tools that ask the same way ("…，并且是不能恢复的。" / " " / "继续吗？") and fail silently.
void ClearAllRows(core::QfroadApp& app, std::string_view what, std::initializer_list<int> columns) {
    ui::trapSilently(app.Ui(), [&] {
        const std::string question = std::string(what) + "，并且是不能恢复的。\r\n \r\n继续吗？";
        if (app.Ui().MsgBox(question, MsgIcon::Exclamation, MsgButtons::YesNo, ui::kTitleProblem) != MsgAnswer::Yes)
            return;
        if (EmptyColumns(app.Main().VSFlexGrid1, columns, [](int) { return true; }))
            app.State().identity.ProjectModified = 1;
    });
}

// The last row that 定额数量＝目、节 looks at, and its question, by kind.
struct ItemQuantityScope {
    // Inclusive; a value below 1 means that no row is visited.
    int last;
    std::string_view question;
};

// The rows left out at the bottom depend on the project kind. With 100 rows, numbered 0 to 99, a
// bill of quantities gives 90 and so spares rows 91 to 99, its nine summary rows; as a free table
// it gives 99, the last row. A kind not listed gives 0: the question is still asked, but no row is
// filled.
ItemQuantityScope ScopeOf(const core::ModPubVar& state, int rows) {
    constexpr std::string_view kItems = "所有项目的细目数量＝目、节数量，确定吗？";
    constexpr std::string_view kSections = "所有项目的细目数量＝节、小节数量，确定吗？";
    switch (state.identity.ProjectKind) {
        case core::Budget:
        case core::Estimate: return {rows - 32, kItems};
        case core::FeasibilityEstimate: return {rows - 31, kItems};
        case core::ProjectProposal: return {rows - 27, kItems};
        case core::BillOfQuantities:
            return {state.identity.SheetStyle == core::FreeTableStyle ? rows - 1 : rows - 10, kSections};
        default: return {0, kItems};
    }
}

}  // namespace

void gcslql_Click(core::QfroadApp& app) {
    ClearAllRows(app, "将所有项目的数量和算式清除", {core::Quantity, core::QuantityFormula});
}

void menuqcjss_Click(core::QfroadApp& app) {
    ClearAllRows(app, "将所有项目的计算式清除", {core::QuantityFormula});
}

void qcxmfl_Click(core::QfroadApp& app) {
    ClearAllRows(app, "将所有工程细目的费率清除",
                 {core::FeeClassText, core::OtherDirectRate, core::SiteRate, core::IndirectRate});
}

void qcxmtz_Click(core::QfroadApp& app) {
    ui::trap(app.Ui(), "在清除细目调整数据时出错，请再试试。", MsgIcon::Information, ui::kTitleInformation, [&] {
        if (app.Ui().MsgBox("清除后，所有细目的调整数据是不能恢复的。\r\n确定吗？", MsgIcon::Information,
                            MsgButtons::OKCancel, ui::kTitleInformation) != MsgAnswer::OK)
            return;
        ui::Grid& sheet = app.Main().VSFlexGrid1;
        EmptyColumns(sheet,
                     {core::AdjustState, core::AdjustNote, core::SubstitutionRecord, core::CombinationRecord,
                      core::NormDataRecord, core::PriceRecord},
                     [&](int row) {
                         // Both conditions must hold, so a norm row whose AdjustState is zero or
                         // less keeps its notes and records.
                         return IsNorm(sheet, row) && base::LenientNumber(sheet.Text(row, core::AdjustState)) > 0;
                     });
        app.State().totals.ResourcesCollected = 0;
        app.State().identity.ProjectModified = 1;
    });
}

void jshldyx_Click(core::QfroadApp& app) {
    ui::trap(app.Ui(), "在使细目数量等于目节时出错，请再试试。", [&] {
        core::ModPubVar& state = app.State();
        ui::Grid& sheet = app.Main().VSFlexGrid1;
        const ItemQuantityScope scope = ScopeOf(state, sheet.Rows());
        if (app.Ui().MsgBox(scope.question, MsgIcon::Exclamation, MsgButtons::YesNo, ui::kTitleProblem) !=
            MsgAnswer::Yes)
            return;
        // Carried from row to row. Norm rows above the first heading see 0 and so get an empty
        // quantity.
        double itemQuantity = 0;
        std::string itemUnit;
        for (int row = 1; row <= scope.last; ++row) {
            // A heading row is one with any text in columns 0 to 2, a single blank included.
            if (!sheet.Text(row, core::Level1No).empty() || !sheet.Text(row, core::Level2No).empty() ||
                !sheet.Text(row, core::Level3No).empty()) {
                // A heading of any level replaces the carried values, even when it has no quantity
                // itself. If a section has 500 and a subsection below it has none, the norm rows
                // of the subsection get an empty quantity, not 500.
                itemQuantity = base::LenientNumber(sheet.Text(row, core::Quantity));
                itemUnit = base::text::Trim(sheet.Text(row, core::RowUnit));
            }
            // A quantity other than zero is kept as entered; only norm rows reading as zero are
            // filled.
            if (!IsNorm(sheet, row) || base::LenientNumber(sheet.Text(row, core::Quantity)) != 0) continue;
            std::string quantity;
            if (itemQuantity != 0) {
                // The one unit conversion: under a heading of 2500 kg, a norm row in t gets 2.5.
                // Every other pair of units takes the number unchanged.
                const bool kilogramsToTonnes =
                    itemUnit == "kg" && base::text::Trim(sheet.Text(row, core::RowUnit)) == "t";
                quantity = base::ZeroPointNumber(kilogramsToTonnes ? itemQuantity / 1000 : itemQuantity);
            }
            sheet.SetText(row, core::Quantity, quantity);
            state.identity.ProjectModified = 1;
        }
    });
}

}  // namespace sheet
