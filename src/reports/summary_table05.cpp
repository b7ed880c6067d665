// Table 05, 设备、工具、器具购置费计算表: the reserved rows of part two, an amount row as one line, an
// other-cost row broken down by its method (an item list one line per item).
//
//   col  0 序号 | 1 设备、工具、器具规格名称 | 2 单位 | 3 数量 | 4 单价（元） | 5 金额（元） | 6 说明
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/other_cost_record_reader.h"
#include "reports/summary_table_frame.h"
#include "ui/grid.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::text::Trim;

// Fills the report grid in one pass down the main sheet, then tidies and trims it. An amount row
// is copied to one line, while an other-cost row is first decoded by ReadOtherCostRecord and then
// laid out by its method. Each branch finds its line through NextFreeSummaryRow, which takes an
// empty column 1 as free, so a line is claimed by writing its name. The number and row helpers
// after the column table serve table 06 too. Everything runs inside RunSummaryTable, so a thrown
// Failure ends the table there, before the closing pass, the trim and the sheet count.
constexpr int kGridRows = 100;

struct Column05 {
    const char* head;
    ui::Twips width;
};
const Column05 kColumns[7] = {{"序号", 700},        {"设备、工具、器具规格名称", 2600}, {"单 位", 700}, {"数 量", 900},
                              {"单价（元）", 1000}, {"金额（元）", 1500},              {"说  明", 1000}};

}  // namespace

// Passes the cell through a number, which drops whatever is not part of it. A fraction loses its
// leading zero (0.50 becomes .5) until the closing pass puts it back.
std::string SheetNumberText(const std::string& cell) { return base::ShortNumber(LenientNumber(cell)); }

// The bias of 0.50001 instead of 0.5 lets a half that binary storage holds slightly too low still
// round up.
std::string TwoDecimalText(double total) { return base::ShortNumber(base::RoundHalfUp(total, 2, 0.50001)); }

// Returns 0 for a full grid, which cannot be mistaken for a line because row 0 holds the heads.
// With rows 1 to 12 named it returns 13, which is also the row count that keeps exactly the heads
// and those lines.
int NextFreeSummaryRow(const ui::Grid& grid) {
    for (int row = 1; row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, 1).empty()) return row;
    return 0;
}

// A deeper level overwrites a shallower one: levels "二", "" and "3" give "3", where the joined
// form would be "二3". All three empty give an empty text.
std::string LastLevelNumber(const ui::Grid& sheet, int row) {
    std::string number;
    for (int col : {core::Level1No, core::Level2No, core::Level3No})
        if (!sheet.TextMatrix(row, col).empty()) number = sheet.TextMatrix(row, col);
    return number;
}

// Replaces the whole cell, so ".5" becomes "0.5" and a second run changes nothing. The zero test
// reads the cell again and matches the exact text "0"; "0.00" stays.
void LeadingZeroPassOfOtherCostTables(ui::Grid& grid) {
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int col = 0; col < grid.Cols(); ++col) {
            const double v = LenientNumber(grid.TextMatrix(row, col));
            if (v > 0 && v < 1) grid.SetTextMatrix(row, col, "0" + base::ShortNumber(v));
            if (grid.TextMatrix(row, col) == "0") grid.SetTextMatrix(row, col, "");
        }
    }
}

void xd05bg(frmdywj& window) {
    const SummaryTableFrame& frame = SummaryFrameOf("xd05bg");
    RunSummaryTable(window, frame, [&] {
        core::ModPubVar& state = window.State();
        const std::int16_t kind = state.identity.ProjectKind;
        const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
        ui::Grid& grid = window.VSFlexGrid1;

        // 1.
        BeginSummaryTable(window, frame, SummaryTableTitle(frame.builder, kind, false), kGridRows);
        // The frame's column count must not exceed the seven entries of kColumns.
        for (int col = 0; col < frame.cols; ++col) {
            grid.SetColWidth(col, kColumns[col].width);
            grid.SetColAlignment(col, col == 1 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
            grid.SetTextMatrix(0, col, kColumns[col].head);
        }
        grid.SetCellAlignment(ui::CellRange(0, 0, 0, frame.cols - 1), ui::AlignCenterCenter);
        // A feasibility estimate takes ids 6 to 8 for both sorts of row. Other kinds take 6 to 10
        // for amount rows but 7 to 10 for other costs, so their id 6 can appear as an amount row
        // alone.
        const bool feasibility = kind == core::FeasibilityEstimate;
        const double amountFirst = 6, amountLast = feasibility ? 8 : 10;
        const double otherFirst = feasibility ? 6 : 7, otherLast = amountLast;

        // 2. to 6.
        for (int r = 1; r < sheet.Rows(); ++r) {
            const double id = LenientNumber(sheet.TextMatrix(r, core::RowId));
            const double adjust = LenientNumber(sheet.TextMatrix(r, core::AdjustState));
            const std::string levels = Trim(sheet.TextMatrix(r, core::Level1No)) +
                                       Trim(sheet.TextMatrix(r, core::Level2No)) +
                                       Trim(sheet.TextMatrix(r, core::Level3No));
            // An amount row whose amount is zero falls through to the other-cost test, which
            // refuses it because its adjust state is 0. Negative amounts are listed.
            if (id >= amountFirst && id <= amountLast && adjust == 0 &&
                LenientNumber(sheet.TextMatrix(r, core::EstimateAmount)) != 0) {
                const int k = NextFreeSummaryRow(grid);
                if (k == 0) continue;
                grid.SetTextMatrix(k, 0, levels);
                grid.SetTextMatrix(k, 1, Trim(sheet.TextMatrix(r, core::RowName)));
                grid.SetTextMatrix(k, 2, Trim(sheet.TextMatrix(r, core::RowUnit)));
                grid.SetTextMatrix(k, 3, SheetNumberText(sheet.TextMatrix(r, core::Quantity)));
                grid.SetTextMatrix(k, 4, SheetNumberText(sheet.TextMatrix(r, core::UnitPrice)));
                grid.SetTextMatrix(k, 5, SheetNumberText(sheet.TextMatrix(r, core::EstimateAmount)));
                grid.SetTextMatrix(k, 6, "");
                continue;
            }
            const std::string& record = sheet.TextMatrix(r, core::NormDataRecord);
            if (!(adjust >= 8 && adjust <= 10 && !record.empty() && id >= otherFirst && id <= otherLast)) continue;
            const OtherCostRecordFields fields = ReadOtherCostRecord(record, state.split, window.App().Ui());
            // Tested before a line is looked for, so a row with another method leaves no trace in
            // the table.
            if (fields.method != 1 && fields.method != 2 && fields.method != 3 && fields.method != 6) continue;
            const int k = NextFreeSummaryRow(grid);
            if (k == 0) continue;
            if (fields.method == 3) {
                grid.SetTextMatrix(k, 0, levels);
                grid.SetTextMatrix(k, 1, Trim(sheet.TextMatrix(r, core::RowName)));
                grid.SetTextMatrix(k, 2, Trim(sheet.TextMatrix(r, core::RowUnit)));
                grid.SetTextMatrix(k, 3, SheetNumberText(sheet.TextMatrix(r, core::Quantity)));
                grid.SetTextMatrix(k, 4, SheetNumberText(sheet.TextMatrix(r, core::UnitPrice)));
                grid.SetTextMatrix(k, 5, Trim(fields.listTotal));
                grid.SetTextMatrix(k, 6, "");
                // Items go straight below their head line without a new search, since lines are
                // filled from the top and those after k are still free. With k at 97 two items fit
                // on 98 and 99, and a third throws.
                int line = k + 1;
                int number = 1;
                for (const OtherCostItem& item : fields.items) {
                    if (line >= kGridRows) throw base::Failure("table 05: the item list runs past the grid");
                    grid.SetTextMatrix(line, 0, "(" + std::to_string(number) + ").");
                    // The indent also keeps column 1 non-empty for an item without a name, so the
                    // next search does not take its line.
                    grid.SetTextMatrix(line, 1, "  " + item.name);
                    grid.SetTextMatrix(line, 2, item.unit);
                    grid.SetTextMatrix(line, 3, item.quantity);
                    grid.SetTextMatrix(line, 4, item.unitPrice);
                    grid.SetTextMatrix(line, 5, item.amount);
                    grid.SetTextMatrix(line, 6, "");
                    ++line;
                    ++number;
                }
                if (!fields.listComplete) throw base::Failure("table 05: an item list without 合计");
                continue;
            }
            grid.SetTextMatrix(k, 0, LastLevelNumber(sheet, r));
            grid.SetTextMatrix(k, 1, sheet.TextMatrix(r, core::RowName));
            // The base stands in the quantity column and the rate in the price column: a rate of
            // 1.5 shows as "×1.5%", and again as a plain number in the last column. The amount is
            // the sheet's and is not recomputed here.
            if (fields.method == 1) {
                grid.SetTextMatrix(k, 2, "元");
                grid.SetTextMatrix(k, 3, TwoDecimalText(state.totals.NormInstallationCopy));
                grid.SetTextMatrix(k, 4, "×" + fields.field2 + "%");
                grid.SetTextMatrix(k, 5, SheetNumberText(sheet.TextMatrix(r, core::EstimateAmount)));
                grid.SetTextMatrix(k, 6, SheetNumberText(fields.field2));
            } else if (fields.method == 2) {
                grid.SetTextMatrix(k, 2, "元");
                grid.SetTextMatrix(k, 3, "1");
                grid.SetTextMatrix(k, 4, SheetNumberText(fields.field2));
                grid.SetTextMatrix(k, 5, SheetNumberText(sheet.TextMatrix(r, core::EstimateAmount)));
                grid.SetTextMatrix(k, 6, "");
            } else {
                // Method 6 is the one left by the filter above. Unit and quantity are copied as
                // they stand, without passing through a number.
                grid.SetTextMatrix(k, 2, sheet.TextMatrix(r, core::RowUnit));
                grid.SetTextMatrix(k, 3, sheet.TextMatrix(r, core::Quantity));
                grid.SetTextMatrix(k, 4, SheetNumberText(sheet.TextMatrix(r, core::UnitPrice)));
                grid.SetTextMatrix(k, 5, SheetNumberText(sheet.TextMatrix(r, core::EstimateAmount)));
                grid.SetTextMatrix(k, 6, "自定义计算式");
            }
        }

        // 7., 8.
        LeadingZeroPassOfOtherCostTables(grid);
        // With nothing listed this is 1 and the heads alone remain; 0 means that all rows are in
        // use and nothing is cut.
        const int free = NextFreeSummaryRow(grid);
        if (free != 0) grid.SetRows(free);

        // 9.
        FinishSummaryTable(window, frame);
    });
}

}  // namespace reports
