// The item adder's norm browser and its norm rows: the book, chapter and section lists of 添细目 over
// the edges of the catalogues, the search, the other library of 定额库 with its data lines, and the
// norm rows the list and the library grid put below the current row (refusals, the quantity of the
// item above, RowIds, the normalised record of an outside norm).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adder_fixture.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "project/detail_rows.h"
#include "sheet/undo_ring.h"
#include "ui/menu.h"

namespace {

using namespace core;
using projecttest::Lines;

class NormBrowser : public projecttest::AdderApp {
protected:
    void SetUp() override {
        AdderApp::SetUp();
        NewProject(Budget);
    }
    // Chooses an entry of a box as the user does (its Click).
    static void Choose(ui::ComboBox& box, const std::string& entry) {
        const int i = box.FindItem(entry);
        ASSERT_GE(i, 0) << entry;
        box.UserSelected(i);
    }
    static void ChooseLine(ui::ListBox& list, int index) { list.UserClickItem(index); }
};

TEST_F(NormBrowser, BooksChaptersAndSectionsListTheCatalogueLinesAsRead) {
    base::WriteTextLines(Data("bchde", "bcdemc.dpp"), {"1001001,草皮,1000,m2", "3000000,补充隧道", "3000001,隧道甲,10,m",
                                                       "3001000,补充节", "3999999,隧道乙,10,m", "4000000,补充桥涵",
                                                       "4000001,桥涵甲,10,m", "2500001,路面乙,10,m"});
    project::frmxmtj& d = Open();
    EXPECT_EQ(Items(d.List1), (Lines{"1001000,人工挖运土方", "1002000,机械挖运土方", "1003000,填方路基", "1004000,路基排水"}));
    EXPECT_EQ(Items(d.List2), (Lines{"1001001,人工挖运普通土 第一个20m,1000,m3", "1001002,人工挖运普通土 每增运10m,1000,m3"}));
    EXPECT_EQ(d.List1.ListIndex(), -1);
    EXPECT_EQ(d.List2.ListIndex(), -1);

    // A section of the chapter; a chapter of the budget book.
    ChooseLine(d.List1, 1);
    EXPECT_EQ(d.List2.ListCount(), 4);
    EXPECT_EQ(d.List2.List(3), "1002011,8t以内自卸汽车运土 每增运0.5km,1000,m3");
    Choose(d.Combo4, "第二章  路面工程");
    EXPECT_EQ(d.List1.List(0), "2001000,路面垫层");
    EXPECT_EQ(Items(d.List2), (Lines{"2001001,碎石垫层 压实厚度20cm,1000,m2", "2001002,碎石垫层 每增减1cm,1000,m2"}));

    // 综合指标: the road classes are chapters by position.
    Choose(d.Combo3, "综合指标");
    EXPECT_EQ(d.Combo4.ListCount(), 6);
    EXPECT_EQ(d.Combo4.Text(), "高速公路");
    EXPECT_EQ(Items(d.List1), (Lines{"1001000,平原微丘区", "1002000,山岭重丘区"}));
    Choose(d.Combo4, "一般二级公路");
    EXPECT_EQ(Items(d.List1), (Lines{"4001000,平原微丘区"}));
    EXPECT_EQ(Items(d.List2), (Lines{"4001001,平原微丘区 路基路面工程,1,公路公里"}));
    // A chapter text that is no entry lists nothing, and a section click then lists nothing either.
    d.Combo4.UserTyped("五级公路");
    d.Combo4_Click();
    EXPECT_TRUE(d.List1.ListCount() == 0 && d.List2.ListCount() == 0)
        << "List1 " << d.List1.ListCount() << ", List2 " << d.List2.ListCount();

    // 补充定额: the whole catalogue at once, then a chapter strictly between its bounds.
    Choose(d.Combo3, "补充定额");
    EXPECT_EQ(d.Combo4.Text(), "第一章  路基工程");
    EXPECT_EQ(d.List1.ListCount(), 0);
    EXPECT_EQ(d.List2.ListCount(), 8);
    Choose(d.Combo4, "第三章  隧道工程");
    EXPECT_EQ(d.List1.ListCount(), 0);
    EXPECT_EQ(Items(d.List2), (Lines{"3000001,隧道甲,10,m", "3999999,隧道乙,10,m"}));

    // 各省补充定额: the provinces, then the nine chapters, then a province's block of a chapter.
    Choose(d.Combo3, "各省补充定额");
    EXPECT_EQ(Items(d.Combo4), (Lines{"广东省", "河北省"}));
    EXPECT_EQ(d.Combo4.ListIndex(), -1);
    EXPECT_TRUE(d.List1.ListCount() == 0 && d.List2.ListCount() == 0)
        << "List1 " << d.List1.ListCount() << ", List2 " << d.List2.ListCount();
    Choose(d.Combo4, "广东省");
    EXPECT_EQ(d.List1.ListCount(), 9);
    EXPECT_EQ(d.List1.List(8), "第九章  材料运输");
    EXPECT_EQ(d.List2.ListCount(), 0);
    struct Case {
        const char* province;
        int chapter;
        Lines want;
    };
    for (const Case& c : {Case{"广东省", 0, {"1001001,软土地基 塑料排水板,1000,m", "1001002,软土地基 河砂垫层,1000,m3"}},
                          // The block ends at the next province's name line, below the bound.
                          Case{"广东省", 3, {"4001001,沿海桥梁混凝土防腐涂装,100,m2"}},
                          Case{"河北省", 1, {"2002001,路面融雪防滑处理,1000,m2"}},
                          Case{"河北省", 8, {}}}) {
        SCOPED_TRACE(std::string(c.province) + " " + std::to_string(c.chapter));
        Choose(d.Combo4, c.province);
        ChooseLine(d.List1, c.chapter);
        EXPECT_EQ(Items(d.List2), c.want);
    }

    // With 补充定额 a section click leaves the list as it is.
    Choose(d.Combo3, "补充定额");
    d.List1.AddItem("1001000,补充路基工程");
    ChooseLine(d.List1, 0);
    EXPECT_EQ(d.List2.ListCount(), 8);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(NormBrowser, AFirstSectionWithoutNormsAndAMissingCatalogue) {
    base::WriteTextLines(Data("dhsjz", "debhmc.dpp"),
                         {"1000000,路基工程", "1001000,空节", "1002000,有节", "1002001,有节定额,1000,m3", "2000000,路面工程"});
    project::frmxmtj& d = Open();
    EXPECT_EQ(Items(d.List1), (Lines{"1001000,空节", "1002000,有节"}));
    EXPECT_EQ(d.List2.ListCount(), 0);

    std::filesystem::remove(Data("gsdesj", "gsdemc.dpp"));
    ui.ExpectExactMessage(std::string(project::kBookChoiceFailed));
    Choose(d.Combo3, "概算定额");
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    EXPECT_EQ(d.Combo4.ListCount(), 7);
    ui.ExpectExactMessage(std::string(project::kChapterChoiceFailed));
    Choose(d.Combo4, "第五章  桥梁工程");
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    ui.ExpectExactMessage(std::string(project::kSectionChoiceFailed));
    d.List1.AddItem("5001000,桥");
    ChooseLine(d.List1, 0);
    EXPECT_EQ(ui.Messages().size(), 3u);
}

TEST_F(NormBrowser, TheSearchCoversTheWholeBookAndSaysWhenNothingIsFound) {
    project::frmxmtj& d = Open();
    ui::StatusPanel& panel = w.StatusBar1.Panel("xinxi");
    struct Case {
        const char* typed;
        Lines want;
        const char* status;
    };
    for (const Case& c :
         {Case{"  路基 ", {"1003001,填方路基 机械碾压土方,1000,m3", "7001001,汽车便道 路基宽7m,1,km"}, ""},
          Case{"1001",
               {"1001001,人工挖运普通土 第一个20m,1000,m3", "1001002,人工挖运普通土 每增运10m,1000,m3",
                "2001001,碎石垫层 压实厚度20cm,1000,m2", "3001001,机械凿岩开挖 Ⅲ级围岩,100,m3",
                "4001001,人工挖基坑土方 干处,1000,m3", "5001001,M7.5浆砌片石护坡,10,m3",
                "6001001,现浇混凝土防撞护栏 C30,10,m3", "7001001,汽车便道 路基宽7m,1,km", "8001001,人工开采片石,100,m3",
                "9001001,人工挑抬运输 第一个20m,100,t"},
               ""},
          Case{"c30", {}, "在本文件中找不到 c30"},  // the letter case counts
          Case{"C30", {"6001001,现浇混凝土防撞护栏 C30,10,m3", "6001002,预制混凝土防撞护栏 C30,10,m3"}, ""}}) {
        SCOPED_TRACE(c.typed);
        d.Text3.SetText(c.typed);
        d.Command4.UserClicked();
        EXPECT_EQ(Items(d.List2), c.want);
        EXPECT_EQ(panel.Text(), c.status);
    }
    // An empty box does nothing, not even the status text; the lines of List1 stay.
    panel.SetText("上次");
    d.Text3.SetText("   ");
    d.Command4.UserClicked();
    EXPECT_EQ(panel.Text(), "上次");
    EXPECT_EQ(d.List2.ListCount(), 2);
    EXPECT_EQ(d.List1.ListCount(), 4);

    // The provincial book: every province, the name lines skipped; a missing catalogue warns.
    d.Combo3.SetText("各省补充定额");
    d.Text3.SetText("路");
    d.Command4.UserClicked();
    EXPECT_EQ(Items(d.List2), (Lines{"1002001,冻土路基换填,1000,m3", "2002001,路面融雪防滑处理,1000,m2"}));
    const std::filesystem::path missing = Data("gsdesj", "gsdemc.dpp");
    std::filesystem::remove(missing);
    d.Combo3.SetText("概算定额");
    ui.ExpectExactMessage("文件：" + base::NativePath(missing) + "  不存在，请重新安装本软件。");
    d.Command4.UserClicked();
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_EQ(d.List2.ListCount(), 0);
    EXPECT_EQ(panel.Text(), "在本文件中找不到 路");
}

class OtherLibrary : public NormBrowser {
protected:
    std::filesystem::path catalogue = folder.Path() / "yhdemc.dpp";
    std::filesystem::path data = folder.Path() / "yhdesj.dpp";

    void Load(project::frmxmtj& d, const Lines& names, const Lines& records) {
        base::WriteTextLines(catalogue, names);
        base::WriteTextLines(data, records);
        ui.QueueOpenFile(catalogue);
        d.Command2.UserClicked();
        ui.QueueOpenFile(data);
        d.Command3.UserClicked();
    }
    Lines Column(const ui::Grid& grid, int col) const {
        Lines cells;
        for (int r = 1; r < grid.Rows(); ++r) cells.push_back(grid.Text(r, col));
        return cells;
    }
};

TEST_F(OtherLibrary, TheCatalogueFillsTheGridAndTheDataLinesMatchForwardOnly) {
    project::frmxmtj& d = Open();
    Load(d, {"1000000,养护工程", "1001000,路基养护", "1001001, 清理塌方 ,100, m3", "1001002,修补路肩,,m2", "1001003,挖边沟,10,m"},
         {"1001001,1,2.500,101,0.75,999,123.45,405,1.2,-1", "1001003,1,5,999,250,-1"});
    EXPECT_EQ(d.Text1.Text(), base::NativePath(catalogue));
    EXPECT_EQ(d.Text2.Text(), base::NativePath(data));
    EXPECT_EQ(Column(d.VSFlexGrid2, 0), (Lines{"1001001", "1001002", "1001003", ""}));
    EXPECT_EQ(Column(d.VSFlexGrid2, 1), (Lines{"清理塌方", "修补路肩", "挖边沟", ""}));
    EXPECT_EQ(Column(d.VSFlexGrid2, 2), (Lines{"100", "0", "10", ""}));
    EXPECT_EQ(Column(d.VSFlexGrid2, 3), (Lines{"m3", "m2", "m", ""}));
    EXPECT_EQ(Column(d.VSFlexGrid2, 4),
              (Lines{"1001001,1,2.500,101,0.75,999,123.45,405,1.2,-1", "", "1001003,1,5,999,250,-1", ""}));

    // Out of order: after 1001003 nothing above it is found. A second library keeps nothing of
    // the first, neither data lines nor the rows of a longer catalogue.
    Load(d, {"2001001,甲,1,m", "2001002,乙,1,m"}, {"2001002,1,1,999,1,-1", "2001001,1,2,999,2,-1"});
    EXPECT_EQ(Column(d.VSFlexGrid2, 0), (Lines{"2001001", "2001002", ""}));
    EXPECT_EQ(Column(d.VSFlexGrid2, 4), (Lines{"", "2001002,1,1,999,1,-1", ""}));

    // A cancelled dialog changes nothing; a file that cannot be read is named by the line last read.
    ui.QueueOpenFile(std::nullopt);
    d.Command2.UserClicked();
    EXPECT_EQ(d.VSFlexGrid2.Rows(), 4);
    state.split.SplitText[1] = "上一行";
    ui.QueueOpenFile(folder.Path() / "无此文件.dpp");
    ui.ExpectExactMessage(std::string(project::kOtherLibraryFailed));
    d.Command2.UserClicked();
    EXPECT_EQ(ui.LastMessage()->title, "上一行");
    EXPECT_EQ(ui.FileDialogs()[0].filter, "定额名称(*.dpp)|*.dpp|all files(*.*)|*.*");
    EXPECT_EQ(ui.FileDialogs()[1].filter, "定额数据(*.dpp)|*.dpp|all files(*.*)|*.*");
}

TEST_F(OtherLibrary, ADoubleClickAddsTheNormWithItsNormalisedRecord) {
    project::frmxmtj& d = Open();
    Load(d, {"1001001,清理塌方,100, m3 ", "1001002,修补路肩,10,m2", "1001003,挖边沟,10,m"},
         {"1001001,1,2.500,101,0.75,999,123.45,405,1.2,-1", "1001002,1,1,1001,2,999,5,-1"});
    ui::Grid& grid = d.VSFlexGrid2;
    const int item = AddRowBelow(1, {{Level1No, "一"}, {RowName, "路基"}});
    const int rows = sheet.Rows();

    grid.UserDblClickCell(1, 1);
    ASSERT_EQ(sheet.Rows(), rows + 1);
    EXPECT_EQ(grid.Text(1, 4), "1001001,1,2.5,101,.75,999,123.45");
    const int n = item + 1;
    EXPECT_EQ(sheet.Text(n, RowName), "  清理塌方");
    EXPECT_EQ(sheet.Text(n, NormNo), "1001001");
    EXPECT_EQ(sheet.Text(n, RowUnit), "m3");
    EXPECT_EQ(sheet.Text(n, NormUnitSize), "100");
    EXPECT_EQ(sheet.Text(n, NormLibrary), "补充");
    EXPECT_EQ(sheet.Text(n, NormDataRecord), "1001001,1,2.5,101,.75,999,123.45");
    EXPECT_EQ(sheet.Row(), n);
    // Normalising again gives the same text.
    EXPECT_EQ(project::NormalisedNormRecord(state.split, grid.Text(1, 4)), grid.Text(1, 4));

    // A resource code above 999 before the pair 999; a norm without a data line; a head row.
    ui.ExpectExactMessage(std::string(project::kOutsideResourceCode));
    grid.UserDblClickCell(2, 1);
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    EXPECT_EQ(grid.Text(2, 4), "1001002,1,1,1001,2,999,5,-1");
    ui.ExpectExactMessage(std::string(project::kNormAddFailed));
    grid.UserDblClickCell(3, 1);
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    grid.UserDblClickCell(4, 1);
    EXPECT_EQ(sheet.Rows(), rows + 1);
    EXPECT_EQ(ui.Messages().size(), 2u);
    // A code of exactly 1000000 goes in without its record being read.
    grid.SetText(4, 0, "1000000");
    grid.UserDblClickCell(4, 1);
    EXPECT_EQ(sheet.Rows(), rows + 2);
    EXPECT_EQ(sheet.Text(n + 1, NormNo), "1000000");
}

class NormRows : public NormBrowser {
protected:
    // Picks a line of List2 and double-clicks it.
    void AddFromList(project::frmxmtj& d, const std::string& line) {
        d.List2.Clear();
        d.List2.AddItem(line);
        d.List2.UserDblClickItem(0);
    }
};

TEST_F(NormRows, ANormOfTheListGoesBelowTheCurrentRowWithTheBooksTag) {
    project::frmxmtj& d = Open();
    const int item = AddRowBelow(1, {{Level2No, "1"}, {RowName, "土方"}});
    // Something to undo, which an insertion by position makes wrong.
    sheet.SetRow(item);
    ASSERT_TRUE(sheet::Chrh(app));
    sheet.SetRow(item + 1);
    ASSERT_TRUE(sheet::Shchh(app));
    ASSERT_TRUE(w.Menu("cdchex").Enabled());
    sheet.SetRow(item);
    state.totals.ResourcesCollected = 1;
    const int rows = sheet.Rows();

    d.Combo3.SetText("概算定额");
    AddFromList(d, "1001001,  人工挖运普通土 ,1000.0, m3 ");
    ASSERT_EQ(sheet.Rows(), rows + 1);
    const int n = item + 1;
    Lines want(SheetColumnCount);
    want[RowName] = "  人工挖运普通土";
    want[NormNo] = "1001001";
    want[RowUnit] = " m3 ";
    want[NormUnitSize] = "1000";
    want[NormLibrary] = "概算";
    want[RowId] = "52";
    want[SerialNo] = std::to_string(n);
    EXPECT_EQ(RowCells(n), want);
    EXPECT_EQ(sheet.Text(n + 1, SerialNo), std::to_string(n + 1));
    EXPECT_EQ(sheet.Row(), n);
    EXPECT_EQ(sheet.CellForeColor(n, 0), static_cast<ui::Colour>(state.display.Level4Color));
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_EQ(state.totals.ResourcesCollected, 0);
    EXPECT_FALSE(w.Menu("cdchex").Enabled());

    // The tag follows the book box exactly; nothing selected adds nothing.
    d.Combo3.SetText("各省补充定额 ");
    AddFromList(d, "1001002,甲,10,m");
    EXPECT_EQ(sheet.Text(n + 1, NormLibrary), "");
    d.List2.SetListIndex(-1);
    d.Subsjdeh();
    int enter = ui::key::Return;
    d.List2.UserKeyPress(enter);
    EXPECT_EQ(sheet.Rows(), rows + 2);
    // Enter and the right button add the selected line, not the one under the pointer.
    d.List2.AddItem("1001003,乙,10,m");
    d.List2.SetListIndex(0);
    d.List2.UserKeyPress(enter);
    d.List2.UserMouseDown(ui::RightButton, 0, 0, 300);
    EXPECT_EQ(sheet.Text(n + 2, NormNo), "1001002");
    EXPECT_EQ(sheet.Text(n + 3, NormNo), "1001002");

    // Refusals: the tree form with its message, a reserved row of the kind in silence.
    w.TreeView4.SetVisible(true);
    ui.ExpectExactMessage(std::string(project::kAddInTreeForm));
    d.List2.UserDblClickItem(0);
    w.TreeView4.SetVisible(false);
    const int reserved = RowOfId(26);
    sheet.SetRow(reserved);
    d.List2.UserDblClickItem(0);
    EXPECT_EQ(sheet.Rows(), rows + 4);
    EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(NormRows, TheQuantityOfTheItemAboveUnderTheLinkAndTheNextRowId) {
    project::frmxmtj& d = Open();
    struct Case {
        const char* itemUnit;
        const char* itemQuantity;
        bool linked;
        const char* normUnit;
        const char* want;
    };
    for (const Case& c : {Case{"kg", "2500", true, "t", "2.5"}, Case{"t", "2500", true, "kg", "2500"},
                          Case{"kg", "2500", false, "t", ""}, Case{"kg", "0", true, "t", ""},
                          Case{"KG", "2500", true, "t", "2500"}, Case{"m3", "0.5", true, "m3", "0.5"}}) {
        SCOPED_TRACE(std::string(c.itemUnit) + " " + c.itemQuantity + " " + c.normUnit);
        NewProject(Budget);
        SetQuantityLink(c.linked);
        const int item = AddRowBelow(1, {{Level3No, "1"}, {RowUnit, c.itemUnit}, {Quantity, c.itemQuantity}});
        // The item is found from a norm row below it as well.
        AddFromList(d, std::string("1001001,甲,1,") + c.normUnit);
        AddFromList(d, std::string("1001002,乙,1,") + c.normUnit);
        EXPECT_EQ(sheet.Text(item + 1, Quantity), c.want);
        EXPECT_EQ(sheet.Text(item + 2, Quantity), c.want);
    }

    // Largest RowId 32 gives 51, 75 gives 76; a free table ends with an empty row.
    NewProject(Budget);
    sheet.SetRow(1);
    AddFromList(d, "1001001,甲,1,m");
    EXPECT_EQ(sheet.Text(2, RowId), "51");
    sheet.SetText(2, RowId, "75");
    AddFromList(d, "1001001,甲,1,m");
    EXPECT_EQ(sheet.Text(3, RowId), "76");

    NewProject(88);
    const int last = sheet.Rows() - 1;
    sheet.SetRow(last);
    const int id = core::NextUserRowId(sheet);
    AddFromList(d, "1001001,甲,1,m");
    ASSERT_EQ(sheet.Rows(), last + 3);
    EXPECT_EQ(sheet.Text(last + 1, RowId), std::to_string(id));
    EXPECT_EQ(sheet.Text(last + 2, RowId), std::to_string(id + 1));
    EXPECT_EQ(sheet.Text(last + 2, NormNo), "");
    // A bill refuses below its summary rows, in a free table as well.
    sheet.SetText(last + 2, RowId, "9");
    sheet.SetRow(last + 2);
    AddFromList(d, "1001001,甲,1,m");
    EXPECT_EQ(sheet.Rows(), last + 3);
}

}  // namespace
