/*
 * Prices self-gathered materials at their yard, one material per grid row, with its resources as
 * quantity and amount column pairs to the right. Loading unpacks the stored records into the grid;
 * the user then picks a material, which takes the free row, and a norm, whose resources fill that
 * row's pairs. The calculation reprices all rows from the grid, the rate box and the budget
 * prices. target_ links these steps: it holds the row the next norm goes to. The state's split
 * buffers are shared scratch space, so a record must be split anew before a step that reads it.
 * Edits stay in the grid until the confirm button stores them; Escape drops them.
 */
#include "prices/self_material_pairs.h"
#include "prices/frmzczl.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/line_splitters.h"
#include "core/material_price_records.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "prices/frmcldjjs.h"
#include "prices/price_cells.h"
#include "prices/self_material_norms.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace prices {

namespace {

constexpr char kLoadFailed[] = "在启动窗体时出错，请确认数据文件是否被删除";
constexpr char kCatalogueFailed[] = "在打开定额名称文件时出错。";
constexpr char kAlreadyListed[] = "该材料的代号已经存在";
constexpr char kNeedPrices[] =
    "需要新的人工、材料或机械单价，请关闭单价窗体，\r\n重新点击“单价”按钮；填入新增的单价后，\r\n再进行自采材料的计算。";
// Both bounds have three digits, which Combo1_Click relies on when it takes the code from the
// first three characters of an entry.
constexpr int kFirstListedCode = 280, kLastListedCode = 370;

// The window's columns as the tab's, but column 2 is the norm's unit quantity.
constexpr int kNormUnitQuantity = SmWorksQuantity;

// One text for each of the two heading rows. Equal texts let the grid merge the two cells into
// one.
struct HeadColumn {
    ui::Twips width;
    const char* head0;
    const char* head1;
};
// An entry's position is its column number, so the order has to follow the Sm column constants.
// The last two entries are the labour pair, quantity then amount, which the site fee is based on.
constexpr HeadColumn kColumns[SelfMaterialFixedColumns] = {
    {500, "序号", "序号"},
    {800, "定额号", "定额号"},
    {500, "定额单位", "定额单位"},
    {1400, "材料规格名称", "材料规格名称"},
    {600, "代号", "代号"},
    {500, "单位", "单位"},
    {880, "料场单价(元)", "料场单价(元)"},
    {880, "现场经费(元)", "现场经费(元)"},
    {900, "高原施工", "增加费(元)"},
    {800, "其他费", "用(元)"},
    {800, "1,人工", "定额"},
    {800, "1,人工", "金额"},
};

double Number(const ui::Grid& g, int row, int col) { return base::LenientNumber(g.Text(row, col)); }

}  // namespace

// The handlers are attached after Place, so nothing set there can run them on a half-built window.
frmzczl::frmzczl(core::QfroadApp& app) : ui::Form("frmzczl"), app_(app) {
    Place();
    ConnectEvents();
}

core::ModPubVar& frmzczl::State() const { return app_.State(); }
ui::UiServices& frmzczl::Ui() const { return app_.Ui(); }

void frmzczl::Place() {
    SetCaption("自采材料料场价格计算表");
    MakeDialog();
    Move(0, 0, 8115, 6000);

    VSFlexGrid1.Move(0, 0, 8055, 3255);
    VSFlexGrid1.SetToolTipText("请通过列表框添加材料，定额可直接修改。");
    // Two heading rows and one blank row. The last row is kept blank for the next material, which
    // is why the loops over materials stop at Rows() - 1.
    VSFlexGrid1.SetRows(3);
    VSFlexGrid1.SetCols(SelfMaterialFixedColumns);
    VSFlexGrid1.SetFixedRows(2);
    VSFlexGrid1.SetFixedCols(0);
    VSFlexGrid1.SetEditable(ui::GridEditable::KeyboardMouse);
    VSFlexGrid1.SetMergeCells(ui::MergeMode::FixedOnly);
    VSFlexGrid1.SetAllowUserResizing(ui::UserResizing::Both);
    VSFlexGrid1.SetFontName("宋体");
    VSFlexGrid1.SetFontSize(9);
    Combo1.Move(0, 3340, 2775, 300);
    Combo1.SetStyle(ui::ComboStyle::DropdownList);
    Label1.Move(2880, 3400, 1215, 255);
    Label1.SetCaption("现场经费(%)＝");
    Text1.Move(4080, 3360, 735, 270);
    Command2.Move(6000, 3320, 975, 375);
    Command2.SetCaption("删除");
    Command1.Move(7080, 3320, 975, 375);
    Command1.SetCaption("确定");
    TreeView1.Move(0, 3720, 3735, 2220);
    TreeView1.SetToolTipText("请选定 第八章采集及加工");
    TreeView1.SetStyle(ui::TreeStyle::LinesPlusMinusText);
    TreeView1.SetLineStyle(ui::TreeLineStyle::RootLines);
    List1.Move(3840, 3720, 4215, 2220);
    List1.SetToolTipText("点击即为选定定额");
}

void frmzczl::ConnectEvents() {
    Load = [this] { Form_Load(); };
    KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    Combo1.Click = [this] { Combo1_Click(); };
    List1.Click = [this] { List1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    TreeView1.NodeClick = [this](ui::TreeNode& node) { TreeView1_NodeClick(node); };
    VSFlexGrid1.Click = [this] { VSFlexGrid1_Click(); };
    VSFlexGrid1.BeforeRowColChange = [this](int, int, int, int, bool&) { VSFlexGrid1_BeforeRowColChange(); };
    VSFlexGrid1.AfterRowColChange = [this](int, int, int, int newCol) { VSFlexGrid1_AfterRowColChange(newCol); };
    VSFlexGrid1.AfterEdit = [this](int row, int col) { VSFlexGrid1_AfterEdit(row, col); };
}

// ---- Loading ----

void frmzczl::Form_Load() {
    // No row chosen yet: List1_Click ignores a target of 1 or less, so a norm clicked before a
    // material does nothing.
    target_ = 0;
    ui::trap(Ui(), kLoadFailed, [&] {
        // 1
        Combo1.Clear();
        FillMaterialList();
        // 2
        LayOutGrid();
        // 3
        List1.Clear();
        BuildNormTree();
        // 4
        Text1.SetText("");
        // A stored rate of 0 counts as not set and shows as 15, which becomes the project's rate
        // once the table is stored. The box must be filled before zczljsz runs, since that reads
        // the rate from it.
        const double rate = State().prices.SelfMaterialSiteRate;
        Text1.SetText(rate != 0 ? base::ShortNumber(rate) : "15");
        // 5
        LoadRows();
        // 6
        ui::Grid& g = VSFlexGrid1;
        // Aligned again because LoadRows may have appended pair columns after LayOutGrid had done
        // the ones existing then.
        for (int col = SmFirstPair; col < g.Cols(); ++col) g.SetColAlignment(col, ui::AlignCenterCenter);
        zczljsz();
        // Runs after the calculation, which writes "0" for empty site fees and yard prices; the
        // blank last row is left out.
        for (int row = 2; row < g.Rows() - 1; ++row) {
            for (int col = 1; col < g.Cols(); ++col) {
                if (g.Text(row, col) == "0") g.SetText(row, col, "");
            }
        }
    });
}

void frmzczl::FillMaterialList() {
    const core::ResourceCatalogue& catalogue = State().catalogue;
    for (int code = kFirstListedCode; code <= kLastListedCode; ++code) {
        // Codes without a name and those flagged -1 are not offered.
        if (catalogue.ResourceName(code).empty() || catalogue.ResourceFlag(code) == -1) continue;
        Combo1.AddItem(std::to_string(code) + ",  " + catalogue.ResourceName(code) + ",  " + catalogue.ResourceUnit(code));
    }
}

void frmzczl::LayOutGrid() {
    ui::Grid& g = VSFlexGrid1;
    g.SetWordWrap(true);
    g.SetFixedCols(1);
    // Columns 0 to 7 repeat one text in both heading rows and merge downwards. In columns 8 and 9
    // the text runs on from the first row to the second, so they stay unmerged. Merging row 0
    // joins the heads over a pair's quantity and amount.
    for (int col = 0; col <= 7; ++col) g.SetMergeCol(col, true);
    g.SetMergeRow(0, true);
    for (int col = 0; col < SelfMaterialFixedColumns; ++col) {
        g.SetText(0, col, kColumns[col].head0);
        g.SetText(1, col, kColumns[col].head1);
        g.SetColWidth(col, kColumns[col].width);
    }
    for (int col = 0; col < g.Cols(); ++col) g.SetColAlignment(col, ui::AlignCenterCenter);
}

void frmzczl::BuildNormTree() {
    TreeView1.Clear();
    FillNormCatalogueTree(TreeView1, app_.ProgramFolder() / base::PathFromUtf8(kNormCatalogueFile), false);
}

void frmzczl::LoadRows() {
    core::ModPubVar& state = State();
    ui::Grid& g = VSFlexGrid1;
    core::SplitBuffers& split = state.split;
    auto number = [&](int k) { return base::ZeroPointNumber(base::LenientNumber(split.SplitField(k))); };
    // The whole dense list: a table of more than 50 rows shows and stores every row.
    for (int i = 1; i <= 400; ++i) {
        const std::string& record = state.prices.SelfMaterialRow(i);
        // The first empty record ends the list. Command1_Click stores without gaps, so nothing
        // valid can follow it.
        if (record.empty()) break;
        split.SplitText[1] = record;
        core::SplitFields200(split);
        // Record 1 goes to row 2, below the two heading rows.
        const int row = i + 1;
        if (g.Rows() <= row) g.SetRows(row + 1);
        const std::pair<int, int> numbers[] = {{SmSerial, core::SfSerial},         {SmNormCode, core::SfNormCode},
                                               {kNormUnitQuantity, core::SfQuantity}, {SmCode, core::SfCode},
                                               {SmYardPrice, core::SfYardPrice},    {SmSiteFee, core::SfSiteFee},
                                               {SmPlateauSurcharge, core::SfPlateauSurcharge},
                                               {SmOtherCosts, core::SfOtherCosts}};
        for (const auto& [col, field] : numbers) g.SetText(row, col, number(field));
        g.SetText(row, SmName, split.SplitField(core::SfName));
        g.SetText(row, SmUnit, split.SplitField(core::SfUnit));
        // Pairs are placed by resource, not by position in the record; a resource new to the table
        // gets its own column pair, so the grid can widen here.
        for (const auto& [code, quantity] : core::SelfMaterialPairs(split, state.catalogue)) {
            const int col = PairColumn(code, true);
            g.SetText(row, col, base::ZeroPointNumber(quantity));
            // Rounded to two decimals: 0.33 × 49.2 = 16.236 becomes 16.24. The pass that Form_Load
            // runs next rewrites the amount unrounded, but takes its site fee from this rounded
            // labour amount.
            g.SetText(row, col + 1, base::ZeroPointNumber(std::floor(quantity * state.prices.BudgetPrice(code) * 100 + 0.5) / 100));
        }
        // Restores the blank row at the end: three records leave 6 rows.
        g.SetRows(g.Rows() + 1);
    }
}

// ---- Calculation ----

void frmzczl::zczljsz() {
    // Yard price = site fee + plateau surcharge + other costs + the sum of the pair amounts. The
    // amounts enter the sum unrounded and only the total is rounded, so adding up the displayed
    // figures may differ in the last digit.
    ui::trapSilently(Ui(), [&] {
        ui::Grid& g = VSFlexGrid1;
        const core::ProjectPrices& prices = State().prices;
        // The rate is a percentage, so labour amount × rate is already in hundredths; rounding
        // that to a whole number and dividing by 100 gives two decimals in one step: 33.33 × 15 =
        // 499.95 becomes 5.00.
        const double rate = base::LenientNumber(Text1.Text());
        for (int r = 2; r < g.Rows() - 1; ++r) {
            // 1, 2: the labour amount as this pass finds it.
            const double siteFee = std::floor(Number(g, r, SmFirstPair + 1) * rate + 0.5) / 100;
            g.SetText(r, SmSiteFee, base::ZeroPointNumber(siteFee));
            double total = siteFee + Number(g, r, SmPlateauSurcharge) + Number(g, r, SmOtherCosts);
            // 3
            for (int col = SmFirstPair + 1; col < g.Cols(); col += 2) {
                const double code = Number(g, 0, col);
                // A head out of range ends the whole pass. The trap swallows the failure, so this
                // row's yard price and the rows below keep their earlier figures.
                if (code < 0 || code > core::kLastResourceCode + 1) throw base::Failure("pair head out of range");
                const double amount = Number(g, r, col - 1) * prices.BudgetPrice(base::ToInt16(code));
                const std::string text = base::ZeroPointNumber(amount);
                g.SetText(r, col, base::LenientNumber(text) == 0 ? std::string() : text);
                total += amount;
            }
            // 4
            g.SetText(r, SmYardPrice, base::ZeroPointNumber(std::floor(total * 100 + 0.5) / 100));
        }
    });
}

void frmzczl::bglpx() {
    ui::trapSilently(Ui(), [&] { SortSelfMaterialPairs(VSFlexGrid1); });
}

std::string frmzczl::PairHead(int code) const { return SelfMaterialPairHead(State().catalogue, code); }

// Finds the pair by its heading text and gives the quantity column; the amount is one to the
// right. With append set, a missing pair is added.
int frmzczl::PairColumn(int code, bool append) { return SelfMaterialPairColumn(VSFlexGrid1, PairHead(code), append); }

void frmzczl::biaog() {
    // Needs three things set beforehand: target_, unitQuantity_ and the norm's record split into
    // the shared buffers. List1_Click provides them.
    ui::trapSilently(Ui(), [&] {
        // 1 to 3
        WriteSelfMaterialNormPairs(VSFlexGrid1, target_, State().catalogue, State().prices,
                                   NormResourcePairs(State().split, State().catalogue), unitQuantity_);
        zczljsz();
    });
}

bool frmzczl::PriceTestFails() const {
    // Judges whichever record the shared buffers hold at the moment, so the norm has to be split
    // right before the call.
    return NormLacksBudgetPrice(State().split, State().prices);
}

// ---- Materials and norms ----

void frmzczl::Combo1_Click() {
    ui::trapSilently(Ui(), [&] {
        ui::Grid& g = VSFlexGrid1;
        const core::ResourceCatalogue& catalogue = State().catalogue;
        // 1
        int entry = 2;
        while (entry < g.Rows() - 1 && !g.Text(entry, SmCode).empty()) ++entry;
        // Set ahead of the duplicate check. After a duplicate the target is a row without a code,
        // which List1_Click ignores, so the next norm click cannot overwrite another material.
        target_ = entry;
        // 2
        const int code = base::ToInt16(base::LenientNumber(base::text::Left(base::text::Trim(Combo1.Text()), 3)));
        // 3
        for (int r = 2; r < g.Rows(); ++r) {
            if (!g.Text(r, SmCode).empty() && Number(g, r, SmCode) == code) {
                Ui().Problem(kAlreadyListed);
                return;
            }
        }
        // 4
        g.SetText(entry, SmName, catalogue.ResourceName(code));
        g.SetText(entry, SmCode, std::to_string(code));
        g.SetText(entry, SmUnit, catalogue.ResourceUnit(code));
        // 5-7
        SortAndNumberMaterialRows(g, SmCode, g.Cols(), SmSerial);
    });
}

void frmzczl::TreeView1_NodeClick(ui::TreeNode& node) {
    // The section is taken from the number at the start of the node's text, so the tree's captions
    // must keep it there.
    ui::trap(Ui(), kCatalogueFailed, [&] {
        ListSectionNorms(List1, app_.ProgramFolder() / base::PathFromUtf8(kNormCatalogueFile),
                         base::LenientNumber(node.Text()));
    });
}

void frmzczl::List1_Click() {
    ui::trapSilently(Ui(), [&] {
        core::ModPubVar& state = State();
        ui::Grid& g = VSFlexGrid1;
        if (List1.ListIndex() < 0) return;
        // The target must be an existing row below the headings that already has a material; a
        // norm cannot start a row by itself.
        if (target_ <= 1 || target_ >= g.Rows() || g.Text(target_, SmCode).empty()) return;
        const std::string line = List1.Text();
        const double normCode = base::LenientNumber(line);
        // A norm whose resources would take the table past the pairs a record carries is refused
        // before anything changes, as in the tab.
        const std::filesystem::path data = app_.ProgramFolder() / base::PathFromUtf8(kNormDataFile);
        const NormForTable norm = ReadNormForTable(state, Ui(), g, data, normCode);
        if (norm.refused) return;
        const bool dataFound = norm.dataFound;
        const std::optional<std::string>& record = norm.record;
        // 1
        g.SetText(target_, SmNormCode, base::ZeroPointNumber(normCode));
        // The catalogue line passes through the same buffers as the norm's record, so its unit
        // quantity is taken out before the record is split.
        state.split.SplitText[1] = line;
        core::SplitNormLine(state.split);
        // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, and 0.5 gives
        // 0, which the next test turns into 1.
        double u = std::nearbyint(base::LenientNumber(state.split.SplitField(3)));
        // A unit quantity that rounds to 0 would divide by 0 after the row's resources were emptied.
        if (u == 0) u = 1;
        unitQuantity_ = u;
        g.SetText(target_, kNormUnitQuantity, base::ZeroPointNumber(u));
        // The row has its norm code and unit quantity by now; leaving here keeps its old resources
        // and skips the sorting and the price test.
        if (!dataFound) throw base::Failure("the norm data file is missing");
        if (record) {
            state.split.SplitText[1] = *record;
            core::SplitFields200(state.split);
            biaog();
        }
        // 2
        bglpx();
        // 3
        if (record) {
            // Split once more because the steps since the first split share these buffers, and the
            // price test reads them.
            state.split.SplitText[1] = *record;
            core::SplitFields200(state.split);
            if (PriceTestFails()) {
                Ui().Problem(kNeedPrices);
                // Stores the table, so the rows entered so far survive while the user supplies the
                // prices. It also closes the window, so no step may follow it.
                Command1_Click();
            }
        }
    });
}

// ---- Deleting and storing ----

void frmzczl::Command2_Click() {
    ui::trapSilently(Ui(), [&] {
        ui::Grid& g = VSFlexGrid1;
        // The number is kept after the removal, so the target is then the row that moved up into
        // this place.
        target_ = g.Row();
        if (target_ <= 1 || target_ >= g.Rows() || g.Text(target_, SmCode).empty()) return;
        g.RemoveItem(target_);
        // Serials follow the position again: row 2 has serial 1.
        for (int r = 2; r < g.Rows(); ++r) {
            if (!g.Text(r, SmCode).empty()) g.SetText(r, SmSerial, std::to_string(r - 1));
        }
        // Makes sure a blank row still ends the table, also when the last material was deleted.
        if (g.Rows() < 3 || !g.Text(g.Rows() - 1, SmCode).empty()) g.SetRows(g.Rows() + 1);
    });
}

std::string frmzczl::RecordOf(int row) const { return SelfMaterialRecordOfRow(VSFlexGrid1, row); }

void frmzczl::Command1_Click() {
    ui::trapSilently(Ui(), [&] {
        core::ModPubVar& state = State();
        const ui::Grid& g = VSFlexGrid1;
        // 1
        state.prices.SelfMaterialSiteRate = base::LenientNumber(Text1.Text());
        // 2, 3: the list stays dense; entries after the last row stored are emptied, so that no
        // record of a deleted row survives behind them.
        int entry = 1;
        // Stops before the blank last row: 6 rows fill entries 1 to 3, and entries 4 to 400 are
        // then cleared.
        for (int r = 2; r < g.Rows() - 1 && entry <= 400; ++r, ++entry) state.prices.SelfMaterialRow(entry) = RecordOf(r);
        for (; entry <= 400; ++entry) state.prices.SelfMaterialRow(entry).clear();
        // The project's data changed, whatever the opener does afterwards.
        state.identity.ProjectModified = 1;
        // 4
        UnloadForm();
    });
}

// ---- Grid events and keys ----

void frmzczl::SetEditability(int col) {
    // Columns left of the plateau surcharge come from the lists or the calculation and cannot be
    // typed into. A typed pair amount lasts only until the next pass recomputes it.
    VSFlexGrid1.SetEditable(col >= SmPlateauSurcharge ? ui::GridEditable::KeyboardMouse : ui::GridEditable::None);
}

void frmzczl::VSFlexGrid1_Click() {
    ui::trapSilently(Ui(), [&] {
        SetEditability(VSFlexGrid1.Col());
        // Clicking a row makes it the target, so the next norm replaces that material's norm.
        target_ = VSFlexGrid1.Row();
    });
}

void frmzczl::VSFlexGrid1_BeforeRowColChange() {
    ui::trapSilently(Ui(), [&] {
        SetEditability(VSFlexGrid1.Col());
        zczljsz();
    });
}

// Moving to another cell runs the calculation twice, once before and once after. The site fee uses
// the labour amount from the previous pass, so the second pass brings it in line with a changed
// labour quantity.
void frmzczl::VSFlexGrid1_AfterRowColChange(int newCol) {
    ui::trapSilently(Ui(), [&] {
        SetEditability(newCol);
        zczljsz();
    });
}

void frmzczl::VSFlexGrid1_AfterEdit(int row, int col) {
    // Only tidies the typed text; the prices follow when the current cell changes.
    ui::trapSilently(Ui(), [&] { VSFlexGrid1.SetText(row, col, CleanedCellText(VSFlexGrid1.Text(row, col))); });
}

void frmzczl::Form_KeyDown(int& keyCode, int) {
    if (keyCode != ui::key::Escape) return;
    // Clears the key so that it is not handled further. The window closes without storing, so the
    // rows and the rate typed are dropped.
    keyCode = 0;
    UnloadForm();
}

}  // namespace prices
