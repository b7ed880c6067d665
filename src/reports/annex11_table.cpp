// Annex 附11, 综合费率计算表: every fee of the other-direct, site and indirect groups of each norm
// row in yuan, at the rates of the row's fee class on the row's cost bases, with the row's three
// group totals from the row costing; headings carry the sums of their norm rows and one row the
// project total (budget kinds: row 1, repeated at the foot; a bill: its last row).
//
//   row 0   序号 | 项目 | 冬季 .. 施工辅助 | Σ其他直接费 | 临时设施 .. 工地转移 | Σ现场经费 | 企业管理费 |
//           财务费用 | Σ间接费 | (marker)
//
// Fee of base B at p %: Int(B · p + 0.50001) / 100, B1 = 其他工程费 + 定额直接费, B2 = 定额直接工程费.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "calc/heading_factors.h"
#include "calc/row_fee_chain.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/cost_table_rows.h"
#include "reports/frmdywj.h"
#include "reports/summary_table_frame.h"
#include "ui/controls.h"
#include "ui/grid.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::text::Trim;

constexpr double kRound = 0.50001;
constexpr int kMarkerCol = 20;
constexpr ui::Colour kSumShade = 0x00C0FFC0;
constexpr int kClasses = 16;  // 0 to 15; 0 and 15 have no rates
constexpr int kRateColumns = 21;

const char* const kHeads[20] = {"序号",           "项  目",         "冬季施工增加费", "雨季施工增加费",
                                "夜间施工增加费", "高原施工增加费", "沿海地区增加费", "行车干扰增加费",
                                "施工辅助费",     "Σ其他直接费合计", "临时设施费",     "现场管理费基本费率",
                                "主副食运费补贴", "职工探亲路费",   "职工取暖补贴",   "工地转移费",
                                "Σ现场经费合计",  "企业管理费",     "财务费用",       "Σ间接费合计"};

// Column j of a fee at base 1 or 2 and its FeeColumn k; 0 for the three Σ columns.
struct FeeCell {
    int base;
    int feeColumn;
};
constexpr FeeCell kFeeCells[20] = {{0, 0}, {0, 0}, {1, 1},  {1, 2},  {1, 3},  {1, 4},  {1, 5},
                                   {1, 6}, {1, 7}, {0, 0},  {1, 9},  {1, 10}, {1, 11}, {1, 12},
                                   {1, 13}, {1, 14}, {0, 0}, {2, 16}, {2, 17}, {0, 0}};

double Fee(double base, double rate) { return std::floor(base * rate + kRound) / 100; }

bool Filled(const ui::Grid& sheet, int row, int col) { return !sheet.TextMatrix(row, col).empty(); }

}  // namespace

void xd31bg(frmdywj& window) {
    const SummaryTableFrame& frame = SummaryFrameOf("xd31bg");
    RunSummaryTable(window, frame, [&] {
        core::QfroadApp& app = window.App();
        core::ModPubVar& state = window.State();
        core::RowCostResults& rc = state.rowCost;
        const ui::Grid& sheet = app.Main().VSFlexGrid1;
        ui::Grid& grid = window.VSFlexGrid1;
        const std::int16_t kind = state.identity.ProjectKind;
        const bool bill = kind == core::BillOfQuantities;
        const bool partOneOnly = kind == core::Budget || kind == core::Estimate || kind == core::FeasibilityEstimate;
        const bool hideNormNumbers = window.Check7.Value() == ui::CheckBox::Checked;
        const bool formatted = window.Check19.Value() == ui::CheckBox::Checked;

        // 1. rate(c, k) from the rate table; classes 0 and 15 stay at 0.
        std::array<std::array<double, kRateColumns>, kClasses> rate{};
        for (int c = 1; c <= 14; ++c)
            for (int k = 1; k <= 18; ++k) rate[c][k] = state.rates.RateTable((c - 1) * 18 + k);

        // 2, 3. Title, grid, widths, shades and heads.
        BeginSummaryTable(window, frame, SummaryTableTitle(frame.builder, kind, false), sheet.Rows());
        grid.SetColWidth(0, 900);
        grid.SetColWidth(1, 2800);
        for (int col = 2; col <= 19; ++col) grid.SetColWidth(col, 1000);
        grid.SetColWidth(kMarkerCol, 0);
        for (int col = 0; col < 20; ++col) grid.SetTextMatrix(0, col, kHeads[col]);
        const auto shade = [&] {
            if (grid.Rows() > 1)
                for (int col : {9, 16, 19}) grid.SetCellBackColor(ui::CellRange(1, col, grid.Rows() - 1, col), kSumShade);
        };
        shade();

        // 4. The row walk, the factors prepared as table 03 prepares them.
        calc::ResetRowFactors(app);
        const int n = sheet.Rows() - 1;
        for (int r = 1; r <= n; ++r) {
            rc.RowFeeCursor = static_cast<std::int16_t>(r);
            const double normCode = NormCodeOf(sheet, r);
            if (normCode < kNormCodeFloor) calc::TakeHeadingFactors(app, sheet, r);
            if (bill) {
                grid.SetTextMatrix(r, 0, sheet.TextMatrix(r, core::Level1No) + sheet.TextMatrix(r, core::Level2No) +
                                             sheet.TextMatrix(r, core::Level3No));
            } else {
                std::string label;
                if (Filled(sheet, r, core::Level1No)) label = "项" + sheet.TextMatrix(r, core::Level1No);
                if (Filled(sheet, r, core::Level2No)) label = "目" + sheet.TextMatrix(r, core::Level2No);
                if (Filled(sheet, r, core::Level3No)) label = "节" + sheet.TextMatrix(r, core::Level3No);
                if (!label.empty()) grid.SetTextMatrix(r, 0, label);
            }
            grid.SetTextMatrix(r, 1, Trim(sheet.TextMatrix(r, core::RowName)));
            if (normCode > kNormCodeFloor) {
                grid.SetTextMatrix(r, 0, hideNormNumbers ? std::string() : sheet.TextMatrix(r, core::NormNo));
                grid.SetTextMatrix(r, kMarkerCol, "18");
                if (LenientNumber(sheet.TextMatrix(r, core::ConstructionCost)) != 0) {
                    calc::Gcjafjs(app);
                    const double classNumber = LenientNumber(sheet.TextMatrix(r, core::FeeClassText));
                    const int c = std::isfinite(classNumber) && std::fabs(classNumber) < 100 ? base::ToInt16(classNumber) : -1;
                    if (c < 0 || c >= kClasses) throw base::Failure("附11: fee class outside 0 to 15 in row " + std::to_string(r));
                    const double bases[3] = {0, rc.OtherWorksCost + rc.NormDirectCost, rc.NormDirectWorksCost};
                    for (int j = 2; j <= 19; ++j)
                        if (kFeeCells[j].base != 0)
                            grid.SetTextMatrix(r, j, base::ShortNumber(Fee(bases[kFeeCells[j].base], rate[c][kFeeCells[j].feeColumn])));
                    grid.SetTextMatrix(r, 9, CentText(rc.OtherDirectCost, kRound));
                    grid.SetTextMatrix(r, 16, CentText(rc.SiteCost, kRound));
                    grid.SetTextMatrix(r, 19, CentText(rc.IndirectCost, kRound));
                }
            }
            if (partOneOnly) {
                if (r + 1 > n) throw base::Failure("附11: no row below the last sheet row");
                if (LenientNumber(sheet.TextMatrix(r + 1, core::RowId)) == 2) {
                    grid.SetRows(r + 3);
                    shade();
                    break;
                }
            }
        }

        // 5, 6. Level sums, 项 then 目 then 节, and the total of the norm rows.
        const int last = grid.Rows() - 1;
        for (int j = 2; j <= 19; ++j) {
            for (int k = 1; k <= 3; ++k) {
                int i = 1;
                while (i <= last) {
                    if (!Filled(sheet, i, core::Level1No + k - 1)) {
                        ++i;
                        continue;
                    }
                    double sum = 0;
                    int m = i + 1;
                    for (; m <= last; ++m) {
                        bool ends = false;
                        for (int level = 0; level < k; ++level) ends = ends || Filled(sheet, m, core::Level1No + level);
                        if (ends) break;
                        sum += LenientNumber(grid.TextMatrix(m, j));
                    }
                    grid.SetTextMatrix(i, j, CentText(sum, kRound));
                    if (m > last) break;
                    i = m;
                }
            }
            double total = 0;
            for (int i = 1; i <= last; ++i)
                if (NormCodeOf(sheet, i) > kNormCodeFloor) total += LenientNumber(grid.TextMatrix(i, j));
            if (last >= 1) grid.SetTextMatrix(bill ? last : 1, j, CentText(total, kRound));
        }

        // 7. The number pass.
        std::vector<NumberColumn> columns;
        for (int col = 2; col <= 19; ++col) columns.push_back({col, "##0.00"});
        NumberCellPass(grid, 1, last, columns, formatted);

        // 8. The foot.
        if (partOneOnly && last >= 1) {
            for (int col = 0; col <= kMarkerCol; ++col) grid.SetTextMatrix(last, col, grid.TextMatrix(1, col));
        } else if (bill && state.identity.SheetStyle == core::FreeTableStyle && last >= 1) {
            grid.SetTextMatrix(last, 1, "合  计");
        }

        // 9, 10.
        for (int col = 0; col <= kMarkerCol; ++col)
            grid.SetColAlignment(col, col == 1 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
        grid.SetCellAlignment(ui::CellRange(0, 0, 0, kMarkerCol), ui::AlignCenterCenter);
        FinishSummaryTable(window, frame);
    });
}

}  // namespace reports
