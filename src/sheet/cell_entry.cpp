#include "sheet/cell_entry.h"

#include <exception>

#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/fee_class_entry.h"
#include "sheet/quantity_formula_entry.h"
#include "ui/grid.h"

namespace sheet {

void VSFlexGrid1_AfterEdit(core::QfroadApp& app) {
    core::frmzhuct& w = app.Main();
    ui::Grid& grid = w.VSFlexGrid1;
    const int row = grid.Row();
    const int col = grid.Col();
    try {
        if (col == core::Quantity) {
            FormulaEditState edit{w.Editing.FormulaDecimalsText, w.Editing.FormulaEditMode};
            EnterQuantity(app, row, grid.Text(row, col), edit);
            w.Editing.FormulaDecimalsText = edit.decimalsText;
        } else if (col == core::FeeClassText) {
            EnterFeeClass(app, row, grid.Text(row, col));
        }
    } catch (const std::exception&) {
        // The sheet's edit ends silently on a failure; what was written stays.
    }
}

void BindCellEntry(core::QfroadApp& app) {
    app.Main().VSFlexGrid1.AfterEdit.Connect([&app](int, int) { VSFlexGrid1_AfterEdit(app); });
}

}  // namespace sheet
