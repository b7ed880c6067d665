// tests/reports/grid_snapshot.h — everything of the report grid that a table's builder sets, one
// text a grid row (with a first line for the grid and one for each column), so that two builds of
// a table can be compared line by line: sizes, fixed and frozen counts, merge mode and flags, the
// merged blocks, widths, heights, alignments, colours, fonts and texts.
#pragma once

#include <string>
#include <vector>

#include "ui/grid.h"

namespace rtest {

inline std::vector<std::string> GridSnapshot(const ui::Grid& grid) {
    std::vector<std::string> lines;
    const auto n = [](auto value) { return std::to_string(static_cast<long long>(value)); };
    lines.push_back("grid rows " + n(grid.Rows()) + " cols " + n(grid.Cols()) + " fixed " + n(grid.FixedRows()) + "/" +
                    n(grid.FixedCols()) + " frozen " + n(grid.FrozenRows()) + "/" + n(grid.FrozenCols()) + " merge " +
                    n(static_cast<int>(grid.MergeCells())) + "/" + n(static_cast<int>(grid.MergeCompareMode())) +
                    " wrap " + n(grid.WordWrap()) + " font " + std::to_string(grid.GetFont().size) + " minheight " +
                    n(grid.RowHeightMin()) + " frozenback " + n(grid.BackColorFrozen()) + " fixedback " +
                    n(grid.BackColorFixed()));
    for (int col = 0; col < grid.Cols(); ++col)
        lines.push_back("col " + n(col) + " width " + n(grid.ColWidth(col)) + " align " +
                        n(static_cast<int>(grid.ColAlignment(col))) + "/" + n(static_cast<int>(grid.FixedAlignment(col))) +
                        " format " + grid.ColFormat(col) + " hidden " + n(grid.ColHidden(col)) + " merge " +
                        n(grid.MergeCol(col)));
    for (int row = 0; row < grid.Rows(); ++row) {
        std::string line = "row " + n(row) + " height " + n(grid.RowHeight(row)) + " hidden " + n(grid.RowHidden(row)) +
                           " merge " + n(grid.MergeRow(row)) + ":";
        for (int col = 0; col < grid.Cols(); ++col) {
            const ui::CellRange block = grid.MergedRange(row, col).Normalized();
            line += " [" + grid.TextMatrix(row, col) + "|" + n(static_cast<int>(grid.CellAlignment(row, col))) + "|" +
                    n(grid.CellBackColor(row, col)) + "|" + n(grid.CellForeColor(row, col)) + "|" +
                    n(grid.CellFontBold(row, col)) + n(grid.CellFontItalic(row, col)) +
                    n(grid.CellFontUnderline(row, col)) + "|" + std::to_string(grid.CellFontSize(row, col));
            if (block.row1 != block.row2 || block.col1 != block.col2)
                line += "|" + n(block.row1) + "," + n(block.col1) + "-" + n(block.row2) + "," + n(block.col2);
            line += "]";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// The first line where two snapshots differ, "" when they are the same.
inline std::string FirstDifference(const std::vector<std::string>& want, const std::vector<std::string>& got) {
    for (std::size_t i = 0; i < want.size() || i < got.size(); ++i) {
        const std::string a = i < want.size() ? want[i] : "(none)";
        const std::string b = i < got.size() ? got[i] : "(none)";
        if (a != b) return "want " + a + "\n got  " + b;
    }
    return {};
}

}  // namespace rtest
