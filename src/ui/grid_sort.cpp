// Sorting rows by the texts of their cells.
#include <algorithm>
#include <cctype>

#include "base/number.h"
#include "base/text.h"
#include "ui/generic_order.h"
#include "ui/grid_impl.h"

namespace ui {

namespace {

// Gives the ascending result even for the descending orders; SortRows turns it round with the help
// of Descending.
int CompareTexts(const std::string& a, const std::string& b, SortOrder order) {
    switch (order) {
        case SortOrder::GenericAscending:
        case SortOrder::GenericDescending: {
            // b is read only when a is a number: texts compare as texts whatever b is.
            const GenericSortCell x = GenericSortCellOf(a);
            return CompareGenericSortCells(x, x.isNumber ? GenericSortCellOf(b) : GenericSortCell{&b});
        }
        case SortOrder::NumericAscending:
        case SortOrder::NumericDescending: {
            double x = base::LenientNumber(a);
            double y = base::LenientNumber(b);
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        case SortOrder::StringNoCaseAscending:
        case SortOrder::StringNoCaseDescending: return base::text::CompareNoCase(a, b);
        // Plain string orders, and any order not named above, compare by bytes, so "B" comes
        // before "a".
        default: return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    }
}

bool Descending(SortOrder order) {
    return order == SortOrder::GenericDescending || order == SortOrder::NumericDescending ||
           order == SortOrder::StringNoCaseDescending || order == SortOrder::StringDescending;
}

}  // namespace

// All rows and columns are checked before anything moves. Whole row records are sorted, so
// heights, hidden flags, formats and data travel with the texts.
void Grid::SortRows(int row1, int row2, const std::vector<SortKey>& keys) {
    if (row1 > row2) std::swap(row1, row2);
    CheckRow(row1);
    CheckRow(row2);
    for (const auto& key : keys) CheckCol(key.col);
    if (keys.empty() || row1 == row2) return;
    auto& rows = impl_->rows;
    // A row may store fewer texts than the grid has columns; the missing ones compare as empty.
    auto textOf = [](const GridRow& r, int col) -> const std::string& {
        return static_cast<std::size_t>(col) < r.text.size() ? r.text[static_cast<std::size_t>(col)] : kEmpty;
    };
    std::stable_sort(rows.begin() + row1, rows.begin() + row2 + 1, [&](const GridRow& a, const GridRow& b) {
        for (const auto& key : keys) {
            if (key.order == SortOrder::None) continue;
            int cmp = CompareTexts(textOf(a, key.col), textOf(b, key.col), key.order);
            // The first key that differs decides. Descending tests for greater instead of negating
            // the ascending answer, so equal rows are never "before" each other, as stable_sort
            // requires, and keep their order.
            if (cmp != 0) return Descending(key.order) ? cmp > 0 : cmp < 0;
        }
        return false;
    });
    // The rows now stand in a new order, so the outline is applied again before the reset is
    // noted.
    ApplyOutline();
    NoteReset();
}

void Grid::Sort(SortOrder order) {
    if (order == SortOrder::None || row_ < 0 || col_ < 0) return;
    int sortOrder = static_cast<int>(order);
    BeforeSort.Fire(col_, sortOrder);
    // The order is read back after BeforeSort, whose handler can replace it or set 0 to call the
    // sort off. The selection is also read after the event.
    if (sortOrder == 0) return;
    order = static_cast<SortOrder>(sortOrder);
    int r1 = std::min(row_, rowSel_);
    int r2 = std::max(row_, rowSel_);
    int c1 = std::min(col_, colSel_);
    int c2 = std::max(col_, colSel_);
    std::vector<SortKey> keys;
    // Selected columns 2 to 4 become three keys, column 2 weighing most. Under UseColSort a column
    // whose own order is None still gets a key, which SortRows skips.
    for (int c = c1; c <= c2; ++c) keys.push_back({c, order == SortOrder::UseColSort ? ColSort(c) : order});
    int col = col_;
    SortRows(r1, r2, keys);
    AfterSort.Fire(col, sortOrder);
}

}  // namespace ui
