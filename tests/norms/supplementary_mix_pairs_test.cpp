// A norm saved into the supplementary book by the adjustment dialog's 补充 carries its mix pairs after
// the base price; the supplementary editor, whose composition grid does not show them, keeps them
// when 生效 rewrites the norm's line.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "adjustment_fixture.h"
#include "base/text_file.h"
#include "norms/frmbcde.h"
#include "norms/frmdetz.h"
#include "norms/supplementary_book.h"

namespace supplementary_mix_pairs_test {

TEST(PairsAfterBasePrice, AreTheRecordsOwnTextBetweenTheBasePriceAndItsEnd) {
    struct Case {
        const char* record;
        const char* pairs;
    };
    for (const Case& c : {Case{"4001006,1,18.2,999,2933,103,10.2,-1", ",103,10.2"},
                          Case{"4001006,1,18.2,999,2933,-1", ""},
                          Case{"4001006,1,18.2,-1", ""},
                          Case{"4001006,1,18.2,999,2933,103,10.2,117,0.5,340,95,-1", ",103,10.2,117,0.5,340,95"},
                          Case{"4001006,1,18.2,999,2933，103，10.2,-1", "，103，10.2"},
                          Case{"4001006,1,18.2,999,2933,103,10.2", ",103,10.2"},
                          Case{"4001006", ""}}) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(norms::PairsAfterBasePrice(c.record), c.pairs);
    }
}

class MixPairs : public normstest::AdjustmentApp {
protected:
    static std::string Bytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::path Book(const char* name) const { return app.ProgramFolder().NormDatabase() / "bchde" / name; }
};

// 4104006 涵管基础 C20 of the sample budget uses mix 103: saved by 补充 as 4001006 with its pair 103,
// 10.2 after the base price; chosen in the editor's norm list and stored again unchanged, its line
// and the whole book stay byte for byte.
TEST_F(MixPairs, ANormSavedWithAMixKeepsItsPairsWhenTheEditorStoresItAgain) {
    row = FindNorm("4104006");
    ASSERT_TRUE(Open([&](norms::frmdetz& w) { w.Command17.UserClicked(); }));
    const std::vector<std::string> saved = base::ReadTextLines(Book("bcdesj.dpp"));
    ASSERT_FALSE(saved.empty());
    ASSERT_EQ(saved.back(), "4001006,1,18.2,11,.03,242,3.683,268,9,285,5,321,8.47,569,.38,998,4.6,999,2933,103,10.2,-1");
    const std::string data = Bytes(Book("bcdesj.dpp")), catalogue = Bytes(Book("bcdemc.dpp"));

    norms::frmbcde editor(app);
    editor.LoadForm();
    editor.SSTab1.UserSelectedTab(norms::NormTab);
    const int listRow = editor.VSFlexGrid6.FindRow("4001006", 1, 1);
    ASSERT_GT(listRow, 0);
    editor.VSFlexGrid6.UserClickCell(listRow, 0);
    EXPECT_EQ(editor.Text8.Text(), "4001006");
    EXPECT_EQ(editor.Text9.Text(), "2933");
    ui.ClearMessages();
    ui.ExpectExactMessage("该补充定额的代号已经存在，需覆盖该补充定额。\r\n\r\n确定吗？", ui::MsgAnswer::Yes);
    editor.Command1.UserClicked();
    ui.VerifyAndClear();
    EXPECT_EQ(base::ReadTextLines(Book("bcdesj.dpp")).back(), saved.back());
    EXPECT_EQ(Bytes(Book("bcdesj.dpp")), data);
    EXPECT_EQ(Bytes(Book("bcdemc.dpp")), catalogue);

    // A changed composition is written as shown, the mix pair kept after the new base price.
    editor.VSFlexGrid7.Select(1, 3);
    ASSERT_TRUE(editor.VSFlexGrid7.UserStartEdit("20"));
    ASSERT_TRUE(editor.VSFlexGrid7.UserCommitEdit());
    ui.ExpectExactMessage("该补充定额的代号已经存在，需覆盖该补充定额。\r\n\r\n确定吗？", ui::MsgAnswer::Yes);
    editor.Command1.UserClicked();
    ui.VerifyAndClear();
    const std::string line = base::ReadTextLines(Book("bcdesj.dpp")).back();
    EXPECT_EQ(line.substr(0, 16), "4001006,1,20,11,");
    EXPECT_TRUE(line.ends_with(",999," + editor.Text9.Text() + ",103,10.2,-1")) << line;
    EXPECT_NE(editor.Text9.Text(), "2933");
}

}  // namespace supplementary_mix_pairs_test
