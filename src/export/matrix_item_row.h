// export/matrix_item_row.h — the project-sheet row of the item a matrix analysis sheet shows (附18
// and 附32 by their 项 picker, 附28 by its 节 picker) and the texts the workbook's information rows
// take from it. The pickers' entries are built from the sheet as "name  /id", untrimmed, so the row
// is found by the exact text; and the page text of 附18 and 附32. No Qt.
#pragma once

#include <string>

namespace ui {
class Grid;
}

namespace exports {

// One row of the project sheet, or none: a picker text that names no row (typed over by the user)
// leaves the information rows with their labels and empty values, never another item's figures.
class MatrixItemRow {
public:
    // The first row from row 1 down whose RowName, "  /" and RowId, as they stand, are text.
    MatrixItemRow(const ui::Grid& sheet, const std::string& text);

    bool Found() const { return row_ > 0; }
    // The cell of the row in the sheet column, as it stands; "" without a row.
    const std::string& Value(int column) const;
    // The three level numbers, each trimmed, joined without separators: "二1".
    std::string LevelNumbers() const;
    // label, RowName, then "        单位：" RowUnit, "        数量：" Quantity, "        单价："
    // UnitPrice, "        金额：" ConstructionCost and "元", the cells untrimmed.
    std::string ItemLine(const std::string& label) const;
    // The same from "单位：" on, without a name.
    std::string FiguresLine() const;

private:
    const ui::Grid& sheet_;
    int row_ = 0;
};

// The page text of the information rows of 附18 and 附32: "第k页  共N页".
std::string MatrixPageText(int sheet, int sheetCount);

}  // namespace exports
