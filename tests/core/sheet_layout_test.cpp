// Qdsbgsz on the main window: heads and widths per project kind, the first layout against later
// ones (the user's widths survive, the internal columns are reset), column 17, alignments, row
// heights, serial numbers, the kind's menu, toolbar and status texts, undo forgotten, and where a
// failure stops it.
#include "core/sheet_layout.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/sheet_columns.h"
#include "sheet_fixture.h"
#include "ui/menu.h"
#include "ui/toolbar.h"

namespace {

using core::Command;

class SheetLayout : public sheettest::SheetApp {
protected:
    void SetUp() override {
        // Differs from the head row's fixed 350, so the two heights can't be confused.
        state.identity.DataRowHeight = 300;
        sheet.SetCols(26);
        sheet.SetRows(6);
    }
    // Qdsbgsz takes kind and style from the state, so both are set on each call. With the default
    // style, Layout(3) is a bill; a free table needs Layout(3, 88).
    void Layout(std::int16_t kind, std::int16_t style = 0) {
        state.identity.ProjectKind = kind;
        state.identity.SheetStyle = style;
        core::Qdsbgsz(app);
    }
    // The index in the result is the column number, so whole layouts can be compared at once.
    std::vector<int> Widths() const {
        std::vector<int> widths;
        for (int c = 0; c < sheet.Cols(); ++c) widths.push_back(sheet.ColWidth(c));
        return widths;
    }
};

// Indexed by column, 26 entries; 0 hides the column. Column 15 and column 17 both start at 1200,
// which the later tests on column 17 rely on.
const std::vector<int> kFirstBudgetWidths = {720, 700, 700, 3500, 900, 900, 1000, 1100, 0, 0,   0, 0, 0,
                                             0,   0,   1200, 1100, 1200, 0,  900, 0,   0, 0, 0, 0, 0};

// Only the first three heads depend on the kind. The cases run on one sheet, so each layout must
// also replace the heads left by the one before, for example "章号" after "项号".
TEST_F(SheetLayout, HeadsOfEveryColumnByKind) {
    const std::vector<std::string> common = {"项目节或细目名称", "定额号", "单位", "数量", "费率号", "序号",
                                             "标识号", "调整情况", "定额情况", "其他直接费", "现场经费",
                                             "间接费", "建筑安装费", "单价", "概预算金额", "定额数量",
                                             "定额调整", "计算式", "定额抽换", "定额组合", "定额数据",
                                             "预算价", "备注"};
    struct Case {
        std::int16_t kind;
        std::int16_t style;
        std::vector<std::string> first3;
    };
    const Case cases[] = {{1, 0, {"项号", "目号", "节号"}}, {2, 0, {"项号", "目号", "节号"}},
                          {5, 0, {"项号", "目号", "节号"}}, {6, 0, {"项号", "目号", "节号"}},
                          {3, 0, {"章号", "节号", "小节号"}}, {3, 88, {"章号", "节号", "小节号"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " style " + std::to_string(c.style));
        Layout(c.kind, c.style);
        std::vector<std::string> want = c.first3;
        // Three heads by kind and 23 common ones make 26, so comparing the whole list checks the
        // column count too.
        want.insert(want.end(), common.begin(), common.end());
        std::vector<std::string> heads;
        for (int col = 0; col < sheet.Cols(); ++col) heads.push_back(sheet.Text(0, col));
        EXPECT_EQ(heads, want);
        EXPECT_EQ(sheet.RowHeight(0), 350);
        for (int col = 0; col < 26; ++col) EXPECT_EQ(sheet.CellAlignment(0, col), ui::AlignCenterCenter) << col;
        // The head cells are centred in all 26 columns, but the column alignment is checked just
        // for 0 to 5.
        for (int col = 0; col <= 5; ++col) EXPECT_EQ(sheet.ColAlignment(col), ui::AlignCenterCenter) << col;
    }
    // Qdsbgsz reports a failure as a message and does not throw, so an empty list is what shows
    // that no step failed.
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(SheetLayout, FirstLayoutSetsEveryWidthLaterOnesOnlyTheInternalColumns) {
    // StartupComplete is what tells a first layout (0) from a later one (1); the test is
    // meaningless if it starts at another value.
    ASSERT_EQ(w.StartupComplete, 0);
    Layout(1);
    EXPECT_EQ(Widths(), kFirstBudgetWidths);

    // The user widens and hides columns; the program has loaded.
    w.StartupComplete = 1;
    // Each column gets a different width, so a value kept or copied in the wrong place shows up.
    // Column 15 gets 1500 instead of 2015, to make its copy in column 17 recognisable.
    for (int col = 0; col < 26; ++col) sheet.SetColWidth(col, 2000 + col);
    sheet.SetColWidth(15, 1500);
    Layout(2);
    std::vector<int> want;
    for (int col = 0; col < 26; ++col) want.push_back(2000 + col);
    want[15] = 1500;
    // These columns return to their first widths: column 8 goes from 2008 to 0 and column 19 from
    // 2019 to 900. The others keep the user's width, even column 12, which began hidden and stays
    // at 2012.
    for (int col : {7, 8, 9, 10, 11, 18, 19, 20, 21, 22, 23, 24}) want[col] = kFirstBudgetWidths[col];
    want[17] = 1500;  // follows column 15
    EXPECT_EQ(Widths(), want);
}

TEST_F(SheetLayout, Column17ByKindAndTheFeeClassOfAProjectProposal) {
    struct Step {
        std::int16_t kind;
        int column15;  // set by the user before the layout; -1 leaves it
        int want7;
        int want17;
    };
    // The steps build on each other, as each layout starts from the widths the last one left.
    // Column 15 is set to 1700 in the third step and column 17 follows; hiding column 15 in the
    // fourth leaves 17 at 1700. The bill then sets 17 to 0 although 15 is 1300, and the last step
    // brings it back at 1300.
    const Step steps[] = {
        {3, -1, 1100, 0},     // a bill shows no amount column
        {1, -1, 1100, 1200},  // a budget after it gets it back at the width of column 15
        {6, 1700, 0, 1700},   // no fee-class column in a project proposal
        {5, 0, 1100, 1700},   // column 15 hidden: column 17 keeps its width
        {3, 1300, 1100, 0},
        {6, -1, 0, 1300},
    };
    // Gives column 15 the 1200 that the second step expects to find in column 17.
    Layout(1);  // the first layout
    w.StartupComplete = 1;
    for (const Step& s : steps) {
        SCOPED_TRACE("kind " + std::to_string(s.kind));
        if (s.column15 >= 0) sheet.SetColWidth(15, s.column15);
        Layout(s.kind);
        EXPECT_EQ(sheet.ColWidth(7), s.want7);
        EXPECT_EQ(sheet.ColWidth(17), s.want17);
    }
    // The first layout of a bill or proposal uses their own widths too.
    w.StartupComplete = 0;
    // With the flag back at 0 the widths start afresh, so column 17 ends at 1200 below and not at
    // the 1300 left by the last step.
    Layout(3);
    EXPECT_EQ(sheet.ColWidth(17), 0);
    Layout(6);
    EXPECT_EQ(sheet.ColWidth(7), 0);
    EXPECT_EQ(sheet.ColWidth(17), 1200);
}

TEST_F(SheetLayout, RowsGetSerialNumbersLevelAlignmentsAndHeightsAndNothingElse) {
    // Levels 1 to 3 take the first three settings, and norm rows take Level4Align. Levels 1 and 4
    // share the value 7, so the rows with 4 and 1 are the ones that tell levels apart.
    state.display.Level1Align = 7;
    state.display.Level2Align = 4;
    state.display.Level3Align = 1;
    state.display.Level4Align = 7;
    state.identity.DataRowHeight = 330;
    struct Row {
        const char* l1;
        const char* l2;
        const char* l3;
        const char* norm;
        int want;  // -1: the cell keeps its own alignment (AlignRightBottom, set below)
    };
    // The deepest level wins: "一" beside "1" is aligned as level 2. A norm code wins over a level
    // number, so the row with "3" and 1001001 gets 7 and not 1. The code 999 is too short for a
    // norm, so that row keeps its alignment.
    const Row rows[] = {
        {"一", "", "", "", 7},
        {"一", "1", "", "", 4},
        {"", "", "A", "", 1},
        {"", "", "3", "1001001", 7},
        {"", "", "", "", -1},
        {"", "", "", "999", -1},
        {"", "", "", "2001002", 7},
    };
    const int n = static_cast<int>(std::size(rows));
    // One row more than the table, for the head; table entry r - 1 belongs to sheet row r.
    sheet.SetRows(n + 1);
    for (int r = 1; r <= n; ++r) {
        const Row& row = rows[r - 1];
        sheet.SetText(r, core::Level1No, row.l1);
        sheet.SetText(r, core::Level2No, row.l2);
        sheet.SetText(r, core::Level3No, row.l3);
        sheet.SetText(r, core::NormNo, row.norm);
        sheet.SetText(r, core::RowName, "名称" + std::to_string(r));
        // A wrong number in every row, so a correct one afterwards can only come from the layout.
        sheet.SetText(r, core::SerialNo, "99");
        sheet.SetText(r, core::RowId, std::to_string(50 + r));
        sheet.SetCellAlignment({r, core::RowName}, ui::AlignRightBottom);
        // Even rows start hidden at height 0 and odd ones at 500; the layout must bring both to
        // DataRowHeight, which shows hidden rows again.
        sheet.SetRowHeight(r, r % 2 == 0 ? 0 : 500);  // some hidden by the hide commands
    }
    // The serial column is left out because the layout is expected to rewrite it.
    const std::string before = AllTexts(core::SerialNo);
    Layout(1);
    for (int r = 1; r <= n; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(sheet.Text(r, core::SerialNo), std::to_string(r));
        const ui::Alignment want = rows[r - 1].want < 0 ? ui::AlignRightBottom : static_cast<ui::Alignment>(rows[r - 1].want);
        EXPECT_EQ(sheet.CellAlignment(r, core::RowName), want);
        EXPECT_EQ(sheet.RowHeight(r), 330);
    }
    // Only the serial numbers and the head row changed.
    std::string after = AllTexts(core::SerialNo);
    // Cutting both texts at the first line break drops the head row, whose captions the layout
    // fills in. The rest, including the row ids, must be identical.
    EXPECT_EQ(after.substr(after.find('\n')), before.substr(before.find('\n')));
}

// One column too many and no data rows: the sheet is cut back to 26 columns with the last head
// still in place, and the work on data rows has nothing to do without failing.
TEST_F(SheetLayout, ExtraColumnsAreDroppedAndAHeadRowAloneIsLaidOut) {
    sheet.SetCols(27);
    sheet.SetRows(1);
    Layout(5);
    EXPECT_EQ(sheet.Cols(), 26);
    EXPECT_EQ(sheet.Text(0, 25), "备注");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(SheetLayout, MenusToolbarAndStatusTextOfTheKind) {
    struct Case {
        std::int16_t kind;
        std::int16_t style;
        const char* cdycm;
        const char* cdycj;
        const char* addItems;
        const char* button;
        bool partTwo;         // cdycbfe enabled
        bool sectionNumbers;  // cdxjqjjh enabled
        bool provisional;     // cdtjzxzdj enabled
        const char* status;
    };
    // The free table (3 with style 88) shares the bill's captions and section numbers, but not
    // cdtjzxzdj, which is asked for by the bill alone.
    const Case cases[] = {
        {1, 0, "隐藏目", "隐藏节", "添加项目", "项目", true, false, false, "选定第一栏，再添加项目节"},
        {3, 0, "隐藏节", "隐藏小节", "添加清单", "清单", false, true, true, "选定章号，再添加节小节"},
        {6, 0, "隐藏目", "隐藏节", "添加项目", "项目", true, false, false, "选定第一栏，再添加项目节"},
        {3, 88, "隐藏节", "隐藏小节", "添加清单", "清单", false, true, false, "选定章号，再添加节小节"},
        {5, 0, "隐藏目", "隐藏节", "添加项目", "项目", true, false, false, "选定第一栏，再添加项目节"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " style " + std::to_string(c.style));
        // The previous project hid rows of every level and left its own texts.
        for (const char* name : {"cdycm", "cdycj", "cdycxm", "cdycbfe"}) w.Menu(name).SetChecked(false);
        // Stale captions from another project. The layout must reset this one for every kind, but
        // the caption of cdxjqjjh only for kind 3, as checked below.
        w.Menu("cdycxm").SetCaption("显示细目");
        w.Menu("cdxjqjjh").SetCaption("取消小节前节号");
        w.ProgressBar1.SetVisible(true);
        Layout(c.kind, c.style);
        EXPECT_EQ(w.Menu("cdycm").Caption(), c.cdycm);
        EXPECT_EQ(w.Menu("cdycj").Caption(), c.cdycj);
        EXPECT_EQ(w.Menu("cdycxm").Caption(), "隐藏细目");
        // The check marks were cleared above and must come back together with the "隐藏" captions,
        // so that mark and caption agree on the rows being shown.
        for (const char* name : {"cdycm", "cdycj", "cdycxm", "cdycbfe"}) EXPECT_TRUE(w.Menu(name).Checked()) << name;
        EXPECT_EQ(w.Menu("cdtjx").Caption(), c.addItems);
        EXPECT_EQ(w.Menu("yjcdtjx").Caption(), c.addItems);
        // Buttons are addressed by position, so the key confirms that the third one is still the
        // button meant here.
        EXPECT_EQ(w.Toolbar2.Button(3).Key(), "tjx");
        EXPECT_EQ(w.Toolbar2.Button(3).Caption(), c.button);
        EXPECT_EQ(w.Toolbar2.Button(3).ToolTipText(), c.addItems);
        // An item whose part is not built stays disabled whatever the kind asks.
        EXPECT_EQ(w.Menu("cdycbfe").Enabled(), c.partTwo && core::CommandTable::Available(Command::cdycbfe_Click));
        EXPECT_EQ(w.Menu("cdxjqjjh").Enabled(),
                  c.sectionNumbers && core::CommandTable::Available(Command::cdxjqjjh_Click));
        EXPECT_EQ(w.Menu("cdxjqjjh").Caption(), c.kind == 3 ? "小节前加节号" : "取消小节前节号");
        EXPECT_EQ(w.Menu("cdtjzxzdj").Enabled(),
                  c.provisional && core::CommandTable::Available(Command::cdtjzxzdj_Click));
        EXPECT_EQ(w.StatusBar1.Panel(4).Text(), c.status);
        // Made visible before the layout, so this shows that the layout hides it.
        EXPECT_FALSE(w.ProgressBar1.Visible());
    }
}

// The undo and redo texts describe rows of the sheet before the layout, so slots 1 to 10 of both
// rings are emptied and the commands disabled in menu and toolbar.
TEST_F(SheetLayout, UndoAndRedoNeverReachAcrossALayout) {
    for (int i = 1; i <= 10; ++i) {
        state.handOver.UndoRing(i) = "row " + std::to_string(i);
        state.handOver.RedoRing(i) = "row " + std::to_string(i);
    }
    // Slot 0 lies outside the range that is cleared and must survive, as the last check shows.
    state.handOver.UndoRing(0) = "slot 0";
    // Enabled first; otherwise the checks below could pass without the layout doing anything.
    w.Menu("cdchex").SetEnabled(true);
    w.Menu("cdhuif").SetEnabled(true);
    w.Toolbar1.Button(32).SetEnabled(true);
    w.Toolbar1.Button(33).SetEnabled(true);
    Layout(2);
    EXPECT_FALSE(w.Menu("cdchex").Enabled());
    EXPECT_FALSE(w.Menu("cdhuif").Enabled());
    // The keys tie positions 32 and 33 to undo and redo, so inserting a toolbar button fails here
    // and not in a misleading way later.
    EXPECT_EQ(w.Toolbar1.Button(32).Key(), "撤消");
    EXPECT_FALSE(w.Toolbar1.Button(32).Enabled());
    EXPECT_EQ(w.Toolbar1.Button(33).Key(), "恢复");
    EXPECT_FALSE(w.Toolbar1.Button(33).Enabled());
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(state.handOver.UndoRing(i), "") << i;
        EXPECT_EQ(state.handOver.RedoRing(i), "") << i;
    }
    EXPECT_EQ(state.handOver.UndoRing(0), "slot 0");
}

TEST_F(SheetLayout, AFailureStopsAtItsStepWithOneMessage) {
    // Without a fourth status panel the layout fails at its status text.
    while (w.StatusBar1.PanelCount() > 3) w.StatusBar1.RemovePanel(w.StatusBar1.PanelCount());
    // Serves as a witness: clearing undo comes after the status text and would disable this item,
    // so if it is still enabled that step never ran.
    w.Menu("cdchex").SetEnabled(true);
    sheet.SetText(1, core::Level1No, "一");
    ui.ExpectExactMessage("在设置表格格式时出错，请再试试。");
    // Returns normally: the failure ends inside Qdsbgsz as a message and does not reach the
    // caller.
    Layout(3);
    // An ASSERT, because the lines below read the first message and must not run on an empty list.
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "在设置表格格式时出错，请再试试。");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
    EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::OK);
    EXPECT_EQ(ui.Messages()[0].title, "信息提示");
    // What came before stays; the undo step after it was not reached.
    EXPECT_EQ(sheet.Text(0, 0), "章号");
    // Heads and serial numbers are written before the status text, so they remain after the
    // failure; nothing is rolled back.
    EXPECT_EQ(sheet.Text(1, core::SerialNo), "1");
    EXPECT_TRUE(w.Menu("cdchex").Enabled());
}

TEST_F(SheetLayout, RunsFromTheCommandTable) {
    // Only the state is set here, since Layout would call Qdsbgsz directly and bypass the command
    // table. The head "章号" then shows that the command ran the layout for kind 3.
    state.identity.ProjectKind = 3;
    app.Commands().Run(Command::Qdsbgsz);
    EXPECT_EQ(sheet.Text(0, 0), "章号");
}

}  // namespace
