// What keeps 附01 and 附02 consistent in the report grid (bill_edits.h): the options that build them
// again or blank the bill, and the recompute after any edit of a cell (B1ydbh). Nothing here reaches
// the project.
#include "reports/bill_edits.h"

#include <cmath>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "reports/bill_tables.h"
#include "reports/bill_vocabulary.h"
#include "reports/frmdywj.h"
#include "reports/price_table_frame.h"
#include "reports/report_table_registry.h"
#include "reports/unit_price_composition.h"
#include "reports/whole_amount_text.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

using base::LenientNumber;
using bill::AllRiskAmount;
using bill::kAllRiskState;
using bill::kChapterStep;
using bill::kLiabilityState;
using bill::kMarkCol;
using bill::kRound;
using bill::kSheetCol;
using bill::ProvisionalSumsOutsideBill;
using bill::Yuan;

constexpr const char* kDecimalsFailed = "在是否保留2位小数时出错，请再试试。";
constexpr const char* kBlankFailed = "在打印空白工程量清单时出错，请再试试。";
constexpr const char* kRecomputeFailed = "在变更单价时，计算出错。";

bool Ticked(const ui::CheckBox& box) { return box.Value() == ui::CheckBox::Checked; }

double Number(const ui::Grid& grid, int row, int col) { return LenientNumber(grid.TextMatrix(row, col)); }

// ZeroPointNumber of an amount, a whole one by the integer conversion.
std::string ZeroPointAmount(double v) {
    return IsWholeAmount(v) ? WholeAmountText(v) : base::ZeroPointNumber(v);
}

// The closing lines of 附02 from the chapter lines above them; nothing is rounded and the
// contingency stays as it stands.
void RecomputeSummary(frmdywj& window, int& reached) {
    ui::Grid& grid = window.VSFlexGrid1;
    const core::ModPubVar& state = window.State();
    const int L = grid.Rows() - 1;
    const auto v = [&](int row) {
        reached = row;
        return Number(grid, row, 3);
    };
    const auto set = [&](int row, double value) { grid.SetTextMatrix(row, 3, base::ZeroPointNumber(value)); };
    double S = 0;
    for (int row = 1; row <= L - 6; ++row) S += v(row);
    set(L - 5, S);
    const bool outside = ProvisionalSumsOutsideBill(state);
    set(L - 3, outside ? v(L - 4) + S : S - v(L - 4));
    reached = L - 1;
    if (state.identity.SheetStyle == core::FreeTableStyle) grid.SetTextMatrix(L - 1, 3, "");
    if (v(L - 1) == 0) grid.SetTextMatrix(L - 1, 3, "");
    set(L, S + v(L - 1) + v(L - 2) + (outside ? v(L - 4) : 0));
}

// What the passes over 附01 read of a row's 页号 and 判断 cells, which none of them writes: read
// once a row instead of again in every pass and for every chapter above.
struct BillRowMarks {
    bool chapter = false;    // 页号 of 1000 or more
    bool priced = false;     // 判断 is "2"
    bool liability = false;  // 判断 is "8002"
    double mark = 0;         // 判断 as a number
};

std::vector<BillRowMarks> ReadBillRowMarks(const ui::Grid& grid) {
    std::vector<BillRowMarks> marks(static_cast<std::size_t>(grid.Rows()));
    for (int row = 1; row < grid.Rows(); ++row) {
        const std::span<const std::string> cells = grid.RowTexts(row);
        const auto text = [&](int col) -> std::string_view {
            return static_cast<std::size_t>(col) < cells.size() ? std::string_view(cells[static_cast<std::size_t>(col)])
                                                                : std::string_view();
        };
        BillRowMarks& m = marks[static_cast<std::size_t>(row)];
        m.chapter = LenientNumber(text(kSheetCol)) >= kChapterStep;
        m.priced = text(kMarkCol) == "2";
        m.liability = text(kMarkCol) == "8002";
        m.mark = LenientNumber(text(kMarkCol));
    }
    return marks;
}

// The numbers of columns 3 to 5 (quantity, price, amount) as the passes leave them: each cell is
// read out of the grid at most once after its last write, where the passes would read the same
// text again in every pass and for every chapter above it.
class BillNumbers {
public:
    explicit BillNumbers(ui::Grid& grid)
        : grid_(grid), values_(3 * static_cast<std::size_t>(grid.Rows())), known_(values_.size(), 0) {}
    double At(int row, int col) {
        const std::size_t i = Index(row, col);
        if (!known_[i]) {
            values_[i] = Number(grid_, row, col);
            known_[i] = 1;
        }
        return values_[i];
    }
    void Set(int row, int col, std::string_view text) {
        grid_.SetTextMatrix(row, col, text);
        const std::size_t i = Index(row, col);
        known_[i] = text.empty();
        values_[i] = 0;
    }

private:
    static std::size_t Index(int row, int col) { return 3 * static_cast<std::size_t>(row) + static_cast<std::size_t>(col - 3); }
    ui::Grid& grid_;
    std::vector<double> values_;
    std::vector<char> known_;
};

// The four passes over 附01 and the total beside "第100至700章合计".
void RecomputeBill(frmdywj& window, int& reached) {
    ui::Grid& grid = window.VSFlexGrid1;
    const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
    const bool cents = Ticked(window.Check12);
    const int L = grid.Rows() - 1;
    const std::vector<BillRowMarks> marks = ReadBillRowMarks(grid);
    const auto at = [&](int row) -> const BillRowMarks& { return marks[static_cast<std::size_t>(row)]; };
    BillNumbers numbers(grid);
    // 1. The priced lines and their sum.
    window.PricedTotal = 0;
    for (int row = 1; row <= L; ++row) {
        reached = row;
        const double q = numbers.At(row, 3);
        const double p = numbers.At(row, 4);
        if (q != 0 && p != 0) numbers.Set(row, 5, ZeroPointAmount(Yuan(q * p, cents)));
        if (at(row).chapter && row < L && !at(row + 1).chapter) numbers.Set(row, 5, "");
        if (at(row).priced) window.PricedTotal += numbers.At(row, 5);
    }
    // 2. The all-risk insurance on the priced lines.
    core::SplitBuffers& split = window.State().split;
    for (int row = 1; row <= L; ++row) {
        reached = row;
        if (at(row).mark != kAllRiskState) continue;
        numbers.Set(row, 3, "");
        numbers.Set(row, 4, "");
        split.SplitText[1] = grid.TextMatrix(row, kMarkCol);
        core::SplitResourceLine(split, window.App().Ui());
        const double rate = LenientNumber(split.SplitFields[2]);
        numbers.Set(row, 5, base::ZeroPointNumber(AllRiskAmount(rate, window.PricedTotal, cents)));
    }
    // 3. The first liability row from the project sheet.
    for (int row = 1; row <= L; ++row) {
        reached = row;
        if (!at(row).liability) continue;
        for (int i = 1; i < sheet.Rows(); ++i) {
            if (Number(sheet, i, core::AdjustState) != kLiabilityState) continue;
            numbers.Set(row, 3, "");
            numbers.Set(row, 4, "");
            numbers.Set(row, 5, base::ZeroPointNumber(Yuan(Number(sheet, i, core::ConstructionCost), cents)));
            break;
        }
        break;
    }
    // 4. The chapter subtotals, the zeros and the chapter total.
    double total = 0;
    for (int row = 1; row <= L; ++row) {
        reached = row;
        const bool chapter = at(row).chapter;
        if (chapter && row < L) {
            double sum = 0;
            for (int below = row + 1; below <= L; ++below) {
                const BillRowMarks& m = at(below);
                const bool counted = m.mark == kAllRiskState || m.mark == kLiabilityState || (m.priced && !m.chapter);
                if (counted) sum += numbers.At(below, 5);
                if (m.chapter) break;
            }
            numbers.Set(row, 5, ZeroPointAmount(sum));
        }
        for (int col = 3; col <= 5; ++col)
            if (numbers.At(row, col) == 0) numbers.Set(row, col, "");
        if (chapter) total += numbers.At(row, 5);
    }
    // 5.
    window.Label16.SetCaption(base::text::Trim(base::ZeroPointNumber(std::floor(total * 100 + kRound) / 100)));
    // A blank bill stays blank whatever is edited.
    if (Ticked(window.Check8)) BlankBillPrices(window);
}

}  // namespace

void Check12_Click(frmdywj& window) {
    ui::trap(window.App().Ui(), kDecimalsFailed, [&] {
        switch (window.State().report.CurrentReportTable) {
            case 21: xd21bg(window); break;
            case 22: xd22bg(window); break;
            default: break;
        }
    });
}

void Check8_Click(frmdywj& window) {
    ui::trap(window.App().Ui(), kBlankFailed, [&] {
        if (Ticked(window.Check8)) {
            BlankBillPrices(window);
        } else {
            xd21bg(window);
        }
    });
}

void B1ydbh(frmdywj& window) {
    const std::int16_t code = window.State().report.CurrentReportTable;
    if (code != 21 && code != 22) return;
    int reached = 0;
    try {
        if (code == 22) RecomputeSummary(window, reached);
        else RecomputeBill(window, reached);
    } catch (const std::exception& failure) {
        ui::ShowTrappedFailure(window.App().Ui(), kRecomputeFailed + base::SpacedNumber(reached),
                               ui::MsgIcon::Information, ui::kTitleProblem, failure);
    }
}

void RegisterBillTables(ReportTableRegistry& registry) {
    registry.SetRoutine("xd21bg", [](frmdywj& w) { xd21bg(w); });
    registry.SetRoutine("xd22bg", [](frmdywj& w) { xd22bg(w); });
    registry.SetRoutine("xd25bg", [](frmdywj& w) { xd25bg(w); });
    registry.SetRoutine("xd29bg", [](frmdywj& w) { xd29bg(w); });
    registry.SetRoutine("xd30bg", [](frmdywj& w) { xd30bg(w); });
    registry.SetRoutine("xd301bg", [](frmdywj& w) { xd301bg(w); });
    registry.SetRoutine("xd302bg", [](frmdywj& w) { xd302bg(w); });
    registry.SetRoutine("xd303bg", [](frmdywj& w) { xd303bg(w); });
    registry.SetRoutine("xd32bg", [](frmdywj& w) { xd32bg(w); });
    registry.SetOptionHandler(ReportOption::Check12, [](frmdywj& w) { Check12_Click(w); });
    registry.SetOptionHandler(ReportOption::Check8, [](frmdywj& w) { Check8_Click(w); });
}

}  // namespace reports
