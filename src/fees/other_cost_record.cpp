/*
 * Turns a snapshot of a window's panels into the setting of one fee row on the main sheet, and
 * splits a stored item list back into rows. Each save finds the row by its id, makes it current,
 * works out its role and lets the current tab decide which kind of record is written. The note is
 * settled after that, because it depends on the state the tab step left behind. Input that reads
 * as nothing leaves the earlier setting alone, except on the item tab, where an empty list clears
 * it. Brackets go to the shared project settings (otherCosts), not into the row.
 */
#include "fees/other_cost_record.h"

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace fees {

using base::LenientNumber;
using base::text::Trim;

namespace {

// The table has more slots than the bracket grid has rows (1 to 12), so slots 13 to 15 stay 0
// after a save with brackets.
constexpr int kBracketSlots = 15;
// SplitFields200 keeps fields 1 to 199.
constexpr int kRecordFields = 199;

ui::Grid& Sheet(core::QfroadApp& app) { return app.Main().VSFlexGrid1; }

// Which cell holds the row's amount: ConstructionCost in a bill, EstimateAmount elsewhere.
int AmountColumn(std::int16_t kind) { return kind == core::BillOfQuantities ? core::ConstructionCost : core::EstimateAmount; }

// A row counts as set by its state, not by its record: 8 marks a rate, an amount or a formula, 9
// an item list.
bool IsSet(const ui::Grid& sheet, int row) {
    const double state = LenientNumber(sheet.Text(row, core::AdjustState));
    return state == 8 || state == 9;
}

void Write(ui::Grid& sheet, int row, std::string_view record, std::string_view state) {
    sheet.SetText(row, core::NormDataRecord, record);
    sheet.SetText(row, core::AdjustState, state);
}

// Binds CurrentRow and CurrentRowId to the row being set, as both windows' saves do.
void MakeCurrent(core::QfroadApp& app, int row) {
    core::ModPubVar& state = app.State();
    state.identity.CurrentRow = row;
    // The id is read back from the sheet, so it is the row's own text that is narrowed to 16 bits,
    // not the caller's number.
    state.handOver.CurrentRowId = base::ToInt16(LenientNumber(Sheet(app).Text(row, core::RowId)));
}

// The text must match exactly; another choice, or none, gives basis 1.
std::string ListingBasis(std::string_view listingMethod) { return listingMethod == kLumpSumListing ? "3" : "1"; }

// Methods 1 and 2 of the method tab; the tool window writes the reserve rows here, the tree window
// on its own tab.
void SaveMethodTab(core::QfroadApp& app, int row, FeeRowRole role, CostWindow window, const OtherCostPanels& p) {
    ui::Grid& sheet = Sheet(app);
    // A rate that is empty or reads as 0 writes nothing, and the row keeps the setting it had. The
    // record takes the text as typed: rate 2.5 and 3 years on the price-rise row of the tool
    // window give "1,2.5,3".
    if (p.byRules && LenientNumber(p.rate) != 0) {
        std::string record = "1," + p.rate;
        // The window test matters: the tree window builds its three-part reserve records from its
        // own tab 2, in SaveTreeWindow.
        if (window == CostWindow::Tool && role == FeeRowRole::PriceRiseReserveRow) record += "," + p.years;
        if (window == CostWindow::Tool && role == FeeRowRole::ReserveFeeRow) record += "," + ListingBasis(p.listingMethod);
        Write(sheet, row, record, "8");
    }
    // An entered amount is final, so it goes into the amount column at once; the rate branch above
    // leaves that column as it was.
    if (p.enteredAmount && LenientNumber(p.amount) != 0) {
        Write(sheet, row, "2," + p.amount, "8");
        sheet.SetText(row, core::EstimateAmount, base::ShortNumber(LenientNumber(p.amount)));
    }
    // Runs whichever option is chosen and even when no record was written, so that switching 自定义
    // off also drops the bracket name.
    if (role == FeeRowRole::ManagementFeeRow) SaveBracketTable(app, p);
}

// The item tab: returns false when the list held no item, after emptying the row's setting.
bool SaveItemTab(core::QfroadApp& app, int row, CostWindow window, const OtherCostPanels& p) {
    ui::Grid& sheet = Sheet(app);
    double total = 0;
    // The total comes back through the second argument and is used twice: inside the record and as
    // the row's amount.
    std::string record = ItemListRecord(p.items, total);
    // A single item with a name and nothing else is no list in the tool window.
    if (window == CostWindow::Tool && total == 0 && !p.items.empty() &&
        record == "3," + p.items[0][0] + ",,,,,合计,, 0")
        record = "3";
    const int amountColumn = AmountColumn(app.State().identity.ProjectKind);
    // Record, state and amount go together, which removes an earlier setting of the row. The note
    // is left to the caller.
    if (record == "3") {
        Write(sheet, row, "", "");
        sheet.SetText(row, amountColumn, "");
        return false;
    }
    Write(sheet, row, record, "9");
    sheet.SetText(row, amountColumn, base::ShortNumber(total));
    return true;
}

}  // namespace

// A bill is ruled out first because its ids mean other rows: its row 14 holds day-work machines,
// not the management fee. The ids are 9, 11, 23 and 24 in a proposal, and 14, 16, 28 and 29 in the
// other kinds.
FeeRowRole RoleOf(std::int16_t projectKind, double rowId) {
    if (projectKind == core::BillOfQuantities) return FeeRowRole::Ordinary;
    const bool proposal = projectKind == core::ProjectProposal;
    if (rowId == (proposal ? 9 : 14)) return FeeRowRole::ManagementFeeRow;
    if (rowId == (proposal ? 11 : 16)) return FeeRowRole::SupervisionRow;
    if (rowId == PriceRiseReserveRowId(projectKind)) return FeeRowRole::PriceRiseReserveRow;
    if (rowId == ReserveFeeRowId(projectKind)) return FeeRowRole::ReserveFeeRow;
    return FeeRowRole::Ordinary;
}

std::int16_t PriceRiseReserveRowId(std::int16_t projectKind) { return projectKind == core::ProjectProposal ? 23 : 28; }
std::int16_t ReserveFeeRowId(std::int16_t projectKind) { return projectKind == core::ProjectProposal ? 24 : 29; }

// Two items a,t,2,3,6 and b,t,1,1,1 give "3,a,t,2,3,6,b,t,1,1,1,合计,, 7" and a total of 7. The
// total adds up the fifth fields as they stand; it is not worked out from the other fields.
std::string ItemListRecord(const std::vector<ItemFields>& items, double& total) {
    std::string record = "3";
    total = 0;
    for (const ItemFields& item : items) {
        // The first row without a name ends the list, so filled rows below a gap are not stored.
        if (item[0].empty()) break;
        for (const std::string& field : item) record += "," + field;
        total += LenientNumber(item[4]);
    }
    if (record != "3") record += ",合计,," + base::SpacedNumber(total);
    return record;
}

std::vector<ItemFields> ItemsOfRecord(std::string_view record, int maxRows) {
    std::vector<std::string> fields;
    std::string field;
    std::size_t i = 0;
    // The end of the text closes the last field, so a trailing comma yields one more, empty field.
    // The limit of 199 counts the method number, which leaves room for 39 whole items and three
    // fields of a fortieth.
    while (i <= record.size() && static_cast<int>(fields.size()) < kRecordFields) {
        if (i == record.size()) {
            fields.push_back(field);
            break;
        }
        if (record[i] == ',') {
            fields.push_back(field);
            field.clear();
            ++i;
        } else if (record.substr(i, 3) == "，") {
            // The full-width comma separates fields too. It takes three bytes in UTF-8, so it is
            // compared and skipped as a unit.
            fields.push_back(field);
            field.clear();
            i += 3;
        } else {
            field += record[i++];
        }
    }
    std::vector<ItemFields> items;
    // Field 0 is the method number, so items start at field 1. "3,a,m,2,3,6,合计,, 6" gives one
    // item, since field 6 holds the total mark. An item cut short keeps empty strings in its
    // remaining fields.
    for (std::size_t k = 1; k < fields.size() && static_cast<int>(items.size()) < maxRows; k += 5) {
        // The first row is always shown, even an item named 合计.
        if (!items.empty() && fields[k] == kItemTotalMark) break;
        ItemFields item;
        for (std::size_t c = 0; c < 5; ++c)
            if (k + c < fields.size()) item[c] = fields[k + c];
        items.push_back(item);
    }
    return items;
}

int SheetRowOfId(core::QfroadApp& app, double rowId) {
    const ui::Grid& sheet = Sheet(app);
    // Row 0 is the head, which is why 0 can stand for "not found". The first match wins when an id
    // occurs twice.
    for (int r = 1; r < sheet.Rows(); ++r)
        if (LenientNumber(sheet.Text(r, core::RowId)) == rowId) return r;
    return 0;
}

void SaveBracketTable(core::QfroadApp& app, const OtherCostPanels& p) {
    core::OtherCostSettings& table = app.State().otherCosts;
    if (!p.userBrackets) {
        table.BracketName.clear();
        return;
    }
    // Emptied first, because the copy below may stop early and would otherwise leave slots of the
    // previous table behind it.
    for (int k = 1; k <= kBracketSlots; ++k) table.BracketLower(k) = table.BracketUpper(k) = table.BracketRate(k) = 0;
    table.BracketName = Trim(p.brackets.name);
    for (std::size_t i = 0; i < p.brackets.rows.size() && static_cast<int>(i) < kBracketSlots; ++i) {
        const int slot = static_cast<int>(i) + 1;
        const double lower = LenientNumber(p.brackets.rows[i][0]);
        // The bound is stored before the test, so the first bracket may start at 0. With lower
        // bounds 0, 500, 0 slots 1 and 2 are filled, and slot 3 ends the copy with its upper bound
        // and rate still 0.
        table.BracketLower(slot) = lower;
        if (lower == 0 && slot > 1) break;
        table.BracketUpper(slot) = LenientNumber(p.brackets.rows[i][1]);
        table.BracketRate(slot) = LenientNumber(p.brackets.rows[i][2]);
    }
}

int SaveToolWindow(core::QfroadApp& app, double rowId, const OtherCostPanels& p) {
    const int row = SheetRowOfId(app, rowId);
    if (row == 0) return 0;
    core::ModPubVar& state = app.State();
    ui::Grid& sheet = Sheet(app);
    MakeCurrent(app, row);
    const FeeRowRole role = RoleOf(state.identity.ProjectKind, rowId);
    // Tab 3 is the bracket tab, which belongs to the method settings; the tree window has it as
    // tab 4.
    if (p.tab == 0 || p.tab == 3) SaveMethodTab(app, row, role, CostWindow::Tool, p);
    if (p.tab == 1) SaveItemTab(app, row, CostWindow::Tool, p);
    if (p.tab == 2 && !Trim(p.formula).empty()) {
        // Full-width parentheses become plain ones, so the stored formula holds a single form of
        // them.
        const std::string formula =
            base::text::Replace(base::text::Replace(Trim(p.formula), "（", "("), "）", ")");
        sheet.SetText(row, core::AdjustState, "8");
        sheet.SetText(row, core::ConstructionCost, "");
        sheet.SetText(row, core::EstimateAmount, "");
        sheet.SetText(row, core::NormDataRecord, "6," + formula);
    }
    // Read after the tab steps. A row set earlier keeps its note even if this save wrote nothing,
    // and a row just emptied loses it.
    sheet.SetText(row, core::AdjustNote, IsSet(sheet, row) ? kSetNote : "");
    sheet.SetRow(row);
    state.identity.ProjectModified = 1;
    state.handOver.OtherCostPickMode = 0;
    return row;
}

int ClearToolWindow(core::QfroadApp& app, double rowId) {
    const int row = SheetRowOfId(app, rowId);
    if (row == 0) return 0;
    ui::Grid& sheet = Sheet(app);
    MakeCurrent(app, row);
    // Both amount columns are emptied whatever the project kind, so no kind test is needed here.
    for (int col : {core::NormDataRecord, core::AdjustState, core::ConstructionCost, core::UnitPrice,
                    core::EstimateAmount, core::AdjustNote})
        sheet.SetText(row, col, "");
    sheet.SetRow(row);
    app.State().identity.ProjectModified = 1;
    app.State().handOver.OtherCostPickMode = 0;
    return row;
}

// The ids are whole numbers held in a double, so exact comparison works. An unlisted kind refuses
// nothing.
bool TreeRefusesNode(std::int16_t projectKind, double id) {
    auto among = [id](std::initializer_list<double> ids) {
        for (double v : ids)
            if (v == id) return true;
        return false;
    };
    switch (projectKind) {
        case 1:
        case 2: return among({5, 6, 11, 13, 26, 27, 30, 32});
        case 5: return among({5, 9, 10, 13, 26, 27, 30, 31});
        case 6: return among({3, 5, 8, 21, 22, 26, 27});
        case 3: return among({0, 11});
        default: return false;
    }
}

int SaveTreeWindow(core::QfroadApp& app, double id, const OtherCostPanels& p) {
    core::ModPubVar& state = app.State();
    if (TreeRefusesNode(state.identity.ProjectKind, id)) return 0;
    const int row = SheetRowOfId(app, id);
    if (row == 0) return 0;
    ui::Grid& sheet = Sheet(app);
    MakeCurrent(app, row);
    const FeeRowRole role = RoleOf(state.identity.ProjectKind, LenientNumber(sheet.Text(row, core::RowId)));
    if (p.tab == 0 || p.tab == 4) SaveMethodTab(app, row, role, CostWindow::Tree, p);
    // The note is removed here because the step further down only ever sets it.
    if (p.tab == 1 && !SaveItemTab(app, row, CostWindow::Tree, p)) sheet.SetText(row, core::AdjustNote, "");
    const bool reserveRow = role == FeeRowRole::PriceRiseReserveRow || role == FeeRowRole::ReserveFeeRow;
    if (reserveRow && p.tab == 2) {
        // Unlike the method tab, this tab does not test for 0 or empty boxes, so the record is
        // written with whatever they hold. A growth of 5 and 3 years give "1,5,3".
        if (p.reserveByRules) {
            const std::string record = role == FeeRowRole::PriceRiseReserveRow
                                           ? "1," + p.reserveGrowth + "," + p.reserveYears
                                           : "1," + p.reserveRate + "," + ListingBasis(p.listingMethod);
            Write(sheet, row, record, "8");
        }
        if (p.reserveEntered) {
            Write(sheet, row, "2," + p.reserveAmount, "8");
            sheet.SetText(row, core::EstimateAmount, base::ShortNumber(LenientNumber(p.reserveAmount)));
        }
    }
    // The formula itself is stored untrimmed; trimming only decides whether there is one.
    if (p.tab == 3 && !Trim(p.formula).empty()) {
        sheet.SetText(row, core::NormDataRecord, "6," + p.formula);
        sheet.SetText(row, core::EstimateAmount, "");
        sheet.SetText(row, core::AdjustState, "8");
    }
    if (IsSet(sheet, row)) sheet.SetText(row, core::AdjustNote, kSetNote);
    state.identity.ProjectModified = 1;
    return row;
}

int ClearTreeWindow(core::QfroadApp& app, double id) {
    // Key 0 is the root of a bill, which stands for no row: it must not clear a row without a RowId.
    const int row = id == 0 ? 0 : SheetRowOfId(app, id);
    if (row == 0) return 0;
    ui::Grid& sheet = Sheet(app);
    MakeCurrent(app, row);
    sheet.SetText(row, core::NormDataRecord, "");
    sheet.SetText(row, core::AdjustState, "");
    // Clears the one amount column this project kind uses; the other amount column and the unit
    // price stay.
    sheet.SetText(row, AmountColumn(app.State().identity.ProjectKind), "");
    sheet.SetText(row, core::AdjustNote, "");
    app.State().identity.ProjectModified = 1;
    return row;
}

}  // namespace fees
