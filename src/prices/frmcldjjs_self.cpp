// The self-collected tab of frmcldjjs (table 10): the row calculation, the order of the resource
// pairs, the norms of chapter 8 through the tree and the norm list, the price test and the records
// of SelfMaterialRow.
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "prices/self_material_norms.h"
#include "prices/self_material_pairs.h"
#include "prices/frmcldjjs.h"
#include "core/material_price_records.h"
#include "prices/price_cells.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace prices {

namespace {

constexpr char kCatalogueFailed[] = "在打开定额名称文件时出错。";
constexpr char kNeedPrices[] =
    "需要新的人工、材料或机械单价。\r\n请点击预算单价中“用到项”按钮；\r\n填入新增的单价后，再进行自采材料的计算。";

double Number(const ui::Grid& g, int row, int col) { return base::LenientNumber(g.Text(row, col)); }

}  // namespace

// ---- Calculation ----

void frmcldjjs::zczljsz() {
    ui::trapSilently(Ui(), [&] {
        ui::Grid& g = VSFlexGrid2;
        const core::ProjectPrices& prices = State().prices;
        const double rate = base::LenientNumber(Text1.Text());
        // Rows 0 and 1 are heads and the last row is left out of the calculation, as it is in
        // StoreSelfRows.
        for (int r = 2; r < g.Rows() - 1; ++r) {
            double sum = 0, labour = 0;
            // A pair is a quantity column followed by an amount column, and row 0 of the amount
            // column holds the resource code.
            for (int col = SmFirstPair + 1; col < g.Cols(); col += 2) {
                const double code = Number(g, 0, col);
                // Checked before the code is narrowed and used to look up a price. The failure
                // ends the whole calculation without a message; rows already done keep their new
                // values.
                if (code < 0 || code > core::kLastResourceCode + 1) throw base::Failure("pair head out of range");
                const double amount = Number(g, r, col - 1) * prices.BudgetPrice(base::ToInt16(code));
                const std::string text = base::ZeroPointNumber(amount);
                g.SetText(r, col, base::LenientNumber(text) == 0 ? std::string() : text);
                sum += amount;
                // Codes 1 to 8 form the labour part, the base of the site fee below.
                if (code >= 1 && code <= 8) labour += amount;
            }
            // The rate is a percentage, so rate times labour is already in hundredths: 5 and 12.34
            // give 61.7, plus 0.5001 is 62.2001, cut to 62 and divided to 0.62. The extra 0.0001
            // lets a half that falls slightly short in binary still round up.
            const double siteFee = std::floor(rate * labour + 0.5001) / 100;
            g.SetText(r, SmSiteFee, base::ZeroPointNumber(siteFee));
            // The site fee is read back from the cell just written, so it has to be set before
            // this line.
            const double base = sum + Number(g, r, SmSiteFee) + Number(g, r, SmPlateauSurcharge) + Number(g, r, SmOtherCosts);
            double works = Number(g, r, SmWorksQuantity);
            // A quantity of 10 or more is replaced by 1 in the table as well, so the cell shows
            // what the price was calculated with.
            if (works >= 10) {
                g.SetText(r, SmWorksQuantity, "1");
                works = 1;
            }
            g.SetText(r, SmYardPrice, base::ZeroPointNumber(std::floor(base * works * 100 + 0.5001) / 100));
        }
    });
}

void frmcldjjs::bglpx() {
    ui::trapSilently(Ui(), [&] { SortSelfMaterialPairs(VSFlexGrid2); });
}

std::string frmcldjjs::PairHead(int code) const { return SelfMaterialPairHead(State().catalogue, code); }

int frmcldjjs::PairColumn(int code, bool append) { return SelfMaterialPairColumn(VSFlexGrid2, PairHead(code), append); }

// ---- Choosing a norm ----

void frmcldjjs::TreeView1_NodeClick(ui::TreeNode& node) {
    ui::trap(Ui(), kCatalogueFailed, [&] {
        ListSectionNorms(List1, app_.ProgramFolder() / base::PathFromUtf8(kNormCatalogueFile),
                         base::LenientNumber(node.Text()));
    });
}

// True when a resource of the norm (up to 999 or the end marker) has no budget price yet.
bool frmcldjjs::PriceTestFails() const {
    // Reads the fields last split into State().split, so the caller has to split the norm's record
    // immediately before.
    return NormLacksBudgetPrice(State().split, State().prices);
}

void frmcldjjs::List1_DblClick() {
    ui::trapSilently(Ui(), [&] {
        core::ModPubVar& state = State();
        ui::Grid& g = VSFlexGrid2;
        const std::string line = List1.Text();
        if (List1.ListIndex() < 0) return;
        // 1, 2
        int target = g.Row();
        // If the current row already has a norm, the choice goes to the first material row still
        // without one. When there is none, target stays and that row's norm is replaced.
        if (Number(g, target, SmNormCode) > 10000) {
            for (int r = 2; r < g.Rows(); ++r) {
                if (Number(g, r, SmNormCode) == 0 && Number(g, r, SmCode) > 0) {
                    target = r;
                    break;
                }
            }
        }
        if (target < 2 || Number(g, target, SmCode) <= 0) return;
        const double normCode = base::LenientNumber(line);
        const std::filesystem::path data = app_.ProgramFolder() / base::PathFromUtf8(kNormDataFile);
        // A norm whose resources would take the table past the pairs a record carries is refused
        // before anything changes.
        const NormForTable norm = ReadNormForTable(state, Ui(), g, data, normCode);
        if (norm.refused) return;
        const std::optional<std::string>& record = norm.record;
        // 3
        g.SetText(target, SmNormCode, base::ZeroPointNumber(normCode));
        state.split.SplitText[1] = line;
        core::SplitNormLine(state.split);
        double s = base::LenientNumber(state.split.SplitFields[3]);
        // The third field of the norm line goes into the pairs as s; a blank or 0 there counts as
        // 1.
        if (s == 0) s = 1;
        g.SetText(target, SmWorksQuantity, "1");
        // 4
        if (!norm.dataFound) throw base::Failure("the norm data file is missing");
        if (record) {
            // 5, 6
            state.split.SplitText[1] = *record;
            core::SplitFields200(state.split);
            WriteSelfMaterialNormPairs(g, target, state.catalogue, state.prices, NormResourcePairs(state.split, state.catalogue), s);
        }
        // 7
        bglpx();
        zczljsz();
        if (record) {
            // The test depends on the shared split buffers, so the record is split again for it.
            // It runs after the row is filled: with prices lacking, the norm stays in the table
            // and the user is sent on to enter them.
            state.split.SplitText[1] = *record;
            core::SplitFields200(state.split);
            if (PriceTestFails()) {
                Ui().Problem(kNeedPrices);
                Command2_Click();
            }
        }
    });
}

// ---- Grid events ----

void frmcldjjs::SetSelfEditability(int col) {
    const bool editable = col == SmWorksQuantity || col >= SmPlateauSurcharge;
    VSFlexGrid2.SetEditable(editable ? ui::GridEditable::KeyboardMouse : ui::GridEditable::None);
}

void frmcldjjs::VSFlexGrid2_Click() {
    ui::trapSilently(Ui(), [&] { SetSelfEditability(VSFlexGrid2.Col()); });
}

void frmcldjjs::VSFlexGrid2_AfterRowColChange(int, int newCol) {
    ui::trapSilently(Ui(), [&] { SetSelfEditability(newCol); });
}

void frmcldjjs::VSFlexGrid2_AfterEdit(int row, int col) {
    ui::trapSilently(Ui(), [&] {
        SetSelfEditability(col);
        // Calculates before cleaning, so an entry of 12 as works quantity has already become 1
        // when the cell's text is cleaned.
        zczljsz();
        VSFlexGrid2.SetText(row, col, CleanedCellText(VSFlexGrid2.Text(row, col)));
    });
}

// ---- Records ----

std::string frmcldjjs::SelfRecordOf(int row) const { return SelfMaterialRecordOfRow(VSFlexGrid2, row); }

void frmcldjjs::StoreSelfRows() {
    core::ProjectPrices& prices = State().prices;
    const ui::Grid& g = VSFlexGrid2;
    // Grid row r goes to record r - 1, so row 2 is record 1 and row 401 the last one stored.
    // Records beyond the grid's rows are not touched.
    for (int r = 2; r < g.Rows() - 1 && r - 1 <= 400; ++r) prices.SelfMaterialRow(r - 1) = SelfRecordOf(r);
}

}  // namespace prices
