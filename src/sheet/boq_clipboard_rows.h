// sheet/boq_clipboard_rows.h — 清单行插入: lines of bill items copied from a spreadsheet or a text
// editor become rows below the current row of the project sheet. The clipboard text:
//
//   203-1<TAB>挖土方<TAB>m3<TAB>1200.5<CR LF>      a line ends at CR LF; text after the last
//   -a,路堤填方,m3,300<CR LF>                      CR LF is not read; the first empty line ends
//   -b，路床整形，m2，80<CR LF>                    the text; separator per line: tab, else ",",
//   <CR LF>                                        else "，"
//
//   field 1 item number -> Level2No when it reads above 0, else Level3No (written even empty)
//   field 2 name -> RowName, field 3 unit -> RowUnit, field 4 quantity -> Quantity (not 0)
//
// The rows are added by this command's own rule, not through Chrh: SerialNo stays, the undo rings
// stay, and new rows get RowIds counted up from the larger of 50 and the largest in the sheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {
class QfroadApp;
}

namespace sheet {

// The lines of a clipboard text, each trimmed of blanks: the pieces a CR LF ends, up to the first
// empty one.
std::vector<std::string> BoqClipboardLines(std::string_view text);
// The fields of one line, cut at its separator (a line without any is one field), as they stand.
std::vector<std::string> BoqLineFields(std::string_view line);

// The command: refusals by project kind, the tree form and the start row, then one row per line.
void Subqdhcr(core::QfroadApp& app);

void BindBoqClipboardRows(core::QfroadApp& app);

}  // namespace sheet
