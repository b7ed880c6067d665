// The item pages of tables 08 and 附03 on the page-document model, on fixture grids shaped as their
// item builders leave them: the head block with the items' values on every page, the pages a sheet
// runs over and their grid rows, 08's total row, the page buttons and label, long work-item names,
// 附03's fixed A4 geometry, and the failure messages.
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

constexpr const char* kSerial = "序\r\n\r\n\r\n号";

// The head cell texts of rows 0 to 4 of work item g (from 1).
Texts ItemHead(int g) {
    return {"项目" + std::to_string(g), "细目" + std::to_string(g), "m3", std::to_string(10 * g) + ".5",
            "1-1-" + std::to_string(g)};
}

// A grid of table 08 for `items` work items: rows 0 to 4 their heads in columns 4, 7, 10 and 13 (the
// builder's labels elsewhere), row 5 the builder's column heads, the body, and the total row.
void Grid08(ui::Grid& grid, int rows, int items = 4) {
    std::vector<Texts> heads;
    for (int r = 0; r <= 5; ++r) {
        Texts row(18, r == 5 ? "列头" : "标签");
        for (int g = 1; g <= 4; ++g) {
            const std::size_t col = static_cast<std::size_t>(1 + 3 * g);
            row[col] = r == 5 ? "列头" : g <= items ? ItemHead(g)[static_cast<std::size_t>(r)] : "";
        }
        heads.push_back(row);
    }
    FillGrid(grid, rows, 18, heads);
    for (int c = 0; c < 18; ++c) grid.SetTextMatrix(rows - 1, c, c < 3 ? "本 分 项 费 用 合 计" : "合计" + std::to_string(c / 3));
}

// A grid of 附03: rows 0 to 4 the two sub-items' values in columns 4 and 7, row 5 the builder's heads.
void GridAnnex03(ui::Grid& grid, int rows) {
    std::vector<Texts> heads;
    for (int r = 0; r <= 5; ++r) {
        Texts row(10, r == 5 ? "列头" : "标签");
        if (r < 5) {
            row[4] = "甲" + std::to_string(r);
            row[7] = "乙" + std::to_string(r);
        }
        heads.push_back(row);
    }
    FillGrid(grid, rows, 10, heads);
}

// Column col of rows 1 to 7: the head rows 1 to 6 bold and shaded, the body row 7 not; all at 9
// points, no smaller size.
void ExpectHeadOverBody(const ui::PageTable& t, int col) {
    for (int r = 1; r <= 7; ++r) {
        EXPECT_EQ(t.CellFont(r, col).bold, r <= 6) << r;
        EXPECT_EQ(t.Cell(r, col).backColor.has_value(), r <= 6) << r;
        EXPECT_EQ(t.CellFont(r, col).size, 9.0) << r;
    }
}

// A body cell's alignment on an item page: the name left, the number and unit centred, the rest right.
ui::Alignment ItemBodyAlignment(int c) {
    return c == 2 ? ui::AlignLeftCenter : c == 1 || c == 3 ? ui::AlignCenterCenter : ui::AlignRightCenter;
}

class ItemPageLayouts : public qftest::TableLayoutFixture {
protected:
    void Next() { preview->Command1_Click(); }
    void Previous() { preview->Command2_Click(); }
    // The body texts of page rows 7 on, columns 1..cols, for the grid rows first..last of the page
    // and empty rows to lastRow.
    void ExpectBody(const ui::PageTable& t, int first, int last, int lastRow, int cols) {
        for (int row = 7; row <= lastRow; ++row) {
            const int r = first + row - 7;
            Texts want(static_cast<std::size_t>(cols));
            if (r <= last)
                for (int c = 0; c < cols; ++c) want[static_cast<std::size_t>(c)] = Body(r, c);
            ASSERT_EQ(RowTexts(t, row, 1, cols), want) << "page row " << row;
        }
    }
};

ui::Twips At(ui::Twips a4, bool a3) { return static_cast<ui::Twips>(std::lround(a4 * (a3 ? 1.4142 : 1.0))); }

// ---- 08 ----

TEST_F(ItemPageLayouts, Table08HeadBlockTotalRowAndSizesOnBothPapers) {
    window.headerShade = window.headerBold = true;
    window.setup.gridLineStyle = 10;
    const std::vector<ui::Twips> widths = {345, 2052, 487, 800, 710, 760, 930, 710, 760,
                                           930, 710, 760, 930, 710, 760, 930, 794, 940};
    for (const bool a3 : {false, true}) {
        SCOPED_TRACE(a3 ? "A3" : "A4");
        Paper(a3);
        Grid08(grid(), 37);
        const ui::PageTable& t = Open(8);
        EXPECT_TRUE(ui.Messages().empty());
        ASSERT_EQ(t.Cols(), 18);
        ASSERT_EQ(t.Rows(), 37);
        EXPECT_EQ(preview->Document().Orientation(), ui::PageOrientation::Landscape);
        for (int c = 1; c <= 18; ++c) EXPECT_EQ(t.ColWidth(c), At(widths[static_cast<std::size_t>(c - 1)], a3)) << c;
        for (int r = 1; r <= 36; ++r) EXPECT_EQ(t.RowHeight(r), At(256, a3)) << r;
        EXPECT_EQ(t.RowHeight(37), a3 ? 300 : 256);
        // The head block.
        EXPECT_EQ(t.Text(1, 1), kSerial);
        EXPECT_EQ(t.Cell(1, 1).rowSpan, 6);
        const Texts labels = {"工  程  项  目", "工  程  细  目", "定  额  单  位", "工  程  数  量", "定  额  表  号"};
        for (int r = 1; r <= 5; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(t.Text(r, 2), labels[static_cast<std::size_t>(r - 1)]);
            EXPECT_EQ(t.Cell(r, 2).colSpan, 3);
            for (int g = 1; g <= 4; ++g) {
                EXPECT_EQ(t.Text(r, 2 + 3 * g), ItemHead(g)[static_cast<std::size_t>(r - 1)]) << g;
                EXPECT_EQ(t.Cell(r, 2 + 3 * g).colSpan, 3) << g;
            }
        }
        EXPECT_EQ(RowTexts(t, 6, 2, 10), (Texts{"工 料 机 名 称", "单位", "单价(元)", "定 额", "数 量", "金额(元)", "定 额",
                                                "数 量", "金额(元)"}));
        EXPECT_EQ(RowTexts(t, 6, 17, 18), (Texts{"数 量", "金额(元)"}));
        EXPECT_EQ(t.Text(1, 17), "合      计");
        EXPECT_EQ(t.Cell(1, 17).rowSpan, 5);
        EXPECT_EQ(t.Cell(1, 17).colSpan, 2);
        // The total row: six spans of three columns.
        EXPECT_EQ(RowTexts(t, 37, 1, 1), Texts{"本 分 项 费 用 合 计"});
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(t.Cell(37, 3 * k + 1).colSpan, 3) << k;
            if (k > 0) { EXPECT_EQ(t.Text(37, 3 * k + 1), "合计" + std::to_string(k)) << k; }
        }
        // The head options over rows 1 to 6, no smaller size; the body and total row as the body.
        ExpectHeadOverBody(t, 18);
        // Alignments; the total row keeps the centring.
        for (int c = 1; c <= 18; ++c) {
            const ui::Alignment body = ItemBodyAlignment(c);
            EXPECT_EQ(t.CellAlign(7, c), body) << c;
            EXPECT_EQ(t.CellAlign(36, c), body) << c;
            EXPECT_EQ(t.CellAlign(37, c), ui::AlignCenterCenter) << c;
            EXPECT_EQ(t.CellAlign(6, c), ui::AlignCenterCenter) << c;
        }
        // GridLineStyle 10: rows 8 to 36 lose the line above; the total row keeps it.
        for (int r = 1; r <= 37; ++r) EXPECT_EQ(t.NoLineAbove(r), r >= 8 && r <= 36) << r;
        // The builder's labels and column heads never print.
        for (int r = 1; r <= 37; ++r)
            for (int c = 1; c <= 18; ++c) {
                EXPECT_EQ(t.Text(r, c).find("标签"), std::string::npos) << r << "," << c;
                EXPECT_EQ(t.Text(r, c).find("列头"), std::string::npos) << r << "," << c;
            }
    }
}

TEST_F(ItemPageLayouts, Table08PagesButtonsAndTheTotalRowOnce) {
    struct Page {
        int first, last;  // grid rows of the page
    };
    struct Case {
        int rows;
        std::vector<Page> pages;
    };
    const Case cases[] = {
        {37, {{6, 35}}},
        {38, {{6, 35}, {36, 36}}},
        {66, {{6, 35}, {36, 64}}},
        {97, {{6, 35}, {36, 65}, {66, 95}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        Grid08(grid(), c.rows);
        state.report.ItemSheetNo = 1;
        Open(8);
        const int n = static_cast<int>(c.pages.size());
        EXPECT_EQ(preview->Range.PageCount, n);
        for (int p = 1; p <= n; ++p) {
            SCOPED_TRACE("page " + std::to_string(p));
            if (p > 1) Next();
            const ui::PageTable& t = Table();
            EXPECT_EQ(preview->Label1.Caption(), std::to_string(p));
            EXPECT_EQ(preview->Range.CurrentPage, p);
            EXPECT_EQ(preview->Command2.Enabled(), p > 1);
            EXPECT_EQ(preview->Command1.Enabled(), p < n);
            ExpectBody(t, c.pages[static_cast<std::size_t>(p - 1)].first, c.pages[static_cast<std::size_t>(p - 1)].last, 36, 18);
            // Every page repeats the head block and the total row, which stands in row 37 only.
            EXPECT_EQ(t.Text(2, 5), "细目1");
            EXPECT_EQ(t.Text(5, 14), "1-1-4");
            EXPECT_EQ(t.Text(37, 16), "合计5");
            for (int r = 7; r <= 36; ++r) EXPECT_EQ(t.Text(r, 16).find("合计"), std::string::npos) << r;
            EXPECT_EQ(preview->Text1.Text(), "1");
        }
        // Back to page 1: the rows of the entry's page 1.
        for (int p = n - 1; p >= 1; --p) Previous();
        EXPECT_EQ(preview->Label1.Caption(), "1");
        EXPECT_FALSE(preview->Command2.Enabled());
        EXPECT_EQ(preview->Command1.Enabled(), n > 1);
        ExpectBody(Table(), 6, 35, 36, 18);
        EXPECT_TRUE(ui.Messages().empty());
    }
    // The sheet box names the work-item group on every page.
    Grid08(grid(), 66);
    state.report.CurrentReportTable = 8;
    Open(8);
    state.report.CurrentSheet = 3;
    preview->Text1.SetText("3");
    preview::ylb8(*preview);
    Next();
    EXPECT_EQ(preview->Text1.Text(), "3");
    EXPECT_EQ(preview->Label1.Caption(), "2");
}

TEST_F(ItemPageLayouts, Table08LongWorkItemNamesAndMissingItems) {
    const std::string seventeen = "一二三四五六七八九十甲乙丙丁戊己庚";
    const std::string eighteen = seventeen + "辛";
    struct Case {
        std::string name;
        bool cut;
        std::string shown;
        double size;
    };
    const Case cases[] = {{seventeen, true, seventeen, 9}, {seventeen, false, seventeen, 9}, {eighteen, true, seventeen, 9},
                          {eighteen, false, eighteen, 6}, {"K0+000～K10+000路基土石方工程", true, "K0+000～K10+000路基土", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + (c.cut ? " cut" : " whole"));
        Grid08(grid(), 40, 2);  // two work items
        grid().SetTextMatrix(1, 7, c.name);
        window.cutLongNames = c.cut;
        const ui::PageTable& t = Open(8);
        EXPECT_EQ(t.Text(2, 8), c.shown);
        EXPECT_EQ(t.CellFont(2, 8).size, c.size);
        EXPECT_EQ(t.CellFont(2, 5).size, 9.0);
        // Items 3 and 4 are missing: empty, with their spans.
        for (int r = 1; r <= 5; ++r) {
            EXPECT_EQ(RowTexts(t, r, 11, 16), Texts(6)) << r;
            EXPECT_EQ(t.Cell(r, 14).colSpan, 3) << r;
        }
    }
}

// ---- 附03 ----

TEST_F(ItemPageLayouts, Annex03FixedPortraitPageOnEitherPaper) {
    window.headerShade = window.headerBold = true;
    window.setup.gridLineStyle = 10;  // not drawn by 附03
    const std::vector<ui::Twips> widths = {400, 2400, 570, 936, 830, 889, 1088, 830, 889, 1088};
    for (const bool a3 : {false, true}) {
        SCOPED_TRACE(a3 ? "A3" : "A4");
        Paper(a3);
        GridAnnex03(grid(), 40);
        const ui::PageTable& t = Open(23);
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(preview->Document().Orientation(), ui::PageOrientation::Portrait);
        ASSERT_EQ(t.Cols(), 10);
        ASSERT_EQ(t.Rows(), 40);
        for (int c = 1; c <= 10; ++c) EXPECT_EQ(t.ColWidth(c), widths[static_cast<std::size_t>(c - 1)]) << c;
        for (int r = 1; r <= 40; ++r) {
            EXPECT_EQ(t.RowHeight(r), 337) << r;
            EXPECT_FALSE(t.NoLineAbove(r)) << r;
        }
        EXPECT_EQ(t.Text(1, 1), kSerial);
        EXPECT_EQ(t.Cell(1, 1).rowSpan, 6);
        const Texts labels = {"工    程    项    目", "工    程    细    目", "定    额    单    位", "工    程    数    量",
                              "定    额    表    号"};
        for (int r = 1; r <= 5; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(RowTexts(t, r, 2, 8), (Texts{labels[static_cast<std::size_t>(r - 1)], "", "", "甲" + std::to_string(r - 1), "",
                                                    "", "乙" + std::to_string(r - 1)}));
            for (const int c : {2, 5, 8}) EXPECT_EQ(t.Cell(r, c).colSpan, 3) << c;
        }
        EXPECT_EQ(RowTexts(t, 6, 2, 10), (Texts{"工 料 机 名 称", "单位", "单价(元)", "定 额", "数 量", "金额(元)", "定 额",
                                                "数 量", "金额(元)"}));
        ExpectHeadOverBody(t, 10);
        for (int c = 1; c <= 10; ++c) {
            const ui::Alignment body = ItemBodyAlignment(c);
            EXPECT_EQ(t.CellAlign(7, c), body) << c;
            EXPECT_EQ(t.CellAlign(40, c), body) << c;
            EXPECT_EQ(t.CellAlign(6, c), ui::AlignCenterCenter) << c;
        }
    }
}

TEST_F(ItemPageLayouts, Annex03PagesOf34Rows) {
    struct Case {
        int rows;
        std::vector<std::pair<int, int>> pages;
    };
    const Case cases[] = {{40, {{6, 39}}}, {74, {{6, 39}, {40, 73}}}, {80, {{6, 39}, {40, 73}, {74, 79}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        GridAnnex03(grid(), c.rows);
        Open(23);
        const int n = static_cast<int>(c.pages.size());
        EXPECT_EQ(preview->Range.PageCount, n);
        for (int p = 1; p <= n; ++p) {
            SCOPED_TRACE("page " + std::to_string(p));
            if (p > 1) Next();
            const ui::PageTable& t = Table();
            EXPECT_EQ(preview->Label1.Caption(), std::to_string(p));
            EXPECT_EQ(preview->Command2.Enabled(), p > 1);
            EXPECT_EQ(preview->Command1.Enabled(), p < n);
            ASSERT_EQ(t.Rows(), 40);
            ExpectBody(t, c.pages[static_cast<std::size_t>(p - 1)].first, c.pages[static_cast<std::size_t>(p - 1)].second, 40, 10);
            EXPECT_EQ(t.Text(1, 5), "甲0");
            EXPECT_EQ(t.Text(5, 8), "乙4");
            EXPECT_EQ(t.RowHeight(40), 337);
        }
        if (n < 2) continue;
        // Page 3 of 80 rows: rows 74 to 79, then 28 empty rows (checked above); back to page 1.
        for (int p = n - 1; p >= 1; --p) Previous();
        EXPECT_EQ(preview->Label1.Caption(), "1");
        ExpectBody(Table(), 6, 39, 40, 10);
    }
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- Failures ----

TEST_F(ItemPageLayouts, AFailingPageShowsItsMessageOnce) {
    struct Case {
        std::int16_t code;
        const char* message;
        const char* title;
    };
    for (const Case& c : {Case{8, "预览表格08表时发生错误,请稍后试试", "问题提示"},
                          Case{23, "分项工程预算表（分项）预览出错，请您检查后再试", "出错提示"}}) {
        SCOPED_TRACE(c.code);
        FillGrid(grid(), 40, 3);  // too few columns for either
        ui.ClearMessages();
        ui.ExpectExactMessage(c.message);
        Open(c.code);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.LastMessage()->title, c.title);
        EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
        EXPECT_TRUE(preview->Document().TableOpen());
        // The page state of page 1 was set before the page failed.
        EXPECT_EQ(preview->Range.CurrentPage, 1);
        EXPECT_EQ(preview->Label1.Caption(), "1");
    }
}

}  // namespace
