// export/cell_writer/cell_writer.h — how a report grid's text goes into a worksheet cell, for every
// exporter. A text that is wholly a number in the way the tables write numbers becomes a number
// whose format shows it as the grid shows it; every other text stays a text cell, so that no text
// of a project file becomes a formula or a date in the spreadsheet. No Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {
class Worksheet;
}

namespace exports {

// A number text read as the spreadsheet will show it: its value and the number format that shows
// the value with the text's digits ("" is General).
struct GridNumber {
    double value = 0;
    std::string format;
};

// The number a text is wholly made of: blanks around it, a leading minus, an integer part without a
// needless leading zero (or none before a decimal point), grouping commas in threes or none,
// decimals, an exponent after a single leading digit; at most 15 significant digits. nullopt for
// any other text ("+5", "=1+1", "1-2", "001", "3/4", "-0", "1,23").
std::optional<GridNumber> NumberOfGridText(std::string_view text);

// A grid text's line breaks (CR LF, or a lone CR) as a cell's line breaks (LF); the rest unchanged.
std::string CellLineBreaks(std::string_view text);

// Writes the grid text into the cell: a number with its format, or the text with the cell's line
// breaks.
void WriteGridText(ui::Worksheet& sheet, int row, int col, std::string_view text);

}  // namespace exports
