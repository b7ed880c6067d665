// The cost window of parts 2 and 3: its controls, the set-up at load, the tree of fee rows, the
// layout at resize, the keys and the three buttons below the tabs. The panels of a node are in
// frmdesbffy_panels.cpp.
#include "fees/frmdesbffy.h"

#include <string_view>

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "fees/bracket_grid.h"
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

constexpr const char* kCaption = "第二、三部分费用";
constexpr const char* kBillCaption = "专项暂定金额、计日工";
// The key begins with no digit, so LenientNumber reads it as 0. The window takes 0 as the mark of
// a node that stands for no sheet row.
constexpr const char* kBillRootKey = "yd";
constexpr const char* kBillRootText = "专项暂定金额及计日工";
constexpr const char* kRootHasNoFee = "：不能有费用。";
// Tab indexes count from 0, in the order of the captions given in the constructor.
constexpr int kBracketTab = 4;
constexpr int kExplanationTab = 5;

using other_cost_traps::Silently;

bool Filled(const ui::Grid& sheet, int row, int col) { return !sheet.Text(row, col).empty(); }

// The two method frames (按办法 and 预留费): 按编制办法规定 and the other way.
void PlaceMethodFrame(ui::Frame& frame, ui::OptionButton& byRules, ui::OptionButton& other, const char* otherCaption) {
    frame.Move(120, 420, 5535, 615);
    frame.SetCaption("计算方式");
    byRules.Move(240, 270, 2055, 255);
    byRules.SetCaption("按编制办法规定");
    other.Move(2760, 270, 2055, 255);
    other.SetCaption(otherCaption);
}

// The two rate frames 按费率计算 (按办法 and 预留费): the formula line, the rate label and its box.
void PlaceRateFrame(ui::Frame& frame, ui::Twips height, ui::Label& formula, ui::Label& rateLabel, ui::TextBox& rate,
                    ui::Twips rateWidth) {
    frame.Move(120, 1140, 5535, height);
    frame.SetCaption("按费率计算");
    formula.Move(120, 300, 5295, 735);
    formula.SetWordWrap(true);
    rateLabel.Move(120, 1140, 1575, 255);
    rateLabel.SetCaption("其中：费率(%)＝");
    rate.Move(1740, 1095, rateWidth, 315);
}

// The node pictures of the three levels: the image keys of ImageList1, normal and selected.
struct Pictures {
    const char* normal;
    const char* selected;
};
constexpr Pictures kLevelPictures[3] = {{"level1", "level1-selected"},
                                        {"level2", "level2-selected"},
                                        {"level3", "level3-selected"}};

}  // namespace

// The controls are declared before options_ in the class, so they are already constructed when
// they are handed over here. Moving options_ above them in the header would break this. Both cpp
// files of the window drive the shared panels through this object.
frmdesbffy::frmdesbffy(core::QfroadApp& app)
    : ui::Form("frmdesbffy"),
      app_(app),
      options_({app, SSTab1, kBracketTab, Option1, Option2, Frame2, Frame3, Text1, Text2, Option3, Option4, Option7,
                Combo1, VSFlexGrid1, List1, Command4, Command5, VSFlexGrid2, Text7}) {
    SetCaption(kCaption);
    SetBorder(ui::BorderStyle::Sizable);
    SetMinButton(false);
    SetShowInTaskbar(false);
    SetStartPosition(ui::StartUpPosition::CenterOwner);
    // The form gets each key before the control with the focus, which lets Form_KeyPress save on
    // Return and close on Escape wherever the user is typing.
    SetKeyPreview(true);
    Move(0, 0, 9885, 5700);

    ImageList1.Add("level1", ":folder");
    ImageList1.Add("level1-selected", ":open-folder");
    ImageList1.Add("level2", ":closed-folder");
    ImageList1.Add("level2-selected", ":open-folder");
    ImageList1.Add("level3", ":document");
    ImageList1.Add("level3-selected", ":file");
    TreeView1.Move(60, 60, 3915, 5595);
    TreeView1.SetImages(&ImageList1);
    TreeView1.SetCheckBoxes(true);
    // Keeps the selected node marked while the focus is in a tab, since the save and the clearing
    // work on that node.
    TreeView1.SetHideSelection(false);
    TreeView1.SetStyle(ui::TreeStyle::LinesPlusMinusPictureText);
    TreeView1.SetLineStyle(ui::TreeLineStyle::RootLines);

    SSTab1.Move(4080, 60, 5775, 5175);
    SSTab1.SetTabs(6);
    SSTab1.SetTabsPerRow(6);
    const char* tabs[] = {"按办法", "按单价", "预留费", "计算式", "累进数", "说明"};
    for (int t = 0; t < 6; ++t) SSTab1.SetTabCaption(t, tabs[t]);
    // 说明 is the tab of the design, so that the load's choice of it writes no hint.
    SSTab1.SetTab(5);

    // Tab 0
    PlaceMethodFrame(Frame1, Option1, Option2, "输入费用金额");
    PlaceRateFrame(Frame2, 1695, Label1, Label2, Text1, 1695);
    PlaceAmountFrame(Frame3, Label4, Text2, {120, 1140, 5535, 1695});
    // Frame3 lies on the same rectangle as Frame2, so only one of them can be shown at a time. The
    // window starts with the rate frame, which belongs to the choice by rules.
    Frame3.SetVisible(false);
    PlaceTenderFrame(Frame4, Option3, Option4, Option7, {120, 2940, 5535, 675});
    Frame4.SetVisible(false);

    // Tab 1
    VSFlexGrid1.Move(120, 420, 5535, 4575);
    VSFlexGrid1.SetToolTipText("双击删除选定行");
    VSFlexGrid1.SetEditable(ui::GridEditable::KeyboardMouse);
    List1.Move(2335, 1935, 3320, 3000);
    List1.SetToolTipText("双击为选取");

    // Tab 2
    PlaceMethodFrame(Frame5, Option6, Option5, "自定义");
    PlaceRateFrame(Frame6, 1935, Label7, Label6, Text3, 1095);
    Label5.Move(120, 1560, 1575, 255);
    Label5.SetCaption("计列方法");
    Combo1.Move(1740, 1515, 2415, 315);
    PlaceAmountFrame(Frame7, Label8, Text4, {120, 1140, 5535, 1935});
    Frame7.SetVisible(false);
    // The third frame on this rectangle of the reserve tab, after Frame6 and Frame7.
    // Option5_Click, Option6_Click and SetUpReserveTab switch between the three and have to hide
    // the others when they show one.
    Frame8.Move(120, 1140, 5535, 1935);
    Frame8.SetCaption("费率年限");
    Frame8.SetVisible(false);
    Label9.Move(120, 300, 5295, 735);
    Label9.SetWordWrap(true);
    Label10.Move(120, 1140, 1695, 255);
    Label10.SetCaption("年造价增长率i(%)");
    Text5.Move(1860, 1095, 1095, 315);
    Label11.Move(120, 1560, 1695, 255);
    Label11.SetCaption("计算年限n(年)");
    Text6.Move(1860, 1515, 1095, 315);

    // Tab 3
    Frame9.Move(120, 420, 5535, 4575);
    Frame9.SetCaption("计算式(最多9个变量)");
    Text7.Move(120, 300, 5295, 1455);
    Text7.SetMultiLine(true);
    Text7.SetScrollBars(ui::ScrollBarsKind::Vertical);
    List2.Move(120, 1860, 5295, 2535);
    List2.SetToolTipText("双击选定变量");

    // Tab 4
    Label12.Move(120, 495, 975, 255);
    Label12.SetCaption("计算基数：");
    Combo2.Move(1140, 450, 2535, 315);
    Combo2.SetStyle(ui::ComboStyle::DropdownList);
    VSFlexGrid2.Move(120, 900, 5535, 4155);
    VSFlexGrid2.SetToolTipText("大小值和费率可以自行输入");

    // Tab 5
    Label13.Move(360, 1060, 5055, 255);
    Label13.SetCaption("每个费用设置后，点击保存按钮才生效。");
    Label14.Move(360, 2060, 5055, 735);
    Label14.SetWordWrap(true);

    Command2.Move(4080, 5280, 975, 375);
    Command2.SetCaption("<<< 保存");
    Command2.SetToolTipText("保存数据");
    Command3.Move(5040, 5280, 975, 375);
    Command3.SetCaption("清除 >>>");
    Command3.SetToolTipText("清除费用的数据");
    Label3.Move(6120, 5400, 1695, 255);
    Label3.SetForeColor(ui::Rgb(0, 0, 192));
    const char* pictures[] = {":up", ":down", ":document"};
    const char* tips[] = {"上移", "下移", "参考"};
    ui::CommandButton* buttons[] = {&Command4, &Command5, &Command6};
    // The three picture buttons stand 360 twips apart, at 7680, 8040 and 8400. Form_Resize keeps
    // the same step when it moves them.
    for (int i = 0; i < 3; ++i) {
        buttons[i]->Move(7680 + i * 360, 5280, 375, 375);
        buttons[i]->SetGraphical(true);
        buttons[i]->SetPicture(pictures[i]);
        buttons[i]->SetToolTipText(tips[i]);
    }
    Command1.Move(8880, 5280, 975, 375);
    Command1.SetCaption("关闭");

    // The handlers are connected after the controls are set up, so none of the property changes
    // above can run one of them on a half-built window.
    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    TreeView1.NodeClick = [this](ui::TreeNode& node) { TreeView1_NodeClick(node); };
    TreeView1.KeyPress = [this](int& keyAscii) { TreeView1_KeyPress(keyAscii); };
    SSTab1.Click = [this](int) { SSTab1_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    Option4.Click = [this] { Option4_Click(); };
    Option5.Click = [this] { Option5_Click(); };
    Option6.Click = [this] { Option6_Click(); };
    Option7.Click = [this] { Option7_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    List1.DblClick = [this] { List1_DblClick(); };
    List1.MouseUp = [this](int button, int, double, double) { List1_MouseUp(button); };
    List2.DblClick = [this] { List2_DblClick(); };
    VSFlexGrid1.AfterEdit = [this](int r, int c) { VSFlexGrid1_AfterEdit(r, c); };
    VSFlexGrid1.RowColChange = [this] { VSFlexGrid1_RowColChange(); };
    VSFlexGrid1.Click = [this] { VSFlexGrid1_Click(); };
    VSFlexGrid1.DblClick = [this] { VSFlexGrid1_DblClick(); };
    VSFlexGrid1.MouseUp = [this](int button, int, double, double) { VSFlexGrid1_MouseUp(button); };
    VSFlexGrid1.StartEdit = [this](int, int, bool&) { VSFlexGrid1_StartEdit(); };
    VSFlexGrid2.RowColChange = [this] { VSFlexGrid2_RowColChange(); };
}

// Brings the window to its state before any node is clicked: empty boxes, the lists filled, the
// tree built. The settings of a row come later, from subjdtree. Combo1 is only emptied here,
// because its entries depend on the project kind and are added at each node click.
void frmdesbffy::Form_Load() {
    Silently(app_, [&] {
        core::ModPubVar& state = app_.State();
        const std::int16_t kind = state.identity.ProjectKind;
        // 1.
        for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6}) box->SetText("");
        Combo1.Clear();
        Label3.SetCaption("");
        Label14.SetCaption("");
        // 2.
        LayOutItems(false);
        // 3.
        SetCaption(kind == core::BillOfQuantities ? kBillCaption : kCaption);
        // 4.
        Text7.SetText("");
        List2.Clear();
        // The tree window offers no route length and no sheet rows.
        for (const char* v : kFormulaTotals) List2.AddItem(v);
        // 5.
        SetUpBracketGrid(VSFlexGrid2, state.otherCosts);
        // Runs the cell-change step once by hand for the cell that is current after the set-up,
        // before the user has moved in the grid.
        VSFlexGrid2_RowColChange();
        Combo2.Clear();
        for (const char* name : kBracketNames) Combo2.AddItem(name);
        // 6.
        for (int t = 0; t < 4; ++t) SSTab1.SetTabEnabled(t, false);
        SSTab1.SetTabVisible(4, false);
        SSTab1.SetTab(kExplanationTab);
        // 7.
        BuildTree();
        // 8.
        Command4.SetEnabled(false);
        Command5.SetEnabled(false);
        List1.SetVisible(false);
        // The reference list serves the day-work rows, which only a bill has.
        Command6.SetEnabled(kind == core::BillOfQuantities);
    });
}

// Builds the tree in one pass down the sheet and relies on the order of its rows: a row hangs
// under the nearest parent above it, whose key is kept in level1 or level2. The number columns
// decide the level. For kind 1, a row 5 without numbers becomes a root, a row 6 with a first-level
// number its child, and a row 7 with only a second-level number the child of 6.
void frmdesbffy::BuildTree() {
    const core::ModPubVar& state = app_.State();
    const std::int16_t kind = state.identity.ProjectKind;
    const ui::Grid& sheet = app_.Main().VSFlexGrid1;
    TreeView1.Clear();
    const bool bill = kind == core::BillOfQuantities;
    // The tree stays empty here, so nothing is selected. The handlers that need a node test for
    // that and return.
    if (bill && state.identity.SheetStyle == core::FreeTableStyle) return;
    // With -1 no row matches reserveRow, which is what a bill needs; the other kinds set their own
    // value below.
    double first = 0, last = 0, reserveRow = -1;
    if (kind == 1 || kind == 2 || kind == 5) {
        // The bounds are RowId values and both ends belong to the range. The reserve row is named
        // apart because it may carry no number and would then be taken for a root; it has to go
        // one level below instead.
        first = 5, last = 32, reserveRow = 27;
    } else if (kind == core::ProjectProposal) {
        first = 3, last = 28, reserveRow = 22;
    } else if (!bill) {
        return;
    }
    auto taken = [&](double id) {
        // Of the bill's rows only 9 and 11 to 14 get a node. Row 11 is shown but takes no fee:
        // ChoiceOf refuses it.
        if (bill) return id == 9 || (id >= 11 && id <= 14);
        return id >= first && id <= last;
    };
    // As the legacy tree does, the first node added is the selected one until a click.
    auto add = [&](const std::string& parent, const std::string& key, const std::string& text, int level) {
        const Pictures& p = kLevelPictures[level];
        // An empty parent key makes a root node. That is the case for the top rows, and also for a
        // first-level row that comes before any top row has set level1.
        ui::TreeNode& node = parent.empty() ? TreeView1.AddNode(nullptr, ui::NodeRelation::Last, key, text, p.normal, p.selected)
                                            : TreeView1.AddNode(parent, ui::NodeRelation::Child, key, text, p.normal, p.selected);
        if (TreeView1.SelectedItem() == nullptr) TreeView1.SetSelectedItem(&node);
        return &node;
    };
    std::string level1, level2;
    if (bill) level1 = add("", kBillRootKey, kBillRootText, 0)->Key();
    for (int r = 1; r < sheet.Rows(); ++r) {
        const double id = LenientNumber(sheet.Text(r, core::RowId));
        if (!taken(id)) continue;
        // The id is read back from the key with LenientNumber, which stops at the underscore: id
        // 12 gives "12_" and comes back as 12. A change of this form must keep the number in
        // front.
        const std::string key = base::ShortNumber(id) + "_";
        // Two rows with one RowId would need two nodes with one key: the first row keeps the node,
        // as the panels and the saves find the first row of an id.
        if (TreeView1.FindNode(key) != nullptr) continue;
        const std::string text = sheet.Text(r, core::RowName);
        // A row without a number in any of the three columns is a heading. In a bill it goes
        // directly under the fixed root, elsewhere it becomes a root itself.
        const bool bare = !Filled(sheet, r, core::Level1No) && !Filled(sheet, r, core::Level2No) &&
                          !Filled(sheet, r, core::Level3No);
        ui::TreeNode* node = nullptr;
        if (bill) {
            if (bare) {
                node = add(level1, key, text, 1);
                // Later rows with a second-level number attach to this key, so it must be renewed
                // at each heading.
                level2 = key;
            } else if (Filled(sheet, r, core::Level2No)) {
                node = add(level2, key, text, 2);
            }
        } else {
            if (bare && id != reserveRow) {
                node = add("", key, text, 0);
                level1 = key;
            } else if (Filled(sheet, r, core::Level1No) || id == reserveRow) {
                node = add(level1, key, text, 1);
                level2 = key;
            } else if (Filled(sheet, r, core::Level2No)) {
                // A row numbered in both columns has the one node of its first number.
                node = add(level2, key, text, 2);
            }
        }
        const double adjust = LenientNumber(sheet.Text(r, core::AdjustState));
        // A row with an adjust state from 8 to 10 starts ticked, the same range subjdtree asks for
        // before it counts a record as present. A row that got no node above is passed over.
        if (node != nullptr && adjust >= 8 && adjust <= 10) node->SetChecked(true);
    }
}

// Lays the controls out from the client size, in twips. The order matters: many positions are
// taken from controls moved a few lines earlier. Each guard skips a step whose result would be
// zero or negative, so in a very small window that control keeps its last place or size.
void frmdesbffy::Form_Resize() {
    Silently(app_, [&] {
        const ui::Twips width = ScaleWidth(), height = ScaleHeight();
        // 1 to 9.
        if (width - SSTab1.Width() - 100 > 0) SSTab1.SetLeft(width - SSTab1.Width() - 100);
        if (width - SSTab1.Width() - 200 > 0) TreeView1.SetWidth(width - SSTab1.Width() - 200);
        if (height - 460 > 0) TreeView1.SetHeight(height - 460);
        if (height - 775 > 0) Command1.SetTop(height - 775);
        // The other buttons copy the top of Command1, which has to be placed first. At a client
        // height of 5700 all of them stand at 4925.
        Command2.SetTop(Command1.Top());
        Command3.SetTop(Command1.Top());
        if (width - 1100 > 0) Command1.SetLeft(width - 1100);
        Command2.SetLeft(SSTab1.Left());
        Command3.SetLeft(Command2.Left() + 950);
        Label3.SetTop(Command1.Top() + 80);
        Label3.SetLeft(Command3.Left() + Command3.Width() + 40);
        if (height - 900 > 0) SSTab1.SetHeight(height - 900);
        // Uses the tab height set on the line before: a client height of 5700 gives 4800 for the
        // tabs and 4200 for the item grid.
        if (SSTab1.Height() - 600 > 0) VSFlexGrid1.SetHeight(SSTab1.Height() - 600);
        Label13.SetTop(SSTab1.Top() + 1000);
        Label14.SetTop(Label13.Top() + 1000);
        // 10. Without a selected node (an empty tree) the layout ends here.
        const ui::TreeNode* selected = TreeView1.SelectedItem();
        if (selected == nullptr) return;
        // True for the root of a bill, whose key holds no number. BuildTree adds it first and so
        // selects it, and a resize before the first click therefore ends up here and shows why
        // this node takes no fee.
        if (LenientNumber(selected->Key()) == 0) {
            for (int t = 0; t < 3; ++t) SSTab1.SetTabEnabled(t, false);
            SSTab1.SetTab(kExplanationTab);
            ui::TreeNode& firstNode = TreeView1.NodeAt(1);
            firstNode.SetExpanded(true);
            Label14.SetCaption(firstNode.Text() + kRootHasNoFee);
        }
        // 11. Ticks are only added here.
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        for (ui::TreeNode* node : TreeView1.Nodes()) {
            const double id = base::ToInt16(LenientNumber(node->Key()));
            // Row 0 means that there is no sheet row for the node. The root is kept from the
            // search altogether, as its 0 is no RowId.
            const int row = id == 0 ? 0 : SheetRowOfId(app_, id);
            if (row == 0) continue;
            const double adjust = LenientNumber(sheet.Text(row, core::AdjustState));
            if (adjust == 8 || adjust == 9) node->SetChecked(true);
        }
        // 12 and 13.
        for (ui::CommandButton* b : {&Command4, &Command5, &Command6}) b->SetTop(Command1.Top());
        if (Command1.Left() - 1200 > 0) Command4.SetLeft(Command1.Left() - 1200);
        Command5.SetLeft(Command4.Left() + 360);
        Command6.SetLeft(Command4.Left() + 720);
        // Keeps the reference list in the lower right corner of its page. With the design width of
        // 5775 the left edge comes out at 2335, where the constructor put it.
        if (SSTab1.Height() - 3240 > 0) List1.SetTop(SSTab1.Height() - 3240);
        if (SSTab1.Width() - 3440 > 0) List1.SetLeft(SSTab1.Width() - 3440);
    });
}

void frmdesbffy::Form_KeyPress(int& keyAscii) {
    Silently(app_, [&] {
        if (keyAscii == ui::key::Return) {
            // The window sees the key first and takes it, so the tree does not save a second time.
            keyAscii = 0;
            Command2_Click();
        } else if (keyAscii == ui::key::Escape) {
            keyAscii = 0;
            // Escape closes without saving. What was typed since the last save is lost, as with
            // the close button.
            UnloadForm();
        }
    });
}

void frmdesbffy::TreeView1_KeyPress(int& keyAscii) {
    Silently(app_, [&] {
        if (keyAscii == ui::key::Return) Command2_Click();
    });
}

// Gives 0 both when nothing is selected and for the root of a bill, so callers that must tell the
// two apart look at the node itself first.
double frmdesbffy::SelectedId() const {
    const ui::TreeNode* node = TreeView1.SelectedItem();
    return node == nullptr ? 0 : base::ToInt16(LenientNumber(node->Key()));
}

void frmdesbffy::Command1_Click() {
    Silently(app_, [&] { UnloadForm(); });
}

// Saves the panels into the sheet row of the selected node. The node is refused before it is
// ticked, so a row that takes no fee never gets a tick from here.
void frmdesbffy::Command2_Click() {
    Silently(app_, [&] {
        ui::TreeNode* node = TreeView1.SelectedItem();
        if (node == nullptr) return;
        const double id = SelectedId();
        if (TreeRefusesNode(app_.State().identity.ProjectKind, id)) return;
        node->SetChecked(true);
        const int tab = SSTab1.Tab();
        // The grid's own handlers do this after an edit or a move. Doing it again here covers the
        // row the user is still on, before the save reads the panels. Row 0 is the heading and has
        // no amount.
        if (tab == 1 && VSFlexGrid1.Row() >= 1) TreeItemAmount(VSFlexGrid1, VSFlexGrid1.Row());
        // The root of a bill (key 0) names no sheet row; the refusal above has already kept it out.
        SaveTreeWindow(app_, id, Panels());
        // Emptied only once the save has returned, because the formula must still be in the box
        // while the panels are read.
        if (tab == 3) Text7.SetText("");
    });
}

void frmdesbffy::Command3_Click() {
    Silently(app_, [&] {
        ui::TreeNode* node = TreeView1.SelectedItem();
        // The tick of the node decides whether there is anything to clear, not the record in the
        // sheet. An unticked node returns without a question.
        if (node == nullptr || !node->Checked()) return;
        // Any answer but Yes leaves both the tick and the row as they were.
        if (app_.Ui().MsgBox(kClearQuestion, ui::MsgIcon::Information, ui::MsgButtons::YesNo, ui::kTitleProblem) !=
            ui::MsgAnswer::Yes)
            return;
        node->SetChecked(false);
        ClearTreeWindow(app_, SelectedId());
    });
}

// Takes a snapshot of the controls for SaveTreeWindow. options_ fills in its own share and the
// reserve tab is added here. The boxes are passed on as typed, without a check or a conversion to
// numbers.
OtherCostPanels frmdesbffy::Panels() const {
    OtherCostPanels p;
    options_.ReadPanels(p);
    p.reserveByRules = Option6.Value();
    p.reserveEntered = Option5.Value();
    p.reserveGrowth = Text5.Text();
    p.reserveYears = Text6.Text();
    p.reserveRate = Text3.Text();
    p.reserveAmount = Text4.Text();
    return p;
}

void ShowOtherCostTree(core::QfroadApp& app) {
    // The window is a local object and is destroyed on return, so its settings last only as far as
    // a save has put them into the sheet.
    frmdesbffy window(app);
    app.Ui().ShowModal(window, &app.Main());
}

}  // namespace fees
