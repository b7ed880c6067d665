// The machine grid of the unit-price window: the listing of every defined machine with the
// compositions of the machine-shift tables (Qdbg2), the grid's own events, the hand-over of a row's
// composition to the composition window and back (Subjxtbzc), and the row menu menujxtb.
//
//   quantities are placed by the head of their pair: "265)柴油:6.123" takes the quantities of 265
//   Qdbg2:   jxtb.dpp, then bcdejx.dpp over it cell by cell; column 8 = 7 × Text1, unrounded
//   还原:    bcdejx.dpp, else jxtb.dpp; column 8 to 0.001, amounts at BudgetPrice, price to 0.01
#include <cmath>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/commands.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/machine_shift_table.h"
#include "core/norm_db/norm_books.h"
#include "core/qfroad_app.h"
#include "prices/frmysdj.h"
#include "prices/price_cells.h"
#include "ui/menu.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace prices {

namespace {

using base::LenientNumber;
using base::text::Trim;

constexpr char kAllMachinesFailed[] = "在表格2显示所有机械数据时出错，请再试试。";
constexpr char kMoveGrid2Failed[] = "在移动表格2时出错，请再试试。";
constexpr char kMachineEditFailed[] = "在进行机械单价编辑时出错，请再试试。";
constexpr char kCompositionFailed[] = "在显示部颁的机械台班费时出错，请再试试。";

constexpr int kFirstListedMachine = 400;
constexpr int kLastListedMachine = 999;
// Machines with a composition of their own.
constexpr int kFirstComposedMachine = 400;
constexpr int kLastComposedMachine = 998;
constexpr int kFixedCostField = 2;
constexpr int kFirstPairField = 3;
// Nine pairs at most: the code fields 3, 5, ..., 19.
constexpr int kLastPairCodeField = 19;

double Cell(const ui::Grid& grid, int row, int col) { return LenientNumber(grid.Text(row, col)); }

// The columns the estimator may type into: the name (with its main-machine box), the tax, the fixed
// cost and the quantities.
bool EditableMachineColumn(int col) {
    if (col == MachineName || col == MachineTax || col == MachineFixedCost) return true;
    for (const MachineResourceColumn& pair : kMachineResourceColumns)
        if (col == pair.quantityCol) return true;
    return false;
}

// From the split fields of a composition: the quantity of each code field 3, 5, ..., 19 into the
// pair whose head reads as the code, up to the first code not above 0; codes without a pair skipped.
void PlaceQuantities(ui::Grid& grid, int row, const core::SplitBuffers& split) {
    for (int field = kFirstPairField; field <= kLastPairCodeField; field += 2) {
        const double code = LenientNumber(split.SplitFields[field]);
        if (!(code > 0)) break;
        const int col = QuantityColumnOf(grid, code);
        if (col >= 0) grid.SetText(row, col, GridNumber(LenientNumber(split.SplitFields[field + 1])));
    }
}

// One machine-shift table over the listed rows: each line writes into the first row of its machine.
void ListTableCompositions(ui::Grid& grid, core::SplitBuffers& split, ui::UiServices& ui,
                           const std::filesystem::path& file, double factor) {
    base::TextReader reader(file);
    std::string line;
    while (reader.ReadLine(line)) {
        split.SplitText[1] = line;
        core::SplitFields50(split, ui);
        const double machine = LenientNumber(split.SplitFields[1]);
        int row = kFirstMachineRow;
        while (row < grid.Rows() && Cell(grid, row, MachineCode) != machine) ++row;
        if (row >= grid.Rows()) continue;
        grid.SetText(row, MachineFixedCost, GridNumber(LenientNumber(split.SplitFields[kFixedCostField])));
        grid.SetText(row, MachineFixedAdjusted, GridNumber(Cell(grid, row, MachineFixedCost) * factor));
        PlaceQuantities(grid, row, split);
    }
}

// The composition entry of a machine row, in the short form: " 401,123.4,3,2,265,38.5".
std::string CompositionEntry(const ui::Grid& grid, int row, int machine) {
    std::string entry = base::SpacedNumber(machine) + "," + Trim(base::ShortNumber(Cell(grid, row, MachineFixedCost)));
    for (const MachineResourceColumn& pair : kMachineResourceColumns) {
        const double quantity = Cell(grid, row, pair.quantityCol);
        if (quantity == 0) continue;
        entry += "," + std::to_string(pair.code) + "," + Trim(base::ShortNumber(quantity));
    }
    return entry;
}

void MarkCurrent(ui::Grid& grid, int row, int col) {
    if (row >= kFirstMachineRow && row <= grid.Rows() - 1)
        grid.SetCellBackColor({row, MachineName, row, grid.Cols() - 1}, kCurrentRowMark);
    grid.SetCellBackColor({row, MachineSerial}, kCurrentHeadMark);
    grid.SetCellBackColor({0, col, kMachineHeadRows - 1, col}, kCurrentHeadMark);
}

void UnmarkCurrent(ui::Grid& grid, int row, int col) {
    if (row >= kFirstMachineRow && row <= grid.Rows() - 1)
        grid.SetCellBackColor({row, MachineName, row, grid.Cols() - 1}, ui::colour::WindowBackground);
    grid.ClearCellOwn({row, MachineSerial}, ui::CellProperty::BackColor);
    grid.SetCellBackColor({0, col, kMachineHeadRows - 1, col}, ui::colour::ButtonFace);
}

}  // namespace

void frmysdj::Qdbg2() {
    ui::trap(Ui(), kAllMachinesFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const core::ResourceCatalogue& catalogue = State().catalogue;
        const core::ProjectPrices& prices = State().prices;
        ui::Grid& grid = VSFlexGrid2;
        // 1: texts only, the main-machine boxes stay
        if (grid.Rows() > kFirstMachineRow)
            grid.ClearRange({kFirstMachineRow, 0, grid.Rows() - 1, grid.Cols() - 1}, ui::ClearWhat::Text);
        // 2
        int row = kFirstMachineRow;
        for (int code = kFirstListedMachine; code <= kLastListedMachine; ++code) {
            if (catalogue.ResourceDefined(code) == 0) continue;
            if (grid.Rows() <= row) grid.SetRows(row + 1);
            grid.SetText(row, MachineSerial, std::to_string(row - 1));
            grid.SetText(row, MachineName, catalogue.ResourceName(code));
            grid.SetText(row, MachineCode, std::to_string(catalogue.ResourceDefined(code)));
            grid.SetText(row, MachineUnit, catalogue.ResourceUnit(code));
            grid.SetText(row, MachineBase, GridNumber(catalogue.BasePrice(code)));
            grid.SetText(row, MachineBudget, GridNumber(prices.BudgetPrice(code)));
            const double tax = prices.VehicleTax(code - core::kMachineCodeBase);
            grid.SetText(row, MachineTax, tax != 0 ? GridNumber(tax) : "");
            grid.SetRows(row + 2);
            ++row;
        }
        // 3, 4: the project's own compositions are not read
        const double factor = LenientNumber(Text1.Text());
        for (core::normdb::SharedFile table :
             {core::normdb::SharedFile::MachineShifts, core::normdb::SharedFile::SupplementaryMachines})
            ListTableCompositions(grid, State().split, Ui(), core::normdb::SharedFilePath(app_.ProgramFolder(), table),
                                  factor);
    });
}

// ---- Events ----

void frmysdj::VSFlexGrid2_BeforeRowColChange(int oldRow, int oldCol) {
    ui::trap(Ui(), kMoveGrid2Failed, [&] { UnmarkCurrent(VSFlexGrid2, oldRow, oldCol); });
}

void frmysdj::VSFlexGrid2_AfterRowColChange(int newRow, int newCol) {
    ui::trap(Ui(), kMoveGrid2Failed, [&] {
        ui::Grid& grid = VSFlexGrid2;
        // 1
        grid.SetEditable(EditableMachineColumn(newCol) ? ui::GridEditable::KeyboardMouse : ui::GridEditable::None);
        // 2
        if (newRow < 0 || newRow >= grid.Rows()) return;
        // 3: a lump-sum machine has its price typed, nothing else
        const std::int32_t code = base::ToInt32(Cell(grid, newRow, MachineCode));
        if (Trim(State().catalogue.ResourceUnit(code)) == "元")
            grid.SetEditable(newCol == MachineBudget ? ui::GridEditable::KeyboardMouse : ui::GridEditable::None);
        // 4, 5
        MarkCurrent(grid, newRow, newCol);
    });
}

void frmysdj::VSFlexGrid2_AfterEdit(int /*row*/, int /*col*/) {
    ui::trap(Ui(), kMachineEditFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] { Subjsbg2(true); });
}

void frmysdj::VSFlexGrid2_DblClick() {
    ui::trapSilently(Ui(), [&] {
        if (VSFlexGrid2.Col() == MachineCode) {
            menufcjxtb_Click();
        } else {
            Subjxtbzc();
        }
    });
}

void frmysdj::VSFlexGrid2_MouseUp(int button, int /*shift*/, double /*x*/, double /*y*/) {
    ui::trapSilently(Ui(), [&] {
        ui::Grid& grid = VSFlexGrid2;
        const int row = grid.MouseRow();
        const int col = grid.MouseCol();
        if (row < 0 || col < 0) return;  // outside the cells
        grid.SetRow(row);
        grid.SetCol(col);
        // The empty row, whose code reads 0, has the menu too.
        if (button == ui::RightButton && base::ToInt32(Cell(grid, row, MachineCode)) >= 0) Ui().PopupMenu(menujxtb);
    });
}

// ---- Compositions ----

void frmysdj::Subjxtbzc() {
    ui::trap(Ui(), kCompositionFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        // Without its window nothing is handed over.
        if (!core::CommandTable::Available(core::Command::frmphbzc)) return;
        if (!HandOverComposition()) return;
        app_.Commands().Run(core::Command::frmphbzc);
        TakeBackComposition();
    });
}

bool frmysdj::HandOverComposition() {
    core::ModPubVar& state = State();
    const ui::Grid& grid = VSFlexGrid2;
    const int row = grid.Row();
    // 1
    const std::int32_t machine = base::ToInt32(Cell(grid, row, MachineCode));
    if (machine < kFirstComposedMachine || machine > kLastComposedMachine) return false;
    // 2
    state.prices.MachineComposition(machine - core::kMachineCodeBase) = CompositionEntry(grid, row, machine);
    // 3
    state.handOver.CurrentResource = static_cast<std::int16_t>(machine);
    return true;
}

void frmysdj::TakeBackComposition() {
    core::ModPubVar& state = State();
    ui::Grid& grid = VSFlexGrid2;
    const int machine = state.handOver.CurrentResource;
    // 4
    const int row = grid.Row();
    for (int col = MachineFixedCost; col < grid.Cols(); ++col) grid.SetText(row, col, "");
    grid.SetText(row, MachineName, state.catalogue.ResourceName(machine));
    // 5, 6
    const std::string composition = Trim(state.prices.MachineComposition(machine - core::kMachineCodeBase));
    if (!composition.empty()) {
        core::SplitBuffers& split = state.split;
        split.SplitText[1] = composition;
        core::SplitFields20(split, Ui());
        grid.SetText(row, MachineFixedCost, GridNumber(LenientNumber(split.SplitFields[kFixedCostField])));
        PlaceQuantities(grid, row, split);
    }
    // 7
    Subjsbg2(false);
}

// ---- The row menu ----

void frmysdj::menufcjxtb_Click() {
    ui::trapSilently(Ui(), [&] {
        const ui::Grid& grid = VSFlexGrid2;
        const std::int16_t code = base::ToInt16(Cell(grid, grid.Row(), MachineCode));
        State().handOver.CurrentResource = code;
        if (code > 0 && core::CommandTable::Available(core::Command::frmfcxm)) app_.Commands().Run(core::Command::frmfcxm);
    });
}

void frmysdj::menujxtbzc_Click() {
    ui::trapSilently(Ui(), [&] { Subjxtbzc(); });
}

void frmysdj::menuhyjxtb_Click() {
    ui::trapSilently(Ui(), [&] {
        core::ModPubVar& state = State();
        ui::Grid& grid = VSFlexGrid2;
        const int row = grid.Row();
        const double code = Cell(grid, row, MachineCode);
        // 1
        if (row < kFirstMachineRow || code == 0) return;
        // 2: the supplementary table first; a code that is no whole number leads no line
        core::normdb::CompositionLookup found;
        if (code == std::trunc(code))
            found = core::normdb::LookupMachineComposition(base::ToInt32(code), {}, app_.ProgramFolder());
        // 3
        if (found.source != core::normdb::CompositionSource::None) {
            for (int col = MachineLabourQuantity; col < grid.Cols(); ++col) grid.SetText(row, col, "");
            core::SplitBuffers& split = state.split;
            split.SplitText[1] = found.line;
            core::SplitFields50(split, Ui());
            const double fixedCost = LenientNumber(split.SplitFields[kFixedCostField]);
            grid.SetText(row, MachineFixedCost, GridNumber(fixedCost));
            grid.SetText(row, MachineFixedAdjusted,
                         GridNumber(base::RoundHalfUp(fixedCost * state.prices.FixedCostFactor, 3, 0.5)));
            double total = 0;
            for (int field = kFirstPairField; field <= kLastPairCodeField; field += 2) {
                const double resource = LenientNumber(split.SplitFields[field]);
                if (!(resource > 0)) continue;
                const int col = QuantityColumnOf(grid, resource);
                if (col < 0) continue;
                const double quantity = LenientNumber(split.SplitFields[field + 1]);
                const double amount = quantity * state.prices.BudgetPrice(base::ToInt32(resource));
                grid.SetText(row, col, GridNumber(quantity));
                grid.SetText(row, col + 1, GridNumber(amount));
                total += amount;
            }
            grid.SetText(row, MachineVariableTotal, GridNumber(total));
            const double price =
                Cell(grid, row, MachineTax) + Cell(grid, row, MachineFixedAdjusted) + Cell(grid, row, MachineVariableTotal);
            grid.SetText(row, MachineBudget, GridNumber(base::RoundHalfUp(price, 2, 0.5001)));
        }
        // 4
        for (int col = MachineBudget; col < grid.Cols(); ++col)
            if (Cell(grid, row, col) == 0) grid.SetText(row, col, "");
    });
}

}  // namespace prices
