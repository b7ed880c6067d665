#include "core/frmzhuct.h"

#include <string>

#include "core/commands.h"
#include "core/help_links.h"
#include "core/main_menus.h"
#include "core/main_toolbars.h"
#include "core/new_project.h"
#include "core/project_file_commands.h"
#include "core/qfroad_app.h"
#include "core/state_reset.h"
#include "ui/menu.h"

namespace core {

namespace {
constexpr int kToolbar1Count = static_cast<int>(sizeof kToolbar1Buttons / sizeof kToolbar1Buttons[0]);
constexpr int kToolbar2Count = static_cast<int>(sizeof kToolbar2Buttons / sizeof kToolbar2Buttons[0]);
constexpr int kToolbar1MenuCount = static_cast<int>(sizeof kToolbar1Menus / sizeof kToolbar1Menus[0]);
constexpr int kToolbar2MenuCount = static_cast<int>(sizeof kToolbar2Menus / sizeof kToolbar2Menus[0]);
}  // namespace

frmzhuct::frmzhuct(QfroadApp& app) : ui::Form("frmzhuct"), app_(app) {
    DesignImageLists();
    DesignControls();
    DesignSidePanel();
    DesignStatusBar();
    BindCommands();
    menus_ = std::make_unique<MainMenus>(*this, app_.Commands());
    ConnectEvents();
}

frmzhuct::~frmzhuct() = default;

ui::UiServices& frmzhuct::ui() const { return app_.Ui(); }

ui::MenuItem& frmzhuct::Menu(std::string_view name, int index) const { return menus_->Item(name, index); }

ResetControls frmzhuct::StateResetControls() {
    ResetControls controls{VSFlexGrid1, TreeView4, StatusBar1, Menu("cdszbghh"), Menu("jshldyx"), Menu("fl13", 0),
                           Menu("fl14", 1), {}};
    for (int c = 0; c < static_cast<int>(controls.fl.size()); ++c) controls.fl[static_cast<std::size_t>(c)] = &Menu("fl", c);
    return controls;
}

void frmzhuct::DesignImageLists() {
    // The tree images by role, as the trees number them: 1/2 a group or folder (selected), 3/4 a
    // project file or new-project kind, 5/6 a new-project kind where a tree tells them apart from
    // files, 7/8 a command of the task pane.
    ImageList2.Add("folder", ":folder");
    ImageList2.Add("folder-selected", ":open-folder");
    ImageList2.Add("file", ":document");
    ImageList2.Add("file-selected", ":document");
    ImageList2.Add("new", ":new");
    ImageList2.Add("new-selected", ":new");
    ImageList2.Add("command", ":right");
    ImageList2.Add("command-selected", ":right");
    // 9: status panel 6 while a new norm row takes the quantity of the item above it.
    ImageList2.Add("quantity-linked", ":ok");
    // The tree form of the sheet, seven pairs (the second for the selected node): 1/2 the root
    // 建设项目, 3/4 the part and total lines, 5/6 level-1 headings, 7/8 and 9/10 the level-2 and
    // level-3 headings of budgets (9/10 and 11/12 in bills), 13/14 norm rows.
    ImageList3.Add("project", ":properties");
    ImageList3.Add("project-selected", ":properties");
    ImageList3.Add("part", ":folder");
    ImageList3.Add("part-selected", ":open-folder");
    ImageList3.Add("level1", ":folder");
    ImageList3.Add("level1-selected", ":open-folder");
    ImageList3.Add("level2", ":closed-folder");
    ImageList3.Add("level2-selected", ":open-folder");
    ImageList3.Add("level3", ":closed-folder");
    ImageList3.Add("level3-selected", ":open-folder");
    ImageList3.Add("bill-level3", ":closed-folder");
    ImageList3.Add("bill-level3-selected", ":open-folder");
    ImageList3.Add("norm", ":document");
    ImageList3.Add("norm-selected", ":file");
    // imlToolbarIcons(1) and ImageList1 get one image per button as the toolbars are built.
}

void frmzhuct::DesignControls() {
    SetCaption("青枫公路造价");
    Move(0, 0, 11670, 8280);
    SetStartPosition(ui::StartUpPosition::WindowsDefault);
    SetState(ui::WindowState::Maximized);

    // The rebar: band 1 the project toolbar, band 2 the main toolbar on a row of its own, band 3
    // an empty band beside it.
    CoolBar1.Move(0, 0, 11700, 780);
    Toolbar2.Move(0, 0, 9300, 330);
    Toolbar2.SetTextAlignment(ui::ToolbarTextAlign::Bottom);
    Toolbar2.SetImages(&ImageList1);
    BuildToolbar(Toolbar2, ImageList1, kToolbar2Buttons, kToolbar2Count, kToolbar2Menus, kToolbar2MenuCount);
    ProgressBar1.Move(7200, 120, 1815, 135);
    Toolbar1.Move(0, 390, 11400, 330);
    Toolbar1.SetImages(&imlToolbarIcons);
    BuildToolbar(Toolbar1, imlToolbarIcons, kToolbar1Buttons, kToolbar1Count, kToolbar1Menus, kToolbar1MenuCount);
    Text5.Move(10120, 30, 900, 285);
    Text5.SetToolTipText("回车确认");
    Text5.SetVisible(false);
    ui::RebarBand projectBand;
    projectBand.child = &Toolbar2;
    projectBand.minHeight = 330;
    CoolBar1.AddBand(projectBand);
    ui::RebarBand mainBand;
    mainBand.child = &Toolbar1;
    mainBand.minHeight = 330;
    mainBand.newRow = true;
    CoolBar1.AddBand(mainBand);
    ui::RebarBand emptyBand;
    emptyBand.minHeight = 360;
    emptyBand.width = 1440;
    CoolBar1.AddBand(emptyBand);

    VSFlexGrid1.Move(0, 760, 7380, 5655);
    TreeView4.Move(0, 760, 7380, 5655);
    TreeView4.SetImages(&ImageList3);
    // Without tree lines until "显示节点形式" asks for them, as its mark starts cleared.
    TreeView4.SetStyle(ui::TreeStyle::PlusMinusPictureText);
    TreeView4.SetVisible(false);

    Pic1.Move(8400, 840, 30, 6855);
    Pic1.SetBorder(ui::BorderKind::None);
    Pic1.SetPointer(ui::MousePointer::SizeWE);
    Pic1.SetBackColor(ui::colour::ButtonFace);

    for (ui::ListBox* list : {&List1, &List2, &List4, &List5}) list->SetVisible(false);
    for (ui::Image* mark : {&imgNote, &imgNoteZ}) {
        mark->Move(0, 0, 240, 240);
        mark->SetPicture(":note");
        mark->SetVisible(false);
    }
}

void frmzhuct::DesignSidePanel() {
    SSTab1.Move(8520, 760, 3135, 6495);
    SSTab1.SetTabsPerRow(4);
    SSTab1.SetTabs(4);
    SSTab1.SetTabCaption(0, "文件夹");
    SSTab1.SetTabCaption(1, "收藏窗");
    SSTab1.SetTabCaption(2, "功能窗");
    SSTab1.SetTabCaption(3, "数据窗");
    SSTab1.SetTab(0);

    // The three side trees start without tree lines; hovering one draws its lines.
    for (ui::TreeView* tree : {&TreeView1, &TreeView5, &TreeView3}) {
        tree->SetImages(&ImageList2);
        tree->SetStyle(ui::TreeStyle::PlusMinusPictureText);
        tree->SetLineStyle(ui::TreeLineStyle::RootLines);
    }

    // Page 0: the file tree.
    TreeView1.Move(120, 480, 2895, 5880);
    TreeView1.SetToolTipText("单击为新建或打开文件");
    File1.SetPattern("*.gqf;*.ggy;*.txt");
    File1.SetVisible(false);

    // Page 1: the favourites.
    TreeView5.Move(120, 480, 2895, 5880);
    TreeView5.SetToolTipText("点击右键可以添加、移除收藏夹文件夹");
    List3.SetVisible(false);

    // Page 2: the task pane, with the two grips on the page's left edge. They look alike and sit at
    // one place; whichever is shown collapses or expands the pane.
    TreeView3.Move(135, 480, 2880, 5880);
    for (ui::CommandButton* grip : {&Command1, &Command2}) {
        grip->Move(0, 480, 135, 1215);
        grip->SetGraphical(true);
        grip->SetPicture(":grip");
    }

    // Page 3: find and replace share the place of the row data; a double-click on the page swaps
    // them. Row data comes to the front at start.
    Frame3.Move(120, 480, 2895, 1095);
    Frame3.SetCaption("搜索");
    Text4.Move(120, 270, 2655, 300);
    Combo1.Move(120, 270, 2655, 300);
    Combo1.SetToolTipText("请选择工料机");
    Combo1.SetVisible(false);
    Command3.Move(120, 660, 855, 315);
    Command3.SetCaption("开始");
    Command4.Move(1020, 660, 855, 315);
    Command4.SetCaption("下一个");
    Command7.Move(1920, 660, 855, 315);
    Command7.SetCaption("查询");
    Command7.SetToolTipText("先计算后查询");

    Frame2.Move(120, 1800, 2895, 1455);
    Frame2.SetCaption("替换");
    Text2.Move(120, 270, 2655, 300);
    Text3.Move(120, 630, 2655, 300);
    Command5.Move(120, 1020, 855, 315);
    Command5.SetCaption("开始");
    Command6.Move(1020, 1020, 855, 315);
    Command6.SetCaption("下一个");

    Frame1.Move(120, 480, 2895, 2775);
    Frame1.SetCaption("行数据");
    VSFlexGrid2.Move(120, 240, 2655, 2475);
    VSFlexGrid2.SetCols(2);
    VSFlexGrid2.SetRows(9);
    VSFlexGrid2.SetFixedRows(0);
    VSFlexGrid2.SetFixedCols(1);
    Frame1.ZOrder(0);
    // Behind the row data the find and replace frames are hidden, not only covered: a frame of the
    // desktop draws no ground, so their captions would show through it.
    Frame2.SetVisible(false);
    Frame3.SetVisible(false);

    Text1.Move(120, 3360, 2895, 3015);
    Text1.SetMultiLine(true);
    Text1.SetLocked(true);
    Text1.SetScrollBars(ui::ScrollBarsKind::Vertical);
}

void frmzhuct::DesignStatusBar() {
    struct PanelDesign {
        const char* key;
        const char* text;
        const char* toolTip;
        ui::Twips width;
    };
    // Panel 3 takes the room the others leave, so it is the widest.
    static constexpr PanelDesign kPanels[] = {
        {"stazt1", "状态", "编辑", 1200},        {"stazt2", "编辑按空格键", "编辑方式", 1800},
        {"xinxi", "", "调整状况", 3600},         {"stazt4", "", "行/总行", 1500},
        {"stazt5", "", "求和", 2100},            {"stazt6", "不相关", "数量相同", 1000},
    };
    StatusBar1.Move(0, 7905, 11670, 375);
    for (const PanelDesign& design : kPanels) {
        ui::StatusPanel& panel = StatusBar1.AddPanel(design.key, design.text);
        panel.SetToolTipText(design.toolTip);
        panel.SetTag(design.toolTip);  // the panel's tag names its content, as its tool tip does
        panel.SetMinWidth(design.width);
        panel.SetWidth(design.width);
    }
    StatusBar1.Panel("xinxi").SetAutoSize(ui::PanelAutoSize::Spring);
}

void frmzhuct::BindCommands() {
    CommandTable& commands = app_.Commands();
    commands.Bind(Command::cdgjl_Click, [this] { cdgjl_Click(); });
    commands.Bind(Command::cdztl_Click, [this] { cdztl_Click(); });
    commands.Bind(Command::czxdao_Click, [this] { czxdao_Click(); });
    commands.Bind(Command::tchu_Click, [this] { tchu_Click(); });
    BindNewProjectCommands(app_);
    BindProjectFileCommands(app_);
    BindHelpCommands(app_);
}

void frmzhuct::ConnectEvents() {
    Resize = [this] { Form_Resize(); };
    Pic1.MouseDown = [this](int button, int shift, double x, double y) { Pic1_MouseDown(button, shift, x, y); };
    Pic1.MouseMove = [this](int button, int shift, double x, double y) { Pic1_MouseMove(button, shift, x, y); };
    Pic1.MouseUp = [this](int button, int shift, double x, double y) { Pic1_MouseUp(button, shift, x, y); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    SSTab1.Click = [this](int previousTab) { SSTab1_Click(previousTab); };
    SSTab1.DblClick = [this] { SSTab1_DblClick(); };
    StatusBar1.PanelDblClick = [this](ui::StatusPanel& panel) { StatusBar1_PanelDblClick(panel); };
    TreeView1.MouseMove = [this](int button, int shift, double x, double y) { TreeView1_MouseMove(button, shift, x, y); };
    TreeView3.MouseMove = [this](int button, int shift, double x, double y) { TreeView3_MouseMove(button, shift, x, y); };
    TreeView5.MouseMove = [this](int button, int shift, double x, double y) { TreeView5_MouseMove(button, shift, x, y); };
    TreeView1.NodeClick = [this](ui::TreeNode& node) { TreeView1_NodeClick(node); };
    TreeView3.NodeClick = [this](ui::TreeNode& node) { TreeView3_NodeClick(node); };
    TreeView5.NodeClick = [this](ui::TreeNode& node) { TreeView5_NodeClick(node); };
    Toolbar1.ButtonClick = [this](ui::ToolbarButton& button) { Toolbar1_ButtonClick(button); };
    Toolbar2.ButtonClick = [this](ui::ToolbarButton& button) { Toolbar2_ButtonClick(button); };
    Toolbar1.ButtonMenuClick = [this](ui::ToolbarButton& button, ui::ButtonMenu& item) {
        Toolbar1_ButtonMenuClick(button, item);
    };
    Toolbar2.ButtonMenuClick = [this](ui::ToolbarButton& button, ui::ButtonMenu& item) {
        Toolbar2_ButtonMenuClick(button, item);
    };
}

}  // namespace core
