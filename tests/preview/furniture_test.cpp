// The page furniture: title font, body font, footer with its date forms, and the header lines.
#include <gtest/gtest.h>

#include "preview/page_furniture.h"
#include "reports/norm_sections.h"
#include "preview_fixture.h"

namespace {

using qftest::TextLine;
}  // namespace

namespace qftest {
// It has to stand in the namespace of TextLine, because googletest finds PrintTo by
// argument-dependent lookup. A failed comparison then shows the three parts as
// [left|centre|right], so blanks at the ends stay visible.
void PrintTo(const TextLine& line, std::ostream* os) { *os << "[" << line.left << "|" << line.centre << "|" << line.right << "]"; }
}  // namespace qftest

namespace {

// A run of n blanks, for gaps too long to count by eye in a literal. n must not be negative, since
// the cast to size_t would turn it into a huge length.
std::string B(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

class FurnitureTest : public qftest::PreviewFixture {
protected:
    void SetUp() override {
        // Sheet number and sheet count differ, so a line that mixes up the two shows in the
        // expected text.
        state.report.CurrentSheet = 3;
        state.report.SheetCount = 12;
        // Each corner text is its own index in brackets, so an expected header line such as
        // "(2)(3)" tells directly which corners were joined, and in what order.
        window.corners = {"(0)", "(1)", "(2)", "(3)", "(4)", "(5)"};
    }
    // Sets both paper flags to opposite values, so that a case never inherits a tick from the one
    // before it. The body size is passed as text, as the setup holds it.
    void Paper(bool a3, const char* body) {
        window.setup.a4 = !a3;
        window.setup.a3 = a3;
        window.setup.bodySize = body;
    }
    const qftest::RecordedMessage* Message() const { return ui.LastMessage(); }
};

TEST_F(FurnitureTest, TitleFontBySizeClassPaperAndTicks) {
    struct Case {
        std::int16_t code;
        bool a3;
        double size;
    };
    // Code 1 changes with the paper, 16 on A4 and 22 on A3, while 25 stays at 18 and 59 at 11 on
    // both. Codes 48 and 44 share A3 but differ, 22 against 18.
    const Case cases[] = {{1, false, 16}, {1, true, 22}, {25, false, 18}, {25, true, 18}, {48, true, 22},
                          {44, true, 18}, {59, false, 11}, {59, true, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << (c.a3 ? " A3" : " A4"));
        Paper(c.a3, "9");
        window.setup.titleItalic = true;
        window.setup.titleBold = false;
        state.report.CurrentReportTable = c.code;
        // The running size starts at 11, which is also the result for code 59; the other cases
        // have to end on a different size.
        doc().SetFontSize(11);
        preview->btztsz();
        EXPECT_EQ(doc().RunningFont(), (ui::Font{"黑体", c.size, false, true}));
        EXPECT_EQ(doc().TextAlign(), ui::ParagraphAlign::Center);
    }
    // The messages are checked once after the loop, so a failure reported in any of the cases is
    // caught here.
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(FurnitureTest, BodyFontOverEveryCell) {
    window.setup.bodySize = "7";
    window.setup.bodyFont = "新宋体";
    doc().StartDoc();
    // Bold and italic are switched on before the table opens, and the cells are made bold below.
    // The cells must still end up plain, which shows that the body font replaces the old
    // attributes and takes nothing from the running font.
    doc().SetFontBold(true);
    doc().SetFontItalic(true);
    ui::PageTable& t = doc().StartTable();
    t.SetRows(3);
    t.SetCols(4);
    t.SetBold(1, 1, 3, 4, true);
    preview->bttisz();
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(t.CellFont(r, c), (ui::Font{"新宋体", 7})) << r << "," << c;
    EXPECT_TRUE(doc().RunningFont().bold);  // the running font is not touched
    // Without a table open the routine fails with its message.
    doc().EndTable();
    // The expected text is announced before the call that raises it. The checks below then look at
    // the recorded message itself, with its title and icon.
    ui.ExpectExactMessage("在进行表体字体设置出错，请您检查后再试");
    preview->bttisz();
    // An ASSERT, because the lines below dereference the pointer and the test must stop here if no
    // message was recorded.
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(Message()->text, "在进行表体字体设置出错，请您检查后再试");
    EXPECT_EQ(Message()->title, "出错提示");
    EXPECT_EQ(Message()->icon, ui::MsgIcon::Information);
}

TEST_F(FurnitureTest, FooterSizesAndTheUntickedFooter) {
    struct Case {
        bool a3;
        const char* body;
        std::int16_t code;
        double size;
    };
    // For code 3 the size is half a point above the body size, up to a limit of 8 on A4 and 10 on
    // A3: body 7 gives 7.5, body 8 on A4 would give 8.5 and stays at 8. Codes 21 and 22 on A4 take
    // 10 whatever the body size, but 21 on A3 follows the general rule, 7 giving 7.5.
    const Case cases[] = {{false, "6", 3, 6.5}, {false, "7", 3, 7.5},  {false, "8", 3, 8},   {false, "12", 3, 8},
                          {true, "8", 3, 8.5},  {true, "10", 3, 10},   {true, "12", 3, 10},  {false, "7", 21, 10},
                          {false, "12", 22, 10}, {true, "7", 21, 7.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.body << " code " << c.code << (c.a3 ? " A3" : " A4"));
        Paper(c.a3, c.body);
        // Set again in each round, so the check for plain type below proves that the footer
        // switches bold off itself.
        doc().SetFontBold(true);
        const auto lines = Footer(c.code);
        // Exact comparison of doubles works here because the sizes are whole, half or quarter
        // points, which binary floating point holds exactly.
        EXPECT_EQ(doc().RunningFont().size, c.size);
        EXPECT_FALSE(doc().RunningFont().bold);
        EXPECT_EQ(doc().TextAlign(), ui::ParagraphAlign::Right);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], TextLine{});  // the spacer
        // The spacer is a line break in 2.25 points.
        EXPECT_EQ(doc().Blocks()[1].run->font.size, 2.25);
        EXPECT_EQ(doc().Blocks()[1].run->text, "\r\n");
    }
    window.setup.footer = false;
    // Centre differs from the Right that a printed footer leaves behind, so finding it unchanged
    // shows that an unticked footer does not touch the alignment.
    doc().SetTextAlign(ui::ParagraphAlign::Center);
    EXPECT_TRUE(Footer(3).empty());
    EXPECT_EQ(doc().TextAlign(), ui::ParagraphAlign::Center);
}

TEST_F(FurnitureTest, FooterPageTextAndDateLabel) {
    struct Case {
        const char* name;
        std::int16_t code;
        const char* variant;
        bool pageNumbers, english;
        int pages;
        const char* dateLine;
        std::string right;
    };
    // The right part is date, page text and closing blanks in that order. The tick does not decide
    // alone: 03 prints no page text although ticked, and 附15 variant 2 prints it unticked, with an
    // English label although the english flag is off. 附01 in English changes the label but keeps
    // the Chinese page text. An unknown date line empties the whole right part, page text and
    // closing blanks included.
    const Case cases[] = {
        {"03 has no page text", 3, "", true, false, 0, "打印当前日期", "日期：2025-3-7" + B(4)},
        {"附08 over five pages", 28, "", true, false, 5, "不打印日期时间", "  第3页 共12页/多页  "},
        {"附08 over two pages", 28, "", true, false, 2, "不打印日期时间", "  第3页 共12页/双页  "},
        {"附08 unticked", 28, "", false, false, 5, "不打印日期时间", "  "},
        {"附15 variant 2 unticked", 42, "2   英文单价分析表", false, false, 1, "打印当前日期",
         "Date：2025-3-7    3 Page of 12  "},
        {"附01 English", 21, "0, 2003年版工程量清单", true, true, 0, "打印当前日期", "Date：2025-3-7    第3页 共12页  "},
        {"附07 variant 1 long form", 27, "1   单价分析表", true, false, 0, "不打印日期时间", "  第3页 共12页    "},
        {"unknown date line", 28, "", true, false, 1, "打印明天", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.variant = c.variant;
        window.setup.pageNumbers = c.pageNumbers;
        window.english = c.english;
        window.setup.dateLineOption = c.dateLine;
        // The page count must be set before the footer is built, as it selects the suffix in 附08:
        // two pages give 双页 and five give 多页.
        preview->Range.PageCount = static_cast<std::int16_t>(c.pages);
        const auto lines = Footer(c.code);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1], (TextLine{"编制：张三", "复核：李四", c.right}));
    }
}

TEST_F(FurnitureTest, EveryDateLineInShortAndLongForm) {
    struct Case {
        const char* dateLine;
        const char* compileDate;
        std::string shortRight, longRight;
    };
    // The right part closes with two blanks in the short form and four in the long one. The
    // current date without time adds two more of its own, hence 2 + 2 = 4 and 2 + 4 = 6. The long
    // form spells the current date with 年月日 but leaves the compile date as it was entered.
    const Case cases[] = {
        {"打印当前日期", "", "日期：2025-3-7" + B(4), "日期：2025年3月7日" + B(6)},
        {"打印编制日期", "2024-12-1 10:20:30", "日期：2024-12-1  ", "日期：2024-12-1    "},
        {"打印编制日期", " 2024-12-1 ", "日期：2024-12-1  ", "日期：2024-12-1    "},  // no blank inside: whole
        {"打印编制日期", "  ", "  ", "    "},                                        // empty: neither label nor date
        {"打印当前日期时间", "", "日期：2025-3-7  09:05:00  ", "日期：2025年3月7日  09:05:00    "},
        {"打印编制日期时间", "2024-12-1 10:20:30", "日期：2024-12-1 10:20:30  ", "日期：2024-12-1 10:20:30    "},
        {"不打印日期时间", "2024-12-1", "  ", "    "},
    };
    // Without page numbers the right part is reduced to the date and the closing blanks.
    window.setup.pageNumbers = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dateLine << " [" << c.compileDate << "]");
        window.setup.dateLineOption = c.dateLine;
        state.properties.CompileDate = c.compileDate;
        window.variant = "";
        EXPECT_EQ(Footer(3)[1].right, c.shortRight);
        // The long form depends on code and variant together, so the variant is changed between
        // the two footers of a round.
        window.variant = "3   云南单价分析表";
        EXPECT_EQ(Footer(48)[1].right, c.longRight);
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(FurnitureTest, HeaderSizes) {
    struct Case {
        bool a3;
        const char* body;
        std::int16_t code;
        double size;
    };
    // Codes 1 and 40 add half a point to the body size, but on A4 their limits differ: body 9
    // gives 8 for code 1 and 9 for code 40. Codes 21 and 22 on A4 use the body size as it is, 7
    // staying 7. On A3 the three codes tried agree, 8 giving 8.5, and the limit is 10.
    const Case cases[] = {{false, "7", 1, 7.5}, {false, "7", 40, 7.5}, {false, "7", 21, 7},  {false, "7", 22, 7},
                          {false, "9", 1, 8},   {false, "9", 40, 9},   {false, "9", 21, 9},  {true, "8", 1, 8.5},
                          {true, "8", 40, 8.5}, {true, "8", 21, 8.5},  {true, "12", 1, 10}, {true, "12", 40, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.body << " code " << c.code << (c.a3 ? " A3" : " A4"));
        Paper(c.a3, c.body);
        doc().SetFontBold(true);
        doc().SetFontItalic(true);
        Header(c.code);
        EXPECT_EQ(doc().RunningFont(), (ui::Font{"宋体", c.size}));
        EXPECT_EQ(doc().TextAlign(), ui::ParagraphAlign::Left);
    }
}

TEST_F(FurnitureTest, HeaderLinesByLayout) {
    struct Case {
        const char* name;
        std::int16_t code;
        const char* variant;
        bool pageNumbers, english;
        int pages;
        std::vector<TextLine> lines;
    };
    // The tick and the english flag count only in some layouts. 附01 variant 2 prints the page text
    // unticked, while variant 0 omits it although ticked; code 23 stays Chinese with english on.
    // The number of blanks before (5) belongs to the expected text too: three after a plain total,
    // two after the 双页 form. Layouts without header text still give one empty line, not an empty
    // list.
    const Case cases[] = {
        {"A, sheet 3 of 12", 1, "", true, false, 0,
         {{"(0)(1)", "", ""}, {"(2)(3)", "", "第3页  共12页   (5)"}}},
        {"A, English", 1, "", true, true, 0, {{"(0)(1)", "", ""}, {"(2)(3)", "", "3  Page of  12   (5)"}}},
        {"A, no page numbers", 1, "", false, true, 0, {{"(0)(1)", "", ""}, {"(2)(3)", "", "(5)"}}},
        {"C, English still Chinese", 23, "", true, true, 0,
         {{"(0)(1)", "", ""}, {"(2)(3)", "", "第3页  共12页   (5)"}}},
        {"I, 附28 English over four pages", 58, "", true, true, 4,
         {{"(0)(1)", "", "3/4  Page of  12   (5)"}}},
        {"I, 附28 Chinese over two pages", 58, "", true, false, 2,
         {{"(0)(1)", "", "第3页/双页  共12页  (5)"}}},
        {"L, 附01 variant 2 unticked", 21, "2, 英文版工程量清单", false, false, 0,
         {{"(2)(3)", "", "(4)  (5)" + B(6) + "第3页共12页    "}}},
        {"L, 附01 variant 0 ticked", 21, "0, 2003年版工程量清单", true, false, 0, {{"(2)(3)", "", "(4)  (5)"}}},
        {"D, 附06 variant 1 English", 26, "1   单价分析表", true, true, 0,
         {{"(2)(3)", "", "(4)  (5)" + B(64) + "3 Page of 12    "}}},
        {"N, 附13", 40, "", true, false, 0, {{"(2)(3)", "", "(4)  (5)"}}},
        {"E, 附07 variant 2", 27, "2   其他", true, false, 0, {{"", "", ""}}},
        {"the cover", 59, "", true, false, 0, {{"", "", ""}}},
        {"an unlisted code", 60, "", true, false, 0, {{"", "", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.variant = c.variant;
        window.setup.pageNumbers = c.pageNumbers;
        window.english = c.english;
        // The same 12 as SheetCount, so the totals in the table read 12 whichever of the two
        // counters a layout uses.
        state.report.Annex28SheetNo = 12;
        preview->Range.PageCount = static_cast<std::int16_t>(c.pages);
        doc().SetTextAlign(ui::ParagraphAlign::Right);
        EXPECT_EQ(Header(c.code), c.lines);
        EXPECT_EQ(doc().TextAlign(), ui::ParagraphAlign::Left);
        // The header ends with a line break.
        EXPECT_EQ(doc().Blocks().back().run->text, "\r\n");
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(FurnitureTest, HeaderLinesOfTheItemTables) {
    // 08: the item name of the picker, whatever (3) says; PageCount 0 leaves the right part empty.
    NewProject(3);
    state.report.CurrentSheet = 5;
    // Differs from the SheetCount of 12, so the 共9页 expected below shows that the total of these
    // tables comes from this counter.
    state.report.ItemSheetNo = 9;
    window.Combo2.AddItem("路基工程  /57");
    window.Combo2.SetText("路基工程  /57");
    preview->Range.PageCount = 2;
    EXPECT_EQ(Header(8), (std::vector<TextLine>{{"(0)(1)", "", ""}, {"(2)路基工程", "", "第5页/双页  共9页  (5)"}}));
    preview->Range.PageCount = 0;
    EXPECT_EQ(Header(8), (std::vector<TextLine>{{"(0)(1)", "", ""}, {"(2)路基工程", "", ""}}));
    // A picker text without the identifier part is taken whole, with its outer blanks removed.
    window.Combo2.SetText("  桥涵工程 ");
    preview->Range.PageCount = 1;
    EXPECT_EQ(Header(8), (std::vector<TextLine>{{"(0)(1)", "", ""}, {"(2)桥涵工程", "", "第5页  共9页   (5)"}}));

    // 附18 in variant 0 whose picker matches no project-sheet row: captions without values.
    window.variant = "0   默认单价分析表";
    window.Combo2.SetText("不存在的细目  /999");
    const std::string captions = B(14) + "单位：" + B(14) + "数量：" + B(14) + "单价：" + B(14) + "金额：元  ";
    EXPECT_EQ(Header(48), (std::vector<TextLine>{{"(0)(1)", "", "第5页  共9页  (5)"},
                                                 {"(2)" + B(14) + "工程名称：", "", captions}}));
    // ... and the item row found by its name and identifier, in variant 1.
    sheet.SetRows(std::max(sheet.Rows(), 3));
    // The last row is used, and the sheet has at least three rows by now, so the index is never
    // below 2.
    const int row = sheet.Rows() - 1;
    // The three level cells are trimmed and joined without separators: " 4 ", "03" and "-1" give
    // 403-1. The picker text below must agree with both RowName and RowId for this row to be
    // found.
    const std::pair<int, const char*> values[] = {{core::Level1No, " 4 "}, {core::Level2No, "03"},
                                                  {core::Level3No, "-1"},  {core::RowName, "光圆钢筋"},
                                                  {core::RowId, "321"},    {core::RowUnit, "kg"},
                                                  {core::Quantity, "1200"}, {core::UnitPrice, "5.82"},
                                                  {core::ConstructionCost, "6984"}};
    for (const auto& [col, text] : values) sheet.SetTextMatrix(row, col, text);
    window.variant = "1   细目单价分析表";
    window.Combo2.SetText("光圆钢筋  /321");
    const auto lines = Header(48);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].left, "(2)403-1" + B(14) + "细目名称：光圆钢筋");
    // The figures are consistent with each other, 1200 × 5.82 being 6984, and are printed as the
    // cells hold them.
    EXPECT_EQ(lines[1].right, B(14) + "单位：kg" + B(14) + "数量：1200" + B(14) + "单价：5.82" + B(14) +
                                  "金额：6984元  ");

    // 附22: the resource of the picker's code; 1200 fails after the first line and the line break.
    state.catalogue.ResourceName(5) = "32.5级水泥";
    state.catalogue.ResourceUnit(5) = "t";
    // The code is the number before the first blanks and indexes the catalogue, here 5. The name
    // starts with digits as well, so the code has to end at the blank.
    window.Combo9.AddItem("5  32.5级水泥");
    window.Combo9.SetText("5  32.5级水泥");
    EXPECT_EQ(Header(52), (std::vector<TextLine>{{"(0)(1)", "", ""}, {"(2)32.5级水泥", "", "(4)t    "}}));
    window.Combo9.SetText("1200  不存在");
    doc().SetTextAlign(ui::ParagraphAlign::Right);
    ui.ExpectExactMessage("在设置表头文本和字体时出错，请再试试。");
    // The first line was already written when the lookup failed, and it stays in the document. The
    // alignment check below likewise finds the Left set before the failure.
    EXPECT_EQ(Header(52), (std::vector<TextLine>{{"(0)(1)", "", ""}}));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "在设置表头文本和字体时出错，请再试试。");
    EXPECT_EQ(ui.Messages()[0].title, "信息提示");
    EXPECT_EQ(doc().Blocks().back().run->text, "\r\n");  // the break after the first line, no closing
    EXPECT_EQ(doc().TextAlign(), ui::ParagraphAlign::Left);
}

TEST_F(FurnitureTest, HeaderLinesOfAnnexes12To16) {
    ui::Grid& grid = window.ReportGrid1;
    grid.SetCols(10);
    grid.SetRows(9);
    // Column 7 marks the sheet of a row: the head row of an item carries the sheet number times
    // 1000, the rows that follow carry the plain number. Sheet 40 thus has its head in row 6
    // (40000) and more rows in 7 and 8. The head marks used here exceed 32767, so a 16-bit integer
    // could not hold them.
    const char* marks[] = {"", "", "38000", "38", "39000", "39", "40000", "40", "40"};
    for (int r = 0; r < 9; ++r) {
        grid.SetTextMatrix(r, 7, marks[r]);
        grid.SetTextMatrix(r, 0, "A" + std::to_string(r));
        grid.SetTextMatrix(r, 1, "项目" + std::to_string(r));
    }
    grid.SetTextMatrix(1, 2, "m3");
    grid.SetTextMatrix(1, 3, "88.50");
    // Deliberately unlike the price in column 3, so the expected texts show which of the two
    // columns a layout reads.
    grid.SetTextMatrix(1, 9, "91.20");
    window.variant = "2   单价构成分析表";
    // 附12 variant 2, sheet 40: its head row marked 40000.
    state.report.CurrentSheet = 40;
    EXPECT_EQ(Header(32), (std::vector<TextLine>{{"(2)(3)", "A6  项目6", ""}}));
    EXPECT_EQ(doc().RunningFont().size, 10);
    EXPECT_TRUE(doc().RunningFont().bold);
    // Sheet 39 begins with the item whose head row is marked 39000.
    state.report.CurrentSheet = 39;
    EXPECT_EQ(Header(32)[0].centre, "A4  项目4");
    // A sheet that only continues an item finds its head row above.
    grid.SetTextMatrix(6, 7, "40");
    state.report.CurrentSheet = 40;
    // With row 6 now marked 40, no row carries 40000. Going up from row 6 passes row 5 (39) and
    // reaches the head in row 4 (39000), so the item is A4.
    EXPECT_EQ(Header(32)[0].centre, "A4  项目4");
    // A mark that is not a number as a whole fails.
    grid.SetTextMatrix(3, 7, "38页");
    ui.ExpectExactMessage("在设置表头文本和字体时出错，请再试试。");
    Header(32);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "在设置表头文本和字体时出错，请再试试。");
    // Clears the expected failure, so the empty list at the end of the test speaks for the
    // remaining headers alone.
    ui.ClearMessages();

    // No mark in column 7 names sheet 3. The layouts below take their values from row 1
    // nevertheless, so they do not depend on the marks.
    state.report.CurrentSheet = 3;
    window.variant = "2   英文单价分析表";
    EXPECT_EQ(Header(42), (std::vector<TextLine>{{"No.：A1", "", ""}, {"Item：项目1", "", ""},
                                                 {"Unit Price：88.50Yuan/m3", "", ""}}));
    window.variant = "1   单价分析表";
    EXPECT_EQ(Header(42), (std::vector<TextLine>{{"单价：88.50元/m3", "", "(4)  (5)"}}));
    window.variant = "3   单价分析表";
    // Variant 3 puts the item number A1 where variant 1 below keeps corner (3), and adds a
    // quantity label followed by the unit with no figure between them.
    EXPECT_EQ(Header(43), (std::vector<TextLine>{{"", "", ""},
                                                 {"(2)  A1", "", "(4)  88.50    数量：  m3    "}}));
    // The blank in front of the variant number must not hinder its recognition.
    window.variant = " 1   江西单价分析表格式4 ";
    EXPECT_EQ(Header(43), (std::vector<TextLine>{{"", "", ""}, {"(2)  (3)", "", "(4)  88.50    "}}));
    window.variant = "1   单价分析表";
    // This layout takes its price from column 9, 91.20, and not the 88.50 of column 3.
    EXPECT_EQ(Header(27), (std::vector<TextLine>{{"", "", ""},
                                                 {"工程量清单" + B(6) + "项目编号：A1" + B(4) + "项目名称：项目1" +
                                                      B(28) + "单位：m3" + B(27) + "单价：91.20元",
                                                  "", ""}}));
    EXPECT_TRUE(ui.Messages().empty());
}

// Both helpers work on plain strings, so no fixture is needed.
TEST(FurnitureRules, PickerItemNameAndCompileDate) {
    EXPECT_EQ(reports::PickerEntryName("路基工程  /57"), "路基工程");
    EXPECT_EQ(reports::PickerEntryName(" 路基 工程 "), "路基 工程");
    // The name ends at the first slash that follows two blanks. The slash after a single blank
    // belongs to the name, and a second identifier is dropped along with the first.
    EXPECT_EQ(reports::PickerEntryName("a / b  /c  /d"), "a / b");
    // Outer blanks go first; otherwise the leading blank would already end the date and leave it
    // empty.
    EXPECT_EQ(preview::CompileDateUpToBlank(" 2025-3-7  8:00 "), "2025-3-7");
    EXPECT_EQ(preview::CompileDateUpToBlank(""), "");
}

}  // namespace
