// tests/platform/qt/report_pdf_fixture.h — the report window's tables as printed pages, for the PDF
// tests of the tables: the report window over a project, a table chosen in its list, every page the
// preview draws of it written through the Qt PDF output, joined into one file and read back page by
// page with poppler's tools. QF_PDF_OUT names a folder to keep the joined files in, to look at them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "preview/sheet_renderers.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"
#include "support/app_fixture.h"

namespace preview {
class frmdyyl;
}

namespace qftest {

using Texts = std::vector<std::string>;

// The squeezed line of the page that holds `key`; "" when none does.
std::string LineWith(const std::string& page, const std::string& key);

// Whether the page holds the text, blanks left out; a text of several lines ("序\n号") is one that
// its cell wraps, each line on one of the page's next lines.
bool Has(const std::string& page, const std::string& text);

// A fixture builder's grid: rows by cols with one head row, each cell as `cell` gives it.
void FillReportGrid(reports::frmdywj& w, int rows, int cols, const std::function<std::string(int, int)>& cell);

class ReportPdfFixture : public AppFixture {
protected:
    // The report window's own routines, the budget and annex tables' renderers and a fixed printing
    // time.
    ReportPdfFixture();
    // Skips the test where poppler's tools are missing.
    void SetUp() override;

    // The sample budget as the file tree opens it, computed as F5 computes it, and the report window.
    void OpenSampleBudget();
    // The sample bill of quantities likewise.
    void OpenSampleBill();
    // The report window over the project as it stands, its collecting step left out.
    void OpenWindow();
    // Chooses the table by its title in the window's list; the table's code then current.
    void Choose(const std::string& title, std::int16_t code);

    // The preview on the table on show, stepped over `sheets` sheets by the next-sheet button and
    // over the pages of each sheet by the next-page button (`pagesOfSheet` says how many, the sheet's
    // own checks made there); each page written to PDF and all joined into `name`.pdf: the layout
    // text of each page. `info` keeps pdfinfo's report of the file.
    Texts PrintedPages(const std::string& name, int sheets,
                       const std::function<int(const preview::frmdyyl&, int sheet)>& pagesOfSheet);

    // Every page carries each of the texts (compared without blanks, as Has compares them).
    static void ExpectOnEveryPage(const Texts& pages, const Texts& texts);

    TempFolder output;
    reports::ReportTableRegistry registry;
    preview::SheetRendererTable renderers;
    std::unique_ptr<reports::frmdywj> window;
    std::string info;  // pdfinfo's report of the last file
};

}  // namespace qftest
