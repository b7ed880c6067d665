// The worksheet forms of tables 02 to 07, 09 to 12, 01-1 and 02-1 on grids shaped as their builders
// leave them: copy offsets and columns left out, head merges and texts, widths, alignments, fonts,
// borders, heights, the page set-up and the header lines.
#include <gtest/gtest.h>

#include "core/mod_pub_var.h"
#include "export_fixture.h"

namespace xtest {
namespace {

// Checks the page set-up that the landscape layouts below share; only the orientation and the
// repeated title rows, given as first and last row, vary by caller. The margins are optional
// values, so a header margin that was never set fails here: an empty optional does not equal 0.
void ExpectPage(const ui::Worksheet& ws, ui::Orientation orientation, std::pair<int, int> titles) {
    const ui::WorksheetPageSetup& page = ws.PageSetup();
    EXPECT_EQ(page.orientation, orientation);
    EXPECT_EQ(page.paperSize, 9);
    EXPECT_EQ(page.printTitleRows, titles);
    EXPECT_EQ(page.headerMargin, 0);
    EXPECT_EQ(page.footerMargin, 20);
    EXPECT_EQ(page.topMargin, 60);
    EXPECT_EQ(page.bottomMargin, 40);
    EXPECT_TRUE(page.centerHorizontally);
}

using Layouts = ExportFixture;

TEST_F(Layouts, Table02WithOneAndWithTwoGroupsOfParts) {
    // The parts columns run from E to the third column from the right: 15 columns give E to M, one
    // group of nine, and 24 give E to V, two groups. The last two columns hold the transport loss,
    // so each expected address is derived from cols.
    for (const int cols : {15, 24}) {
        SCOPED_TRACE(cols);
        PlainGrid(2, 5, cols);
        const ui::Worksheet& ws = Build();
        const std::string last = ui::ColumnLetters(cols);
        const std::string lossFirst = ui::ColumnLetters(cols - 1);
        const std::string partsLast = ui::ColumnLetters(cols - 2);
        EXPECT_EQ(Merges(ws), "A1:" + last + "1 A2:D2 A3:D3 A4:A5 B4:B5 C4:C5 D4:D5 E4:" + partsLast + "4 " + lossFirst +
                                  "4:" + last + "4");
        // A cell text names its place in the grid: "H0,4" is head row 0, column 4, and "4,0" is
        // body row 4, column 0. Grid row r lands on worksheet row r + 5, so body row 4 is on row
        // 9. A5 still holds its grid text although the merge A4:A5 covers it, because the fixed
        // head text goes into A4 only.
        ExpectCells(ws, {{"A4", "序号"}, {"B4", "规格名称"}, {"C4", "单位"}, {"D4", "总数量"}, {"E4", "分    项    统    计"},
                         {"A5", "H0,0"}, {"E5", "H0,4"}, {"A6", "1,0"}, {"A9", "4,0"}});
        EXPECT_EQ(Value(ws, (lossFirst + "4").c_str()), "场外运输损耗");
        EXPECT_EQ(Value(ws, (last + "3").c_str()), "02表");
        EXPECT_EQ(Value(ws, (last + "5").c_str()), "H0," + std::to_string(cols - 1));
        // R is the number of grid rows, head included: with R = 5 the borders end on row 9 and the
        // font reaches one row further, to row 10.
        EXPECT_TRUE(Thin(ws, (last + "9").c_str()));  // to row R + 4
        EXPECT_FALSE(Thin(ws, "A10"));
        EXPECT_FALSE(Thin(ws, "A3"));
        EXPECT_EQ(Style(ws, (last + "10").c_str()).fontSize, 9);  // rows 2 to R + 5
        EXPECT_EQ(Style(ws, "A11").fontSize, 0);
        EXPECT_TRUE(Style(ws, "E5").wrap);
        EXPECT_TRUE(Centred(ws, "E5"));
        EXPECT_TRUE(Centred(ws, "C9"));
        EXPECT_EQ(Style(ws, "B9").horizontal, ui::HAlign::General);
        // Four fixed widths, one 7 for each parts column and two for the loss columns: 4 + 9 + 2 =
        // 15 or 4 + 18 + 2 = 24, so the list is as long as the grid is wide.
        std::vector<double> widths = {4.5, 18, 5, 7.5};
        for (int c = 5; c <= cols - 2; ++c) widths.push_back(7);
        widths.push_back(7);
        widths.push_back(7.5);
        ExpectWidths(ws, widths);
        ExpectPage(ws, ui::Orientation::Landscape, {1, 5});
    }
}

TEST_F(Layouts, Table03HeadNumberingRowWidthsByKindAndItemNumbersAsTexts) {
    for (const std::int16_t kind : {1, 6}) {
        SCOPED_TRACE(kind);
        state.identity.ProjectKind = kind;
        // The 20th column carries a marker text that must not reach the worksheet, which ends at
        // S; T8 is checked empty below. The body figures have a thousands separator, so the test
        // also covers turning a text into a number with a format.
        Grid(3, 4, 20, [](int r, int c) -> std::string {
            if (r == 0) return "H" + std::to_string(c);
            if (c == 0) return std::to_string(100 + r);
            return c == 19 ? "隐藏" : "1,234.50";
        });
        const ui::Worksheet& ws = Build();
        EXPECT_EQ(Merges(ws),
                  "A1:S1 A2:D2 A3:D3 A4:A6 B4:B6 C4:C6 D4:D6 E4:E6 F4:L4 F5:I5 J5:J6 K5:K6 L5:L6 M4:M6 N4:N6 O4:O6 "
                  "P4:P6 Q4:Q6 R4:S4 R5:R6 S5:S6");
        // "#1234.5|#,##0.00" stands for a number cell with its format after the bar, and a text
        // without "#" for a text cell. Row 7 is the numbering row 1 to 19, put between head and
        // body, so grid row r lands on row r + 7: row 1 on A8, row 3 on A10.
        ExpectCells(ws, {{"A4", "H0"}, {"E4", "H4"}, {"F4", "直  接  工  程  费 （元）"}, {"F5", "直  接  费"},
                         {"F6", "H5"}, {"I6", "H8"}, {"J5", "H9"}, {"L5", "H11"}, {"M4", "H12"}, {"Q4", "H16"},
                         {"R4", "建安工程费"}, {"R5", "H17"}, {"S5", "H18"}, {"A7", "#1|"}, {"S7", "#19|"},
                         {"A8", "101"}, {"B8", "#1234.5|#,##0.00"}, {"A10", "103"}, {"T8", ""}, {"S3", "03表"}});
        // "101" would pass for a number, yet the item number has to stay a text; the kind is
        // checked as well as the value.
        EXPECT_EQ(ws.Cell(8, 1).kind, ui::CellKind::Text);
        EXPECT_TRUE(Thin(ws, "S10"));  // to row R + 6
        EXPECT_FALSE(Thin(ws, "S11"));
        EXPECT_FALSE(Thin(ws, "T8"));
        EXPECT_EQ(Style(ws, "S14").fontSize, 8);  // rows 2 to R + 10
        EXPECT_EQ(Style(ws, "S15").fontSize, 0);
        EXPECT_EQ(ws.RowHeight(6), 28);
        EXPECT_TRUE(Style(ws, "F6").wrap);
        EXPECT_EQ(Style(ws, "F6").horizontal, ui::HAlign::Centre);
        EXPECT_TRUE(Centred(ws, "B7"));
        EXPECT_TRUE(Centred(ws, "C9"));
        // Only the widths depend on the kind; the merges and texts above are the same for both.
        // For kind 6 the columns J, K, O and P get width 0, which a written file holds as hidden
        // columns, so the letters to their right do not move.
        if (kind == 6) {
            ExpectWidths(ws, {5, 15, 6, 6, 7, 7, 7, 7, 7, 0, 0, 7, 7, 7, 0, 0, 7, 8.5, 7});
        } else {
            ExpectWidths(ws, {5, 11, 4, 4.5, 6, 5.5, 5.5, 5.5, 6.5, 5.5, 5.5, 6, 6, 5, 5, 5, 5, 7.5, 6});
        }
        ExpectPage(ws, ui::Orientation::Landscape, {1, 7});
    }
}

// The head takes rows 4 to 8, so grid row r lands on row r + 8 and the last one, 14, on row 22.
// The single grid head row is spread over these rows: each text stands in the top cell of its own
// merge, such as H0,11 in L6 and H0,12 in M7.
TEST_F(Layouts, Table04FiveHeadRowsAndAFixedBorderBlock) {
    PlainGrid(4, 15, 20);
    const ui::Worksheet& ws = Build();
    EXPECT_EQ(Merges(ws),
              "A1:T1 A2:D2 A3:D3 A4:A8 B4:B8 C4:J4 C5:C8 D5:D8 E5:E8 F5:F8 G5:G8 H5:H8 I5:I8 J5:J8 K4:Q4 K5:K8 "
              "L5:P5 M6:P6 M7:M8 N7:N8 O7:O8 P7:P8 Q5:Q8 R4:T4 R5:R8 S5:S8 T5:T8");
    ExpectCells(ws, {{"A4", "H0,0"}, {"B4", "H0,1"}, {"C4", "其  他  直  接  费  率（%）"}, {"C5", "H0,2"}, {"J5", "H0,9"},
                     {"K4", "现  场  经  费（%）"}, {"K5", "H0,10"}, {"L5", "现  场  管  理  费"}, {"L6", "H0,11"},
                     {"M6", "其他单项费用"}, {"M7", "H0,12"}, {"P7", "H0,15"}, {"Q5", "H0,16"}, {"R4", "间 接 费（%）"},
                     {"R5", "H0,17"}, {"T5", "H0,19"}, {"A9", "1,0"}, {"T22", "14,19"}, {"T3", "04表"}});
    // The lines run on to row 31, nine rows past the last body row 22, while the font ends at R +
    // 9 = 24.
    EXPECT_TRUE(Thin(ws, "T31"));
    EXPECT_FALSE(Thin(ws, "T32"));
    EXPECT_EQ(Style(ws, "T24").fontSize, 9);  // rows 2 to R + 9
    EXPECT_EQ(Style(ws, "T25").fontSize, 0);
    EXPECT_EQ(ws.RowHeight(7), 28);
    ExpectWidths(ws, {4.75, 11.5, 5, 5, 5, 5, 5, 5, 5, 6, 5, 5, 5, 5, 5, 5, 6, 5, 5, 6});
    ExpectPage(ws, ui::Orientation::Landscape, {1, 7});
}

TEST_F(Layouts, Tables05To07And09ListFamily) {
    // One row of the table-driven test: what differs between the four list layouts. What they have
    // in common is checked in the loop with the same cells for each.
    struct Case {
        std::int16_t code;
        int cols;
        int headRows;
        const char* merges;
        std::vector<double> widths;
        std::pair<int, int> titles;
        const char* numberCell;
        const char* number;
        const char* centred;      // a body cell centred
        const char* notCentred;   // a body cell left to the default
        // True where the rows 2 to R + 5 are set to height 19; false where those heights stay
        // unset.
        bool height19;
    };
    // Table 09 is the only one with two head rows, hence its head merges and its title rows to 5
    // instead of 4. Its third width is 0, which hides column C while the columns after it keep
    // their letters.
    const Case cases[] = {
        {5, 7, 1, "A1:G1 A2:D2 A3:D3", {8, 30, 10, 10, 15, 15, 29}, {1, 4}, "G3", "05表", "G6", "B6", true},
        {6, 5, 1, "A1:E1 A2:D2 A3:D3", {8, 45, 25, 21, 20}, {1, 4}, "E3", "06表", "D6", "C6", true},
        {7, 12, 1, "A1:L1 A2:D2 A3:D3", {5, 21, 6, 6, 8, 11, 5, 21, 6, 6, 8, 11}, {1, 4}, "L3", "07表", "J6", "L6", false},
        {9, 16, 2, "A1:P1 A2:D2 A3:D3 A4:A5 B4:B5 C4:C5 D4:D5 E4:E5 F4:J4 K4:K5 L4:M4 N4:O4 P4:P5",
         {3.5, 17, 0, 4.5, 5.5, 6, 10, 10, 10, 6, 6, 6, 6.5, 6, 6.5, 8.5}, {1, 5}, "P3", "09表", "P7", "B7", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        PlainGrid(c.code, 6, c.cols, c.headRows);
        const ui::Worksheet& ws = Build();
        EXPECT_EQ(Merges(ws), c.merges);
        ExpectWidths(ws, c.widths);
        ExpectPage(ws, ui::Orientation::Landscape, c.titles);
        EXPECT_EQ(Value(ws, c.numberCell), c.number);
        EXPECT_EQ(Value(ws, "A4"), "H0,0");
        // Grid row r lands on row r + 4 with one head row or two, as the second head row counts as
        // grid row 1. So row 5, the last of six, is on row 9 in all four cases, and the borders
        // end there.
        EXPECT_EQ(Value(ws, "A9"), "5,0");
        EXPECT_TRUE(Centred(ws, "B4"));
        EXPECT_TRUE(Centred(ws, c.centred));
        EXPECT_EQ(Style(ws, c.notCentred).horizontal, ui::HAlign::General);
        const std::string lastCol = ui::ColumnLetters(c.cols);
        EXPECT_TRUE(Thin(ws, (lastCol + "9").c_str()));
        EXPECT_FALSE(Thin(ws, (lastCol + "10").c_str()));
        EXPECT_EQ(Style(ws, (lastCol + "11").c_str()).fontSize, 9);  // rows 2 to R + 5
        EXPECT_EQ(Style(ws, (lastCol + "12").c_str()).fontSize, 0);
        EXPECT_EQ(Style(ws, "A1").fontSize, 20);
        // An empty optional means that the row has no height of its own, which differs from a
        // height of 0.
        EXPECT_EQ(ws.RowHeight(2), c.height19 ? std::optional<double>(19) : std::nullopt);
        EXPECT_EQ(ws.RowHeight(11), c.height19 ? std::optional<double>(19) : std::nullopt);
        // Row 5 is the second head row of table 09 and wraps; in the others it is the first body
        // row and does not.
        EXPECT_EQ(Style(ws, "A5").wrap, c.code == 9);
    }
}

TEST_F(Layouts, Table10JoinsTheEqualHeadTextsAndCentresItsColumns) {
    // Two further resources: C = 14.
    const std::vector<std::string> top = {"序号", "定额号", "材料名称", "单位", "料场价格", "场地费", "人工", "人工",
                                          "机械", "机械", "电", "电", "高原增加费", "原价及其他"};
    const std::vector<std::string> second = {"序号", "定额号", "材料名称", "单位", "料场价格", "场地费", "定额", "金额",
                                             "定额", "金额", "定额", "金额", "高原增加费", "原价及其他"};
    // The body texts are "2.5" and "3.5", so A6, which takes grid row 2, is expected as the number
    // 2.5 with one decimal.
    Grid(10, 4, 14, [&](int r, int c) { return r == 0 ? top[c] : r == 1 ? second[c] : std::to_string(r) + "." + "5"; });
    const ui::Worksheet& ws = Build();
    // Equal neighbours in the head are joined: 序号 over 序号 gives A4:A5, and 人工 beside 人工 gives
    // G4:H4. The alternating 定额 and 金额 of row 5 have no equal neighbour and stay single.
    EXPECT_EQ(Merges(ws), "A1:P1 A2:D2 A3:D3 A4:A5 B4:B5 C4:C5 D4:D5 E4:E5 F4:F5 G4:H4 I4:J4 K4:L4 M4:M5 N4:N5");
    ExpectWidths(ws, {3.5, 7, 12, 4.5, 5.5, 6, 6.5, 7, 6, 6.5, 6, 6.5, 6, 6.5});
    // Column O lies past the 14 columns of the table and gets no width from the layout, although
    // the table number stands in it.
    EXPECT_EQ(Width(ws, 15), -1);
    ExpectCells(ws, {{"G4", "人工"}, {"H5", "金额"}, {"A6", "#2.5|0.0"}, {"O3", "10表"}});
    EXPECT_TRUE(Centred(ws, "N7"));
    EXPECT_EQ(Style(ws, "O7").horizontal, ui::HAlign::General);
    EXPECT_TRUE(Style(ws, "A5").wrap);
    EXPECT_EQ(Style(ws, "O9").fontSize, 9);  // to column C + 1, row R + 5
    EXPECT_EQ(Style(ws, "P9").fontSize, 0);
    ExpectPage(ws, ui::Orientation::Landscape, {1, 3});
}

TEST_F(Layouts, Table11ThreeHeadRows) {
    // Two head rows come from the grid and land on rows 5 and 6; row 4 is added above them for the
    // group texts. The body therefore starts with grid row 2 on row 7, and row 4 ends on row 9.
    PlainGrid(11, 5, 24, 2);
    const ui::Worksheet& ws = Build();
    EXPECT_EQ(Merges(ws),
              "A1:X1 A2:D2 A3:D3 A4:A6 B4:B6 C4:C6 D4:D6 E4:F4 E5:F5 G4:X4 G5:H5 I5:J5 K5:L5 M5:N5 O5:P5 Q5:R5 "
              "S5:T5 U5:V5 W5:W6 X5:X6");
    ExpectCells(ws, {{"A4", "序号"}, {"B4", "定额号"}, {"C4", "机械规格名称"}, {"D4", "台班单价（元）"},
                     {"E4", "不变费用（元）"}, {"G4", "可    变    费    用    （元）"}, {"E5", "H0,4"}, {"E6", "H1,4"},
                     {"A7", "2,0"}, {"X9", "4,23"}, {"X3", "11表"}});
    ExpectWidths(ws, {2.5, 3, 13, 5, 5, 5, 3.5, 4.5, 3.5, 4.5, 3.5, 4.5, 3.5, 4.5, 3.5, 4.5, 3.5, 4.5, 3.5, 4.5, 3.5,
                      4.5, 4, 5});
    EXPECT_TRUE(Thin(ws, "X9"));
    EXPECT_FALSE(Thin(ws, "X10"));
    EXPECT_TRUE(Centred(ws, "G6"));
    EXPECT_TRUE(Style(ws, "G6").wrap);
    EXPECT_TRUE(Centred(ws, "F8"));
    EXPECT_EQ(Style(ws, "C8").horizontal, ui::HAlign::General);
    EXPECT_EQ(Style(ws, "X10").fontSize, 8);
    EXPECT_EQ(Style(ws, "X11").fontSize, 0);
    ExpectPage(ws, ui::Orientation::Landscape, {1, 6});
}

TEST_F(Layouts, Table12FollowsItsItemCount) {
    // Six columns end the table at F, and the borders and centring stop there. The title merge to
    // P and the table number in J3 lie beyond it, so they do not follow the last column.
    PlainGrid(12, 4, 6);  // three items
    const ui::Worksheet& ws = Build();
    EXPECT_EQ(Merges(ws), "A1:P1 A2:D2 A3:D3");
    ExpectWidths(ws, {4, 19.5, 5, 7, 7, -1});
    ExpectCells(ws, {{"J3", "12表"}, {"F7", "3,5"}});
    EXPECT_TRUE(Centred(ws, "F7"));
    EXPECT_EQ(Style(ws, "G7").horizontal, ui::HAlign::General);
    EXPECT_EQ(Style(ws, "G9").fontSize, 9);
    EXPECT_EQ(Style(ws, "H9").fontSize, 0);
    EXPECT_TRUE(Thin(ws, "F7"));
    EXPECT_FALSE(Thin(ws, "G7"));
    ExpectPage(ws, ui::Orientation::Landscape, {1, 4});
}

TEST_F(Layouts, SummariesOfLinkedFiles011And021) {
    window.title = "总  预  算  汇  总  表";
    PlainGrid(35, 6, 13, 2);
    const ui::Worksheet& t011 = Build80();
    // The grid has 13 columns but the worksheet only 12: the last is left out, so the merges and
    // borders end at L and M4 is empty. The project line and the table number share row 2, and row
    // 3 stays empty.
    EXPECT_EQ(Merges(t011), "A1:L1 A2:D2 A4:A5 B4:B5 C4:C5 D4:D5 E4:I4 J4:J5 K4:K5 L4:L5");
    ExpectCells(t011, {{"A1", "总  预  算  汇  总  表"}, {"A2", "建设项目名称：青枫至白石公路"}, {"A3", ""},
                       {"L2", "01-1表"}, {"E5", "H1,4"}, {"I5", "H1,8"}, {"L4", "H0,11"}, {"M4", ""}, {"A9", "5,0"}});
    ExpectWidths(t011, {5.5, 29.75, 6.75, 7, 10, 10, 10, 10, 11, 7, 7, 10});
    EXPECT_TRUE(Thin(t011, "L9"));
    EXPECT_FALSE(Thin(t011, "M9"));
    EXPECT_TRUE(Centred(t011, "K7"));
    EXPECT_EQ(Style(t011, "L7").horizontal, ui::HAlign::General);
    EXPECT_EQ(Style(t011, "B7").horizontal, ui::HAlign::General);
    EXPECT_TRUE(Centred(t011, "B4"));
    EXPECT_EQ(Style(t011, "L11").fontSize, 8);
    EXPECT_EQ(Style(t011, "L12").fontSize, 0);
    ExpectPage(t011, ui::Orientation::Landscape, {1, 5});

    // Here all 14 columns are kept, so the last head text H1,13 is in N5. The checks on t011 all
    // come before this second build, so they do not depend on what it does to the earlier
    // worksheet.
    PlainGrid(36, 6, 14, 2);
    const ui::Worksheet& t021 = Build80();
    EXPECT_EQ(Merges(t021), "A1:N1 A2:D2 A4:A5 B4:B5 C4:C5 D4:D5 E4:N4");
    ExpectCells(t021, {{"N2", "02-1表"}, {"N5", "H1,13"}, {"A3", ""}});
    ExpectWidths(t021, {5.5, 18, 6.75, 8, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5});
    EXPECT_TRUE(Thin(t021, "N9"));
    EXPECT_TRUE(Centred(t021, "N7"));
    EXPECT_EQ(Style(t021, "N11").fontSize, 8);
    // "&10" is the spreadsheet's footer code for a 10 point font, not part of the visible text.
    EXPECT_EQ(t021.PageSetup().leftFooter, "&10编制：张三");
    ExpectPage(t021, ui::Orientation::Landscape, {1, 5});
}

TEST_F(Layouts, OtherTablesOfDexcel80TakeTheFrame) {
    // 附04 (24): the common copy, the title, the borders and both project lines with the footers.
    PlainGrid(24, 3, 6);
    const ui::Worksheet& t24 = Build80();
    ExpectCells(t24, {{"A2", "建设项目名称：青枫至白石公路"}, {"A3", "编 制  范 围：K0+000～K12+500"}, {"F6", "2,5"}});
    EXPECT_TRUE(Thin(t24, "F6"));
    EXPECT_EQ(t24.PageSetup().leftFooter, "&10编制：张三");
    EXPECT_TRUE(t24.PageSetup().centerHorizontally);
    // 附11 (31): grid row r on row r + 8, its last column left out; its own borders over A to T.
    PlainGrid(31, 3, 6);
    const ui::Worksheet& t31 = Build80();
    ExpectCells(t31, {{"A8", "H0,0"}, {"E10", "2,4"}, {"F10", ""}});
    // The grid fills only A to E, yet the lines reach T: the border block is wider than the data.
    EXPECT_TRUE(Thin(t31, "T10"));
    // 附10 (30): no project lines, no footers; A3 the trimmed lower-left texts.
    window.corners[2] = " 编制范围： ";
    PlainGrid(30, 3, 4);
    const ui::Worksheet& t30 = Build80();
    // The spaces around the label set above are trimmed before the range text follows it, so none
    // is left on either side of the label.
    ExpectCells(t30, {{"A2", ""}, {"A3", "编制范围：K0+000～K12+500"}});
    EXPECT_EQ(t30.PageSetup().leftFooter, "");
    EXPECT_EQ(t30.PageSetup().footerMargin, 0);  // its own page set-up; the footer step does not run
    // 附19 (49): borders from row 3, the project line in A2:B2.
    PlainGrid(49, 3, 4);
    const ui::Worksheet& t49 = Build80();
    EXPECT_TRUE(Thin(t49, "A3"));
    ExpectCells(t49, {{"A2", "建设项目名称：青枫至白石公路"}});
    // The head of this layout is laid out to J over rows 3 to 5, although the grid has only four
    // columns.
    EXPECT_EQ(Merges(t49), "A1:J1 A2:B2 A3:A5 B3:B5 C3:I3 C4:C5 D4:D5 E4:H4 I4:I5 J3:J5");
}

}  // namespace
}  // namespace xtest
