// Table 03 for the current item ("当前项目"): the branch under the main sheet's focus row, packed
// from grid row 1 under the head row that the last build of table 03 left. Its headings carry
// level markers (80 项, 79 目, 78 节) in the hidden marker column and are summed through them, the
// higher level first, so a heading adds the norm rows of its branch and not its sub-headings' sums.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "calc/heading_factors.h"
#include "calc/row_fee_chain.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/cost_table_rows.h"
#include "reports/detail_row_options.h"
#include "reports/frmdywj.h"
#include "reports/report_grid_handover.h"
#include "reports/summary_table_frame.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::text::Trim;

constexpr double kRound = 0.5;
constexpr int kMarkerCol = 19;
constexpr int kBodyRowsASheet = 32;
constexpr const char* kRefusal = "本分项下没有可显示的项目,请检查相关设置.";
constexpr const char* kFailure = "在分析当前行下各分项出错,请与编者联系.";

bool Ticked(const ui::CheckBox& box) { return box.Value() == ui::CheckBox::Checked; }
bool NotBlank(const ui::Grid& sheet, int row, int col) { return !Trim(sheet.TextMatrix(row, col)).empty(); }

// 80, 79, 78 or 77 (a norm number), the last test that holds; 0 for a row without a level.
int BranchLevel(const ui::Grid& sheet, int row) {
    int level = 0;
    if (NotBlank(sheet, row, core::Level1No)) level = 80;
    if (NotBlank(sheet, row, core::Level2No)) level = 79;
    if (NotBlank(sheet, row, core::Level3No)) level = 78;
    if (NotBlank(sheet, row, core::NormNo)) level = 77;
    return level;
}

int Sheets(int rows) { return static_cast<int>(std::floor(static_cast<double>(rows - 2) / kBodyRowsASheet)) + 1; }

// The factors of the nearest row above the selection that is no norm row, 1 when there is none.
void TakeFactorsAbove(core::QfroadApp& app, const ui::Grid& sheet, int selected) {
    calc::ResetRowFactors(app);
    for (int row = selected - 1; row >= 1; --row) {
        if (NormCodeOf(sheet, row) < kNormCodeFloor) {
            calc::TakeHeadingFactors(app, sheet, row);
            return;
        }
    }
}

void BuildBranch(frmdywj& window, int selected) {
    core::QfroadApp& app = window.App();
    core::ModPubVar& state = app.State();
    core::RowCostResults& rc = state.rowCost;
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    ui::Grid& grid = window.VSFlexGrid1;
    const bool bill = state.identity.ProjectKind == core::BillOfQuantities;
    const bool hideNormNumbers = Ticked(window.Check7);
    const int lastSheetRow = sheet.Rows() - 1;

    // 6, 7. The branch: from the selected row to the first row of its level or a higher one.
    const int top = BranchLevel(sheet, selected);
    TakeFactorsAbove(app, sheet, selected);
    int g = 1;
    int running = 0;
    for (int r = selected; r <= lastSheetRow; ++r) {
        rc.RowFeeCursor = static_cast<std::int16_t>(r);
        if (r > selected && BranchLevel(sheet, r) != 0) running = BranchLevel(sheet, r);
        if (running >= top) break;
        const double normCode = NormCodeOf(sheet, r);
        if (normCode < kNormCodeFloor) calc::TakeHeadingFactors(app, sheet, r);
        if (grid.Rows() < g + 2) grid.SetRows(g + 2);
        const auto filled = [&](int col) {
            return bill ? NotBlank(sheet, r, col) : !sheet.TextMatrix(r, col).empty();
        };
        grid.SetTextMatrix(g, 0, LevelLabel(sheet, r, bill));
        std::string marker;
        if (filled(core::Level1No)) marker = "80";
        if (filled(core::Level2No)) marker = "79";
        if (filled(core::Level3No)) marker = "78";
        const bool normRow = normCode >= kNormCodeFloor;
        if (normRow) {
            grid.SetTextMatrix(g, 0, hideNormNumbers ? std::string() : sheet.TextMatrix(r, core::NormNo));
            marker = "18";
        }
        grid.SetTextMatrix(g, kMarkerCol, marker);
        grid.SetTextMatrix(g, 1, Trim(sheet.TextMatrix(r, core::RowName)));
        grid.SetTextMatrix(g, 2, sheet.TextMatrix(r, core::RowUnit));
        grid.SetTextMatrix(g, 3, sheet.TextMatrix(r, core::Quantity));
        grid.SetTextMatrix(g, 17, sheet.TextMatrix(r, core::ConstructionCost));
        grid.SetTextMatrix(g, 18, sheet.TextMatrix(r, core::UnitPrice));
        if (normRow && LenientNumber(sheet.TextMatrix(r, core::ConstructionCost)) != 0) {
            calc::Gcjafjs(app);
            WriteRowCosts(grid, g, rc, kRound);
        }
        ++g;
    }

    // 8. The roll-up by markers, 项 first.
    const int lastBody = g - 1;
    for (int c = 4; c <= 16; ++c) {
        for (int level : {80, 79, 78}) {
            for (int i = 1; i < lastBody; ++i) {
                if (LenientNumber(grid.TextMatrix(i, kMarkerCol)) != level) continue;
                double sum = 0;
                for (int j = i + 1; j < grid.Rows(); ++j) {
                    if (LenientNumber(grid.TextMatrix(j, kMarkerCol)) >= level) break;
                    sum += LenientNumber(grid.TextMatrix(j, c));
                }
                grid.SetTextMatrix(i, c, CentText(sum, kRound));
            }
        }
    }

    // 9. The empty row at the end goes.
    grid.SetRows(g);

    // 10. "不列出工程细目": the rows that are no norm rows stay, in their order.
    if (Ticked(window.Check5)) {
        int numbered = 0;
        for (int row = 1; row < grid.Rows(); ++row) {
            if (LenientNumber(grid.TextMatrix(row, kMarkerCol)) == 18)
                grid.ClearRange(ui::CellRange(row, 0, row, grid.Cols() - 1), ui::ClearWhat::Text);
            else
                grid.SetTextMatrix(row, kMarkerCol, std::to_string(++numbered));
        }
        if (grid.Rows() > 2) grid.SortRows(1, grid.Rows() - 1, {{kMarkerCol, ui::SortOrder::GenericDescending}});
        grid.SetRows(numbered + 1);
        if (numbered > 1) grid.SortRows(1, numbered, {{kMarkerCol, ui::SortOrder::GenericAscending}});
    }

    // 11, 12.
    std::vector<NumberColumn> columns{{3, ""}};
    for (int col = 4; col <= 18; ++col) columns.push_back({col, "##0.00"});
    NumberCellPass(grid, 1, grid.Rows() - 1, columns, Ticked(window.Check19));
    FinishTable(window, Sheets(grid.Rows()));
}

}  // namespace

void Check27_Click(frmdywj& window) {
    core::ModPubVar& state = window.State();
    if (state.report.CurrentReportTable != 3) return;
    ui::trap(window.App().Ui(), kFailure, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
        ui::Grid& grid = window.VSFlexGrid1;
        // 2, 3.
        int selected = sheet.Row();
        if (selected < 1) selected = 1;
        if (selected > sheet.Rows() - 1) selected = sheet.Rows() - 1;
        grid.SetRows(1);
        grid.SetRows(2);
        // 4.
        if (!Ticked(window.Check27)) {
            if (Ticked(window.Check5)) Check5_Click(window);
            else xd03bg(window);
            return;
        }
        // 5. The reserved rows after part one and a bill's summary lines are refused.
        const double id = LenientNumber(sheet.TextMatrix(selected, core::RowId));
        const bool bill = state.identity.ProjectKind == core::BillOfQuantities;
        if (bill ? (id >= 8 && id <= 20) : (id >= 2 && id <= 35)) {
            window.App().Ui().MsgBox(kRefusal, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleInformation);
            grid.SetRows(1);
            FinishTable(window, 1);
            return;
        }
        BuildBranch(window, selected);
    });
}

}  // namespace reports
