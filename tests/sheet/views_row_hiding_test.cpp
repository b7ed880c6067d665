// Hiding levels and rows: collapse and expand under a heading, the four level filters with their
// captions by project kind, the part-two switch at the display options' row height, and "全部显示".
#include <set>
#include <string>
#include <vector>

#include "views_fixture.h"

namespace viewstest {
namespace {

using core::BillOfQuantities;
using core::Budget;
using core::Estimate;
using core::FeasibilityEstimate;
using core::ProjectProposal;

// Checks which rows the hiding commands take away and at what height they return. A hidden row is
// one of height 0, so each test lays a small table, clicks, and compares the whole list of heights
// with an expected one. This constant is both the height that Lay gives the rows and the height at
// which most commands show them again. Where a test sets the display options' row height to 400,
// the two values tell which source a command used; only the part-two switch takes the 400.
constexpr int H = 300;

// Tables for collapsing under a heading. The commands work from the current row, so a test lays
// the sections, moves with At and then runs the command.
class RowHiding : public ViewsApp {
protected:
    // Two level-1 sections of user rows, a reserved row and one row after it.
    //   1 一 (reserved 1)  2 1 临时工程  3 ·1 临时道路  4 ··1 便道  5 norm  6 ·" " 便桥  7 norm
    //   8 2 路基工程  9 norm  10 二 (reserved 5)  11 norm
    void LaySections() {
        // Row 6 has a single space as its level-2 number, which differs from an empty cell and
        // makes it a heading. Identifiers 1 and 5 mark the reserved rows, those from 51 the user
        // rows.
        Lay({{"一", "", "", "第一部分 建筑安装工程费", "", 1},
             {"1", "", "", "临时工程", "", 51},
             {"", "1", "", "临时道路", "", 52},
             {"", "", "1", "便道", "", 53},
             {"", "", "", "  人工挖运普通土 第一个20m", "1001001", 54},
             {"", " ", "", "便桥", "", 55},
             {"", "", "", "  人工挖运普通土 每增运10m", "1001002", 56},
             {"2", "", "", "路基工程", "", 57},
             {"", "", "", "  人工挖运普通土 第一个20m", "1001001", 58},
             {"二", "", "", "第二部分 设备及工具、器具购置费", "", 5},
             {"", "", "", "  人工挖运普通土 第一个20m", "1001001", 59}});
    }
    void At(int row) { sheet.Select(row, core::RowName); }
    // Expected heights for rows 1 to rows, with element 0 standing for row 1. The set {4, 5} gives
    // 300, 300, 300, 0, 0 and then 300 up to row 11. The count must equal that of the laid table,
    // since the vectors are compared whole.
    static std::vector<int> ShownBut(std::set<int> hidden, int rows = 11) {
        std::vector<int> heights;
        for (int row = 1; row <= rows; ++row) heights.push_back(hidden.count(row) ? 0 : H);
        return heights;
    }
};

TEST_F(RowHiding, AHeadingCollapsesDownToTheNextHeadingOfItsLevelOrAReservedRow) {
    struct Case {
        int row;
        std::set<int> hidden;
    };
    const Case cases[] = {
        {2, {3, 4, 5, 6, 7}},  // level 1: everything down to the next pure level-1 heading
        {3, {4, 5}},           // level 2: stops at the blanks of row 6, which count as a number
        {4, {5}},              // level 3
        {6, {7}},
        {8, {9}},   // the reserved row ends the run
        {5, {}},    // a norm row collapses nothing
        {1, {}},    // the next row is a level-1 heading
        {10, {11}},
        {11, {}},   // the last row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Laid anew for each case, which also resets the heights, so nothing stays hidden from the
        // case before.
        LaySections();
        At(c.row);
        app.Commands().Run(core::Command::cdych_Click);
        EXPECT_EQ(Heights(), ShownBut(c.hidden));
        // Besides hiding rows, the command leaves the row it worked on in the project's state,
        // even when it hid nothing.
        EXPECT_EQ(state.identity.CurrentRow, c.row);
    }
    EXPECT_EQ(state.identity.ProjectModified, 0);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(RowHiding, TheSameKeyExpandsTheHiddenRunAgainAtThreeHundredTwipsAlsoRowsAFilterHid) {
    LaySections();
    // Differs from 300 on purpose: expanding must ignore the display options.
    state.identity.DataRowHeight = 400;
    ClickMenu("cdycxm");  // the norm rows 5, 7, 9 and 11
    At(2);
    ClickMenu("cdych");
    // Row 3 is visible, so the key collapses. Rows 5 and 7 were already hidden by the filter and
    // merge into the run 3 to 7.
    EXPECT_EQ(Heights(), ShownBut({3, 4, 5, 6, 7, 9, 11}));
    ClickMenu("cdych");
    // Row 3 is now hidden, so the same key expands. It cannot tell who hid a row, so 5 and 7
    // return as well, while 9 and 11 lie beyond row 8 and stay hidden.
    EXPECT_EQ(Heights(), ShownBut({9, 11}));
}

TEST_F(RowHiding, ShowRowsBringsBackOnlyTheRunRightBelowTheCurrentRow) {
    struct Case {
        int row;
        std::set<int> hiddenBefore;
        std::set<int> hiddenAfter;
    };
    // In the first case rows 3 and 4 return, the visible row 5 ends the run and row 6 stays
    // hidden. Row 11 has no row below it, so the command must cope with the end of the sheet.
    const Case cases[] = {
        {2, {3, 4, 6}, {6}},
        {2, {4, 5}, {4, 5}},  // the next row is visible: nothing
        {11, {}, {}},
        {10, {11}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        LaySections();
        state.identity.DataRowHeight = 400;  // the display options do not change the shown height
        for (int row : c.hiddenBefore) sheet.SetRowHeight(row, 0);
        At(c.row);
        ClickMenu("cdxsh");
        EXPECT_EQ(Heights(), ShownBut(c.hiddenAfter));
        EXPECT_EQ(state.identity.CurrentRow, c.row);
    }
}

TEST_F(RowHiding, TheToolbarKeysCollapseAndShow) {
    LaySections();
    At(3);
    // From row 3 the key hides rows 4 and 5, the same run the collapse command hides from there.
    w.Toolbar1.UserClickButton("隐藏");
    EXPECT_EQ(Heights(), ShownBut({4, 5}));
    w.Toolbar1.UserClickButton("显示1");
    EXPECT_EQ(Heights(), ShownBut({}));
}

// A table for the filters, which work on the whole sheet and need no current row. What is hidden
// depends on the level numbers, the project kind and, for some filters, the identifier.
class LevelFilters : public ViewsApp {
protected:
    //   1 ·1 (33)  2 ·2 (17)  3 ·3 (51)  4 ·" " (60)  5 ··1 (8)  6 norm (52)  7 ··2 (no id)
    void LayLevels() {
        // Rows 1 to 4 are all level-2 headings, the fourth by a space alone. The identifiers 33
        // and 17 keep the first two visible under the level-2 filter of a budget, whereas a bill
        // of quantities hides all four.
        Lay({{"", "1", "", "目一", "", 33},
             {"", "2", "", "目二", "", 17},
             {"", "3", "", "目三", "", 51},
             {"", " ", "", "目四", "", 60},
             {"", "", "1", "节一", "", 8},
             {"", "", "", "  人工挖运普通土 第一个20m", "1001001", 52},
             {"", "", "2", "节二", "", 0}});
    }
    static std::vector<int> ShownBut(const std::set<int>& hidden) {
        std::vector<int> heights;
        for (int row = 1; row <= 7; ++row) heights.push_back(hidden.count(row) ? 0 : H);
        return heights;
    }
};

TEST_F(LevelFilters, EachFilterHidesItsRowsThenShowsThemAtThreeHundredTwips) {
    struct Case {
        std::int16_t kind;
        const char* item;
        std::set<int> hidden;
        const char* afterHiding;
        const char* afterShowing;
    };
    // The same item carries other words by kind: cdycm speaks of 目 in the estimates and the budget
    // but of 节 in a bill of quantities. The caption names the next click's action, so it reads 显示
    // once the rows are hidden.
    const Case cases[] = {
        {Budget, "cdycm", {3, 4}, "显示目", "隐藏目"},
        {Estimate, "cdycm", {3, 4}, "显示目", "隐藏目"},
        {FeasibilityEstimate, "cdycm", {3, 4}, "显示目", "隐藏目"},
        {BillOfQuantities, "cdycm", {1, 2, 3, 4}, "显示节", "隐藏节"},
        {Budget, "cdycj", {5, 7}, "显示节", "隐藏节"},
        {BillOfQuantities, "cdycj", {5, 7}, "显示小节", "隐藏小节"},
        {Budget, "cdycxm", {6}, "显示细目", "隐藏细目"},
        {BillOfQuantities, "cdycxm", {6}, "显示细目", "隐藏细目"},
        {ProjectProposal, "cdycxm", {6}, "显示细目", "隐藏细目"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " kind " + std::to_string(c.kind));
        state.identity.ProjectKind = c.kind;
        LayLevels();
        ui::MenuItem& item = w.Menu(c.item);
        // Set beforehand so that the first click has a tick to take away.
        item.SetChecked(true);
        ClickMenu(c.item);
        EXPECT_EQ(Heights(), ShownBut(c.hidden));
        EXPECT_EQ(item.Caption(), c.afterHiding);
        EXPECT_FALSE(item.Checked());
        // A matching row brought back at another height is set to 300 all the same.
        sheet.SetRowHeight(*c.hidden.begin(), 450);
        ClickMenu(c.item);
        EXPECT_EQ(Heights(), ShownBut({}));
        EXPECT_EQ(item.Caption(), c.afterShowing);
        EXPECT_TRUE(item.Checked());
    }
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(LevelFilters, AProjectProposalHasNoSectionFilters) {
    state.identity.ProjectKind = ProjectProposal;
    for (const char* name : {"cdycm", "cdycj"}) {
        SCOPED_TRACE(name);
        LayLevels();
        ui::MenuItem& item = w.Menu(name);
        // A caption that no filter writes, so any change by the command would show. Rows, caption
        // and tick must all stay as they were.
        item.SetCaption("原样");
        item.SetChecked(true);
        ClickMenu(name);
        EXPECT_EQ(Heights(), ShownBut({}));
        EXPECT_EQ(item.Caption(), "原样");
        EXPECT_TRUE(item.Checked());
    }
}

TEST_F(LevelFilters, PartTwoSwitchesBetweenTheDetailAndTheSummaryViewAtTheOptionsRowHeight) {
    struct Case {
        std::int16_t kind;
        std::vector<int> summary;  // after the first click
        std::vector<int> detail;   // after the second
    };
    // Only rows that the switch touches get 400 or 0. For a budget, identifiers 5, 20, 27 and 32
    // go and 50 and 51 appear; a proposal also hides 3 but leaves 32 alone. The others keep 300,
    // among them row 11 without an identifier.
    const Case cases[] = {
        {Budget, {H, H, 0, 0, 0, 0, H, H, 400, 400, H}, {H, H, 400, 400, 400, 400, H, H, 0, 0, H}},
        {ProjectProposal, {H, 0, 0, 0, 0, H, H, H, 400, 400, H}, {H, 400, 400, 400, 400, H, H, H, 0, 0, H}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        state.identity.ProjectKind = c.kind;
        state.identity.DataRowHeight = 400;
        Lay({{"", "", "", "a", "", 1}, {"", "", "", "b", "", 3}, {"", "", "", "c", "", 5},
             {"", "", "", "d", "", 20}, {"", "", "", "e", "", 27}, {"", "", "", "f", "", 32},
             {"", "", "", "g", "", 33}, {"", "", "", "h", "", 40}, {"", "", "", "i", "", 50},
             {"", "", "", "j", "", 51}, {"", "", "", "k", "", 0}});
        sheet.SetRowHeight(10, 0);  // hidden by another command: the first click shows it
        ui::MenuItem& item = w.Menu("cdycbfe");
        item.SetChecked(true);
        ClickMenu("cdycbfe");
        // The first click shows the summary rows as well as hiding the detail rows, so the two
        // groups trade places instead of one group blinking on and off.
        EXPECT_EQ(Heights(), c.summary);
        EXPECT_EQ(item.Caption(), "显示部分二");
        EXPECT_FALSE(item.Checked());
        ClickMenu("cdycbfe");
        EXPECT_EQ(Heights(), c.detail);
        EXPECT_EQ(item.Caption(), "隐藏部分二");
        EXPECT_TRUE(item.Checked());
    }
}

TEST_F(LevelFilters, PartTwoBringsBackHiddenNormRowsWhileTheNormFilterStillReadsShow) {
    LayLevels();
    state.identity.DataRowHeight = 400;
    ClickMenu("cdycxm");
    ClickMenu("cdycbfe");
    // Row 6 has identifier 52, so the part-two switch shows it at 400, though the norm filter had
    // hidden it.
    EXPECT_EQ(sheet.RowHeight(6), 400);
    EXPECT_EQ(w.Menu("cdycxm").Caption(), "显示细目");
    // The norm filter still reads 显示细目, so this click shows rather than hides: row 6 goes from 400
    // to 300 and the caption turns over.
    ClickMenu("cdycxm");
    EXPECT_EQ(sheet.RowHeight(6), H);
    EXPECT_EQ(w.Menu("cdycxm").Caption(), "隐藏细目");
}

TEST_F(LevelFilters, ShowAllPutsTheFiltersBackByKindAndShowsEveryHiddenRow) {
    struct Case {
        std::int16_t kind;
        std::vector<const char*> captions;  // cdycm, cdycj, cdycxm, cdycbfe; empty: left as they were
    };
    const Case cases[] = {
        {Budget, {"隐藏目", "隐藏节", "隐藏细目", "隐藏部分二"}},
        {Estimate, {"隐藏目", "隐藏节", "隐藏细目", "隐藏部分二"}},
        {FeasibilityEstimate, {"隐藏目", "隐藏节", "隐藏细目", "隐藏部分二"}},
        {BillOfQuantities, {"隐藏节", "隐藏小节", "隐藏细目", "隐藏部分二"}},
        {ProjectProposal, {}},
    };
    const char* items[] = {"cdycm", "cdycj", "cdycxm", "cdycbfe"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        state.identity.ProjectKind = c.kind;
        state.identity.DataRowHeight = 400;
        LayLevels();
        for (const char* name : items) {
            // Matches none of the expected captions, so a restored caption and an untouched one
            // can be told apart.
            w.Menu(name).SetCaption("显示");
            w.Menu(name).SetChecked(false);
        }
        // Row 5 is visible at an unusual height. Only rows of height 0 are reset, so it keeps 450
        // while rows 1, 3 and 7 return at 300.
        SetHeights({{1, 0}, {3, 0}, {7, 0}, {5, 450}});
        ClickMenu("cdqbxs");
        EXPECT_EQ(Heights(), (std::vector<int>{H, H, H, H, 450, H, H}));
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(items[i]);
            // A proposal has an empty caption list and keeps the words set above; the test for
            // emptiness also keeps the index within the list.
            EXPECT_EQ(w.Menu(items[i]).Caption(), c.captions.empty() ? "显示" : c.captions[static_cast<std::size_t>(i)]);
            EXPECT_EQ(w.Menu(items[i]).Checked(), !c.captions.empty());
        }
    }
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

}  // namespace
}  // namespace viewstest
