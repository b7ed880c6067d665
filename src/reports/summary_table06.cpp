// Table 06, 工程建设其他费用及回收金额计算表 (and the estimates' and proposals' titles): the reserved
// rows of part three and the closing sums, each other-cost row with the explanation of its amount.
//
//   col  0 序号 | 1 费用名称及回收金额项目 | 2 说 明 及 计 算 式 | 3 金 额（元） | 4 备  注
//
// A rate row is explained on the base the calculation priced it on: a proposal's rows other than
// 10 to 13 on [07], the user's brackets on the base their name chooses.
#include <cmath>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/formula_references.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/other_cost_record_reader.h"
#include "reports/summary_table_frame.h"
#include "ui/controls.h"
#include "ui/grid.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::text::Trim;

// Picks rows of the main sheet by the id ranges of the project kind and writes each with its
// amount in column 3 and, where its method has one, the formula behind it in column 2. The bases
// come from ReadSummaryEngineValues, so the explanations show whatever totals the state holds when
// the table is built. A rate row is written in layers: a plain base and rate first, then special
// cases that overwrite its cells, so the order of those steps matters. A user formula goes through
// the shared split buffer instead. Lines are found with table 05's helpers, and the closing pass
// formats, empties zeros and trims before the sheets are counted.
constexpr int kGridRows = 100;
// Both texts are compared with the record's rate field character by character, the four spaces
// included. Any difference leaves the row with the plain rate explanation.
constexpr const char* kDomesticTender = "1.67    0.14";
constexpr const char* kInternationalTender = "0.55    0.06";

// The row identifiers of a kind's rows.
struct Rows06 {
    // Both ends of each range belong to it. RowsOf fills the members by position, so their order
    // here must match its lists.
    double amountFirst, amountLast, otherFirst, otherLast;
    double management, priceRise, contingency;
    int contingencyOffset;  // 大型专用机械设备购置费 stands this many rows above 预备费
};
// Every kind other than a proposal or a feasibility estimate gets the last list. There and in the
// feasibility list the other-cost range starts one id later, so id 9 of a feasibility estimate can
// be an amount row but not an other-cost row.
Rows06 RowsOf(std::int16_t kind) {
    if (kind == core::ProjectProposal) return {3, 25, 3, 25, 9, 23, 24, 7};
    if (kind == core::FeasibilityEstimate) return {9, 29, 10, 29, 14, 28, 29, 6};
    return {11, 31, 12, 31, 14, 28, 29, 6};
}

}  // namespace

void xd06bg(frmdywj& window) {
    const SummaryTableFrame& frame = SummaryFrameOf("xd06bg");
    RunSummaryTable(window, frame, [&] {
        core::ModPubVar& state = window.State();
        const std::int16_t kind = state.identity.ProjectKind;
        const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
        ui::Grid& grid = window.VSFlexGrid1;
        const bool formatted = window.Check19.Value() == ui::CheckBox::Checked;
        const bool estimates = kind == core::FeasibilityEstimate || kind == core::ProjectProposal;
        // Read once before the loop, so all rows are explained on the same totals.
        const SummaryEngineValues engine = ReadSummaryEngineValues(state);
        const Rows06 ids = RowsOf(kind);

        BeginSummaryTable(window, frame, SummaryTableTitle(frame.builder, kind, false), kGridRows);
        const char* heads[5] = {"序号", estimates ? "费用名称项目" : "费用名称及回收金额项目", "说 明 及 计 算 式",
                                "金 额（元）", "备  注"};
        const ui::Twips widths[5] = {700, 2500, 2500, 1350, 1350};
        // The frame's column count must not exceed the five heads and widths.
        for (int col = 0; col < frame.cols; ++col) {
            grid.SetColWidth(col, widths[col]);
            grid.SetColAlignment(col, col == 1 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
            grid.SetTextMatrix(0, col, heads[col]);
        }
        grid.SetCellAlignment(ui::CellRange(0, 0, 0, frame.cols - 1), ui::AlignCenterCenter);

        for (int r = 1; r < sheet.Rows(); ++r) {
            const double id = LenientNumber(sheet.TextMatrix(r, core::RowId));
            const double adjust = LenientNumber(sheet.TextMatrix(r, core::AdjustState));
            const std::string& amountText = sheet.TextMatrix(r, core::EstimateAmount);
            const std::string levels = Trim(sheet.TextMatrix(r, core::Level1No)) +
                                       Trim(sheet.TextMatrix(r, core::Level2No)) +
                                       Trim(sheet.TextMatrix(r, core::Level3No));
            // An amount row.
            if (id >= ids.amountFirst && id <= ids.amountLast && adjust == 0 && LenientNumber(amountText) != 0) {
                const int k = NextFreeSummaryRow(grid);
                if (k == 0) continue;
                grid.SetTextMatrix(k, 0, levels);
                grid.SetTextMatrix(k, 1, Trim(sheet.TextMatrix(r, core::RowName)));
                grid.SetTextMatrix(k, 2, "");
                grid.SetTextMatrix(k, 3, SheetNumberText(amountText));
                grid.SetTextMatrix(k, 4, "");
                continue;
            }
            // Zero amounts with adjust state 0 also arrive here and are refused by the next test,
            // as 0 lies outside 8 to 10.
            const std::string& record = sheet.TextMatrix(r, core::NormDataRecord);
            if (!(adjust >= 8 && adjust <= 10 && !record.empty() && id >= ids.otherFirst && id <= ids.otherLast))
                continue;
            const OtherCostRecordFields fields = ReadOtherCostRecord(record, state.split, window.App().Ui());
            if (fields.method != 1 && fields.method != 2 && fields.method != 3 && fields.method != 6) continue;
            const int k = NextFreeSummaryRow(grid);
            if (k == 0) continue;
            const std::string& name = sheet.TextMatrix(r, core::RowName);

            if (fields.method == 1) {
                grid.SetTextMatrix(k, 0, levels);
                grid.SetTextMatrix(k, 1, name);
                // Kept as text, because the explanation shows it as entered and the cumulative
                // tables are recognised by its exact spelling.
                const std::string& rate = fields.field2;
                // 1. The row's base: [06], a proposal's rows other than 10 to 13 [07].
                const double base = kind == core::ProjectProposal && !(id >= 10 && id <= 13)
                                        ? engine.TotalInstallation
                                        : engine.TotalNormInstallation;
                grid.SetTextMatrix(k, 2, TwoDecimalText(base) + "×" + rate + "%");
                // 2., 3. The cumulative tables of the management fee.
                if (rate == kDomesticTender || rate == kInternationalTender) {
                    // Replaces the plain text of step 1. The base here is TotalNormInstallation
                    // for every project kind, and the square brackets mark the rate as the one the
                    // tiers produced, not one that was entered.
                    grid.SetTextMatrix(k, 2, TwoDecimalText(engine.TotalNormInstallation) + "×[" +
                                                 base::ShortNumber(engine.TieredFeeRate) + "%]");
                    grid.SetTextMatrix(k, 4, "部颁累进办法计算");
                }
                // A rate reading 888 selects the user's own brackets and is not shown as a
                // percentage. UserBracketBase was already chosen by the bracket name, with
                // TotalPartOne for a name that matches no other base.
                if (LenientNumber(rate) == 888) {
                    grid.SetTextMatrix(k, 2, TwoDecimalText(engine.UserBracketBase) + "×[" +
                                                 base::ShortNumber(engine.TieredFeeRate) + "%]");
                    grid.SetTextMatrix(k, 4, "自定义累进办法计算");
                }
                // 4. The amount: the sheet's on the management-fee row, else base × rate / 100.
                if (id == ids.management) {
                    // A fee built from tiers cannot be recomputed from the single rate field, so
                    // the sheet's amount is taken over unchanged.
                    grid.SetTextMatrix(k, 3, amountText);
                } else {
                    // The rate is a percentage, so rounding the product to a whole number and
                    // dividing by 100 gives two decimals. A base of 1234.5 at 1.3 gives 1604.85,
                    // then 1605, then 16.05.
                    const double amount = std::floor(base * LenientNumber(rate) + 0.50001) / 100;
                    // Stops the table when base or rate is so large that the product overflows.
                    // Price-rise and contingency rows pass this check too, before their amount is
                    // replaced.
                    if (!std::isfinite(amount)) throw base::Failure("table 06: an amount beyond a number");
                    grid.SetTextMatrix(k, 3, base::ShortNumber(amount));
                }
                // 5. The price-rise reserve.
                if (id == ids.priceRise) {
                    // A rate of 5 and a field3 of 3 show as the base ×[(1+5%)^(3-1)-1], a factor
                    // of 0.1025. The flat amount from step 4 does not fit this compound form, so
                    // the sheet's amount replaces it.
                    grid.SetTextMatrix(k, 2, TwoDecimalText(engine.TotalPartOne) + "×[(1+" + Trim(rate) + "%)" + "^(" +
                                                 Trim(fields.field3) + "-1)-1]");
                    grid.SetTextMatrix(k, 3, amountText);
                    grid.SetTextMatrix(k, 4, "部颁办法计算");
                }
                // 6. The contingency by its base option.
                if (id == ids.contingency) {
                    // An option other than 1 or 3 keeps the explanation of step 1 and the amount
                    // of step 4.
                    const double option = LenientNumber(fields.field3);
                    if (option == 1) {
                        std::string deducted;
                        // Takes three neighbouring rows by their distance from this one, not by
                        // id: an offset of 7 reads the rows 7, 6 and 5 above. The sheet must
                        // therefore keep these rows at fixed distances; a row inserted between
                        // them and the contingency would shift the deductions.
                        for (int above = ids.contingencyOffset; above > ids.contingencyOffset - 3; --above) {
                            if (r - above < 0) throw base::Failure("table 06: no row above the contingency");
                            // Each deduction carries its own minus sign, so 500, 30 and 20 give
                            // "-500-30-20", ready to follow the total inside the brackets.
                            deducted += "-" + base::ShortNumber(LenientNumber(sheet.TextMatrix(r - above, core::EstimateAmount)));
                        }
                        grid.SetTextMatrix(k, 2, "(" + TwoDecimalText(engine.TotalPartsOneToThree) + deducted + ")×" +
                                                     base::ShortNumber(LenientNumber(rate)) + "%");
                        grid.SetTextMatrix(k, 3, amountText);
                        grid.SetTextMatrix(k, 4, "第一、二、三部分费用之和（扣除大型设备购置费、固定资产调节税和建设期利息）乘费率");
                    } else if (option == 3) {
                        grid.SetTextMatrix(k, 2, TwoDecimalText(engine.TotalDirectAndIndirect) + "×" +
                                                     base::ShortNumber(LenientNumber(rate)) + "%");
                        grid.SetTextMatrix(k, 3, amountText);
                        grid.SetTextMatrix(k, 4, "直接工程费与间接费之和乘费率");
                    }
                }
            } else if (fields.method == 2) {
                // A fixed sum has no formula to show. Its amount is the record's field2, not the
                // sheet's amount.
                grid.SetTextMatrix(k, 0, LastLevelNumber(sheet, r));
                grid.SetTextMatrix(k, 1, name);
                grid.SetTextMatrix(k, 2, "");
                grid.SetTextMatrix(k, 3, SheetNumberText(fields.field2));
                grid.SetTextMatrix(k, 4, "");
            } else if (fields.method == 3) {
                grid.SetTextMatrix(k, 0, LastLevelNumber(sheet, r));
                grid.SetTextMatrix(k, 1, name);
                grid.SetTextMatrix(k, 2, "");
                grid.SetTextMatrix(k, 3, Trim(fields.listTotal));
                grid.SetTextMatrix(k, 4, "");
                int line = k + 1;
                int number = 1;
                for (const OtherCostItem& item : fields.items) {
                    if (line >= kGridRows) throw base::Failure("table 06: the item list runs past the grid");
                    grid.SetTextMatrix(line, 0, "(" + std::to_string(number) + ").");
                    // This table has no unit column, so the unit follows the name in brackets. The
                    // fixed characters also keep column 1 non-empty, which holds the line against
                    // the next search.
                    grid.SetTextMatrix(line, 1, "  " + item.name + "(" + item.unit + ")");
                    grid.SetTextMatrix(line, 2, item.quantity + "×" + item.unitPrice);
                    grid.SetTextMatrix(line, 3, item.amount);
                    grid.SetTextMatrix(line, 4, "");
                    ++line;
                    ++number;
                }
                // Raised after the items are written, so the lines are already in the grid when
                // the table stops.
                if (!fields.listComplete) throw base::Failure("table 06: an item list without 合计");
            } else {
                grid.SetTextMatrix(k, 0, LastLevelNumber(sheet, r));
                grid.SetTextMatrix(k, 1, name);
                // Slot 1 carries the formula into ResolveFormulaCodes and the resolved text back
                // out. The slot and FormulaRow must both be set before the call, and the result
                // read before anything else uses the shared buffer.
                state.split.SplitText[1] = fields.formula;
                state.buffers.FormulaRow = base::ToInt16(r);
                core::ResolveFormulaCodes(sheet, state, window.App().Ui());
                // Built as a new string because × takes more than one byte and cannot replace '*'
                // in place.
                std::string shown;
                for (const char c : state.split.SplitText[1]) {
                    if (c == '*') {
                        shown += "×";
                    } else {
                        shown += c;
                    }
                }
                grid.SetTextMatrix(k, 2, shown);
                grid.SetTextMatrix(k, 3, amountText);
                grid.SetTextMatrix(k, 4, "自定义计算式");
            }
        }

        // The last pass: column 3 masked when formatted, the leading zero elsewhere, "0" emptied.
        for (int row = 1; row < grid.Rows(); ++row) {
            for (int col = 0; col < frame.cols; ++col) {
                // With formatting on, an amount of 1234567 becomes "1,234,567". The other columns
                // have no mask and take the leading-zero branch.
                FormatNumberCell(grid, row, col, col == 3 ? "#,###,##0" : "", formatted);
                // Must come after the formatting, since the mask can itself turn a small amount
                // such as 0.3 into "0".
                if (grid.TextMatrix(row, col) == "0") grid.SetTextMatrix(row, col, "");
            }
        }
        const int free = NextFreeSummaryRow(grid);
        // Sets the row count that FinishSummaryTable divides into sheets: 27 body lines fill one
        // sheet, and a 28th opens a second.
        if (free != 0) grid.SetRows(free);
        FinishSummaryTable(window, frame);
    });
}

}  // namespace reports
