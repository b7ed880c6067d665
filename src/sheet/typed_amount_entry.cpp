/*
 * Turns an amount typed with a leading equals sign into the cells and records of a row priced by
 * hand. EnterTypedAmount reads the amount and the row's RowId and takes one of two branches: a
 * heading above the reserved rows becomes a unit-price row, a settable fee row gets an other-cost
 * record. A cell that fits neither keeps its text. Results go straight into the grid, and later
 * steps read back what earlier ones wrote, so their order matters.
 */
#include "sheet/typed_amount_entry.h"

#include <string>
#include <string_view>

#include "base/number.h"
#include "base/text.h"
#include "calc/row_costing.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/toolbar.h"

namespace sheet {

namespace {

namespace text = base::text;

constexpr std::string_view kFullWidthEquals = "＝";
// Rows the user added carry identifiers above this; the reserved rows lie below it.
constexpr double kLastReservedRowId = 50;
// The reserved fee rows whose amount the user may set.
constexpr double kFirstFeeRowId = 3;
constexpr double kLastFeeRowId = 49;
// The hint the row-data panel shows in status-bar panel 2 on a fee row whose cost may be set.
constexpr std::string_view kSettableFeeRowHint = "双击设置其他费";

double N(const ui::Grid& grid, int row, int col) { return base::LenientNumber(grid.Text(row, col)); }

bool IsHeading(const ui::Grid& grid, int row) {
    for (int col : {core::Level1No, core::Level2No, core::Level3No})
        if (!text::Trim(grid.Text(row, col)).empty()) return true;
    return false;
}

// The fee switches of a unit-price row's UnitPriceFees record stay; its base price follows the
// newly typed unit price.
void RepriceUnitPriceFees(core::QfroadApp& app, ui::Grid& grid, int row) {
    // A record "1,e,p,t,P" reads as its leading 1; a row without such a record has no fee switches
    // to keep.
    if (N(grid, row, core::SubstitutionRecord) != 1) return;
    core::SplitBuffers& split = app.State().split;
    split.SplitText[1] = grid.Text(row, core::SubstitutionRecord);
    core::SplitNormLine(split, app.Ui());
    std::string record;
    // Copies the first four fields and replaces the fifth: "1,1,0,1,250" with a new unit price of
    // 300 becomes "1,1,0,1,300". UnitPrice must therefore be written before this runs.
    for (int field = 1; field <= 4; ++field) {
        record += base::ZeroPointNumber(base::LenientNumber(split.SplitField(field)));
        record += ',';
    }
    record += base::ZeroPointNumber(N(grid, row, core::UnitPrice));
    grid.SetText(row, core::SubstitutionRecord, record);
}

}  // namespace

bool IsTypedAmount(std::string_view trimmed) {
    return trimmed.substr(0, 1) == "=" || trimmed.substr(0, kFullWidthEquals.size()) == kFullWidthEquals;
}

// Expects a text that IsTypedAmount accepts: anything not led by "=" is taken to start with the
// full-width sign, and on an empty text substr would throw.
void EnterTypedAmount(core::QfroadApp& app, int row, int col) {
    core::frmzhuct& w = app.Main();
    ui::Grid& grid = w.VSFlexGrid1;
    const std::string typed = text::Trim(grid.Text(row, col));
    const std::size_t lead = typed.substr(0, 1) == "=" ? 1 : kFullWidthEquals.size();
    const double amount = base::LenientNumber(std::string_view(typed).substr(lead));
    const double rowId = N(grid, row, core::RowId);

    if (rowId > kLastReservedRowId && IsHeading(grid, row)) {
        // A missing quantity becomes 1, which also keeps the division below from dividing by zero.
        if (N(grid, row, core::Quantity) == 0) grid.SetText(row, core::Quantity, "1");
        // The typed column stays and the other one follows: with quantity 4, "=1000" as cost gives
        // unit price 250, and "=250" as unit price gives cost 1000.
        if (col == core::ConstructionCost) {
            grid.SetText(row, core::ConstructionCost, base::ZeroPointNumber(amount));
            grid.SetText(row, core::UnitPrice, base::ZeroPointNumber(N(grid, row, core::ConstructionCost) /
                                                                       N(grid, row, core::Quantity)));
        } else if (col == core::UnitPrice) {
            grid.SetText(row, core::UnitPrice, base::ZeroPointNumber(amount));
            grid.SetText(row, core::ConstructionCost, base::ZeroPointNumber(N(grid, row, core::UnitPrice) *
                                                                              N(grid, row, core::Quantity)));
        }
        if (col == core::ConstructionCost || col == core::UnitPrice) {
            grid.SetText(row, core::AdjustState, "DJ");
            grid.SetText(row, core::AdjustNote, "数×单");
            grid.SetText(row, core::NormLibrary, base::ZeroPointNumber(N(grid, row, core::UnitPrice)));
            RepriceUnitPriceFees(app, grid, row);
        }
        return;
    }

    // The hint in the status bar is part of the condition, so its wording must stay the same as
    // the text the row-data panel shows, or this branch stops running.
    if (rowId >= kFirstFeeRowId && rowId <= kLastFeeRowId && col == core::EstimateAmount &&
        app.State().identity.ProjectKind != core::BillOfQuantities &&
        text::Trim(w.StatusBar1.Panel(2).Text()) == kSettableFeeRowHint) {
        grid.SetText(row, core::EstimateAmount, base::ZeroPointNumber(amount));
        // An entry of "=1500" is stored as "2,1500".
        grid.SetText(row, core::NormDataRecord,
                     "2," + base::ZeroPointNumber(N(grid, row, core::EstimateAmount)));
        grid.SetText(row, core::AdjustState, "8");
        grid.SetText(row, core::AdjustNote, "已设置");
    }
}

}  // namespace sheet
