// Opening, recomputing and saving data sets of a small norm database written by the test: the grid
// as each set lays it out, the recompute's floor(sum + 0.5), the files written byte for byte, the
// lines the grid cannot show carried back, and the refusals that leave the files as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/qfedit/base_price_recompute.h"
#include "apps/qfedit/edit_state.h"
#include "edit_app_fixture.h"

namespace data_set_test {

using qfedit_test::Cp936Lines;
using qfedit_test::FileBytes;

class DataSets : public qfedit_test::EditAppFixture {};

TEST_F(DataSets, BudgetBookRecomputedAndSavedByteForByte) {
    Start();
    Click(Main().cddkysmc);
    EXPECT_EQ(Main().Caption(), "修改预算定额名称");
    EXPECT_EQ(State().PrintTitle, "预  算  定  额  名  称");
    ASSERT_EQ(Grid().Rows(), 4);  // head, two rows, the empty row
    const std::vector<std::string> heads = {"代号", "定额名称", "定额单位", "定额数量", "定额数据", "修改后数据"};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(Grid().Text(0, c), heads[c]);
    const std::vector<std::string> first = {"1001001", "人工挖运土方", "1000", "m3", "1,2.5,3,0.1,999,120,-1", ""};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(Grid().Text(1, c), first[c]);
    EXPECT_EQ(Grid().Text(2, 4), "");

    Click(Main().menujsjj);
    // 2.5 × 49.2 + 0.1 × 10 = 124.
    EXPECT_EQ(Grid().Text(1, 5), "1,2.5,3,0.1,999,124,-1");
    EXPECT_EQ(Grid().Text(2, 5), "");

    SaveAnsweringYes();
    EXPECT_EQ(FileBytes(File("sjwjb/dhsjz/debhmc.dpp")),
              Cp936Lines({"1001001,人工挖运土方,1000,m3", "1001002,人工挖运土方增运,1000,m3"}));
    // 人工 is C8CB B9A4 in code page 936.
    EXPECT_EQ(FileBytes(File("sjwjb/dhsjz/debhmc.dpp")).substr(0, 12), "1001001,\xC8\xCB\xB9\xA4");
    EXPECT_EQ(FileBytes(File("sjwjb/dhsjz/desjwj.dpp")), "1001001,1,2.5,3,0.1,999,124,-1\r\n");
}

TEST_F(DataSets, RecomputeRoundsHalfUpAndCarriesEveryLaterPair) {
    Start();
    qfedit::EditModuleState& state = State();
    state.ResBasePrice[1] = 1;
    struct Case {
        const char* record;
        const char* rebuilt;
    };
    const Case cases[] = {
        {"1,123.5,999,0,-1", "1,123.5,999,124,-1"},
        {"1,123.49,999,7,-1", "1,123.49,999,123,-1"},
        {"999,5,-1", "999,0,-1"},
        {"1, (2) ，999,0,-1", "1,(2),999,0,-1"},
        {"1,2", "1,2,999,2,-1"},
        {"1,1,999,0,101,1,102,2,103,3,104,4,105,5,106,6,107,7,108,8,-1",
         "1,1,999,1,101,1,102,2,103,3,104,4,105,5,106,6,107,7,108,8,-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(qfedit::RecomputedRecord(state, c.record).value_or("(unchanged)"), c.rebuilt);
    }
    EXPECT_THROW(qfedit::RecomputedRecord(state, "1101,1,999,0,-1"), std::exception);
}

TEST_F(DataSets, RecomputeStartsFromTheEditedRecordAndOnlyOnNormBooks) {
    Start();
    Click(Main().cddkysmc);
    ASSERT_TRUE(Type(1, 5, "1,3,999,0,-1"));
    Click(Main().menujsjj);
    EXPECT_EQ(Grid().Text(1, 5), "1,3,999,148,-1");  // 3 × 49.2 = 147.6

    Write("sjwjb/gsbcdesj/gsbcglj.dpp", {"广东省", "381,广东河砂,m3,85,-1"});
    ui.ExpectMessage("修改的数据还没有保存，是否保存？", ui::MsgAnswer::No);
    Click(Main().menugsglj);
    ui.ExpectExactMessage("本文件不是定额，不能重新计算基价。");
    Click(Main().menujsjj);
    EXPECT_EQ(Grid().Text(2, 4), "");
    EXPECT_EQ(Grid().Text(2, 3), "85");
}

TEST_F(DataSets, ResourcePriceWrittenInShortFormAndTheTableRefreshed) {
    Write("sjwjb/dhsjz/dhmc.dpp", {"1,人工,工日,49.2", "7,水,m3,0.56", "375,旧卷材,m2,30"});
    Start();
    Click(Main().cddkglj);
    // 375 is held by bcdecl.dpp: listed only in the supplementary set.
    ASSERT_EQ(Grid().Rows(), 4);
    EXPECT_EQ(Grid().Text(2, 0), "7");
    EXPECT_EQ(Grid().Text(2, 3), "0.56");
    ASSERT_TRUE(Type(1, 3, "50"));
    SaveAnsweringYes();
    // The standard line of 375 is carried back where it stood.
    EXPECT_EQ(FileBytes(File("sjwjb/dhsjz/dhmc.dpp")), Cp936Lines({"1,人工,工日,50", "7,水,m3,.56", "375,旧卷材,m2,30"}));
    EXPECT_EQ(State().ResBasePrice[1], 50);
    EXPECT_EQ(State().ResBasePrice[375], 32.5);

    Click(Main().cddkysmc);
    Click(Main().menujsjj);
    EXPECT_EQ(Grid().Text(1, 5), "1,2.5,3,0.1,999,125,-1");  // 2.5 × 50, resource 3 undefined here
}

TEST_F(DataSets, LinesTheGridCannotShowAreCarriedBack) {
    Write("sjwjb/dhsjz/desjwj.dpp", {"1001001,1,2.5,999,120,-1", "1009009,1,1,999,49,-1", "1001002,3,1,999,10,-1"});
    Write("sjwjb/dhsjz/jxtb.dpp", {"401,263.15,3,2", "999,100,1,2"});
    Write("sjwjb/gsbcdesj/gsbcglj.dpp", {"广东省", "河北省,", "981,夯实机,台班,88.18,-1┊0,3,.5"});
    Start();
    ui.ExpectExactMessage("数据文件中有1行数据没有对应的定额名称，保存时原样保留在数据文件的最后。");
    Click(Main().cddkysmc);
    EXPECT_EQ(Grid().Text(2, 4), "3,1,999,10,-1");
    SaveAnsweringYes();
    EXPECT_EQ(FileBytes(File("sjwjb/dhsjz/desjwj.dpp")),
              Cp936Lines({"1001001,1,2.5,999,120,-1", "1001002,3,1,999,10,-1", "1009009,1,1,999,49,-1"}));

    // A machine the table does not define shows 0 and is written from its line.
    Click(Main().cddkjxtb);
    EXPECT_EQ(Grid().Text(2, 0), "0");
    EXPECT_EQ(Grid().Text(2, 3), "999,100,1,2");
    SaveAnsweringYes();
    EXPECT_EQ(FileBytes(File("sjwjb/dhsjz/jxtb.dpp")), Cp936Lines({"401,263.15,3,2", "999,100,1,2"}));

    // Province names as read; a composition whose fixed cost is 0 kept.
    Click(Main().menugsglj);
    EXPECT_EQ(Grid().Text(3, 5), "0,3,.5");
    SaveAnsweringYes();
    SaveAnsweringYes();
    EXPECT_EQ(FileBytes(File("sjwjb/gsbcdesj/gsbcglj.dpp")),
              Cp936Lines({"广东省", "河北省,", "981,夯实机,台班,88.18,-1┊0,3,.5"}));
}

// A second line of a code takes the code's row; the line it displaces is carried back as it was
// read, whatever byte follows its code, and a line of the code alone too.
TEST_F(DataSets, ADisplacedLineOfACodeIsCarriedBackAsRead) {
    Write("sjwjb/dhsjz/desjwj.dpp",
          {"1001001;1,2.5,999,120,-1", "1001001,3,1,999,10,-1", "1001002", "1001002,5,1,999,20,-1"});
    Start();
    ui.ExpectExactMessage("数据文件中有2行数据没有对应的定额名称，保存时原样保留在数据文件的最后。");
    Click(Main().cddkysmc);
    EXPECT_EQ(Grid().Text(1, 4), "3,1,999,10,-1");
    EXPECT_EQ(Grid().Text(2, 4), "5,1,999,20,-1");
    SaveAnsweringYes();
    EXPECT_EQ(FileBytes(File("sjwjb/dhsjz/desjwj.dpp")),
              Cp936Lines({"1001001,3,1,999,10,-1", "1001002,5,1,999,20,-1", "1001001;1,2.5,999,120,-1", "1001002"}));
}

TEST_F(DataSets, RefusalsLeaveTheFilesAsTheyWere) {
    const std::string catalogue = FileBytes(File("sjwjb/dhsjz/debhmc.dpp"));
    const std::string data = FileBytes(File("sjwjb/dhsjz/desjwj.dpp"));
    Start();
    Click(Main().cddkysmc);
    ui.ExpectExactMessage("第1行：代号必须是数字。");
    EXPECT_FALSE(Type(1, 0, "12a"));
    Grid().EndEdit(true);
    EXPECT_EQ(Grid().Text(1, 0), "1001001");
    ui.ExpectExactMessage("第2行：名称和单位中不能有逗号。");
    EXPECT_FALSE(Type(2, 1, "土方，石方"));
    Grid().EndEdit(true);

    // A code that reached the grid otherwise (an editor, a file) is refused at the save.
    Grid().SetTextMatrix(1, 0, "12a");
    ui.ExpectMessage("保存吗？", ui::MsgAnswer::Yes);
    ui.ExpectExactMessage("第1行：代号必须是数字。");
    Click(Main().cdbaoc);
    EXPECT_EQ(FileBytes(File("sjwjb/dhsjz/debhmc.dpp")), catalogue);
    EXPECT_EQ(FileBytes(File("sjwjb/dhsjz/desjwj.dpp")), data);

    // Answering No writes nothing either.
    Grid().SetTextMatrix(1, 0, "1001001");
    Grid().SetTextMatrix(1, 1, "改名");
    ui.ExpectMessage("保存吗？", ui::MsgAnswer::No);
    Click(Main().cdbaoc);
    EXPECT_EQ(FileBytes(File("sjwjb/dhsjz/debhmc.dpp")), catalogue);
}

TEST_F(DataSets, FailedStartUpRefusesTheResourceSave) {
    Write("sjwjb/dhsjz/dhmc.dpp", {"1,人工,工日,49.2", "1101,坏,个,1"});
    const std::string before = FileBytes(File("sjwjb/dhsjz/dhmc.dpp"));
    ui.ExpectExactMessage("在启动程序时出错，请重新安装本程序。");
    Start();
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_EQ(State().ResCode[1], 1);
    EXPECT_EQ(State().LastMixCode, 0);  // the mix list was not read
    Click(Main().cddkglj);
    ui.ExpectExactMessage("数据没有完整打开，不能保存。");
    Click(Main().cdbaoc);
    EXPECT_EQ(FileBytes(File("sjwjb/dhsjz/dhmc.dpp")), before);
}

TEST_F(DataSets, NoSetOpenSaveDoesNothing) {
    Start();
    Click(Main().cdbaoc);
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace data_set_test

namespace data_set_test {

TEST_F(DataSets, AFileThatCannotBeReplacedLeavesEveryFileAsItWas) {
    Start();
    Click(Main().cddkysmc);
    Grid().SetTextMatrix(1, 1, "改名");
    const std::string data = FileBytes(File("sjwjb/dhsjz/desjwj.dpp"));
    // The catalogue's place is taken by a folder: it cannot be replaced.
    std::filesystem::remove(File("sjwjb/dhsjz/debhmc.dpp"));
    std::filesystem::create_directories(File("sjwjb/dhsjz/debhmc.dpp") / "x");
    ui.ExpectMessage("保存吗？", ui::MsgAnswer::Yes);
    ui.ExpectExactMessage("在保存修改后的数据时出错，请再试试。");
    Click(Main().cdbaoc);
    EXPECT_EQ(FileBytes(File("sjwjb/dhsjz/desjwj.dpp")), data);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(File("sjwjb/dhsjz")))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left.size(), 4u);  // dhmc, hntpb, desjwj and the folder: no temporary file stays
}

TEST_F(DataSets, RecordListsAsTheyAreShown) {
    Write("sjwjb/dhsjz/hntpb.dpp", {"1,M5 水泥砂浆,242,218,-1", "2,M7.5,242,,268", "5,长,1,1,2,2,3,3,4,4,5,5,6,6,7,7,8,8,9,9,-1"});
    Write("sjwjb/dhsjz/jxtb.dpp", {"1101,1,1,1"});
    Start();
    EXPECT_EQ(State().LastMixCode, 5);
    EXPECT_EQ(State().MixList[1], "1,M5水泥砂浆");
    Click(Main().cdhntsj);
    EXPECT_EQ(Grid().Text(1, 1), "M5水泥砂浆");
    EXPECT_EQ(Grid().Text(1, 2), "m3");
    EXPECT_EQ(Grid().Text(1, 3), "242,218,-1");
    // Without -1 every missing field up to the twentieth leaves a comma.
    EXPECT_EQ(Grid().Text(2, 3), "242,,268" + std::string(15, ','));
    // A -1 after field 20 is not shown.
    EXPECT_EQ(Grid().Text(3, 3), "1,1,2,2,3,3,4,4,5,5,6,6,7,7,8,8,9,9");
    ui.ExpectExactMessage("在打开机械台班数据时出错，请再试试。");
    Click(Main().cddkjxtb);
    EXPECT_EQ(Main().Caption(), "修改定额机械台班数据");
}

}  // namespace data_set_test

namespace data_set_test {

TEST_F(DataSets, ResourceTableFollowsTheLinesWrittenOfBothResourceSets) {
    Write("sjwjb/dhsjz/dhmc.dpp", {"1,人工,工日,49.2", "7,水,m3,0.5", "375,旧卷材,m2,30"});
    Write("sjwjb/bchde/bcdecl.dpp", {"375,SBS卷材,m2,32.5,-1", "376,橡胶止水带,m,48,-1"});
    Start();
    // An edited row is written, and taken into the table, from its EditedRecord.
    Click(Main().cddkglj);
    ASSERT_EQ(Grid().Text(2, 0), "7");
    ASSERT_TRUE(Type(2, 4, "7,水,m3,0.6"));
    SaveAnsweringYes();
    EXPECT_EQ(FileBytes(File("sjwjb/dhsjz/dhmc.dpp")), Cp936Lines({"1,人工,工日,49.2", "7,水,m3,0.6", "375,旧卷材,m2,30"}));
    EXPECT_EQ(State().ResBasePrice[7], 0.6);

    // 375 leaves the supplementary set: the standard line takes its code back, listed once.
    Click(Main().cddkbccl);
    ASSERT_EQ(Grid().Text(1, 0), "375");
    Grid().UserClickCell(1, 0);
    ui.ExpectMessage("要删除本行：375  SBS卷材", ui::MsgAnswer::Yes);
    Click(Main().cdschh);
    ASSERT_TRUE(Type(1, 3, "50"));
    ui.ExpectExactMessage("修改的数据还没有保存，是否保存？", ui::MsgAnswer::Yes);
    ui.ExpectExactMessage("修改后的数据文件已经保存完成。");
    Click(Main().cddkglj);
    EXPECT_EQ(FileBytes(File("sjwjb/bchde/bcdecl.dpp")), Cp936Lines({"376,橡胶止水带,m,50,-1"}));
    EXPECT_EQ(State().ResBasePrice[376], 50);
    EXPECT_EQ(State().ResBasePrice[375], 30);
    ASSERT_EQ(Grid().Rows(), 5);
    EXPECT_EQ(Grid().Text(3, 0), "375");
    SaveAnsweringYes();
    EXPECT_EQ(FileBytes(File("sjwjb/dhsjz/dhmc.dpp")), Cp936Lines({"1,人工,工日,49.2", "7,水,m3,.6", "375,旧卷材,m2,30"}));
}

}  // namespace data_set_test
