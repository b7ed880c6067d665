// The references of the project module window: the chosen module row with the rows under it
// (SubHyy), and the norm rows of the module headings copied under the empty sheet headings of the
// same key (the automatic reference and SubZDyy). Every copy is a new row through Chrh, so it gets a
// new RowId; the module grid is only read.
#include <cmath>
#include <unordered_map>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "project/frmdkxmmk.h"
#include "sheet/row_insert_delete.h"
#include "ui/trap.h"

namespace project {

namespace {

namespace text = base::text;
using namespace core;

constexpr double kFirstNormCode = 1000000;

bool Filled(const ui::Grid& grid, int row, int col) { return !text::Trim(grid.Text(row, col)).empty(); }
bool IsNorm(const ui::Grid& grid, int row) { return base::LenientNumber(grid.Text(row, 4)) >= kFirstNormCode; }

// 1, 2 or 3 by the deepest filled number column, 0 without numbers. The sheet and the module grid
// share the first five columns' meaning.
int LevelOf(const ui::Grid& grid, int row) {
    int level = 0;
    if (Filled(grid, row, 0)) level = 1;
    if (Filled(grid, row, 1)) level = 2;
    if (Filled(grid, row, 2)) level = 3;
    return level;
}

bool Ticked(const ui::Grid& grid, int row, int col) { return grid.CellChecked(row, col) == ui::CellCheck::Checked; }

// The reserved-row test of the walk: the module row's RowId and the sheet's current row's.
bool ReservedForReference(std::int16_t kind, double moduleId, double currentId) {
    if (kind == BillOfQuantities)
        return moduleId == 0 || (moduleId >= 8 && moduleId <= 16) || (currentId >= 8 && currentId <= 16);
    return moduleId < 32 || (currentId <= 32 && currentId != 1);
}

// What the automatic reference needs of every row of a grid, built in one pass: its key (the name,
// or the parent number for level 3, then the numbers and the name; letters in small case, so that
// keys compare without case), its level and whether it is a norm row.
struct RowKeys {
    std::vector<std::string> keys;
    std::vector<int> levels;
    std::vector<bool> norms;
};

RowKeys KeysOf(const ui::Grid& grid, AutoReferenceKey kind) {
    const auto rows = static_cast<std::size_t>(grid.Rows());
    RowKeys result{std::vector<std::string>(rows), std::vector<int>(rows), std::vector<bool>(rows)};
    std::string parent;
    for (int r = 1; r < grid.Rows(); ++r) {
        const auto i = static_cast<std::size_t>(r);
        std::string t[4];
        for (int col = 0; col <= 3; ++col) t[col] = text::Trim(grid.Text(r, col));
        const int level = !t[2].empty() ? 3 : !t[1].empty() ? 2 : !t[0].empty() ? 1 : 0;
        const bool norm = IsNorm(grid, r);
        if (kind == AutoReferenceKey::ByNumbersAndName && !t[1].empty() && base::LenientNumber(t[1]) >= 100) parent = t[1];
        std::string key;
        if (kind == AutoReferenceKey::ByName) {
            key = std::move(t[3]);
        } else {
            if (level == 3 && !norm) key = parent;
            for (const std::string& part : t) key += part;
        }
        for (char& c : key)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        result.keys[i] = std::move(key);
        result.levels[i] = level;
        result.norms[i] = norm;
    }
    return result;
}

}  // namespace

bool frmdkxmmk::CopyRow(int j, bool normOnly) {
    ModPubVar& state = app_.State();
    ui::Grid& sheet = app_.Main().VSFlexGrid1;
    const ui::Grid& grid = VSFlexGrid1;
    const int before = sheet.Rows();
    sheet::Chrh(app_);
    if (sheet.Rows() == before) return false;
    // From the first copy on the project has changed and its new norm rows need their records.
    state.identity.ProjectModified = 1;
    state.totals.ResourcesCollected = 0;
    const int r = state.identity.CurrentRow + 1;
    const bool norm = IsNorm(grid, j);
    for (int col = Level1No; col <= Level3No; ++col)
        sheet.SetText(r, col, normOnly ? std::string() : text::Trim(grid.Text(j, col)));
    const std::string name = text::Trim(grid.Text(j, MName));
    sheet.SetText(r, RowName, norm ? state.identity.NormNameIndent + name : name);
    sheet.SetText(r, NormNo, grid.Text(j, MNormNo));
    sheet.SetText(r, RowUnit, grid.Text(j, MUnit));
    if (Check1.Value() == ui::CheckBox::Checked) {
        sheet.SetText(r, Quantity, grid.Text(j, MQuantity));
        const std::string& formula = grid.Text(j, MFormula);
        const bool withReferences = !text::Trim(formula).empty() && formula.find('[') != std::string::npos;
        if (!withReferences || Ticked(grid, j, MFormula)) sheet.SetText(r, QuantityFormula, formula);
    }
    if (Check2.Value() == ui::CheckBox::Checked) {
        sheet.SetText(r, FeeClassText, grid.Text(j, MFeeClass));
        const int k = static_cast<int>(std::nearbyint(base::LenientNumber(grid.Text(j, MFeeClass))));
        const int columns[] = {OtherDirectRate, SiteRate, IndirectRate};
        for (int i = 0; i < 3; ++i) {
            const double rate = state.rates.CompositeRates(k, i + 1);
            if (rate != 0) sheet.SetText(r, columns[i], base::ShortNumber(rate));
        }
    }
    sheet.SetText(r, NormLibrary, grid.Text(j, MLibrary));
    sheet.SetText(r, NormUnitSize, grid.Text(j, MUnitSize));
    if (Check3.Value() == ui::CheckBox::Checked) {
        sheet.SetText(r, AdjustState, grid.Text(j, MAdjustState));
        sheet.SetText(r, AdjustNote, grid.Text(j, MAdjustNote));
        sheet.SetText(r, SubstitutionRecord, grid.Text(j, MSubstitution));
        sheet.SetText(r, CombinationRecord, grid.Text(j, MCombination));
        sheet.SetText(r, NormDataRecord, grid.Text(j, MNormData));
    }
    const DisplayOptions& d = state.display;
    const auto look = [&](std::int32_t colour, std::int16_t align) {
        sheet.SetCellAlignment(ui::CellRange(r, RowName), static_cast<ui::Alignment>(align));
        sheet.SetCellForeColor(ui::CellRange(r, 0, r, sheet.Cols() - 1), static_cast<ui::Colour>(colour));
    };
    if (!normOnly) {
        if (Filled(grid, j, 0)) look(d.Level1Color, d.Level1Align);
        if (Filled(grid, j, 1)) look(d.Level2Color, d.Level2Align);
        if (Filled(grid, j, 2)) look(d.Level3Color, d.Level3Align);
    }
    if (normOnly || norm) look(d.Level4Color, d.Level4Align);
    sheet.SetRow(r);
    return true;
}

void frmdkxmmk::SubHyy() {
    ModPubVar& state = app_.State();
    ui::Grid& sheet = app_.Main().VSFlexGrid1;
    const ui::Grid& grid = VSFlexGrid1;
    try {
        state.identity.CurrentRow = sheet.Row();
        const int chosen = grid.Row();
        int level = LevelOf(grid, chosen);
        if (IsNorm(grid, chosen)) level = 4;
        const std::int16_t kind = state.identity.ProjectKind;
        const int last = grid.Rows() - 1;
        for (int j = chosen + StartOffset; j <= last; ++j) {
            const bool taken = !IsNorm(grid, j) || Ticked(grid, j, MName);
            if (taken) {
                const double moduleId = base::LenientNumber(grid.Text(j, MRowId));
                const int current = state.identity.CurrentRow;
                if (ReservedForReference(kind, moduleId, RowIdOf(sheet, current))) {
                    if (moduleId == RowIdOf(sheet, current)) {
                        sheet.SetText(current, AdjustState, grid.Text(j, MAdjustState));
                        sheet.SetText(current, AdjustNote, grid.Text(j, MAdjustNote));
                        sheet.SetText(current, NormDataRecord, grid.Text(j, MNormData));
                    }
                    break;
                }
                if (!(kind == BillOfQuantities && Filled(grid, j, 0))) {
                    // The sheet took no row: nothing is written, the reference ends.
                    if (!CopyRow(j, false)) return;
                }
            }
            if (level == 4 || j == last) break;
            const int next = j + 1;
            if (level == 1 && Filled(grid, next, 0)) break;
            if (level == 2 && (Filled(grid, next, 0) || Filled(grid, next, 1))) break;
            if (level == 3 && (Filled(grid, next, 0) || Filled(grid, next, 1) || Filled(grid, next, 2))) break;
        }
        SetCaption(std::string(kReferencedCaption));
        state.totals.ResourcesCollected = 0;
        state.identity.ProjectModified = 1;
    } catch (const std::exception& failure) {
        ui::ShowTrappedFailure(app_.Ui(), kReferenceFailed, ui::MsgIcon::Information, ui::kTitleProblem, failure);
    }
}

void frmdkxmmk::menumhzdyy_Click() { AutoReference(AutoReferenceKey::ByName); }
void frmdkxmmk::menujqzdyy_Click() { AutoReference(AutoReferenceKey::ByNumbersAndName); }

void frmdkxmmk::AutoReference(AutoReferenceKey keyKind) {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& sheet = app_.Main().VSFlexGrid1;
        ui::Grid& grid = VSFlexGrid1;
        // Rows are only ever inserted below the row being filled, so the keys of the rows still to
        // be visited (all above it) stay where they were built.
        const RowKeys sheetRows = KeysOf(sheet, keyKind);
        const RowKeys module = KeysOf(grid, keyKind);
        std::unordered_map<std::string, std::vector<int>> moduleRows;
        moduleRows.reserve(static_cast<std::size_t>(grid.Rows()));
        for (int r = 1; r < grid.Rows(); ++r) moduleRows[module.keys[static_cast<std::size_t>(r)]].push_back(r);

        const int last = static_cast<int>(sheetRows.keys.size()) - 1;
        for (int i = last; i >= 1; --i) {
            const auto at = static_cast<std::size_t>(i);
            const int level = sheetRows.levels[at];
            if ((level != 2 && level != 3) || sheetRows.norms[at] || RowIdOf(sheet, i) < 50) continue;
            // The sheet's last row has nothing under it: it counts as empty.
            if (i < last && (sheetRows.norms[at + 1] || sheetRows.levels[at + 1] > level)) continue;
            const auto found = moduleRows.find(sheetRows.keys[at]);
            if (found == moduleRows.end()) continue;
            for (const int m : found->second) {
                sheet.SetRow(i);
                grid.SetRow(m);
                // A module heading on the grid's last row has no norm rows under it.
                if (m + 1 < grid.Rows() && module.norms[static_cast<std::size_t>(m) + 1]) {
                    StartOffset = 1;
                    SubZDyy();
                    break;
                }
            }
        }
    });
}

void frmdkxmmk::SubZDyy() {
    ModPubVar& state = app_.State();
    ui::Grid& sheet = app_.Main().VSFlexGrid1;
    const ui::Grid& grid = VSFlexGrid1;
    try {
        state.identity.CurrentRow = sheet.Row();
        for (int j = grid.Row() + StartOffset; j < grid.Rows(); ++j) {
            if (!IsNorm(grid, j)) break;
            if (!Ticked(grid, j, MName)) continue;
            // Refused: this match ends without its end marks.
            if (!CopyRow(j, true)) return;
        }
        SetCaption(std::string(kReferencedCaption));
        state.totals.ResourcesCollected = 0;
        state.identity.ProjectModified = 1;
    } catch (const std::exception& failure) {
        ui::ShowTrappedFailure(app_.Ui(), kReferenceFailed, ui::MsgIcon::Information, ui::kTitleProblem, failure);
    }
}

}  // namespace project
