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

#include "support/pdf_reading.h"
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

// 附16 in variants 4 to 7, in the unit-price form and, with "计算直接间接费费率" ticked before the
// variant is chosen, the total-price form: on every page the item lines, the head, the notes of the
// form, the signature line with the project's compiling unit and the item's page text.
TEST_F(ItemAnnexPdf, Annex16BidFormsOnEveryItemAndPage) {
    ASSERT_NO_FATAL_FAILURE(OpenSampleBill());
    state.properties.CompilingUnit = "青枫路桥工程有限公司";
    const Texts variants = {"4   变体单价分析表市政1", "5   变体单价分析表市政2", "6   变体单价分析表市政3",
                            "7   变体单价分析表市政4"};
    for (bool totalPrice : {false, true}) {
        for (std::size_t v = 0; v < variants.size(); ++v) {
            const std::string name = std::string(totalPrice ? "annex16-total-" : "annex16-unit-") + std::to_string(v + 4);
            SCOPED_TRACE(name);
            ASSERT_NO_FATAL_FAILURE(Choose("附16  项目单价分析表", 43));
            window->Check11.SetValue(totalPrice ? 1 : 0);
            ui.QueueInput("2");  // the decimals of the quantities the variant asks for
            Variant(variants[v]);
            EXPECT_EQ(window->Text7.Text(), totalPrice ? "综 合 合 价 分 析 表" : "综 合 单 价 分 析 表");
            const Texts pages = PrintAll(name);
            Texts texts = totalPrice ? Texts{"综合合价分析表", "合价序号：", "合价项目名称", "工作内容",
                                             "合价分析表填表说明：", "①合价分析表中的所有数字", "栏列明计算公式。"}
                                     : Texts{"综合单价分析表", "工程量清单序号：", "计量单位：", "细目名称",
                                             "综合单价(元)", "工作内容", "单价分析表填表说明：",
                                             "④ 采用细目号,指本项目单价计量单位"};
            for (const char* text : {"序号", "项目名称", "单位", "数量", "单价(元)", "合价(元)", "备注",
                                     "法定代表人或被委托人(签字)：", "投标人名称(盖法人公章)：青枫路桥工程有限公司",
                                     "日期：2025-3-7"})
                texts.push_back(text);
            ExpectOnEveryPage(pages, texts);
            // Neither the corner texts nor the sign-offs of the common header and footer.
            for (std::size_t p = 0; p < pages.size(); ++p)
                EXPECT_FALSE(Has(pages[p], "编制范围：")) << "page " << p + 1;
        }
    }
}

// A work content the user lengthened in the report grid: the row grows to its wrapped lines, which
// print whole at the body size within the row, the notes still on the same page.
TEST_F(ItemAnnexPdf, Annex16LongWorkContentPrintsOnItsWrappedLines) {
    ASSERT_NO_FATAL_FAILURE(OpenSampleBill());
    ASSERT_NO_FATAL_FAILURE(Choose("附16  项目单价分析表", 43));
    ui.QueueInput("2");
    Variant("4   变体单价分析表市政1");
    const std::string content =
        "1、挖掘机挖装普通土并装车外运至指定弃土场 2、8t以内自卸汽车运土第一个1km及每增运0.5km "
        "3、弃土场整平碾压并设置临时排水沟 4、施工便道的洒水养护与交通疏导";
    window->VSFlexGrid1.SetTextMatrix(1, 6, content);
    const Texts pages =
        PrintedPages("annex16-long-content", 1, [](const preview::frmdyyl&, int) { return 1; });
    ASSERT_EQ(pages.size(), 1u);
    // About 45 characters a line in the 8110 twips of the cell: the text on lines one under another,
    // never on one line cut at the cell's edge.
    EXPECT_TRUE(Has(pages[0], "1、挖掘机挖装\n交通疏导")) << pages[0];
    EXPECT_FALSE(Has(pages[0], "运至指定弃土场2、8t以内自卸汽车运土第一个1km及每增运0.5km3、弃土场整平碾压")) << pages[0];
    ExpectOnEveryPage(pages, {"工作内容", "序号", "单价分析表填表说明：", "投标人名称(盖法人公章)："});
}

}  // namespace
