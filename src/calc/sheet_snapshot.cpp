#include "calc/sheet_snapshot.h"

#include <algorithm>

#include "ui/grid.h"

namespace calc {

SheetSnapshot::SheetSnapshot(const ui::Grid& sheet) {
    const int rows = sheet.Rows();
    texts_.reserve(static_cast<std::size_t>(rows));
    rowHeights_.reserve(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        const std::span<const std::string> row = sheet.RowTexts(r);
        texts_.emplace_back(row.begin(), row.end());
        rowHeights_.push_back(sheet.RowHeight(r));
    }
    for (int c = 0; c < sheet.Cols(); ++c) colWidths_.push_back(sheet.ColWidth(c));
}

void SheetSnapshot::Restore(ui::Grid& sheet) const {
    ui::GridBatch batch(sheet);
    const int rows = static_cast<int>(texts_.size());
    const int kept = std::min(rows, sheet.Rows());
    if (sheet.Rows() != rows) sheet.SetRows(rows);
    static const std::string kEmpty;
    for (int r = 0; r < rows; ++r) {
        const std::vector<std::string>& before = texts_[static_cast<std::size_t>(r)];
        // The row's storage may grow as a cell is written back: each cell is read afresh.
        const std::size_t cols = std::max(before.size(), sheet.RowTexts(r).size());
        for (std::size_t c = 0; c < cols; ++c) {
            const std::string& want = c < before.size() ? before[c] : kEmpty;
            if (want != sheet.TextMatrix(r, static_cast<int>(c))) sheet.SetTextMatrix(r, static_cast<int>(c), want);
        }
        // Only the rows the run took away lost their heights.
        if (r >= kept) sheet.SetRowHeight(r, rowHeights_[static_cast<std::size_t>(r)]);
    }
    for (int c = 0; c < static_cast<int>(colWidths_.size()) && c < sheet.Cols(); ++c)
        if (sheet.ColWidth(c) != colWidths_[static_cast<std::size_t>(c)]) sheet.SetColWidth(c, colWidths_[static_cast<std::size_t>(c)]);
}

}  // namespace calc
