// sheet/fee_class_entry.h — what typing a fee class number into FeeClassText does: on a norm row the
// number becomes the class's caption and the class's composite rates fill columns 12 to 14; a number
// that names no class clears them. The step of the sheet's after-edit handler for that column.
#pragma once

#include <string>
#include <string_view>

namespace core {
class QfroadApp;
}

namespace sheet {

// Removes every "|" (the project file's field separator; the text closes up) and trims.
std::string CleanCellText(const std::string& text);

// Whether the row holds a norm: its NormNo reads as 1000000 or more.
bool IsNormRow(core::QfroadApp& app, int row);

// Shown when a norm row's 费率号 cell holds what is neither a class number nor a class's caption.
inline constexpr std::string_view kFeeClassRefused = "费率号只能输入1至14的数字，本次输入未改变费率。";

// The FeeClassText step of cell entry on row `row` with the text the user finished: on a norm row
// 1..14 set the class caption and rates (13 and 14 only once named; unnamed they clear), 0 or a word
// clears the class and its rates, anything else clears them too; on other rows the text is only
// cleaned. Marks the project changed.
// A text that starts with a number but is no number and no class caption (the editor opened on
// "3  人工石方" with a 5 typed into it) names no class the user meant: it is refused with
// kFeeClassRefused and the cell gets `before` back (the cell's text when the edit began; when it
// is not known, the caption of the class the text starts with), the rates left as they were.
void EnterFeeClass(core::QfroadApp& app, int row, const std::string& typed, const std::string* before = nullptr);

}  // namespace sheet
