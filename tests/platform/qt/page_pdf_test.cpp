// Pages in PDF by the Qt painter: the fixture's sheets drawn by the preview, written through
// UiServices::WritePdf and read back with poppler's pdftotext and pdfinfo.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "preview/frmdyyl.h"
#include "support/app_fixture.h"
#include "support/reports/report_fixture.h"
#include "ui/page_document.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "platform/qt/page_painter.h"
#include "platform/qt/ui_services.h"
#include "support/pdf_reading.h"
#include "qt_test_app.h"

namespace {

using pdfreading::Quoted;
using pdfreading::Shell;
using pdfreading::Squeezed;

// pdfinfo's page size of the document's paper and orientation.
std::string PaperSize(const ui::PageDocument& doc) {
    return std::to_string(std::lround(doc.PageWidth() / 20.0)) + " x " + std::to_string(std::lround(doc.PageHeight() / 20.0)) +
           " pts (" + (doc.Paper() == ui::PaperSize::A3 ? "A3" : "A4") + ")";
}

bool PopplerInstalled() { return Shell("pdftotext -v").has_value() || Shell("which pdftotext").has_value(); }

// The text of a line of pdfinfo's report ("Pages:", "Page size:").
std::string InfoField(const std::string& info, const std::string& field) {
    const std::size_t at = info.find(field);
    if (at == std::string::npos) return {};
    std::size_t start = at + field.size();
    while (start < info.size() && info[start] == ' ') ++start;
    return info.substr(start, info.find('\n', start) - start);
}

class PagePdfTest : public qftest::AppFixture {
protected:
    PagePdfTest() {
        qftest::QtTestApp();
        qftest::RegisterFixtureRenderers(renderers);
        ui.SetNow({2025, 3, 7, 9, 5, 0});
    }
    void SetUp() override {
        if (!PopplerInstalled()) GTEST_SKIP() << "poppler-utils is not installed";
    }

    // The sheet drawn by a freshly opened preview, written to a PDF; pdftotext's layout text.
    std::string SheetPdf(const std::string& name) {
        preview = std::make_unique<preview::frmdyyl>(app, window, renderers);
        preview->LoadForm();
        pdf = output.Path() / (name + ".pdf");
        qftest::QtUi().WritePdf(preview->Document(), pdf);
        Keep();
        return Shell("pdftotext -layout " + Quoted(pdf) + " -").value_or("");
    }
    // QF_PDF_OUT names a folder to keep the files in, to look at them.
    void Keep() const {
        if (const char* keep = std::getenv("QF_PDF_OUT"))
            std::filesystem::copy_file(pdf, std::filesystem::path(keep) / pdf.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    std::string Info() { return Shell("pdfinfo " + Quoted(pdf)).value_or(""); }

    qftest::TempFolder output;
    qftest::FakeReportWindow window;
    preview::SheetRendererTable renderers;
    std::unique_ptr<preview::frmdyyl> preview;
    std::filesystem::path pdf;
};

TEST_F(PagePdfTest, SlicedSheetOnA4LandscapeAndA3) {
    qftest::BuildSlicedTable(app, window);
    state.report.CurrentSheet = 1;
    struct Case {
        const char* name;
        bool a3;
        const char* size;
    };
    for (const Case& c : {Case{"a4", false, "842 x 595 pts (A4)"}, Case{"a3", true, "1191 x 842 pts (A3)"}}) {
        SCOPED_TRACE(c.name);
        window.setup.a4 = !c.a3;
        window.setup.a3 = c.a3;
        const std::string text = SheetPdf(std::string("sliced-") + c.name);
        EXPECT_NE(text.find("建筑安装工程费计算表"), std::string::npos) << text;
        EXPECT_NE(text.find("建设项目名称：青枫至白石公路"), std::string::npos);
        EXPECT_NE(text.find("编制范围：K0+000～K12+500"), std::string::npos);
        EXPECT_NE(Squeezed(text).find("第1页共3页第一合同段"), std::string::npos);
        for (const std::string& head : qftest::SlicedHeadTexts()) EXPECT_NE(text.find(head), std::string::npos) << head;
        for (int r = 1; r <= qftest::kSlicedRowsPerSheet; ++r)
            for (int col = 0; col < 10; ++col) {
                const std::string cell = qftest::SlicedCell(r, col);
                if (!cell.empty()) {
                    EXPECT_NE(text.find(cell), std::string::npos) << r << "," << col << " " << cell;
                }
            }
        EXPECT_EQ(text.find(qftest::SlicedCell(31, 1)), std::string::npos);  // the next sheet's rows
        // The footer on one line: sign-offs at the left and in the middle, the date at the right.
        const std::size_t footer = text.find("编制：张三");
        ASSERT_NE(footer, std::string::npos);
        const std::string line = text.substr(footer, text.find('\n', footer) - footer);
        EXPECT_NE(line.find("复核：李四"), std::string::npos) << line;
        EXPECT_NE(line.find("日期：2025-3-7"), std::string::npos) << line;
        const std::string info = Info();
        EXPECT_EQ(InfoField(info, "Pages:"), std::to_string(preview->Document().PageCount()));
        EXPECT_EQ(InfoField(info, "Pages:"), "1");
        EXPECT_EQ(InfoField(info, "Page size:"), c.size);
        EXPECT_EQ(InfoField(info, "Page size:"), PaperSize(preview->Document()));
    }
}

TEST_F(PagePdfTest, ItemPagePortraitAndATableOverSeveralPages) {
    qftest::BuildItemTable(app, window);
    window.Combo9.SetText(window.Combo9.List(2));
    const std::string text = SheetPdf("item");
    EXPECT_NE(text.find("工程单价分析表"), std::string::npos) << text;
    EXPECT_NE(text.find("工料机名称"), std::string::npos);
    EXPECT_NE(text.find(qftest::ItemCell(2, 2, 1)), std::string::npos);
    EXPECT_NE(text.find(qftest::ItemCell(2, 33, 1)), std::string::npos);
    EXPECT_EQ(text.find(qftest::ItemCell(2, 34, 1)), std::string::npos);
    EXPECT_EQ(InfoField(Info(), "Page size:"), "595 x 842 pts (A4)");

    // A table taller than a page goes on under its head row; the PDF has the model's pages.
    ui::PageDocument doc;
    doc.SetMarginTop(1000);
    doc.SetMarginBottom(1000);
    doc.StartDoc();
    doc.SetFontSize(9);
    doc.Paragraph("多页表格\r\n");
    ui::PageTable& t = doc.StartTable();
    t.SetRows(121);
    t.SetCols(3);
    t.SetHeadRows(1);
    t.SetColWidth(1, 3, 2500);
    t.SetText(1, 1, "表头甲");
    for (int r = 2; r <= 121; ++r) t.SetText(r, 2, "第" + std::to_string(r - 1) + "行");
    doc.EndTable();
    doc.EndDoc();
    pdf = output.Path() / "long.pdf";
    qftest::QtUi().WritePdf(doc, pdf);
    Keep();
    ASSERT_GT(doc.PageCount(), 1);
    EXPECT_EQ(InfoField(Info(), "Pages:"), std::to_string(doc.PageCount()));
    for (int page = 1; page <= doc.PageCount(); ++page) {
        SCOPED_TRACE(page);
        const std::string pageText = Shell("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) +
                                         " " + Quoted(pdf) + " -")
                                         .value_or("");
        EXPECT_NE(pageText.find("表头甲"), std::string::npos);
    }
    const std::string all = Shell("pdftotext -layout " + Quoted(pdf) + " -").value_or("");
    for (int r = 1; r <= 120; ++r) EXPECT_NE(all.find("第" + std::to_string(r) + "行"), std::string::npos) << r;
}

// The print walk of "全部打印" with every print going through the Qt printer into a PDF file, as a
// printer set to print to a file does: each file holds its sheet, on A4 landscape, and its picture
// carries ink.
TEST_F(PagePdfTest, ThePrintWalkThroughTheQtPrinter) {
    qftest::BuildSlicedTable(app, window);
    int printed = 0;
    ui.OnPrint = [&](const ui::PageDocument& doc) {
        ui::PrintSettings toFile;
        toFile.outputFile = (output.Path() / ("printed-" + std::to_string(++printed) + ".pdf")).string();
        qftest::QtUi().PrintDocument(doc, toFile);
    };
    preview = std::make_unique<preview::frmdyyl>(app, window, renderers);
    preview->LoadForm();
    preview->Command15.Click.Fire();
    ASSERT_EQ(printed, 3);
    EXPECT_TRUE(ui.Messages().empty());
    for (int sheet = 1; sheet <= 3; ++sheet) {
        SCOPED_TRACE(sheet);
        pdf = output.Path() / ("printed-" + std::to_string(sheet) + ".pdf");
        Keep();
        const std::string text = Shell("pdftotext -layout " + Quoted(pdf) + " -").value_or("");
        EXPECT_NE(text.find("建筑安装工程费计算表"), std::string::npos) << text;
        EXPECT_NE(Squeezed(text).find("第" + std::to_string(sheet) + "页共3页"), std::string::npos) << text;
        const int first = qftest::kSlicedRowsPerSheet * (sheet - 1) + 1;
        const int last = std::min(first + qftest::kSlicedRowsPerSheet - 1, qftest::kSlicedRows);
        for (int r = first; r <= last; ++r) EXPECT_NE(text.find(qftest::SlicedCell(r, 1)), std::string::npos) << r;
        if (first > 1) {
            EXPECT_EQ(text.find(qftest::SlicedCell(first - 1, 1)), std::string::npos);
        }
        EXPECT_NE(text.find("日期：2025-3-7"), std::string::npos);
        const std::string info = Info();
        EXPECT_EQ(InfoField(info, "Pages:"), "1");
        EXPECT_EQ(InfoField(info, "Page size:"), "842 x 595 pts (A4)");
        // The page as a picture at 50 dpi: white paper with the table's lines and texts on it.
        const std::filesystem::path png = output.Path() / ("printed-" + std::to_string(sheet));
        ASSERT_TRUE(Shell("pdftoppm -r 50 -png -singlefile " + Quoted(pdf) + " " + Quoted(png)).has_value());
        const QImage image(QString::fromStdString(png.string() + ".png"));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), std::lround(842 * 50 / 72.0));
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 128;
        const double share = static_cast<double>(ink) / (image.width() * image.height());
        EXPECT_GT(share, 0.01);
        EXPECT_LT(share, 0.5);
        if (const char* keep = std::getenv("QF_PDF_OUT"))
            std::filesystem::copy_file(png.string() + ".png", std::filesystem::path(keep) / (png.filename().string() + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
    }
}

// A real print queue, where the system has one: one sheet goes to it.
TEST_F(PagePdfTest, OneSheetToTheSystemsQueue) {
    const std::optional<std::string> queue = Shell("lpstat -d");
    if (!queue || queue->find(':') == std::string::npos)
        GTEST_SKIP() << "no print queue on this system (lpstat -d names none)";
    qftest::BuildSlicedTable(app, window);
    preview = std::make_unique<preview::frmdyyl>(app, window, renderers);
    preview->LoadForm();
    EXPECT_NO_THROW(qftest::QtUi().PrintDocument(preview->Document(), ui::PrintSettings{}));
}

// The CJK faces draw an ideograph and its Kangxi radical (工 ⼯, 车 ⻋), a full-width form and
// its look-alike (／ ∕, ～ 〜) with one glyph: the text layer
// names each glyph after the character the page drew, so that pdftotext, and a viewer's search and
// copy, find the words as drawn. A page that drew the radical itself reads as the radical.
TEST_F(PagePdfTest, TheTextReadsAsTheCharactersDrawn) {
    struct Case {
        const char* name;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {"ideographs", {"挖土方", "水泥", "人工", "目录", "石料", "载重汽车", "长门见", "钢筋混凝土", "1～2", "Ｃ２０／３０"}},
        // Drawn in the radicals' order, the glyphs' names run on: Qt writes them as one range.
        {"radical-order", {"一丨丶丿乙亅二亠人儿入八冂冖", "冫几凵刀力勹匕匚匸十卜卩厂厶又"}},
        {"radicals", {"⼯", "⻋"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::PageDocument doc;
        doc.StartDoc();
        ui::PageTable& t = doc.StartTable();
        const int rows = static_cast<int>(c.cells.size());
        t.SetRows(rows);
        t.SetCols(3);
        t.SetColWidth(1, 3, 3000);
        t.SetFontName(1, 2, rows, 2, "黑体");
        t.SetBold(1, 3, rows, 3, true);
        for (int r = 1; r <= rows; ++r)
            for (int col = 1; col <= 3; ++col) t.SetText(r, col, c.cells[static_cast<std::size_t>(r - 1)]);
        doc.EndTable();
        doc.EndDoc();
        pdf = output.Path() / (std::string(c.name) + ".pdf");
        qftest::QtUi().WritePdf(doc, pdf);
        Keep();
        const std::string text = Shell("pdftotext -raw " + Quoted(pdf) + " -").value_or("");
        std::istringstream lines(text);
        std::vector<std::string> read;
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && line != "\f") read.push_back(line);
        std::vector<std::string> drawn;
        for (const std::string& cell : c.cells) drawn.push_back(cell + " " + cell + " " + cell);
        EXPECT_EQ(read, drawn) << text;
    }
}

TEST_F(PagePdfTest, AFileThatCannotBeWrittenFails) {
    ui::PageDocument doc;
    doc.StartDoc();
    doc.EndDoc();
    EXPECT_THROW(qftest::QtUi().WritePdf(doc, output.Path() / "no-such-folder" / "a.pdf"), std::exception);
}

}  // namespace
