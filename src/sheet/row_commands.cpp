#include "sheet/row_commands.h"

#include <optional>
#include <string>
#include <string_view>

#include "base/number.h"
#include "base/text.h"
#include "core/commands.h"
#include "core/frmsrkl.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/row_insert_delete.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/tree_view.h"
#include "ui/ui_services.h"

namespace sheet {

using namespace core;

namespace {

constexpr std::string_view kInsertManyInTree = "请转换到表格状态下插入多行。";
constexpr std::string_view kDuplicateInTree = "请转换到表格状态下复制行。";
constexpr std::string_view kInsertManyFailed = "在插入多行时出错，请再试试。";
constexpr std::string_view kDuplicateFailed = "在复制行时出错，请再试试。";

// The colours of a copied heading are fixed, whatever the display options say.
constexpr ui::Colour kCopiedLevel1Colour = 12582912;
constexpr ui::Colour kCopiedLevel2Colour = 32768;
constexpr ui::Colour kCopiedLevel3Colour = 16512;

bool TreeFormShown(const frmzhuct& w) { return w.TreeView4.Visible(); }

// The RowId as the guards read it: a 16-bit whole number, 0 for an empty or foreign cell.
std::int16_t GuardRowId(const ui::Grid& sheet, int row) {
    const double id = RowIdOf(sheet, row);
    if (!(id > -32768.5 && id < 32767.5)) return 0;
    return base::ToInt16(id);
}

// The copy's look: a norm row's colour and indent, then the colour of its heading level.
void LookOfCopy(QfroadApp& app, int source, int copy) {
    ModPubVar& state = app.State();
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const int last = sheet.Cols() - 1;
    if (IsNormRow(sheet, source)) {
        sheet.SetText(copy, RowName, state.identity.NormNameIndent + base::text::Trim(sheet.Text(source, RowName)));
        for (int col : {NormLibrary, OtherDirectRate, SiteRate, IndirectRate, NormUnitSize})
            sheet.SetText(copy, col, sheet.Text(source, col));
        sheet.SetCellAlignment({copy, RowName}, ui::AlignLeftCenter);
        sheet.SetCellForeColor({copy, RowName, copy, last}, static_cast<ui::Colour>(state.display.Level4Color));
        state.totals.ResourcesCollected = 0;
    }
    const std::int16_t kind = state.identity.ProjectKind;
    // A project proposal's headings are coloured as those of the other estimates; a bill of
    // quantities numbers its third level with any text.
    const bool billLevels = kind == BillOfQuantities;
    std::optional<ui::Colour> colour;
    if (!sheet.Text(copy, Level1No).empty()) colour = kCopiedLevel1Colour;
    if (base::LenientNumber(sheet.Text(copy, Level2No)) != 0) colour = kCopiedLevel2Colour;
    const bool level3 = billLevels ? !sheet.Text(copy, Level3No).empty()
                                   : base::LenientNumber(sheet.Text(copy, Level3No)) != 0;
    if (level3) colour = kCopiedLevel3Colour;
    if (!colour) return;
    sheet.SetCellAlignment({copy, RowName}, ui::AlignLeftCenter);
    sheet.SetCellForeColor({copy, 0, copy, last}, *colour);
}

void ExchangeWithNeighbour(QfroadApp& app, int step) {
    ui::trapSilently(app.Ui(), [&] {
        ui::Grid& sheet = app.Main().VSFlexGrid1;
        const int a = sheet.Row();
        const int b = a + step;
        if (a < sheet.FixedRows() || b < sheet.FixedRows() || b >= sheet.Rows()) return;
        // Moving a row past its neighbour exchanges the two, each with everything it carries.
        sheet.MoveRow(a, b);
        app.State().identity.ProjectModified = 1;
    });
}

}  // namespace

bool RefusesDuplicate(std::int16_t kind, std::int16_t style, std::int16_t id) {
    switch (kind) {
        case Budget:
        case Estimate: return id >= 1 && id <= 32;
        case FeasibilityEstimate: return id >= 1 && id <= 31;
        case ProjectProposal: return id >= 1 && id <= 27;
        case BillOfQuantities: return style != FreeTableStyle && id >= 8 && id <= 16;
        default: return false;
    }
}

void chrdh_Click(QfroadApp& app) {
    ModPubVar& state = app.State();
    frmzhuct& w = app.Main();
    ui::trap(app.Ui(), kInsertManyFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        if (TreeFormShown(w)) {
            app.Ui().Inform(kInsertManyInTree);
            return;
        }
        state.buffers.PromptMode = kPromptRowsToInsert;
        {
            frmsrkl prompt(app);
            app.Ui().ShowModal(prompt, &w);
            prompt.UnloadForm();
        }
        const std::int16_t count = base::ToInt16(base::LenientNumber(state.buffers.PromptAnswer));
        // One row is the business of 插入行.
        if (count < 2) return;
        // The current row stays, so the rows form one block below it. A refusal would repeat for
        // every further run.
        for (int i = 0; i < count; ++i)
            if (!Chrh(app)) break;
        state.identity.ProjectModified = 1;
    });
}

void fzhih_Click(QfroadApp& app) {
    ModPubVar& state = app.State();
    frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    ui::trap(app.Ui(), kDuplicateFailed, [&] {
        if (TreeFormShown(w)) {
            app.Ui().Inform(kDuplicateInTree);
            return;
        }
        const int source = sheet.Row();
        state.identity.CurrentRow = source;
        if (source < sheet.FixedRows()) return;
        if (RefusesDuplicate(state.identity.ProjectKind, state.identity.SheetStyle, GuardRowId(sheet, source))) return;
        if (!Chrh(app)) return;
        state.identity.ProjectModified = 1;
        const int copy = source + 1;
        for (int col = 0; col < sheet.Cols(); ++col) {
            if (col == SerialNo || col == RowId) continue;
            sheet.SetText(copy, col, base::text::Trim(sheet.Text(source, col)));
        }
        LookOfCopy(app, source, copy);
    });
}

void cddesy_Click(QfroadApp& app) { ExchangeWithNeighbour(app, -1); }
void cddexy_Click(QfroadApp& app) { ExchangeWithNeighbour(app, +1); }

void BindRowCommandMenus(QfroadApp& app) {
    CommandTable& commands = app.Commands();
    commands.Bind(Command::chrdh_Click, [&app] { chrdh_Click(app); });
    commands.Bind(Command::fzhih_Click, [&app] { fzhih_Click(app); });
    commands.Bind(Command::cddesy_Click, [&app] { cddesy_Click(app); });
    commands.Bind(Command::cddexy_Click, [&app] { cddexy_Click(app); });
}

}  // namespace sheet
