// 附17, 附18 in each of its forms, 附28 and 附32 as printed pages of the computed sample bill: each
// chosen in the report window, every page of every sheet drawn by the preview (the next-sheet and
// next-page buttons), written through the Qt PDF output, joined and read back page by page with
// pdftotext: the head labels on every page, the items' names, the fee lines and summary line on the
// last page of a sheet, and the page count the sum of the sheets' pages. QF_PDF_OUT keeps the files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/project_calculation.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/sheet_layout.h"
#include "preview/annex_renderers.h"
#include "preview/frmdyyl.h"
#include "reports/frmdywj.h"
#include "ui/grid.h"

#include "support/pdf_reading.h"
#include "qt_test_app.h"
#include "report_pdf_fixture.h"

namespace {

using pdfreading::Squeezed;
using qftest::Has;
using qftest::Texts;

class MatrixAnnexPdf : public qftest::ReportPdfFixture {
protected:
    MatrixAnnexPdf() { preview::RegisterAnnexRenderers(renderers); }

    void OpenSampleBill() {
        sheet.SetCols(core::SheetColumnCount);
        core::Drglj(state, app.ProgramFolder(), ui);
        state.identity.ProjectKind = core::BillOfQuantities;
        ASSERT_EQ(qftest::OpenProjectFile(app, qftest::SampleProject(folder, "示例清单.gqf")), core::ReadOutcome::Completed);
        calc::Gcxmjs(app);
        OpenWindow();
    }
    void Variant(const std::string& text) {
        window->Combo15.SetText(text);
        window->Combo15_Click();
    }
    // Every sheet and page printed; per sheet the texts of its last page and the number of its
    // pages, with the page counts summed.
    struct Printed {
        Texts pages;
        std::vector<int> lastPageOfSheet;  // index into pages
        std::vector<std::string> gridSummary;  // the report grid's summary line text, per sheet
    };
    Printed PrintAll(const std::string& name, int sheets, int summaryCol) {
        Printed printed;
        int total = 0;
        printed.pages = PrintedPages(name, sheets, [&](const preview::frmdyyl& p, int) {
            total += p.Range.PageCount;
            printed.lastPageOfSheet.push_back(total - 1);
            const ui::Grid& grid = window->VSFlexGrid1;
            printed.gridSummary.push_back(grid.TextMatrix(grid.Rows() - 1, summaryCol));
            return static_cast<int>(p.Range.PageCount);
        });
        EXPECT_EQ(static_cast<int>(printed.pages.size()), total) << name;
        return printed;
    }
};

TEST_F(MatrixAnnexPdf, EverySheetAndPageOfTheFourTablesOfTheSampleBill) {
    ASSERT_NO_FATAL_FAILURE(OpenSampleBill());
    window->Check15.SetValue(1);
    window->Check16.SetValue(1);

    {
        SCOPED_TRACE("附17");
        ASSERT_NO_FATAL_FAILURE(Choose("附17  单价分析表（北京）", 47));
        const int sheets = state.report.SheetCount;
        ASSERT_GT(sheets, 1);
        const Printed p = PrintAll("annex17", sheets, 1);
        ExpectOnEveryPage(p.pages, {"细目编号", "项目名称", "工料机名称", "单价(元)", "金额(元)"});
        for (std::size_t s = 0; s < p.lastPageOfSheet.size(); ++s) {
            const std::string& last = p.pages[static_cast<std::size_t>(p.lastPageOfSheet[s])];
            EXPECT_TRUE(Has(last, "综合费率")) << s;
            EXPECT_TRUE(Has(last, "直接费（工料机合计）")) << s;
            EXPECT_TRUE(Has(last, "第" + std::to_string(s + 1) + "页共" + std::to_string(sheets))) << s;
        }
    }
    const std::vector<std::string> variants18 = {"0   默认单价分析表", "1   变体单价分析表", "2   变体单价分析表",
                                                 "3   变体单价分析表（安徽1）", "3   变体单价分析表（安徽2）",
                                                 "4   变体单价分析表(4-3)"};
    const std::vector<std::string> summaries18 = {"人工费：", "人工费：", "人工费：", "综合单价", "综合单价", "单价"};
    for (std::size_t v = 0; v < variants18.size(); ++v) {
        SCOPED_TRACE("附18 " + variants18[v]);
        ASSERT_NO_FATAL_FAILURE(Choose("附18  单价分析表（云南）", 48));
        Variant(variants18[v]);
        const int sheets = state.report.ItemSheetNo;
        ASSERT_GT(sheets, 1);
        const Printed p = PrintAll("annex18-" + std::to_string(v), sheets, v == 4 ? 1 : 0);
        ExpectOnEveryPage(p.pages, {"工程细目", "定额单位", "定额表号", "单价(元)"});
        if (v != 4) ExpectOnEveryPage(p.pages, {"合计"});
        for (std::size_t s = 0; s < p.lastPageOfSheet.size(); ++s) {
            const std::string& last = p.pages[static_cast<std::size_t>(p.lastPageOfSheet[s])];
            EXPECT_TRUE(Has(last, summaries18[v])) << s;
        }
        if (v == 4) ExpectOnEveryPage(p.pages, {"金额(元)"});
    }
    {
        SCOPED_TRACE("附28");
        ASSERT_NO_FATAL_FAILURE(Choose("附28  单价分析表（湖南）", 58));
        const int sheets = state.report.Annex28SheetNo;
        ASSERT_GT(sheets, 1);
        const Printed p = PrintAll("annex28", sheets, 1);
        ExpectOnEveryPage(p.pages, {"清单细目编号：", "清单细目名称：", "工程细目", "工料机名称", "人工费：", "定额直接费："});
        for (std::size_t s = 0; s < p.lastPageOfSheet.size(); ++s) {
            const std::string& last = p.pages[static_cast<std::size_t>(p.lastPageOfSheet[s])];
            EXPECT_TRUE(Has(last, "合计")) << s;
            EXPECT_TRUE(Has(last, "定额直接费")) << s;
        }
        EXPECT_TRUE(Has(p.pages.front(), "临时道路修建、养护与拆除"));
    }
    {
        SCOPED_TRACE("附32");
        ASSERT_NO_FATAL_FAILURE(Choose("附32  单价分析表（云南2）", 62));
        const int sheets = state.report.Annex32SheetNo;
        ASSERT_GT(sheets, 1);
        const Printed p = PrintAll("annex32", sheets, 3);
        ExpectOnEveryPage(p.pages, {"工程细目", "定额单位", "工、料、机名称", "合计"});
        for (std::size_t s = 0; s < p.lastPageOfSheet.size(); ++s) {
            const std::string& last = p.pages[static_cast<std::size_t>(p.lastPageOfSheet[s])];
            EXPECT_TRUE(Has(last, "人工费：")) << s;
            EXPECT_TRUE(Has(last, "定额直接工程费：")) << s;
        }
    }
}

TEST_F(MatrixAnnexPdf, Annex28OnA3) {
    ASSERT_NO_FATAL_FAILURE(OpenSampleBill());
    ASSERT_NO_FATAL_FAILURE(Choose("附28  单价分析表（湖南）", 58));
    window->Option15.SetValue(true);
    const Printed p = PrintAll("annex28-a3", 2, 1);
    ASSERT_EQ(p.pages.size(), 2u);
    // A3 landscape: 420 × 297 mm.
    EXPECT_NE(info.find("1191 x 842 pts (A3)"), std::string::npos) << info;
    ExpectOnEveryPage(p.pages, {"清单细目编号：", "工料机名称", "定额直接费", "人工费："});
}

}  // namespace
