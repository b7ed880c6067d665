/*
 * Copies a heading row and the rows under it as text lines into List1 and inserts them again from
 * there. cdxmjfuz checks the current row, clears the list, stores the row and scans downward until
 * a heading, a blank row of a free table or the closing rows end the section. cdxmjnt only hands
 * the list to InsertStoredRows, so the copy has to come first.
 */
#include "sheet/section_copy.h"

#include <cstdint>

#include "base/number.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/row_block_copy.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace sheet {

using namespace core;

namespace {

constexpr std::string_view kNotASection = "选定行不是项目节，不能进行项目节的复制。";
constexpr std::string_view kNotAChapter = "选定行不是章节或小节，不能进行项目节的复制。";
constexpr std::string_view kSectionCopyFailed = "在复制项目节节点时出错，请再试试。";

// Columns 0 to 4 all empty.
bool IsBlankRow(const ui::Grid& sheet, int row) {
    for (int col = Level1No; col <= NormNo; ++col)
        if (!sheet.Text(row, col).empty()) return false;
    return true;
}

// A row that has a level number at the section's level or above.
bool EndsSection(const ui::Grid& sheet, int row, int level) {
    // At level 2 this looks at Level1No and Level2No, so a row with only a Level3No stays in the
    // section. The loop relies on the level columns lying side by side.
    for (int col = Level1No; col < Level1No + level; ++col)
        if (!sheet.Text(row, col).empty()) return true;
    return false;
}

}  // namespace

void cdxmjfuz(QfroadApp& app) {
    ModPubVar& state = app.State();
    frmzhuct& w = app.Main();
    const ui::Grid& sheet = w.VSFlexGrid1;
    ui::ListBox& store = w.List1;
    ui::trap(app.Ui(), kSectionCopyFailed, [&] {
        state.identity.CurrentRow = sheet.Row();
        const int current = state.identity.CurrentRow;
        const double id = RowIdOf(sheet, current);
        const std::int16_t kind = state.identity.ProjectKind;
        const bool freeTable = kind == BillOfQuantities && state.identity.SheetStyle == FreeTableStyle;
        int closingRows = 0;
        switch (kind) {
            case Budget:
            case Estimate:
            case FeasibilityEstimate:
                // Id 1 is not refused: the first row can head a section.
                if (id > 1 && id <= 32) {
                    app.Ui().Problem(kNotASection);
                    return;
                }
                closingRows = kind == FeasibilityEstimate ? 30 : 31;
                break;
            case BillOfQuantities:
                if (!freeTable && id >= 8 && id <= 16) {
                    app.Ui().Problem(kNotAChapter);
                    return;
                }
                closingRows = freeTable ? 0 : 9;
                break;
            default:
                // No section rule is defined for project proposals.
                return;
        }
        // Every refusal lies above this line, which is why a refused row keeps the old section. A
        // blank row of a free table does empty the store.
        store.Clear();
        if (freeTable && IsBlankRow(sheet, current)) return;
        store.AddItem(StoredRowLine(sheet, current));
        // In an estimate with Rows() at 100 the last data row is 99, so the scan ends at 99 - 31 =
        // 68.
        const int last = sheet.Rows() - 1 - closingRows;
        if (freeTable && current == sheet.Rows() - 1) return;
        // A norm row has no rows of its own, so the line already stored is the whole copy.
        if (IsNormRow(sheet, current)) return;
        const int level = HeadingLevel(sheet, current);
        if (level == 0) return;
        for (int row = current + 1; row <= last; ++row) {
            if (freeTable && IsBlankRow(sheet, row)) break;
            if (EndsSection(sheet, row, level)) break;
            // The result is not kept, so the conversion can matter only by failing on a count
            // beyond 16 bits; lines stored before that stay in the list.
            base::ToInt16(store.ListCount() + 1);
            store.AddItem(StoredRowLine(sheet, row));
        }
    });
}

void cdxmjnt(QfroadApp& app) { InsertStoredRows(app, app.Main().List1, kSectionInsertFailed); }

void BindSectionCommands(QfroadApp& app) {
    CommandTable& commands = app.Commands();
    commands.Bind(Command::cdxmjfuz, [&app] { cdxmjfuz(app); });
    commands.Bind(Command::cdxmjnt, [&app] { cdxmjnt(app); });
}

}  // namespace sheet
