// The item adder's module tab 添模块: a module (.txt, every line ticked) or a group (.dfz, nothing
// ticked) of the module folder listed in VSFlexGrid1, and 添加定额, which puts the ticked lines below
// the sheet's current row through Chrh with the fee class of Combo1. The key of a tree node tells
// what it is by its leading number: 0 a root, 1 to 4999 a module, 5000 and above a group.
#include <cmath>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "norms/norm_module_files.h"
#include "project/detail_rows.h"
#include "project/frmxmtj.h"
#include "sheet/row_insert_delete.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace project {

namespace {

namespace text = base::text;
using namespace core;

constexpr int kFirstGroupKey = 5000;
constexpr int kTickColumn = 5;

double KeyNumber(const ui::TreeNode* node) {
    if (node == nullptr) throw base::Failure("no module node selected");
    return base::LenientNumber(node->Key());
}

// Columns 0 to 3 all blank: a row that receives the next norm.
bool IsBlankRow(const ui::Grid& sheet, int row) {
    for (int col = Level1No; col <= RowName; ++col)
        if (!text::Trim(sheet.Text(row, col)).empty()) return false;
    return true;
}

// The sheet refuses norms below the reserved rows of the kind but RowId 1, in a bill of quantities
// below its summary rows (not in a free table, which has none).
bool ModuleRefusesRow(const ModPubVar& state, double id) {
    const std::int16_t kind = state.identity.ProjectKind;
    if (kind == BillOfQuantities) return state.identity.SheetStyle != FreeTableStyle && id >= 8 && id <= 16;
    return RefusesRow(kind, id);
}

}  // namespace

void frmxmtj::TreeView1_NodeClick(ui::TreeNode& node) {
    ui::Grid& grid = VSFlexGrid1;
    ui::trap(app_.Ui(), kModuleChoiceFailed, [&] {
        grid.SetRows(2);
        grid.ClearRange(ui::CellRange(1, 0, 1, kTickColumn));
        const double v = base::LenientNumber(node.Key());
        if (v > 0) {
            base::TextReader file(norms::NormModuleFolder(app_.ProgramFolder()) / base::PathFromUtf8(node.Text()));
            const ui::CellCheck tick = v < kFirstGroupKey ? ui::CellCheck::Checked : ui::CellCheck::Unchecked;
            int c = 0;
            std::string line;
            while (file.ReadLine(line)) {
                ++c;
                app_.State().split.SplitText[1] = line;
                const norms::NormModuleLine fields = norms::ReadNormModuleLine(line);
                grid.SetText(c, 0, base::LeadingZeroNumber(base::LenientNumber(fields[0])));
                for (int col = 1; col <= 4; ++col) grid.SetText(c, col, fields[static_cast<std::size_t>(col)]);
                grid.SetCellChecked(ui::CellRange(c, kTickColumn), tick);
                grid.SetRows(c + 2);
            }
        }
        // The spare line goes: the grid holds exactly the lines read.
        grid.SetRows(grid.Rows() - 1);
        if (grid.Rows() > 2) {
            std::vector<ui::SortKey> keys;
            for (int col = 0; col <= kTickColumn; ++col) keys.push_back({col, ui::SortOrder::GenericAscending});
            grid.SortRows(1, grid.Rows() - 1, keys);
        }
    });
}

void frmxmtj::TreeView1_KeyPress(int& keyAscii) {
    if (keyAscii != ui::key::Return) return;
    ui::trapSilently(app_.Ui(), [&] {
        if (KeyNumber(TreeView1.SelectedItem()) < kFirstGroupKey) Command1_Click();
    });
}

void frmxmtj::TreeView1_MouseDown(int button, int shift, double x, double y) {
    (void)x, (void)y;
    if (button != ui::RightButton || shift != 0) return;
    ui::trapSilently(app_.Ui(), [&] {
        if (KeyNumber(TreeView1.SelectedItem()) < kFirstGroupKey) Command1_Click();
    });
}

void frmxmtj::VSFlexGrid1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const ui::Grid& grid = VSFlexGrid1;
        const int r = grid.Row();
        Label2.SetCaption(base::ShortNumber(base::LenientNumber(grid.Text(r, 2))) + text::Trim(grid.Text(r, 3)) + "  " +
                          text::Trim(grid.Text(r, 4)));
    });
}

void frmxmtj::VSFlexGrid1_MouseDown(int button, int shift, double x, double y) {
    (void)x, (void)y;
    if (button != ui::RightButton || shift != 0) return;
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& grid = VSFlexGrid1;
        const int r = grid.Row();
        if (KeyNumber(TreeView1.SelectedItem()) < kFirstGroupKey || r < 1 || r > grid.Rows() - 1) return;
        grid.SetCellChecked(ui::CellRange(r, kTickColumn), ui::CellCheck::Checked);
        Command1_Click();
        grid.SetCellChecked(ui::CellRange(r, kTickColumn), ui::CellCheck::Unchecked);
    });
}

void frmxmtj::VSFlexGrid1_BeforeEdit(int row, int col, bool& cancel) {
    // The estimator may tick and untick a line; nothing else of the grid is edited.
    (void)row;
    if (col != kTickColumn) cancel = true;
}

void frmxmtj::Command1_Click() {
    ModPubVar& state = app_.State();
    ui::Grid& sheet = app_.Main().VSFlexGrid1;
    if (TreeFormShown(app_)) {
        app_.Ui().Inform(kAddInTreeForm);
        return;
    }
    bool added = false;
    ui::trap(app_.Ui(), kModuleAddFailed, [&] {
        state.identity.CurrentRow = sheet.Row();
        if (ModuleRefusesRow(state, RowIdOf(sheet, state.identity.CurrentRow))) return;

        // The class is checked before the first row: a wrong one adds nothing.
        const std::string feeText = Combo1.Text();
        const bool withClass = !text::Trim(feeText).empty();
        const double feeClass = std::nearbyint(base::LenientNumber(feeText));
        if (withClass && (feeClass < 0 || feeClass > 15)) {
            app_.Ui().Problem(kWrongFeeClass);
            return;
        }

        const ui::Grid& grid = VSFlexGrid1;
        for (int j = 1; j < grid.Rows(); ++j) {
            if (grid.CellChecked(j, kTickColumn) != ui::CellCheck::Checked) continue;
            added = sheet::Chrh(app_) || added;
            const int current = state.identity.CurrentRow;
            int t = -1;
            for (int r = current; r < sheet.Rows() && t < 0; ++r)
                if (IsBlankRow(sheet, r)) t = r;
            if (t < 0) throw base::Failure("no empty row for the module's norm");
            added = true;
            sheet.SetText(t, NormNo, grid.Text(j, 0));
            sheet.SetText(t, RowName, state.identity.NormNameIndent + text::Trim(grid.Text(j, 1)));
            sheet.SetText(t, NormUnitSize, grid.Text(j, 2));
            sheet.SetText(t, RowUnit, grid.Text(j, 3));
            sheet.SetText(t, NormLibrary, grid.Text(j, 4));
            for (int col : {int(FeeClassText), int(OtherDirectRate), int(SiteRate), int(IndirectRate)})
                sheet.SetText(t, col, "");
            if (withClass) {
                const int k = static_cast<int>(feeClass);
                sheet.SetText(t, FeeClassText, feeText);
                sheet.SetText(t, OtherDirectRate, base::ShortNumber(state.rates.CompositeRates(k, 1)));
                sheet.SetText(t, SiteRate, base::ShortNumber(state.rates.CompositeRates(k, 2)));
                sheet.SetText(t, IndirectRate, base::ShortNumber(state.rates.CompositeRates(k, 3)));
            }
            sheet.SetText(t, NormDataRecord, "");
            sheet.SetCellAlignment(ui::CellRange(t, RowName), static_cast<ui::Alignment>(state.display.Level4Align));
            sheet.SetCellForeColor(ui::CellRange(t, RowName, t, sheet.Cols() - 1),
                                   static_cast<ui::Colour>(state.display.Level4Color));
            if (t != current) sheet.SetRow(current + 1);
            state.totals.ResourcesCollected = 0;
        }
        state.identity.ProjectModified = 1;
    });
    // A failure after the first row still leaves a changed project whose new rows need their records.
    if (added) {
        state.identity.ProjectModified = 1;
        state.totals.ResourcesCollected = 0;
    }
}

}  // namespace project
