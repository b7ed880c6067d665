// The summary tables as printed pages: each table chosen in the report window over the computed
// sample budget (02, 03, 附11, 01-1 and 02-1 from fixture builders shaped as their builders leave
// the grid, 05 from a project with Part 2 amounts), every sheet drawn by the preview and written
// through the Qt PDF output, the sheets joined into one file and read back page by page with
// poppler's pdftotext. QF_PDF_OUT names a folder to keep the files in, to look at them.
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
#include "ui/grid.h"

#include "support/pdf_reading.h"
#include "qt_test_app.h"
#include "report_pdf_fixture.h"

namespace {

using pdfreading::Squeezed;
using qftest::FillReportGrid;
using qftest::LineWith;
using qftest::Texts;

// ---- Fixture builders of the tables whose builders are not in this program yet ----

const char* const kParts[27] = {"临时工程", "路基工程", "路面工程", "桥梁涵洞", "隧道工程", "交叉工程", "交通工程", "绿化工程", "管理设施",
                                "第十分项", "第十一分项", "第十二分项", "第十三分项", "第十四分项", "第十五分项", "第十六分项", "第十七分项", "第十八分项",
                                "第十九分项", "第二十分项", "二十一分项", "二十二分项", "二十三分项", "二十四分项", "二十五分项", "二十六分项", "二十七分项"};

// 02: 64 resources over 27 parts (three groups of nine), two row blocks: six sheets.
void Fixture02(reports::frmdywj& w) {
    FillReportGrid(w, 65, 33, [](int r, int c) -> std::string {
        if (r == 0) {
            const Texts head = {"代号", "规 格 名 称", " 单位", " 总数量"};
            if (c < 4) return head[static_cast<std::size_t>(c)];
            if (c == 31) return " % ";
            if (c == 32) return " 数量 ";
            return kParts[c - 4];
        }
        switch (c) {
            case 0: return std::to_string(100 + r);
            case 1: return "资源" + std::to_string(r);
            case 2: return "t";
            case 3: return std::to_string(r * 27) + ".5";
            case 31: return "1.5";
            case 32: return std::to_string(r) + ".25";
            default: return std::to_string(r * 100 + c - 3) + ".1";
        }
    });
    reports::SetReportTitle(w, "人工、主要材料、机械台班数量汇总表");
    reports::FinishTable(w, 6);
}

// 03: 40 rows, the subtotal of 一 on row 1, a long name on row 3, the total line last: two sheets.
void Fixture03(reports::frmdywj& w) {
    const Texts head = {"序号", "工 程 名 称", "单位", "工程量", "定  额\r\n基  价\r\n\r\n（元）", "人工费", "材料费",
                        "机  械\r\n使用费", "合  计", "其  他\r\n\r\n直接费", "现场\r\n\r\n经费", "合  计",
                        "定  额\r\n直  接\r\n工程费\r\n（元）", "间接费\r\n\r\n\r\n（元）", "施工技\r\n术装备\r\n费(元)",
                        "计划\r\n利润\r\n(元)", "综合\r\n税金\r\n(元)", "合  计\r\n\r\n（元）", "单 价\r\n\r\n（元）", ""};
    FillReportGrid(w, 40, 20, [&](int r, int c) -> std::string {
        if (r == 0) return head[static_cast<std::size_t>(c)];
        if (c == 19) return "18";
        if (c == 0) return r == 1 ? "一" : std::to_string(1000000 + r);
        if (c == 1)
            return r == 1 ? "路基工程" : r == 3 ? "挖掘机挖装土方运输第一个一公里内" : r == 39 ? "合  计" : "项目" + std::to_string(r);
        if (c == 2) return "m3";
        if (c == 3) return std::to_string(r * 10);
        if (c == 18) return "88.88";
        if (r == 1 && c == 17) return "12345.67";
        if (r == 39 && c == 17) return "98765.43";
        return std::to_string(r * 10 + c) + ".49";
    });
    reports::SetReportTitle(w, "建 筑 安 装 工 程 费 计 算 表");
    reports::FinishTable(w, 2);
}

// 附11: 40 fee classes with their rates: two sheets.
void Fixture31(reports::frmdywj& w) {
    FillReportGrid(w, 40, 21, [](int r, int c) -> std::string {
        if (r == 0) return "表头" + std::to_string(c);
        if (c == 0) return std::to_string(r);
        if (c == 1) return r == 2 ? "构造物Ⅲ（一般桥梁及室内管道工程）" : "费类" + std::to_string(r);
        if (c == 20) return "隐藏" + std::to_string(r);
        return std::to_string(r) + ".6";
    });
    reports::SetReportTitle(w, "综  合  费  率  计  算  表");
    reports::FinishTable(w, 2);
}

// 01-1: two head rows over four compile scopes and the total, 30 lines: two sheets.
void Fixture35(reports::frmdywj& w) {
    const Texts head0 = {"项次", "工程或费用名称", "单位", "总数量", "预算金额（元）", "", "", "", "", "技 术 经\r\n济 指 标", "各项费用\r\n比例 (%)", "备注", "标记"};
    const Texts head1 = {"项次", "工程或费用名称", "单位", "总数量", "K0+000～K5+000", "第二合同段", "第三合同段", "第四合同段", "合计",
                         "技 术 经\r\n济 指 标", "各项费用\r\n比例 (%)", "备注", ""};
    FillReportGrid(w, 32, 13, [&](int r, int c) -> std::string {
        if (r == 0) return head0[static_cast<std::size_t>(c)];
        if (r == 1) return head1[static_cast<std::size_t>(c)];
        if (c == 12) return "标记" + std::to_string(r);
        if (c == 1) return r == 31 ? "公路基本造价" : "费用" + std::to_string(r);
        if (c == 10) return r == 31 ? "100" : "1.5";
        return std::to_string(r * 1000 + c) + ".25";
    });
    reports::SetReportTitle(w, "总  预  算  汇  总  表");
    reports::FinishTable(w, 2);
}

// 02-1: ten compile scopes, 29 resources: one sheet.
void Fixture36(reports::frmdywj& w) {
    FillReportGrid(w, 31, 14, [](int r, int c) -> std::string {
        if (r <= 1) {
            const Texts head = {"序号", "规格名称", "单位", "总数量"};
            return c < 4 ? head[static_cast<std::size_t>(c)] : "  第" + std::to_string(c - 3) + "段 ";
        }
        if (c == 0) return std::to_string(r - 1);
        if (c == 1) return "材料" + std::to_string(r - 1);
        if (c == 2) return "kg";
        return std::to_string(r * 100 + c) + ".5";
    });
    reports::SetReportTitle(w, "总预算人工、主要材料、机械台班数量汇总表");
    reports::FinishTable(w, 1);
}

class BudgetTablePdf : public qftest::ReportPdfFixture {
protected:
    BudgetTablePdf() {
        registry.SetRoutine("xd02bg", Fixture02);
        registry.SetRoutine("xd03bg", Fixture03);
        registry.SetRoutine("xd31bg", Fixture31);
        registry.SetRoutine("xd35bg", Fixture35);
        registry.SetRoutine("xd36bg", Fixture36);
    }

    // Every sheet of the table on show, as the preview draws it from its loading on and its next-sheet
    // step: the layout text of each.
    Texts SheetPages(const std::string& name) {
        return PrintedPages(name, state.report.SheetCount, [this](const preview::frmdyyl&, int s) {
            EXPECT_EQ(state.report.CurrentSheet, s);
            return 1;
        });
    }
};

TEST_F(BudgetTablePdf, Tables01_04And06OfTheSampleBudget) {
    OpenSampleBudget();
    Choose("01表  总概（预）算表", 1);
    ASSERT_EQ(state.report.SheetCount, 2);
    Texts pages = SheetPages("table01");
    ASSERT_EQ(pages.size(), 2u);
    ExpectOnEveryPage(pages, {window->Text7.Text(), "工程或费用名称", "预算金额（元）", "技术经济指标", "各项费用比例（%）"});
    // Sheet 1 opens with the total line at share 100; sheet 2 holds rows 31 to 35 and closes with it.
    EXPECT_EQ(LineWith(pages[0], "公路基本造价"), "公路基本造价元4854609.62100") << pages[0];
    EXPECT_NE(LineWith(pages[0], "第一部分").find("4579080.01"), std::string::npos);
    EXPECT_EQ(LineWith(pages[0], "预备费"), "");
    EXPECT_NE(LineWith(pages[1], "预备费").find("141396.40"), std::string::npos) << pages[1];
    EXPECT_EQ(LineWith(pages[1], "概（预）算总金额"), "概（预）算总金额元4854609.62100");
    EXPECT_EQ(LineWith(pages[1], "临时道路"), "");

    Choose("04表  其他直接费、现场经费及间接费综合费率计算表", 4);
    pages = SheetPages("table04");
    ASSERT_EQ(pages.size(), 1u);
    ExpectOnEveryPage(pages, {window->Text7.Text(), "序号", "项目", "其他直接费率（%）", "现场经费（%）", "间接费（%）",
                              "现场管理费", "其他单项费用"});
    EXPECT_EQ(LineWith(pages[0], "人工土方"), "1人工土方0.20.740.891.831.573.060.320.10.235.283.360.233.59") << pages[0];

    Choose("06表  工程建设其他费用及回收金额计算表", 6);
    pages = SheetPages("table06");
    ASSERT_EQ(pages.size(), 1u);
    ExpectOnEveryPage(pages, {window->Text7.Text(), "费用名称及回收金额项目", "说明及计算式", "金额（元）", "备注"});
    EXPECT_NE(LineWith(pages[0], "3922023.97×[1.67%]").find("65497.80"), std::string::npos) << pages[0];
    EXPECT_NE(LineWith(pages[0], "概（预）算总金额").find("4854609.62"), std::string::npos);
}

TEST_F(BudgetTablePdf, Table05OfAProjectWithPartTwoAmounts) {
    NewProject(core::Budget);
    // The reserved rows of Part 2: the equipment, its two kinds, the tools and the furniture.
    struct Row {
        const char *id, *l1, *l2, *name, *amount, *adjust, *record;
    };
    const Row rows[] = {
        {"5", "", "", "第二部分  设备及工具、器具购置费", "1000", "", ""},
        {"6", "一", "", "设备购置", "1000", "", "2,99"},
        {"7", "", "1", "需安装的设备", "7.5", "8", "1,1.5"},
        {"8", "", "2", "不需安装的设备", ".5", "8", "2,.5"},
        {"9", "二", "", "工具、器具购置", "200", "8", "6,100*2"},
        {"10", "三", "", "办公及生活用家具购置", "5", "9", "3,桌子,0.5t,1,5,0.00,合计,, 5"},
    };
    sheet.SetRows(static_cast<int>(std::size(rows)) + 1);
    sheet.ClearRange(ui::CellRange(1, 0, sheet.Rows() - 1, sheet.Cols() - 1));
    int r = 1;
    for (const Row& row : rows) {
        sheet.SetText(r, core::RowId, row.id);
        sheet.SetText(r, core::Level1No, row.l1);
        sheet.SetText(r, core::Level2No, row.l2);
        sheet.SetText(r, core::RowName, row.name);
        sheet.SetText(r, core::EstimateAmount, row.amount);
        sheet.SetText(r, core::AdjustState, row.adjust);
        sheet.SetText(r, core::NormDataRecord, row.record);
        ++r;
    }
    sheet.SetText(2, core::RowUnit, "台");
    sheet.SetText(2, core::Quantity, "2");
    sheet.SetText(2, core::UnitPrice, "500");
    state.totals.NormInstallationCopy = 500.126;
    OpenWindow();
    Choose("05表  设备、工具、器具购置费计算表", 5);
    const Texts pages = SheetPages("table05");
    ASSERT_EQ(pages.size(), 1u);
    ExpectOnEveryPage(pages, {"设备、工具、器具购置费计算表", "设备、工具、器具规格名称", "单位", "数量", "单价（元）", "金额（元）", "说明"});
    EXPECT_EQ(LineWith(pages[0], "设备购置"), "一设备购置台25001000") << pages[0];
    EXPECT_EQ(LineWith(pages[0], "需安装的设备"), "1需安装的设备元500.13×1.5%7.51.5");
    EXPECT_EQ(LineWith(pages[0], "桌子"), "(1).桌子0.5150.00");
}

TEST_F(BudgetTablePdf, Tables02_03AndAnnex11FromTheirGrids) {
    OpenSampleBudget();
    Choose("02表  人工、主要材料、机械台班数量汇总表", 2);
    Texts pages = SheetPages("table02");
    ASSERT_EQ(pages.size(), 6u);
    ExpectOnEveryPage(pages, {"人工、主要材料、机械台班数量汇总表", "代号", "规格名称", "单位", "总数量", "分项统计", "场外运输损耗"});
    // Sheets 1 and 2: rows 1–32 and 33–64 of parts 1–9; sheets 3 and 4 parts 10–18; 5 and 6 parts 19–27.
    for (int s = 1; s <= 6; ++s) {
        SCOPED_TRACE(s);
        const std::string& page = pages[static_cast<std::size_t>(s - 1)];
        const int group = (s - 1) / 2;
        const int firstRow = s % 2 == 1 ? 1 : 33;
        EXPECT_NE(Squeezed(page).find(kParts[9 * group]), std::string::npos);
        EXPECT_NE(Squeezed(page).find(kParts[9 * group + 8]), std::string::npos);
        const std::string other = kParts[9 * ((group + 1) % 3)];
        EXPECT_EQ(Squeezed(page).find(other), std::string::npos) << other;
        const std::string line = LineWith(page, "资源" + std::to_string(firstRow));
        EXPECT_NE(line.find(std::to_string(firstRow * 100 + 1 + 9 * group) + ".1"), std::string::npos) << line;
        EXPECT_NE(line.find(std::to_string(firstRow) + ".25"), std::string::npos) << line;
        EXPECT_NE(LineWith(page, "资源" + std::to_string(firstRow + 31)), "");
        EXPECT_EQ(LineWith(page, "资源" + std::to_string(firstRow == 1 ? 33 : 1) + "t"), "");
    }

    Choose("03表  建筑安装工程费计算表", 3);
    pages = SheetPages("table03");
    ASSERT_EQ(pages.size(), 2u);
    ExpectOnEveryPage(pages, {"建筑安装工程费计算表", "序号", "工程名称", "直接工程费（元）", "直接费", "建安工程费", "人工费"});
    // The subtotal of 一 in whole yuan, the amounts rounded, the unit price as it stands, the long name
    // cut by "截除03表过长的项目名称" to 24 bytes and the mark.
    const std::string subtotal = LineWith(pages[0], "路基工程");
    EXPECT_NE(subtotal.find("12346"), std::string::npos) << subtotal;
    EXPECT_EQ(subtotal.find("12345.67"), std::string::npos) << subtotal;
    EXPECT_NE(subtotal.find("88.88"), std::string::npos) << subtotal;
    EXPECT_EQ(LineWith(pages[0], "项目2m3"), "1000002项目2m320242526272829303132333435363788.88");
    EXPECT_NE(Squeezed(pages[0]).find("挖掘机挖装土方运输第一个…"), std::string::npos);
    EXPECT_EQ(Squeezed(pages[0]).find("一公里内"), std::string::npos);
    EXPECT_NE(LineWith(pages[1], "合计m3").find("98765"), std::string::npos) << pages[1];
    EXPECT_EQ(LineWith(pages[1], "项目32"), "");

    Choose("附11  综合费率计算表", 31);
    pages = SheetPages("annex11");
    ASSERT_EQ(pages.size(), 2u);
    ExpectOnEveryPage(pages, {"综合费率计算表", "序号", "项目", "其他直接费率（%）", "现场经费（%）", "间接费（%）", "冬季", "辅助费",
                              "其他单项费用", "转移费"});
    EXPECT_EQ(LineWith(pages[0], "费类5"), "5费类5" + [] {
        std::string s;
        for (int i = 0; i < 18; ++i) s += "6";
        return s;
    }()) << pages[0];
    // The long name cut to its first 13 characters and the mark.
    EXPECT_NE(Squeezed(pages[0]).find("构造物Ⅲ（一般桥梁及室内管…"), std::string::npos);
    EXPECT_EQ(Squeezed(pages[0]).find("道工程"), std::string::npos);
    EXPECT_EQ(Squeezed(pages[0]).find("隐藏"), std::string::npos);
    EXPECT_EQ(Squeezed(pages[0]).find("表头"), std::string::npos);
    EXPECT_NE(LineWith(pages[1], "费类33"), "");
    EXPECT_NE(LineWith(pages[1], "费类39"), "");
}

TEST_F(BudgetTablePdf, Tables03And04OnA3) {
    OpenSampleBudget();
    struct Case {
        const char* title;
        std::int16_t code;
        const char* name;
        Texts texts;
    };
    const Case cases[] = {
        {"03表  建筑安装工程费计算表", 3, "table03-a3", {"直接工程费（元）", "建安工程费", "12346"}},
        {"04表  其他直接费、现场经费及间接费综合费率计算表", 4, "table04-a3", {"其他直接费率（%）", "人工土方", "5.28"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(c.title, c.code);
        window->Option15.SetValue(true);
        const Texts pages = SheetPages(c.name);
        ASSERT_FALSE(pages.empty());
        ExpectOnEveryPage({pages[0]}, c.texts);
        EXPECT_NE(info.find("1191 x 842 pts (A3)"), std::string::npos) << info;
        window->Option14.SetValue(true);
    }
}

TEST_F(BudgetTablePdf, Tables01_1And02_1OverTheCompileScopes) {
    OpenSampleBudget();
    Choose("01-1表  总概（预）算汇总表", 35);
    Texts pages = SheetPages("table01-1");
    ASSERT_EQ(pages.size(), 2u);
    // The scope's name is wider than its head cell of 1150 twips at the head's size, and two lines of
    // that size (one em each) fit the head row of 300: it wraps after the "～".
    ExpectOnEveryPage(pages, {"总预算汇总表", "项次", "工程或费用名称", "预算金额（元）", "K0+000～\nK5+000", "第四合同段", "合计",
                              "技术经", "济指标", "备注"});
    EXPECT_NE(LineWith(pages[0], "费用2").find("2004.25"), std::string::npos) << pages[0];
    EXPECT_NE(LineWith(pages[1], "公路基本造价").find("100"), std::string::npos) << pages[1];
    EXPECT_EQ(LineWith(pages[1], "费用30"), "");
    EXPECT_EQ(Squeezed(pages[0]).find("标记"), std::string::npos);

    Choose("02-1表  总概（预）算人工、主要材料、机械台班数量汇总表", 36);
    pages = SheetPages("table02-1");
    ASSERT_EQ(pages.size(), 1u);
    ExpectOnEveryPage(pages, {"总预算人工、主要材料、机械台班数量汇总表", "序号", "规格名称", "单位", "总数量", "编制范围", "第1段", "第10段"});
    EXPECT_NE(LineWith(pages[0], "材料29kg").find("3013.5"), std::string::npos) << pages[0];
}

}  // namespace
