// 附22, the main resources item by item, and the handler of its picker Combo9.
#include "reports/resource_annexes.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "base/number.h"
#include "base/text.h"
#include "calc/heading_factors.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "core/split_buffers.h"
#include "reports/frmdywj.h"
#include "reports/machine_compositions.h"
#include "reports/price_table_frame.h"
#include "reports/report_grid_handover.h"
#include "reports/report_table_registry.h"
#include "reports/resource_totals.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::text::Trim;

// The walks here part the sheet by this number: a row whose NormNo reads at or above it is a norm
// row, a row below it is a heading or an item.
constexpr double kNormCodeFloor = 1000000;
// A record is read in pairs, code at k and amount at k + 1, with k below 200, so the last amount
// read sits in field 200 at most.
constexpr int kLastRecordField = 200;
constexpr int kLastShiftField = 50;
constexpr const char* kTitle22 = "主要工料机用量分析表";
constexpr const char* kWriteFailed = "在写入数据时出错，请再试试。";
// Stands between code and name in an entry. Build52Sheet reads the code back as the leading number
// of Combo9's text, so an entry must begin with its code and this mark must not begin with
// anything that could continue a number.
constexpr const char* kEntryMark = "、  ";
constexpr int kCols22 = 7;
constexpr std::array<int, kCols22> kWidths22 = {800, 1900, 700, 900, 900, 1000, 0};
constexpr std::array<const char*, kCols22> kHeads22 = {"细目编号", "项目名称", "单位", "数量", "定额", "用量", "备注"};
// The resources a machine's shifts consume: the crews and the fuels.
constexpr std::array<int, 8> kMachineBorne = {3, 263, 264, 265, 266, 267, 268, 269};

// ---- the entry builder ----

// The entries of one list of codes: each field read up to the first that is not above 0.
void AddEntries(core::ModPubVar& state, ui::ComboBox& picker, const std::string& list) {
    // A blank list adds no entry and leaves the shared split buffer untouched.
    if (Trim(list).empty()) return;
    core::SplitBuffers& split = state.split;
    // state.split is shared by the walks of this program state, and a new split replaces the
    // fields of the one before, so the fields are used up here before the next list is split.
    split.SplitText[1] = list;
    core::SplitFields200(split);
    for (int k = 1; k <= 199; ++k) {
        const double code = LenientNumber(split.SplitField(k));
        if (!(code > 0)) break;
        picker.AddItem(base::ShortNumber(code) + kEntryMark + state.catalogue.ResourceName(base::ToInt32(code)));
    }
}

// Fills the picker, materials first and machines after them, then has the sheet of the first entry
// built through the picker's own Click. CurrentReportTable must already hold 52 by then, because
// Combo9_Change chooses the sheet builder by it.
void Build52(frmdywj& window) {
    core::ModPubVar& state = window.State();
    window.Combo6.SetText("9");
    ui::ComboBox& picker = window.Combo9;
    picker.Clear();
    AddEntries(state, picker, state.prices.MainMaterials);
    AddEntries(state, picker, state.prices.MainMachines);
    // With both lists empty the text becomes empty as well, and the sheet builder then reads no
    // resource code and writes no item line.
    picker.SetText(picker.ListCount() > 0 ? picker.List(0) : std::string());
    window.VSFlexGrid1.Clear();
    SetReportTitle(window, kTitle22);
    picker.Click.Fire();
    // The count is one sheet for each entry, which is why Build52Sheet can take an entry's
    // position in the list as its sheet number.
    FinishPriceTable(window, picker.ListCount());
}

// ---- the item sheet ----

// The three factors of an item from its own NormUnitSize, the module factors left as they were.
struct ItemFactors {
    double labour = 1;
    double material = 1;
    double machine = 1;
};

// TakeHeadingFactors leaves its result in the shared rowCost, so the three factors in force are
// saved first and put back afterwards. Without that, choosing another entry in the picker would
// change the factors for whatever reads rowCost next.
ItemFactors FactorsOfItem(core::QfroadApp& app, const ui::Grid& sheet, int row) {
    core::RowCostResults& rc = app.State().rowCost;
    const ItemFactors kept{rc.LabourFactor, rc.MaterialFactor, rc.MachineFactor};
    calc::TakeHeadingFactors(app, sheet, row);
    const ItemFactors item{rc.LabourFactor, rc.MaterialFactor, rc.MachineFactor};
    rc.LabourFactor = kept.labour;
    rc.MaterialFactor = kept.material;
    rc.MachineFactor = kept.machine;
    return item;
}

// The costed norm rows of an item's block, each pair up to and with the base-price pair at
// quantity / unit size and the factor of its class.
void SumItemBlock(core::QfroadApp& app, ResourceTotals& totals, int first, int last, const ItemFactors& f) {
    core::ModPubVar& state = app.State();
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    core::SplitBuffers& split = state.split;
    for (int row = first; row <= last; ++row) {
        if (LenientNumber(sheet.TextMatrix(row, core::ConstructionCost)) == 0) continue;
        split.SplitText[1] = sheet.TextMatrix(row, core::NormDataRecord);
        core::SplitFields200(split);
        const double quantity = LenientNumber(sheet.TextMatrix(row, core::Quantity));
        const double unit = LenientNumber(sheet.TextMatrix(row, core::NormUnitSize));
        // With AdjustState above 0 the pairs start at field 1 (1/2, 3/4 and so on), otherwise at
        // field 2 (2/3, 4/5). The wrong start would read amounts as codes.
        const int start = LenientNumber(sheet.TextMatrix(row, core::AdjustState)) > 0 ? 1 : 2;
        for (int k = start; k < kLastRecordField; k += 2) {
            const double code = LenientNumber(split.SplitField(k));
            // A unit size of 0 counts nothing instead of dividing by it; the walk still runs on to
            // the 999 mark.
            if (unit != 0) {
                double factor = 0;
                bool counts = true;
                if (code > 0 && code <= 9) factor = f.labour;
                else if (code > 9 && code < 400) factor = f.material;
                else if (code >= 400 && code < 999) factor = f.machine;
                else counts = false;
                // With quantity 50, unit size 10, amount 2.5 and factor 1.1 the resource gains 50
                // * 2.5 * 1.1 / 10 = 13.75. Code 999 and codes of 0 or below have no class here
                // and add nothing.
                if (counts) totals.QuantityAt(code) += quantity * LenientNumber(split.SplitField(k + 1)) * factor / unit;
            }
            if (code == 999) break;
        }
    }
}

// What an item's priced machines 401 to 997 consume through their compositions, keyed by the
// machine code; a machine the catalogue does not define adds nothing.
void AddMachineShifts(core::ModPubVar& state, ResourceTotals& totals) {
    core::SplitBuffers& split = state.split;
    // Must follow SumItemBlock, whose machine quantities are the shifts multiplied here: 1.5
    // shifts of a machine whose composition lists 60 of code 264 add 90 to code 264.
    for (int machine = 401; machine <= 997; ++machine) {
        if (!(state.prices.BudgetPrice(machine) > 0) || state.catalogue.ResourceDefined(machine) == 0) continue;
        const std::string* line = totals.Compositions().Find(machine, state.prices.MachineComposition(machine - 400));
        if (line == nullptr) continue;
        split.SplitText[1] = *line;
        core::SplitFields50(split);
        // The pairs of a composition begin at field 3 and end at 49/50 at the latest; a code not
        // above 0 ends them earlier.
        for (int k = 3; k + 1 <= kLastShiftField; k += 2) {
            const double code = LenientNumber(split.SplitField(k));
            if (!(code > 0)) break;
            double& entry = totals.QuantityAt(code);
            entry += LenientNumber(split.SplitField(k + 1)) * totals.Quantity(machine);
        }
    }
}

// The row that stops the heading lines: 8 in a bill of quantities, 2 in the other kinds, none in a
// free table.
int StopMarkRowId(const core::ModPubVar& state) {
    if (state.identity.ProjectKind == core::BillOfQuantities) return state.identity.SheetStyle == 88 ? -1 : 8;
    return 2;
}

void Build52Sheet(frmdywj& window) {
    core::QfroadApp& app = window.App();
    core::ModPubVar& state = app.State();
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    ui::Grid& grid = window.VSFlexGrid1;
    PrepareReportGrid(window, 20, kCols22, 1, 1);
    grid.SetRowHeight(0, 400);
    grid.SetRowHeightMin(300);
    grid.SetWordWrap(true);
    for (int col = 0; col < kCols22; ++col) {
        grid.SetColWidth(col, kWidths22[static_cast<std::size_t>(col)]);
        grid.SetTextMatrix(0, col, kHeads22[static_cast<std::size_t>(col)]);
    }
    const double chosen = LenientNumber(window.Combo9.Text());
    // The compositions are broken down only when the chosen resource is one of the crews and
    // fuels. For another code the sheet shows just what the norm rows themselves use.
    bool machineBorne = false;
    for (int code : kMachineBorne) machineBorne = machineBorne || chosen == code;
    const int stopRowId = StopMarkRowId(state);
    ResourceTotals totals(window);
    int next = 1;
    // Each line leaves one blank row below it, which later takes the total: after three lines next
    // is 4, the grid has 5 rows and the total goes to row 4.
    const auto line = [&](const std::array<std::string, 6>& cells) {
        for (int col = 0; col < 6; ++col) grid.SetTextMatrix(next, col, cells[static_cast<std::size_t>(col)]);
        ++next;
        grid.SetRows(next + 1);
    };
    bool marked = false;
    const int lastRow = sheet.Rows() - 1;
    // Ends one row early because the item test reads row i + 1.
    for (int i = 1; i <= lastRow - 1; ++i) {
        // From the marked row on no more heading lines are written, but items below it are still
        // examined and listed.
        if (stopRowId > 0 && LenientNumber(sheet.TextMatrix(i, core::RowId)) == stopRowId) marked = true;
        const std::string level1 = Trim(sheet.TextMatrix(i, core::Level1No));
        if (!marked && !level1.empty()) line({level1, Trim(sheet.TextMatrix(i, core::RowName)), "", "", "", ""});
        // An item is the last row below the norm floor before a run of norm rows; a heading
        // followed by another heading is passed over.
        if (!(LenientNumber(sheet.TextMatrix(i, core::NormNo)) < kNormCodeFloor) ||
            !(LenientNumber(sheet.TextMatrix(i + 1, core::NormNo)) >= kNormCodeFloor))
            continue;
        // If row 10 is the item and rows 11 to 13 are norm rows, blockEnd becomes 13. The outer
        // loop then walks over those rows without counting them again, as they fail the item test.
        int blockEnd = i + 1;
        while (blockEnd + 1 <= lastRow && LenientNumber(sheet.TextMatrix(blockEnd + 1, core::NormNo)) >= kNormCodeFloor)
            ++blockEnd;
        // One totals object serves the whole walk, so each item has to start from zero or it would
        // carry the use of the items before it.
        totals.ClearQuantities();
        SumItemBlock(app, totals, i + 1, blockEnd, FactorsOfItem(app, sheet, i));
        if (machineBorne) AddMachineShifts(state, totals);
        const double use = chosen > 0 && chosen <= 999 ? totals.Quantity(base::ToInt32(chosen)) : 0;
        // Items that do not use the chosen resource get no line.
        if (use == 0) continue;
        const double quantity = LenientNumber(sheet.TextMatrix(i, core::Quantity));
        // The item number is its three level numbers joined. A use of 13.75 on quantity 50 shows
        // 0.275 a unit, rounded to 3 places, and 13.75 as use, rounded to 2; with quantity 0 the
        // use a unit stays empty.
        line({level1 + Trim(sheet.TextMatrix(i, core::Level2No)) + Trim(sheet.TextMatrix(i, core::Level3No)),
              Trim(sheet.TextMatrix(i, core::RowName)), Trim(sheet.TextMatrix(i, core::RowUnit)), base::ZeroPointNumber(quantity),
              quantity != 0 ? base::ZeroPointNumber(std::floor(use / quantity * 1000 + 0.5) / 1000) : std::string(),
              base::ZeroPointNumber(std::floor(use * 100 + 0.5) / 100)});
    }
    const int last = grid.Rows() - 1;
    double sum = 0;
    // Adds up the rounded cells, so the total agrees with the lines as shown. It has to run before
    // the total itself is written into the same column.
    for (int row = 1; row <= last; ++row) sum += LenientNumber(grid.TextMatrix(row, 5));
    TidyNumberBlock(grid, 1, last, 3, 6, ZeroRule::ExactText);
    grid.SetTextMatrix(last, 1, "合计用量");
    if (chosen < 1100) grid.SetTextMatrix(last, 2, state.catalogue.ResourceUnit(base::ToInt32(chosen)));
    if (sum != 0) grid.SetTextMatrix(last, 5, base::ZeroPointNumber(sum));
    for (int col = 0; col < kCols22; ++col) grid.SetColAlignment(col, col == 1 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
    grid.SetCellAlignment(ui::CellRange(0, 0, 0, kCols22 - 1), ui::AlignCenterCenter);
    // FindItem counts from 0 and sheets from 1, so the third entry is sheet 3; a text that is not
    // in the list counts as sheet 1.
    const int found = window.Combo9.FindItem(window.Combo9.Text());
    const int current = found >= 0 ? found + 1 : 1;
    state.report.CurrentSheet = base::ToInt16(current);
    SetSheetCaption(window, current, state.report.SheetCount);
}

// The item-sheet builders behind Combo9, by the code of the table on show.
std::string_view ItemSheetBuilderOf(std::int16_t code) {
    switch (code) {
        case 28: return "xd28bg81";
        case 41: return "xd41bg1";
        case 42: return "xd42bg1";
        case 43: return "xd43bg1";
        case 47: return "xd47bg1";
        case 52: return "xd52bg1";
        default: return {};
    }
}

}  // namespace

void xd52bg(frmdywj& window) { RunPriceTable(window, "附22", [&] { Build52(window); }); }

// Has its own trap with a message because it also runs from the picker, without xd52bg around it.
void xd52bg1(frmdywj& window) {
    ui::trap(window.App().Ui(), kWriteFailed, ui::MsgIcon::Information, ui::kTitleInformation,
             [&] { Build52Sheet(window); });
}

// A code without an item sheet, or a name with no routine in the registry, leaves the grid as it
// is.
void Combo9_Change(frmdywj& window) {
    ui::trapSilently(window.App().Ui(), [&] {
        const std::string_view name = ItemSheetBuilderOf(window.State().report.CurrentReportTable);
        if (name.empty()) return;
        if (const auto* builder = window.Registry().Routine(name)) (*builder)(window);
    });
}

// The names must match the builder names of the table rows and those ItemSheetBuilderOf returns,
// since both are looked up as text.
void RegisterResourceAnnexes(ReportTableRegistry& registry) {
    registry.SetRoutine("xd52bg", [](frmdywj& w) { xd52bg(w); });
    registry.SetRoutine("xd52bg1", [](frmdywj& w) { xd52bg1(w); });
    registry.SetRoutine("xd53bg", [](frmdywj& w) { xd53bg(w); });
    registry.SetRoutine("xd54bg", [](frmdywj& w) { xd54bg(w); });
    registry.SetRoutine("xd57bg", [](frmdywj& w) { xd57bg(w); });
    registry.SetPickerHandler(ReportPicker::Combo9, [](frmdywj& w) { Combo9_Change(w); });
}

}  // namespace reports
