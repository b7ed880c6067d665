// The cell writer: which grid texts become numbers, with which format, and which stay texts.
#include <gtest/gtest.h>

#include "export/cell_writer/cell_writer.h"
#include "ui/workbook.h"

namespace {

// Runs a table of grid texts through the cell writer twice: once through the function that decides
// whether a text is a number, and once through the function that fills a worksheet cell. Both must
// agree on value and format. A second test covers line breaks inside a text. Each case writes into
// A1 of a new worksheet, so no case depends on another.
struct Case {
    const char* text;
    bool number;
    // Compared only when number is true; "" then means a number without a format of its own.
    // "1,234.50" expects 1234.5 with "#,##0.00", which keeps the comma and the final zero.
    double value;
    const char* format;
};

TEST(CellWriter, NumbersAsTheGridShowsThemEverythingElseText) {
    const Case cases[] = {
        // Nothing that the spreadsheet would run or read as a date.
        {"=1+1", false, 0, ""}, {"+5", false, 0, ""}, {"@A1", false, 0, ""}, {"-2+3", false, 0, ""},
        {"1-2", false, 0, ""}, {"001", false, 0, ""}, {"3/4", false, 0, ""}, {"12.5/3.2", false, 0, ""},
        {"-", false, 0, ""}, {"", false, 0, ""}, {"75.", false, 0, ""}, {"1,23", false, 0, ""},
        {"12,3456", false, 0, ""}, {",123", false, 0, ""}, {"-0", false, 0, ""}, {"-0.00", false, 0, ""},
        {"12%", false, 0, ""}, {"１２", false, 0, ""}, {"1 000", false, 0, ""}, {"12E+3", false, 0, ""},
        {"1,000E+3", false, 0, ""}, {"1234567890123456", false, 0, ""}, {"0.1234567890123456", false, 0, ""},
        {"1E+400", false, 0, ""}, {"- 5", false, 0, ""}, {"1e", false, 0, ""},
        // Numbers, with the format that shows the text's digits.
        {"-0.70", true, -0.7, "0.00"}, {" 75", true, 75, ""}, {"75 ", true, 75, ""}, {"0", true, 0, ""},
        {"1,234.50", true, 1234.5, "#,##0.00"}, {"4,579,080", true, 4579080, "#,##0"},
        {"-1,234", true, -1234, "#,##0"}, {"0.125", true, 0.125, "0.000"}, {".15", true, 0.15, "#.00"},
        {"-.5", true, -0.5, "#.0"}, {" 100", true, 100, ""}, {"1E+15", true, 1e15, "0E+00"},
        {"2.5E-03", true, 0.0025, "0.0E+00"}, {"3e5", true, 3e5, "0E-0"}, {"123456789012", true, 123456789012.0, "0"},
        {"12345678901", true, 12345678901.0, ""}, {"0.000", true, 0, "0.000"}, {"4854609.62", true, 4854609.62, "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const auto number = exports::NumberOfGridText(c.text);
        // ASSERT rather than EXPECT, since number is dereferenced below and must not be empty
        // there; a mismatch ends the whole test, later cases included.
        ASSERT_EQ(number.has_value(), c.number);
        ui::Worksheet sheet("Sheet1");
        exports::WriteGridText(sheet, 1, 1, c.text);
        const ui::CellView cell = sheet.Cell(1, 1);
        if (c.number) {
            // Exact comparison of doubles: "-0.70" has to give the very double of the literal
            // -0.7.
            EXPECT_EQ(number->value, c.value);
            EXPECT_EQ(number->format, c.format);
            EXPECT_EQ(cell.kind, ui::CellKind::Number);
            EXPECT_EQ(cell.number, c.value);
            EXPECT_EQ(cell.numberFormat, c.format);
        } else {
            // The text stays exactly as the grid has it.
            EXPECT_EQ(cell.kind, *c.text ? ui::CellKind::Text : ui::CellKind::Empty);
            EXPECT_EQ(cell.text, c.text);
        }
    }
}

TEST(CellWriter, GridLineBreaksBecomeTheCellsLineBreaks) {
    // A "\r\n" pair counts as one break, so "a\r\n\r\nb" keeps two, not four. The first entry
    // spells out std::pair so that the type of the braced ones can be deduced.
    for (auto [grid, cell] : {std::pair{"技 术 经\r\n济 指 标", "技 术 经\n济 指 标"}, {"a\rb", "a\nb"}, {"a\nb", "a\nb"},
                              {"a\r\n\r\nb", "a\n\nb"}}) {
        SCOPED_TRACE(grid);
        ui::Worksheet sheet("Sheet1");
        exports::WriteGridText(sheet, 1, 1, grid);
        EXPECT_EQ(sheet.Cell(1, 1).text, cell);
    }
}

}  // namespace
