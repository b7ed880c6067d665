/*
 * Copies rows of the grid into one long text with an end offset per cell, and later writes back
 * just the cells that differ. Constructing with the grid alone takes all rows at once; with
 * RowByRow the caller adds rows through TakeRow, each before its first change. Restore walks the
 * taken rows in the order they were taken and finds a row's last cell from the next row's first,
 * so entries are appended and never reordered.
 */
#include "calc/sheet_snapshot.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "calc/kept_buffer.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace calc {

namespace {

constexpr std::array<int, 6> kRunColumns = {core::Quantity,  core::NormLibrary,    core::ConstructionCost,
                                            core::UnitPrice, core::EstimateAmount, core::NormUnitSize};

}  // namespace

std::span<const int> SheetSnapshot::RunColumns() { return kRunColumns; }

SheetSnapshot::SheetSnapshot(const ui::Grid& sheet, RowByRow) : rows_(sheet.Rows()) {
    TakeKeptBuffer(s_);
    // The sizes reserved are estimates that save regrowth; a row with more text still fits, the
    // buffer merely grows.
    const std::size_t rows = static_cast<std::size_t>(std::max(rows_, 0));
    s_.taken.reserve(rows);
    s_.cells.reserve(rows * kRunColumns.size());
    s_.texts.reserve(rows * 32);
    for (int c = 0; c < sheet.Cols(); ++c) s_.colWidths.push_back(sheet.ColWidth(c));
}

SheetSnapshot::SheetSnapshot(const ui::Grid& sheet) : SheetSnapshot(sheet, RowByRow{}) {
    for (int r = 0; r < rows_; ++r) TakeRow(sheet, r, true);
}

SheetSnapshot::~SheetSnapshot() { KeepBuffer(s_); }

void SheetSnapshot::TakeRow(const ui::Grid& sheet, int row, bool whole) {
    const std::span<const std::string> texts = sheet.RowTexts(row);
    const std::size_t firstByte = s_.texts.size();
    // Pushed before the row's cells, while both sizes still mark where they will start. The height
    // stays 0 for a row not taken whole, and Restore does not use it there.
    s_.taken.push_back({row, whole, whole ? sheet.RowHeight(row) : 0, s_.cells.size(), firstByte});
    const auto take = [&](std::size_t col, std::string_view text) {
        s_.texts += text;
        // Counted from the row's own first byte, so 32 bits limit a single row and not the whole
        // buffer. A whole row "ab", "", "cde" stores ends 2 and 5 with columns 0 and 2.
        const std::size_t end = s_.texts.size() - firstByte;
        if (end > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("a row's texts past 4 GB");
        s_.cells.push_back({static_cast<std::uint32_t>(end), static_cast<std::uint32_t>(col)});
    };
    if (whole) {
        for (std::size_t c = 0; c < texts.size(); ++c)
            if (!texts[c].empty()) take(c, texts[c]);
    } else {
        // Empty cells are stored here too, so that Restore can empty one the run has filled.
        for (const int col : kRunColumns)
            take(static_cast<std::size_t>(col), static_cast<std::size_t>(col) < texts.size()
                                                    ? std::string_view(texts[static_cast<std::size_t>(col)])
                                                    : std::string_view());
    }
}

void SheetSnapshot::Restore(ui::Grid& sheet) const {
    ui::GridBatch batch(sheet);
    // Taken before SetRows changes the count: with 10 rows at first and 7 after the run, kept is 7
    // and rows 7 to 9 get their heights back.
    const int kept = std::min(rows_, sheet.Rows());
    if (sheet.Rows() != rows_) sheet.SetRows(rows_);
    for (std::size_t k = 0; k < s_.taken.size(); ++k) {
        const Row& taken = s_.taken[k];
        const std::size_t first = taken.firstCell;
        const std::size_t end = k + 1 < s_.taken.size() ? s_.taken[k + 1].firstCell : s_.cells.size();
        const std::string_view texts = std::string_view(s_.texts).substr(taken.firstByte);
        const auto text = [&](std::size_t cell) {
            const std::size_t start = cell == first ? 0 : s_.cells[cell - 1].end;
            return texts.substr(start, s_.cells[cell].end - start);
        };
        const int r = taken.row;
        if (!taken.whole) {
            for (std::size_t cell = first; cell < end; ++cell) {
                const int c = static_cast<int>(s_.cells[cell].col);
                if (c < sheet.Cols() && text(cell) != sheet.TextMatrix(r, c)) sheet.SetTextMatrix(r, c, text(cell));
            }
            continue;
        }
        // The walk reaches past the last taken cell to whatever the row holds now, so text the run
        // put further right is emptied as well.
        const int lastTaken = first < end ? static_cast<int>(s_.cells[end - 1].col) : -1;
        // The row's storage may grow as a cell is written back: each cell is read afresh.
        const int cols = std::max(lastTaken + 1, static_cast<int>(sheet.RowTexts(r).size()));
        std::size_t next = first;
        for (int c = 0; c < cols; ++c) {
            std::string_view want;
            // Relies on the cells standing in ascending column order; a column without a stored
            // cell wants empty text.
            if (next < end && static_cast<int>(s_.cells[next].col) == c) want = text(next++);
            if (want != sheet.TextMatrix(r, c)) sheet.SetTextMatrix(r, c, want);
        }
        // Only the rows the run took away lost their heights.
        if (r >= kept) sheet.SetRowHeight(r, taken.height);
    }
    for (int c = 0; c < static_cast<int>(s_.colWidths.size()) && c < sheet.Cols(); ++c)
        if (sheet.ColWidth(c) != s_.colWidths[static_cast<std::size_t>(c)]) sheet.SetColWidth(c, s_.colWidths[static_cast<std::size_t>(c)]);
}

}  // namespace calc
