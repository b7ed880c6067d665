// The tables of the sample budget as printed pages, built by their own builders: every page the
// preview draws is laid out as the PDF output lays it out, written to PDF and read back word by
// word with poppler's pdftotext -bbox-layout; every word must lie inside the cell it stands in, so
// that no digit of a number and no character of a head is cut by its cell. QF_PDF_OUT names a
// folder to keep the files in, to look at them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "preview/frmdyyl.h"
#include "preview/report_window_adapter.h"
#include "preview/sheet_renderers.h"
#include "reports/frmdywj.h"
#include "ui/page_document.h"

#include "platform/qt/page_painter.h"
#include "platform/qt/ui_services.h"
#include "pdf_reading.h"
#include "qt_test_app.h"
#include "report_pdf_fixture.h"

namespace printed_cells_pdf_test {

using pdfreading::Quoted;
using pdfreading::Readable;
using pdfreading::Shell;

// A word of the text layer, its box in twips from the page's top left corner.
struct Word {
    std::string text;
    double left = 0, top = 0, right = 0, bottom = 0;
};

double Attribute(const std::string& tag, const char* name) {
    const std::string key = std::string(name) + "=\"";
    const std::size_t at = tag.find(key);
    return at == std::string::npos ? 0 : std::atof(tag.c_str() + at + key.size());
}

std::string Unescaped(std::string text) {
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""},
                                   {"&apos;", "'"}, {"&amp;", "&"}}) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    return text;
}

// The words of each page of the file, as pdftotext -bbox-layout gives them (in points).
std::vector<std::vector<Word>> WordsOf(const std::filesystem::path& pdf) {
    const std::string xml = Shell("pdftotext -bbox-layout " + Quoted(pdf) + " -").value_or("");
    std::vector<std::vector<Word>> pages;
    for (std::size_t at = 0;;) {
        const std::size_t page = xml.find("<page ", at);
        const std::size_t word = xml.find("<word ", at);
        if (word == std::string::npos) break;
        if (page != std::string::npos && page < word) {
            pages.emplace_back();
            at = page + 1;
            continue;
        }
        const std::size_t close = xml.find('>', word);
        const std::size_t end = xml.find("</word>", close);
        if (close == std::string::npos || end == std::string::npos || pages.empty()) break;
        const std::string tag = xml.substr(word, close - word);
        pages.back().push_back({Unescaped(xml.substr(close + 1, end - close - 1)), Attribute(tag, "xMin") * 20,
                                Attribute(tag, "yMin") * 20, Attribute(tag, "xMax") * 20, Attribute(tag, "yMax") * 20});
        at = end;
    }
    return pages;
}

// A cell as the layout placed it: its whole box (the text's box and the padding at both sides).
ui::Rect CellBox(const ui::PlacedText& text) {
    return {text.box.left - ui::kCellPadding, text.box.top, text.box.width + 2 * ui::kCellPadding, text.box.height};
}

// A printed page: the layout the PDF was drawn from and the words read back from it.
struct PrintedPage {
    std::string name;
    ui::LaidOutPage layout;
    std::vector<Word> words;
};

class PrintedCells : public qftest::ReportPdfFixture {
protected:
    // Every page of every sheet of the table on show, as the preview draws it (the pages of a
    // per-item sheet by the next-page button, the sheets by the next-sheet button).
    std::vector<PrintedPage> Printed(const std::string& name) {
        preview::ReportWindowAdapter link(*window);
        preview::frmdyyl preview(app, link, renderers);
        preview.LoadForm();
        const std::int16_t code = state.report.CurrentReportTable;
        const int sheets = code == 8 && state.report.ItemSheetNo > 0 ? state.report.ItemSheetNo : state.report.SheetCount;
        std::vector<PrintedPage> printed;
        for (int s = 1; s <= sheets; ++s) {
            if (s > 1) preview.Command10_Click();
            const int pages = preview::IsMultiPageTable(code) ? preview.Range.PageCount : 1;
            for (int p = 1; p <= pages; ++p) {
                if (p > 1) preview.Command1_Click();
                const std::string page = name + "-" + std::to_string(s) + "-" + std::to_string(p);
                const std::filesystem::path file = output.Path() / (page + ".pdf");
                qftest::QtUi().WritePdf(preview.Document(), file);
                if (const char* keep = std::getenv("QF_PDF_OUT"))
                    std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                               std::filesystem::copy_options::overwrite_existing);
                const std::vector<ui::LaidOutPage> layout = ui::LayOutPages(preview.Document(), qtui::QtTextWidth());
                const std::vector<std::vector<Word>> words = WordsOf(file);
                EXPECT_EQ(words.size(), layout.size()) << page;
                for (std::size_t k = 0; k < layout.size() && k < words.size(); ++k)
                    printed.push_back({page + (k > 0 ? "." + std::to_string(k + 1) : ""), layout[k], words[k]});
            }
        }
        preview.cdbggbyl_Click();
        EXPECT_TRUE(ui.Messages().empty()) << (ui.Messages().empty() ? "" : ui.Messages().front().text);
        return printed;
    }

    // The words that do not lie inside the cell that holds their middle; "" when there are none.
    static std::string WordsCrossingTheirCells(const std::vector<PrintedPage>& pages, int& words) {
        // Half a point across: the boxes are the glyphs' advances. Up and down a box is the drawn
        // face's ascent and descent (1.15 and 0.29 em in the CJK faces of the dependencies) round
        // the ideographs' em box (0.88 em above the baseline, 0.12 below), which fills a line of one
        // em: it stands out of the line by 0.27 em above and 0.17 below, under a fifth of its own
        // height; 0.22 of it allows for the reader's rounding.
        constexpr double kAcross = 10, kUpDown = 0.22;
        std::string crossing;
        int count = 0;
        for (const PrintedPage& page : pages) {
            for (const Word& w : page.words) {
                const double x = (w.left + w.right) / 2, y = (w.top + w.bottom) / 2;
                for (const ui::PlacedText& t : page.layout.texts) {
                    if (!t.clip) continue;
                    const ui::Rect cell = CellBox(t);
                    if (x < cell.left || x > cell.left + cell.width || y < cell.top || y > cell.top + cell.height) continue;
                    ++words;
                    const double upDown = kUpDown * (w.bottom - w.top);
                    const bool inside = w.left >= cell.left - kAcross && w.right <= cell.left + cell.width + kAcross &&
                                        w.top >= cell.top - upDown && w.bottom <= cell.top + cell.height + upDown;
                    if (!inside && ++count <= 12)
                        crossing += page.name + ": \"" + Readable(w.text) + "\" [" + std::to_string(int(w.left)) + "," +
                                    std::to_string(int(w.right)) + "]x[" + std::to_string(int(w.top)) + "," +
                                    std::to_string(int(w.bottom)) + "] in the cell of \"" + t.text + "\" [" +
                                    std::to_string(cell.left) + "," + std::to_string(cell.left + cell.width) + "]x[" +
                                    std::to_string(cell.top) + "," + std::to_string(cell.top + cell.height) + "]\n";
                    break;
                }
            }
        }
        if (count > 12) crossing += "… " + std::to_string(count) + " in all\n";
        return crossing;
    }
};

TEST_F(PrintedCells, TheSumOf03IsOneWordInsideItsColumnOnA4AndA3) {
    OpenSampleBudget();
    Choose("03表  建筑安装工程费计算表", 3);
    for (const bool a3 : {false, true}) {
        SCOPED_TRACE(a3 ? "A3" : "A4");
        (a3 ? window->Option15 : window->Option14).SetValue(true);
        const std::vector<PrintedPage> pages = Printed(a3 ? "table03-a3" : "table03-a4");
        int found = 0;
        for (const PrintedPage& page : pages) {
            for (const Word& w : page.words) {
                if (w.text != "1430962.50") continue;
                // The column's x range on the page, from the page document's layout: that of the
                // cell the word stands in.
                const double middle = (w.left + w.right) / 2;
                for (const ui::PlacedText& t : page.layout.texts) {
                    const ui::Rect column = CellBox(t);
                    if (!t.clip || t.text != w.text || middle < column.left || middle > column.left + column.width) continue;
                    ++found;
                    EXPECT_GE(w.left, column.left) << page.name;
                    EXPECT_LE(w.right, column.left + column.width) << page.name;
                }
            }
        }
        EXPECT_GE(found, 1);
        window->Option14.SetValue(true);
    }
}

TEST_F(PrintedCells, NoWordOfTheSampleBudgetsTablesCrossesItsCell) {
    OpenSampleBudget();
    struct Case {
        const char* title;
        std::int16_t code;
        const char* name;
        bool english;
    };
    const Case cases[] = {
        {"01表  总概（预）算表", 1, "table01", false},
        {"02表  人工、主要材料、机械台班数量汇总表", 2, "table02", false},
        {"03表  建筑安装工程费计算表", 3, "table03", false},
        {"04表  其他直接费、现场经费及间接费综合费率计算表", 4, "table04", false},
        {"04表  其他直接费、现场经费及间接费综合费率计算表", 4, "table04-english", true},
        {"05表  设备、工具、器具购置费计算表", 5, "table05", false},
        {"06表  工程建设其他费用及回收金额计算表", 6, "table06", false},
        {"07表  人工、材料、机械单价汇总表", 7, "table07", false},
        {"08表  分项工程概（预）算表", 8, "table08", false},
        {"09表  材料预算单价计算表", 9, "table09", false},
        {"10表  自采材料料场价格计算表", 10, "table10", false},
        {"11表  机械台班单价计算表", 11, "table11", false},
        {"12表  辅助生产工、料、机械台班单位数量表", 12, "table12", false},
        {"附11  综合费率计算表", 31, "annex11", false},
        {"01-1表  总概（预）算汇总表", 35, "table01-1", false},
        {"02-1表  总概（预）算人工、主要材料、机械台班数量汇总表", 36, "table02-1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->Check18.SetValue(c.english ? 1 : 0);
        Choose(c.title, c.code);
        const std::vector<PrintedPage> pages = Printed(c.name);
        ASSERT_FALSE(pages.empty());
        int words = 0;
        EXPECT_EQ(WordsCrossingTheirCells(pages, words), "");
        EXPECT_GT(words, 0) << "no word read back in a cell";
    }
    window->Check18.SetValue(0);
}

}  // namespace printed_cells_pdf_test
