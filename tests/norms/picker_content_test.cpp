// The norm picker's content view: the rows each rule makes of a record, the two end tests, the notes
// of supplementary and provincial norms, and the failures (a message in the norm list, silence in the
// chosen list).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/mod_pub_var.h"
#include "norms/frmgcxm.h"
#include "picker_fixture.h"

namespace normstest {
namespace {

using namespace core;
using Lines = std::vector<std::string>;

// Checks the rows that the picker's content grid shows for a norm, clicked either in the book's
// norm list or in the chosen list. Each test writes a data file, puts a line into one of the
// lists, clicks it and compares the grid as "code|name|unit|quantity" texts. The same record can
// give different rows in the two lists, because they differ in rule, end test and failure
// handling.
class PickerContent : public PickerApp {
protected:
    void SetUp() override {
        PickerApp::SetUp();
        NewProject(Budget);
        state.catalogue.ResourceName(101) = "测试材料";
        state.catalogue.ResourceUnit(101) = "kg";
        // Only these mixes get a name, so a row for any other mix would show an empty one.
        for (int mix : {7, 229, 351, 799}) state.catalogue.MixName(mix) = "混合料" + std::to_string(mix);
    }
    // Shows the norm line as clicked in List2 of the book.
    std::vector<std::string> ClickInNormList(const std::string& book, const std::string& line) {
        norms::frmgcxm& p = Picker();
        // Picking a book refills the lists, so it is done only on a change and before the test's
        // own line replaces the content of List2.
        if (p.Combo1.Text() != book) PickBook(p, book);
        p.List2.Clear();
        p.List2.AddItem(line);
        p.List2.UserClickItem(0);
        return ContentRows(p);
    }
    // The entry is a norm line with the book's short name as a further last field, such as "预算",
    // so the book in Combo1 need not match.
    std::vector<std::string> ClickInChosenList(const std::string& entry) {
        norms::frmgcxm& p = Picker();
        p.List3.Clear();
        p.List3.AddItem(entry);
        p.List3.UserClickItem(0);
        return ContentRows(p);
    }
};

TEST_F(PickerContent, FullRuleShowsResourcesTheBasePriceAndTheShownMixes) {
    WriteDatabaseFile("dhsjz/desjwj.dpp", {"1001001,1,12.5,101,0.250,999,318.4,7,1.02,240,0.3,-1",
                                           "1001002,001,2.50,999,10,229,1,230,2,350,3,351,4,799,5,800,6,-1"});
    // Codes after 999 are mixes and are shown with 10000 added, so 7 becomes 10007. Quantities
    // lose their trailing zeros: 0.250 is shown as 0.25.
    EXPECT_EQ(ClickInNormList("预算定额", "1001001,人工挖运普通土,1000,m3"),
              (Lines{"1|人工|工日|12.5", "101|测试材料|kg|0.25", "999|定额基价|元|318.4", "10007|混合料7|m3|1.02"}));
    norms::frmgcxm& p = Picker();
    EXPECT_TRUE(p.Frame7.Visible());
    EXPECT_FALSE(p.Frame4.Visible());
    EXPECT_EQ(p.Text3.Text(), "1001001,人工挖运普通土,1000,m3");
    // Mixes 230, 350 and 800 are left out while their neighbours 229, 351 and 799 are shown. A
    // missing name is not the reason, since an unnamed mix 0 gets a row in a later test.
    EXPECT_EQ(ClickInNormList("预算定额", "1001002,每增运,1000,m3"),
              (Lines{"1|人工|工日|2.5", "999|定额基价|元|10", "10229|混合料229|m3|1", "10351|混合料351|m3|4",
                     "10799|混合料799|m3|5"}));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PickerContent, BracketedQuantitiesAsTextInTheFullRuleAndAsZeroInTheNumericRule) {
    const std::string record = "1001001,1,(0.5),101,（0.5）,999,0,-1";
    WriteDatabaseFile("dhsjz/desjwj.dpp", {record});
    WriteDatabaseFile("bchde/bcdesj.dpp", {record});
    struct Case {
        std::string book;
        Lines rows;
    };
    // The same record goes through two rules: the budget book keeps "(0.5)" as text, in either
    // kind of bracket, and the supplementary book turns it into 0.
    for (const Case& c : {Case{"预算定额", {"1|人工|工日|(0.5)", "101|测试材料|kg|（0.5）", "999|定额基价|元|0"}},
                          Case{"补充定额", {"1|人工|工日|0", "101|测试材料|kg|0", "999|定额基价|元|0"}}}) {
        SCOPED_TRACE(c.book);
        EXPECT_EQ(ClickInNormList(c.book, "1001001,人工清除草皮,1000,m2"), c.rows);
    }
    // The chosen list shows every book by the full rule.
    EXPECT_EQ(ClickInChosenList("1001001,人工清除草皮,1000,m2,补充"),
              (Lines{"1|人工|工日|(0.5)", "101|测试材料|kg|（0.5）", "999|定额基价|元|0"}));
}

TEST_F(PickerContent, TheTwoListsEndARecordByDifferentTests) {
    // After the base price comes the pair 0,5. The norm list reads on to -1 and shows it as 10000
    // with an empty name; the chosen list stops at the code 0.
    WriteDatabaseFile("dhsjz/desjwj.dpp", {"1001001,1,2,999,10,0,5,-1"});
    const Lines normList = ClickInNormList("预算定额", "1001001,人工挖运普通土,1000,m3");
    EXPECT_EQ(normList.size(), 3u);
    EXPECT_EQ(normList.back(), "10000||m3|5");
    EXPECT_EQ(ClickInChosenList("1001001,人工挖运普通土,1000,m3,预算"),
              (Lines{"1|人工|工日|2", "999|定额基价|元|10"}));
}

TEST_F(PickerContent, BasePriceRuleEndsAtTheBasePriceWhereTheChosenListGoesOn) {
    WriteDatabaseFile("gsdesj/gsdesj.dpp", {"5002001,1,48.3,999,5271,7,10.1,-1"});
    // For this book the norm list ends with the 999 pair, so the mix 7 behind it appears only in
    // the chosen list.
    EXPECT_EQ(ClickInNormList("概算定额", "5002001,预制空心板 C40,10,m3"),
              (Lines{"1|人工|工日|48.3", "999|定额基价|元|5271"}));
    EXPECT_EQ(ClickInChosenList("5002001,预制空心板 C40,10,m3,概算"),
              (Lines{"1|人工|工日|48.3", "999|定额基价|元|5271", "10007|混合料7|m3|10.1"}));
}

TEST_F(PickerContent, ANormWithoutRecordShowsTheHeadsAloneAndTheNextOneItsRows) {
    WriteDatabaseFile("dhsjz/desjwj.dpp", {"1001001,1,181.1,999,8910,-1", "1001001,1,1,999,1,-1"});
    EXPECT_TRUE(ClickInNormList("预算定额", "1001009,没有记录,1000,m3").empty());
    // The one row left is the heading row.
    EXPECT_EQ(Picker().VSFlexGrid1.Rows(), 1);
    EXPECT_EQ(Picker().VSFlexGrid1.Text(0, 0), "代号");
    // Of two lines of the same number the first is shown.
    EXPECT_EQ(ClickInNormList("预算定额", "1001001,人工挖运普通土,1000,m3"),
              (Lines{"1|人工|工日|181.1", "999|定额基价|元|8910"}));
    // An empty line, or no book, reads nothing.
    norms::frmgcxm& p = Picker();
    p.List2.AddItem("   ");
    p.List2.UserClickItem(1);
    // The blank line leaves the two rows of the previous click standing.
    EXPECT_EQ(ContentRows(p).size(), 2u);
    // Typing the name first makes the helper see the book as already chosen and skip PickBook, so
    // the click happens with a text that names no listed book.
    p.Combo1.UserTyped("企业定额");
    EXPECT_TRUE(ClickInNormList("企业定额", "1001001,挖掘机挖装土方(企业),1000,m3").empty());
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(PickerContent, FailuresShowTheMessageInTheNormListAndNothingInTheChosenList) {
    std::string pastTheLastField = "1001003";
    // The number and 100 pairs make 201 fields, one more than the 200 the case is about.
    for (int pair = 0; pair < 100; ++pair) pastTheLastField += ",1,1";
    WriteDatabaseFile("dhsjz/desjwj.dpp", {"1001001,1,1,1200,1,999,10,-1", "1001002,1,1,999,10,-5,1,-1",
                                           pastTheLastField});
    WriteDatabaseFile("gsdesj/gsdesj.dpp", {"1001001,1,1,-1"});  // no base price: -1 is read as a code
    struct Case {
        std::string book, line, chosen;
        Lines rowsKept;
    };
    const std::vector<Case> cases = {
        {"预算定额", "1001001,资源代号超界,1000,m3", "预算", {"1|人工|工日|1"}},
        {"预算定额", "1001002,配合比代号为负,1000,m3", "预算", {"1|人工|工日|1", "999|定额基价|元|10"}},
        {"预算定额", "1001003,超过200个字段,1000,m3", "预算", {}},
        {"概算定额", "1001001,没有基价,1000,m3", "概算", {"1|人工|工日|1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ui.ExpectExactMessage("显示定额数据或选择定额时出错");
        const Lines rows = ClickInNormList(c.book, c.line);
        ui.VerifyAndClear();
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].title, "问题提示");
        // Rows written before the failure stay in the grid. Only these leading rows are compared,
        // and at() fails the test if there are fewer.
        for (std::size_t i = 0; i < c.rowsKept.size(); ++i) EXPECT_EQ(rows.at(i), c.rowsKept[i]);
        // The message of the norm list must go first, or the check for silence in the chosen list
        // would count it.
        ui.ClearMessages();
        ClickInChosenList(c.line + "," + c.chosen);
        EXPECT_TRUE(ui.Messages().empty());
    }
    // A missing data file: the same message in the norm list, silence in the chosen list.
    WriteDatabaseFile("gsdesj/gsdesj.dpp", {});
    ui.ExpectExactMessage("显示定额数据或选择定额时出错");
    ClickInNormList("概算定额", "1001001,人工挖运土方,1000,m3");
    ClickInChosenList("1001001,人工挖运土方,1000,m3,概算");
    // Two clicks but one message: it comes from the norm list, and the chosen list adds none.
    EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(PickerContent, NotesOfSupplementaryAndProvincialNorms) {
    norms::frmgcxm& p = Picker();
    ClickInNormList("补充定额", "9020001,旧沥青路面铣刨,1000,m2");
    EXPECT_TRUE(p.Text2.Visible());
    EXPECT_EQ(p.Text2.Text(), "工作内容为：\r\n  铣刨、清扫、装车，旧料运输另计。");
    ClickInNormList("补充定额", "9020008,单价乘数量,1,元");  // no note line
    EXPECT_FALSE(p.Text2.Visible());
    EXPECT_EQ(p.Text2.Text(), "");
    // A note line with only blanks still counts as a note: the box appears with its heading and an
    // indent, unlike the case above where no line exists.
    WriteDatabaseFile("bchde/bcdesm.dpp", {"9020008,   "});
    ClickInNormList("补充定额", "9020008,单价乘数量,1,元");
    EXPECT_TRUE(p.Text2.Visible());
    EXPECT_EQ(p.Text2.Text(), "工作内容为：\r\n  ");

    ClickInNormList("各省补充定额", "1002001,冻土路基换填,1000,m3");
    EXPECT_EQ(p.Text2.Text(), "工作内容为：\r\n  冻土深度大于1.5m时另行计算。");
    // The provincial notes stop at the first line of a later province number.
    WriteDatabaseFile("gsbcdesj/gsbcdesm.dpp", {"1002001,冀的说明", "1001001,排在后面的粤说明"});
    // Looking for 1001001, the reader meets 1002001 first and gives up, so the note behind it is
    // not found.
    ClickInNormList("各省补充定额", "1001001,软土地基 塑料排水板,1000,m");
    EXPECT_FALSE(p.Text2.Visible());
    // A missing note file is no failure; the budget book reads none.
    WriteDatabaseFile("gsbcdesj/gsbcdesm.dpp", {});
    ClickInNormList("各省补充定额", "1002001,冻土路基换填,1000,m3");
    EXPECT_FALSE(p.Text2.Visible());
    // The chosen list still shows all six rows of the provincial record without the note file.
    EXPECT_EQ(ClickInChosenList("1002001,冻土路基换填,1000,m3,各省").size(), 6u);
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
}  // namespace normstest
