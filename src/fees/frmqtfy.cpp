/*
 * Edits how one fee row of the project sheet gets its amount: by a rate, an entered sum, a list of
 * items, a formula or a bracket table. Loading takes the sheet's current row, resets the controls,
 * puts in defaults chosen by project kind and row id, and then lays the row's stored record over
 * them. The confirm button gathers the controls into one panels value and saves it under the row
 * id noted at load. Most work on the options, item grid and brackets goes through options_, which
 * acts on this form's controls. While the window is open the main form holds pointers to it for
 * picking, and unloading withdraws them.
 */
#include "fees/frmqtfy.h"

#include <string_view>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/commands.h"
#include "core/line_splitters.h"
#include "core/frmzhuct.h"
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

constexpr const char* kCaption = "第二、三部分 费用计算表";
constexpr const char* kRateLabel = "其中：费率(%)＝";
constexpr const char* kDesignFormula = "其他费用＝定额建筑安装工程费总额×费率";
// These are positions in the caption list of SSTab1, counted from 0. Changing the order of the
// tabs means changing them, and the plain 0 and 1 used with SetTab and Tab() as well.
constexpr int kFormulaTab = 2;
constexpr int kBracketTab = 3;
constexpr int kRightButton = 2;

// A row of FeeRowDefaults: the RowIds in kinds 1 and 2, kind 5 and kind 6 (0: none), the rate
// (a text, or the ProposalRates element when `proposalRate` is not 0) and the base text.
struct FeeRowDefault {
    int idBudget;
    int idFeasibility;
    int idProposal;
    const char* rate;
    int proposalRate;
    const char* base;
};

// The same fee has different row ids in different kinds: the management fee is row 14 in a budget
// but row 9 in a proposal, where 14 is the research fee. Entries with 0 in the first two columns
// apply to proposals only.
constexpr FeeRowDefault kFeeRowDefaults[] = {
    {10, 8, 0, "", 0, kNormInstallationBase},            // 办公及生活用家具购置
    {0, 0, 4, "", 3, kPartOneBase},                      // 设备及工具、器具购置费
    {0, 0, 7, "", 6, kPartOneBase},                      // 拆迁赔偿费
    {14, 14, 9, "1.67    0.14", 0, kNormInstallationBase},  // 建设单位管理费
    {15, 15, 10, "0.15", 0, kNormInstallationBase},      // 工程质量监督费
    {16, 16, 11, "1.6", 0, kNormInstallationBase},       // 工程监理费
    {17, 17, 12, "0.17", 0, kNormInstallationBase},      // 定额编制管理费
    {18, 18, 13, "0.05", 0, kNormInstallationBase},      // 设计文件审查费
    {0, 0, 14, "", 7, kPartOneBase},                     // 研究试验费
    {0, 0, 15, "", 8, kPartOneBase},                     // 勘察设计费
    {0, 0, 16, "", 9, kPartOneBase},                     // 供电贴费
    {28, 28, 23, "5", 0, kPriceRiseBase},                // 工程造价增涨预留费
    {29, 29, 24, "", 0, kReserveBase},                   // 预备费: the rate by kind
};

// Kinds other than the proposal and 5 fall through to the budget ids, a bill of quantities too, so
// Form_Load does not ask for defaults there. The test for 0 keeps a row id of 0 from matching an
// entry that has no row in this kind.
const FeeRowDefault* DefaultOf(std::int16_t kind, double id) {
    for (const FeeRowDefault& d : kFeeRowDefaults) {
        const int rowId = kind == core::ProjectProposal ? d.idProposal : kind == 5 ? d.idFeasibility : d.idBudget;
        if (rowId != 0 && rowId == id) return &d;
    }
    return nullptr;
}

// These rates have to agree with the stage tables and StageShownAtLoad below: kind 2 gives 5 here
// and shows the stage whose rate is 5, kind 1 gives 3 and shows the one with 3.
std::string ReserveRate(std::int16_t kind) {
    switch (kind) {
        case 1: return "3";
        case 2: return "5";
        case 5: return "9";
        default: return "11";
    }
}

// The document-stage list by kind, and the text shown at load.
struct Stage {
    const char* item;
    const char* rate;
};
// Two stages share the rate 3, so the rate alone does not tell which one was chosen; ReadBack
// needs a further field of the record for that.
constexpr Stage kDesignStages[] = {
    {"初步设计概算5%", "5"}, {"修正概算4%", "4"}, {"施工图预算3%", "3"}, {"施工图预算加包干3%", "3"}};
constexpr Stage kFeasibilityStage[] = {{"可行性估算9%", "9"}};
constexpr Stage kProposalStage[] = {{"项目建议书估算11%", "11"}};

std::vector<Stage> StagesOf(std::int16_t kind) {
    if (kind == 5) return {std::begin(kFeasibilityStage), std::end(kFeasibilityStage)};
    if (kind == core::ProjectProposal) return {std::begin(kProposalStage), std::end(kProposalStage)};
    if (kind == 1 || kind == 2) return {std::begin(kDesignStages), std::end(kDesignStages)};
    return {};
}

// Each text must equal an item of the stage tables character for character, because Combo1_Click
// finds the rate by comparing the whole text.
const char* StageShownAtLoad(std::int16_t kind) {
    switch (kind) {
        case 1: return "施工图预算3%";
        case 2: return "初步设计概算5%";
        case 5: return "可行性估算9%";
        case core::ProjectProposal: return "项目建议书估算11%";
        default: return "";
    }
}

// The day-work layouts of the item grid.
constexpr DayWorkLayouts kDayWork = {
    {{"细目号", "名称", "单位", "估计数量(小时)", "单价(元/小时)", "合价(元)"}, {600, 1420, 0, 1120, 1130, 880}},
    {{"细目号", "名称", "单位", "估计数量", "单价(元)", "合价(元)"}, {600, 1400, 600, 700, 800, 1040}},
    {{"细目号", "名称", "编号", "估计数量(小时)", "租价(元/小时)", "合价(元)"}, {600, 1400, 600, 700, 800, 1040}},
};

// The variable the tool window offers after the totals.
constexpr const char* kRouteLength = "[20]    路长(km)桥长(m)";

using other_cost_traps::Silently;
using other_cost_traps::Trap;

}  // namespace

// The handlers capture this, so the form has to stay at one address once built;
// BindOtherCostWindow keeps it behind a pointer.
frmqtfy::frmqtfy(core::QfroadApp& app)
    : ui::Form("frmqtfy"),
      app_(app),
      options_({app, SSTab1, kBracketTab, Option1, Option2, Frame2, Frame3, Text1, Text2, Option3, Option4, Option5,
                Combo1, VSFlexGrid1, List1, Command3, Command4, VSFlexGrid2, Text4}) {
    SetCaption(kCaption);
    SetBorder(ui::BorderStyle::FixedToolWindow);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetKeyPreview(true);
    Move(0, 0, 5790, 4140);

    SSTab1.Move(60, 60, 5610, 3330);
    SSTab1.SetTabs(4);
    SSTab1.SetTabsPerRow(4);
    const char* tabs[] = {"按办法", "按单价", "计算式", "累进数"};
    for (int t = 0; t < 4; ++t) SSTab1.SetTabCaption(t, tabs[t]);

    Frame1.Move(120, 420, 5370, 555);
    Frame1.SetCaption("计算方式");
    Option1.Move(240, 240, 2055, 255);
    Option1.SetCaption("按编制办法规定");
    Option2.Move(2640, 240, 2055, 255);
    Option2.SetCaption("输入费用金额");
    Frame2.Move(120, 1020, 5370, 1455);
    Frame2.SetCaption("按费率计算");
    Label1.Move(120, 270, 5130, 495);
    Label1.SetWordWrap(true);
    Label1.SetCaption(kDesignFormula);
    Label2.Move(120, 840, 1575, 255);
    Label2.SetCaption(kRateLabel);
    Text1.Move(1740, 795, 1335, 315);
    Text1.SetToolTipText("数据可修改");
    Label3.Move(3180, 840, 1215, 255);
    Label3.SetCaption("计算年限n(年)");
    Text3.Move(4440, 795, 795, 315);
    // Combo1 covers the same place as Label3 and Text3 (3180 to 5235), so only one of the two sets
    // may be visible. Form_Load hides both and ApplyDefaults shows the one the row needs.
    Combo1.Move(3180, 795, 2055, 315);
    PlaceAmountFrame(Frame3, Label4, Text2, {120, 1020, 5370, 1455});
    PlaceTenderFrame(Frame4, Option3, Option4, Option5, {120, 2520, 5370, 675});

    VSFlexGrid1.Move(120, 420, 5370, 2790);
    VSFlexGrid1.SetToolTipText("右键菜单,无名称行以下不保存");
    VSFlexGrid1.SetEditable(ui::GridEditable::KeyboardMouse);
    // The list lies over the right part of the item grid, both ending at 5490, and so starts
    // hidden in Form_Load.
    List1.Move(2880, 420, 2610, 2790);
    List1.SetToolTipText("双击为选取");
    Frame5.Move(120, 420, 5370, 2790);
    Frame5.SetCaption("计算式(最多9个变量)");
    Text4.Move(120, 270, 5130, 915);
    Text4.SetMultiLine(true);
    Text4.SetScrollBars(ui::ScrollBarsKind::Vertical);
    Text4.SetToolTipText("可写入金额列系统码，注意不要循环引用");
    List2.Move(120, 1260, 5130, 1410);
    List2.SetToolTipText("双击选定变量");
    VSFlexGrid2.Move(120, 420, 5370, 2790);
    VSFlexGrid2.SetToolTipText("点击第1行第3列选择基数");

    Command2.Move(120, 3480, 855, 375);
    Command2.SetCaption("清除");
    Command2.SetToolTipText("不设置也请按清除按钮");
    const char* tips[] = {"上移", "下移", "参考"};
    ui::CommandButton* pictures[] = {&Command3, &Command4, &Command5};
    for (int i = 0; i < 3; ++i) {
        pictures[i]->Move(1200 + i * 540, 3480, 495, 375);
        pictures[i]->SetGraphical(true);
        pictures[i]->SetCaption(tips[i]);
        pictures[i]->SetToolTipText(tips[i]);
    }
    Command1.Move(4575, 3480, 1095, 375);
    Command1.SetCaption("确定");

    menuyjcd.SetCaption("菜单");
    // The menu is kept off the form because it serves only as the popup of the item grid's right
    // click.
    menuyjcd.SetVisible(false);
    menucrh.SetCaption("插入行");
    menuschh.SetCaption("删除行");
    menufg.SetCaption("-");
    menushy.SetCaption("上移");
    menuxy.SetCaption("下移");

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Unload = [this](bool&) { Form_Unload(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    Option4.Click = [this] { Option4_Click(); };
    Option5.Click = [this] { Option5_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    SSTab1.Click = [this](int) { SSTab1_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    menucrh.Click = [this] { menucrh_Click(); };
    menuschh.Click = [this] { menuschh_Click(); };
    menushy.Click = [this] { menushy_Click(); };
    menuxy.Click = [this] { menuxy_Click(); };
    VSFlexGrid1.AfterEdit = [this](int r, int c) { VSFlexGrid1_AfterEdit(r, c); };
    VSFlexGrid1.Click = [this] { VSFlexGrid1_Click(); };
    VSFlexGrid1.StartEdit = [this](int r, int c, bool&) { VSFlexGrid1_StartEdit(r, c); };
    VSFlexGrid1.MouseUp = [this](int button, int, double, double) { VSFlexGrid1_MouseUp(button); };
    VSFlexGrid2.Click = [this] { VSFlexGrid2_Click(); };
    VSFlexGrid2.StartEdit = [this](int, int, bool&) { VSFlexGrid2_StartEdit(); };
    VSFlexGrid2.AfterEdit = [this](int r, int c) { VSFlexGrid2_AfterEdit(r, c); };
    VSFlexGrid2.RowColChange = [this] { VSFlexGrid2_RowColChange(); };
    List1.DblClick = [this] { List1_DblClick(); };
    List1.MouseUp = [this](int button, int, double, double) {
        if (button == kRightButton) Trap(app_, "在右键选定计日工时出错，请再试试。", [&] { List1_DblClick(); });
    };
    List2.DblClick = [this] { List2_DblClick(); };
}

double frmqtfy::RowIdNow() const { return app_.State().handOver.CurrentRowId; }

void frmqtfy::Form_Load() {
    // Zeroed outside the trap and filled only near the end of the load. A failure anywhere between
    // leaves 0, even when this window object served another row before, and the confirm and clear
    // buttons then do nothing.
    TargetRow = 0;
    TargetRowId = 0;
    Trap(app_, kOtherCostLoadFailed, [&] {
        core::ModPubVar& state = app_.State();
        const std::int16_t kind = state.identity.ProjectKind;
        ui::Grid& sheet = app_.Main().VSFlexGrid1;
        // 1. Topmost beside the sheet, 395 × 300 pixels.
        Move(ui::TwipsFromPixels(static_cast<int>(sheet.Width() / 40)),
             ui::TwipsFromPixels(static_cast<int>(sheet.Height() / 40)), ui::TwipsFromPixels(395),
             ui::TwipsFromPixels(300));
        // 2.
        List1.SetVisible(false);
        Command5.SetEnabled(kind == core::BillOfQuantities);
        // 3.
        state.identity.CurrentRow = sheet.Row();
        const int row = state.identity.CurrentRow;
        // RowIdNow reads this shared value back, and the item layout, the defaults and the record
        // are all chosen by it, so it has to be set before those steps.
        state.handOver.CurrentRowId = base::ToInt16(LenientNumber(sheet.Text(row, core::RowId)));
        SetCaption(sheet.Text(row, core::RowName));
        // 4.
        LayOutItems();
        // 5.
        Text1.SetText("");
        Text2.SetText("");
        Label2.SetCaption(kRateLabel);
        // The item tab is the starting point for rows without a default. ApplyDefaults moves to
        // tab 0 when it finds one, and ReadBack may choose yet another tab.
        SSTab1.SetTab(1);
        for (int t = 0; t < 3; ++t) SSTab1.SetTabEnabled(t, true);
        // The bracket tab stays hidden unless ApplyDefaults finds the management fee row.
        SSTab1.SetTabVisible(kBracketTab, false);
        Frame2.SetVisible(true);
        Frame4.SetVisible(false);
        Label3.SetVisible(false);
        Text3.SetText("");
        Text3.SetVisible(false);
        // 6.
        Combo1.Clear();
        for (const Stage& s : StagesOf(kind)) Combo1.AddItem(s.item);
        Combo1.SetVisible(false);
        // 7.
        Text4.SetText("");
        FillVariables();
        // 8.
        Option5.SetVisible(false);
        SetUpBracketGrid(VSFlexGrid2, state.otherCosts);
        // 9.
        if (kind != core::BillOfQuantities) ApplyDefaults();
        // 10.
        options_.SelectByRules();
        options_.SelectDomestic();
        // 11.
        if (kind == core::BillOfQuantities) {
            // A bill of quantities has no rates by rule, so its first tab is shut and the item and
            // formula tabs remain.
            SSTab1.SetTabEnabled(0, false);
            SSTab1.SetTabEnabled(1, true);
            SSTab1.SetTabEnabled(2, true);
            LayOutItems();
        }
        // 12.
        const std::string record = sheet.Text(row, core::NormDataRecord);
        // Runs after the defaults so that stored values replace them; with an empty record the
        // defaults stand. It also runs before TargetRow is set, so a record that fails to read
        // leaves the window without a row to write.
        if (!record.empty()) ReadBack(record);
        // 13.
        Command3.SetEnabled(false);
        Command4.SetEnabled(false);
        TargetRow = row;
        // The window keeps its own copy of the id, because other handlers rewrite the shared
        // CurrentRowId. Saving and clearing use this one.
        TargetRowId = LenientNumber(sheet.Text(row, core::RowId));
        state.handOver.OtherCostPickMode = 8;
        // The main form now holds pointers to this window and its controls, which Form_Unload must
        // take away again.
        app_.Main().PickTargets.OtherCosts = {this, &Text4, &SSTab1, true};
    });
}

// Fills the first tab for a fee row that has a default and selects that tab. A row without one
// returns early and changes nothing, which leaves the item tab in front.
void frmqtfy::ApplyDefaults() {
    const core::ModPubVar& state = app_.State();
    const std::int16_t kind = state.identity.ProjectKind;
    const FeeRowDefault* d = DefaultOf(kind, RowIdNow());
    if (d == nullptr) return;
    const FeeRowRole role = RoleOf(kind, RowIdNow());
    const std::string name = app_.Main().VSFlexGrid1.Text(state.identity.CurrentRow, core::RowName);
    std::string rate = d->rate;
    // The rate text of the table gives way to a proposal rate where an index is set: proposal row
    // 7 takes ProposalRates(6). The reserve fee comes last, since its table text is empty and its
    // rate depends on the kind.
    if (d->proposalRate != 0) rate = base::ShortNumber(state.rates.ProposalRates(d->proposalRate));
    if (role == FeeRowRole::ReserveFeeRow) rate = ReserveRate(kind);
    Text1.SetText(rate);
    if (role == FeeRowRole::PriceRiseReserveRow) {
        // This row is worked out from a yearly growth rate and a number of years, so its label
        // shows no rate factor and the years box appears.
        Label1.SetCaption(name + "＝" + d->base);
        Label2.SetCaption("年造价增长率i(%)");
        Label3.SetVisible(true);
        Text3.SetVisible(true);
    } else {
        Label1.SetCaption(name + "＝" + d->base + "×" + "[费率]");
    }
    // Only the management fee offers the own-table option and the bracket tab; the supervision fee
    // shares just the tender choice.
    if (role == FeeRowRole::ManagementFeeRow) {
        Frame4.SetVisible(true);
        Option5.SetVisible(true);
        SSTab1.SetTabVisible(kBracketTab, true);
    }
    if (role == FeeRowRole::SupervisionRow) Frame4.SetVisible(true);
    if (role == FeeRowRole::ReserveFeeRow) {
        Combo1.SetVisible(true);
        Combo1.SetText(StageShownAtLoad(kind));
    }
    SSTab1.SetTab(0);
}

// Puts a stored record back into the controls. Field 1 is the method: 1 by rule, 2 an entered
// amount, 3 a list of items, 6 a formula; another number leaves the controls as they are. For
// method 1 the meaning of the later fields depends on the row's role.
void frmqtfy::ReadBack(const std::string& record) {
    core::ModPubVar& state = app_.State();
    state.split.SplitText[1] = record;
    core::SplitFields200(state.split, app_.Ui());
    // Each call reads the shared split buffer as it is at that moment, so no other text may be
    // split before the last field has been read.
    auto field = [&](int n) { return state.split.SplitField(n); };
    const double method = LenientNumber(field(1));
    const FeeRowRole role = RoleOf(state.identity.ProjectKind, RowIdNow());
    if (method == 1) {
        options_.ShowByRules(Trim(field(2)));
        if (role == FeeRowRole::ManagementFeeRow || role == FeeRowRole::SupervisionRow) {
            options_.ShowTender(role, LenientNumber(field(2)));
        } else if (role == FeeRowRole::PriceRiseReserveRow) {
            Text1.SetText(base::ShortNumber(LenientNumber(field(2))));
            Text3.SetText(base::ShortNumber(LenientNumber(field(3))));
        } else if (role == FeeRowRole::ReserveFeeRow) {
            Text1.SetText(Trim(field(2)));
            // The load has already shown the kind's usual stage, which need not fit the stored
            // rate. It is cleared, and only a 3 in field 3 brings a stage text back.
            Combo1.SetText("");
            if (LenientNumber(field(3)) == 3) Combo1.SetText(std::string(kLumpSumListing));
        }
    } else if (method == 2) {
        Option2.SetValue(true);
        Option2_Click();
        Text2.SetText(Trim(field(2)));
        SSTab1.SetTab(0);
    } else if (method == 3) {
        options_.ShowItems(record);
    } else if (method == 6) {
        // Taken from the whole record and not from its fields, so that a formula containing
        // separators stays in one piece. The cut drops the method number 6 and the separator after
        // it.
        Text4.SetText(Trim(base::text::Mid(Trim(record), 3)));
        SSTab1.SetTab(kFormulaTab);
    }
}

void frmqtfy::LayOutItems() {
    const bool bill = app_.State().identity.ProjectKind == core::BillOfQuantities;
    // Day-work layouts go by row id in a bill of quantities only. Other kinds pass 0, because the
    // same ids stand for other fees there.
    options_.LayOutItems(kDayWork, bill ? RowIdNow() : 0, false);
}

// Offers the totals, the route length and the sheet rows a formula can refer to. A row is offered
// when it has a first-level number, and row 8 of a bill even without one. The sheet's last row is
// left out.
void frmqtfy::FillVariables() {
    List2.Clear();
    for (const char* v : kFormulaTotals) List2.AddItem(v);
    List2.AddItem(kRouteLength);
    const ui::Grid& sheet = app_.Main().VSFlexGrid1;
    const bool bill = app_.State().identity.ProjectKind == core::BillOfQuantities;
    for (int r = 1; r < sheet.Rows() - 1; ++r) {
        const double id = LenientNumber(sheet.Text(r, core::RowId));
        const bool listed = !Trim(sheet.Text(r, core::Level1No)).empty() || (bill && id == 8);
        if (!listed) continue;
        // Outside a bill the list ends before row 2. The test comes after the skip above, so it
        // takes effect only if that row has a first-level number.
        if (!bill && id == 2) break;
        // Row 14 becomes "[14,15]" followed by its name; List2_DblClick relies on the closing
        // bracket to separate the two.
        List2.AddItem("[" + base::ShortNumber(id) + ",15]  " + Trim(sheet.Text(r, core::RowName)));
    }
}

// With KeyPreview on, the form gets the key before the focused box does, and setting keyAscii to 0
// keeps the key from reaching that box. Return therefore saves from whichever control has the
// focus, and Esc closes without saving.
void frmqtfy::Form_KeyPress(int& keyAscii) {
    Silently(app_, [&] {
        if (keyAscii == ui::key::Return) {
            keyAscii = 0;  // the formula box takes no new line: Enter saves
            app_.State().handOver.OtherCostPickMode = 0;
            Command1_Click();
        } else if (keyAscii == ui::key::Escape) {
            keyAscii = 0;
            app_.State().handOver.OtherCostPickMode = 0;
            UnloadForm();
        }
    });
}

void frmqtfy::Form_Unload() {
    app_.State().handOver.OtherCostPickMode = 0;
    app_.Main().PickTargets.OtherCosts = {};
}

void frmqtfy::Option1_Click() { options_.ByRulesClicked(); }
void frmqtfy::Option2_Click() { options_.EnteredAmountClicked(); }
void frmqtfy::Option3_Click() { options_.DomesticClicked(); }
void frmqtfy::Option4_Click() { options_.InternationalClicked(); }
void frmqtfy::Option5_Click() { options_.OwnTableClicked(); }

void frmqtfy::Combo1_Click() {
    Silently(app_, [&] {
        // Choosing "修正概算4%" writes 4 into the rate box. A text that matches no stage, such as an
        // empty one, leaves the rate alone.
        for (const Stage& s : StagesOf(app_.State().identity.ProjectKind))
            if (Combo1.Text() == s.item) Text1.SetText(s.rate);
    });
}

void frmqtfy::SSTab1_Click() {
    Silently(app_, [&] {
        const int tab = SSTab1.Tab();
        // Setting the focus has a trap of its own, so a control that cannot take it does not stop
        // the steps that follow.
        auto focus = [&](ui::Control& c) { Silently(app_, [&] { c.SetFocus(); }); };
        if (tab == 0) {
            if (Option1.Value()) focus(Text1);
            if (Option2.Value()) focus(Text2);
        }
        // An item list still without a first name starts with the name of the fee row itself; an
        // entry already there is kept. Bills of quantities get no such name.
        if (tab == 1 && app_.State().identity.ProjectKind != core::BillOfQuantities && Trim(VSFlexGrid1.Text(1, 1)).empty()) {
            const ui::Grid& sheet = app_.Main().VSFlexGrid1;
            VSFlexGrid1.SetText(1, 1, Trim(sheet.Text(app_.State().identity.CurrentRow, core::RowName)));
        }
        if (tab == kFormulaTab) focus(Text4);
        Command3.SetEnabled(false);
        Command4.SetEnabled(false);
    });
}

// The years are added here because Text3 is not among the controls given to options_.
OtherCostPanels frmqtfy::Panels() const {
    OtherCostPanels p;
    options_.ReadPanels(p);
    p.years = Text3.Text();
    return p;
}

void frmqtfy::Command1_Click() {
    Silently(app_, [&] {
        // After a failed load the window has no row and writes nothing.
        if (TargetRow == 0) return;
        const OtherCostPanels panels = Panels();
        // If saving throws, the lines below are not reached, and the window stays open with what
        // was typed.
        SaveToolWindow(app_, TargetRowId, panels);
        app_.State().handOver.OtherCostPickMode = 0;
        UnloadForm();
    });
}

void frmqtfy::Command2_Click() {
    Silently(app_, [&] {
        if (TargetRow == 0) return;
        ClearToolWindow(app_, TargetRowId);
        app_.State().handOver.OtherCostPickMode = 0;
        UnloadForm();
    });
}

void frmqtfy::Command3_Click() { menushy_Click(); }
void frmqtfy::Command4_Click() { menuxy_Click(); }

void frmqtfy::Command5_Click() {
    Silently(app_, [&] {
        // Only when the toggle reports true is the list filled, with the references that belong to
        // the current row's id.
        if (!options_.ToggleReferences()) return;
        core::ModPubVar& state = app_.State();
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        state.handOver.CurrentRowId =
            base::ToInt16(LenientNumber(sheet.Text(state.identity.CurrentRow, core::RowId)));
        options_.ListReferences(RowIdNow());
    });
}

void frmqtfy::menucrh_Click() {
    Trap(app_, "在插入行时出错，请再试试。", [&] { options_.InsertItemRow(); });
}

void frmqtfy::menuschh_Click() {
    Trap(app_, "在删除行时出错，请再试试。", [&] { options_.RemoveItemRow(); });
}

void frmqtfy::menushy_Click() { options_.MoveItemUp(); }
void frmqtfy::menuxy_Click() { options_.MoveItemDown(); }

void frmqtfy::VSFlexGrid1_AfterEdit(int row, int col) {
    Silently(app_, [&] {
        // In row 9 of a bill column 3 holds text, so it is cleaned like columns 1 and 2 and no
        // edit goes to ToolItemAfterEdit. Elsewhere an edit in column 4 goes there, while one in
        // column 1 only loses its commas and outer blanks.
        const bool provisional = app_.State().identity.ProjectKind == core::BillOfQuantities && RowIdNow() == 9;
        if (!provisional && col >= 3) ToolItemAfterEdit(VSFlexGrid1, row);
        if (col == 1 || col == 2 || (provisional && col == 3))
            VSFlexGrid1.SetText(row, col, Trim(WithoutCommas(VSFlexGrid1.Text(row, col))));
    });
}

void frmqtfy::VSFlexGrid1_Click() { options_.ItemGridClicked(); }

void frmqtfy::VSFlexGrid1_StartEdit(int, int col) {
    Silently(app_, [&] {
        // The input method is wanted in the text columns only: up to column 2 in a bill, up to 3
        // in the other kinds. The columns to the right hold numbers.
        const int lastTextColumn = app_.State().identity.ProjectKind == core::BillOfQuantities ? 2 : 3;
        if (col <= lastTextColumn && app_.Main().InputMethodOn()) VSFlexGrid1.ToggleEditInputMethod();
    });
}

void frmqtfy::VSFlexGrid1_MouseUp(int button) {
    if (button != kRightButton) return;
    Trap(app_, "在显示右键菜单时出错，请再试试。", [&] {
        // The cell under the mouse is selected before the menu opens, so the menu appears with
        // that row current. A click on the heading row or outside the rows keeps the earlier
        // selection.
        if (VSFlexGrid1.MouseRow() >= 1) VSFlexGrid1.Select(VSFlexGrid1.MouseRow(), VSFlexGrid1.MouseCol());
        app_.Ui().PopupMenu(menuyjcd);
    });
}

void frmqtfy::VSFlexGrid2_Click() {
    Silently(app_, [&] {
        // The list is emptied on each click first; otherwise the bracket names would also drop
        // down in the other columns.
        VSFlexGrid2.SetComboList("");
        if (VSFlexGrid2.Col() == 2) VSFlexGrid2.SetComboList(std::string(kBracketNameList));
    });
}

void frmqtfy::VSFlexGrid2_StartEdit() {
    // Remembers the name before the edit, because the grid already holds the new text when
    // VSFlexGrid2_AfterEdit passes both on.
    Silently(app_, [&] { bracketNameAtEdit_ = Trim(VSFlexGrid2.Text(1, 2)); });
}

void frmqtfy::VSFlexGrid2_AfterEdit(int, int col) {
    Silently(app_, [&] { ToolBracketAfterEdit(VSFlexGrid2, bracketNameAtEdit_, col, options_.ManagementRow()); });
}

void frmqtfy::VSFlexGrid2_RowColChange() { options_.BracketCellChanged(CostWindow::Tool); }

void frmqtfy::List1_DblClick() {
    Silently(app_, [&] {
        core::ModPubVar& state = app_.State();
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        state.handOver.CurrentRowId =
            base::ToInt16(LenientNumber(sheet.Text(state.identity.CurrentRow, core::RowId)));
        // ListIndex is negative while nothing is selected, and an empty line is then passed on.
        const std::string line = List1.ListIndex() >= 0 ? List1.List(List1.ListIndex()) : std::string();
        InsertReference(VSFlexGrid1, CostWindow::Tool, RowIdNow(), line);
    });
}

void frmqtfy::List2_DblClick() {
    Trap(app_, "在选择列表框变量时出错，请再试试。", [&] {
        const std::string line = List2.ListIndex() >= 0 ? List2.List(List2.ListIndex()) : std::string();
        // From "[14,15]  建设单位管理费" the bracket is found at index 6, and the first seven characters,
        // "[14,15]", are the variable. A line without a bracket is used whole.
        const std::size_t close = line.find(']');
        const std::string variable = Trim(close == std::string::npos ? line : line.substr(0, close + 1));
        Text4.SetSelText(variable);
        Silently(app_, [&] { Text4.SetFocus(); });
        // The caret goes to the end of the formula, so typing continues after its last character
        // even when the variable was put in the middle.
        Text4.SetSelStart(base::text::Len(Text4.Text()));
    });
}

// A modal request is met only while the window is hidden; for a visible one it becomes a plain
// show.
void ShowOtherCostWindow(core::QfroadApp& app, frmqtfy& window, bool modal) {
    // A window already open keeps its row and contents: it is only brought forward.
    if (modal && !window.Visible()) app.Ui().ShowModal(window, &app.Main());
    else app.Ui().Show(window, true, nullptr);
}

void BindOtherCostWindow(core::QfroadApp& app) {
    // The handler is copied into the command table, and the shared pointer lets all its copies use
    // one window. The form itself is built at the first command and then kept, so later openings
    // reuse the same object.
    auto window = std::make_shared<std::unique_ptr<frmqtfy>>();
    auto get = [&app, window]() -> frmqtfy& {
        if (!*window) *window = std::make_unique<frmqtfy>(app);
        return **window;
    };
    app.Commands().Bind(core::Command::frmqtfy, core::CommandTable::Handler([&app, get](int opening) {
                            ShowOtherCostWindow(app, get(), opening == core::kOpenModally);
                        }));
    app.Commands().Bind(core::Command::frmdesbffy, [&app] { ShowOtherCostTree(app); });
}

}  // namespace fees
