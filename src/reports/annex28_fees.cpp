// 附28's fee lines: bgf28tj joins the lines of one resource across the 细目, orders them, writes the
// fee lines 一 to 九 of every 细目 costed by the engine's row-cost routine, the totals of every row in
// the last group, the summary line and the clean-up of the number texts.
#include <cmath>
#include <string>
#include <vector>

#include "base/number.h"
#include "calc/row_fee_chain.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/matrix_analyses.h"
#include "reports/matrix_fee_block.h"
#include "reports/price_table_frame.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

using base::LenientNumber;

constexpr const char* kSumFailed = "在对附28 单价分析表进行汇总时出错，请再试试。";
constexpr int kFirstLine = 6;
constexpr int kFeeLines = 9;

struct FeeLine {
    const char* numeral;
    const char* chinese;
    const char* english;
};
constexpr FeeLine kFeeLineTexts[kFeeLines] = {
    {"一", "定  额  直  接  费", "Rating Price"},
    {"二", "直      接      费", "Direct Price"},
    {"三", "其  他  直  接  费", "Other Direct Cost"},
    {"四", "现   场    经   费", "Site Rate"},
    {"五", "间      接      费", "Indireet Cost"},
    {"六", "技  术  装  备  费", "Construction Technique and Equipment Rate"},
    {"七", "计   划    利   润", "Planning Profit"},
    {"八", "税              金", "Tax rate"},
    {"九", "合              计", "Total"},
};

// Step 1: for each line, the cells of every group of a later line of the same code move into it.
void JoinLines(ui::Grid& grid, int cols) {
    const int rows = grid.Rows();
    std::vector<double> codes(static_cast<std::size_t>(rows), 0.0);
    for (int row = kFirstLine; row < rows; ++row) codes[static_cast<std::size_t>(row)] = LenientNumber(grid.TextMatrix(row, 0));
    for (int i = kFirstLine; i < rows; ++i) {
        const double v = codes[static_cast<std::size_t>(i)];
        if (v < 1 || v > 1100) continue;
        for (int j = i + 1; j < rows; ++j) {
            if (codes[static_cast<std::size_t>(j)] != v) continue;
            for (int m = 4; m <= cols - 6; m += 3) {
                if (grid.TextMatrix(j, m).empty()) continue;
                for (int col = m; col <= m + 2; ++col) {
                    grid.SetTextMatrix(i, col, grid.TextMatrix(j, col));
                    grid.SetTextMatrix(j, col, "");
                }
                for (int col = 0; col <= 2; ++col) grid.SetTextMatrix(j, col, "");
                codes[static_cast<std::size_t>(j)] = 0;
            }
        }
    }
}

}  // namespace

void bgf28tj(frmdywj& window) {
    core::QfroadApp& app = window.App();
    ui::trap(app.Ui(), kSumFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        core::ModPubVar& state = app.State();
        ui::Grid& grid = window.VSFlexGrid1;
        const bool english = window.Check18.Value() == ui::CheckBox::Checked;
        const int cols = grid.Cols();
        const int groups = (cols - 7) / 3;  // the norm groups, the totals' group not counted

        // 1 and 2.
        JoinLines(grid, cols);
        matrix::OrderBody(grid, cols - 1);
        const int f = grid.Rows();

        // 3 and 4.
        const int r = f <= 26 ? 37 : f + 11;
        grid.SetRows(r);
        grid.SetMergeRow(r - 1, true);
        for (int k = 0; k < kFeeLines; ++k) {
            const FeeLine& line = kFeeLineTexts[k];
            grid.SetTextMatrix(r - 10 + k, 0, line.numeral);
            grid.SetTextMatrix(r - 10 + k, 1, english ? line.english : line.chinese);
            grid.SetTextMatrix(r - 10 + k, 2, english ? "Yuan" : "元");
        }

        // 5. A slot whose RowId names no row is not costed: another row's fees would be wrong there.
        for (int k = 1; k <= groups && k <= 100; ++k) {
            const int row = matrix::SheetRowOfId(window, window.Annex28GroupRowIds(k));
            if (row <= 0) continue;
            core::RowCostResults& rc = state.rowCost;
            rc.RowFeeCursor = base::ToInt16(row);
            calc::Gcjafjs(app);
            const double amounts[kFeeLines] = {rc.NormDirectCost, rc.DirectCost,    rc.OtherDirectCost,
                                               rc.SiteCost,       rc.IndirectCost,  rc.EquipmentCost,
                                               rc.PlannedProfit,  rc.TaxAmount,     rc.InstallationCost};
            for (int line = 0; line < kFeeLines; ++line) {
                grid.SetTextMatrix(r - 10 + line, 3 * k + 3, base::ZeroPointNumber(matrix::Cents(amounts[line])));
                // 三 to 八 carry the rates 1 to 6.
                if (line >= 2 && line <= 7 && rc.RowRates(line - 1) != 0)
                    grid.SetTextMatrix(r - 10 + line, 3 * k + 1, base::ZeroPointNumber(rc.RowRates(line - 1)));
            }
        }

        // 6. The totals of every row over the groups, unrounded; a zero sum writes nothing.
        for (int row = kFirstLine; row <= r - 2; ++row) {
            double q = 0;
            double t = 0;
            for (int k = 1; k <= groups; ++k) {
                q += LenientNumber(grid.TextMatrix(row, 3 * k + 2));
                t += LenientNumber(grid.TextMatrix(row, 3 * k + 3));
            }
            if (q != 0) grid.SetTextMatrix(row, cols - 2, base::ZeroPointNumber(q));
            if (t != 0) grid.SetTextMatrix(row, cols - 1, base::ZeroPointNumber(t));
        }

        // 7. The summary line in columns 1 to 15, by the class of each line's code.
        double labour = 0, material = 0, machine = 0, basePrice = 0;
        for (int row = kFirstLine; row <= r - 10; ++row) {
            const double code = LenientNumber(grid.TextMatrix(row, 0));
            const double amount = LenientNumber(grid.TextMatrix(row, cols - 1));
            if (code >= 1 && code <= 9) labour += amount;
            else if (code >= 10 && code <= 399) material += amount;
            else if (code >= 400 && code <= 998) machine += amount;
            else if (code == 999) basePrice += amount;
        }
        const struct {
            const char* chinese;
            const char* english;
            double value;
        } totals[] = {{"人工费：", "Labor Cost:", labour},
                      {"材料费：", "Material Cost:", material},
                      {"机械使用费：", "Machinery Cost:", machine},
                      {"直接费：", "Direct Cost:", labour + material + machine},
                      {"定额直接费：", "Rating Direct Cost:", basePrice}};
        for (int k = 0; k < 5; ++k) {
            const std::string text = std::string(english ? totals[k].english : totals[k].chinese) +
                                     base::SpacedNumber(matrix::Cents(totals[k].value));
            for (int col = 3 * k + 1; col <= 3 * k + 3; ++col) grid.SetTextMatrix(r - 1, col, text);
        }

        // 8 and 9. Every rating column, that of the totals' group included, to three decimals.
        for (int row = kFirstLine; row <= r - 2; ++row) {
            for (int col = 3; col < cols; ++col) {
                if ((col - 1) % 3 == 0)
                    grid.SetTextMatrix(row, col,
                                       base::ZeroPointNumber(base::RoundHalfUp(LenientNumber(grid.TextMatrix(row, col)), 3, 0.500001)));
                TidyNumberCell(grid, row, col, ZeroRule::ExactText);
            }
        }
        for (int col = 4; col < cols; ++col) TidyNumberCell(grid, 3, col, ZeroRule::ExactText);
    });
}

}  // namespace reports
