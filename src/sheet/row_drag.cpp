#include "sheet/row_drag.h"

#include <algorithm>
#include <exception>
#include <numeric>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/row_context.h"
#include "ui/grid.h"
#include "ui/ui_services.h"

namespace sheet {

using namespace core;

namespace {

// The rows and their selection flags as the grid's moves shuffle them.
struct RowOrder {
    std::vector<int> from;
    std::vector<bool> selected;

    explicit RowOrder(int rows) : from(static_cast<std::size_t>(std::max(rows, 0))), selected(from.size(), false) {
        std::iota(from.begin(), from.end(), 0);
    }
    int Rows() const { return static_cast<int>(from.size()); }
    // As the grid's MoveRow: the row ends at position, the rows between shift by one.
    void Move(int row, int position) {
        if (row < 0 || row >= Rows() || position < 0 || position >= Rows())
            throw base::Failure("row move outside the sheet: " + std::to_string(row) + " to " + std::to_string(position));
        if (row == position) return;
        const auto shift = [&](auto& v) {
            if (row < position) std::rotate(v.begin() + row, v.begin() + row + 1, v.begin() + position + 1);
            else std::rotate(v.begin() + position, v.begin() + row, v.begin() + row + 1);
        };
        shift(from);
        shift(selected);
    }
    int FirstSelected() const {
        const auto it = std::find(selected.begin(), selected.end(), true);
        if (it == selected.end()) throw base::Failure("no selected row left to move");
        return static_cast<int>(it - selected.begin());
    }
};

// The worked order of the block move, played on any mover (a RowOrder or the grid). Returns the
// position the grid's own move would use afterwards.
template <class FirstSelected, class Move>
void PlayBlockMove(int rows, int count, int row, int position, FirstSelected firstSelected, Move move) {
    for (int n = 0; n < count; ++n) {
        const int r = firstSelected();
        move(r, rows - 1);
        if (r < position) --position;
    }
    if (position > row) ++position;
    for (int n = 0; n < count; ++n) move(rows - 1, position);
}

bool StaysInPlace(const ui::Grid& sheet, int row, std::int16_t kind, std::int16_t style) {
    const double id = RowIdOf(sheet, row);
    if (kind == BillOfQuantities) return style != FreeTableStyle && id >= 8 && id <= 16;
    return IsReservedRowId(kind, style, id);
}

// Block mode is off while the current row is a reserved row (or a bill's summary row).
bool CurrentRowAllowsBlock(const ui::Grid& sheet, std::int16_t kind) {
    const double id = base::LenientNumber(sheet.Text(sheet.Row(), RowId));
    return kind == BillOfQuantities ? id > 16 : id > 32;
}

void SetDragMode(QfroadApp& app, int fixedCols, ui::SelectionMode mode) {
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    sheet.SetFixedCols(fixedCols);
    sheet.SetSelectionMode(mode);
    MarkCurrentRowAgain(sheet);
}

}  // namespace

void cdqxtd_Click(QfroadApp& app) { SetDragMode(app, 0, ui::SelectionMode::Free); }
void cdtddh_Click(QfroadApp& app) { SetDragMode(app, 1, ui::SelectionMode::Free); }
void cdtddoh_Click(QfroadApp& app) { SetDragMode(app, 1, ui::SelectionMode::ListBox); }

std::vector<int> BlockMoveOrder(int rows, const std::vector<int>& selected, int row, int position) {
    RowOrder order(rows);
    for (int r : selected) {
        if (r < 0 || r >= rows) throw base::Failure("selected row outside the sheet: " + std::to_string(r));
        order.selected[static_cast<std::size_t>(r)] = true;
    }
    const int count = static_cast<int>(std::count(order.selected.begin(), order.selected.end(), true));
    PlayBlockMove(rows, count, row, position, [&] { return order.FirstSelected(); },
                  [&](int r, int p) { order.Move(r, p); });
    return order.from;
}

std::vector<int> SingleMoveOrder(int rows, int row, int position) {
    RowOrder order(rows);
    order.Move(row, position);
    return order.from;
}

bool KeepsReservedRows(const ui::Grid& sheet, const std::vector<int>& order, std::int16_t kind, std::int16_t style) {
    for (int position = 1; position < static_cast<int>(order.size()); ++position) {
        const int former = order[static_cast<std::size_t>(position)];
        if (former != position && StaysInPlace(sheet, former, kind, style)) return false;
    }
    return true;
}

void VSFlexGrid1_BeforeMoveRow(QfroadApp& app, int row, int& position) {
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const int requested = position;
    try {
        ModPubVar& state = app.State();
        const std::int16_t kind = state.identity.ProjectKind;
        const std::int16_t style = state.identity.SheetStyle;
        const int rows = sheet.Rows();
        if (sheet.Selecting() != ui::SelectionMode::ListBox || !CurrentRowAllowsBlock(sheet, kind)) {
            if (!KeepsReservedRows(sheet, SingleMoveOrder(rows, row, requested), kind, style)) {
                position = row;
                return;
            }
            // The grid moves the row itself; the new order must be saved like any other change.
            if (requested != row) state.identity.ProjectModified = 1;
            return;
        }
        const std::vector<int> selected = sheet.SelectedRows();
        // Played on a copy first: a refused or impossible block move leaves every row in place.
        if (!KeepsReservedRows(sheet, BlockMoveOrder(rows, selected, row, requested), kind, style)) {
            position = row;
            return;
        }
        {
            ui::GridBatch batch(sheet);
            PlayBlockMove(rows, static_cast<int>(selected.size()), row, requested,
                          [&] {
                              const std::vector<int> left = sheet.SelectedRows();
                              if (left.empty()) throw base::Failure("no selected row left to move");
                              return left.front();
                          },
                          [&](int r, int p) { sheet.MoveRow(r, p); });
        }
        position = row;
        state.identity.ProjectModified = 1;
        MarkCurrentRowAgain(sheet);
    } catch (const std::exception& failure) {
        position = row;
        app.Ui().LogFailure({}, failure.what());
    }
}

void BindRowDrag(QfroadApp& app) {
    // The main window's sheet moves rows by their fixed cell whenever it has a fixed column.
    app.Main().VSFlexGrid1.SetRowMoveByDrag(true);
    app.Main().VSFlexGrid1.BeforeMoveRow.Connect([&app](int row, int& position) { VSFlexGrid1_BeforeMoveRow(app, row, position); });
    // The moved row takes its mark along, the current row stays where it was: the marks follow.
    app.Main().VSFlexGrid1.AfterMoveRow.Connect([&app](int, int) { MarkCurrentRowAgain(app.Main().VSFlexGrid1); });
    CommandTable& commands = app.Commands();
    commands.Bind(Command::cdqxtd_Click, [&app] { cdqxtd_Click(app); });
    commands.Bind(Command::cdtddh_Click, [&app] { cdtddh_Click(app); });
    commands.Bind(Command::cdtddoh_Click, [&app] { cdtddoh_Click(app); });
}

}  // namespace sheet
