// The tree form of the sheet: the switch, the parent of every row, the node texts and pictures,
// the clicks and the pop-up menu, the dialog a double-click opens, and the commands that refuse
// to work on blocks of rows while the tree stands in for the sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/project_file.h"
#include "sheet/tree_form.h"
#include "ui/menu.h"
#include "ui/toolbar.h"
#include "ui/tree_view.h"
#include "views_form_fixture.h"

namespace {

using namespace core;

using viewstest::Row;

// Works on the program's own tree. A row's node is keyed by its RowId with "_" appended, so row
// identifier 13 is "13_", while the project root has the fixed key "jdjsxm" and stands for no row.
class TreeForm : public viewstest::FormApp {
protected:
    ui::TreeView& tree = w.TreeView4;

    // The command switches back and forth, and a checked menu item means that the grid is showing.
    // The assertion keeps a test from leaving the tree form when it meant to enter it.
    void EnterTree() {
        ASSERT_TRUE(w.Menu("cdszbghh").Checked());
        app.Commands().Run(Command::cdszbghh_Click);
    }
    // The keys of a node's children, in order, joined by ",".
    std::string ChildKeys(std::string_view key) const {
        std::string keys;
        for (ui::TreeNode* child : tree.Node(key).ChildList()) keys += (keys.empty() ? "" : ",") + child->Key();
        return keys;
    }
    // A root has no parent and gives "-", which no node key here equals.
    std::string ParentOf(std::string_view key) const {
        const ui::TreeNode* parent = tree.Node(key).Parent();
        return parent == nullptr ? "-" : parent->Key();
    }
};

TEST_F(TreeForm, ANewBudgetShowsItsPartLinesUnderTheProject) {
    NewProject(Budget);
    EnterTree();
    EXPECT_FALSE(sheet.Visible());
    EXPECT_TRUE(tree.Visible());
    EXPECT_FALSE(w.Menu("cdszbghh").Checked());
    ui::TreeNode& root = *tree.FirstRoot();
    EXPECT_EQ(root.Key(), "jdjsxm");
    EXPECT_EQ(root.Text(), "建设项目");
    EXPECT_EQ(tree.SelectedItem(), &root);
    EXPECT_TRUE(root.Expanded());
    // Lines without a number of their own hang directly under the project; the numbered rows
    // between them belong to the line above.
    EXPECT_EQ(ChildKeys("jdjsxm"), "1_,5_,11_,26_,27_,30_,31_,32_");
    for (ui::TreeNode* child : root.ChildList()) {
        SCOPED_TRACE(child->Key());
        // After the build the root alone is open, so the part lines show but not what lies under
        // them.
        EXPECT_FALSE(child->Expanded());
    }
    EXPECT_EQ(tree.Node("1_").Text(), "第一部分  建筑安装工程费");
    EXPECT_EQ(ParentOf("2_"), "1_");
    EXPECT_EQ(tree.Node("2_").Text(), "九 施工技术装备费");
    EXPECT_EQ(ParentOf("7_"), "6_");  // 1 需安装的设备 under 一 设备购置
    EXPECT_EQ(ParentOf("14_"), "13_");
    EXPECT_EQ(ParentOf("28_"), "27_");
    EXPECT_EQ(w.StatusBar1.Panel("stazt5").Text(), "请不要进行插入和删除行操作！");
    EXPECT_FALSE(w.ProgressBar1.Visible());
    // Pictures of the budget's classes: root, bare line, level 1, level 2.
    const std::pair<std::string, std::pair<std::string, std::string>> pictures[] = {
        {"jdjsxm", {"1", "2"}}, {"1_", {"3", "4"}}, {"2_", {"5", "6"}}, {"7_", {"7", "8"}}};
    for (const auto& [key, pair] : pictures) {
        SCOPED_TRACE(key);
        EXPECT_EQ(tree.Node(key).ImageKey(), pair.first);
        EXPECT_EQ(tree.Node(key).SelectedImageKey(), pair.second);
    }
    // Seven classes of node with two pictures each, a normal and a selected one.
    EXPECT_EQ(w.ImageList3.Count(), 14);
}

TEST_F(TreeForm, ANewBillHangsItsChaptersUnderTheProjectAndTheDayWorkUnderItsTotal) {
    NewProject(BillOfQuantities);
    EnterTree();
    // The children follow the order of the sheet and not of the identifiers: the chapters 31 to 37
    // fill the first rows of a bill, before 8.
    EXPECT_EQ(ChildKeys("jdjsxm"), "31_,32_,33_,34_,35_,36_,37_,8_,9_,10_,11_,15_,16_");
    EXPECT_EQ(ChildKeys("11_"), "12_,13_,14_");
    EXPECT_EQ(tree.Node("12_").Text(), "1. 计日工劳务");
    EXPECT_EQ(tree.Node("12_").ImageKey(), "9");  // a bill's level 2
    EXPECT_EQ(tree.Node("12_").SelectedImageKey(), "10");
}

TEST_F(TreeForm, TheParentKeyColumnIsAddedOnceAndTheSwitchBackLeavesEverything) {
    NewProject(Budget);
    EnterTree();
    app.Commands().Run(Command::cdszbghh_Click);
    EXPECT_TRUE(sheet.Visible());
    EXPECT_FALSE(tree.Visible());
    EXPECT_TRUE(w.Menu("cdszbghh").Checked());
    // The 32 reserved rows of a new budget and the project root.
    EXPECT_EQ(tree.Count(), 33);  // the nodes stay
    EXPECT_EQ(w.StatusBar1.Panel("stazt5").Text(), "请不要进行插入和删除行操作！");
    app.Commands().Run(Command::cdszbghh_Click);
    // The second entry finds the column from the first and reuses it; one more column for every
    // switch would show up here.
    EXPECT_EQ(sheet.Cols(), SheetColumnCount + 1);
    EXPECT_EQ(sheet.Text(0, SheetColumnCount), "父节点");
    EXPECT_EQ(sheet.ColWidth(SheetColumnCount), 0);
    // A width of 0 keeps the parent keys out of sight on the grid.
    EXPECT_EQ(sheet.Text(2, SheetColumnCount), "1_");
    EXPECT_EQ(sheet::ParentKeyColumn(sheet), SheetColumnCount);
    // A new project's sheet layout drops the column again.
    app.Commands().Run(Command::cdszbghh_Click);
    NewProject(Budget);
    EXPECT_EQ(sheet.Cols(), SheetColumnCount);
    // Gives -1 while the sheet has no such column, so callers have to check before using it as an
    // index.
    EXPECT_EQ(sheet::ParentKeyColumn(sheet), -1);
}

TEST_F(TreeForm, TheProjectFileKeepsItsTwentySixColumns) {
    NewProject(Budget);
    const std::filesystem::path before = folder.Path() / "before.ysb";
    const std::filesystem::path after = folder.Path() / "after.ysb";
    core::Subbcwjsj(app, before);
    EnterTree();
    // The comparison below proves something only if the extra column is really there when the
    // second file is written.
    ASSERT_EQ(sheet.Cols(), SheetColumnCount + 1);
    core::Subbcwjsj(app, after);
    auto bytes = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Two files that could not be read would both give an empty string and compare equal.
    EXPECT_FALSE(bytes(before).empty());
    EXPECT_EQ(bytes(after), bytes(before));
}

TEST_F(TreeForm, EveryRowHangsUnderTheHeadingOrLineAboveIt) {
    struct Case {
        std::int16_t kind, style;
        std::vector<Row> rows;
        std::vector<std::pair<std::string, std::string>> parents;  // node key, parent key
    };
    // A row's fields are its first, second and third level numbers, name, norm number and RowId.
    // In the first case the norm rows 5, 6 and 7 are siblings under row 4. Row 8, with a
    // second-level number, closes that branch and returns to row 2, and the norm row 9 hangs
    // straight under it. Row 12 shows that a missing level is skipped: its third-level number goes
    // directly under the first-level row 11.
    const std::vector<Case> cases = {
        {Budget, 0,
         {{"", "", "", "第一部分", "", "1"}, {"一", "", "", "临时工程", "", "2"}, {"", "1", "", "临时道路", "", "3"},
          {"", "", "1", "便道", "", "4"}, {"", "", "", "人工挖土方", "1001001", "5"},
          {"", "", "", "机械挖土方", "1001002", "6"}, {"", "", "", "运土", "1001003", "7"},
          {"", "2", "", "便桥", "", "8"}, {"", "", "", "人工挖土方", "1001001", "9"},
          {"", "", "", "第二部分", "", "10"}, {"二", "", "", "设备", "", "11"}, {"", "", "1", "节", "", "12"}},
         {{"1_", "jdjsxm"}, {"2_", "1_"}, {"3_", "2_"}, {"4_", "3_"}, {"5_", "4_"}, {"6_", "4_"}, {"7_", "4_"},
          {"8_", "2_"}, {"9_", "8_"}, {"10_", "jdjsxm"}, {"11_", "10_"}, {"12_", "11_"}}},
        // In a bill the chapters hang under the root even below a bare line.
        {BillOfQuantities, 0,
         {{"", "", "", "合计", "", "8"}, {"第100章", "", "", "总则", "", "31"}, {"", "101", "", "通则", "", "40"},
          {"", "", "101-1", "保险费", "", "41"}, {"", "", "", "定额", "2001001", "42"}},
         {{"8_", "jdjsxm"}, {"31_", "jdjsxm"}, {"40_", "31_"}, {"41_", "40_"}, {"42_", "41_"}}},
        // A free table without a first level hangs its highest level under the root.
        {BillOfQuantities, FreeTableStyle,
         {{"", "1", "", "路基", "", "51"}, {"", "", "1", "挖方", "", "52"}, {"", "", "", "定额", "1001001", "53"},
          {"", "2", "", "路面", "", "54"}},
         {{"51_", "jdjsxm"}, {"52_", "51_"}, {"53_", "52_"}, {"54_", "jdjsxm"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " style " + std::to_string(c.style));
        Lay(c.kind, c.style, c.rows);
        EnterTree();
        for (const auto& [key, parent] : c.parents) {
            SCOPED_TRACE(key);
            EXPECT_EQ(ParentOf(key), parent);
        }
        // Back to the grid, as EnterTree expects to find it there in the next round.
        app.Commands().Run(Command::cdszbghh_Click);
    }
}

TEST_F(TreeForm, ARowThatNeedsTwoNodesStopsTheSwitchInTreeForm) {
    // The second row has both a first-level and a second-level number and would need two nodes of
    // one key. The first is added, the second fails, and the build ends there.
    Lay(Budget, 0, {{"", "", "", "第一部分", "", "1"}, {"一", "1", "", "两个编号", "", "2"}, {"", "", "", "下一行", "", "3"}});
    ui.ExpectExactMessage("在进行树状表格互换时出错，请再试试");
    app.Commands().Run(Command::cdszbghh_Click);
    ui.VerifyAndClear();
    ASSERT_NE(ui.LastMessage(), nullptr);
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
    // The view has changed over before the nodes are built, so the failure leaves the half-built
    // tree showing, with row 2 in it and row 3 absent.
    EXPECT_TRUE(tree.Visible());
    EXPECT_FALSE(sheet.Visible());
    EXPECT_FALSE(w.Menu("cdszbghh").Checked());
    EXPECT_NE(tree.FindNode("2_"), nullptr);
    EXPECT_EQ(tree.FindNode("3_"), nullptr);
    app.Commands().Run(Command::cdszbghh_Click);  // the next switch returns to the grid
    EXPECT_TRUE(sheet.Visible());
}

TEST_F(TreeForm, NodeTextsInTheShortAndTheFullDataForm) {
    Lay(Budget, 0,
        {{"", "", "", " 第一部分 ", "", "1"}, {"", "1", "", "路基工程", "", "2"},
         {"", "", "", "  人工挖土方", "1001001", "3"}});
    sheet.SetText(1, Quantity, "0.5");
    sheet.SetText(2, Quantity, "12.5");
    sheet.SetText(2, RowUnit, "km");
    sheet.SetText(3, Quantity, "3");
    sheet.SetText(3, RowUnit, "1000m3");
    sheet.SetText(3, FeeClassText, "1  人工土方");
    // Each key goes with its short and its full text. The full one appends the quantity, where 0.5
    // loses its leading zero and the unit follows without a space, so 3 of 1000m3 reads 31000m3. A
    // norm row also shows its fee class and its adjustment, even when that is empty.
    const std::pair<std::string, std::pair<std::string, std::string>> cases[] = {
        {"1_", {"第一部分", "第一部分 [数量:.5]"}},
        {"2_", {"1 路基工程", "1 路基工程 [数量:12.5km]"}},
        {"3_", {"1001001 人工挖土方", "1001001 人工挖土方 [数量:31000m3] [费率:1  人工土方] [定额调整:]"}},
    };
    EnterTree();
    for (const auto& [key, texts] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(tree.Node(key).Text(), texts.first);
    }
    // The rebuild places rows by the parent keys kept in the column, without computing them again.
    sheet.SetText(3, SheetColumnCount, "1_");
    // Overwrites the warning that entering the tree form put there; the rebuild must not write it
    // again.
    w.StatusBar1.Panel("stazt5").SetText("求和＝1");
    app.Commands().Run(Command::cdsxssj_Click);
    EXPECT_TRUE(w.Menu("cdsxssj").Checked());
    for (const auto& [key, texts] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(tree.Node(key).Text(), texts.second);
    }
    EXPECT_EQ(ParentOf("3_"), "1_");
    EXPECT_EQ(tree.SelectedItem(), tree.FirstRoot());
    EXPECT_TRUE(tree.FirstRoot()->Expanded());
    EXPECT_EQ(w.StatusBar1.Panel("stazt5").Text(), "求和＝1");
    EXPECT_EQ(sheet::NodeTextOfRow(app, 2), "1 路基工程 [数量:12.5km]");

    // Entering the tree form again builds short texts and leaves the mark set.
    app.Commands().Run(Command::cdszbghh_Click);
    app.Commands().Run(Command::cdszbghh_Click);
    // The mark and the texts disagree from here on: the menu item is still checked although the
    // nodes are short. The next click therefore clears the mark and leaves the texts as they are.
    EXPECT_EQ(tree.Node("3_").Text(), "1001001 人工挖土方");
    EXPECT_TRUE(w.Menu("cdsxssj").Checked());
    app.Commands().Run(Command::cdsxssj_Click);
    EXPECT_FALSE(w.Menu("cdsxssj").Checked());
    EXPECT_EQ(tree.Node("3_").Text(), "1001001 人工挖土方");
}

TEST_F(TreeForm, ExpandingAllAndTheDrawingStyle) {
    NewProject(Budget);
    EnterTree();
    app.Commands().Run(Command::cdsjdzk_Click);
    EXPECT_TRUE(w.Menu("cdsjdzk").Checked());
    for (ui::TreeNode* node : tree.Nodes()) {
        SCOPED_TRACE(node->Key());
        EXPECT_TRUE(node->Expanded());
    }
    app.Commands().Run(Command::cdsjdzk_Click);
    EXPECT_FALSE(w.Menu("cdsjdzk").Checked());
    for (ui::TreeNode* node : tree.Nodes()) {
        SCOPED_TRACE(node->Key());
        // Checks both sides at once: the root must be open and all the other nodes closed.
        EXPECT_EQ(node->Expanded(), node == tree.FirstRoot());
    }

    EXPECT_EQ(tree.Style(), ui::TreeStyle::PlusMinusPictureText);
    app.Commands().Run(Command::cdsxsxs_Click);
    // The style with lines and the one without take turns, and the check mark stands for the
    // lines.
    EXPECT_EQ(tree.Style(), ui::TreeStyle::LinesPlusMinusPictureText);
    EXPECT_TRUE(w.Menu("cdsxsxs").Checked());
    app.Commands().Run(Command::cdsxsxs_Click);
    EXPECT_EQ(tree.Style(), ui::TreeStyle::PlusMinusPictureText);
    EXPECT_FALSE(w.Menu("cdsxsxs").Checked());
}

TEST_F(TreeForm, AClickMakesTheNodesRowCurrent) {
    NewProject(Budget);
    EnterTree();
    sheet.Select(5, Quantity);
    // The identifiers of a new budget run with its rows, so "13_" leads to row 13. The column
    // moves to the name as well.
    tree.UserClickNode(&tree.Node("13_"));
    EXPECT_EQ(sheet.Row(), 13);
    EXPECT_EQ(sheet.Col(), RowName);
    EXPECT_EQ(state.identity.CurrentRow, 13);

    sheet.Select(5, Quantity);
    state.identity.CurrentRow = 5;
    // The root has no row to go to, so row and column both stay as they were set.
    tree.UserClickNode(tree.FirstRoot());
    EXPECT_EQ(sheet.Row(), 5);
    EXPECT_EQ(sheet.Col(), Quantity);

    // A key beyond 16 bits selects nothing; the pop-up items still find the row.
    sheet.SetText(20, RowId, "40000");
    ui::TreeNode& far = tree.AddNode(tree.FirstRoot(), ui::NodeRelation::Child, "40000_", "远");
    tree.UserClickNode(&far);
    EXPECT_EQ(sheet.Row(), 5);
    EXPECT_TRUE(ui.Messages().empty());
    ui.ExpectExactMessage("在双击节点时出错，请再试试。");
    tree.UserDblClickNode(&far);
    ui.VerifyAndClear();
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_EQ(sheet.Row(), 5);
    // The node editor (a part of its own) opens over the row found.
    int editorRow = 0;
    // Records the current row at the moment the command opens the editor, which shows that the row
    // was set before the opening and not after it.
    app.Commands().Bind(Command::frmbjjd, [&] { editorRow = state.identity.CurrentRow; });
    app.Commands().Run(Command::cdsbjjd_Click);
    EXPECT_EQ(sheet.Row(), 20);
    EXPECT_EQ(state.identity.CurrentRow, 20);
    EXPECT_EQ(editorRow, 20);
}

TEST_F(TreeForm, TheRightButtonOpensTheTreeMenu) {
    NewProject(Budget);
    EnterTree();
    tree.UserClickNode(&tree.Node("2_"), ui::LeftButton);
    EXPECT_TRUE(ui.PopupMenus().empty());
    // Aimed at another node than the left click before it, so that a selection made by the right
    // button would be seen.
    tree.UserClickNode(&tree.Node("5_"), ui::RightButton);
    ASSERT_EQ(ui.PopupMenus().size(), 1u);
    EXPECT_EQ(ui.PopupMenus()[0], "cdsxyj");
    EXPECT_EQ(tree.SelectedItem(), &tree.Node("2_"));  // the right button selects nothing
    const std::vector<std::string> items = {"cdsbjjd", "sy41", "cdsxssj", "cdsxsxs", "cdsjdzk", "sy42",
                                            "cdsdetzh", "cdsfysz"};
    const std::vector<ui::MenuItem*> children = w.Menu("cdsxyj").Children();
    ASSERT_EQ(children.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(items[i]);
        EXPECT_EQ(children[i]->Name(), items[i]);
        // True for names that do not begin with "sy"; the two that do are checked for their place
        // but not for being enabled.
        if (items[i].rfind("sy", 0) != 0) {
            EXPECT_TRUE(children[i]->Enabled());
        }
    }
}

TEST_F(TreeForm, ADoubleClickOpensTheDialogOfTheRowsKind) {
    struct Case {
        std::int16_t kind, style;
        int id;
        std::string l1, l2, norm, adjust;
        std::vector<Command> dialogs;
    };
    // The dialogs depend on kind, style, identifier, numbers and adjustment together. Identifier
    // 14 of a budget opens the other-cost window with a second-level number and nothing without
    // one; " DJ " counts despite its blanks. Identifier 12 of a bill opens one window, and a
    // second after it when the adjustment is 8001. In the free-table style the reserved
    // identifiers lose their meaning, so 12 opens nothing, while 8001 still does.
    const std::vector<Case> cases = {
        {Budget, 0, 13, "二", "", "", "", {}},
        {Budget, 0, 31, "", "", "", "", {Command::frmqtfy}},
        {Budget, 0, 14, "", "1", "", "", {Command::frmqtfy}},
        {Budget, 0, 14, "", "", "", "", {}},
        {Budget, 0, 60, "", "", "1001001", "", {Command::frmdetz}},
        {Budget, 0, 60, "", "", "", " DJ ", {Command::frmdjcsl}},
        {FeasibilityEstimate, 0, 29, "", "", "", "", {Command::frmqtfy}},
        {FeasibilityEstimate, 0, 10, "", "1", "", "", {}},
        {ProjectProposal, 0, 23, "", "1", "", "", {}},
        {ProjectProposal, 0, 24, "", "2", "", "", {}},
        {ProjectProposal, 0, 25, "", "", "", "", {Command::frmqtfy}},
        {BillOfQuantities, 0, 12, "", "1.", "", "", {Command::frmqtfy}},
        {BillOfQuantities, 0, 12, "", "1.", "", "8001", {Command::frmqtfy, Command::frmbxf}},
        {BillOfQuantities, 0, 15, "", "", "", "", {Command::frmbxf}},
        {BillOfQuantities, 0, 70, "", "", "", "8002", {Command::frmbxf}},
        {BillOfQuantities, FreeTableStyle, 12, "", "", "", "", {}},
        {BillOfQuantities, FreeTableStyle, 70, "", "", "", "8001", {Command::frmbxf}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " style " + std::to_string(c.style) + " id " +
                     std::to_string(c.id) + " adjust " + c.adjust);
        Lay(c.kind, c.style, {{c.l1, c.l2, "", "行", c.norm, std::to_string(c.id)}});
        sheet.SetText(1, AdjustState, c.adjust);
        const std::vector<Command> dialogs = sheet::TreeRowDialogs(app, 1);
        // The sizes must agree before the loop indexes both lists; the order of the dialogs counts
        // too.
        ASSERT_EQ(dialogs.size(), c.dialogs.size());
        for (std::size_t i = 0; i < dialogs.size(); ++i)
            EXPECT_EQ(InfoOf(dialogs[i]).name, InfoOf(c.dialogs[i]).name);
    }
}

TEST_F(TreeForm, ADoubleClickOnTheRootKeepsTheCurrentRow) {
    NewProject(Budget);
    EnterTree();
    // The other-cost window belongs to the fee windows; here its command only counts its openings.
    int otherCostOpenings = 0;
    int opening = 0;
    // The explicit Handler type lets the lambda receive the index the command was run with, which
    // carries the way of opening.
    app.Commands().Bind(Command::frmqtfy, CommandTable::Handler([&](int index) {
                            ++otherCostOpenings;
                            opening = index;
                        }));
    sheet.Select(13, Quantity);
    // Set by hand next to the sheet's own row, so that both can be checked separately after the
    // double-click.
    state.identity.CurrentRow = 13;
    tree.UserDblClickNode(tree.FirstRoot());
    EXPECT_EQ(state.identity.CurrentRow, 13);
    EXPECT_EQ(sheet.Row(), 13);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(otherCostOpenings, 0);
    // On a row's node the double-click first makes the row current, with the name column, and then
    // opens the dialog for it.
    tree.UserDblClickNode(&tree.Node("31_"));
    EXPECT_EQ(state.identity.CurrentRow, 31);
    EXPECT_EQ(sheet.Col(), RowName);
    EXPECT_EQ(otherCostOpenings, 1);
    EXPECT_EQ(opening, kOpenModally);  // modal from the tree, modeless from the sheet and the key
}

TEST_F(TreeForm, BlockCommandsStillRefuseInTheTreeForm) {
    NewProject(Budget);
    EnterTree();
    // Each block command has its own wording, so the text also shows which one refused.
    const std::pair<Command, std::string> cases[] = {
        {Command::chrdh_Click, "请转换到表格状态下插入多行。"},
        {Command::fzhih_Click, "请转换到表格状态下复制行。"},
        {Command::cdshdh, "请转换到表格状态下删除多行。"},
    };
    const int rows = sheet.Rows();
    for (const auto& [command, message] : cases) {
        SCOPED_TRACE(message);
        ui.ExpectExactMessage(message);
        app.Commands().Run(command);
        ui.VerifyAndClear();
    }
    // Counted once after all three, since a single row inserted or deleted by one of them would
    // show here.
    EXPECT_EQ(sheet.Rows(), rows);
}

}  // namespace
