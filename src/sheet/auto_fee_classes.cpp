/*
 * Assigns fee classes to the norm rows of the project sheet from their norm numbers and fills in
 * the three rates belonging to the class. The row's book selects a table of steps, and the number
 * is run through the whole table, where the last step that holds decides; broad ranges therefore
 * come first and their exceptions later. The user's answer settles whether rows that already have
 * a class are reclassified. The class is written to the sheet as text and read back from there to
 * look up the rates, so a row that matches no step gets the rates of the class it already shows. A
 * change to the sheet has to be recorded in ProjectModified, also when the run breaks off halfway.
 */
#include "sheet/auto_fee_classes.h"

#include <cstdint>
#include <span>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace sheet {

namespace {

constexpr std::string_view kQuestion =
    "对没有设置项取费(Y),对所有细目按设置分项取费(N)或取消\r\n\r\n取费后请您再检查一次!(补充定额不参加取费)";
constexpr std::string_view kFailed = "在对细目（定额）进行自动取费时出错，请再试试。";

// One test of a rule step: low ≤ n (or low < n) and n < high (or n ≤ high).
struct Range {
    // Always part of the range; the flag concerns the upper bound alone.
    double low;
    double high;
    bool highInclusive;
    bool Holds(double n) const { return n >= low && (highInclusive ? n <= high : n < high); }
};

// A step holds when any of its ranges holds; a single number is the range [n, n].
struct Step {
    // A view, not a copy: the arrays it points to must outlive the step, as the constants at
    // namespace scope do.
    std::span<const Range> ranges;
    int feeClass;
};

constexpr bool kIncl = true;
constexpr bool kExcl = false;

// Book 预算.
constexpr Range kB1[] = {{1001001, 1009000, kExcl}};
// Exceptions cut out of kB1: 1001002 first gets class 1 and then class 2 from here, while 1001005
// lies between the ranges and stays in class 1.
constexpr Range kB2[] = {{1001002, 1001003, kIncl}, {1001007, 1001011, kIncl}, {1003001, 1003001, kIncl},
                         {1006002, 1006002, kIncl}, {1006003, 1006003, kIncl}};
constexpr Range kB3[] = {{1010000, 1011000, kExcl}};
// Two separate stretches share class 3, the second lying below kB3.
constexpr Range kB4[] = {{1011000, 1012000, kExcl}, {1009000, 1009008, kIncl}};
constexpr Range kB5[] = {{1012001, 1012003, kIncl}};
constexpr Range kB6[] = {{1012004, 1012009, kIncl}};
constexpr Range kB7[] = {{1013000, 1014000, kExcl}};
constexpr Range kB8[] = {{1014000, 1017000, kExcl}};
constexpr Range kB9[] = {{1017000, 1018000, kExcl}};
constexpr Range kB10[] = {{1018000, 1020000, kExcl}};
constexpr Range kB11[] = {{1020000, 1025000, kExcl}};
// Lies inside kB11, so 1020005 goes from class 1 to class 4.
constexpr Range kB12[] = {{1020004, 1020006, kIncl}};
constexpr Range kB13[] = {{1025000, 1026000, kExcl}};
constexpr Range kB14[] = {{1026000, 2000000, kExcl}};
constexpr Range kB15[] = {{2000000, 3000000, kExcl}};
// This range and the next lie inside kB15 and turn class 7 into 6 for their numbers.
constexpr Range kB16[] = {{2025000, 2026000, kExcl}};
constexpr Range kB17[] = {{2028000, 2029000, kExcl}};
constexpr Range kB18[] = {{3000000, 4000000, kExcl}};
constexpr Range kB19[] = {{4000000, 5000000, kExcl}};
// Lies inside kB19 and replaces its class 8 with 12; 4100000 still belongs to it, 4100001 does
// not.
constexpr Range kB20[] = {{4093001, 4100001, kExcl}};
constexpr Range kB21[] = {{5000000, 6000000, kExcl}};
constexpr Range kB22[] = {{6000000, 7000000, kExcl}};
constexpr Range kB23[] = {{7000000, 8000000, kExcl}};
constexpr Range kB24[] = {{8000000, 9000000, kExcl}};
constexpr Range kB25[] = {{9000000, 9020000, kExcl}};
// This range and kB27 are exceptions to kB22, so their steps must come after it in the table.
constexpr Range kB26[] = {{6003002, 6003006, kIncl}};
constexpr Range kB27[] = {{6007006, 6007014, kIncl}};
// The order matters wherever ranges overlap. 6003004 meets kB22 with class 8 and later kB26 with
// class 12, and ends in 12; with the two swapped it would end in 8.
constexpr Step kBudgetSteps[] = {
    {kB1, 1},   {kB2, 2},   {kB3, 2},   {kB4, 3},   {kB5, 2},   {kB6, 5},   {kB7, 3},
    {kB8, 2},   {kB9, 4},   {kB10, 5},  {kB11, 1},  {kB12, 4},  {kB13, 2},  {kB14, 7},
    {kB15, 7},  {kB16, 6},  {kB17, 6},  {kB18, 11}, {kB19, 8},  {kB20, 12}, {kB21, 8},
    {kB22, 8},  {kB23, 8},  {kB24, 4},  {kB25, 3},  {kB26, 12}, {kB27, 12},
};

// Book 概算.
constexpr Range kE1[] = {{1001001, 1004000, kExcl}};
// Overrides the start of kE1: 1001003 ends in class 2, 1001007 keeps class 1.
constexpr Range kE2[] = {{1001001, 1001006, kIncl}};
constexpr Range kE3[] = {{1004000, 1005000, kExcl}};
constexpr Range kE4[] = {{1005000, 1006000, kExcl}};
constexpr Range kE5[] = {{1006000, 1007000, kExcl}};
constexpr Range kE6[] = {{1007001, 1007003, kIncl}};
constexpr Range kE7[] = {{1007004, 1007009, kIncl}};
constexpr Range kE8[] = {{1008000, 1009000, kExcl}};
constexpr Range kE9[] = {{1009000, 1012000, kExcl}};
constexpr Range kE10[] = {{1012000, 1013000, kExcl}};
constexpr Range kE11[] = {{1013000, 1015000, kExcl}};
constexpr Range kE12[] = {{1015000, 1017000, kExcl}};
constexpr Range kE13[] = {{1017000, 1018000, kExcl}};
constexpr Range kE14[] = {{1018000, 2000000, kExcl}};
constexpr Range kE15[] = {{2000000, 3000000, kExcl}};
constexpr Range kE16[] = {{2023000, 2024000, kExcl}};
constexpr Range kE17[] = {{2026000, 2027000, kExcl}};
constexpr Range kE18[] = {{3000000, 4000000, kExcl}};
constexpr Range kE19[] = {{4000000, 5000000, kExcl}};
constexpr Range kE20[] = {{5000000, 6000000, kExcl}};
// Lies inside kE20, so 5039000 up to but not including 5040000 changes from class 8 to 12.
constexpr Range kE21[] = {{5039000, 5040000, kExcl}};
constexpr Range kE22[] = {{6000000, 7000000, kExcl}};
constexpr Range kE23[] = {{7000000, 8000000, kExcl}};
// This range and kE25 override kE22, which has to stay ahead of them.
constexpr Range kE24[] = {{6002001, 6002003, kIncl}};
constexpr Range kE25[] = {{6005004, 6005012, kIncl}};
constexpr Step kEstimateSteps[] = {
    {kE1, 1},   {kE2, 2},   {kE3, 3},  {kE4, 2},  {kE5, 3},   {kE6, 2},   {kE7, 5},
    {kE8, 3},   {kE9, 2},   {kE10, 4}, {kE11, 5}, {kE12, 1},  {kE13, 7},  {kE14, 8},
    {kE15, 7},  {kE16, 6},  {kE17, 6}, {kE18, 11}, {kE19, 8}, {kE20, 8},  {kE21, 12},
    {kE22, 8},  {kE23, 8},  {kE24, 12}, {kE25, 12},
};

// Book 分指: both bounds inclusive in every step.
constexpr Range kI1[] = {{1001000, 1004000, kIncl}};
constexpr Range kI2[] = {{1001019, 1001027, kIncl}};
constexpr Range kI3[] = {{1002000, 1003004, kIncl}};
// The third layer over the same numbers: 1002010 gets 2 from kI1, 5 from kI3 and finally 3 from
// here.
constexpr Range kI4[] = {{1002006, 1002027, kIncl}};
constexpr Range kI5[] = {{1004000, 1004008, kIncl}};
constexpr Range kI6[] = {{1005000, 1005007, kIncl}};
constexpr Range kI7[] = {{2001000, 3000000, kIncl}};
constexpr Range kI8[] = {{2004000, 2006000, kIncl}};
constexpr Range kI9[] = {{3000000, 4000000, kIncl}};
constexpr Range kI10[] = {{4000000, 8000000, kIncl}};
// Neighbouring ranges share their bounds here, and the order settles who gets them: 3000000 holds
// in kI7 and kI9 and ends in class 11, 4000000 holds in kI9 and kI10 and ends in 8.
constexpr Step kIndicatorSteps[] = {
    {kI1, 2}, {kI2, 3}, {kI3, 5}, {kI4, 3}, {kI5, 8}, {kI6, 7}, {kI7, 7}, {kI8, 6}, {kI9, 11}, {kI10, 8},
};

// The book name must match exactly. Any other text gives an empty table, for which
// AutomaticFeeClass returns -1.
std::span<const Step> StepsOfBook(std::string_view book) {
    if (book == "预算") return kBudgetSteps;
    if (book == "概算") return kEstimateSteps;
    if (book == "分指") return kIndicatorSteps;
    return {};
}

// The last row of the examined range 1..L.
int LastExaminedRow(const core::ModPubVar& state, int rows) {
    const std::int16_t kind = state.identity.ProjectKind;
    // Stays 0 for a kind not listed below unless the sheet has the free table style, and then no
    // row is examined. The same happens when a short sheet makes it negative, as 20 - 30 = -10.
    int last = 0;
    if (kind == core::Budget || kind == core::Estimate || kind == core::FeasibilityEstimate) last = rows - 30;
    if (kind == core::BillOfQuantities) last = rows - 4;
    // Tested last so that the free table style overrides the kind: of 100 rows it examines up to
    // 99, where a budget stops at 70 and a bill at 96.
    if (state.identity.SheetStyle == core::FreeTableStyle) last = rows - 1;
    return base::ToInt16(last);  // the 16-bit row counter: a longer sheet fails before any row
}

// A rate of 0 is shown as an empty cell.
std::string RateText(double rate) { return rate == 0 ? std::string() : base::ZeroPointNumber(rate); }

}  // namespace

// Returns -1 when no step holds, as for 1009009 in 预算, which lies between kB4 and kB3. No step
// carries a negative class, so -1 cannot be mistaken for one.
int AutomaticFeeClass(std::string_view normLibrary, double n) {
    int feeClass = -1;
    for (const Step& step : StepsOfBook(normLibrary))
        for (const Range& range : step.ranges)
            if (range.Holds(n)) {
                feeClass = step.feeClass;
                // Leaves only the ranges of this step; the later steps are still tried and may
                // replace the class.
                break;
            }
    return feeClass;
}

void Subzdqf(core::QfroadApp& app) {
    core::ModPubVar& state = app.State();
    // Declared outside the trapped body so that its value is still there after a failure.
    bool wroteRow = false;
    const bool completed = ui::trap(app.Ui(), kFailed, [&] {
        const ui::MsgAnswer answer =
            app.Ui().MsgBox(kQuestion, ui::MsgIcon::Information, ui::MsgButtons::YesNoCancel, ui::kTitleProblem);
        // Cancel ends here, before the sheet or the modified flag is touched.
        if (answer != ui::MsgAnswer::Yes && answer != ui::MsgAnswer::No) return;
        const bool onlyUnclassed = answer == ui::MsgAnswer::Yes;
        ui::Grid& sheet = app.Main().VSFlexGrid1;
        const int last = LastExaminedRow(state, sheet.Rows());
        for (int row = 1; row <= last; ++row) {
            const double n = base::LenientNumber(sheet.Text(row, core::NormNo));
            if (n < core::kSmallestNormCode) continue;
            // After Yes, a row with a class is passed over entirely, so its rates are not
            // refreshed either.
            if (onlyUnclassed && !base::text::Trim(sheet.Text(row, core::FeeClassText)).empty()) continue;
            const int feeClass = AutomaticFeeClass(sheet.Text(row, core::NormLibrary), n);
            // Without a matching step the cell keeps its text, and the rates below follow from
            // that.
            if (feeClass >= 0) {
                sheet.SetText(row, core::FeeClassText, state.rates.FeeClassNames(feeClass));
                wroteRow = true;
            }
            const std::int16_t k = base::ToInt16(base::LenientNumber(sheet.Text(row, core::FeeClassText)));
            // Guards the index into CompositeRates, since the class may come from text that was
            // already in the cell. The failure ends the run at this row; the rows above keep their
            // new values.
            if (k < 0 || k > 15)
                throw base::Failure("fee class " + std::to_string(k) + " of row " + std::to_string(row));
            // The second index selects the kind of rate: 1 other direct, 2 site, 3 indirect.
            sheet.SetText(row, core::OtherDirectRate, RateText(state.rates.CompositeRates(k, 1)));
            sheet.SetText(row, core::SiteRate, RateText(state.rates.CompositeRates(k, 2)));
            sheet.SetText(row, core::IndirectRate, RateText(state.rates.CompositeRates(k, 3)));
            wroteRow = true;
        }
        // Reached after any complete run, even one in which no row qualified.
        state.identity.ProjectModified = 1;
    });
    // Rows rewritten before a failure stay rewritten; the save question must know of them.
    if (!completed && wroteRow) state.identity.ProjectModified = 1;
}

void zdfxqf_Click(core::QfroadApp& app) { Subzdqf(app); }

}  // namespace sheet
