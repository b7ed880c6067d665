/*
 * Builds the fee-rate window and connects its controls to the project's rates. The constructor
 * lays out the controls and then attaches the handlers; on load, LoadSteps copies the rates from
 * the application state into text boxes and grid cells. From then on the edits made here live in
 * those controls. Moving through the grid runs flbg1yd, which adapts the tools below it to the
 * current column, and a finished cell edit runs VSFlexGrid1_AfterEdit, which sums the composite
 * columns again and tidies the entry. Enter leads to Command1_Click, while Esc unloads the form
 * without it.
 */
#include "fees/frmfljs.h"

#include <memory>

#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/command_windows.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "fees/fee_columns.h"
#include "fees/fee_windows.h"
#include "fees/frmqtgcfl.h"
#include "fees/frmsuom.h"
#include "fees/rate_model.h"
#include "fees/rate_scheme_file.h"
#include "ui/trap.h"

namespace fees {

namespace {

constexpr ui::Colour kFrozenColour = ui::Rgb(192, 255, 192);
constexpr ui::Colour kCompositeColour = ui::Rgb(192, 255, 255);
constexpr ui::Colour kCompositeHeadColour = ui::Rgb(255, 0, 0);
constexpr ui::Colour kEtchShadow = ui::colour::Grey;

constexpr const char* kNote =
    "  1.本费率方案中未包括高原施工、沿海增加费、行车干扰、主副食运费补贴、职工取暖、工地转移费等费率。\r\n"
    "  2.预算综合税率：纳税人在市区的为3.41%，在县城、乡镇的为3.35%，不在市区、县城或乡镇的为3.22%；"
    "概算综合税率为3.41%。";

// A project rate as its box shows it: the trimmed short form, and an empty box for 0.
std::string RateBoxText(double v) { return v == 0 ? std::string() : base::text::Trim(base::ShortNumber(v)); }

}  // namespace

// Both references are kept for the life of the form, so app and windows must outlive it. LayOut
// runs before a handler is attached, so nothing it sets can reach one. The handlers capture this,
// which ties them to this one object.
frmfljs::frmfljs(core::QfroadApp& app, FeeWindows& windows) : ui::Form("frmfljs"), app_(app), windows_(windows) {
    LayOut();
    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    Combo1.Click = [this] { Combo1_Click(); };
    Combo3.Click = [this] { Combo3_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command12.Click = [this] { Command12_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Command9.Click = [this] { Command9_Click(); };
    Command10.Click = [this] { Command10_Click(); };
    Command11.Click = [this] { Command11_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command13.Click = [this] { Command13_Click(); };
    Command14.Click = [this] { Command14_Click(); };
    Text8.Change = [this] { Text8_Change(); };
    Text9.Change = [this] { Text9_Change(); };
    // Two events lead to flbg1yd because neither covers the other: a click on the cell that is
    // already current changes no row or column, and a move by keyboard is no click. One click may
    // run it twice, which does no harm, since it rebuilds the tools from the current cell each
    // time.
    VSFlexGrid1.Click = [this] { flbg1yd(); };
    VSFlexGrid1.AfterRowColChange = [this](int, int, int, int) { flbg1yd(); };
    VSFlexGrid1.KeyPress = [this](int& keyAscii) { VSFlexGrid1_KeyPress(keyAscii); };
    VSFlexGrid1.KeyDownEdit = [this](int row, int col, int& keyCode, int shift) {
        VSFlexGrid1_KeyDownEdit(row, col, keyCode, shift);
    };
    VSFlexGrid1.AfterEdit = [this](int row, int col) { VSFlexGrid1_AfterEdit(row, col); };
}

void frmfljs::LayOut() {
    SetCaption(kFeeRatesCaption);
    Move(0, 0, 9060, 6060);
    SetStartPosition(ui::StartUpPosition::CenterOwner);
    SetBorder(ui::BorderStyle::Sizable);
    SetMinButton(false);
    // With key preview the form receives keys before the focused control does. Form_KeyDown needs
    // this to let Enter and Esc work from any box or button.
    SetKeyPreview(true);

    Label6.Move(120, 160, 855, 255);
    Label6.SetCaption("费率名称");
    Text1.Move(960, 120, 2415, 270);
    Label5.Move(3600, 165, 855, 255);
    Label5.SetCaption("费率方案");
    Combo2.Move(4440, 120, 4575, 300);
    Combo2.SetStyle(ui::ComboStyle::DropdownCombo);

    Label8.Move(120, 720, 855, 255);
    Label8.SetCaption("费率属性");
    struct PictureButton {
        ui::CommandButton& button;
        int left;
        const char* toolTip;
        const char* picture;
    };
    const PictureButton buttons[] = {
        {Command4, 960, "设置费率属性", ":rates"},
        {Command14, 1320, "费率设置", ":properties"},
        {Command6, 1720, "删除费率方案", ":delete"},
        {Command3, 2080, "保存为标准费率", ":save"},
        {Command5, 2520, "打开其他项目的费率方案", ":open-folder"},
        {Command12, 2880, "费率保存为独立文件", ":document"},
    };
    for (const PictureButton& b : buttons) {
        b.button.Move(b.left, 600, 375, 375);
        b.button.SetToolTipText(b.toolTip);
        b.button.SetGraphical(true);
        b.button.SetPicture(b.picture);
    }

    Frame1.Move(120, 1200, 3135, 2175);
    Frame1.SetCaption("选择费率");
    Label1.Move(120, 360, 1335, 255);
    Label1.SetCaption("企业等级");
    Combo1.Move(1560, 300, 1455, 300);
    Label2.Move(120, 720, 1395, 255);
    Label2.SetCaption("技术装备费率(%)");
    Text2.Move(1560, 720, 1455, 270);
    Label3.Move(120, 1080, 1395, 255);
    Label3.SetCaption("计划利润率(%)");
    Text3.Move(1560, 1080, 1455, 270);
    Label4.Move(120, 1440, 1395, 255);
    Label4.SetCaption("综合税率(%)");
    Text4.Move(1560, 1440, 1455, 270);
    Label7.Move(120, 1800, 1395, 255);
    Label7.SetCaption("其他工程费率(%)");
    Text7.Move(1560, 1800, 1095, 270);
    Command8.Move(2640, 1800, 375, 255);
    Command8.SetCaption("…");
    Command8.SetToolTipText("其他工程指标");

    Frame2.Move(120, 3480, 3135, 2055);
    Frame2.SetCaption("备注");
    Text5.Move(120, 240, 2895, 1725);
    // kNote contains a line break, which a single-line box would not show as two lines.
    Text5.SetMultiLine(true);
    Text5.SetLocked(true);
    Text5.SetText(kNote);

    VSFlexGrid1.Move(3600, 600, 5415, 3795);
    // One row more than the classes and one column more than the fee columns: row 0 holds the
    // headings and column 0 the class names. With 14 classes and 18 fee columns that makes 15 rows
    // by 19 columns, and class r, fee c sits in cell (r, c) without any shift.
    VSFlexGrid1.SetRows(kFeeClassCount + 1);
    VSFlexGrid1.SetCols(kFeeColumnCount + 1);
    VSFlexGrid1.SetFixedRows(1);
    // The class names are an ordinary column that LayOutGrid freezes, not a fixed one. It can
    // therefore become the current column, and the grid handlers have to test for column 0
    // themselves.
    VSFlexGrid1.SetFixedCols(0);
    VSFlexGrid1.SetEditable(ui::GridEditable::KeyboardMouse);

    SSTab2.Move(3600, 4440, 5430, 1095);
    SSTab2.SetTabs(5);
    SSTab2.SetTabsPerRow(5);
    const char* tabs[] = {"部颁标准", "乘系数", "主副食", "转移", "备注"};
    // The order of the captions matters: the controls are created on pages by number, and flbg1yd
    // opens pages 0, 2 and 3 by number. Moving a caption means changing those places too.
    for (int t = 0; t < 5; ++t) SSTab2.SetTabCaption(t, tabs[t]);
    SSTab2.SetTab(0);
    Label9.Move(120, 480, 1215, 255);
    Label9.SetCaption("选取部颁费率");
    Combo3.Move(1380, 420, 2535, 300);
    Combo3.SetStyle(ui::ComboStyle::DropdownList);
    Command10.Move(4020, 420, 1275, 375);
    Command10.SetCaption("扣上级管理费");
    Text6.Move(120, 450, 1215, 270);
    Command9.Move(1500, 420, 1455, 375);
    Command9.SetCaption("本列乘系数");
    Command7.Move(3060, 420, 1455, 375);
    Command7.SetCaption("所有列乘系数");
    // Positions here are relative to the tab page, so controls of different pages may share a
    // place. Label10 and Label11 both stand at 120, 480 but belong to pages 2 and 3.
    Label10.Move(120, 480, 1935, 255);
    Label10.SetCaption("主副食综合运距(Km)");
    Text8.Move(2100, 450, 1455, 270);
    Command11.Move(3660, 420, 855, 375);
    Command11.SetCaption("设置");
    Label11.Move(120, 480, 1935, 255);
    Label11.SetCaption("工地转移综合运距(Km)");
    Text9.Move(2100, 450, 1455, 270);
    Label12.Move(120, 480, 5175, 255);
    Label12.SetCaption("选择不同的列并选取相应部颁费率，或直接输入费率数值。");

    Check1.Move(120, 5640, 4455, 375);
    Check1.SetCaption("未分项取费的定额，也计算施技装、计划利润、税率");
    // Only a starting value; LoadSteps replaces it with the project's own flag.
    Check1.SetValue(ui::CheckBox::Checked);
    Command13.Move(5280, 5640, 975, 375);
    Command13.SetCaption("说明");
    Command1.Move(6960, 5640, 975, 375);
    Command1.SetCaption("确定");
    Command1.SetToolTipText("确定保存费率");
    Command2.Move(8040, 5640, 975, 375);
    Command2.SetCaption("取消");
    Command2.SetToolTipText("不保存修改后的费率");

    // Grey lines two pixels wide, each with a white line of one pixel beside it.
    Line1.Move(120, 480, 8760, 30);
    // Each white line starts where its grey partner ends: Line1 covers 480 to 510, and Line2
    // begins at 510. Moving one without the other opens a gap or hides the white edge.
    Line2.Move(120, 510, 8770, 15);
    Line5.Move(120, 1080, 3135, 30);
    Line6.Move(120, 1110, 3135, 15);
    Line3.Move(3360, 600, 30, 4515);
    Line4.Move(3390, 600, 15, 4525);
    Line9.Move(3480, 600, 30, 4515);
    Line10.Move(3510, 600, 15, 4525);
    for (ui::PictureBox* line : {&Line1, &Line5, &Line3, &Line9}) line->SetBackColor(kEtchShadow);
    for (ui::PictureBox* line : {&Line2, &Line6, &Line4, &Line10}) line->SetBackColor(ui::colour::White);
    for (ui::PictureBox* line : {&Line1, &Line2, &Line5, &Line6, &Line3, &Line4, &Line9, &Line10}) {
        line->SetBorder(ui::BorderKind::None);
        // The lines are picture boxes and would otherwise be stops when the user tabs through the
        // window.
        line->SetTabStop(false);
    }
}

void frmfljs::Form_Load() {
    ui::trap(app_.Ui(), kLoadFailed, [&] { LoadSteps(); });
}

// Reads the project state and writes only to the controls, so opening the window changes no rate.
// The grid's headings and class names are set before the rates go in.
void frmfljs::LoadSteps() {
    const core::ModPubVar& state = app_.State();
    const core::FeeRates& rates = state.rates;
    const std::int16_t kind = state.identity.ProjectKind;

    // Text1 and Text6 stay empty after this; the other four are filled from the project's rates
    // further down.
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text6, &Text7}) box->SetText({});

    if (kind == core::FeasibilityEstimate) SetCaption("费率计算    可行性估算还需填[其他工程费率]");
    if (kind == core::ProjectProposal) {
        VSFlexGrid1.SetToolTipText("项目建议书仅输入[其他工程费率]、其他费率不需输入。");
        Frame1.SetToolTipText("项目建议书仅填[其他工程费率]、其他费率不需输入。");
        SetCaption("费率计算    项目建议书仅填[其他工程费率]");
    }

    const bool otherWorks = kind == core::FeasibilityEstimate || kind == core::ProjectProposal;
    const bool plainKind = kind == core::Budget || kind == core::Estimate || kind == core::BillOfQuantities;
    // A project kind in neither group keeps the visibility the controls already have. The label,
    // the box and its picker button have to change together.
    for (ui::Control* control : std::initializer_list<ui::Control*>{&Label7, &Text7, &Command8}) {
        if (plainKind) control->SetVisible(false);
        if (otherWorks) control->SetVisible(true);
    }

    Text2.SetText(RateBoxText(rates.EquipmentRate));
    Text3.SetText(RateBoxText(rates.PlannedProfitRate));
    Text4.SetText(RateBoxText(rates.CompositeTaxRate));
    Text7.SetText(RateBoxText(rates.OtherWorksRate));

    // Any value other than 0 ticks the box, not just 1.
    Check1.SetValue(rates.ChargeUnclassedNorms == 0 ? ui::CheckBox::Unchecked : ui::CheckBox::Checked);

    // No enterprise class is preselected, because the rates shown come from the project and need
    // not match any class in the list.
    Combo1.Clear();
    Combo1.SetText({});
    Combo2.Clear();
    Combo2.SetText({});
    for (const EnterpriseClass& enterprise : EnterpriseClasses()) Combo1.AddItem(std::string(enterprise.name));

    LayOutGrid();

    Combo3.Clear();
    // Stays hidden until flbg1yd finds the enterprise management column current.
    Command10.SetVisible(false);
    Text8.SetText({});
    Text9.SetText({});

    // Rates are shown only when the flag is exactly 1; otherwise the rate cells are left as they
    // are, blank in a new window. The braces also end the batch before the schemes are listed.
    if (rates.RatesSet == 1) {
        ui::GridBatch batch(VSFlexGrid1);
        // Both loops start at 1 to leave the headings and class names alone. RateOf takes the same
        // numbers as the grid, so cell (3, 5) shows the rate of class 3, fee column 5.
        for (int r = 1; r <= kFeeClassCount; ++r)
            for (int c = 1; c <= kFeeColumnCount; ++c) VSFlexGrid1.SetText(r, c, RateText(RateOf(rates, r, c)));
    }

    ListSchemes();

    // The colours tell the user that these three columns hold sums. The background covers the
    // class rows only, while in the heading just the text changes colour.
    for (int c : {OtherDirect, SiteCosts, Indirect}) {
        VSFlexGrid1.SetCellBackColor({1, c, kFeeClassCount, c}, kCompositeColour);
        VSFlexGrid1.SetCellForeColor({0, c}, kCompositeHeadColour);
    }

    Combo2.SetToolTipText("费率方案：" + rates.RateSchemeName);
}

// Writes headings and class names but no rates. The heading loop starts at 0, so InfoOf must also
// have an entry for the class-name column.
void frmfljs::LayOutGrid() {
    const core::FeeRates& rates = app_.State().rates;
    ui::GridBatch batch(VSFlexGrid1);
    VSFlexGrid1.SetColWidth(0, 1500);
    for (int c = 1; c <= kFeeColumnCount; ++c) VSFlexGrid1.SetColWidth(c, 800);
    VSFlexGrid1.SetCellAlignment({0, 0, 0, kFeeColumnCount}, ui::AlignCenterCenter);
    for (int c = 0; c <= kFeeColumnCount; ++c) VSFlexGrid1.SetText(0, c, InfoOf(c).head);
    for (int r = 1; r <= kFeeClassCount; ++r) VSFlexGrid1.SetText(r, 0, ClassLabel(rates, r));
    // The columns need 1500 + 18 × 800 = 15900 twips, far more than the 5415 the grid starts with.
    // Freezing the first keeps the class names in view while the user scrolls sideways.
    VSFlexGrid1.SetFrozenCols(1);
    VSFlexGrid1.SetBackColorFrozen(kFrozenColour);
}

// The offsets depend on each other and on the positions in LayOut. The grid starts at 600 and is h
// - 2670 high, so it ends at h - 2070, 45 above the tabs at h - 2025. Changing one offset alone
// makes controls overlap or drift apart.
void frmfljs::Form_Resize() {
    const ui::Twips w = ScaleWidth();
    const ui::Twips h = ScaleHeight();
    // A result of zero or less is skipped, and the control keeps its last place or size. With h =
    // 800 the buttons' top would be -25, so they stay where they were.
    auto set = [](ui::Twips value, auto&& assign) {
        if (value > 0) assign(value);
    };
    set(w - 2220, [&](ui::Twips v) { Command1.SetLeft(v); });
    set(h - 825, [&](ui::Twips v) { Command1.SetTop(v); });
    set(w - 1140, [&](ui::Twips v) { Command2.SetLeft(v); });
    set(h - 825, [&](ui::Twips v) { Command2.SetTop(v); });
    // Copies the top Command1 has just been given, so it must come after that step. Its left edge
    // does not follow the window.
    Command13.SetTop(Command1.Top());
    set(h - 825, [&](ui::Twips v) { Check1.SetTop(v); });
    set(w - 3750, [&](ui::Twips v) { VSFlexGrid1.SetWidth(v); });
    set(h - 2670, [&](ui::Twips v) { VSFlexGrid1.SetHeight(v); });
    set(h - 2025, [&](ui::Twips v) { SSTab2.SetTop(v); });
    set(w - 3750, [&](ui::Twips v) { SSTab2.SetWidth(v); });
    set(h - 4400, [&](ui::Twips v) {
        Frame2.SetHeight(v);
        // Text5 lies inside Frame2 and is sized from the frame's new height. With h = 6465 the
        // frame becomes 2065 and the text 1735 high; a frame of 330 or less leaves the text's
        // height alone.
        if (Frame2.Height() - 330 > 0) Text5.SetHeight(Frame2.Height() - 330);
    });
    set(w - 4605, [&](ui::Twips v) { Combo2.SetWidth(v); });
    // The lines keep their left or top end; their other end follows the window.
    set(w - 180 - Line1.Left(), [&](ui::Twips v) { Line1.SetWidth(v); });
    set(w - 170 - Line2.Left(), [&](ui::Twips v) { Line2.SetWidth(v); });
    set(h - 945 - Line3.Top(), [&](ui::Twips v) { Line3.SetHeight(v); });
    set(h - 935 - Line4.Top(), [&](ui::Twips v) { Line4.SetHeight(v); });
    set(h - 945 - Line9.Top(), [&](ui::Twips v) { Line9.SetHeight(v); });
    set(h - 935 - Line10.Top(), [&](ui::Twips v) { Line10.SetHeight(v); });
}

void frmfljs::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    if (keyCode == ui::key::Return) {
        // Clearing the code marks the key as used, so the focused control does not act on it as
        // well. It is done first, before the commit or the unloading starts.
        keyCode = 0;
        Command1_Click();
    } else if (keyCode == ui::key::Escape) {
        keyCode = 0;
        UnloadForm();
    }
}

// Finds the class by its displayed name and fills in the equipment and profit rates only; the tax
// rate and the grid are not touched. Text that matches no class changes nothing, and a rate of 0
// empties its box.
void frmfljs::Combo1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        for (const EnterpriseClass& enterprise : EnterpriseClasses()) {
            if (Combo1.Text() != enterprise.name) continue;
            Text2.SetText(RateBoxText(enterprise.equipmentRate));
            Text3.SetText(RateBoxText(enterprise.profitRate));
        }
    });
}

void frmfljs::Command2_Click() {
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

void frmfljs::Command11_Click() {
    ui::trapSilently(app_.Ui(), [&] { windows_.ShowHaulDistance(*this); });
}

void frmfljs::Command4_Click() {
    ui::trapSilently(app_.Ui(), [&] { windows_.ShowSetRates(*this); });
}

void frmfljs::Command8_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // Only the other-works target is set, and the remaining members keep their defaults. The
        // pointer leads to a member of this form, so it stays valid while the form exists.
        IndicatorDestination destination;
        destination.otherWorksRate = &Text7;
        ShowIndicatorPicker(app_, kRatesIndicators, destination, *this);
    });
}

void frmfljs::Command13_Click() { windows_.ShowExplanation(ExplanationText::FeeRates, *this); }

void frmfljs::Command14_Click() {
    ui::trapSilently(app_.Ui(), [&] { windows_.ShowLocationSettings(*this); });
}

// The routine gets the grid alone, so the sums are made from the cells as they stand, including
// edits not yet committed.
void frmfljs::subflbgjs() {
    ui::trap(app_.Ui(), kCompositeFailed, [&] { SumCompositeColumns(VSFlexGrid1); });
}

void frmfljs::flbg1yd() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& grid = VSFlexGrid1;
        const int col = grid.Col();
        const int row = grid.Row();
        // Editing is switched for the whole grid, not per column, so it has to be set again on
        // every move. Composite columns are closed to typing because their values come from
        // summing other columns.
        grid.SetEditable(IsComposite(col) ? ui::GridEditable::None : ui::GridEditable::KeyboardMouse);
        // The test for row and column keeps headings and class names from being blanked as if they
        // were zero rates.
        if (row > 0 && col > 0 && CellRate(grid, row, col) == 0) grid.SetText(row, col, "");
        // The defaults come first: page 0, an empty list and no deduction button. The column tests
        // at the end then override them; run earlier, their choice of page would be undone here.
        SSTab2.SetTab(0);
        Combo3.Clear();
        Command10.SetVisible(false);
        // Only the columns with options offer "不计" before them.
        const auto options = OptionsOf(col);
        if (!options.empty()) Combo3.AddItem(std::string(kNotCharged));
        for (std::string_view option : options) Combo3.AddItem(std::string(option));
        if (col == FoodTransport) SSTab2.SetTab(2);
        if (col == SiteTransfer) SSTab2.SetTab(3);
        if (col == EnterpriseManagement) Command10.SetVisible(true);
    });
}

void frmfljs::VSFlexGrid1_KeyPress(int& keyAscii) {
    ui::trapSilently(app_.Ui(), [&] {
        // Keys typed into an open cell editor pass unfiltered, and so do keys in the class-name
        // column, which holds text.
        if (VSFlexGrid1.Editing() || VSFlexGrid1.Col() == 0) return;
        // The key that starts an entry must be a digit. For 3.5 the 3 passes here and the point
        // then goes to the open editor, but .5 has to be typed as 0.5.
        if (keyAscii < '0' || keyAscii > '9') keyAscii = 0;
    });
}

// Handles keys while a cell editor is open. Enter counts only without Shift, Ctrl or Alt; with one
// of them the key code goes on unchanged.
void frmfljs::VSFlexGrid1_KeyDownEdit(int row, int col, int& keyCode, int shift) {
    (void)row;
    (void)col;
    // The window sees keys first, the cell editor's too: Enter keeps the edit and commits,
    // Esc closes the window.
    if (keyCode == ui::key::Return && shift == 0) {
        keyCode = 0;
        // The edit must end before the commit, which takes its rates from the grid: text still in
        // the editor would not be in the cell yet.
        VSFlexGrid1.EndEdit();
        Command1_Click();
    } else if (keyCode == ui::key::Escape) {
        keyCode = 0;
        // The editor is closed before the form unloads, so no cell edit is still open when the
        // window goes.
        VSFlexGrid1.EndEdit(true);
        UnloadForm();
    }
}

void frmfljs::VSFlexGrid1_AfterEdit(int row, int col) {
    ui::trapSilently(app_.Ui(), [&] {
        subflbgjs();
        // Column 0 holds class names, where a comma is ordinary text and a value of zero means
        // nothing.
        if (col == 0) return;
        std::string text = base::text::Replace(VSFlexGrid1.Text(row, col), ",", " ");
        // Covers the full-width comma of Chinese input as well as the plain one above. A stray
        // comma after the number disappears: "3.2，" becomes "3.2 " and is trimmed to "3.2".
        text = base::text::Trim(base::text::Replace(text, "，", " "));
        VSFlexGrid1.SetText(row, col, text);
        // An entry that reads as zero is shown as an empty cell, the same form flbg1yd gives a
        // zero cell when it becomes current.
        if (CellRate(VSFlexGrid1, row, col) == 0) VSFlexGrid1.SetText(row, col, "");
    });
}

void ShowFeeRates(core::QfroadApp& app, FeeWindows& windows) {
    // Every opening builds a new form, so nothing typed in an earlier one carries over. The
    // pointer frees it on return, which is sound because the window is shown modally and is closed
    // by then.
    auto form = std::make_unique<frmfljs>(app, windows);
    core::ShowCommandWindow(app, *form);
}

}  // namespace fees
