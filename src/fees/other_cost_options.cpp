/*
 * Runs the option panels, item grid and reference list that the cost windows share, through
 * references to the window's own controls. The click handlers switch frames, fill the rate box and
 * open or close the bracket tab; the Show methods restore a stored cost by switching the same
 * buttons and running the same handlers. ReadPanels goes the other way and gathers the controls
 * into one structure. What a choice writes depends on the role of the current row, which is worked
 * out afresh from the application state each time.
 */
#include "fees/other_cost_options.h"

#include <filesystem>
#include <string_view>
#include <vector>

#include "base/paths.h"
#include "base/text_file.h"
#include "calc/management_fee.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "fees/bracket_grid.h"
#include "fees/item_list.h"
#include "fees/other_cost_record.h"
#include "fees/other_cost_traps.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/tab_control.h"

namespace fees {

namespace {


constexpr ItemLayout kStandardItems = {{"序号", "名称", "单位", "数量", "单价", "金额(元)"}, {420, 2000, 500, 600, 700, 900}};
// Width 0 hides the unit price column: a provisional sum has only an amount, and InsertReference
// writes that to column 5 directly.
constexpr ItemLayout kProvisionalSums = {{"序号", "清单编号", "细目号", "名   称", "单价", "估计金额(元)"},
                                         {420, 800, 1000, 2000, 0, 900}};

using other_cost_traps::Silently;
using other_cost_traps::Trap;

void Renumber(ui::Grid& grid) {
    for (int r = 1; r < grid.Rows(); ++r) grid.SetText(r, 0, std::to_string(r));
}

// A row inserted or removed at the current item row; the grid keeps its rows.
void ChangeItemRows(ui::Grid& grid, void (ui::Grid::*change)(int, int)) {
    const int r = grid.Row();
    // Row 0 holds the headings and must not be moved or removed.
    if (r < 1) return;
    (grid.*change)(r, 1);
    // Brings the grid back to its fixed size: after an insertion the last row drops off with its
    // texts, after a removal a row is added at the end. The numbers in column 0 are rewritten
    // afterwards because they moved along with the rows.
    grid.SetRows(kItemGridRows);
    Renumber(grid);
}

}  // namespace

bool OtherCostOptions::ManagementRow() const {
    const core::ModPubVar& state = c_.app.State();
    return RoleOf(state.identity.ProjectKind, state.handOver.CurrentRowId) == FeeRowRole::ManagementFeeRow;
}

bool OtherCostOptions::SupervisionRow() const {
    const core::ModPubVar& state = c_.app.State();
    return RoleOf(state.identity.ProjectKind, state.handOver.CurrentRowId) == FeeRowRole::SupervisionRow;
}

void OtherCostOptions::ByRulesClicked() {
    Silently(c_.app, [&] {
        c_.rateFrame.SetVisible(true);
        c_.amountFrame.SetVisible(false);
        // On a management fee row the box holds the key written by the tender options, so it is
        // locked against typing.
        c_.rate.SetLocked(ManagementRow());
    });
}

void OtherCostOptions::EnteredAmountClicked() {
    Silently(c_.app, [&] {
        c_.rateFrame.SetVisible(false);
        c_.amountFrame.SetVisible(true);
    });
}

// Only the management fee and supervision rows get a rate written here; on other rows the rate box
// keeps its text and just the bracket tab is closed.
void OtherCostOptions::DomesticClicked() {
    Silently(c_.app, [&] {
        if (ManagementRow()) c_.rate.SetText(calc::kDomesticTenderKey);
        if (SupervisionRow()) c_.rate.SetText("1.6");
        c_.tabs.SetTabEnabled(c_.bracketTab, false);
    });
}

void OtherCostOptions::InternationalClicked() {
    Silently(c_.app, [&] {
        if (ManagementRow()) c_.rate.SetText(calc::kInternationalTenderKey);
        if (SupervisionRow()) c_.rate.SetText("3.5");
        c_.tabs.SetTabEnabled(c_.bracketTab, false);
    });
}

void OtherCostOptions::OwnTableClicked() {
    Silently(c_.app, [&] {
        if (ManagementRow()) c_.rate.SetText("888");
        // Enabled first, because the next call moves to this tab.
        c_.tabs.SetTabEnabled(c_.bracketTab, true);
        c_.tabs.SetTab(c_.bracketTab);
    });
}

// The handler is called directly, so frames, rate and tabs are brought into line even when the
// button was already on.
void OtherCostOptions::Select(ui::OptionButton& option, void (OtherCostOptions::*clicked)()) {
    option.SetValue(true);
    (this->*clicked)();
}

void OtherCostOptions::SelectByRules() { Select(c_.byRules, &OtherCostOptions::ByRulesClicked); }
void OtherCostOptions::SelectDomestic() { Select(c_.domestic, &OtherCostOptions::DomesticClicked); }
void OtherCostOptions::SelectInternational() { Select(c_.international, &OtherCostOptions::InternationalClicked); }
void OtherCostOptions::SelectOwnTable() { Select(c_.ownTable, &OtherCostOptions::OwnTableClicked); }

// The order matters: SelectDomestic writes its own rate on management fee and supervision rows, so
// the stored text has to come after it. A stored "2" on a supervision row would otherwise be shown
// as "1.6".
void OtherCostOptions::ShowByRules(const std::string& rateText) {
    SelectByRules();
    SelectDomestic();
    c_.rate.SetText(rateText);
    c_.tabs.SetTab(0);
}

// The keys mirror what the tender handlers put in the rate box, and a new choice needs its key in
// both places. A key not listed, or another role, leaves the buttons as they stand.
void OtherCostOptions::ShowTender(FeeRowRole role, double key) {
    if (role == FeeRowRole::ManagementFeeRow) {
        if (key == 1.67) {
            SelectDomestic();
        } else if (key == 0.55) {
            SelectInternational();
        } else if (key == 888) {
            SelectOwnTable();
            // The handler opens the bracket tab but does not fill it; the stored brackets are put
            // in here.
            ShowBracketTable(c_.brackets, c_.app.State().otherCosts);
        }
    } else if (role == FeeRowRole::SupervisionRow) {
        if (key == 1.6) SelectDomestic();
        else if (key == 3.5) SelectInternational();
    }
}

void OtherCostOptions::ShowItems(const std::string& record) {
    // The limit leaves out the heading row, so the last item still fits: item 0 goes to row 1, and
    // its fields 0 to 4 go to columns 1 to 5. Rows after the last item are not cleared.
    const std::vector<ItemFields> items = ItemsOfRecord(record, kItemGridRows - 1);
    for (std::size_t k = 0; k < items.size(); ++k)
        for (int c = 0; c < 5; ++c) c_.items.SetText(static_cast<int>(k) + 1, c + 1, items[k][c]);
    c_.tabs.SetTab(1);
}

void OtherCostOptions::LayOutItems(const DayWorkLayouts& dayWork, double billRowId, bool centreEveryColumn) {
    ui::Grid& grid = c_.items;
    grid.SetRows(kItemGridRows);
    grid.SetCols(6);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    // Bill rows other than 9, 12, 13 and 14 keep this standard layout.
    const ItemLayout* layout = &kStandardItems;
    if (billRowId == 9) layout = &kProvisionalSums;
    if (billRowId == 12) layout = &dayWork.labour;
    if (billRowId == 13) layout = &dayWork.materials;
    if (billRowId == 14) layout = &dayWork.machines;
    for (int c = 0; c < 6; ++c) {
        grid.SetText(0, c, layout->heads[c]);
        grid.SetColWidth(c, layout->widths[c]);
        if (centreEveryColumn) grid.SetColAlignment(c, ui::AlignCenterCenter);
        grid.SetFixedAlignment(c, ui::AlignCenterCenter);
    }
    // The headings are centred in either case; here just the number column and column 2 are
    // centred in the body as well.
    if (!centreEveryColumn) {
        grid.SetColAlignment(0, ui::AlignCenterCenter);
        grid.SetColAlignment(2, ui::AlignCenterCenter);
    }
    Renumber(grid);
}

void OtherCostOptions::InsertItemRow() { ChangeItemRows(c_.items, &ui::Grid::InsertRows); }
void OtherCostOptions::RemoveItemRow() { ChangeItemRows(c_.items, &ui::Grid::RemoveRows); }

void OtherCostOptions::MoveItemUp() {
    // The fees:: prefix is needed: inside the class the bare name finds this member, which takes
    // no arguments, and not the function that moves the texts.
    Trap(c_.app, "在上移一行时出错，请再试试。", [&] { fees::MoveItemUp(c_.items, c_.items.Row()); });
}

void OtherCostOptions::MoveItemDown() {
    Trap(c_.app, "在下移一行时出错，请再试试。", [&] { fees::MoveItemDown(c_.items, c_.items.Row()); });
}

void OtherCostOptions::ItemGridClicked() {
    Silently(c_.app, [&] {
        c_.up.SetEnabled(true);
        c_.down.SetEnabled(true);
        c_.references.SetVisible(false);
    });
}

// A result of true means that the list is now open and empty, ready for ListReferences, which only
// appends.
bool OtherCostOptions::ToggleReferences() {
    if (c_.references.Visible()) {
        c_.references.SetVisible(false);
        return false;
    }
    c_.references.SetVisible(true);
    c_.references.Clear();
    return true;
}

void OtherCostOptions::ListReferences(double rowId) {
    if (c_.app.State().identity.ProjectKind != core::BillOfQuantities) return;
    if (rowId == 12 || rowId == 13 || rowId == 14) {
        const std::filesystem::path file = c_.app.ProgramFolder().Root() / "sjwjb" / "dhsjz" / "jrgmc.dpp";
        // Without the names file the list simply stays empty; no error is raised.
        if (!std::filesystem::exists(file)) return;
        // One file serves all three day-work rows, and the number that starts a line decides its
        // row: 150 is listed for row 12, 250 for row 13 and 350 for row 14.
        for (const std::string& line : base::ReadTextLines(file))
            if (DayWorkLineFor(line, rowId)) c_.references.AddItem(line);
    } else if (rowId == 9) {
        for (const std::string& entry : ProvisionalSumEntries(c_.app.Main().VSFlexGrid1)) c_.references.AddItem(entry);
    }
}

void OtherCostOptions::BracketCellChanged(CostWindow window) {
    Silently(c_.app, [&] {
        // Worked out again for each cell, since it depends on the window, the own-table button and
        // the cell's position.
        const bool editable = BracketCellEditable(window, c_.ownTable.Value(), c_.brackets.Row(), c_.brackets.Col());
        c_.brackets.SetEditable(editable ? ui::GridEditable::KeyboardMouse : ui::GridEditable::None);
    });
}

void OtherCostOptions::ReadPanels(OtherCostPanels& p) const {
    p.tab = c_.tabs.Tab();
    p.byRules = c_.byRules.Value();
    p.enteredAmount = c_.enteredAmount.Value();
    p.rate = c_.rate.Text();
    p.amount = c_.amount.Text();
    p.listingMethod = c_.listingMethod.Text();
    p.userBrackets = c_.ownTable.Value();
    ReadBracketGrid(c_.brackets, p.brackets);
    // The rows are appended, so p must come in without items. Empty rows are passed on too, which
    // keeps entry k at grid row k + 1.
    for (int r = 1; r < c_.items.Rows(); ++r)
        p.items.push_back({c_.items.Text(r, 1), c_.items.Text(r, 2), c_.items.Text(r, 3), c_.items.Text(r, 4),
                           c_.items.Text(r, 5)});
    p.formula = c_.formula.Text();
}

void PlaceAmountFrame(ui::Frame& frame, ui::Label& label, ui::TextBox& box, ui::Rect at) {
    frame.Move(at.left, at.top, at.width, at.height);
    frame.SetCaption("输入金额");
    label.Move(120, 600, 2055, 255);
    label.SetCaption("直接输入工程费用金额＝");
    box.Move(2220, 555, 2055, 315);
}

void PlaceTenderFrame(ui::Frame& frame, ui::OptionButton& domestic, ui::OptionButton& international,
                      ui::OptionButton& ownTable, ui::Rect at) {
    frame.Move(at.left, at.top, at.width, at.height);
    frame.SetCaption("招标范围");
    const char* captions[] = {"国内招标", "国际招标", "自定义"};
    ui::OptionButton* options[] = {&domestic, &international, &ownTable};
    for (int i = 0; i < 3; ++i) {
        // The buttons start at 240, 1800 and 3360; the last one ends at 4695, so the frame has to
        // be wider than that.
        options[i]->Move(240 + i * 1560, 270, 1335, 255);
        options[i]->SetCaption(captions[i]);
    }
}

}  // namespace fees
