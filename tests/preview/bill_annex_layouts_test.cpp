// The sheet layouts of the bill-of-quantities companions 附04 and 附09 on the page-document model,
// on fixture grids shaped as their builders leave them: sizes on both papers, the head row, the
// slices, sheet 0, and 附04's project-parameter lines across the table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "table_layout_fixture.h"

namespace {

using qftest::Body;
using qftest::FillGrid;
using qftest::RowTexts;
using qftest::Texts;

class BillAnnexLayouts : public qftest::TableLayoutFixture {
protected:
    BillAnnexLayouts() { window.title = "表的标题"; }
};

ui::Twips At(ui::Twips a4, bool a3) { return static_cast<ui::Twips>(std::lround(a4 * (a3 ? 1.4142 : 1.0))); }

const Texts kHead04 = {"序号", "项", "目", "名称", "单位", "数量", "定额", "费率", "计算式", "备注"};

TEST_F(BillAnnexLayouts, Annex04SizesHeadAndPapers) {
    window.headerShade = window.headerBold = true;
    window.setup.bodySize = "12";
    const std::vector<ui::Twips> widths = {697, 640, 640, 3200, 900, 900, 1900, 1400, 3700, 1022};
    const char* align = "CCCLCCLLLC";
    for (const bool a3 : {false, true}) {
        SCOPED_TRACE(a3 ? "A3" : "A4");
        FillGrid(grid(), 10, 10, {kHead04});
        Paper(a3);
        const ui::PageTable& t = Open(24);
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(preview->Document().Orientation(), ui::PageOrientation::Landscape);
        ASSERT_EQ(t.Rows(), 31);
        ASSERT_EQ(t.Cols(), 10);
        EXPECT_EQ(preview->Document().Blocks().front().run->font.size, a3 ? 22.0 : 16.0);
        EXPECT_EQ(RowTexts(t, 1, 1, 10), kHead04);
        for (int c = 1; c <= 10; ++c) {
            EXPECT_EQ(t.ColWidth(c), At(widths[static_cast<std::size_t>(c - 1)], a3)) << c;
            EXPECT_EQ(t.CellAlign(1, c), ui::AlignCenterCenter) << c;
            EXPECT_EQ(t.CellFont(1, c).size, a3 ? 12.0 : 8.0) << c;
            EXPECT_TRUE(t.CellFont(1, c).bold);
            EXPECT_EQ(*t.Cell(1, c).backColor, qftest::kLayoutShade);
            EXPECT_FALSE(t.CellFont(2, c).bold);
            EXPECT_FALSE(t.Cell(2, c).backColor.has_value());
            EXPECT_EQ(t.CellFont(31, c).size, 12.0);
            const ui::Alignment want = align[c - 1] == 'L' ? ui::AlignLeftCenter : ui::AlignCenterCenter;
            EXPECT_EQ(t.CellAlign(2, c), want) << c;
            EXPECT_EQ(t.CellAlign(31, c), want) << c;
        }
        EXPECT_EQ(t.RowHeight(1), At(320, a3));
        EXPECT_EQ(t.RowHeight(2), At(300, a3));
        EXPECT_EQ(t.RowHeight(31), At(300, a3));
    }
}

TEST_F(BillAnnexLayouts, Annex04SlicesAndTheParameterLines) {
    struct Case {
        int gridRows, sheet;
        int firstGrid, lastGrid;  // on page rows from 2
    };
    const Case cases[] = {{31, 1, 1, 30}, {32, 1, 1, 30}, {32, 2, 31, 31}, {45, 2, 31, 44}, {45, 0, 1, 0}, {20, 3, 1, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE("rows " + std::to_string(k.gridRows) + " sheet " + std::to_string(k.sheet));
        FillGrid(grid(), k.gridRows, 10, {kHead04});
        // A long name on an ordinary row stays in its own column.
        grid().SetTextMatrix(1, 3, "一个很长很长很长的名称，长过一行");
        Open(24);
        const ui::PageTable& t = Sheet(k.sheet);
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(state.report.CurrentSheet, k.sheet);
        EXPECT_EQ(preview->Text1.Text(), std::to_string(k.sheet));
        int row = 2;
        for (int i = k.firstGrid; i <= k.lastGrid; ++i, ++row) {
            const bool parameter = i >= k.gridRows - 2;
            EXPECT_EQ(t.Cell(row, 1).colSpan, parameter ? 10 : 1) << i;
            EXPECT_EQ(t.Text(row, 1), parameter ? Body(i, 3) : Body(i, 0)) << i;
            if (parameter) {
                EXPECT_EQ(t.CellAlign(row, 1), ui::AlignLeftCenter);
            } else if (i == 1) {
                EXPECT_EQ(t.Text(row, 4), "一个很长很长很长的名称，长过一行");
            } else {
                EXPECT_EQ(t.Text(row, 10), Body(i, 9)) << i;
            }
        }
        for (; row <= 31; ++row) {
            EXPECT_EQ(RowTexts(t, row, 1, 10), Texts(10, "")) << row;
            EXPECT_EQ(t.Cell(row, 1).colSpan, 1) << row;
        }
    }
}

TEST_F(BillAnnexLayouts, Annex09EveryBodyCellCentred) {
    window.headerShade = true;
    const Texts head = {"清单编号", "细目号", "名    称", "估计金额（元）"};
    struct Case {
        int gridRows, sheet;
        int firstGrid, lastGrid;
        int sheetAfter;
    };
    const Case cases[] = {{33, 1, 1, 31, 1}, {33, 2, 32, 32, 2}, {32, 1, 1, 31, 1}, {20, 3, 1, 0, 3}, {20, 0, 1, 19, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE("rows " + std::to_string(k.gridRows) + " sheet " + std::to_string(k.sheet));
        FillGrid(grid(), k.gridRows, 4, {head});
        grid().SetTextMatrix(k.gridRows - 1, 2, "合计");
        Open(29);
        const ui::PageTable& t = Sheet(k.sheet);
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(state.report.CurrentSheet, k.sheetAfter);
        EXPECT_EQ(preview->Text1.Text(), std::to_string(k.sheetAfter));
        EXPECT_EQ(preview->Document().Orientation(), ui::PageOrientation::Portrait);
        ASSERT_EQ(t.Rows(), 32);
        ASSERT_EQ(t.Cols(), 4);
        EXPECT_EQ(RowTexts(t, 1, 1, 4), head);
        const ui::Twips widths[] = {1800, 1800, 4500, 1880};
        for (int c = 1; c <= 4; ++c) {
            EXPECT_EQ(t.ColWidth(c), widths[c - 1]);
            EXPECT_EQ(*t.Cell(1, c).backColor, qftest::kLayoutShade);
            for (int r = 1; r <= 32; ++r) EXPECT_EQ(t.CellAlign(r, c), ui::AlignCenterCenter) << r << "," << c;
        }
        EXPECT_EQ(t.RowHeight(1), 700);
        EXPECT_EQ(t.RowHeight(32), 400);
        int row = 2;
        for (int i = k.firstGrid; i <= k.lastGrid; ++i, ++row)
            EXPECT_EQ(RowTexts(t, row, 1, 4), (Texts{Body(i, 0), Body(i, 1), i == k.gridRows - 1 ? "合计" : Body(i, 2), Body(i, 3)}));
        for (; row <= 32; ++row) EXPECT_EQ(RowTexts(t, row, 1, 4), Texts(4, "")) << row;
    }
}

}  // namespace
