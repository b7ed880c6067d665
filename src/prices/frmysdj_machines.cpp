// The machine-shift cost rule of the unit-price window, in its two forms: bg2js for every row of the
// machine grid (prices into BudgetPrice, the three boxes into the module values) and Subjsbg2 for
// the current row alone.
//
//   price (col 5) = road fee and tax (6) + fixed cost × factor (8) + variable cost (25)
//   variable cost = labour quantity (9) × labour price + Σ fuel quantity × BudgetPrice(fuel code)
//
// The labour price is BudgetPrice(3), ShipLabourRate for the vessels 951 to 974 and DiverLabourRate
// for the diving equipment 985, in single precision as the module keeps them.
#include <cmath>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "prices/frmysdj.h"
#include "prices/price_cells.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace prices {

namespace {

using base::LenientNumber;

constexpr char kMachineCostFailed[] = "在计算机械台班时出错，请再试试。";

constexpr double kFirstMachine = 400;
constexpr double kLastMachine = 999;
constexpr int kFirstVessel = 951;
constexpr int kLastVessel = 974;
constexpr int kDivingEquipment = 985;
// The first fuel pair; the pairs run up to the grid's column count minus 3.
constexpr int kFirstFuelQuantityCol = 11;

double Round2(double x) { return base::RoundHalfUp(x, 2, 0.5); }
double Round3(double x) { return base::RoundHalfUp(x, 3, 0.5); }

double Cell(const ui::Grid& grid, int row, int col) { return LenientNumber(grid.Text(row, col)); }

// Writes the number, read back: a cell that reads 0 is left empty.
void SetAmount(ui::Grid& grid, int row, int col, double value) {
    std::string text = GridNumber(value);
    if (LenientNumber(text) == 0) text.clear();
    grid.SetText(row, col, text);
}

double LabourPrice(const core::ModPubVar& state, int machine) {
    const core::ProjectPrices& prices = state.prices;
    if (machine == kDivingEquipment) return prices.DiverLabourRate;
    if (machine >= kFirstVessel && machine <= kLastVessel) return prices.ShipLabourRate;
    return prices.BudgetPrice(kMachineLabourCode);
}

// The fuel pairs: each amount is quantity × BudgetPrice of the code its head starts with, not
// rounded; the sum of the amounts.
double FuelAmounts(const core::ModPubVar& state, ui::Grid& grid, int row) {
    double sum = 0;
    for (int col = kFirstFuelQuantityCol; col <= grid.Cols() - 3; col += 2) {
        const std::int32_t code = base::ToInt32(std::trunc(LenientNumber(grid.Text(0, col))));
        const double amount = Cell(grid, row, col) * state.prices.BudgetPrice(code);
        SetAmount(grid, row, col + 1, amount);
        sum += amount;
    }
    return sum;
}

// Column 5 from the cells, or the lump-sum machine's own price (at least 1).
void SetShiftPrice(const core::ModPubVar& state, ui::Grid& grid, int row, int machine) {
    if (base::text::Trim(state.catalogue.ResourceUnit(machine)) != "元") {
        SetAmount(grid, row, MachineBudget,
                  Cell(grid, row, MachineTax) + Cell(grid, row, MachineFixedAdjusted) + Cell(grid, row, MachineVariableTotal));
    } else if (Cell(grid, row, MachineBudget) == 0) {
        grid.SetText(row, MachineBudget, "1");
    }
}

void ColourShiftPrice(ui::Grid& grid, int row) {
    PriceComparisonColour(grid, row, MachineBudget, Cell(grid, row, MachineBase), Cell(grid, row, MachineBudget));
}

}  // namespace

void frmysdj::bg2js() {
    ui::trap(Ui(), kMachineCostFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        core::ModPubVar& state = State();
        core::ProjectPrices& prices = state.prices;
        ui::Grid& grid = VSFlexGrid2;
        // 1
        const float ship = SinglePrecision(LenientNumber(Text3.Text()));
        const float diver = SinglePrecision(LenientNumber(Text4.Text()));
        const double factor = LenientNumber(Text1.Text());
        // The factors are used by every calculation and saved with the project.
        if (ship != prices.ShipLabourRate || diver != prices.DiverLabourRate || factor != prices.FixedCostFactor)
            state.identity.ProjectModified = 1;
        prices.ShipLabourRate = ship;
        prices.DiverLabourRate = diver;
        prices.FixedCostFactor = factor;
        // 2
        for (const MachineResourceColumn& pair : kMachineResourceColumns) {
            const std::string head = pair.label + base::text::Trim(base::ShortNumber(prices.BudgetPrice(pair.code)));
            grid.SetText(0, pair.quantityCol, head);
            grid.SetText(0, pair.amountCol, head);
        }
        // 3
        for (int row = kFirstMachineRow; row < grid.Rows(); ++row) {
            const double codeValue = Cell(grid, row, MachineCode);
            if (codeValue >= kFirstMachine && codeValue <= kLastMachine) {
                const int machine = base::ToInt32(codeValue);
                SetAmount(grid, row, MachineLabourAmount,
                          Round2(Cell(grid, row, MachineLabourQuantity) * LabourPrice(state, machine)));
                double total = Cell(grid, row, MachineLabourAmount);
                total += FuelAmounts(state, grid, row);
                SetAmount(grid, row, MachineVariableTotal, total);
                SetAmount(grid, row, MachineFixedAdjusted, Round2(Cell(grid, row, MachineFixedCost) * prices.FixedCostFactor));
                SetShiftPrice(state, grid, row, machine);
                prices.BudgetPrice(machine) = Cell(grid, row, MachineBudget);
            }
            ColourShiftPrice(grid, row);
        }
    });
}

void frmysdj::Subjsbg2(bool afterEdit) {
    ui::trapSilently(Ui(), [&] {
        core::ModPubVar& state = State();
        ui::Grid& grid = VSFlexGrid2;
        const int row = grid.Row();
        const double codeValue = std::trunc(Cell(grid, row, MachineCode));
        if (!(afterEdit && grid.Col() <= MachineCode) && codeValue >= kFirstMachine && codeValue <= kLastMachine) {
            const int machine = base::ToInt32(codeValue);
            const double labour = Cell(grid, row, MachineLabourQuantity) * LabourPrice(state, machine);
            SetAmount(grid, row, MachineLabourAmount, Round2(labour));
            const double total = labour + FuelAmounts(state, grid, row);
            grid.SetText(row, MachineVariableTotal, total != 0 ? GridNumber(Round2(total)) : "");
            SetAmount(grid, row, MachineFixedAdjusted,
                      Round3(Cell(grid, row, MachineFixedCost) * state.prices.FixedCostFactor));
            SetShiftPrice(state, grid, row, machine);
        }
        ColourShiftPrice(grid, row);
    });
}

}  // namespace prices
