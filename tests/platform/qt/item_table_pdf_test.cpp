// Tables 07 to 12 and 附03 as printed pages: each chosen in the report window with a fixture builder
// that leaves the grid as the table's builder shapes it, every sheet drawn by the preview (every page
// of a per-item sheet, stepped with the next-page button) and written through the Qt PDF output, the
// pages joined into one file and read back page by page with poppler's pdftotext. QF_PDF_OUT names a
// folder to keep the files in, to look at them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/sheet_layout.h"
#include "preview/budget_table_renderers.h"
#include "preview/frmdyyl.h"
#include "preview/sheet_renderers.h"
#include "reports/frmdywj.h"
#include "reports/report_grid_handover.h"
#include "reports/table08.h"
#include "ui/grid.h"

#include "support/pdf_reading.h"
#include "qt_test_app.h"
#include "report_pdf_fixture.h"

namespace {

using qftest::Has;
using pdfreading::Squeezed;
using qftest::FillReportGrid;
using qftest::LineWith;
using qftest::Texts;

// ---- Fixture builders, shaped as the tables' builders leave the grid ----

// 07: 12 columns, two resources a line, 33 lines on the left and 3 on the right: two sheets.
void Fixture07(reports::frmdywj& w) {
    FillReportGrid(w, 34, 12, [](int r, int c) -> std::string {
        if (r == 0) return "表头" + std::to_string(c);
        if (r > 3 && c >= 6) return "";
        const int n = c < 6 ? r : r + 100;
        switch (c % 6) {
            case 0: return std::to_string(n);
            case 1: return (c < 6 ? "左资源" : "右资源") + std::to_string(n);
            case 2: return "t";
            case 3: return std::to_string(100 + n);
            case 4: return std::to_string(n) + ".25";
            default: return "";
        }
    });
    reports::SetReportTitle(w, "人工、材料、机械单价汇总表");
    reports::FinishTable(w, 2);
}

// 08: one group of three work items whose resource and fee rows run over three pages (97 rows).
void Fixture08(reports::frmdywj& w) {
    const int rows = 97;
    FillReportGrid(w, rows, 18, [rows](int r, int c) -> std::string {
        if (r <= 4) {
            const Texts labels = {"工程项目", "工程细目", "定额单位", "工程数量", "定额表号"};
            if (c == 1) return labels[static_cast<std::size_t>(r)];
            const int g = (c - 4) / 3 + 1;
            if (c < 4 || c > 12 || (c - 4) % 3 != 0) return "";
            const Texts values = {"路基工程", "挖方" + std::to_string(g), "1000m3", std::to_string(g) + "2.5", "1-1-" + std::to_string(g)};
            return values[static_cast<std::size_t>(r)];
        }
        if (r == 5) return "列头";
        if (r == rows - 1) return c < 3 ? "本 分 项 费 用 合 计" : c >= 15 ? "总计金额" : "合计" + std::to_string(c / 3);
        if (c == 0) return std::to_string(r - 5);
        if (c == 1) return "工料" + std::to_string(r);
        if (c == 2) return "工日";
        if (c >= 13 && c <= 15) return "";
        return std::to_string(r * 100 + c) + ".5";
    });
    reports::SetReportTitle(w, "分 项 工 程 预 算 表");
    reports::FinishTable(w, 1);
}

// 09: 16 columns, two head rows, 28 materials: two sheets.
void Fixture09(reports::frmdywj& w) {
    FillReportGrid(w, 30, 16, [](int r, int c) -> std::string {
        if (r <= 1) return (r == 0 ? "第一表头" : "第二表头") + std::to_string(c);
        if (c == 0) return std::to_string(r - 1);
        if (c == 1) return "材料" + std::to_string(r - 1);
        if (c == 2) return "代号" + std::to_string(r - 1);
        if (c == 3) return "m3";
        return std::to_string(r * 100 + c) + ".5";
    });
    reports::SetReportTitle(w, "材 料 预 算 单 价 计 算 表");
    reports::FinishTable(w, 2);
}

// 10: the labour pair, the site cost, 15 further resources (40 columns, two groups) and 62 materials
// (two row blocks): four sheets.
void Fixture10(reports::frmdywj& w) {
    FillReportGrid(w, 64, 40, [](int r, int c) -> std::string {
        if (r <= 1) {
            const Texts fixed = {"序号", "定额号", "材料规格名称", "单位", "料场价格(元)"};
            if (c < 5) return fixed[static_cast<std::size_t>(c)];
            if (c == 7) return "现场经费(元)(占人工费15%)";
            if (c >= 38) return c == 38 ? "高原施工增加费(元)" : "原价及其他费用(元)";
            if (r == 1) return c == 5 || (c >= 8 && c % 2 == 0) ? "定额" : "金额";
            if (c <= 6) return "人工  49.2元/工日";
            return "料" + std::to_string((c - 8) / 2 + 1) + "  10元/t";
        }
        if (c == 0) return std::to_string(r - 1);
        if (c == 1) return r % 5 == 0 ? "" : "8" + std::to_string(100000 + r);
        if (c == 2) return "自采料" + std::to_string(r - 1);
        if (c == 3) return "m3";
        return std::to_string(r * 100 + c) + ".5";
    });
    reports::SetReportTitle(w, "自 采 材 料 价 格 计 算 表");
    reports::FinishTable(w, 4);
}

// 11: 24 columns, two head rows, 33 machines: two sheets.
void Fixture11(reports::frmdywj& w) {
    FillReportGrid(w, 35, 24, [](int r, int c) -> std::string {
        if (r == 0) {
            const Texts head = {"序\r\n\r\n号", "定\r\n额\r\n号", "机 械 规 格 名 称", "台班单价\r\n(元)", "调整系数：1", "调整系数：1"};
            if (c < 6) return head[static_cast<std::size_t>(c)];
            const Texts labels = {"人工：", "汽油：", "柴油：", "重油：", "煤：", "电：", "水：", "木柴："};
            if (c < 22) return labels[static_cast<std::size_t>((c - 6) / 2)] + " 9";
            return c == 22 ? "养路费及车船使用税" : "合计(元)";
        }
        if (r == 1) return c < 4 || c > 21 ? "" : c % 2 == 0 ? "定额" : "金额";
        if (c == 0) return std::to_string(r - 1);
        if (c == 1) return std::to_string(1000 + r);
        if (c == 2) return "机械" + std::to_string(r - 1);
        return std::to_string(r * 100 + c) + ".5";
    });
    reports::SetReportTitle(w, "机 械 台 班 单 价 计 算 表");
    reports::FinishTable(w, 2);
}

// 12: three leading columns and 20 resources (two groups), 40 rows (two row blocks): four sheets.
void Fixture12(reports::frmdywj& w) {
    FillReportGrid(w, 40, 23, [](int r, int c) -> std::string {
        if (r == 0) {
            const Texts head = {"序号", "规 格 名 称", " 单位"};
            return c < 3 ? head[static_cast<std::size_t>(c)] : std::to_string(c) + ",资源" + std::to_string(c - 2);
        }
        if (c == 0) return std::to_string(r);
        if (c == 1) return "辅助" + std::to_string(r);
        if (c == 2) return "t";
        return std::to_string(r * 100 + c) + ".5";
    });
    reports::SetReportTitle(w, "辅助生产工、料、机械台班单位数量表");
    reports::FinishTable(w, 4);
}

// 附03: a pair of sub-items whose resources and fee lines run over three pages (80 rows).
void Fixture23(reports::frmdywj& w) {
    FillReportGrid(w, 80, 10, [](int r, int c) -> std::string {
        if (r <= 4) {
            const Texts first = {"路面工程", "水泥混凝土面层", "1000m2", "12.5", "2-2-17"};
            const Texts second = {"路面工程", "沥青混凝土面层", "1000m2", "8.25", "2-2-11"};
            return c == 4 ? first[static_cast<std::size_t>(r)] : c == 7 ? second[static_cast<std::size_t>(r)] : "标签";
        }
        if (r == 5) return "列头";
        if (r == 79) return c == 1 ? "单      价" : c == 6 || c == 9 ? "998.5" : "";
        if (c == 0) return std::to_string(r - 5);
        if (c == 1) return "料" + std::to_string(r);
        if (c == 2) return "t";
        return std::to_string(r * 100 + c) + ".5";
    });
    reports::SetReportTitle(w, "分 项 工 程 预 算 表");
    reports::FinishTable(w, 1);
}

class ItemTablePdf : public qftest::ReportPdfFixture {
protected:
    ItemTablePdf() {
        registry.SetRoutine("xd07bg", Fixture07);
        registry.SetRoutine("xd08bg", Fixture08);
        registry.SetRoutine("xd09bg", Fixture09);
        registry.SetRoutine("xd10bg", Fixture10);
        registry.SetRoutine("xd11bg", Fixture11);
        registry.SetRoutine("xd12bg", Fixture12);
        registry.SetRoutine("xd23bg", Fixture23);
    }
    void SetUp() override {
        ReportPdfFixture::SetUp();
        if (IsSkipped()) return;
        NewProject(core::Budget);
        state.prices.BudgetPrice(3) = 106.28;
        state.prices.BudgetPrice(265) = 7.15;
        OpenWindow();
    }

    // Every page of the table on show, as the preview draws it from its loading on: the pages of a
    // sheet by the next-page button, the sheets by the next-sheet button: the layout text of each page.
    Texts Pages(const std::string& name) {
        // 08 counts its work-item groups apart.
        const int sheets = state.report.CurrentReportTable == 8 && state.report.ItemSheetNo > 0 ? state.report.ItemSheetNo
                                                                                               : state.report.SheetCount;
        return PrintedPages(name, sheets, [this](const preview::frmdyyl& preview, int s) {
            EXPECT_EQ(preview.Text1.Text(), std::to_string(s));
            return preview::IsMultiPageTable(state.report.CurrentReportTable) ? preview.Range.PageCount : 1;
        });
    }
};

TEST_F(ItemTablePdf, Table07InChineseAndEnglish) {
    Choose("07表  人工、材料、机械单价汇总表", 7);
    Texts pages = Pages("table07");
    ASSERT_EQ(pages.size(), 2u);
    ExpectOnEveryPage(pages, {"人工、材料、机械单价汇总表", "序号", "名称", "单位", "代号", "预算单价（元）", "备注"});
    EXPECT_EQ(LineWith(pages[0], "左资源1t"), "1左资源1t1011.25101右资源101t201101.25") << pages[0];
    EXPECT_EQ(LineWith(pages[0], "左资源30"), "30左资源30t13030.25");
    EXPECT_FALSE(Has(pages[0], "表头"));
    EXPECT_EQ(LineWith(pages[1], "左资源31"), "31左资源31t13131.25") << pages[1];
    EXPECT_FALSE(Has(pages[1], "左资源30t"));
    window->Check18.SetValue(1);
    window->Check9.SetValue(1);
    pages = Pages("table07-english");
    ASSERT_FALSE(pages.empty());
    ExpectOnEveryPage(pages, {"NO.", "Description", "Unit", "Code", "Budget\nUnitPrice(Yuan)", "Remark"});
    EXPECT_FALSE(Has(pages[0], "决算单价"));
    window->Check18.SetValue(0);
    window->Check9.SetValue(0);
}

TEST_F(ItemTablePdf, Table08ItemPagesWithTheHeadAndTheTotalOnEveryPage) {
    Choose("08表  分项工程概（预）算表", 8);
    const Texts pages = Pages("table08");
    ASSERT_EQ(pages.size(), 3u);
    ExpectOnEveryPage(pages, {"分项工程预算表", "工程项目", "工程细目", "定额单位", "工程数量", "定额表号", "工料机名称", "单价(元)",
                              "金额(元)", "合计", "路基工程", "挖方1", "挖方3", "1-1-2", "本分项费用合计", "合计1", "总计金额"});
    // Page 1 rows 6 to 35, page 2 rows 36 to 65, page 3 rows 66 to 95; the total row once per page.
    const int first[] = {6, 36, 66};
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p + 1);
        const std::string& page = pages[static_cast<std::size_t>(p)];
        const int r = first[p];
        EXPECT_EQ(LineWith(page, "工料" + std::to_string(r) + "工日"),
                  std::to_string(r - 5) + "工料" + std::to_string(r) + "工日" + [r] {
                      std::string s;
                      for (int c = 3; c <= 12; ++c) s += std::to_string(r * 100 + c) + ".5";
                      return s + std::to_string(r * 100 + 16) + ".5" + std::to_string(r * 100 + 17) + ".5";
                  }()) << page;
        EXPECT_NE(LineWith(page, "工料" + std::to_string(r + 29)), "");
        EXPECT_EQ(LineWith(page, "工料" + std::to_string(r - 1) + "工日"), "");
        EXPECT_EQ(LineWith(page, "工料" + std::to_string(r + 30) + "工日"), "");
        const std::string squeezed = Squeezed(page);
        EXPECT_EQ(squeezed.find("本分项费用合计"), squeezed.rfind("本分项费用合计"));
        EXPECT_FALSE(Has(page, "列头"));
    }
}

TEST_F(ItemTablePdf, Tables09And11HeadsAndPriceLabels) {
    Choose("09表  材料预算单价计算表", 9);
    Texts pages = Pages("table09");
    ASSERT_EQ(pages.size(), 2u);
    // Heads wider than their columns wrap inside them.
    ExpectOnEveryPage(pages, {"材料预算单价计算表", "序\n号", "规格名称", "单位", "原价(元)", "运杂费", "供应地点", "场外运输损耗",
                              "采购及保管费", "预算单价(元)"});
    EXPECT_FALSE(Has(pages[0], "第二表头"));
    EXPECT_FALSE(Has(pages[0], "第一表头"));
    EXPECT_NE(LineWith(pages[0], "材料1m3").find("204.5"), std::string::npos) << pages[0];
    EXPECT_EQ(LineWith(pages[0], "材料28m3"), "");
    EXPECT_NE(LineWith(pages[1], "材料28m3").find("2915.5"), std::string::npos) << pages[1];
    EXPECT_FALSE(Has(pages[0], "代号1"));  // the code column is one twip wide

    Choose("11表  机械台班单价计算表", 11);
    pages = Pages("table11");
    ASSERT_EQ(pages.size(), 2u);
    ExpectOnEveryPage(pages, {"机械台班单价计算表", "不变费用(元)", "可变费用(元)", "人工:106.28", "柴油:7.15", "汽油：9", "调整系数：1"});
    EXPECT_NE(LineWith(pages[0], "机械1").find("204.5"), std::string::npos) << pages[0];
    EXPECT_NE(LineWith(pages[1], "机械32").find("3323.5"), std::string::npos) << pages[1];
    window->Check18.SetValue(1);
    state.prices.FixedCostFactor = 1.25;
    pages = Pages("table11-english");
    ASSERT_EQ(pages.size(), 2u);
    // "Adjusting Ratio:1.25" is wider than its two columns (1304 − 90 twips) at 7.5 points: on two
    // lines of one em it keeps about 6.85 points in the head row of 275 twips, larger than on one.
    ExpectOnEveryPage(pages, {"Labor:106.28", "Dieseloil:7.15", "Gasoline:", "Adjusting\nRatio:1.25", "FlexibleExpance(yuan)", "Rating"});
    EXPECT_FALSE(Has(pages[0], "人工"));
    window->Check18.SetValue(0);
}

TEST_F(ItemTablePdf, Tables10And12ByRowBlocksAndColumnGroups) {
    Choose("10表  自采材料料场价格计算表", 10);
    Texts pages = Pages("table10");
    ASSERT_EQ(pages.size(), 4u);
    ExpectOnEveryPage(pages, {"自采材料价格计算表", "序\n号", "定额号", "材料规格名称", "单位"});
    // Group 0 on sheets 1 and 2, group 1 on sheets 3 and 4; the last pair's head on the last group only.
    for (int s = 1; s <= 4; ++s) {
        SCOPED_TRACE(s);
        const std::string& page = pages[static_cast<std::size_t>(s - 1)];
        EXPECT_EQ(Has(page, "人工49.2元/工\n日"), s <= 2);
        EXPECT_EQ(Has(page, "料710元/t"), s <= 2);
        EXPECT_EQ(Has(page, "料810元/t"), s >= 3);
        EXPECT_EQ(Has(page, "各种增加的费用\n(元)"), s >= 3);
        EXPECT_EQ(Has(page, "自采料1m3"), s % 2 == 1);
        EXPECT_EQ(Has(page, "自采料62m3"), s % 2 == 0);
        const int r = s % 2 == 1 ? 2 : 33;
        const std::string line = LineWith(page, "自采料" + std::to_string(r - 1) + "m3");
        EXPECT_NE(line.find(std::to_string(r * 100 + (s <= 2 ? 4 : 22)) + ".5"), std::string::npos) << line;
    }
    Choose("12表  辅助生产工、料、机械台班单位数量表", 12);
    pages = Pages("table12");
    ASSERT_EQ(pages.size(), 4u);
    ExpectOnEveryPage(pages, {"辅助生产工、料、机械台班单位数量表", "序\n号", "规格名称", "单位"});
    EXPECT_TRUE(Has(pages[0], "14,资源12"));
    EXPECT_FALSE(Has(pages[0], "15,资源13"));
    EXPECT_TRUE(Has(pages[2], "15,资源13"));
    EXPECT_TRUE(Has(pages[2], "22,资源20"));
    EXPECT_NE(LineWith(pages[1], "辅助33t").find("3303.5"), std::string::npos) << pages[1];
    EXPECT_NE(LineWith(pages[3], "辅助39t").find("3915.5"), std::string::npos) << pages[3];
}

TEST_F(ItemTablePdf, Annex03PortraitPagesWithBothSubItems) {
    Choose("附03  分项工程预算表（分项）", 23);
    const Texts pages = Pages("annex03");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(info.find("595 x 842 pts (A4)"), std::string::npos) << info;
    ExpectOnEveryPage(pages, {"分项工程预算表", "工程项目", "工程细目", "定额单位", "工程数量", "定额表号", "工料机名称",
                              "水泥混凝土面层", "沥青混凝土面层", "2-2-17", "8.25"});
    EXPECT_TRUE(Has(pages[0], "料6t"));
    EXPECT_TRUE(Has(pages[0], "料39t"));
    EXPECT_FALSE(Has(pages[0], "料40t"));
    EXPECT_TRUE(Has(pages[1], "料40t"));
    EXPECT_TRUE(Has(pages[1], "料73t"));
    EXPECT_NE(LineWith(pages[2], "料74t").find("7403.5"), std::string::npos) << pages[2];
    EXPECT_EQ(LineWith(pages[2], "单价998"), "单价998.5998.5") << pages[2];
    EXPECT_FALSE(Has(pages[2], "标签"));
}

// Table 08 of the sample budget, built by its own builder: every sheet (work-item group) and every
// page of it, as the preview's sheet and page steps show them.
class ItemTablePdfOfTheSample : public ItemTablePdf {
protected:
    void SetUp() override {
        ItemTablePdf::SetUp();
        if (IsSkipped()) return;
        reports::RegisterTable08(registry);
        OpenSampleBudget();
    }
};

TEST_F(ItemTablePdfOfTheSample, Table08SheetBySheetAndPageByPage) {
    Choose("08表  分项工程概（预）算表", 8);
    ASSERT_EQ(state.report.ItemSheetNo, 11);
    const Texts pages = Pages("table08-sample");
    ASSERT_GE(pages.size(), 11u);
    ExpectOnEveryPage(pages, {"分项工程预算表", "工程项目", "工程细目", "定额单位", "工程数量", "定额表号", "工料机名称", "单价(元)",
                              "本分项费用合计", "人工费："});
    EXPECT_TRUE(Has(pages.front(), "17343.75")) << pages.front();
    EXPECT_TRUE(Has(pages.back(), "后张法预应力钢绞线")) << pages.back();
    for (const std::string& page : pages) {
        const std::string squeezed = Squeezed(page);
        EXPECT_EQ(squeezed.find("本分项费用合计"), squeezed.rfind("本分项费用合计"));
    }
}

}  // namespace
