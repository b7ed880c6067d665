// core/task_pane.h — the three trees of the main window's side panel: the task pane TreeView3 (four
// groups of commands), the file tree TreeView1 (the new-project kinds, "示例文件夹", "项目文件夹")
// and the favourites tree TreeView5 (the favourite folders with their project files). The load
// builds them; their node clicks are the handlers of frmzhuct in task_pane.cpp.
//
//   TreeView3                     TreeView1                      TreeView5
//   主要功能   gongnj1            新建文件夹  sgxjwj             1)工程     1_
//     工程属性 gzgnj1               新建预算  xjzjwj1              a.ggy    1001_
//     ...                           ...                            b.gqf    1002_
//   定额调整   gongnj2              从文件新建 xjzjwj7           2)投标     2_
//   其他设置   gongnj3 (open)     示例文件夹  sgslwjj (open)       c.ggy    1003_
//   表格操作   gongnj4 (open)       <file>    1_ 2_ ...
//                                 项目文件夹  sgxmwjj
//                                   <file>    101_ 102_ ...
//
// A task-pane command runs through the command table, like its menu item; a command whose part of
// the program is not built yet is shown greyed and does nothing when clicked.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/commands.h"
#include "ui/types.h"

namespace ui {
class TreeView;
}

namespace core {

class QfroadApp;
class frmzhuct;

// ---- Task pane ----
// What a command node does before its command runs.
enum class PanePrestep : int {
    None,
    MarkModified,             // ProjectModified 1
    MarkModifiedUncollected,  // ProjectModified 1 and ResourcesCollected 0
    CurrentRowFromSheet,      // CurrentRow becomes the sheet's row
};

struct TaskPaneGroup {
    std::string_view key;
    std::string_view caption;
    bool expanded;  // at start
};

struct TaskPaneEntry {
    std::string_view group;  // key of its group
    std::string_view key;
    std::string_view caption;
    PanePrestep prestep;
    Command command;
};

extern const TaskPaneGroup kTaskPaneGroups[4];
extern const TaskPaneEntry kTaskPaneEntries[34];

// The entry of a command key, or nullptr (group keys and unknown keys).
const TaskPaneEntry* FindTaskPaneEntry(std::string_view key);

// The task pane's failure text for the node caption: "在点击本功能[" caption "]时出错，请再试试。".
std::string TaskPaneFailureMessage(std::string_view caption);

// The text colour of a command whose part of the program is not built yet.
inline constexpr ui::Colour kUnavailableCommandColour = ui::colour::Grey;

// Tree images by role, as 1-based indices into the trees' image list.
inline constexpr std::string_view kGroupImage = "1";
inline constexpr std::string_view kGroupSelectedImage = "2";
inline constexpr std::string_view kFileImage = "3";
inline constexpr std::string_view kFileSelectedImage = "4";
inline constexpr std::string_view kCommandImage = "7";
inline constexpr std::string_view kCommandSelectedImage = "8";

// Stage 3 of the load: the groups and their commands in table order; "其他设置" and "表格操作"
// expanded.
void BuildTaskPane(frmzhuct& main);

// ---- File tree ----
inline constexpr std::string_view kNewProjectGroupKey = "sgxjwj";
inline constexpr std::string_view kSampleGroupKey = "sgslwjj";
inline constexpr std::string_view kProjectGroupKey = "sgxmwjj";
inline constexpr std::string_view kProjectFilePattern = "*.gqf;*.ggy";

struct NewProjectNode {
    std::string_view key;
    std::string_view caption;
    int newProjectKind;  // 0 for "从文件新建"
};
extern const NewProjectNode kNewProjectNodes[7];

// Stage 5: "新建文件夹" with its seven children, expanded; the file list's pattern.
void BuildNewProjectGroup(frmzhuct& main);
// Stages 6 and 7: the group with one node per project file of the folder, keys from 1 (samples)
// or 101 (projects); a missing folder is created and its group stays empty. The samples' group is
// expanded when its folder was there.
void BuildSampleFolderGroup(QfroadApp& app);
void BuildProjectFolderGroup(QfroadApp& app);

// ---- Favourites ----
// Lists one favourite folder under number n: its folder node at the end of the tree, closed
// (caption n, ")" and the display name), and one node per project file, keyed by
// FavouriteFileCounter, which may not pass 32767. A missing folder is a Failure before any node.
void ListFavouriteFolder(frmzhuct& main, int number, const std::string& path, const std::string& displayName);
// Appends the folder's entry to List3, lists it under number n, then NextFavouriteNumber goes up
// by one.
void AddFavouriteFolder(frmzhuct& main, int number, const std::string& path, const std::string& displayName);
// The number and the path of a List3 entry.
int FavouriteEntryNumber(std::string_view entry);
std::string FavouriteEntryPath(std::string_view entry);

// The failure texts of the node clicks (information icon, "问题提示").
inline constexpr std::string_view kFileTreeFailedMessage = "在新建项目或打开项目时出错，请再试试。";
inline constexpr std::string_view kFavouriteOpenFailedMessage = "在打开项目文件时出错，请再试试。";

}  // namespace core
