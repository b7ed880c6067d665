// ui/recycled_row_texts.h — the texts of the rows a grid dropped (Grid::SetRowsTakingTexts,
// DropRowsTakingTexts), handed out again as the texts of the rows written in their place and
// stored with SetRowTexts(row, std::vector&&): neither a row's vector nor its strings are freed
// and allocated anew when a table or a conversion fills the grid again. No Qt.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {

class RecycledRowTexts {
public:
    RecycledRowTexts() = default;
    explicit RecycledRowTexts(std::vector<std::vector<std::string>> rows) : rows_(std::move(rows)) {}

    // Kept row k's texts as count empty texts; a new row when none was kept at k.
    std::vector<std::string> Emptied(std::size_t k, int count) {
        std::vector<std::string> cells = Take(k);
        // A row as the grid stored it may hold fewer cells than count, or more.
        const auto size = static_cast<std::size_t>(count);
        if (cells.size() > size) cells.resize(size);
        for (std::string& cell : cells) cell.clear();
        cells.resize(size);
        return cells;
    }

    // Kept row k's texts holding texts[0] to texts[count - 1]. A row built again mostly gets the
    // same texts in the same place: a string that holds its text already is left as it is, and an
    // append to an emptied string copies straight into its storage, where an assign would first
    // look whether the text lies inside the string itself.
    std::vector<std::string> Filled(std::size_t k, const std::string_view* texts, int count) {
        std::vector<std::string> cells = Take(k);
        cells.resize(static_cast<std::size_t>(count));
        for (int col = 0; col < count; ++col) {
            std::string& cell = cells[static_cast<std::size_t>(col)];
            if (cell == texts[col]) continue;
            cell.clear();
            cell.append(texts[col]);
        }
        return cells;
    }

private:
    std::vector<std::string> Take(std::size_t k) {
        if (k < rows_.size()) return std::move(rows_[k]);
        return {};
    }

    std::vector<std::vector<std::string>> rows_;
};

}  // namespace ui
