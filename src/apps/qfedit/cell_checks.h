// apps/qfedit/cell_checks.h — what a cell of the open data set may hold, so that no edit, paste or
// save puts a line break into a file, a separator into a name or unit, a "┊" into a provincial
// line, or a code the readers of the norm database refuse. Checked at edit, at paste and at save;
// a refusal names the row. No Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qfedit {

// True when the text, blanks around it aside, is one number and nothing else ("12", "-.5", "1E3").
bool IsNumberText(std::string_view text);

// A name, unit or value typed into a record editor: nullopt when the record's line can hold it (no
// separator, no line break, no "┊", only characters the data files can save); else the refusal.
std::optional<std::string> RecordFieldRefusal(std::string_view text);

// nullopt when the text may stand in that cell of the data set's grid; otherwise the refusal.
std::optional<std::string> CellRefusal(int dataSet, int row, int col, std::string_view text);

}  // namespace qfedit
