// The rate schemes of the fee-rate window: a picked scheme loaded into the grid, the grid saved as
// a new scheme, the picked scheme deleted, each with its refusals and failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "fees/rate_scheme_file.h"
#include "fees_fixture.h"

namespace {

namespace fs = std::filesystem;
using feestest::FeesFixture;

// Runs the scheme combo, the save button and the delete button of the fee-rate window against a
// scheme file in the test's own folder. The file is a sequence of 15-line blocks: a name, then one
// line of 15 values for each of the 14 fee classes. Composite columns are not stored but summed
// after a pick. The combo's list is filled when the window loads, while a pick reads the file
// again, so a test that rewrites the file calls Reload where the list has to follow.
const std::string kZeros = " 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0";

class RateSchemes : public FeesFixture {
protected:
    fs::path File() { return folder.Path() / "sjwjb" / "feilvbz" / "bzfl.dpp"; }
    std::vector<std::string> Lines() { return base::ReadTextLines(File()); }
    // A file of blocks named after names, fee class 1 of block n holding n in column 1.
    void WriteSchemes(const std::vector<std::string>& names) {
        std::vector<std::string> lines;
        for (std::size_t n = 0; n < names.size(); ++n) {
            lines.push_back(names[n]);
            // substr(2) cuts the leading " 0", so the number and the rest still make 15 values.
            lines.push_back(std::to_string(n + 1) + kZeros.substr(2));
            for (int k = 2; k <= 14; ++k) lines.push_back(kZeros);
        }
        base::WriteTextLines(File(), lines);
    }
    void PickScheme(int index) { form->Combo2.UserSelected(index); }
};

TEST_F(RateSchemes, APickedSchemeFillsTheComponentColumnsAndTheSums) {
    OpenOn(core::Budget);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(form->Combo2.ListCount(), 2);
    Grid().SetText(3, 8, "99");  // overwritten by the sum
    PickScheme(1);
    // Lines 17 to 30: fee class 1 is ".504,.31, 0,3.2, 0,3.04,2.76,2.1,1.69,1.64,.16,.12,.18,3.34,.23".
    EXPECT_EQ(lines[16].substr(0, 8), ".504,.31");
    // Values 1 to 7 go to columns 1 to 7, values 8 to 13 to columns 9 to 14 and the last two to 16
    // and 17; the eighth value, 2.1, thus lands in column 9. A 0 becomes an empty cell.
    EXPECT_EQ(Cell(1, 1), "0.504");
    EXPECT_EQ(Cell(1, 3), "");
    EXPECT_EQ(Cell(1, 4), "3.2");
    EXPECT_EQ(Cell(1, 7), "2.76");
    EXPECT_EQ(Cell(1, 9), "2.1");
    EXPECT_EQ(Cell(1, 14), "0.18");
    EXPECT_EQ(Cell(1, 16), "3.34");
    EXPECT_EQ(Cell(1, 17), "0.23");
    EXPECT_EQ(Cell(1, 8), "9.814");
    EXPECT_EQ(Cell(1, 18), "3.57");
    EXPECT_EQ(Cell(1, 0), "1.人工土方");
    // A pick only fills the grid; the project takes over the scheme name on confirming.
    EXPECT_EQ(state.rates.RateSchemeName, "");
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(RateSchemes, ValuesReadAsNumbersAndTheLastBlockOfANameWins) {
    NewProject(core::Budget);
    std::vector<std::string> lines;
    for (const char* first : {"1.50, 0,abc,2", "7,8"}) {
        lines.push_back("甲");
        lines.push_back(first);
        for (int k = 2; k <= 14; ++k) lines.push_back(kZeros);
    }
    base::WriteTextLines(File(), lines);
    Reload();
    ASSERT_EQ(form->Combo2.ListCount(), 2);
    Grid().SetText(5, 5, "4");
    // Both list entries carry this name and the block is found by the combo's text, so the later
    // block replaces the values of the earlier one.
    form->Combo2.SetText("甲");
    form->Combo2_Click();
    EXPECT_EQ(Cell(1, 1), "7");
    EXPECT_EQ(Cell(1, 2), "8");
    EXPECT_EQ(Cell(5, 5), "");

    lines = {"乙", "1.50, 0,abc,2"};
    for (int k = 2; k <= 14; ++k) lines.push_back(kZeros);
    // No Reload follows: the pick has to notice the new content by reading the file itself.
    base::WriteTextLines(File(), lines);
    form->Combo2_Click();  // 甲 is gone: every rate cell empty
    EXPECT_EQ(Cell(1, 1), "");
    form->Combo2.SetText("乙");
    form->Combo2_Click();
    EXPECT_EQ(Cell(1, 1), "1.5");
    EXPECT_EQ(Cell(1, 2), "");
    EXPECT_EQ(Cell(1, 3), "");
    EXPECT_EQ(Cell(1, 4), "2");
    EXPECT_EQ(Cell(1, 5), "");  // a short line leaves the missing values empty
}

TEST_F(RateSchemes, AShortFinalBlockFailsThePickAndTheLoad) {
    NewProject(core::Budget);
    std::vector<std::string> lines{"甲"};
    for (int k = 1; k <= 14; ++k) lines.push_back("1" + kZeros.substr(2));
    lines.push_back("乙");
    for (int k = 1; k <= 5; ++k) lines.push_back("2" + kZeros.substr(2));
    base::WriteTextLines(File(), lines);
    ui.ExpectExactMessage("加载费率计算窗体时出错");
    Reload();
    ASSERT_EQ(form->Combo2.ListCount(), 2);  // the names read so far
    EXPECT_EQ(form->Combo2.ToolTipText(), "");

    ui.ClearMessages();
    Grid().SetText(9, 9, "3");
    ui.ExpectExactMessage("在读取标准费率时出错，请再试试。");
    PickScheme(1);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    // Class 5 is the last line in the file, so its row is filled before the failure. The grid is
    // emptied before the read, hence the blank in row 9, and the summing that would follow the
    // read is not reached.
    EXPECT_EQ(Cell(5, 1), "2");
    EXPECT_EQ(Cell(5, 8), "");  // not summed
    EXPECT_EQ(Cell(9, 9), "");
}

TEST_F(RateSchemes, SavingAppendsTheCellsAsHeldAndRefusesEmptyAndTakenNames) {
    OpenOn(core::Budget);
    const std::vector<std::string> before = Lines();
    const auto bytesBefore = fs::file_size(File());

    struct Refusal {
        std::string name, message;
    };
    // The second name differs from a taken one only by its outer spaces, which the comparison
    // ignores. The refused text stays in the box.
    for (const Refusal& refusal : {Refusal{"", "请在费率名称中输入方案名称，然后再保存。"},
                                   Refusal{" 平原微丘一类地区标准费率 ", "该费率名称在费率方案中已经存在，请另换名称。"}}) {
        SCOPED_TRACE(refusal.name);
        ui.ClearMessages();
        form->Text1.SetText(refusal.name);
        ui.ExpectExactMessage(refusal.message);
        form->Command3_Click();
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].title, "问题提示");
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(Lines(), before);
        EXPECT_EQ(form->Combo2.ListCount(), 2);
        EXPECT_EQ(form->Text1.Text(), refusal.name);
    }

    ui.ClearMessages();
    Grid().SetText(1, 1, "2.5");
    // A composite cell, set to show that it is left out of the saved line.
    Grid().SetText(1, 8, "2.5");
    Grid().SetText(14, 17, "1.50");
    Grid().SetText(2, 3, "1,5");  // a comma never reaches the file as a separator
    form->Text1.SetText("测试 ");
    form->Command3_Click();
    EXPECT_TRUE(ui.Messages().empty());
    const std::vector<std::string> after = Lines();
    ASSERT_EQ(after.size(), before.size() + 15);
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 30), before);
    // The name is stored with the trailing space that the check for taken names ignores.
    EXPECT_EQ(after[30], "测试 ");
    EXPECT_EQ(after[31], "2.5" + kZeros.substr(2));
    // The comma in the cell is written as "、", so the line still splits into 15 values. Empty
    // cells are written as " 0".
    EXPECT_EQ(after[32], " 0, 0,1、5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0");
    EXPECT_EQ(after[44], " 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,1.50");
    std::uintmax_t appended = 0;  // the 15 lines in code page 936, each ending CR LF
    // Lines() gives decoded text, whose length can differ from the bytes on disk, so each line is
    // encoded again before it is counted.
    for (std::size_t n = 30; n < 45; ++n) appended += base::EncodeCp936(after[n]).size() + 2;
    EXPECT_EQ(fs::file_size(File()), bytesBefore + appended);
    ASSERT_EQ(form->Combo2.ListCount(), 3);
    EXPECT_EQ(form->Combo2.List(2), "测试 ");
    EXPECT_EQ(form->Text1.Text(), "");
    EXPECT_EQ(form->Combo2.ListIndex(), -1);
    EXPECT_EQ(state.identity.ProjectModified, 0);

    Reload();
    PickScheme(2);
    EXPECT_EQ(Cell(1, 1), "2.5");
    EXPECT_EQ(Cell(1, 8), "2.5");
    EXPECT_EQ(Cell(14, 17), "1.5");
}

TEST_F(RateSchemes, AMissingFileWarnsAtTheLoadAndSavingCreatesIt) {
    NewProject(core::Budget);
    fs::remove(File());
    ui.ExpectMessage("  不存在，请重新安装本软件。");
    Reload();
    ui.ClearMessages();
    form->Text1.SetText("新");
    form->Command3_Click();
    EXPECT_TRUE(ui.Messages().empty());
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], "新");
    // With nothing in the grid, the line of class 14 is still written, as 15 zeros, to keep the
    // block at its full length.
    EXPECT_EQ(lines[14], kZeros);
}

TEST_F(RateSchemes, DeletingDropsTheBlockAtTheListPosition) {
    NewProject(core::Budget);
    WriteSchemes({"甲", "乙", "丙"});
    Reload();
    const std::vector<std::string> before = Lines();
    form->Combo2.UserSelected(0);
    EXPECT_EQ(Cell(1, 1), "1");
    EXPECT_EQ(Cell(1, 8), "1");

    // No comes first, while the block and the grid are intact, so that the Yes below starts from
    // the same state.
    ui.ExpectExactMessage("要永久地删除本费率方案，确定吗？", ui::MsgAnswer::No);
    form->Command6_Click();
    EXPECT_EQ(ui.Messages()[0].icon, ui::Warning);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(Lines(), before);
    EXPECT_EQ(Cell(1, 1), "1");

    ui.ExpectExactMessage("要永久地删除本费率方案，确定吗？", ui::MsgAnswer::Yes);
    form->Command6_Click();
    EXPECT_EQ(Lines(), std::vector<std::string>(before.begin() + 15, before.end()));
    ASSERT_EQ(form->Combo2.ListCount(), 2);
    EXPECT_EQ(form->Combo2.List(0), "乙");
    for (int c : {1, 8}) EXPECT_EQ(Cell(1, c), "") << c;

    // A typed name: no block, no entry, the same lines.
    const std::vector<std::string> two = Lines();
    form->Combo2.UserTyped("丁");
    Grid().SetText(2, 8, "3");
    // The question is asked even for a name without a block, and Yes still empties the grid, the
    // composite cell included.
    ui.ExpectExactMessage("要永久地删除本费率方案，确定吗？", ui::MsgAnswer::Yes);
    form->Command6_Click();
    EXPECT_EQ(Lines(), two);
    EXPECT_EQ(form->Combo2.ListCount(), 2);
    EXPECT_EQ(Cell(2, 8), "");

    // Blank text: nothing; the last one: refused.
    ui.ClearMessages();
    form->Combo2.UserTyped("  ");
    form->Command6_Click();
    EXPECT_TRUE(ui.Messages().empty());
    // This shortens the list only; the file keeps its two blocks. The refusal below therefore goes
    // by the number of list entries.
    form->Combo2.RemoveItem(0);
    form->Combo2.UserSelected(0);
    ui.ExpectExactMessage("最后一个费率方案是不能删除的。");
    form->Command6_Click();
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(Lines(), two);
}

TEST_F(RateSchemes, DeletingDropsTheEmptyLinesBeforeTheFirstRemainingLine) {
    NewProject(core::Budget);
    WriteSchemes({"甲", "", "丙"});
    std::vector<std::string> lines = Lines();
    for (int n = 16; n < 30; ++n) lines[n] = "";
    base::WriteTextLines(File(), lines);
    Reload();
    form->Combo2.UserSelected(0);
    ui.QueueAnswer(ui::MsgAnswer::Yes);
    form->Command6_Click();
    EXPECT_EQ(Lines(), std::vector<std::string>(lines.begin() + 30, lines.end()));
}

TEST_F(RateSchemes, AConfirmedSchemeIsTheProjectSchemeAndTheTooltip) {
    OpenOn(core::Budget);
    PickScheme(1);
    // Confirming stores the picked name in the project; the reload then builds the tooltip from
    // it.
    form->Command1_Click();
    EXPECT_EQ(state.rates.RateSchemeName, "山岭重丘二类地区标准费率");
    Reload();
    EXPECT_EQ(form->Combo2.ToolTipText(), "费率方案：山岭重丘二类地区标准费率");
}

}  // namespace
