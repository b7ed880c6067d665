// Every table the report window lists for the computed sample budget and sample bill, in each of
// its forms, with the footer and the page numbers ticked: every sheet the next-sheet button steps
// to, and every page of a per-item sheet the next-page button steps to, is one printed page. The
// preview's pages, written through the Qt PDF output and joined, are as many as pdfinfo counts,
// and as many as the preview's own count: 共N页 for a table of sheets, the pages of each item for a
// per-item table. The title's and the header lines' empty lines must leave the table its page.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "preview/analysis_annex_renderers.h"
#include "preview/frmdyyl.h"
#include "preview/item_annex_renderers.h"
#include "preview/report_window_adapter.h"
#include "preview/sheet_renderers.h"
#include "reports/frmdywj.h"
#include "ui/page_document.h"

#include "platform/qt/ui_services.h"
#include "support/pdf_reading.h"
#include "qt_test_app.h"
#include "report_pdf_fixture.h"

namespace page_count_pdf_test {

using pdfreading::Quoted;
using pdfreading::Shell;

class PageCounts : public qftest::ReportPdfFixture {
protected:
    // Every renderer the program registers.
    PageCounts() {
        preview::RegisterAnalysisAnnexRenderers(renderers);
        preview::RegisterItemAnnexRenderers(renderers);
    }

    // The preview's own count of the table on show: the number in its sheet box 共计张数 (the
    // caption 共 N 页 read back) for a table of sheets, the items for a per-item table.
    int SheetsOnShow(const preview::frmdyyl& preview) const {
        const core::ReportState& report = state.report;
        switch (report.CurrentReportTable) {
            case 8: return report.ItemSheetNo > 0 ? report.ItemSheetNo : report.SheetCount;
            case 48: return report.ItemSheetNo;
            case 58: return report.Annex28SheetNo;
            case 62: return report.Annex32SheetNo;
            default: return std::atoi(preview.Text2.Text().c_str());
        }
    }

    // Walks every sheet and page of the table on show as the preview's buttons step them; each
    // step's document is one page, and the joined PDF holds one page a step. "" when all agree,
    // else what did not.
    std::string Walk(const std::string& name) {
        preview::ReportWindowAdapter link(*window);
        preview::frmdyyl preview(app, link, renderers);
        preview.LoadForm();
        const std::int16_t code = state.report.CurrentReportTable;
        const int sheets = SheetsOnShow(preview);
        std::string faults;
        std::string files;
        int steps = 0;
        for (int s = 1; s <= sheets; ++s) {
            if (s > 1) preview.Command10_Click();
            const int pages = preview::IsMultiPageTable(code) ? std::max<int>(1, preview.Range.PageCount) : 1;
            for (int p = 1; p <= pages; ++p) {
                if (p > 1) preview.Command1_Click();
                const int laidOut = preview.Document().PageCount();
                if (laidOut != 1)
                    faults += " sheet " + std::to_string(s) + " page " + std::to_string(p) + ": " +
                              std::to_string(laidOut) + " pages;";
                const std::filesystem::path file = output.Path() / (name + "-" + std::to_string(++steps) + ".pdf");
                qftest::QtUi().WritePdf(preview.Document(), file);
                files += " " + Quoted(file);
            }
        }
        preview.cdbggbyl_Click();
        const std::filesystem::path pdf = output.Path() / (name + ".pdf");
        if (!Shell("pdfunite" + files + " " + Quoted(pdf)).has_value()) return "pdfunite failed";
        if (const char* keep = std::getenv("QF_PDF_OUT"))
            std::filesystem::copy_file(pdf, std::filesystem::path(keep) / pdf.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        const std::string info = Shell("pdfinfo " + Quoted(pdf)).value_or("");
        const std::size_t at = info.find("Pages:");
        const int pdfPages = at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
        if (pdfPages != steps)
            faults += " the PDF has " + std::to_string(pdfPages) + " pages for " + std::to_string(steps) + " steps;";
        if (!ui.Messages().empty()) faults += " message: " + ui.Messages().front().text;
        ui.ClearMessages();
        return faults;
    }

    // Every table of the window's list, each of its forms where it has several, on A4 or on A3
    // where the table leaves the paper to the user.
    void EveryTable(const std::string& project, bool a3) {
        window->Check15.SetValue(1);
        window->Check16.SetValue(1);
        std::vector<std::string> titles;
        for (int i = 0; i < window->Combo11.ListCount(); ++i) titles.push_back(window->Combo11.List(i));
        ASSERT_FALSE(titles.empty());
        for (const std::string& title : titles) {
            window->Combo11.SetText(title);
            window->Combo11_Click();
            std::vector<std::string> forms;
            if (window->Combo15.Visible())
                for (int i = 0; i < window->Combo15.ListCount(); ++i) forms.push_back(window->Combo15.List(i));
            if (forms.empty()) forms.emplace_back();
            int form = 0;
            for (const std::string& variant : forms) {
                const std::string name = project + (a3 ? "-a3-" : "-") +
                                         std::to_string(state.report.CurrentReportTable) + "-" + std::to_string(form++);
                SCOPED_TRACE(title + " " + variant);
                if (!variant.empty()) {
                    // 附16's bid forms ask for the decimals of their quantities.
                    if (state.report.CurrentReportTable == 43 && std::atoi(variant.c_str()) >= 4) ui.QueueInput("2");
                    window->Combo15.SetText(variant);
                    window->Combo15_Click();
                }
                if (window->Option15.Enabled()) (a3 ? window->Option15 : window->Option14).SetValue(true);
                ui.ClearMessages();
                EXPECT_EQ(Walk(name), "") << name;
            }
        }
    }
};

TEST_F(PageCounts, EverySheetOfTheSampleBudgetsTablesIsOnePrintedPage) {
    OpenSampleBudget();
    for (const bool a3 : {false, true}) {
        SCOPED_TRACE(a3 ? "A3" : "A4");
        EveryTable("budget", a3);
    }
}

TEST_F(PageCounts, EverySheetOfTheSampleBillsTablesIsOnePrintedPage) {
    OpenSampleBill();
    for (const bool a3 : {false, true}) {
        SCOPED_TRACE(a3 ? "A3" : "A4");
        EveryTable("bill", a3);
    }
}

}  // namespace page_count_pdf_test
