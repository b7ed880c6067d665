/*
 * Builds the norm adjustment dialog and fills it from the current sheet row. Form_Load decodes the
 * adjustment stored in the row, builds the grids through RestorePath or FreshPath, and then lays
 * the stored prices, coefficients, switches and fee settings over them. The boxes for auxiliary
 * norms are registered under kAdjustmentTarget while the dialog is loaded, so that the number
 * picker can write into them. ShowNormAdjustment loads the form before showing it and discards it
 * when loading did not succeed.
 */
#include "norms/frmdetz.h"

#include <memory>

#include "base/failure.h"
#include "calc/evaluator/evaluator.h"
#include "base/number.h"
#include "base/text.h"
#include "core/adjust_records.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "norms/norm_lookup.h"
#include "norms/norm_number_slots.h"
#include "ui/dialog_keys.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

namespace text = base::text;
namespace adjust = core::adjust;
using base::LenientNumber;

// The units of Combo4, in their order.
constexpr const char* kUnits[28] = {"km", "公里", "公路公里", "m",  "米",  "m3", "立方米", "m2", "平方米", "kg",
                                    "t",  "吨",   "dm3",      "根", "棵", "个", "株",     "套", "座",     "孔",
                                    "组", "处",   "只",       "项", "部", "道", "总额",   "元"};

// The position is the tab index, and the constructor reads seven entries, so a new tab needs a
// caption here and a change to both the tab count and that loop.
constexpr const char* kTabCaptions[7] = {"定额组合", "工料机调整", "砼、砂浆配合比", "混合料配合比",
                                         "预算价",   "调整结果",   "其他信息"};

void PlaceButton(ui::CommandButton& b, ui::Twips left, ui::Twips top, const char* caption) {
    b.Move(left, top, 975, 375);
    b.SetCaption(caption);
}

}  // namespace

// Sets up layout and handlers only; values from the sheet arrive in Form_Load. The slot registry
// is taken by non-const reference because the dialog registers and unregisters itself there.
frmdetz::frmdetz(core::QfroadApp& app, NormNumberSlots& numberSlots)
    : ui::Form("frmdetz"), app_(app), numberSlots_(numberSlots) {
    SetCaption(std::string(kAdjustmentCaption));
    MakeDialog();
    Move(0, 0, 7560, 5970);

    SSTab1.Move(45, 0, 7440, 5040);
    SSTab1.SetTabs(7);
    SSTab1.SetTabsPerRow(7);
    for (int t = 0; t < 7; ++t) SSTab1.SetTabCaption(t, kTabCaptions[t]);
    SSTab1.SetTab(0);

    // Tab 0.
    Label11.Move(240, 480, 7000, 300);
    Frame1.Move(240, 840, 2300, 735);
    Frame1.SetCaption("主定额");
    Label1.Move(120, 330, 700, 255);
    Label1.SetCaption("定额号");
    Text1.Move(840, 300, 1300, 300);
    // The main norm is shown for reference; its number comes from the sheet row in Form_Load and
    // cannot be typed here.
    Text1.SetLocked(true);
    const char* frames[3] = {"辅助定额1", "辅助定额2", "辅助定额3"};
    ui::Frame* auxFrames[3] = {&Frame2, &Frame3, &Frame4};
    ui::Label* heads[3] = {&Label2, &Label4, &Label6};
    ui::Label* times[3] = {&Label3, &Label5, &Label7};
    // Slots count from 1 while the arrays count from 0. The frames start at 240, 2640 and 5040,
    // and a width of 2300 leaves a gap of 100 between them.
    for (int slot = 1; slot <= 3; ++slot) {
        const ui::Twips left = 240 + (slot - 1) * 2400;
        AuxLabel(slot).Move(left, 1680, 2300, 420);
        AuxLabel(slot).SetWordWrap(true);
        ui::Frame& f = *auxFrames[slot - 1];
        f.Move(left, 2160, 2300, 900);
        f.SetCaption(frames[slot - 1]);
        heads[slot - 1]->Move(120, 240, 2060, 255);
        heads[slot - 1]->SetCaption("定额号              系数");
        AuxNumberBox(slot).Move(120, 500, 1080, 300);
        times[slot - 1]->Move(1200, 530, 220, 255);
        times[slot - 1]->SetCaption("×");
        times[slot - 1]->SetAlignment(ui::TextAlign::Center);
        AuxFactorBox(slot).Move(1420, 500, 760, 300);
    }
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7})
        box->SetAlignment(ui::TextAlign::Center);
    PlaceButton(Command3, 240, 3240, "定额号");
    PlaceButton(Command14, 1320, 3240, "查找");
    PlaceButton(Command9, 2400, 3240, "清空组合");
    Label8.Move(3720, 3300, 1700, 255);
    Label8.SetCaption("基层或水泥砼厚度");
    Text23.Move(5460, 3240, 900, 300);
    Text23.SetToolTipText("输入厚度");
    Frame5.Move(240, 3720, 4560, 735);
    Frame5.SetCaption("定额名称");
    Text20.Move(120, 300, 4320, 300);
    Frame6.Move(4920, 3720, 2400, 735);
    Frame6.SetCaption("定额单位");
    Text21.Move(120, 300, 900, 300);
    Combo4.Move(1140, 300, 1140, 300);
    Check13.Move(240, 4560, 2400, 300);
    Check13.SetCaption("概算套预算");
    Check13.SetToolTipText("概算套预算定额");

    // Tab 1.
    Frame7.Move(120, 420, 5000, 4500);
    Frame7.SetCaption("定额数量");
    VSFlexGrid1.Move(100, 300, 4800, 3650);
    VSFlexGrid1.SetToolTipText("数量调整列接受表达式");
    PlaceButton(Command5, 100, 4050, "增加");
    PlaceButton(Command4, 1180, 4050, "删除");
    PlaceButton(Command6, 2260, 4050, "恢复");
    Combo1.Move(3340, 4050, 1100, 300);
    Combo1.SetVisible(false);
    Command16.Move(4460, 4050, 400, 300);
    Command16.SetCaption("查");
    Command16.SetToolTipText("查找工料机");
    Command16.SetVisible(false);
    Command20.Move(4560, 0, 300, 240);
    Command20.SetGraphical(true);
    Command20.SetToolTipText("显示全部人工材料");
    List1.Move(3340, 3000, 1500, 900);
    List1.SetVisible(false);
    Frame8.Move(5220, 420, 2160, 1680);
    Frame8.SetCaption("乘系数");
    ui::Label* factorLabels[4] = {&Label15, &Label16, &Label17, &Label18};
    ui::TextBox* factorBoxes[4] = {&Text8, &Text9, &Text10, &Text11};
    const char* factorCaptions[4] = {"定额：", "人工：", "材料：", "机械："};
    // The boxes start at 300, 630, 960 and 1290. The last one ends at 1590, inside the frame
    // height of 1680, so a fifth line would not fit.
    for (int i = 0; i < 4; ++i) {
        factorLabels[i]->Move(120, 330 + i * 330, 700, 255);
        factorLabels[i]->SetCaption(factorCaptions[i]);
        factorBoxes[i]->Move(840, 300 + i * 330, 1180, 300);
        factorBoxes[i]->SetAlignment(ui::TextAlign::Center);
    }
    Frame9.Move(5220, 2160, 2160, 720);
    Frame9.SetCaption("钢筋");
    Check11.Move(120, 330, 900, 255);
    Check11.SetCaption("Ⅰ级");
    Check12.Move(1100, 330, 900, 255);
    Check12.SetCaption("Ⅱ级");
    Check1.Move(5220, 3000, 2160, 300);
    Check1.SetCaption("洞内套洞外");
    // Its caption needs 1680 beside the box in the Chinese font; the two value boxes give up 35.
    Check3.Move(5220, 3380, 1680, 300);
    Check3.SetCaption("隧道超长系数(%)");
    Text13.Move(6915, 3380, 465, 300);
    Check2.Move(5220, 3760, 1640, 300);
    Check2.SetCaption("分层拌和碾压");
    Text12.Move(6915, 3760, 465, 300);
    // Locked against typing; Form_Load fills them from the stored layer count and overlong
    // percentage.
    for (ui::TextBox* box : {&Text12, &Text13}) {
        box->SetLocked(true);
        box->SetAlignment(ui::TextAlign::Center);
    }
    Check10.Move(5220, 4140, 2160, 300);
    Check10.SetCaption("碎石改砾石");
    // Covers the coefficient frame, the check boxes and part of Frame7, so it has to start hidden
    // or those controls could not be reached.
    VSFlexGrid6.Move(2900, 420, 4480, 4500);
    VSFlexGrid6.SetToolTipText("基价必须输入");
    VSFlexGrid6.SetVisible(false);

    // Tab 2.
    Frame10.Move(120, 420, 7200, 900);
    Frame10.SetCaption("配合比选择");
    Label19.Move(120, 390, 1000, 255);
    Label19.SetCaption("定额配合比");
    Combo2.Move(1140, 360, 2300, 300);
    Label20.Move(3600, 390, 1000, 255);
    Label20.SetCaption("调整配合比");
    Combo3.Move(4620, 360, 2460, 300);
    Frame11.Move(120, 1380, 7200, 3060);
    Frame11.SetCaption("调整结果");
    VSFlexGrid2.Move(100, 300, 7000, 2660);
    VSFlexGrid2.SetToolTipText("片石砼耗量为8.67/其他为10.2");
    Check14.Move(120, 4600, 4800, 300);
    Check14.SetCaption("混凝土搅拌站集中拌和(分散改集中)");
    PlaceButton(Command8, 6345, 4560, "恢复");
    // Tabs 3 to 5.
    Frame12.Move(120, 420, 7200, 4020);
    Frame12.SetCaption("调整配合比");
    VSFlexGrid3.Move(100, 300, 7000, 3620);
    PlaceButton(Command10, 6345, 4560, "恢复");
    Frame13.Move(120, 420, 7200, 4020);
    Frame13.SetCaption("调整预算价");
    VSFlexGrid4.Move(100, 300, 7000, 3620);
    PlaceButton(Command11, 6345, 4560, "恢复");
    Frame14.Move(120, 420, 7200, 4020);
    Frame14.SetCaption("调整结果");
    VSFlexGrid5.Move(100, 300, 7000, 3620);
    VSFlexGrid5.SetToolTipText("数量调整列接受表达式");
    PlaceButton(Command17, 5250, 4560, "补充");
    Command17.SetToolTipText("将调整后数据保存到补充定额库");
    PlaceButton(Command12, 6345, 4560, "综合调整");

    // Tab 6.
    Frame15.Move(120, 420, 3300, 4020);
    Frame15.SetCaption("计算设置");
    Label22.Move(120, 390, 700, 255);
    Label22.SetCaption("费率号");
    Combo5.Move(840, 360, 2340, 300);
    // The order is binding: item n also selects the check box, the rate box and, in Form_Load, the
    // source of the rate.
    const char* feeCaptions[6] = {"其他直接费%", "现场经费%", "间接费%", "施工技术装备费%", "计划利润率%", "综合税费率%"};
    for (int item = 1; item <= 6; ++item) {
        FeeCheck(item).Move(120, 820 + (item - 1) * 500, 1900, 300);
        FeeCheck(item).SetCaption(feeCaptions[item - 1]);
        FeeRateBox(item).Move(2100, 820 + (item - 1) * 500, 1080, 300);
        FeeRateBox(item).SetAlignment(ui::TextAlign::Center);
    }
    Frame16.Move(3540, 420, 3780, 4020);
    Frame16.SetCaption("费用信息");
    Text22.Move(100, 300, 3580, 3620);
    Text22.SetMultiLine(true);
    Text22.SetScrollBars(ui::ScrollBarsKind::Vertical);
    Text22.SetLocked(true);
    PlaceButton(Command7, 4160, 4560, "计算");
    PlaceButton(Command22, 5250, 4560, "清除费率");
    Command22.SetToolTipText("不计取费率");
    PlaceButton(Command13, 6345, 4560, "恢复");
    Label23.Move(120, 4620, 3900, 255);
    Label23.SetCaption("这里费率的设置，将影响最后计算结果。");

    // Under the tabs.
    PlaceButton(Command15, 120, 5100, "清空调整");
    Label21.Move(1200, 5160, 3900, 255);
    Label21.SetCaption("定额调整请不要与定额抽换混合使用!");
    PlaceButton(Command1, 5280, 5100, "确定");
    PlaceButton(Command2, 6360, 5100, "取消");

    Load = [this] { Form_Load(); };
    Unload = [this](bool& cancel) { Form_Unload(cancel); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Check2.Click = [this] { Check2_Click(); };
    Check3.Click = [this] { Check3_Click(); };
    Check13.Click = [this] { Check13_Click(); };
    // The item is captured by value because the loop variable is gone by the time a click arrives.
    for (int item = 1; item <= 6; ++item) FeeCheck(item).Click = [this, item] { FeeCheck_Click(item); };
    Combo5.Click = [this] { Combo5_Click(); };
    Text3.Change = [this] { Text3_Change(); };
    Text5.Change = [this] { Text3_Change(); };
    Text8.Change = [this] { Text8_Change(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Command12.Click = [this] { Command12_Click(); };
    Command9.Click = [this] { Command9_Click(); };
    Command13.Click = [this] { Command13_Click(); };
    Command14.Click = [this] { Command14_Click(); };
    Command15.Click = [this] { Command15_Click(); };
    Command22.Click = [this] { Command22_Click(); };
    menugljcd.SetVisible(false);  // a pop-up menu: the dialog has no menu bar
    ConnectEditing();
}

// The registry holds pointers to this form's boxes, so they are withdrawn before the boxes are
// destroyed, even if Form_Unload has not run. The registry must therefore outlive the dialog.
frmdetz::~frmdetz() { numberSlots_.Unregister(kAdjustmentTarget); }

// These three accessors map an auxiliary slot, 1 to 3, to its controls. Any value other than 1 or
// 2 gives the third slot.
ui::TextBox& frmdetz::AuxNumberBox(int slot) { return slot == 1 ? Text2 : slot == 2 ? Text4 : Text6; }
ui::TextBox& frmdetz::AuxFactorBox(int slot) { return slot == 1 ? Text3 : slot == 2 ? Text5 : Text7; }
ui::Label& frmdetz::AuxLabel(int slot) { return slot == 1 ? Label12 : slot == 2 ? Label13 : Label14; }
// The item must be 1 to 6, because it indexes the array without a check.
ui::CheckBox& frmdetz::FeeCheck(int item) {
    ui::CheckBox* boxes[6] = {&Check4, &Check5, &Check6, &Check7, &Check8, &Check9};
    return *boxes[item - 1];
}
// Uses the same numbering as FeeCheck, so item 1 pairs Check4 with Text14 and item 6 pairs Check9
// with Text19. The same range applies.
ui::TextBox& frmdetz::FeeRateBox(int item) {
    ui::TextBox* boxes[6] = {&Text14, &Text15, &Text16, &Text17, &Text18, &Text19};
    return *boxes[item - 1];
}

// The picker fills the first empty box in this order and puts the description into the paired
// label. The factor boxes are not handed over, so a picked norm leaves its factor as it was. The
// form itself is passed along to own the picker window.
NormNumberOpener frmdetz::PickerSlots() {
    return {this, {{{&Text2, &Label12}, {&Text4, &Label13}, {&Text6, &Label14}}}};
}

// Answers through members: the caller sets NormToRead beforehand and reads NormFound, 1 or 0,
// afterwards. The reset comes first so that a lookup that throws does not leave the 1 of an
// earlier call.
void frmdetz::Subdqdesj() {
    NormFound = 0;
    NormFound = LookUpNormRecord(app_, LookupMode::Adjustment, NormToRead) ? 1 : 0;
}

// Fills the dialog in a fixed order: clear the controls, decode the row's records, build the
// grids, then apply the stored values over them. Applying a value before its grid is built would
// leave no row to receive it. The result is left in opened_, which ShowNormAdjustment reads
// through Opened.
void frmdetz::Form_Load() {
    numberSlots_.Register(kAdjustmentTarget, PickerSlots());
    opened_ = false;
    // Declared outside the trapped body so that it keeps its value when the body returns early or
    // throws.
    bool found = false;
    const bool ran = ui::trap(app_.Ui(), kAdjustmentLoadFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        core::ModPubVar& state = app_.State();
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        const int row = sheet.Row();
        const std::string tag = text::Trim(sheet.Text(row, core::NormLibrary));
        const double normNo = LenientNumber(sheet.Text(row, core::NormNo));
        // 1-2.
        const ui::Twips top = (app_.Main().Height() - Height()) / 2;
        const ui::Twips left = app_.Main().Left() + (app_.Main().Width() - Width()) / 2;
        // Negative coordinates become 0. A main window 5000 high with a dialog 5970 high gives
        // -485, which would put the title bar above the screen.
        Move(left > 0 ? left : 0, top > 0 ? top : 0);
        SetCaption(std::string(kAdjustmentCaption) + "  " + base::ShortNumber(normNo) + sheet.Text(row, core::RowName) +
                   "  [" + text::Trim(sheet.Text(row, core::NormUnitSize)) + text::Trim(sheet.Text(row, core::RowUnit)) +
                   "]");
        // 3.
        FullyRestored = 0;
        for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7}) box->SetText("");
        for (ui::Label* label : {&Label11, &Label12, &Label13, &Label14}) label->SetCaption("");
        Text20.SetText("");
        Text21.SetText("");
        Combo4.Clear();
        for (const char* unit : kUnits) Combo4.AddItem(unit);
        // 4.
        Check13.SetEnabled(state.identity.ProjectKind == core::Estimate && tag != "概算");
        Text23.SetText("");
        // The thickness can be typed only for rows from these three books; for other tags the box
        // stays empty and locked.
        Text23.SetLocked(!(tag == "预算" || tag == "概算" || tag == "分指"));
        // 5.
        SetUpGrids();
        // Text8 is cleared first because its Change handler copies its text into Text9 to Text11.
        // Clearing it after step 15 would wipe the restored coefficients.
        for (ui::TextBox* box : {&Text8, &Text9, &Text10, &Text11, &Text12, &Text13}) box->SetText("");
        Combo1.Clear();
        Combo2.Clear();
        Combo3.Clear();
        // All fees count as charged by default; step 18 changes this for rows with a norm number
        // of 10000 or more.
        for (int item = 1; item <= 6; ++item) FeeCheck(item).SetValue(ui::CheckBox::Checked);
        for (int item = 1; item <= 6; ++item) FeeRateBox(item).SetText("");
        // 6.
        state.identity.CurrentRow = row;
        Text1.SetText(text::Trim(sheet.Text(row, core::NormNo)));
        // 7.
        adjust::AdjustTexts stored;
        // Kept as stored, unlike the trimmed records below. Step 15 trims it for its test, so a
        // cell of blanks counts as no record there.
        stored.substitution = sheet.Text(row, core::SubstitutionRecord);
        stored.combination = text::Trim(sheet.Text(row, core::CombinationRecord));
        // The fee switches are the data attached to the cell whose text is the combination record,
        // so code that moves or clears that cell must treat both together.
        stored.feeSwitches = sheet.CellData(row, core::CombinationRecord);
        stored.normData = text::Trim(sheet.Text(row, core::NormDataRecord));
        stored.price = text::Trim(sheet.Text(row, core::PriceRecord));
        const adjust::Restored restored = adjust::DecodeAdjustment(stored);
        const std::vector<std::string> combination = adjust::Fields(stored.combination, adjust::kWindowCombinationFields);
        // The marker is the twelfth field. The size test has to come first, since a short record
        // has no element 11.
        const bool mixVolumesStored = combination.size() >= 12 && LenientNumber(combination[11]) == adjust::kAuxChangeMarker;
        if (!stored.combination.empty()) {
            for (int slot = 1; slot <= 3; ++slot) {
                const adjust::AuxSlot& s = restored.aux[static_cast<std::size_t>(slot - 1)];
                // A slot without a norm number is skipped whole, so a factor stored alone is not
                // shown.
                if (s.norm.empty()) continue;
                AuxNumberBox(slot).SetText(s.norm);
                AuxFactorBox(slot).SetText(s.factor);
            }
            // Volumes fill column 5 from row 1 downward, and the grid grows by one row whenever
            // the list is longer than it. In a grid with a single row, the first volume raises the
            // row count to 2.
            int mixRow = 1;
            for (const std::string& volume : restored.mixConsumptions) {
                if (mixRow >= VSFlexGrid2.Rows()) VSFlexGrid2.SetRows(mixRow + 1);
                VSFlexGrid2.SetText(mixRow++, 5, volume);
            }
        }
        // 8.
        const std::string unitSize = text::Trim(sheet.Text(row, core::NormUnitSize));
        Label11.SetCaption(sheet.Text(row, core::NormLibrary) + "：[" + unitSize + sheet.Text(row, core::RowUnit) + "]  " +
                           text::Trim(sheet.Text(row, core::RowName)));
        Text20.SetText(text::Trim(sheet.Text(row, core::RowName)));
        // A unit size that reads as 0 is shown as 1, so the box never opens with a zero size.
        Text21.SetText(LenientNumber(unitSize) == 0 ? "1" : unitSize);
        Combo4.SetText(text::Trim(sheet.Text(row, core::RowUnit)));
        // 9-11. A row in state 1 or more whose own record lacks its base price opens as an unchanged one.
        const double s = adjust::Code(sheet.Text(row, core::AdjustState));
        bool hasBasePrice = false;
        // One entry with the base price code is enough. It tells a complete stored result from a
        // state number that has no usable result behind it.
        for (const auto& [code, quantity] : restored.results) hasBasePrice = hasBasePrice || code == adjust::kBasePriceCode;
        // The throw ends in the trap around this body. As found is still false here, the dialog
        // does not open.
        if (s < 0) throw base::Failure("a negative adjustment state builds no grid");
        // Example: state 1 with a stored base price restores the saved result, while state 1
        // without one, like state 0, goes through FreshPath.
        if (s >= 1 && hasBasePrice) found = RestorePath(restored, mixVolumesStored);
        else found = FreshPath();
        // Without a norm there are no grid rows to work on, so the remaining steps are skipped and
        // opened_ ends up false.
        if (!found) return;
        // 12-14.
        FillMixPickers();
        BuildPriceGrid();
        // Stored prices are matched to rows by the code in column 0, not by position. The first
        // row with the code takes the price, and a code no longer in the grid is dropped.
        for (const auto& [code, price] : restored.prices) {
            for (int r = 1; r < VSFlexGrid4.Rows(); ++r) {
                if (LenientNumber(VSFlexGrid4.Text(r, 0)) != code) continue;
                VSFlexGrid4.SetText(r, 5, price);
                break;
            }
        }
        // 15.
        if (!text::Trim(stored.substitution).empty()) {
            // The three coefficients are written directly and Text8 is left alone, because a
            // change there would set them all to one value.
            if (!restored.labour.empty()) Text9.SetText(restored.labour);
            if (!restored.material.empty()) Text10.SetText(restored.material);
            if (!restored.machine.empty()) Text11.SetText(restored.machine);
            if (restored.tunnel) Check1.SetValue(ui::CheckBox::Checked);
            if (restored.layered) Check2.SetValue(ui::CheckBox::Checked);
            // Percentages are stored by position: entry 0 belongs to grid row 1. Entries beyond
            // the last grid row are ignored.
            for (std::size_t i = 0; i < restored.mixturePercents.size(); ++i) {
                const int r = static_cast<int>(i) + 1;
                if (r < VSFlexGrid3.Rows()) VSFlexGrid3.SetText(r, 3, restored.mixturePercents[i]);
            }
            // The values inside this block are applied only when the record is marked; an unmarked
            // one restores just the coefficients, two switches and mixture percentages above.
            if (restored.marked) {
                if (!restored.layers.empty()) Text12.SetText(restored.layers);
                if (restored.overlong) Check3.SetValue(ui::CheckBox::Checked);
                if (!restored.overlongPercent.empty()) Text13.SetText(restored.overlongPercent);
                if (restored.gravel) Check10.SetValue(ui::CheckBox::Checked);
                if (restored.replacementMarked) {
                    FullyRestored = 1;
                    Check11.SetValue(restored.steel1 ? 1 : 0);
                    Check12.SetValue(restored.steel2 ? 1 : 0);
                    Check13.SetValue(restored.estimateAsBudget ? 1 : 0);
                    Check14.SetValue(restored.centralMix ? 1 : 0);
                    // The stored coefficients stand, whatever 概算套预算's handler put in their boxes.
                    if (restored.estimateAsBudget) {
                        // Unlike at the start of step 15, empty coefficients are written too, so
                        // that they clear whatever the handler filled in.
                        Text9.SetText(restored.labour);
                        Text10.SetText(restored.material);
                        Text11.SetText(restored.machine);
                    }
                }
                for (const auto& [code, q] : restored.replacements) {
                    const int r = ResultRowOf(code);
                    // A result of 0 or less is treated as "not found"; without the test such a
                    // replacement would land outside the data rows.
                    if (r > 0) VSFlexGrid5.SetText(r, kResReplacement, q);
                }
            }
        }
        // 16-17.
        if (tag == "补充" && !stored.normData.empty()) SupplementaryQuantities(row, s);
        BuildQuantityGrid();
        // 18.
        Combo5.Clear();
        // Blank names are left out, so a list position need not equal k: if name 0 is blank, name
        // 1 stands at position 0. Code that needs the class has to go by the text.
        for (int k = 0; k <= 14; ++k)
            if (!text::Trim(state.rates.FeeClassNames(k)).empty()) Combo5.AddItem(state.rates.FeeClassNames(k));
        Combo5.SetText(text::Trim(sheet.Text(row, core::FeeClassText)));
        if (normNo >= 10000) {
            // A row without readable switches gives no value, and then all six boxes are checked.
            const std::optional<std::array<bool, 6>> fees = adjust::ReadFeeSwitches(stored.feeSwitches);
            for (int item = 1; item <= 6; ++item)
                FeeCheck(item).SetValue(!fees || (*fees)[static_cast<std::size_t>(item - 1)] ? 1 : 0);
        }
        // Items 1 to 3 take their rate from the sheet row, items 4 to 6 from the project: item 4
        // reads projectRates[0]. Both arrays must keep the order of the fee captions.
        const core::SheetColumn rateColumns[3] = {core::OtherDirectRate, core::SiteRate, core::IndirectRate};
        const double projectRates[3] = {state.rates.EquipmentRate, state.rates.PlannedProfitRate,
                                        state.rates.CompositeTaxRate};
        for (int item = 1; item <= 6; ++item) {
            // An unchecked fee keeps the empty rate box from the reset above.
            if (FeeCheck(item).Value() != ui::CheckBox::Checked) continue;
            FeeRateBox(item).SetText(item <= 3 ? text::Trim(sheet.Text(row, rateColumns[item - 1]))
                                               : base::ShortNumber(projectRates[item - 4]));
        }
        Text22.SetText("");
        // 19.
        ShowFirstTab(tag);
    });
    // Both parts are needed: found may already be true when a later step, such as the fee
    // settings, throws.
    opened_ = ran && found;
}

// Hides the two mix tabs that have no data and picks the opening tab. The rules run in rising
// priority: the remembered tab, the quantities tab if that one is hidden, the mix tab for a 预算 row
// with mixes, and finally the fee rule. If the mixture tab was remembered but is empty, a 预算 row
// with mixes first gets kTabQuantities and then kTabMixes.
void frmdetz::ShowFirstTab(const std::string& tag) {
    // A code of 0 in row 1 means the grid has no entries.
    const bool mixes = LenientNumber(VSFlexGrid2.Text(1, 0)) != 0;
    const bool mixtures = LenientNumber(VSFlexGrid3.Text(1, 0)) != 0;
    // Tabs are only hidden here, never shown again; that suffices because ShowNormAdjustment
    // creates a new form each time.
    if (!mixes) SSTab1.SetTabVisible(kTabMixes, false);
    if (!mixtures) SSTab1.SetTabVisible(kTabMixtures, false);
    const int last = app_.State().display.AdjustDialogTab;
    int tab = last;
    if ((last == kTabMixes && !mixes) || (last == kTabMixtures && !mixtures)) tab = kTabQuantities;
    if (tag == "预算" && mixes) tab = kTabMixes;
    const int kind = app_.State().identity.ProjectKind;
    // Tests the remembered tab, not the one chosen so far, so for these two project kinds it also
    // overrides the 预算 rule.
    if ((kind == core::FeasibilityEstimate || kind == core::ProjectProposal) && last == kTabFees) tab = kTabQuantities;
    // The remembered number comes from the application state and may lie outside the tabs of this
    // dialog; tab 0 is then used.
    if (tab < 0 || tab >= SSTab1.Tabs()) tab = 0;
    SSTab1.SetTab(tab);
}

// Leaves cancel untouched, so this handler never stops the dialog from closing. The boxes are
// withdrawn here so that a picker opened later cannot write into a closed dialog.
void frmdetz::Form_Unload(bool& cancel) {
    (void)cancel;
    numberSlots_.Unregister(kAdjustmentTarget);
}

void frmdetz::Form_KeyPress(int& keyAscii) {
    ui::OkCancelKeys(keyAscii, [this] { Command1_Click(); }, [this] { Command2_Click(); });
}

// The overall coefficient replaces the three separate ones: typing 1.2 here puts 1.2 into labour,
// material and machine, whatever they held. Clearing it clears them as well.
void frmdetz::Text8_Change() {
    ui::trapSilently(app_.Ui(), [&] {
        Text9.SetText(Text8.Text());
        Text10.SetText(Text8.Text());
        Text11.SetText(Text8.Text());
    });
}

// Loading is separated from showing so that a load that does not succeed never puts a half-filled
// window on the screen. The explicit UnloadForm closes the form that LoadForm had already opened
// internally.
void ShowNormAdjustment(core::QfroadApp& app, NormNumberSlots& numberSlots) {
    auto form = std::make_unique<frmdetz>(app, numberSlots);
    form->LoadForm();
    if (!form->Opened()) {
        form->UnloadForm();
        return;
    }
    app.Ui().ShowModal(*form, &app.Main());
}

void BindNormAdjustment(core::QfroadApp& app, NormNumberSlots& numberSlots) {
    // The command keeps references to both objects, so they must live as long as the binding can
    // be run.
    app.Commands().Bind(core::Command::frmdetz, [&app, &numberSlots] { ShowNormAdjustment(app, numberSlots); });
}

}  // namespace norms
