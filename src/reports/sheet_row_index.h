// reports/sheet_row_index.h — the project sheet's rows by RowId and by item text (RowName, two
// blanks, "/" and RowId, the text of the 项 picker), the first row of each, as the report window's
// item-sheet builders look them up for every norm they add. Built once when the window loads: the
// modal window keeps the sheet as it is. No Qt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ui {
class Grid;
}

namespace reports {

class SheetRowIndex {
public:
    // Indexes rows 1 to the last row of the sheet.
    void Build(const ui::Grid& sheet);

    // The first row (from 1) whose RowId reads as rowId, 0 when none.
    int RowOfId(const ui::Grid& sheet, std::int32_t rowId);
    // The first row (from 1) whose RowName + "  /" + RowId is the text, 0 when none.
    int RowOfItemText(const ui::Grid& sheet, std::string_view text);

    // Every row (from 1, in order) whose trimmed RowName + "  /" + RowId as a plain number is the
    // trimmed text: the 节 text of 附28's picker. Indexed on first use.
    const std::vector<int>& RowsOfSectionText(const ui::Grid& sheet, std::string_view text);

    // The item text of a sheet row, and its 节 text.
    static std::string ItemText(const ui::Grid& sheet, int row);
    static std::string SectionText(const ui::Grid& sheet, int row);

private:
    // A sheet whose row count is not the indexed one is indexed again first; a row found is checked
    // against the sheet, so an index of another sheet of the same size is never trusted blindly.
    void Refresh(const ui::Grid& sheet);

    const ui::Grid* sheet_ = nullptr;
    int rows_ = -1;
    std::unordered_map<std::int64_t, int> byId_;
    std::unordered_map<std::string, int> byText_;
    bool sectionsBuilt_ = false;
    std::unordered_map<std::string, std::vector<int>> bySection_;
};

}  // namespace reports
