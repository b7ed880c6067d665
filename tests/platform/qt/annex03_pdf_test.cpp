// 附03 of the computed sample bill as printed pages: the table's own builder, the preview stepping
// from sheet to sheet by its next-sheet button (which sets the picker "分项" to entry 2n − 2), each
// page written through the Qt PDF output and read back with pdftotext. Sheet 3 holds 1004001 and
// 5001001 with what the grid holds for them.
#include <gtest/gtest.h>

#include <string>

#include "calc/project_calculation.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/sheet_columns.h"
#include "preview/frmdyyl.h"
#include "preview/sheet_renderers.h"
#include "reports/frmdywj.h"

#include "support/pdf_reading.h"
#include "report_pdf_fixture.h"

namespace {

using qftest::Has;
using qftest::LineWith;
using qftest::Texts;

class Annex03Pdf : public qftest::ReportPdfFixture {
protected:
    void SetUp() override {
        ReportPdfFixture::SetUp();
        if (IsSkipped()) return;
        sheet.SetCols(core::SheetColumnCount);
        core::Drglj(state, app.ProgramFolder(), ui);
        state.identity.ProjectKind = core::BillOfQuantities;
        const auto file = qftest::SampleProject(folder, "示例清单.gqf");
        ASSERT_EQ(qftest::OpenProjectFile(app, file), core::ReadOutcome::Completed);
        calc::Gcxmjs(app);
        OpenWindow();
    }
};

TEST_F(Annex03Pdf, EverySheetOfTheSampleBill) {
    Choose("附03  分项工程预算表（分项）", 23);
    ASSERT_EQ(state.report.SheetCount, 8);
    // The grid of sheet 3 as the builder leaves it, to compare the page with.
    window->Combo3.SetText(window->Combo3.List(4));
    const ui::Grid& grid = window->VSFlexGrid1;
    const std::string direct1 = grid.TextMatrix(30, 6);
    const std::string direct2 = grid.TextMatrix(30, 9);
    const std::string unitPrice1 = grid.TextMatrix(39, 6);
    window->Combo3.SetText(window->Combo3.List(0));

    const Texts pages = PrintedPages("annex03-sample", 8, [this](const preview::frmdyyl& preview, int s) {
        EXPECT_EQ(state.report.CurrentSheet, s);
        return preview.Range.PageCount;
    });
    ASSERT_EQ(pages.size(), 8u);
    ExpectOnEveryPage(pages, {"分项工程预算表", "工程项目", "定额表号", "工料机名称", "直接费", "单价"});
    const std::string& page3 = pages[2];
    EXPECT_TRUE(Has(page3, "预1004001")) << page3;
    EXPECT_TRUE(Has(page3, "预5001001")) << page3;
    EXPECT_EQ(direct1, "154194.13");
    EXPECT_EQ(direct2, "218010.63");
    const std::string line = LineWith(page3, "直接费");
    EXPECT_NE(line.find(direct1), std::string::npos) << line;
    EXPECT_NE(line.find(direct2), std::string::npos) << line;
    EXPECT_NE(LineWith(page3, "人工").find("1014.8"), std::string::npos) << page3;
    EXPECT_TRUE(Has(page3, unitPrice1)) << page3;
    EXPECT_FALSE(Has(pages[0], "预1004001"));
    EXPECT_TRUE(Has(pages[7], "预6005001"));
}

}  // namespace
