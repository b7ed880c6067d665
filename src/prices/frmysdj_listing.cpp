// The listings of the unit-price window: the resources in use (Subgljsx) and every defined labour
// and material resource (Qdbg1).
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/machine_shift_table.h"
#include "core/qfroad_app.h"
#include "prices/frmysdj.h"
#include "prices/price_cells.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace prices {

namespace {

using base::LenientNumber;
using base::text::Trim;

constexpr char kListingFailed[] = "在筛选工料机代号和单价时出错，请再试试。";
constexpr char kAllMaterialsFailed[] = "在表格1显示所有工料数据时出错，请再试试。";

constexpr int kFirstMachineCode = 400;
constexpr int kLastMaterialCode = 399;
// The one material that never carries a base or budget price of its own in the grid.
constexpr int kPricelessCode = 394;
// Machines with a shift composition lie strictly between these.
constexpr int kCompositionAbove = 400;
constexpr int kCompositionBelow = 999;
constexpr int kFixedCostField = 2;
constexpr int kFirstPairField = 3;
constexpr int kLastField = 50;
// Codes 1 to 3 (labour) do not take part in the material coefficient.
constexpr int kLastLabourCode = 3;
// The main materials ticked while the project has chosen none.
constexpr int kDefaultMainMaterials[] = {1, 10, 11, 16, 17, 240, 241, 242, 243, 244, 245, 260};
// SplitFields200 fills at most this many fields.
constexpr int kListedCodes = 199;

// Row row exists in the grid (the listings take the next row, then leave one empty row after it).
void EnsureRow(ui::Grid& grid, int row) {
    if (grid.Rows() <= row) grid.SetRows(row + 1);
}

// The codes of a main-material or main-machine list.
std::vector<double> ListedCodes(core::ModPubVar& state, ui::UiServices& ui, const std::string& list) {
    state.split.SplitText[1] = Trim(list);
    core::SplitFields200(state.split, ui);
    std::vector<double> codes;
    for (int field = 1; field <= kListedCodes; ++field) codes.push_back(LenientNumber(state.split.SplitFields[field]));
    return codes;
}

bool Listed(const std::vector<double>& codes, double code) {
    for (double listed : codes)
        if (listed == code) return true;
    return false;
}

}  // namespace

void frmysdj::Subgljsx() {
    ui::trap(Ui(), kListingFailed, [&] {
        FillMachineRows();
        FillCompositions();
        bg2js();
        FillMaterialRows();
        SetMainMaterialBoxes();
        SetMainMachineBoxes();
    });
}

void frmysdj::FillMachineRows() {
    core::ResourceCatalogue& catalogue = State().catalogue;
    const core::ProjectPrices& prices = State().prices;
    ui::Grid& grid = VSFlexGrid2;
    int row = kFirstMachineRow;
    for (int code = kFirstMachineCode; code <= core::kLastResourceCode; ++code) {
        const int used = catalogue.ResourceUsed(code);
        if (used <= 0) continue;
        EnsureRow(grid, row);
        grid.SetText(row, MachineSerial, std::to_string(row - 1));
        if (Trim(catalogue.ResourceName(used)).empty()) {
            catalogue.ResourceName(used) = SupplementaryMachineName(used);
            catalogue.ResourceDefined(used) = static_cast<std::int16_t>(used);
            catalogue.ResourceUnit(used) = "台班";
        }
        grid.SetText(row, MachineName, catalogue.ResourceName(used));
        grid.SetText(row, MachineCode, std::to_string(catalogue.ResourceDefined(used)));
        grid.SetText(row, MachineUnit, catalogue.ResourceUnit(used));
        grid.SetText(row, MachineBase, GridNumber(catalogue.BasePrice(used)));
        const double budget = prices.BudgetPrice(used);
        grid.SetText(row, MachineBudget, budget != 0 ? GridNumber(budget) : "");
        const double tax = prices.VehicleTax(used - core::kMachineCodeBase);
        grid.SetText(row, MachineTax, tax != 0 ? GridNumber(tax) : "");
        grid.SetRows(row + 2);
        ++row;
    }
}

void frmysdj::FillCompositions() {
    core::ModPubVar& state = State();
    const core::ResourceCatalogue& catalogue = state.catalogue;
    core::ProjectPrices& prices = state.prices;
    ui::Grid& grid = VSFlexGrid2;
    for (int row = kFirstMachineRow; row < grid.Rows() && LenientNumber(grid.Text(row, MachineSerial)) >= 1; ++row) {
        const std::int32_t code = base::ToInt32(LenientNumber(grid.Text(row, MachineCode)));
        if (code <= kCompositionAbove || code >= kCompositionBelow) continue;
        std::string& kept = prices.MachineComposition(code - core::kMachineCodeBase);
        std::string composition;
        if (!kept.empty()) {
            // A lump-sum machine shows no composition of the project's.
            if (Trim(catalogue.ResourceUnit(code)) != "元") composition = kept;
        } else {
            // Copied once: from now on the project's line is used and the tables are not read again.
            const core::normdb::CompositionLookup found =
                core::normdb::LookupMachineComposition(code, {}, app_.ProgramFolder());
            if (found.source != core::normdb::CompositionSource::None) {
                kept = found.line;
                composition = found.line;
            }
        }
        if (composition.empty()) continue;

        core::SplitBuffers& split = state.split;
        split.SplitText[1] = composition;
        core::SplitFields50(split, Ui());
        const double fixedCost = LenientNumber(split.SplitFields[kFixedCostField]);
        if (fixedCost > 0) {
            grid.SetText(row, MachineFixedCost, GridNumber(fixedCost));
            grid.SetText(row, MachineFixedAdjusted, GridNumber(fixedCost * prices.FixedCostFactor));
        }
        for (int field = kFirstPairField; field + 1 <= kLastField; field += 2) {
            const double resource = LenientNumber(split.SplitFields[field]);
            if (!(resource > 0)) break;
            const double quantity = LenientNumber(split.SplitFields[field + 1]);
            for (const MachineResourceColumn& pair : kMachineResourceColumns)
                if (pair.code == resource) grid.SetText(row, pair.quantityCol, GridNumber(quantity));
        }
    }
}

void frmysdj::FillMaterialRows() {
    core::ResourceCatalogue& catalogue = State().catalogue;
    const core::ProjectPrices& prices = State().prices;
    ui::Grid& grid = VSFlexGrid1;
    int row = 1;
    for (int code = 1; code <= kLastMaterialCode; ++code) {
        if (catalogue.ResourceUsed(code) == 0) continue;
        EnsureRow(grid, row);
        grid.SetText(row, PriceSerial, std::to_string(row));
        if (Trim(catalogue.ResourceName(code)).empty()) catalogue.ResourceName(code) = SupplementaryMaterialName(code);
        catalogue.ResourceDefined(code) = static_cast<std::int16_t>(code);
        grid.SetText(row, PriceName, catalogue.ResourceName(code));
        grid.SetText(row, PriceCode, std::to_string(code));
        grid.SetText(row, PriceUnit, catalogue.ResourceUnit(code));
        const double base = catalogue.BasePrice(code);
        const double budget = prices.BudgetPrice(code);
        grid.SetText(row, PriceBase, code == kPricelessCode ? "" : GridNumber(base));
        grid.SetText(row, PriceBudget, budget != 0 ? GridNumber(budget) : "");
        grid.SetCellChecked({row, PriceJoins}, code > kLastLabourCode ? ui::CellCheck::Checked : ui::CellCheck::None);
        PriceDeviationColour(grid, row, PriceBudget, base, budget);
        grid.SetRows(row + 2);
        ++row;
    }
}

void frmysdj::SetMainMaterialBoxes() {
    core::ModPubVar& state = State();
    ui::Grid& grid = VSFlexGrid1;
    const bool chosen = !Trim(state.prices.MainMaterials).empty();
    std::vector<double> codes;
    if (chosen) {
        codes = ListedCodes(state, Ui(), state.prices.MainMaterials);
    } else {
        codes.assign(std::begin(kDefaultMainMaterials), std::end(kDefaultMainMaterials));
    }
    for (int row = 1; row < grid.Rows(); ++row) {
        const double code = LenientNumber(grid.Text(row, PriceCode));
        ui::CellCheck box = ui::CellCheck::Unchecked;
        if (chosen) {
            if (code != 0 && Listed(codes, code)) {
                box = ui::CellCheck::Checked;
            } else if (code == 0 || code == kPricelessCode) {
                box = ui::CellCheck::None;
            }
        } else if (Listed(codes, code)) {
            box = ui::CellCheck::Checked;
        }
        grid.SetCellChecked({row, PriceMainMaterial}, box);
    }
}

void frmysdj::SetMainMachineBoxes() {
    core::ModPubVar& state = State();
    ui::Grid& grid = VSFlexGrid2;
    std::vector<double> codes;
    if (!Trim(state.prices.MainMachines).empty()) codes = ListedCodes(state, Ui(), state.prices.MainMachines);
    for (int row = 1; row < grid.Rows(); ++row) {
        const double code = LenientNumber(grid.Text(row, MachineCode));
        if (code == 0) continue;
        grid.SetCellChecked({row, MachineName}, Listed(codes, code) ? ui::CellCheck::Checked : ui::CellCheck::Unchecked);
    }
}

void frmysdj::Qdbg1() {
    ui::trap(Ui(), kAllMaterialsFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const core::ResourceCatalogue& catalogue = State().catalogue;
        const core::ProjectPrices& prices = State().prices;
        ui::Grid& grid = VSFlexGrid1;
        // Texts only: the rows keep their ticks, colours and bold.
        if (grid.Rows() > 1) grid.ClearRange({1, 0, grid.Rows() - 1, grid.Cols() - 1}, ui::ClearWhat::Text);
        int row = 1;
        for (int code = 1; code <= kLastMaterialCode; ++code) {
            if (catalogue.ResourceDefined(code) == 0) continue;
            EnsureRow(grid, row);
            grid.SetText(row, PriceSerial, std::to_string(row));
            grid.SetText(row, PriceName, catalogue.ResourceName(code));
            grid.SetText(row, PriceCode, std::to_string(catalogue.ResourceDefined(code)));
            grid.SetText(row, PriceUnit, catalogue.ResourceUnit(code));
            grid.SetText(row, PriceBase, base::ShortNumber(catalogue.BasePrice(code)));
            const double budget = prices.BudgetPrice(code);
            grid.SetText(row, PriceBudget, budget != 0 ? base::ShortNumber(budget) : "");
            ++row;
            grid.SetRows(row + 1);
        }
    });
}

}  // namespace prices
