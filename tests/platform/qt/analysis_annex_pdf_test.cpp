// The unit-price analyses 附06, 附07, 附12, 附20 and 附25 of the computed sample bill as printed
// pages: each chosen in the report window with its own builder, in each of its forms, every sheet
// drawn by the preview as its next-sheet button steps it, written through the Qt PDF output and
// read back with poppler's pdftotext: each sheet's item line, the heads and a value the builder put
// on that sheet, one PDF page a sheet (附07: more for a long item), and every word inside the cell it
// stands in. QF_PDF_OUT names a folder to keep the files in, to look at them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/number_forms.h"
#include "base/number.h"
#include "base/text.h"
#include "calc/project_calculation.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/sheet_columns.h"
#include "preview/analysis_annex_renderers.h"
#include "preview/frmdyyl.h"
#include "preview/report_window_adapter.h"
#include "preview/sheet_renderers.h"
#include "reports/frmdywj.h"
#include "ui/grid.h"
#include "ui/page_document.h"

#include "platform/qt/page_painter.h"
#include "platform/qt/ui_services.h"
#include "support/pdf_reading.h"
#include "printed_words.h"
#include "qt_test_app.h"
#include "report_pdf_fixture.h"

namespace analysis_annex_pdf_test {

using pdfreading::Quoted;
using pdfreading::Shell;
using qftest::Has;
using qftest::PrintedPage;
using qftest::PrintedWord;
using qftest::Texts;

// What a sheet must show, read from the grid as the builder left it for that sheet.
using Probe = std::function<Texts(const ui::Grid& grid, int sheet)>;

class AnalysisAnnexPdf : public qftest::ReportPdfFixture {
protected:
    void SetUp() override {
        ReportPdfFixture::SetUp();
        if (IsSkipped()) return;
        preview::RegisterAnalysisAnnexRenderers(renderers);
        sheet.SetCols(core::SheetColumnCount);
        core::Drglj(state, app.ProgramFolder(), ui);
        state.identity.ProjectKind = core::BillOfQuantities;
        ASSERT_EQ(qftest::OpenProjectFile(app, qftest::SampleProject(folder, "示例清单.gqf")), core::ReadOutcome::Completed);
        calc::Gcxmjs(app);
        OpenWindow();
    }

    void Variant(const std::string& entry) {
        window->Combo15.SetText(entry);
        window->Combo15_Click();
    }

    // Every sheet as the next-sheet button steps it, each sheet's document written to its own PDF
    // (several pages where its table runs on); the texts of the pages of each sheet. Checks the
    // probe's texts on the sheet, the heads on every page and every word inside its cell.
    std::vector<Texts> Printed(const std::string& name, const Texts& heads, const Probe& probe) {
        preview::ReportWindowAdapter link(*window);
        preview::frmdyyl preview(app, link, renderers);
        preview.LoadForm();
        const int sheets = state.report.SheetCount;
        std::vector<Texts> printed;
        for (int s = 1; s <= sheets; ++s) {
            SCOPED_TRACE(name + " sheet " + std::to_string(s));
            if (s > 1) preview.Command10_Click();
            EXPECT_EQ(state.report.CurrentSheet, s);
            const std::filesystem::path file = output.Path() / (name + "-" + std::to_string(s) + ".pdf");
            qftest::QtUi().WritePdf(preview.Document(), file);
            if (const char* keep = std::getenv("QF_PDF_OUT"))
                std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                           std::filesystem::copy_options::overwrite_existing);
            const std::vector<ui::LaidOutPage> layout = ui::LayOutPages(preview.Document(), qtui::QtTextWidth());
            const std::vector<std::vector<PrintedWord>> words = qftest::WordsOf(file);
            EXPECT_EQ(words.size(), layout.size());
            Texts pages;
            for (std::size_t p = 0; p < layout.size(); ++p) {
                pages.push_back(Shell("pdftotext -layout -f " + std::to_string(p + 1) + " -l " + std::to_string(p + 1) + " " +
                                               Quoted(file) + " -")
                                             .value_or(""));
                for (const std::string& head : heads) EXPECT_TRUE(Has(pages.back(), pdfreading::Squeezed(head))) << "page " << p + 1 << ": " << head;
                if (p < words.size()) {
                    const std::vector<PrintedPage> page = {{name + "-" + std::to_string(s) + "." + std::to_string(p + 1), layout[p], words[p]}};
                    int inCells = 0;
                    EXPECT_EQ(qftest::WordsCrossingTheirCells(page, inCells), "");
                }
            }
            std::string all;
            for (const std::string& page : pages) all += page;
            for (const std::string& text : probe(window->VSFlexGrid1, s)) EXPECT_TRUE(Has(all, pdfreading::Squeezed(text))) << text << "\n" << all;
            printed.push_back(pages);
        }
        preview.cdbggbyl_Click();
        EXPECT_TRUE(ui.Messages().empty()) << (ui.Messages().empty() ? "" : ui.Messages().front().text);
        return printed;
    }
};

// The first body row from `start` whose marker column holds the sheet, -1 when none.
int FirstRowOfSheet(const ui::Grid& grid, int start, int markerCol, int sheet) {
    for (int i = start; i < grid.Rows(); ++i)
        if (base::LenientNumber(grid.TextMatrix(i, markerCol)) == sheet) return i;
    return -1;
}

// The item line of a sheet of 附20 or 附25: the nearest heading row above its first line.
std::string ItemLineOf(const ui::Grid& grid, int markerCol, int first) {
    for (int k = first; k >= 1; --k)
        if (base::LenientNumber(grid.TextMatrix(k, markerCol)) >= 1000) return grid.TextMatrix(k, 0) + grid.TextMatrix(k, 1);
    return "";
}

TEST_F(AnalysisAnnexPdf, Annex20And25ShowEachSheetsItemAndLines) {
    struct Case {
        const char* title;
        std::int16_t code;
        const char* name;
        int markerCol, valueCol;
        Texts heads;
    };
    const Case cases[] = {{"附20  工程细目单价组成表（内蒙）", 50, "annex20", 10, 9, {"工程细目单价组成表"}},
                          {"附25  工程细目单价组成表（内蒙2）", 55, "annex25", 12, 11, {"工程细目单价组成表"}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Choose(k.title, k.code);
        ASSERT_GE(state.report.SheetCount, 2);
        Texts heads = k.heads;
        heads.push_back(window->VSFlexGrid1.TextMatrix(0, 0));
        heads.push_back(window->VSFlexGrid1.TextMatrix(0, 2));
        const std::vector<Texts> sheets = Printed(k.name, heads, [&](const ui::Grid& grid, int s) -> Texts {
            // A chapter without lines has a sheet of its heading row alone.
            const int heading = FirstRowOfSheet(grid, 1, k.markerCol, 1000 * s);
            const int first = FirstRowOfSheet(grid, 1, k.markerCol, s);
            EXPECT_TRUE(heading >= 1 || first >= 1) << "heading row " << heading << ", first row " << first;
            if (first < 1) return {heading >= 1 ? grid.TextMatrix(heading, 0) + grid.TextMatrix(heading, 1) : "?"};
            return {ItemLineOf(grid, k.markerCol, first), grid.TextMatrix(first, k.valueCol)};
        });
        for (const Texts& pages : sheets) EXPECT_EQ(pages.size(), 1u);
    }
}

TEST_F(AnalysisAnnexPdf, Annex06InItsThreeForms) {
    Choose("附06  单价分析表（03表格式）", 26);
    for (const std::string variant : {"0   默认单价分析表", "1   浙江单价分析表", "2   变体单价分析表"}) {
        SCOPED_TRACE(variant);
        Variant(variant);
        const ui::Grid& grid = window->VSFlexGrid1;
        const std::vector<Texts> sheets =
            Printed("annex06-" + variant.substr(0, 1), {window->Text7.Text(), grid.TextMatrix(0, 1)}, [](const ui::Grid& g, int s) -> Texts {
                const int first = 32 * s - 31;
                return {g.TextMatrix(first, 1), g.TextMatrix(first, 12)};
            });
        for (const Texts& pages : sheets) EXPECT_EQ(pages.size(), 1u);
    }
}

TEST_F(AnalysisAnnexPdf, Annex07InBothFormsEveryItemWithEachOfItsLines) {
    Choose("附07  单价分析表（03表分项）", 27);
    for (const std::string variant : {"0   默认单价分析表", "1   变体单价分析表"}) {
        SCOPED_TRACE(variant);
        Variant(variant);
        const bool form0 = variant[0] == '0';
        const std::vector<Texts> sheets = Printed("annex07-" + variant.substr(0, 1), {"单价分析表"}, [&](const ui::Grid& g, int) -> Texts {
            Texts want = {form0 ? "项目编号：" + g.TextMatrix(1, 0) : "项目编号：" + g.TextMatrix(1, 0), g.TextMatrix(1, 1)};
            if (form0) want.push_back("分项名称");
            // Every line of the item, the last included.
            for (int i = 2; i < g.Rows(); ++i)
                if (!g.TextMatrix(i, 1).empty()) want.push_back(g.TextMatrix(i, 1));
            return want;
        });
        EXPECT_EQ(static_cast<int>(sheets.size()), state.report.SheetCount);
    }
}

TEST_F(AnalysisAnnexPdf, Annex12InItsFiveLayouts) {
    Choose("附12  工程项目单价构成分析表", 32);
    for (const std::string variant : {"0   默认单价构成分析表", "1   纵向单价构成分析表", "2   纵向单价构成分析表2",
                                      "3   纵向单价构成分析表3", "4   纵向单价构成分析表4"}) {
        SCOPED_TRACE(variant);
        Variant(variant);
        const ui::Grid& grid = window->VSFlexGrid1;
        const int marker = grid.Cols() - 1;
        const std::vector<Texts> sheets = Printed("annex12-" + variant.substr(0, 1), {window->Text7.Text(), base::text::Trim(grid.TextMatrix(0, 1))},
                                                  [&](const ui::Grid& g, int s) -> Texts {
                                                      const int first = FirstRowOfSheet(g, 2, marker, s);
                                                      EXPECT_GE(first, 2);
                                                      if (first < 2) return {};
                                                      // The sheet's first amount (the numbers of the narrow first
                                                      // column wrap, "第200" over "章").
                                                      Texts want;
                                                      for (int i = first; i < g.Rows() && want.empty(); ++i) {
                                                          if (base::LenientNumber(g.TextMatrix(i, marker)) != s) continue;
                                                          for (int c = 2; c < marker && want.empty(); ++c)
                                                              if (base::IsShownNumberText(g.TextMatrix(i, c))) want.push_back(g.TextMatrix(i, c));
                                                      }
                                                      return want;
                                                  });
        for (const Texts& pages : sheets) EXPECT_EQ(pages.size(), 1u);
    }
}

}  // namespace analysis_annex_pdf_test
