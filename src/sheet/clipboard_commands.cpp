/*
 * Moves cell texts between the sheet and the system clipboard as plain text, one line per row in a
 * single column, and empties cells on cut and delete. Cut and paste start from the grid's current
 * cell, while copy and delete take their rows from GetSelection1. Emptying a norm number can take
 * the row's norm data with it, and a changed quantity loses its formula and mark. Changes to the
 * quantity column end in a single calc::Subsxjss run after the last cell is written.
 */
#include "sheet/clipboard_commands.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/number.h"
#include "base/text.h"
#include "calc/formula_refresh.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/cell_entry.h"
#include "sheet/level_look.h"
#include "sheet/outside_text.h"
#include "sheet/selection.h"
#include "ui/grid.h"
#include "ui/toolbar.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace sheet {

using namespace core;

namespace {

constexpr std::string_view kPasteButtonKey = "粘贴";

// The books whose norms bring data into a row; the enterprise book 企业 is not among them.
constexpr std::array<std::string_view, 6> kLibraryTags = {"预算", "概算", "分指", "综指", "补充", "各省"};

constexpr std::array<int, 9> kNormDataColumns = {FeeClassText,       AdjustState,       NormLibrary,
                                                 NormUnitSize,       AdjustNote,        SubstitutionRecord,
                                                 CombinationRecord,  NormDataRecord,    PriceRecord};

double NormNumber(const ui::Grid& grid, int row) { return base::LenientNumber(grid.Text(row, NormNo)); }

// The refusal of cut, paste and delete: the library and unit size of a norm row belong to its norm.
bool GuardsNormCell(const ui::Grid& grid, int row, int col) {
    return NormNumber(grid, row) > kSmallestNormCode && (col == NormLibrary || col == NormUnitSize);
}

bool HasLibraryTag(const ui::Grid& grid, int row) {
    const std::string tag = base::text::Trim(grid.Text(row, NormLibrary));
    return std::find(kLibraryTags.begin(), kLibraryTags.end(), tag) != kLibraryTags.end();
}

// NormNo emptied: the norm's own cells go with it when they came from a norm book. True when they
// did.
bool EmptyNormData(QfroadApp& app, int row) {
    ui::Grid& grid = app.Main().VSFlexGrid1;
    // A row whose library is blank or not in kLibraryTags keeps all these cells. NormLibrary is
    // itself among the cleared columns, so a second call on the same row returns false.
    if (!HasLibraryTag(grid, row)) return false;
    for (int col : kNormDataColumns) grid.SetText(row, col, "");
    app.State().totals.ResourcesCollected = 0;
    return true;
}

// A quantity emptied or overwritten: its formula and the refresh's note on the cell go.
void RemoveQuantityMarks(ui::Grid& grid, int row) {
    const ui::CellRange cell(row, Quantity);
    grid.SetText(row, QuantityFormula, "");
    grid.SetCellData(cell, {});
    grid.SetCellPicture(cell, {});
}

void EnablePasteButton(frmzhuct& w) {
    if (ui::ToolbarButton* button = w.Toolbar1.FindButton(kPasteButtonKey)) button->SetEnabled(true);
}

// The look of a pasted row: a heading by its deepest filled level, a plain row black, a norm row
// in the norm colour with its name indented.
void ApplyPastedRowLook(QfroadApp& app, int row) {
    ui::Grid& grid = app.Main().VSFlexGrid1;
    const DisplayOptions& display = app.State().display;
    const int last = grid.Cols() - 1;
    const ui::CellRange name(row, RowName);
    if (NormNumber(grid, row) < kSmallestNormCode) {
        ApplyLevelLook(grid, row, display);
        return;
    }
    grid.SetCellAlignment(name, static_cast<ui::Alignment>(display.Level4Align));
    // Trimming first removes blanks already in front of the name, so pasting over the same row
    // again does not add one blank indent to another.
    grid.SetText(row, RowName, app.State().identity.NormNameIndent + base::text::Trim(grid.Text(row, RowName)));
    grid.SetCellForeColor(ui::CellRange(row, RowName, row, last), static_cast<ui::Colour>(display.Level4Color));
}

}  // namespace

// Cuts only at CR LF and keeps blank lines in the middle, so that later lines stay on their rows:
// "a", blank, "b" with a closing line break gives three entries.
std::vector<std::string> PastedLines(std::string_view clipboard) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = clipboard.find("\r\n", start);
        const std::string_view segment = clipboard.substr(start, end == std::string_view::npos ? end : end - start);
        lines.push_back(base::text::Trim(OutsideCellText(segment)));
        if (end == std::string_view::npos) break;
        start = end + 2;
    }
    // The loop adds at least one entry, so back() is valid here. Dropping one empty entry at the
    // end keeps a closing line break from blanking the cell below the pasted block; an empty
    // clipboard gives no lines at all.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

void fuzhi_Click(QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        frmzhuct& w = app.Main();
        const ui::Grid& grid = w.VSFlexGrid1;
        // Emptied first, so a failure while the text is being gathered does not leave older
        // content to be pasted by mistake.
        app.Ui().SetClipboardText("");
        std::int32_t row1 = 0, col1 = 0, row2 = 0, col2 = 0;
        GetSelection1(app, row1, col1, row2, col2);
        // The column comes from the recorded cursor, not from col1 and col2, so a selection
        // several columns wide still yields one cell per row.
        const int col = w.Editing.CursorCol;
        std::string text;
        for (int row = row1; row <= row2; ++row) {
            if (row > row1) text += "\r\n";
            text += base::text::Trim(grid.Text(row, col));
        }
        app.Ui().SetClipboardText(text);
        EnablePasteButton(w);
    });
}

void jianq_Click(QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        frmzhuct& w = app.Main();
        ui::Grid& grid = w.VSFlexGrid1;
        const int row = grid.Row();
        const int col = grid.Col();
        w.Editing.CursorRow = static_cast<std::int16_t>(row);
        w.Editing.CursorCol = static_cast<std::int16_t>(col);
        app.Ui().SetClipboardText("");
        app.Ui().SetClipboardText(grid.Text(row, col));
        EnablePasteButton(w);
        // Tested after the clipboard is filled: on a guarded cell or the head row, cut acts as a
        // copy and leaves the sheet unchanged.
        if (GuardsNormCell(grid, row, col)) return;
        if (row == 0) return;
        grid.SetText(row, col, "");
        if (col == NormNo) EmptyNormData(app, row);
        if (col == Quantity) {
            // The formula has to go before the refresh, which would otherwise still find it beside
            // the emptied quantity.
            RemoveQuantityMarks(grid, row);
            calc::Subsxjss(app);
        }
        app.State().identity.ProjectModified = 1;
    });
}

void niant_Click(QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        frmzhuct& w = app.Main();
        ModPubVar& state = app.State();
        ui::Grid& grid = w.VSFlexGrid1;
        const int current = grid.Row();
        const int col = grid.Col();
        w.Editing.CursorRow = static_cast<std::int16_t>(current);
        w.Editing.CursorCol = static_cast<std::int16_t>(col);
        if (GuardsNormCell(grid, current, col)) return;
        if (current == 0) return;
        const std::string clipboard = app.Ui().ClipboardText();
        w.Text1.SetText(clipboard + "\r\n");
        const std::vector<std::string> lines = PastedLines(clipboard);
        int row = current;
        for (const std::string& line : lines) {
            // Lines beyond the last row have nowhere to go; the rows above keep what they got.
            if (row >= grid.Rows()) break;
            if (col == NormNo) {
                const double held = NormNumber(grid, row);
                // Must be read before the cell is overwritten, because the after-edit handler
                // relies on the former number when it refuses the new one. 0 stands for a cell
                // that held no norm.
                w.Editing.NormBeforeEdit = held < kSmallestNormCode ? 0 : held;
            }
            grid.SetText(row, col, line);
            state.totals.ResourcesCollected = 0;
            if (col == NormNo) {
                // The handler works on the grid's current cell, so the current row follows the
                // paste; the column is already NormNo.
                grid.SetRow(row);
                VSFlexGrid1_AfterEdit(app);
            }
            if (col == Quantity) RemoveQuantityMarks(grid, row);
            // Comes after the handler, so the look follows the number and name that the handler
            // left in the row, not the raw pasted text.
            ApplyPastedRowLook(app, row);
            ++row;
        }
        if (col == Quantity) calc::Subsxjss(app);
        state.identity.ProjectModified = 1;
    });
}

void shch_Click(QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        frmzhuct& w = app.Main();
        ui::Grid& grid = w.VSFlexGrid1;
        if (GuardsNormCell(grid, grid.Row(), grid.Col())) return;
        std::int32_t row1 = 0, col1 = 0, row2 = 0, col2 = 0;
        GetSelection1(app, row1, col1, row2, col2);
        // A range of several columns is cut back to FeeClassText, in the stored selection too, so
        // the columns to its right survive. If it starts beyond FeeClassText, the inner loop has
        // nothing to visit. A single selected column is emptied wherever it lies.
        if (col1 != col2 && col2 > FeeClassText) {
            col2 = FeeClassText;
            w.SheetSelection.Col2 = static_cast<std::int16_t>(col2);
        }
        // The head row holds the column captions, never data.
        for (int row = std::max(row1, 1); row <= row2; ++row) {
            for (int col = col1; col <= col2; ++col) {
                grid.SetText(row, col, "");
                if (col == NormNo) EmptyNormData(app, row);
                if (col == Quantity) RemoveQuantityMarks(grid, row);
            }
        }
        // One refresh after both loops is enough, and it is needed only when the cleared range
        // includes the Quantity column.
        if (col1 <= Quantity && Quantity <= col2) calc::Subsxjss(app);
        app.State().identity.ProjectModified = 1;
    });
}

void BindClipboardCommands(QfroadApp& app) {
    CommandTable& commands = app.Commands();
    // The bound handlers keep a reference to app and run later, so app must outlive the bindings.
    commands.Bind(Command::fuzhi_Click, [&app] { fuzhi_Click(app); });
    commands.Bind(Command::jianq_Click, [&app] { jianq_Click(app); });
    commands.Bind(Command::niant_Click, [&app] { niant_Click(app); });
    commands.Bind(Command::shch_Click, [&app] { shch_Click(app); });
    // The pop-up menu's 剪切, 复制 and 粘贴 run these same commands; the mouse-up binds them.
}

}  // namespace sheet
