/*
 * Enters a typed quantity into a sheet row, either as a plain value or as a formula. A formula is
 * turned into ASCII, its cell references are resolved in the shared SplitText[1], and the
 * evaluator leaves its result or its message in EvalResultText. The rounded result goes into
 * Quantity and the expression with its decimals into QuantityFormula. Both kinds of entry then
 * share the cleaning, the refresh of the sheet's formulas and the final form of the number; a
 * formula that fails returns before any cell is written.
 */
#include "sheet/quantity_formula_entry.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/number.h"
#include "base/text.h"
#include "calc/evaluator/evaluator.h"
#include "calc/formula_refresh.h"
#include "calc/row_costing.h"
#include "core/formula_references.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/fee_class_entry.h"
#include "ui/grid.h"
#include "ui/ui_services.h"

namespace sheet {

namespace {

bool StartsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

bool IsFormula(const std::string& trimmed) { return StartsWith(trimmed, "=") || StartsWith(trimmed, "＝"); }

// Takes away the frame the sheet draws round a quantity cell while its formula is typed.
void ResetFormulaFrame(core::QfroadApp& app, int row) {
    app.Main().VSFlexGrid1.SetCellBorder(ui::CellRange(row, core::Quantity),
                                         static_cast<ui::Colour>(app.State().display.GridLineColor), 0, 0, 0, 0, 0, 0);
}

}  // namespace

std::string RoundedQuantityText(double value, const std::string& decimalsText) {
    const std::string d = base::text::Trim(decimalsText);
    // This choice means any number of decimals, so the value is not rounded at all.
    if (d == "任意") return base::ZeroPointNumber(value);
    static const double kScales[] = {1, 10, 100, 1000, 10000, 100000};
    const double n = base::LenientNumber(d);
    // Held to 0 to 5 decimals so that the index stays inside kScales; "3位" reads as 3 and gives
    // the scale 1000.
    const double scale = n >= 5 ? kScales[5] : n <= 0 ? kScales[0] : kScales[static_cast<int>(n)];
    // The small excess over 0.5 lifts halves that binary fractions hold slightly too low: 1.005 at
    // two decimals gives 100.49999999999999, then 101.00000001 after the addition, so 1.01 and not
    // 1.
    return base::ZeroPointNumber(std::floor(value * scale + 0.50000001) / scale);
}

// Typing "（2＋3）×4" gives "(2+3)*4". A full-width "＝" is not in the table and passes through
// unchanged, which is why FormulaExpression looks for both signs.
std::string AsciiFormulaText(const std::string& typed) {
    static const std::pair<std::string_view, char> kFullWidth[] = {
        {"（", '('}, {"）", ')'}, {"＋", '+'}, {"－", '-'}, {"×", '*'}, {"÷", '/'},
    };
    const std::string t = base::text::Trim(typed);
    std::string mapped;
    mapped.reserve(t.size());
    for (std::size_t i = 0; i < t.size();) {
        bool replaced = false;
        for (const auto& [wide, ascii] : kFullWidth) {
            if (t.compare(i, wide.size(), wide) == 0) {
                mapped += ascii;
                i += wide.size();
                replaced = true;
                break;
            }
        }
        if (replaced) continue;
        // The "|" separates fields in the project file, and this text is stored in a cell, so it
        // becomes a blank.
        mapped += t[i] == '|' ? ' ' : t[i];
        ++i;
    }
    return base::text::Trim(mapped);
}

std::string FormulaExpression(const std::string& typed) {
    const std::string mapped = AsciiFormulaText(typed);
    // The leading "=" is one byte, the full-width "＝" three.
    const std::size_t lead = StartsWith(mapped, "＝") ? std::string_view("＝").size() : StartsWith(mapped, "=") ? 1 : 0;
    // Takes off one leading sign only, and text without a sign comes back whole.
    return base::text::Trim(mapped.substr(lead));
}

bool EnterQuantity(core::QfroadApp& app, int row, const std::string& typed, FormulaEditState& edit) {
    core::ModPubVar& state = app.State();
    ui::Grid& grid = app.Main().VSFlexGrid1;
    const ui::CellRange cell(row, core::Quantity);
    const std::string t = base::text::Trim(typed);
    const bool boxVisible = app.Main().Text5.Visible();

    if (IsFormula(t)) {
        const std::string e = FormulaExpression(t);
        // The references are resolved in this shared buffer, while e keeps them as typed for the
        // formula that is recorded.
        state.split.SplitText[1] = e;
        core::ResolveCellReferences(grid, state);
        calc::Evaluator evaluator = calc::SheetEvaluator(state);
        evaluator.Evaluate(state.split.SplitText[1], false);
        if (evaluator.Error() != calc::Evaluator::NoError) {
            // The estimator learns why, and the quantity and formula from before stay usable.
            const std::string message = base::text::Trim(state.buffers.EvalResultText);
            if (!message.empty()) app.Ui().Problem(message);
            return false;
        }
        const double v = base::LenientNumber(state.buffers.EvalResultText);
        // Decimals already chosen are kept. Otherwise tonnes get three and other units two, and
        // the choice is written back into edit for the caller.
        if (base::text::Trim(edit.decimalsText).empty()) {
            const std::string unit = base::text::Trim(grid.Text(row, core::RowUnit));
            edit.decimalsText = unit == "吨" || unit == "t" || unit == "T" ? "3位" : "2位";
        }
        // Recorded even when it gives 0: keeping the older formula would let the next refresh bring
        // back a quantity the estimator has just replaced.
        grid.SetText(row, core::QuantityFormula, e + ": " + base::text::Trim(edit.decimalsText));
        grid.SetText(row, core::Quantity, v != 0 ? RoundedQuantityText(v, edit.decimalsText) : std::string());
        if (!boxVisible &&
            (edit.editMode == 0 || base::text::Trim(state.buffers.EvalResultText) == "0" || v != 0))
            ResetFormulaFrame(app, row);
    } else {
        grid.SetText(row, core::Quantity, typed);
        // An empty entry clears the quantity but leaves the formula, cell data and picture; a
        // typed value replaces them.
        if (!t.empty()) {
            grid.SetText(row, core::QuantityFormula, "");
            grid.SetCellData(cell, {});
            grid.SetCellPicture(cell, {});
        }
    }

    grid.SetText(row, core::Quantity, CleanCellText(grid.Text(row, core::Quantity)));
    if (state.display.PauseFormulaRefresh == 0) calc::Subsxjss(app);
    // Read again from the cell, because the refresh may have changed the quantity just entered.
    const std::string q = base::text::Trim(grid.Text(row, core::Quantity));
    // A quantity of zero is shown as an empty cell. Norm rows get the number rewritten in the
    // standard form, other rows keep their trimmed text.
    const double n = base::LenientNumber(q);
    if (n == 0)
        grid.SetText(row, core::Quantity, "");
    else
        grid.SetText(row, core::Quantity, IsNormRow(app, row) ? base::ZeroPointNumber(n) : q);
    state.identity.ProjectModified = 1;
    return true;
}

bool EnterQuantity(core::QfroadApp& app, int row, const std::string& typed) {
    // A fresh state for each call, so the decimals chosen for one entry don't carry over to the
    // next.
    FormulaEditState edit;
    return EnterQuantity(app, row, typed, edit);
}

}  // namespace sheet
