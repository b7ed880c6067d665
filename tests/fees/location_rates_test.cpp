// The rate settings by project location and their dialog "费率设置": the setting rows and option
// lists, the locations with their region class and climate-zone notes, the apply rule on the
// fee-rate window's rate grid, the stored texts through the project file, and the dialog's load,
// clicks, coefficient box, mileage frame and life across openings and projects.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/project_file_commands.h"
#include "fees/fee_columns.h"
#include "fees/frmflszj.h"
#include "fees/location_rates.h"
#include "fees/standard_rate_table.h"
#include "fees_fixture.h"
#include "ui/types.h"

namespace {

namespace fs = std::filesystem;
using feestest::FeesFixture;
using fees::frmflszj;

// Works on an open fee-rate window of a budget project. Tests drive the dialog either directly
// through Dialog, where it stays at hand between clicks, or through WithDialog, which takes the
// real path over the window's button; results are read back from the window's grid and from
// state.rates.
class LocationRates : public FeesFixture {
protected:
    void SetUp() override {
        OpenOn(core::Budget);
        // Rows 13 and 14 lie after the 12 standard classes that an apply writes. The 9 marks them,
        // so that ExpectUserClassesKept can tell whether an apply ran past row 12.
        for (int c = 1; c <= fees::kFeeColumnCount; ++c)
            for (int r : {13, 14}) Grid().SetText(r, c, "9");
    }

    // The dialog as an opening from 费率设置 loads it over the window open now.
    frmflszj& Dialog() {
        // The dialog object is shared and stays loaded after 确定, so LoadForm runs only when it is
        // unloaded; loading again would replace what the user left in it. The target is set on
        // each call because the fee-rate window may be a different one by now.
        frmflszj& d = windows.LocationSettings();
        d.SetTarget(form.get());
        if (!d.Loaded()) d.LoadForm();
        return d;
    }
    // The opening from the fee-rate window's button, running body while the dialog is shown.
    void WithDialog(const std::function<void(frmflszj&)>& body) {
        // The checks in body run only if the click really opens the dialog. Without this flag a
        // button that opens nothing would let the test pass with no check made.
        bool ran = false;
        ui.OnModal("frmflszj", [&](ui::Form& f) {
            ran = true;
            body(static_cast<frmflszj&>(f));
        });
        form->Command14.UserClicked();
        // A failed ASSERT leaves this helper only, not the test that called it.
        ASSERT_TRUE(ran);
    }
    // Locations are numbered from 1 in their texts, while the list index counts from 0: location
    // 19 is index 18.
    static void ChooseLocation(frmflszj& d, int number) { d.Combo1.UserSelected(number - 1); }
    // Writes the option and coefficient cells directly, with no click and so no change to the
    // combo list, the notes or the mileage frame.
    static void Set(frmflszj& d, int row, const std::string& option, const std::string& factor = "1") {
        d.VSFlexGrid1.SetText(row, 1, option);
        d.VSFlexGrid1.SetText(row, 2, factor);
    }
    std::vector<std::string> Column(int col) {
        std::vector<std::string> texts;
        for (int r = 1; r <= fees::kStandardClassCount; ++r) texts.push_back(Cell(r, col));
        return texts;
    }
    void FillColumn(int col, const std::string& text) {
        for (int r = 1; r <= fees::kStandardClassCount; ++r) Grid().SetText(r, col, text);
    }
    // Composite columns are skipped because they hold sums that an apply computes, so the 9 put
    // there at set-up need not last.
    void ExpectUserClassesKept() {
        for (int c = 1; c <= fees::kFeeColumnCount; ++c)
            for (int r : {13, 14}) {
                if (fees::IsComposite(c)) continue;
                SCOPED_TRACE(testing::Message() << "class " << r << " column " << c);
                EXPECT_EQ(Cell(r, c), "9");
            }
    }
};

TEST(LocationRateModel, RowsOptionListsAndLocations) {
    // The column is the fee column of the rate grid that the setting fills. It runs ahead of the
    // row number because the summed columns 8 and 15 have no setting: row 7 goes to column 7, row
    // 8 to 9 and row 14 to 16. Row 15 has column 0, as it fills none. The empty lists of rows 10
    // and 13 belong to distances in km, which are entered as numbers.
    struct Row {
        int row;
        const char* name;
        int column;
        const char* list;
    };
    const Row rows[] = {
        {1, "冬季施工增加费", 1,
         "|1)  不计|2)  冬一区 Ⅰ [-1℃以上]|3)  冬一区 Ⅱ [1℃以上]|4)  冬二区 Ⅰ [-1～-4℃]|5)  冬二区 Ⅱ [-1～-4℃]|6)  冬三区    [-4～-7℃]|7)  冬四区    [-7～-10℃]|8)  冬五区    [-10～-14℃]|9)  冬六区    [-14℃～以下]|10) 准一区|11) 准二区"},
        {2, "雨季施工增加费", 2,
         "|1)  不计|2)  1个月   Ⅰ区|3)  1.5个月 Ⅰ区|4)  2个月   Ⅰ区|5)  2个月   Ⅱ区|6)  2.5个月 Ⅰ区|7)  2.5个月 Ⅱ区|8)  3个月   Ⅰ区|9)  3个月   Ⅱ区|10) 4个月   Ⅰ区|11) 4个月   Ⅱ区|12) 5个月   Ⅰ区|13) 5个月   Ⅱ区|14) 6个月   Ⅱ区|15) 7个月   Ⅱ区"},
        {3, "夜间施工增加费", 3, "|1)  不计|2)  计入构造物Ⅱ和技术复杂大桥"},
        {4, "高原施工增加费", 4,
         "|1)  不计|2)  海拔高度 [2001～3000m]|3)  海拔高度 [3001～4000m]|4)  海拔高度 [4001～5000m]|5)  海拔高度 [5000m以上]"},
        {5, "沿海施工增加费", 5, "|1)  不计|2)  计入构造物Ⅱ、技术复杂大桥和钢桥上部"},
        {6, "行车干扰增加费", 6,
         "|1)  不计|2)  昼夜双向行车次数51～100|3)  昼夜双向行车次数101～500|4)  昼夜双向行车次数501～1000|5)  昼夜双向行车次数1000以上"},
        {7, "施工辅助费", 7, "|1)  不计|2)  部颁施工辅助费"},
        {8, "临时设施费", 9, "|1)  不计|2)  一类地区|3)  二类地区|4)  三类地区"},
        {9, "现场管理费", 10, "|1)  不计|2)  一类地区|3)  二类地区|4)  三类地区"},
        {10, "主副食运距(km)", 11, ""},
        {11, "职工探亲路费", 12,
         "|1)  不计|2)  一般省、自治区、直辖市施工的工程|3)  青海、云南、新疆、西藏、海南省(区)施工的工程"},
        {12, "职工取暖补贴", 13, "|1)  不计|2)  准二区|3)  冬一区|4)  冬二区|5)  冬三区|6)  冬四区|7)  冬五区|8)  冬六区"},
        {13, "工地转移费(km)", 14, ""},
        {14, "企业管理费", 16, "|1)  不计|2)  一类地区|3)  二类地区|4)  三类地区"},
        {15, "上级管理费", 0, "|1)  不扣除|2)  扣除"},
        {16, "财务费用", 17, "|1)  不计|2)  一类地区|3)  二类地区|4)  三类地区"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.row);
        EXPECT_EQ(fees::SettingRowOf(row.row).name, row.name);
        EXPECT_EQ(fees::SettingRowOf(row.row).column, row.column);
        EXPECT_EQ(fees::SettingOptionList(row.row), row.list);
    }
    const auto locations = fees::LocationList();
    // The numbers are padded so that the names line up: two spaces follow "9)" and one follows
    // "10)". The index is the number less one.
    ASSERT_EQ(locations.size(), 35u);
    EXPECT_EQ(locations[0], "1)  江苏一类地区");
    EXPECT_EQ(locations[8], "9)  陕西");
    EXPECT_EQ(locations[9], "10) 四川");
    EXPECT_EQ(locations[18], "19) 上海二类地区");
    EXPECT_EQ(locations[24], "25) 黑龙江三类地区");
    EXPECT_EQ(locations[34], "35) 重庆");
}

TEST_F(LocationRates, DialogControlsAndAFreshLoadWithoutStoredSettings) {
    // Moves the owner away from its usual place and size before the dialog loads, so that the
    // fixed scale size below cannot come from the owner.
    form->Move(1200, 900, 9060, 6060);
    frmflszj& d = Dialog();
    EXPECT_EQ(d.Caption(), "费率设置");
    EXPECT_EQ(d.ScaleWidth(), 4530);
    EXPECT_EQ(d.ScaleHeight(), 5715);
    EXPECT_GE(d.ScaleHeight(), d.Command1.Top() + d.Command1.Height()) << "the buttons lie inside the window";
    EXPECT_EQ(d.Border(), ui::BorderStyle::FixedDialog);
    EXPECT_FALSE(d.ShowInTaskbar());
    EXPECT_TRUE(d.KeyPreview());
    // Centred over the fee-rate window wherever that stands, not at its corner.
    EXPECT_EQ(d.StartPosition(), ui::StartUpPosition::CenterOwner);
    EXPECT_EQ(d.gong.Caption(), "工程所在地");
    EXPECT_EQ(d.Command1.Caption(), "确定");
    EXPECT_EQ(d.Command2.Caption(), "取消");
    EXPECT_EQ(d.Frame1.Caption(), "主副食综合里程");
    EXPECT_FALSE(d.Frame1.Visible());
    EXPECT_FALSE(d.Text1.Visible());
    ASSERT_EQ(d.Combo1.ListCount(), 35);
    EXPECT_EQ(d.Combo1.Text(), "");
    ui::Grid& g = d.VSFlexGrid1;
    // One heading row and the 16 setting rows; the columns are name, option and coefficient.
    EXPECT_EQ(g.Rows(), 17);
    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.Text(0, 0), "费用名称");
    EXPECT_EQ(g.Text(0, 1), "费率属性");
    EXPECT_EQ(g.Text(0, 2), "乘系数");
    EXPECT_EQ(g.ColWidth(0), 1400);
    EXPECT_EQ(g.ColWidth(1), 2100);
    EXPECT_EQ(g.ColWidth(2), 700);
    EXPECT_EQ(g.RowHeightMin(), 270);
    EXPECT_EQ(g.FrozenCols(), 1);
    EXPECT_EQ(g.BackColorFrozen(), ui::Rgb(192, 255, 192));
    for (int r = 1; r <= 16; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(g.Text(r, 0), fees::SettingRowOf(r).name);
        // No option and a coefficient of 1 is the neutral start: a row without an option leaves
        // its fee column alone when applied.
        EXPECT_EQ(g.Text(r, 1), "");
        EXPECT_EQ(g.Text(r, 2), "1");
    }
}

TEST_F(LocationRates, ALocationSetsTheRegionClassAndItsNotes) {
    frmflszj& d = Dialog();
    // The pairs sit on both sides of a change of class: 18 to 19 goes from 一类 to 二类, 24 to 25 from
    // 二类 to 三类. The option number is one higher than the class because option 1 is 不计.
    const std::pair<int, const char*> cases[] = {
        {18, "2)  一类地区"}, {19, "3)  二类地区"}, {24, "3)  二类地区"}, {25, "4)  三类地区"}};
    for (const auto& [number, region] : cases) {
        SCOPED_TRACE(number);
        // Puts the region rows back to 不计, so that a row the next location fails to set cannot
        // pass with the option of the case before.
        for (int r : fees::kRegionRows) d.VSFlexGrid1.SetText(r, 1, "1)  不计");
        ChooseLocation(d, number);
        for (int r : fees::kRegionRows) EXPECT_EQ(d.VSFlexGrid1.Text(r, 1), region);
    }
    ChooseLocation(d, 3);
    // Each zone line is preceded by a line break, the first one included, so the notes open with
    // an empty line in the box.
    EXPECT_EQ(d.WinterZoneNotes, "\r\n【准二】杭州市、嘉兴市、湖州市。\r\n【准一】宁波市、绍兴市、舟山地区、金华市、衢州市。");
    EXPECT_EQ(d.RainyZoneNotes.substr(0, 2), "\r\n");
    EXPECT_NE(d.RainyZoneNotes.find("〖Ⅱ区 4个月〗杭州市"), std::string::npos);

    // Only rows 1 and 2 show their notes; row 10 the calculator, which only another option cell hides.
    d.VSFlexGrid1.UserClickCell(1, 1);
    EXPECT_TRUE(d.Text1.Visible());
    EXPECT_EQ(d.Text1.Text(), d.WinterZoneNotes);
    EXPECT_EQ(d.VSFlexGrid1.ComboList(), fees::SettingOptionList(1));
    EXPECT_EQ(d.VSFlexGrid1.Editable(), ui::GridEditable::KeyboardMouse);
    d.VSFlexGrid1.UserClickCell(2, 1);
    EXPECT_EQ(d.Text1.Text(), d.RainyZoneNotes);
    d.VSFlexGrid1.UserClickCell(3, 1);
    EXPECT_FALSE(d.Text1.Visible());
    d.VSFlexGrid1.UserClickCell(10, 1);
    // Row 10 takes a distance, so it offers the calculator and has no options to list.
    EXPECT_TRUE(d.Frame1.Visible());
    EXPECT_EQ(d.VSFlexGrid1.ComboList(), "");
    // The coefficient cell of the same row keeps the frame open. So does the name cell of row 4
    // below, though it also turns editing off; the frame goes only with the option cell of row 4.
    d.VSFlexGrid1.UserClickCell(10, 2);
    EXPECT_TRUE(d.Frame1.Visible());
    d.VSFlexGrid1.UserClickCell(4, 0);
    EXPECT_TRUE(d.Frame1.Visible());
    EXPECT_EQ(d.VSFlexGrid1.Editable(), ui::GridEditable::None);
    d.VSFlexGrid1.UserClickCell(4, 1);
    EXPECT_FALSE(d.Frame1.Visible());

    // The last location's block runs to the end of the file; a missing file leaves the notes empty.
    ChooseLocation(d, 35);
    EXPECT_NE(d.WinterZoneNotes.find("重庆"), std::string::npos);
    // The zone file is read at each choice of a location, so removing it now affects the next
    // choice. The region class does not depend on it: location 25 still sets 三类地区.
    fs::remove(fees::ClimateZoneFile(app));
    ChooseLocation(d, 25);
    EXPECT_EQ(d.WinterZoneNotes, "");
    EXPECT_EQ(d.VSFlexGrid1.Text(8, 1), "4)  三类地区");
}

TEST_F(LocationRates, ApplyWritesTheRowsScaledAndStoresTheSettings) {
    // Columns 3 and 11 start with the same text to show the two meanings of an empty option. Row 3
    // has none and leaves its column as it was; row 10 is a distance, where empty counts as 0 km
    // and clears the column.
    FillColumn(3, "1");
    FillColumn(11, "1");
    frmflszj& d = Dialog();
    ChooseLocation(d, 19);
    d.Command1.UserClicked();
    // 确定 hides the dialog without unloading it, which is why the cases below can go on using d.
    EXPECT_FALSE(d.Visible());
    EXPECT_TRUE(d.Loaded());
    EXPECT_EQ(Cell(1, 9), "2.1");
    EXPECT_EQ(Cell(8, 9), "3.54");
    EXPECT_EQ(Cell(1, 16), "3.9");
    EXPECT_EQ(Column(11), std::vector<std::string>(12)) << "an empty distance is 0 km";
    EXPECT_EQ(Column(3), std::vector<std::string>(12, "1")) << "a row without option keeps its column";
    EXPECT_EQ(Cell(1, 15), "3.79") << "临时设施 2.1 + 现场管理 1.69, summed";
    // The first field is the location, followed by one field for each of the 16 rows, so a field's
    // position is its row number. Location 19 filled rows 8, 9, 14 and 16; the others are stored
    // empty to keep the positions.
    EXPECT_EQ(state.rates.LocationRateOptions,
              "19) 上海二类地区,,,,,,,,3)  二类地区,3)  二类地区,,,,,3)  二类地区,,3)  二类地区");
    EXPECT_EQ(state.rates.LocationRateFactors, "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1");
    EXPECT_EQ(state.identity.ProjectModified, 1);

    struct Case {
        int row;
        std::string option;
        std::string factor;
        int col;
        std::vector<std::pair<int, std::string>> cells;  // class, text
    };
    // A rate is multiplied by its coefficient: 2.1 × 1.1 = 2.31 and 3.54 × 1.1 = 3.894. An empty
    // coefficient counts as 0 and writes 0, whereas option 1 or a distance of 0 km writes an empty
    // cell. The leading number of an option is enough, as "2)" shows. Rows 3 and 5 reach only
    // certain classes and empty the rest: row 3 fills 9 and 10, row 5 fills 9 and 12 but not 11.
    const Case cases[] = {
        {8, "3)  二类地区", "1.1", 9, {{1, "2.31"}, {8, "3.894"}}},
        {8, "3)  二类地区", "", 9, {{1, "0"}, {12, "0"}}},
        {10, "60", "1", 11, {{1, "4.5"}}},
        {10, "60", "0.5", 11, {{1, "2.25"}}},
        {10, "0", "1", 11, {{1, ""}, {12, ""}}},
        {13, "1200", "1", 14, {{1, "0.8"}}},
        {3, "2)  计入", "1", 3, {{9, "0.5"}, {10, "0.5"}, {1, ""}, {8, ""}, {11, ""}, {12, ""}}},
        {3, "1)  不计", "1", 3, {{9, ""}, {10, ""}}},
        {5, "2)", "2", 5, {{9, "0.3"}, {12, "0.3"}, {11, ""}}},
        {7, "2)", "1", 7, {{1, "2.76"}, {12, "0.7"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " " << c.option << " × " << c.factor);
        // The 7 replaces the result of the case before, so a cell the apply fails to write or
        // clear is noticed. The settings of earlier cases stay in the dialog and are applied again
        // with each click.
        FillColumn(c.col, "7");
        Set(d, c.row, c.option, c.factor);
        d.Command1.UserClicked();
        for (const auto& [feeClass, text] : c.cells) EXPECT_EQ(Cell(feeClass, c.col), text) << "class " << feeClass;
    }
    ExpectUserClassesKept();
}

TEST_F(LocationRates, RowFifteenOnlySteersTheEnterpriseManagementRow) {
    frmflszj& d = Dialog();
    Set(d, 15, "2)  扣除");
    FillColumn(16, "7");
    d.Command1.UserClicked();
    EXPECT_EQ(Column(16), std::vector<std::string>(12, "7")) << "row 15 alone does nothing";
    Set(d, 14, "3)  二类地区");
    d.Command1.UserClicked();
    // With 扣除 chosen in row 15, class 1 gets 3.34 in place of the full 3.9 of 二类地区, a deduction of
    // 0.56.
    EXPECT_EQ(Cell(1, 16), "3.34");
    Set(d, 14, "3)  二类地区", "1.1");
    d.Command1.UserClicked();
    // The deduction comes before the coefficient: (3.9 − 0.56) × 1.1 = 3.674. Without it, below,
    // 3.9 × 1.1 = 4.29.
    EXPECT_EQ(Cell(1, 16), "3.674");
    Set(d, 15, "1)  不扣除");
    d.Command1.UserClicked();
    EXPECT_EQ(Cell(1, 16), "4.29");
}

TEST_F(LocationRates, AFailedApplyKeepsTheRowsBeforeAndTheStoredTexts) {
    // One of the rate tables is gone, so the apply stops at the first row that needs it. Rows are
    // applied in order and nothing is rolled back: row 1 keeps its new 0.28. The summation and the
    // storing of the settings come after the last row and are not reached.
    fs::remove(fees::StandardRateTable::PathOf(app.ProgramFolder(), "linsss.dpp"));
    WithDialog([&](frmflszj& d) {
        ChooseLocation(d, 19);
        Set(d, 1, "2)  冬一区");
        d.Command1.UserClicked();
        EXPECT_TRUE(d.Visible()) << "the dialog stays open";
        // The failed 确定 left the dialog on screen, so 取消 closes it before the handler returns.
        d.Command2.UserClicked();
    });
    EXPECT_EQ(Cell(1, 1), "0.28");
    EXPECT_EQ(Cell(1, 10), "") << "rows after the failing one";
    EXPECT_EQ(Cell(1, 8), "") << "no summation";
    EXPECT_EQ(state.rates.LocationRateOptions, "");
    EXPECT_EQ(state.identity.ProjectModified, 0);
    // The failure is silent: the user sees only that the dialog stays open.
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(LocationRates, CoefficientBoxAndMileageFrame) {
    frmflszj& d = Dialog();
    // What is typed goes into the coefficient cells of all 16 rows at once. A 0 empties them; a
    // negative number is taken as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"0", ""}, {"0.8", "0.8"}, {"1.5", "1.5"}, {"-0.5", "-0.5"}, {"2", "2"}};
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed);
        d.Text2.UserTyped(typed);
        for (int r = 1; r <= 16; ++r) EXPECT_EQ(d.VSFlexGrid1.Text(r, 2), shown);
    }
    // A single cell can still differ afterwards, as the box writes to the column only when it is
    // typed in.
    d.VSFlexGrid1.SetText(4, 2, "3");
    EXPECT_EQ(d.VSFlexGrid1.Text(4, 2), "3");
    EXPECT_EQ(d.VSFlexGrid1.Text(5, 2), "2");

    d.VSFlexGrid1.UserClickCell(10, 1);
    d.Text6.UserTyped("10");
    d.Text7.UserTyped("20");
    d.Text8.UserTyped("5");
    d.Text9.UserTyped("1");
    EXPECT_EQ(d.Text10.Text(), "3.85");
    // Command8 takes the computed distance into the option cell of row 10 and closes the frame.
    d.Command8.UserClicked();
    EXPECT_EQ(d.VSFlexGrid1.Text(10, 1), "3.85");
    EXPECT_FALSE(d.Frame1.Visible());
    d.VSFlexGrid1.UserClickCell(10, 1);
    // The result follows each box as it is typed in, and an empty box counts as 0. With the other
    // three empty, Text9 acts alone.
    d.Text7.UserTyped("");
    d.Text8.UserTyped("");
    d.Text9.UserTyped("");
    d.Text6.UserTyped("");
    // Text9 has a weight of 0.7: 0.7142857142857143 × 0.7 = 0.5. The result is shown and taken
    // over as .5, without the leading zero that the rate grid uses.
    d.Text9.UserTyped(".7142857142857143");
    EXPECT_EQ(d.Text10.Text(), ".5");
    d.Command8.UserClicked();
    EXPECT_EQ(d.VSFlexGrid1.Text(10, 1), ".5");
    d.VSFlexGrid1.UserClickCell(10, 1);
    d.Command9.UserClicked();
    EXPECT_FALSE(d.Frame1.Visible());
}

TEST_F(LocationRates, SettingsOutliveTheFeeRateWindowThroughTheProjectFile) {
    WithDialog([&](frmflszj& d) {
        ChooseLocation(d, 19);
        Set(d, 1, "2)  冬一区 Ⅰ [-1℃以上]", "1.2");
        Set(d, 10, "60", "0.5");
        // The typed name replaces only the text of the location; the region rows keep the class
        // set by location 19. Its full-width comma is stored as 、, so the name stays one field of
        // the comma-separated text.
        d.Combo1.UserTyped("19) 上海，浦东");
        d.Command1.UserClicked();
    });
    EXPECT_EQ(state.rates.LocationRateOptions,
              "19) 上海、浦东,2)  冬一区 Ⅰ [-1℃以上],,,,,,,3)  二类地区,3)  二类地区,60,,,,3)  二类地区,,3)  二类地区");
    form->Command2.UserClicked();  // 取消: the grid is dropped, the settings stay

    const fs::path file = folder.Path() / "项目文件夹" / "地区费率.ggy";
    ui.QueueSaveFile(file);
    core::lcw_Click(app);
    ASSERT_TRUE(fs::exists(file));
    // A new project empties the stored settings, so what the dialog shows later can only come from
    // the file.
    NewProject(core::Budget);
    EXPECT_EQ(state.rates.LocationRateOptions, "");
    ui.QueueOpenFile(file);
    core::Subdkwj(app);

    // A fresh dialog (another run) restores the box, the options and the coefficients.
    frmflszj fresh(app);
    fresh.SetTarget(form.get());
    // The shared dialog is still loaded and would show its own cells, so a separate one is built
    // to see what loading restores.
    fresh.LoadForm();
    EXPECT_EQ(fresh.Combo1.Text(), "19) 上海、浦东");
    EXPECT_EQ(fresh.VSFlexGrid1.Text(1, 1), "2)  冬一区 Ⅰ [-1℃以上]");
    EXPECT_EQ(fresh.VSFlexGrid1.Text(1, 2), "1.2");
    EXPECT_EQ(fresh.VSFlexGrid1.Text(10, 1), "60");
    EXPECT_EQ(fresh.VSFlexGrid1.Text(10, 2), "0.5");
    EXPECT_EQ(fresh.VSFlexGrid1.Text(16, 1), "3)  二类地区");
    EXPECT_EQ(fresh.VSFlexGrid1.Text(16, 2), "1");
    EXPECT_EQ(fresh.WinterZoneNotes, "") << "notes come only with a location chosen again";
    fresh.VSFlexGrid1.UserClickCell(1, 1);
    EXPECT_FALSE(fresh.Text1.Visible());

    // A restored location that is a list entry shows its notes once it is chosen again.
    state.rates.LocationRateOptions = "3)  浙江,2)  冬一区";
    frmflszj restored(app);
    restored.LoadForm();
    EXPECT_EQ(restored.Combo1.Text(), "3)  浙江");
    EXPECT_EQ(restored.VSFlexGrid1.Text(2, 1), "") << "a field the text lacks";
    restored.VSFlexGrid1.UserClickCell(1, 1);
    EXPECT_FALSE(restored.Text1.Visible());
    // Index 2 is the same location that was restored as plain text. Choosing it is what reads the
    // notes.
    restored.Combo1.UserSelected(2);
    restored.VSFlexGrid1.UserClickCell(1, 1);
    EXPECT_TRUE(restored.Text1.Visible());
    EXPECT_EQ(restored.Text1.Text(), restored.WinterZoneNotes);

    // Fewer stored coefficients leave the other rows empty.
    state.rates.LocationRateFactors = "2,3";
    // Stored coefficients are taken as they are: a row without a field stays empty. The default of
    // 1 applies only when no coefficients are stored at all, as in a fresh load.
    frmflszj shorter(app);
    shorter.LoadForm();
    EXPECT_EQ(shorter.VSFlexGrid1.Text(1, 2), "2");
    EXPECT_EQ(shorter.VSFlexGrid1.Text(2, 2), "3");
    EXPECT_EQ(shorter.VSFlexGrid1.Text(3, 2), "");
    EXPECT_EQ(shorter.VSFlexGrid1.Text(16, 2), "");
}

TEST_F(LocationRates, AfterConfirmTheDialogReopensAsLeftAcrossProjects) {
    WithDialog([&](frmflszj& d) {
        ChooseLocation(d, 3);
        d.Text2.UserTyped("0.8");
        Set(d, 6, "2)", "0.8");
        d.Command1.UserClicked();
    });
    NewProject(core::Estimate);
    // The new project gets a fee-rate window of its own, while the dialog stays loaded from the
    // project before.
    Reload();
    WithDialog([&](frmflszj& d) {
        EXPECT_EQ(d.Combo1.Text(), "3)  浙江");
        EXPECT_EQ(d.Text2.Text(), "0.8");
        EXPECT_EQ(d.VSFlexGrid1.Text(8, 1), "2)  一类地区");
        EXPECT_EQ(d.VSFlexGrid1.Text(6, 1), "2)");
        EXPECT_NE(d.WinterZoneNotes, "");
        // Each opening writes into the window open now.
        d.Command1.UserClicked();
    });
    // The rate arrives in the new window's grid. Row 6 kept its coefficient from the other
    // project: 1.6 × 0.8 = 1.28.
    EXPECT_EQ(Cell(1, 6), "1.28");
    WithDialog([&](frmflszj& d) {
        // Escape in the coefficient box unloads the dialog, whereas 确定 only hides it. What it held
        // is dropped, and the next opening loads again.
        int key = ui::key::Escape;
        d.Text2.UserKeyPress(key);
        EXPECT_FALSE(d.Loaded());
    });
    // Loading restores the stored texts if there are any. They are emptied here so that the next
    // opening shows the defaults.
    state.rates.LocationRateOptions.clear();
    state.rates.LocationRateFactors.clear();
    WithDialog([&](frmflszj& d) {
        EXPECT_EQ(d.Combo1.Text(), "") << "unloaded, it loads afresh";
        EXPECT_EQ(d.VSFlexGrid1.Text(8, 1), "");
        EXPECT_EQ(d.VSFlexGrid1.Text(6, 2), "1");
        EXPECT_EQ(d.WinterZoneNotes, "");
        d.Command2.UserClicked();
    });
}

}  // namespace
