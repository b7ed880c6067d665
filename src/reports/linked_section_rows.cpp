/*
 * Supplies the number rules and the text copy used when linked files are added to a summary table.
 * The mark functions turn a RowId into the text the rows are ordered by, lifting reserved ids by
 * 10000. GridTexts reads the whole grid at construction and takes all changes in memory, so a
 * failure before WriteTo leaves the grid as it was.
 */
#include "reports/linked_section_rows.h"

#include <string>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "ui/grid.h"

namespace reports {

int LinkedReservedBound(std::int16_t kind) {
    switch (kind) {
        case 1: case 2: return 32;
        case 5: return 31;
        case 6: return 27;
        case 3: return 16;
        default: return 0;
    }
}

std::string LinkedRowMark(std::int16_t kind, double id) {
    // Kind 3 is settled here and never gives an empty mark: 7 stays 7, 8 becomes 10008, 17 stays
    // 17.
    if (kind == 3) return base::ShortNumber(id >= 8 && id <= 16 ? id + 10000 : id);
    const int bound = LinkedReservedBound(kind);
    // For kind 5 the bound is 31, so 31 becomes 10031 and 32 stays 32. With a bound of 0 this test
    // cannot hold, and ids above 0 stay plain.
    if (id > 1 && id <= bound) return base::ShortNumber(id + 10000);
    if (id == 1 || id > bound) return base::ShortNumber(id);
    return {};
}

std::string SummaryRowMark(std::int16_t kind, double id) {
    if (kind == 3) return base::ShortNumber(id >= 8 && id <= 16 ? id + 10000 : id);
    if (id >= 2 && id <= 32) return base::ShortNumber(id + 10000);
    if (id == 1 || id > 32) return base::ShortNumber(id);
    return {};
}

std::string SectionNameOfPath(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The dot is searched in the name alone, so a dot in a folder does not cut it:
    // "a.b/bridge.v2.ggy" gives "bridge.v2".
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// ---- GridTexts ----

GridTexts::GridTexts(const ui::Grid& grid) : cols_(grid.Cols()) {
    cells_.resize(static_cast<std::size_t>(grid.Rows()));
    for (int row = 0; row < grid.Rows(); ++row) {
        std::vector<std::string>& texts = cells_[static_cast<std::size_t>(row)];
        texts.resize(static_cast<std::size_t>(cols_));
        for (int col = 0; col < cols_; ++col) texts[static_cast<std::size_t>(col)] = grid.TextMatrix(row, col);
    }
}

const std::string& GridTexts::Text(int row, int col) const {
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        throw base::Failure("report grid copy: no cell " + std::to_string(row) + ", " + std::to_string(col));
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void GridTexts::Set(int row, int col, std::string text) {
    // Called only for its range check, which throws before anything is changed.
    Text(row, col);
    cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(text);
}

int GridTexts::AppendRow() {
    cells_.emplace_back(static_cast<std::size_t>(cols_));
    return Rows() - 1;
}

void GridTexts::WriteTo(ui::Grid& grid) const {
    ui::GridBatch batch(grid);
    // New rows must exist before their cells are compared. The column count is not touched, so the
    // grid needs at least the columns of the copy.
    grid.SetRows(Rows());
    for (int row = 0; row < Rows(); ++row)
        for (int col = 0; col < cols_; ++col)
            if (grid.TextMatrix(row, col) != Text(row, col)) grid.SetTextMatrix(row, col, Text(row, col));
}

}  // namespace reports
