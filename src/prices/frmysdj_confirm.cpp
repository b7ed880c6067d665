// The buttons of the unit-price window that move prices between the grids and the module state:
// "确定" (the grids become the project's prices), "同基价", the two "调整", "计算台班", "用到项" and
// "所有项".
//
//   确定:  BudgetPrice 1..1100 := 0, then from grid 1 (row 1 on) and, after bg2js, from the machine
//          rows; VehicleTax and the catalogue machines' MachineComposition rebuilt from the machine
//          rows; MainMaterials / MainMachines from the ticks; zero prices asked about.
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "calc/resources_in_use.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "prices/frmysdj.h"
#include "prices/price_cells.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace prices {

namespace {

using base::LenientNumber;
using base::text::Trim;

constexpr char kConfirmFailed[] = "在保存工料机预算单价时出错，请再试试。";
constexpr char kSameAsBaseFailed[] = "所有预算单价同基价时出错，请再试试。";
constexpr char kAllResourcesFailed[] = "在显示全部工料机名称和代号时出错，请再试试。";
constexpr char kZeroPriceTitle[] = "单价问题";
constexpr char kSameAsBaseQuestion[] = "所有预算单价与基价相同后，将是不可恢复的。\r\n您确认吗？";
constexpr char kCoefficientQuestion[] = "材料单价乘以系数后，将是不可恢复的。\r\n继续吗？";

// Command3_Click empties this code's budget price and leaves it out of the count of zero prices.
constexpr int kPricelessCode = 394;
constexpr int kFirstMachineCode = 400;
// Machines with a tax and a composition record lie from 401 to 998.
constexpr double kFirstRecordedMachine = 401;
// Both bounds are doubles because they are compared with the number in the cell, before it is
// converted to an integer code.
constexpr double kLastRecordedMachine = 998;
// Labour codes 1 to 9 never take the material coefficient.
constexpr int kLastLabourCode = 9;
// Machines priced 1 by "同基价".
constexpr int kUnitPricedMachines[] = {400, 998, 999};
// What "同基价" puts into the three boxes.
constexpr char kStandardFactor[] = "1";
constexpr char kStandardShipRate[] = "20.05";
constexpr char kStandardDiverRate[] = "35";

// The callers count on an empty cell reading as 0: they blank zero prices and read the same cells
// back as numbers.
double Cell(const ui::Grid& grid, int row, int col) { return LenientNumber(grid.Text(row, col)); }
bool Ticked(const ui::Grid& grid, int row, int col) { return grid.CellChecked(row, col) == ui::CellCheck::Checked; }
std::int32_t CodeOf(const ui::Grid& grid, int row, int col) { return base::ToInt32(Cell(grid, row, col)); }

// "1,17,240": the first code alone, every further one after a ",".
void AppendCode(std::string& list, double code) {
    // Only appends, so the caller has to clear the list first; Command3_Click does so for both
    // lists.
    if (!list.empty()) list += ',';
    list += Trim(base::ShortNumber(code));
}

// The shift composition record of a machine row: the code with one blank before it, the fixed cost
// and the non-zero quantities with their resource codes, the texts as the cells show them.
std::string MachineRecord(const ui::Grid& grid, int row, double code) {
    // Code 401 with a fixed cost of 12.5 and the single quantity 2 under a resource of code c
    // gives " 401,12.5,c,2". With an empty fixed cost and no quantities, " 401," is left, the form
    // Command3_Click looks for.
    std::string record = base::SpacedNumber(code) + "," + grid.Text(row, MachineFixedCost);
    for (const MachineResourceColumn& pair : kMachineResourceColumns) {
        const std::string& quantity = grid.Text(row, pair.quantityCol);
        if (LenientNumber(quantity) == 0) continue;
        record += "," + std::to_string(pair.code) + "," + quantity;
    }
    return record;
}

// The first row from firstRow whose price cell reads 0 becomes the top row and the current row.
void ShowFirstZeroPrice(ui::Grid& grid, int firstRow, int priceCol) {
    // When no row from firstRow on reads 0, the grid keeps its top row and its current row.
    for (int row = firstRow; row < grid.Rows(); ++row) {
        if (Cell(grid, row, priceCol) != 0) continue;
        grid.SetTopRow(row);
        grid.SetRow(row);
        return;
    }
}

}  // namespace

// All budget prices are set to 0 first, so a resource that neither grid lists ends without a
// price. bg2js stands between the two grid loops so that it runs on the labour and material prices
// just stored, and so that the machine rows are read back only after it has recomputed them.
void frmysdj::Command3_Click() {
    ui::trap(Ui(), kConfirmFailed, [&] {
        core::ModPubVar& state = State();
        core::ProjectPrices& prices = state.prices;
        const core::ResourceCatalogue& catalogue = state.catalogue;
        ui::Grid& g1 = VSFlexGrid1;
        ui::Grid& g2 = VSFlexGrid2;
        // 1
        for (int code = 1; code <= core::kLastResourceCode; ++code) prices.BudgetPrice(code) = 0;
        prices.MainMaterials.clear();
        int zeroMaterials = 0;
        // 2
        for (int row = 1; row < g1.Rows(); ++row) {
            const std::int32_t code = CodeOf(g1, row, PriceCode);
            // Emptied before the next line reads the cell, so this code is stored with the price 0
            // whatever was typed.
            if (code == kPricelessCode) g1.SetText(row, PriceBudget, "");
            prices.BudgetPrice(code) = Cell(g1, row, PriceBudget);
            // A row without a serial number is an empty filler row and not a resource, so its zero
            // price is not counted.
            const bool zero = Cell(g1, row, PriceBudget) == 0 && code != kPricelessCode && !g1.Text(row, PriceSerial).empty();
            if (zero) ++zeroMaterials;
            // Set for every row, so the bold name also disappears once the price is no longer 0.
            g1.SetCellFontBold({row, PriceName}, zero);
            if (Ticked(g1, row, PriceMainMaterial)) AppendCode(prices.MainMaterials, Cell(g1, row, PriceCode));
        }
        // 3
        bg2js();
        // 4
        for (int code = kFirstMachineCode; code <= core::kLastResourceCode; ++code) {
            // Taxes are cleared for all machine codes, but a composition only where the resource
            // flag is not negative. Records of the other codes survive unless a machine row
            // replaces them below.
            const int slot = code - core::kMachineCodeBase;
            prices.VehicleTax(slot) = 0;
            if (catalogue.ResourceFlag(code) >= 0) prices.MachineComposition(slot).clear();
        }
        // 5
        prices.MainMachines.clear();
        int zeroMachines = 0;
        // 6
        for (int row = kFirstMachineRow; row < g2.Rows() - 1; ++row) {
            const double codeValue = Cell(g2, row, MachineCode);
            const std::int32_t code = base::ToInt32(codeValue);
            prices.BudgetPrice(code) = Cell(g2, row, MachineBudget);
            // Rows outside 401 to 998, such as 400 and 999, still store their price above, but
            // they get no tax or composition and do not count as zero prices.
            const bool recorded = codeValue >= kFirstRecordedMachine && codeValue <= kLastRecordedMachine;
            if (recorded && prices.BudgetPrice(code) == 0) ++zeroMachines;
            if (recorded) {
                const int slot = code - core::kMachineCodeBase;
                prices.VehicleTax(slot) = Cell(g2, row, MachineTax);
                // A reference into the project prices: assigning or clearing it changes the stored
                // composition itself.
                std::string& record = prices.MachineComposition(slot);
                record = MachineRecord(g2, row, codeValue);
                // A record that says nothing is not kept. For code 401 that is the trimmed text
                // "401,", with no fixed cost and no quantity, and only if the price is 0 too.
                if (prices.BudgetPrice(code) == 0 && catalogue.ResourceFlag(code) >= 0 &&
                    Trim(record) == Trim(base::ShortNumber(codeValue)) + ",")
                    record.clear();
            }
            // In the machine grid the main-machine tick sits in the name cell; there is no
            // separate column for it as in grid 1.
            if (Ticked(g2, row, MachineName)) AppendCode(prices.MainMachines, codeValue);
        }
        // 7
        if (zeroMaterials > 0 || zeroMachines > 0) {
            const std::string question = "共有" + base::SpacedNumber(zeroMaterials) + "个材料、" +
                                         base::SpacedNumber(zeroMachines) + "个机械单价为零，是否保持这样？";
            if (Ui().MsgBox(question, ui::MsgIcon::Question, ui::MsgButtons::OKCancel, kZeroPriceTitle) ==
                ui::MsgAnswer::Cancel) {
                // The prices, lists, taxes and compositions stored above are in force for every
                // calculation and report from now on: the project has changed.
                state.identity.ProjectModified = 1;
                // Materials go first: with zero prices in both grids the user is led to grid 1,
                // and the machine tab opens only when all zero prices are machines.
                if (zeroMaterials > 0) {
                    ShowFirstZeroPrice(g1, 1, PriceBudget);
                } else {
                    SSTab1.SetTab(1);
                    ShowFirstZeroPrice(g2, kFirstMachineRow, MachineBudget);
                }
                return;
            }
        }
        // 8
        prices.FixedCostFactor = LenientNumber(Text1.Text());
        prices.ShipLabourRate = SinglePrecision(LenientNumber(Text3.Text()));
        prices.DiverLabourRate = SinglePrecision(LenientNumber(Text4.Text()));
        state.identity.ProjectModified = 1;
        // Reached only when no step above failed and the question was not cancelled; otherwise the
        // window stays open with its grids.
        UnloadForm();
    });
}

void frmysdj::Command5_Click() {
    ui::trap(Ui(), kSameAsBaseFailed, [&] {
        core::ModPubVar& state = State();
        core::ProjectPrices& prices = state.prices;
        const core::ResourceCatalogue& catalogue = state.catalogue;
        ui::Grid& g1 = VSFlexGrid1;
        ui::Grid& g2 = VSFlexGrid2;
        // 1
        if (!Ui().AskYesNo(kSameAsBaseQuestion, ui::MsgIcon::Exclamation, ui::kTitleProblem)) return;
        // Every price below is in force at once.
        state.identity.ProjectModified = 1;
        // 2
        for (int code = kFirstMachineCode; code <= core::kLastResourceCode; ++code)
            prices.VehicleTaxRecord(code - core::kMachineCodeBase).clear();
        // Read once for both loops, so labour, materials and machines follow the same choice.
        const bool keepTyped = Check3.Value() == ui::CheckBox::Checked;
        // 3
        for (int row = 1; row < g1.Rows(); ++row) {
            // With a base price of 3.2 and a typed 4, the cell keeps 4 while the box is ticked and
            // becomes 3.2 otherwise. An empty or zero price takes the base price either way.
            if (!(keepTyped && Cell(g1, row, PriceBudget) != 0)) g1.SetText(row, PriceBudget, g1.Text(row, PriceBase));
            const std::int32_t code = CodeOf(g1, row, PriceCode);
            prices.BudgetPrice(code) = Cell(g1, row, PriceBudget);
            PriceComparisonColour(g1, row, PriceBudget, catalogue.BasePrice(code), prices.BudgetPrice(code));
            if (prices.BudgetPrice(code) == catalogue.BasePrice(code)) g1.SetCellFontBold({row, PriceBudget}, false);
        }
        // 4
        Text1.SetText(kStandardFactor);
        // The boxes must hold the standard values before bg2js runs, because it takes the factors
        // from them.
        Text3.SetText(kStandardShipRate);
        Text4.SetText(kStandardDiverRate);
        // 5
        bg2js();
        // 6
        auto sum = [&](int row) {
            // The cells are read at each call, so a second call after the tax has been emptied
            // gives the price without it.
            return GridNumber(Cell(g2, row, MachineTax) + Cell(g2, row, MachineFixedAdjusted) +
                              Cell(g2, row, MachineVariableTotal));
        };
        for (int row = kFirstMachineRow; row < g2.Rows() - 1; ++row) {
            g2.SetText(row, MachineBudget, sum(row));
            if (Cell(g2, row, MachineBudget) == 0) g2.SetText(row, MachineBudget, "");
            if (!keepTyped) {
                // With a tax of 10, an adjusted fixed cost of 100 and a variable total of 200, the
                // first sum gives 310; once the tax is emptied the price becomes 300.
                g2.SetText(row, MachineTax, "");
                g2.SetText(row, MachineBudget, sum(row));
            }
            const std::int32_t code = CodeOf(g2, row, MachineCode);
            // Comes after both sums, which would otherwise overwrite the 1, and before the price
            // is stored.
            for (int unitPriced : kUnitPricedMachines)
                if (code == unitPriced) g2.SetText(row, MachineBudget, "1");
            prices.BudgetPrice(code) = Cell(g2, row, MachineBudget);
            PriceComparisonColour(g2, row, MachineBudget, catalogue.BasePrice(code), prices.BudgetPrice(code));
        }
    });
}

void frmysdj::Command12_Click() {
    ui::trapSilently(Ui(), [&] {
        core::ModPubVar& state = State();
        ui::Grid& g1 = VSFlexGrid1;
        // 1
        if (!Ui().AskYesNo(kCoefficientQuestion, ui::MsgIcon::Exclamation, ui::kTitleProblem)) return;
        // Set before the loop because the prices go into the project row by row; if a later row
        // fails, the earlier ones have already changed.
        state.identity.ProjectModified = 1;
        // 2
        const double coefficient = LenientNumber(Text2.Text());
        // 3
        for (int row = 1; row < g1.Rows() - 1; ++row) {
            const std::int32_t code = CodeOf(g1, row, PriceCode);
            if (code > kLastLabourCode) {
                // A ticked 12.5 with the coefficient 1.1 becomes 13.75. The result replaces the
                // price it was computed from, so another click multiplies it again.
                if (Ticked(g1, row, PriceJoins))
                    g1.SetText(row, PriceBudget,
                               GridNumber(base::RoundHalfUp(Cell(g1, row, PriceBudget) * coefficient, 2, 0.5)));
                if (Cell(g1, row, PriceBudget) == 0) g1.SetText(row, PriceBudget, "");
                PriceComparisonColour(g1, row, PriceBudget, Cell(g1, row, PriceBase), Cell(g1, row, PriceBudget));
            }
            // Stored for labour and unticked rows as well, not just for multiplied ones. The range
            // check keeps an empty row, whose code reads 0, away from the price table.
            if (code > 0 && code < core::kLastResourceCode) state.prices.BudgetPrice(code) = Cell(g1, row, PriceBudget);
        }
    });
}

// Nothing is passed on, because bg2js reads the adjustment factor from Text1 itself.
// Command11_Click does the same work from the first tab.
void frmysdj::Command4_Click() {
    ui::trapSilently(Ui(), [&] { bg2js(); });
}

void frmysdj::Command11_Click() {
    ui::trapSilently(Ui(), [&] { bg2js(); });
}

void frmysdj::Command1_Click() {
    ui::trapSilently(Ui(), [&] {
        // 1
        calc::Ysdjsx(app_);
        // 2: the data rows go, four empty rows stay
        VSFlexGrid1.SetRows(1);
        // The row counts 5 and 6 are those of LayOutGrids, so Subgljsx starts from the same empty
        // grids as at loading.
        VSFlexGrid1.SetRows(5);
        VSFlexGrid2.SetRows(kMachineHeadRows);
        VSFlexGrid2.SetRows(6);
        // 3
        Subgljsx();
    });
}

void frmysdj::Command2_Click() {
    ui::trap(Ui(), kAllResourcesFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        // Unlike Command1_Click, this does not first cut the grids down to their head rows. Qdbg2
        // has to list the machines before bg2js can compute their rows.
        VSFlexGrid1.SetRows(10);
        VSFlexGrid2.SetRows(10);
        Qdbg1();
        Qdbg2();
        bg2js();
    });
}

}  // namespace prices
