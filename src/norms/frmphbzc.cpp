/*
 * Shows and edits what one machine shift consists of, with a scratch grid for mixes beside it.
 * Form_Load takes the code from CurrentResource, puts the machine's composition line into
 * VSFlexGrid2 through PutLine and chooses the tab by the code's range. Picking a machine or
 * restoring refills that grid from StandardLine, and edits only refresh the total; after loading,
 * the project's entry changes in Command1_Click, which turns the grid back into a line. That
 * method and PutLine must agree on one layout: machine code, fixed cost, then pairs of resource
 * code and quantity.
 */
#include "norms/frmphbzc.h"

#include <memory>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/commands.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/split_buffers.h"
#include "ui/dialog_keys.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

namespace text = base::text;
using base::LenientNumber;

// Machine codes begin here, and code minus 400 is the index into MachineComposition: machine 657
// has entry 257.
constexpr int kFirstMachine = 400;
// 确定 writes back codes 400 to 997. Code 998 can be opened and shown like the others, but its name,
// line and price are not stored.
constexpr int kLastStoredMachine = 997;
constexpr int kLastShownMachine = 998;
// For this code Form_Load selects no tab and disables neither the mix page nor the machine page.
constexpr int kBasePriceRow = 999;
constexpr int kMixTab = 0;
constexpr int kMachineTab = 1;
constexpr int kSpareTab = 2;
constexpr int kQuantityCol = 3;  // machine grid
constexpr int kPriceCol = 4;
constexpr int kSheetQuantityCol = 4;  // mix worksheet
constexpr int kSheetPriceCol = 5;
constexpr int kLastGridRow = 9;

void Head(ui::Grid& g, int col, const char* head, ui::Twips width, ui::Alignment align) {
    g.SetText(0, col, head);
    g.SetFixedAlignment(col, ui::AlignCenterCenter);
    g.SetColAlignment(col, align);
    g.SetColWidth(col, width);
}

// The composition's fields: SplitFields20 of the line (also cut at "，").
core::SplitBuffers Split(const std::string& line) {
    // The buffers are local, so cutting a composition line leaves the shared State().split as it
    // was.
    core::SplitBuffers split;
    split.SplitText[1] = line;
    core::SplitFields20(split);
    return split;
}

}  // namespace

// Only layout and event wiring happen here; the grids get their columns and data in Form_Load,
// which runs through the Load event.
frmphbzc::frmphbzc(core::QfroadApp& app) : ui::Form("frmphbzc"), app_(app) {
    SetCaption(std::string(kCompositionCaption));
    MakeDialog();
    Move(0, 0, 5475, 4980);
    SSTab1.Move(0, 0, 5415, 4455);
    SSTab1.SetTabs(3);
    SSTab1.SetTabsPerRow(3);
    SSTab1.SetTabCaption(kMixTab, "砼砂浆配合比");
    SSTab1.SetTabCaption(kMachineTab, "机械台班组成");
    SSTab1.SetTabCaption(kSpareTab, "保留页面");
    struct Page {
        ui::Label& codeLabel;
        ui::TextBox& code;
        ui::Label& nameLabel;
        ui::TextBox& name;
        ui::Frame& line;
        ui::Grid& grid;
        ui::Label& pickLabel;
        ui::ComboBox& pick;
        const char* captions[3];
    };
    // The two pages have the same layout, so each is a set of references to its controls and one
    // loop places both.
    Page pages[2] = {
        {Label1, Text1, Label2, Text2, Line1, VSFlexGrid1, Label3, Combo1, {"砂浆或砼代号", "砂浆或砼名称", "替换配合比"}},
        {Label4, Text3, Label5, Text4, Line2, VSFlexGrid2, Label6, Combo2, {"机械台班代号", "机械台班名称", "调整机械组成"}},
    };
    for (Page& p : pages) {
        p.codeLabel.Move(120, 510, 1300, 255);
        p.codeLabel.SetCaption(p.captions[0]);
        p.code.Move(1440, 480, 3855, 270);
        // Locked because the code is the key: Command1_Click and Command2_Click read the machine
        // number back from Text3 and use it to choose the entry and the standard line.
        p.code.SetLocked(true);
        p.nameLabel.Move(120, 870, 1300, 255);
        p.nameLabel.SetCaption(p.captions[1]);
        p.name.Move(1440, 840, 3855, 270);
        p.line.Move(0, 1185, 5415, 15);
        p.grid.Move(120, 1320, 5175, 2535);
        p.pickLabel.Move(120, 4020, 1300, 255);
        p.pickLabel.SetCaption(p.captions[2]);
        p.pick.Move(1440, 4005, 3855, 300);
    }
    Command2.Move(0, 4560, 975, 375);
    Command2.SetCaption("恢复");
    Command2.SetToolTipText("恢复为默认状态");
    Label7.Move(1080, 4680, 2000, 255);
    Label7.SetAutoSize(true);
    Label7.SetCaption("合计=");
    Command1.Move(4440, 4560, 975, 375);
    Command1.SetCaption("确定");

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    VSFlexGrid1.AfterEdit = [this](int row, int col) { VSFlexGrid1_AfterEdit(row, col); };
    VSFlexGrid2.AfterRowColChange = [this](int, int, int, int) { VSFlexGrid2_AfterRowColChange(); };
    VSFlexGrid2.AfterEdit = [this](int, int) { VSFlexGrid2_AfterEdit(); };
}

void frmphbzc::Form_Load() {
    ui::trap(app_.Ui(), kCompositionLoadFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        core::ModPubVar& state = app_.State();
        const core::ResourceCatalogue& catalogue = state.catalogue;
        // 1. The mix worksheet.
        Text1.SetText("");
        Text2.SetText("");
        Combo1.Clear();
        ui::Grid& sheet = VSFlexGrid1;
        sheet.SetCols(6);
        sheet.SetRows(kLastGridRow + 1);
        sheet.SetFixedRows(1);
        sheet.SetFixedCols(1);
        Head(sheet, 0, "序号", 500, ui::AlignCenterCenter);
        Head(sheet, 1, "代号", 700, ui::AlignCenterCenter);
        Head(sheet, 2, "材料名称", 1500, ui::AlignLeftCenter);
        Head(sheet, 3, "单位", 600, ui::AlignCenterCenter);
        Head(sheet, 4, "数量", 800, ui::AlignRightCenter);
        Head(sheet, 5, "单价", 700, ui::AlignRightCenter);
        for (int r = 1; r <= kLastGridRow; ++r) sheet.SetText(r, 0, std::to_string(r));
        sheet.SetEditable(ui::GridEditable::KeyboardMouse);
        // 2. The machine grid.
        Text3.SetText("");
        Text4.SetText("");
        Combo2.Clear();
        ui::Grid& g = VSFlexGrid2;
        g.SetCols(5);
        g.SetRows(kLastGridRow + 1);
        g.SetFixedRows(1);
        g.SetFixedCols(1);
        Head(g, 0, "代号", 500, ui::AlignCenterCenter);
        Head(g, 1, "材料名称", 2000, ui::AlignLeftCenter);
        Head(g, 2, "单位", 700, ui::AlignCenterCenter);
        Head(g, 3, "数量", 800, ui::AlignRightCenter);
        Head(g, 4, "单价", 900, ui::AlignRightCenter);
        g.SetText(1, 1, "不变费用");
        g.SetText(1, 2, "元");
        // The fixed cost is an amount in yuan, entered as a quantity at price 1, so ShowTotal can
        // treat this row like the resource rows.
        g.SetText(1, kPriceCol, "1");
        // Resource i goes to row i + 2: labour, code 3, to row 2 and code 269 to row 9, the last
        // row. PutLine later finds the row by the code in column 0, so that column has to be
        // filled before a line is put in.
        for (int i = 0; i < 8; ++i) {
            const int code = kCompositionResources[i];
            g.SetText(i + 2, 0, std::to_string(code));
            g.SetText(i + 2, 1, catalogue.ResourceName(code));
            g.SetText(i + 2, 2, catalogue.ResourceUnit(code));
            g.SetText(i + 2, kPriceCol, base::LeadingZeroNumber(state.prices.BudgetPrice(code)));
        }
        // Locked until the cursor moves; VSFlexGrid2_AfterRowColChange then opens the quantity
        // column alone.
        g.SetEditable(ui::GridEditable::None);
        // 3.
        const int code = state.handOver.CurrentResource;
        if (code >= kFirstMachine && code <= kLastShownMachine) {
            Text3.SetText(std::to_string(code));
            Text4.SetText(text::Trim(catalogue.ResourceName(code)));
            // A reference into the project's own state: the assignment below fills the entry
            // itself, and it stays filled when the dialog is closed without 确定. That is why the
            // project is marked modified at this point.
            std::string& entry = state.prices.MachineComposition(code - kFirstMachine);
            if (entry.empty()) {
                const std::string standard = StandardLine(code);
                if (!standard.empty()) {
                    entry = standard;
                    state.identity.ProjectModified = 1;
                }
            }
            // The quantities are still blank here, so nothing needs clearing first. Zeros in the
            // line are shown as numbers, unlike after a restore.
            if (!text::Trim(entry).empty()) PutLine(entry, false);
            for (int m = kFirstMachine; m <= kLastShownMachine; ++m) {
                // Entries counted in yuan and codes without a name are left out of the pick list.
                // Each item starts with its code, which Combo2_Click reads back from the text.
                if (catalogue.ResourceUnit(m) == "元" || catalogue.ResourceName(m).empty()) continue;
                Combo2.AddItem(std::to_string(m) + ",  " + text::Trim(catalogue.ResourceName(m)));
            }
        }
        // 4.
        SSTab1.SetTabVisible(kSpareTab, false);
        // A machine locks out the mix page, and any other code except 999 locks out the machine
        // page. The total that follows goes by the selected tab, so the tab has to be set first.
        if (code >= kFirstMachine && code <= kLastShownMachine) {
            SSTab1.SetTab(kMachineTab);
            SSTab1.SetTabEnabled(kMixTab, false);
        } else if (code != kBasePriceRow) {
            SSTab1.SetTab(kMixTab);
            SSTab1.SetTabEnabled(kMachineTab, false);
        }
        // 5.
        if (SSTab1.Tab() == kMachineTab) ShowTotal(VSFlexGrid2, kQuantityCol, kPriceCol, true);
        else ShowTotal(VSFlexGrid1, kSheetQuantityCol, kSheetPriceCol, true);
    });
}

// Both tables are read from the start at each call, and the first line whose leading number equals
// the machine code wins. The whole line is returned, code included, so Form_Load can store it as
// an entry unchanged.
std::string frmphbzc::StandardLine(int machine) const {
    const std::filesystem::path tables[2] = {app_.ProgramFolder().NormDatabase() / "bchde" / "bcdejx.dpp",
                                             app_.ProgramFolder().NormDatabase() / "dhsjz" / "jxtb.dpp"};
    for (const std::filesystem::path& table : tables) {
        base::TextReader reader(table);
        std::string line;
        while (reader.ReadLine(line))
            if (LenientNumber(line) == machine) return line;
    }
    return "";
}

// Field 1, the machine code, is passed over; field 2 is the fixed cost and the pairs start at
// field 3. For example "401,12.5,3,2,264,30" puts 12.5 in row 1, 2 in row 2 (code 3) and 30 in row
// 3 (code 264).
void frmphbzc::PutLine(const std::string& line, bool restoring) {
    ui::Grid& g = VSFlexGrid2;
    if (restoring) {
        for (int r = 1; r <= kLastGridRow; ++r) g.SetText(r, kQuantityCol, "");
        // The quantities are already emptied, so a machine without a standard line ends with a
        // blank column instead of the previous figures.
        if (text::Trim(line).empty()) return;
    }
    const core::SplitBuffers split = Split(line);
    auto put = [&](int row, const std::string& field) {
        const double q = LenientNumber(field);
        g.SetText(row, kQuantityCol, restoring && q == 0 ? "" : base::LeadingZeroNumber(q));
    };
    put(1, split.SplitField(2));
    // At most nine pairs are read, with codes in fields 3, 5 and so on up to 19 and each quantity
    // in the field after its code.
    for (int i = 3; i + 1 <= core::SplitBuffers::kSplitFieldsLast && i < 20; i += 2) {
        const double code = LenientNumber(split.SplitField(i));
        // A code of 0 is skipped and reading goes on with the next pair, while a negative code
        // ends the list.
        if (code == 0) continue;
        if (code < 0) break;
        // A code that has no row in the grid is passed over, so its quantity enters neither the
        // total nor the line that 确定 builds.
        for (int r = 2; r <= kLastGridRow; ++r) {
            if (LenientNumber(g.Text(r, 0)) != code) continue;
            put(r, split.SplitField(i + 1));
            break;
        }
    }
}

// Blank cells count as 0. A fixed cost of 100.5 at price 1 and 2 units at 49.2 give 100.5 + 98.4 =
// 198.9.
void frmphbzc::ShowTotal(const ui::Grid& grid, int quantityCol, int priceCol, bool atOpening) {
    double sum = 0;
    for (int r = 1; r <= kLastGridRow && r < grid.Rows(); ++r)
        sum += LenientNumber(grid.Text(r, quantityCol)) * LenientNumber(grid.Text(r, priceCol));
    // The total is rounded to three decimals. The opening total has its own rounding offset and
    // number format; Form_Load passes true and the event handlers pass false.
    const double total = base::RoundHalfUp(sum, 3, atOpening ? 0.50001 : 0.500001);
    Label7.SetCaption("合计=" + (atOpening ? base::LeadingZeroNumber(total) : base::ShortNumber(total)) + "元");
}

// The second action closes the form without going through Command1_Click, so what was typed is not
// stored.
void frmphbzc::Form_KeyPress(int& keyAscii) {
    ui::OkCancelKeys(keyAscii, [this] { Command1_Click(); }, [this] { UnloadForm(); });
}

void frmphbzc::Command1_Click() {
    bool done = false;
    ui::trapSilently(app_.Ui(), [&] {
        core::ModPubVar& state = app_.State();
        core::ResourceCatalogue& catalogue = state.catalogue;
        const int code = state.handOver.CurrentResource;
        if (code >= kFirstMachine && code <= kLastStoredMachine) {
            const ui::Grid& g = VSFlexGrid2;
            const int machine = static_cast<int>(LenientNumber(Text3.Text()));
            // 1.
            const bool priced = catalogue.ResourceFlag(machine) < 0 && catalogue.BasePrice(machine) == 0;
            // The answer is fixed before the price is touched: BasePrice serves as the running sum
            // below, and testing it again for 0 would fail after the first addition. A machine
            // that already has a base price keeps it.
            if (priced) {
                catalogue.BasePrice(machine) = LenientNumber(g.Text(1, kQuantityCol));
                state.identity.ProjectModified = 1;
            }
            // 2.
            std::string name = Text4.Text();
            // Both the plain and the full-width comma separate fields when a composition line is
            // cut, so neither is allowed to remain in the stored name.
            for (const char* comma : {",", "，"}) name = text::Replace(name, comma, "");
            name = text::Trim(name);
            Text4.SetText(name);
            catalogue.ResourceName(machine) = name;
            state.identity.ProjectModified = 1;
            // 3.
            std::string line = text::Trim(Text3.Text()) + "," + base::ShortNumber(LenientNumber(g.Text(1, kQuantityCol)));
            // Rows without a quantity are left out of the line, but the fixed cost is written even
            // when blank. With only labour filled in, the result is like "401,12.5,3,2", which
            // PutLine reads back into the same rows.
            for (int r = 2; r <= kLastGridRow; ++r) {
                const double q = LenientNumber(g.Text(r, kQuantityCol));
                const int resource = static_cast<int>(LenientNumber(g.Text(r, 0)));
                if (q > 0) line += "," + text::Trim(g.Text(r, 0)) + "," + base::ShortNumber(q);
                // The sum uses the base prices of the resources, not the budget prices shown in
                // the grid, so the stored price can differ from 合计.
                if (priced) catalogue.BasePrice(machine) += q * catalogue.BasePrice(resource);
            }
            // 4-5.
            state.prices.MachineComposition(machine - kFirstMachine) = line;
            // Rounded to two decimals once, after the last addition, so the rounding of single
            // rows does not add up.
            if (priced) catalogue.BasePrice(machine) = base::RoundHalfUp(catalogue.BasePrice(machine), 2, 0.500001);
        }
        // 6.
        state.totals.ResourcesCollected = 0;
        // Set last, so a failure above keeps the dialog open. Codes outside 400 to 997 get here
        // too, with only ResourcesCollected reset.
        done = true;
    });
    if (done) UnloadForm();
}

void frmphbzc::Command2_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // The mix worksheet has no standard to go back to, so the button acts on the machine page
        // alone.
        if (SSTab1.Tab() != kMachineTab) return;
        // Only the grid goes back to the standard composition: the entry changes at 确定 alone.
        PutLine(StandardLine(static_cast<int>(LenientNumber(Text3.Text()))), true);
        // PutLine leaves Label7 alone, so the total has to be refreshed after it.
        ShowTotal(VSFlexGrid2, kQuantityCol, kPriceCol, false);
    });
}

// Text3 keeps the machine being edited. A pick only borrows the other machine's standard
// quantities, and 确定 then stores them under the code in Text3.
void frmphbzc::Combo2_Click() {
    ui::trap(app_.Ui(), kCompositionPickFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const int machine = static_cast<int>(LenientNumber(Combo2.Text()));
        PutLine(StandardLine(machine), true);
        ShowTotal(VSFlexGrid2, kQuantityCol, kPriceCol, false);
    });
}

void frmphbzc::VSFlexGrid2_AfterRowColChange() {
    ui::trapSilently(app_.Ui(), [&] {
        VSFlexGrid2.SetEditable(VSFlexGrid2.Col() == kQuantityCol ? ui::GridEditable::KeyboardMouse
                                                                  : ui::GridEditable::None);
    });
}

void frmphbzc::VSFlexGrid2_AfterEdit() {
    ui::trapSilently(app_.Ui(), [&] { ShowTotal(VSFlexGrid2, kQuantityCol, kPriceCol, false); });
}

// Runs after an edit in any column and refills name, unit and price from the code, so a price
// typed by hand is replaced by the budget price.
void frmphbzc::VSFlexGrid1_AfterEdit(int row, int /*col*/) {
    ui::trapSilently(app_.Ui(), [&] {
        const core::ModPubVar& state = app_.State();
        ui::Grid& sheet = VSFlexGrid1;
        const int code = static_cast<int>(LenientNumber(sheet.Text(row, 1)));
        // A code out of range leaves the row and the total as they are, and keeps the lookups
        // below within the catalogue.
        if (code < 0 || code > core::kLastResourceCode) return;
        sheet.SetText(row, 1, state.catalogue.ResourceDefined(code) == code ? std::to_string(code) : "0");
        sheet.SetText(row, 2, state.catalogue.ResourceName(code));
        sheet.SetText(row, 3, state.catalogue.ResourceUnit(code));
        sheet.SetText(row, kSheetPriceCol, base::LeadingZeroNumber(state.prices.BudgetPrice(code)));
        // An empty code cell also reads as 0, so clearing the code deletes the row, and a code has
        // to be entered before a quantity. Removal shortens the grid and moves the lower rows up
        // with their old numbers: after row 4 goes, the new row 4 still says 5. Hence the row
        // count and the numbering are both restored.
        if (code == 0) {
            sheet.RemoveItem(row);
            sheet.SetRows(kLastGridRow + 1);
            for (int r = 1; r <= kLastGridRow; ++r) sheet.SetText(r, 0, std::to_string(r));
        }
        ShowTotal(sheet, kSheetQuantityCol, kSheetPriceCol, false);
    });
}

void BindMachineComposition(core::QfroadApp& app) {
    app.Commands().Bind(core::Command::frmphbzc, [&app] {
        // The command owns the form and destroys it on return. The binding holds app by reference,
        // so app must outlive it.
        auto form = std::make_unique<frmphbzc>(app);
        app.Ui().ShowModal(*form, nullptr);
    });
}

}  // namespace norms
