/*
 * Builds the texts and lists that explain the sheet's current row. ComposeInformationBox replaces
 * the whole content of Text1 and, on the norm number cell, may add the unit costs;
 * AppendWorkContent adds to what is already there and so has to run after it. ListRowResources is
 * independent of the box: it unpacks the row's norm record into another grid. Two steps change
 * shared state: the cost analysis moves rowCost.RowFeeCursor and recalculates, and the resource
 * list overwrites the split buffers.
 */
#include "sheet/row_details.h"

#include <array>
#include <string_view>

#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "calc/row_fee_chain.h"
#include "core/adjust_records.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "ui/grid.h"
#include "ui/toolbar.h"

namespace sheet {

using namespace core;
using base::LenientNumber;
using base::text::Trim;

namespace {

// The quantity that stands in for 0, so that every line of the analysis stays finite.
constexpr double kTinyQuantity = 0.000000001;
constexpr std::string_view kCostMask = "##0.000";

std::string Line(const char* text) { return std::string(kLineBreak) + text; }
std::string CostText(double v) { return Trim(base::FormatMask(v, kCostMask)); }
std::string PanelText(frmzhuct& w, std::string_view key) { return Trim(w.StatusBar1.Panel(key).Text()); }

void Append(ui::TextBox& box, const std::string& text) { box.SetText(box.Text() + text); }

// Gcjafjs works from RowFeeCursor and leaves its results in state.rowCost, so the cursor is set
// first and the results are read after the call. They are costs of the whole quantity, which is
// why each is divided by q: a cost of 500 for a quantity of 4 is shown as 125.000[元].
void AppendUnitCostAnalysis(QfroadApp& app, ui::TextBox& box, int row) {
    ModPubVar& state = app.State();
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    state.rowCost.RowFeeCursor = base::ToInt16(row);
    calc::Gcjafjs(app);
    const RowCostResults& cost = state.rowCost;
    double q = LenientNumber(sheet.Text(row, Quantity));
    if (q == 0) q = kTinyQuantity;
    std::string text = std::string(kLineBreak) + kLineBreak + " ========单位费用分析=======";
    const std::array<std::pair<const char*, double>, 13> lines = {{
        {" 定额基价     ＝", cost.NormDirectCost},
        {" 人工费       ＝", cost.LabourCost},
        {" 材料费       ＝", cost.MaterialCost},
        {" 机械费       ＝", cost.MachineCost},
        {" 直接费       ＝", cost.DirectCost},
        {" 其他直接费   ＝", cost.OtherDirectCost},
        {" 现场经费     ＝", cost.SiteCost},
        {" 直接工程费   ＝", cost.DirectWorksCost},
        {" 间接费       ＝", cost.IndirectCost},
        {" 技术装备费   ＝", cost.EquipmentCost},
        {" 计划利润     ＝", cost.PlannedProfit},
        {" 税金         ＝", cost.TaxAmount},
        {" 单价         ＝", cost.InstallationCost},
    }};
    for (const auto& [label, value] : lines) text += Line(label) + CostText(value / q) + "[元]";
    // The surcharge is what the price holds beyond tax and direct cost, as a percentage of direct
    // cost: price 1300, tax 50 and direct cost 1000 give 25.000[%]. The quantity would cancel out,
    // so the undivided costs are used. A direct cost of 0 skips the line, as it is the divisor.
    if (cost.DirectCost != 0) {
        const double rate = (cost.InstallationCost - cost.TaxAmount - cost.DirectCost) / cost.DirectCost * 100;
        text += Line(" 综合费用|无税＝") + CostText(rate) + "[%]";
    }
    Append(box, text);
}

void FillResourceRow(ui::Grid& grid, int r, const std::array<std::string, 6>& cells) {
    for (int col = 0; col < 6; ++col) grid.SetText(r, col, cells[static_cast<std::size_t>(col)]);
}

}  // namespace

// A row whose norm number is below 1000000 gives an empty text. A norm row without stored switches
// shows all six fees as on.
std::string FeeSwitchText(QfroadApp& app, int row) {
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    if (LenientNumber(sheet.Text(row, NormNo)) < 1000000) return {};
    const std::optional<std::array<bool, 6>> fees = adjust::ReadFeeSwitches(sheet.CellData(row, CombinationRecord));
    if (!fees) return std::string("其他费√ 现场经费√ 间接费√") + kLineBreak + "施技装√ 计划利润√ 税金√";
    // Fields are counted from 2 to 7 while the array starts at 0, so mark(4, ...) reads element 2.
    auto mark = [&](int field, const char* word, const char* after) {
        return std::string(word) + ((*fees)[static_cast<std::size_t>(field - 2)] ? "√" : "×") + after;
    };
    return mark(2, "其他费", " ") + mark(3, "现场经费", " ") + mark(4, "间接费", "") + kLineBreak + mark(5, "施技装", " ") +
           mark(6, "计划利润", " ") + mark(7, "税金", "");
}

// Starts the box afresh with SetText, so earlier additions are lost, and then appends the parts
// that depend on the row and column.
void ComposeInformationBox(QfroadApp& app) {
    frmzhuct& w = app.Main();
    const ui::Grid& sheet = w.VSFlexGrid1;
    ui::TextBox& box = w.Text1;
    const int row = sheet.Row();
    const int col = sheet.Col();
    auto cell = [&](int c) { return Trim(sheet.Text(row, c)); };
    const std::string p3 = PanelText(w, "xinxi");
    const std::string br = kLineBreak;
    const std::string feeSwitches = FeeSwitchText(app, row);
    box.SetText(br + " " + PanelText(w, "stazt2") + br + br + " " + p3 + br + br + " " + cell(AdjustNote) + br + br +
                " 算式：" + cell(QuantityFormula) + br + br + " " + PanelText(w, "stazt4") + br + br + " 备注：" +
                cell(Remark) + br + br + feeSwitches);
    if (p3 == "其他费用已设置") Append(box, br + " " + cell(NormDataRecord));
    Append(box, br + br + " 系统码：[" + Trim(base::ShortNumber(LenientNumber(sheet.Text(row, RowId)))) + "," +
                    std::to_string(col) + "]");
    // The number that opens the norm record decides: 0 gives the hint that costs appear after
    // calculation, a positive one the analysis, a negative one nothing.
    if (LenientNumber(sheet.Text(row, NormNo)) >= 10000 && col == NormNo) {
        const double record = LenientNumber(sheet.Text(row, NormDataRecord));
        if (record == 0) Append(box, br + br + " 定额工料机费在计算后显示");
        else if (record > 0) AppendUnitCostAnalysis(app, box, row);
    }
}

// Opens the notes file after the cell, norm number and library tests, so other cells cost no file
// access. Without a matching line the box stays as it is.
void AppendWorkContent(QfroadApp& app) {
    frmzhuct& w = app.Main();
    const ui::Grid& sheet = w.VSFlexGrid1;
    const int row = sheet.Row();
    if (LenientNumber(sheet.Text(row, NormNo)) <= 10000 || sheet.Col() != RowName) return;
    if (Trim(sheet.Text(row, NormLibrary)) != "预算") return;
    // The first four characters name the section: 2001012 gives 2001. The first notes line that
    // starts with them supplies the text, and reading stops there.
    const std::string key = base::text::Left(sheet.Text(row, NormNo), 4);
    base::TextReader notes(app.ProgramFolder() / "sjwjb" / "dhsjz" / "defxsm.dpp");
    std::string line;
    while (notes.ReadLine(line)) {
        if (base::text::Left(line, 4) != key) continue;
        const std::string br = kLineBreak;
        Append(w.Text1, br + br + " 工作内容为：" + br + " " + Trim(base::text::Mid(line, 5)));
        return;
    }
}

// Reads the record as a flat run of fields: resource codes each followed by an amount, up to code
// 999, then the mixes. A row with a norm number below 10000 leaves the grid untouched.
void ListRowResources(QfroadApp& app, ui::Grid& grid) {
    ModPubVar& state = app.State();
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    const int row = sheet.Row();
    if (LenientNumber(sheet.Text(row, NormNo)) < 10000) return;
    // Going down to the head row first drops the previous list; the rows added next start out
    // empty.
    grid.SetRows(1);
    grid.SetRows(10);
    int r = 1;
    const std::string& record = sheet.Text(row, NormDataRecord);
    if (LenientNumber(record) <= 0) return;
    SplitBuffers& split = state.split;
    split.SplitText[1] = record;
    SplitFields200(split, app.Ui());
    const bool adjusted = LenientNumber(sheet.Text(row, AdjustState)) > 0;
    // In an adjusted row the pairs start at field 1, otherwise at field 2.
    const int first = adjusted ? 1 : 2;
    // A code in the last field has its amount beyond the buffer; such a field reads as empty.
    auto field = [&](int n) -> std::string { return n <= SplitBuffers::kSplitFieldsLast ? split.SplitField(n) : std::string(); };
    auto number = [&](double v) { return base::ShortNumber(v); };
    const ResourceCatalogue& catalogue = state.catalogue;
    // Keeps one spare row at r for the next entry. After two entries r is 3 and the grid has 4
    // rows; the SetRows(r) at the end removes the spare one, leaving the head and two entries.
    auto nextRow = [&] {
        ++r;
        grid.SetRows(r + 1);
    };
    int endedAt = 0;
    for (int i = first; i <= SplitBuffers::kSplitFieldsLast; i += 2) {
        if (field(1).empty() && field(2).empty() && field(3).empty() && field(4).empty()) break;
        const double code = LenientNumber(field(i));
        if (code > 0 && code <= 999) {
            const int c = static_cast<int>(code);
            FillResourceRow(grid, r, {number(code), catalogue.ResourceName(c), catalogue.ResourceUnit(c),
                                      number(catalogue.BasePrice(c)), number(LenientNumber(field(i + 1))),
                                      number(state.prices.BudgetPrice(c))});
            nextRow();
        }
        // This test follows the listing, so 999 gets a row of its own before it ends the
        // resources. A negative code also ends them, but leaves endedAt at 0 and so no mixes are
        // read.
        if (code < 0 || code == 999) {
            if (code == 999) endedAt = i;
            break;
        }
    }
    if (endedAt > 0) {
        // Mix entries take three fields in an adjusted row and two otherwise, counted from the
        // 999. With 999 at field 20 of an unadjusted row the codes are at 22, 24 and so on; with
        // 999 at field 21 of an adjusted row, at 24, 27 and so on.
        const int step = adjusted ? 3 : 2;
        for (int j = endedAt + step; j <= SplitBuffers::kSplitFieldsLast; j += step) {
            const double code = LenientNumber(field(j));
            if (code <= 0) break;
            // A code above 500 is passed over without ending the list, whereas 0 or less ends it.
            if (code >= 1 && code <= 500) {
                FillResourceRow(grid, r, {number(code), catalogue.MixName(static_cast<int>(code)), "m3", "",
                                          number(LenientNumber(field(j + 1))), ""});
                nextRow();
            }
        }
    }
    grid.SetRows(r);
}

}  // namespace sheet
