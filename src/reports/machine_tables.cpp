// The machine-shift tables: 11, 附13 and 附19 by machine, 附21 by main material.
#include "reports/machine_tables.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "calc/resources_in_use.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "reports/frmdywj.h"
#include "reports/machine_compositions.h"
#include "reports/price_table_frame.h"
#include "reports/report_grid_handover.h"
#include "reports/report_table_registry.h"
#include "reports/resource_totals.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/types.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::text::Trim;

// Also the base of the per-machine price data: VehicleTax and MachineComposition take code - 400,
// so machine 412 is entry 12.
constexpr int kFirstMachine = 400;
constexpr int kLastCode = core::kLastResourceCode;
constexpr int kLabourCode = 3;
constexpr int kBasePriceCode = 999;
constexpr double kNormCodeFloor = 1000000;
// Loops over pairs test k < 200, so the quantity at k + 1 never goes past field 200.
constexpr int kLastRecordField = 200;
constexpr int kLastShiftField = 50;            // SplitFields50: the fixed cost and 24 pairs
constexpr ui::Colour kSupplementaryColour = 0x00C00000;  // RGB(0, 0, 192)
constexpr const char* kCrLf = "\r\n";

double Round2(double v) { return base::RoundHalfUp(v, 2, 0.5); }
std::string Rounded(double v) { return base::ZeroPointNumber(Round2(v)); }

// A machine is listed by 11 and 附13 when it has a price and is not counted in yuan.
bool PricedMachine(const core::ModPubVar& state, int code) {
    return state.prices.BudgetPrice(code) > 0 && Trim(state.catalogue.ResourceUnit(code)) != "元";
}

// The name of a listed machine: the catalogue's as stored, or "补充机械" and the code in blue.
void WriteMachineName(const core::ModPubVar& state, ui::Grid& grid, int row, int col, int code) {
    const std::string& name = state.catalogue.ResourceName(code);
    if (!Trim(name).empty()) {
        grid.SetTextMatrix(row, col, name);
        return;
    }
    grid.SetTextMatrix(row, col, "补充机械" + base::ShortNumber(code));
    grid.SetCellForeColor(ui::CellRange(row, col), kSupplementaryColour);
}

struct ShiftPair {
    int code = 0;
    double quantity = 0;
};

// A composition cut by SplitFields50: the fixed cost of field 2 and the pairs from field 3 while
// their code reads above 0, the last one in fields 49 and 50.
struct ShiftParts {
    // Kept as it stands in the line; the callers multiply it by FixedCostFactor.
    double fixedCost = 0;
    std::vector<ShiftPair> pairs;
};

// Works through the program-wide split buffer and overwrites whatever was in it. The values are
// copied into ShiftParts, so a later split cannot disturb a result already returned.
ShiftParts SplitShiftLine(core::ModPubVar& state, const std::string& line) {
    core::SplitBuffers& split = state.split;
    split.SplitText[1] = line;
    core::SplitFields50(split);
    ShiftParts parts;
    parts.fixedCost = LenientNumber(split.SplitField(2));
    for (int k = 3; k + 1 <= kLastShiftField; k += 2) {
        const double code = LenientNumber(split.SplitField(k));
        // The first code that is 0 or less ends the list, and anything after it is ignored. Fields
        // 3 to 7 reading 3, 2, 265, 40, 0 give two pairs: code 3 with 2 and code 265 with 40.
        if (!(code > 0)) break;
        parts.pairs.push_back({base::ToInt32(code), LenientNumber(split.SplitField(k + 1))});
    }
    return parts;
}

// The composition of a listed machine of 11, 附13 and 附19, keyed by its catalogue code.
const std::string* CatalogueComposition(core::ModPubVar& state, MachineCompositions& compositions, int code) {
    // The two arguments are indexed differently: the key is the machine's ResourceDefined value,
    // while the project's own text is found by the machine code. An own text is therefore accepted
    // only if it starts with the ResourceDefined value.
    return compositions.Find(state.catalogue.ResourceDefined(code), state.prices.MachineComposition(code - kFirstMachine));
}

void AlignHead(ui::Grid& grid, int cols, int leftCol) {
    for (int col = 0; col < cols; ++col)
        grid.SetColAlignment(col, col == leftCol ? ui::AlignLeftCenter : ui::AlignCenterCenter);
    // Centres both head rows cell by cell, so that the head above the left-aligned name column is
    // centred as well.
    grid.SetCellAlignment(ui::CellRange(0, 0, 1, cols - 1), ui::AlignCenterCenter);
}

// The grid of the machine tables: cleared, 4 rows with 2 fixed head rows of 300 and one fixed
// column, word wrap, minimum row height 300.
void PrepareMachineGrid(frmdywj& window, int cols) {
    ui::Grid& grid = window.VSFlexGrid1;
    // Four rows are the two heads, the first machine's row and one spare. The builders keep one
    // spare row below the last machine written and drop it at the end.
    PrepareReportGrid(window, 4, cols, 2, 1);
    grid.SetWordWrap(true);
    grid.SetRowHeightMin(300);
    grid.SetRowHeight(0, 300);
    grid.SetRowHeight(1, 300);
}

// ---- 11 ----

constexpr int kCols11 = 24;
// Labour and the seven consumables take two columns each from here: slot 0 has columns 6 and 7,
// slot 7 has 20 and 21, just before the tax column 22.
constexpr int kLabourCol11 = 6;
constexpr int kTaxCol11 = 22;
constexpr int kTotalCol11 = 23;
constexpr int kSheetRows11 = 31;
// The order is the column order and must match kConsumableLabels entry by entry. Code 267 at index
// 4 is slot 5, with its quantity in column 16 and its amount in column 17.
constexpr std::array<int, 7> kConsumables = {264, 265, 263, 266, 267, 268, 269};
constexpr std::array<const char*, 7> kConsumableLabels = {"汽油：", "柴油：", "重油：", "煤：", "电：", "水：", "木柴："};

// The slot of a code among labour (0) and the seven consumables (1 to 7); -1 for any other code.
int Slot11(int code) {
    if (code == kLabourCode) return 0;
    for (std::size_t i = 0; i < kConsumables.size(); ++i)
        if (kConsumables[i] == code) return static_cast<int>(i) + 1;
    return -1;
}

void Heads11(frmdywj& window) {
    const core::ModPubVar& state = window.State();
    ui::Grid& grid = window.VSFlexGrid1;
    const std::string crlf = kCrLf;
    const std::array<std::string, 4> left = {"序" + crlf + crlf + "号", "定" + crlf + "额" + crlf + "号",
                                             "机 械 规 格 名 称", "台班单价" + crlf + "(元)"};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 2; ++row) grid.SetTextMatrix(row, col, left[static_cast<std::size_t>(col)]);
    const std::string factor = "调整系数：" + base::ShortNumber(state.prices.FixedCostFactor);
    grid.SetTextMatrix(0, 4, factor);
    grid.SetTextMatrix(0, 5, factor);
    grid.SetTextMatrix(1, 4, "定额");
    grid.SetTextMatrix(1, 5, "调整值");
    // This is the general labour price. The rows use CompositionLabourPrice, which is asked for
    // each machine, so an amount in the labour column should not be worked out from this head.
    const std::string labour = "人工：" + base::SpacedNumber(state.prices.BudgetPrice(kLabourCode));
    for (int slot = 0; slot < 8; ++slot) {
        std::string head = labour;
        if (slot > 0) {
            const double price = state.prices.BudgetPrice(kConsumables[static_cast<std::size_t>(slot - 1)]);
            head = kConsumableLabels[static_cast<std::size_t>(slot - 1)];
            // A consumable without a price shows its label alone; the labour head carries its
            // number even when that is 0.
            if (price != 0) head += base::SpacedNumber(price);
        }
        const int col = kLabourCol11 + 2 * slot;
        grid.SetTextMatrix(0, col, head);
        grid.SetTextMatrix(0, col + 1, head);
        grid.SetTextMatrix(1, col, "定额");
        grid.SetTextMatrix(1, col + 1, "金 额");
    }
    const std::string tax = "养路费" + crlf + "及车船" + crlf + "使用税";
    const std::string total = "合计" + crlf + "(元)";
    for (int row = 0; row < 2; ++row) {
        grid.SetTextMatrix(row, kTaxCol11, tax);
        grid.SetTextMatrix(row, kTotalCol11, total);
    }
    // A head written in both rows, or over both columns of a pair, shows once, as on the page.
    grid.SetMergeCells(ui::MergeMode::Free);
    for (int col : {0, 1, 2, 3, kTaxCol11, kTotalCol11}) grid.SetMergeCol(col, true);
    // Lets the factor head span columns 4 and 5 and each labour or consumable head span its pair,
    // since the two cells hold the same text in row 0.
    grid.SetMergeRow(0, true);
    const std::array<int, 6> widths = {550, 700, 2700, 850, 650, 700};
    for (int col = 0; col < 6; ++col) grid.SetColWidth(col, widths[static_cast<std::size_t>(col)]);
    for (int col = kLabourCol11; col < kTaxCol11; col += 2) {
        grid.SetColWidth(col, 600);
        grid.SetColWidth(col + 1, 700);
    }
    grid.SetColWidth(kTaxCol11, 1000);
    grid.SetColWidth(kTotalCol11, 700);
    AlignHead(grid, kCols11, 2);
}

// The composition columns and 合计 of one machine of 11. A code named twice shows the sum of its
// pairs, as the shift price and 合计 count both.
void Composition11(core::ModPubVar& state, ui::Grid& grid, int row, int code, const std::string& line) {
    // The tax cell of this row must be filled before the call, because the total at the end reads
    // it back from the grid.
    const ShiftParts parts = SplitShiftLine(state, line);
    grid.SetTextMatrix(row, 4, base::ZeroPointNumber(parts.fixedCost));
    const std::string adjusted = Rounded(parts.fixedCost * state.prices.FixedCostFactor);
    // A cost that rounds to 0.00 leaves the adjusted column blank, while column 4 still receives
    // the unadjusted figure.
    grid.SetTextMatrix(row, 5, LenientNumber(adjusted) == 0 ? std::string() : adjusted);
    const double labourPrice = calc::CompositionLabourPrice(state, code);
    std::array<double, 8> quantity{};
    // Kept apart from the quantities so that a code named with quantity 0 still has its two cells
    // written, while a code not named at all leaves them blank.
    std::array<bool, 8> named{};
    double variable = 0;
    for (const ShiftPair& pair : parts.pairs) {
        const double price = pair.code == kLabourCode ? labourPrice : state.prices.BudgetPrice(pair.code);
        // Every pair counts here, also one whose code has no column of its own, so 合计 can be more
        // than the amounts shown in the row.
        variable += price * pair.quantity;
        const int slot = Slot11(pair.code);
        if (slot < 0) continue;
        quantity[static_cast<std::size_t>(slot)] += pair.quantity;
        named[static_cast<std::size_t>(slot)] = true;
    }
    for (int slot = 0; slot < 8; ++slot) {
        if (!named[static_cast<std::size_t>(slot)]) continue;
        const double q = quantity[static_cast<std::size_t>(slot)];
        const double price =
            slot == 0 ? labourPrice : state.prices.BudgetPrice(kConsumables[static_cast<std::size_t>(slot - 1)]);
        const int col = kLabourCol11 + 2 * slot;
        grid.SetTextMatrix(row, col, base::ZeroPointNumber(q));
        // Rounded once, from the summed quantity. Two labour pairs of 1.5 and 0.5 at 50 show
        // quantity 2 and amount 100.
        grid.SetTextMatrix(row, col + 1, Rounded(price * q));
    }
    // The total is the variable cost plus tax, without the fixed cost: labour 2 at 50, diesel 40
    // at 7.5 and tax 12.3 give 100 + 300 + 12.3 = 412.3. A blank tax cell adds nothing.
    grid.SetTextMatrix(row, kTotalCol11, Rounded(variable + LenientNumber(grid.TextMatrix(row, kTaxCol11))));
}

void Build11(frmdywj& window) {
    core::ModPubVar& state = window.State();
    const bool english = window.Check18.Value() == ui::CheckBox::Checked;
    const char* caption = "机 械 台 班 单 价 计 算 表";
    WritePriceTableTitle(window, caption, english ? "Computation Sheet of Machinery Output Unit Price" : caption);
    ui::Grid& grid = window.VSFlexGrid1;
    PrepareMachineGrid(window, kCols11);
    Heads11(window);
    // No quantities are summed for this table; the object is needed for its Compositions(), which
    // keeps the shift tables loaded across all machines of the build.
    ResourceTotals totals(window);
    int row = 2;
    int serial = 1;
    for (int code = kFirstMachine; code <= kLastCode; ++code) {
        if (!PricedMachine(state, code)) continue;
        grid.SetTextMatrix(row, 0, base::ZeroPointNumber(serial));
        grid.SetTextMatrix(row, 1, base::ZeroPointNumber(code));
        WriteMachineName(state, grid, row, 2, code);
        grid.SetTextMatrix(row, 3, Rounded(state.prices.BudgetPrice(code)));
        const double tax = state.prices.VehicleTax(code - kFirstMachine);
        // Has to come before Composition11, which adds this cell into 合计.
        if (tax != 0) grid.SetTextMatrix(row, kTaxCol11, base::ZeroPointNumber(tax));
        // A machine without a composition line keeps its number, name, price and tax, but its
        // composition columns and 合计 stay blank.
        if (const std::string* line = CatalogueComposition(state, totals.Compositions(), code))
            Composition11(state, grid, row, code, *line);
        // Adds the row the next machine will be written to; row is still the current one, so row +
        // 2 leaves exactly one empty row below it.
        grid.SetRows(row + 2);
        ++row;
        ++serial;
    }
    // Drops the spare row. With n machines n + 2 rows remain; with none, the two heads and one
    // blank row remain.
    grid.SetRows(grid.Rows() - 1);
    TidyNumberBlock(grid, 2, grid.Rows() - 1, 3, kTotalCol11);
    // Rows less 3 is the number of machines less 1, so 31 machines give 30 / 31 + 1 = 1 sheet and
    // 32 give 31 / 31 + 1 = 2. An empty table still counts as one sheet.
    FinishPriceTable(window, (grid.Rows() - 3) / kSheetRows11 + 1);
}

// ---- 附13 and 附19 ----

constexpr int kSheetRowsAnalysis = 29;

// What sets 附19 apart from 附13.
struct AnalysisForm {
    std::string_view caption;
    std::string_view title;
    int cols = 0;
    // Must hold at least cols entries, as HeadsAnalysis indexes it by column without a check.
    std::vector<std::array<const char*, 2>> heads;  // rows 0 and 1 by column
    std::vector<int> mergedCols;
    // The codes with a column of their own (from column 4 on) and those summed into the others
    // column after them, which starts at the machine's vehicle tax.
    std::vector<int> ownColumns;
    // A code in neither this list nor ownColumns appears in no column of the table.
    std::vector<int> others;
    bool consumption = false;  // 附19: the project's shifts of the machine in the last column
};

// Built once and shared by reference. The values are given by position, so a field added to or
// moved in AnalysisForm must be matched here and in Annex19. Three own columns occupy 4 to 6,
// which puts the others column at 7, the last one.
const AnalysisForm& Annex13() {
    static const AnalysisForm form{
        "附13  机械台班单价分析表",
        "机械台班单价分析表",
        8,
        {{"序号", "序号"}, {"机械规格名称", "机械规格名称"}, {"台班单价(元)", "台班单价(元)"},
         {"不变费用(元)", "不变费用(元)"}, {"可变费用(元)", "人 工"}, {"可变费用(元)", "汽 油"},
         {"可变费用(元)", "柴 油"}, {"可变费用(元)", "其 他"}},
        {0, 1, 2, 3},
        {kLabourCode, 264, 265},
        {263, 266, 267, 268, 269},
        false,
    };
    return form;
}

// Code 267 has its own column here, so it is absent from the others list; having it in both would
// count it twice. Four own columns put the others at 8 and leave column 9 for the consumption.
const AnalysisForm& Annex19() {
    static const AnalysisForm form{
        "附19  机械台班价格分析表（内蒙）",
        "机械台班价格分析表",
        10,
        {{"序号", "序号"}, {"机械型号名称", "机械型号名称"}, {"台班单价", "台班单价"}, {"不变费用", "不变费用"},
         {"可变费用", "人 工"}, {"可变费用", "汽 油"}, {"可变费用", "柴 油"}, {"可变费用", "电"},
         {"其他费用", "其他费用"}, {"消耗数量", "消耗数量"}},
        {0, 1, 2, 3, 8, 9},
        {kLabourCode, 264, 265, 267},
        {263, 266, 268, 269},
        true,
    };
    return form;
}

// 附19's consumption: every costed norm row's record pairs at quantity / unit size, without
// factors, up to the base-price pair. The walk ends also at a negative code, the record's end mark,
// as the calculation's own walk does.
void SumNormRows(core::QfroadApp& app, ResourceTotals& totals, bool costedOnly) {
    // Adds into totals and does not reset them, so it is to run once per build. Like
    // SplitShiftLine it overwrites the shared split buffer on each row.
    core::ModPubVar& state = app.State();
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    core::SplitBuffers& split = state.split;
    for (int row = 1; row < sheet.Rows(); ++row) {
        if (!(LenientNumber(sheet.TextMatrix(row, core::NormNo)) > kNormCodeFloor)) continue;
        // Only 附19 asks for this filter; 附21 counts norm rows whose construction cost is 0 as
        // well.
        if (costedOnly && LenientNumber(sheet.TextMatrix(row, core::ConstructionCost)) == 0) continue;
        split.SplitText[1] = sheet.TextMatrix(row, core::NormDataRecord);
        core::SplitFields200(split);
        const double quantity = LenientNumber(sheet.TextMatrix(row, core::Quantity));
        const double unit = LenientNumber(sheet.TextMatrix(row, core::NormUnitSize));
        // With an adjust state of 0 the first pair is in fields 2 and 3; with any other state the
        // pairs start at field 1. A wrong start would read quantities as codes.
        const int first = LenientNumber(sheet.TextMatrix(row, core::AdjustState)) == 0 ? 2 : 1;
        for (int k = first; k < kLastRecordField; k += 2) {
            const double code = LenientNumber(split.SplitField(k));
            // Ends at 999 or above, or at a negative code. A code of 0 does not end the walk,
            // unlike in the machine compositions.
            if (!(code < kBasePriceCode) || code < 0) break;
            // The record's quantities are per unit size: 500 of work, unit size 100 and a pair of
            // code 264 with 3.2 add 500 * 3.2 / 100 = 16. A row without a unit size adds nothing,
            // which also avoids dividing by 0.
            if (unit != 0) totals.QuantityAt(code) += quantity * LenientNumber(split.SplitField(k + 1)) / unit;
        }
    }
}

void HeadsAnalysis(ui::Grid& grid, const AnalysisForm& form) {
    for (int col = 0; col < form.cols; ++col)
        for (int row = 0; row < 2; ++row)
            grid.SetTextMatrix(row, col, form.heads[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)]);
    grid.SetMergeCells(ui::MergeMode::Free);
    for (int col : form.mergedCols) grid.SetMergeCol(col, true);
    // Joins the equal 可变费用 texts in row 0 into one head above the separate names in row 1.
    grid.SetMergeRow(0, true);
    grid.SetColWidth(0, 550);
    grid.SetColWidth(1, 2500);
    for (int col = 2; col < form.cols; ++col) grid.SetColWidth(col, 800);
    AlignHead(grid, form.cols, 1);
}

// The composition columns of one machine of 附13 or 附19. A code named twice shows the sum of its
// pairs.
void CompositionAnalysis(core::ModPubVar& state, ui::Grid& grid, int row, int code, const std::string& line,
                         const AnalysisForm& form) {
    const ShiftParts parts = SplitShiftLine(state, line);
    const std::string fixed = Rounded(parts.fixedCost * state.prices.FixedCostFactor);
    // Left blank when the adjusted cost rounds to 0. For example, 200 at a factor of 1.05 shows
    // 210.
    if (LenientNumber(fixed) != 0) grid.SetTextMatrix(row, 3, fixed);
    std::vector<double> amounts(form.ownColumns.size(), 0.0);
    std::vector<bool> named(form.ownColumns.size(), false);
    // Starting from the tax means a machine whose composition names none of the other codes still
    // shows its tax in the others column.
    double others = state.prices.VehicleTax(code - kFirstMachine);
    for (const ShiftPair& pair : parts.pairs) {
        for (std::size_t i = 0; i < form.ownColumns.size(); ++i) {
            if (form.ownColumns[i] != pair.code) continue;
            // Labour takes the price that applies to this machine's composition; all other codes
            // take their budget price.
            const double price =
                pair.code == kLabourCode ? calc::CompositionLabourPrice(state, code) : state.prices.BudgetPrice(pair.code);
            amounts[i] += pair.quantity * price;
            named[i] = true;
        }
        for (int other : form.others)
            if (other == pair.code) others += pair.quantity * state.prices.BudgetPrice(pair.code);
    }
    for (std::size_t i = 0; i < amounts.size(); ++i)
        if (named[i]) grid.SetTextMatrix(row, 4 + static_cast<int>(i), Rounded(amounts[i]));
    // The others column follows directly after the own columns, so its place depends on their
    // number and the form's heads have to agree with it.
    const int othersCol = 4 + static_cast<int>(form.ownColumns.size());
    if (others != 0) grid.SetTextMatrix(row, othersCol, Rounded(others));
}

void BuildAnalysis(frmdywj& window, const AnalysisForm& form) {
    core::ModPubVar& state = window.State();
    window.Combo6.SetText("9");
    WritePriceTableTitle(window, form.caption, form.title);
    ui::Grid& grid = window.VSFlexGrid1;
    PrepareMachineGrid(window, form.cols);
    HeadsAnalysis(grid, form);
    ResourceTotals totals(window);
    // Must be complete before the loop below, which reads each machine's shifts from totals.
    if (form.consumption) SumNormRows(window.App(), totals, true);
    int row = 2;
    int serial = 1;
    for (int code = kFirstMachine; code <= kLastCode; ++code) {
        if (form.consumption) {
            const int defined = state.catalogue.ResourceDefined(code);
            // 附19 has its own selection: a machine counted in yuan is not left out, but one whose
            // ResourceDefined value is 400, 998 or 999 is. The test is on that value, not on the
            // code, so machine 612 defined as 998 is skipped.
            if (!(state.prices.BudgetPrice(code) > 0) || defined == 400 || defined == 998 || defined == 999) continue;
        } else if (!PricedMachine(state, code)) {
            continue;
        }
        grid.SetTextMatrix(row, 0, base::ZeroPointNumber(serial));
        WriteMachineName(state, grid, row, 1, code);
        grid.SetTextMatrix(row, 2, Rounded(state.prices.BudgetPrice(code)));
        // Without a composition line the row ends after the price: neither the tax nor, in 附19,
        // the consumption is shown.
        if (const std::string* line = CatalogueComposition(state, totals.Compositions(), code)) {
            CompositionAnalysis(state, grid, row, code, *line, form);
            if (form.consumption) grid.SetTextMatrix(row, form.cols - 1, Rounded(totals.Quantity(code)));
        }
        grid.SetRows(row + 2);
        ++row;
        ++serial;
    }
    grid.SetRows(grid.Rows() - 1);
    TidyNumberBlock(grid, 0, grid.Rows() - 1, 2, form.cols - 1, ZeroRule::ExactText);
    // The same count as in table 11, with 29 machines to a sheet: 29 give one sheet and 30 give
    // two.
    FinishPriceTable(window, (grid.Rows() - 3) / kSheetRowsAnalysis + 1);
}

// ---- 附21 ----

constexpr int kCols21 = 5;
constexpr int kSheetRows21 = 31;
constexpr const char* kTitle21 = "主要材料需求数量及单价";
constexpr const char* kWriteFailed = "在写入数据时出错，请再试试。";
// The width of 0 keeps the 备注 column in the grid but out of sight.
constexpr std::array<int, kCols21> kWidths21 = {2500, 1000, 1000, 1500, 0};
constexpr std::array<const char*, kCols21> kHeads21 = {"材  料  名  称", "单  位", "数  量", "运至工地单价（元）",
                                                       "备注"};

struct MaterialLine {
    const char* text;
    const char* unit;
    int code;  // 0: a group line
};

// Listed in printing order, with two leading spaces as the indent below a group line. The list
// stops at the sand heading because the sand lines after it depend on the quantities found.
constexpr MaterialLine kLinesBeforeSand[] = {
    {"1、水泥", "", 0},       {"  325#", "吨", 242},     {"  425#", "吨", 243},       {"  525#", "吨", 244},
    {"2、钢材", "", 0},       {"  钢绞线", "吨", 20},    {"  一级钢筋", "吨", 16},    {"  二级钢筋", "吨", 17},
    {"  型钢", "吨", 31},     {"  钢板", "吨", 32},      {"  钢管", "吨", 35},        {"3、沥青", "吨", 260},
    {"4、木材", "", 0},       {"  原木", "立方米", 10},  {"  锯材", "立方米", 11},    {"  枕木", "立方米", 12},
    {"5、燃油料", "", 0},     {"  汽油", "公斤", 264},   {"  柴油", "公斤", 265},     {"6、砂", "", 0},
};
constexpr std::array<int, 2> kSands = {285, 286};
constexpr int kFirstStone = 320;
constexpr int kLastStone = 333;
constexpr const char* kStones = "7、碎石";
constexpr MaterialLine kLinesAfterStone[] = {{"8、片石", "立方米", 305}, {"9、石灰", "吨", 278}};
constexpr const char* kSandUnit = "立方米";

// The machines 400 to 998 with shifts, in code order, each adding its composition's resources at
// its shifts. A machine named in a lower machine's composition is expanded later with its raised
// shifts; one named in a higher machine's is not expanded again.
void ExpandMachines(core::QfroadApp& app, ResourceTotals& totals) {
    core::ModPubVar& state = app.State();
    core::SplitBuffers& split = state.split;
    // Ascending order matters: if machine 450 has 10 shifts and its composition names 460 with
    // 0.5, then 460 gains 5 shifts before its own turn. The loop stops short of 999, the
    // base-price code.
    for (int machine = kFirstMachine; machine <= 998; ++machine) {
        if (!(totals.Quantity(machine) > 0)) continue;
        // Looked up by the machine code itself, not by the ResourceDefined value used in the other
        // three tables.
        const std::string* line =
            totals.Compositions().Find(machine, state.prices.MachineComposition(machine - kFirstMachine));
        if (line == nullptr) continue;
        split.SplitText[1] = *line;
        // Splits into 200 fields, so pairs beyond field 50, where SplitShiftLine stops, are
        // counted here too.
        core::SplitFields200(split);
        for (int k = 3; k < kLastRecordField; k += 2) {
            const double code = LenientNumber(split.SplitField(k));
            if (!(code > 0)) break;
            double& entry = totals.QuantityAt(code);
            // The composition is per shift: 10 shifts of a machine using 40 of code 265 add 400 to
            // that code.
            entry += LenientNumber(split.SplitField(k + 1)) * totals.Quantity(machine);
        }
    }
}

void Build21(frmdywj& window) {
    core::ModPubVar& state = window.State();
    ResourceTotals totals(window);
    window.Combo6.SetText("10");
    window.VSFlexGrid1.Clear();
    SetReportTitle(window, kTitle21);
    ui::Grid& grid = window.VSFlexGrid1;
    PrepareReportGrid(window, 50, kCols21, 1, 0);
    grid.SetRowHeight(0, 400);
    grid.SetRowHeightMin(300);
    grid.SetWordWrap(true);
    for (int col = 0; col < kCols21; ++col) {
        grid.SetColWidth(col, kWidths21[static_cast<std::size_t>(col)]);
        grid.SetTextMatrix(0, col, kHeads21[static_cast<std::size_t>(col)]);
    }
    // The shifts of all norm rows must be summed before ExpandMachines multiplies them out; in the
    // other order no machine would have shifts yet.
    SumNormRows(window.App(), totals, false);
    ExpandMachines(window.App(), totals);
    int row = 0;
    const auto write = [&](const std::string& text, const char* unit, int code) {
        // Advancing first keeps the head in row 0 and leaves row at the last line written, which
        // the trimming below relies on.
        ++row;
        if (row >= grid.Rows()) grid.SetRows(row + 1);
        grid.SetTextMatrix(row, 0, text);
        // A group line has only its text; its unit, quantity and price cells stay empty.
        if (code == 0) return;
        grid.SetTextMatrix(row, 1, unit);
        grid.SetTextMatrix(row, 2, Rounded(totals.Quantity(code)));
        // The price is written as it is held, whereas the quantity is rounded to two decimals.
        grid.SetTextMatrix(row, 3, base::ZeroPointNumber(state.prices.BudgetPrice(code)));
    };
    for (const MaterialLine& line : kLinesBeforeSand) write(line.text, line.unit, line.code);
    // Sands, and the stones below, are listed only when used. Their headings and the fixed lines
    // appear even with quantity 0.
    for (int code : kSands)
        if (totals.Quantity(code) != 0) write("  " + state.catalogue.ResourceName(code), kSandUnit, code);
    write(kStones, "", 0);
    for (int code = kFirstStone; code <= kLastStone; ++code)
        if (totals.Quantity(code) != 0) write("  " + state.catalogue.ResourceName(code), kSandUnit, code);
    for (const MaterialLine& line : kLinesAfterStone) write(line.text, line.unit, line.code);
    // Cuts the 50 rows prepared at the start down to the head and the lines written; a longer list
    // has already grown the grid.
    grid.SetRows(row + 1);
    TidyNumberBlock(grid, 1, grid.Rows() - 1, 2, 3, ZeroRule::ExactText);
    for (int col = 0; col < kCols21; ++col) grid.SetColAlignment(col, col == 0 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
    grid.SetCellAlignment(ui::CellRange(0, 0, 0, kCols21 - 1), ui::AlignCenterCenter);
    // There is one head row here, so the lines less 1 are divided: 31 lines give 30 / 31 + 1 = 1
    // sheet and 32 give 2. The label uses the count returned by SetSheetCount.
    const int count = SetSheetCount(window, (grid.Rows() - 2) / kSheetRows21 + 1);
    window.Label1.SetCaption("第1页  共" + std::to_string(count) + "页");
}

}  // namespace

void xd11bg(frmdywj& window) { RunPriceTable(window, "11", [&] { Build11(window); }); }
void xd40bg(frmdywj& window) { RunPriceTable(window, "附13", [&] { BuildAnalysis(window, Annex13()); }); }
void xd49bg(frmdywj& window) { RunPriceTable(window, "附19", [&] { BuildAnalysis(window, Annex19()); }); }
void xd51bg(frmdywj& window) {
    // Runs under ui::trap with its own message instead of through RunPriceTable, so anything
    // changed in RunPriceTable does not reach 附21.
    ui::trap(window.App().Ui(), kWriteFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] { Build21(window); });
}

// The strings are the names the registry files the routines under; renaming a C++ function here
// does not change them.
void RegisterMachineTables(ReportTableRegistry& registry) {
    registry.SetRoutine("xd11bg", [](frmdywj& w) { xd11bg(w); });
    registry.SetRoutine("xd40bg", [](frmdywj& w) { xd40bg(w); });
    registry.SetRoutine("xd49bg", [](frmdywj& w) { xd49bg(w); });
    registry.SetRoutine("xd51bg", [](frmdywj& w) { xd51bg(w); });
}

}  // namespace reports
