// Tab 1 "工料机调整": the quantity grid's editability and edits, 增加 with the pick list Combo1 and
// its filter 查, 删除, 恢复, the machine composition from a double-click, and the resource list
// VSFlexGrid6 with its menu 工料机菜单. The quantity grid mirrors the result grid row by code.
#include <cmath>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "calc/evaluator/evaluator.h"
#include "core/adjust_records.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "norms/frmdetz.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

namespace text = base::text;
namespace adjust = core::adjust;
using base::LenientNumber;

// Columns of the quantity grid. The first three match the result grid's code, name and unit, so
// they are copied straight across, while the norm quantity and the adjustment sit elsewhere there.
// The two grids are tied by code, not by row number, because each is sorted on its own.
constexpr int kCodeCol = 0, kNameCol = 1, kUnitCol = 2, kNormCol = 3, kAdjustCol = 4;
// A row with this code and a norm quantity keeps its adjustment cell closed in Bg1yd, although the
// code lies within the adjustable range.
constexpr int kFixedException = 394;
// Upper end of the codes whose adjustment can be typed beside a norm quantity, and of those the
// resource list may define or hand over.
constexpr int kLastAdjustable = 1099;
// Narrower than the adjustable range: a code typed by hand above 999 is blanked, and a name or
// unit typed beside such a code is not written to the catalogue.
constexpr int kLastTypedCode = 999;

// A text that starts with "=" or "＝": the expression after it.
std::optional<std::string> Expression(const std::string& trimmed) {
    // The text must already be trimmed, since the sign is looked for at position 0. "=2*3" yields
    // "2*3". The full-width sign takes several bytes, so its length is measured from the literal
    // instead of being taken as 1.
    if (trimmed.rfind("=", 0) == 0) return trimmed.substr(1);
    if (trimmed.rfind("＝", 0) == 0) return trimmed.substr(std::string("＝").size());
    return std::nullopt;
}

// Sorts by column 0 first and uses the later columns to settle ties; the heading row stays out.
// With one data row or none there is nothing to order. A row number taken before the call may
// point to another row after it, so callers finish with a row first or look it up again by code.
void SortAll(ui::Grid& g) {
    if (g.Rows() <= 2) return;
    std::vector<ui::SortKey> keys;
    for (int c = 0; c < g.Cols(); ++c) keys.push_back({c, ui::SortOrder::GenericAscending});
    g.SortRows(1, g.Rows() - 1, keys);
}

}  // namespace

// The handlers capture this dialog by pointer, so they may run only while the dialog object lives.
void frmdetz::ConnectEditing() {
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command16.Click = [this] { Command16_Click(); };
    Command20.Click = [this] { Command20_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    // Editability belongs to the whole grid, not to a cell, so it is decided anew at every move.
    // Bg1yd has no trap of its own, hence the one here.
    VSFlexGrid1.AfterRowColChange = [this](int, int, int, int) { ui::trapSilently(app_.Ui(), [&] { Bg1yd(); }); };
    VSFlexGrid1.Click = [this] { VSFlexGrid1_Click(); };
    VSFlexGrid1.BeforeEdit = [this](int row, int col, bool&) { VSFlexGrid1_BeforeEdit(row, col); };
    VSFlexGrid1.StartEdit = [this](int row, int col, bool&) { VSFlexGrid1_StartEdit(row, col); };
    VSFlexGrid1.AfterEdit = [this](int row, int col) { VSFlexGrid1_AfterEdit(row, col); };
    VSFlexGrid1.DblClick = [this] { VSFlexGrid1_DblClick(); };
    // Three code ranges, each with two menu items: one lists the codes that carry a name, the
    // other the codes that are still free.
    const struct {
        ui::MenuItem* item;
        int first, last;
        bool named;
    } items[6] = {{&menuczrg, 1, 9, true},      {&menukqrg, 1, 9, false},    {&menuczcl, 10, 399, true},
                  {&menukqcl, 10, 399, false},  {&menuczjx, 400, 998, true}, {&menukqjx, 400, 998, false}};
    // The entry is captured by value, because the table is a local of this method and is gone by
    // the time a menu item is clicked.
    for (const auto& m : items)
        m.item->Click = [this, m] { ShowResourceList(m.first, m.last, m.named); };
    VSFlexGrid6.AfterEdit = [this](int row, int) { VSFlexGrid6_AfterEdit(row); };
    VSFlexGrid6.DblClick = [this] { VSFlexGrid6_DblClick(); };
    VSFlexGrid6.MouseUp = [this](int button, int, double, double) { VSFlexGrid6_MouseUp(button); };
    VSFlexGrid6.StartEdit = [this](int, int col, bool&) { VSFlexGrid6_StartEdit(col); };
    // Tabs 2 to 5.
    Combo2.Click = [this] { Combo2_Click(); };
    Combo3.Click = [this] { Combo3_Click(); };
    VSFlexGrid2.Click = [this] { VSFlexGrid2_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    VSFlexGrid3.AfterRowColChange = [this](int, int, int, int) { VSFlexGrid3_AfterRowColChange(); };
    VSFlexGrid3.AfterEdit = [this](int row, int) { VSFlexGrid3_AfterEdit(row); };
    Command10.Click = [this] { Command10_Click(); };
    VSFlexGrid4.AfterRowColChange = [this](int, int, int, int) { VSFlexGrid4_AfterRowColChange(); };
    VSFlexGrid4.AfterEdit = [this](int row, int col) { VSFlexGrid4_AfterEdit(row, col); };
    VSFlexGrid4.DblClick = [this] { VSFlexGrid4_DblClick(); };
    Command11.Click = [this] { Command11_Click(); };
    VSFlexGrid5.AfterRowColChange = [this](int, int, int, int) { VSFlexGrid5_AfterRowColChange(); };
    VSFlexGrid5.AfterEdit = [this](int row, int col) { VSFlexGrid5_AfterEdit(row, col); };
    VSFlexGrid5.DblClick = [this] { VSFlexGrid5_DblClick(); };
    Command17.Click = [this] { Command17_Click(); };
}

// ---- Shared helpers

calc::Evaluator& frmdetz::DialogEvaluator() {
    // Built at the first expression and kept for the dialog's life. The evaluator delivers its
    // result through the callback into EvalResultText, which is where Evaluated reads it. The
    // callback holds a reference to the application state, which must therefore outlive the
    // evaluator.
    if (!evaluator_) {
        core::ModPubVar& state = app_.State();
        evaluator_ = std::make_unique<calc::Evaluator>(
            [&state](const std::string& result) { state.buffers.EvalResultText = result; });
    }
    return *evaluator_;
}

// Gives a value for text that starts with an equals sign and comes out as a number other than
// zero, rounded to four decimals: "=2*3.5" gives 7. Plain text, an expression without a result and
// one that yields zero, such as "=5-5", all return nothing, and the caller goes on with the text
// as typed.
std::optional<double> frmdetz::Evaluated(const std::string& typed) {
    const std::optional<std::string> expression = Expression(text::Trim(typed));
    if (!expression) return std::nullopt;
    calc::Evaluator& evaluator = DialogEvaluator();
    evaluator.Evaluate(*expression, false);
    // The buffer is shared and may still hold an earlier result, so it is read only after the
    // evaluator confirms that this run assigned one.
    if (!evaluator.Assigned()) return std::nullopt;
    const double v = LenientNumber(app_.State().buffers.EvalResultText);
    if (v == 0) return std::nullopt;
    return base::RoundHalfUp(v, 4);
}

// Returns the first row with the code, or 0 for none, which is unambiguous because row 0 is the
// heading. Searching for code 0 finds a row whose code is still blank; this is how the pick
// handlers find the row 增加 has added. The row given as except is passed over.
int frmdetz::QuantityRowOf(double code, int except) const {
    for (int r = 1; r < VSFlexGrid1.Rows(); ++r)
        if (r != except && adjust::Code(VSFlexGrid1.Text(r, kCodeCol)) == code) return r;
    return 0;
}

void frmdetz::SortQuantities() { SortAll(VSFlexGrid1); }

void frmdetz::MarkModified() { app_.State().identity.ProjectModified = 1; }

// Runs the composition command for the grid's current row and tells the caller whether it ran.
// Codes from 1000 up are tested by their last three digits but handed over whole: 1405 is tested
// as 405, passes, and CurrentResource receives 1405. The test admits 401 to 997.
bool frmdetz::OpenComposition(const ui::Grid& grid) {
    const std::int16_t code = base::ToInt16(LenientNumber(grid.Text(grid.Row(), 0)));
    const int test = code >= 1000 ? code % 1000 : code;
    if (test <= 400 || test >= 998) return false;
    // Checked before the hand-over is written, so a refusal leaves CurrentResource as it was.
    if (!core::CommandTable::Available(core::Command::frmphbzc)) return false;
    // Set before the command runs; VSFlexGrid1_DblClick reads the same field afterwards to find
    // the name.
    app_.State().handOver.CurrentResource = code;
    app_.Commands().Run(core::Command::frmphbzc);
    return true;
}

// ---- The quantity grid

void frmdetz::Bg1yd() {
    ui::Grid& g = VSFlexGrid1;
    // Closed first and opened only by a rule below, so the early return on the heading row leaves
    // the grid closed.
    g.SetEditable(ui::GridEditable::None);
    const int row = g.Row();
    const int col = g.Col();
    if (row < 1) return;
    const std::int16_t code = adjust::Code(g.Text(row, kCodeCol));
    const bool normless = text::Trim(g.Text(row, kNormCol)).empty();
    // Name and unit are open on every data row. The adjustment opens for codes 1 to 1099 apart
    // from two exceptions. A row without a norm quantity also opens its code cell and its
    // adjustment whatever the code, which lets a row added by 增加 be filled by typing. The norm
    // quantity itself stays closed.
    if (col == kNameCol || col == kUnitCol ||
        (col == kAdjustCol && code >= 1 && code <= kLastAdjustable && code != kFixedException &&
         code != adjust::kBasePriceCode) ||
        (col != kNormCol && normless))
        g.SetEditable(ui::GridEditable::KeyboardMouse);
}

// Clicking the cell that is already current moves nothing, so editability is settled here as well
// as on a move. The click also puts away the resource list.
void frmdetz::VSFlexGrid1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        Bg1yd();
        if (VSFlexGrid6.Visible()) VSFlexGrid6.SetVisible(false);
    });
}

// Keeps the code as it stood before the typing. The result grid still holds that code when the
// edit ends, and VSFlexGrid1_AfterEdit needs it to find the partner row. Rows with a norm quantity
// are left out because their code cell does not open.
void frmdetz::VSFlexGrid1_BeforeEdit(int row, int col) {
    ui::trapSilently(app_.Ui(), [&] {
        if (col == kCodeCol && text::Trim(VSFlexGrid1.Text(row, kNormCol)).empty())
            EditStartCode = adjust::Code(VSFlexGrid1.Text(row, kCodeCol));
    });
}

void frmdetz::VSFlexGrid1_StartEdit(int /*row*/, int col) {
    ui::trapSilently(app_.Ui(), [&] {
        if ((col == kNameCol || col == kUnitCol) && app_.Main().InputMethodOn()) VSFlexGrid1.ToggleEditInputMethod();
    });
}

// Carries an edit over to the partner row in the result grid, and for a code, name or unit also to
// the catalogue. Row f is valid only until the quantity grid is sorted, so whatever follows the
// sort works by code.
void frmdetz::VSFlexGrid1_AfterEdit(int f, int col) {
    ui::trap(app_.Ui(), kQuantityEditFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        core::ResourceCatalogue& catalogue = app_.State().catalogue;
        ui::Grid& g = VSFlexGrid1;
        ui::Grid& results = VSFlexGrid5;
        const std::int16_t m = adjust::Code(g.Text(f, kCodeCol));
        if (col == kAdjustCol) {
            // 1-2. An expression by its value, then any text by its leading number.
            if (const std::optional<double> v = Evaluated(g.Text(f, col))) g.SetText(f, col, base::ZeroPointNumber(*v));
            // A blank cell stays blank, which means no adjustment, and is not turned into a zero.
            // An expression already replaced by its value passes through here too.
            if (!text::Trim(g.Text(f, col)).empty()) g.SetText(f, col, base::LeadingZeroNumber(LenientNumber(g.Text(f, col))));
            // 3-4.
            if (m == 0) g.SetText(f, col, "");
            // Looked up by code because the same resource may stand on different rows in the two
            // grids.
            const int r = ResultRowOf(m);
            if (r > 0) results.SetText(r, kResReplacement, g.Text(f, col));
        } else if (col == kCodeCol) {
            // 1.
            std::int16_t a = adjust::Code(g.Text(f, kCodeCol));
            // An out-of-range code is blanked and the remaining steps continue with code 0.
            if (a < 0 || a > kLastTypedCode) {
                g.SetText(f, kCodeCol, "");
                a = 0;
            }
            // 2. An undefined code becomes a supplementary resource of this run.
            if (catalogue.ResourceDefined(a) == 0) {
                // A defined resource holds its own code here, so any value other than zero means
                // defined, and FillResourcePicks will offer it. The negative flag is what later
                // lets DefineListedResource change it.
                catalogue.ResourceDefined(a) = a;
                catalogue.ResourceFlag(a) = -1;
                MarkModified();
            }
            // 3.
            if (QuantityRowOf(a, f) > 0) {
                // Row f already shows the typed code, so the search leaves it out; a hit is
                // another row with the same code. The return ends the edit before the result grid
                // is touched.
                app_.Ui().Problem(kResourceTyped);
                g.SetText(f, kCodeCol, "");
                g.SetText(f, kNameCol, "");
                return;
            }
            // 4-5.
            g.SetText(f, kNameCol, catalogue.ResourceName(a));
            g.SetText(f, kUnitCol, catalogue.ResourceUnit(a));
            // From here on f may belong to another resource and is not used again.
            SortQuantities();
            // The partner row still carries the code from before the edit. For a newly added row
            // that is 0: typing 55 finds the blank result row and makes it 55.
            const int r = ResultRowOf(EditStartCode);
            if (r > 0) {
                results.SetText(r, kResCode, std::to_string(a));
                results.SetText(r, kResName, catalogue.ResourceName(a));
                results.SetText(r, kResUnit, catalogue.ResourceUnit(a));
                results.SetText(r, kResBasePrice, base::ZeroPointNumber(catalogue.BasePrice(a)));
                // Sorted last, since r would no longer be reliable for the writes above.
                SortResults();
            }
        } else if (col == kNameCol || col == kUnitCol) {
            // Leaves the typed text in the cell but changes neither the catalogue nor the result
            // grid.
            if (m < 1 || m > kLastTypedCode) return;
            // Renames the resource in the catalogue itself, so the change reaches whatever reads
            // it there, not just this row. Both cells are stored whichever of them was edited.
            catalogue.ResourceName(m) = text::Trim(g.Text(f, kNameCol));
            catalogue.ResourceUnit(m) = text::Trim(g.Text(f, kUnitCol));
            MarkModified();
            const int r = ResultRowOf(m);
            if (r > 0) {
                results.SetText(r, kResName, catalogue.ResourceName(m));
                results.SetText(r, kResUnit, catalogue.ResourceUnit(m));
                results.SetText(r, kResBasePrice, base::ZeroPointNumber(catalogue.BasePrice(m)));
            }
        }
    });
}

void frmdetz::VSFlexGrid1_DblClick() {
    ui::trapSilently(app_.Ui(), [&] {
        if (!OpenComposition(VSFlexGrid1)) return;
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        // The name is read again once the command returns, so one changed in the meantime shows in
        // the row.
        VSFlexGrid1.SetText(VSFlexGrid1.Row(), kNameCol,
                            text::Trim(catalogue.ResourceName(app_.State().handOver.CurrentResource)));
    });
}

// ---- 增加, the pick list and its filter

void frmdetz::FillResourcePicks() {
    const core::ResourceCatalogue& catalogue = app_.State().catalogue;
    Combo1.Clear();
    // The code must stay at the front of the entry, because Combo1_Click recovers it from the
    // start of the text.
    for (int code = 1; code <= core::kLastResourceCode; ++code)
        if (catalogue.ResourceDefined(code) != 0)
            Combo1.AddItem(std::to_string(code) + ",  " + text::Trim(catalogue.ResourceName(code)));
}

// Adds a blank row to both grids at once. The two rows are partners until they receive a code, and
// later handlers find them by searching each grid for code 0.
void frmdetz::Command5_Click() {
    ui::trap(app_.Ui(), kAddResourceFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        ui::Grid& g = VSFlexGrid1;
        // 1.
        g.SetRows(g.Rows() + 1);
        const int r = g.Rows() - 1;
        // Coloured before the sort, as r may not be the new row afterwards.
        g.SetCellBackColor({r, 0, r, kAdjustCol}, kAddedResourceColour);
        SortQuantities();
        // 2.
        if (!Combo1.Visible()) {
            // The list is filled as it becomes visible; a further 增加 leaves its entries alone.
            Combo1.SetVisible(true);
            FillResourcePicks();
        }
        // 3.
        ShadeResultRow(AddResultRow());
        SortResults();
        // 4.
        Command16.SetVisible(true);
        ResourceListFiltered = false;
    });
}

void frmdetz::Combo1_Click() {
    ui::trap(app_.Ui(), kPickResourceFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        const std::int16_t a = adjust::Code(Combo1.Text());
        // Refused before anything is written, so a resource cannot enter the grid twice and the
        // blank row stays free for another pick.
        if (QuantityRowOf(a) > 0) {
            app_.Ui().Problem(kResourcePicked);
            return;
        }
        // Takes the first row without a code. With two blank rows, the first pick fills one and
        // the next pick the other; with none, the pick changes nothing in this grid.
        const int q = QuantityRowOf(0);
        if (q > 0) {
            VSFlexGrid1.SetText(q, kCodeCol, std::to_string(a));
            VSFlexGrid1.SetText(q, kNameCol, catalogue.ResourceName(a));
            VSFlexGrid1.SetText(q, kUnitCol, catalogue.ResourceUnit(a));
            SortQuantities();
        }
        // Searched separately, because the blank row's position here need not match the one in the
        // quantity grid.
        const int r = ResultRowOf(0);
        if (r > 0) {
            VSFlexGrid5.SetText(r, kResCode, std::to_string(a));
            VSFlexGrid5.SetText(r, kResName, catalogue.ResourceName(a));
            VSFlexGrid5.SetText(r, kResUnit, catalogue.ResourceUnit(a));
            VSFlexGrid5.SetText(r, kResBasePrice, base::ZeroPointNumber(catalogue.BasePrice(a)));
            SortResults();
        }
    });
}

void frmdetz::Command16_Click() {
    ui::trap(app_.Ui(), kFindResourceFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        // List1 holds the matches in between, since Combo1 is both the source of the search and
        // the target of the result.
        List1.Clear();
        // The button alternates: after a search, the next click brings back the full list instead
        // of searching again.
        if (ResourceListFiltered) {
            FillResourcePicks();
            ResourceListFiltered = false;
            return;
        }
        // The search looks anywhere in the whole entry, code included, so "12" finds code 12, code
        // 112 and any name containing 12.
        const std::string t = text::Trim(Combo1.Text());
        if (!t.empty())
            for (int i = 0; i < Combo1.ListCount(); ++i)
                if (Combo1.List(i).find(t) != std::string::npos) List1.AddItem(Combo1.List(i));  // once per entry
        // Without a match the current entries remain, so the pick list is not emptied by a failed
        // search.
        if (List1.ListCount() > 0) {
            Combo1.Clear();
            for (int i = 0; i < List1.ListCount(); ++i) Combo1.AddItem(List1.List(i));
        }
        ResourceListFiltered = true;
    });
}

// ---- 删除 and 恢复

void frmdetz::Command4_Click() {
    ui::trap(app_.Ui(), kClearQuantityFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const int row = VSFlexGrid1.Row();
        if (row < 1) return;
        // The row stays in both grids; what goes is the adjustment here and its copy in the result
        // grid.
        VSFlexGrid1.SetText(row, kAdjustCol, "");
        const int r = ResultRowOf(adjust::Code(VSFlexGrid1.Text(row, kCodeCol)));
        if (r > 0) VSFlexGrid5.SetText(r, kResReplacement, "");
    });
}

// Clears the adjustments but keeps the rows, including those added by 增加. The result grid's
// replacements are cleared last, after the option handlers have run, so nothing these put there
// remains.
void frmdetz::Command6_Click() {
    ui::trap(app_.Ui(), kRestoreQuantitiesFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        // 1-2.
        for (int r = 1; r < VSFlexGrid1.Rows(); ++r) VSFlexGrid1.SetText(r, kAdjustCol, "");
        // Emptied before the options change, so the handlers that follow already find these boxes
        // blank.
        for (ui::TextBox* box : {&Text8, &Text9, &Text10, &Text11}) box->SetText("");
        // 3. Each option that changes runs its own handler; 混凝土搅拌站集中拌和 keeps its state.
        for (ui::CheckBox* box : {&Check10, &Check1, &Check2, &Check3}) box->SetValue(ui::CheckBox::Unchecked);
        Text12.SetText("");
        Text13.SetText("");
        for (ui::CheckBox* box : {&Check11, &Check12, &Check13}) box->SetValue(ui::CheckBox::Unchecked);
        // 4.
        for (int r = 1; r < VSFlexGrid5.Rows(); ++r) VSFlexGrid5.SetText(r, kResReplacement, "");
    });
}

// ---- The resource list

void frmdetz::Command20_Click() {
    ui::trapSilently(app_.Ui(), [&] { VSFlexGrid6.SetVisible(!VSFlexGrid6.Visible()); });
}

// Lists the codes from first to last that have a name, or those without one when named is false.
// Column 5, which has no width, carries the flag that decides whether a row may be written back.
void frmdetz::ShowResourceList(int first, int last, bool named) {
    ui::trapSilently(app_.Ui(), [&] {
        const core::ModPubVar& state = app_.State();
        const core::ResourceCatalogue& catalogue = state.catalogue;
        ui::Grid& g = VSFlexGrid6;
        // Cutting down to the heading before adding a row drops the texts of the previous list.
        g.SetRows(1);
        g.SetRows(2);
        int n = 1;
        for (int code = first; code <= last; ++code) {
            // Skips a code when its name is empty and named ones are wanted, or when it has a name
            // and free ones are wanted.
            if (text::Trim(catalogue.ResourceName(code)).empty() == named) continue;
            g.SetText(n, 0, std::to_string(code));
            g.SetText(n, 1, catalogue.ResourceName(code));
            g.SetText(n, 2, catalogue.ResourceUnit(code));
            if (catalogue.BasePrice(code) != 0) g.SetText(n, 3, base::ZeroPointNumber(catalogue.BasePrice(code)));
            if (state.prices.BudgetPrice(code) != 0) g.SetText(n, 4, base::ZeroPointNumber(state.prices.BudgetPrice(code)));
            // A free code gets "-1", the sign that lets DefineListedResource accept what the user
            // types beside it.
            g.SetText(n, 5, named ? std::to_string(catalogue.ResourceFlag(code)) : "-1");
            // Keeps one empty row ready for the next hit. Three hits leave five rows, and the
            // final step cuts them to four: the heading and three codes. Without a hit the heading
            // alone remains.
            g.SetRows(n + 2);
            ++n;
        }
        g.SetRows(g.Rows() - 1);
    });
}

void frmdetz::VSFlexGrid6_MouseUp(int button) {
    ui::trapSilently(app_.Ui(), [&] {
        if (button == ui::RightButton) app_.Ui().PopupMenu(menugljcd);
    });
}

void frmdetz::VSFlexGrid6_StartEdit(int col) {
    ui::trapSilently(app_.Ui(), [&] {
        if ((col == 1 || col == 2) && app_.Main().InputMethodOn()) VSFlexGrid6.ToggleEditInputMethod();
    });
}

// Writes one list row into the catalogue and the price table. The whole row is stored whichever
// cell was edited, so the caller passes only its number.
void frmdetz::DefineListedResource(int row) {
    core::ModPubVar& state = app_.State();
    core::ResourceCatalogue& catalogue = state.catalogue;
    const ui::Grid& g = VSFlexGrid6;
    const std::int16_t code = adjust::Code(g.Text(row, 0));
    if (code < 1 || code > kLastAdjustable) return;
    // A flag of zero or more marks a resource that must not be changed from here; edits in its
    // cells stay in the list and go no further.
    if (LenientNumber(g.Text(row, 5)) >= 0) return;
    catalogue.ResourceDefined(code) = code;
    catalogue.ResourceName(code) = text::Trim(g.Text(row, 1));
    catalogue.ResourceUnit(code) = text::Trim(g.Text(row, 2));
    catalogue.BasePrice(code) = LenientNumber(g.Text(row, 3));
    catalogue.ResourceFlag(code) = adjust::Code(g.Text(row, 5));
    // The budget price lives with the prices, apart from the catalogue that holds the base price.
    state.prices.BudgetPrice(code) = LenientNumber(g.Text(row, 4));
    catalogue.ResourceUsed(code) = code;
    MarkModified();
}

void frmdetz::VSFlexGrid6_AfterEdit(int row) {
    ui::trapSilently(app_.Ui(), [&] { DefineListedResource(row); });
}

void frmdetz::VSFlexGrid6_DblClick() {
    ui::trapSilently(app_.Ui(), [&] {
        const core::ResourceCatalogue& catalogue = app_.State().catalogue;
        const int row = VSFlexGrid6.Row();
        // 1-2.
        const std::int16_t code = adjust::Code(VSFlexGrid6.Text(row, 0));
        if (code < 1 || code > kLastAdjustable) return;
        // Stored first, so the name and unit read from the catalogue below are the ones showing in
        // the list.
        if (LenientNumber(VSFlexGrid6.Text(row, 5)) < 0) DefineListedResource(row);
        const std::string name = catalogue.ResourceName(code);
        const std::string unit = catalogue.ResourceUnit(code);
        ui::Grid& g = VSFlexGrid1;
        // 3.
        if (const int held = QuantityRowOf(code); held > 0) {
            // The resource already has a row: its name and unit are brought up to date, and no
            // second row is made.
            g.SetText(held, kNameCol, name);
            g.SetText(held, kUnitCol, unit);
            app_.Ui().Problem(kResourcePicked);
            return;
        }
        // 4-5.
        int q = QuantityRowOf(0);
        // A blank row left by 增加 is used up first. If there is none, a new coloured row is added
        // to both grids, so the search for code 0 below finds a partner in either case.
        if (q == 0) {
            g.SetRows(g.Rows() + 1);
            q = g.Rows() - 1;
            g.SetCellBackColor({q, 0, q, g.Cols() - 1}, kAddedResourceColour);
            const int r = AddResultRow();
            VSFlexGrid5.SetCellBackColor({r, 0, r, VSFlexGrid5.Cols() - 1}, kAddedResourceColour);
        }
        g.SetText(q, kCodeCol, std::to_string(code));
        g.SetText(q, kNameCol, name);
        g.SetText(q, kUnitCol, unit);
        SortQuantities();
        // 6.
        const int r = ResultRowOf(0);
        if (r > 0) {
            VSFlexGrid5.SetText(r, kResCode, std::to_string(code));
            VSFlexGrid5.SetText(r, kResName, name);
            VSFlexGrid5.SetText(r, kResUnit, unit);
            VSFlexGrid5.SetText(r, kResBasePrice, base::ZeroPointNumber(catalogue.BasePrice(code)));
            SortResults();
        }
    });
}

}  // namespace norms
