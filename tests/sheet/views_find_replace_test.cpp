// Find and replace on the data page: what the search finds and skips, where "下一个" goes on, the
// no-match message, and what a replacement writes, processes and marks.
#include <optional>
#include <string>

#include "sheet/cell_entry.h"
#include "sheet/find_replace.h"
#include "views_fixture.h"

namespace viewstest {
namespace {

using core::NormNo;
using core::Quantity;
using core::RowName;
using core::RowUnit;

// Shared by the expectation set before a click and the check after it, so both compare with the
// same text.
constexpr const char* kNotFound = "没有找到您要求的数据，请再试试。";

// Drives the find and replace controls over sheets laid afresh. Command3 and Command4 search for
// Text4, from the start and onwards from the cursor; Command5 and Command6 do the same for Text2
// and write Text3 over the match.
class FindReplace : public ViewsApp {
protected:
    //   1 第一部分 (1)   2 ·1 " 路基工程 " (51)   3 "  1001001 说明" (52)
    //   4 norm 1001001 m3 1000, fee class 8, amount 12345.67, remark (53)   5 "ABC 钢筋" t 2.5 (54)
    void LaySheet() {
        // Each row gives three level columns, name, norm number, row id, unit and quantity; values
        // left off the end stay empty.
        Lay({{"", "", "", "第一部分 建筑安装工程费", "", 1},
             {"", "1", "", " 路基工程 ", "", 51},
             {"", "", "", "  1001001 说明", "", 52},
             {"", "", "", "  人工挖运普通土 第一个20m", "1001001", 53, "m3", "1000"},
             {"", "", "", "ABC 钢筋", "", 54, "t", "2.5"}});
        // These three texts lie in columns the search does not cover, and the cases below expect
        // no match for them.
        sheet.SetText(4, core::FeeClassText, "8");
        sheet.SetText(4, core::EstimateAmount, "12345.67");
        sheet.SetText(4, core::Remark, "独有备注");
        // A known starting cell lets a failed search be recognised by a cursor that has not moved.
        sheet.Select(1, 0);
    }
    // Rows 1 to 13, "X" in the cells given.
    void LayGrid(std::initializer_list<std::pair<int, int>> cells) {
        // Blank rows leave the given cells as the only possible matches, so a test can tell
        // exactly which ones were passed over.
        Lay({{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
        for (auto [row, col] : cells) sheet.SetText(row, col, "X");
        sheet.Select(1, 0);
    }
    void Search(const std::string& text, ui::CommandButton& button) {
        w.Text4.SetText(text);
        button.UserClicked();
    }
    void Replace(const std::string& find, const std::string& with, ui::CommandButton& button) {
        w.Text2.SetText(find);
        w.Text3.SetText(with);
        button.UserClicked();
    }
    // Before a click that finds nothing.
    void ExpectNotFound() { ui.ExpectExactMessage(kNotFound); }
    // After it: the message once, with its icon and title.
    void ExpectNotFoundOnce() {
        // The size is asserted first because the lines below index the first message. The list is
        // emptied at the end, so that the next search can again expect exactly one.
        ASSERT_EQ(ui.Messages().size(), 1u) << MessageLog();
        EXPECT_EQ(ui.Messages()[0].text, kNotFound);
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(ui.Messages()[0].title, "信息提示");
        ui.ClearMessages();
    }
};

// Rows are searched from top to bottom and, within a row, columns from left to right. That is why
// 1001001 is found in the name in row 3 before the norm number in row 4. Blanks around the search
// text are dropped, but case and character width must agree.
TEST_F(FindReplace, StartFindsTheFirstCellOfTheFirstSevenColumnsThatHoldsTheTextExactly) {
    struct Case {
        const char* text;
        std::optional<std::pair<int, int>> at;
    };
    const Case cases[] = {
        {"1001001", {{3, RowName}}},  // a name beginning with blanks and the number comes first
        {"  路基  ", {{2, RowName}}},
        {"m3", {{4, RowUnit}}},
        {"2.5", {{5, Quantity}}},
        {"abc", std::nullopt},   // case must agree
        {"ＡＢＣ", std::nullopt},  // so must the width
        {"３", std::nullopt},
        {"8", std::nullopt},         // fee class
        {"12345", std::nullopt},     // amount
        {"独有备注", std::nullopt},  // remark
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Laid again for each case to put the cursor back at (1, 0), which the failing cases
        // compare with.
        LaySheet();
        if (!c.at) ExpectNotFound();
        Search(c.text, w.Command3);
        if (c.at) {
            EXPECT_EQ(Cursor(), *c.at);
            EXPECT_TRUE(ui.Messages().empty()) << MessageLog();
        } else {
            EXPECT_EQ(Cursor(), (std::pair<int, int>{1, 0}));
            ExpectNotFoundOnce();
        }
    }
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(FindReplace, ASearchOfBlanksDoesNothing) {
    LaySheet();
    // All four buttons must ignore a search text of blanks. For the two that replace, the new text
    // is filled in, so nothing but the blank search text can stop them.
    for (ui::CommandButton* button : {&w.Command3, &w.Command4, &w.Command5, &w.Command6}) {
        SCOPED_TRACE(button->Name());
        w.Text4.SetText("   ");
        w.Text2.SetText("   ");
        w.Text3.SetText("新");
        button->UserClicked();
        EXPECT_EQ(Cursor(), (std::pair<int, int>{1, 0}));
    }
    EXPECT_TRUE(ui.Messages().empty()) << MessageLog();
    EXPECT_EQ(sheet.Text(2, RowName), " 路基工程 ");
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

// The column of the cursor is a left limit for every row below, not just a starting point in the
// first one. From (10, 3) the search therefore passes (12, 1) and stops at (12, 4).
TEST_F(FindReplace, NextSearchesTheRowsBelowFromTheCurrentColumnOn) {
    LayGrid({{10, 3}, {10, 5}, {12, 1}, {12, 4}, {13, 0}});
    w.SSTab1.SetTab(3);
    w.SSTab1.UserDblClicked();  // find and replace come out from behind the row data
    // Focus starts in the text box, so the later check on ActiveControl shows that a match hands
    // it to the sheet.
    w.Text4.SetFocus();
    // Small enough for the match to be scrolled to the top left.
    sheet.SetWidth(3000);
    sheet.SetHeight(1200);
    Search("X", w.Command3);
    EXPECT_EQ(Cursor(), (std::pair<int, int>{10, 3}));
    // The match is scrolled into the top left corner and not merely into view.
    EXPECT_EQ(sheet.TopRow(), 10);
    EXPECT_EQ(sheet.LeftCol(), 3);
    EXPECT_EQ(w.ActiveControl(), &sheet);
    Search("X", w.Command4);  // skips (10, 5) and (12, 1)
    EXPECT_EQ(Cursor(), (std::pair<int, int>{12, 4}));
    ExpectNotFound();
    Search("X", w.Command4);  // (13, 0) lies left of column 4
    EXPECT_EQ(Cursor(), (std::pair<int, int>{12, 4}));
    ExpectNotFoundOnce();

    struct Case {
        int row, col;
        std::optional<std::pair<int, int>> at;
    };
    const Case cases[] = {
        {12, 0, {{13, 0}}},      // the second-to-last row searches the last
        {13, 0, std::nullopt},   // the last row has nothing below
        {1, 7, std::nullopt},    // a column after Quantity finds nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        // Each case sets its own cursor, since the result depends on both its row and its column.
        sheet.Select(c.row, c.col);
        if (!c.at) ExpectNotFound();
        Search("X", w.Command4);
        if (c.at) {
            EXPECT_EQ(Cursor(), *c.at);
            EXPECT_TRUE(ui.Messages().empty()) << MessageLog();
        } else {
            EXPECT_EQ(Cursor(), (std::pair<int, int>{c.row, c.col}));
            ExpectNotFoundOnce();
        }
    }
}

// A row of height 0 is searched like the others, and finding something in it does not restore its
// height.
TEST_F(FindReplace, AMatchInAHiddenRowBecomesCurrentAndStaysHidden) {
    LaySheet();
    sheet.SetRowHeight(4, 0);
    Search("m3", w.Command3);
    EXPECT_EQ(Cursor(), (std::pair<int, int>{4, RowUnit}));
    EXPECT_EQ(sheet.RowHeight(4), 0);
}

// The new text is trimmed, as "  km  " shows, and the cell is rewritten around the match. Outer
// blanks of the old text are lost in ordinary rows, while a norm row keeps the indent of its name.
TEST_F(FindReplace, AReplacementRewritesOneCellMovesTheCursorAndMarksTheProject) {
    struct Case {
        const char* find;
        const char* with;
        int row, col;
        const char* text;
    };
    const Case cases[] = {
        {"m3", "  km  ", 4, RowUnit, "km"},              // no recalculation of the row
        {"路基", "桥梁", 2, RowName, "桥梁工程"},         // the blanks around the old text are gone
        {"普通土", "坚土", 4, RowName, "  人工挖运坚土 第一个20m"},  // a norm row's name keeps its indent
        {"2.5", "", 5, Quantity, ""},                    // an empty replacement removes the match
        {"说明", "注", 3, RowName, "1001001 注"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.find);
        LaySheet();
        // Without this reset, the mark left by the previous case would satisfy the check below.
        state.identity.ProjectModified = 0;
        Replace(c.find, c.with, w.Command5);
        EXPECT_EQ(sheet.Text(c.row, c.col), c.text);
        EXPECT_EQ(Cursor(), (std::pair<int, int>{c.row, c.col}));
        // The header and the five rows laid: a replacement must neither add nor remove a row.
        EXPECT_EQ(sheet.Rows(), 6);
        EXPECT_EQ(sheet.Text(4, Quantity), "1000");
        // Unchanged even in the case that replaces the unit of this very row, so no new amount was
        // calculated.
        EXPECT_EQ(sheet.Text(4, core::EstimateAmount), "12345.67");
        EXPECT_EQ(state.identity.ProjectModified, 1);
        EXPECT_TRUE(ui.Messages().empty()) << MessageLog();
    }
}

// Command5 goes back to the top on every click and Command6 goes on below the cursor within its
// column limit; both change one cell at a time.
TEST_F(FindReplace, StartReplacesDownTheSheetOneCellAClickAndNextOnlyBelowTheCursor) {
    LayGrid({{10, 3}, {10, 5}, {12, 1}, {12, 6}, {13, 0}});
    Replace("X", "Y", w.Command5);
    EXPECT_EQ(sheet.Text(10, 3), "Y");
    // The second match in the same row is left for a later click.
    EXPECT_EQ(sheet.Text(10, 5), "X");
    Replace("X", "Y", w.Command6);  // from (10, 3): (12, 6)
    EXPECT_EQ(Cursor(), (std::pair<int, int>{12, 6}));
    EXPECT_EQ(sheet.Text(12, 1), "X");
    EXPECT_EQ(sheet.Text(12, 6), "Y");
    // The cells still holding X, in row order. Each click starts at the top again, yet moves on
    // because the cells already changed to Y no longer match.
    for (auto at : {std::pair{10, 5}, {12, 1}, {13, 0}}) {
        Replace("X", "Y", w.Command5);
        EXPECT_EQ(Cursor(), at);
        EXPECT_EQ(sheet.Text(at.first, at.second), "Y");
    }
    // Cleared after the successful replacements, to show that one without a match does not mark
    // the project.
    state.identity.ProjectModified = 0;
    ExpectNotFound();
    Replace("X", "Y", w.Command5);
    ExpectNotFoundOnce();
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

// Adds a norm row by the same path as typing a number, so the name comes from the norm book and
// replacements can be checked against it.
class NormReplace : public ViewsApp {
protected:
    int norm = 0;
    void SetUp() override {
        ViewsApp::SetUp();
        sheet.Select(1, 0);
        ASSERT_TRUE(sheet::Chrh(app));
        norm = 2;
        sheet.Select(norm, NormNo);
        sheet.SetText(norm, NormNo, "1001001");
        w.Editing.NormBeforeEdit = 0;
        // Called directly in place of the grid event. The norm cell must be current and hold its
        // number by then; the handler fills in the name, which the next line relies on.
        sheet::VSFlexGrid1_AfterEdit(app);
        ASSERT_EQ(sheet.Text(norm, RowName), "  人工挖运普通土 第一个20m");
        // Away from the norm row, so that a cursor on it afterwards can only come from the
        // replacement.
        sheet.Select(1, 0);
        ui.ClearMessages();
        state.identity.ProjectModified = 0;
    }
};

TEST_F(NormReplace, PartOfANormNumberReplacedIsProcessedAsATypedNumber) {
    // Matches the last five digits of 1001001, which turns the number into 10 + 01002 = 1001002.
    w.Text2.SetText("01001");
    w.Text3.SetText("01002");
    w.Command5.UserClicked();
    EXPECT_EQ(sheet.Text(norm, NormNo), "1001002");
    // The new name shows that the number was looked up again; a plain text replacement would have
    // left the old one.
    EXPECT_EQ(sheet.Text(norm, RowName), "  人工挖运普通土 每增运10m");
    EXPECT_EQ(Cursor(), (std::pair<int, int>{norm, static_cast<int>(NormNo)}));
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_TRUE(ui.Messages().empty()) << MessageLog();
}

// The number is checked against the norm book after the replacement. On failure the row has its
// old number and name again, and the message says so.
TEST_F(NormReplace, ANumberTheBookDoesNotHoldIsRefusedAndTheOldNumberPutBack) {
    w.Text2.SetText("1001001");
    w.Text3.SetText("1009999");
    ui.ExpectExactMessage("请检查需替换的定额号码，定额库中无法找到该定额号\r\n\r\n现在更改为替换前的定额号。");
    w.Command5.UserClicked();
    ASSERT_EQ(ui.Messages().size(), 1u) << MessageLog();
    EXPECT_EQ(ui.Messages()[0].text, "请检查需替换的定额号码，定额库中无法找到该定额号\r\n\r\n现在更改为替换前的定额号。");
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    EXPECT_EQ(sheet.Text(norm, NormNo), "1001001");
    EXPECT_EQ(sheet.Text(norm, RowName), "  人工挖运普通土 第一个20m");
}

TEST(FindInSheet, PositionsCountCharactersOfTheTrimmedText) {
    ui::Form form("f");
    ui::Grid grid(form, "g");
    // Eight columns, so that column 7 exists and can hold a text just outside the seven searched.
    grid.SetCols(8);
    grid.SetRows(3);
    grid.SetText(2, 3, "  路基土方路基");
    grid.SetText(2, 7, "路基");
    const std::optional<sheet::SheetMatch> match = sheet::FindInSheet(grid, "土方", 1, 0);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->row, 2);
    EXPECT_EQ(match->col, 3);
    // Counted from 1 in 路基土方路基, after the leading blanks are dropped: 路 is 1, 基 is 2 and 土 is 3.
    // Counting bytes or the blanks would give another number.
    EXPECT_EQ(match->position, 3);
    // Starting at column 4 leaves out the match in column 3, and the one in column 7 lies beyond
    // the searched columns.
    EXPECT_FALSE(sheet::FindInSheet(grid, "路基", 1, 4));
}

}  // namespace
}  // namespace viewstest
