#include "calc/project_calculation.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/number.h"
#include "base/text.h"
#include "calc/amount_display.h"
#include "calc/bill_summary.h"
#include "calc/calc_statistics.h"
#include "calc/evaluator/evaluator.h"
#include "calc/fee_rows.h"
#include "calc/heading_rollups.h"
#include "calc/formula_refresh.h"
#include "calc/management_fee.h"
#include "calc/norm_record_index.h"
#include "calc/part_totals.h"
#include "calc/reserve_fees.h"
#include "calc/resources_in_use.h"
#include "calc/row_costing.h"
#include "calc/row_facts.h"
#include "calc/sheet_amounts.h"
#include "calc/sheet_snapshot.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/long_work.h"
#include "ui/ui_services.h"

namespace calc {

namespace {

using base::text::Trim;

constexpr const char* kCrLf = "\r\n";

struct PassInfo {
    CalculationPass pass;
    const char* label;
};

constexpr PassInfo kPasses[] = {
    {CalculationPass::ResetResultColumns, "清除计算结果"},
    {CalculationPass::ZeroProjectTotals, "工程合计清零"},
    {CalculationPass::CostRows, "计算建安费"},
    {CalculationPass::SumProjectTotals, "分项汇总"},
    {CalculationPass::RollUpLevel1Early, "项汇总"},
    {CalculationPass::PriceUnitPriceFormulas, "单价计算式"},
    {CalculationPass::ApplyUnitPriceHeadings, "单价乘数量"},
    {CalculationPass::RollUpLevels, "各级分项汇总"},
    {CalculationPass::FinishFreeTable, "自由表格"},
    {CalculationPass::PriceFeeRows, "计算各项费用"},
    {CalculationPass::PriceManagementFeeOnPartsTotal, "建设单位管理费"},
    {CalculationPass::RollUpPartTotals, "各部分合计"},
    {CalculationPass::ReserveFees, "预留费用及总金额"},
    {CalculationPass::BillSummaryRows, "清单汇总"},
    {CalculationPass::FinishAmountDisplay, "金额显示"},
    {CalculationPass::Statistics, "统计信息"},
};
static_assert(sizeof(kPasses) / sizeof(kPasses[0]) == static_cast<int>(CalculationPass::Count));

bool IsEstimateKind(std::int16_t kind) {
    return kind == core::Budget || kind == core::Estimate || kind == core::FeasibilityEstimate ||
           kind == core::ProjectProposal;
}

// An index outside one of the state's tables or the split buffers (their failures say so), or of
// a standard container.
bool IsIndexFailure(const std::exception& failure) {
    if (dynamic_cast<const std::out_of_range*>(&failure)) return true;
    const std::string what = failure.what();
    return what.find("outside 0..") != std::string::npos || what.find("index outside") != std::string::npos;
}

// ysdjh_Click when the unit-price window is wired; else the collection alone.
void EnterPrices(core::QfroadApp& app, NormRecordIndex& index) {
    if (app.Commands().Bound(core::Command::ysdjh_Click))
        app.Commands().Run(core::Command::ysdjh_Click);
    else
        Ysdjsx(app, index);
}

// The failure message of the run, chosen by the pass and the row the costing stands on.
void ReportFailure(core::QfroadApp& app, CalculationPass pass, const std::exception& failure) {
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    const int row = app.State().rowCost.RowFeeCursor;
    std::string text;
    if (pass <= CalculationPass::CostRows && row >= 1 && row <= sheet.Rows() - 1) {
        if (IsIndexFailure(failure))
            text = std::string("定额数据出错,定额号为") + kCrLf + sheet.Text(row, core::NormNo) + kCrLf + "请重新试试";
        else
            text = std::string("在计算工程建安费及单价时出错,项目名称为") + kCrLf + kCrLf + sheet.Text(row, core::RowName) +
                   kCrLf + kCrLf + "请重新筛选预算单价试试";
    } else {
        text = std::string("在") + PassLabel(pass) + "时出错，本次计算未完成。" + kCrLf + "请检查后再计算一次。";
    }
    app.Ui().LogFailure({}, failure.what());
    app.Ui().MsgBox(text, ui::MsgIcon::Information, ui::MsgButtons::OK, ui::kTitleProblem);
}

// Resource collection and the missing-price question, skipped while the list is current.
void CollectResources(core::QfroadApp& app, NormRecordIndex& index) {
    core::ModPubVar& state = app.State();
    if (state.totals.ResourcesCollected == 1) return;
    Ysdjsx(app, index);
    if (AskMissingPrices(app) == MissingPriceAnswer::EnterPrices) EnterPrices(app, index);
}

void EndOfCalculation(core::QfroadApp& app, const SheetChecks& checks) {
    core::ModPubVar& state = app.State();
    core::frmzhuct& w = app.Main();
    // The side panel gets its whole text once: it may run to megabytes (check 一 can list most rows
    // of a large sheet), and each text given to the box is laid out again. A panel that shows the
    // text already (a calculation again of an unchanged sheet) is left as it is, as the box leaves
    // itself for the same text, without the copy made of the text first.
    const std::string& log = state.totals.CalcLog;
    const bool emptyRows = !Trim(checks.emptyRowList).empty();
    const bool largeFactors = !Trim(checks.largeFactorList).empty();
    std::string checksText;
    if (emptyRows) checksText += std::string(kCrLf) + kCrLf + " 五、请删除下列空行后再计算：" + kCrLf + checks.emptyRowList;
    if (largeFactors)
        checksText += std::string(kCrLf) + kCrLf + " 六、下列这些行的定额调整系数≥10：" + kCrLf + checks.largeFactorList;
    const std::string& shown = w.Text1.Text();
    const bool same = shown.size() == log.size() + checksText.size() && shown.compare(0, log.size(), log) == 0 &&
                      shown.compare(log.size(), std::string::npos, checksText) == 0;
    if (!same) w.Text1.SetText(log + checksText);
    w.StatusBar1.Panel(1).SetText(state.identity.ProjectModified == 1 ? "修改" : "状态");
    w.StatusBar1.Panel(2).SetText("计算完成");
    if (emptyRows && state.identity.SheetStyle != core::FreeTableStyle)
        app.Ui().MsgBox(std::string("请删除下列空行后再计算一次，空行有：") + kCrLf + checks.emptyRowPreview,
                        ui::MsgIcon::Exclamation, ui::MsgButtons::OK, ui::kTitleInformation);
    if (largeFactors) w.StatusBar1.Panel(3).SetText("注意：有项目定额调整系数很大！");
}

}  // namespace

const char* PassLabel(CalculationPass pass) {
    const int k = static_cast<int>(pass);
    return k >= 0 && k < static_cast<int>(CalculationPass::Count) ? kPasses[k].label : "";
}

SheetChecks GatherSheetChecks(core::QfroadApp& app) { return GatherSheetChecks(app, SheetRowFacts(app.Main().VSFlexGrid1)); }

SheetChecks GatherSheetChecks(core::QfroadApp& app, const SheetRowFacts& facts) {
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    SheetChecks checks;
    for (int r = 1; r < sheet.Rows(); ++r) {
        const RowFacts& row = facts[r];
        if (row.rowId > 40 && !row.AnyLevelWritten() && row.normNo == 0) {
            if (checks.emptyRows > 0) checks.emptyRowList += kCrLf;
            checks.emptyRowList += "  第" + std::to_string(r) + "行";
            ++checks.emptyRows;
            if (checks.emptyRows <= 5)
                checks.emptyRowPreview = checks.emptyRowList;
            else if (checks.emptyRows == 6)
                checks.emptyRowPreview += std::string(kCrLf) + "  ......";
        }
        if (row.normNo >= 1000000) continue;  // check 六 asks about the coefficients of the other rows
        const double size = base::LenientNumber(sheet.Text(r, core::NormUnitSize));
        if (size >= 10 && size != 3322) {
            if (!checks.largeFactorList.empty()) checks.largeFactorList += kCrLf;
            checks.largeFactorList += " 第" + std::to_string(r) + "行  " + Trim(sheet.Text(r, core::RowName));
        }
    }
    return checks;
}

void Gcxmjs(core::QfroadApp& app) {
    CalculationRun run;
    Gcxmjs(app, run);
}

void Gcxmjs(core::QfroadApp& app, CalculationRun& run) {
    core::ModPubVar& state = app.State();
    core::frmzhuct& w = app.Main();
    NormRecordIndex index(app.ProgramFolder().Root());
    Evaluator evaluator = SheetEvaluator(state);
    CalculationPass current = CalculationPass::ResetResultColumns;
    SheetChecks checks;
    // The sheet and the totals as the passes find them, given back when a pass fails.
    std::optional<SheetSnapshot> before;
    std::optional<core::ProjectTotals> totalsBefore;

    const std::int16_t kind = state.identity.ProjectKind;
    const bool feeKinds = IsEstimateKind(kind);
    const bool freeTable = state.identity.SheetStyle == core::FreeTableStyle;

    // Runs one pass with the progress bar on it; a pass that does not apply to the kind still
    // moves the bar.
    std::optional<ui::LongWork> work;
    const auto run_pass = [&](CalculationPass pass, bool applies, auto&& body) {
        current = pass;
        w.ProgressBar1.SetValue(static_cast<int>(pass) + 1);
        if (work) work->Step({});
        if (applies) body();
    };

    try {
        CollectResources(app, index);
        // From here on the passes run without a question: the wait cursor, the window greyed and
        // painted between passes and while the rows are costed (the status texts and the progress
        // bar show how far it is). The question and the price window above are the user's.
        work.emplace(app.Ui(), static_cast<ui::StatusPanel*>(nullptr), std::initializer_list<ui::Form*>{&w});
        run.work = &*work;
        // A free table's last pass adds and cuts rows: its sheet is taken whole here. Any other
        // sheet's rows are taken by the reset, the first pass that writes them, each as it comes
        // to it; of a norm row only the columns the passes write (SheetSnapshot::RunColumns).
        if (freeTable)
            before.emplace(w.VSFlexGrid1);
        else
            before.emplace(w.VSFlexGrid1, SheetSnapshot::RowByRow{});
        work->Step({});
        totalsBefore = state.totals;

        w.ProgressBar1.SetMin(0);
        w.ProgressBar1.SetMax(static_cast<int>(CalculationPass::Count));
        run.ClearTables();
        w.StatusBar1.Panel(1).SetText("计算");
        w.StatusBar1.Panel(2).SetText("计算建安费");

        {
            // One change notice for the whole sweep, sent before any message box is shown.
            ui::GridBatch batch(w.VSFlexGrid1);
            // The rows' norm numbers, RowIds, adjustment states and level cells, which no later pass
            // writes: read once for all of them, each row as soon as the reset is done with it.
            std::optional<SheetRowFacts> facts(std::in_place, w.VSFlexGrid1, SheetRowFacts::Unread{});
            run_pass(CalculationPass::ResetResultColumns, true, [&] { ResetResultColumns(app, *facts, freeTable ? nullptr : &*before); });
            // The costed rows' amounts for the roll-ups, which write theirs through it, read by
            // the costing row by row as it leaves them; the unit-price formulas between the
            // roll-ups write no amount. The fee-row pass reads the amounts the roll-ups left; no
            // later pass uses the table.
            std::optional<SheetAmounts> amounts(std::in_place, w.VSFlexGrid1, SheetAmounts::Unread{});
            run_pass(CalculationPass::ZeroProjectTotals, true, [&] { ZeroProjectTotals(state, run); });
            run_pass(CalculationPass::CostRows, true, [&] { CostRows(app, run, *facts, &*amounts); });
            run_pass(CalculationPass::SumProjectTotals, true, [&] { SumProjectTotals(app); });
            run_pass(CalculationPass::RollUpLevel1Early, true, [&] { RollUpLevel1(app, *facts, *amounts); });
            run_pass(CalculationPass::PriceUnitPriceFormulas, true,
                     [&] { PriceUnitPriceFormulas(app, evaluator, run.rejectedFormulas, *facts); });
            run_pass(CalculationPass::ApplyUnitPriceHeadings, true,
                     [&] { ApplyUnitPriceHeadings(app, *facts, *amounts); });
            run_pass(CalculationPass::RollUpLevels, true, [&] { RollUpLevels(app, *facts, *amounts); });
            run_pass(CalculationPass::FinishFreeTable, freeTable, [&] {
                FinishFreeTable(app);
                // Rows added or cut at the end, amounts emptied.
                facts.emplace(w.VSFlexGrid1);
                amounts.emplace(w.VSFlexGrid1);
            });
            run_pass(CalculationPass::PriceFeeRows, feeKinds,
                     [&] { PriceFeeRows(app, evaluator, run, *facts, *amounts); });
            run_pass(CalculationPass::PriceManagementFeeOnPartsTotal, feeKinds,
                     [&] { PriceManagementFeeOnPartsTotal(app, *facts); });
            run_pass(CalculationPass::RollUpPartTotals, feeKinds, [&] { RollUpPartTotals(app, *facts); });
            run_pass(CalculationPass::ReserveFees, feeKinds, [&] {
                ReserveFeePass(app, evaluator, run, *facts);
                FinalSumPass(app, *facts);
            });
            // Every kind: the bill's totals read by the statistics start at 0; the summary rows
            // themselves are priced only in the layouts of a bill.
            run_pass(CalculationPass::BillSummaryRows, true, [&] { BillSummaryRows(app, evaluator, run); });
            run_pass(CalculationPass::FinishAmountDisplay, true, [&] { FinishAmountDisplay(app, *facts); });
            run_pass(CalculationPass::Statistics, true, [&] {
                WriteCalculationStatistics(app, run, *facts);
                checks = GatherSheetChecks(app, *facts);
            });
        }

        run.work = nullptr;
        work.reset();
        EndOfCalculation(app, checks);
        w.ProgressBar1.SetValue(0);
        ReportRejectedFormulas(app, run.rejectedFormulas);
    } catch (const std::exception& failure) {
        run.work = nullptr;
        work.reset();
        // A half-done run is no result: its amounts would be read, printed and saved as the
        // project's. The sheet goes back as it was before the passes, before the message is shown
        // over it.
        if (before) {
            try {
                before->Restore(w.VSFlexGrid1);
                state.totals = *totalsBefore;
            } catch (const std::exception& restoring) {
                app.Ui().LogFailure({}, std::string("the sheet as before the calculation: ") + restoring.what());
            }
        }
        state.totals.ResourcesCollected = 0;
        ReportFailure(app, current, failure);
    }
}

void gcjs_Click(core::QfroadApp& app) { Gcxmjs(app); }

void BindCalculationCommands(core::QfroadApp& app) {
    core::CommandTable& commands = app.Commands();
    commands.Bind(core::Command::gcjs_Click, [&app] { gcjs_Click(app); });
    commands.Bind(core::Command::yjgchjs_Click, [&app] { Gcxmjs(app); });
    commands.Bind(core::Command::menusxjss_Click, [&app] { menusxjss_Click(app); });
}

}  // namespace calc
