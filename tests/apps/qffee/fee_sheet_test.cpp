// The new fee sheet: its layout, heads, chapters and grand total row, the looks of its rows, the
// kinds of rows, and the state a new sheet resets.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "apps/qffee/fee_sheet.h"
#include "apps/qffee/fee_state.h"
#include "fee_app_fixture.h"
#include "ui/grid.h"

namespace fee_sheet_test {

using qffee::FeeRowKind;

// The fixture supplies a window whose sheet is already new, so the first two tests only read it.
// The next two lengthen it to check KindOfRow, IsNumberedRow and RenumberFeeSheet, and the last
// one spoils the sheet and the shared state, then calls subxjwj to see what is put back. Rows 0
// and 1 are headings, data starts at row 2, and the last row is the grand total by its position.
class NewFeeSheet : public qffee_test::FeeAppFixture {};

TEST_F(NewFeeSheet, HasTenRowsOfFortyOneColumnsWithTheirHeads) {
    // A wrong size ends the test here, because the loops below read cells up to row 9 and column
    // 40.
    ASSERT_EQ(sheet.Rows(), 10);
    ASSERT_EQ(sheet.Cols(), 41);
    EXPECT_EQ(sheet.FixedRows(), 2);
    EXPECT_EQ(sheet.FixedCols(), 1);
    EXPECT_EQ(main.Caption(), "青枫公路费用  [新文件]");
    const char* fixed[] = {"序号", "章号", "节号", "小节号", "项目节名称", "单位", "单价"};
    for (int c = 0; c < 7; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(sheet.Text(0, c), fixed[c]);
        // Both heading rows carry the same text and the column may merge, so the two cells can
        // show as one tall head. From column 7 on, row 0 merges across each pair instead.
        EXPECT_EQ(sheet.Text(1, c), fixed[c]);
        EXPECT_TRUE(sheet.MergeCol(c));
    }
    EXPECT_FALSE(sheet.MergeCol(7));
    EXPECT_TRUE(sheet.MergeRow(0));
    EXPECT_FALSE(sheet.MergeRow(1));
    EXPECT_EQ(sheet.Text(0, 7), "合同价");
    EXPECT_EQ(sheet.Text(0, 8), "合同价");
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE(n);
        // Period n has its quantity in column 7 + 2n and its amount in the next: period 1 takes 9
        // and 10, period 15 takes 37 and 38, which leaves 39 and 40 for the total pair.
        const int c = 7 + 2 * n;
        EXPECT_EQ(sheet.Text(0, c), "第" + std::to_string(n) + "期");
        EXPECT_EQ(sheet.Text(0, c + 1), "第" + std::to_string(n) + "期");
    }
    EXPECT_EQ(sheet.Text(0, 39), "合计");
    EXPECT_EQ(sheet.Text(0, 40), "合计");
    for (int c = 7; c <= 40; ++c) {
        SCOPED_TRACE(c);
        // Odd columns hold quantities and even ones amounts, in the contract and total pairs as
        // well as in the periods.
        EXPECT_EQ(sheet.Text(1, c), c % 2 == 1 ? "数量" : "金额");
        EXPECT_EQ(sheet.CellAlignment(0, c), ui::AlignCenterCenter);
    }
    const int widths[] = {560, 740, 700, 700, 3500, 700, 900, 1000, 1200};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(sheet.ColWidth(c), widths[c]) << c;
    EXPECT_EQ(sheet.ColWidth(9), sheet.ColWidthDefault());
    EXPECT_EQ(sheet.ColAlignment(5), ui::AlignCenterCenter);
    EXPECT_EQ(sheet.ColAlignment(6), ui::AlignRightCenter);
    EXPECT_EQ(sheet.ColAlignment(40), ui::AlignRightCenter);
    EXPECT_EQ(sheet.BackColorBkg(), 14737632u);
    EXPECT_EQ(sheet.BackColorFrozen(), ui::Rgb(238, 250, 246));
    EXPECT_EQ(sheet.Editable(), ui::GridEditable::KeyboardMouse);
    EXPECT_EQ(sheet.MergeCells(), ui::MergeMode::FixedOnly);
    for (int r = 0; r < 10; ++r) EXPECT_EQ(sheet.RowHeight(r), 300) << r;
}

TEST_F(NewFeeSheet, ChaptersThenTheGrandTotalRowWithSerialEight) {
    const std::pair<const char*, const char*> chapters[] = {
        {"第100章", "总则"}, {"第200章", "路基"}, {"第300章", "路面"}, {"第400章", "桥梁、涵洞"},
        {"第500章", "隧道"}, {"第600章", "安全设施及预埋管线"}, {"第700章", "绿化及环境保护"}};
    for (int i = 0; i < 7; ++i) {
        const int r = 2 + i;
        SCOPED_TRACE(r);
        // Serials start at 1 in row 2, so the 第700章 row, row 8, has serial 7.
        EXPECT_EQ(sheet.Text(r, 0), std::to_string(r - 1));
        EXPECT_EQ(sheet.Text(r, 1), chapters[i].first);
        EXPECT_EQ(sheet.Text(r, 4), chapters[i].second);
        EXPECT_EQ(sheet.CellForeColor(r, 1), ui::Rgb(0, 0, 192));
        EXPECT_EQ(sheet.CellForeColor(r, 40), ui::Rgb(0, 0, 192));
        EXPECT_EQ(sheet.CellAlignment(r, 4), ui::AlignLeftCenter);
        EXPECT_EQ(qffee::KindOfRow(sheet, r), FeeRowKind::Chapter);
    }
    EXPECT_EQ(sheet.Text(9, 0), "8");
    // With no number in its cells, this row would read as a detail row; being last is what makes
    // it the grand total.
    EXPECT_EQ(sheet.Text(9, 1), "");
    EXPECT_EQ(sheet.Text(9, 4), "第100章至700章清单合计");
    EXPECT_EQ(sheet.CellAlignment(9, 4), ui::AlignLeftCenter);
    EXPECT_NE(sheet.CellForeColor(9, 4), ui::Rgb(0, 0, 192));
    EXPECT_EQ(qffee::KindOfRow(sheet, 9), FeeRowKind::GrandTotal);
}

TEST_F(NewFeeSheet, RowKindsByTheFirstFilledNumberCell) {
    // Twelve rows make row 11 the last one. The cases fill rows 2 to 6, clear of it, so only their
    // number cells decide the kind.
    sheet.SetRows(12);
    struct Case {
        const char* chapter;
        const char* section;
        const char* subsection;
        FeeRowKind kind;
    };
    const Case cases[] = {
        {"第100章", "101-1", "", FeeRowKind::Chapter},  // column 1 decides first
        {"", "101-1", "a", FeeRowKind::Section},
        {"", "", "a", FeeRowKind::SubSection},
        {"  ", " ", "   ", FeeRowKind::Detail},  // blanks only
        {"", "", "", FeeRowKind::Detail},
    };
    int r = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(r);
        sheet.SetText(r, 1, c.chapter);
        sheet.SetText(r, 2, c.section);
        sheet.SetText(r, 3, c.subsection);
        EXPECT_EQ(qffee::KindOfRow(sheet, r), c.kind);
        EXPECT_EQ(qffee::IsNumberedRow(sheet, r), c.kind != FeeRowKind::Detail);
        ++r;
    }
    sheet.SetText(11, 1, "第700章");
    EXPECT_EQ(qffee::KindOfRow(sheet, 11), FeeRowKind::GrandTotal);  // the last row, whatever it holds
    // Row 1 has 章号 in its chapter cell and is still a heading: for headings, too, the position
    // outranks the text.
    EXPECT_EQ(qffee::KindOfRow(sheet, 1), FeeRowKind::Heading);
}

TEST_F(NewFeeSheet, SerialsCountTheGrandTotalRowLikeAnyRow) {
    // The added rows come after row 9, which held the totals, and the numbering runs on through
    // it: row 9 has 8 and row 12 gets 11.
    sheet.SetRows(13);
    qffee::RenumberFeeSheet(sheet);
    for (int r = 2; r <= 12; ++r) EXPECT_EQ(sheet.Text(r, 0), std::to_string(r - 1)) << r;
    EXPECT_EQ(sheet.Text(1, 0), "序号");
}

TEST_F(NewFeeSheet, ResetsTheStateThatTravelsWithTheSheetButNotTheRecentFiles) {
    // The values set here differ from those of a new sheet, so a field that the reset skips shows
    // up below.
    state.FeeSheetModified = 1;
    state.PeriodNames = "一期,二期";
    state.FeeFileProperties[1] = "某公路";
    state.FeeFileProperties[17] = "0位";
    state.AmountDecimals = 0;
    state.PrintSettings.paper = 8;
    state.RecentFeeFiles[5] = "/a.qfe";
    state.FeeFilePath = "/b.qfe";
    sheet.SetCols(99);
    sheet.SetRows(300);
    // This cell lies inside the 10 by 41 size that remains, so cutting the sheet down is not
    // enough to empty it.
    sheet.SetText(5, 6, "12.5");
    qffee::subxjwj(app);
    EXPECT_EQ(sheet.Rows(), 10);
    EXPECT_EQ(sheet.Cols(), 41);
    EXPECT_EQ(sheet.Text(5, 6), "");
    EXPECT_EQ(state.FeeSheetModified, 0);
    EXPECT_EQ(state.PeriodNames, "");
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(state.FeeFileProperties[static_cast<std::size_t>(k)], "") << k;
    EXPECT_EQ(state.AmountDecimals, 100);
    const qffee::FeePrintSettings defaults{2, 1, 1417.5, 850.5, 1417.5, 850.5, "宋体", 9};
    EXPECT_EQ(state.PrintSettings, defaults);
    EXPECT_EQ(state.RecentFeeFiles[5], "/a.qfe");
    EXPECT_EQ(state.FeeFilePath, "/b.qfe");  // New clears it, Open reads under it
    // The title says new file although FeeFilePath still holds a path, so it does not follow that
    // field here.
    EXPECT_EQ(main.Caption(), "青枫公路费用  [新文件]");
}

}  // namespace fee_sheet_test
