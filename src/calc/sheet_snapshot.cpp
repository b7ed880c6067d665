#include "calc/sheet_snapshot.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "ui/grid.h"

namespace calc {

SheetSnapshot::SheetSnapshot(const ui::Grid& sheet, RowsLater) : rows_(sheet.Rows()) {
    // Room for a sheet's usual share of filled cells and of their texts; the buffers grow past it
    // as they must, in one pass over the cells instead of a pass to measure them first.
    const std::size_t rows = static_cast<std::size_t>(std::max(rows_, 0));
    firstCell_.reserve(rows + 1);
    firstCell_.push_back(0);
    firstByte_.reserve(rows);
    rowHeights_.reserve(rows);
    cells_.reserve(rows * 16);
    texts_.reserve(rows * 96);
    for (int c = 0; c < sheet.Cols(); ++c) colWidths_.push_back(sheet.ColWidth(c));
}

SheetSnapshot::SheetSnapshot(const ui::Grid& sheet) : SheetSnapshot(sheet, RowsLater{}) {
    TakeRowsThrough(sheet, rows_ - 1);
}

void SheetSnapshot::TakeRowsThrough(const ui::Grid& sheet, int row) {
    const int last = std::min(row, rows_ - 1);
    for (int r = static_cast<int>(rowHeights_.size()); r <= last; ++r) {
        const std::span<const std::string> texts = sheet.RowTexts(r);
        // The row measured first (its cells are at hand), then copied through plain pointers.
        std::size_t bytes = 0, filled = 0;
        for (const std::string& text : texts) {
            bytes += text.size();
            filled += text.empty() ? 0 : 1;
        }
        if (bytes > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("a row's texts past 4 GB");
        const std::size_t firstByte = texts_.size(), firstCell = cells_.size();
        texts_.resize(firstByte + bytes);
        cells_.resize(firstCell + filled);
        char* const rowStart = texts_.data() + firstByte;
        char* out = rowStart;
        Cell* cell = cells_.data() + firstCell;
        for (std::size_t c = 0; c < texts.size(); ++c) {
            const std::string& text = texts[c];
            if (text.empty()) continue;
            std::memcpy(out, text.data(), text.size());
            out += text.size();
            *cell++ = {static_cast<std::uint32_t>(out - rowStart), static_cast<std::uint32_t>(c)};
        }
        firstByte_.push_back(firstByte);
        firstCell_.push_back(cells_.size());
        rowHeights_.push_back(sheet.RowHeight(r));
    }
}

void SheetSnapshot::Restore(ui::Grid& sheet) const {
    ui::GridBatch batch(sheet);
    const int taken = static_cast<int>(rowHeights_.size());
    // A row not taken was never written: the run stopped before the pass that takes the rows
    // reached it, and no pass writes a row before it is taken.
    const int kept = std::min(rows_, sheet.Rows());
    if (sheet.Rows() != rows_) sheet.SetRows(rows_);
    for (int r = 0; r < taken; ++r) {
        const std::size_t first = firstCell_[static_cast<std::size_t>(r)];
        const std::size_t end = firstCell_[static_cast<std::size_t>(r) + 1];
        const std::string_view row = std::string_view(texts_).substr(firstByte_[static_cast<std::size_t>(r)]);
        const int lastTaken = first < end ? static_cast<int>(cells_[end - 1].col) : -1;
        // The row's storage may grow as a cell is written back: each cell is read afresh.
        const int cols = std::max(lastTaken + 1, static_cast<int>(sheet.RowTexts(r).size()));
        std::size_t next = first;
        for (int c = 0; c < cols; ++c) {
            std::string_view want;
            if (next < end && static_cast<int>(cells_[next].col) == c) {
                const std::size_t start = next == first ? 0 : cells_[next - 1].end;
                want = row.substr(start, cells_[next].end - start);
                ++next;
            }
            if (want != sheet.TextMatrix(r, c)) sheet.SetTextMatrix(r, c, want);
        }
        // Only the rows the run took away lost their heights.
        if (r >= kept) sheet.SetRowHeight(r, rowHeights_[static_cast<std::size_t>(r)]);
    }
    for (int c = 0; c < static_cast<int>(colWidths_.size()) && c < sheet.Cols(); ++c)
        if (sheet.ColWidth(c) != colWidths_[static_cast<std::size_t>(c)]) sheet.SetColWidth(c, colWidths_[static_cast<std::size_t>(c)]);
}

}  // namespace calc
