// The machine-shift, material and resource annexes, 附05 and 附09 as printed pages: the computed sample bill of
// quantities, each table chosen in the report window's list and built by its own builder, every sheet
// (for 附22 every page of every resource) drawn by the preview, written through the Qt PDF output and
// read back page by page with poppler's pdftotext: title, pre-title, heads, the values of the built
// grid on the page of their sheet, the footer. QF_PDF_OUT names a folder to keep the files in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "preview/frmdyyl.h"
#include "preview/sheet_renderers.h"
#include "reports/frmdywj.h"
#include "ui/grid.h"

#include "support/pdf_reading.h"
#include "qt_test_app.h"
#include "report_pdf_fixture.h"

namespace {

using pdfreading::Squeezed;
using qftest::Has;
using qftest::Texts;

struct AnnexCase {
    const char* title;
    std::int16_t code;
    const char* name;
    int headGridRows;  // the grid rows before the body
    int perSheet;      // grid rows a sheet (a page for 附22)
    std::vector<int> valueColumns;  // grid columns whose texts must stand on the page
    Texts heads;       // the printed heads, blanks left out in the comparison
};

const std::vector<AnnexCase>& Cases() {
    static const std::vector<AnnexCase> cases = {
        {"附13  机械台班单价分析表", 40, "annex13", 2, 29, {0, 2, 3, 4}, {"序号", "机械规格名称", "台班单价(元)", "不变费用(元)", "可变费用(元)", "人工", "汽油", "柴油"}},
        {"附19  机械台班价格分析表（内蒙）", 49, "annex19", 2, 29, {0, 2, 3, 4},
         {"序号", "机械型号名称", "台班价格", "台班单价", "不变费用", "可变费用", "其他费用", "消耗数量", "人工", "汽油", "柴油"}},
        {"附21  主要材料需求数量及单价", 51, "annex21", 1, 31, {1, 2, 3}, {"材料名称", "单位", "数量", "运至工地单价（元）"}},
        {"附22  主要工料机用量分析表", 52, "annex22", 1, 34, {0, 3, 5}, {"细目编号", "项目名称", "单位", "数量", "定额", "用量"}},
        {"附23  工料机用量费用汇总表", 53, "annex23", 1, 31, {2, 3, 5}, {"序号", "工料机名称", "单位", "数量", "预算价", "合计(元)"}},
        {"附24  材料价格分析表（内蒙）", 54, "annex24", 2, 29, {0, 2, 5},
         {"序号", "材料规格名称", "单位", "供货地点", "价格", "材料价格", "=(1)+(2)", "供应价(1)", "运杂费", "消耗数量"}},
        {"附26  工料机单价表", 56, "annex26", 1, 31, {0, 2, 4}, {"代号", "工料机名称", "单位", "基价（元）", "预算价（元）", "备注"}},
        {"附27  各章项工料机汇总表", 57, "annex27", 1, 31, {1, 3, 6}, {"序号", "代号", "工料机名称", "单位", "数量", "预算价", "合价（元）"}},
        // The heads of 附09 are the grid's own row 0.
        {"附09  专项暂定金额汇总表", 29, "annex09", 1, 31, {0, 1, 3}, {}},
        // 附05's heads are its own, by the project kind (a bill of quantities here).
        {"附05  工程量清单（01表格式）", 25, "annex05", 1, 31, {0, 5, 8},
         {"章", "节", "小节", "细目", "工程或费用名称", "单位", "数量", "综合单价", "金额（元）"}},
    };
    return cases;
}

class ResourceAnnexPdf : public qftest::ReportPdfFixture {};

TEST_F(ResourceAnnexPdf, EveryAnnexOfTheSampleBillOfQuantities) {
    OpenSampleBill();
    for (const AnnexCase& k : Cases()) {
        SCOPED_TRACE(k.name);
        Choose(k.title, k.code);
        const int sheets = state.report.SheetCount;
        ASSERT_GE(sheets, 1);
        const std::string title = window->Text7.Text();
        const std::string preTitle = window->Text11.Text();
        // Per page: the texts of the grid's body rows that belong on it, read as the preview shows it.
        std::vector<Texts> expected;
        int pageTotal = 0;
        const Texts pages = PrintedPages(k.name, sheets, [&](const preview::frmdyyl& preview, int s) {
            const ui::Grid& grid = window->VSFlexGrid1;
            const int pageCount = k.code == 52 ? preview.Range.PageCount : 1;
            for (int p = 1; p <= pageCount; ++p) {
                const int page = k.code == 52 ? p : s;
                const int first = k.perSheet * (page - 1) + k.headGridRows;
                const int last = std::min(first + k.perSheet - 1, grid.Rows() - 1);
                Texts texts;
                for (int r = first; r <= last; ++r)
                    for (int c : k.valueColumns)
                        if (!grid.TextMatrix(r, c).empty()) texts.push_back(grid.TextMatrix(r, c));
                expected.push_back(texts);
            }
            pageTotal += pageCount;
            return pageCount;
        });
        ASSERT_EQ(static_cast<int>(pages.size()), pageTotal);
        if (k.code != 52) {
            EXPECT_EQ(pageTotal, sheets);
        } else {
            EXPECT_GE(pageTotal, sheets);
        }
        Texts everyPage = k.heads;
        if (everyPage.empty())
            for (int c = 0; c < window->VSFlexGrid1.Cols(); ++c) everyPage.push_back(window->VSFlexGrid1.TextMatrix(0, c));
        everyPage.push_back(title);
        // The footer where the report window leaves "有页脚" ticked (it unticks it for 附09).
        const bool footer = window->Check15.Value() == ui::CheckBox::Checked;
        EXPECT_EQ(footer, k.code != 29);
        if (footer) everyPage.push_back("复核：");
        for (const std::string& page : pages) {
            if (!footer) {
                EXPECT_FALSE(Has(page, "复核："));
            }
        }
        if (k.code == 49 || k.code == 54) {
            EXPECT_EQ(preTitle, "F、材料、机械台班价格分析表");
            everyPage.push_back(preTitle);
        }
        ExpectOnEveryPage(pages, everyPage);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            EXPECT_FALSE(expected[p].empty()) << "page " << p + 1;
            for (const std::string& text : expected[p])
                EXPECT_TRUE(Has(pages[p], Squeezed(text))) << "page " << p + 1 << ": " << text << "\n" << pages[p];
        }
        // The pre-title stands above the title.
        if (k.code == 49 || k.code == 54) {
            const std::string squeezed = Squeezed(pages[0]);
            EXPECT_LT(squeezed.find(Squeezed(preTitle)), squeezed.find(Squeezed(title)));
        }
    }
}

// 附19 and 附24 grow with the paper: on A3 the whole sheet still stands on one page, nothing cut.
TEST_F(ResourceAnnexPdf, MachineShiftAndMaterialPriceAnalysesOnA3) {
    OpenSampleBill();
    for (const AnnexCase& k : Cases()) {
        if (k.code != 49 && k.code != 54) continue;
        SCOPED_TRACE(k.name);
        Choose(k.title, k.code);
        window->Option15.SetValue(true);
        const int sheets = state.report.SheetCount;
        const Texts pages = PrintedPages(std::string(k.name) + "-a3", sheets, [](const preview::frmdyyl&, int) { return 1; });
        ASSERT_EQ(static_cast<int>(pages.size()), sheets);
        EXPECT_NE(info.find("(A3)"), std::string::npos) << info;
        Texts everyPage = k.heads;
        everyPage.push_back(window->Text7.Text());
        everyPage.push_back(window->Text11.Text());
        ExpectOnEveryPage(pages, everyPage);
        const ui::Grid& grid = window->VSFlexGrid1;
        for (int r = k.headGridRows; r < std::min(grid.Rows(), k.headGridRows + k.perSheet); ++r)
            for (int c : k.valueColumns)
                if (!grid.TextMatrix(r, c).empty()) {
                    EXPECT_TRUE(Has(pages[0], Squeezed(grid.TextMatrix(r, c)))) << grid.TextMatrix(r, c);
                }
        window->Option14.SetValue(true);
    }
}

}  // namespace
