#include "core/saved_file_leaf.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "base/number.h"
#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/task_pane.h"
#include "ui/trap.h"
#include "ui/tree_view.h"

namespace core {

namespace {

constexpr double kFirstProjectFileNumber = 101;

// Adds the leaf numbered after lastKey under the branch group and advances lastKey.
void AddLeaf(frmzhuct& main, std::string_view group, std::string& lastKey, double first, const std::string& name) {
    ui::TreeView& tree = main.TreeView1;
    // A window whose load never built the tree (one made for its layout alone) has no branch.
    ui::TreeNode* branch = tree.FindNode(group);
    if (branch == nullptr) return;
    const double number = std::max(base::LenientNumber(lastKey) + 1, first);
    const std::string key = base::ShortNumber(number) + "_";
    ui::TreeNode& leaf = tree.AddChild(*branch, key, name, std::string(kFileImage));
    leaf.SetSelectedImage(std::string(kFileSelectedImage));
    lastKey = key;
}

}  // namespace

void Sxwjjnr(QfroadApp& app) {
    const std::string& path = app.State().identity.ProjectFilePath;
    if (path.empty()) return;
    ui::trap(app.Ui(), kFileTreeRefreshFailedMessage, [&] {
        const std::filesystem::path file = base::PathFromUtf8(path);
        const std::string folder = base::NativePath(file.parent_path());
        const std::string name = base::NativePath(file.filename());
        frmzhuct& main = app.Main();
        if (folder == base::NativePath(app.ProgramFolder().SampleFolder()))
            AddLeaf(main, kSampleGroupKey, main.LastSampleFileKey, 1, name);
        else if (folder == base::NativePath(app.ProgramFolder().ProjectFolder()))
            AddLeaf(main, kProjectGroupKey, main.LastProjectFileKey, kFirstProjectFileNumber, name);
    });
}

}  // namespace core
