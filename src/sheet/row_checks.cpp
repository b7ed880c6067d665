/*
 * Searches the sheet for input mistakes and shows the findings as a text report. The two report
 * functions read the cells, gather entries by kind of mistake and return one string without
 * changing the sheet. The click handlers pass that string to ShowCheckReport, which puts it into
 * Text1 and runs the window command. Since the report is finished before anything is shown, a
 * failure during a check leaves Text1 and CalcLog as they were.
 */
#include "sheet/row_checks.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace sheet {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kEmptyRowsCheckFailed = "在对行输入错误检查时出错，请再试试。";

// The checks' own reading of a row: a cell counts as filled by any character, a blank included.
struct RowReader {
    // Held by reference, so the reader sees the cells as they are now and must not outlive the
    // grid.
    const ui::Grid& sheet;
    bool Filled(int row, int col) const { return !sheet.Text(row, col).empty(); }
    // Levels 1 to 3 stand in columns 0 to 2, hence the shift by one.
    bool HasLevel(int row, int level) const { return Filled(row, level - 1); }
    double Number(int row, int col) const { return base::LenientNumber(sheet.Text(row, col)); }
    // There is no upper limit, so a number too large for a valid norm still counts as a norm row
    // in the order checks.
    bool IsNorm(int row) const { return Number(row, core::NormNo) >= core::kSmallestNormCode; }
    std::string Name(int row) const { return base::text::Trim(sheet.Text(row, core::RowName)); }
};

// Lines of a list joined by CR LF; an empty list is one empty line of the report.
std::string ListText(const std::vector<std::string>& entries) {
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) text += kCrLf;
        text += entries[i];
    }
    return text;
}

std::string JoinLines(const std::vector<std::string>& lines) { return ListText(lines); }

std::string NamedEntry(const RowReader& rows, int row, std::string_view indent = "    ") {
    return std::string(indent) + "第" + std::to_string(row) + "行：" + rows.Name(row);
}

// Rows j = from .. last: whether a row of level `wanted` comes before one of a stopping level.
bool LevelComesBeforeStop(const RowReader& rows, int from, int last, int wanted, std::initializer_list<int> stops) {
    for (int j = from; j <= last; ++j) {
        // The stops are tested before the wanted level, so a row filled in both counts as a stop.
        // A start beyond the last row gives false.
        for (int stop : stops)
            if (rows.HasLevel(j, stop)) return false;
        if (rows.HasLevel(j, wanted)) return true;
    }
    return false;
}

// The five steps that show a check's report, CalcLog lent to it for the window's loading.
void ShowCheckReport(core::QfroadApp& app, const std::string& report) {
    core::ModPubVar& state = app.State();
    // This has to be a copy: CalcLog is overwritten next and gets its old text back at the end.
    const std::string statistics = state.totals.CalcLog;
    state.totals.CalcLog = report;
    app.Main().Text1.SetText(report);
    // When the command is not available the report still stands in Text1.
    if (core::CommandTable::Available(core::Command::frmcdjsxx)) app.Commands().Run(core::Command::frmcdjsxx);
    state.totals.CalcLog = statistics;
}

}  // namespace

std::string EmptyAndWrongRowsReport(core::QfroadApp& app) {
    const core::ModPubVar& state = app.State();
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    const RowReader rows{sheet};
    const bool bill = state.identity.ProjectKind == core::BillOfQuantities;
    const bool freeTable = bill && state.identity.SheetStyle == core::FreeTableStyle;
    const int count = base::ToInt16(sheet.Rows());  // the checks count rows in 16 bits
    const int searchEnd = count - 8;
    // With 35 rows the check ends at row 27, leaving out the last seven, while in a free table it
    // goes on to row 33. There i + 1 reaches row 34, the last one, so the look at the next row
    // stays inside the sheet. The level searches end at row 27 in both cases.
    const int last = freeTable ? count - 2 : searchEnd;

    std::vector<std::string> emptyRows, level1Order, level2Order, normNumbers, noChildren, quantities;
    for (int i = 1; i <= last; ++i) {
        const bool blank = !rows.Filled(i, 0) && !rows.Filled(i, 1) && !rows.Filled(i, 2) && !rows.Filled(i, 3) &&
                           !rows.Filled(i, 4);
        // In a free table only a blank row next to a named one is reported: with rows 5 to 8 blank
        // between named rows, 5 and 8 are listed, 6 and 7 are not.
        if (blank && (!freeTable || rows.Filled(i - 1, core::RowName) || rows.Filled(i + 1, core::RowName)))
            emptyRows.push_back("    第" + std::to_string(i) + "行");

        if (rows.HasLevel(i, 1)) {
            // Three wrong orders are tried, but the flag keeps the row to one entry. With level 1
            // in row 3, a norm in row 4 and level 2 in row 6, row 3 is listed; a level 1 in row 5
            // would have ended the search.
            bool found = false;
            if (rows.IsNorm(i + 1) && LevelComesBeforeStop(rows, i + 1, searchEnd, 2, {1})) found = true;
            if (!found && rows.IsNorm(i + 1) && LevelComesBeforeStop(rows, i + 1, searchEnd, 3, {1})) found = true;
            if (!found && rows.HasLevel(i + 1, 3) && LevelComesBeforeStop(rows, i + 1, searchEnd, 2, {1}))
                found = true;
            if (found) level1Order.push_back(NamedEntry(rows, i));
        }
        // Level 2 is a stop as well, so the search does not run on into the next section of the
        // same level.
        if (rows.HasLevel(i, 2) && rows.IsNorm(i + 1) && LevelComesBeforeStop(rows, i + 1, searchEnd, 3, {2, 1}))
            level2Order.push_back(NamedEntry(rows, i, freeTable && !level2Order.empty() ? "        " : "    "));

        const double n = rows.Number(i, core::NormNo);
        // A cell reading 0 passes, since rows without a norm are normal; 9999999 itself passes
        // too.
        if ((n > 0 && n < core::kSmallestNormCode) || n > 9999999) normNumbers.push_back(NamedEntry(rows, i));

        const double adjust = rows.Number(i, core::AdjustState);
        if ((adjust == 8001 || adjust == 8002) && rows.IsNorm(i + 1)) noChildren.push_back(NamedEntry(rows, i));
        // Such a row may have neither a norm nor, at level 2, a level 3 row directly below it.
        // Only the next row is looked at, as in the test above.
        if (base::text::Trim(sheet.Text(i, core::AdjustState)) == "DJ" &&
            (rows.IsNorm(i + 1) || (rows.HasLevel(i, 2) && rows.HasLevel(i + 1, 3))))
            noChildren.push_back(NamedEntry(rows, i));

        if (bill) {
            const double v = rows.Number(i, core::Quantity);
            // A quantity is reported only when the very next row is of a lower level; a norm row
            // directly below is no reason for an entry.
            if (rows.HasLevel(i, 1) && v != 0 && (rows.HasLevel(i + 1, 3) || rows.HasLevel(i + 1, 2)))
                quantities.push_back(NamedEntry(rows, i));
            if (rows.HasLevel(i, 2) && v != 0 && rows.HasLevel(i + 1, 3)) quantities.push_back(NamedEntry(rows, i));
        }
    }

    std::vector<std::string> lines{"一、空行：", ListText(emptyRows), ""};
    lines.push_back(bill ? "二、章下先有定额（或小节），后有节、小节：" : "二、项下先有定额（或节），后有目节：");
    lines.push_back(ListText(level1Order));
    lines.push_back(ListText(level2Order));
    lines.push_back("");
    lines.push_back("三、定额有问题：");
    lines.push_back(ListText(normNumbers));
    if (bill) lines.push_back("");
    lines.push_back("四、不能有小节或定额：");
    lines.push_back(ListText(noChildren));
    if (bill) {
        lines.push_back("");
        lines.push_back("五、下列节或小节不能输入数量：");
        lines.push_back(ListText(quantities));
    }
    return JoinLines(lines);
}

std::string QuantityAndFeeClassReport(core::QfroadApp& app) {
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    const RowReader rows{sheet};
    const int count = base::ToInt16(sheet.Rows());
    std::string quantityList = "一、未输入数量的行号和名称：";
    std::string feeList = "二、未取费的行号和名称：";
    int withoutQuantity = 0, withoutClass = 0;
    // Unlike the other check, this one runs to the very last row, and the norm test alone sorts
    // out the rest.
    for (int i = 1; i <= count - 1; ++i) {
        if (!rows.IsNorm(i)) continue;
        const std::string entry = "    第" + std::to_string(i) + "行  " + rows.Name(i);
        // A typed 0 counts as missing, just like any text that reads 0.
        if (rows.Number(i, core::Quantity) == 0) {
            ++withoutQuantity;
            quantityList += std::string(kCrLf) + entry;
        }
        // Tested untrimmed, so a cell holding only a blank counts as having a fee class.
        if (sheet.Text(i, core::FeeClassText).empty()) {
            ++withoutClass;
            feeList += std::string(kCrLf) + entry;
        }
    }
    return JoinLines({"细目（定额）未输入数量或未进行取费检查：", "", quantityList,
                      "    共计行数：" + std::to_string(withoutQuantity), "", "", feeList,
                      "    共计行数：" + std::to_string(withoutClass)});
}

void cdhsrcwjc_Click(core::QfroadApp& app) {
    ui::trap(app.Ui(), kEmptyRowsCheckFailed, [&] { ShowCheckReport(app, EmptyAndWrongRowsReport(app)); });
}

void cdxmslqfjc_Click(core::QfroadApp& app) {
    // A failure here ends the check without a message, whereas the check above reports it.
    ui::trapSilently(app.Ui(), [&] { ShowCheckReport(app, QuantityAndFeeClassReport(app)); });
}

}  // namespace sheet
