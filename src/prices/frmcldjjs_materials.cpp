// The table-09 tab of frmcldjjs and the bottom bar: the row calculation Bg1yd, adding and deleting
// materials, adopting the prices and storing every table on "确定".
#include <filesystem>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "prices/frmcldjjs.h"
#include "prices/frmysdj.h"
#include "core/material_price_records.h"
#include "prices/price_cells.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace prices {

namespace {

constexpr char kFactorFile[] = "sjwjb/dhsjz/ysclbzsh.dpp";
constexpr char kAddFailed[] = "在选定材料代号、名称时出错，请再试试。";
constexpr char kEditFailed[] = "在编辑材料单价表格时出错，请再试试。";
constexpr char kAlreadyListed[] = "该材料的代号已经存在，不能再添加。";
constexpr char kTooManySelf[] = "需计算的自采材料数量超过软件的设定，请删除部分后再试试。";
constexpr char kDeleteQuestion[] = "删除本行数据后将不能回复,确定吗?";
constexpr char kAdoptPrices[] = "将材料单价计算结果输入到预算单价中，确定吗？";
constexpr char kAdoptSelf[] = "将自采材料计算结果输入到材料单价中，确定吗？";

// Blank cells go through the same lenient reading as typed text, so the row calculations need no
// separate test for empty input.
double Number(const ui::Grid& g, int row, int col) { return base::LenientNumber(g.Text(row, col)); }

// A result cell: empty for exactly 0, else rounded half up to its places (a value rounding to 0
// shows "0").
void WriteResult(ui::Grid& g, int row, int col, double value, int places) {
    g.SetText(row, col, value == 0 ? std::string() : GridNumber(base::RoundHalfUp(value, places)));
}

// The factor file's gross-weight factor, storage rate and loss rate of a material; none when it has
// no line. Zero or unreadable fields leave their column empty.
struct Factors {
    std::string grossWeight, storageRate, lossRate;
};

// Rereads the file on each call and takes the first line whose leading number equals the code. A
// missing file is raised as a failure and ends the add in Combo1_Click's trap; a material without
// a line just gets three empty factors.
Factors FactorsOf(const std::filesystem::path& file, int code, core::SplitBuffers& split) {
    if (!std::filesystem::exists(file)) throw base::Failure("the material price factor file is missing");
    Factors factors;
    for (const std::string& line : base::ReadTextLines(file)) {
        if (base::LenientNumber(line) != code) continue;
        // SplitFields20 takes its input from SplitText[1] and leaves the parts in SplitFields.
        // Both belong to the shared state, so whatever they held before is overwritten.
        split.SplitText[1] = line;
        core::SplitFields20(split);
        auto field = [&](int k) {
            const double v = base::LenientNumber(split.SplitFields[static_cast<std::size_t>(k)]);
            return v == 0 ? std::string() : GridNumber(v);
        };
        // The order follows the struct's members: gross weight, storage rate, loss rate. In the
        // grid the loss rate stands before the storage rate, so the two must not be swapped here.
        factors = {field(2), field(3), field(4)};
        break;
    }
    return factors;
}

}  // namespace

// ---- Calculation ----

void frmcldjjs::Bg1yd() {
    // Every row is computed from its input cells alone, so calling this repeatedly gives the same
    // result. The last row is left out because it is the entry row.
    ui::trapSilently(Ui(), [&] {
        ui::Grid& g = VSFlexGrid1;
        for (int r = 2; r < g.Rows() - 1; ++r) {
            // The gross-weight factor applies to haulage, handling and other charges together.
            // With factor 1, 10 km at 0.5, 2 handlings at 3 and other charges of 1, freight is 5 +
            // 6 + 1 = 12.
            const double freight =
                Number(g, r, MpGrossWeightFactor) * (Number(g, r, MpHaulDistance) * Number(g, r, MpFreightRate) +
                                                     Number(g, r, MpHandlingCount) * Number(g, r, MpHandlingPrice) +
                                                     Number(g, r, MpOtherCharges));
            const double delivered = Number(g, r, MpSourcePrice) + freight;
            const double loss = Number(g, r, MpOffSiteLossRate) * delivered / 100;
            // Storage is charged on the price including the loss, so the loss has to be known
            // first. Continuing the example with a source price of 100, delivered is 112; a loss
            // rate of 1 gives 1.12, and a storage rate of 2.5 gives 2.5% of 113.12 = 2.828.
            const double storage = Number(g, r, MpStorageFeeRate) * (delivered + loss) / 100;
            // Built from the unrounded parts; rounding happens only when a cell is written. The
            // example without packaging gives 115.948, shown as 115.95.
            const double budget = delivered + loss + storage - Number(g, r, MpPackagingRecovery);
            WriteResult(g, r, MpUnitFreight, freight, 3);
            WriteResult(g, r, MpDeliveredPrice, delivered, 3);
            WriteResult(g, r, MpOffSiteLoss, loss, 3);
            WriteResult(g, r, MpStorageFee, storage, 3);
            WriteResult(g, r, MpBudgetPrice, budget, 2);
        }
    });
}

// ---- Adding ----

void frmcldjjs::Combo1_Click() {
    // The combo text begins with the material code, and only that number is used. On the two route
    // tabs the choice has no effect.
    const int code = base::ToInt16(base::LenientNumber(Combo1.Text()));
    if (OnTab("材料单价")) {
        ui::trap(Ui(), kAddFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] { AddMaterial(code); });
    } else if (OnTab("自采材料")) {
        ui::trapSilently(Ui(), [&] { AddSelfMaterial(code); });
    }
}

void frmcldjjs::AddMaterial(int code) {
    ui::Grid& g = VSFlexGrid1;
    core::ModPubVar& state = State();
    for (int r = 2; r < g.Rows(); ++r) {
        if (Number(g, r, MpCode) == code) {
            Ui().Problem(kAlreadyListed);
            return;
        }
    }
    // The factors are read first, so that a failed read leaves the entry row empty.
    const Factors factors = FactorsOf(app_.ProgramFolder() / base::PathFromUtf8(kFactorFile), code, state.split);
    // Takes the first row without a code, stopping at the last row at the latest, so a full table
    // is extended through its entry row.
    int entry = 2;
    while (entry < g.Rows() - 1 && !g.Text(entry, MpCode).empty()) ++entry;
    g.SetText(entry, MpName, state.catalogue.ResourceName(code));
    g.SetText(entry, MpCode, std::to_string(code));
    g.SetText(entry, MpUnit, state.catalogue.ResourceUnit(code));
    g.SetText(entry, MpGrossWeightFactor, factors.grossWeight);
    g.SetText(entry, MpStorageFeeRate, factors.storageRate);
    g.SetText(entry, MpOffSiteLossRate, factors.lossRate);
    SortAndNumberMaterialRows(g, MpCode, MaterialPriceColumnCount, MpSerial);
}

// Unlike AddMaterial this accepts a code that is already listed: a material may stand on several
// rows, one per norm, and Command4_Click adds up their yard prices.
void frmcldjjs::AddSelfMaterial(int code) {
    ui::Grid& g = VSFlexGrid2;
    const core::ModPubVar& state = State();
    if (g.Rows() >= kSelfMaterialRowLimit) {
        Ui().Problem(kTooManySelf);
        return;
    }
    int entry = 2;
    while (entry < g.Rows() - 1 && !g.Text(entry, SmCode).empty()) ++entry;
    g.SetText(entry, SmName, state.catalogue.ResourceName(code));
    g.SetText(entry, SmCode, std::to_string(code));
    g.SetText(entry, SmUnit, state.catalogue.ResourceUnit(code));
    // The width is read from the grid because its resource pairs grow to the right; table 09
    // passes a fixed count.
    SortAndNumberMaterialRows(g, SmCode, g.Cols(), SmSerial);
}

// ---- Deleting ----

void frmcldjjs::Command1_Click() {
    ui::trapSilently(Ui(), [&] {
        const bool prices = OnTab("材料单价");
        if (!prices && !OnTab("自采材料")) return;
        if (!Ui().AskYesNo(kDeleteQuestion, ui::MsgIcon::Information, ui::kTitleProblem)) return;
        ui::Grid& g = prices ? VSFlexGrid1 : VSFlexGrid2;
        const int codeCol = prices ? static_cast<int>(MpCode) : static_cast<int>(SmCode);
        const int row = g.Row();
        // Head rows are refused by their position and the entry row by its missing code, so
        // neither can be removed.
        if (row < 2 || Number(g, row, codeCol) <= 0) return;
        g.RemoveItem(row);
        // Column 0 is the serial number in both grids, and row 2 gets number 1.
        for (int r = 2; r < g.Rows(); ++r) {
            if (Number(g, r, codeCol) > 0) g.SetText(r, 0, std::to_string(r - 1));
        }
        // Keeps the two head rows and one row for entry.
        if (g.Rows() < 3) g.SetRows(3);
    });
}

// ---- Adopting ----

void frmcldjjs::Command4_Click() {
    ui::trapSilently(Ui(), [&] {
        core::ModPubVar& state = State();
        ui::Grid& g = VSFlexGrid1;
        if (OnTab("材料单价")) {
            if (!Ui().AskYesNo(kAdoptPrices, ui::MsgIcon::Information, ui::kTitleProblem)) return;
            // The loop below reads prices from the cells, so they must be current. BudgetPrice
            // therefore receives the value rounded to 2 places.
            Bg1yd();
            for (int r = 2; r < g.Rows(); ++r) {
                const double code = Number(g, r, MpCode);
                if (code > 0) state.prices.BudgetPrice(base::ToInt16(code)) = Number(g, r, MpBudgetPrice);
            }
            ui::Grid& prices = unitPrices_.VSFlexGrid1;
            // This grid has a single head row. Every row is compared with the stored price, and
            // only cells that differ are rewritten.
            for (int r = 1; r < prices.Rows(); ++r) {
                const double budget = state.prices.BudgetPrice(base::ToInt16(Number(prices, r, PriceCode)));
                if (Number(prices, r, PriceBudget) != budget) prices.SetText(r, PriceBudget, GridNumber(budget));
            }
            // The project's budget prices changed, and stay so when the window is left with Esc.
            state.identity.ProjectModified = 1;
        } else if (OnTab("自采材料")) {
            // Runs before the question, so table 10 is recalculated even when the answer is no.
            zczljsz();
            if (!Ui().AskYesNo(kAdoptSelf, ui::MsgIcon::Information, ui::kTitleProblem)) return;
            const ui::Grid& self = VSFlexGrid2;
            for (int r = 2; r < g.Rows(); ++r) {
                const double code = Number(g, r, MpCode);
                double sum = 0;
                for (int s = 2; s < self.Rows(); ++s) {
                    if (Number(self, s, SmCode) != code) continue;
                    sum += Number(self, s, SmYardPrice);
                    // Written only on a match, so a material with no row in table 10 keeps its
                    // source price. Two rows of 12.5 and 7.5 leave 20.
                    g.SetText(r, MpSourcePrice, sum == 0 ? std::string() : GridNumber(sum));
                }
            }
            // Carries the new source prices through to the budget column. BudgetPrice itself
            // changes only when the prices are adopted on the first tab.
            Bg1yd();
        }
    });
}

// ---- Storing ----

void frmcldjjs::Command2_Click() {
    ui::trapSilently(Ui(), [&] {
        core::ProjectPrices& prices = State().prices;
        // 1
        for (int i = 1; i <= 400; ++i) {
            // Clearing comes first because StoreMaterialRows appends to the records: without it
            // each confirmation would add the rows again, and deleted materials would survive.
            prices.MaterialPriceRow(i).clear();
            prices.SelfMaterialRow(i).clear();
        }
        // 2, 3
        Bg1yd();
        StoreMaterialRows();
        // 4 to 6
        zczljsz();
        prices.SelfMaterialSiteRate = base::LenientNumber(Text1.Text());
        StoreSelfRows();
        // 7
        if (Number(VSFlexGrid3, 1, 0) > 0) Ysubc();
        if (Number(VSFlexGrid4, 1, 0) > 0) Yjabc();
        // 8
        State().identity.ProjectModified = 1;
        UnloadForm();
    });
}

void frmcldjjs::StoreMaterialRows() {
    core::ProjectPrices& prices = State().prices;
    const ui::Grid& g = VSFlexGrid1;
    for (int r = 2; r < g.Rows() - 1; ++r) {
        // The record is filed under the material code, not the row number, and holds all columns
        // as text, computed ones included. That is why Bg1yd runs before this.
        if (g.Text(r, MpName).empty()) continue;
        std::vector<std::string> cells;
        for (int col = 0; col < MaterialPriceColumnCount; ++col) cells.push_back(g.Text(r, col));
        // A second row of one code adds its parts behind the first's.
        prices.MaterialPriceRow(base::ToInt16(Number(g, r, MpCode))) += core::MaterialPriceRecord(cells);
    }
}

// ---- Grid events ----

void frmcldjjs::SetMaterialEditability(int row, int col) {
    // Editability is set for the grid as a whole, so it has to be decided anew whenever the
    // current cell changes.
    ui::Grid& g = VSFlexGrid1;
    const bool locked = row == g.Rows() - 1 || col == MpName || col == MpCode || col == MpUnit || col == MpBudgetPrice;
    g.SetEditable(locked ? ui::GridEditable::None : ui::GridEditable::KeyboardMouse);
}

void frmcldjjs::VSFlexGrid1_AfterRowColChange(int newRow, int newCol) {
    ui::trapSilently(Ui(), [&] {
        SetMaterialEditability(newRow, newCol);
        Bg1yd();
    });
}

void frmcldjjs::VSFlexGrid1_Click() {
    ui::trapSilently(Ui(), [&] {
        const int row = VSFlexGrid1.Row();
        SetMaterialEditability(row, VSFlexGrid1.Col());
        // The clicked material becomes the one of the tabs "运输费用" and "原价计算", after the rows
        // they showed were stored under their own material.
        if (base::LenientNumber(VSFlexGrid3.Text(1, 0)) > 0) Ysubc();
        LoadTransportRows(row);
        if (base::LenientNumber(VSFlexGrid4.Text(1, 0)) > 0) Yjabc();
        LoadSourceRows(row);
    });
}

void frmcldjjs::VSFlexGrid1_AfterEdit(int row, int col) {
    ui::trap(Ui(), kEditFailed, [&] {
        Bg1yd();
        // Command2_Click later puts this text into the material's record, so the separators must
        // be gone by then.
        VSFlexGrid1.SetText(row, col, CleanedCellText(VSFlexGrid1.Text(row, col)));
    });
}

}  // namespace prices
