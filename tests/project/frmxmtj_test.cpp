// The item adder: what it loads by project kind, its module and resource trees, its lifetime (Esc
// and the menu hide it, the close box unloads it), the project-item and bill-line insertions with
// their refusals, numbers, looks and row identifiers, and the three adding commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/paths.h"
#include "core/commands.h"
#include "project/boq_templates.h"
#include "project/frmxmtj.h"
#include "project_fixture.h"
#include "sheet/item_adding_commands.h"
#include "sheet/row_insert_delete.h"
#include "sheet/undo_ring.h"
#include "ui/menu.h"
#include "ui/tree_view.h"

namespace {

using namespace core;

// Gives each test an app with one adder form. Tests find tree nodes by how their text starts, pick
// them the way a user would, and then read the result from the rows of `sheet`.
class ItemAdder : public projecttest::ProjectApp {
protected:
    std::unique_ptr<project::frmxmtj> adder;

    // The new form replaces the one held in `adder`, which destroys the earlier form. A reference
    // from a previous call dangles from then on, so tests finish with one form before opening the
    // next.
    project::frmxmtj& Open() {
        adder = std::make_unique<project::frmxmtj>(app);
        adder->LoadForm();
        return *adder;
    }
    // The first node in tree order wins, so the start must be long enough to be unique. "101-1 "
    // keeps its trailing blank so that a number such as 101-10 cannot match. A missing node
    // throws, which fails the test instead of handing on a null reference.
    static ui::TreeNode& NodeStarting(const ui::TreeView& tree, const std::string& start) {
        for (ui::TreeNode* node : tree.Nodes())
            if (node->Text().rfind(start, 0) == 0) return *node;
        throw std::runtime_error("no node " + start);
    }
    // Picks the node as the estimator does: selected, then Enter.
    static void Pick(ui::TreeView& tree, ui::TreeNode& node) {
        tree.SetSelectedItem(&node);
        int enter = ui::key::Return;
        tree.UserKeyPress(enter);
    }
    // Walks the direct children in sibling order and joins key and text without a separator: key
    // "1_" and text "a.TXT" give "1_a.TXT". One comparison thus checks order, keys and texts
    // together.
    std::vector<std::string> Keys(const ui::TreeNode& parent) const {
        std::vector<std::string> keys;
        for (const ui::TreeNode* n = parent.Child(); n != nullptr; n = n->Next()) keys.push_back(n->Key() + n->Text());
        return keys;
    }
    std::filesystem::path ModuleFolder() const {
        // The folder name is not ASCII, so it is converted explicitly. A plain narrow string would
        // be read in the system code page on Windows.
        return folder.Path() / "sjwjb" / base::PathFromUtf8("定额模块");
    }
};

TEST_F(ItemAdder, LoadsTheTemplateOfTheKindOnItsTab) {
    NewProject(BillOfQuantities);
    project::frmxmtj& bill = Open();
    EXPECT_EQ(bill.SSTab4.Tab(), project::BillTab);
    EXPECT_EQ(bill.Combo2.Text(), "国内标范本2003版");
    EXPECT_EQ(bill.TreeView2.NodeAt(1).Text(), "工程量清单（国内标2003）");
    EXPECT_EQ(bill.TreeView2.SelectedItem(), &bill.TreeView2.NodeAt(2));
    // The two trees are filled by kind: a bill loads TreeView2 and leaves TreeView3 empty, and the
    // budget below does the reverse.
    EXPECT_EQ(bill.TreeView3.Count(), 0);
    EXPECT_EQ(bill.Combo5.Text(), "");
    EXPECT_EQ(bill.Combo5.ListCount(), 7);
    EXPECT_EQ(bill.Combo2.ListCount(), 5);

    NewProject(Budget);
    // From here on `bill` is destroyed, so its controls must not be read again.
    project::frmxmtj& budget = Open();
    EXPECT_EQ(budget.SSTab4.Tab(), project::SectionTab);
    EXPECT_EQ(budget.Combo5.Text(), "概预算项目 路线");
    EXPECT_EQ(budget.TreeView3.NodeAt(1).Text(), "第一部分\u3000建筑安装工程,公路公里");
    EXPECT_EQ(budget.TreeView3.NodeAt(2).Text(), "1010000,临时工程,公路公里");
    EXPECT_EQ(budget.TreeView3.NodeAt(2).Key(), " 1_");
    EXPECT_EQ(budget.TreeView2.Count(), 0);
    EXPECT_EQ(budget.Combo1.Text(), state.rates.FeeClassNames(1));
    EXPECT_EQ(budget.Combo3.Text(), "预算定额");
    EXPECT_EQ(budget.Combo4.ListCount(), 9);
    EXPECT_EQ(budget.Width(), 320 * ui::kTwipsPerPixel);
    EXPECT_TRUE(ui.Messages().empty());

    // The other entries load their own lists and templates; a bridge list has its own root.
    budget.Combo5.UserSelected(1);
    EXPECT_EQ(budget.TreeView3.NodeAt(1).Text(), "第一部分\u3000建筑安装工程,桥长米");
    budget.Combo5.UserSelected(6);
    // Entry 6 brings the root back to 公路公里 after the bridge root of entry 1, which shows that each
    // choice reloads the tree.
    EXPECT_EQ(budget.TreeView3.NodeAt(1).Text(), "第一部分\u3000建筑安装工程,公路公里");
    // `k` indexes both the entries of Combo2 and BoqTemplates(), so the two must stay in the same
    // order. A template added to one without the other breaks this pairing.
    for (int k = 0; k < 5; ++k) {
        budget.Combo2.UserSelected(k);
        EXPECT_EQ(budget.TreeView2.NodeAt(1).Text(), project::BoqTemplates()[static_cast<std::size_t>(k)].rootText);
    }
    // A missing 1999 template leaves the tree as it was, without a word; a missing route list says so.
    std::filesystem::remove(folder.Path() / "sjwjb" / "dhsjz" / "gnbfb.dpp");
    budget.Combo2.UserSelected(1);
    // The root still comes from entry 4, the last one the loop chose. Entry 1 found no file and
    // did not clear the tree first.
    EXPECT_EQ(budget.TreeView2.NodeAt(1).Text(), "广东省工程量清单");
    std::filesystem::remove(folder.Path() / "sjwjb" / "dhsjz" / "luxan.dpp");
    ui.ExpectExactMessage("在加载路线工程时出错");
    budget.Combo5.UserSelected(0);
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_EQ(budget.TreeView3.NodeAt(1).Text(), "第一部分\u3000建筑安装工程,公路公里");
}

TEST_F(ItemAdder, ListsModuleFilesByExactExtensionAndTheResourceCategories) {
    NewProject(Budget);
    // The folder is emptied first so that the modules of the fixture do not shift the numbers in
    // the keys checked below.
    for (const auto& entry : std::filesystem::directory_iterator(ModuleFolder())) std::filesystem::remove(entry);
    for (const char* name : {"b.txt", "a.TXT", "c.Txt", "z.dfz", "y.DFZ", "x.Dfz"})
        base::WriteTextLines(ModuleFolder() / name, {"1001001,人工挖土方,1000,m3,预算"});
    project::frmxmtj& d = Open();
    // Of the three spellings, .txt and .TXT are listed and .Txt is not; the same holds for .dfz.
    // b.txt was written first but comes second, so the list goes by name. Text modules count from
    // 1 and the others from 5000, which keeps the two ranges of keys apart.
    EXPECT_EQ(Keys(d.TreeView1.Node("demk")), (std::vector<std::string>{"1_a.TXT", "2_b.txt"}));
    EXPECT_EQ(Keys(d.TreeView1.Node("defz")), (std::vector<std::string>{"5000_y.DFZ", "5001_z.dfz"}));
    EXPECT_EQ(d.TreeView4.Count(), 22);
    EXPECT_EQ(Keys(d.TreeView4.Node("10glj")).size(), 7u);
    EXPECT_EQ(Keys(d.TreeView4.Node("400glj")).back(), "400glj11其他机械");
    EXPECT_EQ(d.VSFlexGrid1.Cols(), 6);
    EXPECT_EQ(d.VSFlexGrid1.Text(0, 5), "选择");
    EXPECT_EQ(d.VSFlexGrid1.ColWidth(2), 0);
    EXPECT_EQ(d.VSFlexGrid2.Text(0, 4), "定额数据");
    EXPECT_EQ(d.VSFlexGrid3.Text(0, 3), "基价");

    for (const auto& entry : std::filesystem::directory_iterator(ModuleFolder())) std::filesystem::remove(entry);
    project::frmxmtj& empty = Open();
    // With no module files the two parent nodes, demk and defz, remain.
    EXPECT_EQ(empty.TreeView1.Count(), 2);

    std::filesystem::remove_all(ModuleFolder());
    ui.ExpectExactMessage(std::string(project::kAdderModulesFailed));
    project::frmxmtj& missing = Open();
    EXPECT_EQ(missing.TreeView1.Count(), 0);
    // The resource categories do not depend on the folder, yet they are missing too: the failure
    // ends the loading before TreeView4 is filled.
    EXPECT_EQ(missing.TreeView4.Count(), 0);
}

TEST_F(ItemAdder, EscAndTheMenuHideItTheCloseBoxUnloadsIt) {
    NewProject(Budget);
    // The form is built without Open(), so it is the menu command that loads it on first showing.
    project::frmxmtj d(app);
    ui::MenuItem& item = w.Menu("menutjxmj");
    sheet::menutjxmj_Click(app, d);
    EXPECT_TRUE(d.Visible());
    EXPECT_TRUE(item.Checked());
    EXPECT_EQ(ui.TopmostForms(), std::vector<std::string>{"frmxmtj"});
    int esc = ui::key::Escape;
    d.TreeView3.UserKeyPress(esc);
    EXPECT_FALSE(d.Visible());
    EXPECT_FALSE(item.Checked());

    // Shown again over a bill, it keeps what it had.
    NewProject(BillOfQuantities);
    // The same handler shows a hidden form and hides a visible one, so the result of each call
    // depends on the calls before it. Hiding leaves the form loaded, which is why the budget lists
    // survive the change of project.
    sheet::menutjxmj_Click(app, d);
    EXPECT_EQ(d.Combo5.Text(), "概预算项目 路线");
    EXPECT_EQ(d.TreeView2.Count(), 0);
    sheet::menutjxmj_Click(app, d);
    EXPECT_FALSE(d.Visible());
    EXPECT_TRUE(d.Loaded());

    // Closed and shown again, it loads for the bill.
    sheet::menutjxmj_Click(app, d);
    // Closing unloads the form, so the next showing loads it again and reads the project kind
    // afresh.
    EXPECT_TRUE(d.UserClose());
    EXPECT_FALSE(item.Checked());
    sheet::menutjxmj_Click(app, d);
    EXPECT_EQ(d.Combo2.Text(), "国内标范本2003版");
    EXPECT_EQ(d.SSTab4.Tab(), project::BillTab);
    EXPECT_GT(d.TreeView2.Count(), 1);
}

TEST_F(ItemAdder, APickedSectionGoesBelowTheCurrentRowAsAHeading) {
    NewProject(Budget);
    state.properties.RouteLength = 12.5;
    project::frmxmtj& d = Open();
    // Something to undo, which an insertion by position makes wrong.
    sheet.SetRow(1);
    ASSERT_TRUE(sheet::Chrh(app));
    sheet.SetRow(2);
    ASSERT_TRUE(sheet::Shchh(app));
    ASSERT_TRUE(w.Menu("cdchex").Enabled());
    sheet.SetRow(1);
    // Counted after the two row commands, so the difference below comes from the pick alone.
    const int rows = sheet.Rows();
    Pick(d.TreeView3, NodeStarting(d.TreeView3, "1010000,"));
    ASSERT_EQ(sheet.Rows(), rows + 1);
    EXPECT_EQ(sheet.Text(2, Level1No), "一");
    EXPECT_EQ(sheet.Text(2, Level2No), "");
    EXPECT_EQ(sheet.Text(2, RowName), "临时工程");
    EXPECT_EQ(sheet.Text(2, RowUnit), "公路公里");
    // The quantity is the RouteLength of 12.5 set above. RowId 51 is the first number given to an
    // added row here, and the next rows count on from it.
    EXPECT_EQ(sheet.Text(2, Quantity), "12.5");
    EXPECT_EQ(sheet.Text(2, RowId), "51");
    EXPECT_EQ(sheet.Text(2, SerialNo), "2");
    EXPECT_EQ(sheet.Text(3, SerialNo), "3");
    EXPECT_EQ(sheet.CellForeColor(2, Quantity), static_cast<ui::Colour>(state.display.Level1Color));
    EXPECT_EQ(sheet.Row(), 2);
    EXPECT_TRUE(NodeStarting(d.TreeView3, "1010000,").Expanded());
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_FALSE(w.Menu("cdchex").Enabled());

    // A 节 writes its number into column 2 only; 0.35 keeps its zero.
    state.properties.RouteLength = 0.35;
    // The added row became the current one, so each further pick lands one row lower: 3, 4, 5 and
    // 6. The number comes from the digits of the code: 1010102 gives "2" in Level3No, 1020000
    // gives 二 in Level1No and 1020100 gives "1" in Level2No.
    Pick(d.TreeView3, NodeStarting(d.TreeView3, "1010102,"));
    EXPECT_EQ(sheet.Text(3, Level2No), "");
    EXPECT_EQ(sheet.Text(3, Level3No), "2");
    EXPECT_EQ(sheet.Text(3, RowId), "52");
    // Empty although RouteLength is set, so the length is not copied into every heading.
    EXPECT_EQ(sheet.Text(3, Quantity), "");
    EXPECT_EQ(sheet.CellForeColor(3, RowName), static_cast<ui::Colour>(state.display.Level3Color));
    Pick(d.TreeView3, NodeStarting(d.TreeView3, "1020000,"));
    EXPECT_EQ(sheet.Text(4, Level1No), "二");
    EXPECT_EQ(sheet.Text(4, Quantity), "0.35");
    // A 目 writes column 1 only; a double-click and the right button pick as Enter does.
    d.TreeView3.UserDblClickNode(&NodeStarting(d.TreeView3, "1020100,"));
    EXPECT_EQ(sheet.Text(5, Level2No), "1");
    EXPECT_EQ(sheet.Text(5, Level1No), "");
    d.TreeView3.UserClickNode(&NodeStarting(d.TreeView3, "1020100,"), ui::RightButton);
    // The same node was added twice in a row with the same number; a duplicate is not refused.
    EXPECT_EQ(sheet.Text(6, Level2No), "1");

    // On a reserved row after row 1 nothing happens and nothing is said; the root is never added.
    const int reserved = RowOfId(2);
    ASSERT_GT(reserved, 0);
    sheet.SetRow(reserved);
    const int before = sheet.Rows();
    Pick(d.TreeView3, NodeStarting(d.TreeView3, "1010000,"));
    // Back on row 1, where a section was accepted earlier, so the unchanged row count is due to
    // the root node and not to the row.
    sheet.SetRow(1);
    Pick(d.TreeView3, d.TreeView3.NodeAt(1));
    EXPECT_EQ(sheet.Rows(), before);
    EXPECT_TRUE(ui.Messages().empty());

    // In the tree form it says why.
    w.TreeView4.SetVisible(true);
    ui.ExpectExactMessage("请转换到表格状态下进行项目节的添加。");
    Pick(d.TreeView3, NodeStarting(d.TreeView3, "1010000,"));
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    EXPECT_EQ(sheet.Rows(), before);
}

TEST_F(ItemAdder, ABillRefusesItemNodesAndAFreeTableCountsOn) {
    NewProject(BillOfQuantities);
    project::frmxmtj& d = Open();
    // A bill opens with an empty TreeView3, so an item list must be chosen before its nodes can be
    // picked.
    d.Combo5.UserSelected(0);
    sheet.SetRow(RowOfId(31));
    const int rows = sheet.Rows();
    Pick(d.TreeView3, NodeStarting(d.TreeView3, "1010000,"));
    EXPECT_EQ(sheet.Rows(), rows);
    // The same row that refused 1010000 takes 1010100, so the refusal depends on the level of the
    // node and not on the row.
    Pick(d.TreeView3, NodeStarting(d.TreeView3, "1010100,"));
    EXPECT_EQ(sheet.Rows(), rows + 1);

    NewProject(88);
    // Row r carries RowId 50 + r, so the last of the 19 rows has 69 and the next free number is
    // 70. The row goes in at index 20, the old value of Rows().
    for (int r = 1; r < sheet.Rows(); ++r) ASSERT_EQ(sheet.Text(r, RowId), std::to_string(50 + r));
    ASSERT_EQ(sheet.Text(sheet.Rows() - 1, RowId), "69");
    sheet.SetRow(sheet.Rows() - 1);
    const int free = sheet.Rows();
    Pick(d.TreeView3, NodeStarting(d.TreeView3, "1010100,"));
    EXPECT_EQ(sheet.Rows(), free + 1);  // no spare row for a section
    EXPECT_EQ(sheet.Text(free, RowId), "70");
}

TEST_F(ItemAdder, ABillLineGoesInAsItemOrSubItemWithItsInsuranceMark) {
    NewProject(BillOfQuantities);
    project::frmxmtj& d = Open();
    sheet.SetRow(RowOfId(31));
    const int at = sheet.Row() + 1;
    // The node text is split into number, name and unit: "101-1", 保险费 and 总额. A number with a
    // leading dash, such as "-a", goes to Level3No instead of Level2No.
    Pick(d.TreeView2, NodeStarting(d.TreeView2, "101-1 "));
    EXPECT_EQ(sheet.Text(at, Level2No), "101-1");
    EXPECT_EQ(sheet.Text(at, Level3No), "");
    EXPECT_EQ(sheet.Text(at, RowName), "保险费");
    EXPECT_EQ(sheet.Text(at, RowUnit), "总额");
    EXPECT_EQ(sheet.Text(at, AdjustState), "");
    EXPECT_EQ(sheet.CellForeColor(at, RowName), static_cast<ui::Colour>(state.display.Level2Color));
    EXPECT_EQ(sheet.CellAlignment(at, RowName), static_cast<ui::Alignment>(state.display.Level2Align));
    Pick(d.TreeView2, NodeStarting(d.TreeView2, "-a 按合同"));
    EXPECT_EQ(sheet.Text(at + 1, Level2No), "");
    EXPECT_EQ(sheet.Text(at + 1, Level3No), "-a");
    EXPECT_EQ(sheet.Text(at + 1, AdjustState), "8001");
    EXPECT_EQ(sheet.CellForeColor(at + 1, RowName), static_cast<ui::Colour>(state.display.Level3Color));
    Pick(d.TreeView2, NodeStarting(d.TreeView2, "-b 按合同"));
    EXPECT_EQ(sheet.Text(at + 2, AdjustState), "8002");
    EXPECT_EQ(sheet.Row(), at + 2);
    EXPECT_EQ(sheet.Text(at + 2, RowId), "53");

    // A name differing by its comma gets no mark; a chapter and the summary rows refuse silently.
    ui::TreeNode& parent = NodeStarting(d.TreeView2, "101-1 ");
    // A node made by hand, because its name must differ slightly from the -b line while number and
    // unit keep the usual form.
    ui::TreeNode& unmarked = d.TreeView2.AddNode(&parent, ui::NodeRelation::Child, "", "-c 按合同条款规定提供第三方责任险 总额");
    Pick(d.TreeView2, unmarked);
    EXPECT_EQ(sheet.Text(at + 3, AdjustState), "");
    const int rows = sheet.Rows();
    // The current row has just taken a line, so this refusal is due to the chapter node. The next
    // pick uses a node that was accepted before, so there it is due to the row with RowId 8.
    Pick(d.TreeView2, NodeStarting(d.TreeView2, "第100章"));
    sheet.SetRow(RowOfId(8));
    Pick(d.TreeView2, NodeStarting(d.TreeView2, "101-1 "));
    EXPECT_EQ(sheet.Rows(), rows);
    EXPECT_TRUE(ui.Messages().empty());

    // A free table's last row gets a spare row after the line; a line higher up does not.
    NewProject(88);
    sheet.SetRow(sheet.Rows() - 1);
    const int last = sheet.Rows();
    Pick(d.TreeView2, NodeStarting(d.TreeView2, "101-1 "));
    // Two rows are added: the line at index 20 with RowId 70 and the empty spare at 21 with 71.
    // The line stays current, not the spare.
    ASSERT_EQ(sheet.Rows(), last + 2);
    EXPECT_EQ(sheet.Text(last, RowId), "70");
    EXPECT_EQ(sheet.Text(last + 1, RowId), "71");
    EXPECT_EQ(sheet.Text(last + 1, RowName), "");
    EXPECT_EQ(sheet.Row(), last);
    sheet.SetRow(1);
    Pick(d.TreeView2, NodeStarting(d.TreeView2, "101-1 "));
    EXPECT_EQ(sheet.Rows(), last + 3);
    // The largest RowId is now 71, that of the spare row, so a line near the top still gets 72.
    // RowIds follow the order of adding, not the position.
    EXPECT_EQ(sheet.Text(2, RowId), "72");
}

// Runs the adding commands with the forms they open replaced by recorders: `opened` collects the
// command names in the order they were run.
class AddingCommands : public ItemAdder {
protected:
    std::vector<std::string> opened;
    void SetUp() override {
        ItemAdder::SetUp();
        sheet::BindItemAddingCommands(app);
        project::BindItemAdder(app);
        // `c` is captured by value because the loop variable is gone by the time a command runs.
        for (Command c : {Command::frmxmjm, Command::frmgclqd, Command::frmgcxm})
            app.Commands().Bind(c, [this, c] { opened.push_back(std::string(InfoOf(c).name)); });
    }
};

TEST_F(AddingCommands, TheRowRuleByKindAndRowId) {
    struct Case {
        std::int16_t kind;
        int id;
        bool opens;
    };
    const Case cases[] = {
        {Estimate, 1, true},           {Estimate, 13, false},        {Estimate, 31, false},
        {Estimate, 32, true},          {BillOfQuantities, 8, false},
        {BillOfQuantities, 16, false}, {BillOfQuantities, 31, true}, {BillOfQuantities, 37, true},
        {88, 51, true},                {FeasibilityEstimate, 31, false}, {ProjectProposal, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " RowId " + std::to_string(c.id));
        NewProject(c.kind);
        const int row = RowOfId(c.id);
        // A RowId absent from the new project would make the case meaningless, so it stops the
        // test here.
        ASSERT_GT(row, 0);
        sheet.SetRow(row);
        opened.clear();
        // Set to a value other than 0 so that the reset checked below is visible, in the refused
        // cases as well.
        state.handOver.NormPickerMode = 2;
        app.Commands().Run(Command::cdtjx_Click);
        app.Commands().Run(Command::yjcdtjxm_Click);
        const std::string picker = c.kind == Estimate || c.kind == FeasibilityEstimate || c.kind == ProjectProposal
                                       ? "frmxmjm"
                                       : "frmgclqd";
        // The first command opens the picker of the kind and the second opens frmgcxm, both under
        // the same row rule. For example, RowId 31 is refused in an Estimate and accepted in a
        // BillOfQuantities.
        const std::vector<std::string> expected =
            c.opens ? std::vector<std::string>{picker, "frmgcxm"} : std::vector<std::string>{};
        EXPECT_EQ(opened, expected);
        EXPECT_EQ(state.handOver.NormPickerMode, 0);
        // The current row is recorded even when the command is refused.
        EXPECT_EQ(state.identity.CurrentRow, row);
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(AddingCommands, TheNormPickerCaptionAndTheTreeFormRefusals) {
    NewProject(BillOfQuantities);
    const int row = RowOfId(31);
    sheet.SetText(row, Level1No, "");
    sheet.SetText(row, Level2No, "101-1");
    sheet.SetText(row, RowName, "通则");
    sheet.SetRow(row);
    app.Commands().Run(Command::cdtjxm_Click);
    EXPECT_EQ(state.handOver.NormPickerCaption, "定额编号名称  101-1 通则");
    sheet.SetText(row, Level2No, "");
    sheet.SetText(row, Level1No, "第100章");
    EXPECT_EQ(sheet::AddNormsCaption(sheet, row), "定额编号名称  第100章 通则");
    sheet.SetText(row, Level1No, "");
    // Without a number in either column the name is left out too, although the row still holds 通则.
    EXPECT_EQ(sheet::AddNormsCaption(sheet, row), "定额编号名称  ");

    w.TreeView4.SetVisible(true);
    w.TreeView4.Clear();
    ui::TreeNode& parent = w.TreeView4.AddNode(nullptr, ui::NodeRelation::Last, "p", "一 临时工程");
    ui::TreeNode& leaf = w.TreeView4.AddNode("p", ui::NodeRelation::Child, "c", "1 临时道路");
    // A node with children is refused, and each of the two commands has its own wording. The leaf
    // below it goes through without a message.
    w.TreeView4.SetSelectedItem(&parent);
    opened.clear();
    ui.ExpectExactMessage("请选定本节点下的子节点后再添加。");
    app.Commands().Run(Command::cdtjx_Click);
    ui.ExpectExactMessage("请选定本节点下的子节点后再细目。");
    app.Commands().Run(Command::cdtjxm_Click);
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    EXPECT_TRUE(opened.empty());
    w.TreeView4.SetSelectedItem(&leaf);
    app.Commands().Run(Command::cdtjxm_Click);
    EXPECT_EQ(opened, std::vector<std::string>{"frmgcxm"});
}

TEST_F(AddingCommands, F6ShowsAndHidesTheAdderAndTheMarkFollows) {
    NewProject(Budget);
    ui::MenuItem& item = w.Menu("menutjxmj");
    app.Commands().Run(Command::menutjxmj_Click);
    EXPECT_TRUE(item.Checked());
    EXPECT_EQ(ui.TopmostForms(), std::vector<std::string>{"frmxmtj"});
    app.Commands().Run(Command::menutjxmj_Click);
    EXPECT_FALSE(item.Checked());
    app.Commands().Run(Command::menutjxmj_Click);
    // The list grows with each showing and hiding removes nothing: shown, hidden and shown again
    // gives two entries. The check mark, not this list, tells whether the form is visible now.
    EXPECT_EQ(ui.TopmostForms().size(), 2u);
    EXPECT_TRUE(item.Checked());
}

}  // namespace
