// reports/linked_sections.h — the linked project files of tables 01-1 and 02-1: the LinkedSection a
// linked file is read into, the row marks both tables order by, and the text copy of the report grid
// an add works on. No Qt.
//
//   Frame14 "关联文件" on the tab 汇总表:
//     文件路径 [Text1 ...........................] [打开]
//     +- usage note (Text2) -----------------+   添加成功
//     |                                      |   [添加到汇总表]
//     +--------------------------------------+
//     关联文件 [Combo12: the files added ......]
//
// A linked file is someone else's file: it is only read, and every decision by kind takes the open
// project's kind. "打开" leaves one complete LinkedSection or none; "添加到汇总表" works on a copy of
// the report grid and replaces the table only once the whole section has gone in, so that a failed
// add can be pressed again without writing the section twice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui {
class Grid;
}

namespace reports {

class frmdywj;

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

// The table's own part of an add on the copy, the section column being s (5 for the first linked
// section): 01-1 matches and appends the section's rows; 02-1 totals its norm rows and writes the
// quantities. Both may fail, leaving the report grid untouched.
void AddSectionTo011(frmdywj& window, GridTexts& table, int s);
void AddSectionTo021(frmdywj& window, GridTexts& table, int s);
// What follows on the report grid once the copy has replaced it: the order of the rows, the totals
// (01-1: indicators and shares as well) and the clean-up of the number cells.
void FinishSectionOf011(frmdywj& window);
void FinishSectionOf021(frmdywj& window);

// The builders of 01-1 (summary_table01_1.cpp) and 02-1 (summary_table02_1.cpp).
void xd35bg(frmdywj& window);
void xd36bg(frmdywj& window);

}  // namespace reports
