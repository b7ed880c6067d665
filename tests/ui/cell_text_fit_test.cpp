// A cell's text fitted to its cell by the page layout, with the estimated widths (a Chinese
// character one em, every other character half an em): a number shrinks to its cell's width and
// never wraps; a text wraps inside its cell and shrinks only when its lines do not fit the cell's
// height; every character stays, inside the cell. The RTF carries the same sizes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/number_forms.h"
#include "base/number.h"
#include "ui/page_document.h"
#include "ui/rtf_writer.h"

namespace cell_text_fit_test {

using ui::PageDocument;
using ui::PageTable;

// The characters of the text without its blanks and line breaks.
std::string Characters(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\r' && c != '\n') out += c;
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line;
    return Characters(out);
}

struct Case {
    const char* name;
    std::string text;
    ui::Twips colWidth;
    int rows;  // of 300 twips each, the cell spanning them
    double size;
    std::vector<std::string> lines;
};

// The room of a cell: its width less 45 twips each side, its height.
TEST(CellTextFit, NumbersShrinkTextsWrapFirst) {
    const Case cases[] = {
        // Ten half-em digits in 660 twips: 5 ems of at most 132 twips, 6.6 points; no wrap in any height.
        {"ten digits, one row", "1234567890", 750, 1, 6.6, {"1234567890"}},
        {"ten digits, three rows", "1234567890", 750, 3, 6.6, {"1234567890"}},
        {"the sum of 03", "1430962.50", 750, 2, 6.6, {"1430962.50"}},
        // Ten characters of 180 in 910: five a line, the "、" kept with the character before it;
        // two lines of 180 in 600 at the own 9 points.
        {"Chinese head, two rows", "运输方式、比重及运距", 1000, 2, 9, {"运输方式、", "比重及运距"}},
        // 16 characters in 1410 and 300 high: one line needs 4.4 points, two lines of 150 at 7.5
        // points (9 characters of 150 a line) fit; at 7.55 the two lines are 302 high.
        {"Chinese, one row", "挖掘机挖装土方运输第一个一公里内", 1500, 1, 7.5, {"挖掘机挖装土方运输", "第一个一公里内"}},
        // "Expense" (7 half ems) is wider than 610 at 9 points: 8.7 points, where "On Site" fits
        // 610 too and two lines of 174 fit 600.
        {"English head, two rows", "Expense On Site", 700, 2, 8.7, {"Expense", "On Site"}},
        // Wrapped at the blanks while the lines fit, at the own size.
        {"English head, three rows", "Other Direct Cost Rate", 1200, 3, 9, {"Other Direct", "Cost Rate"}},
        // What fits stays as it is, its own line breaks kept.
        {"fits", "定  额\r\n基  价", 1000, 2, 9, {"定  额", "基  价"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageDocument doc;
        doc.StartDoc();
        doc.SetFontSize(9);
        PageTable& t = doc.StartTable();
        t.SetRows(3);
        t.SetCols(2);
        t.SetColWidth(1, 1, c.colWidth);
        t.SetColWidth(2, 2, 2000);
        t.SetRowHeight(1, 3, 300);
        t.SetText(1, 1, c.text);
        t.SetText(1, 2, "右邻");
        if (c.rows > 1) t.SetSpan(1, 1, c.rows, 1);
        doc.EndTable();
        doc.EndDoc();
        const ui::TextWidthMeasure estimate = ui::EstimatedTextWidth();
        const std::vector<ui::LaidOutPage> pages = ui::LayOutPages(doc, estimate);
        ASSERT_EQ(pages.size(), 1u);
        const ui::PlacedText* placed = nullptr;
        for (const ui::PlacedText& p : pages[0].texts)
            if (p.text == c.text) placed = &p;
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->box.width, c.colWidth - 2 * ui::kCellPadding);
        EXPECT_EQ(placed->box.height, 300 * c.rows);
        EXPECT_DOUBLE_EQ(placed->font.size, c.size);
        EXPECT_EQ(placed->lines, c.lines);
        // Every character, inside the cell.
        EXPECT_EQ(Joined(placed->lines), Characters(c.text));
        for (const std::string& line : placed->lines) EXPECT_LE(estimate(placed->font, line), placed->box.width) << line;
        EXPECT_LE(static_cast<ui::Twips>(placed->lines.size()) * ui::LineHeight(placed->font), placed->box.height);

        // The RTF gives the cell the same size, in half points.
        const std::string rtf = ui::RtfText(doc);
        const std::string group = "\\fs" + std::to_string(static_cast<int>(c.size * 2 + 0.5)) + " ";
        EXPECT_NE(rtf.find(group), std::string::npos) << group;
    }
}

TEST(CellTextFit, SmallestSizeAndWhatIsNoNumber) {
    // Fifty characters in a cell of 300 by 300: a text stops at 4 points and the cell cuts the rest;
    // a number of 40 digits goes on shrinking until its width fits.
    const ui::TextWidthMeasure estimate = ui::EstimatedTextWidth();
    ui::Font font;
    font.size = 9;
    std::string long_text;
    for (int i = 0; i < 50; ++i) long_text += "路";
    EXPECT_DOUBLE_EQ(ui::FitCellText(long_text, font, 300, 300, estimate).size, 4);
    const std::string digits(40, '7');
    const ui::FittedText number = ui::FitCellText(digits, font, 300, 300, estimate);
    ui::Font shrunk = font;
    shrunk.size = number.size;
    EXPECT_LE(estimate(shrunk, digits), 300);
    EXPECT_EQ(number.lines, std::vector<std::string>{digits});

    struct Number {
        const char* text;
        bool number;
    };
    const Number numbers[] = {{"1430962.50", true}, {"-12", true},     {"1,234.5", true}, {"3.5%", true},
                              {" 88.88 ", true},    {"101-1", false},  {"m3", false},     {"", false},
                              {".", false},         {"1.2.3", false},  {"K0+000", false}, {"12元", false},
                              {"1E5", true},        {"-1.2e-3", true}, {"2E", false},     {"E5", false},
                              {"1e+", false},       {"3.5%%", false}};
    for (const Number& n : numbers) EXPECT_EQ(base::IsShownNumberText(n.text), n.number) << n.text;
}

TEST(CellTextFit, RecordsWrapAfterTheirCommasWhenTheTableSaysSo) {
    // A record of fields joined by commas, 40 characters (4000 twips at 10 points), in a cell of
    // 2000 by 1000: by words it is one piece and shrinks; after its commas it wraps at its size.
    const ui::TextWidthMeasure estimate = ui::EstimatedTextWidth();
    ui::Font font;
    font.size = 10;
    const std::string record = "1,181.1,999,8910,-1,2,4.5,402,.35,410,77";
    ASSERT_EQ(record.size(), 40u);
    const ui::FittedText byWords = ui::FitCellText(record, font, 2000, 1000, estimate);
    EXPECT_LT(byWords.size, 10);
    EXPECT_EQ(byWords.lines, std::vector<std::string>{record});
    const ui::FittedText byCommas = ui::FitCellText(record, font, 2000, 1000, estimate, ui::CellBreaks::AlsoAfterCommas);
    EXPECT_DOUBLE_EQ(byCommas.size, 10);
    EXPECT_EQ(byCommas.lines, (std::vector<std::string>{"1,181.1,999,8910,-1,", "2,4.5,402,.35,410,77"}));
    EXPECT_EQ(ui::WrappedTextHeight(record, font, 2090, estimate, ui::CellBreaks::AlsoAfterCommas),
              2 * ui::LineHeight(font) + 30);
    // A table that breaks after commas lays its cells out so.
    PageDocument doc;
    doc.StartDoc();
    PageTable& table = doc.StartTable();
    table.SetCols(1);
    table.SetRows(1);
    table.SetColWidth(1, 1, 2000 + 2 * ui::kCellPadding);
    table.SetRowHeight(1, 1, 1000);
    table.SetText(1, 1, record);
    table.SetBreaks(ui::CellBreaks::AlsoAfterCommas);
    doc.EndTable();
    doc.EndDoc();
    const auto pages = ui::LayOutPages(doc, estimate);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].texts.size(), 1u);
    EXPECT_EQ(pages[0].texts[0].lines, byCommas.lines);
    EXPECT_DOUBLE_EQ(pages[0].texts[0].font.size, 10);
}

// Whether a text fits at a least size or above, as a preview asks before it makes a row higher: the
// answer FitCellText's size gives, at the estimate and at a measure that adds 30 twips to every line
// (a face's side bearings), under which the pieces' sum falls short of the line and the size steps
// down a twentieth of a point at a time.
TEST(CellTextFit, FitsAtLeastAnswersAsTheFittedSize) {
    const ui::TextWidthMeasure estimate = ui::EstimatedTextWidth();
    const ui::TextWidthMeasure bearings = [estimate](const ui::Font& font, std::string_view text) {
        return estimate(font, text) + 30;
    };
    struct AtLeast {
        const char* name;
        std::string text;
        ui::Twips width, height;
        bool withBearings;
        double least;
        bool want;
    };
    const AtLeast cases[] = {
        // Ten half-em digits in 660: 66 twips a digit, 6.6 points.
        {"digits at their size", "1234567890", 660, 300, false, 6.6, true},
        {"digits above it", "1234567890", 660, 300, false, 6.65, false},
        {"digits well below", "1234567890", 660, 300, false, 4, true},
        // With 30 more: the pieces' 1030 at 10 points scale to 6.4 points (640 + 30 too wide), and
        // the steps go down to 6.3 (630 + 30 = 660).
        {"stepped down to", "1234567890", 660, 300, true, 6.3, true},
        {"a step above", "1234567890", 660, 300, true, 6.35, false},
        {"where the steps start", "1234567890", 660, 300, true, 6.4, false},
        {"above the start", "1234567890", 660, 300, true, 6.45, false},
        {"far below the steps", "1234567890", 660, 300, true, 4, true},
        // Five digits fit at the own 10 points (500 + 30).
        {"fits at its size", "12345", 660, 300, true, 10, true},
        {"never larger", "12345", 660, 300, true, 10.05, false},
        // Sixteen Chinese characters in 1410 by 300: two lines at 7.5 points.
        {"Chinese at its size", "挖掘机挖装土方运输第一个一公里内", 1410, 300, false, 7.5, true},
        {"Chinese above it", "挖掘机挖装土方运输第一个一公里内", 1410, 300, false, 7.55, false},
    };
    ui::Font font;
    font.size = 10;
    for (const AtLeast& c : cases) {
        SCOPED_TRACE(c.name);
        const ui::TextWidthMeasure& measure = c.withBearings ? bearings : estimate;
        const double fitted = ui::FitCellText(c.text, font, c.width, c.height, measure).size;
        EXPECT_EQ(fitted >= c.least, c.want) << "fitted at " << fitted;
        EXPECT_EQ(ui::FitsCellTextAtLeast(c.text, font, c.width, c.height, measure, ui::CellBreaks::Words, c.least), c.want);
    }
}

}  // namespace cell_text_fit_test

namespace cell_text_fit_writers_test {

// Every text the number writers make is a number by the shrink rule, as it is by the rule of the
// norm database's number cells: amounts of up to twelve digits, fractions, negatives, and 0.
TEST(CellTextFit, EveryWrittenNumberIsANumber) {
    const double values[] = {0, 0.5, -0.5, 12.5, 1430962.5, -1234.567, 123456789012.34, 1e-7, 3.0e15, 0.001};
    using Writer = std::string (*)(double);
    const Writer writers[] = {&base::ShortNumber, &base::SpacedNumber, &base::LeadingZeroNumber, &base::ZeroPointNumber};
    for (const double v : values) {
        for (const Writer write : writers) {
            const std::string text = write(v);
            EXPECT_TRUE(base::IsShownNumberText(text)) << text;
            EXPECT_TRUE(base::IsDecimalNumberText(text)) << text;
        }
        EXPECT_TRUE(base::IsShownNumberText(base::FormatMask(v, "#,##0.00"))) << base::FormatMask(v, "#,##0.00");
    }
}

}  // namespace cell_text_fit_writers_test
