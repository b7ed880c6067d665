/*
 * Lays out and labels a one-item sheet in the report grid and traps failures of the code that
 * builds it. BeginItemSheet has to come first, as the other grid steps work on the rows and
 * columns it sets up. WriteItemLine takes its cost from the window's ItemCostSums, so the item
 * must have been totalled by then.
 */
#include "reports/item_sheet_frame.h"

#include <exception>
#include <string>

#include "base/number.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/item_entries.h"
#include "reports/report_grid_handover.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

constexpr ui::Colour kItemLineBack = ui::Rgb(192, 255, 192);

}  // namespace

void BeginItemSheet(frmdywj& window, int rows, const std::vector<ItemSheetColumn>& columns) {
    const int cols = static_cast<int>(columns.size());
    PrepareReportGrid(window, rows, cols, 1, 1);
    ui::Grid& grid = window.VSFlexGrid1;
    grid.SetRowHeight(0, 400);
    grid.SetRowHeightMin(300);
    grid.SetWordWrap(true);
    for (int col = 0; col < cols; ++col) {
        const ItemSheetColumn& column = columns[static_cast<std::size_t>(col)];
        grid.SetColWidth(col, column.width);
        grid.SetTextMatrix(0, col, std::string(column.head));
    }
}

void ShadeItemLine(frmdywj& window, int lastCol) {
    window.VSFlexGrid1.SetCellBackColor(ui::CellRange(1, 1, 1, lastCol), kItemLineBack);
}

void WriteItemLine(frmdywj& window, int itemRow, double round) {
    const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
    ui::Grid& grid = window.VSFlexGrid1;
    const double cost = window.ItemCostSums.ItemInstallationCost;
    grid.SetTextMatrix(1, 0, sheet.Text(itemRow, core::Level1No) + sheet.Text(itemRow, core::Level2No) +
                                 sheet.Text(itemRow, core::Level3No));
    grid.SetTextMatrix(1, 1, sheet.Text(itemRow, core::RowName));
    grid.SetTextMatrix(1, 2, sheet.Text(itemRow, core::RowUnit));
    grid.SetTextMatrix(1, 3, sheet.Text(itemRow, core::Quantity));
    // Column 5 is written before column 4, but the unit price below starts from the unrounded
    // cost. A cost of 100.004 shows as 100 here, while a quantity of 0.01 gives 10000.4 and not
    // 10000.
    grid.SetTextMatrix(1, 5, base::ShortNumber(base::RoundHalfUp(cost, 2, round)));
    // Read back from the cell filled above, so the quantity must be written before this line.
    const double quantity = base::LenientNumber(grid.TextMatrix(1, 3));
    grid.SetTextMatrix(1, 4, quantity != 0 ? base::ShortNumber(base::RoundHalfUp(cost / quantity, 2, round)) : std::string());
}

void AlignItemSheet(frmdywj& window) {
    ui::Grid& grid = window.VSFlexGrid1;
    const int cols = grid.Cols();
    for (int col = 0; col < cols; ++col) grid.SetColAlignment(col, col == 1 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
    // The heads are centred by cell, since column 1 is set to the left as a whole.
    grid.SetCellAlignment(ui::CellRange(0, 0, 0, cols - 1), ui::AlignCenterCenter);
}

void CaptionPickedSheet(frmdywj& window, const ui::ComboBox& picker) {
    core::ReportState& report = window.State().report;
    const int sheet = PickedSheet(picker);
    report.CurrentSheet = base::ToInt16(sheet);
    // SheetCount is only read here; the caller must have set it before.
    SetSheetCaption(window, sheet, report.SheetCount);
}

bool RunItemEntry(frmdywj& window, std::string_view message, bool withCursor, const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const std::exception& failure) {
        std::string text(message);
        // The cursor is read after the failure, so it names the row a walk had reached. If the
        // body failed before any walk, it still holds the value left there earlier.
        if (withCursor) text += base::SpacedNumber(window.State().rowCost.RowFeeCursor);
        ui::ShowTrappedFailure(window.App().Ui(), text, ui::MsgIcon::Information, ui::kTitleProblem, failure);
        return false;
    }
}

}  // namespace reports
