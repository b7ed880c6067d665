/*
 * Builds the fee program's main window and keeps its parts fitted to the window's size. The
 * constructor lays out the controls, then sets the menu shortcuts and starting ticks, then hangs
 * handlers on the form, the menus and the sheet; from there on events drive the work. Handlers
 * mostly pass the shared FeeApp to free functions or call a member of the same name. Form_Resize
 * works from the bars' current heights and visibility, so it can be called again whenever one of
 * them is shown or hidden.
 */
#include "apps/qffee/frmMain.h"

#include <algorithm>
#include <string>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_calc.h"
#include "apps/qffee/fee_file.h"
#include "apps/qffee/fee_sheet.h"
#include "apps/qffee/frmbjjd.h"
#include "apps/qffee/frmdywj.h"
#include "apps/qffee/frmgclqd.h"
#include "apps/qffee/frmjsq.h"
#include "apps/qffee/frmwjsx.h"
#include "ui/trap.h"

namespace qffee {

namespace {

struct ButtonDesign {
    // Toolbar1_ButtonClick picks the command by comparing this text, so a key changed here must be
    // changed there too, or the button does nothing.
    const char* key;  // also its tool tip
    const char* image;
    bool separatorBefore;
};
// The toolbar's fifteen keys in their groups. Each key is its own tool tip.
constexpr ButtonDesign kButtons[] = {
    {"新建", ":new", false},        {"打开", ":open", false},       {"保存", ":save", false},
    {"打印", ":print", true},       {"剪切", ":cut", true},         {"复制", ":copy", false},
    {"粘贴", ":paste", false},      {"插入后行", ":insert-row", true}, {"删除行", ":delete-row", false},
    {"粗体", ":bold", true},        {"斜体", ":italic", false},     {"下划线", ":underline", false},
    {"左对齐", ":align-left", true}, {"居中", ":align-center", false}, {"右对齐", ":align-right", false},
};

// SSTab1_Click searches the sheet's chapter column for exactly this text, so a caption must equal
// the trimmed cell of its chapter row.
constexpr const char* kChapterTabs[] = {"第100章", "第200章", "第300章", "第400章", "第500章",
                                        "第600章", "第700章", "第800章", "第900章", "第1000章"};
// The order is fixed by use: panels are addressed from 1, and the sheet handlers write the
// position to panel 2, the sum to panel 3 and the cell text to panel 5.
constexpr const char* kPanels[] = {"状态", "行列", "和", "其他", "名称"};

ui::Shortcut Ctrl(char letter) { return ui::Shortcut{letter, ui::CtrlMask}; }
ui::Shortcut Plain(int key) { return ui::Shortcut{key, 0}; }

}  // namespace

frmMain::frmMain(FeeApp& app) : ui::Form("frmMain"), app_(app) {
    DesignControls();
    DesignMenus();
    ConnectEvents();
}

frmMain::~frmMain() = default;

// i is used without a check and must be 1 to 5: 1 picks items[0], 5 picks items[4].
ui::MenuItem& frmMain::mnuFileMRU(int i) {
    ui::MenuItem* items[] = {&mnuFileMRU1, &mnuFileMRU2, &mnuFileMRU3, &mnuFileMRU4, &mnuFileMRU5};
    return *items[i - 1];
}

void frmMain::DesignControls() {
    SetCaption(FeeCaption({}));
    Move(0, 0, 10110, 6735);
    SetStartPosition(ui::StartUpPosition::CenterScreen);

    CoolBar1.Move(0, 0, 9910, 390);
    Toolbar1.Move(0, 0, 9700, 330);
    Toolbar1.SetImages(&imlToolbarIcons);
    int separators = 0;
    for (const ButtonDesign& design : kButtons) {
        // Separators get keys of their own, sep1 to sep5 for the five groups that ask for one;
        // none of them matches a command key.
        if (design.separatorBefore)
            Toolbar1.AddButton("sep" + std::to_string(++separators), {}, ui::ButtonStyle::Separator);
        // The picture is stored under the button's own key, the same key AddButton is then given
        // as its last argument.
        imlToolbarIcons.Add(design.key, design.image);
        ui::ToolbarButton& button = Toolbar1.AddButton(design.key, {}, ui::ButtonStyle::Default, design.key);
        button.SetToolTipText(design.key);
    }
    CoolBar1.AddBand(&Toolbar1, 330);

    SSTab1.Move(40, 420, 9910, 330);
    SSTab1.SetTabsPerRow(10);
    SSTab1.SetTabs(10);
    for (int t = 0; t < 10; ++t) SSTab1.SetTabCaption(t, kChapterTabs[t]);
    SSTab1.SetTab(0);

    VSFlexGrid1.Move(40, 770, 9910, 4500);
    DesignFeeSheet(VSFlexGrid1);

    sbStatusBar.Move(0, 6000, 10110, 375);
    for (const char* text : kPanels) {
        ui::StatusPanel& panel = sbStatusBar.AddPanel({}, text);
        panel.SetWidth(1800);
    }
    // Panel 5 shows the text of the cell under the mouse, which can be long, so it gets the Spring
    // size instead of staying at 1800.
    sbStatusBar.Panel(5).SetAutoSize(ui::PanelAutoSize::Spring);
}

void frmMain::DesignMenus() {
    mnuFileNew.SetShortcut(Ctrl('N'));
    mnuFileOpen.SetShortcut(Ctrl('O'));
    mnuFileSave.SetShortcut(Ctrl('S'));
    mnuFileSaveAs.SetShortcut(Ctrl('A'));
    mnuFileProperties.SetShortcut(Ctrl('I'));
    mnuFilePrintPreview.SetShortcut(Ctrl('W'));
    mnuFilePrint.SetShortcut(Ctrl('P'));
    mnuFilePrintsetup.SetShortcut(Ctrl('U'));
    mnuFileExit.SetShortcut(Ctrl('E'));
    mnuFileBar5.SetVisible(false);
    // The recent entries and their bar start hidden; RestoreWindowAndRecentFiles shows those that
    // have a stored file.
    for (int i = 1; i <= kRecentSlots; ++i) mnuFileMRU(i).SetVisible(false);

    mnuEditCut.SetShortcut(Ctrl('X'));
    mnuEditCopy.SetShortcut(Ctrl('C'));
    mnuEditPaste.SetShortcut(Ctrl('V'));
    munsh.SetShortcut(ui::Shortcut{ui::key::Delete, ui::ShiftMask});
    munshch.SetShortcut(Plain(ui::key::F9));
    munchrh.SetShortcut(Plain(ui::key::F8));
    munbjwb.SetShortcut(Ctrl('L'));
    muntjqd.SetShortcut(Ctrl('M'));

    mnuViewToolbar.SetShortcut(Ctrl('T'));
    // mnuViewToolbar_Click flips this tick and copies it to the rebar's visibility, so it must
    // start in step with the bar. Starting unticked, the first click would only show a bar already
    // on screen. The status bar's tick works the same way.
    mnuViewToolbar.SetChecked(true);
    mnuViewStatusBar.SetShortcut(Ctrl('B'));
    mnuViewStatusBar.SetChecked(true);

    munjsq.SetShortcut(Ctrl('D'));
    menusxbg.SetShortcut(Plain(ui::key::F5));

}

void frmMain::ConnectEvents() {
    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    QueryUnload = [this](bool& cancel, ui::UnloadMode mode) { Form_QueryUnload(cancel, mode); };
    mnuFileNew.Click = [this] { mnuFileNew_Click(); };
    mnuFileOpen.Click = [this] { mnuFileOpen_Click(); };
    mnuFileSave.Click = [this] { mnuFileSave_Click(); };
    mnuFileSaveAs.Click = [this] { mnuFileSaveAs_Click(); };
    // i is captured by value: each handler keeps its own number, whereas a reference would outlive
    // the loop variable.
    for (int i = 1; i <= kRecentSlots; ++i) mnuFileMRU(i).Click = [this, i] { mnuFileMRU_Click(i); };
    mnuFileExit.Click = [this] { mnuFileExit_Click(); };
    mnuFileProperties.Click = [this] { ShowFileProperties(app_); };
    mnuFilePrintPreview.Click = [this] { ShowFeeReports(app_); };
    mnuFilePrint.Click = [this] { ShowFeeReports(app_); };
    munbjwb.Click = [this] { ShowFeeNodeEditor(app_); };
    muntjqd.Click = [this] { ShowFeeItemPicker(app_); };
    munjsq.Click = [this] { ShowFeeCalculator(app_); };
    menusxbg.Click = [this] { menusxbg_Click(); };
    ConnectSheetEvents();
}

void frmMain::Form_Resize() {
    ui::trapSilently(app_.Ui(), [&] {
        // The status bar at the foot of the client area, across its width.
        const ui::Twips barHeight = sbStatusBar.Height();
        sbStatusBar.Move(0, std::max(0, ScaleHeight() - barHeight), ScaleWidth(), barHeight);

        const ui::Twips W = ScaleWidth();
        const ui::Twips H = ScaleHeight();
        const bool rebar = CoolBar1.Visible();
        const bool status = sbStatusBar.Visible();
        // With the rebar hidden the tabs move up from 420 to 40, and the sheet follows because its
        // top is taken from the tabs.
        SSTab1.SetTop(rebar ? 420 : 40);
        VSFlexGrid1.SetTop(SSTab1.Top() + SSTab1.Height() + 20);
        // A window of 200 twips or less keeps the former widths, so no zero or negative width is
        // set.
        if (W - 200 > 0) {
            CoolBar1.SetWidth(W - 200);
            SSTab1.SetWidth(W - 200);
            VSFlexGrid1.SetWidth(W - 200);
        }
        ui::Twips height = 0;
        // The constants cover the space above and below the sheet for each mix of bars. With both
        // shown, at the design heights 390 and 330, a client height of 6000 gives 6000 - 390 - 330
        // - 1070 = 4210; the sheet starts at 420 + 330 + 20 = 770 and ends at 4980.
        if (status && rebar) height = H - CoolBar1.Height() - SSTab1.Height() - 1070;
        else if (rebar) height = H - CoolBar1.Height() - SSTab1.Height() - 730;
        else if (status) height = H - SSTab1.Height() - 1070;
        else height = H - SSTab1.Height() - 830;
        // In a very low window the result can be zero or negative; the sheet then keeps its last
        // height.
        if (height > 0) VSFlexGrid1.SetHeight(height);
    });
}

void frmMain::menusxbg_Click() { RefreshFeeSheet(app_); }

}  // namespace qffee
