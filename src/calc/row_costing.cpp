/*
 * Sweeps the project sheet from row 1 down to empty, cost and roll up its amounts.
 * ResetResultColumns goes first, since later passes read the cells and row facts it leaves.
 * ZeroProjectTotals must precede CostRows, which only adds to the totals. CostRows moves
 * RowFeeCursor row by row, lets Gcjafjs fill rowCost, and spreads that result over the cells, the
 * project totals and the chapter sums in CalculationRun. SumProjectTotals and RollUpLevel1 build
 * on what the costing left. Overloads without tables read the sheet afresh.
 */
#include "calc/row_costing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "base/text_views.h"
#include "calc/amount_text.h"
#include "calc/evaluator/evaluator.h"
#include "calc/heading_factors.h"
#include "calc/row_cells.h"
#include "calc/row_facts.h"
#include "calc/sheet_amounts.h"
#include "calc/sheet_snapshot.h"
#include "calc/row_fee_chain.h"
#include "calc/unit_price_fees.h"
#include "core/formula_references.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/long_work.h"

namespace calc {

namespace {

// How often the costing looks whether the window is due a repaint: a cheap clock reading, every 256 rows.
constexpr int kRowsBetweenSteps = 0xFF;


using base::text::Trim;
using base::text::TrimmedView;
using core::SheetColumn;

// A norm number below this marks a row that is no norm row. RowFacts::IsNormRow holds the same
// number, so the two change together.
constexpr double kNormCodeFloor = 1000000;
// The slots of the chapter and bill tables a calculation starts with.
constexpr int kStartSlots = 31;

double Number(const ui::Grid& sheet, int row, int col) { return base::LenientNumber(sheet.Text(row, col)); }
bool Blank(const ui::Grid& sheet, int row, int col) { return TrimmedView(sheet.Text(row, col)).empty(); }

// The kinds of project whose rows carry an EstimateAmount besides the ConstructionCost; a bill of
// quantities is not among them.
bool IsEstimateKind(std::int16_t kind) {
    return kind == core::Budget || kind == core::Estimate || kind == core::FeasibilityEstimate ||
           kind == core::ProjectProposal;
}

// The same test as RowFacts::unitPrice, asked of the cell because the reset needs it before the
// row's facts are read.
bool IsUnitPrice(const ui::Grid& sheet, int row) { return TrimmedView(sheet.Text(row, core::AdjustState)) == "DJ"; }

bool IsLibraryTag(std::string_view text) {
    for (std::string_view tag : {"预算", "概算", "分指", "综指", "补充", "各省"})
        if (text == tag) return true;
    return false;
}

// The ZeroPointNumber of v into the cell, and the number the cell then reads as: the costing hands
// it to the amount table instead of reading the text it wrote again.
double SetNumber(ui::Grid& sheet, int row, int col, double v) {
    const base::ReadNumberText text = base::ZeroPointNumberRead(v);
    sheet.SetText(row, col, text.Text());
    return text.Value();
}

// A norm row's amount: one past every number is a failure of the row being costed, as an amount is
// in every later pass; written, "Inf" would be summed into the totals and reported at the first fee
// row instead, without the row.
double SetCostedAmount(ui::Grid& sheet, int row, int col, double v) { return SetNumber(sheet, row, col, CheckedAmount(row, col, v)); }

// One line of check 一 on the end of the log, "\r\n    N、name  第r行", the numbers as std::to_string
// writes them: the parts around the name are put together in place and appended in three pieces, for
// check 一 may list most rows of a sheet.
void AppendCheckOneLine(std::string& log, int entry, std::string_view name, int row) {
    constexpr std::string_view kIndent = "\r\n    ", kAfterEntry = "、", kBeforeRow = "  第", kAfterRow = "行";
    const auto piece = [](char* out, std::string_view before, int n, std::string_view after) {
        out = std::copy(before.begin(), before.end(), out);
        out = std::to_chars(out, out + 11, n).ptr;
        return std::copy(after.begin(), after.end(), out);
    };
    // The longest int, -2147483648, takes the 11 characters piece allows it. In UTF-8 the head
    // needs at most 6 + 11 + 3 = 20 bytes and the tail 5 + 11 + 3 = 19, so longer texts around the
    // numbers need a new count.
    char head[32], tail[32];
    const auto headSize = static_cast<std::size_t>(piece(head, kIndent, entry, kAfterEntry) - head);
    const auto tailSize = static_cast<std::size_t>(piece(tail, kBeforeRow, row, kAfterRow) - tail);
    log.append(head, headSize).append(name).append(tail, tailSize);
}

}  // namespace

Evaluator SheetEvaluator(core::ModPubVar& state) {
    // The evaluator keeps a reference to the state, which must outlive it; each result text
    // replaces the one before.
    return Evaluator([&state](const std::string& text) { state.buffers.EvalResultText = text; });
}

void CalculationRun::ClearTables() {
    // assign also brings a table that grew past 31 headings back to its starting size, with slot 0
    // open for norm rows above the first heading.
    chapters.assign(kStartSlots, ChapterSums{});
    billTotals.assign(kStartSlots, 0.0);
    rejectedFormulas.clear();
    chapterSlot = 0;
}

void ResetResultColumns(core::QfroadApp& app) {
    SheetRowFacts facts(app.Main().VSFlexGrid1, SheetRowFacts::Unread{});
    ResetResultColumns(app, facts);
}

void ResetResultColumns(core::QfroadApp& app, SheetRowFacts& facts, SheetSnapshot* before) {
    core::ModPubVar& state = app.State();
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const std::int16_t kind = state.identity.ProjectKind;
    if (sheet.Rows() > 0) {
        if (before) before->TakeRow(sheet, 0, true);
        facts.Read(sheet, 0);
    }
    for (int r = 1; r < sheet.Rows(); ++r) {
        FetchCellsAhead(sheet, r, {core::Level1No, core::NormNo, core::Quantity, core::AdjustState, core::ConstructionCost,
                                   core::EstimateAmount, core::NormUnitSize});
        // The norm number, which the reset does not write.
        const double normNo = Number(sheet, r, core::NormNo);
        if (before) before->TakeRow(sheet, r, normNo < kNormCodeFloor);
        sheet.SetText(r, core::ConstructionCost, "");
        sheet.SetText(r, core::UnitPrice, "");
        sheet.SetText(r, core::EstimateAmount, "");

        if (IsUnitPrice(sheet, r)) {
            // A substitution record that reads as 1 holds the data for a new price: field 5 goes
            // in as a number, fields 2 to 4 as switches that are on when they read 1. The result
            // replaces the price in NormLibrary.
            if (Number(sheet, r, core::SubstitutionRecord) == 1) {
                state.split.SplitText[1] = sheet.Text(r, core::SubstitutionRecord);
                core::Split(core::Splitter::NormLine, state.split, app.Ui());
                const auto& f = state.split.SplitFields;
                SetNumber(sheet, r, core::NormLibrary,
                          FeeInclusivePrice(state.rates, base::LenientNumber(f[5]), base::LenientNumber(f[2]) == 1,
                                            base::LenientNumber(f[3]) == 1, base::LenientNumber(f[4]) == 1));
            }
            // Must follow the pricing above, because it reads the price back from NormLibrary:
            // quantity 4 at 25 gives 100. The estimate amount then copies the written text, so
            // both cells agree.
            SetNumber(sheet, r, core::ConstructionCost,
                      Number(sheet, r, core::Quantity) * Number(sheet, r, core::NormLibrary));
            if (IsEstimateKind(kind)) sheet.SetText(r, core::EstimateAmount, sheet.Text(r, core::ConstructionCost));
        }

        if (normNo < kNormCodeFloor) {
            // A library tag shows that the row still carries the columns of a norm. AdjustState is
            // among the cells emptied, so the row's facts can be read only after this.
            if (IsLibraryTag(TrimmedView(sheet.Text(r, core::NormLibrary)))) {
                for (int col : {core::FeeClassText, core::AdjustState, core::NormLibrary, core::NormUnitSize,
                                core::AdjustNote, core::SubstitutionRecord, core::CombinationRecord,
                                core::NormDataRecord, core::PriceRecord})
                    sheet.SetText(r, col, "");
            }
            // Outside a bill of quantities a heading loses any unit size that reads as a number
            // other than 0. The next test holds for every kind of project: a row with no level
            // number keeps no unit size at all.
            if (Number(sheet, r, core::NormUnitSize) != 0 && kind != core::BillOfQuantities)
                sheet.SetText(r, core::NormUnitSize, "");
            if (Blank(sheet, r, core::Level1No) && Blank(sheet, r, core::Level2No) && Blank(sheet, r, core::Level3No))
                sheet.SetText(r, core::NormUnitSize, "");
        }
        facts.Read(sheet, r);
    }
}

void ZeroProjectTotals(core::ModPubVar& state, CalculationRun& run) {
    core::ProjectTotals& t = state.totals;
    t.TotalLabourCost = t.TotalNormBase = t.TotalResources = t.TotalSiteCost = 0;
    t.TotalNormDirectWorks = t.TotalDirectWorks = t.TotalIndirect = 0;
    t.TotalEquipment = t.TotalProfit = t.TotalTax = 0;
    t.TotalNormInstallation = t.TotalInstallation = 0;
    // CostRows writes the title of check 一 only into an empty log, so the log and checkEntry are
    // reset together.
    t.CalcLog.clear();
    t.TotalOtherDirect = t.NormInstallationCopy = 0;
    run.baseLabourSum = run.baseMaterialSum = run.baseMachineSum = 0;
    run.labourSum = run.materialSum = run.machineSum = 0;
    run.checkEntry = 1;
    // Only the slot goes back to 0; the sums already in the chapter table are emptied by
    // ClearTables, not here.
    run.chapterSlot = 0;
    state.rowCost.LabourFactor = state.rowCost.MaterialFactor = state.rowCost.MachineFactor = 1;
}

namespace {

// The unit price by the option 定额按单价算合价: rounded to PriceDecimals with its own constant.
double RoundedUnitPrice(double x, std::int16_t d) {
    if (d == 0) return std::floor(x + 0.50001);
    // With d = 2, 12.345 becomes floor(1234.5 + 0.50001) / 100 = 12.35. The constant just over one
    // half also lifts a value that floating point left a little under the half, such as
    // 1234.499995. A half below zero goes up, -2.5 to -2 with d = 0. Any d outside 0..7 leaves the
    // price unrounded.
    if (d >= 1 && d <= 7) {
        const double scale = std::pow(10.0, d);
        return std::floor(x * scale + 0.50001) / scale;
    }
    return x;
}

}  // namespace

void CostRows(core::QfroadApp& app, CalculationRun& run) { CostRows(app, run, SheetRowFacts(app.Main().VSFlexGrid1)); }

void CostRows(core::QfroadApp& app, CalculationRun& run, const SheetRowFacts& facts, SheetAmounts* amounts) {
    core::ModPubVar& state = app.State();
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    core::RowCostResults& rc = state.rowCost;
    core::ProjectTotals& t = state.totals;
    const std::int16_t kind = state.identity.ProjectKind;
    if (run.chapters.empty()) run.ClearTables();
    // A reference, not a copy: Gcjafjs refills these amounts for each norm row, and the sums below
    // read the new ones through it.
    const core::CheckedArray<double, 10>& base = rc.RowBaseAmounts;

    // The split buffers get the last norm record's split once, after the rows (and before a failure
    // is reported).
    DeferredRecordSplit recordSplit(app);
    if (amounts && sheet.Rows() > 0) amounts->Read(0);
    // The loop counts in the shared state because Gcjafjs takes its row from RowFeeCursor; the
    // cursor must not move between that call and the end of the row.
    rc.RowFeeCursor = 1;
    while (rc.RowFeeCursor <= sheet.Rows() - 1) {
        const int r = rc.RowFeeCursor;
        FetchCellsAhead(sheet, r, {core::Quantity, core::ConstructionCost, core::NormUnitSize, core::NormDataRecord});
        const RowFacts& row = facts[r];
        const double normNo = row.normNo;
        const bool level1 = row.written[0];
        if (level1) {
            ++run.chapterSlot;
            // Slots 0..30 exist at the start, so the 31st heading, slot 31, is the first to make
            // the table grow.
            if (run.chapterSlot >= static_cast<int>(run.chapters.size())) run.chapters.resize(run.chapterSlot + 1);
            run.chapters[run.chapterSlot].title =
                Trim(sheet.Text(r, core::Level1No)) + "  " + Trim(sheet.Text(r, core::RowName));
        }
        // Done before any costing of the rows below, which are costed with the factors then
        // standing in rowCost.
        if (normNo < kNormCodeFloor && row.AnyLevelWritten()) TakeHeadingFactors(app, sheet, r);

        if (normNo > kNormCodeFloor) {
            Gcjafjs(app, recordSplit);

            t.TotalLabourCost += rc.LabourCost;
            t.TotalNormBase += rc.NormDirectCost;
            t.TotalResources += rc.DirectCost;
            t.TotalOtherDirect += rc.OtherDirectCost;
            t.TotalSiteCost += rc.SiteCost;
            t.TotalNormDirectWorks += rc.NormDirectWorksCost;
            t.TotalDirectWorks += rc.DirectWorksCost;
            t.TotalIndirect += rc.IndirectCost;
            t.TotalEquipment += rc.EquipmentCost;
            t.TotalProfit += rc.PlannedProfit;
            t.TotalTax += rc.TaxAmount;
            run.baseLabourSum += base(1);
            run.baseMaterialSum += base(2);
            run.baseMachineSum += base(3);
            run.labourSum += rc.LabourCost;
            run.materialSum += rc.MaterialCost;
            run.machineSum += rc.MachineCost;

            double cost = SetCostedAmount(sheet, r, core::ConstructionCost, rc.InstallationCost);
            const double q = Number(sheet, r, core::Quantity);
            // The amount is made to equal the shown unit price times the quantity: a cost of 100
            // for quantity 3 at 2 decimals gives a price of 33.33 and an amount of 99.99. Only the
            // cells and the amount table take that figure; the estimate amount and the chapter
            // sums still use the unrounded InstallationCost. A quantity of 0 has no unit price and
            // keeps the first amount.
            if (state.options.NormAmountByUnitPrice == 1 && q != 0) {
                const double unitPrice = SetCostedAmount(sheet, r, core::UnitPrice,
                                                   RoundedUnitPrice(rc.InstallationCost / q, state.options.PriceDecimals));
                cost = SetCostedAmount(sheet, r, core::ConstructionCost, unitPrice * q);
            }
            if (IsEstimateKind(kind)) {
                const double estimate = SetCostedAmount(sheet, r, core::EstimateAmount,
                                                  rc.InstallationCost - rc.EquipmentCost - rc.PlannedProfit - rc.TaxAmount);
                if (amounts) amounts->Keep(r, cost, estimate);
            } else if (amounts) {
                // Only the construction cost was written here, so the table takes both amounts
                // from the cells.
                amounts->Read(r);
            }

            // The two tests catch a gap either way: against a direct cost of 100, a base of 160 is
            // listed and one of exactly 150 is not. With one side 0 and the other positive the row
            // is listed; with both 0 it is not.
            if (rc.DirectCost * 1.5 < rc.NormDirectCost || rc.NormDirectCost * 1.5 < rc.DirectCost) {
                if (t.CalcLog.empty()) t.CalcLog = "  一、基价与直接费相差1.5倍以上，请检查以下各行定额：";
                AppendCheckOneLine(t.CalcLog, run.checkEntry, TrimmedView(sheet.Text(r, core::RowName)), r);
                ++run.checkEntry;
            }

            ChapterSums& chapter = run.chapters.at(run.chapterSlot);
            chapter.direct += rc.DirectCost;
            chapter.fees += rc.OtherDirectCost + rc.SiteCost + rc.IndirectCost + rc.EquipmentCost +
                            rc.PlannedProfit + rc.TaxAmount;
            chapter.installation += rc.InstallationCost;
        } else if (amounts) {
            amounts->Read(r);
        }
        if (run.work != nullptr && (r & kRowsBetweenSteps) == 0) run.work->Step({});
        ++rc.RowFeeCursor;
    }
    // Called here as well as by the destructor, because a failure of the split can leave from
    // here, while the destructor swallows it.
    recordSplit.Flush();
}

void SumProjectTotals(core::QfroadApp& app) {
    app.Main().StatusBar1.Panel(2).SetText("分项汇总");
    core::ProjectTotals& t = app.State().totals;
    // The two totals differ in one term: this one takes the direct works at norm base prices,
    // TotalInstallation takes them at budget prices. CostRows must have summed the terms first.
    t.TotalNormInstallation = t.TotalIndirect + t.TotalNormDirectWorks + t.TotalEquipment + t.TotalProfit + t.TotalTax;
    t.NormInstallationCopy = t.TotalNormInstallation;
    t.TotalInstallation = t.TotalIndirect + t.TotalDirectWorks + t.TotalEquipment + t.TotalProfit + t.TotalTax;
}

void RollUpLevel1(core::QfroadApp& app) {
    SheetAmounts amounts(app.Main().VSFlexGrid1);
    RollUpLevel1(app, SheetRowFacts(app.Main().VSFlexGrid1), amounts);
}

void RollUpLevel1(core::QfroadApp& app, const SheetRowFacts& facts, SheetAmounts& amounts) {
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const bool estimate = IsEstimateKind(app.State().identity.ProjectKind);
    const int last = sheet.Rows() - 1;
    int i = 1;
    while (i <= last) {
        // Unlike CostRows, which wants more than blanks, any text in Level1No counts as a heading
        // here, a lone blank too. A heading on the last row has no rows below it and is left as it
        // is.
        if (!facts[i].filled[0] || facts[i].unitPrice || i == last) {
            ++i;
            continue;
        }
        double cost = 0, amount = 0;
        int j = i + 1;
        for (;; ++j) {
            const RowFacts& row = facts[j];
            // A unit-price row with text in Level1No ends the span too, though it gets no sum
            // itself. Amounts of headings are therefore never added into another heading.
            const bool ends = row.filled[0];
            if (!ends && (row.IsNormRow() || row.unitPrice || row.IsInsurance())) {
                cost += amounts.Number(j, core::ConstructionCost);
                amount += amounts.Number(j, core::EstimateAmount);
            }
            if (ends || j == last) break;
        }
        // The general form as SetNumber writes it (no failure for an overflow here).
        amounts.SetText(i, core::ConstructionCost, base::ZeroPointNumber(cost));
        if (estimate) amounts.SetText(i, core::EstimateAmount, base::ZeroPointNumber(amount));
        // The row that ended the span is the next one examined; a span that ran to the last row
        // leaves nothing to examine.
        i = facts[j].filled[0] ? j : j + 1;
    }
}

void PriceUnitPriceFormulas(core::QfroadApp& app, Evaluator& evaluator, std::vector<RejectedFormula>& rejected) {
    PriceUnitPriceFormulas(app, evaluator, rejected, SheetRowFacts(app.Main().VSFlexGrid1));
}

void PriceUnitPriceFormulas(core::QfroadApp& app, Evaluator& evaluator, std::vector<RejectedFormula>& rejected,
                            const SheetRowFacts& facts) {
    core::ModPubVar& state = app.State();
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    // Made at the first formula: the pass writes no RowId, so it indexes the same rows.
    std::optional<core::SheetRowIndex> index;
    for (int r = 1; r < sheet.Rows(); ++r) {
        if (!facts[r].unitPrice) continue;
        const std::string formula = Trim(sheet.Text(r, core::CombinationRecord));
        if (formula.empty()) continue;
        if (!index) index.emplace(sheet);
        const core::SheetRowIndex& rowIndex = *index;
        state.split.SplitText[1] = formula;
        state.buffers.FormulaRow = r;
        // The codes are resolved inside SplitText[1], with FormulaRow naming the row, and the
        // evaluator then reads the text from there. The value comes back through EvalResultText,
        // so the evaluator must be one that writes there, as SheetEvaluator's does.
        core::ResolveFormulaCodes(sheet, state, app.Ui(), rowIndex);
        evaluator.Evaluate(state.split.SplitText[1], false);
        const double v = base::LenientNumber(state.buffers.EvalResultText);
        NoteFormulaOutcome(app, evaluator, r, formula, rowIndex, rejected);
        if (v != 0) {
            // A quantity that reads as 0 is set to 1 before the division. A formula worth 300 on a
            // row with quantity 4 gives a price of 75.
            if (Number(sheet, r, core::Quantity) == 0) sheet.SetText(r, core::Quantity, "1");
            SetNumber(sheet, r, core::NormLibrary, v / Number(sheet, r, core::Quantity));
        } else {
            sheet.SetText(r, core::NormLibrary, "");
        }
    }
}

}  // namespace calc
