/*
 * Builds and runs the report window: ten tabs of settings, a chooser of report tables and a grid
 * with the data of the table on show. The constructor places the controls and then wires the
 * events; Form_Load calculates the project, resets the window, picks an opening table and scans
 * the project sheet for items. From then on the table number in the shared report state decides,
 * through CurrentRow, which bar, picker and paper rule apply. Option ticks and pickers go to
 * handlers looked up in the registry. Tab changes and resizing both lay out the grid and must use
 * the same numbers.
 */
#include "reports/frmdywj.h"

#include <algorithm>
#include <string>

#include "base/failure.h"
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

// Smallest outer size in twips; Form_Resize sets a smaller window back to it before it lays
// anything out.
constexpr ui::Twips kMinWidth = 6900;
constexpr ui::Twips kMinHeight = 4665;
constexpr ui::Twips kButtonWidth = 975;
constexpr ui::Twips kButtonHeight = 375;
constexpr ui::Twips kTickWidth = 2295;  // the option ticks of the tab "报表"
constexpr ui::Twips kTickHeight = 255;

// BuildControls adds the tabs in this order, while the rest of the code addresses them by
// constants such as TabReport and TabData, so both orders must agree. An entry too few would leave
// a null pointer at the end; one too many does not compile.
constexpr const char* kTabCaptions[ReportTabCount] = {
    "报表", "数据", "纸张", "字体", "页边距", "标题", "汇总表", "表头脚", "分析表", "连打"};

// Where a control of the window stands, with its caption and its tool tip (nullptr: none).
struct Placement {
    // A reference, so a row moves the window's own control and not a copy.
    ui::Control& control;
    ui::Twips left, top, width, height;
    // With nullptr the control keeps the caption it has. Kinds without a caption, such as text
    // boxes and lists, need nullptr here, because SetCaptionOf throws for them; the row of Text7
    // passes it just to reach the tool tip.
    const char* caption = nullptr;
    const char* toolTip = nullptr;
};

// Picks the concrete class by Kind(), since each class is given its caption through its own type.
// The casts are unchecked and rely on Kind() telling the true class. A kind not listed throws, so
// a wrong row in the placement table shows up as soon as the window is built.
void SetCaptionOf(ui::Control& control, const char* caption) {
    switch (control.Kind()) {
        case ui::ComponentKind::Label: static_cast<ui::Label&>(control).SetCaption(caption); break;
        case ui::ComponentKind::Frame: static_cast<ui::Frame&>(control).SetCaption(caption); break;
        case ui::ComponentKind::CheckBox: static_cast<ui::CheckBox&>(control).SetCaption(caption); break;
        case ui::ComponentKind::OptionButton: static_cast<ui::OptionButton&>(control).SetCaption(caption); break;
        case ui::ComponentKind::CommandButton: static_cast<ui::CommandButton&>(control).SetCaption(caption); break;
        default: throw base::Failure(control.Name() + ": a control without a caption");
    }
}

void Tick(ui::CheckBox& box, bool on) { box.SetValue(on ? ui::CheckBox::Checked : ui::CheckBox::Unchecked); }

}  // namespace

// Calculate holds the project calculation as a callable, which Form_Load invokes first;
// calc::Gcxmjs is what it holds from the start.
frmdywj::frmdywj(core::QfroadApp& app, const ReportTableRegistry& registry)
    : ui::Form("frmdywj"), Calculate([](core::QfroadApp& a) { calc::Gcxmjs(a); }), app_(app), registry_(registry) {
    // Controls first, events second: while BuildControls sets ticks and texts, no handler of this
    // window is connected yet, so none can run against a half-built window.
    BuildControls();
    ConnectEvents();
}

frmdywj::~frmdywj() = default;

core::ModPubVar& frmdywj::State() const { return app_.State(); }

// Looks the row up afresh on each call, because the table number changes while the window is open.
// The result can be null when the number has no row, so test it before use.
const ReportTableRow* frmdywj::CurrentRow() const {
    return ReportTableRowOf(State().report.CurrentReportTable);
}

// The cast cuts off decimals towards zero: a number read as 2.9 gives variant 2.
int frmdywj::TableVariant() const { return static_cast<int>(base::LenientNumber(Combo15.Text())); }

// The rates are stored from code 230 on, so code 370 is read from slot 140. Codes outside 230 to
// 380 return 0 before the array is touched, and the lowest valid code maps to slot 0. Until
// SetOffsiteLossRates has run in Form_Load the table is not filled.
double frmdywj::OffsiteLossRate(int resourceCode) const {
    if (resourceCode < 230 || resourceCode > 380) return 0;
    return offsiteLossRates_[static_cast<std::size_t>(resourceCode - 230)];
}

// Maps an option to its tick box. ConnectEvents walks the values from 0 to Count - 1, so the
// enumerators must be consecutive, and Count itself stands for no box.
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
    // Reached for Count or for an enumerator without a case. A new option therefore needs its own
    // case; otherwise ConnectEvents would put its handler on Check5 in place of the right one.
    return Check5;
}

// Same scheme as OptionBox, for the combo boxes that choose an item or section within a table. A
// value without a case falls back to Combo1.
ui::ComboBox& frmdywj::Picker(ReportPicker picker) {
    switch (picker) {
        case ReportPicker::Combo1: return Combo1;
        case ReportPicker::Combo2: return Combo2;
        case ReportPicker::Combo3: return Combo3;
        case ReportPicker::Combo8: return Combo8;
        case ReportPicker::Combo9: return Combo9;
        case ReportPicker::Combo13: return Combo13;
        case ReportPicker::Combo14: return Combo14;
        case ReportPicker::Count: break;
    }
    return Combo1;
}

// Same scheme for the bars above the grid, with Frame2 as the fallback. ShowBarOfCurrentTable
// compares the addresses of the frames returned here, so two values must not share a frame.
ui::Frame& frmdywj::Bar(ReportBar bar) {
    switch (bar) {
        case ReportBar::Frame2: return Frame2;
        case ReportBar::Frame3: return Frame3;
        case ReportBar::Frame12: return Frame12;
        case ReportBar::Frame9: return Frame9;
        case ReportBar::Frame10: return Frame10;
        case ReportBar::Frame17: return Frame17;
        case ReportBar::Count: break;
    }
    return Frame2;
}

void frmdywj::HideBars() {
    for (int i = 0; i < static_cast<int>(ReportBar::Count); ++i) Bar(static_cast<ReportBar>(i)).SetVisible(false);
}

// Sets up everything that does not depend on a project; what does is filled in by Form_Load. The
// steps build on each other: window size, tabs, placements, then the properties that placements
// cannot express.
void frmdywj::BuildControls() {
    SetCaption("打印报表");
    SetMinButton(false);
    SetStartPosition(ui::StartUpPosition::CenterOwner);
    // Lets the form see a key before the control with the focus does, which Form_KeyPress needs to
    // catch Escape anywhere in the window.
    SetKeyPreview(true);
    // Must precede the placements, which derive the tab's size and the buttons' line from
    // ScaleWidth() and ScaleHeight().
    Move(0, 0, 10200, 7500);

    // Five to a row puts the ten captions in two rows.
    SSTab1.SetTabsPerRow(5);
    for (const char* caption : kTabCaptions) SSTab1.AddTab(caption);
    SSTab1.SetTab(TabReport);

    // The buttons' line; Form_Resize sets them side by side on it.
    const ui::Twips buttonTop = ScaleHeight() - 795;
    // All bars and the grid start at the same spot, 120 by 960. They do not collide because at
    // most one bar is shown at a time, and ShowBarOfCurrentTable moves the grid down to 1460, just
    // below the bar's lower edge at 960 + 495 = 1455.
    const Placement placements[] = {
        {SSTab1, 0, 0, ScaleWidth() - 150, ScaleHeight() - 900},

        // Tab "报表".
        {Frame1, 120, 720, 9780, 4560, "选择报表"},
        {Label4, 240, 360, 495, 255, "报表"},
        {Combo11, 780, 300, 5295, 300},
        {Combo15, 6240, 300, 3375, 300},
        {Check5, 240, 840, kTickWidth, kTickHeight, "不列出工程细目"},
        {Check6, 2640, 840, kTickWidth, kTickHeight, "换名称"},
        {Check7, 5040, 840, kTickWidth, kTickHeight, "不显示定额号"},
        {Check9, 7440, 840, kTickWidth, kTickHeight, "预算表格名称改决算"},
        {Check8, 240, 1200, kTickWidth, kTickHeight, "打印空白清单"},
        {Check10, 2640, 1200, kTickWidth, kTickHeight, "1999年版报表"},
        {Check11, 240, 1560, kTickWidth, kTickHeight, "计算直接间接费费率"},
        {Check12, 2640, 1560, kTickWidth, kTickHeight, "保留2位小数"},
        {Check13, 5040, 1560, kTickWidth, kTickHeight, "税率为定值"},
        {Check17, 7440, 1200, kTickWidth, kTickHeight, "改为纵向报表"},
        {Check18, 5040, 1200, kTickWidth, kTickHeight, "英文报表"},
        {Check20, 240, 1920, kTickWidth, kTickHeight, "总额无单价数量"},
        {Check23, 2640, 1920, kTickWidth, kTickHeight, "导出一页"},
        {Check26, 5040, 1920, kTickWidth, kTickHeight, "封面格式2"},
        {Check27, 7440, 1560, kTickWidth, kTickHeight, "当前项目"},
        {Label13, 240, 2400, 735, 255, "结转至"},
        {Text8, 1020, 2340, 975, 300},
        {Label3, 7440, 2400, 2175, 255},

        // Tab "数据": the captions above the grid, the bars of the tables that have one (shown
        // by the table on show) with their pickers, and the grid.
        {Label1, 240, 720, 2775, 255},
        {Label2, 3600, 720, 2775, 255},
        {Label11, 6960, 720, 2895, 255},
        {Frame2, 120, 960, 7335, 495},
        {Frame3, 120, 960, 4335, 495},
        {Frame12, 120, 960, 4335, 495},
        {Frame9, 120, 960, 4335, 495},
        {Frame10, 120, 960, 4335, 495},
        {Frame17, 120, 960, 7335, 495},
        {Label5, 120, 180, 375, 255, "项"},
        {Combo2, 480, 120, 3015, 300},
        {Label6, 3600, 180, 495, 255, "细目"},
        {Combo1, 4140, 120, 3015, 300},
        {Label15, 120, 180, 1935, 255, "第100至700章合计"},
        {Label16, 2100, 180, 2055, 255},
        {Label7, 120, 180, 495, 255, "分项"},
        {Combo3, 660, 120, 3555, 300},
        {Label8, 120, 180, 735, 255, "分项号"},
        {Combo8, 900, 120, 3315, 300},
        {Label9, 120, 180, 495, 255, "分项"},
        {Combo9, 660, 120, 3555, 300},
        {Label10, 120, 180, 375, 255, "节"},
        {Combo13, 480, 120, 3015, 300},
        {Label12, 3600, 180, 495, 255, "细目"},
        {Combo14, 4140, 120, 3015, 300},
        {VSFlexGrid1, 120, 960, 9730, 5000},

        // Tab "纸张".
        {Frame4, 120, 720, 4335, 1095, "表格形式"},
        {Label17, 240, 480, 495, 255, "形式"},
        {Combo5, 780, 420, 3375, 300},
        {Frame5, 4680, 720, 4335, 1095, "纸张"},
        {Option14, 240, 300, 3855, 300, "A4（210mm×297mm）"},
        {Option15, 240, 660, 3855, 300, "A3（297mm×420mm）"},

        // Tab "字体".
        {Frame6, 120, 720, 4335, 1455, "表体字体"},
        {Label18, 240, 420, 495, 255, "字号"},
        {Combo6, 780, 360, 1335, 300},
        {Label19, 240, 900, 495, 255, "字体"},
        {Combo7, 780, 840, 3375, 300},
        {Frame7, 4680, 720, 4335, 1455, "标题字体"},
        {Label20, 240, 420, 495, 255, "字体"},
        {Combo4, 780, 360, 3375, 300},
        {Check1, 780, 900, 1095, 255, "加粗"},
        {Check2, 2160, 900, 1095, 255, "斜体"},

        // Tab "页边距": each margin's label, its box and, for the two that are typed, a spinner.
        {Frame8, 120, 720, 5535, 2055, "页边距（缇）", "1厘米＝567缇"},
        {Label21, 240, 480, 495, 255, "上边"},
        {Text3, 780, 420, 1335, 300},
        {Label22, 2880, 480, 495, 255, "下边"},
        {Text4, 3420, 420, 1335, 300},
        {Label23, 240, 1020, 495, 255, "左边"},
        {Text5, 780, 960, 1335, 300},
        {Label30, 2880, 1020, 495, 255, "右边"},
        {Text6, 3420, 960, 1335, 300},
        {UpDown1, 2115, 420, 255, 300},
        {UpDown2, 2115, 960, 255, 300},
        {Label31, 240, 1560, 4935, 255, "页边距单位：1厘米＝567缇"},

        // Tab "标题".
        {Frame11, 120, 720, 4335, 2295, "杂项"},
        {Label32, 240, 420, 495, 255, "时间"},
        {Combo10, 780, 360, 3375, 300},
        {Check4, 240, 840, 3855, 255, "截除03表过长的项目名称"},
        {Check19, 240, 1200, 3855, 255, "格式化数据"},
        {Check3, 240, 1560, 3855, 255, "表头阴影"},
        {Check21, 240, 1920, 3855, 255, "表头加粗"},
        {Frame13, 4680, 720, 5175, 1455, "标题"},
        {Label27, 240, 420, 735, 255, "前标题"},
        {Text11, 1020, 360, 3975, 300},
        {Label28, 240, 900, 735, 255, "标题"},
        {Text7, 1020, 840, 3975, 300, nullptr, "可修改"},

        // Tab "表头脚": the corner texts in three rows of two.
        {Frame15, 120, 720, 9735, 1815, "表头"},
        {Text12(0), 240, 360, 2415, 300},
        {Text12(1), 2760, 360, 4335, 300},
        {Text12(2), 240, 780, 2415, 300},
        {Text12(3), 2760, 780, 4335, 300},
        {Text12(4), 240, 1200, 2415, 300},
        {Text12(5), 2760, 1200, 4335, 300},
        {Check16, 7440, 360, 1455, 255, "有页号"},
        {Frame16, 120, 2640, 9735, 1095, "表脚"},
        {Text9, 240, 360, 3375, 300},
        {Text10, 3720, 360, 3375, 300},
        {Check15, 7440, 390, 1455, 255, "有页脚"},

        // Tab "分析表".
        {Frame18, 120, 720, 9735, 4455, "选择分析表"},
        {List1, 240, 360, 6975, 3855},
        {Command10, 7440, 360, 2055, kButtonHeight, "仅打印选择的单价分析表"},
        {Command15, 7440, 840, 2055, kButtonHeight, "全部清除"},
        {Label35, 7440, 1320, 2055, 255},

        // Tab "连打".
        {Frame19, 120, 720, 9735, 4455, "选择报表"},
        {List2, 240, 360, 6975, 3930, nullptr, "勾选报表"},
        {Command13, 7440, 360, kButtonWidth, kButtonHeight, "清除"},
        {Command14, 7440, 840, kButtonWidth, kButtonHeight, "全选"},
        {Label29, 7440, 1380, 495, 255, "份数"},
        {Text13, 7980, 1320, 735, 300, nullptr, "输入打印份数"},
        {Command12, 7440, 1800, kButtonWidth, kButtonHeight, "连打"},

        // The buttons.
        {Command2, 0, buttonTop, kButtonWidth, kButtonHeight, "打印"},
        {Command5, 0, buttonTop, kButtonWidth, kButtonHeight, "打印本页"},
        {Command3, 0, buttonTop, kButtonWidth, kButtonHeight, "预览"},
        {Command4, 0, buttonTop, kButtonWidth, kButtonHeight, "到剪切板"},
        {Command6, 0, buttonTop, kButtonWidth, kButtonHeight, "到Excel", "打印格式需另行设置"},
        {Command9, 0, buttonTop, 1095, kButtonHeight, "单价×系数"},
        {Command11, 0, buttonTop, kButtonHeight, kButtonHeight, nullptr, "报表设置为默认值"},
        {Command1, 0, buttonTop, kButtonWidth, kButtonHeight, "关闭"},
    };
    for (const Placement& placement : placements) {
        placement.control.Move(placement.left, placement.top, placement.width, placement.height);
        if (placement.caption != nullptr) SetCaptionOf(placement.control, placement.caption);
        if (placement.toolTip != nullptr) placement.control.SetToolTipText(placement.toolTip);
    }

    // Tab "汇总表".
    BuildLinkedFileFrame();

    // What the placements leave: the looks of a few controls and the window's opening state.
    Combo15.SetVisible(false);
    Tick(Check13, true);  // every opening starts with a fixed tax rate
    Tick(Check7, true);   // and without norm numbers in tables 03 and 附11
    Label2.SetAutoSize(true);
    Label2.SetFontBold(true);
    Label2.SetFontUnderline(true);
    Label11.SetAlignment(ui::TextAlign::Right);
    HideBars();
    // Limits in twips, stepping by 10, which is about 0.02 cm at 567 twips to the centimetre.
    for (ui::UpDown* spinner : {&UpDown1, &UpDown2}) {
        spinner->SetMin(0);
        spinner->SetIncrement(10);
    }
    // At 567 twips to the centimetre the upper margin can reach about 2.5 cm (1400) and the left
    // one about 2.9 cm (1640).
    UpDown1.SetMax(1400);
    UpDown2.SetMax(1640);
    // Ties each spinner to the box beside it: UpDown1 to the upper margin, UpDown2 to the left
    // one.
    UpDown1.SetBuddy(&Text3);
    UpDown2.SetBuddy(&Text5);
    UpDown1.SetSyncBuddy(true);
    UpDown2.SetSyncBuddy(true);
    // The lower and right margins are for display: their boxes take no typing and have no spinner.
    Text4.SetEnabled(false);
    Text6.SetEnabled(false);
    // Bare labels for now; Form_Load puts the names of the compiler and the reviewer behind them.
    Text9.SetText("编制：");
    Text10.SetText("复核：");
    Tick(Check15, true);
    Tick(Check16, true);
    List1.SetCheckBoxes(true);
    List2.SetCheckBoxes(true);
    Command11.SetGraphical(true);
    Command11.SetPicture(":undo");  // back to the defaults
    // Both buttons start hidden; opening the data tab brings up Command5, and Command9 too if the
    // table is 21.
    Command5.SetVisible(false);
    Command9.SetVisible(false);

    // The grid's pop-up menu stands in no menu bar.
    menugssz.SetVisible(false);
}

// Each handler captures this, so the window has to stay at one address for as long as its controls
// can raise events.
void frmdywj::ConnectEvents() {
    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    // A note still shown goes with the window.
    Unload = [this](bool&) {
        // The note may never have been created or may already be closed, hence both tests. The
        // handler leaves its bool argument alone, so it does not hold up the unloading.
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
    // The option is captured by value, so each box keeps its own number after the loop has ended.
    // One routine, RunOption, can then serve all the boxes.
    for (int i = 0; i < static_cast<int>(ReportOption::Count); ++i) {
        const auto option = static_cast<ReportOption>(i);
        OptionBox(option).Click = [this, option] { RunOption(option); };
    }
    for (int i = 0; i < static_cast<int>(ReportPicker::Count); ++i) {
        const auto picker = static_cast<ReportPicker>(i);
        // Change and Click share one routine, so typing in a picker and choosing from its list
        // lead to the same table handler.
        Picker(picker).Change = [this, picker] { RunPicker(picker); };
        Picker(picker).Click = [this, picker] { RunPicker(picker); };
    }
}

// The option boxes' handlers find no table of theirs while the chooser switches.
void frmdywj::RunOption(ReportOption option) {
    if (State().report.CurrentReportTable == kNoReportTable) return;
    // A null result means that nothing is registered for this option; the click then has no
    // effect.
    if (const auto* handler = registry_.OptionHandler(option)) (*handler)(*this);
}

// Unlike RunOption, this has no test for kNoReportTable, so a picker handler can be called while
// no table is current and has to cope with that.
void frmdywj::RunPicker(ReportPicker picker) {
    if (const auto* handler = registry_.PickerHandler(picker)) (*handler)(*this);
}

// Starts from zero and sets only the ranges listed, so every other code keeps rate 0. Both ends of
// a range are included: set(240, 245, 1.0) fills slots 10 to 15. The offset 230 must stay the same
// as in OffsiteLossRate.
void frmdywj::SetOffsiteLossRates() {
    offsiteLossRates_.fill(0);
    const auto set = [this](int first, int last, double rate) {
        for (int code = first; code <= last; ++code) offsiteLossRates_[static_cast<std::size_t>(code - 230)] = rate;
    };
    set(240, 245, 1.0);
    // Single codes rather than a range: 261 to 274, for instance, must stay at 0.
    for (int code : {260, 275, 278, 280}) set(code, code, 3.0);
    set(285, 286, 2.5);
    set(287, 289, 1.0);
    set(290, 290, 3.0);
    set(300, 303, 1.0);
    set(308, 309, 1.0);
    set(320, 333, 1.0);
    set(370, 370, 7.0);
}

// The order of the steps matters. The calculation comes first because its totals decide whether
// the window opens at all; the chooser is filled before a table is picked from it and before List2
// copies it; and the table must be current before CurrentRow is asked for the paper rule.
void frmdywj::Form_Load() {
    ui::trap(app_.Ui(), kStartFailed, [&] {
        core::ModPubVar& state = State();
        // 1. The calculation; without the resources in use there is nothing to report.
        Calculate(app_);
        // Tested only after Calculate, which is run to bring the totals up to date. The return is
        // needed because UnloadForm does not end this function: the steps below would go on
        // filling a closed window.
        if (state.totals.ResourcesCollected == 0) {
            UnloadForm();
            return;
        }
        // 2. A fresh window.
        Combo1.Clear();
        // ScanItems appends to Combo2 without clearing it, so an old list left here would show its
        // items twice.
        Combo2.Clear();
        Command3.SetVisible(true);
        Command5.SetVisible(false);
        Command9.SetVisible(false);
        Text7.SetText("");
        for (ui::Label* caption : {&Label1, &Label2, &Label3, &Label16}) caption->SetCaption("");
        HideBars();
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
            // Text and number are set as a pair and must name the same table, because CurrentRow
            // goes by the number alone and does not read the chooser.
            state.report.CurrentReportTable = 22;
        } else {
            Combo11.SetText("03表  建筑安装工程费计算表");
            state.report.CurrentReportTable = 3;
        }
        SwitchTable(false);
        // 11 to 13.
        Check9.SetEnabled(kind == core::Budget);
        ScanItems();
        // Only a table whose row has paper rule P gets both paper sizes enabled here; for other
        // rules, or without a row, the options stay as they are.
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
        // Copies the chooser line by line, so index i means the same report in List2 and in
        // Combo11.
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
    // A first pass for the largest RowId, because the arrays below are indexed by RowId and not by
    // row position. An empty sheet gives 0.
    for (int row = 1; row < rows; ++row) largest = std::max(largest, number(row, RowId));
    const std::int16_t lastRowId = base::ToInt16(largest);
    state.report.ItemStartSheet.Size(lastRowId);
    // One more than the largest id, so that the id itself is a valid index; with ids up to 40 the
    // vector has 41 entries.
    annex32Sheets_.assign(static_cast<std::size_t>(lastRowId) + 1, 0);
    List1.Clear();
    // Running count of sheets used so far. It is carried from item to item, so the sheets are
    // numbered through the whole project.
    state.report.ItemSheetNo = 0;
    sheetRows_.Build(sheet);

    // The last row is left out because the item test reads row + 1. With fewer than three rows the
    // loop does not run at all.
    const int lastExamined = rows - 2;  // the next-to-last row
    for (int row = 1; row <= lastExamined; ++row) {
        // A loop and not a single test, because the row landed on may be a unit-price row itself
        // and then needs a jump of its own.
        while (sheet.Text(row, AdjustState) == "DJ") {
            int level = -1;
            // The leftmost filled level column gives the row's level; the search goes from the
            // highest level down and stops at the first hit.
            for (int col : {Level1No, Level2No, Level3No})
                if (!blank(row, col)) {
                    level = col;
                    break;
                }
            // Without a level there is nothing to jump by. The row then fails the item test, which
            // excludes DJ rows, and the scan moves on by one.
            if (level < 0) break;
            // Stands if no row of the same or a higher level follows: the scan then goes straight
            // to the last row it examines.
            int landing = lastExamined;
            for (int next = row + 1; next <= lastExamined; ++next) {
                bool text = false;
                // Looks at the columns from Level1No up to the row's own level. For a unit-price
                // row at Level2No, a row with text only in Level3No is passed over, while one with
                // text in Level1No or Level2No ends the jump.
                for (int col = Level1No; col <= level; ++col) text = text || !blank(next, col);
                if (text) {
                    landing = next;
                    break;
                }
            }
            // Happens when the unit-price row is the last one examined. Without this exit, landing
            // would equal row and the loop would never end.
            if (landing <= row) return;  // nothing left to examine
            row = landing;
        }
        // An item row has no norm number of its own, meaning a value below 1000000, and is
        // directly followed by a row that has one. So each item found has at least one norm.
        const bool itemRow = number(row, NormNo) < 1000000 && number(row + 1, NormNo) >= 1000000 &&
                             sheet.Text(row, AdjustState) != "DJ";
        if (!itemRow) continue;
        // The RowId after the slash tells apart items that have the same name.
        Combo2.AddItem(sheet.Text(row, RowName) + "  /" + sheet.Text(row, RowId));
        int norms = 0;
        // The norms of an item are the unbroken run of rows below it; the first row with a smaller
        // number ends the run. Unlike the outer loop, this one goes up to the last row of the
        // sheet.
        for (int next = row + 1; next < rows && number(next, NormNo) >= 1000000; ++next) {
            ++norms;
            // Four norms fit on a sheet. If 2 sheets are in use and the item has 5 norms, norms 1
            // to 4 get 2 + 1 + 0 = 3 and norm 5 gets 2 + 1 + 4 / 4 = 4. The entry is stored under
            // the norm's RowId, not the item's.
            state.report.ItemStartSheet(base::ToInt16(number(next, RowId))) =
                base::ToInt16(state.report.ItemSheetNo + 1 + (norms - 1) / 4);
        }
        // Rounds up to whole sheets, so the next item starts on a fresh one: 4 norms add 3 / 4 + 1
        // = 1 sheet, 5 norms add 4 / 4 + 1 = 2. ItemSheetNo must change only after the norm loop,
        // which counts from the old value.
        state.report.ItemSheetNo = base::ToInt16(state.report.ItemSheetNo + (norms - 1) / 4 + 1);
        List1.AddItem(sheet.Text(row, Level1No) + sheet.Text(row, Level2No) + sheet.Text(row, Level3No) + "    " +
                      sheet.Text(row, RowName) + "    /" + sheet.Text(row, RowId));
        // Each item starts out selected, so the user removes the analysis tables that are not
        // wanted.
        List1.SetSelected(List1.NewIndex(), true);
    }
}

// An empty list is left alone, since it has no entry 0 to select.
void frmdywj::ResetPickerToFirst(ui::ComboBox& picker) {
    if (picker.ListCount() > 0) picker.SetListIndex(0);
}

// Shows the bar named in the current table's row, hides the others and fits the grid below it.
// Without a row or a bar, all bars are hidden and the grid takes their space.
void frmdywj::ShowBarOfCurrentTable() {
    const ReportTableRow* row = CurrentRow();
    ui::Frame* bar = row != nullptr && row->bar ? &Bar(*row->bar) : nullptr;
    for (int i = 0; i < static_cast<int>(ReportBar::Count); ++i) {
        ui::Frame& frame = Bar(static_cast<ReportBar>(i));
        if (&frame != bar) frame.SetVisible(false);
    }
    if (bar != nullptr) {
        // Centres the bar: in a tab 10000 wide, a bar of 7335 goes to 5000 - 3667 = 1333. A bar
        // wider than the tab keeps its place instead of going off to the left.
        const ui::Twips left = SSTab1.Width() / 2 - bar->Width() / 2;
        if (left > 0) bar->SetLeft(left);
        bar->SetVisible(true);
        VSFlexGrid1.SetTop(1460);
        // The deduction is the grid's top plus 80 twips of space below it: 1460 + 80 = 1540 with a
        // bar, 960 + 80 = 1040 without. Form_Resize uses the same two figures; change them
        // together.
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
        const ReportTableRow* row = CurrentRow();
        switch (SSTab1.Tab()) {
            case TabReport:
                Command2.SetVisible(true);
                Command3.SetVisible(true);
                Command5.SetVisible(false);
                Command9.SetVisible(false);
                // Returning to the report tab sets the table's picker back to its first item.
                if (row != nullptr && row->itemPicker) ResetPickerToFirst(Picker(*row->itemPicker));
                break;
            case TabData:
                Command2.SetVisible(false);
                Command5.SetVisible(true);
                Command3.SetVisible(true);
                if (code == 21) Command9.SetVisible(true);
                // Tables marked keepsItemOnDataTab keep the item chosen; for the others, the data
                // tab opens at the first one.
                if (row != nullptr && row->itemPicker && !row->keepsItemOnDataTab)
                    ResetPickerToFirst(Picker(*row->itemPicker));
                // Each opening of the data tab starts at sheet 1, whichever sheet was current
                // before.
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

// Works out the layout from the current window size, and relies on the minimum size being applied
// first so that the later measurements are already the corrected ones.
void frmdywj::Form_Resize() {
    ui::trap(app_.Ui(), kResizeFailed, [&] {
        if (Width() < kMinWidth) SetWidth(kMinWidth);
        if (Height() < kMinHeight) SetHeight(kMinHeight);
        SSTab1.SetWidth(ScaleWidth() - 150);
        // The 900 twips below the tab hold the buttons. With a ScaleHeight() of 7000 the tab ends
        // at 6100, and the buttons, placed by the 795 further down, run from 6205 to 6580.
        SSTab1.SetHeight(ScaleHeight() - 900);
        const ui::Twips tabWidth = SSTab1.Width();
        VSFlexGrid1.SetWidth(tabWidth - 160);
        const ReportTableRow* row = CurrentRow();
        VSFlexGrid1.SetHeight(std::max(0, SSTab1.Height() - (row != nullptr && row->bar ? 1540 : 1040)));
        const auto centre = [tabWidth](ui::Control& control) {
            const ui::Twips left = tabWidth / 2 - control.Width() / 2;
            if (left > 0) control.SetLeft(left);
        };
        centre(Label2);
        for (int i = 0; i < static_cast<int>(ReportBar::Count); ++i) centre(Bar(static_cast<ReportBar>(i)));
        // Keeps the caption's right edge 100 twips inside the tab; the text is aligned right, so
        // it ends there whatever its length.
        Label11.SetLeft(tabWidth - Label11.Width() - 100);
        // The two height tests keep a very low window from giving the frame or its list a zero or
        // negative height; they then keep the height they had.
        if (SSTab1.Height() - 840 > 0) Frame19.SetHeight(SSTab1.Height() - 840);
        if (Frame19.Height() - 525 > 0) List2.SetHeight(Frame19.Height() - 525);

        const ui::Twips top = ScaleHeight() - 795;
        Command2.Move(0, top);
        // The same place as Command2, because SSTab1_Click shows one of the two and hides the
        // other.
        Command5.Move(0, top);
        // Neighbouring buttons overlap by 15 twips, one pixel at 96 dpi, so that their borders
        // fall together.
        Command3.Move(Command2.Left() + Command2.Width() - 15, top);
        Command4.Move(2280, top);
        Command6.Move(Command4.Left() + Command4.Width() - 15, top);
        Command9.Move(Command6.Left() + Command6.Width() - 15, top);
        const ui::Twips closeLeft = ScaleWidth() - 135 - Command1.Width();
        Command1.Move(closeLeft > 0 ? closeLeft : 6360, top);
        // A fixed place that joins on to Command9: with the widths from BuildControls, Command9
        // runs from 4200 to 5295, and 5295 - 15 = 5280.
        Command11.Move(5280, top);

        Frame1.SetVisible(SSTab1.Tab() == TabReport);
        Label2.SetVisible(SSTab1.Tab() == TabData);
    });
}

void frmdywj::Form_KeyPress(int& keyAscii) {
    ui::trapSilently(app_.Ui(), [&] {
        // 27 is Escape. Leaving this way skips StoreWindowFlags and Subbbsz, which the close
        // button calls.
        if (keyAscii == 27) UnloadForm();
    });
}

// Writes the four window-wide ticks to the shared report state, from which the next Form_Load sets
// them again. Only Checked counts as 1; any other state of a box is stored as 0.
void frmdywj::StoreWindowFlags() {
    core::ReportState& report = State().report;
    report.TrimTable03Names = Check4.Value() == ui::CheckBox::Checked ? 1 : 0;
    report.ReportFormatData = Check19.Value() == ui::CheckBox::Checked ? 1 : 0;
    report.HeaderShade = Check3.Value() == ui::CheckBox::Checked ? 1 : 0;
    report.HeaderBold = Check21.Value() == ui::CheckBox::Checked ? 1 : 0;
}

// Both calls come before UnloadForm, so that they run while the window and its controls are still
// loaded.
void frmdywj::Command1_Click() {
    StoreWindowFlags();
    Subbbsz();
    UnloadForm();
}

// Clears the saved report settings after a confirmation; on Cancel nothing changes. The
// window-wide ticks outlast the reset, as they are stored in the report state and not in the
// slots.
void frmdywj::Command11_Click() {
    if (app_.Ui().MsgBox(kResetQuestion, ui::MsgIcon::Information, ui::MsgButtons::OKCancel, ui::kTitleInformation) ==
        ui::MsgAnswer::Cancel)
        return;
    StoreWindowFlags();
    // The slots are counted from 1, so the loop covers 1 to 100 inclusive.
    for (int slot = 1; slot <= 100; ++slot) State().options.ReportSettingsSlots(slot).clear();
    // Closes without calling Subbbsz, unlike the close button.
    UnloadForm();
}

void frmdywj::Command9_Click() {
    ui::trap(app_.Ui(), kFactorsFailed, [&] {
        // The dialog is reached through the registry, so this file does not include its header. If
        // none is registered, the click does nothing.
        if (const auto* dialog = registry_.UnitPriceFactorDialog()) (*dialog)(*this);
    });
}

}  // namespace reports
