// The favourites tree's pop-up menu "收藏夹": when it shows, adding, refreshing and removing folders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/task_pane.h"
#include "files_fixture.h"
#include "sheet/favourite_folders.h"
#include "ui/menu.h"
#include "ui/tree_view.h"

namespace filestest {
namespace {

// Drives the favourites menu on TreeView5 through queued folder answers and menu clicks, then
// compares the tree with the list List3 and the two counters on the main window. NodeShape reduces
// a node to its key and text, so whole levels of the tree are compared in one expectation. Folder
// keys carry the folder number and file keys a number from a separate counter that runs on across
// folders. The tests follow both through adding, removing and refreshing, and through the failures
// that must end in a message.
struct NodeShape {
    std::string key;
    std::string text;
    bool operator==(const NodeShape&) const = default;
};
// Lets gtest print a readable node on a mismatch; it has to stay in NodeShape's namespace to be
// found.
std::ostream& operator<<(std::ostream& out, const NodeShape& n) { return out << n.key << " \"" << n.text << "\""; }

class Favourites : public FilesApp {
protected:
    ui::TreeView& tree = w.TreeView5;

    fs::path Folder(const std::string& name, const std::vector<std::string>& files = {}) {
        const fs::path path = work / base::PathFromUtf8(name);
        fs::create_directories(path);
        // Only the names matter to the tree, so one line of content is enough.
        for (const std::string& file : files) base::WriteTextLines(path / base::PathFromUtf8(file), {"x"});
        return path;
    }
    void Add(const fs::path& folder) {
        // The picker opens during the menu click, so its answer is queued first.
        ui.QueueFolder(folder);
        w.Menu("menutjscj").UserClicked();
    }
    std::vector<NodeShape> Roots() const {
        std::vector<NodeShape> shapes;
        for (const ui::TreeNode* root : tree.Roots()) shapes.push_back({root->Key(), root->Text()});
        return shapes;
    }
    std::vector<NodeShape> Children(std::string_view key) const {
        std::vector<NodeShape> shapes;
        for (const ui::TreeNode* child : tree.Node(key).ChildList()) shapes.push_back({child->Key(), child->Text()});
        return shapes;
    }
    Lines Entries() const {
        Lines entries;
        for (int i = 0; i < w.List3.ListCount(); ++i) entries.push_back(w.List3.List(i));
        return entries;
    }
    // The list keeps the full path, whereas the tree shows only the folder's last name after the
    // same number.
    std::string Entry(int number, const fs::path& folder) const {
        return std::to_string(number) + ")" + base::NativePath(folder);
    }
    // An empty key clears the selection.
    void Select(std::string_view key) { tree.SetSelectedItem(key.empty() ? nullptr : &tree.Node(key)); }
    void RightClick() { tree.UserClickNode(nullptr, ui::RightButton); }
};

TEST_F(Favourites, ThePopupShowsOverAnEmptyTreeOrASelectedFolder) {
    RightClick();
    // An empty tree has no folder to select, yet the menu must show, because adding the first
    // folder starts from it.
    EXPECT_EQ(ui.PopupMenus(), (Lines{"menuscjcd"}));

    Add(Folder("工程", {"a.ggy"}));
    EXPECT_EQ(ui.FolderTitles(), (Lines{"请您选择文件夹"}));
    struct Case {
        const char* name;
        std::string selected;
        int button;
        bool shown;
    };
    const Case cases[] = {
        {"folder selected", "1_", ui::RightButton, true},
        {"file selected", "1001_", ui::RightButton, false},
        {"nothing selected", "", ui::RightButton, false},
        {"left button", "1_", ui::LeftButton, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.selected);
        // The pop-ups of earlier cases stay in the record, so each case counts from here.
        const std::size_t before = ui.PopupMenus().size();
        tree.MouseUp.Fire(c.button, 0, 0, 0);
        EXPECT_EQ(ui.PopupMenus().size(), before + (c.shown ? 1 : 0));
    }
    ExpectNoMessages();
}

TEST_F(Favourites, AddingListsTheFolderWithItsProjectFiles) {
    // note.txt must not appear below: only the .ggy and .gqf files are listed.
    const fs::path first = Folder("在建", {"k1.ggy", "k2.gqf", "note.txt"});
    const fs::path empty = Folder("空的");
    Add(first);
    Add(empty);
    // Cancelling the picker, or a blank answer, adds nothing.
    ui.QueueFolder(std::nullopt);
    w.Menu("menutjscj").UserClicked();
    Add(" ");
    // A folder already a favourite comes again under a new number.
    Add(first);
    // The root folder, whose path ends in its separator, shows the number alone.
    Add(fs::path("/"));

    // The cancelled and blank answers used up no number, so the folder after 2 is 3.
    EXPECT_EQ(Roots(), (std::vector<NodeShape>{{"1_", "1)在建"}, {"2_", "2)空的"}, {"3_", "3)在建"}, {"4_", "4)"}}));
    EXPECT_EQ(Children("1_"), (std::vector<NodeShape>{{"1001_", "k1.ggy"}, {"1002_", "k2.gqf"}}));
    EXPECT_TRUE(Children("2_").empty());
    // File numbers go on from the first folder's 1002; the empty folder took none.
    EXPECT_EQ(Children("3_"), (std::vector<NodeShape>{{"1003_", "k1.ggy"}, {"1004_", "k2.gqf"}}));
    EXPECT_FALSE(tree.Node("1_").Expanded());
    EXPECT_EQ(Entries(), (Lines{Entry(1, first), Entry(2, empty), Entry(3, first), "4)/"}));
    EXPECT_EQ(w.NextFavouriteNumber, 5);
    ExpectNoMessages();
}

TEST_F(Favourites, RemovingKeepsTheNumbersUntilARefreshRenumbers) {
    const fs::path a = Folder("a", {"a.ggy"});
    const fs::path b = Folder("b", {"b.ggy"});
    const fs::path c = Folder("c", {"c.ggy"});
    Add(a);
    Add(b);
    Add(c);

    Select("2_");
    w.Menu("menuscscj").UserClicked();
    EXPECT_EQ(Roots(), (std::vector<NodeShape>{{"1_", "1)a"}, {"3_", "3)c"}}));
    EXPECT_EQ(Entries(), (Lines{Entry(1, a), Entry(3, c)}));
    // The file nodes go with their folder.
    EXPECT_EQ(tree.FindNode("1002_"), nullptr);

    const fs::path d = Folder("d", {"d1.ggy", "d2.ggy"});
    Add(d);
    // The next number is used and the gap at 2 stays open.
    EXPECT_EQ(Roots().back(), (NodeShape{"4_", "4)d"}));

    // A folder deleted outside the program and a file saved into another since they were listed.
    fs::remove_all(c);
    base::WriteTextLines(a / "new.ggy", {"x"});
    w.Menu("menusxscj").UserClicked();
    // The refresh drops the deleted folder c and closes the gaps, so d moves from 4 to 2.
    EXPECT_EQ(Roots(), (std::vector<NodeShape>{{"1_", "1)a"}, {"2_", "2)d"}}));
    EXPECT_EQ(Entries(), (Lines{Entry(1, a), Entry(2, d)}));
    EXPECT_EQ(Children("1_").size(), 2u);
    // File numbers restart as well: a now has two files, 1001 and 1002, so d begins at 1003.
    EXPECT_EQ(Children("2_"), (std::vector<NodeShape>{{"1003_", "d1.ggy"}, {"1004_", "d2.ggy"}}));
    EXPECT_EQ(w.NextFavouriteNumber, 3);
    // This counter holds the last number given, while NextFavouriteNumber holds the next one to
    // give.
    EXPECT_EQ(w.FavouriteFileCounter, 1004);
    ExpectNoMessages();
}

TEST_F(Favourites, RemovingWithoutASelectedNodeNamesTheFailure) {
    ui.ExpectExactMessage("在删除收藏夹中文件夹时出错，请再试试。");
    w.Menu("menuscscj").UserClicked();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
}

TEST_F(Favourites, AddingStopsWhenTheFileNumbersRunOut) {
    // The largest signed 16-bit value, taken as the last number given. The folder needs a file in
    // it, since an empty one asks for no file number.
    w.FavouriteFileCounter = 32767;
    ui.ExpectExactMessage("在添加收藏夹中文件夹时出错，请再试试。");
    Add(Folder("b", {"b.ggy"}));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "在添加收藏夹中文件夹时出错，请再试试。");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    // No node may carry the number past the limit.
    EXPECT_EQ(tree.FindNode("32768_"), nullptr);
}

}  // namespace
}  // namespace filestest
