// The workbooks of the computed samples as the users print them from LibreOffice: every table the
// report window's "到Excel" writes is converted headless to PDF in one soffice run, and the pages
// read back with pdftotext and pdfinfo: no number cell shows "###" for a figure too wide for its
// column, every page shows its worksheet's title (the print titles repeat) and footer, on the
// paper and the way round of the worksheet's page set-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "reports/report_table_registry.h"
#include "sample_export.h"
#include "support/office_conversion.h"
#include "support/temp_folder.h"
#include "support/xlsx_readback.h"

namespace office_print_test {

using qftest::At;

std::string WithoutSpaces(std::string_view text) {
    std::string out;
    for (char ch : text)
        if (ch != ' ' && ch != '\n' && ch != '\r' && ch != '\t') out += ch;
    return out;
}

// The literal texts of a header or footer string ("&L&10编制：张&&李&R&10日期：2024-5-6" gives
// "编制：张&李" and "日期：2024-5-6"): the codes, a font size after "&" among them, left out.
std::vector<std::string> FooterTexts(const std::string& footer) {
    std::vector<std::string> texts(1);
    for (std::size_t i = 0; i < footer.size(); ++i) {
        if (footer[i] != '&') {
            texts.back() += footer[i];
            continue;
        }
        if (i + 1 < footer.size() && footer[i + 1] == '&') {
            texts.back() += '&';
            ++i;
            continue;
        }
        texts.emplace_back();
        ++i;
        while (i + 1 < footer.size() && footer[i + 1] >= '0' && footer[i + 1] <= '9') ++i;
    }
    std::vector<std::string> literal;
    for (const std::string& text : texts)
        if (!WithoutSpaces(text).empty()) literal.push_back(WithoutSpaces(text));
    return literal;
}

// A page's paper as the page set-up names it: the paper number (9 A4, 8 A3) and the way round.
std::string PaperOfPage(const std::pair<long, long>& size) {
    const long shorter = std::min(size.first, size.second), longer = std::max(size.first, size.second);
    const std::string way = size.first > size.second ? "landscape" : "portrait";
    if (shorter == 595 && longer == 842) return "9 " + way;
    if (shorter == 842 && longer == 1191) return "8 " + way;
    return std::to_string(size.first) + "x" + std::to_string(size.second);
}

// What the pages of one worksheet must show, from the workbook as a reader sees it.
struct SheetOnPaper {
    std::string title;                 // A1, the first of the print titles, without spaces
    std::vector<std::string> footer;   // the footer's texts
    std::string paper;                 // "9 landscape"
};

std::vector<SheetOnPaper> SheetsOf(const qftest::XlsxDump& d) {
    std::vector<SheetOnPaper> sheets;
    std::string names = At(d, "sheets");
    for (std::size_t start = 0; start <= names.size();) {
        std::size_t end = names.find('|', start);
        if (end == std::string::npos) end = names.size();
        const std::string p = names.substr(start, end - start) + "!";
        start = end + 1;
        // An empty worksheet prints no page.
        if (At(d, p + "A1.value").empty()) continue;
        EXPECT_EQ(At(d, p + "titles").substr(0, 3), "$1:") << p << " repeats its title on every page";
        std::string paper = At(d, p + "paper");
        sheets.push_back({WithoutSpaces(At(d, p + "A1.value")), FooterTexts(At(d, p + "footer")),
                          (paper.empty() ? "9" : paper) + " " + At(d, p + "orientation")});
    }
    return sheets;
}

// A table the user picks in the chooser; whether "到Excel" asks the page question first (answered
// 否: every page into the workbook).
struct Table {
    const char* title;
    bool asksForPages;
};

class SampleOnPaper : public xtest::SampleExport<qftest::AppFixture> {
protected:
    // Each table chosen and exported; the workbook copied under a name of the table so that the
    // PDFs of one soffice run do not overwrite one another.
    std::vector<std::filesystem::path> Export(const std::vector<Table>& tables) {
        std::vector<std::filesystem::path> books;
        for (const Table& table : tables) {
            SCOPED_TRACE(table.title);
            Choose(table.title);
            ui.ClearMessages();
            if (table.asksForPages) ui.ExpectMessage("全部导出到Excel较慢", ui::MsgAnswer::No);
            const std::size_t opened = ui.OpenedDocuments().size();
            report->Command6_Click();
            ui.ClearMessages();
            if (ui.OpenedDocuments().size() != opened + 1) {
                ADD_FAILURE() << "no workbook opened";
                continue;
            }
            const std::filesystem::path book = books_ / (std::to_string(books.size() + 1) + ".xlsx");
            std::filesystem::copy_file(ui.OpenedDocuments().back(), book);
            books.push_back(book);
        }
        return books;
    }

    // Every page of every workbook converted in one run: no line of them holds "###"; each page
    // shows the title and the footer of a worksheet of its workbook, on that worksheet's paper,
    // the worksheets in their order. The number of pages that showed a footer.
    int ExpectEveryPageAsSetUp(const std::vector<Table>& tables) {
        int footed = 0;
        const std::vector<std::filesystem::path> books = Export(tables);
        EXPECT_EQ(books.size(), tables.size());
        if (books.size() != tables.size()) return footed;
        const std::vector<std::filesystem::path> pdfs = qftest::ConvertWithOffice(books, pdfs_.Path());
        if (pdfs.size() != tables.size()) return footed;
        for (std::size_t i = 0; i < pdfs.size(); ++i) {
            SCOPED_TRACE(tables[i].title);
            const qftest::OfficePdf pdf = qftest::ReadOfficePdf(pdfs[i]);
            EXPECT_FALSE(pdf.pageTexts.empty());
            const std::vector<SheetOnPaper> sheets = SheetsOf(qftest::ReadBackXlsx(books[i]));
            std::size_t sheet = 0;
            for (std::size_t page = 0; page < pdf.pageTexts.size(); ++page) {
                SCOPED_TRACE("page " + std::to_string(page + 1));
                std::istringstream lines(pdf.pageTexts[page]);
                for (std::string line; std::getline(lines, line);)
                    EXPECT_EQ(line.find("###"), std::string::npos) << line;
                const std::string text = WithoutSpaces(pdf.pageTexts[page]);
                auto shows = [&](std::size_t k) { return k < sheets.size() && text.find(sheets[k].title) != std::string::npos; };
                // A page of the worksheet on paper, or the first of one after it.
                if (!shows(sheet)) {
                    while (sheet < sheets.size() && !shows(sheet)) ++sheet;
                }
                if (sheet == sheets.size()) {
                    ADD_FAILURE() << "a page without the title of a worksheet: " << pdf.pageTexts[page];
                    break;
                }
                if (!sheets[sheet].footer.empty()) ++footed;
                for (const std::string& footer : sheets[sheet].footer)
                    EXPECT_NE(text.find(footer), std::string::npos) << "footer " << footer;
                if (page < pdf.pageSizes.size()) {
                    EXPECT_EQ(PaperOfPage(pdf.pageSizes[page]), sheets[sheet].paper);
                }
            }
        }
        return footed;
    }

    // The chooser's title of a budget table.
    std::string BudgetTitle(std::int16_t code) {
        const char kind = static_cast<char>('0' + state.identity.ProjectKind);
        for (const reports::ChooserTitle& title : reports::ReportTableRowOf(code)->titles)
            if (title.kinds.find(kind) != std::string_view::npos) return std::string(title.text);
        ADD_FAILURE() << "no title of table " << code;
        return {};
    }

    qftest::TempFolder books_;
    qftest::TempFolder pdfs_;
};

TEST_F(SampleOnPaper, TheBudgetsTablesPrintAsSetUp) {
    ASSERT_NO_FATAL_FAILURE(OpenSample(core::Budget, "示例预算.ggy"));
    const std::string t01 = BudgetTitle(1), t03 = BudgetTitle(3), t08 = BudgetTitle(8);
    ExpectEveryPageAsSetUp({{t01.c_str(), false}, {t03.c_str(), false}, {t08.c_str(), true}});
}

TEST_F(SampleOnPaper, TheBillsAnnexesPrintAsSetUp) {
    ASSERT_NO_FATAL_FAILURE(OpenSampleBill());
    // The sample bill signs its analyses off in the footer.
    EXPECT_GT(ExpectEveryPageAsSetUp({{"附01  工程量清单", false},
                           {"附02  工程量清单汇总表", false},
                           {"附08  单价分析表（08表合计）", true},
                           {"附16  项目单价分析表", true},
                           {"附18  单价分析表（云南）", true}}),
              0);
}

}  // namespace office_print_test
