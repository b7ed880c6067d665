// The commands of the total-price adjustment window that change prices, rates and coefficients:
// 计算, 恢复 (both tabs), 确定, 节同章, 系数与章相同, 恢复本项单价, 恢复全部单价, the rules after a
// cell edit and the adjusted amounts and sums.
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "calc/project_calculation.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "fees/frmzjtz.h"
#include "fees/frmzjtz_numbers.h"
#include "fees/price_rate_adjustment.h"
#include "ui/trap.h"

namespace fees {

namespace {

constexpr std::string_view kPriceFactorZero = "材料单价的调价系数不能为0，请输入后再试。";
constexpr std::string_view kRateFactorZero = "综合费率的调价系数不能为0，请输入后再试。";
constexpr std::string_view kAdjustFailed = "在进行调价计算时出错，请再试试。";
constexpr std::string_view kEditFailed = "在进行单价调整时出错，请再试试。";
constexpr std::string_view kChapterFailed = "在使节或小节调整值与章相同时出错，请再试试。";
constexpr std::string_view kClearFailed = "在取消全部系数时出错，请再试试。";
constexpr std::string_view kClearQuestion = "删除所有的定额(工料机)乘系数,确定吗?";
constexpr std::string_view kSumsFailed = "在计算调整后金额和汇总时出错，请再试试。";

std::string Mark(const ui::Grid& table, int row) { return base::text::Trim(table.Text(row, TableMark)); }

bool IsInsuranceMark(const std::string& mark) { return mark == "8001" || mark == "8002"; }

// The TotalAdjustFactors of a table row: "3322," and the three coefficients as short number text
// ("0" for an empty cell); empty when all three are empty or 0.
std::string FactorRecord(const ui::Grid& table, int row) {
    // Labour 1.2 with the other two cells empty gives "3322,1.2,0,0": an empty cell still takes
    // its place, so the three positions stay fixed.
    std::string record = "3322";
    bool any = false;
    for (int c = TableLabour; c <= TableMachine; ++c) {
        const std::string& text = table.Text(row, c);
        const double v = base::LenientNumber(text);
        any = any || v != 0;
        record += ',';
        record += base::text::Trim(text).empty() ? std::string("0") : base::ShortNumber(v);
    }
    // A row without any coefficient gives empty text instead of a record of zeros, so storing it
    // wipes a record left from an earlier opening.
    return any ? record : std::string();
}

}  // namespace

void frmzjtz::ShowComputedProject() {
    core::ModPubVar& state = app_.State();
    // The calculation has to run first: both the log and the total in the last sheet row are read
    // from what it leaves behind.
    calc::Gcxmjs(app_);
    Text5.SetText(state.totals.CalcLog);
    const ui::Grid& sheet = app_.Main().VSFlexGrid1;
    Text4.SetText(base::ZeroPointNumber(base::LenientNumber(sheet.Text(sheet.Rows() - 1, core::ConstructionCost))));
    state.identity.ProjectModified = 1;
}

bool frmzjtz::Command1_Click() {
    bool refused = false;
    ui::trap(app_.Ui(), kAdjustFailed, [&] {
        const double price = base::LenientNumber(Text1.Text());
        const double rate = base::LenientNumber(Text2.Text());
        // Both factors are checked before anything is stored or applied, so a refusal leaves the
        // project as it was. When both are 0, only the message about the price factor appears.
        if (price == 0 || rate == 0) {
            app_.Ui().Problem(price == 0 ? kPriceFactorZero : kRateFactorZero);
            refused = true;
            return;
        }
        core::OtherCostSettings& adjust = app_.State().otherCosts;
        // Factors of 1 change nothing unless an adjustment is in force: then they are applied like
        // any other, so that the recorded factors are always those in force.
        if (price == 1 && rate == 1 && !AdjustmentInForce(adjust)) {
            adjust.PriceAdjustFactor = price;
            adjust.RateAdjustFactor = rate;
            return;
        }
        // Enabled before the factors are applied, so 恢复 can be reached even when the application
        // or the calculation after it breaks off halfway.
        Command2.SetEnabled(true);
        ApplyPriceRateFactors(app_, price, rate);
        ShowComputedProject();
    });
    return !refused;
}

void frmzjtz::Command2_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        Text1.SetText("1");
        Text2.SetText("1");
        RestorePriceRates(app_);
        ShowComputedProject();
        // Disabled as the last step: if restoring or computing fails, the button stays enabled and
        // 恢复 can be tried again. The next 计算 that applies factors enables it once more.
        Command2.SetEnabled(false);
    });
}

// Applies the factors through 计算, records them, then copies each row's coefficients from the table
// into the sheet and closes the window. With both factors at 1 and no adjustment in force the
// calculation is skipped. A factor of 0 differs from 1, so it does reach the check in
// Command1_Click.
void frmzjtz::Command3_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const double price = base::LenientNumber(Text1.Text());
        const double rate = base::LenientNumber(Text2.Text());
        // A refused factor stops here: nothing is stored and the window stays open.
        if ((price != 1 || rate != 1 || AdjustmentInForce(app_.State().otherCosts)) && !Command1_Click()) return;
        core::ModPubVar& state = app_.State();
        state.otherCosts.PriceAdjustFactor = base::LenientNumber(Text1.Text());
        state.otherCosts.RateAdjustFactor = base::LenientNumber(Text2.Text());
        ui::Grid& sheet = app_.Main().VSFlexGrid1;
        const ui::Grid& table = VSFlexGrid1;
        for (int r = 1; r < ChapterTotalRow(); ++r) {
            // Rows are matched by RowId and not by position, since table and sheet are numbered
            // differently. The heading map is used because it points to a row that is no norm row,
            // so the record does not land in the NormUnitSize cell of a norm row. Ids not in the
            // map are passed over.
            const auto found = headingRowOfId_.find(base::ToInt32(base::LenientNumber(table.Text(r, TableRowId))));
            if (found != headingRowOfId_.end()) sheet.SetText(found->second, core::NormUnitSize, FactorRecord(table, r));
        }
        state.identity.ProjectModified = 1;
        // Unloading stays last, because the steps above still read the window's text boxes and
        // table.
        UnloadForm();
    });
}

// An edited coefficient leads straight to a new analysis of the row. An edited 现单价 or 现金额 is first
// turned into one common coefficient for labour, material and machine. Only the edited row is
// rewritten here; chapter amounts and the total are the work of Subjsje.
void frmzjtz::VSFlexGrid1_AfterEdit(int row, int col) {
    ui::trap(app_.Ui(), kEditFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        ui::Grid& table = VSFlexGrid1;
        if (col < TableLabour) return;
        const double value = base::LenientNumber(table.Text(row, col));
        // A coefficient of 0 or 1 means no adjustment and is kept as an empty cell, the form that
        // FactorRecord and Subdjfx also treat as none.
        if (value == 0 || value == 1) table.SetText(row, col, "");
        if (col >= TableLabour && col <= TableMachine) {
            AnalyseAndWrite(row);
        } else if (col == TableNewPrice || col == TableNewAmount) {
            const double target = base::LenientNumber(table.Text(row, col));
            // The target is compared with 单价 or 金额, not with the present 现单价 or 现金额, so repeated
            // edits replace the coefficients and do not compound. With 单价 100, typing 110 gives
            // 1.1, and typing 120 afterwards gives 1.2.
            const double before = base::LenientNumber(table.Text(row, col == TableNewPrice ? TablePrice : TableAmount));
            // Without a target there is nothing to reach, and without an amount before the
            // adjustment the ratio would divide by zero.
            if (target == 0 || before == 0) return;
            const double ratio = target / before;
            if (ratio == 1) return;
            const std::string factor = base::ZeroPointNumber(base::RoundHalfUp(ratio, 4, 0.50001));
            for (int c = TableLabour; c <= TableMachine; ++c) table.SetText(row, c, factor);
            // The analysis overwrites the typed target with the price that the coefficients really
            // produce, which can differ from it, if only because the ratio was rounded to four
            // places.
            AnalyseAndWrite(row);
        }
    });
}

void frmzjtz::CopyChapterFactors(int chapterRow, int lastRow) {
    ui::Grid& table = VSFlexGrid1;
    // A chapter coefficient that is empty, 0 or 1 stays unset and is not copied. With labour 1.1
    // and material empty, the rows get labour 1.1 and keep their own material coefficient.
    std::optional<double> factors[3];
    for (int f = 0; f < 3; ++f) {
        const double v = base::LenientNumber(table.Text(chapterRow, TableLabour + f));
        if (v != 0 && v != 1) factors[f] = v;
    }
    // Stops at the next chapter row, so one chapter's coefficients never reach another's rows.
    // Only coefficient cells change; 现单价 and 现金额 keep their values until the rows are analysed
    // again.
    for (int r = chapterRow + 1; r <= lastRow && !IsChapterRow(r); ++r) {
        if (IsInsuranceMark(Mark(table, r)) || base::LenientNumber(table.Text(r, TableAmount)) == 0) continue;
        for (int f = 0; f < 3; ++f)
            if (factors[f]) table.SetText(r, TableLabour + f, base::ZeroPointNumber(*factors[f]));
    }
}

void frmzjtz::Command5_Click() {
    ui::trap(app_.Ui(), kChapterFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const int lastData = ChapterTotalRow() - 1;
        for (int r = 1; r <= lastData; ++r)
            if (IsChapterRow(r)) CopyChapterFactors(r, lastData);
    });
}

void frmzjtz::ztxstz_Click() {
    ui::trap(app_.Ui(), kChapterFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const int r = VSFlexGrid1.Row();
        // The last data row is refused along with the header and the total: a chapter standing
        // there has no rows below it to receive anything.
        if (r < 1 || r >= ChapterTotalRow() - 1 || !IsChapterRow(r)) return;
        CopyChapterFactors(r, ChapterTotalRow() - 1);
    });
}

void frmzjtz::Command4_Click() {
    ui::trap(app_.Ui(), kClearFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        if (!app_.Ui().AskYesNo(kClearQuestion, ui::MsgIcon::Information, ui::kTitleInformation)) return;
        ui::Grid& table = VSFlexGrid1;
        ui::GridBatch batch(table);
        // The total row is left out, and only the coefficient columns are emptied. 现单价 and 现金额
        // still show the earlier analysis until a new one is run.
        for (int r = 1; r < ChapterTotalRow(); ++r)
            for (int c = TableLabour; c <= TableMachine; ++c) table.SetText(r, c, "");
    });
}

bool frmzjtz::RebaseRow(int row) {
    ui::Grid& table = VSFlexGrid1;
    // The coefficients must be emptied before the analysis, which reads them from the table and
    // takes 1 for an empty cell. They are gone even if the analysis then fails.
    for (int c = TableLabour; c <= TableMachine; ++c) table.SetText(row, c, "");
    AnalysisRow = row;
    if (!Subdjfx()) return false;
    // A row without 单价 is not given one, and a "DJ" row keeps its own price, since that does not
    // come from the norm rows. The result is still true for both, as it reports only that the
    // analysis succeeded.
    if (base::LenientNumber(table.Text(row, TablePrice)) != 0 && Mark(table, row) != "DJ") {
        const double q = base::LenientNumber(table.Text(row, TableQuantity));
        table.SetText(row, TablePrice, base::ShortNumber(AnalysedUnitPrice));
        table.SetText(row, TableAmount, base::ShortNumber(Cents(q * AnalysedUnitPrice)));
    }
    return true;
}

void frmzjtz::zthfbx_Click() {
    ui::trapSilently(app_.Ui(), [&] { RebaseRow(VSFlexGrid1.Row()); });
}

void frmzjtz::menuhfqbdj_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& table = VSFlexGrid1;
        for (int r = 1; r <= ChapterTotalRow(); ++r) {
            if (base::LenientNumber(table.Text(r, TablePrice)) == 0 || Mark(table, r) == "DJ") continue;
            if (!RebaseRow(r)) continue;
            // With the coefficients gone, the adjusted values equal the fresh base values. They
            // are copied before Subjsje, which adds up 现金额.
            table.SetText(r, TableNewPrice, table.Text(r, TablePrice));
            table.SetText(r, TableNewAmount, table.Text(r, TableAmount));
        }
        Subjsje();
    });
}

// Each amount is counted once. A row's 现金额 is the analysis of the norm rows directly under it, so
// a section's never holds those of its sub-rows; only a unit-price row ("DJ") stands for its whole
// span, as in the sheet's roll-up, and the 现金额 of the rows under it are left out. The total is the
// sum of the chapters as written.
void frmzjtz::Subjsje() {
    ui::trap(app_.Ui(), kSumsFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        ui::Grid& table = VSFlexGrid1;
        const int lastData = ChapterTotalRow() - 1;
        // Old chapter amounts are cleared first, because a chapter whose rows add up to 0 is not
        // written below and would otherwise keep a stale amount in the total.
        for (int r = 1; r <= lastData; ++r)
            if (IsChapterRow(r)) table.SetText(r, TableNewAmount, "");
        const std::vector<bool> counted = CountedOnce(lastData);
        double base = 0;
        int insuranceRow = 0;
        for (int r = 1; r <= lastData; ++r) {
            const std::string mark = Mark(table, r);
            // These rows are not priced by the analysis here: their 单价 and 金额 are carried over,
            // replacing whatever 分析全部单价 wrote into them.
            if (mark == "DJ" || mark == "8002") {
                table.SetText(r, TableNewPrice, table.Text(r, TablePrice));
                table.SetText(r, TableNewAmount, table.Text(r, TableAmount));
            }
            if (counted[r] && !IsInsuranceMark(mark)) base += base::LenientNumber(table.Text(r, TableNewAmount));
            if (mark == "8001") insuranceRow = r;
        }
        // The insurance item's quantity is a rate per mille of the adjusted amounts.
        if (insuranceRow > 0) {
            const double rate = base::LenientNumber(table.Text(insuranceRow, TableQuantity));
            // Worked out after the loop, when the base is complete, and before the chapter sums,
            // which include it. A rate of 4 on 125000 gives 50000 after the division by 10, then
            // 500.00, which is 4 per mille rounded to two places.
            table.SetText(insuranceRow, TableNewAmount, base::ZeroPointNumber(std::floor(rate * base / 10 + 0.5) / 100));
        }
        double total = 0;
        for (int i = 1; i <= lastData; ++i) {
            if (!IsChapterRow(i)) continue;
            double sum = 0;
            for (int r = i + 1; r <= lastData && !IsChapterRow(r); ++r)
                if (counted[r]) sum += base::LenientNumber(table.Text(r, TableNewAmount));
            // A sum of 0 writes nothing, so a chapter row that is itself marked "DJ" keeps the 金额
            // carried over above; the rows in its span are not counted.
            if (sum != 0) table.SetText(i, TableNewAmount, base::ZeroPointNumber(Cents(sum)));
            // Reads the cell back, so the total adds the rounded amounts on display.
            total += base::LenientNumber(table.Text(i, TableNewAmount));
        }
        table.SetText(ChapterTotalRow(), TableNewAmount, base::ZeroPointNumber(Cents(total)));
    });
}

std::vector<bool> frmzjtz::CountedOnce(int lastData) const {
    const ui::Grid& table = VSFlexGrid1;
    // The level of a row: 1 chapter, 2 section, 3 sub-row, 0 a row without a number.
    const auto level = [&table](int r) {
        for (int c = TableLevel1; c <= TableLevel3; ++c)
            if (!base::text::Trim(table.Text(r, c)).empty()) return c - TableLevel1 + 1;
        return 0;
    };
    // One element more than there are data rows, so that the table's row numbers serve as indexes;
    // element 0 is unused.
    std::vector<bool> counted(static_cast<std::size_t>(lastData) + 1, false);
    int unitPriceLevel = 0;  // the level of the "DJ" row whose span the walk is in; 0 outside any
    for (int r = 1; r <= lastData; ++r) {
        const int l = level(r);
        // A numbered row of the same or a higher level ends the span, and this is tested first so
        // that this row itself counts. For levels 1, 2 ("DJ"), 3, 0, 2 the results are false,
        // true, false, false, true. Rows without a number never end a span.
        if (unitPriceLevel != 0 && l != 0 && l <= unitPriceLevel) unitPriceLevel = 0;
        const bool inside = unitPriceLevel != 0;
        counted[static_cast<std::size_t>(r)] = l != 1 && !inside;
        // Set after the row's own result, so a "DJ" section counts while the rows below it do not.
        // A "DJ" row inside another span opens none of its own.
        if (!inside && Mark(table, r) == "DJ" && l != 0) unitPriceLevel = l;
    }
    return counted;
}

}  // namespace fees
