// The item adder's module tab and its resource tab: a module or group listed sorted with its ticks,
// 添加定额 with its refusals, fee class and rates, the right button on a group's line; the resource
// categories and the resource rows of the norm 9020008; and a norm and a resource row costed by the
// whole-project calculation from their records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adder_fixture.h"
#include "calc/project_calculation.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/norm_tables_load.h"
#include "project/detail_rows.h"

namespace {

using namespace core;
using projecttest::Lines;

// Works on two files written for each test: 土方.txt is a module, whose lines are added together,
// and 常用.dfz is a group, from which single lines are picked. Selecting a node fills the grid, and
// the ticks in column 5 decide which lines go to the sheet.
class ModuleTab : public projecttest::AdderApp {
protected:
    void SetUp() override {
        AdderApp::SetUp();
        NewProject(Budget);
        // Empties the folder first, so the tree offers just the two files written below.
        for (const auto& entry : std::filesystem::directory_iterator(ModuleFolder())) std::filesystem::remove(entry);
        // Deliberately out of order and uneven: blanks around the fields, a number written
        // 1001001.0 and one that is no number at all, to test both the sorting and the clean-up.
        base::WriteTextLines(ModuleFolder() / base::PathFromUtf8("土方.txt"),
                             {"1001002,人工挖运普通土 每增运10m,1000,m3,预算", " 1001001.0 , 人工挖运 ,0.5,m3,预算",
                              "无号,无号定额,1,m3,补充"});
        base::WriteTextLines(ModuleFolder() / base::PathFromUtf8("常用.dfz"),
                             {"2001001,碎石垫层 压实厚度20cm,1000,m2,预算", "1001001,人工挖运普通土 第一个20m,1000,m3,预算"});
        // Rates of fee class 1, in the order in which they reach the sheet: other direct, site,
        // indirect.
        state.rates.CompositeRates(1, 1) = 2.5;
        state.rates.CompositeRates(1, 2) = 5;
        state.rates.CompositeRates(1, 3) = 0.25;
    }
    ui::TreeNode& Module(project::frmxmtj& d) { return NodeNamed(d.TreeView1, "土方.txt"); }
    ui::TreeNode& Group(project::frmxmtj& d) { return NodeNamed(d.TreeView1, "常用.dfz"); }
    static Lines Column(const ui::Grid& grid, int col) {
        Lines cells;
        // Row 0 of the grid is its heading, so the listing starts at 1.
        for (int r = 1; r < grid.Rows(); ++r) cells.push_back(grid.Text(r, col));
        return cells;
    }
    static std::vector<bool> Ticks(const ui::Grid& grid) {
        std::vector<bool> ticks;
        for (int r = 1; r < grid.Rows(); ++r) ticks.push_back(grid.CellChecked(r, 5) == ui::CellCheck::Checked);
        return ticks;
    }
    static void Enter(ui::TreeView& tree) {
        int enter = ui::key::Return;
        tree.UserKeyPress(enter);
    }
};

// The difference between the two kinds of file starts with the ticks: a module comes fully ticked,
// a group without a tick. Both are sorted by number.
TEST_F(ModuleTab, AModuleListsSortedAndTickedAGroupUnticked) {
    project::frmxmtj& d = Open();
    ui::Grid& grid = d.VSFlexGrid1;
    d.TreeView1.UserClickNode(&Module(d));
    // 无号 is read as 0 and therefore sorts first, and 1001001.0 becomes 1001001. The name in the
    // next check keeps its blanks, which are trimmed only on the way to the sheet.
    EXPECT_EQ(Column(grid, 0), (Lines{"0", "1001001", "1001002"}));
    EXPECT_EQ(Column(grid, 1), (Lines{"无号定额", " 人工挖运 ", "人工挖运普通土 每增运10m"}));
    EXPECT_EQ(Column(grid, 4), (Lines{"补充", "预算", "预算"}));
    EXPECT_EQ(Ticks(grid), (std::vector<bool>{true, true, true}));
    // A click on a line shows its quantity, unit and book.
    grid.UserClickCell(2, 1);
    // The file says 0.5, but the caption drops the leading zero.
    EXPECT_EQ(d.Label2.Caption(), ".5m3  预算");

    d.TreeView1.UserClickNode(&Group(d));
    EXPECT_EQ(Column(grid, 0), (Lines{"1001001", "2001001"}));
    EXPECT_EQ(Ticks(grid), (std::vector<bool>{false, false}));
    // The estimator ticks a line by hand; other cells stay as they are.
    grid.UserToggleCheck(1, 5);
    EXPECT_EQ(Ticks(grid), (std::vector<bool>{true, false}));
    grid.Select(1, 1);
    // Only the tick column can be changed by the user; editing starts nowhere else, so numbers and
    // names stay as the file gives them.
    EXPECT_FALSE(grid.UserStartEdit("x"));

    d.TreeView1.UserClickNode(&d.TreeView1.Node("demk"));
    // A node that stands for no file leaves the heading row alone, while the failed reading below
    // leaves an additional empty line.
    EXPECT_EQ(grid.Rows(), 1);

    // A file gone since the window was loaded: the message, one empty line left.
    std::filesystem::remove(ModuleFolder() / base::PathFromUtf8("土方.txt"));
    ui.ExpectExactMessage(std::string(project::kModuleChoiceFailed));
    d.TreeView1.UserClickNode(&Module(d));
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Text(1, 0), "");
}

// Adds the same module several times, below a heading and then below its own rows, with a
// different fee class each time. Every accepted run adds three rows, so the row count shows at
// once whether a run was refused.
TEST_F(ModuleTab, EnterAddsTheModuleBelowTheHeadingWithTheClassAndItsRates) {
    project::frmxmtj& d = Open();
    // Unit and quantity are chosen so that the quantity link would have something to hand down,
    // 2500 kg; the norms of a module must not take it.
    const int heading = AddRowBelow(1, {{Level1No, "一"}, {RowName, "路基"}, {RowUnit, "kg"}, {Quantity, "2500"}});
    SetQuantityLink(true);
    const int rows = sheet.Rows();
    d.TreeView1.UserClickNode(&Module(d));
    // The rates checked below belong to class 1, so the test depends on this preset choice.
    ASSERT_EQ(d.Combo1.Text(), "1  人工土方");
    Enter(d.TreeView1);
    ASSERT_EQ(sheet.Rows(), rows + 3);
    // Row of the first added norm. The one compared in full is n + 1, the line with the uneven
    // fields.
    const int n = heading + 1;
    // Starts as empty text for every column, so the comparison also fails if the adding fills a
    // cell that is not named here.
    Lines want(SheetColumnCount);
    want[NormNo] = "1001001";
    // The file's blanks are trimmed and two blanks are put in front as the indent of a norm below
    // its heading.
    want[RowName] = "  人工挖运";
    want[RowUnit] = "m3";
    want[NormUnitSize] = "0.5";
    want[NormLibrary] = "预算";
    want[FeeClassText] = "1  人工土方";
    want[OtherDirectRate] = "2.5";
    want[SiteRate] = "5";
    // Written without the leading zero, whereas the unit size above keeps the file's 0.5.
    want[IndirectRate] = ".25";
    want[SerialNo] = std::to_string(n + 1);
    // Copied from the sheet, so the value of the id is left open; only the other columns are
    // compared with fixed texts.
    want[RowId] = sheet.Text(n + 1, RowId);
    // The quantity stays empty whatever the link says.
    EXPECT_EQ(RowCells(n + 1), want);
    EXPECT_EQ(sheet.Text(n, NormNo), "0");
    EXPECT_EQ(sheet.Text(n + 2, NormNo), "1001002");
    EXPECT_EQ(sheet.Row(), n + 2);
    EXPECT_EQ(sheet.CellForeColor(n + 1, RowName), static_cast<ui::Colour>(state.display.Level4Color));
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_EQ(state.totals.ResourcesCollected, 0);

    // An empty class box empties the class and the rates; the module can be added again.
    d.Combo1.UserTyped(" ");
    // The right button on the tree adds the module just as Enter does. The selection stands on the
    // last norm, so the new rows are n + 3 to n + 5.
    d.TreeView1.UserMouseDown(ui::RightButton, 0, 0, 0);
    EXPECT_EQ(sheet.Rows(), rows + 6);
    for (int col : {int(FeeClassText), int(OtherDirectRate), int(SiteRate), int(IndirectRate)}) {
        SCOPED_TRACE(col);
        EXPECT_EQ(sheet.Text(n + 4, col), "");
    }
    // Class 0 writes its own rates; class 16 is refused before anything is added.
    d.Combo1.UserTyped("0  不计综合费率");
    d.Command1.UserClicked();
    // Third run, first row. Class 0 differs from the empty class: the rate is written as 0 and not
    // left blank.
    EXPECT_EQ(sheet.Text(n + 6, FeeClassText), "0  不计综合费率");
    EXPECT_EQ(sheet.Text(n + 6, OtherDirectRate), "0");
    // Cleared so that the refusal of class 16 can be seen to leave the flag alone.
    state.identity.ProjectModified = 0;
    d.Combo1.UserTyped("16 自定义");
    ui.ExpectExactMessage(std::string(project::kWrongFeeClass));
    d.Command1.UserClicked();
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
    // Three accepted runs of three rows each; the refused one has added nothing.
    EXPECT_EQ(sheet.Rows(), rows + 9);
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

// Walks the current row downwards through a module and several group additions, so each expected
// row number builds on the step before it.
TEST_F(ModuleTab, AnEmptyCurrentRowTakesTheFirstNormAndAGroupAddsOneLineByTheRightButton) {
    project::frmxmtj& d = Open();
    const int empty = AddRowBelow(1, {});
    const int rows = sheet.Rows();
    d.TreeView1.UserClickNode(&Module(d));
    d.Command1.UserClicked();
    ASSERT_EQ(sheet.Rows(), rows + 3);
    EXPECT_EQ(sheet.Text(empty, NormNo), "0");
    EXPECT_EQ(sheet.Text(empty + 1, NormNo), "1001001");
    EXPECT_EQ(sheet.Text(empty + 2, NormNo), "1001002");
    // The module used the empty row for its first norm, and an empty row still stands below the
    // last one: three rows more in total, not two.
    EXPECT_EQ(sheet.Text(empty + 3, RowName), "");
    EXPECT_EQ(sheet.Row(), empty + 2);

    // A group: Enter adds nothing; the right button on a line adds that line, ticked before or not,
    // with every line ticked before, and leaves it unticked.
    d.TreeView1.UserClickNode(&Group(d));
    state.identity.ProjectModified = 0;
    Enter(d.TreeView1);
    EXPECT_EQ(sheet.Rows(), rows + 3);
    // Enter on a group returns before the modified flag is touched, unlike the button with nothing
    // ticked further down.
    EXPECT_EQ(state.identity.ProjectModified, 0);
    ui::Grid& grid = d.VSFlexGrid1;
    grid.UserClickCell(2, 1);
    grid.UserMouseDown(ui::RightButton, 0, 0, 0, 1, 1);
    ASSERT_EQ(sheet.Rows(), rows + 4);
    EXPECT_EQ(sheet.Text(empty + 3, NormNo), "2001001");
    EXPECT_EQ(Column(grid, 0), (Lines{"1001001", "2001001"}));
    EXPECT_EQ(Ticks(grid), (std::vector<bool>{false, false}));
    grid.UserToggleCheck(1, 5);
    grid.UserMouseDown(ui::RightButton, 0, 0, 0, 1, 1);
    EXPECT_EQ(sheet.Rows(), rows + 6);
    EXPECT_EQ(sheet.Text(empty + 4, NormNo), "1001001");
    EXPECT_EQ(sheet.Text(empty + 5, NormNo), "2001001");
    EXPECT_EQ(Ticks(grid), (std::vector<bool>{true, false}));

    // Nothing ticked: nothing added, yet the project counts as changed.
    grid.UserToggleCheck(1, 5);
    state.identity.ProjectModified = 0;
    d.Command1.UserClicked();
    EXPECT_EQ(sheet.Rows(), rows + 6);
    EXPECT_EQ(state.identity.ProjectModified, 1);

    // The tree form and a reserved row refuse; RowId 1 takes norms below it.
    w.TreeView4.SetVisible(true);
    ui.ExpectExactMessage(std::string(project::kAddInTreeForm));
    // Refused because the tree form is visible; it is hidden again right after, so the next
    // refusal can come from the reserved row alone.
    grid.UserMouseDown(ui::RightButton, 0, 0, 0, 1, 1);
    w.TreeView4.SetVisible(false);
    sheet.SetRow(RowOfId(9));
    grid.UserMouseDown(ui::RightButton, 0, 0, 0, 1, 1);
    EXPECT_EQ(sheet.Rows(), rows + 6);
    sheet.SetRow(RowOfId(1));
    grid.UserMouseDown(ui::RightButton, 0, 0, 0, 1, 1);
    EXPECT_EQ(sheet.Rows(), rows + 7);
    // The row with RowId 1 is a heading under which norms are allowed, and the norm goes directly
    // below it.
    EXPECT_EQ(sheet.Text(RowOfId(1) + 1, NormNo), "2001001");
}

// The same last row with RowId 12 is tried in both kinds. In a bill of quantities it is a summary
// row that refuses norms; in the free table of kind 88 the id has no such meaning, and all three
// lines go in.
TEST_F(ModuleTab, AFreeTableTakesModulesAnywhereABillNotBelowItsSummaryRows) {
    for (std::int16_t kind : {std::int16_t(88), std::int16_t(BillOfQuantities)}) {
        SCOPED_TRACE(kind);
        NewProject(kind);
        project::frmxmtj& d = Open();
        d.TreeView1.UserClickNode(&Module(d));
        sheet.SetText(sheet.Rows() - 1, RowId, "12");
        sheet.SetRow(sheet.Rows() - 1);
        const int rows = sheet.Rows();
        d.Command1.UserClicked();
        EXPECT_EQ(sheet.Rows(), kind == 88 ? rows + 3 : rows);
    }
}

class ResourceTab : public projecttest::AdderApp {
protected:
    void SetUp() override {
        AdderApp::SetUp();
        // The resource tab lists from the catalogue in the state, so it has to be loaded before a
        // test opens the window or overwrites single resources.
        core::Drglj(state, app.ProgramFolder(), ui);  // as the main window's load does
        NewProject(Budget);
    }
    void Pick(project::frmxmtj& d, const std::string& category) {
        d.TreeView4.UserClickNode(&NodeNamed(d.TreeView4, category));
    }
    // Gives -1 for a code that the current category does not list, so it is only useful after the
    // right category was picked.
    int RowOfCode(const ui::Grid& grid, int code) const {
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.Text(r, 0) == std::to_string(code)) return r;
        return -1;
    }
};

// The expected codes are computed from the catalogue itself, so the test checks the range and
// order of a category without fixing the names in the program's data.
TEST_F(ResourceTab, CategoriesListTheirDefinedCodesInOrder) {
    project::frmxmtj& d = Open();
    // Code 15 is the lower end of 钢材 and gets a name, so the first code of the range must appear.
    state.catalogue.ResourceName(15) = "钢丝";
    state.catalogue.ResourceUnit(15) = "kg";
    state.catalogue.BasePrice(15) = 0.5;
    // 999 lies just above 其他机械, which ends at 998; with a name it would show up if the range went
    // one too far.
    state.catalogue.ResourceName(999) = "定额基价";
    struct Case {
        const char* category;
        int first, last;
    };
    for (const Case& c : {Case{"人工", 1, 9}, Case{"钢材", 15, 169}, Case{"其他机械", 975, 998}, Case{"燃油", 258, 270}}) {
        SCOPED_TRACE(c.category);
        Pick(d, c.category);
        const ui::Grid& grid = d.VSFlexGrid3;
        std::vector<int> want;
        // A code whose name is blank counts as undefined and is left out of the list.
        for (int code = c.first; code <= c.last; ++code)
            if (!base::text::Trim(state.catalogue.ResourceName(code)).empty()) want.push_back(code);
        // Guards the use of the first element below and keeps the case from passing with two empty
        // lists.
        ASSERT_FALSE(want.empty());
        std::vector<int> got;
        for (int r = 1; r < grid.Rows(); ++r) got.push_back(std::stoi(grid.Text(r, 0)));
        EXPECT_EQ(got, want);
        EXPECT_EQ(grid.Text(1, 1), state.catalogue.ResourceName(want.front()));
    }
    Pick(d, "钢材");
    EXPECT_EQ(d.VSFlexGrid3.Text(RowOfCode(d.VSFlexGrid3, 15), 3), "0.5");

    // The group nodes list nothing, and their empty row adds nothing.
    const int rows = sheet.Rows();
    for (const char* node : {"材料", "机械台班", "其他"}) {
        SCOPED_TRACE(node);
        Pick(d, node);
        // Heading plus one empty line. The double click on that line must be ignored, or it would
        // add a resource without a code.
        EXPECT_EQ(d.VSFlexGrid3.Rows(), 2);
        d.VSFlexGrid3.UserDblClickCell(1, 1);
        EXPECT_EQ(sheet.Rows(), rows);
    }
}

// A single resource is entered as norm 9020008 with its placeholder 390 set to quantity 0 and the
// chosen resource set to 1, as the adjustment note says. The row carries its own record, which
// needs no lookup of the norm later.
TEST_F(ResourceTab, AResourceRowCarriesItsOwnRecordsAndTheWholeYuanPrice) {
    project::frmxmtj& d = Open();
    state.catalogue.ResourceName(102) = " 螺纹钢筋 ";
    state.catalogue.ResourceUnit(102) = "t";
    const int item = AddRowBelow(1, {{Level2No, "1"}, {RowName, "钢筋"}, {RowUnit, "kg"}, {Quantity, "2500"}});
    // With the link on, the item's 2500 kg become 2.5 for the resource in t.
    SetQuantityLink(true);
    struct Case {
        double price;
        const char* p;
    };
    int n = item;
    // The price in the record is rounded to whole yuan with halves going up: 2.5 gives 3, 2.4
    // gives 2 and 0.3 gives 0.
    for (const Case& c : {Case{3500.25, "3500"}, Case{2.5, "3"}, Case{2.4, "2"}, Case{0.3, "0"}}) {
        SCOPED_TRACE(c.price);
        state.catalogue.BasePrice(102) = c.price;
        // Picks the category anew for each price, so the grid is filled again from the changed
        // catalogue.
        Pick(d, "钢材");
        d.VSFlexGrid3.UserDblClickCell(RowOfCode(d.VSFlexGrid3, 102), 1);
        // Each new row goes below the previous one and becomes the current row, so the expected
        // row moves along.
        ++n;
        ASSERT_EQ(sheet.Row(), n);
        // Pairs of code and value: the resource at 1, the placeholder at 0, the price under 999,
        // then -1 as the end.
        EXPECT_EQ(sheet.Text(n, NormDataRecord), std::string("102,1,390,0,999,") + c.p + ",-1");
    }
    // Checks the first of the four rows in full, the one with price 3500; columns not named here
    // must be empty.
    Lines want(SheetColumnCount);
    want[RowName] = "  螺纹钢筋";
    want[NormNo] = "9020008";
    want[RowUnit] = "t";
    want[Quantity] = "2.5";
    want[NormUnitSize] = "1";
    want[NormLibrary] = "补充";
    want[AdjustState] = "2";
    want[AdjustNote] = "量[390:1.000→0.000 102:0→1.000]";
    want[SubstitutionRecord] = "0,0,0, 0, 0,0,0,9913,, 0,, 0, 0, 0, 0, 0,0,19994,390,0,102,1";
    want[NormDataRecord] = "102,1,390,0,999,3500,-1";
    want[SerialNo] = std::to_string(item + 1);
    want[RowId] = sheet.Text(item + 1, RowId);
    EXPECT_EQ(RowCells(item + 1), want);
    EXPECT_EQ(state.identity.ProjectModified, 1);

    // The tree form and a reserved row refuse.
    w.TreeView4.SetVisible(true);
    ui.ExpectExactMessage(std::string(project::kAddInTreeForm));
    d.VSFlexGrid3.UserDblClickCell(1, 1);
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    w.TreeView4.SetVisible(false);
    // RowId 30 is a reserved row, so the double click must leave the row count unchanged.
    sheet.SetRow(RowOfId(30));
    const int rows = sheet.Rows();
    d.VSFlexGrid3.UserDblClickCell(1, 1);
    EXPECT_EQ(sheet.Rows(), rows);
}

// Compares the two ways a row gets its record: a norm is added without one and receives it from
// the calculation, while a resource row brings its own, which the calculation has to leave alone.
TEST_F(ResourceTab, TheCalculationCopiesTheNormsRecordAndCostsBothRowsFromTheirRecords) {
    project::frmxmtj& d = Open();
    auto& rates = state.rates;
    // All surcharges are set to 0, so the construction cost is just quantity times price and can
    // be checked by hand.
    rates.EquipmentRate = 0;
    rates.PlannedProfitRate = 0;
    rates.CompositeTaxRate = 0;
    rates.OtherWorksRate = 0;
    state.prices.BudgetPrice(1) = 50;
    state.prices.BudgetPrice(268) = 0.6;
    // The placeholder has a price on purpose: if its quantity were not 0, the cost of the water
    // row would come out above 6.
    state.prices.BudgetPrice(390) = 1;
    state.options.InstallDecimals = 8;
    const int item = AddRowBelow(1, {{Level1No, "一"}, {RowName, "路基"}});
    d.List2.Clear();
    // The norm is put into the list by hand, so the test does not depend on finding it through the
    // tree of books.
    d.List2.AddItem("1001001,人工挖运普通土 第一个20m,1000,m3");
    d.List2.UserDblClickItem(0);
    sheet.SetText(item + 1, Quantity, "2000");
    d.TreeView4.UserClickNode(&NodeNamed(d.TreeView4, "燃油"));
    d.VSFlexGrid3.UserDblClickCell(RowOfCode(d.VSFlexGrid3, 268), 1);
    sheet.SetText(item + 2, Quantity, "10");
    // Shows that the record checked after the calculation was written by it and not already when
    // the norm was added.
    ASSERT_EQ(sheet.Text(item + 1, NormDataRecord), "");

    calc::Gcxmjs(app);
    EXPECT_TRUE(ui.Messages().empty());
    // Only the start is compared: norm, labour at 181.1 and the price under 999. The rest of the
    // text is printed if the check fails.
    EXPECT_EQ(sheet.Text(item + 1, NormDataRecord).rfind("1001001,1,181.1,999,8910", 0), 0u)
        << sheet.Text(item + 1, NormDataRecord);
    // 181.1 工日 per 1000 m3, 2000 m3 at 50; 10 m3 of water at 0.6, the placeholder at quantity 0.
    EXPECT_EQ(sheet.Text(item + 1, ConstructionCost), "18110");
    EXPECT_EQ(sheet.Text(item + 2, ConstructionCost), "6");
    EXPECT_EQ(sheet.Text(item + 2, NormDataRecord), "268,1,390,0,999,1,-1");
}

}  // namespace
