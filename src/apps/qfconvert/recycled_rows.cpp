#include "apps/qfconvert/recycled_rows.h"

#include "apps/qfconvert/frmsjzhq.h"

namespace qfconvert {

SheetRowTexts RecycledRows::Take() {
    if (next_ == rows_.size()) return SheetRowTexts(kSheetColumns);
    SheetRowTexts row = std::move(rows_[next_++]);
    // A row as the sheet stored it may hold fewer cells than the columns, or none.
    if (row.size() > static_cast<std::size_t>(kSheetColumns)) row.resize(kSheetColumns);
    for (std::string& cell : row) cell.clear();
    row.resize(kSheetColumns);
    return row;
}

}  // namespace qfconvert
