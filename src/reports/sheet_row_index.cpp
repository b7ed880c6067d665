/*
 * Finds sheet rows by id, by item text or by section text through maps filled in one pass over the
 * sheet. A lookup first rebuilds the maps if the grid or its row count differs, then compares a
 * hit with the live cells and rebuilds once if they no longer agree. Row 0 is not indexed, so the
 * single-row lookups return 0 for no match.
 */
#include "reports/sheet_row_index.h"

#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace reports {

namespace {

// A RowId as the key of the index: its value when it reads as a whole number, else no key.
bool IdKey(const std::string& text, std::int64_t& key) {
    const double v = base::LenientNumber(text);
    // The 1e15 limit stays inside the range where a double holds whole numbers exactly, so the
    // cast loses nothing; 12.5 gets no key.
    if (!std::isfinite(v) || v != std::floor(v) || std::fabs(v) > 1e15) return false;
    key = static_cast<std::int64_t>(v);
    return true;
}

}  // namespace

std::string SheetRowIndex::ItemText(const ui::Grid& sheet, int row) {
    return sheet.Text(row, core::RowName) + "  /" + sheet.Text(row, core::RowId);
}

std::string SheetRowIndex::SectionText(const ui::Grid& sheet, int row) {
    // Unlike ItemText, the name is trimmed and the id goes through a number, so keys of the two
    // kinds are not interchangeable.
    return base::text::Trim(sheet.Text(row, core::RowName)) + "  /" +
           base::ZeroPointNumber(base::LenientNumber(sheet.Text(row, core::RowId)));
}

void SheetRowIndex::Build(const ui::Grid& sheet) {
    sheet_ = &sheet;
    rows_ = sheet.Rows();
    byId_.clear();
    byText_.clear();
    // The section map is only marked stale here and is filled when a section is next looked up.
    sectionsBuilt_ = false;
    bySection_.clear();
    for (int row = 1; row < rows_; ++row) {
        std::int64_t key = 0;
        // try_emplace keeps the first row when an id occurs twice; the text map does the same.
        if (IdKey(sheet.Text(row, core::RowId), key)) byId_.try_emplace(key, row);
        byText_.try_emplace(ItemText(sheet, row), row);
    }
}

void SheetRowIndex::Refresh(const ui::Grid& sheet) {
    if (sheet_ != &sheet || rows_ != sheet.Rows()) Build(sheet);
}

int SheetRowIndex::RowOfId(const ui::Grid& sheet, std::int32_t rowId) {
    Refresh(sheet);
    const auto found = byId_.find(rowId);
    if (found == byId_.end()) return 0;
    if (base::LenientNumber(sheet.Text(found->second, core::RowId)) == rowId) return found->second;
    // The cell was edited since the build. Build clears the map, which invalidates the iterator,
    // hence the second search.
    Build(sheet);
    const auto again = byId_.find(rowId);
    return again == byId_.end() ? 0 : again->second;
}

int SheetRowIndex::RowOfItemText(const ui::Grid& sheet, std::string_view text) {
    Refresh(sheet);
    const auto found = byText_.find(std::string(text));
    if (found == byText_.end()) return 0;
    if (ItemText(sheet, found->second) == text) return found->second;
    Build(sheet);
    const auto again = byText_.find(std::string(text));
    return again == byText_.end() ? 0 : again->second;
}

// The result refers into the map, so a later lookup that rebuilds invalidates it; copy the rows to
// keep them.
const std::vector<int>& SheetRowIndex::RowsOfSectionText(const ui::Grid& sheet, std::string_view text) {
    static const std::vector<int> kNone;
    Refresh(sheet);
    const std::string key = base::text::Trim(text);
    // The second pass works on freshly built maps, so its result is returned without another
    // rebuild.
    for (int pass = 0; pass < 2; ++pass) {
        if (!sectionsBuilt_) {
            for (int row = 1; row < rows_; ++row) bySection_[SectionText(sheet, row)].push_back(row);
            sectionsBuilt_ = true;
        }
        const auto found = bySection_.find(key);
        if (found == bySection_.end()) return kNone;
        bool current = true;
        // One changed row makes the whole list stale, so every row is compared.
        for (int row : found->second) current = current && SectionText(sheet, row) == key;
        if (current || pass == 1) return found->second;
        Build(sheet);
    }
    return kNone;
}

}  // namespace reports
