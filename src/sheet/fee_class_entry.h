// sheet/fee_class_entry.h — what typing a fee class number into FeeClassText does: on a norm row the
// number becomes the class's caption and the class's composite rates fill columns 12 to 14; a number
// that names no class clears them. The step of the sheet's after-edit handler for that column.
#pragma once

#include <string>

namespace core {
class QfroadApp;
}

namespace sheet {

// Removes every "|" (the project file's field separator; the text closes up) and trims.
std::string CleanCellText(const std::string& text);

// Whether the row holds a norm: its NormNo reads as 1000000 or more.
bool IsNormRow(core::QfroadApp& app, int row);

// The FeeClassText step of cell entry on row `row` with the text the user finished: on a norm row
// 1..14 set the class caption and rates (13 and 14 only once named; unnamed they clear), 0 or a word
// clears the class and its rates, anything else clears them too; on other rows the text is only
// cleaned. Marks the project changed.
void EnterFeeClass(core::QfroadApp& app, int row, const std::string& typed);

}  // namespace sheet
