// The worksheets of 附16 项目单价分析表 in its three layouts, as the page loop writes the sheet on
// show: forms 0 and 2 and forms 1 and 3 (格式2 and 格式4) at one, two and three pages, the municipal
// forms 4 to 7 in both designs of "计算直接间接费费率"; the head lines, the column maps, merges,
// widths, heights, font ranges, borders, alignments, the page set-up and the footers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text.h"
#include "core/mod_pub_var.h"
#include "export/page_loop.h"
#include "export_fixture.h"

namespace xtest {
namespace item16_layouts_test {

std::string R(int r, int c) { return std::to_string(r) + "," + std::to_string(c); }
std::string At(const char* column, int row) { return column + std::to_string(row); }
std::string Span(const char* first, const char* last, int row) { return At(first, row) + ":" + At(last, row); }

class Item16Layouts : public ExportFixture {
protected:
    Item16Layouts() {
        window.title = "工 程 项 目 单 价 分 析 表";
        state.properties.Compiler = "王工";
        state.properties.Reviewer = "A&B";
        state.properties.CompilingUnit = "青枫设计院";
        state.report.SheetCount = 12;
    }
    // A grid of rows rows as the builder of 附16 leaves it: heads "H0,c", the item "1,c", lines "r,c".
    void ItemGrid(int rows) { PlainGrid(43, rows, 7); }

    // Portrait A4, the title rows 1 to 5, the margins, centred on the page.
    static void ExpectPage(const ui::Worksheet& ws, double footerMargin) {
        const ui::WorksheetPageSetup& page = ws.PageSetup();
        EXPECT_EQ(page.orientation, ui::Orientation::Portrait);
        EXPECT_EQ(page.paperSize, 9);
        EXPECT_EQ(page.printTitleRows, (std::pair{1, 5}));
        EXPECT_EQ(page.headerMargin, 0);
        EXPECT_EQ(page.footerMargin, footerMargin);
        EXPECT_EQ(page.topMargin, 60);
        EXPECT_EQ(page.bottomMargin, 40);
        EXPECT_TRUE(page.centerHorizontally);
    }
    static std::string Footers(const ui::Worksheet& ws) {
        const ui::WorksheetPageSetup& p = ws.PageSetup();
        return p.leftHeader + "|" + p.centerHeader + "|" + p.rightHeader + "|" + p.leftFooter + "|" + p.centerFooter +
               "|" + p.rightFooter;
    }
    // Thin on every edge from row first to row last in A to I, and nowhere around.
    static void ExpectFrame(const ui::Worksheet& ws, int first, int last) {
        EXPECT_TRUE(Thin(ws, At("A", first).c_str()));
        EXPECT_TRUE(Thin(ws, At("E", (first + last) / 2).c_str()));
        EXPECT_TRUE(Thin(ws, At("I", last).c_str()));
        EXPECT_FALSE(Thin(ws, At("A", first - 1).c_str()));
        EXPECT_FALSE(Thin(ws, At("I", first - 1).c_str()));
        EXPECT_FALSE(Thin(ws, At("A", last + 1).c_str()));
        EXPECT_FALSE(Thin(ws, At("J", first).c_str()));
    }
    // Rows 2 to last at height, rows 1 and last + 1 at the default.
    static void ExpectHeights(const ui::Worksheet& ws, int last, double height) {
        EXPECT_FALSE(ws.RowHeight(1).has_value());
        EXPECT_EQ(ws.RowHeight(2), height);
        EXPECT_EQ(ws.RowHeight(last), height);
        EXPECT_FALSE(ws.RowHeight(last + 1).has_value());
    }
    // Font size 9 from A2 to L of row last, the default below and right of it; the title at 20.
    static void ExpectFontBlock(const ui::Worksheet& ws, int last) {
        EXPECT_EQ(Style(ws, "A2").fontSize, 9);
        EXPECT_EQ(Style(ws, At("L", last).c_str()).fontSize, 9);
        EXPECT_EQ(Style(ws, At("M", last).c_str()).fontSize, 0);
        EXPECT_EQ(Style(ws, At("A", last + 1).c_str()).fontSize, 0);
        EXPECT_EQ(Style(ws, "A1").fontSize, 20);
        EXPECT_EQ(Style(ws, "I1").fontSize, 20);
        EXPECT_EQ(Style(ws, "A1").fontName, "黑体");
        EXPECT_TRUE(Style(ws, "A1").bold);
        EXPECT_TRUE(Centred(ws, "A1"));
    }
    // B:D merged on the rows from first to last.
    static void AddNameMerges(std::vector<std::string>& merges, int first, int last) {
        for (int row = first; row <= last; ++row) merges.push_back(Span("B", "D", row));
    }
};

// The frame's end row by the grid's rows: one page, two pages, the last body row.
struct Paged {
    int rows;
    int end;
};
constexpr Paged kPaged[] = {{34, 37}, {66, 69}, {98, 101}};

// ---- forms 0 and 2 ----

TEST_F(Item16Layouts, Forms0And2QuantityInGFramedFromRow3) {
    window.setup.footer = true;
    for (const Paged& c : kPaged) {
        SCOPED_TRACE(c.rows);
        ItemGrid(c.rows);
        const ui::Worksheet& ws = LayPage("dexcel43", 4);
        std::vector<std::string> merges = {"A1:I1", "A3:B3", "C3:D3", "H3:I3", "A4:B4", "C4:D4", "F4:I4"};
        AddNameMerges(merges, 5, c.end);
        EXPECT_EQ(Merges(ws), Sorted(merges));
        ExpectCells(ws, {{"A1", "工 程 项 目 单 价 分 析 表"}, {"A3", "细目编号"}, {"C3", "1,0"}, {"E3", "单位"}, {"F3", "1,3"},
                         {"G3", "单价"}, {"H3", "1,4"}, {"A4", "细目名称"}, {"C4", "1,1"}, {"E4", "说明"}, {"F4", ""},
                         {"A5", "H0,0"}, {"B5", "H0,1"}, {"E5", "H0,3"}, {"F5", "H0,4"}, {"G5", "H0,2"}, {"H5", "H0,5"},
                         {"I5", "H0,6"}, {"A6", "2,0"}, {"B6", "2,1"}, {"E6", "2,3"}, {"F6", "2,4"}, {"G6", "2,2"},
                         {"H6", "2,5"}, {"I6", "2,6"}});
        // Grid row 1 is nowhere in the body; the last grid row is the last body row.
        EXPECT_EQ(Value(ws, At("G", c.rows + 3).c_str()), R(c.rows - 1, 2));
        EXPECT_EQ(Value(ws, At("A", c.rows + 4).c_str()), "");
        ExpectFrame(ws, 3, c.end);
        ExpectHeights(ws, c.end, 19);
        EXPECT_EQ(Style(ws, At("C", c.end).c_str()).vertical, ui::VAlign::Centre);
        ExpectFontBlock(ws, c.rows + 5);
        for (const char* centred : {"A20", "E20", "G3", "I4", "C5"}) EXPECT_TRUE(Centred(ws, centred)) << centred;
        EXPECT_EQ(Style(ws, "B20").horizontal, ui::HAlign::General);
        EXPECT_EQ(Style(ws, "G20").horizontal, ui::HAlign::General);
        ExpectWidths(ws, {5.5, 6, 9.5, 9.5, 8, 8, 8, 9.5, 10.5});
        ExpectPage(ws, 0);
        EXPECT_EQ(Footers(ws), "|||||");
    }
    // Through the cell writer: an amount is a number shown as the grid shows it, a formula-like
    // text a text; an item of quantity 0 has no unit price.
    ItemGrid(34);
    window.ReportGrid1.SetTextMatrix(2, 5, "143.40");
    window.ReportGrid1.SetTextMatrix(2, 1, "=A1");
    window.ReportGrid1.SetTextMatrix(1, 4, "");
    const ui::Worksheet& ws = LayPage("dexcel43");
    ExpectCells(ws, {{"H6", "#143.4|0.00"}, {"B6", "=A1"}, {"H3", ""}});
}

// ---- forms 1 and 3 ----

TEST_F(Item16Layouts, Forms1And3QuantityInERow3OutsideTheFrame) {
    window.corners = {"", "", "项目编号：", "", "计量单位:", ""};
    for (const char* variant : {"1   江西单价分析表格式2", "3   变体单价分析表"})
        for (const Paged& c : kPaged) {
            SCOPED_TRACE(std::string(variant) + " " + std::to_string(c.rows));
            window.variant = variant;
            ItemGrid(c.rows);
            window.ReportGrid1.SetTextMatrix(1, 1, "  M5浆砌片石边沟 ");
            window.ReportGrid1.SetTextMatrix(22, 0, " 三");
            const ui::Worksheet& ws = LayPage("Dexcel431");
            std::vector<std::string> merges = {"A1:I1", "A3:C3", "H3:I3", "A4:B4", "C4:E4", "F4:G4", "H4:I4"};
            AddNameMerges(merges, 5, c.end);
            EXPECT_EQ(Merges(ws), Sorted(merges));
            ExpectCells(ws, {{"A3", "项目编号：1,0"}, {"H3", "计量单位:1,3"}, {"A4", "工程或费用名称："},
                             {"C4", "M5浆砌片石边沟"}, {"F4", "综合单价(元)："}, {"H4", "1,4"}, {"A5", "H0,0"},
                             {"B5", "H0,1"}, {"E5", "H0,2"}, {"F5", "H0,3"}, {"G5", "H0,4"}, {"H5", "H0,5"}, {"I5", "H0,6"},
                             {"A6", "2,0"}, {"E6", "2,2"}, {"F6", "2,3"}, {"G6", "2,4"}, {"A26", " 三"}});
            EXPECT_EQ(Value(ws, At("E", c.rows + 3).c_str()), R(c.rows - 1, 2));
            // The names of the heads and of sections 一 and 二 centred, the 三 row and below not.
            EXPECT_EQ(Style(ws, "B5").horizontal, ui::HAlign::Centre);
            EXPECT_EQ(Style(ws, "B6").horizontal, ui::HAlign::Centre);
            EXPECT_EQ(Style(ws, "B25").horizontal, ui::HAlign::Centre);
            EXPECT_EQ(Style(ws, "B26").horizontal, ui::HAlign::General);
            EXPECT_EQ(Style(ws, "B30").horizontal, ui::HAlign::General);
            EXPECT_EQ(Style(ws, "A3").horizontal, ui::HAlign::Left);
            EXPECT_EQ(Style(ws, "A3").vertical, ui::VAlign::Centre);
            EXPECT_TRUE(Centred(ws, "H3"));
            for (const char* centred : {"A20", "F20", "C4", "H4", "E5"}) EXPECT_TRUE(Centred(ws, centred)) << centred;
            EXPECT_EQ(Style(ws, "E20").horizontal, ui::HAlign::General);
            ExpectFrame(ws, 4, c.end);
            ExpectHeights(ws, c.end, 19);
            ExpectFontBlock(ws, c.rows + 5);
            ExpectWidths(ws, {5.5, 6, 9.5, 9.5, 8, 8, 8, 9.5, 10.5});
            ExpectPage(ws, 0);
            EXPECT_EQ(Footers(ws), "|||||");
        }
    // Without a 三 row every name is centred; the mark of the worksheet before does not carry over.
    ItemGrid(34);
    EXPECT_EQ(Style(LayPage("Dexcel431"), "B37").horizontal, ui::HAlign::Centre);
    // A label emptied by the user: the item number alone.
    window.corners[2].clear();
    EXPECT_EQ(Value(LayPage("Dexcel431"), "A3"), "1,0");
}

TEST_F(Item16Layouts, Jiangxi4ProjectNameTotalHeadWidthsAndFixedFooters) {
    window.variant = " 1   江西单价分析表格式4 ";
    window.corners = {"", "", "项目名称：", " 青枫至白石公路 ", "计量单位:", ""};
    window.setup.footer = false;  // the footers are set whatever "有页脚" says
    for (const Paged& c : kPaged) {
        SCOPED_TRACE(c.rows);
        ItemGrid(c.rows);
        const ui::Worksheet& ws = LayPage("Dexcel431", 2);
        std::vector<std::string> merges = {"A1:I1", "A3:C3", "G3:I3", "B4:F4", "H4:I4"};
        AddNameMerges(merges, 5, c.end);
        EXPECT_EQ(Merges(ws), Sorted(merges));
        ExpectCells(ws, {{"A3", "项目名称：青枫至白石公路"}, {"G3", "计量单位:1,3"}, {"A4", "工程或费用名称："},
                         {"B4", "1,1"}, {"G4", "综合单价(元)"}, {"H4", "1,4"}, {"H5", "合计(元)"}, {"G5", "H0,4"},
                         {"I5", "H0,6"}});
        for (const char* left : {"A3", "G3", "B4", "H4"}) {
            SCOPED_TRACE(left);
            EXPECT_EQ(Style(ws, left).horizontal, ui::HAlign::Left);
            EXPECT_EQ(Style(ws, left).vertical, ui::VAlign::Centre);
        }
        EXPECT_TRUE(Centred(ws, "A4"));
        EXPECT_TRUE(Centred(ws, "G4"));
        ExpectFrame(ws, 4, c.end);
        ExpectHeights(ws, c.end, 19);
        ExpectWidths(ws, {12, 6, 10, 4, 8, 6, 10, 9.5, 9});
        ExpectPage(ws, 20);
        EXPECT_EQ(Footers(ws), "|||&10编制：王工|&10复核：A&&B|&10日期：&10&D");
    }
    // A compiler's name too long for the file's footer is cut; the reviewer and the date stay whole.
    state.properties.Compiler = std::string(300 * 3, 'x');
    const ui::WorksheetPageSetup& page = LayPage("Dexcel431").PageSetup();
    EXPECT_EQ(page.leftFooter.substr(0, 14), "&10编制：xx");
    EXPECT_EQ(page.centerFooter, "&10复核：A&&B");
    EXPECT_EQ(page.rightFooter, "&10日期：&10&D");
    EXPECT_LE(base::text::Len(ui::HeaderFooterText(page.leftFooter, page.centerFooter, page.rightFooter)),
              ui::kHeaderFooterLimit);
    EXPECT_GE(base::text::Len(ui::HeaderFooterText(page.leftFooter, page.centerFooter, page.rightFooter)),
              ui::kHeaderFooterLimit - 1);
}

// ---- forms 4 to 7 ----

TEST_F(Item16Layouts, MunicipalFormsWithoutRatesSheet3Of12) {
    const std::string line = "日期：2024-5-6" + std::string(30, ' ') + "第3页 共12页";
    for (const char* variant : {"4   变体单价分析表市政1", "7   变体单价分析表市政4"}) {
        SCOPED_TRACE(variant);
        window.variant = variant;
        ItemGrid(20);  // T = 23
        const ui::Worksheet& ws = LayPage("dexcel432", 3);
        std::vector<std::string> merges = {"A1:I1", "A2:B2", "A3:B3", "C3:G3", "A4:B4", "C4:I4"};
        AddNameMerges(merges, 5, 23);
        for (int row = 19; row <= 23; ++row) merges.push_back(Span("E", "G", row));
        for (int row = 24; row <= 32; ++row) merges.push_back(Span("A", "I", row));
        EXPECT_EQ(Merges(ws), Sorted(merges));
        ExpectCells(ws, {{"A2", "工程量清单序号："}, {"C2", "1,0"}, {"H2", "计量单位："}, {"I2", "1,3"}, {"A3", "细目名称"},
                         {"C3", "1,1"}, {"H3", "综合单价(元)"}, {"I3", "1,4"}, {"A4", "工程内容"}, {"C4", "1,6"},
                         {"A5", "H0,0"}, {"B5", "H0,1"}, {"E5", "H0,3"}, {"F5", "H0,2"}, {"G5", "H0,4"}, {"H5", "H0,5"},
                         {"I5", "H0,6"}, {"E19", "15,3"}, {"F19", "15,2"}, {"G19", "15,4"}, {"H23", "19,5"},
                         {"A24", "单价分析表填表说明："},
                         {"A25", "① 单价分析表中的所有数字在小数点后第三位四舍五入保留两位小数。"},
                         {"A26", "② 材料费、机械使用费项下应列明主要材料、机械的名称、规格数量、单价。若项目不够,投标人可自行补充栏目。"},
                         {"A27", "但计费程序必须清晰。"},
                         {"A28", "③ 工作内容应按本项目单价包含的所有工作内容填写。"},
                         {"A29", "④ 采用细目号,指本项目单价计量单位工作内容包含几个细目号的应在栏内列明。"},
                         {"A30", "法定代表人或被委托人(签字)："},
                         {"A31", "投标人名称(盖法人公章)：青枫设计院"},
                         {"A33", ""}});
        EXPECT_EQ(Value(ws, "A32"), line);
        // The five fee lines centred across E:G, the line above them not.
        EXPECT_TRUE(Centred(ws, "E19"));
        EXPECT_TRUE(Centred(ws, "G23"));
        EXPECT_EQ(Style(ws, "G18").horizontal, ui::HAlign::General);
        ExpectFrame(ws, 3, 23);
        EXPECT_FALSE(Thin(ws, "A2"));
        EXPECT_EQ(ws.RowHeight(2), 15);
        EXPECT_EQ(ws.RowHeight(3), 15);
        EXPECT_EQ(ws.RowHeight(4), 24);
        EXPECT_EQ(ws.RowHeight(34), 15);
        EXPECT_FALSE(ws.RowHeight(35).has_value());
        EXPECT_FALSE(ws.RowHeight(1).has_value());
        ExpectFontBlock(ws, 34);
        // Row 3 centred, row 4 not: its work content left, wrapped.
        EXPECT_TRUE(Centred(ws, "C3"));
        EXPECT_TRUE(Centred(ws, "A4"));
        EXPECT_EQ(Style(ws, "C4").horizontal, ui::HAlign::Left);
        EXPECT_EQ(Style(ws, "C4").vertical, ui::VAlign::Centre);
        EXPECT_TRUE(Style(ws, "C4").wrap);
        EXPECT_EQ(Style(ws, "J4").horizontal, ui::HAlign::General);
        EXPECT_TRUE(Centred(ws, "E10"));
        EXPECT_TRUE(Centred(ws, "A10"));
        EXPECT_EQ(Style(ws, "F10").horizontal, ui::HAlign::General);
        for (const char* note : {"A24", "A32"}) {
            EXPECT_EQ(Style(ws, note).horizontal, ui::HAlign::Left) << note;
            EXPECT_EQ(Style(ws, note).vertical, ui::VAlign::Centre) << note;
        }
        ExpectWidths(ws, {5.5, 6, 9.5, 9.5, 8, 8, 8, 9.5, 10.5});
        ExpectPage(ws, 0);
        EXPECT_EQ(Footers(ws), "|||||");
    }
}

TEST_F(Item16Layouts, MunicipalFormsWithRates) {
    window.variant = "5   变体单价分析表市政2";
    window.directIndirectRates = true;
    window.title = "综 合 合 价 分 析 表";
    ItemGrid(20);
    const ui::Worksheet& ws = LayPage("dexcel432", 3);
    std::vector<std::string> merges = {"A1:I1", "A2:B2", "A3:D3", "E3:I3", "A4:D4", "E4:I4"};
    AddNameMerges(merges, 5, 23);
    for (int row = 19; row <= 23; ++row) merges.push_back(Span("E", "G", row));
    for (int row = 24; row <= 32; ++row) merges.push_back(Span("A", "I", row));
    EXPECT_EQ(Merges(ws), Sorted(merges));
    ExpectCells(ws, {{"A1", "综 合 合 价 分 析 表"}, {"A2", "合价序号："}, {"C2", "1,0"}, {"H2", ""}, {"I2", ""},
                     {"A3", "合价项目名称"}, {"E3", "1,1"}, {"A4", "工 作  内 容"}, {"E4", "1,6"},
                     {"A24", "合价分析表填表说明："},
                     {"A25", "①合价分析表中的所有数字在小数点后第三位四舍五入保留两位小数。"},
                     {"A26", "②材料费、机械使用费项目下应列明主要材料、机械的名称、规格数量、单价。若合价以费率形式计算，则在备注"},
                     {"A27", "栏列明计算公式。"},
                     {"A28", "③工作内容应按本项目合价包含的所有工作内容填写。"},
                     {"A29", "法定代表人或被委托人(签字)："},
                     {"A30", "投标人名称(盖法人公章)：青枫设计院"},
                     {"A32", ""}});
    EXPECT_EQ(Value(ws, "A31"), "日期：2024-5-6" + std::string(30, ' ') + "第3页 共12页");
    EXPECT_TRUE(Centred(ws, "A4"));
    // The unit column E is centred as a whole after the head lines, and the later setting wins:
    // the work content in E4:I4 stands centred, wrapped.
    EXPECT_TRUE(Centred(ws, "E4"));
    EXPECT_TRUE(Style(ws, "E4").wrap);
    ExpectFrame(ws, 3, 23);
    EXPECT_EQ(ws.RowHeight(4), 24);
    EXPECT_EQ(ws.RowHeight(34), 15);
    ExpectFontBlock(ws, 34);
    ExpectWidths(ws, {5.5, 6, 9.5, 3.5, 9, 9, 10, 10.5, 11.5});
    ExpectPage(ws, 0);
    // The page line of another sheet, and an item of quantity 0 without a unit price.
    state.report.SheetCount = 13;
    window.directIndirectRates = false;
    window.ReportGrid1.SetTextMatrix(1, 4, "");
    const ui::Worksheet& other = LayPage("dexcel432", 13);
    EXPECT_EQ(Value(other, "A32"), "日期：2024-5-6" + std::string(30, ' ') + "第13页 共13页");
    EXPECT_EQ(Value(other, "I3"), "");
}

}  // namespace item16_layouts_test
}  // namespace xtest
