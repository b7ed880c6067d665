// The row commands of the fee sheet, run from their menu items on a small sheet: inserting one and
// several rows, emptying a cell, removing a row, cut, copy and paste with the name indents, showing
// all rows and the two bulk fills; each marks the sheet changed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "apps/qffee/fee_rows.h"
#include "fee_app_fixture.h"
#include "ui/menu.h"

namespace fee_rows_test {

class FeeRows : public qffee_test::FeeAppFixture {
protected:
    std::vector<std::string> Serials() const {
        std::vector<std::string> out;
        for (int r = 2; r < sheet.Rows(); ++r) out.push_back(sheet.Text(r, 0));
        return out;
    }
    static std::vector<std::string> Counting(int n) {
        std::vector<std::string> out;
        for (int i = 1; i <= n; ++i) out.push_back(std::to_string(i));
        return out;
    }
    // The sheet becomes a section row (row 2) with detail rows 3 to 5 above the grand total row 6.
    void SectionWithDetails(const char* unit, const char* price) {
        sheet.SetRows(7);
        for (int r = 2; r < 7; ++r)
            for (int c = 1; c < sheet.Cols(); ++c) sheet.SetText(r, c, "");
        sheet.SetText(2, 2, "203-1");
        sheet.SetText(2, 4, "路基挖方");
        sheet.SetText(2, 5, unit);
        sheet.SetText(2, 6, price);
        for (int r = 3; r <= 5; ++r) sheet.SetText(r, 4, "  细目" + std::to_string(r));
        sheet.SetText(6, 4, "第100章至700章清单合计");
    }
};

TEST_F(FeeRows, InsertRowBelowTheCurrentOneAndRenumber) {
    sheet.Select(5, 4);
    main.munchrh.UserClicked();
    ASSERT_EQ(sheet.Rows(), 11);
    for (int c = 1; c < sheet.Cols(); ++c) EXPECT_EQ(sheet.Text(6, c), "") << c;
    EXPECT_EQ(sheet.Text(7, 1), "第500章");
    EXPECT_EQ(sheet.RowHeight(6), 300);
    EXPECT_EQ(Serials(), Counting(9));
    EXPECT_EQ(sheet.Row(), 5);
    EXPECT_EQ(state.FeeSheetModified, 1);
    EXPECT_EQ(main.sbStatusBar.Panel(1).Text(), "修改");

    // With the grand total row current the row goes above it: the totals stay in the last row.
    sheet.Select(10, 4);
    main.munchrh.UserClicked();
    EXPECT_EQ(sheet.Text(11, 4), "第100章至700章清单合计");
    EXPECT_EQ(sheet.Text(10, 4), "");
}

TEST_F(FeeRows, InsertSeveralRowsByTheAnswer) {
    struct Case {
        std::optional<std::string> answer;
        int rows;
    };
    const Case cases[] = {{"3", 3}, {"3行", 3}, {"2.5", 2}, {"3.5", 4}, {"0.6", 0}, {"abc", 0}, {"", 0}, {std::nullopt, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.value_or("Cancel"));
        main.mnuFileNew.UserClicked();
        ui.ClearMessages();
        sheet.SetText(4, 0, "乱");
        sheet.Select(3, 4);
        ui.QueueInput(c.answer);
        main.muncrdh.UserClicked();
        ASSERT_EQ(sheet.Rows(), 10 + c.rows);
        EXPECT_EQ(sheet.Text(4 + c.rows, 1), "第300章");
        EXPECT_EQ(Serials(), Counting(8 + c.rows));  // renumbered also when nothing was inserted
        EXPECT_EQ(state.FeeSheetModified, c.rows > 0 ? 1 : 0);
        if (state.FeeSheetModified == 1) ui.QueueAnswer(ui::MsgAnswer::No);
    }
    ASSERT_FALSE(ui.Prompts().empty());
    EXPECT_NE(ui.Prompts().back().find("请输入需插入的行数："), std::string::npos);
}

TEST_F(FeeRows, DeleteEmptiesTheCurrentCellOnly) {
    Type(3, 6, "12.5");
    Type(4, 6, "7");
    sheet.Select(3, 6, 4, 6);
    main.munsh.UserClicked();
    EXPECT_EQ(sheet.Text(3, 6), "");
    EXPECT_EQ(sheet.Text(4, 6), "7");
}

TEST_F(FeeRows, DeleteRowRemovesItButKeepsTheGrandTotalRow) {
    sheet.Select(3, 4);
    main.munshch.UserClicked();
    ASSERT_EQ(sheet.Rows(), 9);
    EXPECT_EQ(sheet.Text(3, 1), "第300章");
    EXPECT_EQ(Serials(), Counting(7));
    EXPECT_TRUE(ui.Messages().empty());

    ui.ExpectExactMessage(std::string(qffee::kGrandTotalRowKept));
    sheet.Select(8, 4);
    main.munshch.UserClicked();
    EXPECT_EQ(sheet.Rows(), 9);
    EXPECT_EQ(sheet.Text(8, 4), "第100章至700章清单合计");
}

TEST_F(FeeRows, CutCopyAndPasteTheCurrentCell) {
    Type(3, 9, "4");
    sheet.Select(3, 9);
    main.mnuEditCopy.UserClicked();
    EXPECT_EQ(ui.Clipboard(), "4");
    EXPECT_EQ(sheet.Text(3, 9), "4");
    const std::string amount = sheet.Text(3, 10);
    main.mnuEditCut.UserClicked();
    EXPECT_EQ(ui.Clipboard(), "4");
    EXPECT_EQ(sheet.Text(3, 9), "");
    EXPECT_EQ(sheet.Text(3, 10), amount);  // nothing recomputed

    struct Case {
        const char* name;
        const char* section;
        const char* subSection;
        int col;
        const char* clipboard;
        const char* result;
    };
    const Case cases[] = {
        {"name under a 节号", "203-1", "", 4, " 土方开挖 ", "  土方开挖"},
        {"name under a 小节号 too", "203-1", "a", 4, " 土方开挖 ", "    土方开挖"},
        {"unit column", "203-1", "a", 5, " 土方开挖 ", "土方开挖"},
        {"detail row", "", "", 4, " 土方开挖 ", "土方开挖"},
        {"two lines in one cell", "", "", 4, "甲\n乙", "甲\n乙"},
        {"a bar", "", "", 4, "甲|乙", "甲｜乙"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sheet.SetText(5, 2, c.section);
        sheet.SetText(5, 3, c.subSection);
        sheet.SetText(5, 1, "");
        ui.SetClipboard(c.clipboard);
        sheet.Select(5, c.col);
        main.mnuEditPaste.UserClicked();
        EXPECT_EQ(sheet.Text(5, c.col), c.result);
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(FeeRows, ShowAllRowsUndoesTheTabs) {
    main.SSTab1.UserSelectedTab(2);
    EXPECT_EQ(sheet.RowHeight(2), 0);
    main.mnuxssyh.UserClicked();
    for (int r = 2; r < sheet.Rows(); ++r) EXPECT_EQ(sheet.RowHeight(r), 300) << r;
}

TEST_F(FeeRows, DetailRowsTakeTheUnitAndPriceOfTheirHead) {
    struct Case {
        const char* unit;
        const char* price;
        const char* detailUnit;
        const char* detailPrice;
    };
    for (const Case& c : {Case{"m3", "12.50", "m3", "12.5"}, Case{" m2 ", "", "m2", "0"}}) {
        SCOPED_TRACE(c.unit);
        SectionWithDetails(c.unit, c.price);
        main.menuxmdj.UserClicked();
        for (int r = 3; r <= 5; ++r) {
            EXPECT_EQ(sheet.Text(r, 5), c.detailUnit) << r;
            EXPECT_EQ(sheet.Text(r, 6), c.detailPrice) << r;
        }
        EXPECT_EQ(sheet.Text(6, 5), "");  // the grand total row is not visited
        EXPECT_EQ(sheet.Text(6, 6), "");
    }
    EXPECT_EQ(state.FeeSheetModified, 1);
}

TEST_F(FeeRows, DetailQuantitiesSumIntoTheirHeadRow) {
    SectionWithDetails("m3", "2");
    sheet.SetText(2, 7, "100");  // the contract quantity stays
    sheet.SetText(2, 11, "9");   // period 2 of the head: replaced by its details' sum, empty here
    sheet.SetText(3, 9, "1.5");
    sheet.SetText(4, 9, "2");
    sheet.SetText(4, 11, "0");
    main.menuxmhzj.UserClicked();
    EXPECT_EQ(sheet.Text(2, 9), "3.5");
    EXPECT_EQ(sheet.Text(2, 11), "");
    EXPECT_EQ(sheet.Text(2, 7), "100");
    EXPECT_EQ(sheet.Text(2, 10), "7.00");  // the refresh follows
    EXPECT_EQ(sheet.Text(6, 40), "7.00");
    EXPECT_EQ(state.FeeSheetModified, 1);

    // Detail rows right under the headings leave heading row 1 as it is.
    sheet.SetText(2, 2, "");
    main.menuxmhzj.UserClicked();
    EXPECT_EQ(sheet.Text(1, 9), "数量");
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace fee_rows_test
