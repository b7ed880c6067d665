/*
 * Sets the rates of one fee column at a time for the standard work classes and sends them to the
 * fee-rate window, frmfljs. A tab chooses the column, and TabStrip1_Click shows the controls that
 * suit it and loads the present rates into the small grid. Option lists, a factor, a deduction or
 * a haul distance then change that grid, and each of these paths ends in Command3_Click, which
 * copies it back and runs subflbgjs. Row r means the same class in both grids, so their row order
 * must agree. The column last chosen for editing is kept in kco.
 */
#include "fees/frmszfl.h"

#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "calc/row_costing.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "fees/distance_bracket_rule.h"
#include "fees/fee_columns.h"
#include "fees/fee_windows.h"
#include "fees/frmfljs.h"
#include "fees/mileage_frame.h"
#include "fees/frmsuom.h"
#include "fees/rate_model.h"
#include "fees/standard_rate_table.h"
#include "ui/trap.h"

namespace fees {

namespace {

// The position in this table is the tab's index, so the order here fixes both the order of the
// tabs and the column SetRateTabOf returns. The number of entries must agree with
// kSetRateTabCount.
constexpr SetRateTab kTabs[kSetRateTabCount] = {
    {"冬季", "冬季施工增加费", WinterWork},
    {"雨季", "雨季施工增加费", RainyWork},
    {"夜间", "夜间施工增加费", NightWork},
    {"高原", "高原地区施工增加费", HighlandWork},
    {"沿海", "沿海地区工程施工增加费", CoastalArea},
    {"行车", "行车干扰工程施工增加费", TrafficInterference},
    {"辅助", "施工辅助费", AuxiliaryWork},
    {"其他直接费", "其他直接费合计", OtherDirect},
    {"临设", "临时设施费", TemporaryFacilities},
    {"现场", "现场管理费", SiteManagement},
    {"主副食", "主副食运费补贴", FoodTransport},
    {"探亲", "职工探亲路费", HomeLeave},
    {"取暖", "职工取暖补贴", Heating},
    {"转移", "工地转移费", SiteTransfer},
    {"现场综合", "现场经费合计", SiteCosts},
    {"企管", "企业管理费", EnterpriseManagement},
    {"财务", "财务费用", Financing},
    {"间接费", "间接费合计", Indirect},
};

constexpr ui::Colour kFrozenColour = ui::Rgb(192, 255, 192);
constexpr const char* kOptionsLabel = "部颁选项:";

// These two columns get their rates from a haul distance typed in Text5 instead of an option list.
bool IsDistance(int column) { return column == FoodTransport || column == SiteTransfer; }

// Meant for composite columns only: whatever isn't one of the two named cases gets the name of the
// indirect-cost sum.
const char* SumName(int column) {
    switch (column) {
    case OtherDirect: return "其他直接费综合费率";
    case SiteCosts: return "现场经费综合费率";
    default: return "间接费综合费率";
    }
}

// A box used as a label: read-only, without a border, in the form's colour.
void MakeLabelBox(ui::TextBox& box, const char* text) {
    box.SetText(text);
    box.SetLocked(true);
    box.SetBorder(ui::BorderKind::None);
    box.SetBackColor(ui::colour::ButtonFace);
    box.SetTabStop(false);
}

}  // namespace

// A position outside the table throws instead of reading past its end; the handlers that reach
// this run inside a silent trap, so there it merely ends the action.
const SetRateTab& SetRateTabOf(int tab) {
    if (tab < 0 || tab >= kSetRateTabCount) throw base::Failure("no tab " + std::to_string(tab));
    return kTabs[tab];
}

// Both windows are held by reference, and nearly every handler reads or writes the grid of
// feeRates, so it must outlive this dialog.
frmszfl::frmszfl(core::QfroadApp& app, FeeWindows& windows, frmfljs& feeRates)
    : ui::Form("frmszfl"), app_(app), windows_(windows), feeRates_(feeRates) {
    LayOut();
    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    // The index passed by the event is dropped, because the handlers ask the tab strip itself
    // through SelectedTab.
    TabStrip1.Click = [this](int) { TabStrip1_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    VSFlexGrid1.Click = [this] { VSFlexGrid1_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    Command9.Click = [this] { Command9_Click(); };
    Text5.Change = [this] { Text5_Change(); };
    for (ui::TextBox* box : {&Text6, &Text7, &Text8, &Text9}) box->Change = [this] { Mileage_Change(); };
}

void frmszfl::LayOut() {
    SetCaption(kSetRatesCaption);
    MakeDialog();
    Move(0, 0, 5895, 3570);
    SetStartPosition(ui::StartUpPosition::CenterOwner);
    SetShowInTaskbar(false);
    SetKeyPreview(true);

    VSFlexGrid1.Move(0, 0, 2535, 3015);
    VSFlexGrid1.SetRows(kStandardClassCount + 1);
    VSFlexGrid1.SetCols(2);
    VSFlexGrid1.SetFixedRows(1);
    VSFlexGrid1.SetFixedCols(0);

    TabStrip1.Move(2580, 0, 3255, 3015);
    TabStrip1.SetTabsPerRow(6);
    for (const SetRateTab& tab : kTabs) {
        // The keys are the fee columns' own (fee_columns).
        const int index = TabStrip1.AddTab(std::string(tab.caption), std::string(InfoOf(tab.column).key));
        TabStrip1.SetTabToolTip(index, std::string(tab.toolTip));
    }

    // The panel, over the tab strip's client area.
    Text1.Move(2700, 1140, 2955, 255);
    MakeLabelBox(Text1, kOptionsLabel);
    Combo1.Move(2700, 1440, 3015, 300);
    Combo1.SetStyle(ui::ComboStyle::DropdownCombo);
    Text4.Move(2700, 1140, 1335, 255);
    MakeLabelBox(Text4, "综合运距:");
    Text5.Move(2700, 1440, 1455, 270);
    Command7.Move(4260, 1410, 855, 330);
    Command7.SetCaption("设置");
    Text2.Move(2700, 1950, 615, 255);
    MakeLabelBox(Text2, "系数:");
    Text3.Move(3300, 1920, 855, 270);
    Text3.SetText("1");
    Command2.Move(4260, 1890, 855, 330);
    Command2.SetCaption("相乘");
    Command5.Move(2700, 2580, 375, 330);
    Command5.SetCaption("？");
    Command4.Move(3180, 2580, 1455, 330);
    Command4.SetCaption("扣上级管理费");
    Command1.Move(4740, 2580, 975, 330);
    Command1.SetCaption("确定");
    Command3.Move(4740, 2160, 975, 330);
    Command3.SetCaption("传送");
    // The button stays hidden, but its handler is still the common last step of the other
    // commands.
    Command3.SetVisible(false);

    LayOutMileageFrame({Frame1, {&Label1, &Label2, &Label3, &Label4}, {&Text6, &Text7, &Text8, &Text9},
                        {&Label5, &Label6, &Label7, &Label8}, Label9, Text10, Command8, Command9},
                       2640, 120);
}

const SetRateTab& frmszfl::SelectedTab() const { return SetRateTabOf(TabStrip1.Tab()); }

// Prepares the dialog for the winter-work column, the first tab, without going through
// TabStrip1_Click.
void frmszfl::Form_Load() {
    ui::trapSilently(app_.Ui(), [&] {
        Command3.SetVisible(false);
        Command4.SetVisible(false);
        ui::Grid& grid = VSFlexGrid1;
        {
            ui::GridBatch batch(grid);
            grid.SetColWidth(0, 1600);
            grid.SetColWidth(1, 900);
            grid.SetRowHeight(0, 280);
            // The twelve classes fit the grid's height without a scroll bar over the rates.
            for (int r = 1; r <= kStandardClassCount; ++r) grid.SetRowHeight(r, 225);
            grid.SetText(0, 0, "工程类别");
            grid.SetText(0, 1, "费率");
            grid.SetCellAlignment({0, 0, 0, 1}, ui::AlignCenterCenter);
            grid.SetFrozenCols(1);
            grid.SetBackColorFrozen(kFrozenColour);
            // The class names are copied from the fee-rate window, which keeps the rows of both
            // grids in step.
            for (int r = 1; r <= kStandardClassCount; ++r) grid.SetText(r, 0, feeRates_.VSFlexGrid1.Text(r, 0));
        }
        Text3.SetText("1");
        Text4.SetVisible(false);
        Text5.SetText({});
        Text5.SetVisible(false);
        Command7.SetVisible(false);
        Frame1.SetVisible(false);
        FillOptions(WinterWork);
        yuansh(WinterWork);
    });
}

void frmszfl::Form_KeyPress(int& keyAscii) {
    if (keyAscii != ui::key::Escape) return;
    keyAscii = 0;
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

// The "not charged" entry takes position 0, so the column's own options start at position 1.
// Combo1_Click depends on this order.
void frmszfl::FillOptions(int column) {
    Combo1.Clear();
    Combo1.AddItem(std::string(kNotCharged));
    for (std::string_view option : OptionsOf(column)) Combo1.AddItem(std::string(option));
}

void frmszfl::EmptyRates() {
    ui::GridBatch batch(VSFlexGrid1);
    for (int r = 1; r <= kStandardClassCount; ++r) VSFlexGrid1.SetText(r, 1, "");
}

// Loads the column's present rates. One rate above 0 in whatever row is enough to show them all,
// with the option left blank because the rates don't tell which option gave them. Without one, the
// grid is emptied and the option reads as not charged.
void frmszfl::yuansh(int column) {
    const ui::Grid& rates = feeRates_.VSFlexGrid1;
    bool set = false;
    for (int r = 1; r < rates.Rows(); ++r)
        if (CellRate(rates, r, column) > 0) set = true;
    if (set) {
        ui::GridBatch batch(VSFlexGrid1);
        for (int r = 1; r <= kStandardClassCount; ++r) VSFlexGrid1.SetText(r, 1, rates.Text(r, column));
        Combo1.SetText({});
    } else {
        EmptyRates();
        Combo1.SetText(std::string(kNotCharged));
    }
}

// First puts every control back to the state of an ordinary option tab, then changes only what the
// chosen kind of column needs. A control added to the panel needs its reset in this first part, or
// it stays visible from the previous tab.
void frmszfl::TabStrip1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        Text1.SetText(kOptionsLabel);
        for (ui::Control* control : std::initializer_list<ui::Control*>{&Text1, &Text2, &Text3, &Combo1, &Command2})
            control->SetVisible(true);
        Text3.SetText("1");
        Command4.SetVisible(false);
        Text4.SetVisible(false);
        // At this point kco still names the previous tab's column. Emptying the box sends nothing
        // there, because Text5_Change ignores an empty text.
        Text5.SetText({});
        Text5.SetVisible(false);
        Command7.SetVisible(false);
        Frame1.SetVisible(false);
        EmptyRates();
        Combo1.Clear();
        Combo1.SetText({});

        const SetRateTab& tab = SelectedTab();
        // Composite columns are sums, so their values are only displayed. The early return leaves
        // kco at the last column that could be set.
        if (IsComposite(tab.column)) {
            for (ui::Control* control : std::initializer_list<ui::Control*>{&Text2, &Text3, &Combo1, &Command2})
                control->SetVisible(false);
            Text1.SetText(SumName(tab.column));
            ui::GridBatch batch(VSFlexGrid1);
            for (int r = 1; r <= kStandardClassCount; ++r)
                VSFlexGrid1.SetText(r, 1, feeRates_.VSFlexGrid1.Text(r, tab.column));
            return;
        }
        if (IsDistance(tab.column)) {
            Text4.SetVisible(true);
            Text5.SetVisible(true);
            Command7.SetVisible(tab.column == FoodTransport);
            Combo1.SetVisible(false);
            Text1.SetVisible(false);
        } else {
            FillOptions(tab.column);
            Command4.SetVisible(tab.column == EnterpriseManagement);
        }
        // Set before a distance can be typed, since Text5_Change and DistanceRates choose their
        // table by it.
        kco = tab.column;
        yuansh(kco);
    });
}

// The grid is emptied before the lookup, so classes without a rate end up blank and not with the
// rates of the previous option. The result is sent on at once, even when nothing was found.
void frmszfl::Combo1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const int position = Combo1.ListIndex();
        if (position < 0) return;
        EmptyRates();
        const int column = SelectedTab().column;
        const FeeColumnInfo& info = InfoOf(column);
        if (!info.table.empty()) {
            StandardRateTable table(StandardRateTable::PathOf(app_.ProgramFolder(), std::string(info.table)),
                                    app_.State().split);
            // Reading goes on to the end of the table. If several lines match the option, a later
            // one replaces only those classes for which its own rate isn't 0.
            while (auto line = table.Next()) {
                if (!line->Is(OptionOfListIndex(position))) continue;
                // The rates are counted from 1, so k = 2 puts rates[1] into row 1 and k = 13 puts
                // rates[12] into row 12.
                for (int k = 2; k <= 13; ++k)
                    if (line->rates[k - 1] != 0) VSFlexGrid1.SetText(k - 1, 1, base::ZeroPointNumber(line->rates[k - 1]));
            }
        } else {
            const auto fixed = FixedValuesOf(column);
            // A column without a table has one set of fixed values, which belongs to position 1;
            // other positions leave the grid blank. Unlike the table's rates these are counted
            // from 0, hence r - 1.
            if (position == 1)
                for (int r = 1; r <= kStandardClassCount; ++r)
                    if (fixed[r - 1] != 0) VSFlexGrid1.SetText(r, 1, base::ZeroPointNumber(fixed[r - 1]));
        }
        Command3_Click();
    });
}

// Copies the small grid into the selected column of the fee-rate window, blanks included, so an
// emptied class loses its former rate there too. A composite column isn't written, but subflbgjs
// runs in both cases.
void frmszfl::Command3_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const int column = SelectedTab().column;
        if (!IsComposite(column)) {
            ui::GridBatch batch(feeRates_.VSFlexGrid1);
            for (int r = 1; r <= kStandardClassCount; ++r)
                feeRates_.VSFlexGrid1.SetText(r, column, VSFlexGrid1.Text(r, 1));
        }
        feeRates_.subflbgjs();
    });
}

void frmszfl::Command1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // Rates typed into the grid by hand aren't sent by an event of their own, so they must be
        // copied here before the window goes.
        Command3_Click();
        UnloadForm();
    });
}

// Multiplies the rates as they now stand, so repeated use adds up: 2 with a factor of 1.1 becomes
// 2.2 and then 2.42. Results are rounded to three decimals, 1.237 times 1.2 giving 1.484. A
// product of 0 is stored as a blank cell, so a factor of 0 clears the column.
void frmszfl::Command2_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const double c = base::LenientNumber(Text3.Text());
        ui::GridBatch batch(VSFlexGrid1);
        for (int r = 1; r <= kStandardClassCount; ++r) {
            const double product = c * base::LenientNumber(VSFlexGrid1.Text(r, 1));
            VSFlexGrid1.SetText(r, 1, product == 0 ? std::string() : base::ZeroPointNumber(base::RoundHalfUp(product, 3, 0.5)));
        }
        Command3_Click();
    });
}

// Takes each class's own deduction off the rate in the grid and rounds to three decimals. The
// deductions are indexed by grid row, from 1. The button shows only on the enterprise-management
// tab.
void frmszfl::Command4_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::GridBatch batch(VSFlexGrid1);
        for (int r = 1; r <= kStandardClassCount; ++r) {
            const double v = base::LenientNumber(VSFlexGrid1.Text(r, 1));
            VSFlexGrid1.SetText(r, 1, base::ZeroPointNumber(base::RoundHalfUp(v - kSuperiorManagementDeduction[r], 3, 0.5)));
        }
        Command3_Click();
    });
}

void frmszfl::Command5_Click() {
    ui::trapSilently(app_.Ui(), [&] { windows_.ShowExplanation(ExplanationText::FeeRates, *this); });
}

// Runs on each change of the text, so the rates follow while a distance is being typed. Unlike the
// other handlers it reports a failure with a message.
void frmszfl::Text5_Change() {
    if (kco != FoodTransport && kco != SiteTransfer) return;
    if (Text5.Text().empty()) return;
    ui::trap(app_.Ui(), kDistanceRatesFailed, [&] { DistanceRates(); });
}

// Finds the rates for the typed distance by the bracket rule of the current column's table. If the
// rule yields none, the grid keeps its rates and those are sent again.
void frmszfl::DistanceRates() {
    const DistanceTable& table = kco == FoodTransport ? FoodTransportDistances() : SiteTransferDistances();
    const double d = base::LenientNumber(Text5.Text());
    const DistanceBracketRule rule(table);
    const auto rates = rule.RatesFor(d, StandardRateTable::PathOf(app_.ProgramFolder(), std::string(table.table)),
                                     app_.State().split);
    if (rates) {
        ui::GridBatch batch(VSFlexGrid1);
        for (int r = 1; r <= kStandardClassCount; ++r) VSFlexGrid1.SetText(r, 1, RateText((*rates)[r]));
    }
    Command3_Click();
}

void frmszfl::Command7_Click() {
    ui::trapSilently(app_.Ui(), [&] { Frame1.SetVisible(true); });
}

// Each change in one of the four boxes works the composite distance out anew into Text10. Nothing
// reaches the rates until Command8_Click takes it over.
void frmszfl::Mileage_Change() {
    ui::trapSilently(app_.Ui(), [&] {
        Text10.SetText(base::ShortNumber(CompositeHaulDistance(base::LenientNumber(Text6.Text()),
                                                       base::LenientNumber(Text7.Text()),
                                                       base::LenientNumber(Text8.Text()),
                                                       base::LenientNumber(Text9.Text()))));
    });
}

void frmszfl::Command8_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // Putting the distance into Text5 is the whole hand-over: its Change handler looks the
        // rates up and sends them.
        Text5.SetText(base::ShortNumber(base::LenientNumber(Text10.Text())));
        Frame1.SetVisible(false);
    });
}

void frmszfl::Command9_Click() {
    // Closes the frame without touching Text5, so the distance and rates in use stay.
    ui::trapSilently(app_.Ui(), [&] { Frame1.SetVisible(false); });
}

void frmszfl::VSFlexGrid1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // Decided at each click from the current column, so the rates can be typed over while the
        // class names in column 0 can't.
        VSFlexGrid1.SetEditable(VSFlexGrid1.Col() == 1 ? ui::GridEditable::KeyboardMouse : ui::GridEditable::None);
    });
}

}  // namespace fees
