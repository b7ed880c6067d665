// apps/qfedit/cell_checks.h — what a cell of the open data set may hold, so that no edit, paste or
// save puts a line break into a file, a separator into a name or unit, a "┊" into a provincial
// line, or a code the readers of the norm database refuse. Checked at edit, at paste and at save;
// a refusal names the row. No Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qfedit {

// A name, unit or value typed into a record editor: nullopt when the record's line can hold it (no
// separator, no line break, no "┊", only characters the data files can save); else the refusal.
std::optional<std::string> RecordFieldRefusal(std::string_view text);

// nullopt when the text may stand in that cell of the data set's grid; otherwise the refusal.
std::optional<std::string> CellRefusal(int dataSet, int row, int col, std::string_view text);

// A row's "修改后数据" (EditedRecord) against the line layout its data set's readers need, as the
// save writes it in place of the row's other columns: the whole record line of a list set (its
// code and its fields), the norm record without its code in a book (pairs of resource code and
// quantity ending with -1). nullopt when it fits, as every record editor's result does; otherwise
// the refusal, naming the row and the layout.
std::optional<std::string> EditedRecordRefusal(int dataSet, int row, std::string_view text);

// A cell the save copies into a line of the data set's file, against that line's layout: a base
// price and a norm's unit quantity, written as numbers, must be numbers (or empty, written as 0);
// a machine's line ("数据"), a mix's materials ("配合比数据"), a norm's record ("定额数据") and a
// provincial machine's composition ("机械数据"), written as they stand, must have their layouts.
// The save asks only of the cells it copies; head is the column's head as the grid shows it.
// nullopt when the cell fits (every other column does); otherwise the refusal, naming the row.
std::optional<std::string> CopiedCellRefusal(int dataSet, int row, int col, std::string_view head, std::string_view text);
// A machine's line ("数据") left empty on a row whose code the save writes: the line would be written
// empty and the machine gone from the file at the next opening. The refusal names the row and the
// line's layout; nullopt for any other data set or a line that is not empty.
std::optional<std::string> EmptiedLineRefusal(int dataSet, int row, std::string_view head, std::string_view line);

// A resource's code that an earlier row of the resource set has already: the resource tables hold
// one resource a code, so at the next opening one of the two would be gone. Names both rows.
std::string RepeatedCodeRefusal(int row, int firstRow, std::string_view code);

// Cells of the data set the save does not write, which therefore take no typing, paste or cut: the
// name and unit of a machine, which the resource set holds.
bool IsReadOnlyCell(int dataSet, int col);
inline constexpr std::string_view kReadOnlyCellNotice = "机械台班的名称和单位取自工料机数据，不能在这里修改。";

}  // namespace qfedit
