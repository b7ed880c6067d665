// 附08, 附14, 附15 in each of its forms and 附16 in the forms of variants 0 to 3 as printed pages of
// the computed sample bill: each chosen in the report window, every page of every item drawn by the
// preview (the next-sheet and next-page buttons), written through the Qt PDF output and read back
// page by page with pdftotext: the item lines and the head on every page, the footer's page text of
// the item, and the page count the sum of the items' pages. QF_PDF_OUT keeps the files.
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
#include "preview/item_annex_renderers.h"
#include "reports/frmdywj.h"

#include "pdf_reading.h"
#include "qt_test_app.h"
#include "report_pdf_fixture.h"

namespace {

using qftest::Has;
using qftest::Texts;

class ItemAnnexPdf : public qftest::ReportPdfFixture {
protected:
    ItemAnnexPdf() {
        preview::RegisterAnnexRenderers(renderers);
        preview::RegisterItemAnnexRenderers(renderers);
    }

    void OpenSampleBill() {
        sheet.SetCols(core::SheetColumnCount);
        core::Drglj(state, app.ProgramFolder(), ui);
        state.identity.ProjectKind = core::BillOfQuantities;
        ASSERT_EQ(qftest::OpenProjectFile(app, qftest::SampleProject(folder, "示例清单.gqf")), core::ReadOutcome::Completed);
        calc::Gcxmjs(app);
        OpenWindow();
        window->Check15.SetValue(1);
        window->Check16.SetValue(1);
    }
    void Variant(const std::string& text) {
        window->Combo15.SetText(text);
        window->Combo15_Click();
    }
    // Every item and page printed; the pages of each item carry the item's page text of the footer,
    // in English for the English form, with the form's own ending where `ownFooter` names it.
    Texts PrintAll(const std::string& name, const std::string& ownFooter = "", bool english = false) {
        const int sheets = state.report.ItemSheetNo;
        EXPECT_GT(sheets, 1) << name;
        std::vector<int> itemOfPage;
        int total = 0;
        const Texts pages = PrintedPages(name, sheets, [&](const preview::frmdyyl& p, int sheet) {
            total += p.Range.PageCount;
            for (int i = 0; i < p.Range.PageCount; ++i) itemOfPage.push_back(sheet);
            return static_cast<int>(p.Range.PageCount);
        });
        EXPECT_EQ(static_cast<int>(pages.size()), total) << name;
        EXPECT_GE(total, sheets) << name;
        for (std::size_t i = 0; i < pages.size() && i < itemOfPage.size(); ++i) {
            const std::string n = std::to_string(itemOfPage[i]);
            const std::string m = std::to_string(state.report.SheetCount);
            if (english)
                EXPECT_TRUE(Has(pages[i], n + "Pageof" + m)) << name << " page " << i;
            else if (ownFooter.empty())
                EXPECT_TRUE(Has(pages[i], "第" + n + "页共" + m)) << name << " page " << i;
            else
                EXPECT_TRUE(Has(pages[i], "第" + n + "页共" + m + "页" + ownFooter)) << name << " page " << i;
        }
        return pages;
    }
};

TEST_F(ItemAnnexPdf, EveryItemAndPageOfTheSampleBill) {
    ASSERT_NO_FATAL_FAILURE(OpenSampleBill());
    {
        SCOPED_TRACE("附08");
        ASSERT_NO_FATAL_FAILURE(Choose("附08  单价分析表（08表合计）", 28));
        ExpectOnEveryPage(PrintAll("annex08"),
                          {"清单编号：", "单位：", "数量：", "分项名称：", "单价：", "工料机名称", "合价（元）", "备注"});
    }
    {
        SCOPED_TRACE("附14");
        ASSERT_NO_FATAL_FAILURE(Choose("附14  工程单价分析表（河北）", 41));
        ExpectOnEveryPage(PrintAll("annex14"), {"项目号", "名称", "单位：", "数量：", "单价", "总价"});
    }
    const std::vector<std::string> variants15 = {"0   默认单价分析表", "1   黑中单价分析表", "2   黑英单价分析表",
                                                 "3   黑中单价分析表2"};
    for (std::size_t v = 0; v < variants15.size(); ++v) {
        SCOPED_TRACE("附15 " + variants15[v]);
        ASSERT_NO_FATAL_FAILURE(Choose("附15  单价分析表（江西）", 42));
        Variant(variants15[v]);
        const Texts pages = PrintAll("annex15-" + std::to_string(v), "", v == 2);
        if (v == 0) ExpectOnEveryPage(pages, {"编号", "单位", "单价", "名称", "说明"});
    }
    struct Form16 {
        std::string variant;
        Texts heads;
        std::string ownFooter;
    };
    const Form16 forms16[] = {
        {"0   默认单价分析表", {"细目编号", "细目名称", "说明", "序号", "项目名称", "合价", "备注"}, ""},
        {"1   江西单价分析表格式2", {"工程或费用名称：", "综合单价(元)：", "代号", "项目名称", "合价(元)"}, ""},
        {"1   江西单价分析表格式3", {"工程或费用名称：", "综合单价(元)：", "代号", "合价(元)"}, "标表04-6"},
        {"1   江西单价分析表格式4", {"工程或费用名称：", "综合单价(元)", "代号", "合计(元)"}, ""},
        {"2   湖北单价分析表", {"细目编号", "定额编号", "细目名称", "说明", "序号", "合价"}, ""},
        {"3   变体单价分析表", {"工程或费用名称：", "综合单价：", "代号", "合价(元)"}, ""},
    };
    for (std::size_t f = 0; f < std::size(forms16); ++f) {
        SCOPED_TRACE("附16 " + forms16[f].variant);
        ASSERT_NO_FATAL_FAILURE(Choose("附16  项目单价分析表", 43));
        Variant(forms16[f].variant);
        ExpectOnEveryPage(PrintAll("annex16-" + std::to_string(f), forms16[f].ownFooter), forms16[f].heads);
    }
}

}  // namespace
