/*
 * Drives the report window and its preview as a user would, prints each page to its own PDF, joins
 * the files and reads the text back page by page. A test opens a sample project, chooses a table
 * and then calls PrintedPages, in that order, since each step works on the window or state the one
 * before left. Has and LineWith search the resulting page texts with blanks squeezed out.
 */
#include "report_pdf_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "calc/project_calculation.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/sheet_layout.h"
#include "preview/annex_renderers.h"
#include "preview/budget_table_renderers.h"
#include "preview/frmdyyl.h"
#include "preview/report_window_adapter.h"
#include "reports/bind_reports.h"
#include "reports/report_grid_handover.h"
#include "ui/page_document.h"

#include <QString>

#include <algorithm>

#include "platform/qt/ui_services.h"
#include "support/pdf_reading.h"
#include "qt_test_app.h"

namespace qftest {

using pdfreading::Quoted;
using pdfreading::Shell;
using pdfreading::Squeezed;

// Only the page is squeezed here, so `key` must come without blanks.
std::string LineWith(const std::string& page, const std::string& key) {
    const std::string squeezed = Squeezed(page);
    const std::size_t at = squeezed.find(key);
    if (at == std::string::npos) return {};
    const std::size_t start = squeezed.rfind('\n', at);
    const std::size_t end = squeezed.find('\n', at);
    // With no line break before the key, `start` is npos and the unsigned arithmetic wraps, so the
    // length comes out as `end`, the whole first line.
    return squeezed.substr(start == std::string::npos ? 0 : start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

namespace {

// There is at least one part, even for an empty text, so Has may read pieces[0] unchecked.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == '\n') parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

}  // namespace

// A text of one line is searched as given, so callers squeeze it first; a text of several lines is
// squeezed here.
bool Has(const std::string& page, const std::string& text) {
    if (text.find('\n') == std::string::npos) return Squeezed(page).find(text) != std::string::npos;
    // The lines of a text wrapped in its cell: each on one of the three page lines after the one
    // before (the lines of the cells beside it may stand between them).
    const std::vector<std::string> pieces = Split(Squeezed(text));
    const std::vector<std::string> lines = Split(Squeezed(page));
    // Each line holding the first piece is tried as a start, because the same characters may also
    // stand elsewhere on the page.
    for (std::size_t first = 0; first < lines.size(); ++first) {
        if (lines[first].find(pieces[0]) == std::string::npos) continue;
        std::size_t at = first;
        bool all = true;
        for (std::size_t k = 1; k < pieces.size() && all; ++k) {
            all = false;
            for (std::size_t next = at + 1; next < lines.size() && next <= at + 3; ++next) {
                if (lines[next].find(pieces[k]) == std::string::npos) continue;
                at = next;
                all = true;
                break;
            }
        }
        if (all) return true;
    }
    return false;
}

void FillReportGrid(reports::frmdywj& w, int rows, int cols, const std::function<std::string(int, int)>& cell) {
    reports::PrepareReportGrid(w, rows, cols, 1, 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) w.VSFlexGrid1.SetTextMatrix(r, c, cell(r, c));
}

// The registry and renderers are filled before OpenWindow and PrintedPages hand them on. The clock
// is fixed so that printed times do not change from run to run.
ReportPdfFixture::ReportPdfFixture() {
    QtTestApp();
    reports::RegisterReportWindowRoutines(registry);
    preview::RegisterBudgetTableRenderers(renderers);
    preview::RegisterAnnexRenderers(renderers);
    ui.SetNow({2025, 3, 7, 9, 5, 0});
}

void ReportPdfFixture::SetUp() {
    if (!Shell("which pdftotext").has_value() || !Shell("which pdfunite").has_value())
        GTEST_SKIP() << "poppler-utils is not installed";
}

// The project is computed before the window is made over it. A failed read leaves this function at
// once, before either step.
void ReportPdfFixture::OpenSampleBudget() {
    sheet.SetCols(core::SheetColumnCount);
    core::Drglj(state, app.ProgramFolder(), ui);
    state.identity.ProjectKind = core::Budget;
    ASSERT_EQ(OpenProjectFile(app, SampleProject(folder, "示例预算.ggy")), core::ReadOutcome::Completed);
    calc::Gcxmjs(app);
    OpenWindow();
}

void ReportPdfFixture::OpenSampleBill() {
    sheet.SetCols(core::SheetColumnCount);
    core::Drglj(state, app.ProgramFolder(), ui);
    state.identity.ProjectKind = core::BillOfQuantities;
    ASSERT_EQ(OpenProjectFile(app, SampleProject(folder, "示例清单.gqf")), core::ReadOutcome::Completed);
    calc::Gcxmjs(app);
    OpenWindow();
}

void ReportPdfFixture::OpenWindow() {
    window = std::make_unique<reports::frmdywj>(app, registry);
    // Stands in for the collecting step and only marks it as done; it is set before LoadForm runs.
    window->Calculate = [](core::QfroadApp& a) { a.State().totals.ResourcesCollected = 1; };
    window->LoadForm();
    // Messages from loading are dropped, because PrintedPages expects none at its end.
    ui.ClearMessages();
}

// The click handler is called directly after the text is set; the code check catches a title that
// selected another table.
void ReportPdfFixture::Choose(const std::string& title, std::int16_t code) {
    window->Combo11.SetText(title);
    window->Combo11_Click();
    ASSERT_EQ(state.report.CurrentReportTable, code);
}

Texts ReportPdfFixture::PrintedPages(const std::string& name, int sheets,
                                     const std::function<int(const preview::frmdyyl&, int sheet)>& pagesOfSheet) {
    preview::ReportWindowAdapter link(*window);
    preview::frmdyyl preview(app, link, renderers);
    preview.LoadForm();
    std::string files;
    int count = 0;
    for (int s = 1; s <= sheets; ++s) {
        // The preview starts on the first sheet, so the button is pressed one time fewer than
        // there are sheets; pages within a sheet work the same way. `pagesOfSheet` runs after the
        // step to the sheet and before any page step.
        if (s > 1) preview.Command10_Click();
        const int pages = pagesOfSheet(preview, s);
        for (int p = 1; p <= pages; ++p) {
            if (p > 1) preview.Command1_Click();
            EXPECT_EQ(preview.Document().PageCount(), 1) << "sheet " << s << " page " << p;
            // The number runs on across sheets: sheets of 3 and 2 pages give files 1 to 5, joined
            // in the order drawn.
            const std::filesystem::path file = output.Path() / (name + "-" + std::to_string(++count) + ".pdf");
            QtUi().WritePdf(preview.Document(), file);
            files += " " + Quoted(file);
        }
    }
    preview.cdbggbyl_Click();
    const std::filesystem::path pdf = output.Path() / (name + ".pdf");
    EXPECT_TRUE(Shell("pdfunite" + files + " " + Quoted(pdf)).has_value());
    // copy_file makes no folders and throws on failure, so the named folder must already exist.
    if (const char* keep = std::getenv("QF_PDF_OUT"))
        std::filesystem::copy_file(pdf, std::filesystem::path(keep) / pdf.filename(), std::filesystem::copy_options::overwrite_existing);
    info = Shell("pdfinfo " + Quoted(pdf)).value_or("");
    const std::size_t at = info.find("Pages:");
    // The 6 skips "Pages:" and atoi skips the blanks after it. Without a report the count is 0 and
    // no page is read.
    const int pages = at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
    EXPECT_EQ(pages, count) << name;
    Texts texts;
    // pdftotext counts pages from 1. A page that cannot be read gives an empty text, so the later
    // ones keep their index.
    for (int p = 1; p <= pages; ++p)
        texts.push_back(
            Shell("pdftotext -layout -f " + std::to_string(p) + " -l " + std::to_string(p) + " " + Quoted(pdf) + " -").value_or(""));
    // The pages read as drawn: none of the radicals the CJK faces draw their ideographs with.
    for (std::size_t p = 0; p < texts.size(); ++p) {
        const QString page = QString::fromStdString(texts[p]);
        // These code points look like ordinary ideographs but differ from them, such as U+2F00
        // beside U+4E00, so text searches would miss them. The message reads *radical only when
        // the check fails, that is, when one was found.
        const auto radical = std::find_if(page.begin(), page.end(), [](QChar c) { return c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF; });
        EXPECT_EQ(radical, page.end()) << name << " page " << p + 1 << " reads the radical " << QString(*radical).toStdString() << "\n"
                                       << texts[p];
    }
    EXPECT_TRUE(ui.Messages().empty()) << (ui.Messages().empty() ? "" : ui.Messages().front().text);
    return texts;
}

// Texts are squeezed here because Has does not do so for a single line. EXPECT lets the loop go on
// and report each missing text.
void ReportPdfFixture::ExpectOnEveryPage(const Texts& pages, const Texts& texts) {
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const std::string& text : texts)
            EXPECT_TRUE(Has(pages[p], Squeezed(text))) << "page " << p + 1 << ": " << text;
}

}  // namespace qftest
