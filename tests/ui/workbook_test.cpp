// Tests of the workbook model: addresses, styles property by property over cells, rows and columns,
// merges, and the header and footer texts.
#include <gtest/gtest.h>

#include "base/failure.h"
#include "ui/workbook.h"

namespace {

using ui::BorderLine;
using ui::SheetRange;
using ui::HAlign;
using ui::StyleArea;
using ui::VAlign;

// Checks the workbook model from the outside: address parsing, then styles, merges and cell values
// on a sheet, then header and footer strings. Rows and columns count from 1, and a SheetRange
// lists first row, first column, last row, last column. Malformed input is expected to throw
// base::Failure rather than be repaired.
TEST(WorkbookAddresses, LettersRangesAndRowAndColumnSpans) {
    // Letters count in base 26 without a zero: 52 is 1*26+26, hence AZ, and the two-letter names
    // end at 26+676=702, so 703 is AAA.
    for (auto [col, letters] : {std::pair{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {703, "AAA"}}) {
        SCOPED_TRACE(letters);
        EXPECT_EQ(ui::ColumnLetters(col), letters);
    }
    EXPECT_EQ(ui::RangeAt("A1:F1"), (SheetRange{1, 1, 1, 6}));
    EXPECT_EQ(ui::RangeAt("B4"), (SheetRange{4, 2, 4, 2}));
    EXPECT_EQ(ui::RangeAt("$A$4:$T$31"), (SheetRange{4, 1, 31, 20}));
    EXPECT_EQ(ui::RowSpanAt("$1:$4"), (std::pair{1, 4}));
    EXPECT_EQ(ui::RangeAddress({4, 1, 31, 20}), "A4:T31");
    EXPECT_EQ(ui::RangeAddress({3, 10, 3, 10}), "J3");
    // Lower case, row 0, reversed corners, a missing row or column and a third corner are all
    // refused; reversed ranges are not swapped into order.
    for (const char* bad : {"", "A", "4", "a1", "A0", "B4:A", "F1:A1", "A1:B2:C3", "$4", "$4:$1"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ui::RangeAt(bad), base::Failure);
    }
    // 1048576 is the last row accepted; the list below tries one more and expects a throw.
    EXPECT_EQ(ui::RowSpanAt("7:1048576"), (std::pair{7, 1048576}));
    for (const char* bad : {"A1:B2", "$0:$4", "$4:$1", "$1", "1:", "$1:$1048577"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ui::RowSpanAt(bad), base::Failure);
    }
    EXPECT_EQ(ui::ColumnSpanAt("$A:$D"), (std::pair{1, 4}));
    EXPECT_EQ(ui::ColumnSpanAt("AA:AB"), (std::pair{27, 28}));
    for (const char* bad : {"$D:$A", "$1:$4", "A1:B2", "A", "$A:", "a:d"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ui::ColumnSpanAt(bad), base::Failure);
    }
}

TEST(WorkbookStyles, AlignmentKeepsFontAndBorders) {
    ui::Worksheet sheet("表");
    sheet.SetText(2, 2, "x");
    sheet.SetFontSize(StyleArea::Cells("A1:C3"), 9);
    sheet.SetBorders(StyleArea::Cells("B2:C3"), BorderLine::Thin);
    // Set last on purpose: changing one property must leave the size and borders set earlier on B2
    // as they were.
    sheet.SetHorizontal(StyleArea::Cells("B2"), HAlign::Right);
    const ui::CellStyle& b2 = *sheet.Cell(2, 2).style;
    EXPECT_EQ(b2.fontSize, 9);
    EXPECT_EQ(b2.horizontal, HAlign::Right);
    EXPECT_EQ(b2.borders, (std::array{BorderLine::Thin, BorderLine::Thin, BorderLine::Thin, BorderLine::Thin}));
    EXPECT_EQ(sheet.Cell(2, 2).text, "x");
    EXPECT_EQ(sheet.Cell(1, 1).style->borders[0], BorderLine::None);
    // Only one edge of C3 changes. Index 3 of the borders array is the bottom, and index 0 keeps
    // its thin line.
    sheet.SetBorder(StyleArea::Cells("C3"), ui::BorderEdge::Bottom, BorderLine::Double);
    EXPECT_EQ(sheet.Cell(3, 3).style->borders[3], BorderLine::Double);
    EXPECT_EQ(sheet.Cell(3, 3).style->borders[0], BorderLine::Thin);
}

TEST(WorkbookStyles, WholeRowsAndColumnsReachTheirCellsAndLaterOnes) {
    ui::Worksheet sheet("表");
    sheet.SetText(5, 4, "早");
    // D5 already exists, so the column style and then the row style must both reach it, each
    // leaving the other's property alone.
    sheet.SetHorizontal(StyleArea::Columns(4, 4), HAlign::Left);
    sheet.SetVertical(StyleArea::Rows(5, 5), VAlign::Centre);
    EXPECT_EQ(sheet.Cell(5, 4).style->horizontal, HAlign::Left);
    EXPECT_EQ(sheet.Cell(5, 4).style->vertical, VAlign::Centre);
    // A cell made later starts in its row's style, else its column's.
    sheet.SetText(9, 4, "晚");
    EXPECT_EQ(sheet.Cell(9, 4).style->horizontal, HAlign::Left);
    // G5 is made after row 5 was styled and takes the row's vertical centring; column 7 has no
    // style, so horizontal stays General.
    sheet.SetText(5, 7, "行");
    EXPECT_EQ(sheet.Cell(5, 7).style->vertical, VAlign::Centre);
    EXPECT_EQ(sheet.Cell(5, 7).style->horizontal, HAlign::General);
    // A cell never made shows its row's or column's default.
    EXPECT_EQ(sheet.Cell(100, 4).style->horizontal, HAlign::Left);
    // Reading D100 through Cell showed the column's style without creating the cell.
    EXPECT_FALSE(sheet.HasCell(100, 4));
    EXPECT_EQ(sheet.ColumnStyle(4).horizontal, HAlign::Left);
    EXPECT_EQ(sheet.RowStyle(5).vertical, VAlign::Centre);
}

TEST(WorkbookMerges, InsideChangesNothingOverlapsJoinAndValuesStay) {
    ui::Worksheet sheet("表");
    sheet.SetText(5, 2, "盖住的");
    sheet.Merge("A4:D5");
    sheet.Merge("B4:C5");  // inside: nothing
    EXPECT_EQ(sheet.Merges(), (std::vector<SheetRange>{ui::RangeAt("A4:D5")}));
    // D5 lies in both ranges, so they become the rectangle around them: rows 4 to 5, columns A to
    // F. That takes in E4 and F4, which neither range named.
    sheet.Merge("D5:F5");  // overlaps: one merge round both
    EXPECT_EQ(sheet.Merges(), (std::vector<SheetRange>{ui::RangeAt("A4:F5")}));
    sheet.Merge("A1:A1");  // one cell is no merge
    EXPECT_EQ(sheet.Merges().size(), 1u);
    // B5 is covered by the merge, yet its text is still there to read.
    EXPECT_EQ(sheet.Cell(5, 2).text, "盖住的");
}

TEST(WorkbookValues, NumbersKeepTheirFormatAndTextsStayTexts) {
    ui::Workbook book;
    ui::Worksheet& sheet = book.AddSheet("Sheet1");
    sheet.SetNumber(1, 1, 1234.5, "#,##0.00");
    // A leading equals sign does not make a formula: SetText keeps the string as it is.
    sheet.SetText(1, 2, "=1+1");
    EXPECT_EQ(sheet.Cell(1, 1).kind, ui::CellKind::Number);
    EXPECT_EQ(sheet.Cell(1, 1).numberFormat, "#,##0.00");
    EXPECT_EQ(sheet.Cell(1, 2).kind, ui::CellKind::Text);
    EXPECT_EQ(sheet.Cell(1, 2).text, "=1+1");
    EXPECT_EQ(sheet.LastRow(), 1);
    EXPECT_EQ(sheet.LastCol(), 2);
    EXPECT_THROW(book.AddSheet("Sheet1"), base::Failure);
    // Dividing by zero gives infinity here, which SetNumber refuses to store.
    EXPECT_THROW(sheet.SetNumber(1, 3, 1.0 / 0.0), base::Failure);
    EXPECT_THROW(sheet.SetText(0, 1, "x"), base::Failure);
    // Sheets are indexed from 0, unlike rows and columns, and the reference from AddSheet is the
    // stored sheet itself.
    EXPECT_EQ(&book.Sheet(0), &sheet);
}

TEST(WorkbookHeaderFooter, SectionsLiteralsAndCuts) {
    // An empty centre section leaves out its &C mark altogether.
    EXPECT_EQ(ui::HeaderFooterText("&10编制：", "", "&10日期：2024-5-6"), "&L&10编制：&R&10日期：2024-5-6");
    // Every ampersand is doubled so that it prints as itself, so a pair becomes four.
    EXPECT_EQ(ui::HeaderFooterLiteral("A&B && C"), "A&&B &&&& C");
    struct Case {
        const char* text;
        int limit;
        const char* cut;
    };
    // The limit counts characters, not bytes, and a cut never splits a code. With limit 3,
    // "ab&&cd" would end between the two ampersands, so it falls back to "ab"; limit 4 fits the
    // pair. "&10" needs three places, so limit 2 leaves nothing and limit 4 keeps one character
    // after it.
    for (const Case& c : {Case{"编制：张三", 3, "编制："}, Case{"ab&&cd", 3, "ab"}, Case{"ab&&cd", 4, "ab&&"},
                          Case{"&10日期", 2, ""}, Case{"&10日期", 4, "&10日"}, Case{"短", 255, "短"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ui::CutHeaderFooterText(c.text, c.limit), c.cut);
    }
}

}  // namespace
