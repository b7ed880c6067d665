// reports/linked_section_rows.h — what the linked-file commands (linked_sections.h) and the tables
// 01-1 and 02-1 (linked_summary_tables.h) both work with: the columns of the LinkedSection, the row
// marks both tables order by, and the text copy of the report grid an add works on. Data and its
// rules only: nothing here calls a table or a command. No Qt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui {
class Grid;
}

namespace reports {

// The columns of the LinkedSection (VSFlexGrid2); row 0 holds the heads and, in LinkMark, the
// section's name.
enum LinkedColumn : int {
    LinkLevel1No = 0,
    LinkLevel2No = 1,
    LinkLevel3No = 2,
    LinkName = 3,
    LinkNormNo = 4,
    LinkUnit = 5,
    LinkQuantity = 6,
    LinkFeeClass = 7,
    LinkConstructionCost = 8,
    LinkEstimateAmount = 9,
    LinkNormUnitSize = 10,
    LinkNormData = 11,
    LinkMark = 12,
    LinkAdjustState = 13,
    LinkedColumnCount = 14
};

// The highest RowId of the reserved rows a linked line may bring without a level-1 number, by the
// open project's kind: 32 (kinds 1, 2), 31 (5), 27 (6), 16 (3); 0 for any other kind.
int LinkedReservedBound(std::int16_t kind);
// The RowMark of a linked line: the reserved rows after the first raised by 10000, by the open
// project's kind; "" for an id below 1 in an estimate kind.
std::string LinkedRowMark(std::int16_t kind, double id);
// The RowMark the 01-1 builder gives a sheet row of the open project (kinds 1, 2, 5, 6: ids 2 to 32
// raised; kind 3: ids 8 to 16 raised).
std::string SummaryRowMark(std::int16_t kind, double id);

// The section name of a path with no name of its own: the file name without folder and extension.
std::string SectionNameOfPath(const std::string& path);

// The texts of a grid, row by row, as an add changes them before they replace the table.
class GridTexts {
public:
    explicit GridTexts(const ui::Grid& grid);
    int Rows() const { return static_cast<int>(cells_.size()); }
    int Cols() const { return cols_; }
    // A cell outside the copy is a Failure, as in the grid.
    const std::string& Text(int row, int col) const;
    void Set(int row, int col, std::string text);
    // A new empty row at the end; returns its index.
    int AppendRow();
    // The grid gets the copy's rows (new ones appended at the end) and texts.
    void WriteTo(ui::Grid& grid) const;

private:
    std::vector<std::vector<std::string>> cells_;
    int cols_ = 0;
};

}  // namespace reports
