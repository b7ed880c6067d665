#include "reports/item_entries.h"

#include <cmath>
#include <cstdint>

#include "base/number.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "ui/controls.h"
#include "ui/grid.h"

namespace reports {

namespace {

constexpr double kNormCodeFloor = 1000000;
constexpr const char* kUnitPriceMark = "DJ";

bool Numbered(const ui::Grid& sheet, int row) {
    return !sheet.Text(row, core::Level1No).empty() || !sheet.Text(row, core::Level2No).empty() ||
           !sheet.Text(row, core::Level3No).empty();
}

}  // namespace

std::string AnalysisItemEntry(const ui::Grid& sheet, int row) {
    return sheet.Text(row, core::Level1No) + sheet.Text(row, core::Level2No) + sheet.Text(row, core::Level3No) +
           "    " + sheet.Text(row, core::RowName) + "    /" + sheet.Text(row, core::RowId);
}

// Row i gives the entry of row i − 1; i starts at 2, since the row above row 1 is the head row,
// whose heads would make an entry that names no item.
std::vector<std::string> ScanAnalysisItems(const ui::Grid& sheet, UnitPriceItems unitPriceItems) {
    std::vector<std::string> entries;
    for (int i = 2; i < sheet.Rows(); ++i) {
        if (!(base::LenientNumber(sheet.Text(i, core::NormNo)) >= kNormCodeFloor)) continue;
        if (unitPriceItems == UnitPriceItems::Skipped && sheet.Text(i - 1, core::AdjustState) == kUnitPriceMark)
            continue;
        if (Numbered(sheet, i - 1)) entries.push_back(AnalysisItemEntry(sheet, i - 1));
    }
    return entries;
}

void FillItemPicker(ui::ComboBox& picker, const ui::Grid& sheet, UnitPriceItems unitPriceItems) {
    picker.Clear();
    for (std::string& entry : ScanAnalysisItems(sheet, unitPriceItems)) picker.AddItem(std::move(entry));
}

// The RowId at the entry's end finds the one candidate at once (every sheet of a print run is
// looked up so); a text that is no entry of its row is searched row by row.
int FindItemRow(frmdywj& window, const std::string& entry) {
    const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
    const std::size_t mark = entry.rfind('/');
    if (mark != std::string::npos) {
        const double id = base::LenientNumber(std::string_view(entry).substr(mark + 1));
        if (std::isfinite(id) && id == std::floor(id) && std::fabs(id) < 2e9) {
            const int row = window.SheetRows().RowOfId(sheet, static_cast<std::int32_t>(id));
            // The first row of that RowId: no row above it can carry the same entry.
            if (row > 0 && AnalysisItemEntry(sheet, row) == entry) return row;
        }
    }
    for (int row = 1; row < sheet.Rows(); ++row)
        if (AnalysisItemEntry(sheet, row) == entry) return row;
    return 0;
}

int PickedSheet(const ui::ComboBox& picker) {
    // Setting the text has found its entry already (the entries are told apart by their RowIds).
    const int index = picker.ListIndex();
    if (index >= 0 && picker.List(index) == picker.Text()) return index + 1;
    const int found = picker.FindItem(picker.Text());
    return found >= 0 ? found + 1 : 1;
}

void ShowFirstEntry(ui::ComboBox& picker) {
    const std::string first = picker.ListCount() > 0 ? picker.List(0) : std::string();
    if (picker.Text() == first) {
        picker.Change.Fire();
    } else {
        picker.SetText(first);
    }
}

}  // namespace reports
