/*
 * Gives the price table builders one way to set titles, tidy number cells, trap failures and close
 * a table. A builder's body runs inside the trap, fills the grid, tidies it and then finishes the
 * captions. The tidying rule sits in one text function, shared by the cell pass and by texts
 * tidied before they are written; only cells with a mask under formatting take another path.
 */
#include "reports/price_table_frame.h"

#include <optional>
#include <utility>

#include "base/number.h"
#include "calc/row_costing.h"
#include "core/qfroad_app.h"
#include "reports/frmdywj.h"
#include "reports/report_grid_handover.h"
#include "reports/summary_table_frame.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

constexpr std::string_view kFailureWords = "发生错误，请点击计算按钮后再预览或打印";
constexpr std::string_view kAnnexMark = "附";

}  // namespace

std::string PriceTableFailureText(std::string_view table) {
    // The length is in bytes, and substr clamps it, so a table name shorter than the mark is
    // simply unequal.
    if (table.substr(0, kAnnexMark.size()) == kAnnexMark)
        return "附表" + std::string(table.substr(kAnnexMark.size())) + std::string(kFailureWords);
    return "表" + std::string(table) + std::string(kFailureWords);
}

bool RunPriceTable(frmdywj& window, std::string_view table, const std::function<void()>& body) {
    return ui::trap(window.App().Ui(), PriceTableFailureText(table), body);
}

void WritePriceTableTitle(frmdywj& window, std::string_view title) { SetReportTitle(window, title); }

void WritePriceTableTitle(frmdywj& window, std::string_view caption, std::string_view title) {
    window.Text7.SetText(std::string(title));
    SetTitleCaption(window, caption);
}

std::optional<std::string> TidiedNumberText(std::string_view text, ZeroRule rule) {
    // An empty cell, a written fraction and a number of 1 or more stay as they are, a value between
    // 0 and 1 gets its leading zero and is no zero.
    if (text.empty() || IsWrittenFraction(text) || ReadsOneOrMore(text)) return std::nullopt;
    const double v = base::LenientNumber(text);
    // ShortNumber leaves out the zero before the point: "0.250" reads as 0.25, comes back as ".25"
    // and ends as "0.25".
    if (v > 0 && v < 1) return "0" + base::ShortNumber(v);
    // An empty string tells the caller to clear the cell, while nullopt means write nothing.
    // "0.00" is cleared under TextOrValue but stays under ExactText; negative values reach the
    // nullopt below.
    if (text == "0" || (rule == ZeroRule::TextOrValue && v == 0)) return std::string();
    return std::nullopt;
}

void TidyNumberText(std::string& text, ZeroRule rule) {
    if (std::optional<std::string> tidied = TidiedNumberText(text, rule)) text = std::move(*tidied);
}

void TidyNumberCell(ui::Grid& grid, int row, int col, ZeroRule rule, std::string_view mask, bool formatted) {
    if (!formatted || mask.empty()) {
        if (std::optional<std::string> tidied = TidiedNumberText(grid.TextMatrix(row, col), rule))
            grid.SetTextMatrix(row, col, *tidied);
        return;
    }
    FormatNumberCell(grid, row, col, mask, formatted);
    const std::string& text = grid.TextMatrix(row, col);
    // Tested after masking, so under TextOrValue an amount the mask rounds to "0.00" is cleared
    // too, while ExactText keeps it.
    const bool empty = rule == ZeroRule::ExactText ? text == "0" : (text == "0" || base::LenientNumber(text) == 0);
    // An empty cell also reads as 0; the second test spares it a pointless write.
    if (empty && !text.empty()) grid.SetTextMatrix(row, col, "");
}

void TidyNumberCells(ui::Grid& grid, int firstRow, int lastRow, const std::vector<TidyColumn>& columns, ZeroRule rule,
                     bool formatted) {
    for (int row = firstRow; row <= lastRow; ++row)
        for (const TidyColumn& column : columns) TidyNumberCell(grid, row, column.col, rule, column.mask, formatted);
}

void TidyNumberBlock(ui::Grid& grid, int firstRow, int lastRow, int firstCol, int lastCol, ZeroRule rule) {
    // Both bounds are inclusive, and a last row before the first does nothing.
    for (int row = firstRow; row <= lastRow; ++row)
        for (int col = firstCol; col <= lastCol; ++col) TidyNumberCell(grid, row, col, rule);
}

bool FormattedNumbers(const frmdywj& window) { return window.Check19.Value() == ui::CheckBox::Checked; }

void FinishPriceTable(frmdywj& window, int sheetCount) { FinishTable(window, sheetCount); }

}  // namespace reports
