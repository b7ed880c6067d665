/*
 * Appends the closing statistics of a calculation to the log text in state.totals.CalcLog and sets
 * column widths and the status panel. Three sections follow one another: the item amounts read
 * from the sheet, with check lines for a bill; the cost totals and their ratios; and the sums of
 * each chapter. No cell text is changed, so the amounts, the project totals and the run's sums
 * must be final before this is called. The log is appended to and not cleared here.
 */
#include "calc/calc_statistics.h"

#include <cstdint>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "calc/row_costing.h"
#include "calc/row_facts.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace calc {

namespace {

using base::RoundHalfUp;
using base::text::Trim;

// Put in front of each line and not after it, so the log ends without a line break and further
// text can be added the same way.
constexpr const char* kCrLf = "\r\n";
constexpr double kNormCodeFloor = 1000000;

double Number(const ui::Grid& sheet, int row, int col) { return base::LenientNumber(sheet.Text(row, col)); }

// For these kinds section 二 reads the amounts from EstimateAmount; for the others it reads
// ConstructionCost.
bool IsEstimateKind(std::int16_t kind) {
    return kind == core::Budget || kind == core::Estimate || kind == core::FeasibilityEstimate ||
           kind == core::ProjectProposal;
}

// Rounding to cents with the constant of section 三.
double Cents(double x) { return RoundHalfUp(x, 2, 0.5); }

// A percentage rounded to cents with the constant of section 三.
std::string Percent(double ratio) { return base::ShortNumber(RoundHalfUp(ratio * 100 * 100, 0, 0.5) / 100) + "%"; }

// Section 二, and for a bill that is no free table its check lines.
void WriteItemAmounts(core::QfroadApp& app, const SheetRowFacts& facts, std::string& log) {
    const core::ModPubVar& state = app.State();
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    const bool estimate = IsEstimateKind(state.identity.ProjectKind);
    const bool bill = state.identity.ProjectKind == core::BillOfQuantities;
    // FinishAmountDisplay sets this total at the displayed unit prices, so it has to run before
    // the statistics.
    const double items = state.totals.TotalBillItems;

    log += std::string(kCrLf) + kCrLf + " 二、各项（章）金额合计（元）：";
    // Rebuilds the list total from the items and the insurance rows, without looking at row 8, so
    // that the two can be compared below.
    double check = items;
    for (int r = 1; r < sheet.Rows(); ++r) {
        const RowFacts& row = facts[r];
        // Lists rows with filled[0] set, and rows with no level at all whose normNo is below
        // 1,000,000. A row with only some other level filled is left out.
        if (row.filled[0] || (!row.AnyLevelFilled() && row.normNo < kNormCodeFloor)) {
            const std::string& level1 = sheet.Text(r, core::Level1No);
            if (estimate)
                log += std::string(kCrLf) + "  " + level1 + "    " + sheet.Text(r, core::RowName) + "＝" +
                       base::ShortNumber(Number(sheet, r, core::EstimateAmount));
            else
                log += std::string(kCrLf) + "  " + level1 + "  " + sheet.Text(r, core::RowName) + "＝" +
                       base::ShortNumber(Number(sheet, r, core::ConstructionCost));
        }
        if (bill) {
            // For 8001, dividing by 10, rounding and dividing by 100 gives the per mille amount in
            // cents: items of 1,000,000 at a Quantity of 3 give 300,000, then 3,000. An 8002 row
            // adds its amount as it stands.
            const double adjust = row.adjust;
            // The 8001 rate is per mille of the items total.
            if (adjust == 8001)
                check += RoundHalfUp(items * Number(sheet, r, core::Quantity) / 10, 0, 0.50001) / 100;
            else if (adjust == 8002)
                check += Number(sheet, r, core::ConstructionCost);
        }
    }

    // A free table has no summary rows, so there is no list total to check against.
    if (!bill || state.identity.SheetStyle == core::FreeTableStyle) return;
    const double listTotal = state.totals.BillListTotal;
    log += std::string(kCrLf) + "  －－－－－－－－－－－－－";
    log += std::string(kCrLf) + "  [第100章至700章清单合计]＝" + base::ShortNumber(RoundHalfUp(check, 0, 0.50001));
    // The bid price less the list total is what the bid adds on top of the list; it is put on the
    // rebuilt total instead. With a check of 1,000, a list total of 1,002 and a bid of 1,102 this
    // line shows 1,100 and the next one 2.
    log += std::string(kCrLf) + "  [投标价]                ＝" +
           base::ShortNumber(RoundHalfUp(check + state.totals.BidPrice - listTotal, 0, 0.50001));
    log += std::string(kCrLf) + "  [工作表与报表相差]      ＝" + base::ShortNumber(RoundHalfUp(listTotal - check, 0, 0.50001));
}

// The amount of the sheet's closing reserved row, the base of item 16.
double GrandTotal(core::QfroadApp& app) {
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    const int last = sheet.Rows() - 1;
    // Two of the kinds take the row above the last one. Row 0 is never used as an amount row, so a
    // sheet too short for its kind gives 0, which drops item 16.
    switch (app.State().identity.ProjectKind) {
        case core::Budget:
        case core::Estimate:
            return last >= 1 ? Number(sheet, last, core::EstimateAmount) : 0;
        case core::FeasibilityEstimate:
        case core::ProjectProposal:
            return last >= 2 ? Number(sheet, last - 1, core::EstimateAmount) : 0;
        default:
            return last >= 1 ? Number(sheet, last, core::ConstructionCost) : 0;
    }
}

// Section 三.
void WriteCostLines(core::QfroadApp& app, const CalculationRun& run, std::string& log) {
    const core::ProjectTotals& t = app.State().totals;
    const double site = t.TotalSiteCost;
    const double otherDirect = t.TotalOtherDirect;
    struct Line {
        const char* text;
        double value;
    };
    // The order here is the order in the log, and the numbering is part of the texts. The values
    // go in unrounded; the loop below rounds them to cents.
    const Line lines[] = {
        {"  1 、定额直接费（定额基价）＝", t.TotalNormBase},
        {"  (1) 、定额人工费          ＝", run.baseLabourSum},
        {"  (2) 、定额材料费          ＝", run.baseMaterialSum},
        {"  (3) 、定额机械费          ＝", run.baseMachineSum},
        {"  2 、直接费（工、料、机费）＝", t.TotalResources},
        {"  (1) 、预算人工费          ＝", run.labourSum},
        {"  (2) 、预算材料费          ＝", run.materialSum},
        {"  (3) 、预算机械费          ＝", run.machineSum},
        {"  3 、其他直接费            ＝", otherDirect},
        {"  4 、现场经费              ＝", site},
        {"  5 、定额直接工程费        ＝", t.TotalNormDirectWorks},
        {"  6 、直接工程费            ＝", t.TotalDirectWorks},
        {"  7 、间接费                ＝", t.TotalIndirect},
        {"  8 、施工技术装备费        ＝", t.TotalEquipment},
        {"  9 、计划利润              ＝", t.TotalProfit},
        {"  10、综合税金              ＝", t.TotalTax},
        {"  11、定额建筑安装工程费    ＝", t.TotalNormInstallation},
        {"  12、建筑安装工程费        ＝", t.TotalInstallation},
    };
    log += std::string(kCrLf) + kCrLf + " 三、各种费用统计（元）：";
    for (const Line& line : lines) log += std::string(kCrLf) + line.text + base::ShortNumber(Cents(line.value));

    // Every fee but the tax.
    const double fees = site + otherDirect + t.TotalIndirect + t.TotalEquipment + t.TotalProfit;
    // Only the printed figure is rounded to a whole number; item 15 goes on with the unrounded
    // fees and adds the tax.
    log += std::string(kCrLf) + "  13、所有费率（不包括税金）＝" + base::ShortNumber(RoundHalfUp(fees, 0, 0.5));
    // A ratio whose divisor is 0 is left out with its whole line, so the numbering can have gaps.
    // Percent keeps two decimals: a ratio of 0.12344 becomes 1234.4, then 1234, and prints as
    // 12.34%.
    if (t.TotalInstallation != 0)
        log += std::string(kCrLf) + "  14、（直接费+税金）/建安费＝" +
               Percent((t.TotalResources + t.TotalTax) / t.TotalInstallation);
    if (t.TotalResources != 0)
        log += std::string(kCrLf) + "  15、所有费用/直接费       ＝" + Percent((fees + t.TotalTax) / t.TotalResources);
    const double grand = GrandTotal(app);
    if (grand != 0)
        log += std::string(kCrLf) + "  16、建安费/总金额         ＝" + Percent(t.TotalInstallation / grand);
}

// Section 四.
void WriteChapterLines(const CalculationRun& run, std::string& log) {
    log += std::string(kCrLf) + kCrLf + " 四、各章费用统计（元）：直接费/建安费/综合费率";
    // Slot 0 is passed over, and so are slots whose title is blank after trimming, even if they
    // hold sums.
    for (std::size_t slot = 1; slot < run.chapters.size(); ++slot) {
        const ChapterSums& chapter = run.chapters[slot];
        const std::string title = Trim(chapter.title);
        if (title.empty()) continue;
        log += std::string(kCrLf) + "  " + title + "＝" + base::ShortNumber(RoundHalfUp(chapter.direct, 0, 0)) + "/" +
               base::ShortNumber(RoundHalfUp(chapter.installation, 0, 0)) + "/";
        // Fees of 250 on direct costs of 1,000 give 2,500 and print as 25%. Without direct costs a
        // plain 0 stands in place of the rate.
        if (chapter.direct != 0)
            log += base::ShortNumber(RoundHalfUp(chapter.fees / chapter.direct * 10000, 0, 0.5000001) / 100) + "%";
        else
            log += "0";
    }
}

}  // namespace

// Reads the row facts afresh from the sheet, for a caller that has no table of them at hand.
void WriteCalculationStatistics(core::QfroadApp& app, const CalculationRun& run) {
    WriteCalculationStatistics(app, run, SheetRowFacts(app.Main().VSFlexGrid1));
}

// The facts are indexed by sheet row, so they must have been taken from this sheet with its rows
// as they are now.
void WriteCalculationStatistics(core::QfroadApp& app, const CalculationRun& run, const SheetRowFacts& facts) {
    core::ModPubVar& state = app.State();
    core::frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    // A width of 0 hides the rate columns.
    for (int col : {core::OtherDirectRate, core::SiteRate, core::IndirectRate}) sheet.SetColWidth(col, 0);
    sheet.SetColWidth(core::ConstructionCost, 1200);
    sheet.SetColWidth(core::UnitPrice, 1100);
    if (IsEstimateKind(state.identity.ProjectKind)) sheet.SetColWidth(core::EstimateAmount, 1200);
    w.StatusBar1.Panel(2).SetText("统计信息");

    // A reference into the state, so each section lands in the stored log directly; the calls
    // below must keep the order of the section numbers.
    std::string& log = state.totals.CalcLog;
    WriteItemAmounts(app, facts, log);
    WriteCostLines(app, run, log);
    WriteChapterLines(run, log);
}

}  // namespace calc
