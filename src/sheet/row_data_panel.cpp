/*
 * Couples the nine-row panel grid to one row of the project sheet, in both directions.
 * FillRowDataPanel copies the sheet's current row into the panel. A click or cell change in the
 * panel notes that sheet row in identity.CurrentRow and decides how the panel cell may be edited;
 * after an edit the typed text goes to the noted row. The click handler therefore has to run
 * before the edit handler, which does not ask the sheet for its row again. Whether the row is a
 * norm row is read from the panel itself, so the panel must have been filled from the same row.
 */
#include "sheet/row_data_panel.h"

#include <cmath>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "calc/formula_refresh.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/tree_view.h"
#include "ui/ui_services.h"

namespace sheet {

using namespace core;
using base::LenientNumber;
using base::text::Trim;

namespace {

constexpr std::string_view kPanelClickFailed = "在数据窗体中编辑时出错，请在主表格中编辑。";
constexpr std::string_view kPanelEditFailed = "在将数据窗的数据赋值给主表格时出错，请再主表格中编辑。";
constexpr int kValueCol = 1;

// A row counts as a norm row in the panel when its norm number cell reads 1 or more; the dashed
// form of a norm starts with its chapter digit.
double PanelNorm(const ui::Grid& panel) { return LenientNumber(panel.Text(PanelNormNo, kValueCol)); }

}  // namespace

// Splits the number at its millions and thousands: 2001012 / 1000000 leaves 2 before the point,
// the next three digits give 1 and the last three give 12. Leading zeros of a part are lost
// because each part is printed as a number.
std::string DashedNormNumber(double v, std::string_view library) {
    const double a = std::floor(v / 1000000);
    const double b = std::floor((v / 1000000 - a) * 1000);
    const double thousandths = v / 1000;
    // The fraction of 2001.012 can come out slightly below 0.012 in binary, and floor would then
    // give 11. Adding 0.0005, half an item, makes the product about 12.5, so floor gives 12.
    const double c = std::floor((thousandths - std::floor(thousandths) + 0.0005) * 1000);
    return base::ShortNumber(a) + "-" + base::ShortNumber(b) + "-" + base::ShortNumber(c) + "[" + base::text::Left(Trim(library), 1) + "]";
}

// Class 0 is listed even when its name is empty, while later empty names are skipped. An entry's
// place in the list is therefore not its class; VSFlexGrid2_AfterEdit takes the class from the
// number in the chosen text.
std::string FeeClassList(const QfroadApp& app) {
    const auto& names = app.State().rates.FeeClassNames;
    std::string list = "|" + Trim(names(0));
    for (int k = 1; k <= 14; ++k) {
        const std::string name = Trim(names(k));
        if (!name.empty()) list += "|" + name;
    }
    return list;
}

void FillRowDataPanel(QfroadApp& app) {
    frmzhuct& w = app.Main();
    const ui::Grid& sheet = w.VSFlexGrid1;
    ui::Grid& panel = w.VSFlexGrid2;
    const int row = sheet.Row();
    auto cell = [&](int col) { return Trim(sheet.Text(row, col)); };
    panel.SetText(PanelNumber, kValueCol, cell(Level1No) + cell(Level2No) + cell(Level3No));
    panel.SetText(PanelName, kValueCol, cell(RowName));
    const double normNo = LenientNumber(sheet.Text(row, NormNo));
    // The dashed form needs a chapter digit in the millions, so a number below 1000000 is shown as
    // the trimmed cell text instead.
    panel.SetText(PanelNormNo, kValueCol, normNo >= 1000000 ? DashedNormNumber(normNo, sheet.Text(row, NormLibrary)) : cell(NormNo));
    panel.SetText(PanelUnit, kValueCol, cell(RowUnit));
    panel.SetText(PanelQuantity, kValueCol, cell(Quantity));
    panel.SetText(PanelFeeClass, kValueCol, cell(FeeClassText));
    panel.SetText(PanelConstructionCost, kValueCol, cell(ConstructionCost));
    panel.SetText(PanelUnitPrice, kValueCol, cell(UnitPrice));
    panel.SetText(PanelAmount, kValueCol, cell(EstimateAmount));
}

// Prepares the panel cell for editing. It is also connected to AfterRowColChange, so moving by
// keyboard sets the cell up in the same way as a click.
void VSFlexGrid2_Click(QfroadApp& app) {
    ui::trap(app.Ui(), kPanelClickFailed, [&] {
        frmzhuct& w = app.Main();
        ui::Grid& panel = w.VSFlexGrid2;
        // VSFlexGrid2_AfterEdit writes to this row, so it must be noted before an edit starts.
        app.State().identity.CurrentRow = w.VSFlexGrid1.Row();
        // Locks the cell and clears the list first; otherwise the settings of the cell visited
        // before would stay in force on a label, a cost or another read-only row.
        panel.SetEditable(ui::GridEditable::None);
        panel.SetComboList("");
        if (panel.Col() != kValueCol) return;
        const int r = panel.Row();
        const double norm = PanelNorm(panel);
        if (r == PanelName || r == PanelUnit || r == PanelQuantity || (r == PanelNumber && norm == 0))
            panel.SetEditable(ui::GridEditable::KeyboardMouse);
        // The fee class can be edited on norm rows alone, the reverse of the number above, which
        // is open when the norm number reads 0.
        if (norm >= 1 && r == PanelFeeClass) {
            panel.SetEditable(ui::GridEditable::KeyboardMouse);
            panel.SetComboList(FeeClassList(app));
        }
        if (r == PanelUnit) panel.SetComboList(std::string(kPanelUnitList));
    });
}

void VSFlexGrid2_StartEdit(QfroadApp& app, int /*row*/, int /*col*/, bool& /*cancel*/) {
    ui::trapSilently(app.Ui(), [&] {
        frmzhuct& w = app.Main();
        ui::Grid& panel = w.VSFlexGrid2;
        if ((panel.Col() == 0 || panel.Col() == kValueCol) && w.InputMethodOn()) panel.ToggleEditInputMethod();
    });
}

// Cleans the typed text, writes it to the sheet cells that belong to panel row r, then renames the
// selected tree node and marks the project modified. Panel rows without a case write nothing to
// the sheet.
void VSFlexGrid2_AfterEdit(QfroadApp& app, int r, int c) {
    ui::trap(app.Ui(), kPanelEditFailed, [&] {
        frmzhuct& w = app.Main();
        ModPubVar& state = app.State();
        ui::Grid& panel = w.VSFlexGrid2;
        ui::Grid& sheet = w.VSFlexGrid1;
        const int row = state.identity.CurrentRow;
        // "|" separates the fields of a project file line.
        panel.SetText(r, c, Trim(base::text::Replace(panel.Text(r, c), "|", "")));
        auto value = [&](int panelRow) { return Trim(panel.Text(panelRow, kValueCol)); };
        const double norm = PanelNorm(panel);
        switch (r) {
            case PanelNumber:
                // A level column that is empty stays empty, so typing a number does not give the
                // row a level it lacked.
                for (int col : {Level1No, Level2No, Level3No})
                    if (!Trim(sheet.Text(row, col)).empty()) sheet.SetText(row, col, value(PanelNumber));
                break;
            case PanelName:
                // A norm row's name is stored with NormNameIndent in front; value() returns
                // trimmed text, so the indent has to be added here.
                sheet.SetText(row, RowName, norm < 1 ? value(PanelName) : state.identity.NormNameIndent + value(PanelName));
                break;
            case PanelUnit: sheet.SetText(row, RowUnit, value(PanelUnit)); break;
            case PanelQuantity: {
                const double typed = LenientNumber(panel.Text(PanelQuantity, kValueCol));
                // A typed quantity replaces the formula that gave the old one.
                if (typed != LenientNumber(sheet.Text(row, Quantity))) sheet.SetText(row, QuantityFormula, "");
                sheet.SetText(row, Quantity, base::ShortNumber(typed));
                // Runs once the new quantity is in the sheet and the formula has been settled.
                calc::Subsxjss(app);
                break;
            }
            case PanelFeeClass: {
                if (norm < 1) break;
                sheet.SetText(row, FeeClassText, value(PanelFeeClass));
                // The class is the number read from the text. It is checked before CompositeRates
                // is indexed with it, and columns 1 to 3 of that class then fill the row's three
                // rate cells.
                const int k = base::ToInt16(LenientNumber(value(PanelFeeClass)));
                if (k < 0 || k > 15) throw base::Failure("fee class " + std::to_string(k) + " outside 0 to 15");
                const auto& rates = state.rates.CompositeRates;
                sheet.SetText(row, OtherDirectRate, base::ShortNumber(rates(k, 1)));
                sheet.SetText(row, SiteRate, base::ShortNumber(rates(k, 2)));
                sheet.SetText(row, IndirectRate, base::ShortNumber(rates(k, 3)));
                // Class 0 means no fee class: its rates are still written, but the text cell is
                // emptied.
                if (k == 0) sheet.SetText(row, FeeClassText, "");
                break;
            }
            default: break;
        }
        if (w.TreeView4.Visible()) {
            if (ui::TreeNode* node = w.TreeView4.SelectedItem()) {
                // The caption is built from the panel, so it carries no name indent. A row without
                // a norm number and with an empty number keeps its old caption.
                if (norm <= 0) {
                    if (!value(PanelNumber).empty()) node->SetText(value(PanelNumber) + " " + value(PanelName));
                } else {
                    node->SetText(value(PanelNormNo) + " " + value(PanelName));
                }
            }
        }
        state.identity.ProjectModified = 1;
    });
}

// The handlers hold app by reference, so app has to outlive these connections.
void BindRowDataPanel(QfroadApp& app) {
    ui::Grid& panel = app.Main().VSFlexGrid2;
    panel.Click.Connect([&app] { VSFlexGrid2_Click(app); });
    panel.AfterRowColChange.Connect([&app](int, int, int, int) { VSFlexGrid2_Click(app); });
    panel.StartEdit.Connect([&app](int row, int col, bool& cancel) { VSFlexGrid2_StartEdit(app, row, col, cancel); });
    panel.AfterEdit.Connect([&app](int row, int col) { VSFlexGrid2_AfterEdit(app, row, col); });
}

}  // namespace sheet
