// The standard items dialog: options by kind, the levels each option inserts from a standard item
// list or from the bill template's chapter block, the route length as quantity, the fixed level
// colours, the insurance marks, blank list lines, a missing file and the tree form's refusal.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "project/frmzjbzx.h"
#include "project/standard_item_lists.h"
#include "project_fixture.h"
#include "sheet/tree_form.h"

namespace {

using namespace core;

// Drives the standard items dialog over a newly made project and reads the result back from the
// sheet. A test makes the project, lets OpenOn set the current row and load the dialog, picks
// options, presses a button or key, and checks the rows below the current one. Expected rows are
// literals or, for a bill, lines of the template file that TemplateBlock cuts out and RowTexts is
// shaped to match.
class StandardItems : public projecttest::ProjectApp {
protected:
    std::unique_ptr<project::frmzjbzx> dialog;

    // The row goes into both the sheet and CurrentRow so that they agree when LoadForm runs.
    // CurrentRow is 16 bits wide, so the row must fit. A second call destroys the earlier dialog,
    // and references returned before it then dangle.
    project::frmzjbzx& OpenOn(int row) {
        sheet.SetRow(row);
        state.identity.CurrentRow = static_cast<std::int16_t>(row);
        dialog = std::make_unique<project::frmzjbzx>(app);
        dialog->LoadForm();
        return *dialog;
    }
    std::vector<std::string> Column(int from, int count, int col) const {
        std::vector<std::string> texts;
        for (int r = from; r < from + count; ++r) texts.push_back(sheet.Text(r, col));
        return texts;
    }
    // Gathers the lines between a chapter's heading and the next one, without the heading, as the
    // sheet already has the chapter's row. Each line starting with 第 switches inside on or off,
    // and a chapter that isn't found gives an empty list.
    std::vector<std::string> TemplateBlock(const std::string& chapter, bool withSubItems) {
        std::vector<std::string> lines;
        bool inside = false;
        for (const std::string& line : base::ReadTextLines(folder.Path() / "sjwjb" / "dhsjz" / "gnbfb3.dpp")) {
            if (line.rfind("第", 0) == 0) {
                inside = line.rfind(chapter, 0) == 0;
                continue;
            }
            // A leading hyphen marks a sub item: -a needs withSubItems, while 202-1 has its hyphen
            // further in and is kept either way.
            if (inside && (withSubItems || line.rfind("-", 0) != 0)) lines.push_back(line);
        }
        return lines;
    }
    // Puts rows back into the template's line form, number, name and unit parted by single spaces.
    // The two number columns are joined with nothing between, which works because a row here fills
    // one of them: 202-1 or -a.
    std::vector<std::string> RowTexts(int from, int count) const {
        std::vector<std::string> texts;
        for (int r = from; r < from + count; ++r)
            texts.push_back(sheet.Text(r, Level2No) + sheet.Text(r, Level3No) + " " + sheet.Text(r, RowName) + " " +
                            sheet.Text(r, RowUnit));
        return texts;
    }
};

TEST_F(StandardItems, OptionsAndCaptionsByKind) {
    NewProject(Budget);
    project::frmzjbzx& d = OpenOn(1);
    EXPECT_EQ(d.Caption(), "增加标准项");
    EXPECT_EQ(d.Option1.Caption(), "增加项");
    EXPECT_EQ(d.Option2.Caption(), "增加目");
    EXPECT_EQ(d.Option3.Caption(), "增加节");
    EXPECT_TRUE(d.Option1.Value());
    EXPECT_TRUE(d.Option4.Enabled());
    EXPECT_TRUE(d.Option4.Value());
    EXPECT_TRUE(d.Option5.Enabled());
    EXPECT_FALSE(d.Option5.Value());
    NewProject(BillOfQuantities);
    // RowOfId searches the sheet, so it must run after NewProject. The row with id 33 gives
    // chapter digit 3; ids 31 and 32 are chapters 100 and 200 in the tests below.
    project::frmzjbzx& b = OpenOn(RowOfId(33));
    EXPECT_EQ(b.Option1.Caption(), "增加节");
    EXPECT_EQ(b.Option2.Caption(), "增加小节");
    EXPECT_FALSE(b.Option3.Enabled());
    EXPECT_FALSE(b.Option4.Enabled());
    EXPECT_FALSE(b.Option4.Value());
    EXPECT_FALSE(b.Option5.Enabled());
    EXPECT_FALSE(b.Option5.Value());
    EXPECT_EQ(b.ChapterDigit, 3);
}

TEST_F(StandardItems, ItemsOfABudgetWithTheRouteLength) {
    NewProject(Budget);
    state.properties.RouteLength = 12.5;
    state.display.Level1Color = 255;  // the dialog keeps to the default colours
    state.display.Level1Align = 7;
    const int rows = sheet.Rows();
    project::frmzjbzx& d = OpenOn(1);
    d.Command1.UserClicked();
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(state.identity.ProjectModified, 1);
    // The nine new rows take rows 2 to 10. The old row 2, known by its RowId of 2, moves to row
    // 11, and the current row ends on the last one inserted.
    ASSERT_EQ(sheet.Rows(), rows + 9);
    EXPECT_EQ(Column(2, 9, Level1No), (std::vector<std::string>{"一", "二", "三", "四", "五", "六", "七", "八", ""}));
    EXPECT_EQ(Column(2, 9, RowName),
              (std::vector<std::string>{"临时工程", "路基工程", "路面工程", "桥梁涵洞工程", "隧道工程",
                                        "公路设施及预埋管线工程", "绿化及环境保护工程", "公路交工前养护费",
                                        "管理、养护及服务房屋"}));
    EXPECT_EQ(Column(2, 9, Quantity), std::vector<std::string>(9, "12.5"));
    EXPECT_EQ(sheet.Text(6, RowUnit), "km/座");
    EXPECT_EQ(sheet.Text(9, AdjustState), "");  // no unit-price row here
    EXPECT_EQ(sheet.CellForeColor(2, Remark), static_cast<ui::Colour>(12582912));
    EXPECT_EQ(sheet.CellAlignment(2, RowName), ui::AlignLeftCenter);
    EXPECT_EQ(sheet.Text(11, RowId), "2");
    EXPECT_EQ(sheet.Row(), 10);
}

TEST_F(StandardItems, SectionsOfABudgetInFileOrder) {
    NewProject(Budget);
    state.properties.RouteLength = 12.5;
    state.display.Level2Color = 255;
    state.display.Level3Color = 255;
    project::frmzjbzx& d = OpenOn(1);
    d.Option3.SetValue(true);
    int enter = ui::key::Return;
    d.Command2.UserKeyPress(enter);  // Enter presses 确定
    const int count = static_cast<int>(
        base::ReadTextLines(folder.Path() / "sjwjb" / "dhsjz" / "luxan.dpp").size());
    ASSERT_EQ(count, 44);
    EXPECT_EQ(sheet.Text(2 + count, RowId), "2");
    // Columns: the three level numbers, name, unit, quantity. Numbering starts again below each
    // parent: the 节 under 目 1 are 1 and 2, then the next 目 is 2. Lines in plain km get no quantity
    // although the route length is set.
    const char* want[][6] = {{"一", "", "", "临时工程", "公路公里", "12.5"},
                             {"", "1", "", "临时道路", "km", ""},
                             {"", "", "1", "新建便道", "km", ""},
                             {"", "", "2", "利用原有道路", "km", ""},
                             {"", "2", "", "临时便桥", "m/座", ""}};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(want[k][3]);
        EXPECT_EQ(sheet.Text(2 + k, Level1No), want[k][0]);
        EXPECT_EQ(sheet.Text(2 + k, Level2No), want[k][1]);
        EXPECT_EQ(sheet.Text(2 + k, Level3No), want[k][2]);
        EXPECT_EQ(sheet.Text(2 + k, RowName), want[k][3]);
        EXPECT_EQ(sheet.Text(2 + k, RowUnit), want[k][4]);
        EXPECT_EQ(sheet.Text(2 + k, Quantity), want[k][5]);
    }
    EXPECT_EQ(sheet.CellForeColor(3, RowName), static_cast<ui::Colour>(32768));
    EXPECT_EQ(sheet.CellForeColor(4, RowName), static_cast<ui::Colour>(16512));
    // A 目 per highway kilometre takes the route length.
    int clearing = -1;
    for (int r = 2; r < 2 + count; ++r)
        if (sheet.Text(r, RowName) == "场地清理") clearing = r;
    ASSERT_GT(clearing, 0);
    EXPECT_EQ(sheet.Text(clearing, Quantity), "12.5");
}

TEST_F(StandardItems, SubItemsWithoutLengthAndTheBridgeListOfAFeasibilityEstimate) {
    NewProject(FeasibilityEstimate);
    state.properties.RouteLength = 0;
    project::frmzjbzx& d = OpenOn(1);
    d.Option2.SetValue(true);
    d.Option5.SetValue(true);
    d.Command1.UserClicked();
    // fzdldq.dpp: 项 and 目 lines only.
    EXPECT_EQ(Column(2, 7, RowName), (std::vector<std::string>{"临时工程", "临时便桥", "基础工程", "钻孔灌注桩",
                                                               "下部构造", "上部构造", "预应力混凝土箱梁"}));
    // Each numbered 目 here is the first below its own 项, so the number is 1 every time and doesn't
    // run on through the list.
    EXPECT_EQ(Column(2, 7, Level2No), (std::vector<std::string>{"", "1", "", "1", "", "", "1"}));
    // A route length of 0 counts as none: the cells stay empty and don't show 0.
    EXPECT_EQ(Column(2, 7, Quantity), std::vector<std::string>(7, ""));
    EXPECT_EQ(sheet.Text(9, RowId), "2");
}

TEST_F(StandardItems, BlankListLinesAreSkippedAndAMissingListFails) {
    NewProject(Budget);
    const std::filesystem::path list = folder.Path() / "sjwjb" / "dhsjz" / "luxan.dpp";
    // Had the empty line or the one of spaces made a row, 路基工程 would not be in row 3, nor the old
    // row 2 in row 4.
    base::WriteTextLines(list, {"1010000,临时工程,公路公里", "", "  ", "1020000,路基工程,公路公里"});
    project::frmzjbzx& d = OpenOn(1);
    d.Command1.UserClicked();
    EXPECT_EQ(Column(2, 2, RowName), (std::vector<std::string>{"临时工程", "路基工程"}));
    EXPECT_EQ(sheet.Text(4, RowId), "2");
    // The failing half needs a project of its own, because the insert above has already changed
    // the first one's rows.
    NewProject(Budget);
    std::filesystem::remove(list);
    const int rows = sheet.Rows();
    project::frmzjbzx& e = OpenOn(1);
    ui.ExpectExactMessage("在增加标准项时出错。");
    e.Command1.UserClicked();
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_TRUE(e.Loaded());
    EXPECT_EQ(sheet.Rows(), rows);
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(StandardItems, SectionsAndSubSectionsOfABillChapter) {
    for (bool subSections : {false, true}) {
        SCOPED_TRACE(subSections);
        NewProject(BillOfQuantities);
        state.display.Level3Color = 255;
        const int chapter200 = RowOfId(32);
        project::frmzjbzx& d = OpenOn(chapter200);
        if (subSections) d.Option2.SetValue(true);
        d.Command1.UserClicked();
        const std::vector<std::string> block = TemplateBlock("第200章", subSections);
        EXPECT_EQ(RowTexts(chapter200 + 1, static_cast<int>(block.size())), block);
        EXPECT_EQ(sheet.Text(chapter200 + 1 + static_cast<int>(block.size()), Level1No), "第300章");
        // A fixed number backs up the comparison with the template, which would also pass if block
        // and rows were both empty.
        EXPECT_EQ(sheet.Text(chapter200 + 1, Level2No), "202-1");
        EXPECT_EQ(sheet.CellForeColor(chapter200 + 1, Quantity), static_cast<ui::Colour>(32768));
        if (subSections) {
            EXPECT_EQ(sheet.Text(chapter200 + 2, Level3No), "-a");
            EXPECT_EQ(sheet.CellForeColor(chapter200 + 2, Quantity), static_cast<ui::Colour>(16512));
        }
    }
}

TEST_F(StandardItems, TheInsuranceSubItemsOfChapter100AreMarked) {
    for (bool subSections : {false, true}) {
        SCOPED_TRACE(subSections);
        NewProject(BillOfQuantities);
        const int chapter100 = RowOfId(31);
        project::frmzjbzx& d = OpenOn(chapter100);
        if (subSections) d.Option2.SetValue(true);
        d.Command1.UserClicked();
        EXPECT_EQ(sheet.Text(chapter100 + 1, RowName), "保险费");
        // The same row differs between the passes: with Option2 it is the first sub item of 保险费,
        // without it the sub items are left out and the next section, 竣工文件, follows at once.
        EXPECT_EQ(sheet.Text(chapter100 + 2, RowName), subSections ? "按合同条款规定，提供建筑工程一切险" : "竣工文件");
        EXPECT_EQ(sheet.Text(chapter100 + 2, AdjustState), subSections ? " 8001" : "");
        EXPECT_EQ(sheet.Text(chapter100 + 3, AdjustState), subSections ? " 8002" : "");
    }
}

TEST_F(StandardItems, InTheTreeFormTheRefusalShowsOnceAndNothingGoesIn) {
    NewProject(Budget);
    sheet::cdszbghh_Click(app);
    ASSERT_TRUE(w.TreeView4.Visible());
    const int rows = sheet.Rows();
    project::frmzjbzx& d = OpenOn(1);
    ui.ExpectExactMessage("请转换到表格状态下插入行。");
    d.Command1.UserClicked();
    // In table form the same option on row 1 inserts nine rows, so a refusal raised for each row
    // would show up here as more than one message.
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(sheet.Rows(), rows);
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(StandardItems, EscClosesWithoutChange) {
    NewProject(Budget);
    const int rows = sheet.Rows();
    project::frmzjbzx& d = OpenOn(1);
    int esc = ui::key::Escape;
    // Esc goes to an option, not to a command button, so closing has to work from there too. The
    // reference stays valid after closing because the fixture still owns the dialog.
    d.Option1.UserKeyPress(esc);
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(sheet.Rows(), rows);
}

}  // namespace
