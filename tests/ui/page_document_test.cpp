// The page document: its settings, its tables and the layout into pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/failure.h"
#include "support/rtf_reading.h"
#include "ui/controls.h"
#include "ui/document_height.h"
#include "ui/form.h"
#include "ui/page_document.h"
#include "ui/rtf_writer.h"

namespace {

using ui::LaidOutPage;
using ui::PageDocument;
using ui::PageTable;
using ui::ParagraphAlign;

std::vector<LaidOutPage> Pages(const PageDocument& doc) { return ui::LayOutPages(doc, ui::EstimatedTextWidth()); }

const ui::PlacedText* FindText(const LaidOutPage& page, const std::string& text) {
    for (const ui::PlacedText& t : page.texts)
        if (t.text == text) return &t;
    return nullptr;
}

// A table of rows × cols cells "r,c" with a head row, every row 300 twips high.
PageTable& Grid(PageDocument& doc, int rows, int cols) {
    PageTable& t = doc.StartTable();
    t.SetRows(rows);
    t.SetCols(cols);
    t.SetHeadRows(1);
    t.SetColWidth(1, cols, 1500);
    t.SetRowHeight(1, rows, 300);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) t.SetText(r, c, std::to_string(r) + "," + std::to_string(c));
    return t;
}

TEST(PageDocumentTest, PagesOfPaperOrientationAndTables) {
    struct Case {
        const char* name;
        ui::PaperSize paper;
        ui::PageOrientation orientation;
        int rows;
        int expectedPages;
        ui::Twips width, height;
    };
    // Room for rows: the page height less the margins 600 and 200, less the title line of 18
    // points (360 twips), in rows of 300 twips.
    const Case cases[] = {
        {"A4 portrait, fits", ui::PaperSize::A4, ui::PageOrientation::Portrait, 40, 1, 11906, 16838},
        {"A4 portrait, runs over", ui::PaperSize::A4, ui::PageOrientation::Portrait, 60, 2, 11906, 16838},
        {"A4 landscape", ui::PaperSize::A4, ui::PageOrientation::Landscape, 80, 3, 16838, 11906},
        {"A3 portrait", ui::PaperSize::A3, ui::PageOrientation::Portrait, 60, 1, 16838, 23811},
        {"A3 landscape", ui::PaperSize::A3, ui::PageOrientation::Landscape, 60, 2, 23811, 16838},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageDocument doc;
        doc.SetPaper(c.paper);
        doc.SetOrientation(c.orientation);
        doc.SetMarginTop(600);
        doc.SetMarginBottom(200);
        doc.StartDoc();
        doc.SetFontSize(18);
        doc.Paragraph("标题\r\n");
        doc.SetFontSize(9);
        PageTable& t = Grid(doc, c.rows, 4);
        t.SetSpan(1, 1, 1, 2);  // the head's first cell over two columns
        t.SetText(3, 1, 4, 1, "并");
        t.SetSpan(3, 1, 2, 1);
        doc.EndTable();
        doc.EndDoc();
        const auto pages = Pages(doc);
        ASSERT_EQ(static_cast<int>(pages.size()), c.expectedPages);
        EXPECT_EQ(doc.PageCount(), c.expectedPages);
        EXPECT_EQ(pages[0].width, c.width);
        EXPECT_EQ(pages[0].height, c.height);
        // Every body row stands exactly once; later pages start under the head row again.
        int bodyRows = 0;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const ui::PlacedText* head = FindText(pages[p], "1,1");
            ASSERT_NE(head, nullptr) << "head row on page " << p + 1;
            EXPECT_EQ(head->box.width, 3000 - 2 * ui::kCellPadding);
            EXPECT_EQ(head->box.left, 1440 + ui::kCellPadding);
            EXPECT_EQ(FindText(pages[p], "1,2"), nullptr);
            for (int r = 2; r <= c.rows; ++r) bodyRows += FindText(pages[p], std::to_string(r) + ",4") != nullptr;
            const ui::Twips bottom = c.height - 200;
            for (const ui::PlacedText& t : pages[p].texts) EXPECT_LE(t.box.top + t.box.height, bottom) << t.text;
        }
        EXPECT_EQ(bodyRows, c.rows - 1);
        EXPECT_EQ(FindText(pages[0], "标题")->box.top, 600);
        // Rows 3 and 4 share one cell of two rows' height.
        const ui::PlacedText* joined = FindText(pages[0], "并");
        ASSERT_NE(joined, nullptr);
        EXPECT_EQ(joined->box.height, 600);
        EXPECT_EQ(FindText(pages[0], "3,2")->box.top, joined->box.top);
        if (pages.size() > 1) {
            EXPECT_EQ(FindText(pages[1], "1,1")->box.top, 600);
        }
    }
}

TEST(PageDocumentTest, ThreeAlignmentsShareOneLineAndBreaksEndIt) {
    PageDocument doc;
    doc.SetMarginLeft(1000);
    doc.SetMarginRight(740);
    doc.SetMarginTop(1200);
    doc.StartDoc();
    doc.SetFontSize(8);
    doc.SetTextAlign(ParagraphAlign::Left);
    doc.Paragraph("编制：张三");
    doc.SetTextAlign(ParagraphAlign::Center);
    doc.Paragraph("复核：李四");
    doc.SetTextAlign(ParagraphAlign::Right);
    doc.Paragraph("日期：2025-3-7");
    doc.Paragraph("  ");
    doc.SetTextAlign(ParagraphAlign::Left);
    doc.Paragraph("\r\n第二行\r\n\r\n第四行");
    doc.EndDoc();
    const auto pages = Pages(doc);
    ASSERT_EQ(pages.size(), 1u);
    const auto* left = FindText(pages[0], "编制：张三");
    const auto* centre = FindText(pages[0], "复核：李四");
    const auto* right = FindText(pages[0], "日期：2025-3-7");
    const auto* blanks = FindText(pages[0], "  ");
    ASSERT_TRUE(left && centre && right && blanks);
    EXPECT_EQ(left->box.top, 1200);
    EXPECT_EQ(centre->box.top, 1200);
    EXPECT_EQ(right->box.top, 1200);
    EXPECT_EQ(left->box.left, 1000);
    // Five characters of 160 twips in the middle of 11906 - 1000 - 740.
    EXPECT_EQ(centre->box.width, 800);
    EXPECT_EQ(centre->box.left, 1000 + (11906 - 1000 - 740 - 800) / 2);
    // The right runs end against the right margin, in the order appended.
    EXPECT_EQ(blanks->box.left + blanks->box.width, 11906 - 740);
    EXPECT_EQ(right->box.left + right->box.width, blanks->box.left);
    // A line of 8 points is 160 twips; the empty third line keeps its height.
    EXPECT_EQ(FindText(pages[0], "第二行")->box.top, 1360);
    EXPECT_EQ(FindText(pages[0], "第四行")->box.top, 1680);
}

TEST(PageDocumentTest, ALineWiderThanTheRoomGoesOnOverTheNextLines) {
    PageDocument doc;
    doc.SetMarginLeft(1000);
    doc.SetMarginRight(906);  // room for 50 characters of 10 points (200 twips), lines of 200
    doc.SetMarginTop(1000);
    doc.StartDoc();
    doc.SetFontSize(10);
    std::string text;
    for (int i = 0; i < 120; ++i) text += "字";
    doc.Paragraph(text + "\r\n");
    doc.Paragraph("下");
    doc.EndDoc();
    const auto pages = Pages(doc);
    std::vector<std::pair<ui::Twips, int>> lines;  // top and characters
    for (const ui::PlacedText& t : pages[0].texts) lines.push_back({t.box.top, static_cast<int>(t.text.size() / 3)});
    EXPECT_EQ(lines, (std::vector<std::pair<ui::Twips, int>>{{1000, 50}, {1200, 50}, {1400, 20}, {1600, 1}}));
}

TEST(PageDocumentTest, RunningFontAndAlignmentStayIntoTheNextDocument) {
    PageDocument doc;
    doc.StartDoc();
    doc.SetFontName("黑体");
    doc.SetFontSize(2.25);
    doc.SetFontBold(true);
    doc.SetFontItalic(true);
    doc.SetTextAlign(ParagraphAlign::Right);
    doc.Paragraph("\r\n");
    doc.EndDoc();
    doc.Discard();
    doc.StartDoc();
    doc.Paragraph("续");
    PageTable& t = doc.StartTable();
    t.SetRows(1);
    t.SetCols(1);
    t.SetText(1, 1, "格");
    doc.EndTable();
    doc.EndDoc();
    ASSERT_EQ(doc.Blocks().size(), 2u);  // the discarded document is gone
    const ui::TextRun& run = *doc.Blocks()[0].run;
    EXPECT_EQ(run.font, (ui::Font{"黑体", 2.25, true, true}));
    EXPECT_EQ(run.align, ParagraphAlign::Right);
    EXPECT_EQ(doc.Blocks()[1].table->CellFont(1, 1), (ui::Font{"黑体", 2.25, true, true}));
    // The spacer line of 2.25 points is 45 twips high.
    EXPECT_EQ(ui::LineHeight(ui::Font{"宋体", 2.25}), 45);
}

TEST(PageDocumentTest, CellSettingsSpansAndBlocks) {
    PageDocument doc;
    doc.StartDoc();
    doc.SetFontName("宋体");
    doc.SetFontSize(9);
    PageTable& t = doc.StartTable();
    t.SetRows(3);
    t.SetCols(4);
    EXPECT_EQ(t.Rows(), 3);
    EXPECT_EQ(t.Cols(), 4);
    t.SetColWidth(1, 4, 1000);
    t.SetColWidth(2, 2, 2000);
    t.SetText(1, 1, "工程\r\n名称");
    t.SetSpan(1, 1, 2, 1);
    t.SetText(1, 2, "金额");
    t.SetSpan(1, 2, 1, 3);
    t.SetFontSize(1, 1, 3, 4, 7);
    t.SetBold(1, 1, 1, 4, true);
    t.SetBackColor(1, 1, 1, 4, ui::Rgb(230, 230, 230));
    t.SetAlign(1, 1, 2, 4, ui::AlignCenterCenter);
    t.SetUnderline(3, 4, 3, 4, true);
    t.SetText(3, 4, "12.50");
    EXPECT_EQ(t.SpanOwner(2, 1), (std::pair{1, 1}));
    EXPECT_EQ(t.SpanOwner(1, 4), (std::pair{1, 2}));
    EXPECT_EQ(t.SpanOwner(3, 4), (std::pair{3, 4}));
    EXPECT_EQ(t.CellFont(1, 3), (ui::Font{"宋体", 7, true}));
    EXPECT_EQ(t.CellFont(3, 4), (ui::Font{"宋体", 7, false, false, true}));
    EXPECT_EQ(t.CellAlign(3, 4), ui::AlignLeftCenter);
    EXPECT_THROW(t.SetBold(1, 1, 4, 4, true), base::Failure);
    EXPECT_THROW(t.SetSpan(3, 3, 1, 3), base::Failure);
    doc.EndTable();
    doc.EndDoc();

    const auto pages = Pages(doc);
    const auto* name = FindText(pages[0], "工程\r\n名称");
    const auto* amount = FindText(pages[0], "金额");
    ASSERT_TRUE(name && amount);
    EXPECT_TRUE(name->clip);
    // Two rows as high as a line of the table's 9 points (180) and the space of 30.
    EXPECT_EQ(name->box.height, 2 * 210);
    EXPECT_EQ(amount->box.left, 1440 + 1000 + ui::kCellPadding);
    EXPECT_EQ(amount->box.width, 2000 + 1000 + 1000 - 2 * ui::kCellPadding);
    EXPECT_EQ(pages[0].fills.size(), 2u);  // the two span owners of row 1
}

// The lines a border style draws around a table of 3 rows and 2 columns, with no line above row 3.
TEST(PageDocumentTest, BorderStyles) {
    struct Case {
        ui::TableBorder border;
        int horizontal, vertical;
    };
    // 3 rows × 2 columns: inner row lines 2 per column (row 3 has none: 1), inner column line per row.
    const Case cases[] = {
        {ui::TableBorder::None, 0, 0},         {ui::TableBorder::Bottom, 1, 0},
        {ui::TableBorder::Top, 1, 0},          {ui::TableBorder::TopBottom, 2, 0},
        {ui::TableBorder::Box, 2, 2},          {ui::TableBorder::Columns, 0, 3},
        {ui::TableBorder::ColumnsTopBottom, 2, 3}, {ui::TableBorder::All, 4, 5},
        {ui::TableBorder::BoxRows, 4, 2},      {ui::TableBorder::BoxColumns, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.border));
        PageDocument doc;
        doc.SetBorderStyle(c.border);
        doc.StartDoc();
        PageTable& t = doc.StartTable();
        t.SetRows(3);
        t.SetCols(2);
        t.SetNoLineAbove(3, 3);
        doc.EndTable();
        doc.EndDoc();
        const auto pages = Pages(doc);
        int h = 0, v = 0;
        for (const ui::PlacedLine& line : pages[0].lines) (line.y1 == line.y2 ? h : v)++;
        EXPECT_EQ(h, c.horizontal);
        EXPECT_EQ(v, c.vertical);
    }
    // Edges of a cell block stand on the cells' own sides.
    PageDocument doc;
    doc.StartDoc();
    PageTable& t = doc.StartTable();
    t.SetRows(2);
    t.SetCols(2);
    t.SetEdges(1, 1, 1, 2, ui::CellEdges{false, false, false, true});
    doc.EndTable();
    doc.EndDoc();
    EXPECT_EQ(Pages(doc)[0].lines.size(), 2u);
    EXPECT_FALSE(doc.TableBorderOf(*doc.Blocks()[0].table).has_value());
}

TEST(PageDocumentTest, FooterOnEveryPageWithItsNumber) {
    struct Case {
        const char* name;
        const char* footer;
        double size;
        ui::Twips distance;
        // Each page's left, centre and right texts with the left edge of each (-1: none).
        const char* page1[3];
        const char* page2[3];
        ui::Twips lefts[3];
        ui::Twips top;
    };
    // Room between the margins 1000 and 906: 10000 twips; an ASCII character is half the size wide.
    // Without a distance the line of 8 points (160) stands in the middle of the bottom margin of
    // 1417: 16838 − 1417 + (1417 − 160) / 2 = 16049; with 567 its foot is 567 above the edge.
    const Case cases[] = {
        {"centre part only", "|-%d-", 8, 0, {"", "-1-", ""}, {"", "-2-", ""}, {-1, 1000 + (10000 - 240) / 2, -1}, 16049},
        {"right part with blanks", "||.%d.        ", 9, 567, {"", "", ".1.        "}, {"", "", ".2.        "},
         {-1, -1, 1000 + 10000 - 11 * 90}, 16838 - 567 - 180},
        {"left and centre, a further bar on the right", "第%d页|共|a|b", 8, 0, {"第1页", "共", "a|b"}, {"第2页", "共", "a|b"},
         {1000, 1000 + (10000 - 160) / 2, 1000 + 10000 - 240}, 16049},
        {"no bar: all on the left", "%d%d", 8, 0, {"11", "", ""}, {"22", "", ""}, {1000, -1, -1}, 16049},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageDocument doc;
        doc.SetMarginLeft(1000);
        doc.SetMarginRight(906);
        doc.SetMarginTop(600);
        doc.SetMarginBottom(1417);
        doc.SetMarginFooter(c.distance);
        doc.SetFooterText(c.footer);
        doc.SetFooterFont(ui::Font{"宋体", c.size});
        doc.StartDoc();
        Grid(doc, 80, 2);  // 49 rows on the first page of 16838 − 600 − 1417 twips
        doc.EndTable();
        doc.EndDoc();
        const auto pages = Pages(doc);
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(doc.PageCount(), 2);
        for (int p = 0; p < 2; ++p) {
            const char* const* texts = p == 0 ? c.page1 : c.page2;
            for (int k = 0; k < 3; ++k) {
                if (texts[k][0] == '\0') continue;
                const ui::PlacedText* t = FindText(pages[p], texts[k]);
                ASSERT_NE(t, nullptr) << texts[k];
                EXPECT_EQ(t->box.left, c.lefts[k]) << texts[k];
                EXPECT_EQ(t->box.top, c.top) << texts[k];
                EXPECT_EQ(t->font.size, c.size);
                EXPECT_FALSE(t->clip);
            }
        }
        // The body's own texts and one line more on each page.
        const std::size_t parts = (c.page1[0][0] != '\0') + (c.page1[1][0] != '\0') + (c.page1[2][0] != '\0');
        EXPECT_EQ(pages[0].texts.size(), 49 * 2 + parts);
    }

    // No footer text: no footer; the settings stay into the next document.
    PageDocument doc;
    doc.StartDoc();
    doc.Paragraph("正文");
    doc.EndDoc();
    EXPECT_EQ(Pages(doc)[0].texts.size(), 1u);
    doc.SetFooterText("|-%d-");
    doc.SetFooterFont(ui::Font{"宋体", 8});
    doc.StartDoc();
    doc.Paragraph("正文");
    doc.EndDoc();
    EXPECT_NE(FindText(Pages(doc)[0], "-1-"), nullptr);
    EXPECT_EQ(doc.FooterText(), "|-%d-");
    EXPECT_EQ(doc.FooterFont().size, 8);
}

TEST(PageDocumentTest, ViewSettingsAndThePageView) {
    ui::Form form("frmdyyl");
    ui::PageView vp(form, "vp");
    PageDocument& doc = vp.Document();
    EXPECT_EQ(doc.Mode(), ui::ZoomMode::WholePage);
    EXPECT_EQ(doc.ZoomStep(), 10);
    EXPECT_EQ(doc.PageCount(), 0);
    doc.SetZoom(100);
    EXPECT_EQ(doc.Mode(), ui::ZoomMode::Percentage);
    int clicks = 0;
    vp.DblClick = [&] { ++clicks; };
    vp.UserDblClicked();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doc.Zoom(), 110);
    doc.SetMode(ui::ZoomMode::TwoPages);
    EXPECT_EQ(doc.Zoom(), 110);
    EXPECT_THROW(doc.SetZoom(0), base::Failure);
    EXPECT_THROW(doc.Paragraph("x"), base::Failure);  // no document open
    doc.StartDoc();
    doc.EndDoc();
    EXPECT_EQ(doc.PageCount(), 1);
    doc.SetDevice("");
    doc.SetExportFile("/tmp/a.rtf");
    doc.SetExportFormat(ui::ExportFormat::Rtf);
    EXPECT_EQ(doc.Export(), ui::ExportFormat::Rtf);
}

}  // namespace

namespace {

// A row set to height 0 is hidden: it takes no space and shows nothing, on the page and in the RTF
// export; a row never set keeps the automatic height its texts need; one set to a height keeps it.
TEST(PageDocumentTest, HiddenAutomaticAndFixedRows) {
    PageDocument doc;
    doc.StartDoc();
    doc.SetFontSize(9);
    PageTable& t = doc.StartTable();
    t.SetRows(4);
    t.SetCols(2);
    t.SetColWidth(1, 2, 1500);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 2; ++c) t.SetText(r, c, "R" + std::to_string(r) + "," + std::to_string(c));
    EXPECT_EQ(t.RowHeight(1), ui::kAutoRowHeight);
    t.SetRowHeight(2, 2, 0);
    t.SetRowHeight(3, 3, 400);
    t.SetRowHeight(4, 4, -5);  // below 0: automatic again
    EXPECT_EQ(t.RowHeight(2), 0);
    EXPECT_EQ(t.RowHeight(4), ui::kAutoRowHeight);
    doc.EndTable();
    doc.EndDoc();

    EXPECT_EQ(ui::LaidOutRowHeights(t), (std::vector<ui::Twips>{0, 210, 0, 400, 210}));
    const auto pages = Pages(doc);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(FindText(pages[0], "R2,1"), nullptr);
    EXPECT_EQ(FindText(pages[0], "R2,2"), nullptr);
    const auto* one = FindText(pages[0], "R1,1");
    const auto* three = FindText(pages[0], "R3,1");
    ASSERT_TRUE(one && three);
    // Row 3 stands right under row 1.
    EXPECT_EQ(three->box.top, one->box.top + 210);
    EXPECT_EQ(three->box.height, 400);
    const std::string rtf = ui::RtfText(doc);
    EXPECT_EQ(rtf.find("R2,1"), std::string::npos);
    EXPECT_NE(rtf.find("R3,1"), std::string::npos);
}

// A line is as high as its font's face spaces its lines: one em in the Chinese faces, which have no
// leading (and in a face a Chinese system draws with them), ascent, descent and leading in the Latin
// ones; whatever face an output draws with, the paragraphs, the cells and the RTF keep that height.
TEST(PageDocumentTest, LinesAreOneEmInTheChineseFacesAndTheirOwnSpacingInTheLatin) {
    struct Case {
        const char* face;
        double size;
        ui::Twips height;
    };
    const Case cases[] = {
        {"宋体", 9, 180},         {"黑体", 18, 360},        {"新宋体", 2.25, 45},   {"楷体_GB2312", 10.5, 210},
        {"仿宋", 12, 240},        {"方正小标宋", 16, 320},  {"", 10, 200},
        // 2355 / 2048 em: 229.98, 206.98 and 275.98 twips; Courier New 2320 / 2048 em: 226.56.
        {"Arial", 10, 230},       {" arial ", 9, 207},      {"Times New Roman", 12, 276}, {"Courier New", 10, 227},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        EXPECT_EQ(ui::LineHeight(ui::Font{c.face, c.size}), c.height);
        EXPECT_EQ(ui::LineHeight(ui::Font{c.face, c.size, true, true}), c.height);  // bold and italic alike
    }

    // A title of 18 points with an empty line, a line of 9 points and a cell of two lines of 9.
    PageDocument doc;
    doc.SetMarginTop(1247);
    doc.StartDoc();
    doc.SetFontSize(18);
    doc.Paragraph("标题\r\n\r\n");
    doc.SetFontSize(9);
    doc.Paragraph("合同段编号：\r\n");
    PageTable& t = doc.StartTable();
    t.SetRows(1);
    t.SetCols(1);
    t.SetColWidth(1, 1, 3000);
    t.SetText(1, 1, "细目\r\n名称");
    doc.EndTable();
    doc.EndDoc();
    const auto pages = Pages(doc);
    ASSERT_EQ(pages.size(), 1u);
    const ui::PlacedText* title = FindText(pages[0], "标题");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->box.top, 1247);
    EXPECT_EQ(title->box.height, 360);
    EXPECT_EQ(FindText(pages[0], "合同段编号：")->box.top, 1247 + 2 * 360);
    // The cell's two lines and the space of 30 under the paragraphs.
    const ui::PlacedText* cell = FindText(pages[0], "细目\r\n名称");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->box.top, 1247 + 2 * 360 + 180);
    EXPECT_EQ(cell->box.height, 2 * 180 + 30);
    // The RTF sets every line to exactly that height: the title's two, the contract line, the cell.
    const qftest::RtfRead rtf = qftest::ReadRtf(ui::RtfText(doc));
    ASSERT_TRUE(rtf.wellFormed);
    EXPECT_EQ(rtf.Params("sl"), (std::vector<long>{-360, -360, -180, -180}));
    EXPECT_EQ(rtf.Params("slmult"), (std::vector<long>{0, 0, 0, 0}));

    // Where a trailing line break keeps its empty line: the title's text ends in a line break, so
    // two empty lines of its size follow it, the one its second break ends and the one its last
    // break opens (kept under a text in another font); the contract line's last break opens an
    // empty line of its size, kept before the table.
    doc.SetTrailingBreakKeepsLine(true);
    const auto kept = Pages(doc);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(FindText(kept[0], "标题")->box.top, 1247);
    EXPECT_EQ(FindText(kept[0], "合同段编号：")->box.top, 1247 + 3 * 360);
    EXPECT_EQ(FindText(kept[0], "细目\r\n名称")->box.top, 1247 + 3 * 360 + 2 * 180);
    const qftest::RtfRead keptRtf = qftest::ReadRtf(ui::RtfText(doc));
    ASSERT_TRUE(keptRtf.wellFormed);
    EXPECT_EQ(keptRtf.Params("sl"), (std::vector<long>{-360, -360, -360, -180, -180, -180}));
}

// With trailing line breaks keeping their empty line, lines appended one by one in one font stay
// together, and no empty line is left at the document's end.
TEST(PageDocumentTest, ATrailingBreakKeepsItsLineBeforeATableOrAnotherFontOnly) {
    PageDocument doc;
    doc.SetMarginTop(1000);
    doc.SetTrailingBreakKeepsLine(true);
    doc.StartDoc();
    doc.SetFontSize(9);
    doc.Paragraph("编号：1\r\n");
    doc.Paragraph("名称：土方\r\n");
    doc.Paragraph("单价：5元/m3");
    doc.Paragraph("\r\n");
    PageTable& t = doc.StartTable();
    t.SetRows(1);
    t.SetCols(1);
    t.SetColWidth(1, 1, 3000);
    t.SetText(1, 1, "格");
    doc.EndTable();
    doc.SetFontSize(8);
    doc.Paragraph("编制：张三\r\n");
    doc.EndDoc();
    const auto pages = Pages(doc);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(FindText(pages[0], "编号：1")->box.top, 1000);
    EXPECT_EQ(FindText(pages[0], "名称：土方")->box.top, 1000 + 180);
    EXPECT_EQ(FindText(pages[0], "单价：5元/m3")->box.top, 1000 + 2 * 180);
    // The closing break of the last line opens an empty line, kept before the table.
    EXPECT_EQ(FindText(pages[0], "格")->box.top, 1000 + 4 * 180);
}

// How high a document stands without a page break, and the part its kept empty lines take: a
// 16-point title and a 10-point header line each ending in a line break, a table of two rows of
// 300 twips and a 2.25-point line break under it, ended by an 8-point footer line (宋体: one line
// a point is 20 twips). Far taller than the page, it is still measured whole.
TEST(PageDocumentTest, ADocumentsHeightWithAndWithoutItsKeptEmptyLines) {
    struct Case {
        bool keep;
        int tableRows;
        ui::Twips total;
        ui::Twips keptLines;
    };
    const Case cases[] = {
        // 320 title + 200 header + 600 table + 45 spacer + 160 footer.
        {false, 2, 1325, 0},
        // The title's empty line (320), the header's (200) and the spacer's (45) kept.
        {true, 2, 1325 + 565, 565},
        {true, 200, 1325 + 565 + 198 * 300, 565},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.keep) + " " + std::to_string(c.tableRows));
        PageDocument doc;
        doc.SetMarginTop(900);
        doc.SetTrailingBreakKeepsLine(c.keep);
        doc.StartDoc();
        doc.SetFontSize(16);
        doc.Paragraph("标题\r\n");
        doc.SetFontSize(10);
        doc.Paragraph("编制范围：全线\r\n");
        PageTable& t = doc.StartTable();
        t.SetRows(c.tableRows);
        t.SetCols(1);
        t.SetColWidth(1, 1, 3000);
        t.SetRowHeight(1, c.tableRows, 300);
        doc.EndTable();
        doc.SetFontSize(2.25);
        doc.Paragraph("\r\n");
        doc.SetFontSize(8);
        doc.Paragraph("编制：张三");
        doc.EndDoc();
        const ui::DocumentHeight height = ui::MeasureDocumentHeight(doc);
        EXPECT_EQ(height.total, c.total);
        EXPECT_EQ(height.keptLines, c.keptLines);
    }
}

}  // namespace
