// Table 03, 建筑安装工程费计算表: every row of part one (a bill: up to its list total; a free table:
// every row) on the grid row of its sheet row, each norm row costed again into its parts, the
// headings summed level by level and the total line; rows without an amount leave the table.
//
//   row 0   序号 | 工程名称 | 单位 | 工程量 | 定额基价 | 人工费 ... 税金 | 合计 | 单价 | (marker)
//   row 1   第一部分  建筑安装工程费 with the totals of the norm rows (a bill: the last row)
//   row r   sheet row r
//   ...     an empty row, then row 1 again
//
// The subtotal passes read the cells as they stand: a level's headings are still empty while the
// levels above it are summed, so every heading adds its norm rows once and never a sub-heading's sum.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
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
#include "reports/norm_number_text.h"
#include "reports/frmdywj.h"
#include "reports/summary_table_frame.h"
#include "ui/controls.h"
#include "ui/grid.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::text::Trim;

constexpr double kRound = 0.50001;
constexpr int kCols = 20;
constexpr int kMarkerCol = 19;
constexpr const char* kDetailMarker = "18";

constexpr ui::Twips kWidths[kCols] = {670, 2070, 730, 790, 800, 732, 750, 750, 780, 620,
                                   619, 810, 820, 620, 630, 640, 650, 830, 750, 0};

// The rate in a head: the number text without its blank (0.5 gives .5).
std::string RateText(double rate) { return base::ShortNumber(rate) + "%"; }

void WriteHeads(ui::Grid& grid, const core::ModPubVar& state) {
    const bool proposal = state.identity.ProjectKind == core::ProjectProposal;
    const std::string rate3 = RateText(proposal ? state.rates.ProposalRates(1) : state.rates.CompositeTaxRate);
    const std::string heads[19] = {
        "序号",
        "工 程 名 称",
        "单位",
        "工程量",
        "定  额\r\n基  价\r\n\r\n（元）",
        "人工费",
        "材料费",
        "机  械\r\n使用费",
        "合  计",
        "其  他\r\n\r\n直接费",
        "现场\r\n\r\n经费",
        "合  计",
        "定  额\r\n直  接\r\n工程费\r\n（元）",
        proposal ? "综  合\r\n费  用\r\n\r\n（元）" : "间接费\r\n\r\n\r\n（元）",
        "施工技\r\n术装备\r\n费(元)\r\n费  率\r\n" + RateText(state.rates.EquipmentRate),
        "计划\r\n利润\r\n(元)\r\n费率\r\n" + RateText(state.rates.PlannedProfitRate),
        (proposal ? "综  合\r\n利  税\r\n（元）\r\n费  率\r\n" : "综合\r\n税金\r\n(元)\r\n费率\r\n") + rate3,
        "合  计\r\n\r\n（元）",
        "单 价\r\n\r\n（元）",
    };
    for (int col = 0; col < 19; ++col) grid.SetTextMatrix(0, col, heads[col]);
}

bool Filled(const ui::Grid& sheet, int row, int col) { return !sheet.TextMatrix(row, col).empty(); }

// What the subtotal passes ask of a sheet row, read once: the levels whose number is filled, and
// whether it counts in the total line.
struct RowFacts {
    bool level[3] = {false, false, false};
    bool unitPriceOrInsurance = false;
    bool total = false;
};

// One row of the table as it is built, before the grid is written: its texts, each made once and
// moved into the grid at the end, and the amounts of the cells that hold a CentAmount, so that the
// subtotals and the number pass read none of the texts written here back.
struct BodyRow {
    std::vector<std::string> texts = std::vector<std::string>(kCols);
    double amounts[kCols] = {};
    std::uint32_t amountCells = 0;  // a bit for each column whose amount is set

    void SetText(int col, std::string text) {
        texts[static_cast<std::size_t>(col)] = std::move(text);
        amountCells &= ~(1u << col);
    }
    void SetAmount(int col, CentAmount&& amount) {
        texts[static_cast<std::size_t>(col)] = std::move(amount.text);
        amounts[col] = amount.value;
        if (amount.exact)
            amountCells |= 1u << col;
        else
            amountCells &= ~(1u << col);
    }
    bool HasAmount(int col) const { return (amountCells >> col) & 1u; }
    // What the cell reads as a number.
    double Amount(int col) const {
        if (HasAmount(col)) return amounts[col];
        const std::string& text = texts[static_cast<std::size_t>(col)];
        return text.empty() ? 0 : LenientNumber(text);
    }
};

// The rows 1 and on, as they stand, into the grid's rows that have no texts yet.
void WriteBody(ui::Grid& grid, std::vector<BodyRow>& body, int rows) {
    for (int i = 1; i < rows && i < static_cast<int>(body.size()); ++i)
        grid.SetRowTexts(i, std::move(body[static_cast<std::size_t>(i)].texts));
}

// The level-k pass over column c: each qualifying heading takes the sum of the rows below it up to
// the next row with a number of levels 1 to k. values holds what the cells of column c read, kept
// with every amount the pass writes.
void LevelPass(std::vector<BodyRow>& body, int last, const std::vector<RowFacts>& facts, std::vector<double>& values,
               int k, int c) {
    const auto ends = [&](int row) {
        for (int level = 0; level < k; ++level)
            if (facts[static_cast<std::size_t>(row)].level[level]) return true;
        return false;
    };
    int i = 1;
    while (i <= last) {
        const RowFacts& f = facts[static_cast<std::size_t>(i)];
        const bool qualifies = f.level[k - 1] && (k == 1 || !f.unitPriceOrInsurance);
        if (!qualifies || i == last) {
            ++i;
            continue;
        }
        double sum = 0;
        int j = i + 1;
        for (; j <= last; ++j) {
            if (ends(j)) break;
            sum += values[static_cast<std::size_t>(j)];
        }
        BodyRow& row = body[static_cast<std::size_t>(i)];
        row.SetAmount(c, CentAmountOf(sum, kRound));
        values[static_cast<std::size_t>(i)] = row.amounts[c];
        if (j > last) break;
        i = j;
    }
}

// Step 4, the row walk: each sheet row's texts and, on a norm row with a construction cost, its
// cost parts, row by row from the first; every walk starts with the factors at 1. A budget's walk
// stops at the row above RowId 2 (the grid cut two rows below it), a bill's at the row above RowId
// 9 (the grid cut there), a free table's at the sheet's end.
void ListSheetRows(frmdywj& window, const ui::Grid& sheet, std::vector<BodyRow>& body, bool bill, bool freeTable) {
    core::QfroadApp& app = window.App();
    core::ModPubVar& state = window.State();
    core::RowCostResults& rc = state.rowCost;
    ui::Grid& grid = window.VSFlexGrid1;
    const bool hideNormNumbers = window.Check7.Value() == ui::CheckBox::Checked;
    calc::ResetRowFactors(app);
    const int n = sheet.Rows() - 1;
    rc.RowFeeCursor = 1;
    double costs[kRowCostCount];
    while (rc.RowFeeCursor <= n) {
        const int r = rc.RowFeeCursor;
        BodyRow& row = body[static_cast<std::size_t>(r)];
        const double normCode = NormCodeOf(sheet, r);
        const bool normRow = normCode > kNormCodeFloor;
        if (normCode < kNormCodeFloor) calc::TakeHeadingFactors(app, sheet, r);
        std::string label = LevelLabel(sheet, r, bill);
        if (bill || !label.empty()) row.SetText(0, std::move(label));
        row.SetText(1, Trim(sheet.TextMatrix(r, core::RowName)));
        row.SetText(2, sheet.TextMatrix(r, core::RowUnit));
        row.SetText(3, sheet.TextMatrix(r, core::Quantity));
        if (normRow) {
            std::string number;
            if (!hideNormNumbers)
                number = StyledNormNumber(sheet.TextMatrix(r, core::NormNo), state.display.NormNumberStyle);
            row.SetText(0, std::move(number));
            row.SetText(kMarkerCol, kDetailMarker);
        }
        const std::string& constructionCost = sheet.TextMatrix(r, core::ConstructionCost);
        row.SetText(17, constructionCost);
        row.SetText(18, sheet.TextMatrix(r, core::UnitPrice));
        if (IsUnitPriceOrInsuranceRow(sheet, r)) row.SetText(11, constructionCost);
        if (normRow && LenientNumber(constructionCost) != 0) {
            calc::Gcjafjs(app);
            RowCostValues(rc, costs);
            for (int k = 0; k < kRowCostCount; ++k) row.SetAmount(4 + k, CentAmountOf(costs[k], kRound));
        }
        if (!freeTable) {
            if (r + 1 > n) throw base::Failure("table 03: no row below the last sheet row");
            const double nextId = LenientNumber(sheet.TextMatrix(r + 1, core::RowId));
            if (bill && nextId == 9) {
                grid.SetRows(r + 1);
                break;
            }
            if (!bill && nextId == 2) {
                grid.SetRows(r + 3);
                break;
            }
        }
        if (rc.RowFeeCursor == INT16_MAX) throw base::Failure("RowFeeCursor overflows at row 32767");
        ++rc.RowFeeCursor;
    }
    rc.RowFeeCursor = static_cast<std::int16_t>(n + 1);
}

// Step 5: the subtotals of columns 4 to 16 level by level, then the total line (a bill's last row,
// a budget's first).
void SumLevels(const ui::Grid& sheet, std::vector<BodyRow>& body, int last, bool bill) {
    std::vector<RowFacts> facts(static_cast<std::size_t>(last + 1));
    for (int i = 1; i <= last; ++i) {
        RowFacts& f = facts[static_cast<std::size_t>(i)];
        for (int level = 0; level < 3; ++level) f.level[level] = Filled(sheet, i, core::Level1No + level);
        f.unitPriceOrInsurance = IsUnitPriceOrInsuranceRow(sheet, i);
        f.total = NormCodeOf(sheet, i) > kNormCodeFloor || (bill && f.unitPriceOrInsurance);
    }
    std::vector<double> values(static_cast<std::size_t>(last + 1));
    for (int c = 4; c <= 16; ++c) {
        for (int i = 1; i <= last; ++i) values[static_cast<std::size_t>(i)] = body[static_cast<std::size_t>(i)].Amount(c);
        for (int k = 1; k <= 3; ++k) LevelPass(body, last, facts, values, k, c);
        double total = 0;
        for (int i = 1; i <= last; ++i)
            if (facts[static_cast<std::size_t>(i)].total) total += values[static_cast<std::size_t>(i)];
        if (last >= 1) body[static_cast<std::size_t>(bill ? last : 1)].SetAmount(c, CentAmountOf(total, kRound));
    }
}

// Step 6, the number pass: the quantity takes no mask, columns 4 to 18 "##0.00"; an amount computed
// here is written from its value, a text from the sheet by the text rule.
void PassNumbers(std::vector<BodyRow>& body, int last, bool formatted) {
    std::vector<NumberColumn> columns{{3, ""}};
    for (int col = 4; col <= 18; ++col) columns.push_back({col, "##0.00"});
    for (int i = 1; i <= last; ++i) {
        BodyRow& row = body[static_cast<std::size_t>(i)];
        for (const NumberColumn& column : columns) {
            std::string& text = row.texts[static_cast<std::size_t>(column.col)];
            if (row.HasAmount(column.col)) {
                NumberPassCentText(text, row.amounts[column.col], column, formatted);
            } else if (std::optional<std::string> tidied = NumberPassText(text, column, formatted)) {
                text = std::move(*tidied);
            }
        }
    }
}

// Steps 7 and 8, the closing rows: a budget's last row repeats its total line; a free table's is
// "合  计" with the construction costs of its norm and unit-price rows.
void WriteClosingRows(const ui::Grid& sheet, std::vector<BodyRow>& body, int last, bool bill, bool freeTable) {
    if (last < 1) return;
    if (!bill) {
        body[static_cast<std::size_t>(last)].texts = body[1].texts;
    } else if (freeTable) {
        double total = 0;
        for (int r = 1; r <= sheet.Rows() - 1; ++r)
            if (NormCodeOf(sheet, r) >= kNormCodeFloor || Trim(sheet.TextMatrix(r, core::AdjustState)) == "DJ")
                total += LenientNumber(sheet.TextMatrix(r, core::ConstructionCost));
        std::vector<std::string>& texts = body[static_cast<std::size_t>(last)].texts;
        texts[1] = "合  计";
        texts[17] = CentText(total, kRound);
    }
}

// Step 10: rows with a name but no amount leave the table and the rows that stay move up; the
// number of rows (with the head) that stay.
int KeepRowsWithAmounts(std::vector<BodyRow>& body, int last) {
    int kept = 1;
    for (int i = 1; i <= last; ++i) {
        const std::vector<std::string>& texts = body[static_cast<std::size_t>(i)].texts;
        if (LenientNumber(texts[17]) == 0 && !Trim(texts[1]).empty()) continue;
        if (kept != i) body[static_cast<std::size_t>(kept)].texts = std::move(body[static_cast<std::size_t>(i)].texts);
        ++kept;
    }
    return kept;
}

}  // namespace

void xd03bg(frmdywj& window) {
    const SummaryTableFrame& frame = SummaryFrameOf("xd03bg");
    core::ModPubVar& state = window.State();
    RunSummaryTable(
        window, frame, [&] { return base::SpacedNumber(state.rowCost.RowFeeCursor); },
        [&] {
            const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
            ui::Grid& grid = window.VSFlexGrid1;
            const std::int16_t kind = state.identity.ProjectKind;
            const bool bill = kind == core::BillOfQuantities;
            const bool freeTable = bill && state.identity.SheetStyle == core::FreeTableStyle;

            // 1 to 3: the previous grid emptied and cleared, the title, the size and the heads.
            grid.SetCellText(ui::CellRange(0, 0, grid.Rows() - 1, grid.Cols() - 1), "");
            BeginSummaryTable(window, frame, SummaryTableTitle(frame.builder, kind, false), sheet.Rows());
            for (int col = 0; col < kCols; ++col) grid.SetColWidth(col, kWidths[col]);
            grid.SetMergeCells(ui::MergeMode::Free);
            WriteHeads(grid, state);

            // The body is built apart and written into the grid once it is finished; a failure
            // on the way leaves the rows built so far in the grid, as they stand.
            std::vector<BodyRow> body(static_cast<std::size_t>(grid.Rows()));
            int last = 0;
            try {
                ListSheetRows(window, sheet, body, bill, freeTable);
                last = grid.Rows() - 1;
                body.resize(static_cast<std::size_t>(last + 1));
                SumLevels(sheet, body, last, bill);
            } catch (...) {
                WriteBody(grid, body, grid.Rows());
                throw;
            }
            PassNumbers(body, last, window.Check19.Value() == ui::CheckBox::Checked);
            WriteClosingRows(sheet, body, last, bill, freeTable);

            // 9. Alignment.
            for (int col = 0; col < kCols; ++col)
                grid.SetColAlignment(col, col == 1 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
            grid.SetCellAlignment(ui::CellRange(0, 0, 0, kCols - 1), ui::AlignCenterCenter);

            const int kept = KeepRowsWithAmounts(body, last);
            grid.SetRows(kept);
            WriteBody(grid, body, kept);

            // Never fewer rows than the frame's page holds.
            if (grid.Rows() < frame.rowsFloor) grid.SetRows(frame.rowsFloor);
            FinishSummaryTable(window, frame);
        });
}

}  // namespace reports
