// The fee-rate window: its controls and texts, the load by project kind, the scheme listing, the
// resize table, the reaction to a new current cell, the typing filter, the after-edit cleaning and
// the window's keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/number.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "fees_fixture.h"
#include "ui/types.h"

namespace {

namespace fs = std::filesystem;
using feestest::FeesFixture;

// Each test builds a project, opens the window on it through the fixture and drives the controls
// as a user would, then reads back the controls, the grid or state.rates. The window takes its
// values from state.rates when it loads, so a test that prepares rates calls NewProject, changes
// the state and calls Reload, in that order. Edits stay in the grid until Enter commits them to
// state.rates. Grid row 0 holds the heads, rows 1 to 14 the fee classes, column 0 the class names
// and columns 1 to 18 the rates.
class FeeRateWindow : public FeesFixture {};

TEST_F(FeeRateWindow, ControlsCarryTheirTextsAndPlaces) {
    OpenOn(core::Budget);
    fees::frmfljs& f = *form;
    EXPECT_EQ(f.Caption(), "费率计算");
    EXPECT_EQ(f.Width(), 9060);
    EXPECT_EQ(f.Height(), 6060);
    EXPECT_TRUE(f.KeyPreview());
    EXPECT_FALSE(f.MinButton());
    EXPECT_EQ(f.StartPosition(), ui::StartUpPosition::CenterOwner);
    EXPECT_EQ(f.Command1.Caption(), "确定");
    EXPECT_EQ(f.Command1.ToolTipText(), "确定保存费率");
    EXPECT_EQ(f.Command2.ToolTipText(), "不保存修改后的费率");
    EXPECT_EQ(f.Command12.ToolTipText(), "费率保存为独立文件");
    EXPECT_EQ(f.Command5.Left(), 2520);
    EXPECT_EQ(f.Check1.Caption(), "未分项取费的定额，也计算施技装、计划利润、税率");
    EXPECT_EQ(f.Frame1.Caption(), "选择费率");
    EXPECT_EQ(f.Label2.Caption(), "技术装备费率(%)");
    EXPECT_EQ(f.Command8.Caption(), "…");
    EXPECT_EQ(f.Text5.Text(),
              "  1.本费率方案中未包括高原施工、沿海增加费、行车干扰、主副食运费补贴、职工取暖、工地转移费等费率。\r\n"
              "  2.预算综合税率：纳税人在市区的为3.41%，在县城、乡镇的为3.35%，不在市区、县城或乡镇的为3.22%；概算综合税率为3.41%。");
    EXPECT_TRUE(f.Text5.Locked());
    const char* tabs[] = {"部颁标准", "乘系数", "主副食", "转移", "备注"};
    ASSERT_EQ(f.SSTab2.Tabs(), 5);
    for (int t = 0; t < 5; ++t) EXPECT_EQ(f.SSTab2.TabCaption(t), tabs[t]);
    EXPECT_EQ(f.Label10.Caption(), "主副食综合运距(Km)");
    EXPECT_EQ(f.Label11.Caption(), "工地转移综合运距(Km)");
    EXPECT_EQ(f.Label12.Caption(), "选择不同的列并选取相应部颁费率，或直接输入费率数值。");
    EXPECT_EQ(f.Command10.Caption(), "扣上级管理费");

    ASSERT_EQ(f.Combo1.ListCount(), 4);
    EXPECT_EQ(f.Combo1.List(2), "三级企业");
    // Nothing is chosen on opening, so the enterprise class does not overwrite the equipment and
    // profit rates of the project.
    EXPECT_EQ(f.Combo1.ListIndex(), -1);

    ui::Grid& grid = Grid();
    EXPECT_EQ(grid.Rows(), 15);
    EXPECT_EQ(grid.Cols(), 19);
    EXPECT_EQ(grid.FixedRows(), 1);
    // Column 0 is frozen and not fixed: it stays in view while the rates scroll, but its cells can
    // still be made current and edited, which the tests on row 13 depend on.
    EXPECT_EQ(grid.FixedCols(), 0);
    EXPECT_EQ(grid.FrozenCols(), 1);
    EXPECT_EQ(grid.BackColorFrozen(), ui::Rgb(192, 255, 192));
    EXPECT_EQ(grid.ColWidth(0), 1500);
    EXPECT_EQ(grid.ColWidth(18), 800);
    EXPECT_EQ(Cell(0, 0), "工程类别");
    EXPECT_EQ(Cell(0, 11), "主副食运费");
    EXPECT_EQ(Cell(0, 18), "间接费");
    EXPECT_EQ(grid.CellAlignment(0, 5), ui::AlignCenterCenter);
    EXPECT_EQ(Cell(1, 0), "1.人工土方");
    EXPECT_EQ(Cell(10, 0), "10.技术复杂大桥");
    EXPECT_EQ(Cell(12, 0), "12.钢桥上部");
    // Rows 13 and 14 lie below the twelve numbered classes. Row 13 starts without a name and takes
    // one from FeeClassNames or from typing.
    EXPECT_EQ(Cell(13, 0), "");
    // Columns 8, 15 and 18 show sums. Their colour must reach from the first data row to the last,
    // while the red text is checked in the head row. Column 7 below stands for an ordinary rate
    // column, which has no back colour of its own.
    for (int c : {8, 15, 18}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(grid.CellBackColor(1, c), ui::Rgb(192, 255, 255));
        EXPECT_EQ(grid.CellBackColor(14, c), ui::Rgb(192, 255, 255));
        EXPECT_EQ(grid.CellForeColor(0, c), ui::Rgb(255, 0, 0));
    }
    EXPECT_FALSE(grid.CellHasOwn(ui::CellProperty::BackColor, 1, 7));
}

// Combo3 is refilled from the current column, so each case first clicks its column and then checks
// the length of the list and one entry, counted from 0. The runs of blanks inside an entry belong
// to the text: in column 2, entry 1 has three blanks before the zone and entry 2 has one.
TEST_F(FeeRateWindow, OptionListsOfTheColumnsKeepTheirInnerBlanks) {
    OpenOn(core::Budget);
    struct Case {
        int col;
        int count;
        int item;
        const char* text;
    };
    for (const Case& c : {Case{1, 11, 5, "冬三区    [-4～-7℃]"}, Case{2, 15, 2, "1.5个月 Ⅰ区"}, Case{2, 15, 1, "1个月   Ⅰ区"},
                          Case{3, 2, 1, "计入构造物Ⅱ和技术复杂大桥"}, Case{4, 5, 4, "海拔高度 [5000m以上]"},
                          Case{6, 5, 1, "昼夜双向行车次数51～100"}, Case{7, 2, 1, "部颁施工辅助费"},
                          Case{10, 4, 2, "二类地区"}, Case{12, 3, 2, "青海、云南、新疆、西藏、海南省(区)施工的工程"},
                          Case{13, 8, 1, "准二区"}, Case{17, 4, 0, "不计"}}) {
        SCOPED_TRACE(c.col);
        ClickColumn(c.col);
        // A wrong count ends the test here, so List is not read past the end of a list that is too
        // short.
        ASSERT_EQ(form->Combo3.ListCount(), c.count);
        EXPECT_EQ(form->Combo3.List(c.item), c.text);
    }
}

// The kind of project decides the caption and whether the other-works rate, its label and its
// button are shown. A budget hides them but still fills Text7, so the stored 7.5 is there even
// when the user cannot see it.
TEST_F(FeeRateWindow, LoadShowsTheProjectRatesAndTheOtherWorksBoxByKind) {
    NewProject(core::Budget);
    state.rates.EquipmentRate = 0;
    state.rates.PlannedProfitRate = 0.5;
    state.rates.OtherWorksRate = 7.5;
    state.rates.ChargeUnclassedNorms = 0;
    Reload();
    // The text boxes show a zero rate as empty and drop the zero before the point, so 0.5 becomes
    // ".5". The grid writes its fractions with that zero, as in "0.28".
    EXPECT_EQ(form->Text2.Text(), "");
    EXPECT_EQ(form->Text3.Text(), ".5");
    EXPECT_EQ(form->Text4.Text(), "3.41");
    EXPECT_EQ(form->Text7.Text(), "7.5");  // hidden, but holding the rate
    EXPECT_FALSE(form->Text7.Visible());
    EXPECT_FALSE(form->Label7.Visible());
    EXPECT_FALSE(form->Command8.Visible());
    EXPECT_EQ(form->Check1.Value(), 0);
    EXPECT_FALSE(form->Command10.Visible());
    EXPECT_EQ(form->Caption(), "费率计算");

    OpenOn(core::FeasibilityEstimate);
    EXPECT_EQ(form->Caption(), "费率计算    可行性估算还需填[其他工程费率]");
    EXPECT_TRUE(form->Text7.Visible());
    EXPECT_TRUE(form->Command8.Visible());
    EXPECT_EQ(form->Check1.Value(), 1);

    OpenOn(core::ProjectProposal);
    EXPECT_EQ(form->Caption(), "费率计算    项目建议书仅填[其他工程费率]");
    EXPECT_EQ(Grid().ToolTipText(), "项目建议书仅输入[其他工程费率]、其他费率不需输入。");
    EXPECT_EQ(form->Frame1.ToolTipText(), "项目建议书仅填[其他工程费率]、其他费率不需输入。");
    EXPECT_TRUE(form->Label7.Visible());
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(FeeRateWindow, TheGridShowsTheRateTableOnceRatesAreSet) {
    NewProject(core::Budget);
    // The rate table is flat, with 18 values for each class: the index is (row - 1) * 18 + column.
    // So 1 is row 1 column 1, 141 = 7 * 18 + 15 is row 8 column 15, and 252 = 13 * 18 + 18 is the
    // last cell, row 14 column 18.
    state.rates.RateTable(1) = 0.28;
    state.rates.RateTable(141) = 5.19;
    state.rates.RateTable(252) = -0.5;
    state.rates.FeeClassNames(13) = "13] 桥";
    Reload();
    EXPECT_EQ(Cell(1, 1), "");  // RatesSet 0: an empty grid
    // Class names do not depend on RatesSet; that flag holds back the rates alone.
    EXPECT_EQ(Cell(13, 0), "13] 桥");
    state.rates.RatesSet = 1;
    Reload();
    EXPECT_EQ(Cell(1, 1), "0.28");
    EXPECT_EQ(Cell(8, 15), "5.19");
    EXPECT_EQ(Cell(14, 18), "-0.5");
    // An entry of zero stays blank even when the table is shown.
    EXPECT_EQ(Cell(1, 2), "");
}

TEST_F(FeeRateWindow, SchemeNamesAreListedFromTheSchemeFile) {
    NewProject(core::Budget);
    state.rates.RateSchemeName = "平原微丘一类地区标准费率";
    Reload();
    ASSERT_EQ(form->Combo2.ListCount(), 2);
    EXPECT_EQ(form->Combo2.List(0), "平原微丘一类地区标准费率");
    EXPECT_EQ(form->Combo2.List(1), "山岭重丘二类地区标准费率");
    EXPECT_EQ(form->Combo2.ToolTipText(), "费率方案：平原微丘一类地区标准费率");

    // At most 99 of 100 schemes, names untrimmed.
    const fs::path file = folder.Path() / "sjwjb" / "feilvbz" / "bzfl.dpp";
    {
        // A scheme is one name line followed by 14 lines of 15 values: one line for each class,
        // and one value for each of the 18 rate columns less the three sums. The listing has to
        // step over exactly 14 lines to reach the next name. The inner block ends the life of the
        // writer before Reload reads the file.
        base::TextWriter out(file);
        for (int n = 1; n <= 100; ++n) {
            out.WriteLine(" 方案" + std::to_string(n));
            for (int k = 1; k <= 14; ++k) out.WriteLine(" 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0");
        }
    }
    Reload();
    ASSERT_EQ(form->Combo2.ListCount(), 99);
    EXPECT_EQ(form->Combo2.List(98), " 方案99");

    fs::remove(file);
    // The announced text is just the tail of the message, because the full path depends on the
    // test folder. The whole text is compared further down.
    ui.ExpectMessage("  不存在，请重新安装本软件。");
    Reload();
    ASSERT_EQ(ui.Messages().size(), 1u);
    const auto& message = ui.Messages()[0];
    EXPECT_EQ(message.text, "文件：" + base::NativePath(file) + "  不存在，请重新安装本软件。");
    EXPECT_EQ(message.icon, ui::Warning);
    EXPECT_EQ(message.title, "问题提示");
    EXPECT_EQ(form->Combo2.ListCount(), 0);
    EXPECT_EQ(form->Combo2.ToolTipText(), "费率方案：平原微丘一类地区标准费率");  // the load went on
}

// A missing file is reported and the load goes on, but a read that fails breaks the load off. A
// directory under the file's name brings about the second case: the path exists, yet no lines can
// be read from it. The window still opens, with the steps before the listing done and those after
// it left out, so this test also pins the order of the load steps.
TEST_F(FeeRateWindow, AFailedLoadSaysSoAndOpensWithWhatWasSetUp) {
    NewProject(core::Budget);
    const fs::path file = folder.Path() / "sjwjb" / "feilvbz" / "bzfl.dpp";
    fs::remove(file);
    fs::create_directory(file);  // there, but not readable as a file
    ui.ExpectExactMessage("加载费率计算窗体时出错");
    Reload();
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(Cell(1, 0), "1.人工土方");  // set up before the scheme listing
    EXPECT_EQ(form->Combo2.ToolTipText(), "");  // after it: not done
    EXPECT_TRUE(form->Loaded());
}

// Positions and sizes are the window size less a constant for each control. At 12000 by 8000,
// Command1 stands at 12000 - 2220 = 9780 and 8000 - 825 = 7175, and the grid measures 12000 - 3750
// = 8250 by 8000 - 2670 = 5330.
TEST_F(FeeRateWindow, ResizePlacesTheControlsByTheWindowSize) {
    OpenOn(core::Budget);
    fees::frmfljs& f = *form;
    f.Move(0, 0, 12000, 8000);
    EXPECT_EQ(f.Command1.Left(), 9780);
    EXPECT_EQ(f.Command1.Top(), 7175);
    EXPECT_EQ(f.Command2.Left(), 10860);
    EXPECT_EQ(f.Command13.Top(), 7175);
    EXPECT_EQ(f.Check1.Top(), 7175);
    EXPECT_EQ(Grid().Width(), 8250);
    EXPECT_EQ(Grid().Height(), 5330);
    EXPECT_EQ(f.SSTab2.Top(), 5975);
    EXPECT_EQ(f.SSTab2.Width(), 8250);
    EXPECT_EQ(f.Frame2.Height(), 3600);
    EXPECT_EQ(f.Text5.Height(), 3270);
    EXPECT_EQ(f.Combo2.Width(), 7395);
    // The lines are checked by their far ends, which keep a constant distance from the right or
    // lower edge. Each pair lies 10 units apart: 180 and 170, then 945 and 935.
    EXPECT_EQ(f.Line1.Left() + f.Line1.Width(), 12000 - 180);
    EXPECT_EQ(f.Line2.Left() + f.Line2.Width(), 12000 - 170);
    EXPECT_EQ(f.Line3.Top() + f.Line3.Height(), 8000 - 945);
    EXPECT_EQ(f.Line10.Top() + f.Line10.Height(), 8000 - 935);

    // A value that is not above 0 is not assigned.
    f.Move(0, 0, 2000, 4000);
    EXPECT_EQ(f.Command1.Left(), 9780);
    EXPECT_EQ(f.Command1.Top(), 3175);
    EXPECT_EQ(Grid().Width(), 8250);
    EXPECT_EQ(Grid().Height(), 1330);
    EXPECT_EQ(f.Frame2.Height(), 3600);
}

TEST_F(FeeRateWindow, ANewCurrentCellSetsEditingTheTabAndTheOptions) {
    OpenOn(core::Budget);
    // Column 15 is a sum, so it can neither be typed into nor has options. The click on column 2
    // afterwards shows that editing is switched on again and does not stay off.
    ClickColumn(15);
    EXPECT_EQ(Grid().Editable(), ui::GridEditable::None);
    EXPECT_EQ(form->Combo3.ListCount(), 0);
    ClickColumn(2);
    EXPECT_EQ(Grid().Editable(), ui::GridEditable::KeyboardMouse);

    ClickColumn(11);
    // Columns 11 and 14 have tabs of their own and no entry in the option list is expected for 11.
    // Column 16 comes after tab 3 here, so tab 0 must be chosen actively.
    EXPECT_EQ(form->SSTab2.Tab(), 2);
    EXPECT_EQ(form->Combo3.ListCount(), 0);
    ClickColumn(14);
    EXPECT_EQ(form->SSTab2.Tab(), 3);
    ClickColumn(16);
    EXPECT_EQ(form->SSTab2.Tab(), 0);
    EXPECT_TRUE(form->Command10.Visible());
    ClickColumn(17);
    EXPECT_FALSE(form->Command10.Visible());

    // The zeros are written straight into the grid, past the after-edit cleaning, so it is the
    // click on the cell that empties the rate.
    Grid().SetText(3, 4, "0");
    Grid().SetText(3, 0, "0");
    ClickColumn(4, 3);
    EXPECT_EQ(Cell(3, 4), "");
    ClickColumn(0, 3);
    EXPECT_EQ(Cell(3, 0), "0");  // a class label is never emptied
}

TEST_F(FeeRateWindow, TypingStartsAnEditInARateColumnOnlyWithADigit) {
    OpenOn(core::Budget);
    ClickColumn(1);
    // Even the decimal point is refused as a first key, so a rate below 1 has to be begun with its
    // zero, as in "0.5".
    for (char typed : {'.', 'a', '-'}) {
        int key = typed;
        Grid().UserKeyPress(key);
        EXPECT_FALSE(Grid().Editing()) << typed;
    }
    int digit = '0';
    Grid().UserKeyPress(digit);
    EXPECT_TRUE(Grid().Editing());
    EXPECT_EQ(Grid().EditText(), "0");
    // The open editor is dropped before the next cell is tried; otherwise Editing() could still be
    // true from the digit.
    Grid().UserCancelEdit();

    // Column 0 holds names, so the digit rule does not apply and a letter opens the editor.
    ClickColumn(0, 13);
    int letter = 'a';
    Grid().UserKeyPress(letter);
    EXPECT_TRUE(Grid().Editing());
}

TEST_F(FeeRateWindow, AnEditedRateLosesItsCommasAndAZeroIsEmptied) {
    OpenOn(core::Budget);
    ClickColumn(1, 2);
    // The comma is the full-width one. Cleaning turns it into a blank, giving "1 5", but the sum
    // in column 8 was taken from "1，5", where reading stops at the comma and yields 1.
    ASSERT_TRUE(Grid().UserStartEdit("1，5"));
    ASSERT_TRUE(Grid().UserCommitEdit());
    EXPECT_EQ(Cell(2, 1), "1 5");
    // The sums shown are those of the text before it was cleaned.
    EXPECT_EQ(Cell(2, 8), "1");

    ClickColumn(2, 2);
    // The blanks around the zero do not protect it: the text still counts as 0 and the cell ends
    // up empty.
    ASSERT_TRUE(Grid().UserStartEdit(" 0 "));
    ASSERT_TRUE(Grid().UserCommitEdit());
    EXPECT_EQ(Cell(2, 2), "");

    // Cleaning passes over column 0, so a name keeps its comma and its outer blanks.
    ClickColumn(0, 13);
    ASSERT_TRUE(Grid().UserStartEdit(" 特殊, 构造物 "));
    ASSERT_TRUE(Grid().UserCommitEdit());
    EXPECT_EQ(Cell(13, 0), " 特殊, 构造物 ");

    // The next summation reads the cleaned cell, whose blank is skipped inside the number.
    form->subflbgjs();
    EXPECT_EQ(Cell(2, 8), "15");
}

TEST_F(FeeRateWindow, EnterCommitsAndEscClosesWithoutCommitting) {
    OpenOn(core::Budget);
    ClickColumn(1);
    int esc = ui::key::Escape;
    // No cell editor is open here, so the key reaches the grid itself. RatesSet shows the
    // difference between the two ways out: Esc leaves it at 0, Enter sets it to 1, and both close
    // the window.
    Grid().UserKeyDown(esc, 0);
    EXPECT_FALSE(form->Loaded());
    EXPECT_EQ(state.rates.RatesSet, 0);

    Reload();
    ClickColumn(1);
    int enter = ui::key::Return;
    Grid().UserKeyDown(enter, 0);
    EXPECT_FALSE(form->Loaded());
    EXPECT_EQ(state.rates.RatesSet, 1);
}

// An Enter that closes an open cell editor stores the typed rate before the commit reads the grid.
TEST_F(FeeRateWindow, EnterInAnOpenCellEditorKeepsTheTypedRate) {
    OpenOn(core::Budget);
    ClickColumn(1);
    ASSERT_TRUE(Grid().UserStartEdit("0.5"));
    int enter = ui::key::Return;
    Grid().UserKeyDownEdit(enter, 0);
    EXPECT_FALSE(form->Loaded());
    // Index 1 is the typed cell, row 1 column 1. Index 8 is the sum in column 8 of the same row,
    // which equals the 0.5 because no other rate is set, and the composite rate of class 1 follows
    // from it. All three would miss the typed value if the commit ran before the editor was
    // stored.
    EXPECT_EQ(state.rates.RateTable(1), 0.5);
    EXPECT_EQ(state.rates.RateTable(8), 0.5);
    EXPECT_EQ(state.rates.CompositeRates(1, 1), 0.5);

    Reload();
    ClickColumn(2);
    ASSERT_TRUE(Grid().UserStartEdit("7"));
    int esc = ui::key::Escape;
    Grid().UserKeyDownEdit(esc, 0);
    EXPECT_FALSE(form->Loaded());
    // Esc in the editor throws away the typed 7 together with the window, so index 2, row 1 column
    // 2, keeps its zero.
    EXPECT_EQ(state.rates.RateTable(2), 0);
}

TEST_F(FeeRateWindow, AnEnterpriseClassSetsTheEquipmentAndProfitRates) {
    OpenOn(core::Budget);
    // Typing the beginning of "三级企业" does not choose that entry: Text2 shows 3, whereas choosing
    // entry 2 gives 1.95.
    form->Combo1.UserTyped("三级");  // typed, not chosen
    EXPECT_EQ(form->Text2.Text(), "3");
    form->Combo1.UserSelected(2);
    EXPECT_EQ(form->Text2.Text(), "1.95");
    EXPECT_EQ(form->Text3.Text(), "2.6");
    form->Combo1.UserSelected(1);
    EXPECT_EQ(form->Text2.Text(), "2.4");
    EXPECT_EQ(form->Text3.Text(), "3.2");
}

}  // namespace
