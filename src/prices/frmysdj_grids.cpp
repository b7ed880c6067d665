// The events of the labour and material grid (current-cell marks, editability, the key filter,
// Enter, the edit written into the resource tables, the where-used window) and of the price-file
// grid.
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "prices/frmysdj.h"
#include "prices/price_cells.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace prices {

namespace {

using base::LenientNumber;
using base::text::Trim;

constexpr char kMoveGrid1Failed[] = "在移动表格1时出错，请再试试。";
constexpr char kMoveGrid3Failed[] = "在移动表格3时出错，请再试试。";
constexpr char kPriceEditFailed[] = "在为人工、材料预算单价赋值时出错，请再试试。";

constexpr int kPricelessCode = 394;
constexpr int kFirstMachineCode = 400;

bool IsDigit(int character) { return character >= '0' && character <= '9'; }

// The marks of the current cell: the row from column 1 on, the row's and the column's head cells.
void MarkCurrent(ui::Grid& grid, int row, int col) {
    if (row > 0 && row <= grid.Rows() - 1) grid.SetCellBackColor({row, 1, row, grid.Cols() - 1}, kCurrentRowMark);
    grid.SetCellBackColor({row, 0}, kCurrentHeadMark);
    grid.SetCellBackColor({0, col}, kCurrentHeadMark);
}

void UnmarkCurrent(ui::Grid& grid, int row, int col) {
    if (row > 0 && row <= grid.Rows() - 1)
        grid.SetCellBackColor({row, 1, row, grid.Cols() - 1}, ui::colour::WindowBackground);
    // The grid's default colour: the cell has none of its own.
    grid.ClearCellOwn({row, 0}, ui::CellProperty::BackColor);
    grid.SetCellBackColor({0, col}, ui::colour::ButtonFace);
}

}  // namespace

// ---- Labour and material grid ----

void frmysdj::VSFlexGrid1_BeforeRowColChange(int oldRow, int oldCol) {
    ui::trap(Ui(), kMoveGrid1Failed, [&] { UnmarkCurrent(VSFlexGrid1, oldRow, oldCol); });
}

void frmysdj::VSFlexGrid1_AfterRowColChange(int newRow, int newCol) {
    ui::trap(Ui(), kMoveGrid1Failed, [&] {
        ui::Grid& grid = VSFlexGrid1;
        grid.SetEditable(newCol == PriceCode ? ui::GridEditable::None : ui::GridEditable::KeyboardMouse);
        MarkCurrent(grid, newRow, newCol);
    });
}

void frmysdj::VSFlexGrid1_KeyPress(int& keyAscii) {
    ui::trapSilently(Ui(), [&] {
        const ui::Grid& grid = VSFlexGrid1;
        if (grid.Editing()) return;
        // A price edit starts only with a digit; in the editor any character may follow.
        if ((grid.Col() == PriceBase || grid.Col() == PriceBudget) && !IsDigit(keyAscii)) keyAscii = 0;
    });
}

void frmysdj::VSFlexGrid1_StartEdit(int /*row*/, int col, bool& /*cancel*/) {
    ui::trapSilently(Ui(), [&] {
        if ((col == PriceName || col == PriceUnit) && app_.Main().InputMethodOn()) VSFlexGrid1.ToggleEditInputMethod();
    });
}

void frmysdj::VSFlexGrid1_KeyDownEdit(int /*row*/, int /*col*/, int& keyCode, int /*shift*/) {
    ui::trapSilently(Ui(), [&] {
        ui::Grid& grid = VSFlexGrid1;
        // Down to the next resource row, never into the empty row at the bottom.
        if (keyCode == ui::key::Return && grid.Row() + 1 < grid.Rows() - 1) grid.SetRow(grid.Row() + 1);
    });
}

void frmysdj::VSFlexGrid1_AfterEdit(int row, int /*col*/) {
    ui::trap(Ui(), kPriceEditFailed, [&] {
        core::ModPubVar& state = State();
        core::ResourceCatalogue& catalogue = state.catalogue;
        ui::Grid& grid = VSFlexGrid1;
        // 1
        const double typed = LenientNumber(grid.Text(row, PriceBudget));
        if (typed != 0) grid.SetText(row, PriceBudget, base::LeadingZeroNumber(typed));
        // 2
        const std::int32_t code = base::ToInt32(LenientNumber(grid.Text(row, PriceCode)));
        if (code < 1 || code == kPricelessCode || code >= kFirstMachineCode) grid.SetText(row, PriceBudget, "");
        // 3
        if (code <= 0 || code >= kFirstMachineCode) return;
        const std::string name = Trim(grid.Text(row, PriceName));
        const std::string unit = Trim(grid.Text(row, PriceUnit));
        const double base = LenientNumber(grid.Text(row, PriceBase));
        const double budget = LenientNumber(grid.Text(row, PriceBudget));
        double& budgetPrice = state.prices.BudgetPrice(code);
        // The tables take the edit at once and every calculation and report uses it: the project
        // has changed.
        if (name != catalogue.ResourceName(code) || unit != catalogue.ResourceUnit(code) ||
            base != catalogue.BasePrice(code) || budget != budgetPrice)
            state.identity.ProjectModified = 1;
        catalogue.ResourceName(code) = name;
        catalogue.ResourceUnit(code) = unit;
        catalogue.BasePrice(code) = base;
        budgetPrice = budget;
        PriceDeviationColour(grid, row, PriceBudget, base, budget);
    });
}

void frmysdj::VSFlexGrid1_DblClick() {
    ui::trapSilently(Ui(), [&] {
        const ui::Grid& grid = VSFlexGrid1;
        const std::int16_t code = base::ToInt16(LenientNumber(grid.Text(grid.Row(), PriceCode)));
        State().handOver.CurrentResource = code;
        if (code > 0 && core::CommandTable::Available(core::Command::frmfcxm)) app_.Commands().Run(core::Command::frmfcxm);
    });
}

// ---- Price-file grid ----

void frmysdj::VSFlexGrid3_BeforeRowColChange(int oldRow, int oldCol) {
    ui::trap(Ui(), kMoveGrid3Failed, [&] { UnmarkCurrent(VSFlexGrid3, oldRow, oldCol); });
}

void frmysdj::VSFlexGrid3_AfterRowColChange(int newRow, int newCol) {
    ui::trapSilently(Ui(), [&] {
        ui::Grid& grid = VSFlexGrid3;
        const bool priceColumn = newCol == SourceBudget || newCol == SourceAdopt;
        const bool resourceRow = LenientNumber(grid.Text(newRow, SourceCode)) > 0;
        grid.SetEditable(priceColumn && resourceRow ? ui::GridEditable::KeyboardMouse : ui::GridEditable::None);
        MarkCurrent(grid, newRow, newCol);
    });
}

void frmysdj::VSFlexGrid3_Click() {
    ui::trapSilently(Ui(), [&] {
        ui::Grid& grid = VSFlexGrid3;
        const bool priceColumn = grid.Col() == SourceBudget || grid.Col() == SourceAdopt;
        grid.SetEditable(priceColumn ? ui::GridEditable::KeyboardMouse : ui::GridEditable::None);
        if (grid.MouseRow() != 0 || grid.MouseCol() != SourceAdopt) return;
        // The head of "采用" ticks every resource row, or unticks them all when row 1 is ticked.
        const ui::CellCheck box =
            grid.CellChecked(1, SourceAdopt) == ui::CellCheck::Checked ? ui::CellCheck::Unchecked : ui::CellCheck::Checked;
        for (int row = 1; row < grid.Rows(); ++row)
            if (LenientNumber(grid.Text(row, SourceCode)) > 0) grid.SetCellChecked({row, SourceAdopt}, box);
    });
}

void frmysdj::VSFlexGrid3_KeyPress(int& keyAscii) {
    ui::trapSilently(Ui(), [&] {
        ui::Grid& grid = VSFlexGrid3;
        if (grid.Col() != SourceBudget) return;
        if (keyAscii == ui::key::Return && grid.Row() + 1 < grid.Rows()) {
            grid.Select(grid.Row() + 1, SourceBudget);
            if (grid.Reachable()) grid.SetFocus();
        }
        if (!IsDigit(keyAscii)) keyAscii = 0;
    });
}

void frmysdj::VSFlexGrid3_AfterEdit(int row, int /*col*/) {
    ui::trapSilently(Ui(), [&] {
        ui::Grid& grid = VSFlexGrid3;
        if (LenientNumber(grid.Text(row, SourceCode)) == kPricelessCode) grid.SetText(row, SourceBudget, "");
    });
}

}  // namespace prices
