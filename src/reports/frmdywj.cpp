#include "reports/frmdywj.h"

#include <algorithm>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "calc/project_calculation.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/report_grid_handover.h"
#include "reports/report_table_registry.h"
#include "sheet/frmFlexNote.h"
#include "ui/trap.h"

namespace reports {

namespace {

constexpr const char* kStartFailed = "在启动打印报表窗体(可能是计算08表页数)时出错，请再试试。";
constexpr const char* kTabFailed = "在点击页面时出错，请再试试。";
constexpr const char* kResizeFailed = "在窗体尺寸转换时出错，请再试试。";
constexpr const char* kFactorsFailed = "在启动单价×系数窗体时出错，请再试试。";
constexpr const char* kResetQuestion = "将清除所有报表设置，确定吗？";

constexpr ui::Twips kMinWidth = 6900;
constexpr ui::Twips kMinHeight = 4665;
constexpr ui::Twips kButtonWidth = 975;
constexpr ui::Twips kButtonHeight = 375;

constexpr const char* kTabCaptions[ReportTabCount] = {
    "报表", "数据", "纸张", "字体", "页边距", "标题", "汇总表", "表头脚", "分析表", "连打"};

// Tables that show a bar above the grid on the tab "数据", and so a shorter grid.
bool HasBar(std::int16_t code) {
    switch (code) {
        case 8: case 21: case 23: case 27: case 28: case 41: case 42: case 43: case 47: case 48: case 52:
        case 58: case 62:
            return true;
        default:
            return false;
    }
}

void Place(ui::Control& control, ui::Twips left, ui::Twips top, ui::Twips width, ui::Twips height) {
    control.Move(left, top, width, height);
}

void Tick(ui::CheckBox& box, bool on) { box.SetValue(on ? ui::CheckBox::Checked : ui::CheckBox::Unchecked); }

}  // namespace

frmdywj::frmdywj(core::QfroadApp& app, const ReportTableRegistry& registry)
    : ui::Form("frmdywj"), Calculate([](core::QfroadApp& a) { calc::Gcxmjs(a); }), app_(app), registry_(registry) {
    BuildControls();
    ConnectEvents();
}

frmdywj::~frmdywj() = default;

core::ModPubVar& frmdywj::State() const { return app_.State(); }

const ReportTableRow* frmdywj::CurrentRow() const {
    return ReportTableRowOf(State().report.CurrentReportTable);
}

int frmdywj::TableVariant() const { return static_cast<int>(base::LenientNumber(Combo15.Text())); }

double frmdywj::OffsiteLossRate(int resourceCode) const {
    if (resourceCode < 230 || resourceCode > 380) return 0;
    return offsiteLossRates_[static_cast<std::size_t>(resourceCode - 230)];
}

ui::CheckBox& frmdywj::OptionBox(ReportOption option) {
    switch (option) {
        case ReportOption::Check5: return Check5;
        case ReportOption::Check6: return Check6;
        case ReportOption::Check7: return Check7;
        case ReportOption::Check8: return Check8;
        case ReportOption::Check10: return Check10;
        case ReportOption::Check11: return Check11;
        case ReportOption::Check12: return Check12;
        case ReportOption::Check13: return Check13;
        case ReportOption::Check17: return Check17;
        case ReportOption::Check18: return Check18;
        case ReportOption::Check20: return Check20;
        case ReportOption::Check23: return Check23;
        case ReportOption::Check26: return Check26;
        case ReportOption::Check27: return Check27;
        case ReportOption::Count: break;
    }
    return Check5;
}

void frmdywj::BuildControls() {
    SetCaption("打印报表");
    SetMinButton(false);
    SetStartPosition(ui::StartUpPosition::CenterOwner);
    SetKeyPreview(true);
    Move(0, 0, 10200, 7500);

    SSTab1.SetTabsPerRow(5);
    for (const char* caption : kTabCaptions) SSTab1.AddTab(caption);
    SSTab1.SetTab(TabReport);
    Place(SSTab1, 0, 0, ScaleWidth() - 150, ScaleHeight() - 900);

    // Tab "报表".
    Place(Frame1, 120, 720, 9780, 4560);
    Frame1.SetCaption("选择报表");
    Place(Label4, 240, 360, 495, 255);
    Label4.SetCaption("报表");
    Place(Combo11, 780, 300, 5295, 300);
    Place(Combo15, 6240, 300, 3375, 300);
    Combo15.SetVisible(false);
    struct TickPlace {
        ui::CheckBox& box;
        const char* caption;
        ui::Twips left, top;
    };
    const TickPlace ticks[] = {
        {Check5, "不列出工程细目", 240, 840},    {Check6, "换名称", 2640, 840},
        {Check7, "不显示定额号", 5040, 840},     {Check9, "预算表格名称改决算", 7440, 840},
        {Check8, "打印空白清单", 240, 1200},     {Check10, "1999年版报表", 2640, 1200},
        {Check11, "计算直接间接费费率", 240, 1560}, {Check12, "保留2位小数", 2640, 1560},
        {Check13, "税率为定值", 5040, 1560},      {Check17, "改为纵向报表", 7440, 1200},
        {Check18, "英文报表", 5040, 1200},        {Check20, "总额无单价数量", 240, 1920},
        {Check23, "导出一页", 2640, 1920},        {Check26, "封面格式2", 5040, 1920},
        {Check27, "当前项目", 7440, 1560},
    };
    for (const TickPlace& tick : ticks) {
        Place(tick.box, tick.left, tick.top, 2295, 255);
        tick.box.SetCaption(tick.caption);
    }
    Tick(Check13, true);  // every opening starts with a fixed tax rate
    Tick(Check7, true);   // and without norm numbers in tables 03 and 附11
    Place(Label13, 240, 2400, 735, 255);
    Label13.SetCaption("结转至");
    Place(Text8, 1020, 2340, 975, 300);
    Place(Label3, 7440, 2400, 2175, 255);

    // Tab "数据".
    Place(Label1, 240, 720, 2775, 255);
    Place(Label2, 3600, 720, 2775, 255);
    Label2.SetAutoSize(true);
    Label2.SetFontBold(true);
    Label2.SetFontUnderline(true);
    Place(Label11, 6960, 720, 2895, 255);
    Label11.SetAlignment(ui::TextAlign::Right);
    struct Bar {
        ui::Frame& frame;
        ui::Twips width;
    };
    for (const Bar& bar : {Bar{Frame2, 7335}, Bar{Frame3, 4335}, Bar{Frame12, 4335}, Bar{Frame9, 4335},
                           Bar{Frame10, 4335}, Bar{Frame17, 7335}}) {
        Place(bar.frame, 120, 960, bar.width, 495);
        bar.frame.SetVisible(false);
    }
    Place(Label5, 120, 180, 375, 255);
    Label5.SetCaption("项");
    Place(Combo2, 480, 120, 3015, 300);
    Place(Label6, 3600, 180, 495, 255);
    Label6.SetCaption("细目");
    Place(Combo1, 4140, 120, 3015, 300);
    Place(Label15, 120, 180, 1935, 255);
    Label15.SetCaption("第100至700章合计");
    Place(Label16, 2100, 180, 2055, 255);
    Place(Label7, 120, 180, 495, 255);
    Label7.SetCaption("分项");
    Place(Combo3, 660, 120, 3555, 300);
    Place(Label8, 120, 180, 735, 255);
    Label8.SetCaption("分项号");
    Place(Combo8, 900, 120, 3315, 300);
    Place(Label9, 120, 180, 495, 255);
    Label9.SetCaption("分项");
    Place(Combo9, 660, 120, 3555, 300);
    Place(Label10, 120, 180, 375, 255);
    Label10.SetCaption("节");
    Place(Combo13, 480, 120, 3015, 300);
    Place(Label12, 3600, 180, 495, 255);
    Label12.SetCaption("细目");
    Place(Combo14, 4140, 120, 3015, 300);
    Place(VSFlexGrid1, 120, 960, 9730, 5000);

    // Tab "纸张".
    Place(Frame4, 120, 720, 4335, 1095);
    Frame4.SetCaption("表格形式");
    Place(Label17, 240, 480, 495, 255);
    Label17.SetCaption("形式");
    Place(Combo5, 780, 420, 3375, 300);
    Place(Frame5, 4680, 720, 4335, 1095);
    Frame5.SetCaption("纸张");
    Place(Option14, 240, 300, 3855, 300);
    Option14.SetCaption("A4（210mm×297mm）");
    Place(Option15, 240, 660, 3855, 300);
    Option15.SetCaption("A3（297mm×420mm）");

    // Tab "字体".
    Place(Frame6, 120, 720, 4335, 1455);
    Frame6.SetCaption("表体字体");
    Place(Label18, 240, 420, 495, 255);
    Label18.SetCaption("字号");
    Place(Combo6, 780, 360, 1335, 300);
    Place(Label19, 240, 900, 495, 255);
    Label19.SetCaption("字体");
    Place(Combo7, 780, 840, 3375, 300);
    Place(Frame7, 4680, 720, 4335, 1455);
    Frame7.SetCaption("标题字体");
    Place(Label20, 240, 420, 495, 255);
    Label20.SetCaption("字体");
    Place(Combo4, 780, 360, 3375, 300);
    Place(Check1, 780, 900, 1095, 255);
    Check1.SetCaption("加粗");
    Place(Check2, 2160, 900, 1095, 255);
    Check2.SetCaption("斜体");

    // Tab "页边距".
    Place(Frame8, 120, 720, 5535, 2055);
    Frame8.SetCaption("页边距（缇）");
    Frame8.SetToolTipText("1厘米＝567缇");
    const struct {
        ui::Label& label;
        const char* caption;
        ui::TextBox& box;
        ui::Twips left, top;
    } margins[] = {{Label21, "上边", Text3, 240, 420}, {Label22, "下边", Text4, 2880, 420},
                   {Label23, "左边", Text5, 240, 960}, {Label30, "右边", Text6, 2880, 960}};
    for (const auto& margin : margins) {
        Place(margin.label, margin.left, margin.top + 60, 495, 255);
        margin.label.SetCaption(margin.caption);
        Place(margin.box, margin.left + 540, margin.top, 1335, 300);
    }
    Place(UpDown1, 2115, 420, 255, 300);
    Place(UpDown2, 2115, 960, 255, 300);
    for (ui::UpDown* spinner : {&UpDown1, &UpDown2}) {
        spinner->SetMin(0);
        spinner->SetIncrement(10);
    }
    UpDown1.SetMax(1400);
    UpDown2.SetMax(1640);
    UpDown1.SetBuddy(&Text3);
    UpDown2.SetBuddy(&Text5);
    UpDown1.SetSyncBuddy(true);
    UpDown2.SetSyncBuddy(true);
    Text4.SetEnabled(false);
    Text6.SetEnabled(false);
    Place(Label31, 240, 1560, 4935, 255);
    Label31.SetCaption("页边距单位：1厘米＝567缇");

    // Tab "标题".
    Place(Frame11, 120, 720, 4335, 2295);
    Frame11.SetCaption("杂项");
    Place(Label32, 240, 420, 495, 255);
    Label32.SetCaption("时间");
    Place(Combo10, 780, 360, 3375, 300);
    const struct {
        ui::CheckBox& box;
        const char* caption;
        ui::Twips top;
    } misc[] = {{Check4, "截除03表过长的项目名称", 840}, {Check19, "格式化数据", 1200},
                {Check3, "表头阴影", 1560}, {Check21, "表头加粗", 1920}};
    for (const auto& tick : misc) {
        Place(tick.box, 240, tick.top, 3855, 255);
        tick.box.SetCaption(tick.caption);
    }
    Place(Frame13, 4680, 720, 5175, 1455);
    Frame13.SetCaption("标题");
    Place(Label27, 240, 420, 735, 255);
    Label27.SetCaption("前标题");
    Place(Text11, 1020, 360, 3975, 300);
    Place(Label28, 240, 900, 735, 255);
    Label28.SetCaption("标题");
    Place(Text7, 1020, 840, 3975, 300);
    Text7.SetToolTipText("可修改");

    // Tab "汇总表".
    BuildLinkedFileFrame();

    // Tab "表头脚".
    Place(Frame15, 120, 720, 9735, 1815);
    Frame15.SetCaption("表头");
    for (int i = 0; i < 6; ++i) {
        const ui::Twips top = 360 + 420 * (i / 2);
        Place(Text12(i), i % 2 == 0 ? 240 : 2760, top, i % 2 == 0 ? 2415 : 4335, 300);
    }
    Place(Check16, 7440, 360, 1455, 255);
    Check16.SetCaption("有页号");
    Place(Frame16, 120, 2640, 9735, 1095);
    Frame16.SetCaption("表脚");
    Place(Text9, 240, 360, 3375, 300);
    Text9.SetText("编制：");
    Place(Text10, 3720, 360, 3375, 300);
    Text10.SetText("复核：");
    Place(Check15, 7440, 390, 1455, 255);
    Check15.SetCaption("有页脚");
    Tick(Check15, true);
    Tick(Check16, true);

    // Tab "分析表".
    Place(Frame18, 120, 720, 9735, 4455);
    Frame18.SetCaption("选择分析表");
    Place(List1, 240, 360, 6975, 3855);
    List1.SetCheckBoxes(true);
    Place(Command10, 7440, 360, 2055, kButtonHeight);
    Command10.SetCaption("仅打印选择的单价分析表");
    Place(Command15, 7440, 840, 2055, kButtonHeight);
    Command15.SetCaption("全部清除");
    Place(Label35, 7440, 1320, 2055, 255);

    // Tab "连打".
    Place(Frame19, 120, 720, 9735, 4455);
    Frame19.SetCaption("选择报表");
    Place(List2, 240, 360, 6975, 3930);
    List2.SetCheckBoxes(true);
    List2.SetToolTipText("勾选报表");
    Place(Command13, 7440, 360, kButtonWidth, kButtonHeight);
    Command13.SetCaption("清除");
    Place(Command14, 7440, 840, kButtonWidth, kButtonHeight);
    Command14.SetCaption("全选");
    Place(Label29, 7440, 1380, 495, 255);
    Label29.SetCaption("份数");
    Place(Text13, 7980, 1320, 735, 300);
    Text13.SetToolTipText("输入打印份数");
    Place(Command12, 7440, 1800, kButtonWidth, kButtonHeight);
    Command12.SetCaption("连打");

    // The buttons; Form_Resize puts them on their line.
    const struct {
        ui::CommandButton& button;
        const char* caption;
        ui::Twips width;
    } buttons[] = {{Command2, "打印", kButtonWidth},   {Command5, "打印本页", kButtonWidth},
                   {Command3, "预览", kButtonWidth},   {Command4, "到剪切板", kButtonWidth},
                   {Command6, "到Excel", kButtonWidth}, {Command9, "单价×系数", 1095},
                   {Command11, "", kButtonHeight},     {Command1, "关闭", kButtonWidth}};
    for (const auto& b : buttons) {
        b.button.Move(0, ScaleHeight() - 795, b.width, kButtonHeight);
        b.button.SetCaption(b.caption);
    }
    Command6.SetToolTipText("打印格式需另行设置");
    Command11.SetToolTipText("报表设置为默认值");
    Command11.SetGraphical(true);
    Command11.SetPicture(":undo");  // back to the defaults
    Command5.SetVisible(false);
    Command9.SetVisible(false);

    // The grid's pop-up menu stands in no menu bar.
    menugssz.SetVisible(false);
}

void frmdywj::ConnectEvents() {
    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    // A note still shown goes with the window.
    Unload = [this](bool&) {
        if (note_ && note_->Loaded()) note_->UnloadForm();
    };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    SSTab1.Click = [this](int previous) { SSTab1_Click(previous); };
    Combo11.Click = [this] { Combo11_Click(); };
    Combo11.DropDown = [this] { Combo11_DropDown(); };
    Combo15.Click = [this] { Combo15_Click(); };
    Combo15.Change = [this] { Combo15_Change(); };
    Option14.Click = [this] { Option14_Click(); };
    Option15.Click = [this] { Option15_Click(); };
    Text3.Change = [this] { Text3_Change(); };
    Text5.Change = [this] { Text5_Change(); };
    UpDown1.Change = [this] { UpDown1_Change(); };
    UpDown2.Change = [this] { UpDown2_Change(); };
    Combo6.Click = [this] { Combo6_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command9.Click = [this] { Command9_Click(); };
    Command11.Click = [this] { Command11_Click(); };
    List2.Click = [this] { List2_Click(); };
    Command12.Click = [this] { Command12_Click(); };
    Command13.Click = [this] { Command13_Click(); };
    Command14.Click = [this] { Command14_Click(); };
    Command10.Click = [this] { Command10_Click(); };
    Command15.Click = [this] { Command15_Click(); };
    VSFlexGrid1.Click = [this] { VSFlexGrid1_Click(); };
    VSFlexGrid1.RowColChange = [this] { VSFlexGrid1_RowColChange(); };
    VSFlexGrid1.DblClick = [this] { VSFlexGrid1_DblClick(); };
    VSFlexGrid1.MouseMove = [this](int button, int shift, double x, double y) {
        VSFlexGrid1_MouseMove(button, shift, x, y);
    };
    VSFlexGrid1.MouseUp = [this](int button, int shift, double x, double y) { VSFlexGrid1_MouseUp(button, shift, x, y); };
    VSFlexGrid1.BeforeMoveRow = [this](int row, int& position) { VSFlexGrid1_BeforeMoveRow(row, position); };
    VSFlexGrid1.AfterEdit = [this](int row, int col) { VSFlexGrid1_AfterEdit(row, col); };
    menulzdq.Click = [this] { menulzdq_Click(); };
    menuljz.Click = [this] { menuljz_Click(); };
    menulydq.Click = [this] { menulydq_Click(); };
    menugzdq.Click = [this] { menugzdq_Click(); };
    menugjz.Click = [this] { menugjz_Click(); };
    menugydq.Click = [this] { menugydq_Click(); };
    menugjc.Click = [this] { menugjc_Click(); };
    menugqx.Click = [this] { menugqx_Click(); };
    menugxhx.Click = [this] { menugxhx_Click(); };
    Check3.Click = [this] { Check3_Click(); };
    Check9.Click = [this] { Check9_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    for (int i = 0; i < static_cast<int>(ReportOption::Count); ++i) {
        const auto option = static_cast<ReportOption>(i);
        OptionBox(option).Click = [this, option] { RunOption(option); };
    }
    const struct {
        ui::ComboBox& combo;
        ReportPicker picker;
    } pickers[] = {{Combo1, ReportPicker::Combo1}, {Combo2, ReportPicker::Combo2}, {Combo3, ReportPicker::Combo3},
                   {Combo8, ReportPicker::Combo8}, {Combo9, ReportPicker::Combo9}, {Combo13, ReportPicker::Combo13},
                   {Combo14, ReportPicker::Combo14}};
    for (const auto& p : pickers) {
        const ReportPicker picker = p.picker;
        p.combo.Change = [this, picker] { RunPicker(picker); };
        p.combo.Click = [this, picker] { RunPicker(picker); };
    }
}

// The option boxes' handlers find no table of theirs while the chooser switches.
void frmdywj::RunOption(ReportOption option) {
    if (State().report.CurrentReportTable == kNoReportTable) return;
    if (const auto* handler = registry_.OptionHandler(option)) (*handler)(*this);
}

void frmdywj::RunPicker(ReportPicker picker) {
    if (const auto* handler = registry_.PickerHandler(picker)) (*handler)(*this);
}

void frmdywj::SetOffsiteLossRates() {
    offsiteLossRates_.fill(0);
    const auto set = [this](int first, int last, double rate) {
        for (int code = first; code <= last; ++code) offsiteLossRates_[static_cast<std::size_t>(code - 230)] = rate;
    };
    set(240, 245, 1.0);
    for (int code : {260, 275, 278, 280}) set(code, code, 3.0);
    set(285, 286, 2.5);
    set(287, 289, 1.0);
    set(290, 290, 3.0);
    set(300, 303, 1.0);
    set(308, 309, 1.0);
    set(320, 333, 1.0);
    set(370, 370, 7.0);
}

void frmdywj::Form_Load() {
    ui::trap(app_.Ui(), kStartFailed, [&] {
        core::ModPubVar& state = State();
        // 1. The calculation; without the resources in use there is nothing to report.
        Calculate(app_);
        if (state.totals.ResourcesCollected == 0) {
            UnloadForm();
            return;
        }
        // 2. A fresh window.
        Combo1.Clear();
        Combo2.Clear();
        Command3.SetVisible(true);
        Command5.SetVisible(false);
        Command9.SetVisible(false);
        Text7.SetText("");
        for (ui::Label* caption : {&Label1, &Label2, &Label3, &Label16}) caption->SetCaption("");
        for (ui::Frame* bar : {&Frame2, &Frame3, &Frame12, &Frame9, &Frame10, &Frame17}) bar->SetVisible(false);
        Label11.SetVisible(false);
        SSTab1.SetTab(TabReport);
        Text8.SetVisible(false);
        Label13.SetVisible(false);
        for (ui::CheckBox* box : {&Check6, &Check8, &Check10, &Check11, &Check12, &Check13, &Check17, &Check18,
                                  &Check20, &Check23, &Check26})
            box->SetVisible(false);
        Check27.SetVisible(true);
        Combo13.Clear();
        Combo14.Clear();
        Combo15.Clear();
        Combo15.SetText("");
        Combo15.SetVisible(false);
        // 3. The report grid.
        VSFlexGrid1.SetBackColorFrozen(ui::Rgb(238, 250, 246));
        VSFlexGrid1.SetRowMoveByDrag(true);
        // 4. Pre-title and corner texts.
        Text11.SetText("");
        Text11.SetLocked(true);
        for (int i = 0; i < 6; ++i) Text12(i).SetText("");
        // 5 to 7.
        SetOffsiteLossRates();
        FillPageSetupLists();
        SSTab1.SetTabVisible(TabSummary, false);
        Text1.SetText("");
        Combo12.Clear();
        // 8. The chooser of the project kind.
        const std::int16_t kind = state.identity.ProjectKind;
        Combo11.Clear();
        for (std::string_view title : ChooserList(kind)) Combo11.AddItem(std::string(title));
        // 9. The window-wide ticks.
        Tick(Check4, state.report.TrimTable03Names == 1);
        Tick(Check19, state.report.ReportFormatData == 1);
        Tick(Check3, state.report.HeaderShade == 1);
        Tick(Check21, state.report.HeaderBold == 1);
        // 10. The opening table.
        if (kind == core::BillOfQuantities) {
            Combo11.SetText("附02  工程量清单汇总表");
            state.report.CurrentReportTable = 22;
        } else {
            Combo11.SetText("03表  建筑安装工程费计算表");
            state.report.CurrentReportTable = 3;
        }
        SwitchTable(false);
        // 11 to 13.
        Check9.SetEnabled(kind == core::Budget);
        ScanItems();
        if (const ReportTableRow* row = CurrentRow(); row != nullptr && row->paper == PaperRule::P) {
            Option14.SetEnabled(true);
            Option15.SetEnabled(true);
            ApplySelectedPaper();
        }
        // 14. Sign-offs, then the table's own header texts.
        Text9.SetText("编制：" + state.properties.Compiler);
        Text10.SetText("复核：" + state.properties.Reviewer);
        Subbtmcsz();
        // 15.
        SSTab1.SetTabVisible(TabAnalysis, false);
        Text13.SetText("1");
        List2.Clear();
        for (int i = 0; i < Combo11.ListCount(); ++i) List2.AddItem(Combo11.List(i));
    });
}

// The item lists of the per-item tables and the sheets of table 08, in one pass over the sheet.
// Below a unit-price row the scan takes one jump, to the next row with text at the unit-price row's
// level or a higher one, and examines the row it lands on like any other.
void frmdywj::ScanItems() {
    using namespace core;
    core::ModPubVar& state = State();
    const ui::Grid& sheet = app_.Main().VSFlexGrid1;
    const int rows = sheet.Rows();
    const auto number = [&](int row, int col) { return base::LenientNumber(sheet.Text(row, col)); };
    const auto blank = [&](int row, int col) { return base::text::Trim(sheet.Text(row, col)).empty(); };

    double largest = 0;
    for (int row = 1; row < rows; ++row) largest = std::max(largest, number(row, RowId));
    const std::int16_t lastRowId = base::ToInt16(largest);
    state.report.ItemStartSheet.Size(lastRowId);
    annex32Sheets_.assign(static_cast<std::size_t>(lastRowId) + 1, 0);
    List1.Clear();
    state.report.ItemSheetNo = 0;
    sheetRows_.Build(sheet);

    const int lastExamined = rows - 2;  // the next-to-last row
    for (int row = 1; row <= lastExamined; ++row) {
        while (sheet.Text(row, AdjustState) == "DJ") {
            int level = -1;
            for (int col : {Level1No, Level2No, Level3No})
                if (!blank(row, col)) {
                    level = col;
                    break;
                }
            if (level < 0) break;
            int landing = lastExamined;
            for (int next = row + 1; next <= lastExamined; ++next) {
                bool text = false;
                for (int col = Level1No; col <= level; ++col) text = text || !blank(next, col);
                if (text) {
                    landing = next;
                    break;
                }
            }
            if (landing <= row) return;  // nothing left to examine
            row = landing;
        }
        const bool itemRow = number(row, NormNo) < 1000000 && number(row + 1, NormNo) >= 1000000 &&
                             sheet.Text(row, AdjustState) != "DJ";
        if (!itemRow) continue;
        Combo2.AddItem(sheet.Text(row, RowName) + "  /" + sheet.Text(row, RowId));
        int norms = 0;
        for (int next = row + 1; next < rows && number(next, NormNo) >= 1000000; ++next) {
            ++norms;
            state.report.ItemStartSheet(base::ToInt16(number(next, RowId))) =
                base::ToInt16(state.report.ItemSheetNo + 1 + (norms - 1) / 4);
        }
        state.report.ItemSheetNo = base::ToInt16(state.report.ItemSheetNo + (norms - 1) / 4 + 1);
        List1.AddItem(sheet.Text(row, Level1No) + sheet.Text(row, Level2No) + sheet.Text(row, Level3No) + "    " +
                      sheet.Text(row, RowName) + "    /" + sheet.Text(row, RowId));
        List1.SetSelected(List1.NewIndex(), true);
    }
}

void frmdywj::ResetPickerToFirst(ui::ComboBox& picker) {
    if (picker.ListCount() > 0) picker.SetListIndex(0);
}

void frmdywj::ShowBarOfCurrentTable() {
    ui::Frame* bar = nullptr;
    switch (State().report.CurrentReportTable) {
        case 8: case 48: case 62: bar = &Frame2; break;
        case 21: bar = &Frame3; break;
        case 23: bar = &Frame12; break;
        case 27: bar = &Frame9; break;
        case 28: case 41: case 42: case 43: case 47: case 52: bar = &Frame10; break;
        case 58: bar = &Frame17; break;
        default: break;
    }
    for (ui::Frame* frame : {&Frame2, &Frame3, &Frame12, &Frame9, &Frame10, &Frame17}) {
        if (frame != bar) frame->SetVisible(false);
    }
    if (bar != nullptr) {
        const ui::Twips left = SSTab1.Width() / 2 - bar->Width() / 2;
        if (left > 0) bar->SetLeft(left);
        bar->SetVisible(true);
        VSFlexGrid1.SetTop(1460);
        VSFlexGrid1.SetHeight(std::max(0, SSTab1.Height() - 1540));
    } else {
        VSFlexGrid1.SetTop(960);
        VSFlexGrid1.SetHeight(std::max(0, SSTab1.Height() - 1040));
    }
}

void frmdywj::SSTab1_Click(int previousTab) {
    (void)previousTab;
    ui::trap(app_.Ui(), kTabFailed, [&] {
        const std::int16_t code = State().report.CurrentReportTable;
        switch (SSTab1.Tab()) {
            case TabReport:
                Command2.SetVisible(true);
                Command3.SetVisible(true);
                Command5.SetVisible(false);
                Command9.SetVisible(false);
                switch (code) {
                    case 8: case 48: case 62: ResetPickerToFirst(Combo2); break;
                    case 23: ResetPickerToFirst(Combo3); break;
                    case 27: ResetPickerToFirst(Combo8); break;
                    case 28: case 41: case 42: case 43: case 47: case 52: ResetPickerToFirst(Combo9); break;
                    case 58: ResetPickerToFirst(Combo13); break;
                    default: break;
                }
                break;
            case TabData:
                Command2.SetVisible(false);
                Command5.SetVisible(true);
                Command3.SetVisible(true);
                if (code == 21) Command9.SetVisible(true);
                switch (code) {
                    case 8: ResetPickerToFirst(Combo2); break;
                    case 23: ResetPickerToFirst(Combo3); break;
                    case 27: ResetPickerToFirst(Combo8); break;
                    case 28: case 41: case 42: case 43: case 47: case 52: ResetPickerToFirst(Combo9); break;
                    default: break;
                }
                State().report.CurrentSheet = 1;
                ShowBarOfCurrentTable();
                Label11.SetVisible(true);
                break;
            default:
                Command2.SetVisible(true);
                Command3.SetVisible(true);
                Command5.SetVisible(false);
                break;
        }
        // The chooser frame and the title caption follow the tab as they do on resizing, so the
        // caption is there when the tab "数据" is opened without a resize.
        Frame1.SetVisible(SSTab1.Tab() == TabReport);
        Label2.SetVisible(SSTab1.Tab() == TabData);
    });
}

void frmdywj::Form_Resize() {
    ui::trap(app_.Ui(), kResizeFailed, [&] {
        if (Width() < kMinWidth) SetWidth(kMinWidth);
        if (Height() < kMinHeight) SetHeight(kMinHeight);
        SSTab1.SetWidth(ScaleWidth() - 150);
        SSTab1.SetHeight(ScaleHeight() - 900);
        const ui::Twips tabWidth = SSTab1.Width();
        VSFlexGrid1.SetWidth(tabWidth - 160);
        VSFlexGrid1.SetHeight(std::max(0, SSTab1.Height() - (HasBar(State().report.CurrentReportTable) ? 1540 : 1040)));
        for (ui::Control* centred : std::initializer_list<ui::Control*>{&Label2, &Frame2, &Frame3, &Frame12, &Frame9,
                                                                        &Frame10, &Frame17}) {
            const ui::Twips left = tabWidth / 2 - centred->Width() / 2;
            if (left > 0) centred->SetLeft(left);
        }
        Label11.SetLeft(tabWidth - Label11.Width() - 100);
        if (SSTab1.Height() - 840 > 0) Frame19.SetHeight(SSTab1.Height() - 840);
        if (Frame19.Height() - 525 > 0) List2.SetHeight(Frame19.Height() - 525);

        const ui::Twips top = ScaleHeight() - 795;
        Command2.Move(0, top);
        Command5.Move(0, top);
        Command3.Move(Command2.Left() + Command2.Width() - 15, top);
        Command4.Move(2280, top);
        Command6.Move(Command4.Left() + Command4.Width() - 15, top);
        Command9.Move(Command6.Left() + Command6.Width() - 15, top);
        const ui::Twips closeLeft = ScaleWidth() - 135 - Command1.Width();
        Command1.Move(closeLeft > 0 ? closeLeft : 6360, top);
        Command11.Move(5280, top);

        Frame1.SetVisible(SSTab1.Tab() == TabReport);
        Label2.SetVisible(SSTab1.Tab() == TabData);
    });
}

void frmdywj::Form_KeyPress(int& keyAscii) {
    ui::trapSilently(app_.Ui(), [&] {
        if (keyAscii == 27) UnloadForm();
    });
}

void frmdywj::StoreWindowFlags() {
    core::ReportState& report = State().report;
    report.TrimTable03Names = Check4.Value() == ui::CheckBox::Checked ? 1 : 0;
    report.ReportFormatData = Check19.Value() == ui::CheckBox::Checked ? 1 : 0;
    report.HeaderShade = Check3.Value() == ui::CheckBox::Checked ? 1 : 0;
    report.HeaderBold = Check21.Value() == ui::CheckBox::Checked ? 1 : 0;
}

void frmdywj::Command1_Click() {
    StoreWindowFlags();
    Subbbsz();
    UnloadForm();
}

void frmdywj::Command11_Click() {
    if (app_.Ui().MsgBox(kResetQuestion, ui::MsgIcon::Information, ui::MsgButtons::OKCancel, ui::kTitleInformation) ==
        ui::MsgAnswer::Cancel)
        return;
    StoreWindowFlags();
    for (int slot = 1; slot <= 100; ++slot) State().options.ReportSettingsSlots(slot).clear();
    UnloadForm();
}

void frmdywj::Command9_Click() {
    ui::trap(app_.Ui(), kFactorsFailed, [&] {
        if (const auto* dialog = registry_.UnitPriceFactorDialog()) (*dialog)(*this);
    });
}

}  // namespace reports
