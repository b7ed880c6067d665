// sheet/tree_form.h — the tree form of the project sheet: TreeView4 in the sheet's place, one node
// per heading, part line and norm row, keyed by the row's RowId followed by "_". The nodes are a
// second view of the sheet rows; a click on a node makes its row the sheet's current row.
//
//   建设项目                          (root, key "jdjsxm")
//   ├─ 第一部分  建筑安装工程费        bare rows: no number in columns 0 to 2 and no norm number
//   │  ├─ 一 临时工程                  level-1 headings under the nearest bare row above
//   │  │  └─ 1 临时道路                level-2 under the nearest level-1 or bare row above
//   │  │     └─ 1001001 人工挖土方      a run of norm rows under the heading above the run
//   └─ 第二部分  ...
//
// The parent of every row is kept in an extra, never saved 27th column of the sheet, "父节点".
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {
class QfroadApp;
enum class Command : int;
}
namespace ui {
class Grid;
class TreeNode;
}

namespace sheet {

inline constexpr std::string_view kTreeRootKey = "jdjsxm";
inline constexpr std::string_view kTreeRootText = "建设项目";
inline constexpr std::string_view kParentKeyHead = "父节点";
inline constexpr std::string_view kTreeFormHint = "请不要进行插入和删除行操作！";

// How the tree classes a row by its cells (not by the whole row-kind test).
enum class TreeRowClass { Bare, Level1, Level2, Level3, Norm, Other };
bool IsBareTreeRow(const ui::Grid& sheet, int row);
bool IsNormTreeRow(const ui::Grid& sheet, int row);

// The TreeNodeKey of a row: its RowId read as a number, written back without blanks, then "_".
std::string TreeNodeKey(const ui::Grid& sheet, int row);
// The first sheet row from row 1 down whose RowId reads as the number of the key; 0 when none
// (the root's key reads as 0 and matches no row).
int RowOfTreeKey(const ui::Grid& sheet, double keyNumber);

// The node texts of a row for one class: the short form and the full-data form (quantity and unit,
// and for a norm row its fee class and adjustment note).
std::string ShortNodeText(const ui::Grid& sheet, int row, TreeRowClass cls);
std::string FullDataNodeText(const ui::Grid& sheet, int row, TreeRowClass cls);
// The text of the node that names row, in the form the mark of "显示全部数据" chooses: for dialogs
// that rewrite the selected node after changing its row.
std::string NodeTextOfRow(core::QfroadApp& app, int row);

// The picture pair (1-based indices into ImageList3) of a node of the class in the project kind.
std::pair<int, int> NodePictures(TreeRowClass cls, int projectKind);

// The column of the parent keys: the sheet's last column while its head reads "父节点", else -1.
int ParentKeyColumn(const ui::Grid& sheet);
// Writes each row's parent node key into the parent-key column (col).
void ComputeParentKeys(core::QfroadApp& app, int col);

// "树状表格互换": between grid form and tree form; entering the tree form builds the tree.
void cdszbghh_Click(core::QfroadApp& app);
// The tree's events.
void TreeView4_NodeClick(core::QfroadApp& app, ui::TreeNode& node);
void TreeView4_DblClick(core::QfroadApp& app);
void TreeView4_MouseUp(core::QfroadApp& app, int button);
// The dialogs a double-click on a node opens for the sheet row r, in order, by the row's kind: the
// norm adjustment, the unit-price row, the other costs of a reserved fee row, the insurance of a
// bill's insurance or contingency row; none for any other row.
std::vector<core::Command> TreeRowDialogs(core::QfroadApp& app, int r);
// The pop-up "树形右键".
void cdsbjjd_Click(core::QfroadApp& app);
void cdsxssj_Click(core::QfroadApp& app);
void cdsxsxs_Click(core::QfroadApp& app);
void cdsjdzk_Click(core::QfroadApp& app);
void cdsdetzh_Click(core::QfroadApp& app);
void cdsfysz_Click(core::QfroadApp& app);

// Connects the tree's events and binds the commands of the tree form.
void BindTreeForm(core::QfroadApp& app);

}  // namespace sheet
