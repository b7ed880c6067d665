// The standard section picker: the list chosen at opening, the caption rule, collecting ticked
// headings with their parents while 第一部分 is empty, the insertion (numerals, numbers, level
// looks, route-length quantities, the two unit-price headings), the tree form kept in step, the
// unit-price notice and the refusal below a reserved row.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/paths.h"
#include "core/commands.h"
#include "core/project_file.h"
#include "project/frmxmjm.h"
#include "project_fixture.h"
#include "sheet/tree_form.h"
#include "ui/tree_view.h"

namespace {

using namespace core;

// Fixture for the picker on a fresh project. A test sets the project properties and the current
// sheet row, opens the picker, fills its list from the tree, and confirms with Command1; the
// inserted rows then start directly below the current row.
class SectionPicker : public projecttest::ProjectApp {
protected:
    // Owns the open form. A reference returned by OpenPicker is valid until the next call, which
    // replaces the form; the new one is constructed before the old one is destroyed.
    std::unique_ptr<project::frmxmjm> picker;

    // Properties, works type and current row must be set before this call, because the list and
    // the caption are chosen while the form loads.
    project::frmxmjm& OpenPicker() {
        picker = std::make_unique<project::frmxmjm>(app);
        picker->LoadForm();
        return *picker;
    }
    // The node of the tree whose text begins with the code.
    static ui::TreeNode& NodeOf(const ui::TreeView& tree, const std::string& code) {
        // The comma belongs to the searched prefix, so a code cannot match a longer one that
        // merely starts with the same digits.
        for (ui::TreeNode* node : tree.Nodes())
            if (node->Text().rfind(code + ",", 0) == 0) return *node;
        // Throwing makes a missing heading fail the test with its code and lets the callers use
        // the result without a null check.
        throw std::runtime_error("no node " + code);
    }
    static std::vector<std::string> Entries(const ui::ListBox& list) {
        std::vector<std::string> entries;
        for (int i = 0; i < list.ListCount(); ++i) entries.push_back(list.List(i));
        return entries;
    }
    // A new budget of the acceptance: 二级公路, 6 months, 2.7 km, labour at 20.
    void NewRoadBudget(std::int16_t kind = Budget) {
        NewProject(kind);
        state.properties.RoadClass = "二级公路";
        state.properties.MaintenanceMonths = 6;
        state.properties.RouteLength = 2.7;
        // Resource 1 is labour; with 6 months and this price the maintenance heading costs 3600
        // per kilometre.
        state.prices.BudgetPrice(1) = 20;
        // With row 1 current the first inserted heading lands on row 2, which the row numbers in
        // the tests rely on.
        sheet.SetRow(1);
    }
};

// An empty works type falls back to the first choice, and blanks around the name are ignored. A
// works type without a list of its own leaves the choice and the tree empty but shows no message,
// and all seven choices stay on offer.
TEST_F(SectionPicker, OpensOnTheListOfTheKindAndWorks) {
    struct Case {
        std::int16_t kind;
        const char* works;
        const char* choice;
        const char* root;
    };
    const Case cases[] = {
        {Budget, "", "1) 概预算     路线工程", "第一部分\u3000建筑安装工程,公路公里"},
        {Estimate, "路线工程", "1) 概预算     路线工程", "第一部分\u3000建筑安装工程,公路公里"},
        {Budget, "独立桥梁工程", "2) 概预算     独立桥梁工程", "第一部分\u3000建筑安装工程,桥长米"},
        {FeasibilityEstimate, "独立桥梁工程", "4) 可行性估算 独立桥梁工程", "第一部分\u3000建筑安装工程,桥长米"},
        {ProjectProposal, " 路线工程 ", "5) 项目建议书 路线工程", "第一部分\u3000建筑安装工程,公路公里"},
        {Budget, "其他", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + c.works);
        // A new project for every case keeps the works type and rows of the previous one from
        // deciding the list.
        NewProject(c.kind);
        state.properties.WorksType = c.works;
        sheet.SetRow(1);
        project::frmxmjm& d = OpenPicker();
        EXPECT_EQ(d.Combo1.ListCount(), 7);
        EXPECT_EQ(d.Combo1.Text(), c.choice);
        EXPECT_FALSE(d.Command1.Enabled());
        if (*c.root == '\0') {
            EXPECT_EQ(d.TreeView1.Count(), 0);
            continue;
        }
        // The node texts and the selection below read nodes 1 and 2, so the case has to stop here
        // if the tree is shorter.
        ASSERT_GE(d.TreeView1.Count(), 2);
        EXPECT_EQ(d.TreeView1.NodeAt(1).Text(), c.root);
        EXPECT_EQ(d.TreeView1.SelectedItem(), &d.TreeView1.NodeAt(2));
        // Row 1 carries no numeral here, so the fixed caption is expected; the next test fills
        // numeral and name and gets the composed one.
        EXPECT_EQ(d.Caption(), "工程概、预算项目表");
    }
    EXPECT_TRUE(ui.Messages().empty());
}

// The caption is put together from the works type of the chosen list and the numeral and name of
// the current row. Changing the list replaces the first part only.
TEST_F(SectionPicker, CaptionNamesTheCurrentHeadingAndChoicesLoadTheirList) {
    NewRoadBudget();
    sheet.SetText(1, Level1No, "二");
    sheet.SetText(1, RowName, "路基工程");
    project::frmxmjm& d = OpenPicker();
    EXPECT_EQ(d.Caption(), "路线工程项目节名称 二 路基工程");
    EXPECT_EQ(state.identity.CurrentRow, 1);
    // The index counts from 0, so 1 is the second choice and 6 the seventh and last.
    d.Combo1.UserSelected(1);
    EXPECT_EQ(d.Caption(), "独立桥梁工程项目节名称 二 路基工程");
    EXPECT_EQ(d.TreeView1.NodeAt(1).Text(), "第一部分\u3000建筑安装工程,桥长米");
    d.Combo1.UserSelected(6);
    EXPECT_EQ(d.TreeView1.NodeAt(1).Text(), "第一部分\u3000建筑安装工程,公路公里");
    EXPECT_EQ(d.Caption(), "路线工程项目节名称 二 路基工程");
}

// Collects twice from the same tree, first with nothing below 第一部分 and then with a row there, to
// show that parents are added in the first state only.
TEST_F(SectionPicker, TickedHeadingsBringTheirParentsOnlyWhilePartOneIsEmpty) {
    NewRoadBudget();
    project::frmxmjm& d = OpenPicker();
    // A third-level heading that needs both of its parents, 1010000 and 1010100; the heading
    // ticked next is on the first level and brings nothing else.
    NodeOf(d.TreeView1, "1010101").SetChecked(true);
    NodeOf(d.TreeView1, "1080000").SetChecked(true);
    d.Command3.UserClicked();
    // The entries follow the order of the tree, with a parent ahead of its children, because the
    // rows are later inserted in the order of this list.
    const std::vector<std::string> full = {"1010000,临时工程,公路公里", "1010100,临时道路,km", "1010101,新建便道,km",
                                           "1080000,公路交工前养护费,公路公里"};
    EXPECT_EQ(Entries(d.List2), full);
    EXPECT_TRUE(d.Command1.Enabled());
    // Once 第一部分 holds a row, the ticks are taken as they stand, again appended.
    sheet.SetText(2, RowId, "51");
    d.TreeView1.NodeAt(1).SetChecked(true);  // the root is never an entry
    // The parents are unticked so that their absence from the second batch shows that the picker
    // no longer adds them.
    NodeOf(d.TreeView1, "1010000").SetChecked(false);
    NodeOf(d.TreeView1, "1010100").SetChecked(false);
    NodeOf(d.TreeView1, "1020201").SetChecked(true);
    d.Command3.UserClicked();
    std::vector<std::string> expected = full;
    // The second batch is appended without looking for duplicates. The ticks on 1010101 and
    // 1080000 have outlived the first collection, and 1020201 stands between them by its place in
    // the tree although it was ticked last.
    expected.insert(expected.end(), {"1010101,新建便道,km", "1020201,挖土方,m3", "1080000,公路交工前养护费,公路公里"});
    EXPECT_EQ(Entries(d.List2), expected);
    // Removing the entries one by one disables 确定 with the last.
    d.Command4.UserClicked();
    // A single click has taken out all seven entries, four from the first batch and three from the
    // second.
    EXPECT_EQ(d.List2.ListCount(), 0);
    EXPECT_FALSE(d.Command1.Enabled());
}

// A double click and Enter on the tree both add the selected node, and the same gestures on the
// list remove an entry. No parents are brought in this way, although 第一部分 is empty.
TEST_F(SectionPicker, ANodeDoubleClickedTwiceIsChosenTwiceAndListEventsRemove) {
    NewRoadBudget();
    project::frmxmjm& d = OpenPicker();
    ui::TreeNode& node = NodeOf(d.TreeView1, "1020100");
    d.TreeView1.UserDblClickNode(&node);
    int enter = ui::key::Return;
    // No node is passed here: Enter works on the node that the double click left selected, hence
    // the second equal entry.
    d.TreeView1.UserKeyPress(enter);
    EXPECT_EQ(Entries(d.List2), (std::vector<std::string>{"1020100,场地清理,公路公里", "1020100,场地清理,公路公里"}));
    EXPECT_EQ(d.Text1.Text(), "1020100,场地清理,公路公里");
    EXPECT_TRUE(node.Expanded());
    d.TreeView1.UserDblClickNode(&d.TreeView1.NodeAt(1));  // the root adds nothing
    EXPECT_EQ(d.List2.ListCount(), 2);
    d.List2.UserDblClickItem(0);
    EXPECT_EQ(d.List2.ListCount(), 1);
    // One of the two equal entries is left, so the confirming button has to stay enabled until the
    // next removal.
    EXPECT_TRUE(d.Command1.Enabled());
    // Enter removes the entry at the list index, which therefore has to be set first.
    d.List2.SetListIndex(0);
    d.List2.UserKeyPress(enter);
    EXPECT_EQ(d.List2.ListCount(), 0);
    EXPECT_FALSE(d.Command1.Enabled());
}

// Runs the insertion from ticks to finished rows. Two ticks become four headings, since 1010101
// brings its two parents, and the last one is a unit-price heading whose cost can be worked out by
// hand.
TEST_F(SectionPicker, InsertsNumberedHeadingsWithQuantitiesAndTheUnitPriceRow) {
    NewRoadBudget();
    // Gives the second level its own colour and the third its own alignment, so that a level look
    // applied to the wrong row would show.
    state.display.Level2Color = 255;
    state.display.Level3Align = 4;
    const int rowsBefore = sheet.Rows();
    project::frmxmjm& d = OpenPicker();
    NodeOf(d.TreeView1, "1010101").SetChecked(true);
    NodeOf(d.TreeView1, "1080000").SetChecked(true);
    d.Command3.UserClicked();
    d.Command1.UserClicked();
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_EQ(state.handOver.TreeBatchActive, 0);
    ASSERT_EQ(sheet.Rows(), rowsBefore + 4);
    struct Want {
        const char* level1;
        const char* level2;
        const char* level3;
        const char* name;
        const char* unit;
        const char* quantity;
        const char* rowId;
    };
    // The numerals come from the code and not from the position: 1080000 is the second first-level
    // heading inserted, yet it gets 八. The route length 2.7 goes to the rows in 公路公里, while those
    // in km stay without a quantity. New RowIds run on from 51.
    const Want want[] = {{"一", "", "", "临时工程", "公路公里", "2.7", "51"},
                         {"", "1", "", "临时道路", "km", "", "52"},
                         {"", "", "1", "新建便道", "km", "", "53"},
                         {"八", "", "", "公路交工前养护费", "公路公里", "2.7", "54"}};
    for (int k = 0; k < 4; ++k) {
        const int r = 2 + k;
        SCOPED_TRACE(want[k].name);
        EXPECT_EQ(sheet.Text(r, Level1No), want[k].level1);
        EXPECT_EQ(sheet.Text(r, Level2No), want[k].level2);
        EXPECT_EQ(sheet.Text(r, Level3No), want[k].level3);
        EXPECT_EQ(sheet.Text(r, RowName), want[k].name);
        EXPECT_EQ(sheet.Text(r, RowUnit), want[k].unit);
        EXPECT_EQ(sheet.Text(r, Quantity), want[k].quantity);
        EXPECT_EQ(sheet.Text(r, RowId), want[k].rowId);
    }
    // The row that stood below row 1 before has moved down by four and kept its RowId.
    EXPECT_EQ(sheet.Text(6, RowId), "2");
    // The selection ends on the last inserted heading, so a further insertion would continue below
    // it.
    EXPECT_EQ(sheet.Row(), 5);
    // The first and last columns named here belong to the look too: a level's colour covers the
    // row and not just the name cell.
    EXPECT_EQ(sheet.CellForeColor(2, Remark), static_cast<ui::Colour>(state.display.Level1Color));
    EXPECT_EQ(sheet.CellForeColor(3, Level1No), static_cast<ui::Colour>(255));
    EXPECT_EQ(sheet.CellAlignment(4, RowName), static_cast<ui::Alignment>(4));
    // A heading without a fixed unit price must not get any of the price cells, not even a zero.
    for (int col : {int(AdjustState), int(AdjustNote), int(NormLibrary), int(ConstructionCost), int(UnitPrice)})
        EXPECT_EQ(sheet.Text(2, col), "") << col;
    EXPECT_EQ(sheet.Text(5, AdjustState), "DJ");
    EXPECT_EQ(sheet.Text(5, AdjustNote), "数×单");
    EXPECT_EQ(sheet.Text(5, SubstitutionRecord), "");
    // The price stands in this column as well as in UnitPrice. The cost is 3600 times the quantity
    // 2.7, which is 9720.
    EXPECT_EQ(sheet.Text(5, NormLibrary), "3600");
    EXPECT_EQ(sheet.Text(5, UnitPrice), "3600");
    EXPECT_EQ(sheet.Text(5, ConstructionCost), "9720");
    EXPECT_TRUE(ui.Messages().empty());
}

// Needs no project, since the price depends on the arguments alone. For 公路交工前养护费 it is 30 labour
// days a month for 高速公路 and 二级公路 and 60 for 三级公路 and 四级公路: 6*30*20 = 3600 and 6*60*20 = 7200. A
// labour price of 0 is replaced by 16.02, so 6*30*16.02 = 2883.6. 绿化工程 goes by terrain only. An
// unknown class, terrain or heading gives 0.
TEST(HeadingUnitPrice, ByRoadClassTerrainMonthsAndLabour) {
    struct Case {
        const char* name;
        const char* roadClass;
        const char* terrain;
        double months;
        double labour;
        double price;
    };
    const Case cases[] = {
        {"公路交工前养护费", "二级公路", "", 6, 20, 3600},   {"公路交工前养护费", "二级公路", "", 6, 0, 2883.6},
        {"公路交工前养护费", " 高速公路 ", "", 2, 0, 961.2}, {"公路交工前养护费", "四级公路", "", 6, 20, 7200},
        {"公路交工前养护费", "三级公路", "", 1, 0, 961.2},   {"公路交工前养护费", "等外公路", "", 6, 20, 0},
        {"绿化工程", "", "平原微丘", 0, 0, 5000},            {"绿化工程", "", "山岭重丘", 0, 0, 1000},
        {"绿化工程", "", "沙漠", 0, 0, 0},                   {"临时工程", "二级公路", "平原微丘", 6, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + c.roadClass + c.terrain);
        EXPECT_DOUBLE_EQ(project::HeadingUnitPrice(c.name, c.roadClass, c.terrain, c.months, c.labour), c.price);
    }
}

// The quantity is formatted in two ways. A plain heading shows 0.5 and leaves a length of 0 empty;
// a unit-price heading shows .5 and writes the 0. For FeasibilityEstimate 绿化工程 gets no unit price
// and so is treated as a plain heading.
TEST_F(SectionPicker, KindAndLengthDecideQuantitiesAndUnitPriceRows) {
    struct Case {
        std::int16_t kind;
        double length;
        const char* itemQuantity;   // 临时工程, 公路公里
        const char* greenQuantity;  // 绿化工程, 公路公里
        const char* greenState;
    };
    const Case cases[] = {{Budget, 0.5, "0.5", ".5", "DJ"}, {Estimate, 0, "", "0", "DJ"}, {FeasibilityEstimate, 2.7, "2.7", "2.7", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        NewRoadBudget(c.kind);
        state.properties.RouteLength = c.length;
        state.properties.Terrain = "平原微丘";
        project::frmxmjm& d = OpenPicker();
        // The kinds open on different lists, so the list is fixed here to have the same three
        // codes in each case.
        d.Combo1.UserSelected(0);  // list 1 in every kind
        d.TreeView1.UserDblClickNode(&NodeOf(d.TreeView1, "1010000"));
        d.TreeView1.UserDblClickNode(&NodeOf(d.TreeView1, "1070100"));
        d.TreeView1.UserDblClickNode(&NodeOf(d.TreeView1, "1090000"));
        d.Command1.UserClicked();
        EXPECT_EQ(sheet.Text(2, Quantity), c.itemQuantity);
        EXPECT_EQ(sheet.Text(3, RowName), "绿化工程");
        EXPECT_EQ(sheet.Text(3, Quantity), c.greenQuantity);
        EXPECT_EQ(sheet.Text(3, AdjustState), c.greenState);
        // 5000 is the 绿化工程 price for 平原微丘, the terrain set above; without the DJ state the cell
        // stays empty.
        EXPECT_EQ(sheet.Text(3, UnitPrice), *c.greenState ? "5000" : "");
        // 项 9 has no numeral and no level look.
        EXPECT_EQ(sheet.Text(4, Level1No), "");
        EXPECT_EQ(sheet.Text(4, RowName), "管理、养护及服务房屋");
        // Row 1 was not inserted by the picker, so its colour serves as the look of an untouched
        // row.
        EXPECT_EQ(sheet.CellForeColor(4, RowName), sheet.CellForeColor(1, RowName));
    }
}

// With the tree form open the insertion must add a node for each new row. The three headings are
// of three different levels, yet their nodes become siblings right behind the selected one.
TEST_F(SectionPicker, TheTreeFormGetsConsecutiveSiblingNodes) {
    NewRoadBudget();
    sheet::cdszbghh_Click(app);
    ASSERT_TRUE(w.TreeView4.Visible());
    // The node of the 第一部分 row selected, as a click on it leaves the tree.
    ui::TreeNode& partOne = w.TreeView4.Node(sheet::TreeNodeKey(sheet, 1));
    // Tree selection and sheet row have to name the same place, as the new nodes go behind the
    // former and the new rows below the latter.
    w.TreeView4.SetSelectedItem(&partOne);
    sheet.SetRow(1);
    project::frmxmjm& d = OpenPicker();
    d.TreeView1.UserDblClickNode(&NodeOf(d.TreeView1, "1020000"));
    d.TreeView1.UserDblClickNode(&NodeOf(d.TreeView1, "1020100"));
    d.TreeView1.UserDblClickNode(&NodeOf(d.TreeView1, "1020101"));
    d.Command1.UserClicked();
    EXPECT_FALSE(d.Loaded());
    // The batch flag must be down again after the insertion, with the tree form open just as
    // without it.
    EXPECT_EQ(state.handOver.TreeBatchActive, 0);
    EXPECT_TRUE(ui.Messages().empty());
    const ui::TreeNode* node = partOne.Next();
    // The key is the new RowId with an underscore, the text is numeral and name. The picture keys
    // come in pairs by level, 5 and 6 for the first, 7 and 8 for the second, 9 and 10 for the
    // third.
    const char* want[][4] = {{"51_", "二 路基工程", "5", "6"}, {"52_", "1 场地清理", "7", "8"}, {"53_", "1 清理与掘除", "9", "10"}};
    for (const auto& w4 : want) {
        SCOPED_TRACE(w4[0]);
        // Has to be an assertion, because the following lines read through the pointer.
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->Key(), w4[0]);
        EXPECT_EQ(node->Text(), w4[1]);
        EXPECT_EQ(node->ImageKey(), w4[2]);
        EXPECT_EQ(node->SelectedImageKey(), w4[3]);
        EXPECT_EQ(node->Parent(), partOne.Parent());
        node = node->Next();
    }
    // The tree ends on the last new node, which stands for the same heading as row 4 of the sheet.
    EXPECT_EQ(w.TreeView4.SelectedItem()->Key(), "53_");
    EXPECT_EQ(sheet.Text(4, RowName), "清理与掘除");
}

// A DJ row takes its cost from quantity times unit price, so the user is told that headings below
// it will not count. The notice does not refuse anything: the heading is inserted afterwards.
TEST_F(SectionPicker, BelowAUnitPriceRowTheNoticeComesFirst) {
    NewRoadBudget();
    sheet.SetText(1, AdjustState, "DJ");
    project::frmxmjm& d = OpenPicker();
    d.TreeView1.UserDblClickNode(&NodeOf(d.TreeView1, "1010100"));
    ui.ExpectExactMessage("选定行项目设置为单价乘数量，\r\n \r\n添加比它小的下一级将不参加计算。");
    d.Command1.UserClicked();
    // Stops the test unless exactly one message came, since the next lines read the first one.
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].title, "信息提示");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(sheet.Text(2, RowName), "临时道路");
}

TEST_F(SectionPicker, BelowAReservedRowNothingGoesInAndThePickerStaysOpen) {
    NewRoadBudget();
    const int last = sheet.Rows() - 1;
    // Makes sure that the last row really is the reserved one with RowId 32 before the test relies
    // on it.
    ASSERT_EQ(sheet.Text(last, RowId), "32");
    sheet.SetRow(last);
    project::frmxmjm& d = OpenPicker();
    d.TreeView1.UserDblClickNode(&NodeOf(d.TreeView1, "1010000"));
    ui.ExpectExactMessage("本行下不能添加项目，请选定其他行后再试试。");
    d.Command1.UserClicked();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].title, "信息提示");
    // Unlike a successful insertion, the refusal keeps the form and its list, so the user can
    // select another row and confirm again.
    EXPECT_TRUE(d.Loaded());
    EXPECT_EQ(sheet.Rows(), last + 1);
    // The refusal comes before any change, so the project must not count as modified.
    EXPECT_EQ(state.identity.ProjectModified, 0);
    EXPECT_EQ(d.List2.ListCount(), 1);
}

TEST_F(SectionPicker, EscAndCancelCloseWithoutChange) {
    NewRoadBudget();
    const int rows = sheet.Rows();
    // An entry is chosen before each closing, so there is something that could wrongly be
    // inserted.
    for (bool esc : {true, false}) {
        project::frmxmjm& d = OpenPicker();
        d.TreeView1.UserDblClickNode(&NodeOf(d.TreeView1, "1010000"));
        if (esc) {
            int key = ui::key::Escape;
            // Esc goes to the list here and not to the form, so the list has to pass the closing
            // on.
            d.List2.UserKeyPress(key);
        } else {
            d.Command2.UserClicked();
        }
        EXPECT_FALSE(d.Loaded()) << esc;
    }
    EXPECT_EQ(sheet.Rows(), rows);
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

// Saves a bridge project and reads it back, to show that works type and length survive the file
// and still steer the picker: the first selects the second list, the second becomes the quantity
// of a heading in 桥长米.
TEST_F(SectionPicker, WorksAndLengthReachThePickerThroughTheProjectFile) {
    NewProject(Estimate);
    state.properties.WorksType = "独立桥梁工程";
    state.properties.RouteLength = 120;
    const std::filesystem::path saved = folder.Path() / "bridge.ggy";
    state.identity.ProjectFilePath = base::NativePath(saved);
    core::Subbcwjsj(app, saved);
    // Wipes the properties in memory, so the values seen after opening can only have come from the
    // file.
    state.properties = core::ProjectProperties{};
    ASSERT_EQ(qftest::OpenProjectFile(app, saved), core::ReadOutcome::Completed);
    sheet.SetRow(1);
    project::frmxmjm& d = OpenPicker();
    EXPECT_EQ(d.Combo1.Text(), "2) 概预算     独立桥梁工程");
    d.TreeView1.UserDblClickNode(&NodeOf(d.TreeView1, "1010000"));
    d.Command1.UserClicked();
    EXPECT_EQ(sheet.Text(2, RowName), "临时工程");
    EXPECT_EQ(sheet.Text(2, RowUnit), "桥长米");
    EXPECT_EQ(sheet.Text(2, Quantity), "120");
}

TEST_F(SectionPicker, LayoutFollowsTheWindowSize) {
    NewRoadBudget();
    project::frmxmjm& d = OpenPicker();
    // The expected positions hold for this size, and the form is laid out by the explicit
    // Form_Resize call that follows.
    d.Move(0, 0, 10000, 7000);
    d.Form_Resize();
    EXPECT_EQ(d.Frame5.Width(), 5300);
    // The tree keeps 200 less than its frame in width and 360 less in height, 5110 against 4750.
    EXPECT_EQ(d.TreeView1.Width(), 5100);
    EXPECT_EQ(d.Frame2.Height(), 5110);
    EXPECT_EQ(d.TreeView1.Height(), 4750);
    // The right frame starts 200 behind the left one, 5300+200, and ends at 5500+4290 = 9790,
    // inside the width of 10000.
    EXPECT_EQ(d.Frame1.Left(), 5500);
    EXPECT_EQ(d.Frame1.Width(), 4290);
    EXPECT_EQ(d.List2.Height(), 5640);
    EXPECT_EQ(d.Command1.Left(), 7865);
    EXPECT_EQ(d.Command2.Left(), 8825);
    EXPECT_EQ(d.Command4.Top(), 6155);
    EXPECT_EQ(d.Text1.Top(), 6260);
    EXPECT_EQ(d.Command3.Left(), 5500);
    // Placed relative to Command3: 855 further right with an overlap of 15, which makes 6340.
    EXPECT_EQ(d.Command4.Left(), 5500 + 855 - 15);
}

}  // namespace
