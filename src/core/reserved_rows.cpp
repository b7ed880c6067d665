#include "core/reserved_rows.h"

#include "base/number.h"
#include "core/mod_pub_var.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace core {
namespace {

const ReservedRowEntry* FindIn(std::span<const ReservedRowEntry> table, double id) {
    for (const ReservedRowEntry& entry : table)
        if (entry.rowId == id) return &entry;
    return nullptr;
}

int ColumnOf(ReservedNumber number) { return number == ReservedNumber::Level1 ? Level1No : Level2No; }

// Kinds 1, 2 and 3: the row's number stands alone in its column.
void WriteNumberAlone(ui::Grid& sheet, int row, const ReservedRowEntry& entry) {
    sheet.SetText(row, Level1No, entry.numberColumn == ReservedNumber::Level1 ? entry.number : std::string_view());
    sheet.SetText(row, Level2No, entry.numberColumn == ReservedNumber::Level2 ? entry.number : std::string_view());
    sheet.SetText(row, Level3No, "");
}

// Kinds 5 and 6: the number goes into its column and the others stay; a part row loses only its
// Level1No.
void WriteNumberBeside(ui::Grid& sheet, int row, const ReservedRowEntry& entry) {
    if (entry.numberColumn == ReservedNumber::None) {
        sheet.SetText(row, Level1No, "");
    } else {
        sheet.SetText(row, ColumnOf(entry.numberColumn), entry.number);
    }
}

void ColourByLevel(ui::Grid& sheet, int row, const DisplayOptions& display) {
    std::int32_t colour = 0;
    bool coloured = false;
    if (!sheet.Text(row, Level1No).empty()) {
        colour = display.Level1Color;
        coloured = true;
    }
    if (base::LenientNumber(sheet.Text(row, Level2No)) != 0) {
        colour = display.Level2Color;
        coloured = true;
    }
    if (base::LenientNumber(sheet.Text(row, Level3No)) != 0) {
        colour = display.Level3Color;
        coloured = true;
    }
    if (coloured) sheet.SetCellForeColor({row, 0, row, SheetColumnCount - 1}, static_cast<ui::Colour>(colour));
}

}  // namespace

std::span<const ReservedRowEntry> ReservedRows(std::int16_t projectKind, std::int16_t sheetStyle) {
    if (projectKind == BillOfQuantities && sheetStyle == FreeTableStyle) return {};
    return project_format::ReservedRowTable(projectKind);
}

const ReservedRowEntry* FindReservedRow(std::int16_t projectKind, std::int16_t sheetStyle, double id) {
    return FindIn(ReservedRows(projectKind, sheetStyle), id);
}

void Subrjbl(ui::Grid& sheet, const ModPubVar& state) {
    const std::int16_t kind = state.identity.ProjectKind;
    // Kind 3 by the bill table whether or not the sheet is a free table.
    const std::span<const ReservedRowEntry> table = project_format::ReservedRowTable(kind);
    const bool numbersBeside = kind == FeasibilityEstimate || kind == ProjectProposal;
    const bool writesUnit = kind != BillOfQuantities;
    ui::GridBatch batch(sheet);
    ui::trapSilently([&] {
        for (int row = 1; row < sheet.Rows(); ++row) {
            if (const ReservedRowEntry* entry = FindIn(table, base::LenientNumber(sheet.Text(row, RowId)))) {
                if (numbersBeside) {
                    WriteNumberBeside(sheet, row, *entry);
                } else {
                    WriteNumberAlone(sheet, row, *entry);
                }
                sheet.SetText(row, RowName, entry->name);
                if (writesUnit) sheet.SetText(row, RowUnit, entry->unit);
            }
            ColourByLevel(sheet, row, state.display);
        }
    });
}

void Subrjbl(QfroadApp& app) { Subrjbl(app.Main().VSFlexGrid1, app.State()); }

}  // namespace core
