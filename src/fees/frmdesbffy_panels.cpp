// The panels of the cost window of parts 2 and 3: what a click on a node shows (subjdtree: the tab
// of the row, its default texts and its stored record), the option buttons, the tab hint, the pick
// lists and the two grids.
#include <string_view>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "calc/management_fee.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "fees/bracket_grid.h"
#include "fees/frmdesbffy.h"
#include "fees/item_list.h"
#include "fees/other_cost_record.h"
#include "fees/other_cost_traps.h"
#include "ui/trap.h"
#include "ui/types.h"
#include "ui/ui_services.h"

namespace fees {

using base::LenientNumber;
using base::text::Trim;

namespace {

// These indexes must agree with the order of the tab captions in the constructor of the window.
constexpr int kReserveTab = 2;
constexpr int kFormulaTab = 3;
constexpr int kBracketTab = 4;
constexpr int kExplanationTab = 5;
constexpr const char* kRefused = "：不能设置费用。";

// The day-work layouts of the item grid.
constexpr DayWorkLayouts kDayWork = {
    {{"细目号", "名称", "单位", "估计数量(小时)", "单价(元/小时)", "合价(元)"}, {600, 1420, 0, 1100, 1080, 940}},
    {{"细目号", "名称", "单位", "估计数量", "单价(元)", "合价(元)"}, {600, 1800, 500, 600, 700, 940}},
    {{"细目号", "名称", "单位", "估计数量(小时)", "租价(元/小时)", "合价(元)"}, {600, 1420, 0, 1100, 1080, 940}},
};

// Which tab a node's row opens on, by project kind and RowId.
enum class TabChoice { Items, Method, Reserve, Refused };

// Compares doubles exactly, which works because the ids passed in are whole numbers that have gone
// through ToInt16.
bool Among(double id, std::initializer_list<double> ids) {
    for (double v : ids)
        if (v == id) return true;
    return false;
}
bool Between(double id, double low, double high) { return id >= low && id <= high; }

// Decides by project kind and RowId which tab a row opens on; an id that is not listed is refused.
// The same id can mean different rows: 9 opens the items in kinds 1 and 2 but is refused in kind
// 5. A new row needs its id here, or its node only shows the refusal text.
TabChoice ChoiceOf(std::int16_t kind, double id) {
    switch (kind) {
        case 1:
        case 2:
            if (Among(id, {7, 8, 9, 10, 12, 31}) || Between(id, 19, 25)) return TabChoice::Items;
            if (Between(id, 14, 18)) return TabChoice::Method;
            if (Among(id, {28, 29})) return TabChoice::Reserve;
            return TabChoice::Refused;
        case 5:
            if (Among(id, {6, 7, 8, 11, 12}) || Between(id, 19, 25)) return TabChoice::Items;
            if (Between(id, 14, 18)) return TabChoice::Method;
            if (Among(id, {28, 29})) return TabChoice::Reserve;
            return TabChoice::Refused;
        case core::ProjectProposal:
            if (Among(id, {4, 6, 7, 25}) || Between(id, 14, 20)) return TabChoice::Items;
            if (Between(id, 9, 13)) return TabChoice::Method;
            if (Among(id, {23, 24})) return TabChoice::Reserve;
            return TabChoice::Refused;
        // 0 is the root of the bill and 11 a row without a fee of its own. The remaining ids that
        // BuildTree takes, 9 and 12 to 14, all open the item grid.
        case core::BillOfQuantities: return Among(id, {0, 11}) ? TabChoice::Refused : TabChoice::Items;
        default: return TabChoice::Refused;
    }
}

// The listing methods of the reserve fee by kind, and the one shown. Choosing one changes no rate
// here: the rate box of the reserve tab is typed.
std::vector<const char*> ListingMethodsOf(std::int16_t kind) {
    if (kind == 1 || kind == 2) return {"设计概算5%", "修正概算4%", "施工图预算3%", "施工图预算加包干3%"};
    if (kind == 5) return {"施工图预算9%"};
    if (kind == core::ProjectProposal) return {"施工图预算11%"};
    return {};
}
// Each text returned must match an entry of ListingMethodsOf for the same kind, and its percentage
// must match the rate that SetUpReserveTab writes. A kind without a list gets an empty text.
const char* ListingMethodShown(std::int16_t kind) {
    if (kind == 1 || kind == 2) return "施工图预算3%";
    if (kind == 5) return "施工图预算9%";
    if (kind == core::ProjectProposal) return "施工图预算11%";
    return "";
}

using other_cost_traps::Silently;
using other_cost_traps::Trap;

// Calls the handler itself after setting the option, so that the frames are switched even when the
// option already had the value.
void Select(ui::OptionButton& option, void (frmdesbffy::*effect)(), frmdesbffy& form) {
    option.SetValue(true);
    (form.*effect)();
}

}  // namespace

// The node passed in is not used: subjdtree works on the tree's own selection. The error message
// here covers only the three lines in the trap, as subjdtree runs before it under its own
// handling.
void frmdesbffy::TreeView1_NodeClick(ui::TreeNode&) {
    subjdtree();
    ui::trap(app_.Ui(), kNodeClickFailed, [&] {
        // The move buttons and the reference list belong to the item grid of the node just left,
        // so they are reset at each click.
        Command4.SetEnabled(false);
        Command5.SetEnabled(false);
        List1.SetVisible(false);
    });
}

// Rebuilds all the panels for the selected node in a fixed order: clear, enable the tabs, write
// the defaults, then read the stored record over them. A step moved behind ReadBack would
// overwrite what the record has just shown. On the way it sets CurrentRowId and CurrentRow in the
// shared state.
void frmdesbffy::subjdtree() {
    Silently(app_, [&] {
        core::ModPubVar& state = app_.State();
        const std::int16_t kind = state.identity.ProjectKind;
        const ui::TreeNode* node = TreeView1.SelectedItem();
        if (node == nullptr) return;
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        // 1.
        const double id = base::ToInt16(LenientNumber(node->Key()));
        // Has to be set early, because LayOutItems, SetUpReserveTab and ReadBack take the row from
        // this shared value and not from a parameter.
        state.handOver.CurrentRowId = static_cast<std::int16_t>(id);
        SetCaption(std::string(kind == core::BillOfQuantities ? "专项暂定金额、计日工    " : "第二、三部分费用    ") + Trim(node->Text()));
        // 2.
        Text1.SetText("");
        Text2.SetText("");
        Frame4.SetVisible(false);
        VSFlexGrid1.Clear();
        LayOutItems(false);
        Label14.SetCaption("");
        // 3. The root of a bill (key 0) stands for no row.
        const int row = id == 0 ? 0 : SheetRowOfId(app_, id);
        std::string record;
        bool hasRecord = false;
        if (row != 0) {
            // Set only when the row was found. For the root of a bill the state keeps the row of
            // the node before.
            state.identity.CurrentRow = row;
            const double adjust = LenientNumber(sheet.Text(row, core::AdjustState));
            record = Trim(sheet.Text(row, core::NormDataRecord));
            // A record of a method the panels cannot show is no record for the tab choice, so that
            // such a row opens on its default tab rather than on whatever tab was current.
            const double method = LenientNumber(record);
            hasRecord = adjust >= 8 && adjust <= 10 && (method == 1 || method == 2 || method == 3 || method == 6);
        }
        // 4.
        for (int t = 0; t < 4; ++t) SSTab1.SetTabEnabled(t, true);
        SSTab1.SetTabEnabled(kBracketTab, false);
        // Hidden for every row at this point; WriteDefaultRate shows it again for the
        // management-fee row alone.
        SSTab1.SetTabVisible(kBracketTab, false);
        SSTab1.SetTabEnabled(kExplanationTab, true);
        Option7.SetVisible(false);
        // 5.
        if (kind != core::BillOfQuantities) {
            WriteFormulaLine(id);
            ChooseTab(id, hasRecord);
            // The default rate goes in before the record is read, so a stored rate replaces it.
            WriteDefaultRate(id);
        }
        // 6.
        if (record.empty()) {
            options_.SelectByRules();
            options_.SelectDomestic();
        }
        // 7.
        if (kind == core::BillOfQuantities) {
            ChooseTab(id, hasRecord);
            // Lays the grid out again, now for the row itself. It was cleared above with the
            // general layout, and a day-work row needs its own headings and widths.
            LayOutItems(true);
        }
        // 8.
        Combo1.Clear();
        for (const char* item : ListingMethodsOf(kind)) Combo1.AddItem(item);
        Combo1.SetText(ListingMethodShown(kind));
        // 9.
        SetUpReserveTab();
        // 10.
        Select(Option6, &frmdesbffy::Option6_Click, *this);
        // 11.
        if (!record.empty()) {
            // Comes after all the defaults, so that the stored values win over them.
            ReadBack(record);
            // Written after ReadBack, since a change of tab there can run SSTab1_Click, which puts
            // its own hint into the same label.
            Label3.SetCaption("其他费用已设置");
        } else {
            Label3.SetCaption("其他费用未设置");
        }
        // On the management-fee row the rate box holds a key into a rate table, not a rate, so it
        // is locked as long as the fee is calculated by the rules.
        Text1.SetLocked(options_.ManagementRow() && Option1.Value());
    });
}

void frmdesbffy::LayOutItems(bool ofTheRow) {
    // Row id 0 asks for the layout without a particular row; otherwise the id of the current row
    // picks among the day-work layouts.
    options_.LayOutItems(kDayWork, ofTheRow ? app_.State().handOver.CurrentRowId : 0, true);
}

// Takes away the tabs the row may not use and selects the one it opens on. It only disables, so
// the caller must have enabled them all before.
void frmdesbffy::ChooseTab(double id, bool hasRecord) {
    const std::int16_t kind = app_.State().identity.ProjectKind;
    auto disable = [&](std::initializer_list<int> tabs) {
        for (int t : tabs) SSTab1.SetTabEnabled(t, false);
    };
    switch (ChoiceOf(kind, id)) {
        case TabChoice::Items:
            if (kind == core::BillOfQuantities) {
                disable({0, 2, 3, 4});
                SSTab1.SetTab(1);
            } else {
                disable({kReserveTab});
                // A row with a record leaves the choice of the tab to ReadBack. In kind 1, row 7
                // opens on the item grid when it has no record, while a stored formula takes it to
                // the formula tab.
                if (!hasRecord) SSTab1.SetTab(1);
            }
            break;
        case TabChoice::Method:
            disable({kReserveTab});
            SSTab1.SetTab(0);
            break;
        case TabChoice::Reserve:
            disable({0});
            SSTab1.SetTab(kReserveTab);
            break;
        case TabChoice::Refused:
            disable({0, 1, 2, 3, 4});
            SSTab1.SetTab(kExplanationTab);
            // Needs a selected node. subjdtree, the only caller, has already returned when there
            // is none.
            Label14.SetCaption(TreeView1.SelectedItem()->Text() + kRefused);
            break;
    }
}

void frmdesbffy::WriteFormulaLine(double id) {
    const std::int16_t kind = app_.State().identity.ProjectKind;
    const std::string text = TreeView1.SelectedItem()->Text();
    // This local name hides the namespace base for the rest of the function. While it stays null,
    // as for the proposal rows not listed below, Label1 keeps its text.
    const char* base = nullptr;
    if (kind != core::ProjectProposal || Between(id, 9, 13)) base = kNormInstallationBase;
    else if (Among(id, {4, 7, 14, 15, 16})) base = kPartOneBase;
    if (base != nullptr) Label1.SetCaption(text + "＝" + base + "×" + "[费率]");
}

void frmdesbffy::WriteDefaultRate(double id) {
    const core::ModPubVar& state = app_.State();
    const std::int16_t kind = state.identity.ProjectKind;
    const bool proposal = kind == core::ProjectProposal;
    // Lets one set of ids serve both numberings: the row tested as 15 is row 15 in kind 1 and row
    // 10 in a project proposal.
    const double offset = proposal ? 5 : 0;  // the management items are 9 to 13 in kind 6
    switch (RoleOf(kind, id)) {
        case FeeRowRole::ManagementFeeRow:
            // Writes the key of the domestic tender column instead of a percentage. The return
            // below keeps the fixed rates from being tried on this row.
            Text1.SetText(calc::kDomesticTenderKey);
            Frame4.SetVisible(true);
            Option7.SetVisible(true);
            SSTab1.SetTabVisible(kBracketTab, true);
            return;
        case FeeRowRole::SupervisionRow:
            Text1.SetText("1.6");
            Frame4.SetVisible(true);
            return;
        default: break;
    }
    // At most one of the three tests can match. In a proposal they stand for rows 10, 12 and 13,
    // in the other kinds for 15, 17 and 18.
    if (id == 15 - offset) Text1.SetText("0.15");
    if (id == 17 - offset) Text1.SetText("0.17");
    if (id == 18 - offset) Text1.SetText("0.05");
    if (proposal) {
        // Pairs of RowId and index into the proposal rates: row 4 reads element 3 and row 14
        // element 7.
        const std::pair<double, int> rates[] = {{4, 3}, {7, 6}, {14, 7}, {15, 8}, {16, 9}};
        for (auto [rowId, element] : rates) {
            if (id != rowId) continue;
            const double rate = state.rates.ProposalRates(element);
            // A rate of 0 leaves the box empty instead of showing a 0.
            Text1.SetText(rate != 0 ? base::ShortNumber(rate) : std::string());
        }
    }
}

// Shows the frame that fits the kind of reserve row and writes its default. For any other row
// nothing changes. The name in the formula line comes from the sheet row in CurrentRow, so
// subjdtree must have set that first.
void frmdesbffy::SetUpReserveTab() {
    const core::ModPubVar& state = app_.State();
    const std::int16_t kind = state.identity.ProjectKind;
    const FeeRowRole role = RoleOf(kind, state.handOver.CurrentRowId);
    const std::string name = app_.Main().VSFlexGrid1.Text(state.identity.CurrentRow, core::RowName);
    if (role == FeeRowRole::PriceRiseReserveRow) {
        Frame8.SetVisible(true);
        Frame6.SetVisible(false);
        Frame7.SetVisible(false);
        Text5.SetText("5");
        Label9.SetCaption(name + "＝" + kPriceRiseBase);
    } else if (role == FeeRowRole::ReserveFeeRow) {
        Frame6.SetVisible(true);
        Frame7.SetVisible(false);
        Frame8.SetVisible(false);
        // The same percentages as in the texts of ListingMethodShown: 9 for kind 5, 11 for a
        // proposal, 3 otherwise.
        Text3.SetText(kind == 5 ? "9" : kind == core::ProjectProposal ? "11" : "3");
        Label7.SetCaption(name + "＝" + kReserveBase + "×" + "[费率]");
    }
}

// Puts a stored record back into the panels. Its first field is the method: 1 by rules, 2 an
// entered amount, 3 item rows, 6 a formula. Any other method changes no panel, and the defaults
// stay.
void frmdesbffy::ReadBack(const std::string& record) {
    core::ModPubVar& state = app_.State();
    // The splitter works on shared state: the text goes into slot 1 and its fields are then read
    // by number from 1. Another split in between would replace them, so they must be used before
    // that.
    state.split.SplitText[1] = record;
    core::SplitFields200(state.split, app_.Ui());
    auto field = [&](int n) { return state.split.SplitField(n); };
    // Sends the field through a number and back, so the box shows the short form of the value and
    // not the stored text.
    auto numberText = [&](int n) { return base::ShortNumber(LenientNumber(field(n))); };
    const double method = LenientNumber(field(1));
    const FeeRowRole role = RoleOf(state.identity.ProjectKind, state.handOver.CurrentRowId);
    const bool reserveRow = role == FeeRowRole::PriceRiseReserveRow || role == FeeRowRole::ReserveFeeRow;
    if (method == 1) {
        options_.ShowByRules(field(2));
        if (role == FeeRowRole::ManagementFeeRow || role == FeeRowRole::SupervisionRow) {
            options_.ShowTender(role, LenientNumber(field(2)));
        } else if (role == FeeRowRole::PriceRiseReserveRow) {
            Text5.SetText(numberText(2));
            Text6.SetText(numberText(3));
            Select(Option6, &frmdesbffy::Option6_Click, *this);
            SSTab1.SetTab(kReserveTab);
        } else if (role == FeeRowRole::ReserveFeeRow) {
            Text3.SetText(numberText(2));
            Combo1.SetText("");
            // Only a third field of 3 names a listing to show again. With any other value the box
            // stays empty, although a default was chosen before.
            if (LenientNumber(field(3)) == 3) Combo1.SetText(std::string(kLumpSumListing));
            Select(Option6, &frmdesbffy::Option6_Click, *this);
            SSTab1.SetTab(kReserveTab);
        }
    } else if (method == 2) {
        // An entered amount has two places: the reserve rows show it in Text4 on the reserve tab,
        // all the others in Text2 on the first tab.
        if (reserveRow) {
            Select(Option5, &frmdesbffy::Option5_Click, *this);
            Text4.SetText(numberText(2));
            SSTab1.SetTab(kReserveTab);
        } else {
            Select(Option2, &frmdesbffy::Option2_Click, *this);
            Text2.SetText(numberText(2));
            SSTab1.SetTab(0);
        }
    } else if (method == 3) {
        options_.ShowItems(record);
    } else if (method == 6) {
        // Takes the record from its third character on, past the one-digit method and the
        // character after it. The split fields are not used, so a formula that contains the
        // separator stays in one piece.
        Text7.SetText(Trim(base::text::Mid(record, 3)));
        SSTab1.SetTab(kFormulaTab);
    }
}

void frmdesbffy::SSTab1_Click() {
    Silently(app_, [&] {
        const int tab = SSTab1.Tab();
        if (tab == kBracketTab) Label3.SetCaption("大小值可自行输入");
        else Label3.SetCaption("本费用按" + SSTab1.TabCaption(tab) + "设置");
    });
}

void frmdesbffy::Option1_Click() { options_.ByRulesClicked(); }

void frmdesbffy::Option2_Click() {
    options_.EnteredAmountClicked();
    // Unlike the tool window, the tree window frees the rate box the management-fee row locks.
    Text1.SetLocked(false);
}

void frmdesbffy::Option3_Click() { options_.DomesticClicked(); }
void frmdesbffy::Option4_Click() { options_.InternationalClicked(); }
void frmdesbffy::Option7_Click() { options_.OwnTableClicked(); }

// Shows the box for an entered amount, which replaces both the rate frame and the growth frame
// whatever the reserve row is.
void frmdesbffy::Option5_Click() {
    Silently(app_, [&] {
        Frame6.SetVisible(false);
        Frame8.SetVisible(false);
        Frame7.SetVisible(true);
    });
}

void frmdesbffy::Option6_Click() {
    Silently(app_, [&] {
        Frame7.SetVisible(false);
        // The role comes from the selected node, as one option serves two frames: growth and years
        // for the price-rise reserve, the rate for the reserve fee. On another row only the amount
        // frame is hidden.
        const FeeRowRole role = RoleOf(app_.State().identity.ProjectKind, SelectedId());
        if (role == FeeRowRole::PriceRiseReserveRow) {
            Frame6.SetVisible(false);
            Frame8.SetVisible(true);
        } else if (role == FeeRowRole::ReserveFeeRow) {
            Frame6.SetVisible(true);
            Frame8.SetVisible(false);
        }
    });
}

void frmdesbffy::Combo2_Click() {
    Silently(app_, [&] { ChooseBracketName(VSFlexGrid2, Combo2.Text(), options_.ManagementRow()); });
}

void frmdesbffy::Command4_Click() { options_.MoveItemUp(); }
void frmdesbffy::Command5_Click() { options_.MoveItemDown(); }

void frmdesbffy::Command6_Click() {
    Silently(app_, [&] {
        // The list is filled only when ToggleReferences returns true, each time for the node
        // selected at that moment.
        if (options_.ToggleReferences()) options_.ListReferences(SelectedId());
    });
}

void frmdesbffy::PickReference() {
    core::ModPubVar& state = app_.State();
    const ui::Grid& sheet = app_.Main().VSFlexGrid1;
    // Takes the id from the current sheet row again, so the layout and the inserted text follow
    // that row.
    state.handOver.CurrentRowId = base::ToInt16(LenientNumber(sheet.Text(state.identity.CurrentRow, core::RowId)));
    if (List1.ListIndex() < 0) return;
    const double id = state.handOver.CurrentRowId;
    // Only the day-work rows 9 and 12 to 14 have references to insert; on any other row the choice
    // is ignored.
    if (id != 9 && (id < 12 || id > 14)) return;
    InsertReference(VSFlexGrid1, CostWindow::Tree, id, List1.List(List1.ListIndex()));
}

void frmdesbffy::List1_DblClick() {
    Silently(app_, [&] { PickReference(); });
}

void frmdesbffy::List1_MouseUp(int button) {
    // A right click picks the entry just as a double click does, but an error shows a message
    // here.
    if (button != ui::RightButton) return;
    Trap(app_, "在右键选定计日工时出错，请再试试。", [&] { PickReference(); });
}

void frmdesbffy::List2_DblClick() {
    Trap(app_, "在选择列表框变量时出错，请再试试。", [&] {
        const std::string item = List2.ListIndex() >= 0 ? List2.List(List2.ListIndex()) : std::string();
        const std::string text = Text7.Text();
        const int start = Text7.SelStart();
        // Puts the first four characters of the entry, trimmed, in place of the selected text. Mid
        // counts from 1: with "1+2", the 2 selected (start 2, length 1) and an entry beginning
        // "ABCD", the left part is "1+", the rest from position 4 is empty, and the result is
        // "1+ABCD".
        const std::string joined = base::text::Left(text, start) + Trim(base::text::Left(item, 4)) +
                                   base::text::Mid(text, start + Text7.SelLength() + 1);
        Text7.SetText(joined);
        // Setting the text does not keep the place of the caret, so it is put at the end for
        // further typing.
        Text7.SetSelStart(base::text::Len(joined));
    });
}

void frmdesbffy::VSFlexGrid1_AfterEdit(int row, int col) {
    Silently(app_, [&] {
        if (VSFlexGrid1.Row() >= 1) TreeItemAmount(VSFlexGrid1, VSFlexGrid1.Row());
        // Stores the edited cell without commas and outer blanks, so that "1,200" becomes "1200".
        VSFlexGrid1.SetText(row, col, Trim(WithoutCommas(VSFlexGrid1.Text(row, col))));
    });
}

void frmdesbffy::VSFlexGrid1_RowColChange() {
    Silently(app_, [&] {
        // Row 0 holds the headings, and without a current row there is nothing to calculate.
        if (VSFlexGrid1.Row() >= 1) TreeItemAmount(VSFlexGrid1, VSFlexGrid1.Row());
    });
}

void frmdesbffy::VSFlexGrid1_Click() { options_.ItemGridClicked(); }

void frmdesbffy::VSFlexGrid1_DblClick() {
    // The row with the focus goes, not the one under the mouse; the grid keeps 29 item rows.
    Silently(app_, [&] { options_.RemoveItemRow(); });
}

void frmdesbffy::VSFlexGrid1_MouseUp(int button) {
    // A right click removes the focused row exactly as a double click does, without a question.
    if (button == ui::RightButton) VSFlexGrid1_DblClick();
}

void frmdesbffy::VSFlexGrid1_StartEdit() {
    Silently(app_, [&] {
        // Follows the setting of the main window: the input method of the cell editor is switched
        // only while it is on there.
        if (app_.Main().InputMethodOn()) VSFlexGrid1.ToggleEditInputMethod();
    });
}

// The bracket code is shared, and the argument tells it that the call comes from the tree window.
void frmdesbffy::VSFlexGrid2_RowColChange() { options_.BracketCellChanged(CostWindow::Tree); }

}  // namespace fees
