/*
 * Shows the project sheet as a tree and carries actions on tree nodes back to the sheet. The
 * switch command rebuilds the tree: the key of the parent of a row is written into a zero-width
 * last column of the grid, then nodes are added from that column in sheet order. Node keys are
 * made from RowId, so a click or popup item finds its row by reading the number back and then sets
 * both the grid's row and identity.CurrentRow, which the dialogs work from. Parent keys must be
 * computed before the nodes are added, and BindTreeForm must have connected the handlers before
 * clicks or commands reach them.
 */
#include "sheet/tree_form.h"

#include <cstdint>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/trap.h"
#include "ui/tree_view.h"
#include "ui/types.h"
#include "ui/ui_services.h"

namespace sheet {

using namespace core;

namespace {

// Each text is handed to ui::trap by the handler of that action; handlers without a text here run
// under trapSilently.
constexpr std::string_view kSwitchFailed = "在进行树状表格互换时出错，请再试试";
constexpr std::string_view kFullDataFailed = "在显示节点全部数据时出错，请再试试。";
constexpr std::string_view kStyleFailed = "在设置节点形状时出错，请再试试。";
constexpr std::string_view kExpandFailed = "将节点全部展开时出错，请再试试。";
constexpr std::string_view kDblClickFailed = "在双击节点时出错，请再试试。";

// The bound is inclusive: 1000000 and 9020008 count as norm numbers, while 999999 does not.
constexpr double kFirstNormCode = 1000000;

bool Filled(const ui::Grid& sheet, int row, int col) { return !sheet.Text(row, col).empty(); }

// Whether the CommandTable has the window's or command's part; one that is not built opens nothing.
void RunIfAvailable(QfroadApp& app, Command command, int index = -1) {
    if (CommandTable::Available(command)) app.Commands().Run(command, index);
}

// The classes of the nodes a row gets: a norm row its norm node; any other row one node per filled
// level column, or the bare-row node when none is filled.
std::vector<TreeRowClass> NodeClassesOf(const ui::Grid& sheet, int row) {
    // The norm test comes first, so a norm row gets one node even if its level columns are filled
    // too.
    if (IsNormTreeRow(sheet, row)) return {TreeRowClass::Norm};
    std::vector<TreeRowClass> classes;
    if (Filled(sheet, row, Level1No)) classes.push_back(TreeRowClass::Level1);
    if (Filled(sheet, row, Level2No)) classes.push_back(TreeRowClass::Level2);
    if (Filled(sheet, row, Level3No)) classes.push_back(TreeRowClass::Level3);
    // The list is never empty, which NodeTextOfRow relies on when it takes the first entry.
    if (classes.empty()) classes.push_back(TreeRowClass::Bare);
    return classes;
}

// Names can carry a leading indent in the sheet, as AddUnitPriceRow writes one; the tree shows
// depth itself, so the indent is trimmed off.
std::string NameOf(const ui::Grid& sheet, int row) { return base::text::Trim(sheet.Text(row, RowName)); }

// The quantity passes through a number, so a blank cell shows as 0; the unit follows with no
// space, as in " [数量:12m]".
std::string QuantityPart(const ui::Grid& sheet, int row) {
    return " [数量:" + base::ShortNumber(base::LenientNumber(sheet.Text(row, Quantity))) + sheet.Text(row, RowUnit) +
           "]";
}

// The trailing space separates the number from the name; a bare row gets no number and its text
// starts with the name.
std::string NumberPart(const ui::Grid& sheet, int row, TreeRowClass cls) {
    switch (cls) {
        case TreeRowClass::Level1: return sheet.Text(row, Level1No) + " ";
        case TreeRowClass::Level2: return sheet.Text(row, Level2No) + " ";
        case TreeRowClass::Level3: return sheet.Text(row, Level3No) + " ";
        case TreeRowClass::Norm: return base::ShortNumber(base::LenientNumber(sheet.Text(row, NormNo))) + " ";
        default: return {};
    }
}

bool FullDataShown(const frmzhuct& w) { return w.Menu("cdsxssj").Checked(); }

// Adds the root and then every row's nodes in sheet order under the parents kept in the parent-key
// column. A parent key that is empty or names no node yet (a row added while the tree was shown,
// or one the parent computation could not place) hangs the row under the root, so that no row is
// left out. A row that needs two nodes adds its key twice, which stops the build with its failure.
void AddNodes(QfroadApp& app, bool fullData) {
    frmzhuct& w = app.Main();
    const ui::Grid& sheet = w.VSFlexGrid1;
    ui::TreeView& tree = w.TreeView4;
    const int kind = app.State().identity.ProjectKind;
    const int parentCol = ParentKeyColumn(sheet);
    tree.Clear();
    const auto rootPictures = NodePictures(TreeRowClass::Other, kind);
    // This reference is used again after all the rows are added, so the tree must keep a node at
    // its address while others are added.
    ui::TreeNode& root = tree.AddNode(nullptr, ui::NodeRelation::Last, std::string(kTreeRootKey),
                                      std::string(kTreeRootText), std::to_string(rootPictures.first),
                                      std::to_string(rootPictures.second));
    for (int row = 1; row < sheet.Rows(); ++row) {
        ui::TreeNode* parent = nullptr;
        if (parentCol >= 0) {
            const std::string& parentKey = sheet.Text(row, parentCol);
            // The lookup sees just the nodes added so far, so a parent has to stand above its
            // children in the sheet.
            if (!parentKey.empty()) parent = tree.FindNode(parentKey);
        }
        if (parent == nullptr) parent = &root;
        const std::string key = TreeNodeKey(sheet, row);
        for (TreeRowClass cls : NodeClassesOf(sheet, row)) {
            const auto pictures = NodePictures(cls, kind);
            tree.AddNode(parent, ui::NodeRelation::Child, key,
                         fullData ? FullDataNodeText(sheet, row, cls) : ShortNodeText(sheet, row, cls),
                         std::to_string(pictures.first), std::to_string(pictures.second));
        }
    }
    tree.SetSelectedItem(&root);
    root.SetExpanded(true);
}

void ShowProgress(ui::ProgressBar& bar, int last) {
    // A bar whose minimum is not below its maximum is refused; a sheet of one data row needs none.
    if (last > 1) bar.SetRange(1, last);
    bar.SetVisible(true);
}

void BuildTree(QfroadApp& app) {
    frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    // The column is appended once and found again by its heading on later builds; width 0 keeps it
    // out of the user's sight.
    if (ParentKeyColumn(sheet) < 0) {
        sheet.SetCols(sheet.Cols() + 1);
        sheet.SetColWidth(sheet.Cols() - 1, 0);
    }
    // Correct in both cases: an existing parent-key column is by definition the last one, and a
    // new one has just been appended.
    const int parentCol = sheet.Cols() - 1;
    // The root stands before the parents are computed, so that a failure there leaves it shown.
    w.TreeView4.Clear();
    const auto rootPictures = NodePictures(TreeRowClass::Other, app.State().identity.ProjectKind);
    w.TreeView4.AddNode(nullptr, ui::NodeRelation::Last, std::string(kTreeRootKey), std::string(kTreeRootText),
                        std::to_string(rootPictures.first), std::to_string(rootPictures.second));
    sheet.SetText(0, parentCol, std::string(kParentKeyHead));
    ComputeParentKeys(app, parentCol);
    // AddNodes clears the tree again and adds its own root, so the root added above does not
    // appear twice.
    AddNodes(app, false);
    w.StatusBar1.Panel("stazt5").SetText(std::string(kTreeFormHint));
}

// The row named by the selected node's key (read as a number), or 0 when no node is selected or
// no row has that RowId.
int SelectedNodeRow(const frmzhuct& w) {
    const ui::TreeNode* node = w.TreeView4.SelectedItem();
    if (node == nullptr) return 0;
    return RowOfTreeKey(w.VSFlexGrid1, base::LenientNumber(node->Key()));
}

// The popup items: the selected node's row becomes the sheet's and the dialogs' current row.
void TakeSelectedRow(QfroadApp& app) {
    frmzhuct& w = app.Main();
    const int row = SelectedNodeRow(w);
    if (row < 1) return;
    // Both places are set because commands differ in which one they read: some take the grid's
    // row, others identity.CurrentRow.
    w.VSFlexGrid1.SetRow(row);
    app.State().identity.CurrentRow = row;
}

bool Between(double v, double low, double high) { return v >= low && v <= high; }

}  // namespace

// Any text in NormNo makes a row not bare, even a number below 1000000. A row holding just NormNo
// "500" is therefore neither bare nor a norm here, although NodeClassesOf still draws it as a Bare
// node.
bool IsBareTreeRow(const ui::Grid& sheet, int row) {
    return !Filled(sheet, row, Level1No) && !Filled(sheet, row, Level2No) && !Filled(sheet, row, Level3No) &&
           !Filled(sheet, row, NormNo);
}

bool IsNormTreeRow(const ui::Grid& sheet, int row) {
    return base::LenientNumber(sheet.Text(row, NormNo)) >= kFirstNormCode;
}

// Picks the dialogs by the first test that applies: norm row, then "DJ" row, then reserved fee
// rows by RowId and project kind. Only a bill of quantities can yield two, for example RowId 12
// with AdjustState 8001 outside a free table: frmqtfy, then frmbxf. An empty list means the row
// opens nothing.
std::vector<Command> TreeRowDialogs(QfroadApp& app, int r) {
    const ProjectIdentity& identity = app.State().identity;
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    // CurrentRow may be older than the last change to the sheet, so a row outside the grid yields
    // no dialog instead of being read.
    if (r < 0 || r >= sheet.Rows()) return {};
    const int kind = identity.ProjectKind;
    const bool freeTable = kind == BillOfQuantities && identity.SheetStyle == FreeTableStyle;
    const double id = base::LenientNumber(sheet.Text(r, RowId));
    const bool numbered = Filled(sheet, r, Level1No) || Filled(sheet, r, Level2No);
    if (IsNormTreeRow(sheet, r)) return {Command::frmdetz};
    if (base::text::Trim(sheet.Text(r, AdjustState)) == "DJ") return {Command::frmdjcsl};
    std::vector<Command> dialogs;
    if (id <= 31) {
        if (kind == BillOfQuantities && !freeTable && (id == 9 || Between(id, 12, 14))) {
            // The bill's reserved fee lines may be insurance lines too: the test below still runs.
            dialogs.push_back(Command::frmqtfy);
        } else if ((kind == Budget || kind == Estimate) && Between(id, 7, 31) && id != 13 && (numbered || id == 31)) {
            // RowId 31 opens the dialog without a number, the others need Level1No or Level2No
            // filled: RowId 20 with both empty opens nothing, and 13 never does.
            return {Command::frmqtfy};
        } else if (kind == FeasibilityEstimate && Between(id, 6, 29) && id != 9 && id != 10 && id != 13 &&
                   (numbered || id == 29)) {
            return {Command::frmqtfy};
        } else if (kind == ProjectProposal && (Between(id, 4, 20) || id == 25) && id != 5 && id != 8) {
            // The ids that pass are 4, 6, 7, 9 to 20 and 25; unlike the two cases above, no level
            // number is required.
            return {Command::frmqtfy};
        }
    }
    if (kind == BillOfQuantities) {
        const double adjust = base::LenientNumber(sheet.Text(r, AdjustState));
        // This test stands outside the RowId limit, so a user's own row, say RowId 75 with
        // AdjustState 8002, qualifies as well.
        if (adjust == 8001 || adjust == 8002 || id == 15) dialogs.push_back(Command::frmbxf);
    }
    return dialogs;
}

// RowId 61 gives "61_". The readers turn the key back into 61 with LenientNumber, so the number
// must stay at the front of the key.
std::string TreeNodeKey(const ui::Grid& sheet, int row) {
    return base::ShortNumber(base::LenientNumber(sheet.Text(row, RowId))) + "_";
}

int RowOfTreeKey(const ui::Grid& sheet, double keyNumber) {
    // Rows without a RowId read as 0, so a search for 0 would stop at the first of them; 0 is
    // taken as naming no row.
    if (keyNumber == 0) return 0;
    for (int row = 1; row < sheet.Rows(); ++row) {
        if (base::LenientNumber(sheet.Text(row, RowId)) == keyNumber) return row;
    }
    return 0;
}

std::string ShortNodeText(const ui::Grid& sheet, int row, TreeRowClass cls) {
    return NumberPart(sheet, row, cls) + NameOf(sheet, row);
}

// The fee class and adjustment parts are added for norm nodes alone; other nodes end with the
// quantity.
std::string FullDataNodeText(const ui::Grid& sheet, int row, TreeRowClass cls) {
    std::string text = ShortNodeText(sheet, row, cls) + QuantityPart(sheet, row);
    if (cls == TreeRowClass::Norm) {
        text += " [费率:" + sheet.Text(row, FeeClassText) + "]";
        text += " [定额调整:" + sheet.Text(row, AdjustNote) + "]";
    }
    return text;
}

// Uses the first class of the row, so a row with both Level1No and Level2No filled gets its Level1
// text.
std::string NodeTextOfRow(QfroadApp& app, int row) {
    const frmzhuct& w = app.Main();
    const TreeRowClass cls = NodeClassesOf(w.VSFlexGrid1, row).front();
    return FullDataShown(w) ? FullDataNodeText(w.VSFlexGrid1, row, cls) : ShortNodeText(w.VSFlexGrid1, row, cls);
}

// The two numbers are passed to AddNode as picture names, in this order. A bill of quantities
// draws Level2 with the pair that Level3 has in the other kinds, and has 11 and 12 for its own
// Level3.
std::pair<int, int> NodePictures(TreeRowClass cls, int projectKind) {
    const bool bill = projectKind == BillOfQuantities;
    switch (cls) {
        case TreeRowClass::Bare: return {3, 4};
        case TreeRowClass::Level1: return {5, 6};
        case TreeRowClass::Level2: return bill ? std::pair{9, 10} : std::pair{7, 8};
        case TreeRowClass::Level3: return bill ? std::pair{11, 12} : std::pair{9, 10};
        case TreeRowClass::Norm: return {13, 14};
        default: return {1, 2};
    }
}

// Looks at the last column only, so a column appended after the parent-key column hides it, and
// the next build appends another. Returns -1 when the heading does not match.
int ParentKeyColumn(const ui::Grid& sheet) {
    const int last = sheet.Cols() - 1;
    if (last < 0 || sheet.Rows() < 1) return -1;
    return base::text::Trim(base::text::Left(sheet.Text(0, last), 3)) == kParentKeyHead ? last : -1;
}

// Gives each row the key of the nearest row above it that ranks higher. With Level1 in row 4,
// Level2 in row 5, Level3 in row 6 and norms in rows 7 and 8, row 7 gets row 6's key, row 8 copies
// row 7's parent, and a Level3 row 9 scans past 8, 7 and 6 to row 5. Rows are taken top down
// because later rows use results of earlier ones.
void ComputeParentKeys(QfroadApp& app, int col) {
    const ProjectIdentity& identity = app.State().identity;
    frmzhuct& w = app.Main();
    ui::Grid& sheet = w.VSFlexGrid1;
    const int kind = identity.ProjectKind;
    const bool freeTable = identity.SheetStyle == FreeTableStyle;
    const int last = sheet.Rows() - 1;
    const std::string root(kTreeRootKey);
    // True when row n can be the parent: a bare row, or one with a number in a level column from
    // Level1No to deepest. The loop needs the level columns to be adjacent and in rank order.
    auto headingOrBare = [&](int n, int deepest) {
        if (IsBareTreeRow(sheet, n)) return true;
        for (int c = Level1No; c <= deepest; ++c) {
            if (Filled(sheet, n, c)) return true;
        }
        return false;
    };
    ui::ProgressBar& bar = w.ProgressBar1;
    ShowProgress(bar, last);
    std::string lastPartKey;
    {
        ui::GridBatch batch(sheet);
        for (int i = 1; i <= last; ++i) {
            // With a single data row ShowProgress leaves the old range in place, so the position
            // is set only when it lies inside the range.
            if (i >= bar.Min() && i <= bar.Max()) bar.SetValue(i);
            if (freeTable && last >= 1) {
                // Row 1 shows which upper levels the free table starts without. If it has no
                // Level1No, Level2 rows get the root first; if Level2No is empty too, so do Level3
                // rows, and so on down to norms. The scan below overwrites this when it finds a
                // heading, so the root remains just for rows with nothing above them.
                const bool top1 = !Filled(sheet, 1, Level1No);
                const bool top2 = top1 && !Filled(sheet, 1, Level2No);
                const bool top3 = top2 && !Filled(sheet, 1, Level3No);
                if ((top1 && Filled(sheet, i, Level2No)) || (top2 && Filled(sheet, i, Level3No)) ||
                    (top3 && IsNormTreeRow(sheet, i)))
                    sheet.SetText(i, col, root);
            }
            // Row i is tested at n = i as well, but cannot become its own parent: the columns
            // headingOrBare checks were already found empty in the tests before.
            for (int n = i; n >= 1; --n) {
                if (IsBareTreeRow(sheet, i)) {
                    sheet.SetText(i, col, root);
                    // Remembered for the Level1 rows that follow, which hang under the latest bare
                    // row in every kind handled below except the bill of quantities.
                    lastPartKey = TreeNodeKey(sheet, i);
                    break;
                }
                if (Filled(sheet, i, Level1No)) {
                    if (kind == BillOfQuantities) {
                        sheet.SetText(i, col, root);
                        break;
                    }
                    if (kind == Budget || kind == Estimate || kind == FeasibilityEstimate || kind == ProjectProposal) {
                        // Still empty when no bare row has come yet; AddNodes then puts the row
                        // under the root.
                        sheet.SetText(i, col, lastPartKey);
                    }
                    break;
                }
                if (Filled(sheet, i, Level2No)) {
                    if (headingOrBare(n, Level1No)) {
                        sheet.SetText(i, col, TreeNodeKey(sheet, n));
                        break;
                    }
                    continue;
                }
                if (Filled(sheet, i, Level3No)) {
                    if (headingOrBare(n, Level2No)) {
                        sheet.SetText(i, col, TreeNodeKey(sheet, n));
                        break;
                    }
                    continue;
                }
                if (IsNormTreeRow(sheet, i)) {
                    // A run of norms shares one parent. Row i - 1 already holds its key, so the
                    // scan up to the heading is spared.
                    if (IsNormTreeRow(sheet, i - 1)) {
                        sheet.SetText(i, col, sheet.Text(i - 1, col));
                        break;
                    }
                    if (headingOrBare(n, Level3No)) {
                        sheet.SetText(i, col, TreeNodeKey(sheet, n));
                        break;
                    }
                    continue;
                }
                break;  // no test applies to the row at any n: it keeps what it held
            }
        }
    }
    bar.SetVisible(false);
}

// A checked mark means the sheet is showing. The views and the mark change before the build, so if
// the build fails the mark still matches what is visible and the next click leads back to the
// sheet.
void cdszbghh_Click(QfroadApp& app) {
    frmzhuct& w = app.Main();
    ui::MenuItem& mark = w.Menu("cdszbghh");
    ui::trap(app.Ui(), kSwitchFailed, [&] {
        if (mark.Checked()) {
            w.VSFlexGrid1.SetVisible(false);
            w.TreeView4.SetVisible(true);
            mark.SetChecked(false);
            BuildTree(app);
        } else {
            w.TreeView4.SetVisible(false);
            w.VSFlexGrid1.SetVisible(true);
            mark.SetChecked(true);
        }
    });
}

void TreeView4_NodeClick(QfroadApp& app, ui::TreeNode& node) {
    frmzhuct& w = app.Main();
    ui::trapSilently(app.Ui(), [&] {
        // The key is narrowed to 16 bits, the range RepairRowIds keeps for the identifiers it
        // gives out.
        const std::int16_t id = base::ToInt16(base::LenientNumber(node.Key()));
        const int row = RowOfTreeKey(w.VSFlexGrid1, id);
        if (row < 1) return;
        w.VSFlexGrid1.SetRow(row);
        w.VSFlexGrid1.SetCol(RowName);
        app.State().identity.CurrentRow = row;
    });
}

// Dialogs are chosen from CurrentRow, not from the node: if no node is selected or its key names
// no row, the row that was current before is used.
void TreeView4_DblClick(QfroadApp& app) {
    frmzhuct& w = app.Main();
    ui::trap(app.Ui(), kDblClickFailed, [&] {
        if (const ui::TreeNode* node = w.TreeView4.SelectedItem()) {
            const std::int16_t id = base::ToInt16(base::LenientNumber(node->Key()));
            const int row = RowOfTreeKey(w.VSFlexGrid1, id);
            if (row >= 1) {
                w.VSFlexGrid1.SetRow(row);
                w.VSFlexGrid1.SetCol(RowName);
                app.State().identity.CurrentRow = row;
            }
        }
        // The other-cost window, modeless beside the sheet elsewhere, opens modal from the tree.
        for (Command dialog : TreeRowDialogs(app, app.State().identity.CurrentRow))
            RunIfAvailable(app, dialog, dialog == Command::frmqtfy ? core::kOpenModally : -1);
    });
}

// The menu opens for the right button alone; its items act on the selected node, not on the mouse
// position, which the connection drops.
void TreeView4_MouseUp(QfroadApp& app, int button) {
    if (button != ui::RightButton) return;
    ui::trapSilently(app.Ui(), [&] { app.Ui().PopupMenu(app.Main().Menu("cdsxyj")); });
}

// When the selected node names no row, the command still runs, on the row that was current before.
void cdsbjjd_Click(QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        TakeSelectedRow(app);
        RunIfAvailable(app, Command::yjcdbjwb_Click);
    });
}

void cdsxssj_Click(QfroadApp& app) {
    ui::MenuItem& mark = app.Main().Menu("cdsxssj");
    ui::trap(app.Ui(), kFullDataFailed, [&] {
        mark.SetChecked(!mark.Checked());
        // Rebuilds from the parent keys of the last switch to the tree without computing them
        // again. All nodes are new, so the selection goes back to the root and expanded branches
        // close up to the tree's default.
        AddNodes(app, mark.Checked());
    });
}

void cdsxsxs_Click(QfroadApp& app) {
    frmzhuct& w = app.Main();
    ui::trap(app.Ui(), kStyleFailed, [&] {
        // The tree's own style decides, not the menu mark, so the mark is brought into step with
        // what is shown on each click.
        if (w.TreeView4.Style() == ui::TreeStyle::LinesPlusMinusPictureText) {
            w.TreeView4.SetStyle(ui::TreeStyle::PlusMinusPictureText);
            w.Menu("cdsxsxs").SetChecked(false);
        } else {
            w.TreeView4.SetStyle(ui::TreeStyle::LinesPlusMinusPictureText);
            w.Menu("cdsxsxs").SetChecked(true);
        }
    });
}

void cdsjdzk_Click(QfroadApp& app) {
    frmzhuct& w = app.Main();
    ui::MenuItem& mark = w.Menu("cdsjdzk");
    ui::trap(app.Ui(), kExpandFailed, [&] {
        ui::TreeView& tree = w.TreeView4;
        if (mark.Checked()) {
            mark.SetChecked(false);
            // Nodes count from 1 and AddNodes adds the root first, so starting at 2 leaves the
            // root open and the top rows in view.
            for (int i = 2; i <= tree.Count(); ++i) {
                ui::TreeNode& node = tree.NodeAt(i);
                if (node.Expanded()) node.SetExpanded(false);
            }
        } else {
            mark.SetChecked(true);
            for (int i = 1; i <= tree.Count(); ++i) {
                ui::TreeNode& node = tree.NodeAt(i);
                if (!node.Expanded()) node.SetExpanded(true);
            }
        }
    });
}

void cdsdetzh_Click(QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        TakeSelectedRow(app);
        const int row = app.State().identity.CurrentRow;
        const ui::Grid& sheet = app.Main().VSFlexGrid1;
        // The row is checked again because TakeSelectedRow may have left an older CurrentRow,
        // which can lie outside the sheet or not be a norm.
        if (row >= 1 && row < sheet.Rows() && IsNormTreeRow(sheet, row)) RunIfAvailable(app, Command::frmdetz);
    });
}

void cdsfysz_Click(QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        TakeSelectedRow(app);
        RunIfAvailable(app, Command::cdqtfysz_Click);
    });
}

// The handlers hold app by reference, so it must outlive the tree's connections and the command
// table's bindings.
void BindTreeForm(QfroadApp& app) {
    frmzhuct& w = app.Main();
    w.TreeView4.NodeClick.Connect([&app](ui::TreeNode& node) { TreeView4_NodeClick(app, node); });
    w.TreeView4.DblClick.Connect([&app] { TreeView4_DblClick(app); });
    w.TreeView4.MouseUp.Connect([&app](int button, int, double, double) { TreeView4_MouseUp(app, button); });
    CommandTable& commands = app.Commands();
    commands.Bind(Command::cdszbghh_Click, [&app] { cdszbghh_Click(app); });
    commands.Bind(Command::cdsbjjd_Click, [&app] { cdsbjjd_Click(app); });
    commands.Bind(Command::cdsxssj_Click, [&app] { cdsxssj_Click(app); });
    commands.Bind(Command::cdsxsxs_Click, [&app] { cdsxsxs_Click(app); });
    commands.Bind(Command::cdsjdzk_Click, [&app] { cdsjdzk_Click(app); });
    commands.Bind(Command::cdsdetzh_Click, [&app] { cdsdetzh_Click(app); });
    commands.Bind(Command::cdsfysz_Click, [&app] { cdsfysz_Click(app); });
}

}  // namespace sheet
