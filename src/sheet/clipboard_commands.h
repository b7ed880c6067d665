// sheet/clipboard_commands.h — 复制, 剪切, 粘贴 and 删除 of the edit menu: cell texts of one sheet
// column moved between the sheet and the plain-text clipboard (one line per row, CR LF between
// lines), or emptied. No row is inserted or removed. Each command keeps the row consistent: a norm
// number emptied takes the norm's data along (when the row's library is a norm book), a quantity
// emptied or overwritten drops its formula and the formula's note, pasted norm numbers go through
// the sheet's after-edit handler, and pasted rows take the look of their level.
//
//   norm data of a row: FeeClassText AdjustState NormLibrary NormUnitSize AdjustNote
//                       SubstitutionRecord CombinationRecord NormDataRecord PriceRecord
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {
class QfroadApp;
}

namespace sheet {

// The lines a paste writes, one per row: the text cut at every CR LF, each segment trimmed, the last
// segment dropped when it is empty. Every "|" is taken out and a lone CR or LF becomes a blank
// before the trimming, so no pasted text can shift the fields of a saved project.
std::vector<std::string> PastedLines(std::string_view clipboard);

// 复制: the trimmed texts of column CursorCol in the selected rows, joined by CR LF.
void fuzhi_Click(core::QfroadApp& app);
// 剪切: the current cell's text to the clipboard, the cell emptied (not NormLibrary or NormUnitSize
// of a norm row, which stay).
void jianq_Click(core::QfroadApp& app);
// 粘贴: the clipboard's lines into the current column from the current row downward, as far as the
// sheet has rows.
void niant_Click(core::QfroadApp& app);
// 删除: the selected cells emptied; a selection over several columns stops at FeeClassText.
void shch_Click(core::QfroadApp& app);

// Binds the four commands of the edit menu, the toolbar and the sheet's context menu.
void BindClipboardCommands(core::QfroadApp& app);

}  // namespace sheet
