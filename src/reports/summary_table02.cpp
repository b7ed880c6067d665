// Table 02, 人工、主要材料、机械台班数量汇总表: one row per defined and priced resource, one column per
// part of the project (each level-1 heading, or one "分项数量" part), the machine shifts broken down
// into the crews' labour and fuels, 其他增工 on the labour row, the total with the off-site loss.
//
//   row 0   代号 | 规 格 名 称 |  单位 |  总数量 | part 1 .. part 9 (groups of nine) | % | 数量
//   row r   one resource, in ascending code
#include <cmath>
#include <cstdint>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/report_grid_handover.h"
#include "reports/resource_totals.h"
#include "reports/summary_table_frame.h"
#include "ui/controls.h"
#include "ui/grid.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::text::Trim;

// Slightly more than a half, so that a quantity which floating-point arithmetic leaves just under
// the half still rounds up.
constexpr double kRound = 0.50001;
constexpr ui::Colour kSupplementaryColour = 0x00C00000;
constexpr int kPartGroup = 9;
constexpr int kBodyRowsASheet = 32;

// Fifteen columns are four leading ones, nine parts and the two loss columns. Each further group
// begun adds nine: 9 parts give 15 columns, 10 and 18 give 24, 19 gives 33.
int ColsForParts(int parts) { return parts <= kPartGroup ? 15 : kPartGroup * ((parts - 1) / kPartGroup) + 15; }

// The grid gets another group of part columns in front of "%" and "数量".
void WidenByAGroup(ui::Grid& grid) {
    // From 15 columns to 24, the texts of columns 13 and 14 move to 22 and 23 and their old cells
    // are emptied. The head row moves too, which matters because writePart recognises a free part
    // column by its empty head.
    const int cols = grid.Cols();
    grid.SetCols(cols + kPartGroup);
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int k = 2; k >= 1; --k) {
            grid.SetTextMatrix(row, cols + kPartGroup - k, grid.TextMatrix(row, cols - k));
            grid.SetTextMatrix(row, cols - k, "");
        }
    }
    for (int col = cols - 2; col < cols + kPartGroup; ++col) grid.SetColAlignment(col, ui::AlignCenterCenter);
}

}  // namespace

// Fills one row per resource and one column per part, then derives the totals from the finished
// part columns. The steps depend on that order: the resource codes in column 0 select the
// quantities, and the shift breakdown changes the columns that are summed afterwards.
void xd02bg(frmdywj& window) {
    const SummaryTableFrame& frame = SummaryFrameOf("xd02bg");
    core::ModPubVar& state = window.State();
    // The sheet row being totalled, 0 outside the totalling of a part.
    int totalling = 0;
    // The sheet and the row counter are declared outside both lambdas because the first one reads
    // them to name the row on which the second is working.
    const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
    RunSummaryTable(
        window, frame,
        [&]() -> std::string {
            // Empty unless a sheet row is being totalled, so a row is named only while it is the
            // one in hand.
            if (totalling <= 0) return {};
            return base::SpacedNumber(totalling) + sheet.TextMatrix(totalling, core::RowName);
        },
        [&] {
            ui::Grid& grid = window.VSFlexGrid1;
            const std::int16_t kind = state.identity.ProjectKind;
            const bool bill = kind == core::BillOfQuantities;
            const bool formatted = window.Check19.Value() == ui::CheckBox::Checked;
            const bool otherLabour = !bill && Trim(state.properties.SummaryToTable02) == "汇总";
            ResourceTotals totals(window);

            // 1. The part count, the grid and its heads.
            const std::string title = SummaryTableTitle(frame.builder, kind, false);
            int parts = 0;
            // Counting ends at the row with this RowId. The count merely sizes the grid; the walk
            // below has its own end, and writePart widens the grid should the part columns run
            // out.
            const double stopId = bill ? 8 : 2;
            for (int r = 1; r < sheet.Rows(); ++r) {
                if (LenientNumber(sheet.TextMatrix(r, core::RowId)) == stopId) break;
                if (!sheet.TextMatrix(r, core::Level1No).empty()) ++parts;
            }
            // 其他增工 takes a column of its own, so it counts as a part: nine headings with it make
            // ten parts and 24 columns.
            if (otherLabour) ++parts;
            BeginSummaryTable(window, frame, title, 10);
            grid.SetCols(ColsForParts(parts));
            // Looks up the column count at each call, so the same lambda serves again after the
            // grid has been widened.
            const auto lossHeads = [&] {
                grid.SetTextMatrix(0, grid.Cols() - 2, "%");
                grid.SetTextMatrix(0, grid.Cols() - 1, "数量");
            };
            const char* heads[4] = {"代号", "规 格 名 称", " 单位", " 总数量"};
            for (int col = 0; col < 4; ++col) grid.SetTextMatrix(0, col, heads[col]);
            lossHeads();
            const ui::Twips widths[15] = {500, 2800, 600, 900, 900, 900, 900, 900, 900, 900, 900, 900, 900, 800, 850};
            for (int col = 0; col < 15; ++col) grid.SetColWidth(col, widths[col]);
            for (int col = 0; col < grid.Cols(); ++col)
                grid.SetColAlignment(col, col == 1 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
            grid.SetCellAlignment(ui::CellRange(0, 0, 0, grid.Cols() - 1), ui::AlignCenterCenter);

            // 2. The defined and priced resources, one spare row below them.
            int r = 1;
            for (int code = 1; code <= ResourceTotals::kLastCode; ++code) {
                // A resource left out here has no row, and any quantity totalled for it does not
                // appear in the table.
                if (state.catalogue.ResourceDefined(code) == 0 || state.prices.BudgetPrice(code) == 0) continue;
                grid.SetTextMatrix(r, 0, std::to_string(code));
                const std::string& name = state.catalogue.ResourceName(code);
                if (Trim(name).empty()) {
                    // A resource without a name is labelled by its code, below 400 as material and
                    // otherwise as machine: code 350 becomes 补充材料350. The colour sets such rows
                    // apart.
                    grid.SetTextMatrix(r, 1, (code < 400 ? "补充材料" : "补充机械") + std::to_string(code));
                    grid.SetCellForeColor(ui::CellRange(r, 1), kSupplementaryColour);
                } else {
                    grid.SetTextMatrix(r, 1, name);
                }
                grid.SetTextMatrix(r, 2, state.catalogue.ResourceUnit(code));
                // Keeps one row beyond the one just written, ready for the next resource.
                grid.SetRows(r + 2);
                ++r;
            }

            // 3. The walk range: the reserved rows at the end of the sheet stay out.
            int end = sheet.Rows() - 2;
            // For a sheet of 100 rows the walk ends at row 68 for a budget or estimate, 69 for a
            // feasibility estimate, 73 for a project proposal and 98 for a bill of quantities.
            if (kind == core::Budget || kind == core::Estimate) end -= 30;
            else if (kind == core::FeasibilityEstimate) end -= 29;
            else if (kind == core::ProjectProposal) end -= 25;
            // This lives in the shared state and outlasts a run, so it is cleared before the first
            // part is totalled.
            state.report.NightLabourBase = 0;

            // 4. The parts.
            bool headings = false;
            for (int row = 1; row <= end && !headings; ++row) headings = !sheet.TextMatrix(row, core::Level1No).empty();
            // Totals sheet rows first to last into one part column. The quantities are cleared on
            // entry, otherwise each part would also contain those before it. An empty range is
            // allowed and gives a column of zeros.
            const auto writePart = [&](int headRow, int first, int last) {
                totals.ClearQuantities();
                for (int row = first; row <= last; ++row) {
                    // Set before the call, so that the row can be named while it is being
                    // totalled.
                    totalling = row;
                    totals.TotalSheetRow(row);
                }
                totalling = 0;
                int col = 0;
                if (!headings) {
                    col = 4;
                    grid.SetTextMatrix(0, col, "分项数量");
                } else {
                    // The first column with an empty head is the next free one; the two loss
                    // columns at the right edge are outside the search.
                    for (int c = 4; c <= grid.Cols() - 3 && col == 0; ++c)
                        if (grid.TextMatrix(0, c).empty()) col = c;
                    if (col == 0) {
                        const int before = grid.Cols();
                        WidenByAGroup(grid);
                        lossHeads();
                        // The old place of "%" is the first column of the new group: 13 when the
                        // grid had 15 columns.
                        col = before - 2;
                    }
                    grid.SetTextMatrix(0, col, sheet.TextMatrix(headRow, core::RowName));
                }
                for (int row = 1; row < grid.Rows(); ++row) {
                    const double q = totals.Quantity(static_cast<int>(LenientNumber(grid.TextMatrix(row, 0))));
                    // Negative quantities are shown as 0, others to three decimals.
                    grid.SetTextMatrix(row, col, q < 0 ? std::string("0") : base::ShortNumber(base::RoundHalfUp(q, 3, kRound)));
                }
            };
            if (headings) {
                int row = 1;
                // A part is the rows between one heading and the next; the heading row itself is
                // not totalled. With headings in rows 3 and 9 and the end at 20, the parts are
                // rows 4 to 8 and 10 to 20. Rows above the first heading belong to no part.
                while (row <= end) {
                    if (sheet.TextMatrix(row, core::Level1No).empty()) {
                        ++row;
                        continue;
                    }
                    int next = row + 1;
                    while (next <= end && sheet.TextMatrix(next, core::Level1No).empty()) ++next;
                    writePart(row, row + 1, next - 1);
                    row = next;
                }
            } else {
                // Without headings the whole range from row 2 forms a single part, and the heading
                // row passed here is not read.
                writePart(1, 2, end);
            }

            // 5, 6. The spare row goes; the machine shifts of every part column.
            grid.SetRows(grid.Rows() - 1);
            // Taken only now, since writing the parts may have widened the grid.
            const int cols = grid.Cols();
            // Must come before the totals, which would otherwise miss the labour and fuels of the
            // machine shifts.
            for (int col = 4; col <= cols - 3; ++col) totals.BreakDownMachineShifts(grid, col);

            // 7. 其他增工, the totals and the off-site loss.
            for (int row = 1; row < grid.Rows(); ++row) {
                const int code = static_cast<int>(LenientNumber(grid.TextMatrix(row, 0)));
                if (otherLabour && code == 1) {
                    grid.SetTextMatrix(0, cols - 3, "其他增工");
                    double labour = 0;
                    // Stops one column short of 其他增工, so that the extra labour is worked out from
                    // the parts alone. The total below runs one column further and includes it.
                    for (int col = 4; col <= cols - 4; ++col) labour += LenientNumber(grid.TextMatrix(row, col));
                    grid.SetTextMatrix(row, cols - 3, base::ShortNumber(totals.OtherAdditionalLabour(labour)));
                }
                double total = 0;
                for (int col = 4; col <= cols - 3; ++col) total += LenientNumber(grid.TextMatrix(row, col));
                const ResourceTotals::Loss loss = totals.TransportLoss(code, total);
                // With a loss rate, column 3 shows the total including the loss; without one it
                // shows the plain total. In both cases a total of 0 leaves it blank.
                if (loss.rate != 0) {
                    grid.SetTextMatrix(row, cols - 2, base::ShortNumber(loss.rate));
                    grid.SetTextMatrix(row, cols - 1, base::ShortNumber(loss.quantity));
                    grid.SetTextMatrix(row, 3, total == 0 ? std::string() : base::ShortNumber(loss.totalWithLoss));
                } else {
                    grid.SetTextMatrix(row, 3,
                                       total == 0 ? std::string() : base::ShortNumber(base::RoundHalfUp(total, 3, kRound)));
                    grid.SetTextMatrix(row, cols - 2, "");
                }
            }

            // 8. The number pass: rows in 元 and 工日 to two decimals first.
            std::vector<NumberColumn> columns;
            for (int col = 3; col < cols; ++col) columns.push_back({col, "##0.00"});
            // Each row goes through the number pass by itself, because the rounding before it
            // depends on the unit of the row. That rounding is done whether or not 格式化数据 is
            // ticked.
            for (int row = 1; row < grid.Rows(); ++row) {
                const std::string unit = Trim(grid.TextMatrix(row, 2));
                if (unit == "元" || unit == "工日")
                    for (int col = 3; col < cols; ++col)
                        grid.SetTextMatrix(row, col,
                                           base::ShortNumber(base::RoundHalfUp(LenientNumber(grid.TextMatrix(row, col)), 2, kRound)));
                NumberCellPass(grid, row, row, columns, formatted);
            }

            // 9. 32 rows a sheet times the groups of part columns.
            const int rows = grid.Rows();
            // The head row is not counted: 32 resources make 33 rows and floor(31 / 32) + 1 = 1
            // block, 33 resources make 2. Dividing as double lets a grid with only its head give
            // floor(-1 / 32) + 1 = 0.
            const int blocks = static_cast<int>(std::floor(static_cast<double>(rows - 2) / kBodyRowsASheet)) + 1;
            // 15 columns give 8 / 9 + 1 = 1 group and 24 give 17 / 9 + 1 = 2, so 40 resources in
            // 24 columns come to 2 * 2 = 4 sheets.
            FinishTable(window, blocks * ((cols - 7) / kPartGroup + 1));
        });
}

}  // namespace reports
