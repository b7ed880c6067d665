/*
 * Loads one sheet row into a three-tab dialog, recalculates amount and fees as the user types, and
 * hands the result to CommitUnitPriceRow or ClearUnitPriceRow. Form_Load fixes TargetRow first,
 * and LoadRow then decodes the row's stored columns into the controls. The change and click
 * handlers work from control to control, with Text3 holding the amount the fee boxes are worked
 * out from. While the dialog is loaded, DialogPickFlags(1) and PickTargets.UnitPriceRow in the
 * shared application state point at it; Form_Unload resets both. The split buffers used for
 * decoding are shared too, so fields must be read out before the next split.
 */
#include "sheet/frmdjcsl.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "sheet/sheet_click.h"
#include "sheet/unit_price_rows.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace sheet {

namespace {

constexpr std::string_view kCaption = "单价乘数量";
// Value of DialogPickFlags(1) while this dialog is loaded; closing sets the flag back to 0.
constexpr int kPickFlag = 8;
constexpr int kFormulaTab = 2;
constexpr int kItemsTab = 1;
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;

constexpr std::string_view kUnits[] = {
    "km", "公里", "公路公里", "m",  "米",  "延米", "延长米", "m/座", "m/道", "m3",  "立方米", "m3/m", "m3/处",
    "m2", "平方米", "m2/m", "kg", "t",   "吨",   "mm",     "cm",   "dm",   "根",  "棵",     "个",   "株",
    "套", "座",   "孔",   "组", "处",  "只",   "项",     "部",   "道",   "总额", "元",    "百分比", "%",
};

// The bracketed code must stand first in each entry: List1_DblClick copies the text up to and
// including the first "]" into the formula and drops the rest.
constexpr std::string_view kVariables[] = {
    "[01]    定额基价",       "[02]    工料机合计", "[03]    定额直接工程费",
    "[04]    直接工程费",     "[05]    间接费",     "[06]    定额建筑安装工程费",
    "[07]    建筑安装工程费(不包括单价乘数量)", "[09]    人工工日总数", "[10]    施工技术装备费",
    "[11]    计划利润",       "[12]    综合税金",   "[20]    路长(km)桥长(m)",
};

// The three arrays below run in parallel, one entry per grid column; LayOutItems indexes them
// together, so a new column needs an entry in each and a higher column count there.
constexpr const char* kItemHeads[] = {"序号", "项目名称", "单位", "数量", "单价", "金额"};
constexpr ui::Twips kItemWidths[] = {600, 1800, 700, 900, 900, 1000};
constexpr ui::Alignment kItemAlignments[] = {ui::AlignCenterCenter, ui::AlignLeftCenter,  ui::AlignCenterCenter,
                                            ui::AlignRightCenter,  ui::AlignRightCenter, ui::AlignRightCenter};

double Number(std::string_view text) { return base::LenientNumber(text); }
bool Ticked(const ui::CheckBox& box) { return box.Value() == ui::CheckBox::Checked; }

}  // namespace

// Builds the fixed layout and connects the handlers; the row's data comes in only with Form_Load.
// Key preview has to be on for Form_KeyPress to see Enter and Escape while a control has the
// focus.
frmdjcsl::frmdjcsl(core::QfroadApp& app) : ui::Form("frmdjcsl"), app_(app) {
    SetCaption(std::string(kCaption));
    SetBorder(ui::BorderStyle::FixedToolWindow);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetKeyPreview(true);
    Move(0, 0, ui::TwipsFromPixels(425), ui::TwipsFromPixels(302));

    SSTab1.Move(60, 60, 6135, 3570);
    SSTab1.SetTabs(3);
    SSTab1.SetTabCaption(0, "基本");
    SSTab1.SetTabCaption(1, "列表");
    SSTab1.SetTabCaption(2, "计算式");

    Frame1.Move(120, 420, 3375, 2175);
    Frame1.SetCaption("输入框");
    struct Line {
        ui::Label& label;
        const char* caption;
        ui::Control& box;
        ui::Twips top;
    };
    const Line lines[] = {{Label1, "名称", Text4, 300}, {Label2, "数量", Text2, 720},
                          {Label3, "单位", Combo1, 1140}, {Label5, "单价", Text1, 1560}};
    for (const Line& line : lines) {
        line.label.Move(120, line.top + 45, 495, 255);
        line.label.SetCaption(line.caption);
        line.box.Move(660, line.top, 2595, 315);
    }
    Label6.Move(120, 1980 + 45, 1095, 255);
    Label6.SetCaption("数量×单价＝");
    // Higher than the 2175 set above, because Text3 ends at 1980 + 315 = 2295 and has to fit
    // inside the frame.
    Frame1.SetHeight(2415);
    Text3.Move(1260, 1980, 1995, 315);
    // Locked because it shows a product; AmountChanged and Command1_Click fill it.
    Text3.SetLocked(true);
    Text3.SetBackColor(ui::colour::ButtonFace);

    Frame2.Move(3600, 420, 2475, 1335);
    Frame2.SetCaption("选定费率");
    Check1.Move(120, 300, 2235, 255);
    Check1.SetCaption("需计算  施工技术装备费");
    Check2.Move(120, 660, 2235, 255);
    Check2.SetCaption("需计算  计划利润");
    Check3.Move(120, 1020, 2235, 255);
    Check3.SetCaption("需计算  综合税费");
    Frame3.Move(3600, 1830, 2475, 1335);
    Frame3.SetCaption("费用计算");
    ui::TextBox* fees[] = {&Text5, &Text6, &Text7};
    for (int i = 0; i < 3; ++i) {
        fees[i]->Move(120, 270 + i * 360, 2235, 315);
        fees[i]->SetLocked(true);
        fees[i]->SetBackColor(ui::colour::ButtonFace);
    }

    VSFlexGrid1.Move(120, 420, 5895, 3045);
    Frame4.Move(120, 420, 5895, 3045);
    Frame4.SetCaption("合价计算式(最多9个变量)");
    Text8.Move(120, 270, 5655, 1035);
    Text8.SetMultiLine(true);
    Text8.SetScrollBars(ui::ScrollBarsKind::Vertical);
    Text8.SetToolTipText("注意不要循环引用");
    List1.Move(120, 1380, 5655, 1560);
    List1.SetToolTipText("双击选定变量");

    Command2.Move(120, 3720, 855, 375);
    Command2.SetCaption("清除");
    Label4.Move(1080, 3780, 3255, 255);
    Label4.SetCaption("设置为单价乘数量后,其下的细目不运算");
    Command3.Move(4440, 3720, 495, 375);
    Command3.SetGraphical(true);
    Command1.Move(5040, 3720, 1095, 375);
    Command1.SetCaption("确定");

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Unload = [this](bool&) { Form_Unload(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Text1.Change = [this] { AmountChanged(); };
    Text2.Change = [this] { AmountChanged(); };
    Check1.Click = [this] { Check1_Click(); };
    Check2.Click = [this] { Check2_Click(); };
    Check3.Click = [this] { Check3_Click(); };
    VSFlexGrid1.AfterEdit = [this](int, int) { VSFlexGrid1_AfterEdit(); };
    VSFlexGrid1.StartEdit = [this](int, int, bool&) { VSFlexGrid1_StartEdit(); };
    List1.DblClick = [this] { List1_DblClick(); };
    SSTab1.Click = [this](int) { SSTab1_Click(); };
}

// Puts the dialog at the left screen edge, level with the current cell. Division by 15 turns twips
// into pixels: a window top of 3000 and a cell top of 1500 give 200 + 100 = 300. The cap of 410 is
// applied before the lower bound taken from the sheet's top, so the lower bound wins if the two
// conflict.
void frmdjcsl::PlaceBesideTheSheet() {
    const core::frmzhuct& main = app_.Main();
    const ui::Grid& sheet = main.VSFlexGrid1;
    const ui::Rect cell = sheet.CellRect(sheet.Row(), sheet.Col());
    double y = std::floor(main.Top() / 15.0 + cell.top / 15.0);
    if (y > 410) y = 410;
    if (sheet.Top() / 6.5 > y) y = std::round(sheet.Top() / 6.5);
    Move(0, ui::TwipsFromPixels(static_cast<int>(y)), ui::TwipsFromPixels(425), ui::TwipsFromPixels(302));
}

void frmdjcsl::Form_Load() {
    ui::trapSilently(app_.Ui(), [&] {
        SetCaption(std::string(kCaption));
        PlaceBesideTheSheet();
        // Emptied first, because LoadRow fills the price and the ticks only for some rows; without
        // this, values from the previous opening could show. Text8 is missing here since LoadRow
        // empties it itself.
        for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7}) box->SetText("");
        for (ui::CheckBox* box : {&Check1, &Check2, &Check3}) box->SetValue(ui::CheckBox::Unchecked);
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        // Remembered once, because the dialog is modeless and the sheet's current row can move
        // while it is open; commit and clear use this row, not the current one.
        TargetRow = sheet.Row();
        app_.State().identity.CurrentRow = TargetRow;
        LoadRow(TargetRow);
        // Picking is switched on only after the row is loaded, so a load that breaks off earlier
        // does not reach these lines.
        app_.State().handOver.DialogPickFlags(1) = kPickFlag;
        app_.Main().PickTargets.UnitPriceRow = {this, &Text8, &SSTab1, true};
    });
}

// Decodes the row into the controls. Only a row whose AdjustState is "DJ" has its price, ticks,
// items and formula read back; another row contributes just its name, unit and quantity, with the
// amount shown as 0.
void frmdjcsl::LoadRow(int row) {
    const ui::Grid& sheet = app_.Main().VSFlexGrid1;
    const bool unitPrice = sheet.Text(row, core::AdjustState) == "DJ";
    Text2.SetText(sheet.Text(row, core::Quantity));
    if (!unitPrice) {
        Text3.SetText("0");
    } else {
        // The substitution record decides where the price is stored: a value of 0 means the
        // NormLibrary column holds it, a value of 1 means the record itself holds the three ticks
        // in fields 2 to 4 and the price in field 5.
        const double fees = Number(sheet.Text(row, core::SubstitutionRecord));
        if (fees == 0) Text1.SetText(sheet.Text(row, core::NormLibrary));
        if (fees == 1) {
            core::SplitBuffers& split = app_.State().split;
            split.SplitText[1] = sheet.Text(row, core::SubstitutionRecord);
            core::SplitNormLine(split, app_.Ui());
            const std::string price = base::text::Trim(split.SplitFields[5]);
            // Copied out of the shared split buffer before any control is set, so that nothing set
            // off by the controls can disturb the values. The price is entered ahead of the ticks
            // because the fees are calculated from the amount.
            const bool ticks[] = {Number(split.SplitFields[2]) == 1, Number(split.SplitFields[3]) == 1,
                                  Number(split.SplitFields[4]) == 1};
            Text1.SetText(price);
            ui::CheckBox* boxes[] = {&Check1, &Check2, &Check3};
            for (int i = 0; i < 3; ++i)
                if (ticks[i]) boxes[i]->SetValue(ui::CheckBox::Checked);
        }
    }
    Combo1.Clear();
    for (std::string_view unit : kUnits) Combo1.AddItem(std::string(unit));
    Text4.SetText(sheet.Text(row, core::RowName));
    Combo1.SetText(sheet.Text(row, core::RowUnit));
    SSTab1.SetTab(0);
    Command3.SetVisible(false);
    LayOutItems();
    const std::string items = base::text::Trim(sheet.Text(row, core::NormDataRecord));
    if (unitPrice && !items.empty()) {
        core::SplitBuffers& split = app_.State().split;
        split.SplitText[1] = items;
        core::SplitFields50(split, app_.Ui());
        for (int k = 1; k <= kUnitPriceItemCount; ++k) {
            // Five fields per item, counted from 1: item 1 takes fields 1 to 5, item 2 fields 6 to
            // 10, item 9 fields 41 to 45. They are name, unit, quantity, price and amount, and go
            // to grid columns 1 to 5; a zero number is shown as a blank cell.
            const int first = 5 * k - 4;
            VSFlexGrid1.SetText(k, 1, base::text::Trim(split.SplitFields[first]));
            VSFlexGrid1.SetText(k, 2, base::text::Trim(split.SplitFields[first + 1]));
            for (int f = 2; f < 5; ++f) {
                const double v = Number(split.SplitFields[first + f]);
                VSFlexGrid1.SetText(k, f + 1, v != 0 ? base::ZeroPointNumber(v) : std::string());
            }
        }
    }
    Text8.SetText("");
    FillVariables();
    const std::string formula = base::text::Trim(sheet.Text(row, core::CombinationRecord));
    // A stored formula opens the dialog on its own tab. This has to follow the SetTab(0) above,
    // which would otherwise undo it.
    if (unitPrice && !formula.empty()) {
        Text8.SetText(formula);
        SSTab1.SetTab(kFormulaTab);
    }
}

// Clears the grid and rebuilds it with one heading row and one numbered row per item, so it must
// run before LoadRow writes the items.
void frmdjcsl::LayOutItems() {
    VSFlexGrid1.Clear();
    VSFlexGrid1.SetCols(6);
    VSFlexGrid1.SetRows(kUnitPriceItemCount + 1);
    VSFlexGrid1.SetFixedRows(1);
    VSFlexGrid1.SetFixedCols(1);
    VSFlexGrid1.SetEditable(ui::GridEditable::KeyboardMouse);
    for (int col = 0; col < 6; ++col) {
        VSFlexGrid1.SetText(0, col, kItemHeads[col]);
        VSFlexGrid1.SetColWidth(col, kItemWidths[col]);
        VSFlexGrid1.SetColAlignment(col, kItemAlignments[col]);
        VSFlexGrid1.SetFixedAlignment(col, ui::AlignCenterCenter);
    }
    for (int row = 1; row <= kUnitPriceItemCount; ++row) VSFlexGrid1.SetText(row, 0, std::to_string(row));
}

// Lists the fixed variables, then one entry per sheet row that has a first-level number; a row
// with RowId 4 appears as "[4,15]" and its name. The sheet's last row is left out. Outside a bill
// of quantities the list stops at the numbered row with RowId 2.
void frmdjcsl::FillVariables() {
    List1.Clear();
    for (std::string_view entry : kVariables) List1.AddItem(std::string(entry));
    const core::ModPubVar& state = app_.State();
    const ui::Grid& sheet = app_.Main().VSFlexGrid1;
    const bool bill = state.identity.ProjectKind == core::BillOfQuantities;
    for (int row = 1; row <= sheet.Rows() - 2; ++row) {
        if (base::text::Trim(sheet.Text(row, core::Level1No)).empty()) continue;
        const double id = Number(sheet.Text(row, core::RowId));
        if (!bill && id == 2) break;  // the headings of part one only
        List1.AddItem("[" + base::ShortNumber(id) + ",15]  " + base::text::Trim(sheet.Text(row, core::RowName)));
    }
}

// The fees start from the amount as displayed, so they agree with what UnitPriceAmountText put in
// the box.
double frmdjcsl::AmountBox() const { return Number(Text3.Text()); }

void frmdjcsl::AmountChanged() {
    ui::trapSilently(app_.Ui(), [&] { Text3.SetText(UnitPriceAmountText(Text1.Text(), Text2.Text())); });
}

void frmdjcsl::Check1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        Text5.SetText(Ticked(Check1) ? base::ShortNumber(base::RoundHalfUp(AmountBox() * app_.State().rates.EquipmentRate / 100, 3))
                                     : std::string());
    });
}

// Planned profit is part of the tax base, so the tax is refreshed after Text6 is set; the
// equipment fee is not, which is why Check1_Click leaves the tax alone.
void frmdjcsl::Check2_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        Text6.SetText(Ticked(Check2)
                          ? base::ShortNumber(base::RoundHalfUp(AmountBox() * app_.State().rates.PlannedProfitRate / 100, 3))
                          : std::string());
        ShowTax();
    });
}

void frmdjcsl::Check3_Click() {
    ui::trapSilently(app_.Ui(), [&] { ShowTax(); });
}

// Tax on amount plus planned profit. With an amount of 1000, a profit of 70 and a rate of 3 it is
// 1070 × 3 / 100 = 32.1.
void frmdjcsl::ShowTax() {
    const double tax = (AmountBox() + Number(Text6.Text())) * app_.State().rates.CompositeTaxRate / 100;
    Text7.SetText(Ticked(Check3) ? base::ShortNumber(base::RoundHalfUp(tax, 3)) : std::string());
}

// Recalculates every item after any edit, so an amount typed directly into column 5 is replaced by
// quantity × price. Each amount is rounded before it is added: 2.5 × 1.25 = 3.125 counts as 3.13,
// and the total in the caption matches the amounts on view.
void frmdjcsl::VSFlexGrid1_AfterEdit() {
    ui::trap(app_.Ui(), "在计算合价时出错，请再试试。", ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        double sum = 0;
        for (int row = 1; row <= kUnitPriceItemCount; ++row) {
            const double v = Number(VSFlexGrid1.Text(row, 3)) * Number(VSFlexGrid1.Text(row, 4));
            const double amount = base::RoundHalfUp(v, 2);
            VSFlexGrid1.SetText(row, 5, v != 0 ? base::ZeroPointNumber(amount) : std::string());
            sum += amount;
        }
        if (sum != 0) SetCaption(std::string(kCaption) + "   [合计＝" + base::ShortNumber(sum) + "(元)]");
    });
}

void frmdjcsl::VSFlexGrid1_StartEdit() {
    ui::trapSilently(app_.Ui(), [&] {
        // The call toggles the state instead of setting it, hence the test beforehand.
        if (app_.Main().InputMethodOn()) VSFlexGrid1.ToggleEditInputMethod();
    });
}

// Turns the items' total into a unit price by dividing by the quantity on the first tab; a zero
// quantity leaves the price as it is. Rounding can move the amount off the total: 100 over a
// quantity of 3 gives 33.33, and 33.33 × 3 is 99.99.
void frmdjcsl::Command3_Click() {
    ui::trap(app_.Ui(), "在将合计金额作为最终值时出错，请再试试。", ui::MsgIcon::Information, ui::kTitleInformation,
             [&] {
                 double sum = 0;
                 for (int row = 1; row <= kUnitPriceItemCount; ++row) sum += Number(VSFlexGrid1.Text(row, 5));
                 const double quantity = Number(Text2.Text());
                 if (quantity != 0) {
                     const double price = base::RoundHalfUp(sum / quantity, 2);
                     if (price != 0) Text1.SetText(base::ShortNumber(price));
                 }
                 SetCaption(std::string(kCaption) + "   [已引用]");
             });
}

// Inserts the entry's code at the caret, "[01]" for the first entry, then moves the caret to the
// end of the formula so that typing continues there.
void frmdjcsl::List1_DblClick() {
    ui::trap(app_.Ui(), "在选择列表框变量时出错，请再试试。", ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const std::string entry = List1.Text();
        const std::size_t close = entry.find(']');
        const std::string code = base::text::Trim(close == std::string::npos ? entry : entry.substr(0, close + 1));
        InsertAtCaret(Text8, code);
        Text8.SetFocus();
        Text8.SetSelStart(base::text::Len(Text8.Text()));
    });
}

void frmdjcsl::SSTab1_Click() {
    // The button takes over the items' total, so it shows only on the items tab.
    ui::trapSilently(app_.Ui(), [&] { Command3.SetVisible(SSTab1.Tab() == kItemsTab); });
}

// Enter commits from any tab and Escape closes without writing the row. Setting keyAscii to 0
// consumes the key before the focused control gets it.
void frmdjcsl::Form_KeyPress(int& keyAscii) {
    ui::trapSilently(app_.Ui(), [&] {
        if (keyAscii == kKeyEnter) {
            keyAscii = 0;  // the formula box takes no new line: Enter commits
            Command1_Click();
        } else if (keyAscii == kKeyEscape) {
            keyAscii = 0;
            app_.State().handOver.DialogPickFlags(1) = 0;
            UnloadForm();
        }
    });
}

// Drops the pointers to this form and its controls along with the pick flag, so that cell picks
// are no longer directed at a closed dialog.
void frmdjcsl::Form_Unload() {
    app_.State().handOver.DialogPickFlags(1) = 0;
    app_.Main().PickTargets.UnitPriceRow = {};
}

void frmdjcsl::CloseAfterWrite() { UnloadForm(); }

// Collects the controls into one entry and leaves writing the row to CommitUnitPriceRow. The
// dialog closes only when that returns true; otherwise it stays open with the input intact.
void frmdjcsl::Command1_Click() {
    UnitPriceEntry entry;
    entry.price = Text1.Text();
    entry.quantity = Text2.Text();
    entry.name = Text4.Text();
    entry.unit = Combo1.Text();
    entry.equipment = Ticked(Check1);
    entry.profit = Ticked(Check2);
    entry.tax = Ticked(Check3);
    // The entry counts from 0 and the grid from 1 because of its heading row and number column:
    // items[0][0] is the name in row 1, column 1.
    for (int k = 0; k < kUnitPriceItemCount; ++k)
        for (int f = 0; f < 5; ++f) entry.items[k][f] = VSFlexGrid1.Text(k + 1, f + 1);
    entry.formula = Text8.Text();
    entry.formulaTabShowing = SSTab1.Tab() == kFormulaTab;
    Text3.SetText(UnitPriceAmountText(entry.price, entry.quantity));
    if (CommitUnitPriceRow(app_, TargetRow, entry)) CloseAfterWrite();
}

// Passes on the quantity as it stands in the box, which may differ from the one on the sheet, and
// closes only if the clearing succeeded.
void frmdjcsl::Command2_Click() {
    if (ClearUnitPriceRow(app_, TargetRow, Text2.Text())) CloseAfterWrite();
}

void ShowUnitPriceDialog(core::QfroadApp& app, frmdjcsl& dialog) {
    app.Ui().Show(dialog, true, nullptr);
}

}  // namespace sheet
