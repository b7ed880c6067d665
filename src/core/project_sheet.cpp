#include "core/project_sheet.h"

#include <span>
#include <string>
#include <string_view>

#include "base/counted_number.h"
#include "base/number.h"
#include "base/number_forms.h"
#include "core/reserved_rows.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace core {

namespace {

double NumberIn(const ui::Grid& sheet, int row, int col) { return base::LenientNumber(sheet.Text(row, col)); }

bool NumbersEmpty(const ui::Grid& sheet, int row) {
    return sheet.Text(row, Level1No).empty() && sheet.Text(row, Level2No).empty() && sheet.Text(row, Level3No).empty();
}

}  // namespace

int HeadingLevel(const ui::Grid& sheet, int row) {
    if (!sheet.Text(row, Level3No).empty()) return 3;
    if (!sheet.Text(row, Level2No).empty()) return 2;
    if (!sheet.Text(row, Level1No).empty()) return 1;
    return 0;
}

bool IsHeadingRow(const ui::Grid& sheet, int row) { return HeadingLevel(sheet, row) != 0; }

bool IsNormRow(const ui::Grid& sheet, int row) { return NumberIn(sheet, row, NormNo) >= kSmallestNormCode; }

bool IsResourceRow(const ui::Grid& sheet, int row) { return NumberIn(sheet, row, NormNo) == kResourceNormCode; }

bool IsUnitPriceRow(const ui::Grid& sheet, int row) { return sheet.Text(row, AdjustState) == "DJ"; }

bool IsReservedRow(const ui::Grid& sheet, int row, std::int16_t projectKind, std::int16_t sheetStyle) {
    return IsReservedRowId(projectKind, sheetStyle, RowIdOf(sheet, row));
}

bool IsPartRow(const ui::Grid& sheet, int row, std::int16_t projectKind, std::int16_t sheetStyle) {
    return IsReservedRow(sheet, row, projectKind, sheetStyle) && NumbersEmpty(sheet, row);
}

bool IsOtherCostRow(const ui::Grid& sheet, int row, std::int16_t projectKind, std::int16_t sheetStyle) {
    const double state = NumberIn(sheet, row, AdjustState);
    return (state == 8 || state == 9) && IsReservedRow(sheet, row, projectKind, sheetStyle);
}

bool IsInsuranceRow(const ui::Grid& sheet, int row) {
    const double state = NumberIn(sheet, row, AdjustState);
    return state == 8001 || state == 8002;
}

bool IsContingencyRow(const ui::Grid& sheet, int row, std::int16_t projectKind, std::int16_t sheetStyle) {
    return projectKind == BillOfQuantities && sheetStyle != FreeTableStyle && RowIdOf(sheet, row) == 15;
}

RowKind KindOfRow(const ui::Grid& sheet, int row, std::int16_t projectKind, std::int16_t sheetStyle) {
    if (row == 0) return RowKind::HeadRow;
    if (IsInsuranceRow(sheet, row)) return RowKind::InsuranceRow;
    if (IsContingencyRow(sheet, row, projectKind, sheetStyle)) return RowKind::ContingencyRow;
    if (IsOtherCostRow(sheet, row, projectKind, sheetStyle)) return RowKind::OtherCostRow;
    if (IsPartRow(sheet, row, projectKind, sheetStyle)) return RowKind::PartRow;
    if (IsResourceRow(sheet, row)) return RowKind::ResourceRow;
    if (IsNormRow(sheet, row)) return RowKind::NormRow;
    if (IsUnitPriceRow(sheet, row)) return RowKind::UnitPriceRow;
    if (IsHeadingRow(sheet, row)) return RowKind::HeadingRow;
    return RowKind::FreeRow;
}

bool IsFreeRow(const ui::Grid& sheet, int row, std::int16_t projectKind, std::int16_t sheetStyle) {
    // A reserved row is a part row without a number and a heading row with one, so it is never free.
    return KindOfRow(sheet, row, projectKind, sheetStyle) == RowKind::FreeRow;
}

double RowIdOf(const ui::Grid& sheet, int row) { return base::QuickLenientNumber(sheet.Text(row, RowId)); }

bool IsReservedRowId(std::int16_t projectKind, std::int16_t sheetStyle, double id) {
    return FindReservedRow(projectKind, sheetStyle, id) != nullptr;
}

std::int16_t NextUserRowId(const ui::Grid& sheet) {
    double largest = kFirstUserRowId - 1;
    // Each row's texts taken once, with no check of the cell's column for each of 20,000 rows.
    constexpr auto kIdColumn = static_cast<std::size_t>(RowId);
    const int rows = sheet.Rows();
    // A grid without the id column is refused by the cell's own check, as a cell read refuses it.
    if (rows > 1 && sheet.Cols() <= RowId) (void)sheet.Text(1, RowId);
    constexpr int kRowsAhead = 8;
    for (int row = 1; row < rows; ++row) {
        // Each row's texts lie apart in memory: a row's some way ahead are fetched while this one
        // is read, or the walk waits on memory row by row.
        if (row + kRowsAhead < rows) {
            const std::span<const std::string> ahead = sheet.RowTexts(row + kRowsAhead);
            if (kIdColumn < ahead.size()) __builtin_prefetch(ahead.data() + kIdColumn);
        }
        const std::span<const std::string> texts = sheet.RowTexts(row);
        const std::string_view idText = kIdColumn < texts.size() ? std::string_view(texts[kIdColumn]) : std::string_view();
        const double id = base::QuickLenientNumber(idText);
        if (id > largest) largest = id;
    }
    return base::ToInt16(largest + 1);
}

std::int16_t FreeTableRowId(int row) { return base::ToInt16(row + kFirstUserRowId - 1); }

void NumberSheetRows(ui::Grid& sheet) {
    // The numbers are counted up in their digits, with no string and no conversion a row; a row
    // holding its number already is only compared, and the rows whose number changed (every row
    // below an insert near the top) reach the view in one notice.
    base::CountedNumber serial(0);
    sheet.SetColumnTexts(SerialNo, 1, [&](int) {
        serial.CountUp();
        return serial.Text();
    });
}

}  // namespace core
