// sheet/outside_text.h — text that reaches a sheet cell from outside the program (the clipboard, a
// bill-of-quantities file) made safe for the project file, whose rows are one line of fields
// separated by "|": a "|" or a line break written into a cell would shift the fields of every later
// column when the project is saved and opened again.
#pragma once

#include <string>
#include <string_view>

namespace sheet {

// Every "|" taken out (the text closes up, as cell entry does it) and every line break (CR LF, a
// lone CR or a lone LF) turned into one blank. Nothing is trimmed.
std::string OutsideCellText(std::string_view text);

}  // namespace sheet
