#include "calc/sheet_snapshot.h"

#include <algorithm>

#include "ui/grid.h"

namespace calc {

SheetSnapshot::SheetSnapshot(const ui::Grid& sheet) {
    const int rows = sheet.Rows();
    std::size_t bytes = 0, cells = 0;
    for (int r = 0; r < rows; ++r) {
        const std::span<const std::string> row = sheet.RowTexts(r);
        cells += row.size();
        for (const std::string& text : row) bytes += text.size();
    }
    texts_.reserve(bytes);
    ends_.reserve(cells);
    firstCell_.reserve(static_cast<std::size_t>(rows) + 1);
    rowHeights_.reserve(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        firstCell_.push_back(ends_.size());
        for (const std::string& text : sheet.RowTexts(r)) {
            texts_ += text;
            ends_.push_back(texts_.size());
        }
        rowHeights_.push_back(sheet.RowHeight(r));
    }
    firstCell_.push_back(ends_.size());
    for (int c = 0; c < sheet.Cols(); ++c) colWidths_.push_back(sheet.ColWidth(c));
}

void SheetSnapshot::Restore(ui::Grid& sheet) const {
    ui::GridBatch batch(sheet);
    const int rows = static_cast<int>(rowHeights_.size());
    const int kept = std::min(rows, sheet.Rows());
    if (sheet.Rows() != rows) sheet.SetRows(rows);
    for (int r = 0; r < rows; ++r) {
        const std::size_t first = firstCell_[static_cast<std::size_t>(r)];
        const std::size_t taken = firstCell_[static_cast<std::size_t>(r) + 1] - first;
        // The row's storage may grow as a cell is written back: each cell is read afresh.
        const std::size_t cols = std::max(taken, sheet.RowTexts(r).size());
        for (std::size_t c = 0; c < cols; ++c) {
            std::string_view want;
            if (c < taken) {
                const std::size_t cell = first + c;
                const std::size_t start = cell == 0 ? 0 : ends_[cell - 1];
                want = std::string_view(texts_).substr(start, ends_[cell] - start);
            }
            if (want != sheet.TextMatrix(r, static_cast<int>(c))) sheet.SetTextMatrix(r, static_cast<int>(c), want);
        }
        // Only the rows the run took away lost their heights.
        if (r >= kept) sheet.SetRowHeight(r, rowHeights_[static_cast<std::size_t>(r)]);
    }
    for (int c = 0; c < static_cast<int>(colWidths_.size()) && c < sheet.Cols(); ++c)
        if (sheet.ColWidth(c) != colWidths_[static_cast<std::size_t>(c)]) sheet.SetColWidth(c, colWidths_[static_cast<std::size_t>(c)]);
}

}  // namespace calc
