#include "sheet/row_block_copy.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/row_insert_delete.h"
#include "sheet/row_looks.h"
#include "sheet/selection.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace sheet {

using namespace core;

namespace {

constexpr std::string_view kBlockCopyInTree = "请转换到表格状态下进行行块复制。";
constexpr std::string_view kPresetRowInBlock = "选定的行中有本程序预设的行，不能进行块复制；\r\n请重新选定。";
constexpr std::string_view kBlockCopyFailed = "在进行行块复制时出错，请再试试。";
constexpr std::string_view kBlockCutInTree = "请转换到表格状态下进行行块剪切。";
constexpr std::string_view kPasteInTree = "请转换到表格状态下进行项目节粘贴。";
constexpr std::string_view kNotASection = "选定行不是项目节，不能进行项目节的粘贴。";
constexpr std::string_view kNotAChapter = "选定行不是章节或小节，不能进行项目节的粘贴。";

bool TreeFormShown(const frmzhuct& w) { return w.TreeView4.Visible(); }

enum class BlockCopy { Refused, Stored, Failed };

// The block copy; the cut needs to know whether the store now holds what it is about to delete.
BlockCopy CopyRowBlock(QfroadApp& app) {
    frmzhuct& w = app.Main();
    const ui::Grid& sheet = w.VSFlexGrid1;
    BlockCopy outcome = BlockCopy::Refused;
    const bool ran = ui::trap(app.Ui(), kBlockCopyFailed, [&] {
        if (TreeFormShown(w)) {
            app.Ui().Inform(kBlockCopyInTree);
            return;
        }
        w.List2.Clear();
        outcome = BlockCopy::Stored;
        GetSelection1(app);
        // Reserved rows carry ids up to 32 (16 in bills of quantities); a row without an id reads 0.
        const double presetLimit = app.State().identity.ProjectKind == BillOfQuantities ? 16 : 32;
        for (int row = w.SheetSelection.Row1; row <= w.SheetSelection.Row2; ++row) {
            if (RowIdOf(sheet, row) <= presetLimit) {
                app.Ui().Problem(kPresetRowInBlock);
                return;
            }
            base::ToInt16(w.List2.ListCount() + 1);
            w.List2.AddItem(StoredRowLine(sheet, row));
        }
    });
    return ran ? outcome : BlockCopy::Failed;
}

// The refusal of a start row by its RowId, with its message; empty when it is accepted.
std::string_view StartRowRefusal(const ModPubVar& state, double id) {
    const std::int16_t kind = state.identity.ProjectKind;
    if ((kind == Budget || kind == Estimate || kind == FeasibilityEstimate) && id > 1 && id <= 32) return kNotASection;
    if (kind == BillOfQuantities && state.identity.SheetStyle != FreeTableStyle && id >= 8 && id <= 16)
        return kNotAChapter;
    return {};
}

// Chrh below the grid's current row, or a Failure (which the insertion's trap shows) when no row
// can be added: the identifier is looked for first, so that Chrh never meets the limit itself and
// the user sees the one message of the insertion.
void InsertRowOrFail(QfroadApp& app) {
    NextUserRowId(app.Main().VSFlexGrid1);
    if (!Chrh(app)) throw base::Failure("the stored rows stop: no row can be inserted below this one");
}

// Whether a stored line stands for one of the ids 1 to 7, which a bill of quantities does not take.
bool HasLowRowId(SplitBuffers& split, const std::string& line) {
    split.SplitText[1] = line;
    SplitFileLine(split);
    const double id = base::LenientNumber(split.SplitFields[1 + RowId]);
    return id >= 1 && id <= 7;
}

// Writes the fields of a stored line into the row; RowId stays, an empty remark keeps the cell's.
void WriteStoredLine(ui::Grid& sheet, SplitBuffers& split, const std::string& line, int row) {
    split.SplitText[1] = line;
    SplitFileLine(split);
    for (int col = 0; col < SheetColumnCount; ++col) {
        if (col == RowId) continue;
        std::string text = split.SplitFields[1 + col];
        if (col == Remark) {
            if (!text.empty() && text.back() == '|') text.pop_back();
            if (text.empty()) continue;
        }
        sheet.SetText(row, col, text);
    }
}

}  // namespace

std::string StoredRowLine(const ui::Grid& sheet, int row) {
    std::string line;
    for (int col = 0; col < SheetColumnCount; ++col) {
        for (char c : sheet.Text(row, col))
            if (c != '|') line += c;
        line += '|';
    }
    return line;
}

void InsertStoredRows(QfroadApp& app, const ui::ListBox& store, std::string_view failureText) {
    ModPubVar& state = app.State();
    frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    ui::trap(app.Ui(), failureText, [&] {
        state.identity.CurrentRow = sheet.Row();
        const int start = state.identity.CurrentRow;
        if (TreeFormShown(w)) {
            app.Ui().Inform(kPasteInTree);
            return;
        }
        const std::string_view refusal = StartRowRefusal(state, RowIdOf(sheet, start));
        if (!refusal.empty()) {
            app.Ui().Problem(refusal);
            return;
        }
        const int count = base::ToInt16(store.ListCount());
        if (count == 0) return;

        const std::int16_t kind = state.identity.ProjectKind;
        const bool freeTable = kind == BillOfQuantities && state.identity.SheetStyle == FreeTableStyle;
        const bool bill = kind == BillOfQuantities && !freeTable;
        std::vector<int> filled;
        ui::GridBatch batch(sheet);
        if (kind == ProjectProposal) {
            // No place for stored rows is defined in a project proposal: the rows below only get
            // the looks of their level.
            for (int row = start + 1; row <= std::min(start + count, sheet.Rows() - 1); ++row) filled.push_back(row);
        } else {
            for (int next = 0; next < count; ++next) {
                InsertRowOrFail(app);
                const int current = state.identity.CurrentRow;
                int target = sheet.Text(current, RowName).empty() ? current : current + 1;
                // A free table keeps its empty last row below everything inserted.
                if (freeTable && target == sheet.Rows() - 1) InsertRowOrFail(app);
                if (bill && HasLowRowId(state.split, store.List(next))) {
                    if (++next >= count) break;
                }
                const std::int16_t targetRow = base::ToInt16(target);
                WriteStoredLine(sheet, state.split, store.List(next), target);
                filled.push_back(target);
                sheet.SetRow(target);
                state.identity.CurrentRow = targetRow;
            }
        }
        for (int row : filled) FormatRowByLevel(sheet, row, state);
        state.identity.ProjectModified = 1;
        state.totals.ResourcesCollected = 0;
    });
}

void Subhkfuz(QfroadApp& app) { CopyRowBlock(app); }

void Subhknt(QfroadApp& app) { InsertStoredRows(app, app.Main().List2, kBlockInsertFailed); }

void CutRowBlock(QfroadApp& app) {
    ModPubVar& state = app.State();
    frmzhuct& w = app.Main();
    if (TreeFormShown(w)) {
        app.Ui().Inform(kBlockCutInTree);
        return;
    }
    const BlockCopy copy = CopyRowBlock(app);
    state.identity.ProjectModified = 1;
    state.totals.ResourcesCollected = 0;
    if (copy != BlockCopy::Stored) return;
    // Only the rows now in the store go: from the top of the selection, whichever corner the
    // user started from, and no further than the copy went.
    const int stored = w.List2.ListCount();
    if (stored == 0) return;
    w.VSFlexGrid1.SetRow(w.SheetSelection.Row1);
    for (int i = 0; i < stored; ++i)
        if (!Shchh(app)) break;
}

void BindRowBlockCommands(QfroadApp& app) {
    CommandTable& commands = app.Commands();
    commands.Bind(Command::Subhkfuz, [&app] { Subhkfuz(app); });
    commands.Bind(Command::Subhknt, [&app] { Subhknt(app); });
    commands.Bind(Command::CutRowBlock, [&app] { CutRowBlock(app); });
}

}  // namespace sheet
