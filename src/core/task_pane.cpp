/*
 * Fills three trees of the main window and answers the clicks on them: the task pane runs
 * commands, while the file tree and the favourites open projects. A task pane click is resolved by
 * looking up the node's key in a static table; in the other two trees the number at the start of
 * the key decides what the node is. Opening a listed file goes through ReplaceOpenProject, which
 * asks about the old project and empties the sheet, and then ReadProjectFile, which reads and lays
 * out. The folder listings share the File1 control, so its pattern and path must be set before its
 * entries are read.
 */
#include "core/task_pane.h"

#include <filesystem>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/project_file.h"
#include "core/qfroad_app.h"
#include "core/save_question.h"
#include "core/settings_file.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "core/project_file_commands.h"
#include "ui/menu.h"
#include "ui/trap.h"
#include "ui/tree_view.h"

namespace core {

namespace {

using P = PanePrestep;
using C = Command;

constexpr int kFileTreePage = 0;
constexpr int kTaskPanePage = 2;

// File numbers of the two folders: samples 1..99, projects 101..1000; favourite folders below
// 1000, their files from 1001.
constexpr double kLastSampleNumber = 99;
// The double limits are compared with the number parsed from a key; the int of the same value
// further down numbers the nodes. The two must stay equal, or a listed project would not be
// recognised when clicked.
constexpr double kFirstProjectNumber = 101;
constexpr double kLastFileTreeNumber = 1000;
constexpr int kFirstProjectFileNumber = 101;
// The bound itself counts as a file number here: TreeView5_NodeClick takes a key below 1000 as a
// folder.
constexpr double kFavouriteFileNumbers = 1000;
constexpr std::int16_t kLastFavouriteFileNumber = 32767;

// The sheet a file is read into: the head row and 34 data rows.
constexpr int kSheetRowsBeforeRead = 35;

// Example: 101 gives "101_", from which KeyNumber reads 101 again.
std::string Key(double number) { return base::ShortNumber(number) + "_"; }

// A key that starts with a letter, such as "xjzjwj1", gives 0; the file tree handler uses this to
// tell such nodes from files.
double KeyNumber(const ui::TreeNode& node) { return base::LenientNumber(node.Key()); }

void ToggleExpanded(ui::TreeNode& node) { node.SetExpanded(!node.Expanded()); }

// Lists the project files of a folder under a group of the file tree, numbered from first.
// Returns the key of the last node added, or "" when the folder has none.
std::string ListFolder(frmzhuct& main, ui::TreeNode& group, const std::filesystem::path& folder, int first) {
    // The pattern is not set here: BuildNewProjectGroup sets it, so it has to run before the
    // folder groups are listed. Example: three files from 101 get the keys "101_" to "103_", and
    // "103_" is returned.
    main.File1.SetPath(folder);
    std::string last;
    for (int i = 0; i < main.File1.ListCount(); ++i) {
        last = Key(first + i);
        ui::TreeNode& node = main.TreeView1.AddChild(group, last, main.File1.List(i), std::string(kFileImage));
        node.SetSelectedImage(std::string(kFileSelectedImage));
    }
    return last;
}

// What the file tree and the favourites do before a file of theirs is read: the save question
// (false: the user kept the project), then an empty sheet for the reader, without a file path.
bool ReplaceOpenProject(QfroadApp& app) {
    // Asked before anything is changed, so that a refusal leaves the open project, its path and
    // the sheet as they are.
    if (!AskToSaveModifiedProject(app)) return false;
    ModPubVar& state = app.State();
    frmzhuct& main = app.Main();
    state.identity.ProjectLoaded = 1;
    state.identity.ProjectFilePath.clear();
    main.SetCaption(std::string(kProgramCaption));
    // Runs while the sheet still holds the rows of the old project; further down they are gone.
    if (main.Menu("menuxsjdxs").Checked()) app.Commands().Run(Command::menuxsjdxs_Click);
    // A starting value that holds until something stores another kind. Qdsbgsz chooses heads,
    // widths and menu texts by it.
    state.identity.ProjectKind = BillOfQuantities;
    ui::Grid& sheet = main.VSFlexGrid1;
    // Declared here so that it covers the resizing and clearing up to the return.
    ui::GridBatch batch(sheet);
    sheet.SetRows(kSheetRowsBeforeRead);
    for (int row = 1; row < kSheetRowsBeforeRead; ++row) sheet.SetRowHeight(row, state.identity.DataRowHeight);
    sheet.Clear();
    return true;
}

// Qddkwj is given no file name, so the path has to be in the shared state before the call. The
// layout must follow the reading because it depends on the project kind and walks the rows then
// present. A failure that leaves Qddkwj skips the layout and passes to the caller's trap, with the
// path already stored.
void ReadProjectFile(QfroadApp& app, const std::filesystem::path& file) {
    app.State().identity.ProjectFilePath = base::NativePath(file);
    Qddkwj(app);
    Qdsbgsz(app);
}

}  // namespace

// ---- Task pane ----

const TaskPaneGroup kTaskPaneGroups[4] = {
    {"gongnj1", "主要功能", false},
    {"gongnj2", "定额调整", false},
    {"gongnj3", "其他设置", true},
    {"gongnj4", "表格操作", true},
};

// The first field must match a key in kTaskPaneGroups, or BuildTaskPane never shows the entry.
// Within a group the nodes appear in the order of this table, which is why gzgnj50 stands before
// gzgnj48. Keys must be unique, since the lookup stops at the first match.
const TaskPaneEntry kTaskPaneEntries[34] = {
    {"gongnj1", "gzgnj1", "工程属性", P::None, C::frmgczy},
    {"gongnj1", "gzgnj2", "添加项目(清单)", P::None, C::cdtjx_Click},
    {"gongnj1", "gzgnj3", "添加细目", P::None, C::cdtjxm_Click},
    {"gongnj1", "gzgnj4", "费率设置", P::None, C::fljs_Click},
    {"gongnj1", "gzgnj5", "预算单价", P::None, C::ysdjh_Click},
    {"gongnj1", "gzgnj6", "造价计算", P::None, C::gcjs_Click},
    {"gongnj1", "gzgnj7", "打印报表", P::None, C::gcbb_Click},
    {"gongnj1", "gzgnj8", "补充定额", P::None, C::pcde_Click},
    {"gongnj1", "gzgnj9", "转换为清单", P::None, C::ConvertToBill},
    {"gongnj2", "gzgnj20", "定额调整", P::None, C::cddetz_Click},
    {"gongnj2", "gzgnj22", "模块编辑", P::None, C::bjdemk_Click},
    {"gongnj2", "gzgnj24", "存为定额模块", P::None, C::gjlswlsmk},
    {"gongnj2", "gzgnj25", "改变定额号", P::None, C::ChangeNormNumber},
    {"gongnj2", "gzgnj26", "单价×数量", P::None, C::AddUnitPriceRow},
    {"gongnj3", "gzgnj30", "其他费用设置", P::None, C::cdqtfysz_Click},
    {"gongnj3", "gzgnj31", "数量乘单价", P::None, C::gljslcdj},
    {"gongnj3", "gzgnj32", "计算器", P::CurrentRowFromSheet, C::frmjsq},
    {"gongnj3", "gzgnj33", "分析器", P::None, C::frmfenxq},
    {"gongnj3", "gzgnj34", "计算信息", P::None, C::cdjsxx_Click},
    {"gongnj3", "gzgnj36", "添加项目节", P::None, C::menutjxmj_Click},
    {"gongnj3", "gzgnj37", "打开项目模块", P::None, C::frmdkxmmk},
    {"gongnj3", "gzgnj38", "修复错误行", P::None, C::RepairRowIds},
    {"gongnj4", "gzgnj40", "插入多行", P::None, C::chrdh_Click},
    {"gongnj4", "gzgnj41", "复制本行", P::None, C::fzhih_Click},
    {"gongnj4", "gzgnj42", "增加前行", P::None, C::gljcrqh},
    {"gongnj4", "gzgnj43", "增加后行", P::MarkModified, C::Chrh},
    {"gongnj4", "gzgnj44", "删除本行", P::None, C::Shchh},
    {"gongnj4", "gzgnj45", "删除多行", P::None, C::cdshdh},
    {"gongnj4", "gzgnj46", "项目节复制", P::None, C::cdxmjfuz},
    {"gongnj4", "gzgnj47", "项目节插入", P::MarkModifiedUncollected, C::cdxmjnt},
    {"gongnj4", "gzgnj50", "行块剪切", P::None, C::CutRowBlock},
    {"gongnj4", "gzgnj48", "行块复制", P::MarkModifiedUncollected, C::Subhkfuz},
    {"gongnj4", "gzgnj49", "行块插入", P::MarkModifiedUncollected, C::Subhknt},
    {"gongnj4", "gzgnj51", "清单行插入", P::MarkModifiedUncollected, C::Subqdhcr},
};

// Returns a pointer into the static table, valid for the whole run, or null for a key that is no
// entry; the click handler takes null to mean a node without a command.
const TaskPaneEntry* FindTaskPaneEntry(std::string_view key) {
    for (const TaskPaneEntry& entry : kTaskPaneEntries)
        if (entry.key == key) return &entry;
    return nullptr;
}

std::string TaskPaneFailureMessage(std::string_view caption) {
    return "在点击本功能[" + std::string(caption) + "]时出错，请再试试。";
}

void BuildTaskPane(frmzhuct& main) {
    ui::TreeView& pane = main.TreeView3;
    for (const TaskPaneGroup& group : kTaskPaneGroups) {
        ui::TreeNode& groupNode = pane.AddRoot(std::string(group.key), std::string(group.caption), std::string(kGroupImage));
        groupNode.SetSelectedImage(std::string(kGroupSelectedImage));
        for (const TaskPaneEntry& entry : kTaskPaneEntries) {
            if (entry.group != group.key) continue;
            ui::TreeNode& node =
                pane.AddChild(groupNode, std::string(entry.key), std::string(entry.caption), std::string(kCommandImage));
            node.SetSelectedImage(std::string(kCommandSelectedImage));
            // The entry stays visible in another colour; the click handler makes the same test and
            // ignores it.
            if (!CommandTable::Available(entry.command)) node.SetForeColor(kUnavailableCommandColour);
        }
    }
    // A second pass, so that the groups are opened once their children exist.
    for (const TaskPaneGroup& group : kTaskPaneGroups)
        if (group.expanded) pane.Node(group.key).SetExpanded(true);
}

void frmzhuct::TreeView3_NodeClick(ui::TreeNode& node) {
    const TaskPaneEntry* entry = FindTaskPaneEntry(node.Key());
    if (entry == nullptr) {
        // A group heading opens or closes.
        if (node.Parent() == nullptr) ToggleExpanded(node);
        return;
    }
    // Leaves before the prestep, so that clicking an entry without a handler does not mark the
    // project as modified.
    if (!CommandTable::Available(entry->command)) return;
    ui::trap(ui(), TaskPaneFailureMessage(node.Text()), [&] {
        ModPubVar& state = app_.State();
        // The prestep comes before the command and is not undone if the command fails: the project
        // then still counts as modified.
        switch (entry->prestep) {
            case P::None: break;
            case P::MarkModified: state.identity.ProjectModified = 1; break;
            case P::MarkModifiedUncollected:
                // These entries also reset ResourcesCollected, which plain MarkModified leaves
                // alone; gzgnj43 is the one entry that uses the plain form.
                state.identity.ProjectModified = 1;
                state.totals.ResourcesCollected = 0;
                break;
            case P::CurrentRowFromSheet: state.identity.CurrentRow = VSFlexGrid1.Row(); break;
        }
        app_.Commands().Run(entry->command);
    });
}

// ---- File tree ----

const NewProjectNode kNewProjectNodes[7] = {
    {"xjzjwj1", "新建预算", Budget},
    {"xjzjwj2", "新建概算", Estimate},
    {"xjzjwj3", "新建工程量清单", BillOfQuantities},
    {"xjzjwj4", "新建自由表", FreeTableStyle},
    {"xjzjwj5", "新建可行性估算", FeasibilityEstimate},
    {"xjzjwj6", "新建项目建议书", ProjectProposal},
    {"xjzjwj7", "从文件新建", 0},
};

void BuildNewProjectGroup(frmzhuct& main) {
    ui::TreeView& tree = main.TreeView1;
    ui::TreeNode& group = tree.AddRoot(std::string(kNewProjectGroupKey), "新建文件夹", std::string(kGroupImage));
    group.SetSelectedImage(std::string(kGroupSelectedImage));
    for (const NewProjectNode& kind : kNewProjectNodes) {
        ui::TreeNode& node = tree.AddChild(group, std::string(kind.key), std::string(kind.caption), std::string(kFileImage));
        node.SetSelectedImage(std::string(kFileSelectedImage));
    }
    tree.NodeAt(1).SetExpanded(true);
    // Set once for the sample and project listings that follow, because ListFolder relies on it.
    main.File1.SetPattern(std::string(kProjectFilePattern));
}

void BuildSampleFolderGroup(QfroadApp& app) {
    frmzhuct& main = app.Main();
    ui::TreeNode& group = main.TreeView1.AddRoot(std::string(kSampleGroupKey), "示例文件夹", std::string(kGroupImage));
    group.SetSelectedImage(std::string(kGroupSelectedImage));
    const std::filesystem::path folder = app.ProgramFolder().SampleFolder();
    // A missing folder is created, and the group then stays empty and closed with
    // LastSampleFileKey untouched. These filesystem calls are the throwing forms, so an error such
    // as a denied creation passes to the caller.
    if (!std::filesystem::is_directory(folder)) {
        std::filesystem::create_directories(folder);
        return;
    }
    // Becomes empty when the folder exists but lists no files, unlike the project group, which
    // falls back to a numbered key.
    main.LastSampleFileKey = ListFolder(main, group, folder, 1);
    group.SetExpanded(true);
}

void BuildProjectFolderGroup(QfroadApp& app) {
    frmzhuct& main = app.Main();
    ui::TreeNode& group = main.TreeView1.AddRoot(std::string(kProjectGroupKey), "项目文件夹", std::string(kGroupImage));
    group.SetSelectedImage(std::string(kGroupSelectedImage));
    // Starts one below the first project number, as "100_", and keeps that value when the folder
    // is new or empty. With three files it becomes "103_", so the number in the key plus one is
    // the next free number in either case.
    main.LastProjectFileKey = Key(kFirstProjectFileNumber - 1);
    const std::filesystem::path folder = app.ProgramFolder().ProjectFolder();
    if (!std::filesystem::is_directory(folder)) {
        std::filesystem::create_directories(folder);
        return;
    }
    const std::string last = ListFolder(main, group, folder, kFirstProjectFileNumber);
    if (!last.empty()) main.LastProjectFileKey = last;
}

void frmzhuct::TreeView1_NodeClick(ui::TreeNode& node) {
    ui::trap(ui(), kFileTreeFailedMessage, [&] {
        const double n = KeyNumber(node);
        ModPubVar& state = app_.State();
        // Number 0 covers the group headings and the entries for new projects; a heading matches
        // no entry in the loop and falls through to the toggle at the end.
        if (n == 0) {
            for (const NewProjectNode& kind : kNewProjectNodes) {
                if (node.Key() != kind.key) continue;
                if (kind.newProjectKind != 0) {
                    state.identity.NewProjectKind = static_cast<std::int16_t>(kind.newProjectKind);
                    Xjzjxm(app_);
                } else {
                    // The file read becomes a new project, saved under a name of its own.
                    Subdkwj(app_);
                    state.identity.ProjectLoaded = 1;
                    // Cleared after the reading, so that a later save cannot take the source
                    // file's path from here.
                    state.identity.ProjectFilePath.clear();
                    SetCaption(std::string(kNewProjectCaption));
                }
            }
        } else if (n >= 1 && n <= kLastFileTreeNumber) {
            // Returns from the lambda, not just from this branch: when the user keeps the project,
            // the page is not switched either.
            if (!ReplaceOpenProject(app_)) return;
            const std::string name = node.Text();
            // The number selects the folder and the node text is the file name: key "103_" opens
            // the file of that name in the project folder.
            if (n <= kLastSampleNumber)
                ReadProjectFile(app_, app_.ProgramFolder().SampleFolder() / base::PathFromUtf8(name));
            else if (n >= kFirstProjectNumber)
                ReadProjectFile(app_, app_.ProgramFolder().ProjectFolder() / base::PathFromUtf8(name));
        }
        const std::string& key = node.Key();
        // Reached only when nothing above failed or was declined. A click on a heading stays on
        // the file tree page so that the group can be seen opening.
        if (key != kNewProjectGroupKey && key != kSampleGroupKey && key != kProjectGroupKey) SSTab1.SetTab(kTaskPanePage);
        if (n == 0) ToggleExpanded(node);
    });
}

// ---- Favourites ----

int FavouriteEntryNumber(std::string_view entry) {
    // Example: "2)/data/projects" gives 2 here and "/data/projects" from FavouriteEntryPath.
    return static_cast<int>(ParseFavouriteFolderLine(entry).number);
}

std::string FavouriteEntryPath(std::string_view entry) { return ParseFavouriteFolderLine(entry).path; }

void ListFavouriteFolder(frmzhuct& main, int number, const std::string& path, const std::string& displayName) {
    main.File1.SetPattern(std::string(kProjectFilePattern));
    main.File1.SetPath(base::PathFromUtf8(path));
    // The text must begin with the folder number, as in "2)projects": a click on a file reads it
    // back from there to find the path. The number itself must stay below 1000, or the click
    // handler would take the folder for a file.
    ui::TreeNode& folder = main.TreeView5.AddRoot(Key(number), base::ShortNumber(number) + ")" + displayName,
                                                  std::string(kGroupImage));
    folder.SetSelectedImage(std::string(kGroupSelectedImage));
    for (int i = 0; i < main.File1.ListCount(); ++i) {
        // Tested before the increment, so 32767 is the last number given out. The counter runs on
        // across folders, which keeps the file keys of the whole tree distinct. A failure here
        // leaves the nodes already added in place.
        if (main.FavouriteFileCounter >= kLastFavouriteFileNumber)
            throw base::Failure("more favourite files than the file numbers hold");
        ++main.FavouriteFileCounter;
        ui::TreeNode& file =
            main.TreeView5.AddChild(folder, Key(main.FavouriteFileCounter), main.File1.List(i), std::string(kFileImage));
        file.SetSelectedImage(std::string(kFileSelectedImage));
    }
}

void AddFavouriteFolder(frmzhuct& main, int number, const std::string& path, const std::string& displayName) {
    // List3 holds the full path, which the tree does not show. TreeView5_NodeClick looks it up
    // there, and the exit writes these entries to the settings file.
    main.List3.AddItem(FavouriteFolderEntry(number, path));
    ListFavouriteFolder(main, number, path, displayName);
    // Advances only after the folder has been listed without a failure.
    ++main.NextFavouriteNumber;
}

void frmzhuct::TreeView5_NodeClick(ui::TreeNode& node) {
    const double n = KeyNumber(node);
    if (n < kFavouriteFileNumbers) {
        ToggleExpanded(node);
        return;
    }
    const bool read = ui::trap(ui(), kFavouriteOpenFailedMessage, [&] {
        // A normal return counts as success for the trap, so a user who keeps the project does not
        // get the empty one made below.
        if (!ReplaceOpenProject(app_)) return;
        const std::string name = base::text::Trim(node.Text());
        if (name.empty()) return;
        if (node.Parent() == nullptr) throw base::Failure("a favourite file without its folder");
        // Example: a file under "2)projects" gives 2, and the entry "2)/data/projects" then
        // supplies the folder to which the file name is added.
        const int folderNumber = static_cast<int>(base::LenientNumber(node.Parent()->Text()));
        for (int i = 0; i < List3.ListCount(); ++i) {
            if (FavouriteEntryNumber(List3.List(i)) != folderNumber) continue;
            ReadProjectFile(app_, base::PathFromUtf8(FavouriteEntryPath(List3.List(i))) / base::PathFromUtf8(name));
            return;
        }
        // Thrown rather than returned, so that the trap shows its message and the empty project
        // below is set up.
        throw base::Failure("no favourite folder " + std::to_string(folderNumber));
    });
    if (!read) {
        // The file could not be read: the user works on an empty project of the kind instead.
        Qdxjwj(app_);
        // Comes after Qdxjwj because the layout numbers and sizes the rows as it finds them. Both
        // calls are outside the trap above.
        Qdsbgsz(app_);
    }
}

}  // namespace core
