// export/matrix_item_row.cpp — the item row of a matrix analysis sheet and its information texts.
#include "export/matrix_item_row.h"

#include "base/text.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace exports {

namespace {

// Value returns a reference, so the empty text needs an object that outlives the call; a temporary
// would leave the caller with a dangling reference.
const std::string kNoValue;
constexpr const char* kGap = "        ";  // eight blanks before each label of the item line

}  // namespace

MatrixItemRow::MatrixItemRow(const ui::Grid& sheet, const std::string& text) : sheet_(sheet) {
    // Row 0 is skipped because row_ 0 stands for no match. The first match ends the search, so of
    // several rows with the same name and id the topmost supplies the values.
    for (int r = 1; r < sheet.Rows(); ++r)
        if (sheet.TextMatrix(r, core::RowName) + "  /" + sheet.TextMatrix(r, core::RowId) == text) {
            row_ = r;
            return;
        }
}

const std::string& MatrixItemRow::Value(int column) const {
    return Found() ? sheet_.TextMatrix(row_, column) : kNoValue;
}

std::string MatrixItemRow::LevelNumbers() const {
    return base::text::Trim(Value(core::Level1No)) + base::text::Trim(Value(core::Level2No)) +
           base::text::Trim(Value(core::Level3No));
}

// Without a row each Value is empty, so the labels, the gaps and the closing 元 still appear.
std::string MatrixItemRow::FiguresLine() const {
    return "单位：" + Value(core::RowUnit) + kGap + "数量：" + Value(core::Quantity) + kGap + "单价：" +
           Value(core::UnitPrice) + kGap + "金额：" + Value(core::ConstructionCost) + "元";
}

std::string MatrixItemRow::ItemLine(const std::string& label) const {
    return label + Value(core::RowName) + kGap + FiguresLine();
}

std::string MatrixPageText(int sheet, int sheetCount) {
    return "第" + std::to_string(sheet) + "页  共" + std::to_string(sheetCount) + "页";
}

}  // namespace exports
