// The tools on the fee columns of the rate grid: the standard options, the coefficients and the
// deduction of the superior management fee, on the sample database's tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "fees_fixture.h"

namespace {

namespace fs = std::filesystem;
using feestest::FeesFixture;

// Drives the fee-rate window through the fixture, by option picks, coefficient buttons and direct
// calls, and compares the texts left in the rate grid. Rows 1 to 14 are the fee classes, and the
// composite columns 8, 15 and 18 add up the rate columns before them. Each test opens the window
// first and then changes grid cells or table files, since a pick reads its table at that moment. A
// cell set directly reaches the composites only after a pick, a button or subflbgjs sums again.
class StandardRates : public FeesFixture {
protected:
    fs::path TableFile(const std::string& name) { return folder.Path() / "sjwjb" / "feilvbz" / name; }
    void WriteTable(const std::string& name, const std::vector<std::string>& lines) {
        base::TextWriter out(TableFile(name));
        for (const std::string& line : lines) out.WriteLine(line);
    }
    void FillColumn(int col, const std::string& text) {
        for (int r = 1; r <= 14; ++r) Grid().SetText(r, col, text);
    }
    // Needs 14 entries: class r is compared with entry r - 1, and a shorter list would be read
    // past its end.
    void ExpectColumn(int col, const std::vector<std::string>& classes1to14) {
        for (int r = 1; r <= 14; ++r) EXPECT_EQ(Cell(r, col), classes1to14[r - 1]) << "class " << r << " column " << col;
    }
};

// The budget of the acceptance: 冬一区 Ⅰ, 夜间, 施工辅助, 临时设施 and 企业管理费 二类地区 with the deduction,
// 财务费用 二类地区 and 60 km of food transport.
TEST_F(StandardRates, ThePicksOfABudgetFillTheirColumnsAndTheSums) {
    OpenOn(core::Budget);
    for (int col : {1, 3, 7, 9, 16, 17}) {
        Grid().SetText(13, col, "9");  // classes 13 and 14 lose what they held
        Grid().SetText(14, col, "9");
    }
    PickBudgetRates();

    struct Want {
        int feeClass;
        std::vector<const char*> cells;  // columns 1, 3, 7, 9, 11, 16, 17, then 8, 15, 18
    };
    // The order must match Want::cells. The last three are sums, for class 9: 0.72 + 0.5 + 2.18 =
    // 3.4, 4.2 + 1.59 = 5.79 and 3.42 + 0.43 = 3.85.
    const int cols[] = {1, 3, 7, 9, 11, 16, 17, 8, 15, 18};
    for (const Want& want : {Want{1, {"0.28", "", "2.76", "2.1", "4.5", "3.34", "0.23", "3.04", "6.6", "3.57"}},
                             Want{8, {"0.46", "", "2.26", "3.54", "1.65", "3.35", "0.41", "2.72", "5.19", "3.76"}},
                             Want{9, {"0.72", "0.5", "2.18", "4.2", "1.59", "3.42", "0.43", "3.4", "5.79", "3.85"}}}) {
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE("class " + std::to_string(want.feeClass) + " column " + std::to_string(cols[i]));
            EXPECT_EQ(Cell(want.feeClass, cols[i]), want.cells[i]);
        }
    }
    for (int col : {1, 3, 7, 9, 11, 16, 17, 8, 15, 18}) {
        SCOPED_TRACE(col);
        EXPECT_EQ(Cell(13, col), "");
        EXPECT_EQ(Cell(14, col), "");
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(StandardRates, NotChargedAndAnOptionWithoutLinesEmptyTheColumn) {
    OpenOn(core::Budget);
    Pick(9, "三类地区");
    EXPECT_EQ(Cell(1, 9), "2.415");
    EXPECT_EQ(Cell(1, 15), "2.415");
    Pick(9, "不计");
    ExpectColumn(9, std::vector<std::string>(14, ""));
    // A composite whose parts are all empty shows an empty text, not 0.
    EXPECT_EQ(Cell(1, 15), "");

    // A line for option 1 is written, then emptied again by "不计".
    WriteTable("linsss.dpp", {"1,5,5,5,5,5,5,5,5,5,5,5,5", "3,2.1"});
    Pick(9, "不计");
    ExpectColumn(9, std::vector<std::string>(14, ""));
    Pick(9, "三类地区");  // no line for option 4 any more
    ExpectColumn(9, std::vector<std::string>(14, ""));
    // This is option 3, whose line holds a value for class 1 only, so class 2 stays empty.
    Pick(9, "二类地区");
    EXPECT_EQ(Cell(1, 9), "2.1");
    EXPECT_EQ(Cell(2, 9), "");
}

TEST_F(StandardRates, LinesApplyInFileOrderAsTheirFieldsRead) {
    OpenOn(core::Budget);
    // The first field selects the option, here 2, and the following fields are classes 1 onwards.
    // The second line's 0 leaves class 1 at 1.25 while its 9 replaces class 2; the empty and
    // non-numeric fields give empty cells. The lines starting with 2.5 and 3 do not match.
    WriteTable("xcglf.dpp", {"2,1.250,0.8x,3,,abc", "2,0,9", "2.5,7,7", "3,1,1"});
    Pick(10, "一类地区");
    ExpectColumn(10, {"1.25", "9", "3", "", "", "", "", "", "", "", "", "", "", ""});
    EXPECT_EQ(Cell(2, 15), "9");
}

TEST_F(StandardRates, FixedValuesOfTheColumnsWithoutATable) {
    OpenOn(core::Budget);
    Pick(3, "计入构造物Ⅱ和技术复杂大桥");
    ExpectColumn(3, {"", "", "", "", "", "", "", "", "0.5", "0.5", "", "", "", ""});
    Pick(5, "计入构造物Ⅱ、技术复杂大桥和钢桥上部");
    ExpectColumn(5, {"", "", "", "", "", "", "", "", "0.15", "0.15", "", "0.15", "", ""});
    Pick(7, "部颁施工辅助费");
    ExpectColumn(7, {"2.76", "0.83", "0.26", "2.62", "0.91", "1.31", "1.31", "2.26", "2.18", "2.26", "2.04", "0.7", "", ""});
    // Class 9 sums the three picks: 0.5 + 0.15 + 2.18 = 2.83.
    EXPECT_EQ(Cell(9, 8), "2.83");
}

TEST_F(StandardRates, AMissingTableStopsThePickWithItsMessage) {
    OpenOn(core::Budget);
    FillColumn(1, "1");
    // Brings column 8 to 1 beforehand, so that the stale sum can be recognised after the failed
    // pick.
    form->subflbgjs();
    fs::remove(TableFile("dongji.dpp"));
    ui.ExpectExactMessage("在选取部颁费率时出错，请再试试。");
    Pick(1, "冬二区 Ⅰ [-1～-4℃]");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "在选取部颁费率时出错，请再试试。");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    // The old rates are gone although no table could be read.
    ExpectColumn(1, std::vector<std::string>(14, ""));
    EXPECT_EQ(Cell(1, 8), "1");  // no summation after the failure
}

TEST_F(StandardRates, TheColumnCoefficientRoundsToThreeDecimals) {
    OpenOn(core::Budget);
    // Halves round upwards, not away from zero: 0.0625 becomes 0.063 but -0.0625 becomes -0.062.
    Grid().SetText(1, 2, "0.0625");
    Grid().SetText(2, 2, "-0.0625");
    Grid().SetText(3, 2, "0.25");
    Grid().SetText(4, 2, "abc");
    Grid().SetText(1, 1, "1");
    ClickColumn(2, 5);
    Type(form->Text6, "1");
    form->Command9.UserClicked();
    ExpectColumn(2, {"0.063", "-0.062", "0.25", "", "", "", "", "", "", "", "", "", "", ""});
    EXPECT_EQ(Cell(1, 8), "1.063");
    Type(form->Text6, "1.1");
    form->Command9.UserClicked();
    EXPECT_EQ(Cell(3, 2), "0.275");

    // Column 0 and the composite columns are left alone.
    for (int col : {0, 8}) {
        ClickColumn(col, 1);
        Type(form->Text6, "");
        form->Command9.UserClicked();
    }
    EXPECT_EQ(Cell(1, 0), "1.人工土方");
    // 0.063 x 1.1 = 0.0693, rounded to 0.069; the two clicks with an empty coefficient have not
    // changed it.
    EXPECT_EQ(Cell(1, 2), "0.069");
    // An empty coefficient multiplies by 0.
    ClickColumn(2, 1);
    // Text6 is still empty from the loop above.
    form->Command9.UserClicked();
    ExpectColumn(2, std::vector<std::string>(14, ""));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(StandardRates, TheAllColumnsCoefficientScalesTheSumsTooAfterItsQuestion) {
    OpenOn(core::Budget);
    // Values chosen to tell scaling from summing: 0.3335 x 1.5 = 0.50025 gives 0.5 in each part,
    // which would sum to 1, while the old sum 0.667 x 1.5 = 1.0005 rounds to 1.001.
    Grid().SetText(1, 1, "0.3335");
    Grid().SetText(1, 2, "0.3335");
    form->subflbgjs();
    ASSERT_EQ(Cell(1, 8), "0.667");
    Type(form->Text6, "1.5");
    ui.ExpectExactMessage("表格中所有数据都乘本系数，且是不可恢复的。\r\n你确认吗？", ui::MsgAnswer::No);
    form->Command7.UserClicked();
    EXPECT_EQ(Cell(1, 1), "0.3335");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, ui::Warning);
    EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");

    ui.QueueAnswer(ui::MsgAnswer::Yes);
    form->Command7.UserClicked();
    EXPECT_EQ(Cell(1, 1), "0.5");
    EXPECT_EQ(Cell(1, 2), "0.5");
    EXPECT_EQ(Cell(1, 8), "1.001");  // scaled, not summed
}

TEST_F(StandardRates, TheSuperiorManagementFeeIsDeductedEachTime) {
    OpenOn(core::Budget);
    // Equals the deduction of class 3, so the first click leaves a written "0" there, not an empty
    // cell, and the second gives -0.12.
    Grid().SetText(3, 16, "0.12");
    Grid().SetText(13, 16, "5");
    ClickColumn(16);
    form->Command10.UserClicked();
    // Empty cells count as 0 and go negative. Classes 13 and 14 have no deduction, so 5 and the
    // empty cell stay.
    ExpectColumn(16, {"-0.56", "-0.55", "0", "-0.56", "-0.58", "-0.25", "-0.69", "-0.71", "-0.68", "-0.73", "-0.65",
                      "-0.25", "5", ""});
    EXPECT_EQ(Cell(1, 18), "-0.56");
    form->Command10.UserClicked();
    EXPECT_EQ(Cell(1, 16), "-1.12");
    EXPECT_EQ(Cell(3, 16), "-0.12");
    EXPECT_EQ(Cell(13, 16), "5");
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
