// reports/price_table_frame.h — the convention the builders of the itemised and resource price
// tables share (07 to 12 with 08's item sheets, 附13, 附19, 附21, 附22): the number forms, the title,
// the error trap, the tidying pass over the number columns and the closing captions. No Qt.
//
//   1 title     ReportTitle (Text7) and TableCaption (Label2), as a rule one text; the caption is
//               centred over SSTab1 when half its width is less than half the tab control's
//   2 grid      cleared, head rows, widths, alignments and merge flags        (the builder)
//   3 body      finished text                                                 (the builder)
//   4 tidy      every number cell: 0 emptied, 0 < v < 1 as "0" and the trimmed form (0.25), or
//               with 格式化数据 the column's mask
//   5 captions  SheetCount, "第 1页  共 n页" and "共 n 页"   (08 writes its own, table08.h)
//
// A builder runs under one trap: "表" and the two-digit table number, or "附表" and the annex
// number, then "发生错误，请点击计算按钮后再预览或打印" (information icon, title "问题提示"); what
// was written stays in the grid.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class Grid;
}

namespace reports {

class frmdywj;

// The price tables write a number assigned to a cell as base::ZeroPointNumber (0.25, 1500) and one
// joined into a longer text as base::SpacedNumber (" .25", "-.25"), or base::ShortNumber without
// that blank.

// The message of a builder's trap by the table's number as the registry writes it: "08" gives
// "表08发生错误，请点击计算按钮后再预览或打印", "附13" gives "附表13发生错误，请点击计算按钮后再预览或打印".
std::string PriceTableFailureText(std::string_view table);
// Runs a builder's body under that trap; false when it failed.
bool RunPriceTable(frmdywj& window, std::string_view table, const std::function<void()>& body);

// Step 1: the same text in ReportTitle and TableCaption, or two texts where a table's titles differ.
void WritePriceTableTitle(frmdywj& window, std::string_view title);
void WritePriceTableTitle(frmdywj& window, std::string_view caption, std::string_view title);

// What empties a number cell in the tidying pass: a text or value of 0 (the common rule), or only
// a text that is exactly "0" (a text like "0kg" stays).
enum class ZeroRule : int { TextOrValue, ExactText };

// One number column of the pass: its mask under 格式化数据 (empty: the leading-zero rule always).
struct TidyColumn {
    int col = 0;
    std::string_view mask;
};

// The leading-zero pass's first test, inline for the walks that tidy every amount they write: a
// text that begins with a digit 1 to 9 and has no exponent reads as 1 or more ("12.5", "3") and
// stays as it is.
inline bool ReadsOneOrMore(std::string_view text) {
    if (text.empty() || text[0] < '1' || text[0] > '9') return false;
    for (const char c : text)
        if (c == 'e' || c == 'E') return false;
    return true;
}

// Step 4 on the text of a cell without a mask, unformatted: the text it becomes, none when it
// stays; TidyNumberText tidies a text held before it is written.
std::optional<std::string> TidiedNumberText(std::string_view text, ZeroRule rule);
void TidyNumberText(std::string& text, ZeroRule rule);
// Step 4 on one cell: unformatted (or without a mask) a value strictly between 0 and 1 becomes "0"
// and its trimmed form; formatted, a number text takes the mask; then the zero rule.
void TidyNumberCell(ui::Grid& grid, int row, int col, ZeroRule rule, std::string_view mask = {},
                    bool formatted = false);
// Step 4 over rows first..last of the columns, in column order within each row.
void TidyNumberCells(ui::Grid& grid, int firstRow, int lastRow, const std::vector<TidyColumn>& columns,
                     ZeroRule rule = ZeroRule::TextOrValue, bool formatted = false);
// The same over a block of columns without masks.
void TidyNumberBlock(ui::Grid& grid, int firstRow, int lastRow, int firstCol, int lastCol,
                     ZeroRule rule = ZeroRule::TextOrValue);

// Whether 格式化数据 (Check19) is ticked.
bool FormattedNumbers(const frmdywj& window);

// Step 5: SheetCount, then "第 1页  共 n页" and "共 n 页".
void FinishPriceTable(frmdywj& window, int sheetCount);

}  // namespace reports
