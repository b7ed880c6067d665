/*
 * Serves the three option clicks of the tables that list norm rows. Closing up destroys rows, so
 * Check5_Click first builds the table again through the registry and then lets CloseUpDetailRows
 * thin it out by the table's rule. Table 3 with Check27 ticked goes to Check27_Click instead,
 * which applies Check5 and Check7 itself.
 */
#include "reports/detail_row_options.h"

#include <cmath>
#include <string>

#include "base/number.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "reports/frmdywj.h"
#include "reports/report_grid_handover.h"
#include "reports/report_table_registry.h"
#include "reports/summary_table_frame.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

using base::LenientNumber;

// Where the detail and sort columns are the same, the running numbers overwrite the markers, so
// the detail rows must be blanked before the numbering.
const CloseUpRule kRules[] = {
    {3, 19, false, 19, false, true, 32},
    {25, 3, true, 9, true, false, 31},
    {26, 13, false, 13, false, false, 32},
    {31, 20, false, 20, false, true, 32},
};

bool Ticked(const ui::CheckBox& box) { return box.Value() == ui::CheckBox::Checked; }

bool IsDetailRow(const ui::Grid& grid, int row, const CloseUpRule& rule) {
    const double v = LenientNumber(grid.TextMatrix(row, rule.detailCol));
    return rule.itemNumber ? v > 0 : v == 18;
}

bool Stays(const ui::Grid& grid, int row, const CloseUpRule& rule) {
    if (rule.itemNumber) {
        for (int col : {0, 1, 2, 4})
            if (!grid.TextMatrix(row, col).empty()) return true;
        return false;
    }
    return !grid.TextMatrix(row, 1).empty() || !grid.TextMatrix(row, 2).empty();
}

// Builds the shown table again through the registry; false when its builder is not there.
bool Rebuild(frmdywj& window) {
    // False keeps the caller from closing up a grid that was not built afresh.
    const ReportTableRow* row = window.CurrentRow();
    if (row == nullptr) return false;
    const ReportTableRegistry::WindowRoutine* builder = window.Registry().BuilderOf(*row);
    if (builder == nullptr || !*builder) return false;
    (*builder)(window);
    return true;
}

}  // namespace

const CloseUpRule* CloseUpRuleOf(std::int16_t code) {
    for (const CloseUpRule& rule : kRules)
        if (rule.code == code) return &rule;
    return nullptr;
}

void CloseUpDetailRows(frmdywj& window, const CloseUpRule& rule) {
    ui::Grid& grid = window.VSFlexGrid1;
    const int last = grid.Rows() - 1;
    // Blanking is what marks a detail row for removal: with its texts gone, it fails Stays below
    // and gets no number.
    for (int row = 1; row <= last; ++row)
        if (IsDetailRow(grid, row, rule)) grid.ClearRange(ui::CellRange(row, 0, row, grid.Cols() - 1), ui::ClearWhat::Text);
    if (rule.addedSortCol) grid.SetCols(rule.sortCol + 1);
    int numbered = 0;
    for (int row = 1; row <= last; ++row)
        grid.SetTextMatrix(row, rule.sortCol, Stays(grid, row, rule) ? std::to_string(++numbered) : std::string());
    // Two sorts drop the blank rows and keep the order. Five rows numbered 1, blank, 2, blank, 3
    // sort down to 3, 2, 1 and the blanks, SetRows(4) cuts the blanks off, and the second sort
    // restores 1, 2, 3.
    if (last > 1) grid.SortRows(1, last, {{rule.sortCol, ui::SortOrder::GenericDescending}});
    grid.SetRows(numbered + 1);
    if (numbered > 1) grid.SortRows(1, numbered, {{rule.sortCol, ui::SortOrder::GenericAscending}});
    if (rule.addedSortCol) grid.SetCols(rule.sortCol);
    if (rule.moveLastRow) {
        // With no row left the table keeps one empty body row.
        grid.SetRows(grid.Rows() + 1);
        const int end = grid.Rows() - 1;
        if (end >= 2) {
            // With three rows left, end is 4: row 3 is copied to row 4 and then blanked, which
            // leaves the gap before the closing row.
            for (int col = 0; col < grid.Cols(); ++col) grid.SetTextMatrix(end, col, grid.TextMatrix(end - 1, col));
            grid.ClearRange(ui::CellRange(end - 1, 0, end - 1, grid.Cols() - 1), ui::ClearWhat::Text);
        }
    }
    // Rows includes the head row, so 32 body rows at 32 a sheet give floor(31 / 32) + 1 = 1 sheet,
    // and 33 give 2.
    const int sheets = static_cast<int>(std::floor(static_cast<double>(grid.Rows() - 2) / rule.bodyRowsASheet)) + 1;
    FinishTable(window, sheets);
}

void Check5_Click(frmdywj& window) {
    ui::trapSilently(window.App().Ui(), [&] {
        const std::int16_t code = window.State().report.CurrentReportTable;
        if (code == 3 && Ticked(window.Check27)) {
            Check27_Click(window);
        } else if (const CloseUpRule* rule = CloseUpRuleOf(code)) {
            // With Check5 unticked the rebuild alone brings the detail rows back.
            if (Rebuild(window) && Ticked(window.Check5)) CloseUpDetailRows(window, *rule);
        }
    });
    // Standing outside the trapped block, this keeps Check7 in step with Check5 even when the
    // rebuild fails.
    window.Check7.SetEnabled(!Ticked(window.Check5));
}

void Check7_Click(frmdywj& window) {
    ui::trapSilently(window.App().Ui(), [&] {
        const std::int16_t code = window.State().report.CurrentReportTable;
        // No close-up has to follow the rebuild, since Check7 is disabled while Check5 is ticked.
        if (code == 3 && Ticked(window.Check27)) Check27_Click(window);
        else if (code == 3 || code == 31) Rebuild(window);
    });
}

void RegisterDetailRowOptions(ReportTableRegistry& registry) {
    registry.SetOptionHandler(ReportOption::Check5, [](frmdywj& w) { Check5_Click(w); });
    registry.SetOptionHandler(ReportOption::Check7, [](frmdywj& w) { Check7_Click(w); });
    registry.SetOptionHandler(ReportOption::Check27, [](frmdywj& w) { Check27_Click(w); });
}

}  // namespace reports
