// The workbooks of the computed samples as the users print them from LibreOffice: every table the
// report window's "到Excel" writes is converted headless to PDF in one soffice run, and the pages
// read back with pdftotext: no number cell shows "###" for a figure too wide for its column.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "reports/report_table_registry.h"
#include "sample_export.h"
#include "support/office_conversion.h"
#include "support/temp_folder.h"

namespace office_print_test {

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

    // Every page of every workbook converted in one run: no line of them holds "###".
    void ExpectNoHashesOnPaper(const std::vector<Table>& tables) {
        const std::vector<std::filesystem::path> books = Export(tables);
        ASSERT_EQ(books.size(), tables.size());
        const std::vector<std::filesystem::path> pdfs = qftest::ConvertWithOffice(books, pdfs_.Path());
        ASSERT_EQ(pdfs.size(), tables.size());
        for (std::size_t i = 0; i < pdfs.size(); ++i) {
            SCOPED_TRACE(tables[i].title);
            const qftest::OfficePdf pdf = qftest::ReadOfficePdf(pdfs[i]);
            EXPECT_FALSE(pdf.pageTexts.empty());
            for (std::size_t page = 0; page < pdf.pageTexts.size(); ++page) {
                std::istringstream lines(pdf.pageTexts[page]);
                for (std::string line; std::getline(lines, line);)
                    EXPECT_EQ(line.find("###"), std::string::npos) << "page " << page + 1 << ": " << line;
            }
        }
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

TEST_F(SampleOnPaper, TheBudgetsTablesShowEveryFigure) {
    ASSERT_NO_FATAL_FAILURE(OpenSample(core::Budget, "示例预算.ggy"));
    const std::string t01 = BudgetTitle(1), t03 = BudgetTitle(3), t08 = BudgetTitle(8);
    ExpectNoHashesOnPaper({{t01.c_str(), false}, {t03.c_str(), false}, {t08.c_str(), true}});
}

TEST_F(SampleOnPaper, TheBillsAnnexesShowEveryFigure) {
    ASSERT_NO_FATAL_FAILURE(OpenSampleBill());
    ExpectNoHashesOnPaper({{"附01  工程量清单", false},
                           {"附02  工程量清单汇总表", false},
                           {"附08  单价分析表（08表合计）", true},
                           {"附16  项目单价分析表", true},
                           {"附18  单价分析表（云南）", true}});
}

}  // namespace office_print_test
