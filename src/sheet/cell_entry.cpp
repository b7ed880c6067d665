#include "sheet/cell_entry.h"

#include <array>
#include <exception>
#include <memory>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/bill_item_entry.h"
#include "sheet/fee_class_entry.h"
#include "sheet/norm_entry.h"
#include "sheet/quantity_formula_entry.h"
#include "sheet/row_looks.h"
#include "sheet/typed_amount_entry.h"
#include "ui/grid.h"
#include "ui/ui_services.h"

namespace sheet {

namespace {

namespace text = base::text;

constexpr std::string_view kHeadingRefusal = "本栏为项目节号或章节小节号，不能改为细目";
constexpr int kLastColumn = core::SheetColumnCount - 1;

// The text a cell held when the sheet's own editor opened on it. Only the user's edit in the grid
// knows it; the other callers write the cell before they run the handler.
struct CellBeforeEdit {
    int row = -1;
    int col = -1;
    std::string text;
};

bool IsHeadingRow(const ui::Grid& grid, int row) {
    return !grid.Text(row, core::Level1No).empty() || !grid.Text(row, core::Level2No).empty() ||
           !grid.Text(row, core::Level3No).empty();
}

// A level number gives the whole row the colour of its level and the name its alignment; the
// deepest level that is filled decides.
void ApplyNormRowLook(const core::ModPubVar& state, ui::Grid& grid, int row) {
    grid.SetCellAlignment(ui::CellRange(row, core::RowName), static_cast<ui::Alignment>(state.display.Level4Align));
    grid.SetText(row, core::RowName, state.identity.NormNameIndent + text::Trim(grid.Text(row, core::RowName)));
    grid.SetCellForeColor(ui::CellRange(row, core::RowName, row, kLastColumn),
                          static_cast<ui::Colour>(state.display.Level4Color));
}

std::array<std::string, core::SheetColumnCount> RowTexts(const ui::Grid& grid, int row) {
    std::array<std::string, core::SheetColumnCount> texts;
    for (int col = 0; col < core::SheetColumnCount; ++col) texts[col] = grid.Text(row, col);
    return texts;
}

// The handler's steps, in their order. quantityBefore: what the edited cell (the Quantity cell, the
// 费率号 cell) held before the edit,
// when known; a formula the evaluator rejects puts it back (unknown: the cell is left empty).
void RunCellEntry(core::QfroadApp& app, const std::string* quantityBefore) {
    core::frmzhuct& w = app.Main();
    core::ModPubVar& state = app.State();
    ui::Grid& grid = w.VSFlexGrid1;
    const int row = grid.Row();
    const int col = grid.Col();
    try {
        std::array<std::string, core::SheetColumnCount> atStart;
        if (col == core::Quantity) atStart = RowTexts(grid, row);
        state.identity.CurrentRow = row;

        if (w.List5.Visible()) {
            // The list still serves the cell it was opened for.
            if (row == w.Editing.PickListRow && col == core::NormNo) return;
            w.List5.SetVisible(false);
        }

        if (col == core::FeeClassText && IsNormRow(app, row)) EnterFeeClass(app, row, grid.Text(row, col), quantityBefore);

        if (col == core::NormNo && !IsHeadingRow(grid, row) &&
            EnterNormNumber(app, row) == NormEntryResult::Refused) {
            // The refusal empties NormNo: that changes the sheet only when a number stood there.
            if (w.Editing.NormBeforeEdit != 0) state.identity.ProjectModified = 1;
            return;
        }

        if (state.identity.ProjectKind == core::BillOfQuantities &&
            text::Trim(grid.Text(row, core::RowName)).empty() && (col == core::Level2No || col == core::Level3No))
            EnterBillItemNumber(app, row, col);

        ApplyLevelLook(state, grid, row);
        if (IsNormRow(app, row)) ApplyNormRowLook(state, grid, row);

        if (IsHeadingRow(grid, row) && !grid.Text(row, core::NormNo).empty() &&
            base::LenientNumber(grid.Text(row, core::NormNo)) >= 0) {
            app.Ui().Problem(kHeadingRefusal);
            grid.SetText(row, core::NormNo, "");
        }

        if (col == core::Quantity) {
            // The quantity step cleans the cell, runs the formula refresh and normalises the
            // quantity itself; it needs the cell as it was before the edit, for a rejected formula.
            const std::string typed = grid.Text(row, col);
            grid.SetText(row, col, quantityBefore ? *quantityBefore : std::string());
            FormulaEditState edit{w.Editing.FormulaDecimalsText, w.Editing.FormulaEditMode};
            const bool entered = EnterQuantity(app, row, typed, edit);
            w.Editing.FormulaDecimalsText = edit.decimalsText;
            if (!entered) {
                // The quantity is back as it was before the edit; the earlier steps may still have
                // changed the row (a heading refusal, the indent of a norm row's name).
                auto now = RowTexts(grid, row);
                now[col] = atStart[col];
                if (quantityBefore == nullptr || now != atStart) state.identity.ProjectModified = 1;
                return;
            }
        } else {
            std::string cleaned = CleanCellText(grid.Text(row, col));
            if (col == core::RowName && IsNormRow(app, row)) cleaned = state.identity.NormNameIndent + cleaned;
            grid.SetText(row, col, cleaned);
        }

        if ((col == core::ConstructionCost || col == core::UnitPrice || col == core::EstimateAmount) &&
            IsTypedAmount(text::Trim(grid.Text(row, col))))
            EnterTypedAmount(app, row, col);

        state.identity.ProjectModified = 1;
    } catch (const std::exception&) {
        // The edit ends silently; what was entered and written so far stays in the sheet, so the
        // project counts as changed.
        state.identity.ProjectModified = 1;
    }
}

}  // namespace

void VSFlexGrid1_AfterEdit(core::QfroadApp& app) {
    // The formula box knows the quantity its row held when it opened, so a formula the evaluator
    // rejects gives that quantity back.
    const core::frmzhuct& w = app.Main();
    const ui::Grid& grid = w.VSFlexGrid1;
    const bool fromFormulaBox = w.Editing.FormulaEditMode != 0 && grid.Row() == w.Editing.FormulaEditRow &&
                                grid.Col() == core::Quantity;
    RunCellEntry(app, fromFormulaBox ? &w.Editing.FormulaQuantityBefore : nullptr);
}

void BindCellEntry(core::QfroadApp& app) {
    ui::Grid& grid = app.Main().VSFlexGrid1;
    auto before = std::make_shared<CellBeforeEdit>();
    grid.StartEdit.Connect([&app, &grid, before](int row, int col, bool&) {
        before->row = row;
        before->col = col;
        before->text = grid.Text(row, col);
        // A norm number replaced by the edit is put back when the new one is refused.
        if (col == core::NormNo) {
            const double code = base::LenientNumber(before->text);
            app.Main().Editing.NormBeforeEdit = code >= 1000000 ? code : 0;
        }
    });
    grid.AfterEdit.Connect([&app, &grid, before](int, int) {
        const bool known = before->row == grid.Row() && before->col == grid.Col();
        const std::string text = known ? std::move(before->text) : std::string();
        before->row = before->col = -1;
        RunCellEntry(app, known ? &text : nullptr);
    });
}

}  // namespace sheet
