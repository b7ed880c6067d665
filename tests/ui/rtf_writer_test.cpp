// The RTF text of a page document, read back: page set-up, fonts in code page 936, the three
// alignments of a line by tab stops, texts that must not turn into control words, and the table's
// widths, heights, spans, lines, shading and head rows; the export at the end of each document.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/rtf_reading.h"
#include "support/temp_folder.h"
#include "ui/page_document.h"
#include "ui/rtf_writer.h"

namespace {

using qftest::ReadRtf;
using qftest::RtfRead;

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A landscape A4 document: a title line, a line with all three alignments, a 3 × 3 table with a head
// row spanning two columns, a cell over two rows, a shaded bold cell and fixed heights.
void DrawSample(ui::PageDocument& doc) {
    doc.SetPaper(ui::PaperSize::A4);
    doc.SetOrientation(ui::PageOrientation::Landscape);
    doc.SetMarginLeft(1000);
    doc.SetMarginRight(900);
    doc.SetMarginTop(1200);
    doc.SetMarginBottom(200);
    doc.SetBorderStyle(ui::TableBorder::All);
    doc.StartDoc();
    doc.SetFontName("黑体");
    doc.SetFontSize(16);
    doc.SetFontBold(true);
    doc.SetTextAlign(ui::ParagraphAlign::Center);
    doc.Paragraph("路基工程\\{计算}表\r\n");
    doc.SetFontName("宋体");
    doc.SetFontSize(9);
    doc.SetFontBold(false);
    doc.SetTextAlign(ui::ParagraphAlign::Left);
    doc.Paragraph("建设项目：青枫");
    doc.SetTextAlign(ui::ParagraphAlign::Right);
    doc.Paragraph("第 1页");
    doc.SetTextAlign(ui::ParagraphAlign::Center);
    doc.Paragraph("K0+000～K12+500\r\n");
    ui::PageTable& t = doc.StartTable();
    t.SetRows(3);
    t.SetCols(3);
    t.SetHeadRows(1);
    t.SetColWidth(1, 1, 1200);
    t.SetColWidth(2, 3, 2000);
    t.SetRowHeight(1, 1, 400);
    t.SetText(1, 1, "项目");
    t.SetSpan(1, 1, 1, 2);
    t.SetText(1, 3, "金额");
    t.SetText(2, 1, "路基");
    t.SetSpan(2, 1, 2, 1);
    t.SetText(2, 2, "挖方");
    t.SetText(2, 3, "12.50");
    t.SetAlign(2, 3, 3, 3, ui::AlignRightCenter);
    t.SetText(3, 2, "填方\r\n借土");
    t.SetText(3, 3, "𠀀");
    t.SetAlign(1, 1, 1, 3, ui::AlignCenterCenter);
    t.SetBackColor(1, 1, 1, 3, ui::Rgb(192, 192, 192));
    t.SetBold(1, 1, 1, 3, true);
    doc.EndTable();
    doc.EndDoc();
}

TEST(RtfWriter, PageSetUpFontsAndLines) {
    ui::PageDocument doc;
    DrawSample(doc);
    const RtfRead rtf = ReadRtf(ui::RtfText(doc));
    ASSERT_TRUE(rtf.wellFormed);
    EXPECT_EQ(rtf.First("rtf"), 1);
    EXPECT_EQ(rtf.First("ansicpg"), 936);
    EXPECT_EQ(rtf.First("paperw"), 16838);
    EXPECT_EQ(rtf.First("paperh"), 11906);
    EXPECT_EQ(rtf.Count("landscape"), 1);
    EXPECT_EQ(rtf.Count("lndscpsxn"), 1);
    EXPECT_EQ(rtf.First("margl"), 1000);
    EXPECT_EQ(rtf.First("margr"), 900);
    EXPECT_EQ(rtf.First("margt"), 1200);
    EXPECT_EQ(rtf.First("margb"), 200);
    EXPECT_EQ(rtf.fonts, (std::vector<std::string>{"宋体", "黑体"}));
    // The three alignments of one line: text, a centre tab stop in the middle of the line and a right
    // tab stop at its end (16838 − 1000 − 900 = 14938).
    EXPECT_EQ(rtf.Params("tx"), (std::vector<long>{7469, 14938}));
    EXPECT_EQ(rtf.Count("tqc"), 1);
    EXPECT_EQ(rtf.Count("tqr"), 1);
    EXPECT_EQ(rtf.Count("qc"), 3) << "the title line and the two centred head cells";
    const std::size_t line = rtf.text.find("建设项目：青枫\tK0+000～K12+500\t第 1页\n");
    EXPECT_NE(line, std::string::npos) << rtf.text;
    // The text keeps its backslash and braces as characters.
    EXPECT_EQ(rtf.text.find("路基工程\\{计算}表\n"), 0u) << rtf.text;
    EXPECT_EQ(rtf.Params("fs").front(), 32);
    EXPECT_GE(rtf.Count("b"), 2);
}

TEST(RtfWriter, FooterWithThePageNumberField) {
    ui::PageDocument doc;
    doc.SetMarginLeft(1000);
    doc.SetMarginRight(906);
    doc.SetMarginBottom(1417);
    doc.SetFooterText("页{%d}|-%d-|");
    doc.SetFooterFont(ui::Font{"宋体", 8});
    doc.StartDoc();
    doc.Paragraph("正文\r\n");
    doc.EndDoc();
    const std::string text = ui::RtfText(doc);
    const RtfRead rtf = ReadRtf(text);
    ASSERT_TRUE(rtf.wellFormed);
    EXPECT_EQ(rtf.Count("footer"), 1);
    EXPECT_EQ(rtf.Count("field"), 2);
    // No distance set: the line of 8 points (160) in the middle of the bottom margin, (1417 − 160) / 2
    // above the edge.
    EXPECT_EQ(rtf.First("footery"), 628);
    // Its centre and right tab stops in the room of 11906 − 1000 − 906 twips.
    EXPECT_EQ(rtf.Params("tx"), (std::vector<long>{5000, 10000}));
    EXPECT_EQ(rtf.Params("fs").front(), 16);
    // The texts round the fields, the braces as characters; the page number as the field's result.
    EXPECT_NE(rtf.text.find("页{"), std::string::npos) << rtf.text;
    EXPECT_NE(text.find("{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}"), std::string::npos);

    ui::PageDocument plain;
    plain.StartDoc();
    plain.Paragraph("正文\r\n");
    plain.EndDoc();
    EXPECT_EQ(ReadRtf(ui::RtfText(plain)).Count("footer"), 0);
}

TEST(RtfWriter, TableWidthsSpansLinesAndShading) {
    ui::PageDocument doc;
    DrawSample(doc);
    const std::string text = ui::RtfText(doc);
    const RtfRead rtf = ReadRtf(text);
    EXPECT_EQ(rtf.Count("row"), 3);
    EXPECT_EQ(rtf.Count("trowd"), 3);
    EXPECT_EQ(rtf.Count("trhdr"), 1);
    EXPECT_EQ(rtf.Params("trrh"), (std::vector<long>{-400}));
    // Row 1: the head cell over two columns, then 金额; rows 2 and 3: the cell over two rows starts
    // and continues, then the two others.
    EXPECT_EQ(rtf.Params("cellx"), (std::vector<long>{3200, 5200, 1200, 3200, 5200, 1200, 3200, 5200}));
    EXPECT_EQ(rtf.Count("clvmgf"), 1);
    EXPECT_EQ(rtf.Count("clvmrg"), 1);
    EXPECT_EQ(rtf.Count("cell"), 8);
    EXPECT_EQ(rtf.Params("clcbpat"), (std::vector<long>{2, 2}));
    EXPECT_NE(text.find("\\red192\\green192\\blue192;"), std::string::npos);
    // All lines: every cell boxed, except inside the cell over two rows.
    for (const auto& [side, count] : {std::pair{"clbrdrt", 7}, {"clbrdrl", 8}, {"clbrdrb", 7}, {"clbrdrr", 8}}) {
        SCOPED_TRACE(side);
        EXPECT_EQ(rtf.Count(side), count);
    }
    EXPECT_NE(rtf.text.find("项目\t金额\t\n路基\t挖方\t12.50\t\n\t填方\n借土\t𠀀\t\n"), std::string::npos) << rtf.text;
    EXPECT_NE(text.find("\\u-10176?\\u-9216?"), std::string::npos) << "a character beyond the basic plane";

    // A line under the table only: the last row's cells alone get a bottom line.
    ui::PageDocument plain;
    plain.SetBorderStyle(ui::TableBorder::Bottom);
    plain.StartDoc();
    ui::PageTable& t = plain.StartTable();
    t.SetRows(2);
    t.SetCols(2);
    plain.EndTable();
    plain.EndDoc();
    const RtfRead lines = ReadRtf(ui::RtfText(plain));
    EXPECT_EQ(lines.Count("clbrdrb"), 2);
    EXPECT_EQ(lines.Count("clbrdrt") + lines.Count("clbrdrl") + lines.Count("clbrdrr"), 0);
}

TEST(RtfWriter, EveryDocumentEndedIsExportedWhileTheFileIsSet) {
    qftest::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "3表 1";
    ui::PageDocument doc;
    doc.SetExportFile(file.string());
    DrawSample(doc);
    EXPECT_FALSE(std::filesystem::exists(file)) << "no export format set";
    doc.SetExportFormat(ui::ExportFormat::Rtf);
    DrawSample(doc);
    EXPECT_EQ(FileText(file), ui::RtfText(doc));
    EXPECT_TRUE(doc.ExportFailure().empty());
    doc.SetExportFile("");
    doc.StartDoc();
    doc.Paragraph("下一张");
    doc.EndDoc();
    EXPECT_EQ(ReadRtf(FileText(file)).text.find("下一张"), std::string::npos);

    // A file that cannot be written: the document is ended all the same, the failure kept.
    doc.SetExportFile((folder.Path() / "无此文件夹" / "a.rtf").string());
    DrawSample(doc);
    EXPECT_FALSE(doc.DocOpen());
    EXPECT_NE(doc.ExportFailure().find("a.rtf"), std::string::npos) << doc.ExportFailure();
    doc.SetExportFile("");
    EXPECT_TRUE(doc.ExportFailure().empty());
}

}  // namespace
