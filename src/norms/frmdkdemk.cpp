/*
 * Lets the user pick a module file, loads its norms into a grid with every row ticked, and copies
 * the ticked ones into the main sheet. Form_Load lists the files and calls Combo1_Click itself, so
 * the first module is on show when the dialog opens. Command1_Click makes its refusals before
 * touching the sheet, then takes the grid from top to bottom, each time making the row just
 * written the sheet's current row. That keeps the norms in module order. The current row and the
 * flags for a modified project and collected resources live in the shared application state.
 */
#include "norms/frmdkdemk.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "norms/norm_module_files.h"
#include "sheet/row_insert_delete.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

namespace text = base::text;
using namespace core;

// The box lists names 0 to 14, but its text can also be typed, and FeeClassOf accepts numbers up
// to 15.
constexpr int kLastFeeClassName = 14;
constexpr int kLastFeeClass = 15;

// The reserved rows below which the module may not go, by project kind.
bool BlocksInsertion(const ModPubVar& state, double rowId) {
    // Both ends of a range are included. Row id 32 blocks a Budget but not a FeasibilityEstimate,
    // whose range ends at 31.
    switch (state.identity.ProjectKind) {
        case Budget:
        case Estimate: return rowId >= 2 && rowId <= 32;
        case FeasibilityEstimate: return rowId >= 2 && rowId <= 31;
        case ProjectProposal: return rowId >= 2 && rowId <= 27;
        // A bill in the free table style has no reserved rows.
        case BillOfQuantities: return state.identity.SheetStyle != FreeTableStyle && rowId >= 8 && rowId <= 16;
        default: return false;
    }
}

// Only the three level numbers and the name count. A row that is blank by this test may hold text
// in other columns, and Command1_Click will write over it.
bool IsBlankRow(const ui::Grid& sheet, int row) {
    for (int col : {int(Level1No), int(Level2No), int(Level3No), int(RowName)})
        if (!text::Trim(sheet.Text(row, col)).empty()) return false;
    return true;
}

// The fee class of the chosen text: its leading number to the nearest whole number, halves to the
// even one; nullopt-like -1 for a blank text (no class). A number outside 0 to 15 is a Failure.
int FeeClassOf(const std::string& chosen) {
    if (text::Trim(chosen).empty()) return -1;
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double k = std::nearbyint(base::LenientNumber(chosen));
    // Written as a negated range so that a value that is not a number fails as well. 15.5 rounds
    // to 16 and is refused.
    if (!(k >= 0 && k <= kLastFeeClass)) throw base::Failure("no fee class " + chosen);
    return static_cast<int>(k);
}

}  // namespace

frmdkdemk::frmdkdemk(QfroadApp& app) : ui::Form("frmdkdemk"), app_(app) {
    SetCaption("打开定额模块");
    MakeDialog();
    Move(0, 0, 6915, 5235);

    Frame1.Move(120, 60, 6555, 735);
    Frame1.SetCaption("选择定额模块");
    Label1.Move(240, 330, 855, 255);
    Label1.SetCaption("定额模块");
    Combo1.Move(1080, 290, 5295, 300);
    Combo1.SetStyle(ui::ComboStyle::DropdownCombo);
    VSFlexGrid1.Move(120, 900, 6555, 3300);
    VSFlexGrid1.SetCols(ModuleGridCols);
    VSFlexGrid1.SetRows(1);
    VSFlexGrid1.SetFixedRows(1);
    VSFlexGrid1.SetFixedCols(0);
    File1.Move(4800, 900, 1215, 1065);
    // File1 is never shown; Form_Load hands it to ListNormModules as the means of listing the
    // folder.
    File1.SetVisible(false);
    Label2.Move(120, 4380, 1695, 255);
    Label2.SetCaption("本模块采用的费率");
    Combo2.Move(1800, 4335, 2535, 300);
    Combo2.SetStyle(ui::ComboStyle::DropdownCombo);
    Command1.Move(4560, 4290, 975, 375);
    Command1.SetCaption("确定");
    Command2.Move(5700, 4290, 975, 375);
    Command2.SetCaption("关闭");

    // The handlers are attached after the controls are set up, so nothing in the setup above can
    // run them.
    Load = [this] { Form_Load(); };
    KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    Combo1.Click = [this] { Combo1_Click(); };
    VSFlexGrid1.AfterRowColChange = [this](int oldRow, int oldCol, int newRow, int newCol) {
        VSFlexGrid1_AfterRowColChange(oldRow, oldCol, newRow, newCol);
    };
    VSFlexGrid1.Click = [this] { VSFlexGrid1_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

frmdkdemk::~frmdkdemk() = default;

void frmdkdemk::Form_Load() {
    ui::trap(app_.Ui(), kInsertionOpenFailed, [&] {
        // 1. The modules, the first one loaded.
        const std::filesystem::path folder = NormModuleFolder(app_.ProgramFolder());
        // With an error code the folder test gives false instead of throwing, so an unreadable
        // folder ends in the same warning as a missing one.
        std::error_code error;
        if (std::filesystem::is_directory(folder, error)) {
            Combo1.Clear();
            for (const ListedNormModule& module : ListNormModules(File1, folder, kModulePattern))
                Combo1.AddItem(module.fileName);
            Combo1.SetText(Combo1.ListCount() > 0 ? Combo1.List(0) : std::string());
            // Called directly to load the module named by the text just set. In an empty folder
            // the text is blank and the call reports its own failure. Its trap ends there, so the
            // fee classes and heads below are still set up.
            Combo1_Click();
        } else {
            app_.Ui().Warn("文件夹：" + base::NativePath(folder) + "  不存在，请重新安装本软件。", ui::kTitleProblem);
        }
        // 2. The fee classes of the project, the second one shown.
        Combo2.Clear();
        const FeeRates& rates = app_.State().rates;
        // Blank names are left out, so a position in the list is not the class number. FeeClassOf
        // therefore reads the number from the text.
        for (int k = 0; k <= kLastFeeClassName; ++k)
            if (!text::Trim(rates.FeeClassNames(k)).empty()) Combo2.AddItem(rates.FeeClassNames(k));
        if (Combo2.ListCount() > 1) Combo2.SetText(Combo2.List(1));
        // 3. The heads, widths and alignments.
        ui::Grid& grid = VSFlexGrid1;
        constexpr const char* kHeads[ModuleGridCols] = {"定额号", "细目名称", "数量", "单位", "定额名", "选择"};
        constexpr int kWidths[ModuleGridCols] = {900, 2300, 800, 800, 900, 700};
        for (int col = 0; col < ModuleGridCols; ++col) {
            // Row 0 can be filled after the module is loaded, and once for all, because
            // Combo1_Click cuts the grid back to one row and so keeps the head.
            grid.SetText(0, col, kHeads[col]);
            grid.SetColWidth(col, kWidths[col]);
            grid.SetFixedAlignment(col, ui::AlignCenterCenter);
            if (col != ModName) grid.SetColAlignment(col, ui::AlignCenterCenter);
        }
        grid.SetRowHeightMin(280);
    });
}

void frmdkdemk::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    if (keyCode == ui::key::Escape) Command2_Click();
}

void frmdkdemk::Combo1_Click() {
    ui::trap(app_.Ui(), kModuleChoiceFailed, [&] {
        ui::Grid& grid = VSFlexGrid1;
        // The old module goes first, so a failed choice leaves an empty list rather than norms of
        // another file.
        grid.SetRows(1);
        const std::filesystem::path file =
            NormModuleFolder(app_.ProgramFolder()) / base::PathFromUtf8(Combo1.Text());
        // A module file is a file; the folder itself (no module chosen) cannot be read as one.
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error))
            throw base::Failure("no module file " + base::NativePath(file));
        LoadNormModule(grid, file, BlankModuleLines::Skip);
        // The test keeps an empty module from giving a range that runs from row 1 back to row 0.
        if (grid.Rows() > 1) grid.SetCellChecked(ui::CellRange(1, ModTick, grid.Rows() - 1, ModTick), ui::CellCheck::Checked);
    });
}

// Editing is switched for the whole grid, not by column, so it must be set again whenever the
// current column may have changed. Both grid events come here, and a click on the cell that is
// already current is covered too.
void frmdkdemk::FollowEditableColumn() {
    const int col = VSFlexGrid1.Col();
    VSFlexGrid1.SetEditable(col == ModName || col == ModTick ? ui::GridEditable::KeyboardMouse : ui::GridEditable::None);
}

void frmdkdemk::VSFlexGrid1_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol) {
    (void)oldRow, (void)oldCol, (void)newRow, (void)newCol;
    FollowEditableColumn();
}

void frmdkdemk::VSFlexGrid1_Click() { FollowEditableColumn(); }

// Inserts one sheet row for each ticked norm and fills it. A failure part way leaves the rows
// already written and the dialog open, since the form is unloaded only at the end of the trapped
// block.
void frmdkdemk::Command1_Click() {
    ModPubVar& state = app_.State();
    frmzhuct& w = app_.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    ui::trap(app_.Ui(), kModuleInsertFailed, [&] {
        state.identity.CurrentRow = sheet.Row();
        // A reserved row ends the click without a message, and the dialog stays open.
        if (BlocksInsertion(state, base::LenientNumber(sheet.Text(state.identity.CurrentRow, RowId)))) return;
        // Refused once, before any row, rather than norm by norm by the row insertion.
        if (w.TreeView4.Visible()) {
            app_.Ui().Inform(kInsertInTreeForm);
            return;
        }
        // A text naming no class fails here, before anything is inserted.
        const std::string chosen = Combo2.Text();
        const int feeClass = FeeClassOf(chosen);
        const ui::Grid& grid = VSFlexGrid1;
        for (int r = 1; r < grid.Rows(); ++r) {
            if (grid.CellChecked(r, ModTick) != ui::CellCheck::Checked) continue;
            const bool inserted = sheet::Chrh(app_);
            // Read after Chrh has returned, since this loop moves only the sheet's own row and
            // never sets CurrentRow itself.
            const int current = state.identity.CurrentRow;
            const bool fillCurrent = IsBlankRow(sheet, current);
            // Without a new row there is nothing to write into but a blank current row.
            if (!inserted && !fillCurrent) break;
            // A blank current row is filled before the one below it. With current row 10 the norm
            // goes to row 10 if that is blank and to row 11 if not.
            const int t = fillCurrent ? current : current + 1;
            state.identity.ProjectModified = 1;
            sheet.SetText(t, NormNo, grid.Text(r, ModNormNo));
            sheet.SetText(t, RowName, state.identity.NormNameIndent + text::Trim(grid.Text(r, ModName)));
            sheet.SetText(t, RowUnit, grid.Text(r, ModUnit));
            sheet.SetText(t, NormUnitSize, grid.Text(r, ModUnitSize));
            sheet.SetText(t, NormLibrary, grid.Text(r, ModBook));
            sheet.SetText(t, FeeClassText, feeClass < 0 ? std::string() : chosen);
            for (int col : {int(OtherDirectRate), int(SiteRate), int(IndirectRate)}) {
                // The rate number follows from the column's distance to OtherDirectRate, which
                // itself gives 1. Reordering these columns would change which rate is read.
                const int which = col - OtherDirectRate + 1;
                sheet.SetText(t, col, feeClass < 0 ? std::string()
                                                   : base::ShortNumber(state.rates.CompositeRates(feeClass, which)));
            }
            // The row may have been a blank one already in the sheet, so an old record is removed
            // along with it.
            sheet.SetText(t, NormDataRecord, "");
            sheet.SetCellAlignment(ui::CellRange(t, RowName), static_cast<ui::Alignment>(state.display.Level4Align));
            sheet.SetCellForeColor(ui::CellRange(t, RowName, t, sheet.Cols() - 1),
                                   static_cast<ui::Colour>(state.display.Level4Color));
            // The next ticked norm is placed from here. Without this step the order of the norms
            // in the sheet would not follow the module.
            sheet.SetRow(t);
            state.totals.ResourcesCollected = 0;
        }
        state.identity.ProjectModified = 1;
        UnloadForm();
    });
}

void frmdkdemk::Command2_Click() { UnloadForm(); }

// The form lives only for this call; ShowModal must be finished with it when it returns.
void ShowModuleInsertion(QfroadApp& app) {
    auto form = std::make_unique<frmdkdemk>(app);
    app.Ui().ShowModal(*form, &app.Main());
}

}  // namespace norms
