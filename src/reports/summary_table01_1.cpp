// Table 01-1, 总概（预）算汇总表: one row per level-1 item and reserved total row of the open project,
// one amount column per section (the open project, then up to three linked files), their total,
// the indicator per unit of the summed length and the share of the project total.
//
//   row 0   项次 | 工程或费用名称 | 单位 | 总数量 | 预算金额（元） × 5          | 技术经济指标 | 比例 | 备注 | 标记
//   row 1     "       "          "      "    | scope | (linked 1..3) | 合计 |      "       |   "  |   "  |   "
//   row 2.. the rows, each with its RowMark in the hidden last column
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
#include "reports/linked_section_rows.h"
#include "reports/linked_summary_tables.h"
#include "reports/summary_table_frame.h"
#include "ui/controls.h"
#include "ui/grid.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::text::Trim;

// Added before std::floor to round half up. The extra 0.00001 also lifts a value that lands just
// under the half: 2.499995 + 0.50001 floors to 3, where adding plain 0.5 would give 2.
constexpr double kRound = 0.50001;
// AddSectionTo011 passes over section rows whose norm number reads as this or more, so that norm
// lines do not become table rows.
constexpr double kNormCodeFloor = 1000000;

// The trailing block, placed from the right edge: 合计, indicator, share, 备注, mark.
constexpr int kCols = 13;
constexpr int kFirstSection = 4;
// Taking five columns off the right edge leaves columns 4 to 7 for the open project and three
// linked sections. Sums therefore run while col < kTotalCol; including column 8 would add the old
// total to the new one.
constexpr int kTotalCol = kCols - 5;      // 8
constexpr int kIndicatorCol = kCols - 4;  // 9
constexpr int kShareCol = kCols - 3;      // 10
constexpr int kMarkCol = kCols - 1;       // 12

// Equal texts in head0 and head1 let the two head rows merge into one cell; a width of 0 hides the
// column.
struct Column011 {
    const char* head0;
    const char* head1;
    ui::Twips width;
};
const Column011 kColumns[kCols] = {
    {"项次", "项次", 750},
    {"工程或费用名称", "工程或费用名称", 3000},
    {"单位", "单位", 700},
    {"总数量", "总数量", 900},
    {"", "", 1000},  // the amount head by kind; row 1 the open project's scope
    {"", "", 1000},
    {"", "", 1000},
    {"", "", 1000},
    {"", "合计", 1000},
    {"技 术 经\r\n济 指 标", "技 术 经\r\n济 指 标", 1000},
    {"各项费用\r\n比例 (%)", "各项费用\r\n比例 (%)", 1000},
    {"备注", "备注", 1000},
    {"标记", "标记", 0},
};

bool EstimateKind(std::int16_t kind) { return kind == core::FeasibilityEstimate || kind == core::ProjectProposal; }

// The default covers both a budget and a bill of quantities.
std::string AmountHead(std::int16_t kind) {
    switch (kind) {
        case core::Estimate: return "概算金额（元）";
        case core::FeasibilityEstimate:
        case core::ProjectProposal: return "估算金额（元）";
        default: return "预算金额（元）";
    }
}

// The last pass over the number columns 3 to 10: whole yuan in the amount columns when 格式化数据 is
// ticked, the leading zero of a fraction, a cell of exactly "0" emptied.
void CleanUpNumbers(ui::Grid& grid, bool formatted) {
    // Rounding comes first because the later tests read the cell again: a ticked amount of 0.3
    // becomes floor(0.80001) = 0 and is then judged as zero, not as a fraction. The last test
    // compares text, so a cell reading "0.00" stays.
    for (int row = 2; row < grid.Rows(); ++row) {
        for (int col = 3; col <= kShareCol; ++col) {
            if (formatted && col >= kFirstSection && col <= kTotalCol)
                grid.SetTextMatrix(row, col, base::ShortNumber(std::floor(LenientNumber(grid.TextMatrix(row, col)) + kRound)));
            const double v = LenientNumber(grid.TextMatrix(row, col));
            if (v > 0 && v < 1) grid.SetTextMatrix(row, col, base::LeadingZeroNumber(v));
            if (grid.TextMatrix(row, col) == "0") grid.SetTextMatrix(row, col, "");
        }
    }
}

bool Formatted(const frmdywj& window) { return window.Check19.Value() == ui::CheckBox::Checked; }

}  // namespace

// Builds the table from the open project alone: of the section columns only column 4 is filled.
// AddSectionTo011 later fills a further column per linked section, and FinishSectionOf011 sorts
// the rows and recomputes what depends on all sections.
void xd35bg(frmdywj& window) {
    const SummaryTableFrame& frame = SummaryFrameOf("xd35bg");
    RunSummaryTable(window, frame, [&] {
        core::ModPubVar& state = window.State();
        const std::int16_t kind = state.identity.ProjectKind;
        const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
        ui::Grid& grid = window.VSFlexGrid1;
        const bool bill = kind == core::BillOfQuantities;
        const bool finalAccounts = kind == core::Budget && window.Check9.Value() == ui::CheckBox::Checked;
        const int amountCol = bill ? core::ConstructionCost : core::EstimateAmount;
        // Rows without a level-1 number are taken only up to this RowId. A row with id 20 and a
        // positive amount thus enters a budget table but not that of a bill of quantities.
        const double reservedBound = bill ? 16 : 32;

        // 1. Title, grid and heads.
        const int sheetRows = sheet.Rows();
        // Two head rows plus at most sheetRows - 1 body rows: a sheet of 50 rows needs no more
        // than 51. The grid is cut to the rows used after the walk.
        BeginSummaryTable(window, frame, SummaryTableTitle(frame.builder, kind, finalAccounts),
                          sheetRows <= 2 ? 4 : sheetRows + 1);
        grid.SetMergeCells(ui::MergeMode::Free);
        grid.SetMergeRow(0, true);
        // Columns 4 to 8 stay out, since their second head row names the single sections and must
        // remain apart from the shared amount head above.
        for (int col : {0, 1, 2, 3, 9, 10, 11, 12}) grid.SetMergeCol(col, true);
        const std::string amountHead = AmountHead(kind);
        for (int col = 0; col < kCols; ++col) {
            grid.SetColWidth(col, kColumns[col].width);
            grid.SetColAlignment(col, col == 1 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
            const bool amount = col >= kFirstSection && col <= kTotalCol;
            grid.SetTextMatrix(0, col, amount ? amountHead : kColumns[col].head0);
            grid.SetTextMatrix(1, col, kColumns[col].head1);
        }
        // Has to follow the head loop, which writes an empty text into this cell.
        grid.SetTextMatrix(1, kFirstSection, state.properties.CompileScope);
        grid.SetCellAlignment(ui::CellRange(0, 0, 0, kCols - 1), ui::AlignCenterCenter);

        // 2. The project total: the last sheet row, for estimates the row before it.
        const int totalRow = EstimateKind(kind) ? sheetRows - 2 : sheetRows - 1;
        // A sheet too short to have a total row gives 0 here, and the share column then stays
        // blank instead of the table failing.
        const double total = totalRow >= 1 ? LenientNumber(sheet.TextMatrix(totalRow, amountCol)) : 0;

        // 3. The level-1 items and the reserved rows with a positive amount.
        int k = 2;
        for (int r = 1; r < sheetRows; ++r) {
            const double amount = LenientNumber(sheet.TextMatrix(r, amountCol));
            const double id = LenientNumber(sheet.TextMatrix(r, core::RowId));
            const std::string& level1 = sheet.TextMatrix(r, core::Level1No);
            // Written as !(amount > 0) so that a NaN is dropped along with zero and negative
            // amounts. A RowId that reads as 0 lies within the bound and passes.
            if (!(amount > 0) || (level1.empty() && !(id <= reservedBound))) continue;
            if (k >= grid.Rows()) throw base::Failure("table 01-1: more rows than the grid");
            // A reserved row has no level-1 number, so its level-2 number stands in.
            // AddSectionTo011 matches on this cell joined with the name, and fills new rows by the
            // same rule.
            grid.SetTextMatrix(k, 0, level1.empty() ? sheet.TextMatrix(r, core::Level2No) : level1);
            grid.SetTextMatrix(k, 1, sheet.TextMatrix(r, core::RowName));
            grid.SetTextMatrix(k, 2, sheet.TextMatrix(r, core::RowUnit));
            grid.SetTextMatrix(k, 3, sheet.TextMatrix(r, core::Quantity));
            grid.SetTextMatrix(k, kFirstSection, base::ShortNumber(std::floor(amount + kRound)));
            // The mark is the key by which FinishSectionOf011 puts rows added from linked sections
            // in their place.
            grid.SetTextMatrix(k, kMarkCol, SummaryRowMark(kind, id));
            double sum = 0;
            for (int col = kFirstSection; col < kTotalCol; ++col) sum += LenientNumber(grid.TextMatrix(k, col));
            grid.SetTextMatrix(k, kTotalCol, base::ShortNumber(sum));
            const double quantity = LenientNumber(grid.TextMatrix(k, 3));
            // Two decimals: 1000 over a quantity of 3 gives floor(33333.33 + 0.50001) / 100 =
            // 333.33. With no quantity the cell stays blank.
            if (quantity != 0)
                grid.SetTextMatrix(k, kIndicatorCol, base::ShortNumber(std::floor(sum / quantity * 100 + kRound) / 100));
            // A percentage to two decimals: 250 of 2000 gives floor(1250.50001) / 100 = 12.5.
            if (total != 0)
                grid.SetTextMatrix(k, kShareCol, base::ShortNumber(std::floor(sum / total * 10000 + kRound) / 100));
            ++k;
        }

        // 4 to 6.
        grid.SetRows(k);
        CleanUpNumbers(grid, Formatted(window));
        // With no row taken k is still 2; one blank body row is kept below the heads.
        // AddSectionTo011 reads the unit in row 2 and relies on that row.
        if (grid.Rows() <= 2) grid.SetRows(3);

        // 7.
        FinishSummaryTable(window, frame);
    });
}

// Merges the section held in VSFlexGrid2 into column s of the table. Amounts are set but lengths
// are added to column 3, so adding the same section twice would count its lengths twice. Totals,
// indicators and shares are left to FinishSectionOf011.
void AddSectionTo011(frmdywj& window, GridTexts& table, int s) {
    const ui::Grid& section = window.VSFlexGrid2;
    const std::int16_t kind = window.State().identity.ProjectKind;
    const int amountCol = kind == core::BillOfQuantities ? LinkConstructionCost : LinkEstimateAmount;
    const bool tableInKm = Trim(table.Text(2, 2)) == "公路公里";
    const bool tableInMetres = Trim(table.Text(2, 2)) == "桥长米";
    const std::string sectionUnit = section.Rows() > 1 ? Trim(section.TextMatrix(1, LinkUnit)) : std::string();
    // The factor turns the section's lengths into the table's unit, judged from the first body row
    // of each: 500 桥长米 add 0.5 to a table in 公路公里, and 2 公路公里 add 2000 to one in 桥长米.
    double lengthFactor = 0;  // 0: lengths are not summed
    if ((tableInKm && sectionUnit == "公路公里") || (tableInMetres && sectionUnit == "桥长米")) lengthFactor = 1;
    else if (tableInKm && sectionUnit == "桥长米") lengthFactor = 0.001;
    else if (tableInMetres && sectionUnit == "公路公里") lengthFactor = 1000;

    for (int j = 1; j < section.Rows(); ++j) {
        if (LenientNumber(section.TextMatrix(j, LinkNormNo)) >= kNormCodeFloor) continue;
        std::string key;
        for (int col = LinkLevel1No; col <= LinkName; ++col) key += Trim(section.TextMatrix(j, col));
        int found = 0;
        // The first match wins. table.Rows() is read on each call, so rows appended by an earlier
        // section, or earlier in this one, are found too.
        for (int k = 2; k < table.Rows() && found == 0; ++k)
            if (Trim(table.Text(k, 0)) + Trim(table.Text(k, 1)) == key) found = k;
        const std::string& amount = section.TextMatrix(j, amountCol);
        const std::string& mark = section.TextMatrix(j, LinkMark);
        if (found != 0) {
            table.Set(found, s, amount);
            if (lengthFactor != 0)
                table.Set(found, 3,
                          base::ShortNumber(LenientNumber(table.Text(found, 3)) +
                                           LenientNumber(section.TextMatrix(j, LinkQuantity)) * lengthFactor));
            // A mark already in the table is kept; only one that reads as 0 is replaced.
            if (LenientNumber(table.Text(found, kMarkCol)) == 0) table.Set(found, kMarkCol, mark);
        } else {
            // The new row goes to the end, whatever its mark, and waits for the sort. Its quantity
            // is copied without the length factor because its own unit is copied with it.
            const int k = table.AppendRow();
            const std::string& number = section.TextMatrix(j, LinkLevel1No);
            table.Set(k, 0, number.empty() ? section.TextMatrix(j, LinkLevel2No) : number);
            table.Set(k, 1, section.TextMatrix(j, LinkName));
            table.Set(k, 2, section.TextMatrix(j, LinkUnit));
            table.Set(k, 3, section.TextMatrix(j, LinkQuantity));
            table.Set(k, s, amount);
            table.Set(k, kMarkCol, mark);
        }
    }
}

// Works on VSFlexGrid1, so the merged rows must be there before the call. Sorting comes first
// because the project total is then found by its position at the end.
void FinishSectionOf011(frmdywj& window) {
    ui::Grid& grid = window.VSFlexGrid1;
    const std::int16_t kind = window.State().identity.ProjectKind;
    const int rows = grid.Rows();
    // 5. The rows in the order of their marks.
    if (rows > 3) grid.SortRows(2, rows - 1, {ui::SortKey{kMarkCol, ui::SortOrder::GenericAscending}});
    // 6. Totals and indicators.
    for (int k = 2; k < rows; ++k) {
        // Summed afresh from the section columns, since the total written by xd35bg covers the
        // open project only.
        double sum = 0;
        for (int col = kFirstSection; col < kTotalCol; ++col) sum += LenientNumber(grid.TextMatrix(k, col));
        grid.SetTextMatrix(k, kTotalCol, base::ShortNumber(sum));
        const double quantity = LenientNumber(grid.TextMatrix(k, 3));
        if (quantity != 0)
            grid.SetTextMatrix(k, kIndicatorCol, base::ShortNumber(std::floor(sum / quantity * 100 + 0.5) / 100));
    }
    // 7, 8. Shares of the project total, then the clean-up.
    const int baseRow = EstimateKind(kind) ? rows - 2 : rows - 1;
    // Read after the totals above are renewed, so shares refer to all sections together: with 600
    // + 400 in the total row, an item of 250 gets 25.
    const double base = baseRow >= 2 ? LenientNumber(grid.TextMatrix(baseRow, kTotalCol)) : 0;
    if (base != 0)
        for (int k = 2; k < rows; ++k)
            grid.SetTextMatrix(k, kShareCol,
                               base::ShortNumber(std::floor(LenientNumber(grid.TextMatrix(k, kTotalCol)) / base * 10000 + 0.5) / 100));
    // Last, so that the shares are worked out from totals not yet rounded to whole yuan.
    CleanUpNumbers(grid, Formatted(window));
}

}  // namespace reports
