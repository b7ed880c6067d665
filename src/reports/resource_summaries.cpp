// 附23, 附24 and 附27: the project's resources over the whole sheet or chapter by chapter.
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "calc/heading_factors.h"
#include "calc/resources_in_use.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "core/split_buffers.h"
#include "reports/counted_quantities.h"
#include "reports/frmdywj.h"
#include "reports/machine_compositions.h"
#include "reports/price_table_frame.h"
#include "reports/report_grid_handover.h"
#include "reports/resource_annexes.h"
#include "reports/resource_totals.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/types.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::text::Trim;

// Parts norm rows from headings and items by NormNo. Whether the value itself still counts as a
// norm row is chosen by CostedNormRow's fromFloor.
constexpr double kNormCodeFloor = 1000000;
constexpr int kLastRecordField = 200;
constexpr int kLastShiftField = 50;
constexpr int kLastCode = core::kLastResourceCode;
constexpr int kBaseCode = 999;
// The bytes run blue, green, red from the high end, so 0xC0 here is the blue part.
constexpr ui::Colour kSupplementaryColour = 0x00C00000;  // RGB(0, 0, 192)

double Round(double v, int places) { return base::RoundHalfUp(v, places, 0.5); }
std::string Rounded(double v, int places) { return base::ZeroPointNumber(Round(v, places)); }
std::string Integer(int v) { return std::to_string(v); }

// Handed out as const: the reports read the computed sheet of the main window and write only to
// their own grid.
const ui::Grid& Sheet(frmdywj& window) { return window.App().Main().VSFlexGrid1; }
double CellNumber(const ui::Grid& grid, int row, int col) { return LenientNumber(grid.TextMatrix(row, col)); }

// A costed norm row: NormNo above 1000000 (or from 1000000 on) and ConstructionCost other than 0.
bool CostedNormRow(const ui::Grid& sheet, int row, bool fromFloor) {
    // 附23 passes true, 附24 and 附27 false; the two differ only for a NormNo of exactly 1000000.
    const double normNo = CellNumber(sheet, row, core::NormNo);
    return (fromFloor ? normNo >= kNormCodeFloor : normNo > kNormCodeFloor) &&
           CellNumber(sheet, row, core::ConstructionCost) != 0;
}

// The grid of a table: cleared, its size and fixed parts, a head row of 400 (or two of 300), the
// minimum row height 300 and word wrap.
void LayOut(frmdywj& window, int rows, int cols, int fixedRows) {
    ui::Grid& grid = window.VSFlexGrid1;
    PrepareReportGrid(window, rows, cols, fixedRows, 1);
    grid.SetWordWrap(true);
    grid.SetRowHeightMin(300);
    // The grid has a second head row only when two rows are fixed, so row 1 gets its head height
    // in that case alone.
    if (fixedRows == 1) {
        grid.SetRowHeight(0, 400);
    } else {
        grid.SetRowHeight(0, 300);
        grid.SetRowHeight(1, 300);
    }
}

void Align(ui::Grid& grid, int cols, int leftCol, int headRows) {
    for (int col = 0; col < cols; ++col)
        grid.SetColAlignment(col, col == leftCol ? ui::AlignLeftCenter : ui::AlignCenterCenter);
    // Set after the columns, so that the head cell of the left-aligned column is centred too.
    grid.SetCellAlignment(ui::CellRange(0, 0, headRows - 1, cols - 1), ui::AlignCenterCenter);
}

// ---- 附23 ----

constexpr int kCols23 = 7;
constexpr std::array<int, kCols23> kWidths23 = {800, 1900, 700, 900, 900, 1000, 1000};
constexpr std::array<const char*, kCols23> kHeads23 = {"序号", "工 料 机 名 称", "单位", "数量", "预算价", "合计(元)", "比例(%)"};
// Others23 sets these codes to zero, gathers them again from the machine shifts and lists them
// under 四 in this order.
constexpr std::array<int, 8> kShiftCodes = {3, 263, 264, 265, 266, 267, 268, 269};

// Amounts in yuan. Until the end of Others23 the member others holds only crews and fuels; the
// base-price amount and fixedAndTax are added to it there.
struct Sums23 {
    double labour = 0, material = 0, machine = 0, others = 0, fixedAndTax = 0, unitPriceItems = 0;
};

// The sheet pass: unit-price and insurance items into their sum, factors from every row that is no
// norm row, the costed norm rows counted under them. The factors start at 1, as every walk that
// costs rows does: a free table may open with norm rows.
void CollectSheet23(frmdywj& window, ResourceTotals& totals, Sums23& sums) {
    core::QfroadApp& app = window.App();
    const ui::Grid& sheet = Sheet(window);
    calc::ResetRowFactors(app);
    CountedQuantities counted;
    for (int row = 1; row < sheet.Rows(); ++row) {
        const double adjust = CellNumber(sheet, row, core::AdjustState);
        if (Trim(sheet.TextMatrix(row, core::AdjustState)) == "DJ" || adjust == 8001 || adjust == 8002)
            sums.unitPriceItems += CellNumber(sheet, row, core::ConstructionCost);
        // Runs before the norm row test, so the factors of a heading are in force when the norm
        // rows below it are counted.
        if (CellNumber(sheet, row, core::NormNo) < kNormCodeFloor) calc::TakeHeadingFactors(app, sheet, row);
        if (!CostedNormRow(sheet, row, true)) continue;
        Subgljtj(app, row, counted);
        for (int code : counted.Counted()) totals.QuantityAt(code) += counted[code];
    }
}

// The amount comes from the unrounded quantity, so it can differ from the product of the cells
// shown: 3.3336 at 12.5 gives 41.67, while the displayed 3.334 times 12.5 would give 41.68.
void WriteResource23(const core::ModPubVar& state, ui::Grid& grid, int row, int code, double quantity) {
    grid.SetTextMatrix(row, 0, Integer(code));
    grid.SetTextMatrix(row, 1, state.catalogue.ResourceName(code));
    grid.SetTextMatrix(row, 2, state.catalogue.ResourceUnit(code));
    grid.SetTextMatrix(row, 3, Rounded(quantity, 3));
    grid.SetTextMatrix(row, 4, base::ZeroPointNumber(state.prices.BudgetPrice(code)));
    grid.SetTextMatrix(row, 5, Rounded(state.prices.BudgetPrice(code) * quantity, 2));
}

// Leaves the amount cell empty, because the group sums are known only after all four groups are
// written; Build53 finds these rows again by their numeral.
void Head23(ui::Grid& grid, int row, const char* numeral, const char* name) {
    grid.SetTextMatrix(row, 0, numeral);
    grid.SetTextMatrix(row, 1, name);
    grid.SetTextMatrix(row, 2, "元");
}

// Groups 一 to 三; returns the row of the 四 head.
int ResourceList23(core::ModPubVar& state, ui::Grid& grid, const ResourceTotals& totals, Sums23& sums) {
    // The labour head stands on row 1 even when no labour follows; the heads of 二 and 三 appear
    // only with their first resource.
    Head23(grid, 1, "一", "人工");
    int cursor = 2;
    bool materials = false;
    bool machines = false;
    for (int code = 1; code <= kLastCode; ++code) {
        const double quantity = totals.Quantity(code);
        if (quantity == 0) continue;
        const double amount = state.prices.BudgetPrice(code) * quantity;
        // Code 999 and above get no line in these groups; the base price has its own row at the
        // end of group 四.
        if (code <= 998) {
            if (code >= 10 && code <= 399 && !materials) {
                Head23(grid, cursor++, "二", "材料");
                materials = true;
            } else if (code >= 400 && !machines) {
                Head23(grid, cursor++, "三", "机械");
                machines = true;
            }
            if (cursor >= grid.Rows()) grid.SetRows(cursor + 1);
            WriteResource23(state, grid, cursor, code, quantity);
            // A machine in use without a catalogue name still needs a readable line, so it gets a
            // made-up name with its code, in its own colour.
            if (code >= 400 && Trim(state.catalogue.ResourceName(code)).empty()) {
                grid.SetTextMatrix(cursor, 1, "补充机械" + Integer(code));
                grid.SetCellForeColor(ui::CellRange(cursor, 1), kSupplementaryColour);
            }
            (code <= 9 ? sums.labour : code <= 399 ? sums.material : sums.machine) += amount;
            ++cursor;
        }
        // Keeps two rows free below the last resource, enough for a group head and the first
        // resource under it.
        grid.SetRows(cursor + 2);
    }
    // With the last resource on row 5 the cursor is 6 and the grid has 8 rows, so 8 - 2 = 6 is the
    // next free row.
    return grid.Rows() - 2;
}

// Group 四: the machine shifts broken down into fixed costs and taxes, crews and fuels, then the
// base-price total. Returns the row after the base-price row.
int Others23(frmdywj& window, ui::Grid& grid, ResourceTotals& totals, Sums23& sums, int head) {
    core::ModPubVar& state = window.State();
    Head23(grid, head, "四", "其他");
    // The norm rows' own use of these codes is already listed and summed in the first groups.
    // Clearing it leaves only what the machine shifts consume, which is what group 四 shows, so
    // ResourceList23 has to run first.
    for (int code : kShiftCodes) totals.QuantityAt(code) = 0;
    core::SplitBuffers& split = state.split;
    for (int machine = 401; machine <= 997; ++machine) {
        // A machine without a budget price is left out of the breakdown, whatever its shifts.
        if (!(state.prices.BudgetPrice(machine) > 0)) continue;
        const int defined = state.catalogue.ResourceDefined(machine);
        const std::string* line = totals.Compositions().Find(defined, state.prices.MachineComposition(machine - 400));
        if (line == nullptr) continue;
        split.SplitText[1] = *line;
        core::SplitFields50(split);
        // The machine's quantity is its number of shifts; the amounts in the composition are for
        // one shift.
        const double shifts = totals.Quantity(machine);
        // Field 2 is the fixed cost of one shift. With 10 shifts, a tax of 2, a fixed cost of 30
        // and a factor of 1.1 this adds 20 + 330 = 350.
        sums.fixedAndTax += shifts * state.prices.VehicleTax(machine - 400) +
                            shifts * LenientNumber(split.SplitField(2)) * state.prices.FixedCostFactor;
        for (int k = 3; k + 1 <= kLastShiftField; k += 2) {
            const double code = LenientNumber(split.SplitField(k));
            if (!(code > 0)) break;
            const double q = LenientNumber(split.SplitField(k + 1));
            // The crew price is asked for machine by machine, so crew quantities of different
            // machines could not be priced together afterwards. Entry 3 therefore collects yuan,
            // while the other entries collect quantities.
            if (code == 3) {
                const double amount = q * shifts * calc::CompositionLabourPrice(state, defined);
                totals.QuantityAt(3) += amount;
                sums.others += amount;
            } else {
                totals.QuantityAt(code) += q * shifts;
                sums.others += shifts * state.prices.BudgetPrice(base::ToInt32(code)) * q;
            }
        }
    }
    int cursor = head + 1;
    // Hands out the next free row and adds one to the grid only when the rows left by the resource
    // list are used up.
    const auto next = [&] {
        if (cursor >= grid.Rows()) grid.SetRows(cursor + 1);
        return cursor++;
    };
    int row = next();
    // The line is an amount only, so the same text serves as quantity and as total at a price of
    // 1.
    const std::string fixedAndTax = Rounded(sums.fixedAndTax, 2);
    const std::array<std::string, 6> fixedLine = {"1", "不变费用及养路税费", "元", fixedAndTax, "1", fixedAndTax};
    for (int col = 0; col < 6; ++col) grid.SetTextMatrix(row, col, fixedLine[static_cast<std::size_t>(col)]);
    for (int code : kShiftCodes) {
        const double quantity = totals.Quantity(code);
        if (quantity == 0) continue;
        row = next();
        WriteResource23(state, grid, row, code, quantity);
        if (code == 3) {
            // The crew line holds an amount in yuan: its quantity is that amount at the crew price,
            // empty when the crew price is 0.
            const double price = state.prices.BudgetPrice(3);
            // Replaces what WriteResource23 put there, as that call took the yuan for a quantity.
            // An amount of 1200 at a crew price of 48 shows 25.
            grid.SetTextMatrix(row, 3, price != 0 ? Rounded(quantity / price, 3) : std::string());
            grid.SetTextMatrix(row, 5, Rounded(quantity, 2));
        }
    }
    // The base-price row is written even when its quantity is 0.
    row = next();
    const double base = totals.Quantity(kBaseCode);
    const double basePrice = state.prices.BudgetPrice(kBaseCode);
    grid.SetTextMatrix(row, 0, "999");
    grid.SetTextMatrix(row, 1, state.catalogue.ResourceName(kBaseCode));
    grid.SetTextMatrix(row, 2, state.catalogue.ResourceUnit(kBaseCode));
    grid.SetTextMatrix(row, 3, Rounded(base, 2));
    grid.SetTextMatrix(row, 4, base::ZeroPointNumber(basePrice));
    grid.SetTextMatrix(row, 5, Rounded(basePrice * base, 2));
    // Completes the sum of group 四 as base-price amount plus crews and fuels plus fixed costs and
    // taxes. Build53 reads it only after this call.
    sums.others = basePrice * base + sums.others + sums.fixedAndTax;
    return cursor;
}

// A number cell of 附23: a value of 0 emptied first, then the leading zero or, under 格式化数据,
// the mask "##0.00" (so 0.001 shows 0.00).
void Tidy23(ui::Grid& grid, int row, int col, bool formatted) {
    const double v = CellNumber(grid, row, col);
    if (v == 0) {
        // An empty cell is left alone; only a text that reads as 0 is emptied.
        if (!grid.TextMatrix(row, col).empty()) grid.SetTextMatrix(row, col, "");
        return;
    }
    if (formatted) grid.SetTextMatrix(row, col, base::FormatMask(v, "##0.00"));
    else if (v > 0 && v < 1) grid.SetTextMatrix(row, col, "0" + base::ShortNumber(v));
}

// The order is fixed: CollectSheet23 counts the sheet, ResourceList23 lists the counted resources,
// Others23 then reuses the crew and fuel entries, and only after that are the group sums complete
// enough to go into the head rows.
void Build53(frmdywj& window) {
    core::ModPubVar& state = window.State();
    window.Combo6.SetText("9");
    window.VSFlexGrid1.Clear();
    SetReportTitle(window, "工料机用量费用汇总表");
    ui::Grid& grid = window.VSFlexGrid1;
    LayOut(window, 20, kCols23, 1);
    for (int col = 0; col < kCols23; ++col) {
        grid.SetColWidth(col, kWidths23[static_cast<std::size_t>(col)]);
        grid.SetTextMatrix(0, col, kHeads23[static_cast<std::size_t>(col)]);
    }
    ResourceTotals totals(window);
    Sums23 sums;
    CollectSheet23(window, totals, sums);
    const int head = ResourceList23(state, grid, totals, sums);
    int cursor = Others23(window, grid, totals, sums, head);
    // Fills the amounts of the four group heads. Resource lines carry digits in column 0, so none
    // of them can match a numeral, and the fee lines are not written yet.
    for (int row = 1; row < cursor; ++row) {
        const std::string numeral = Trim(grid.TextMatrix(row, 0));
        const double* sum = numeral == "一"   ? &sums.labour
                            : numeral == "二" ? &sums.material
                            : numeral == "三" ? &sums.machine
                            : numeral == "四" ? &sums.others
                                              : nullptr;
        if (sum != nullptr) grid.SetTextMatrix(row, 5, Rounded(*sum, 2));
    }
    // These totals come from the computed project and not from the lines above. The unit-price
    // items are the exception: they were summed in the sheet pass, shown as 十二 and added to the
    // installation total in 十三.
    const core::ProjectTotals& t = state.totals;
    const std::vector<std::pair<const char*, std::pair<const char*, double>>> fees = {
        {"五", {"直接费合计(工料机合计)", t.TotalResources}},
        {"六", {"其他直接费", t.TotalOtherDirect}},
        {"七", {"现场经费", t.TotalSiteCost}},
        {"八", {"间接费", t.TotalIndirect}},
        {"九", {"施工技术装备费", t.TotalEquipment}},
        {"十", {"计划利润", t.TotalProfit}},
        {"十一", {"综合税金", t.TotalTax}},
        {"十二", {"其他费用(单价×数量等)", sums.unitPriceItems}},
        {"十三", {"建筑安装工程费", t.TotalInstallation + sums.unitPriceItems}},
    };
    for (const auto& [numeral, fee] : fees) {
        if (cursor >= grid.Rows()) grid.SetRows(cursor + 1);
        grid.SetTextMatrix(cursor, 0, numeral);
        grid.SetTextMatrix(cursor, 1, fee.first);
        grid.SetTextMatrix(cursor, 2, "元");
        grid.SetTextMatrix(cursor, 5, Rounded(fee.second, 2));
        ++cursor;
    }
    // Cuts the grid right behind the 十三 row, which the next step relies on when it takes the last
    // row as the whole.
    grid.SetRows(cursor);
    for (int col = 0; col < kCols23; ++col) grid.SetColAlignment(col, col == 1 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
    grid.SetCellAlignment(ui::CellRange(0, 0, 0, kCols23 - 1), ui::AlignCenterCenter);
    const int last = grid.Rows() - 1;
    // Read once before the loop, because Tidy23 later rewrites or empties the same cell.
    const double whole = CellNumber(grid, last, 5);
    const bool formatted = FormattedNumbers(window);
    for (int row = 1; row <= last; ++row) {
        // With a whole of 0 the share column stays empty. Otherwise the share is a percentage with
        // 2 places: 123.45 of 1000 gives 1234.5 + 0.50001, cut to 1235, and shows 12.35. It must
        // be worked out before this row's cells are tidied.
        if (whole != 0)
            grid.SetTextMatrix(row, 6, base::ZeroPointNumber(std::floor(CellNumber(grid, row, 5) / whole * 10000 + 0.50001) / 100));
        for (int col = 3; col <= 6; ++col) Tidy23(grid, row, col, formatted);
    }
    // One sheet for each started run of 31 body rows: 31 body rows make 32 grid rows and 30 / 31 +
    // 1 = 1 sheet, 32 body rows make 2.
    FinishPriceTable(window, (grid.Rows() - 2) / 31 + 1);
}

// ---- 附24 ----

constexpr int kCols24 = 8;
// The texts are repeated on purpose: the grid joins neighbouring cells only when their texts are
// equal, so both rows of a plain column and the three cells of the price group must stay
// identical.
constexpr std::array<std::array<const char*, 2>, kCols24> kHeads24 = {{
    {"序号", "序号"},
    {"材料规格名称", "材料规格名称"},
    {"单位", "单位"},
    {"供货地点", "供货地点"},
    {"价  格", "材料价格=(1)+(2)"},
    {"价  格", "供应价(1)"},
    {"价  格", "运杂费(2)"},
    {"消耗数量(3)", "消耗数量(3)"},
}};
constexpr const char* kFailure24 = "附表24 发生错误，请点击计算按钮后再预览或打印";

// The costed norm rows' pairs at quantity / unit size without factors, up to the base-price pair.
// The walk ends also at a negative code, the record's end mark; an empty rest of a record (code 0)
// adds to the unused entry 0.
void SumNormRows24(frmdywj& window, ResourceTotals& totals) {
    core::ModPubVar& state = window.State();
    const ui::Grid& sheet = Sheet(window);
    core::SplitBuffers& split = state.split;
    for (int row = 1; row < sheet.Rows(); ++row) {
        if (!CostedNormRow(sheet, row, false)) continue;
        split.SplitText[1] = sheet.TextMatrix(row, core::NormDataRecord);
        core::SplitFields200(split);
        // No factors are applied here, so the quantities can differ from those of 附23 and 附27,
        // which count under the factors of the headings.
        const double quantity = CellNumber(sheet, row, core::Quantity);
        const double unit = CellNumber(sheet, row, core::NormUnitSize);
        // Any AdjustState other than 0 moves the first pair from field 2 to field 1.
        const int first = CellNumber(sheet, row, core::AdjustState) == 0 ? 2 : 1;
        for (int k = first; k < kLastRecordField; k += 2) {
            const double code = LenientNumber(split.SplitField(k));
            // Tested before the unit size, so the record ends at the same pair whether or not the
            // row can be counted. The base-price pair itself is not added.
            if (code >= kBaseCode || code < 0) break;
            if (unit != 0) totals.QuantityAt(code) += quantity * LenientNumber(split.SplitField(k + 1)) / unit;
        }
    }
}

// The shifts of the priced machines 401 to 997 through their compositions, keyed by ResourceDefined.
void ExpandMachines24(core::ModPubVar& state, ResourceTotals& totals) {
    core::SplitBuffers& split = state.split;
    // Needs the machine quantities SumNormRows24 has counted. Materials among the shift resources,
    // such as 264, gain amount times shifts on top of their direct use.
    for (int machine = 401; machine <= 997; ++machine) {
        if (!(state.prices.BudgetPrice(machine) > 0)) continue;
        const std::string* line = totals.Compositions().Find(state.catalogue.ResourceDefined(machine),
                                                             state.prices.MachineComposition(machine - 400));
        if (line == nullptr) continue;
        split.SplitText[1] = *line;
        core::SplitFields50(split);
        for (int k = 3; k + 1 <= kLastShiftField; k += 2) {
            const double code = LenientNumber(split.SplitField(k));
            if (!(code > 0)) break;
            double& entry = totals.QuantityAt(code);
            entry += LenientNumber(split.SplitField(k + 1)) * totals.Quantity(machine);
        }
    }
}

// The budget price split into the source price of the material's price row and the rest.
void SplitPrice24(core::ModPubVar& state, ui::Grid& grid, int row, int code) {
    const double price = state.prices.BudgetPrice(code);
    const std::string& stored = state.prices.MaterialPriceRow(code);
    // Without a stored price row the whole budget price stands as supply price, and place and
    // freight stay empty.
    if (Trim(stored).empty()) {
        grid.SetTextMatrix(row, 5, Rounded(price, 2));
        return;
    }
    core::SplitBuffers& split = state.split;
    split.SplitText[1] = stored;
    core::SplitPriceFields(split);
    // The place is written before the prices are compared, so it shows even when the split below
    // is not made.
    grid.SetTextMatrix(row, 3, Trim(split.SplitField(6)));
    const double source = LenientNumber(split.SplitField(5));
    // A price of 350 with a source price of 300 splits into 300 and 50. A source price of 360
    // would give a negative freight, so the full 350 is shown as supply price and the freight cell
    // stays empty.
    if (price - source >= 0) {
        grid.SetTextMatrix(row, 5, Rounded(source, 2));
        grid.SetTextMatrix(row, 6, Rounded(price - source, 2));
    } else {
        grid.SetTextMatrix(row, 5, Rounded(price, 2));
    }
}

void Build54(frmdywj& window) {
    core::ModPubVar& state = window.State();
    window.Combo6.SetText("9");
    WritePriceTableTitle(window, "附24  材料价格分析表（内蒙）", "材料价格分析表");
    ui::Grid& grid = window.VSFlexGrid1;
    LayOut(window, 4, kCols24, 2);
    for (int col = 0; col < kCols24; ++col)
        for (int row = 0; row < 2; ++row)
            grid.SetTextMatrix(row, col, kHeads24[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)]);
    // Free merging joins equal neighbours only in the rows and columns marked below: the plain
    // columns join their two head cells, row 0 joins the price group.
    grid.SetMergeCells(ui::MergeMode::Free);
    for (int col : {0, 1, 2, 3, 7}) grid.SetMergeCol(col, true);
    grid.SetMergeRow(0, true);
    grid.SetColWidth(0, 550);
    grid.SetColWidth(1, 2500);
    for (int col = 2; col < kCols24; ++col) grid.SetColWidth(col, 900);
    Align(grid, kCols24, 1, 2);
    ResourceTotals totals(window);
    SumNormRows24(window, totals);
    ExpandMachines24(state, totals);
    int row = 2;
    // Each material with a budget price gets a line, used or not; 附23 and 附27 list by quantity
    // instead.
    for (int code = 10; code <= 399; ++code) {
        const double price = state.prices.BudgetPrice(code);
        if (!(price > 0)) continue;
        // Column 0 holds the code only for now. The later pass needs it to find the price row and
        // then puts the running number in its place.
        grid.SetTextMatrix(row, 0, Integer(code));
        const std::string& name = state.catalogue.ResourceName(code);
        if (Trim(name).empty()) {
            grid.SetTextMatrix(row, 1, "补充材料" + Integer(code));
            grid.SetCellForeColor(ui::CellRange(row, 1), kSupplementaryColour);
        } else {
            grid.SetTextMatrix(row, 1, name);
        }
        grid.SetTextMatrix(row, 2, state.catalogue.ResourceUnit(code));
        grid.SetTextMatrix(row, 4, Rounded(price, 2));
        grid.SetTextMatrix(row, 7, Rounded(totals.Quantity(code), 3));
        // Keeps one spare row for the next material; the spare left after the last one is dropped
        // behind the loop.
        grid.SetRows(row + 2);
        ++row;
    }
    grid.SetRows(grid.Rows() - 1);
    for (int r = 2; r < grid.Rows(); ++r) {
        const double code = CellNumber(grid, r, 0);
        // Must come before the next statement, which overwrites the code with the running number:
        // row 2 becomes 1, row 3 becomes 2.
        if (code > 1 && code <= 399) SplitPrice24(state, grid, r, base::ToInt32(code));
        grid.SetTextMatrix(r, 0, Integer(r - 1));
    }
    TidyNumberBlock(grid, 0, grid.Rows() - 1, 4, 7, ZeroRule::ExactText);
    const int bodyRows = grid.Rows() - 2;
    // One sheet for each started run of 29 body rows, two fewer than in the tables with a single
    // head row.
    FinishPriceTable(window, (bodyRows - 1) / 29 + 1);
}

// ---- 附27 ----

constexpr int kCols27 = 7;
constexpr std::array<int, kCols27> kWidths27 = {800, 800, 1900, 900, 900, 900, 1000};
constexpr std::array<const char*, kCols27> kHeads27 = {"序号", "代号", "工料机名称", "单位", "数量", "预算价", "合计（元）"};

// A costed norm row of a chapter under the factors in force: each pair at quantity / unit size and
// the factor of its class, its base cost at base prices; at the base-price pair the norm's own base
// amount, or under factors the factored base cost.
void CountRow27(core::QfroadApp& app, ResourceTotals& totals, int row) {
    core::ModPubVar& state = app.State();
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    // A reference to the live factors: what TakeHeadingFactors set last in Build57 applies to this
    // row.
    const core::RowCostResults& rc = state.rowCost;
    const double quantity = CellNumber(sheet, row, core::Quantity);
    const double unit = CellNumber(sheet, row, core::NormUnitSize);
    core::SplitBuffers& split = state.split;
    split.SplitText[1] = sheet.TextMatrix(row, core::NormDataRecord);
    core::SplitFields200(split);
    // Without a unit size nothing can be scaled, so the row adds nothing, its base-price pair
    // included.
    if (unit == 0) return;
    const int first = CellNumber(sheet, row, core::AdjustState) > 0 ? 1 : 2;
    double baseCost = 0;
    for (int k = first; k < kLastRecordField; k += 2) {
        const double codeValue = LenientNumber(split.SplitField(k));
        // A code outside the catalogue's range (the end mark -1 among them) adds nothing.
        if (!(codeValue > -0.5 && codeValue < kLastCode + 0.5)) continue;
        const int code = base::ToInt32(codeValue);
        const double x = LenientNumber(split.SplitField(k + 1));
        const double* factor = code >= 1 && code <= 9       ? &rc.LabourFactor
                               : code >= 10 && code <= 399  ? &rc.MaterialFactor
                               : code >= 400 && code <= 998 ? &rc.MachineFactor
                                                            : nullptr;
        // Each pair adds twice: the factored quantity to its resource and the same quantity at the
        // catalogue's base price to baseCost. Amount 2 at factor 1.2, base price 16, quantity 20
        // and unit size 10 adds 4.8 and 76.8.
        if (factor != nullptr) {
            totals.QuantityAt(code) += *factor * x * quantity / unit;
            baseCost += *factor * x * state.catalogue.BasePrice(code) * quantity / unit;
        } else if (code == kBaseCode) {
            // baseCost holds only the pairs met so far, so it is complete only because the 999
            // pair ends the record. With all factors at 1 the norm's own figure is used: 500 at
            // quantity 20 and unit size 10 gives 1000.
            const bool plain = rc.LabourFactor == 1 && rc.MaterialFactor == 1 && rc.MachineFactor == 1;
            totals.QuantityAt(kBaseCode) += plain ? x * quantity / unit : baseCost;
            return;
        }
    }
}

// Whether row j ends the chapter above it.
bool EndsChapter(const core::ModPubVar& state, const ui::Grid& sheet, int row) {
    // A level-1 number ends the chapter in projects of each kind; the test on RowId below applies
    // to a bill of quantities only.
    if (!Trim(sheet.TextMatrix(row, core::Level1No)).empty()) return true;
    return state.identity.ProjectKind == core::BillOfQuantities && CellNumber(sheet, row, core::RowId) <= 8;
}

// Opens a chapter at each level-1 heading, counts its norm rows with CountRow27 and writes its
// resource lines. The chapter row is written first and its number kept, because its total is known
// only after those lines.
void Build57(frmdywj& window) {
    core::QfroadApp& app = window.App();
    core::ModPubVar& state = app.State();
    const ui::Grid& sheet = Sheet(window);
    window.Combo6.SetText("9");
    window.VSFlexGrid1.Clear();
    SetReportTitle(window, "各章项工料机汇总表");
    ui::Grid& grid = window.VSFlexGrid1;
    LayOut(window, 20, kCols27, 1);
    for (int col = 0; col < kCols27; ++col) {
        grid.SetColWidth(col, kWidths27[static_cast<std::size_t>(col)]);
        grid.SetTextMatrix(0, col, kHeads27[static_cast<std::size_t>(col)]);
    }
    const bool budgetOrEstimate = state.identity.ProjectKind == core::Budget || state.identity.ProjectKind == core::Estimate;
    ResourceTotals totals(window);
    int next = 1;
    const int lastRow = sheet.Rows() - 1;
    for (int i = 1; i <= lastRow; ++i) {
        // Looks one row ahead, so the walk stops before the row directly above the one with RowId
        // 2 is read as a heading. The check on lastRow keeps the look ahead inside the sheet.
        if (budgetOrEstimate && i + 1 <= lastRow && CellNumber(sheet, i + 1, core::RowId) == 2) break;
        if (Trim(sheet.TextMatrix(i, core::Level1No)).empty()) continue;
        const int chapterRow = next++;
        if (chapterRow >= grid.Rows()) grid.SetRows(chapterRow + 1);
        grid.SetTextMatrix(chapterRow, 1, Trim(sheet.TextMatrix(i, core::Level1No)));
        grid.SetTextMatrix(chapterRow, 2, Trim(sheet.TextMatrix(i, core::RowName)));
        grid.SetRows(chapterRow + 2);
        // The totals object is shared by the chapters, so the quantities of the chapter before
        // have to go.
        totals.ClearQuantities();
        // The heading's own factors hold for the norm rows right under it.
        calc::TakeHeadingFactors(app, sheet, i);
        // The chapter ends at the next level-1 heading or, in a bill, at the closing rows; the last
        // one of a free table ends with the sheet.
        for (int j = i + 1; j <= lastRow; ++j) {
            // Subheadings inside a chapter change the factors for the norm rows below them, so
            // this has to come before the row is counted.
            if (CellNumber(sheet, j, core::NormNo) < kNormCodeFloor) calc::TakeHeadingFactors(app, sheet, j);
            if (CostedNormRow(sheet, j, false)) CountRow27(app, totals, j);
            // Tested last, so the closing row has been through the two steps above. If it is the
            // next heading, its factors are taken again when the outer loop reaches it.
            if (EndsChapter(state, sheet, j)) break;
        }
        double total = 0;
        for (int code = 1; code <= kLastCode; ++code) {
            const double quantity = totals.Quantity(code);
            // Resources the chapter does not use get no line; a chapter that uses none consists of
            // its heading row with a total of 0.
            if (quantity == 0) continue;
            const double price = state.prices.BudgetPrice(code);
            const int row = next++;
            if (row >= grid.Rows()) grid.SetRows(row + 1);
            grid.SetTextMatrix(row, 1, Integer(code));
            grid.SetTextMatrix(row, 2, state.catalogue.ResourceName(code));
            grid.SetTextMatrix(row, 3, state.catalogue.ResourceUnit(code));
            grid.SetTextMatrix(row, 4, Rounded(quantity, 3));
            grid.SetTextMatrix(row, 5, base::ZeroPointNumber(price));
            grid.SetTextMatrix(row, 6, Rounded(price * quantity, 2));
            grid.SetRows(row + 2);
            // The base price is listed for information but is no resource cost, so it stays out of
            // the chapter's total.
            if (code != kBaseCode) total += price * quantity;
        }
        grid.SetTextMatrix(chapterRow, 6, Rounded(total, 2));
    }
    Align(grid, kCols27, 2, 1);
    // Drops the spare row kept below the last line.
    grid.SetRows(grid.Rows() - 1);
    int number = 0;
    // The running number goes on across the chapters. It is given to rows whose column 1 reads as
    // a number other than 0, so resource lines count and a heading whose level number does not
    // read as one is passed over.
    for (int row = 1; row < grid.Rows(); ++row)
        if (CellNumber(grid, row, 1) != 0) grid.SetTextMatrix(row, 0, Integer(++number));
    const bool formatted = FormattedNumbers(window);
    for (int row = 1; row < grid.Rows(); ++row)
        for (int col = 4; col <= 6; ++col) TidyNumberCell(grid, row, col, ZeroRule::TextOrValue, "##.00", formatted);
    const int bodyRows = grid.Rows() - 1;
    FinishPriceTable(window, (bodyRows - 1) / 31 + 1);
}

}  // namespace

void xd53bg(frmdywj& window) { RunPriceTable(window, "附23", [&] { Build53(window); }); }

// Has its own trap because its message differs from the one the other tables get through
// RunPriceTable.
void xd54bg(frmdywj& window) {
    ui::trap(window.App().Ui(), kFailure24, [&] { Build54(window); });
}

void xd57bg(frmdywj& window) { RunPriceTable(window, "附27", [&] { Build57(window); }); }

}  // namespace reports
