// Every table of the report window's list for the computed sample budget and sample bill, in each
// of its forms, written by "到Excel" (a per-sheet table both as the sheet on show and as all its
// sheets) and printed by LibreOffice in one headless run: each workbook prints on as many pages as
// the preview draws, no word (a footer line above all) runs past the paper's edge, and every text
// cell prints whole (its whole text in the PDF's text). QF_OFFICE_OUT keeps the files.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "core/project_format/sheet_columns.h"
#include "export/page_family.h"
#include "export/page_loop.h"
#include "preview/analysis_annex_renderers.h"
#include "preview/annex_renderers.h"
#include "preview/budget_table_renderers.h"
#include "preview/frmdyyl.h"
#include "preview/item_annex_renderers.h"
#include "preview/report_window_adapter.h"
#include "preview/sheet_renderers.h"
#include "reports/report_table_registry.h"
#include "sample_export.h"
#include "support/office_conversion.h"
#include "support/temp_folder.h"

namespace office_pages_test {

namespace fs = std::filesystem;

// One workbook the test wrote, and what its print must show.
struct Written {
    std::string name;  // "budget 03 form 0 all sheets"
    fs::path book;
    int pages = 0;     // the preview's pages of what the workbook holds
};

class OfficePages : public xtest::SampleExport<qftest::AppFixture> {
protected:
    OfficePages() {
        preview::RegisterBudgetTableRenderers(renderers);
        preview::RegisterAnnexRenderers(renderers);
        preview::RegisterAnalysisAnnexRenderers(renderers);
        preview::RegisterItemAnnexRenderers(renderers);
        ui.SetNow({2025, 3, 7, 9, 5, 0});
    }

    // The preview's pages of the table on show, sheet by sheet as its next-sheet button steps them
    // (each a page, or the pages its next-page button steps through for a per-item table).
    std::vector<int> PreviewPages() {
        preview::ReportWindowAdapter link(*report);
        preview::frmdyyl preview(app, link, renderers);
        preview.LoadForm();
        const core::ReportState& shown = state.report;
        const std::int16_t code = shown.CurrentReportTable;
        int sheets = 0;
        switch (code) {
            case 8: sheets = shown.ItemSheetNo > 0 ? shown.ItemSheetNo : shown.SheetCount; break;
            case 48: sheets = shown.ItemSheetNo; break;
            case 58: sheets = shown.Annex28SheetNo; break;
            case 62: sheets = shown.Annex32SheetNo; break;
            default: sheets = std::atoi(preview.Text2.Text().c_str());
        }
        std::vector<int> pages;
        for (int s = 1; s <= sheets; ++s) {
            if (s > 1) preview.Command10_Click();
            pages.push_back(preview::IsMultiPageTable(code) ? std::max<int>(1, preview.Range.PageCount) : 1);
        }
        preview.cdbggbyl_Click();
        return pages;
    }

    // The sheets the export's question offers, 0 when it asks none (a table written whole).
    int QuestionSheets() {
        const std::int16_t code = state.report.CurrentReportTable;
        const std::string_view exporter = reports::ExporterOf(code, report->TableVariant());
        if (const exports::PageTable* table = exports::PageTableOf(exporter)) {
            const int n = exports::PageSheetCount(*table, state);
            return n >= 2 ? n : 0;
        }
        if (const exports::FamilyTable* table = exports::FamilyTableOf(exporter, code)) {
            if (table->count == exports::FamilyCount::ItemRows) return 0;
            const int n = exports::FamilySheetCount(*table, state, report->VSFlexGrid1);
            return n >= 2 ? n : 0;
        }
        return 0;
    }

    // "到Excel" with the answer to the page question (none when it asks none); the workbook
    // copied under the name's number, so that one soffice run converts all.
    void Export(const std::string& name, std::optional<ui::MsgAnswer> answer, int pages) {
        if (answer) ui.ExpectMessage("全部导出到Excel较慢", *answer);
        const std::size_t opened = ui.OpenedDocuments().size();
        report->Command6_Click();
        EXPECT_TRUE(ui.Messages().size() == (answer ? 1u : 0u)) << name << ": " << (ui.Messages().empty() ? "" : ui.Messages().back().text);
        ui.ClearMessages();
        if (ui.OpenedDocuments().size() != opened + 1) {
            ADD_FAILURE() << name << ": no workbook opened";
            return;
        }
        const fs::path book = books_.Path() / (std::to_string(written_.size() + 1) + ".xlsx");
        fs::copy_file(ui.OpenedDocuments().back(), book);
        written_.push_back({name, book, pages});
    }

    // Every table of the list in each of its forms (those whose title holds one of only, when any).
    void WriteEveryTable(const std::string& project, const std::vector<std::string>& only = {}) {
        report->Check15.SetValue(1);  // 有页脚
        report->Check16.SetValue(1);  // page numbers
        std::vector<std::string> titles;
        for (int i = 0; i < report->Combo11.ListCount(); ++i) titles.push_back(report->Combo11.List(i));
        ASSERT_FALSE(titles.empty());
        for (const std::string& title : titles) {
            if (!only.empty() && std::none_of(only.begin(), only.end(),
                                              [&](const std::string& o) { return title.find(o) != std::string::npos; }))
                continue;
            Choose(title);
            std::vector<std::string> forms;
            if (report->Combo15.Visible())
                for (int i = 0; i < report->Combo15.ListCount(); ++i) forms.push_back(report->Combo15.List(i));
            if (forms.empty()) forms.emplace_back();
            int form = 0;
            for (const std::string& variant : forms) {
                const std::string name = project + " " + title + " " + std::to_string(form++);
                SCOPED_TRACE(name);
                if (!variant.empty()) {
                    // 附16's bid forms ask for the decimals of their quantities.
                    if (state.report.CurrentReportTable == 43 && std::atoi(variant.c_str()) >= 4) ui.QueueInput("2");
                    report->Combo15.SetText(variant);
                    report->Combo15_Click();
                }
                if (report->Option14.Enabled()) report->Option14.SetValue(true);  // A4
                ui.ClearMessages();
                const std::vector<int> pages = PreviewPages();
                const int asked = QuestionSheets();
                if (asked == 0) {
                    int all = 0;
                    for (int p : pages) all += p;
                    Export(name, std::nullopt, all);
                    continue;
                }
                // The sheet on show (the first, after the choice), then every sheet up to the limit.
                Export(name + " sheet on show", ui::MsgAnswer::Yes, pages.empty() ? 1 : pages.front());
                int all = 0;
                for (int s = 0; s < std::min<int>(asked, exports::kMaxPageSheets) && s < static_cast<int>(pages.size()); ++s)
                    all += pages[static_cast<std::size_t>(s)];
                Export(name + " all sheets", ui::MsgAnswer::No, all);
            }
        }
    }

    // The written workbooks printed in one soffice run, then by Gnumeric, and checked one by one.
    // (Gnumeric beside soffice on two cores prints no sooner: soffice keeps both busy.)
    void ExpectEachPrintsAsThePreview() {
        std::vector<fs::path> books;
        for (const Written& w : written_) books.push_back(w.book);
        // The reader of the workbooks runs while LibreOffice prints them.
        std::future<std::vector<qftest::XlsxDump>> read = std::async(std::launch::async, qftest::ReadBackXlsxFiles, books);
        auto start = std::chrono::steady_clock::now();
        const std::vector<fs::path> pdfs = qftest::ConvertWithOffice(books, pdfs_.Path());
        std::printf("LibreOffice printed %zu workbooks in %.1f s\n", books.size(),
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        qftest::TempFolder gnumericPdfs;
        start = std::chrono::steady_clock::now();
        const std::vector<fs::path> printed = qftest::ConvertWithGnumeric(books, gnumericPdfs.Path());
        std::printf("Gnumeric printed %zu workbooks in %.1f s\n", books.size(),
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        const std::vector<qftest::XlsxDump> dumps = read.get();
        ASSERT_EQ(pdfs.size(), written_.size());
        ASSERT_EQ(printed.size(), written_.size());
        ASSERT_EQ(dumps.size(), written_.size());
        std::vector<bool> ink;
        for (const qftest::XlsxDump& d : dumps) ink.push_back(qftest::FooterInkSize(d) > 0);
        start = std::chrono::steady_clock::now();
        const std::vector<qftest::OfficePrint> pages = qftest::ReadOfficePrints(pdfs, ink);
        const std::vector<qftest::OfficePrint> gnumericPages = qftest::ReadOfficePrints(printed, ink);
        std::printf("poppler read the %zu prints in %.1f s\n", pdfs.size() + printed.size(),
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // QF_OFFICE_OUT names a folder to keep the workbooks and their prints in, to look at them.
        if (const char* keep = std::getenv("QF_OFFICE_OUT")) {
            for (std::size_t i = 0; i < pdfs.size(); ++i) {
                for (const fs::path& file : {written_[i].book, pdfs[i]})
                    fs::copy_file(file, fs::path(keep) / file.filename(), fs::copy_options::overwrite_existing);
                fs::copy_file(printed[i], fs::path(keep) / ("gnumeric-" + printed[i].filename().string()),
                              fs::copy_options::overwrite_existing);
            }
        }
        for (std::size_t i = 0; i < pdfs.size(); ++i) {
            const Written& w = written_[i];
            SCOPED_TRACE(w.name);
            qftest::ExpectWorkbookPrintedWhole(dumps[i], pages[i], w.pages);
        }
        for (std::size_t i = 0; i < printed.size(); ++i) {
            const Written& w = written_[i];
            SCOPED_TRACE("Gnumeric: " + w.name);
            // Gnumeric's reader takes a worksheet's row breaks for column breaks (and column breaks
            // for row breaks): a workbook of slices that break by hand prints on pages of its own
            // reckoning there, and only the other workbooks' pages are counted.
            qftest::ExpectWorkbookPrintedWhole(dumps[i], gnumericPages[i], qftest::HasRowBreaks(dumps[i]) ? -1 : w.pages);
        }
    }

    preview::SheetRendererTable renderers;
    qftest::TempFolder books_;
    qftest::TempFolder pdfs_;
    std::vector<Written> written_;
};

TEST_F(OfficePages, EveryWorkbookOfTheSampleBudgetPrintsAsThePreview) {
    ASSERT_NO_FATAL_FAILURE(OpenSample(core::Budget, "示例预算.ggy"));
    WriteEveryTable("budget");
    ExpectEachPrintsAsThePreview();
}

// A project of a user's size: the sample budget with every quantity a hundred thousand times its
// own, so that its amounts reach twelve digits (the sample's total is 4,854,609.62 yuan), in the
// narrow columns of 01表, 03表 and 08表: no figure prints as "###" in either suite, each shrinks to its
// column as the preview's page shrinks it.
TEST_F(OfficePages, AProjectWhoseAmountsReachTwelveDigitsPrintsNoHashes) {
    ASSERT_NO_FATAL_FAILURE(OpenSample(core::Budget, "示例预算.ggy"));
    int scaled = 0;
    for (int r = 1; r < sheet.Rows(); ++r) {
        const std::string& quantity = sheet.TextMatrix(r, project_format::Quantity);
        char* end = nullptr;
        const double value = std::strtod(quantity.c_str(), &end);
        if (quantity.empty() || end == quantity.c_str() || *end != '\0') continue;
        char text[64];
        std::snprintf(text, sizeof text, "%.10g", value * 1e5);
        sheet.SetTextMatrix(r, project_format::Quantity, text);
        ++scaled;
    }
    ASSERT_GT(scaled, 0);
    calc::Gcxmjs(app);
    report = std::make_unique<reports::frmdywj>(app, registry);
    report->Calculate = [](core::QfroadApp& a) { a.State().totals.ResourcesCollected = 1; };
    report->LoadForm();
    ui.ClearMessages();
    WriteEveryTable("large", {"01表", "03表", "08表"});
    ASSERT_FALSE(written_.empty());
    // The amounts the workbooks hold reach twelve digits.
    double largest = 0;
    for (const qftest::XlsxDump& d : qftest::ReadBackXlsxFiles([&] {
             std::vector<fs::path> books;
             for (const Written& w : written_) books.push_back(w.book);
             return books;
         }()))
        for (const auto& [key, value] : d)
            if (key.size() > 6 && key.compare(key.size() - 6, 6, ".value") == 0 && d.count(key.substr(0, key.size() - 6) + ".type") &&
                d.at(key.substr(0, key.size() - 6) + ".type") == "n")
                largest = std::max(largest, std::fabs(std::atof(value.c_str())));
    EXPECT_GE(largest, 1e11);
    ExpectEachPrintsAsThePreview();
}

TEST_F(OfficePages, EveryWorkbookOfTheSampleBillPrintsAsThePreview) {
    ASSERT_NO_FATAL_FAILURE(OpenSampleBill());
    WriteEveryTable("bill");
    ExpectEachPrintsAsThePreview();
}

}  // namespace office_pages_test
