/*
 * Walks the project sheet downwards and recomputes the quantity of each row whose formula holds a
 * "[". The part before the ":" passes through shared state: split.SplitText[1] takes the
 * expression into the reference resolver and on to the evaluator, and buffers.EvalResultText
 * brings the result back. The part after the ":" chooses the rounding, which stays in force for
 * later formulas without one, so the order of the rows matters.
 */
#include "calc/formula_refresh.h"

#include <cmath>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "calc/evaluator/evaluator.h"
#include "calc/row_costing.h"
#include "core/formula_references.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace calc {

namespace {

constexpr const char* kRefreshFailed = "在刷新计算式时出错，请再试试。";

// The rounding factor of a decimals text ("2位" gives 100); false when the text names no whole
// number of decimals from 0 up, and the caller keeps the factor it had.
bool RoundingFactorOf(const std::string& decimals, double& factor) {
    const double n = base::LenientNumber(decimals);
    // A negative or fractional count such as 1.5 leaves the factor untouched.
    if (n < 0 || n != std::floor(n)) return false;
    static constexpr double kFactors[] = {1, 10, 100, 1000, 10000, 100000};
    // Counts above 5 share the last factor, so 7 also gives 100000. The test comes before the
    // cast, so a huge number is never converted to int and the index stays inside the table.
    factor = kFactors[n >= 5 ? 5 : static_cast<int>(n)];
    return true;
}

}  // namespace

void Subsxjss(core::QfroadApp& app) {
    core::ModPubVar& state = app.State();
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const ui::Picture noteMark = app.Main().imgNoteZ.GetPicture();
    ui::trap(app.Ui(), kRefreshFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        ui::GridBatch batch(sheet);  // one change notice, sent before the failure message
        Evaluator evaluator = SheetEvaluator(state);
        // Built once for the whole walk, as the loop changes only quantity cells and their notes
        // and pictures, never a RowId.
        const core::SheetRowIndex rowIndex(sheet);
        // Carried from one refreshed formula to the next: a formula without ":" rounds as the one
        // before it did (whole numbers before the first).
        std::string decimals;
        double factor = 1;
        for (int i = 1; i < sheet.Rows(); ++i) {
            const std::string formula = base::text::Trim(sheet.Text(i, core::QuantityFormula));
            if (formula.empty() || formula.find('[') == std::string::npos) continue;

            std::string expression = formula;
            // The first ":" divides the text: "[12,5]*2:2位" gives the expression "[12,5]*2" and
            // the decimals "2位".
            const std::size_t colon = formula.find(':');
            if (colon != std::string::npos) {
                expression = formula.substr(0, colon);
                decimals = base::text::Trim(formula.substr(colon + 1));
            }
            // "任意" means no rounding. It is carried on like a count, so following formulas without
            // ":" are not rounded either, until one names its own decimals.
            const bool anyDecimals = decimals == "任意";
            if (!anyDecimals) RoundingFactorOf(decimals, factor);

            // The order is fixed: the references must be replaced in SplitText[1] before the
            // evaluator reads it.
            state.split.SplitText[1] = expression;
            core::ResolveCellReferences(sheet, state, rowIndex);
            evaluator.Evaluate(state.split.SplitText[1], false);
            const double v = base::LenientNumber(state.buffers.EvalResultText);

            std::string quantity;
            // Rounds halves upwards: 2.345 with factor 100 becomes floor(234.5 + 0.50000001) / 100
            // = 2.35. The small excess over 0.5 catches products that binary arithmetic leaves
            // just below the half.
            if (v == 0)
                quantity = state.buffers.EvalResultText;
            else if (anyDecimals)
                quantity = base::ZeroPointNumber(v);
            else
                quantity = base::ZeroPointNumber(std::floor(v * factor + 0.50000001) / factor);
            // Catches values that only rounding made 0 as well: 0.004 at two decimals ends as an
            // empty cell.
            if (base::LenientNumber(quantity) == 0) quantity.clear();
            sheet.SetText(i, core::Quantity, quantity);

            const ui::CellRange cell(i, core::Quantity);
            if (state.buffers.ReferenceMissing != 0) {
                sheet.SetCellData(cell, kInvalidReferenceNote);
                sheet.SetCellPicture(cell, noteMark);
                sheet.SetCellPictureAlignment(cell, ui::PictureAlign::LeftTop);
            } else if (sheet.CellData(i, core::Quantity) == kInvalidReferenceNote) {
                sheet.SetCellData(cell, {});
                sheet.SetCellPicture(cell, {});
            }
        }
    });
}

void menusxjss_Click(core::QfroadApp& app) { Subsxjss(app); }

}  // namespace calc
