/*
 * Turns the text of sheet rows into numbers and flags that later passes can test without parsing
 * again. Read does this for one row; the plain constructor calls it for every row, while the
 * Unread one leaves that to the caller, who must read a row before asking for its facts. The row
 * storage is taken from a kept buffer and handed back on destruction.
 */
#include "calc/row_facts.h"

#include <string>
#include <string_view>

#include "base/number.h"
#include "calc/kept_buffer.h"
#include "calc/row_cells.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace calc {

namespace {

// The text without its leading and trailing blanks, as Trim gives it, without a copy.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

SheetRowFacts::SheetRowFacts(const ui::Grid& sheet) : SheetRowFacts(sheet, Unread{}) {
    for (int r = 0; r < sheet.Rows(); ++r) Read(sheet, r);
}

SheetRowFacts::SheetRowFacts(const ui::Grid& sheet, Unread) {
    TakeKeptBuffer(rows_);
    rows_.resize(static_cast<std::size_t>(sheet.Rows()));
}

SheetRowFacts::~SheetRowFacts() { KeepBuffer(rows_); }

void SheetRowFacts::Read(const ui::Grid& sheet, int r) {
    RowFacts& row = rows_.at(static_cast<std::size_t>(r));
    const RowCells cells(sheet, r);
    row.normNo = base::LenientNumber(cells[core::NormNo]);
    row.rowId = base::LenientNumber(cells[core::RowId]);
    const std::string& adjust = cells[core::AdjustState];
    row.adjust = base::LenientNumber(adjust);
    row.unitPrice = Trimmed(adjust) == "DJ";
    // Relies on Level1No, Level2No and Level3No being neighbouring columns in that order.
    for (int level = 0; level < 3; ++level) {
        const std::string& text = cells[core::Level1No + level];
        row.filled[level] = !text.empty();
        row.written[level] = !Trimmed(text).empty();
    }
}

}  // namespace calc
