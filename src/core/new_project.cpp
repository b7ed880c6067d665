#include "core/new_project.h"

#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/reserved_rows.h"
#include "core/save_question.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "core/state_reset.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace core {

namespace {

// The rows the sheet gets before the new project is built into it.
constexpr int kPreparedRows = 35;
// A new free table: the head row and 19 empty rows.
constexpr int kFreeTableRows = 20;
// The catalogue codes whose entries a new project restores (the machines end below 1000).
constexpr int kLastRestoredResource = 999;
// The bill of quantities numbers its chapter rows 1 to 7 with the ids 31 to 37.
constexpr int kBillChapterRows = 7;
constexpr int kBillChapterIdOffset = 30;

// Names, units and base prices that the previous project changed go back to the catalogue's;
// supplementary resources (a negative flag) keep what the reset reloaded, and a resource whose
// catalogue name is blank keeps its current name.
void RestoreCatalogue(ResourceCatalogue& catalogue) {
    for (int code = 1; code <= kLastRestoredResource; ++code) {
        if (catalogue.ResourceFlag(code) < 0) continue;
        if (!base::text::Trim(catalogue.CatalogueNames(code)).empty())
            catalogue.ResourceName(code) = catalogue.CatalogueNames(code);
        catalogue.ResourceUnit(code) = catalogue.CatalogueUnits(code);
        catalogue.BasePrice(code) = catalogue.CataloguePrices(code);
    }
}

void WriteReservedIds(ui::Grid& sheet, std::int16_t kind) {
    for (int row = 1; row < sheet.Rows(); ++row) {
        const int id = kind == BillOfQuantities && row <= kBillChapterRows ? row + kBillChapterIdOffset : row;
        sheet.SetText(row, RowId, std::to_string(id));
    }
}

// Heading rows take the colour and alignment of their level (the deepest wins); part rows, with no
// number at all, have their names aligned left.
void ColourAndAlignRows(ui::Grid& sheet, const DisplayOptions& display) {
    for (int row = 1; row < sheet.Rows(); ++row) {
        const bool level1 = !sheet.Text(row, Level1No).empty();
        const bool level2 = base::LenientNumber(sheet.Text(row, Level2No)) != 0;
        const bool level3 = !sheet.Text(row, Level3No).empty();
        const ui::CellRange wholeRow{row, 0, row, SheetColumnCount - 1};
        if (level1) {
            sheet.SetCellForeColor(wholeRow, static_cast<ui::Colour>(display.Level1Color));
            sheet.SetCellAlignment({row, RowName}, static_cast<ui::Alignment>(display.Level1Align));
        }
        if (level2) {
            sheet.SetCellForeColor(wholeRow, static_cast<ui::Colour>(display.Level2Color));
            sheet.SetCellAlignment({row, RowName}, static_cast<ui::Alignment>(display.Level2Align));
        }
        if (level3) {
            sheet.SetCellForeColor(wholeRow, static_cast<ui::Colour>(display.Level3Color));
            sheet.SetCellAlignment({row, RowName}, static_cast<ui::Alignment>(display.Level3Align));
        }
        if (sheet.Text(row, Level1No).empty() && sheet.Text(row, Level2No).empty() && sheet.Text(row, Level3No).empty())
            sheet.SetCellAlignment({row, RowName}, ui::AlignLeftCenter);
    }
}

void BuildFreeTable(QfroadApp& app) {
    ModPubVar& state = app.State();
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    state.identity.ProjectKind = BillOfQuantities;
    sheet.SetRows(kPreparedRows);
    Qdxjwj(app);
    state.identity.SheetStyle = FreeTableStyle;  // after the reset, which sets it to 0
    sheet.Clear();
    sheet.SetRows(kFreeTableRows);
    Qdsbgsz(app);
    ui::GridBatch batch(sheet);
    for (int row = 1; row < kFreeTableRows; ++row) {
        sheet.SetRowHeight(row, state.identity.DataRowHeight);
        sheet.SetText(row, RowId, std::to_string(FreeTableRowId(row)));
    }
}

void BuildProjectOfKind(QfroadApp& app, std::int16_t kind) {
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    app.State().identity.ProjectKind = kind;
    sheet.SetRows(kPreparedRows);
    sheet.Clear();
    Qdxjwj(app);
    Qdsbgsz(app);
}

}  // namespace

int NewSheetRows(std::int16_t projectKind) {
    switch (projectKind) {
        case Budget:
        case Estimate:
            return 33;
        case FeasibilityEstimate:
            return 32;
        case ProjectProposal:
            return 28;
        case BillOfQuantities:
            return 17;
        default:
            throw base::Failure("no project kind " + std::to_string(projectKind));
    }
}

std::int16_t NewProjectKindOfItem(int index) {
    constexpr std::int16_t kKinds[] = {Budget, Estimate, BillOfQuantities, FreeTableStyle, FeasibilityEstimate,
                                       ProjectProposal};
    if (index >= 1 && index <= 6) return kKinds[index - 1];
    return BillOfQuantities;
}

void Menuxjwj_Click(QfroadApp& app, int index) {
    ui::trap(app.Ui(), kNewProjectFailedMessage, [&] {
        app.State().identity.NewProjectKind = NewProjectKindOfItem(index);
        Xjzjxm(app);
    });
}

void Xjzjxm(QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        if (!AskToSaveModifiedProject(app)) return;
        ProjectIdentity& identity = app.State().identity;
        frmzhuct& w = app.Main();
        identity.ProjectLoaded = 1;
        identity.ProjectFilePath.clear();
        w.SetCaption(std::string(kProgramCaption));
        if (w.Menu("menuxsjdxs").Checked()) app.Commands().Run(Command::menuxsjdxs_Click);
        if (identity.NewProjectKind == FreeTableStyle) {
            BuildFreeTable(app);
        } else {
            BuildProjectOfKind(app, identity.NewProjectKind);
        }
    });
}

void Qdxjwj(QfroadApp& app) {
    ModPubVar& state = app.State();
    frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    ui::trap(app.Ui(), kNewSheetFailedMessage, [&] {
        Cxcsh(state, app.ProgramFolder(), app.Ui(), w.StateResetControls());
        RestoreCatalogue(state.catalogue);
        ui::GridBatch batch(sheet);
        if (sheet.Rows() > 1) sheet.SetCellChecked({1, 0, sheet.Rows() - 1, sheet.Cols() - 1}, ui::CellCheck::None);
        const std::int16_t kind = state.identity.ProjectKind;
        sheet.SetRows(NewSheetRows(kind));
        WriteReservedIds(sheet, kind);
        Subrjbl(sheet, state);
        ColourAndAlignRows(sheet, state.display);
        w.SetCaption(std::string(kNewProjectCaption));
        state.identity.SheetBuilt = 1;
        sheet.SetRow(1);
        sheet.SetCol(1);
        sheet.SetTopRow(1);
        // The first scrolled column, so that 项号 or 章号 shows on a narrow window.
        sheet.SetLeftCol(sheet.FixedCols());
    });
}

void cdfhysmc_Click(QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        if (!app.Ui().AskYesNo(kRestoreNamesQuestion, ui::Warning, ui::kTitleProblem)) return;
        Subrjbl(app);
        app.State().identity.ProjectModified = 1;
    });
}

void BindNewProjectCommands(QfroadApp& app) {
    CommandTable& commands = app.Commands();
    commands.Bind(Command::Menuxjwj_Click, [&app](int index) { Menuxjwj_Click(app, index); });
    commands.Bind(Command::Xjzjxm, [&app] { Xjzjxm(app); });
    commands.Bind(Command::Qdxjwj, [&app] { Qdxjwj(app); });
    commands.Bind(Command::Qdsbgsz, [&app] { Qdsbgsz(app); });
    commands.Bind(Command::cdfhysmc_Click, [&app] { cdfhysmc_Click(app); });
}

}  // namespace core
