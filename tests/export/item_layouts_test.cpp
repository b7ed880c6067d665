// The worksheets of 附07 (forms 0 and 1) and 附15 (forms 0 to 3) as the page loop writes them: the
// item lines with their blank runs, the column maps, merges, widths, heights, font ranges, framed
// blocks and print titles at the edges of the thresholds, the footers of 附07 form 1 and of 附15's
// English form, the summary lines of 附15 kept as text, the form read afresh on every worksheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/failure.h"
#include "core/mod_pub_var.h"
#include "export/page_loop.h"
#include "export_fixture.h"

namespace xtest {
namespace {

// Runs the exporters by name against a scripted window and asserts on the worksheet model they
// fill. A layout test puts its input into the fixture's window and state, lays a grid with
// PlainGrid, has LayPage write a worksheet and compares cells, merges and styles with positions
// worked out from the grid's row count. Window, state and grid last through a whole test, so a
// loop has to set again whatever its cases vary before it calls LayPage. The page set-up and frame
// checks common to both annexes sit in the base fixture; a derived one adds the summary lines to
// the grid.
std::string At(const char* column, int row) { return column + std::to_string(row); }
// The text a plain grid holds at row r, column c, both counted from 0. It names its own origin:
// "2,11" found in L7 proves that grid row 2, column 11 was written there, so a shifted row or
// swapped column shows in the failure message.
std::string R(int r, int c) { return std::to_string(r) + "," + std::to_string(c); }
// n must not be negative: the cast would turn it into a huge length and the string constructor
// would throw.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

class ItemLayouts : public ExportFixture {
protected:
    ItemLayouts() {
        window.title = "单  价  分  析  表";
        // The blanks around both corner texts are test input. 附07 form 0 is expected to trim them
        // and 附15 form 0 to keep them, so removing them here would make the two cases look alike.
        window.corners[2] = " 合同段： ";
        window.corners[3] = " A3标 ";
        // A single & starts a code in spreadsheet footer text, so a literal one has to come out
        // doubled: "A&B" is expected as "A&&B" in the left footer.
        window.signOff = {"编制：A&B", "复核：李四"};
        window.setup.dateLineOption = "打印当前日期";
    }
    // titleColumns is std::nullopt where the form repeats no columns, which is not the same as a
    // span. Paper size 9 is A4.
    static void ExpectPage(const ui::Worksheet& ws, ui::Orientation orientation, std::pair<int, int> titles,
                           std::optional<std::pair<int, int>> titleColumns) {
        const ui::WorksheetPageSetup& page = ws.PageSetup();
        EXPECT_EQ(page.orientation, orientation);
        EXPECT_EQ(page.paperSize, 9);
        EXPECT_EQ(page.printTitleRows, titles);
        EXPECT_EQ(page.printTitleColumns, titleColumns);
        EXPECT_EQ(page.headerMargin, 0);
        EXPECT_EQ(page.footerMargin, 20);
        EXPECT_EQ(page.topMargin, 60);
        EXPECT_EQ(page.bottomMargin, 40);
        // The joined text is empty only if all three header parts are, so one comparison covers
        // them.
        EXPECT_EQ(page.leftHeader + page.centerHeader + page.rightHeader, "");
        EXPECT_TRUE(page.centerHorizontally);
    }
    // Framed thin from firstRow to lastRow in columns A to lastCol, and not beyond.
    static void ExpectFrame(const ui::Worksheet& ws, int firstRow, int lastRow, const char* lastCol, const char* nextCol) {
        // Probes two opposite corners and the cells just below, above and to the right, so a block
        // one row or column too long or too short fails. firstRow must be at least 2, as the row
        // above it is looked up.
        EXPECT_TRUE(Thin(ws, At("A", firstRow).c_str()));
        EXPECT_TRUE(Thin(ws, At(lastCol, lastRow).c_str()));
        EXPECT_FALSE(Thin(ws, At("A", lastRow + 1).c_str()));
        EXPECT_FALSE(Thin(ws, At("A", firstRow - 1).c_str()));
        EXPECT_FALSE(Thin(ws, At(nextCol, firstRow).c_str()));
    }
};

// ---- 附07 ----

TEST_F(ItemLayouts, Annex07Form0AtItsThresholds) {
    // The frame ends at a fixed row chosen by n. The body's last row is n + 5, so n = 30 ends
    // exactly at 35; n = 31 reaches 36 and the frame jumps to 65, which n = 60 fills; n = 61 jumps
    // to 95. The last pair pins that there is no further step: the frame stays at 95 for n = 95.
    struct Case {
        int n;  // grid rows below the head
        int blockEnd;
    };
    window.variant = "0   默认单价分析表";
    for (const Case& c : {Case{30, 35}, Case{31, 65}, Case{60, 65}, Case{61, 95}, Case{95, 95}}) {
        SCOPED_TRACE(c.n);
        // One row more than n because the head is grid row 0. Grid row 1 is the item and goes into
        // the lines A4 and A5, so the body starts with grid row 2 in worksheet row 7, an offset of
        // 5.
        PlainGrid(27, c.n + 1, 13);
        const ui::Worksheet& ws = LayPage("dexcel27", 4);
        EXPECT_EQ(ws.Name(), "4");
        EXPECT_EQ(Merges(ws), "A1:L1 A2:D2 A3:D3 A4:L4 A5:L5");
        ExpectCells(ws, {{"A1", "单  价  分  析  表"}, {"A2", ""}, {"A3", "合同段：A3标"}, {"A4", "项目编号：1,0"},
                         {"A6", "H0,0"}, {"L6", "H0,11"}, {"M6", ""}, {"A7", "2,0"}, {"B7", "2,1"}, {"L7", "2,11"},
                         {"M7", ""}});
        EXPECT_EQ(Value(ws, "A5"), "项目名称：1,1" + Blanks(12) + "单位：1,2" + Blanks(12) + "建安费：1,10" + Blanks(12) +
                                       "单价：1,11");
        // The last grid row in row n + 5, its hidden 13th column left out.
        EXPECT_EQ(Value(ws, At("L", c.n + 5).c_str()), R(c.n, 11));
        EXPECT_EQ(Value(ws, At("M", c.n + 5).c_str()), "");
        EXPECT_EQ(Value(ws, At("A", c.n + 6).c_str()), "");
        ExpectFrame(ws, 4, c.blockEnd, "L", "M");
        EXPECT_FALSE(ws.RowHeight(1).has_value());
        EXPECT_EQ(ws.RowHeight(2), 13);
        EXPECT_EQ(ws.RowHeight(c.blockEnd), 13);
        EXPECT_FALSE(ws.RowHeight(c.blockEnd + 1).has_value());
        // Font 7 on A2 to L of row Rows + 5.
        EXPECT_EQ(Style(ws, "A2").fontSize, 7);
        // The font range follows the grid and not the frame: with n = 31 it stops at row 37 while
        // the frame runs on to 65. Column M and the next row give 0, meaning no size was set.
        EXPECT_EQ(Style(ws, At("L", c.n + 6).c_str()).fontSize, 7);
        EXPECT_EQ(Style(ws, At("M", c.n + 6).c_str()).fontSize, 0);
        EXPECT_EQ(Style(ws, At("A", c.n + 7).c_str()).fontSize, 0);
        EXPECT_EQ(Style(ws, "A1").fontSize, 20);
        EXPECT_EQ(Style(ws, "A1").fontName, "黑体");
        EXPECT_TRUE(Centred(ws, "A1"));
        EXPECT_TRUE(Centred(ws, "F6"));
        EXPECT_TRUE(Centred(ws, "A20"));
        EXPECT_TRUE(Centred(ws, "C20"));
        EXPECT_EQ(Style(ws, "B20").horizontal, ui::HAlign::General);
        for (const char* line : {"A2", "A3"}) {
            EXPECT_EQ(Style(ws, line).horizontal, ui::HAlign::Left);
            EXPECT_EQ(Style(ws, line).vertical, ui::VAlign::Centre);
        }
        ExpectWidths(ws, {7, 25, 5, 7, 7, 8, 8, 9, 10, 9.5, 9.5, 9});
        EXPECT_FALSE(ws.ColumnWidth(13).has_value());
        ExpectPage(ws, ui::Orientation::Landscape, {1, 6}, std::pair{1, 3});
        // The common footer block.
        EXPECT_EQ(ws.PageSetup().leftFooter, "&10编制：A&&B");
        EXPECT_EQ(ws.PageSetup().rightFooter, "&10日期：2024-5-6");
    }
}

TEST_F(ItemLayouts, Annex07Form1AllTenColumnsAndItsHeadRow) {
    // The switch is on n, at 30 and 60 as in form 0, and not on whether the body fits. Grid row r
    // goes to worksheet row r + 3, so n = 30 ends at row 33 with row 34 framed but empty; n = 31
    // would still end at 34, yet the frame goes to 64.
    struct Case {
        int n;
        int blockEnd;
    };
    window.variant = "1   变体单价分析表";
    for (const Case& c : {Case{30, 34}, Case{31, 64}, Case{60, 64}, Case{61, 94}, Case{92, 94}}) {
        SCOPED_TRACE(c.n);
        PlainGrid(27, c.n + 1, 10);
        const ui::Worksheet& ws = LayPage("dexcel27");
        EXPECT_EQ(Merges(ws), "A1:J1 A3:J3");
        EXPECT_EQ(Value(ws, "A3"), "工程量清单      项目编号：1,0" + Blanks(10) + "项目名称：1,1" + Blanks(12) + "单位：1,2" +
                                       Blanks(12) + "单价：1,9元");
        ExpectCells(ws, {{"A2", ""}, {"A4", "H0,0"}, {"J4", "H0,9"}, {"A5", "2,0"}, {"J5", "2,9"}, {"K5", ""}});
        EXPECT_EQ(Value(ws, At("J", c.n + 3).c_str()), R(c.n, 9));
        ExpectFrame(ws, 4, c.blockEnd, "J", "K");
        EXPECT_EQ(ws.RowHeight(2), 13);
        EXPECT_EQ(ws.RowHeight(3), 13);
        // The head row is higher than its neighbours, so its height has to be set after, or apart
        // from, the 13 of the rows around it.
        EXPECT_EQ(ws.RowHeight(4), 20);
        EXPECT_EQ(ws.RowHeight(c.blockEnd), 13);
        EXPECT_FALSE(ws.RowHeight(c.blockEnd + 1).has_value());
        EXPECT_EQ(Style(ws, At("J", c.n + 4).c_str()).fontSize, 8);
        EXPECT_EQ(Style(ws, At("K", c.n + 4).c_str()).fontSize, 0);
        EXPECT_EQ(Style(ws, At("A", c.n + 5).c_str()).fontSize, 0);
        EXPECT_TRUE(Centred(ws, "E4"));
        EXPECT_TRUE(Centred(ws, "C20"));
        EXPECT_EQ(Style(ws, "B20").horizontal, ui::HAlign::General);
        EXPECT_TRUE(Centred(ws, "A3"));  // the item line stands in column A
        ExpectWidths(ws, {7, 34, 6, 8, 8, 9, 9, 10, 12, 11});
        ExpectPage(ws, ui::Orientation::Landscape, {1, 4}, std::pair{1, 3});
    }
}

TEST_F(ItemLayouts, Annex07Form1RightFootersFromTodaysDateValue) {
    // The compile date is trimmed first and then cut at its first blank: " 2024-05-06 10:00" gives
    // "2024-05-06", where cutting first would give nothing. A blank date leaves the footer empty,
    // without its label. The date-and-time option keeps the whole text, and the options for the
    // current date do not look at the compile date. Two blanks end each footer that has text.
    struct Case {
        const char* option;
        const char* compileDate;
        const char* right;
    };
    const Case cases[] = {
        {"打印当前日期", "2024-05-06 10:00", "&10日期：2024年5月6日  "},
        {"打印编制日期", " 2024-05-06 10:00", "&10日期：2024-05-06  "},
        {"打印编制日期", " 2024/5/6 ", "&10日期：2024/5/6  "},  // no blank: the whole trimmed date
        {"打印编制日期", "  ", ""},
        {"打印当前日期时间", "", "&10日期：2024年5月6日  10:00:00  "},
        {"打印编制日期时间", "A&B 2024", "&10日期：A&&B 2024  "},
        {"不打印日期时间", "2024-05-06", ""},
    };
    window.variant = "1   变体单价分析表";
    // One grid serves all the cases, since the loops change only the footer switch, the date
    // option and the compile date.
    PlainGrid(27, 5, 10);
    for (const bool footer : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.option) + " / " + c.compileDate + (footer ? " 有页脚" : ""));
            window.setup.footer = footer;
            window.setup.dateLineOption = c.option;
            state.properties.CompileDate = c.compileDate;
            const ui::WorksheetPageSetup& page = LayPage("dexcel27").PageSetup();
            EXPECT_EQ(page.footerMargin, 20);
            EXPECT_EQ(page.leftHeader + page.centerHeader + page.rightHeader, "");
            // With the footer switched off all three parts must be empty whatever the date option
            // says, while the margin above stays at 20.
            EXPECT_EQ(page.leftFooter, footer ? "&10编制：A&&B" : "");
            EXPECT_EQ(page.centerFooter, footer ? "&10复核：李四" : "");
            EXPECT_EQ(page.rightFooter, footer ? c.right : "");
        }
}

TEST_F(ItemLayouts, Annex07AnotherFormLeavesTheWorksheetNamedAndEmpty) {
    window.variant = "2   其他";
    PlainGrid(27, 5, 13);
    const ui::Worksheet& ws = LayPage("dexcel27", 3);
    EXPECT_EQ(ws.Name(), "3");
    // No cell was written and, by the checks below, no page set-up either: the sheet gets its name
    // independently of the form's layout.
    EXPECT_EQ(ws.LastRow(), 0);
    EXPECT_EQ(Merges(ws), "");
    EXPECT_FALSE(ws.PageSetup().orientation.has_value());
    EXPECT_FALSE(ws.PageSetup().centerHorizontally);
}

// The form is read on every worksheet: an all-sheets export whose second item the window shows in
// the other form writes each sheet in the form it then has.
TEST_F(ItemLayouts, Annex07ReadsTheFormOnEveryWorksheet) {
    state.report.SheetCount = 2;
    window.Combo8.AddItem("101-1    甲    /5");
    window.Combo8.AddItem("102-1    乙    /9");
    // Plays the window's part when an item is picked: it switches the form and lays a grid with
    // that form's column count, 13 or 10. The form changes in the middle of the export, so a form
    // read once before the loop would lay the second sheet like the first.
    window.Combo8.Change = [this] {
        const int i = window.PickerPosition("Combo8");
        window.variant = i == 0 ? "0   默认单价分析表" : "1   变体单价分析表";
        PlainGrid(27, 6, i == 0 ? 13 : 10);
        // Marks the grid with its item number, so the checks below can tell which item a worksheet
        // was written from.
        window.ReportGrid1.SetTextMatrix(1, 0, i == 0 ? "101-1" : "102-1");
    };
    book = std::make_unique<ui::Workbook>();
    exports::BuildPageWorkbook(*exports::PageTableOf("dexcel27"), app, window, {1, 2, true}, *book);
    // ASSERT and not EXPECT, because the lines below index into the sheets.
    ASSERT_EQ(book->SheetCount(), 3);
    EXPECT_EQ(Value(book->Sheet(0), "A4"), "项目编号：101-1");
    EXPECT_EQ(book->Sheet(0).PageSetup().printTitleRows, std::pair(1, 6));
    // rfind with position 0 matches only at the start, so this is a prefix test; the rest of the
    // line is covered by the form 1 test.
    EXPECT_EQ(Value(book->Sheet(1), "A3").rfind("工程量清单      项目编号：102-1" + Blanks(10), 0), 0u);
    EXPECT_EQ(book->Sheet(1).PageSetup().printTitleRows, std::pair(1, 4));
    EXPECT_EQ(book->Sheet(1).Name(), "2");
}

// ---- 附15 ----

// A grid of 附15 with a unit to be trimmed, and in its last three rows the summary lines: a number
// text and a formula-like text beside the "＝" text.
class Annex15Layouts : public ItemLayouts {
protected:
    // rows must be at least 6: row rows - 4 is also written, and with fewer rows it would fall on
    // the item row 1 or the head. PlainGrid comes first because the calls after it replace some of
    // its texts.
    void Annex15Grid(int rows) {
        PlainGrid(42, rows, 7);
        ui::Grid& g = window.ReportGrid1;
        g.SetTextMatrix(1, 2, " m³ ");
        g.SetTextMatrix(rows - 3, 1, "建安费总金额");
        g.SetTextMatrix(rows - 3, 3, "12.5");
        g.SetTextMatrix(rows - 3, 5, "100");
        g.SetTextMatrix(rows - 1, 1, "单价");
        // This sign is the full-width "＝", which no spreadsheet reads as a formula; the "=A1" in
        // the next line has the ASCII sign and must still arrive as text.
        g.SetTextMatrix(rows - 1, 2, "＝建安费总金额/工程量");
        g.SetTextMatrix(rows - 1, 4, "=A1");
        // The line just before the summary lines gets a number text and a formula-like text too,
        // to show that the text format starts no earlier than the summary.
        g.SetTextMatrix(rows - 4, 3, "7.5");
        g.SetTextMatrix(rows - 4, 1, "=A1");
    }
};

TEST_F(Annex15Layouts, EveryFormAtItsThresholds) {
    // Grid row r goes to worksheet row r + 4, so the body ends at n + 4. n = 33 fills the block to
    // 37; n = 34 needs row 38 and the block jumps to 69, which n = 65 fills. Beyond that the block
    // simply ends with the body: n = 66 gives 70.
    struct Case {
        int n;
        int blockEnd;
    };
    // The index has to equal the digit that opens the entry, because the loop uses form both to
    // pick the entry and to choose the expected layout.
    const char* variants[] = {"0   默认单价分析表", "1   黑中单价分析表", "2   黑英单价分析表", "3   黑中单价分析表2"};
    for (int form = 0; form <= 3; ++form)
        for (const Case& c : {Case{33, 37}, Case{34, 69}, Case{65, 69}, Case{66, 70}}) {
            SCOPED_TRACE(std::to_string(form) + " / " + std::to_string(c.n));
            window.variant = variants[form];
            const int rows = c.n + 1;
            Annex15Grid(rows);
            const ui::Worksheet& ws = LayPage("dexcel42", 2);
            EXPECT_EQ(ws.Name(), "2");
            // Merges: the title, the item lines by form, B:D on every row from the head to the block's
            // end, E:G on the summary lines of the numbered forms.
            std::vector<std::string> merges = {"A1:I1"};
            if (form == 0) merges.insert(merges.end(), {"A2:D2", "B3:E3", "B4:E4", "G4:I4"});
            if (form == 1) merges.push_back("A4:D4");
            if (form >= 2) merges.insert(merges.end(), {"A2:D2", "A3:D3", "A4:D4"});
            for (int row = 5; row <= c.blockEnd; ++row) merges.push_back("B" + std::to_string(row) + ":D" + std::to_string(row));
            // The summary lines are grid rows rows - 3 to rows - 1, hence worksheet rows rows + 1
            // to rows + 3; with 34 rows that is 35 to 37.
            if (form > 0)
                for (int row = rows + 1; row <= rows + 3; ++row)
                    merges.push_back("E" + std::to_string(row) + ":G" + std::to_string(row));
            EXPECT_EQ(Merges(ws), Sorted(merges));
            // The head row and the body by the column map.
            ExpectCells(ws, {{"A1", "单  价  分  析  表"}, {"A5", "H0,0"}, {"B5", "H0,1"}, {"C5", ""}, {"E5", "H0,2"},
                             {"F5", "H0,3"}, {"I5", "H0,6"}, {"A6", "2,0"}, {"B6", "2,1"}, {"E6", "2,2"}, {"I6", "2,6"},
                             {"J6", ""}});
            EXPECT_EQ(Value(ws, At("A", rows + 3).c_str()), R(rows - 1, 0));
            EXPECT_EQ(Value(ws, At("A", rows + 4).c_str()), "");
            // The summary lines: text in E:G of the numbered forms, numbers where form 0 has them;
            // "＝…" and "=A1" texts in every form.
            const int first = rows + 1, lastRow = rows + 3;
            EXPECT_EQ(Value(ws, At("E", lastRow).c_str()), "＝建安费总金额/工程量");
            EXPECT_EQ(Value(ws, At("G", lastRow).c_str()), "=A1");
            // In Value's notation # marks a number and the part after | is its number format:
            // "12.5" becomes 12.5 shown as 0.0, and "100" a number without a format. The numbered
            // forms give the bare text. F lies inside the merged E:G there, yet the model still
            // holds its value.
            EXPECT_EQ(Value(ws, At("F", first).c_str()), form == 0 ? "#12.5|0.0" : "12.5");
            EXPECT_EQ(Value(ws, At("H", first).c_str()), "#100|");
            EXPECT_EQ(Value(ws, At("B", first - 1).c_str()), "=A1");
            EXPECT_EQ(Value(ws, At("F", first - 1).c_str()), "#7.5|0.0");
            EXPECT_EQ(Style(ws, At("E", first).c_str()).textFormat, form > 0);
            EXPECT_EQ(Style(ws, At("G", lastRow).c_str()).textFormat, form > 0);
            EXPECT_FALSE(Style(ws, At("H", first).c_str()).textFormat);
            EXPECT_FALSE(Style(ws, At("E", first - 1).c_str()).textFormat);
            // The item lines.
            if (form == 0) {
                // The corner texts are joined untrimmed, which leaves two blanks between them, and
                // the unit keeps its blanks as well. The numbered forms below print the same unit
                // trimmed, as "元/m³" or "Yuan/m³".
                ExpectCells(ws, {{"A2", " 合同段：  A3标 "}, {"A3", "编号"}, {"B3", "1,0"}, {"F3", "单位"}, {"G3", " m³ "},
                                 {"H3", "单价"}, {"I3", "1,3"}, {"A4", "名称"}, {"B4", "1,1"}, {"F4", "说明"}, {"G4", ""}});
            } else if (form == 1) {
                ExpectCells(ws, {{"A2", ""}, {"A3", ""}, {"A4", "单价：1,3元/m³"}});
            } else {
                ExpectCells(ws, {{"A2", "No.：1,0"}, {"A3", "Item：1,1"}, {"A4", "Unit Price：1,3Yuan/m³"}});
            }
            // In form 0 the item lines are cells of the table, so the frame starts at row 3; in
            // the numbered forms they stand above it as plain text.
            ExpectFrame(ws, form == 0 ? 3 : 5, c.blockEnd, "I", "J");
            // Heights: 19 to the block's end, the item lines and the head row of the numbered forms
            // 17 and 24.
            EXPECT_FALSE(ws.RowHeight(1).has_value());
            EXPECT_EQ(ws.RowHeight(2), form == 0 ? 19 : 17);
            EXPECT_EQ(ws.RowHeight(4), form == 0 ? 19 : 17);
            EXPECT_EQ(ws.RowHeight(5), form == 0 ? 19 : 24);
            EXPECT_EQ(ws.RowHeight(6), 19);
            EXPECT_EQ(ws.RowHeight(c.blockEnd), 19);
            EXPECT_FALSE(ws.RowHeight(c.blockEnd + 1).has_value());
            EXPECT_EQ(Style(ws, At("I", c.blockEnd).c_str()).vertical, ui::VAlign::Centre);
            EXPECT_EQ(Style(ws, At("B", c.blockEnd).c_str()).vertical, ui::VAlign::Centre);
            // Bottom is the spreadsheet default, so this shows that the centring stops with the
            // block.
            EXPECT_EQ(Style(ws, At("I", c.blockEnd + 1).c_str()).vertical, ui::VAlign::Bottom);
            // Font 9 on A2 to L of row Rows + 5.
            EXPECT_EQ(Style(ws, "A2").fontSize, 9);
            EXPECT_EQ(Style(ws, At("L", rows + 5).c_str()).fontSize, 9);
            EXPECT_EQ(Style(ws, At("M", rows + 5).c_str()).fontSize, 0);
            EXPECT_EQ(Style(ws, At("A", rows + 6).c_str()).fontSize, 0);
            EXPECT_EQ(Style(ws, "A1").fontSize, 20);
            EXPECT_TRUE(Centred(ws, "A1"));
            // Columns A and E and rows 3 to 5 centred; the item lines written after them left.
            EXPECT_TRUE(Centred(ws, "A20"));
            EXPECT_TRUE(Centred(ws, "E20"));
            EXPECT_EQ(Style(ws, "B20").horizontal, ui::HAlign::General);
            EXPECT_TRUE(Centred(ws, "H5"));
            // In form 1 nothing is written to A2, so it keeps the centring of column A; the other
            // forms set their line there to the left. In form 0 A4 is the label "名称" and not an
            // item line, so it stays centred.
            EXPECT_EQ(Style(ws, "A2").horizontal, form == 1 ? ui::HAlign::Centre : ui::HAlign::Left);
            EXPECT_EQ(Style(ws, "A4").horizontal, form == 0 ? ui::HAlign::Centre : ui::HAlign::Left);
            EXPECT_TRUE(Centred(ws, "H3"));
            ExpectWidths(ws, {5.5, 6, 9.5, 9.5, 8, 8, 8, 9.5, 10.5});
            ExpectPage(ws, ui::Orientation::Portrait, {1, 5}, std::nullopt);
        }
}

TEST_F(Annex15Layouts, FooterDateLabelEnglishInForm2Only) {
    struct Case {
        const char* option;
        const char* right;  // after the label
    };
    const Case cases[] = {
        {"打印当前日期", "2024-5-6"},
        {"打印编制日期", "2024-05-06"},
        {"打印当前日期时间", "2024-5-6  10:00:00"},
        {"打印编制日期时间", "2024-05-06 10:00"},
    };
    // English labels given to every form: the sign-off texts are printed as the window holds them,
    // and only the date label depends on the form.
    window.signOff = {"Author：A&B", "Checker：C"};
    Annex15Grid(40);
    for (const char* variant : {"0   默认单价分析表", "1   黑中单价分析表", "2   黑英单价分析表", "3   黑中单价分析表2"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(variant) + " " + c.option);
            window.variant = variant;
            window.setup.dateLineOption = c.option;
            const ui::WorksheetPageSetup& page = LayPage("dexcel42").PageSetup();
            // The form is told by the entry's first character. The right footer here has no
            // trailing blanks and writes today as 2024-5-6, unlike 附07 form 1.
            const std::string label = variant[0] == '2' ? "&10Date：" : "&10日期：";
            EXPECT_EQ(page.rightFooter, label + c.right);
            EXPECT_EQ(page.leftFooter, "&10Author：A&&B");
            EXPECT_EQ(page.centerFooter, "&10Checker：C");
        }
    // A compile date without a time prints whole, trimmed.
    window.variant = "2   黑英单价分析表";
    window.setup.dateLineOption = "打印编制日期";
    state.properties.CompileDate = " 2024-05-06 ";
    EXPECT_EQ(LayPage("dexcel42").PageSetup().rightFooter, "&10Date：2024-05-06");
    window.setup.dateLineOption = "不打印日期时间";
    EXPECT_EQ(LayPage("dexcel42").PageSetup().rightFooter, "");
    // Switching the footer off outranks the date option, which is set to print again so that the
    // empty right part can come only from the switch.
    window.setup.footer = false;
    window.setup.dateLineOption = "打印当前日期";
    const ui::WorksheetPageSetup& bare = LayPage("dexcel42").PageSetup();
    EXPECT_EQ(bare.leftFooter + bare.centerFooter + bare.rightFooter, "");
    EXPECT_EQ(bare.footerMargin, 20);
}

// Columns count from 1 and the $ signs are optional; AA is 26 + 1 = 27.
TEST(ColumnSpans, PrintTitleColumnsAddress) {
    EXPECT_EQ(ui::ColumnSpanAt("$A:$C"), std::pair(1, 3));
    EXPECT_EQ(ui::ColumnSpanAt("B:AA"), std::pair(2, 27));
    // A reversed span is refused and not swapped, and a single column, a row span, a trailing row
    // number and an empty text are refused too.
    for (const char* bad : {"$C:$A", "$A", "$1:$3", "$A:$C1", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ui::ColumnSpanAt(bad), base::Failure);
    }
}

}  // namespace
}  // namespace xtest
