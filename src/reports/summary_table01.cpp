// Table 01, 总概（预）算表 / 总估算表: every heading, part and fee row of the sheet with a positive
// amount, with its indicator, its share of the project total and its remark; row 1 repeats the
// total line.
//
//   row 0   项 | 目 | 节 | 工程或费用名称 | 单位 | 数量 | 金额 | 技术经济指标 | 各项费用比例（%） | 备注
//   row 1   the total line (copied from the last table row after the number pass)
//   row 2.. the taken sheet rows in sheet order
#include <cmath>
#include <cstdint>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/summary_table_frame.h"
#include "ui/controls.h"
#include "ui/grid.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::text::Trim;

constexpr const char* kTieredMarker = "1.67    0.14";
constexpr std::int32_t kNormCodeFloor = 1000000;

struct Column01 {
    const char* head;
    ui::Twips width;
    ui::Alignment alignment;
};
const Column01 kColumns[10] = {
    {"项", 850, ui::AlignCenterCenter},
    {"目", 750, ui::AlignCenterCenter},
    {"节", 600, ui::AlignCenterCenter},
    {"工程或费用名称", 3000, ui::AlignLeftCenter},
    {"单位", 900, ui::AlignCenterCenter},
    {"数量", 1200, ui::AlignCenterCenter},
    {"", 1200, ui::AlignCenterCenter},  // the amount head, by kind
    {"技术经济指标", 1200, ui::AlignCenterCenter},
    {"各项费用比例（%）", 1200, ui::AlignCenterCenter},
    {"备    注", 1200, ui::AlignCenterCenter},
};

bool EstimateKind(std::int16_t kind) { return kind == core::FeasibilityEstimate || kind == core::ProjectProposal; }

std::string AmountHead(std::int16_t kind, bool finalAccounts) {
    switch (kind) {
        case core::Budget:
        case core::BillOfQuantities: return finalAccounts ? "决算金额（元）" : "预算金额（元）";
        case core::Estimate: return "概算金额（元）";
        default: return "估算金额（元）";
    }
}

}  // namespace

void xd01bg(frmdywj& window) {
    const SummaryTableFrame& frame = SummaryFrameOf("xd01bg");
    RunSummaryTable(window, frame, [&] {
        core::ModPubVar& state = window.State();
        const std::int16_t kind = state.identity.ProjectKind;
        const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
        ui::Grid& grid = window.VSFlexGrid1;
        const bool finalAccounts = kind != core::Estimate && window.Check9.Value() == ui::CheckBox::Checked;
        const bool formatted = window.Check19.Value() == ui::CheckBox::Checked;
        const bool bill = kind == core::BillOfQuantities;
        const int amountCol = bill ? core::ConstructionCost : core::EstimateAmount;

        // 1. Title, grid and heads.
        const int sheetRows = sheet.Rows();
        BeginSummaryTable(window, frame, SummaryTableTitle(frame.builder, kind, kind == core::Budget && finalAccounts),
                          sheetRows <= 2 ? 3 : sheetRows + 1);
        for (int col = 0; col < 10; ++col) {
            grid.SetColWidth(col, kColumns[col].width);
            grid.SetColAlignment(col, kColumns[col].alignment);
            grid.SetTextMatrix(0, col, col == 6 ? AmountHead(kind, finalAccounts) : kColumns[col].head);
        }
        grid.SetCellAlignment(ui::CellRange(0, 0, 0, 9), ui::AlignCenterCenter);

        // 2. The project total: the last sheet row, for estimates the row before it.
        const int totalRow = EstimateKind(kind) ? sheetRows - 2 : sheetRows - 1;
        if (totalRow < 0) throw base::Failure("table 01: no total row");
        const double total = LenientNumber(sheet.TextMatrix(totalRow, amountCol));
        const SummaryEngineValues engine = ReadSummaryEngineValues(state);

        // 3. The body from row 2; row 1 waits for the total line.
        int k = 2;
        for (int r = 1; r < sheetRows; ++r) {
            const double normCode = LenientNumber(sheet.TextMatrix(r, core::NormNo));
            const std::string amountText = sheet.TextMatrix(r, amountCol);
            const double amount = LenientNumber(amountText);
            if (!(normCode < kNormCodeFloor && amount > 0)) continue;
            if (k >= grid.Rows()) throw base::Failure("table 01: more rows than the grid");
            for (int col = 0; col <= 2; ++col) grid.SetTextMatrix(k, col, sheet.TextMatrix(r, col));
            std::string indent;
            if (!Trim(grid.TextMatrix(k, 0)).empty()) indent = "  ";
            if (!Trim(grid.TextMatrix(k, 1)).empty()) indent = "    ";
            if (!Trim(grid.TextMatrix(k, 2)).empty()) indent = "      ";
            grid.SetTextMatrix(k, 3, indent + Trim(sheet.TextMatrix(r, core::RowName)));
            grid.SetTextMatrix(k, 4, sheet.TextMatrix(r, core::RowUnit));
            grid.SetTextMatrix(k, 5, sheet.TextMatrix(r, core::Quantity));
            grid.SetTextMatrix(k, 6, amountText);

            // The indicator, from the row's own quantity.
            if (!bill) {
                window.IndicatorQuantityText = grid.TextMatrix(k, 5);
                window.IndicatorAmount = LenientNumber(grid.TextMatrix(k, 6));
                window.Subssljs();
                grid.SetTextMatrix(k, 7, window.IndicatorText);
            } else {
                const double q = LenientNumber(grid.TextMatrix(k, 5));
                if (q != 0)
                    grid.SetTextMatrix(
                        k, 7, base::SpacedNumber(base::RoundHalfUp(LenientNumber(grid.TextMatrix(k, 6)) / q, 2, 0.5)));
            }

            // The share; a zero total is a failure except in a bill of quantities.
            if (!bill || total != 0) {
                if (total == 0) throw base::Failure("table 01: the project total is 0");
                const double share = std::floor(10000 * amount / total + 0.5) / 100;
                if (!std::isfinite(share)) throw base::Failure("table 01: the share is not finite");
                grid.SetTextMatrix(k, 8, base::SpacedNumber(share));
            }

            // The remark: the first parameter of a priced other-cost record, else the row's remark.
            std::string remark;
            if (!bill && LenientNumber(sheet.TextMatrix(r, core::AdjustState)) == 8) {
                state.split.SplitText[1] = sheet.TextMatrix(r, core::NormDataRecord);
                core::SplitNormLine(state.split, window.App().Ui());
                const std::string& parameter = state.split.SplitFields[2];
                remark = parameter == kTieredMarker ? base::SpacedNumber(engine.TieredFeeRate) : Trim(parameter);
            }
            if (Trim(remark).empty() && !Trim(sheet.TextMatrix(r, core::Remark)).empty())
                remark = Trim(sheet.TextMatrix(r, core::Remark));
            grid.SetTextMatrix(k, 9, remark);
            ++k;
        }

        // 4., 5.
        grid.SetRows(k < frame.rowsFloor ? frame.rowsFloor : k);
        const int rows = grid.Rows();
        if (bill) {
            grid.SetTextMatrix(1, 3, "公路基本造价");
            grid.SetTextMatrix(k - 1, 3, "公路基本造价");
        }

        // 6. The quantity's leading zero and the number pass of columns 6 to 8.
        for (int i = 1; i < rows; ++i) {
            const std::string quantity = Trim(grid.TextMatrix(i, 5));
            if (quantity.rfind('.', 0) == 0) grid.SetTextMatrix(i, 5, "0" + quantity);
        }
        NumberCellPass(grid, 1, rows - 1, {{6, "#,###,###,##0"}, {7, "", true}, {8, "##0.00"}}, formatted);

        // 7. The total line repeats the last table row (estimates: the row before it).
        if (rows > 2) {
            const int from = EstimateKind(kind) ? rows - 2 : rows - 1;
            for (int col = 3; col <= 9; ++col) grid.SetTextMatrix(1, col, grid.TextMatrix(from, col));
        }

        // 8.
        FinishSummaryTable(window, frame);
    });
}

}  // namespace reports
