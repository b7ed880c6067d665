// The sheet layouts of the price tables 07, 09 and 11 and of the wide tables 10 and 12 on the
// page-document model, on fixture grids shaped as their builders leave them: the renderers' own
// heads in Chinese, final-accounts and English wording, 07's gap, 09's hidden code column, 11's
// price labels, and the row blocks and column groups of 10 and 12.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "table_layout_fixture.h"

namespace {

using qftest::Body;
using qftest::FillGrid;
using qftest::RowTexts;
using qftest::Texts;

// A new fixture object is built for each TEST_F, so the wording flags, paper, prices and sheet
// count set in one test do not reach the next. Inside a test they persist, so the loops below set
// again what each case depends on.
class PriceTableLayouts : public qftest::TableLayoutFixture {};

// Expected size on the chosen paper, rounded to the whole twip: 380 on A4 becomes 537.396 and so
// 537 on A3, and 300 becomes 424. A width of 1 stays 1, since 1.4142 rounds down.
ui::Twips At(ui::Twips a4, bool a3) { return static_cast<ui::Twips>(std::lround(a4 * (a3 ? 1.4142 : 1.0))); }

// ---- 07 ----

const Texts kGrid07Head = {"序号", "名称", "单位", "代号", "预算单价", "备注", "序号", "名称", "单位", "代号", "预算单价", "备注"};

// Runs the same 40-row grid through the wordings and papers and checks sheet 1 completely. A sheet
// holds one head row and 30 body rows, so grid rows 1 to 30 land in page rows 2 to 31 and rows 31
// to 39 are left for sheet 2.
TEST_F(PriceTableLayouts, Table07HeadsInEveryWordingTheGapAndBothPapers) {
    window.headerShade = window.headerBold = true;
    window.setup.gridLineStyle = 10;
    struct Case {
        bool finalAccounts, english, a3;
        Texts head;  // table columns 1 to 6, repeated in 8 to 13
    };
    // These texts differ from kGrid07Head, for instance in the added unit and the wide spacing, so
    // a match proves that the head was not copied from the grid.
    const Texts chinese = {"序号", "名      称", "单位", "代号", "预算单价（元）", "备      注"};
    const Texts final = {"序号", "名      称", "单位", "代号", "决算单价（元）", "备      注"};
    const Texts english = {"NO.", "Description", "Unit", "Code", "Budget UnitPrice (Yuan)", "Remark"};
    // With both flags set the English head is expected, the same as without final accounts: the
    // final-accounts wording changes the Chinese price title only.
    const Case cases[] = {{false, false, false, chinese}, {true, false, false, final}, {false, true, false, english},
                          {true, true, false, english},   {false, false, true, chinese}, {true, true, true, english}};
    // Two equal sets of six widths around the 18-twip gap in page column 7. These are A4 values,
    // which At converts for A3.
    const std::vector<ui::Twips> widths = {504, 2218, 619, 590, 1354, 2203, 18, 504, 2218, 619, 590, 1354, 2203};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.finalAccounts ? "决算 " : "") + (c.english ? "English " : "") + (c.a3 ? "A3" : "A4"));
        // The grid is refilled in each pass, so every case starts from the same cells before the
        // one head cell is overwritten.
        FillGrid(grid(), 40, 12, {kGrid07Head});
        grid().SetTextMatrix(0, 1, "用户改过的表头");  // the grid's head row never prints
        window.finalAccounts = c.finalAccounts;
        window.english = c.english;
        Paper(c.a3);
        const ui::PageTable& t = Open(7);
        EXPECT_TRUE(ui.Messages().empty());
        ASSERT_EQ(t.Cols(), 13);
        ASSERT_EQ(t.Rows(), 31);
        EXPECT_EQ(preview->Document().Orientation(), ui::PageOrientation::Landscape);
        EXPECT_EQ(RowTexts(t, 1, 1, 6), c.head);
        EXPECT_EQ(RowTexts(t, 1, 8, 13), c.head);
        EXPECT_EQ(t.Text(1, 7), "");
        // The gap is the one column that does not scale: it is 18 twips on both papers, where
        // scaling would give 25. The others follow At.
        for (int col = 1; col <= 13; ++col)
            EXPECT_EQ(t.ColWidth(col), col == 7 ? 18 : At(widths[static_cast<std::size_t>(col - 1)], c.a3)) << col;
        EXPECT_EQ(t.RowHeight(1), At(380, c.a3));
        EXPECT_EQ(t.RowHeight(31), At(300, c.a3));
        // The head font is chosen by paper, not scaled: 8 on A4 and 9 on A3, where 8 times 1.4142
        // would be about 11.3.
        EXPECT_EQ(t.CellFont(1, 13).size, c.a3 ? 9.0 : 8.0);
        EXPECT_TRUE(t.CellFont(1, 1).bold);
        EXPECT_FALSE(t.CellFont(2, 1).bold);
        // Even the head cell over the gap carries the shade, so the head band runs unbroken across
        // both halves.
        EXPECT_EQ(*t.Cell(1, 7).backColor, qftest::kLayoutShade);
        // Grid rows 1 to 30; the gap takes nothing.
        for (int r = 1; r <= 30; ++r) {
            Texts want;
            // Grid column g goes to page column g + 1 in the left half and g + 2 in the right
            // half, as the empty gap cell is pushed between them. Grid column 6 thus prints in
            // page column 8.
            for (int g = 0; g < 6; ++g) want.push_back(Body(r, g));
            want.push_back("");
            for (int g = 6; g < 12; ++g) want.push_back(Body(r, g));
            // ASSERT ends the whole test at the first wrong row, so one shifted row does not
            // produce thirty similar failures.
            ASSERT_EQ(RowTexts(t, r + 1, 1, 13), want) << r;
        }
        // One letter for each page column, left, centre or right; the seventh is the gap. The body
        // is checked in its first and last row, while the head is centred in all columns whatever
        // the letter.
        const char* align = "CLCCRLCCLCCRL";
        for (int col = 1; col <= 13; ++col) {
            const ui::Alignment want = align[col - 1] == 'L' ? ui::AlignLeftCenter
                                       : align[col - 1] == 'R' ? ui::AlignRightCenter
                                                               : ui::AlignCenterCenter;
            EXPECT_EQ(t.CellAlign(2, col), want) << col;
            EXPECT_EQ(t.CellAlign(31, col), want) << col;
            EXPECT_EQ(t.CellAlign(1, col), ui::AlignCenterCenter) << col;
        }
        // With line style 10 the rule between head and body stays, and the body rows after the
        // first have no line above them.
        EXPECT_FALSE(t.NoLineAbove(2));
        EXPECT_TRUE(t.NoLineAbove(3));
        EXPECT_TRUE(t.NoLineAbove(31));
    }
}

// The last sheet is partly filled in two ways: 3 body rows out of 30, and a last grid row whose
// right half is blank. The page must still keep its 31 rows.
TEST_F(PriceTableLayouts, Table07LastSheetWithAnEmptyRightHalf) {
    FillGrid(grid(), 34, 12, {kGrid07Head});  // sheet 2: rows 31 to 33
    for (int c = 6; c < 12; ++c) grid().SetTextMatrix(33, c, "");
    Open(7);
    const ui::PageTable& t = Sheet(2);
    ASSERT_EQ(t.Rows(), 31);
    EXPECT_EQ(t.Text(1, 5), "预算单价（元）");
    // Sheet 2 starts at grid row 31 in page row 2, so page row = grid row - 29 here. Row 32 is in
    // page row 3 and row 33 in page row 4.
    EXPECT_EQ(t.Text(2, 1), Body(31, 0));
    EXPECT_EQ(t.Text(3, 13), Body(32, 11));
    EXPECT_EQ(RowTexts(t, 4, 1, 6), (Texts{Body(33, 0), Body(33, 1), Body(33, 2), Body(33, 3), Body(33, 4), Body(33, 5)}));
    // Seven empty strings: the gap and the six blank cells of the right half.
    EXPECT_EQ(RowTexts(t, 4, 7, 13), Texts(7));
    for (int r = 5; r <= 31; ++r) {
        EXPECT_EQ(RowTexts(t, r, 1, 13), Texts(13)) << r;
        // Filler rows keep the normal body height, so a short sheet has the same outline as a full
        // one.
        EXPECT_EQ(t.RowHeight(r), 300) << r;
    }
    // The page box of the preview follows the sheet that was opened.
    EXPECT_EQ(preview->Text1.Text(), "2");
}

// ---- 09 ----

Texts Grid09Head(const char* tag) {
    Texts head;
    for (int c = 0; c < 16; ++c) head.push_back(std::string(tag) + std::to_string(c));
    return head;
}

// Two head rows and 27 body rows make the 29 page rows, so grid row r prints in page row r + 1.
// The grid's own two head rows are replaced by the renderer's wording.
TEST_F(PriceTableLayouts, Table09OwnHeadInEveryWordingAndTheCodeColumn) {
    window.headerShade = window.headerBold = true;
    window.setup.gridLineStyle = 10;
    const std::vector<ui::Twips> widths = {400, 2100, 1, 700, 860, 860, 1300, 1300, 1800, 800, 800, 600, 880, 600, 880, 1100};
    // The page row and column of a cell's top left corner, then how many rows and columns it
    // covers.
    struct Span {
        int row, col, rows, cols;
    };
    // Together the ten spans fill head row 1. The cells one row high (6 to 10, 12 to 13 and 14 to
    // 15) leave head row 2 free for their subtitles, and the rest reach down through both rows.
    const Span spans[] = {{1, 1, 2, 1}, {1, 2, 2, 1}, {1, 3, 2, 1},  {1, 4, 2, 1},  {1, 5, 2, 1},
                          {1, 6, 1, 5}, {1, 11, 2, 1}, {1, 12, 1, 2}, {1, 14, 1, 2}, {1, 16, 2, 1}};
    struct Case {
        bool finalAccounts, english, a3;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false},
                          Case{true, true, true}, Case{false, false, true}}) {
        SCOPED_TRACE(std::string(c.finalAccounts ? "决算 " : "") + (c.english ? "English " : "") + (c.a3 ? "A3" : "A4"));
        FillGrid(grid(), 40, 16, {Grid09Head("头一"), Grid09Head("头二")});
        window.finalAccounts = c.finalAccounts;
        window.english = c.english;
        Paper(c.a3);
        const ui::PageTable& t = Open(9);
        ASSERT_EQ(t.Cols(), 16);
        ASSERT_EQ(t.Rows(), 29);
        // The code column: one twip on A4, PaperScale twips (to the whole twip) on A3.
        for (int col = 1; col <= 16; ++col) EXPECT_EQ(t.ColWidth(col), At(widths[static_cast<std::size_t>(col - 1)], c.a3)) << col;
        // States the A3 result outright as well, so that the column's width does not rest on the
        // At helper alone.
        EXPECT_EQ(t.ColWidth(3), 1);
        EXPECT_EQ(t.RowHeight(1), At(425, c.a3));
        EXPECT_EQ(t.RowHeight(2), At(425, c.a3));
        EXPECT_EQ(t.RowHeight(3), At(315, c.a3));
        for (const Span& s : spans) {
            EXPECT_EQ(t.Cell(s.row, s.col).rowSpan, s.rows) << s.row << "," << s.col;
            EXPECT_EQ(t.Cell(s.row, s.col).colSpan, s.cols) << s.row << "," << s.col;
        }
        if (!c.english) {
            EXPECT_EQ(RowTexts(t, 1, 1, 6), (Texts{"序号", "规格名称", "代号", "单位", "原价(元)", "运       杂       费"}));
            EXPECT_EQ(RowTexts(t, 2, 6, 10), (Texts{"供应地点", "运输方式、比重及运距", "毛重系数或单位毛重",
                                                    "运杂费构成说明或计算式", "单位运费\r\n(元)"}));
            EXPECT_EQ(t.Text(1, 11), "原  价\r\n运  费\r\n合计(元)");
            // Page column 13 lies under the merged cell that starts in column 12, so its own text
            // reads as empty.
            EXPECT_EQ(RowTexts(t, 1, 12, 14), (Texts{"场外运输损耗", "", "采购及保管费"}));
            EXPECT_EQ(RowTexts(t, 2, 12, 15), (Texts{"费率\r\n(%)", "金额(元)", "费率\r\n(%)", "金额(元)"}));
            // Final accounts changes just this title, and just in Chinese; the English branch
            // below expects the budget wording for both values of the flag.
            EXPECT_EQ(t.Text(1, 16), c.finalAccounts ? "决算单价 (元)" : "预算单价 (元)");
        } else {
            EXPECT_EQ(RowTexts(t, 1, 1, 6), (Texts{"NO.", "Specification", "Code", "Unit", "Original Price(Yuan)",
                                                   "Freight And Miscellaneous Charges"}));
            // The comparison is exact to the character, so spelling, line breaks and the trailing
            // blanks in two of these texts are part of what is checked.
            EXPECT_EQ(RowTexts(t, 2, 6, 10),
                      (Texts{"Supplying location", "Transporation Mathod,Radio and Haulage", "Gross Weight Ratio Or Unit Gross ",
                             "Components Description Or Compution Formula ", "Unit Freight (Yuan)"}));
            EXPECT_EQ(t.Text(1, 11), "Subtotal Of Original Price Freight(%)");
            EXPECT_EQ(RowTexts(t, 1, 12, 14), (Texts{"On-sne Transnorting", "", "irement and Stoc"}));
            EXPECT_EQ(RowTexts(t, 2, 12, 15), (Texts{"Rate\r\n(%)", "Sum (Yuan)", "Rate\r\n(%)", "Sum (Yuan)"}));
            EXPECT_EQ(t.Text(1, 16), "Budget Unit Price(Yuan)");
        }
        // The body from grid row 2; neither head row of the grid prints.
        for (int r = 2; r <= 28; ++r) ASSERT_EQ(t.Text(r + 1, 3), Body(r, 2)) << r;
        // Searches the head and the body alike, so a grid head row that printed as a body row
        // would be caught too.
        for (int r = 1; r <= 29; ++r)
            for (int col = 1; col <= 16; ++col) EXPECT_EQ(t.Text(r, col).find("头"), std::string::npos) << r << "," << col;
        for (int col = 1; col <= 16; ++col) {
            EXPECT_EQ(t.CellAlign(3, col), col == 2 ? ui::AlignLeftCenter : ui::AlignCenterCenter) << col;
            EXPECT_EQ(t.CellAlign(1, col), ui::AlignCenterCenter) << col;
        }
        EXPECT_EQ(t.CellFont(2, 16).size, c.a3 ? 9.0 : 8.0);
        EXPECT_TRUE(t.CellFont(2, 1).bold);
        EXPECT_FALSE(t.NoLineAbove(3));
        EXPECT_TRUE(t.NoLineAbove(4));
    }
}

// Checks the sheet borders with 55 body rows, which is two full sheets of 27 and one row over. The
// first and the last column are compared, so a row cut short or shifted would show.
TEST_F(PriceTableLayouts, Table09SheetsOf27RowsFromGridRowTwo) {
    FillGrid(grid(), 57, 16, {Grid09Head("头一"), Grid09Head("头二")});  // sheets: 2..28, 29..55, 56
    Open(9);
    struct Case {
        int sheet, first, last;
    };
    for (const Case& c : {Case{1, 2, 28}, Case{2, 29, 55}, Case{3, 56, 56}}) {
        SCOPED_TRACE(c.sheet);
        const ui::PageTable& t = Sheet(c.sheet);
        ASSERT_EQ(t.Rows(), 29);
        for (int row = 3; row <= 29; ++row) {
            // Page row 3 is the first body row. On sheet 2 it gives 29 + 3 - 3 = 29 and page row
            // 29 gives 55. On sheet 3 page row 4 gives 57, past the last row 56, so it must be
            // empty.
            const int r = c.first + row - 3;
            EXPECT_EQ(t.Text(row, 1), r <= c.last ? Body(r, 0) : "") << row;
            EXPECT_EQ(t.Text(row, 16), r <= c.last ? Body(r, 15) : "") << row;
        }
    }
    // Only the two head rows: the head and 27 empty rows.
    FillGrid(grid(), 2, 16, {Grid09Head("头一"), Grid09Head("头二")});
    // A grid without body rows is valid input: the sheet still prints its head and full height,
    // and no message appears.
    const ui::PageTable& empty = Open(9);
    EXPECT_EQ(empty.Text(1, 1), "序号");
    for (int r = 3; r <= 29; ++r) EXPECT_EQ(RowTexts(empty, r, 1, 16), Texts(16)) << r;
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- 11 ----

// Grid row 0 as the builder heads it: the factor over the fixed-cost pair, "人工：" and the others with
// a full-width colon over their pairs.
Texts Grid11Head0() {
    Texts head = {"序\r\n\r\n号", "定\r\n额\r\n号", "机 械 规 格 名 称", "台班单价\r\n(元)", "调整系数：1.05", "调整系数：1.05"};
    const char* labels[] = {"人工： 106.28", "汽油： 0", "柴油： 5.2", "重油： 3", "煤： 0", "电： 0.55", "水： 2", "木柴： 0.3"};
    for (const char* label : labels) {
        head.push_back(label);
        head.push_back(label);
    }
    head.push_back("养路费\r\n及车船\r\n使用税");
    head.push_back("合计\r\n(元)");
    return head;
}
// Second head row with the same 24 columns: each resource label of the first row stands over a
// pair of quantity and amount.
Texts Grid11Head1() {
    Texts head = {"序\r\n\r\n号", "定\r\n额\r\n号", "机 械 规 格 名 称", "台班单价\r\n(元)", "定额", "调整值"};
    for (int k = 0; k < 8; ++k) {
        head.push_back("定额");
        head.push_back("金 额");
    }
    head.push_back("养路费\r\n及车船\r\n使用税");
    head.push_back("合计\r\n(元)");
    return head;
}

// The resource labels come from the budget prices, not from the grid, except for a zero price in
// Chinese. Three head rows and 31 body rows make 34, so grid row r prints in page row r + 2 on
// sheet 1.
TEST_F(PriceTableLayouts, Table11PriceLabelsFromTheBudgetPricesInChineseAndEnglish) {
    window.headerShade = window.headerBold = true;
    // The indexes do not follow the column order: 263 is the heavy oil in page column 13, after
    // gasoline (264) in 9 and diesel oil (265) in 11. The values cover a zero, a negative, a
    // fraction below one and a very large number.
    auto& price = state.prices.BudgetPrice;
    price(3) = 106.28;  // labour
    price(264) = 0;     // gasoline: no price
    price(265) = -3.5;
    price(263) = 0.5;
    price(266) = 12;
    price(267) = 0.55;
    price(268) = 2;
    price(269) = 1e20;  // beyond plain digits
    struct Case {
        bool english, a3;
        double factor;
    };
    for (const Case& c : {Case{false, false, 1.05}, Case{true, false, 1.05}, Case{true, false, 0}, Case{false, true, 0}}) {
        SCOPED_TRACE(std::string(c.english ? "English " : "") + (c.a3 ? "A3 " : "A4 ") + std::to_string(c.factor));
        state.prices.FixedCostFactor = c.factor;
        window.english = c.english;
        Paper(c.a3);
        FillGrid(grid(), 40, 24, {Grid11Head0(), Grid11Head1()});
        const ui::PageTable& t = Open(11);
        ASSERT_EQ(t.Cols(), 24);
        ASSERT_EQ(t.Rows(), 34);
        // Row 1 splits into the leading columns, the fixed-cost pair in 5 and 6, and one cell over
        // columns 7 to 24. That last cell also covers the two closing columns, which therefore
        // start in row 2 and are two rows high.
        EXPECT_EQ(t.Cell(1, 7).colSpan, 18);
        EXPECT_EQ(t.Cell(1, 5).colSpan, 2);
        EXPECT_EQ(t.Cell(1, 3).rowSpan, 3);
        EXPECT_EQ(t.Cell(2, 21).colSpan, 2);
        EXPECT_EQ(t.Cell(2, 24).rowSpan, 2);
        if (!c.english) {
            EXPECT_EQ(RowTexts(t, 1, 1, 4), (Texts{"序\r\n\r\n号", "定\r\n额\r\n号", "机 械 规 格 名 称", "台班单价\r\n(元)"}));
            EXPECT_EQ(t.Text(1, 5), "不变费用(元)");
            EXPECT_EQ(t.Text(1, 7), "可        变        费        用    (元)");
            // In Chinese the ratio is the grid's own text: it reads 1.05 even in the A3 case,
            // where FixedCostFactor is 0. In English it is built from the factor.
            EXPECT_EQ(t.Text(2, 5), "调整系数：1.05");
            // The half-width colon tells the renderer's label from the builder's, which has a
            // full-width one; the price is 106.28 in both.
            EXPECT_EQ(RowTexts(t, 2, 7, 7), Texts{"人工: 106.28"});
            EXPECT_EQ(t.Text(2, 9), "汽油： 0");  // no price: the builder's text
            EXPECT_EQ(t.Text(2, 11), "柴油:-3.5");
            // Numbers print without a zero before the point, so 0.5 becomes .5 and 0.55 becomes
            // .55, while 1e20 switches to exponent form.
            EXPECT_EQ(t.Text(2, 13), "重油: .5");
            EXPECT_EQ(t.Text(2, 15), "煤: 12");
            EXPECT_EQ(t.Text(2, 17), "电: .55");
            EXPECT_EQ(t.Text(2, 19), "水: 2");
            EXPECT_EQ(t.Text(2, 21), "木柴: 1E+20");
            EXPECT_EQ(t.Text(2, 23), "养路费\r\n及车船\r\n使用税");
            EXPECT_EQ(RowTexts(t, 3, 5, 8), (Texts{"定额", "调整值", "定额", "金 额"}));
        } else {
            EXPECT_EQ(RowTexts(t, 1, 1, 4), (Texts{"NO.", "Code", "Specification", "Shift Unit Price(Yuan)"}));
            EXPECT_EQ(t.Text(1, 5), "FixedCost(Yuan)");
            EXPECT_EQ(t.Text(1, 7), "Flexible Expance(yuan)");
            EXPECT_EQ(t.Text(2, 5), c.factor == 0 ? "Adjusting Ratio:0" : "Adjusting Ratio:1.05");
            EXPECT_EQ(t.Text(2, 7), "Labor:106.28");
            // A zero price leaves the English label without a number, where the Chinese head falls
            // back to the grid text.
            EXPECT_EQ(t.Text(2, 9), "Gasoline:");
            EXPECT_EQ(t.Text(2, 11), "Diesel oil:-3.5");
            EXPECT_EQ(t.Text(2, 13), "Heavy Oil:.5");
            EXPECT_EQ(t.Text(2, 15), "Coal:12");
            EXPECT_EQ(t.Text(2, 17), "Elec:.55");
            EXPECT_EQ(t.Text(2, 19), "Water:2");
            EXPECT_EQ(t.Text(2, 21), "Firewood:1E+20");
            EXPECT_EQ(t.Text(2, 23), "Maintenancefee.Vehile Usage Taxes");
            EXPECT_EQ(t.Text(2, 24), "Flexible Cost Subtotal");
            EXPECT_EQ(RowTexts(t, 3, 5, 10), (Texts{"Rating", "Adjust", "Rating", "Sum", "Rating", "Sum"}));
            EXPECT_EQ(t.Text(3, 22), "Sum");
            // No quantity title of the grid may remain in an English head, in any of the three
            // rows.
            for (int r = 1; r <= 3; ++r)
                for (int col = 1; col <= 24; ++col) EXPECT_EQ(t.Text(r, col).find("定额"), std::string::npos) << r << "," << col;
        }
        // Head rows at 7.5 on A4, the body font on A3; every row 275 twips on A4.
        EXPECT_EQ(t.CellFont(3, 24).size, c.a3 ? 9.0 : 7.5);
        EXPECT_EQ(t.CellFont(4, 24).size, 9.0);
        EXPECT_TRUE(t.CellFont(3, 1).bold);
        EXPECT_EQ(t.RowHeight(1), At(275, c.a3));
        EXPECT_EQ(t.RowHeight(34), At(275, c.a3));
        EXPECT_EQ(t.ColWidth(7), At(437, c.a3));
        EXPECT_EQ(t.ColWidth(8), At(624, c.a3));
        EXPECT_EQ(t.ColWidth(24), At(822, c.a3));
        // The body from grid row 2.
        EXPECT_EQ(t.Text(4, 1), Body(2, 0));
        EXPECT_EQ(t.Text(34, 24), Body(32, 23));
        EXPECT_EQ(t.CellAlign(4, 3), ui::AlignLeftCenter);
        EXPECT_EQ(t.CellAlign(4, 2), ui::AlignCenterCenter);
        EXPECT_EQ(t.CellAlign(4, 4), ui::AlignRightCenter);
    }
    // Sheet 2 repeats the head with the same labels over rows 33 to 63.
    window.english = false;
    // The loop ended on A3 with factor 0, and both still apply here. Only texts are compared
    // below, and the rows held by a sheet are the same on both papers.
    FillGrid(grid(), 40, 24, {Grid11Head0(), Grid11Head1()});
    Open(11);
    const ui::PageTable& second = Sheet(2);
    EXPECT_EQ(second.Text(2, 7), "人工: 106.28");
    EXPECT_EQ(second.Text(4, 1), Body(33, 0));
    // Sheet 2 starts at grid row 33 in page row 4, so the last grid row, 39, stands in page row 10
    // and the filler begins in row 11.
    EXPECT_EQ(second.Text(10, 1), Body(39, 0));
    EXPECT_EQ(second.Text(11, 1), "");
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- 10 and 12 ----

// A grid of table 10 as its builder leaves it: the labour pair in columns 5 and 6, the site cost in 7,
// `pairs` further resource pairs, the two cost columns last.
void Grid10(ui::Grid& grid, int rows, int pairs) {
    Texts head0 = {"序号", "定额号", "材料规格名称", "单位", "料场价格(元)", "人工  49.2元/工日", "人工  49.2元/工日",
                   "现场经费(元)(占人工费15%)"};
    Texts head1 = {"序号", "定额号", "材料规格名称", "单位", "料场价格(元)", "定额", "金额", "现场经费(元)(占人工费15%)"};
    for (int k = 0; k < pairs; ++k) {
        const std::string name = "资源" + std::to_string(k + 1);
        // Both cells of a pair carry the same name in the first row, and the second row tells
        // quantity and amount apart.
        head0.insert(head0.end(), {name, name});
        head1.insert(head1.end(), {"定额", "金额"});
    }
    head0.insert(head0.end(), {"高原施工增加费(元)", "原价及其他费用(元)"});
    head1.insert(head1.end(), {"高原施工增加费(元)", "原价及其他费用(元)"});
    FillGrid(grid, rows, static_cast<int>(head0.size()), {head0, head1});
}

TEST_F(PriceTableLayouts, Table10GroupZeroHeadsAndShape) {
    window.headerShade = window.headerBold = true;
    window.setup.gridLineStyle = 10;
    // The same figures that Grid10 writes into its head texts, 49.2 and 15%, so prices and grid
    // agree.
    state.prices.BudgetPrice(1) = 49.2;
    state.prices.SelfMaterialSiteRate = 15;
    Grid10(grid(), 20, 6);  // 22 columns: one group, one block
    // The renderer uses the report's sheet count to tell which column group is the last, so the
    // table 10 tests set it to blocks times groups.
    state.report.SheetCount = 1;
    for (const bool a3 : {false, true}) {
        SCOPED_TRACE(a3 ? "A3" : "A4");
        Paper(a3);
        const ui::PageTable& t = Open(10);
        EXPECT_TRUE(ui.Messages().empty());
        ASSERT_EQ(t.Cols(), 22);
        ASSERT_EQ(t.Rows(), 33);
        const std::vector<ui::Twips> widths = {300, 700, 1550, 500, 760, 700, 600, 800, 700, 600, 700,
                                               600, 700, 600, 700, 600, 700, 600, 700, 600, 700, 600};
        for (int c = 1; c <= 22; ++c) EXPECT_EQ(t.ColWidth(c), At(widths[static_cast<std::size_t>(c - 1)], a3)) << c;
        EXPECT_EQ(t.RowHeight(1), At(400, a3));
        EXPECT_EQ(t.RowHeight(2), At(300, a3));
        EXPECT_EQ(t.RowHeight(3), At(280, a3));
        EXPECT_EQ(t.RowHeight(33), At(280, a3));
        EXPECT_EQ(t.CellFont(2, 22).size, a3 ? 9.0 : 8.0);
        EXPECT_TRUE(t.CellFont(2, 22).bold);
        EXPECT_EQ(*t.Cell(2, 22).backColor, qftest::kLayoutShade);
        EXPECT_FALSE(t.CellFont(3, 22).bold);
        // Heads: the leading columns and the cost over two rows, the labour pair, the site cost over
        // two rows, seven resource pairs; row 1 from the grid over them, so heads and body agree.
        for (const int c : {1, 2, 3, 4, 5, 8}) EXPECT_EQ(t.Cell(1, c).rowSpan, 2) << c;
        // Steps from the labour pair in column 6 to 9, past the single site-cost column 8, and
        // then from pair to pair up to 21.
        for (int c = 6; c <= 21; c += c == 6 ? 3 : 2) EXPECT_EQ(t.Cell(1, c).colSpan, 2) << c;
        EXPECT_EQ(RowTexts(t, 1, 1, 5), (Texts{"序号", "定额号", "材料规格名称", "单位", "料场价格(元)"}));
        EXPECT_EQ(t.Text(1, 6), "人工  49.2元/工日");
        EXPECT_EQ(t.Text(1, 8), "现场经费(元)(占人工费15%)");
        EXPECT_EQ(t.Text(1, 9), "资源1");
        EXPECT_EQ(t.Text(1, 19), "资源6");
        EXPECT_EQ(RowTexts(t, 2, 6, 7), (Texts{"定额", "金额"}));
        EXPECT_EQ(RowTexts(t, 2, 9, 10), (Texts{"定额", "金额"}));
        // The last pair of the last group.
        EXPECT_EQ(t.Text(1, 21), "各种增加的费用 (元)");
        EXPECT_EQ(t.Cell(1, 21).colSpan, 2);
        // The two closing cost columns are joined under one title and get short labels here, in
        // place of the long texts in the grid's head rows.
        EXPECT_EQ(RowTexts(t, 2, 21, 22), (Texts{"高原施工", "原价费用"}));
        // The body: grid rows 2 on in page rows 3 on, labour and site cost under their heads.
        EXPECT_EQ(RowTexts(t, 3, 6, 8), (Texts{Body(2, 5), Body(2, 6), Body(2, 7)}));
        // On this sheet page row = grid row + 1 and page column = grid column + 1. The 20-row grid
        // ends at row 19, so page row 21 is the first filler.
        EXPECT_EQ(t.Text(20, 22), Body(19, 21));
        EXPECT_EQ(RowTexts(t, 21, 1, 22), Texts(22));
        EXPECT_FALSE(t.NoLineAbove(3));
        EXPECT_TRUE(t.NoLineAbove(4));
        EXPECT_TRUE(t.NoLineAbove(33));
    }
}

// Tests both sides of the border: 33 grid rows end at row 32 and fill one block exactly, and one
// row more opens a second block.
TEST_F(PriceTableLayouts, Table10And12RowBlocksAt33And34Rows) {
    struct Case {
        std::int16_t code;
        int rows;
        int blocks;
        int firstBodyRow;  // the page row of the first body row of block 1
    };
    for (const Case& c : {Case{10, 33, 1, 3}, Case{10, 34, 2, 3}, Case{12, 33, 1, 2}, Case{12, 34, 2, 2}}) {
        SCOPED_TRACE(std::to_string(c.code) + " rows " + std::to_string(c.rows));
        if (c.code == 10)
            Grid10(grid(), c.rows, 6);
        else
            FillGrid(grid(), c.rows, 15, {{"序号", "规 格 名 称", " 单位"}});
        state.report.SheetCount = static_cast<std::int16_t>(c.blocks);
        const ui::PageTable& first = Open(c.code);
        ASSERT_EQ(first.Rows(), 33);
        // Block 1 ends with grid row 32 in page row 33.
        EXPECT_EQ(first.Text(c.firstBodyRow, 3), Body(c.firstBodyRow - 1, 2));
        EXPECT_EQ(first.Text(33, 3), Body(32, 2));
        if (c.blocks == 1) continue;
        // Block 2: only grid row 33, in the first body row.
        const ui::PageTable& second = Sheet(2);
        EXPECT_EQ(second.Text(c.firstBodyRow, 3), Body(33, 2));
        for (int r = c.firstBodyRow + 1; r <= 33; ++r) EXPECT_EQ(RowTexts(second, r, 1, second.Cols()), Texts(second.Cols())) << r;
        // Block 2 does not contain grid row 1, which gave block 1 its quantity and amount labels,
        // so head row 2 has to be written anew.
        if (c.code == 10) { EXPECT_EQ(RowTexts(second, 2, 6, 7), (Texts{"定额", "金额"})); }  // the renderer's labels
    }
}

// The sheets go through the row blocks first and then the column groups: 1 and 2 are the left
// group, 3 and 4 the right one. Reading two sheets side by side thus means pairing 1 with 3 and 2
// with 4.
TEST_F(PriceTableLayouts, Table10TwoBlocksAndTwoColumnGroups) {
    Grid10(grid(), 64, 15);  // 40 columns: groups 0..21 and 22..39; blocks 1..32 and 33..63
    ASSERT_EQ(grid().Cols(), 40);
    state.report.SheetCount = 4;
    Open(10);
    struct Case {
        int sheet;
        int firstRow, lastRow;  // grid rows
        int tableRow;           // of firstRow
        bool laterGroup, lastPair;
    };
    const Case cases[] = {{1, 1, 32, 2, false, false}, {2, 33, 63, 3, false, false}, {3, 1, 32, 2, true, true},
                          {4, 33, 63, 3, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        const ui::PageTable& t = Sheet(c.sheet);
        // Grid row 1 is the second head row and is skipped. For sheet 2 the next line gives 3 + 63
        // - 33 = 33, so grid row 63 fills the last page row.
        for (int r = std::max(c.firstRow, 2); r <= c.lastRow; ++r) {
            const int row = c.tableRow + r - c.firstRow;
            ASSERT_EQ(RowTexts(t, row, 1, 4), (Texts{Body(r, 0), Body(r, 1), Body(r, 2), Body(r, 3)})) << r;
            // A later group repeats the four leading columns and then takes 18 grid columns, so
            // page column = grid column - 17: 22 goes to 5 and 39 to 22.
            if (c.laterGroup) {
                EXPECT_EQ(t.Text(row, 5), Body(r, 22)) << r;
                EXPECT_EQ(t.Text(row, 22), Body(r, 39)) << r;
            } else {
                EXPECT_EQ(t.Text(row, 5), Body(r, 4)) << r;
                EXPECT_EQ(t.Text(row, 22), Body(r, 21)) << r;
            }
        }
        EXPECT_EQ(RowTexts(t, 1, 1, 4), (Texts{"序号", "定额号", "材料规格名称", "单位"}));
        if (c.laterGroup) {
            for (int col = 5; col <= 21; col += 2) EXPECT_EQ(t.Cell(1, col).colSpan, 2) << col;
            EXPECT_EQ(t.Cell(1, 5).rowSpan, 1);
            // Resource k starts at grid column 6 + 2k. Resource 7 fills columns 20 and 21, the end
            // of the first group, so no pair is split and resource 8 opens the second.
            EXPECT_EQ(t.Text(1, 5), "资源8");
            EXPECT_EQ(t.Text(1, 19), "资源15");
            if (c.firstRow == 1) { EXPECT_EQ(RowTexts(t, 2, 5, 6), (Texts{"定额", "金额"})); }
        } else {
            EXPECT_EQ(t.Text(1, 21), "资源7");
            EXPECT_EQ(RowTexts(t, 2, 21, 22), (Texts{"定额", "金额"}));
        }
        // Comparing two booleans checks both directions: the joint cost title must be on the
        // sheets of the last group and must be absent from the others.
        EXPECT_EQ(t.Text(1, 21) == "各种增加的费用 (元)", c.lastPair);
    }
}

TEST_F(PriceTableLayouts, Table10Of65RowsPrintsEveryRow) {
    Grid10(grid(), 65, 6);  // three blocks by the report window's rule
    state.report.SheetCount = 3;
    Open(10);
    // A set drops repeats and takes in the empty filler texts, so this proves that each row
    // printed at least once, not that it printed just once.
    std::set<std::string> printed;
    for (int s = 1; s <= 3; ++s) {
        const ui::PageTable& t = Sheet(s);
        for (int r = 3; r <= 33; ++r) printed.insert(t.Text(r, 3));
        EXPECT_EQ(t.Text(1, 21), "各种增加的费用 (元)") << s;  // one group: every sheet is of the last
    }
    for (int r = 2; r <= 64; ++r) EXPECT_TRUE(printed.count(Body(r, 2))) << r;
    // Sheet 3 holds row 64 alone, in page row 3.
    EXPECT_EQ(Table().Text(3, 1), Body(64, 0));
    EXPECT_EQ(Table().Text(4, 1), "");
}

TEST_F(PriceTableLayouts, Table10NormNumberAlignmentAndAGroupBeyondTheGrid) {
    Grid10(grid(), 10, 6);
    // Grid row 4 prints in page row 5. Its norm number must turn to left alignment, while the row
    // above, which has a serial number, stays centred.
    grid().SetTextMatrix(4, 0, "");  // a row without a serial number
    state.report.SheetCount = 1;
    const ui::PageTable& t = Open(10);
    EXPECT_EQ(t.CellAlign(4, 2), ui::AlignCenterCenter);
    EXPECT_EQ(t.CellAlign(5, 2), ui::AlignLeftCenter);
    EXPECT_EQ(t.CellAlign(30, 2), ui::AlignLeftCenter);  // empty rows have no serial number either
    EXPECT_EQ(t.CellAlign(5, 3), ui::AlignLeftCenter);
    EXPECT_EQ(t.CellAlign(5, 4), ui::AlignCenterCenter);
    // Sheet 2 of a one-group grid: the renderer's head cells only.
    const ui::PageTable& beyond = Sheet(2);
    EXPECT_EQ(RowTexts(beyond, 1, 1, 4), (Texts{"序号", "定额号", "材料规格名称", "单位"}));
    EXPECT_EQ(RowTexts(beyond, 2, 5, 6), (Texts{"定额", "金额"}));
    EXPECT_EQ(beyond.Text(1, 5), "");
    EXPECT_EQ(beyond.Text(1, 21), "");
    for (int r = 3; r <= 33; ++r) EXPECT_EQ(RowTexts(beyond, r, 1, 22), Texts(22)) << r;
    // A sheet count that names a later group: sheet 1 is not of the last group and heads the two last
    // columns from the grid.
    state.report.SheetCount = 2;
    const ui::PageTable& notLast = Sheet(1);
    EXPECT_EQ(notLast.Text(1, 21), "高原施工增加费(元)");
    EXPECT_EQ(RowTexts(notLast, 2, 21, 22), (Texts{"高原施工增加费(元)", "原价及其他费用(元)"}));  // grid row 1
    EXPECT_TRUE(ui.Messages().empty());
}

// A page has 3 leading and 12 resource columns, so 27 resources split into 12, 12 and 3. There is
// a single head row, and grid row r prints in page row r + 1.
TEST_F(PriceTableLayouts, Table12ShapeAndColumnGroups) {
    window.headerBold = true;
    window.setup.gridLineStyle = 10;
    Texts head = {"序号", "规 格 名 称", " 单位"};
    for (int k = 1; k <= 27; ++k) head.push_back(std::to_string(k) + ",资源");
    FillGrid(grid(), 20, 30, {head});  // groups: 0..14, 15..26, 27..29
    const ui::PageTable& t = Open(12);
    ASSERT_EQ(t.Cols(), 15);
    ASSERT_EQ(t.Rows(), 33);
    EXPECT_EQ(t.ColWidth(2), 1700);
    EXPECT_EQ(t.ColWidth(15), 1030);
    EXPECT_EQ(t.RowHeight(1), 600);
    EXPECT_EQ(t.RowHeight(2), 270);
    EXPECT_EQ(t.CellFont(1, 15).size, 8.0);
    EXPECT_TRUE(t.CellFont(1, 15).bold);
    EXPECT_EQ(RowTexts(t, 1, 1, 4), (Texts{"序号", "规 格 名 称", " 单位", "1,资源"}));
    EXPECT_EQ(t.Text(2, 15), Body(1, 14));
    EXPECT_EQ(t.CellAlign(2, 2), ui::AlignLeftCenter);
    EXPECT_EQ(t.CellAlign(2, 3), ui::AlignCenterCenter);
    EXPECT_FALSE(t.NoLineAbove(2));
    EXPECT_TRUE(t.NoLineAbove(3));
    const ui::PageTable& second = Sheet(2);
    // The third title lacks the leading blank that the grid text and sheet 1 have, so later groups
    // head the leading columns with the renderer's own text.
    EXPECT_EQ(RowTexts(second, 1, 1, 5), (Texts{"序号", "规 格 名 称", "单位", "13,资源", "14,资源"}));
    EXPECT_EQ(second.Text(1, 15), "24,资源");
    // On later groups the leading cells repeat and grid column 15 follows in page column 4. The
    // offset is 11 on sheet 2, which puts column 26 in page column 15.
    EXPECT_EQ(RowTexts(second, 2, 1, 4), (Texts{Body(1, 0), Body(1, 1), Body(1, 2), Body(1, 15)}));
    EXPECT_EQ(second.Text(20, 15), Body(19, 26));
    // The last group: three columns, the rest of the page empty with its rules.
    const ui::PageTable& third = Sheet(3);
    EXPECT_EQ(RowTexts(third, 1, 4, 7), (Texts{"25,资源", "26,资源", "27,资源", ""}));
    EXPECT_EQ(RowTexts(third, 2, 6, 8), (Texts{Body(1, 29), "", ""}));
    EXPECT_EQ(third.ColWidth(15), 1030);
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- Failures ----

TEST_F(PriceTableLayouts, AFailingSheetShowsItsMessage) {
    struct Case {
        std::int16_t code;
        int rows, cols;
        const char* message;
    };
    const Case cases[] = {
        {7, 40, 2, "预览表格07表时发生错误,请稍后试试"}, {9, 40, 2, "预览表格09表时发生错误,请稍后试试"},
        {11, 40, 2, "预览表格11表时发生错误,请稍后试试"}, {10, 0, 22, "预览表格10表时发生错误,请稍后试试"},
        {12, 0, 15, "预览表格12表时发生错误,请稍后试试"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        FillGrid(grid(), c.rows, c.cols);
        // Clearing first makes the count of one below hold for this case alone.
        ui.ClearMessages();
        ui.ExpectExactMessage(c.message);
        Open(c.code);
        // This has to be an ASSERT, since LastMessage is dereferenced in the lines after it.
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.LastMessage()->title, "问题提示");
        EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
        // The table begun before the failure is still open in the document afterwards; a change to
        // the error path that closes or drops it would show here.
        EXPECT_TRUE(preview->Document().TableOpen());
    }
}

}  // namespace
