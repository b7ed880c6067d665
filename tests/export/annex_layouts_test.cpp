// The worksheet forms of the annexes of dexcel80 on grids shaped as their builders leave them: the
// bill-of-quantities annexes 附02, 附05, 附09, 附10 and its parts, 附04, 附06 by variant, 附11's
// five-row head, 附12 by variant, the price analyses 附13, 附19, 附24, the resource lists 附21,
// 附23, 附26, 附27 and the cover 附29; who gets project lines and footers.
#include <gtest/gtest.h>

#include "core/mod_pub_var.h"
#include "export_fixture.h"

namespace xtest {
namespace {

using ui::HAlign;
using ui::Orientation;

// A4, the print title rows, the margins; footers is whether the footer step ran.
void ExpectPage(const ui::Worksheet& ws, Orientation orientation, int lastTitleRow, bool footers) {
    const ui::WorksheetPageSetup& page = ws.PageSetup();
    EXPECT_EQ(page.orientation, orientation);
    EXPECT_EQ(page.paperSize, 9);
    // Title rows repeat on each printed page from row 1 down to the caller's lastTitleRow, which
    // varies with the depth of the head: 4, 5 or 7 in these tests.
    EXPECT_EQ(page.printTitleRows, std::make_pair(1, lastTitleRow));
    EXPECT_EQ(page.headerMargin, 0);
    // The margin and both footer texts go together: a table without the footer step must show 0
    // and two empty strings, not just an empty text over a reserved margin.
    EXPECT_EQ(page.footerMargin, footers ? 20 : 0);
    EXPECT_EQ(page.topMargin, 60);
    EXPECT_EQ(page.bottomMargin, 40);
    EXPECT_EQ(page.leftFooter, footers ? "&10编制：张三" : "");
    EXPECT_EQ(page.centerFooter, footers ? "&10复核：李四" : "");
    EXPECT_TRUE(page.centerHorizontally);
}

// Every test starts from the same window settings, with the footer switched on and padded texts. A
// table that ends without footers therefore left them out by itself, and an expected text without
// the padding shows that the exporter trimmed it.
class Annexes : public ExportFixture {
protected:
    Annexes() {
        // The trailing space must not reach the worksheet: BillAnnexFamily expects the font name
        // of A1 to be exactly 宋体.
        window.setup.titleFont = "宋体 ";
        window.setup.footer = true;
        window.setup.dateLineOption = "不打印日期时间";
        // Three pairs of texts. The second becomes "编制范围：K0+000" in A3 of several annexes and the
        // third "第1页共2页" in G3 of 附12, so the outer spaces must be trimmed before the halves are
        // joined.
        window.corners = {"建设项目：", "青枫", " 编制范围： ", " K0+000 ", " 第1页 ", " 共2页 "};
        state.properties.ContractSection = "A3";
    }
};

// The six joined rows are the last six of the grid when it is long enough: 9 rows stand on
// worksheet rows 4 to 12 and join 7 to 12, 14 rows stand on 4 to 17 and join 12 to 17. The 5-row
// grid ends on row 8 and still expects the joins on 12 to 17.
TEST_F(Annexes, Summary02JoinsTheSixSummaryRows) {
    struct Case {
        int rows;
        // Merged ranges are listed in text order, not by position, so B10:C10 stands before B7:C7.
        // A new range has to be put in at its place in that order.
        const char* merges;
        bool c16InTable;
    };
    for (const Case& c : {Case{9, "A1:D1 A3:D3 B10:C10 B11:C11 B12:C12 B7:C7 B8:C8 B9:C9", false},
                          Case{14, "A1:D1 A3:D3 B12:C12 B13:C13 B14:C14 B15:C15 B16:C16 B17:C17", true},
                          Case{5, "A1:D1 A3:D3 B12:C12 B13:C13 B14:C14 B15:C15 B16:C16 B17:C17", false}}) {
        SCOPED_TRACE(c.rows);
        PlainGrid(22, c.rows, 4);
        const ui::Worksheet& ws = Build80();
        EXPECT_EQ(Merges(ws), c.merges);
        EXPECT_EQ(Value(ws, "A3"), "合同段编号：A3" + std::string(25, ' ') + "货币单位：人民币元");
        EXPECT_EQ(Value(ws, "A2"), "");
        // Wrapping reaches C16 whatever the grid's size, while the border follows the grid: row 16
        // lies inside it only with 14 rows.
        EXPECT_TRUE(Style(ws, "C16").wrap);
        EXPECT_EQ(Thin(ws, "C16"), c.c16InTable);
        EXPECT_EQ(ws.RowHeight(2), 30);
        // The height runs from row 2 to row R + 5, so with 9 rows row 14 is the last that has it
        // and row 15 has none.
        EXPECT_EQ(ws.RowHeight(c.rows + 5), 30);
        EXPECT_FALSE(ws.RowHeight(c.rows + 6).has_value());
        EXPECT_EQ(Style(ws, "D4").fontSize, 14);
        EXPECT_EQ(Style(ws, "A2").fontSize, 0);  // the size starts on row 3
        EXPECT_TRUE(Centred(ws, "B6"));
        EXPECT_EQ(Style(ws, "C6").horizontal, HAlign::General);
        // Row 7 is a joined row only in the 9-row case. There C7 is centred, although C6 just
        // above keeps the general alignment of its column.
        if (c.rows == 9) {
            EXPECT_TRUE(Centred(ws, "C7"));
        }
        ExpectWidths(ws, {8, 13, 39.5, 18});
        ExpectPage(ws, Orientation::Portrait, 4, false);
    }
}

// Six annexes share one form and differ in widths, row height, font size, the text of A3 and the
// footers. Each grid has 5 rows, which fill worksheet rows 4 to 8; the sized cells and the row
// heights go on to row 10, two rows below the table.
TEST_F(Annexes, BillAnnexFamily) {
    struct Case {
        std::int16_t code;
        int cols;
        const char* merges;
        std::vector<double> widths;
        double height;      // of rows 2 to R + 5, 0 for none
        const char* sized;  // the last cell of the font-size rectangle
        double size;
        // There are three outcomes: the long caption with the whole range of the project, nothing
        // at all, or the window's own corner text, which holds only K0+000.
        const char* a3;
        bool footers;
    };
    const Case cases[] = {
        {25, 9, "A1:I1 A2:E2 A3:E3", {5, 4, 4, 4, 32, 5.75, 6.5, 6.5, 7.5}, 0, "L10", 8,
         "编 制  范 围：K0+000～K12+500", true},
        {29, 4, "A1:D1", {13, 13, 36, 13}, 0, "D10", 9, "", false},
        {30, 2, "A1:B1", {54, 25.5}, 0, "L10", 9, "编制范围：K0+000", false},
        {44, 5, "A1:E1 A3:B3", {10, 28, 13, 13, 13}, 20, "F10", 9, "编制范围：K0+000", false},
        {45, 6, "A1:F1 A3:B3", {10, 20, 11, 12, 12, 12}, 20, "F10", 9, "编制范围：K0+000", false},
        {46, 5, "A1:E1 A3:B3", {10, 28, 13, 13, 13}, 20, "F10", 9, "编制范围：K0+000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        PlainGrid(c.code, 5, c.cols);
        const ui::Worksheet& ws = Build80();
        EXPECT_EQ(Merges(ws), c.merges);
        ExpectWidths(ws, c.widths);
        EXPECT_EQ(Style(ws, c.sized).fontSize, c.size);
        // The font-size rectangle ends on row 10, so a cell one row below it must still have no
        // size of its own.
        EXPECT_EQ(Style(ws, "A11").fontSize, 0);
        // An unset height reads as 0 here, which lets the one field cover both the tables with a
        // height of 20 and those that set none.
        EXPECT_EQ(ws.RowHeight(2).value_or(0), c.height);
        EXPECT_EQ(ws.RowHeight(10).value_or(0), c.height);
        EXPECT_EQ(Value(ws, "A3"), c.a3);
        EXPECT_EQ(Style(ws, "A1").fontSize, 20);
        EXPECT_EQ(Style(ws, "A1").fontName, "宋体");
        EXPECT_TRUE(Centred(ws, "A1"));
        EXPECT_TRUE(Centred(ws, "A4"));
        EXPECT_TRUE(Thin(ws, (ui::ColumnLetters(c.cols) + "8").c_str()));
        ExpectPage(ws, Orientation::Portrait, 4, c.footers);
    }
    // 附10: the names stay left below the head and the title.
    PlainGrid(30, 5, 2);
    const ui::Worksheet& t30 = Build80();
    // The loop above has already found A4 centred for this table, so the left alignment of column
    // A must begin below the head, on row 5.
    EXPECT_EQ(Style(t30, "A5").horizontal, HAlign::Left);
    EXPECT_TRUE(Centred(t30, "B5"));
}

TEST_F(Annexes, RawData04AndAnalysis06ByVariant) {
    // The number in t24 is the table code passed to PlainGrid. In PriceAnalyses13_19_24 the same
    // name stands for the annex, whose code is 54.
    PlainGrid(24, 5, 10);
    const ui::Worksheet& t24 = Build80();
    EXPECT_EQ(Merges(t24), "A1:J1 A2:D2 A3:D3");
    EXPECT_EQ(Style(t24, "A1").fontSize, 16);
    EXPECT_EQ(Value(t24, "A2"), "建设项目名称：青枫至白石公路");
    EXPECT_EQ(Style(t24, "A2").horizontal, HAlign::Left);  // centred by its column, left again at the end
    EXPECT_EQ(Style(t24, "A3").horizontal, HAlign::Left);
    EXPECT_TRUE(Style(t24, "A3").wrap);
    EXPECT_EQ(Style(t24, "D6").horizontal, HAlign::General);
    EXPECT_TRUE(Centred(t24, "E6"));
    EXPECT_EQ(Style(t24, "J10").fontSize, 8);
    ExpectWidths(t24, {4, 4, 4, 32, 20, 8, 8, 12, 11, 8});
    ExpectPage(t24, Orientation::Landscape, 4, true);

    // The variant is a whole combo text that begins with its number. Variants 0 and 1 expect equal
    // widths; variant 2 sets columns J, K and L to 0, which hides them, and widens M to 13.
    struct Case {
        const char* variant;
        std::vector<double> widths;
    };
    for (const Case& c : {Case{"0   默认单价分析表", {7, 23.5, 5, 7, 7, 8, 8, 8.5, 8.5, 8, 6.5, 9, 8}},
                          Case{"1   浙江单价分析表", {7, 23.5, 5, 7, 7, 8, 8, 8.5, 8.5, 8, 6.5, 9, 8}},
                          Case{"2   变体单价分析表", {8, 30, 7, 7, 9, 10, 10, 10, 10, 0, 0, 0, 13}}}) {
        SCOPED_TRACE(c.variant);
        window.variant = c.variant;
        PlainGrid(26, 5, 14);
        const ui::Worksheet& ws = Build80();
        ExpectWidths(ws, c.widths);
        EXPECT_EQ(Merges(ws), "A1:M1 A3:B3 L3:M3");
        // A plain cell holds its own grid row and column, counted from 0, so "4,12" in M8 shows
        // the shift: row 4 + 4 = 8, column 12 + 1 = 13, which is M. The grid's 14th column must
        // not arrive, hence the empty N8.
        ExpectCells(ws, {{"L3", "货币单位：人民币元"}, {"A3", "编制范围：K0+000"}, {"M8", "4,12"}, {"N8", ""}, {"A2", ""}});
        EXPECT_EQ(Style(ws, "L3").horizontal, HAlign::Right);
        EXPECT_EQ(Style(ws, "A3").horizontal, HAlign::Left);
        EXPECT_TRUE(Centred(ws, "C6"));
        EXPECT_EQ(Style(ws, "M10").fontSize, 9);
        ExpectPage(ws, Orientation::Landscape, 4, false);
    }
    // Number 5 has no set of widths, so the worksheet is left without any instead of falling back
    // to those of variant 0.
    window.variant = "5";
    PlainGrid(26, 5, 14);
    EXPECT_TRUE(Build80().ColumnWidths().empty());
}

// The grid brings one row of captions and the worksheet spreads it over rows 4 to 8, with group
// captions added above. The body follows from row 9, so the 4 grid rows end on row 11.
TEST_F(Annexes, FeeRates11FiveHeadRows) {
    static const char* captions[] = {"序号", "项目", "冬季", "雨季", "夜间", "高原", "风沙", "沿海", "行车", "Σ其他",
                                     "临时", "基本", "主副食", "职工探亲", "取暖", "工地转移", "Σ现场", "基本费用",
                                     "财务", "Σ间接费合计", "页号"};
    // The position of a caption gives its column: 主副食 has index 12 and so belongs to column M. It
    // starts on M7, because 现场管理费 takes row 5 above it and 其他单项费用 row 6. The last caption, 页号,
    // would be column U and stays out.
    Grid(31, 4, 21, [](int r, int c) { return r == 0 ? std::string(captions[c]) : std::to_string(r) + "," + std::to_string(c); });
    const ui::Worksheet& ws = Build80();
    EXPECT_EQ(Merges(ws),
              "A1:T1 A2:D2 A3:D3 A4:A8 B4:B8 C4:J4 C5:C8 D5:D8 E5:E8 F5:F8 G5:G8 H5:H8 I5:I8 J5:J8 K4:Q4 K5:K8 L5:P5 "
              "L6:L8 M6:P6 M7:M8 N7:N8 O7:O8 P7:P8 Q5:Q8 R4:T4 R5:R8 S5:S8 T5:T8");
    ExpectCells(ws, {{"A4", "序号"}, {"B4", "项目"}, {"C4", "其他直接费(%)"}, {"C5", "冬季"}, {"J5", "Σ其他"},
                     {"K4", "现场经费(%)"}, {"K5", "临时"}, {"L5", "现场管理费"}, {"L6", "基本"}, {"M6", "其他单项费用"},
                     {"M7", "主副食"}, {"P7", "工地转移"}, {"Q5", "Σ现场"}, {"R4", "间接费(%)"}, {"R5", "基本费用"},
                     {"T5", "Σ间接费合计"}, {"U8", ""}, {"A9", "1,0"}, {"A2", "建设项目名称：青枫至白石公路"}});
    EXPECT_TRUE(Thin(ws, "T11"));  // to row R + 7
    EXPECT_FALSE(Thin(ws, "A12"));
    EXPECT_EQ(Style(ws, "T13").fontSize, 9);  // to row R + 9
    EXPECT_TRUE(Style(ws, "P8").wrap);
    EXPECT_TRUE(Centred(ws, "E6"));
    EXPECT_EQ(Style(ws, "E8").horizontal, HAlign::Centre);
    ExpectWidths(ws, {5, 11.5, 5, 5, 5, 5, 5, 5, 5, 6, 5, 5, 5, 5, 5, 5, 5.5, 5, 5, 6});
    ExpectPage(ws, Orientation::Landscape, 7, true);
}

// Variants 0 to 2 share the wide landscape form with emphasised rows; 3 and 4 are narrow portrait
// forms with a deeper head and no emphasis. In variant 4 the head starts on row 3, so the corner
// texts have no place there.
TEST_F(Annexes, Composition12ByVariant) {
    struct Case {
        int variant;
        int rows;
        int cols;
        const char* merges;
        std::vector<const char*> bold;  // body rows bold in C
        Orientation orientation;
        std::vector<double> widths;
    };
    const std::vector<double> wide = {8, 23, 17, 17, 17, 17, 17};
    // The rows count two head rows, so 5 rows give body rows 6 to 8 and 6 rows give 6 to 9. Every
    // second body row is bold in the wide forms: C7 in the first case, C7 and C9 in the second.
    const Case cases[] = {
        {0, 5, 8, "A1:G1 A2:B2 A3:B3 A4:A5", {"C7"}, Orientation::Landscape, wide},
        {0, 6, 8, "A1:G1 A2:B2 A3:B3 A4:A5", {"C7", "C9"}, Orientation::Landscape, wide},
        {1, 6, 8, "A1:G1 A2:B2 A3:B3 A4:A5", {"C7", "C9"}, Orientation::Landscape, wide},
        {2, 5, 8, "A1:G1 A2:B2 A3:B3 A4:A5", {"C7"}, Orientation::Landscape, wide},
        {3, 5, 13, "A1:L1 A2:B2 A3:B3 A4:A5 B4:B5 C4:C5 D4:D5 E4:K4 L4:L5", {}, Orientation::Portrait,
         {6, 15, 4, 5.25, 5.25, 5.25, 5.25, 5.25, 5.25, 5.25, 5.25, 5.25}},
        {4, 6, 11, "A1:J1 A2:B2 A3:A5 B3:B5 C3:C5 D3:D5 E3:J3", {}, Orientation::Portrait,
         {6, 15, 4, 5.25, 6.75, 6.75, 6.75, 6.75, 6.75, 6.75}},
    };
    // The outer spaces must be gone in A1, which is compared with the bare title.
    window.title = "  工程项目单价构成分析表 ";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + " R=" + std::to_string(c.rows));
        window.variant = std::to_string(c.variant) + "   单价构成分析表";
        PlainGrid(32, c.rows, c.cols, 2);
        const ui::Worksheet& ws = Build80();
        EXPECT_EQ(Merges(ws), c.merges);
        EXPECT_EQ(Value(ws, "A1"), "工程项目单价构成分析表");
        EXPECT_EQ(Style(ws, "A1").fontSize, 16);
        EXPECT_EQ(ws.PageSetup().orientation, c.orientation);
        ExpectWidths(ws, c.widths);
        // The grid's last column gets neither a width nor a cell: 8 grid columns give 7 widths,
        // ending with G.
        EXPECT_EQ(Width(ws, c.cols), -1);
        EXPECT_FALSE(ws.HasCell(6, c.cols));  // the last grid column stays out
        // Each body row is checked, so a bold cell in a wrong row fails as well as a missing one.
        // Bold in C goes with italic in B, and A is never bold.
        for (int r = 6; r <= c.rows + 3; ++r) {
            const std::string b = "B" + std::to_string(r), cc = "C" + std::to_string(r);
            const bool bold = std::find_if(c.bold.begin(), c.bold.end(), [&](const char* a) { return cc == a; }) != c.bold.end();
            EXPECT_EQ(Style(ws, cc.c_str()).bold, bold) << cc;
            EXPECT_EQ(Style(ws, b.c_str()).italic, bold) << b;
            EXPECT_FALSE(Style(ws, ("A" + std::to_string(r)).c_str()).bold);
        }
        EXPECT_TRUE(Centred(ws, "A2"));  // the columns are centred after the header cells
        EXPECT_TRUE(Style(ws, "A3").wrap);
        // Row 3 lies inside the bordered table only in variant 4, where it is the first head row;
        // in the others it is the line above the table.
        EXPECT_EQ(Thin(ws, "A3"), c.variant == 4);
        EXPECT_TRUE(Thin(ws, (ui::ColumnLetters(c.cols - 1) + std::to_string(c.rows + 3)).c_str()));
        EXPECT_EQ(Style(ws, "B10").fontSize, 8);
        EXPECT_EQ(Value(ws, "A2"), "");
        EXPECT_EQ(Value(ws, "A3"), c.variant < 3 ? "编制范围：K0+000" : c.variant == 4 ? "H0,0" : "");
        EXPECT_EQ(Value(ws, "G3"), c.variant < 3 ? "第1页共2页" : "");
        EXPECT_EQ(ws.PageSetup().printTitleRows, std::make_pair(1, 5));
        EXPECT_EQ(ws.PageSetup().leftFooter, "");
        EXPECT_EQ(ws.PageSetup().footerMargin, 0);
    }
    // Variant 4: an item's rows joined in A to D; an empty row ends the item.
    window.variant = "4   纵向单价构成分析表4";
    static const char* col0[] = {"细目号", "细目号", "101-1", "", "", "102-1", "", "", "103-1"};
    static const char* col4[] = {"工序1", "单价", "1", "2", "3", "4", "5", "", "6"};
    // Column 0 opens an item and column 4 tells whether a row has content. Grid rows 2 to 4 belong
    // to 101-1 and become worksheet rows 6 to 8; 102-1 has rows 9 and 10, because row 11 is empty
    // in column 4; 103-1 has row 12 alone and needs no join.
    Grid(32, 9, 11, [](int r, int c) { return c == 0 ? col0[r] : c == 4 ? col4[r] : std::string(c == 10 ? "" : "x"); });
    const ui::Worksheet& ws = Build80();
    EXPECT_EQ(Merges(ws),
              "A1:J1 A2:B2 A3:A5 A6:A8 A9:A10 B3:B5 B6:B8 B9:B10 C3:C5 C6:C8 C9:C10 D3:D5 D6:D8 D9:D10 E3:J3");
    // 单价构成 is written over columns E to J on row 3, so the grid's own two caption rows keep rows 4
    // and 5 below it.
    ExpectCells(ws, {{"A3", "细目号"}, {"E3", "单价构成"}, {"E4", "工序1"}, {"E5", "单价"}});
    EXPECT_TRUE(Style(ws, "J12").wrap);
    EXPECT_TRUE(Centred(ws, "E3"));
}

// The last argument of PlainGrid makes two head rows, whose cells read H, row, column: "H1,4" is
// the second head row in the fifth column and must land in E5.
TEST_F(Annexes, PriceAnalyses13_19_24) {
    PlainGrid(40, 5, 8, 2);
    const ui::Worksheet& t13 = Build80();
    EXPECT_EQ(Merges(t13), "A1:H1 A3:B3 A4:A5 B4:B5 C4:C5 D4:D5 E4:H4");
    ExpectCells(t13, {{"A3", "建设项目名称：青枫至白石公路"}, {"A2", ""}, {"E4", "H0,4"}, {"E5", "H1,4"}});
    EXPECT_EQ(Style(t13, "B6").horizontal, HAlign::Left);
    EXPECT_EQ(Style(t13, "B4").horizontal, HAlign::Left);  // column B goes left after row 4
    EXPECT_FALSE(Thin(t13, "A3"));
    EXPECT_EQ(Style(t13, "H10").fontSize, 9);
    ExpectWidths(t13, {4, 25, 9, 9, 7, 7, 7, 7});
    ExpectPage(t13, Orientation::Portrait, 5, false);

    PlainGrid(49, 5, 10, 2);
    const ui::Worksheet& t19 = Build80();
    // Here the head has three rows, as a row of captions is written over the grid's two. It takes
    // row 3, which moves the project line up to A2; 附13 and 附24 keep row 3 for their text line.
    EXPECT_EQ(Merges(t19), "A1:J1 A2:B2 A3:A5 B3:B5 C3:I3 C4:C5 D4:D5 E4:H4 I4:I5 J3:J5");
    ExpectCells(t19, {{"A3", "序号"}, {"B3", "机械型号名称"}, {"C3", "台    班    价    格"}, {"J3", "消耗数量"},
                      {"C4", "H0,2"}, {"E4", "H0,4"}, {"E5", "H1,4"}, {"A2", "建设项目名称：青枫至白石公路"}});
    EXPECT_TRUE(Thin(t19, "A3"));
    EXPECT_TRUE(Centred(t19, "B3"));
    EXPECT_EQ(Style(t19, "B6").horizontal, HAlign::Left);
    // The heights cover rows 2 to R + 5, which is 10 for the 5-row grid, and stop there.
    for (int row = 2; row <= 10; ++row) EXPECT_EQ(t19.RowHeight(row), 20) << row;
    EXPECT_FALSE(t19.RowHeight(11).has_value());
    ExpectWidths(t19, {4, 18, 6.5, 6.5, 6.5, 6.5, 6.5, 6.5, 6.5, 7});
    ExpectPage(t19, Orientation::Portrait, 5, false);

    PlainGrid(54, 5, 8, 2);
    const ui::Worksheet& t24 = Build80();
    EXPECT_EQ(Merges(t24), "A1:H1 A3:B3 A4:A5 B4:B5 C4:C5 D4:D5 E4:G4 H4:H5");
    ExpectCells(t24, {{"A3", "编制范围：K0+000"}, {"A2", ""}});
    // Wrapping in column E ends with row 6, the first body row, although the body goes on to row
    // 8.
    EXPECT_TRUE(Style(t24, "E6").wrap);
    EXPECT_FALSE(Style(t24, "E7").wrap);
    EXPECT_TRUE(Centred(t24, "B4"));
    ExpectWidths(t24, {5, 19.5, 6, 9, 10, 9, 8, 9});
    ExpectPage(t24, Orientation::Portrait, 5, false);
}

TEST_F(Annexes, ResourceLists21_23_26_27) {
    PlainGrid(51, 5, 5);
    const ui::Worksheet& t21 = Build80();
    // The note takes the row right under the table: 5 grid rows fill rows 4 to 8, so it is joined
    // over A9:D9.
    EXPECT_EQ(Merges(t21), "A1:D1 A9:D9");
    EXPECT_EQ(Value(t21, "A9"), "注：承包人在填写此表时请仔细阅读本合同专用条款70.1款有关部分。");
    EXPECT_EQ(Value(t21, "E5"), "");
    using B = ui::BorderLine;
    const auto edges = [&](const char* a) { return Style(t21, a).borders; };
    // Left, top, right, bottom.
    EXPECT_EQ(edges("A4"), (std::array{B::Double, B::Double, B::Thin, B::Thin}));
    // Double lines belong to the outer frame only. A4 has them on the left and top, D8 on the
    // right and bottom, an inner cell has none, and the note under the table has no border at all.
    EXPECT_EQ(edges("B6"), (std::array{B::Thin, B::Thin, B::Thin, B::Thin}));
    EXPECT_EQ(edges("D8"), (std::array{B::Thin, B::Thin, B::Double, B::Double}));
    EXPECT_EQ(edges("A9"), (std::array{B::None, B::None, B::None, B::None}));
    EXPECT_EQ(Style(t21, "A9").fontSize, 9);
    EXPECT_EQ(t21.RowHeight(10), 20);
    EXPECT_EQ(Style(t21, "A6").horizontal, HAlign::Left);
    EXPECT_TRUE(Centred(t21, "A4"));
    EXPECT_EQ(Value(t21, "A2"), "");
    EXPECT_EQ(Value(t21, "A3"), "");
    ExpectWidths(t21, {28, 12, 15, 17});
    ExpectPage(t21, Orientation::Portrait, 4, false);

    struct Case {
        std::int16_t code;
        int cols;
        // The annex number stands on row 3 in the last column, so it moves with the width of the
        // grid: G3 for 7 columns, F3 for 6.
        const char* number;  // its cell and text
        const char* text;
        std::vector<double> widths;
        const char* right;  // a number column's alignment
        HAlign align;
    };
    for (const Case& c : {Case{53, 7, "G3", "附表23", {6, 25, 8, 11, 10, 11, 7}, "D6", HAlign::Right},
                          Case{56, 6, "F3", "附表26", {8, 25, 9, 12, 11, 12}, "D6", HAlign::Centre},
                          Case{57, 7, "G3", "附表27", {6, 7, 24, 9, 10, 9, 11}, "E6", HAlign::Centre}}) {
        SCOPED_TRACE(c.code);
        PlainGrid(c.code, 5, c.cols);
        const ui::Worksheet& ws = Build80();
        EXPECT_EQ(Merges(ws), "A1:" + ui::ColumnLetters(c.cols) + "1 A2:D2 A3:D3");
        ExpectCells(ws, {{c.number, c.text}, {"A3", "编 制  范 围：K0+000～K12+500"}});
        EXPECT_EQ(Style(ws, c.right).horizontal, c.align);
        // The head is centred in all three lists, even in 附23, whose numbers in the same column
        // are aligned right from the body on.
        EXPECT_TRUE(Centred(ws, "D4"));
        EXPECT_EQ(ws.RowHeight(10), 20);
        ExpectWidths(ws, c.widths);
        ExpectPage(ws, Orientation::Portrait, 4, true);
    }
}

TEST_F(Annexes, TheCoverKeepsTheDefaultPage) {
    PlainGrid(59, 4, 3);
    const ui::Worksheet& ws = Build80();
    // The two text lines are joined as far as column D although the grid has only 3 columns, and
    // the title in A1 is not joined.
    EXPECT_EQ(Merges(ws), "A2:D2 A3:D3");
    ExpectCells(ws, {{"A1", "总概（预）算表"}, {"A2", "建设项目名称：青枫至白石公路"}, {"C7", "3,2"}});
    EXPECT_TRUE(Thin(ws, "C7"));
    const ui::WorksheetPageSetup& page = ws.PageSetup();
    // ExpectPage does not fit this table: orientation, title rows and top margin must stay unset,
    // not merely 0, while the footer and the horizontal centring are still applied.
    EXPECT_FALSE(page.orientation.has_value());
    EXPECT_EQ(page.paperSize, 0);
    EXPECT_FALSE(page.printTitleRows.has_value());
    EXPECT_FALSE(page.topMargin.has_value());
    EXPECT_EQ(page.footerMargin, 20);
    EXPECT_EQ(page.leftFooter, "&10编制：张三");
    EXPECT_TRUE(page.centerHorizontally);
    EXPECT_TRUE(ws.ColumnWidths().empty());
}

}  // namespace
}  // namespace xtest
