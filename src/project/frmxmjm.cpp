/*
 * Lets the user pick standard headings from a tree and inserts them as rows into the project
 * sheet. Loading chooses a numbered list from the project kind and the type of works, and the
 * combo box can switch to another. Picked nodes are turned into text entries in List2, which holds
 * the selection until Command1 splits each entry again and writes its row. Command1 is enabled
 * when entries are added and disabled when the list becomes empty. Maintenance and landscaping
 * headings in budgets and estimates also get a computed unit price.
 */
#include "project/frmxmjm.h"

#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "core/command_windows.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "project/heading_rows.h"
#include "project/standard_item_lists.h"
#include "ui/grid.h"
#include "ui/resize_step.h"
#include "ui/trap.h"

namespace project {

namespace {

namespace text = base::text;
using namespace core;

constexpr std::string_view kRoutePrefix = "路线工程项目节名称 ";
constexpr std::string_view kBridgePrefix = "独立桥梁工程项目节名称 ";

using ui::IfPositive;

// The list of the kind for the works: 1, 3 or 5 for route works, one more for a bridge; 0 when
// the kind has no list.
int ListOfKind(std::int16_t kind, bool bridge) {
    // Route lists have odd numbers and bridge lists even ones, which Combo1_Click relies on. A
    // bridge at the proposal stage gets 5 + 1 = 6.
    int route = 0;
    if (kind == Budget || kind == Estimate) route = 1;
    else if (kind == FeasibilityEstimate) route = 3;
    else if (kind == ProjectProposal) route = 5;
    return route == 0 ? 0 : route + (bridge ? 1 : 0);
}

}  // namespace

// Maintenance is priced as labour price times 30 or 60 times months, depending on the road class;
// landscaping has a fixed price per terrain. A name, class or terrain that matches nothing gives
// 0.
double HeadingUnitPrice(std::string_view name, std::string_view roadClass, std::string_view terrain, double months,
                        double labourPrice) {
    const std::string cls = text::Trim(roadClass);
    if (text::Trim(name) == kPreHandoverMaintenance) {
        if (cls == "高速公路" || cls == "一级公路" || cls == "二级公路") {
            // Two months at a labour price of 50 give 50 * 30 * 2 = 3000. With no labour price the
            // product is 0 and the fixed monthly rate steps in: 2 * 480.6 = 961.2. With zero
            // months both ways give 0.
            const double p = labourPrice * 30 * months;
            return p != 0 ? p : months * 480.6;
        }
        if (cls == "三级公路" || cls == "四级公路") {
            const double p = labourPrice * 60 * months;
            return p != 0 ? p : months * 961.2;
        }
        return 0;
    }
    if (text::Trim(name) == kLandscaping) {
        const std::string land = text::Trim(terrain);
        if (land == "平原微丘") return 5000;
        if (land == "山岭重丘") return 1000;
    }
    return 0;
}

frmxmjm::frmxmjm(QfroadApp& app) : ui::Form("frmxmjm"), app_(app) {
    SetCaption(std::string(kSectionPickerCaption));
    SetBorder(ui::BorderStyle::Sizable);
    SetMinButton(false);
    SetShowInTaskbar(false);
    SetStartPosition(ui::StartUpPosition::CenterOwner);
    SetKeyPreview(true);
    Move(0, 0, 9000, 5955);

    Frame5.Move(120, 120, 4815, 800);
    Frame5.SetCaption("选择类型");
    Combo1.Move(120, 300, 4575, 300);
    Combo1.SetStyle(ui::ComboStyle::DropdownList);
    Frame2.Move(120, 960, 4815, 4455);
    Frame2.SetCaption("选择项目节");
    TreeView1.Move(120, 240, 4575, 4095);
    TreeView1.SetCheckBoxes(true);
    TreeView1.SetStyle(ui::TreeStyle::LinesPlusMinusText);
    TreeView1.SetHideSelection(false);
    TreeView1.SetToolTipText("请将上一级同时选取");
    Frame1.Move(5040, 120, 3855, 5295);
    Frame1.SetCaption("选定的项目");
    List2.Move(120, 240, 3615, 4920);
    List2.SetToolTipText("双击为删除");
    Command3.Move(5040, 5520, 855, 375);
    Command3.SetGraphical(true);
    Command3.SetPicture(":right");
    Command3.SetToolTipText("添加选择的项目节");
    Command4.Move(5880, 5520, 855, 375);
    Command4.SetGraphical(true);
    Command4.SetPicture(":left");
    Command4.SetToolTipText("清除选定的项目");
    Command1.Move(6960, 5520, 975, 375);
    Command1.SetCaption("确定");
    Command2.Move(7920, 5520, 975, 375);
    Command2.SetCaption("取消");
    Text1.Move(120, 5595, 4815, 270);
    Text1.SetBorder(ui::BorderKind::None);
    Text1.SetBackColor(ui::colour::ButtonFace);
    Text1.SetLocked(true);

    // The handlers capture this, so they are valid only while this form object exists at its
    // place.
    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Combo1.Click = [this] { Combo1_Click(); };
    TreeView1.Click = [this] { TreeView1_Click(); };
    TreeView1.DblClick = [this] { TreeView1_DblClick(); };
    TreeView1.KeyPress = [this](int& keyAscii) { TreeView1_KeyPress(keyAscii); };
    TreeView1.MouseUp = [this](int button, int shift, double x, double y) { TreeView1_MouseUp(button, shift, x, y); };
    Command3.Click = [this] { Command3_Click(); };
    List2.Click = [this] { List2_Click(); };
    List2.DblClick = [this] { List2_DblClick(); };
    List2.KeyPress = [this](int& keyAscii) { List2_KeyPress(keyAscii); };
    List2.MouseUp = [this](int button, int shift, double x, double y) { List2_MouseUp(button, shift, x, y); };
    Command4.Click = [this] { Command4_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

// Empty works count as route works. Works of another type ask for list 0, and when no list has the
// number, the combo box is left without a choice and the tree is not loaded.
void frmxmjm::Form_Load() {
    ui::trap(app_.Ui(), kSectionPickerLoadFailed, [&] {
        Combo1.Clear();
        for (const StandardItemList& list : StandardItemLists()) Combo1.AddItem(std::string(list.choiceText));
        const std::string works = text::Trim(app_.State().properties.WorksType);
        const std::int16_t kind = app_.State().identity.ProjectKind;
        const bool route = works.empty() || works == "路线工程";
        const bool bridge = works == "独立桥梁工程";
        const int number = route || bridge ? ListOfKind(kind, bridge) : 0;
        // A choice set by code runs no click: the loader runs here once.
        if (const StandardItemList* list = StandardItemListNumbered(number)) {
            // The text must be set before the loader runs, because LoadList takes the list number
            // from the combo box.
            Combo1.SetText(std::string(list->choiceText));
            if (bridge) Subqlxm();
            else Sublxxm();
        }
        Command1.SetEnabled(false);
        Text1.SetText("");
    });
}

// The order matters, because later sizes are derived from earlier ones. At a width of 9000, Frame5
// and Frame2 become 4800 wide, Frame1 starts at 5000 and gets 9000 - 5000 - 210 = 3790, and List2
// gets 3590.
void frmxmjm::Form_Resize() {
    ui::trapSilently([&] {
        const double W = ScaleWidth();
        const double H = ScaleHeight();
        Frame5.SetWidth(static_cast<int>(std::floor(W / 2 + 300)));
        IfPositive(Frame5.Width() - 200, [&](int v) { Combo1.SetWidth(v); });
        Frame2.SetWidth(Frame5.Width());
        IfPositive(Frame2.Width() - 200, [&](int v) { TreeView1.SetWidth(v); });
        IfPositive(H - 1890, [&](int v) { Frame2.SetHeight(v); });
        IfPositive(Frame2.Height() - 360, [&](int v) { TreeView1.SetHeight(v); });
        Frame1.SetLeft(Frame2.Width() + 200);
        IfPositive(W - Frame1.Left() - 210, [&](int v) { Frame1.SetWidth(v); });
        IfPositive(Frame1.Width() - 200, [&](int v) { List2.SetWidth(v); });
        IfPositive(H - 1045, [&](int v) { Frame1.SetHeight(v); });
        IfPositive(Frame1.Height() - 315, [&](int v) { List2.SetHeight(v); });
        IfPositive(W - 2135, [&](int v) { Command1.SetLeft(v); });
        IfPositive(W - 1175, [&](int v) { Command2.SetLeft(v); });
        IfPositive(H - 845, [&](int v) { Command1.SetTop(v); });
        // The other three buttons copy the top of Command1, so it has to be placed first.
        Command2.SetTop(Command1.Top());
        Command3.SetTop(Command1.Top());
        Command4.SetTop(Command1.Top());
        IfPositive(H - 740, [&](int v) { Text1.SetTop(v); });
        Command3.SetLeft(Frame1.Left());
        Command4.SetLeft(Command3.Left() + Command3.Width() - 15);
    });
}

void frmxmjm::Form_KeyPress(int& keyAscii) {
    if (keyAscii != ui::key::Escape) return;
    // Clearing the code uses up the key before the form closes.
    keyAscii = 0;
    Command2_Click();
}

void frmxmjm::Combo1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const int number = static_cast<int>(base::LenientNumber(Combo1.Text()));
        if (number % 2 != 0) Sublxxm();
        else Subqlxm();
    });
}

void frmxmjm::Sublxxm() { LoadList(false); }

void frmxmjm::Subqlxm() { LoadList(true); }

// The flag only selects the caption prefix; which list is loaded depends on the number in the
// combo box. If loading fails, the caption, the buttons and Text1 stay as they were.
void frmxmjm::LoadList(bool bridge) {
    const int number = static_cast<int>(base::LenientNumber(Combo1.Text()));
    if (!LoadSectionTree(app_.ProgramFolder(), number, TreeView1, {}, app_.Ui())) return;
    ui::Grid& sheet = app_.Main().VSFlexGrid1;
    const int row = sheet.Row();
    app_.State().identity.CurrentRow = row;
    if (row >= 1 && row < sheet.Rows()) {
        const std::string_view prefix = bridge ? kBridgePrefix : kRoutePrefix;
        // A later filled level overwrites the caption, so the deepest one is shown.
        for (int col : {int(Level1No), int(Level2No), int(Level3No)})
            if (!sheet.Text(row, col).empty())
                SetCaption(std::string(prefix) + sheet.Text(row, col) + " " + sheet.Text(row, RowName));
    }
    // Entries picked from a previous list survive a change of list, so the button goes off only
    // when there are none.
    if (List2.ListCount() == 0) Command1.SetEnabled(false);
    Text1.SetText("");
}

void frmxmjm::TreeView1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        if (const ui::TreeNode* node = TreeView1.SelectedItem()) Text1.SetText(node->Text());
    });
}

// The number at the start of the node text becomes the code, and the text from the ninth character
// on follows after a comma. InsertEntries reads the parts back as code, name and unit, so a change
// of this layout must be made there too.
std::string frmxmjm::EntryOfNode(const ui::TreeNode& node) {
    return base::ShortNumber(base::LenientNumber(node.Text())) + "," + text::Trim(text::Mid(node.Text(), 9));
}

// The root, an empty node and a missing selection are ignored. Duplicates are not filtered:
// picking a node twice gives two entries.
void frmxmjm::AppendSelectedNode(bool expand) {
    ui::TreeNode* node = TreeView1.SelectedItem();
    if (node == nullptr || node->Key() == kSectionTreeRootKey || node->Text().empty()) return;
    List2.AddItem(EntryOfNode(*node));
    Command1.SetEnabled(true);
    Text1.SetText(node->Text());
    if (expand) node->SetExpanded(true);
}

void frmxmjm::TreeView1_DblClick() { ui::trap(app_.Ui(), kNodeClickFailed, [&] { AppendSelectedNode(true); }); }

void frmxmjm::TreeView1_KeyPress(int& keyAscii) {
    if (keyAscii != ui::key::Return) return;
    ui::trap(app_.Ui(), kNodeClickFailed, [&] { AppendSelectedNode(true); });
}

void frmxmjm::TreeView1_MouseUp(int button, int shift, double x, double y) {
    (void)shift, (void)x, (void)y;
    // The pointer position is not used; a right click adds the node that is selected in the tree.
    if (button != ui::RightButton) return;
    ui::trap(app_.Ui(), kNodeRightClickFailed, [&] { AppendSelectedNode(true); });
}

void frmxmjm::Command3_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        const auto isRoot = [](const ui::TreeNode* node) { return node->Key() == kSectionTreeRootKey; };
        // While Part One holds no row, a ticked heading brings its parents with it.
        const bool partOneEmpty = sheet.Rows() > 2 && base::LenientNumber(sheet.Text(1, RowId)) == 1 &&
                                  base::LenientNumber(sheet.Text(2, RowId)) == 2;
        if (partOneEmpty) {
            // Parents are ticked in a pass of their own, since a parent may stand before its child
            // in the node order and a single pass would miss it. One ticked third-level node thus
            // yields three entries.
            for (ui::TreeNode* node : TreeView1.Nodes()) {
                if (!node->Checked() || isRoot(node)) continue;
                ui::TreeNode* parent = node->Parent();
                if (parent == nullptr || isRoot(parent)) continue;
                parent->SetChecked(true);
                ui::TreeNode* grandparent = parent->Parent();
                if (grandparent != nullptr && !isRoot(grandparent)) grandparent->SetChecked(true);
            }
        }
        bool appended = false;
        // Entries follow the order of the nodes, not the order of ticking. The ticks remain, so
        // another click appends the same nodes again.
        for (ui::TreeNode* node : TreeView1.Nodes()) {
            if (!node->Checked() || isRoot(node) || node->Text().empty()) continue;
            List2.AddItem(EntryOfNode(*node));
            appended = true;
        }
        if (appended) Command1.SetEnabled(true);
    });
}

void frmxmjm::List2_Click() {
    ui::trapSilently(app_.Ui(), [&] { Text1.SetText(List2.Text()); });
}

// Shared by double click, Return and right click. Without a chosen entry nothing happens.
void frmxmjm::RemoveChosenEntry() {
    ui::trapSilently(app_.Ui(), [&] {
        const int index = List2.ListIndex();
        if (index < 0) return;
        List2.RemoveItem(index);
        if (List2.ListCount() == 0) Command1.SetEnabled(false);
    });
}

void frmxmjm::List2_DblClick() { RemoveChosenEntry(); }

void frmxmjm::List2_KeyPress(int& keyAscii) {
    if (keyAscii == ui::key::Return) RemoveChosenEntry();
}

void frmxmjm::List2_MouseUp(int button, int shift, double x, double y) {
    (void)shift, (void)x, (void)y;
    if (button == ui::RightButton) RemoveChosenEntry();
}

// Only the list is emptied; ticks in the tree stay.
void frmxmjm::Command4_Click() {
    ui::trap(app_.Ui(), kClearChosenFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        List2.Clear();
        Command1.SetEnabled(false);
    });
}

// InsertHeadingRows calls back with the entry index i and the sheet row n to fill, and its result
// tells Command1_Click whether the form may close.
bool frmxmjm::InsertEntries() {
    ModPubVar& state = app_.State();
    frmzhuct& w = app_.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    // This only informs the user; the insertion goes on.
    if (text::Trim(sheet.Text(sheet.Row(), AdjustState)) == "DJ") app_.Ui().Inform(kBelowUnitPriceRow);
    const bool tree = w.TreeView4.Visible();
    const double length = state.properties.RouteLength;
    const std::int16_t kind = state.identity.ProjectKind;
    return InsertHeadingRows(app_, List2.ListCount(), false, [&](int i, int n) {
        SplitBuffers& split = state.split;
        split.SplitText[1] = List2.List(i);
        fjwj(split);
        // The fields are copied into locals at once, because the split buffers are shared with
        // other code.
        const SectionLevels levels = LevelsOfCode(split.SplitField(1));
        const std::string name = split.SplitField(2);
        const std::string unit = split.SplitField(3);
        // The deepest level that is not zero decides. Item 1, sub-item 2 and section 0 make a
        // sub-item with 2 in Level2No; the item number is not written to the row.
        HeadingLevel level = HeadingLevel::Item;
        if (levels.section != 0) {
            level = HeadingLevel::Section;
            sheet.SetText(n, Level3No, base::ShortNumber(levels.section));
        } else if (levels.subItem != 0) {
            level = HeadingLevel::SubItem;
            sheet.SetText(n, Level2No, base::ShortNumber(levels.subItem));
        } else {
            sheet.SetText(n, Level1No, std::string(ItemNumeral(levels.item)));
            if (length != 0) sheet.SetText(n, Quantity, base::ShortNumber(length));
        }
        // The call is given no level, so the level number is put into its cell beforehand.
        ApplyHeadingLook(sheet, n, state.display, SectionTest::ByNumber);
        sheet.SetText(n, RowName, name);
        sheet.SetText(n, RowUnit, unit);
        const std::string trimmedUnit = text::Trim(unit);
        // These two units take the route length as quantity at any heading level. A length of 0
        // leaves the quantity cell alone.
        if ((trimmedUnit == "公路公里" || trimmedUnit == "桥长米") && length != 0)
            sheet.SetText(n, Quantity, base::LeadingZeroNumber(length));
        const std::string trimmedName = text::Trim(name);
        if ((kind == Budget || kind == Estimate) &&
            (trimmedName == kPreHandoverMaintenance || trimmedName == kLandscaping)) {
            // Budget price 1 is passed as the labour price. The unit price row is written even
            // when the result is 0, as for an unmatched road class.
            const double price = HeadingUnitPrice(trimmedName, state.properties.RoadClass, state.properties.Terrain,
                                                  state.properties.MaintenanceMonths, state.prices.BudgetPrice(1));
            WriteUnitPriceRow(sheet, n, length, price);
        }
        // The node text reads the number back from the cell of its level, so this comes after the
        // cells are written.
        if (tree) AddHeadingNode(app_, n, level, sheet.Text(n, level == HeadingLevel::Item ? Level1No
                                                             : level == HeadingLevel::SubItem ? Level2No
                                                                                              : Level3No) +
                                                    " " + name);
    });
}

void frmxmjm::Command1_Click() {
    bool inserted = false;
    const bool done = ui::trap(app_.Ui(), kSectionInsertFailed, [&] { inserted = InsertEntries(); });
    // The reset stands outside the trap, so it also happens after a failed insertion.
    app_.State().handOver.TreeBatchActive = 0;
    // On an error or a refused insertion the form stays open and keeps the picked entries for
    // another try.
    if (done && inserted) UnloadForm();
}

void frmxmjm::Command2_Click() {
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

// The dialog is local to this call, so each opening starts with an empty selection.
void ShowSectionPicker(QfroadApp& app) {
    frmxmjm dialog(app);
    core::ShowCommandWindow(app, dialog);
}

}  // namespace project
