// 附28 单价分析表（湖南）: the sample bill's 节 list, sheets and two 节 in Chinese and English, as the
// chooser, the 节 picker and "英文报表" build them; then case tables on small bills for the 节 rule,
// the columns and sheets by the number of 细目, the lines of one 细目, the fee lines, the summary and
// the clean-up, and the messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "core/norm_tables_load.h"
#include "reports/matrix_analyses.h"
#include "reports/price_table_frame.h"
#include "report_fixture.h"
#include "support/scripted_ui.h"

namespace rtest {
namespace {

using Texts = std::vector<std::string>;

constexpr const char* kAnnex28 = "附28  单价分析表（湖南）";

class Annex28 : public BuiltTableFixture {
protected:
    Annex28() {
        // The window opens a bill on 附02, which the small bills below would refuse.
        registry.SetRoutine("xd22bg", [](reports::frmdywj&) {});
    }
    int N() const { return Grid().Rows(); }
    int C() const { return Grid().Cols(); }
    // Codes of column 0 from row 6 while they read above 0.
    Texts Codes() const {
        Texts codes;
        for (int row = 6; row < N() && base::LenientNumber(Grid().TextMatrix(row, 0)) > 0; ++row)
            codes.push_back(Grid().TextMatrix(row, 0));
        return codes;
    }
    // Rows 0 to 4 of a group's first column.
    Texts Head(int group) const { return Column(3 * group + 1, 0, 4); }
};

// ---- The sample bill ----

class Annex28OfTheSample : public Annex28 {
protected:
    void SetUp() override { OpenSample("示例清单.gqf", core::BillOfQuantities); }
};

TEST_F(Annex28OfTheSample, TheSectionsAndTheirSheets) {
    Choose(kAnnex28);
    EXPECT_TRUE(ui.Messages().empty());
    // 103-1 too: the pass over the unit-price row 102-1 ends on it.
    ASSERT_EQ(window->Combo13.ListCount(), 13);
    EXPECT_EQ(window->Combo13.List(0), "临时道路修建、养护与拆除  /55");
    EXPECT_EQ(window->Combo13.List(3), "M5浆砌片石边沟  /65");
    EXPECT_EQ(state.report.Annex28SheetNo, 13);
    EXPECT_EQ(state.report.CurrentSheet, 1);
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 13页", "共 13 页"}));
    EXPECT_EQ(window->Label2.Caption(), "分项工程单价分析表");
    EXPECT_EQ(window->Text7.Text(), "分 项 工 程 单 价 分 析 表");
    EXPECT_TRUE(window->Check18.Visible());
    // Chosen again: the same list, not a doubled one.
    Choose(kAnnex28);
    EXPECT_EQ(window->Combo13.ListCount(), 13);

    // 207-1: one 细目 of 86 units of 10 m3.
    window->Combo13.SetText("M5浆砌片石边沟  /65");
    // The norm's name keeps the blanks it has in the sheet.
    EXPECT_EQ(window->Combo14.Text(), "1004001 " + sheet.Text(window->SheetRows().RowOfId(sheet, 66), core::RowName) + "  /66");
    EXPECT_EQ(Captions(), (Texts{"第 4页  共 13页", "共 13 页"}));
    ASSERT_EQ(C(), 16);
    ASSERT_EQ(N(), 37);
    EXPECT_EQ(Head(1), (Texts{"路基排水", "M5浆砌片石边沟", "10m3", "86", "预1004001"}));
    EXPECT_EQ(Cells(0, 4, 6), Texts(3, "路基排水"));
    EXPECT_EQ(Head(2), Texts(5, "  "));
    EXPECT_EQ(Cells(2, 13, 15), Texts(3, "合    计"));
    EXPECT_EQ(Codes(), (Texts{"1", "242", "268", "285", "305", "391", "999"}));
    const std::map<int, Texts> lines = {{6, {"11.8", "1014.8", "63425"}},
                                        {7, {"0.763", "65.618", "25262.93"}},
                                        {12, {"1434", "123324", "123324"}}};
    for (const auto& [row, want] : lines) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Cells(row, 4, 6), want);
        EXPECT_EQ(Cells(row, 13, 15), (Texts{"", want[1], want[2]}));
    }
    EXPECT_EQ(Cells(13, 0, 15), Texts(16, ""));
    EXPECT_EQ(Cells(27, 0, 2), (Texts{"一", "定  额  直  接  费", "元"}));
    EXPECT_EQ(Grid().TextMatrix(27, 6), "123324");
    EXPECT_EQ(Cells(28, 0, 6), (Texts{"二", "直      接      费", "元", "", "", "", "154194.13"}));
    EXPECT_EQ(Cells(32, 0, 4), (Texts{"六", "技  术  装  备  费", "元", "", "3"}));
    EXPECT_EQ(Cells(33, 4, 4), Texts{"4"});
    EXPECT_EQ(Cells(34, 0, 4), (Texts{"八", "税              金", "元", "", "3.41"}));
    EXPECT_EQ(Cells(35, 0, 1), (Texts{"九", "合              计"}));
    EXPECT_EQ(Grid().TextMatrix(35, 4), "");
    EXPECT_EQ(Grid().TextMatrix(35, 15), Grid().TextMatrix(35, 6));
    EXPECT_EQ(Cells(36, 0, 3), (Texts{"", "人工费： 63425", "人工费： 63425", "人工费： 63425"}));
    EXPECT_EQ(Grid().TextMatrix(36, 4), "材料费： 90769.13");
    EXPECT_EQ(Grid().TextMatrix(36, 7), "机械使用费： 0");
    EXPECT_EQ(Grid().TextMatrix(36, 10), "直接费： 154194.13");
    EXPECT_EQ(Cells(36, 13, 15), Texts(3, "定额直接费： 123324"));
    EXPECT_TRUE(Grid().MergeRow(36));
    // The dashed norm numbers of the display option.
    state.display.NormNumberStyle = 1;
    reports::Sub58bg(*window);
    EXPECT_EQ(Head(1)[4], "预1-4-1");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(Annex28OfTheSample, TwoNormsInChineseAndEnglish) {
    Choose(kAnnex28);
    window->Combo13.SetText("挖土方  /59");
    EXPECT_EQ(Captions(), (Texts{"第 2页  共 13页", "共 13 页"}));
    EXPECT_EQ(state.report.CurrentSheet, 2);
    EXPECT_EQ((Texts{Head(1)[0], Head(1)[2], Head(1)[3]}), (Texts{"机械挖运土方", "1000m3", "42"}));
    EXPECT_EQ((Texts{Head(2)[0], Head(2)[2], Head(2)[3]}), (Texts{"机械挖运土方", "1000m3", "42"}));
    EXPECT_EQ(Codes(), (Texts{"1", "402", "410", "650", "999"}));
    EXPECT_EQ(Cells(6, 4, 9), (Texts{"4.5", "189", "11812.5", "", "", ""}));
    EXPECT_EQ(Cells(7, 5, 5), Texts{"14.7"});
    EXPECT_EQ(Cells(8, 5, 5), Texts{"101.22"});
    EXPECT_EQ(Cells(9, 4, 9), (Texts{"", "", "", "10.52", "441.84", Grid().TextMatrix(9, 9)}));
    EXPECT_EQ(Cells(10, 4, 9), (Texts{"2756", "115752", "115752", "4136", "173712", "173712"}));
    EXPECT_EQ(Cells(10, 14, 15), (Texts{"289464", "289464"}));
    EXPECT_EQ(Grid().TextMatrix(36, 13), "定额直接费： 289464");
    const Texts chineseNumbers = Cells(27, 3, 15);

    Tick(window->Check18, true);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(window->Text7.Text(), "Analytic Sheet of Sub Item Unit Price");
    EXPECT_EQ(window->Label2.Caption(), "分项工程单价分析表");
    EXPECT_EQ(Head(1)[0], "Mechanical excavation and haulage of earth");
    EXPECT_EQ(Head(1)[1], "挖掘机挖装普通土");
    EXPECT_EQ(Cells(0, 0, 3), (Texts{"NO.", "Project", "Project", "Project"}));
    EXPECT_EQ(Cells(5, 1, 6), (Texts{"Labor,Material,Machinery Caption", "Unit", "Unit Price(Yuan)", "Rating", "Quantity",
                                     "Sum (Yuan)"}));
    EXPECT_EQ(Cells(2, 13, 13), Texts{"Total"});
    EXPECT_EQ(Cells(27, 0, 2), (Texts{"一", "Rating Price", "Yuan"}));
    EXPECT_EQ(Cells(31, 1, 1), Texts{"Indireet Cost"});
    EXPECT_EQ(Cells(27, 3, 15), chineseNumbers);
    EXPECT_EQ(Grid().TextMatrix(36, 1), "Labor Cost: 11812.5");
    EXPECT_EQ(Grid().TextMatrix(36, 13), "Rating Direct Cost: 289464");
    EXPECT_EQ(Captions(), (Texts{"第 2页  共 13页", "共 13 页"}));
    EXPECT_EQ(state.report.CurrentSheet, 2);
    EXPECT_EQ(window->Combo13.ListCount(), 13);
    Tick(window->Check18, false);
    EXPECT_EQ(window->Text7.Text(), "分 项 工 程 单 价 分 析 表");
    EXPECT_EQ(Head(1)[0], "机械挖运土方");
}

// ---- Case tables on small bills ----

using RowCells = std::map<int, std::string>;
using namespace core;

RowCells Section(const std::string& name, int rowId, const char* factors = "") {
    return {{Level2No, "101-1"}, {RowName, name}, {RowId, std::to_string(rowId)}, {NormUnitSize, factors}};
}
constexpr const char* kRecord = "1012001,1,2.5,102,.3,999,128.6,-1";
RowCells Norm(const std::string& name, int rowId, const std::string& record = kRecord, const char* unitSize = "100",
              const char* quantity = "250") {
    return {{NormNo, "1012001"},     {RowName, name},       {RowId, std::to_string(rowId)}, {RowUnit, "m3"},
            {Quantity, quantity},    {NormLibrary, "预算"}, {NormUnitSize, unitSize},       {NormDataRecord, record},
            {OtherDirectRate, "1"},  {SiteRate, "2"},       {IndirectRate, "3"}};
}
RowCells With(RowCells cells, const RowCells& more) {
    for (const auto& [col, text] : more) cells[col] = text;
    return cells;
}

class Annex28Cases : public Annex28 {
protected:
    // A bill of the rows and a closing row; labour at 50, material 102 at 4, 10 at 1.125, 11 at
    // −1.125; the window loaded.
    void Bill(const std::vector<RowCells>& rows) {
        NewProject(BillOfQuantities);
        Drglj(state, app.ProgramFolder(), ui);
        sheet.SetRows(static_cast<int>(rows.size()) + 2);
        sheet.ClearRange(ui::CellRange(1, 0, sheet.Rows() - 1, sheet.Cols() - 1));
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (const auto& [col, text] : rows[i]) sheet.SetText(static_cast<int>(i) + 1, col, text);
        sheet.SetText(sheet.Rows() - 1, RowName, "合计");
        sheet.SetText(sheet.Rows() - 1, RowId, "9999");
        state.prices.BudgetPrice(1) = 50;
        state.prices.BudgetPrice(102) = 4;
        state.prices.BudgetPrice(10) = 1.125;
        state.prices.BudgetPrice(11) = -1.125;
        state.prices.BudgetPrice(999) = 1;
        OpenWindow();
        ui.ClearMessages();
    }
    // A 节 of n 细目 from RowId `first` + 1 (the 节 itself `first`).
    static std::vector<RowCells> SectionOf(int n, int first = 60, const std::string& name = "节") {
        std::vector<RowCells> rows = {Section(name, first)};
        for (int k = 1; k <= n; ++k) rows.push_back(Norm(std::to_string(k), first + k));
        return rows;
    }
};

// Columns and sheets by the number of 细目: 16, 16, 28, 28 and 40 columns, 1, 1, 2, 2 and 3 sheets;
// with four the second sheet's groups 5 to 7 stay free.
TEST_F(Annex28Cases, ColumnsAndSheetsByNorms) {
    struct Case {
        int norms, cols, sheets;
    };
    for (const Case& c : {Case{1, 16, 1}, Case{3, 16, 1}, Case{4, 28, 2}, Case{7, 28, 2}, Case{8, 40, 3}}) {
        SCOPED_TRACE(c.norms);
        Bill(SectionOf(c.norms));
        Choose(kAnnex28);
        EXPECT_EQ(C(), c.cols);
        EXPECT_EQ(state.report.Annex28SheetNo, c.sheets);
        EXPECT_EQ(Grid().FixedRows(), 6);
        EXPECT_EQ(Grid().FixedCols(), 1);
        const int groups = (c.cols - 4) / 3;
        for (int g = 1; g <= groups; ++g) {
            SCOPED_TRACE(g);
            EXPECT_EQ(Head(g)[1], g <= c.norms ? std::to_string(g) : std::string(static_cast<std::size_t>(g), ' '));
            EXPECT_EQ(Grid().TextMatrix(5, 3 * g + 3), "金额(元)");
        }
        EXPECT_EQ(Grid().TextMatrix(2, c.cols - 1), "合    计");
        EXPECT_EQ(Grid().ColWidth(c.cols - 1), 850);
        EXPECT_EQ(Grid().ColWidth(c.cols - 2), 650);
        // The totals' group sums every 细目: labour 6.25 工日 each.
        EXPECT_EQ(Grid().TextMatrix(6, c.cols - 2), base::ZeroPointNumber(6.25 * c.norms));
        EXPECT_EQ(Grid().TextMatrix(N() - 1, 1), "人工费： " + base::ZeroPointNumber(312.5 * c.norms));
        EXPECT_TRUE(ui.Messages().empty());
    }
}

// Three 节 of 2, 5 and 9 细目 begin on sheets 1, 2 and 4 of 6; the picker names the first sheet of
// each. A "DJ" item hides its subtree; a norm 1000000 is no 细目; the last row is never a 节.
TEST_F(Annex28Cases, SectionsAndFirstSheets) {
    std::vector<RowCells> rows;
    for (const auto& part : {SectionOf(2, 60, "甲"), SectionOf(5, 70, "乙"), SectionOf(9, 80, "丙")})
        rows.insert(rows.end(), part.begin(), part.end());
    rows.push_back({{Level1No, "第300章"}, {RowName, "单价章"}, {RowId, "100"}, {AdjustState, "DJ"}});
    for (const auto& row : SectionOf(1, 101, "藏")) rows.push_back(row);
    rows.push_back({{Level1No, "第400章"}, {RowName, "章"}, {RowId, "110"}});
    rows.push_back(Section("零", 111));
    rows.push_back(With(Norm("整百万", 112), {{NormNo, "1000000"}}));
    // Blanks around the name and a zero before the RowId: the picker writes them trimmed and plain.
    rows.push_back({{RowName, " 末 "}, {RowId, "0113"}});
    rows.push_back(Norm("末1", 114));
    rows.push_back(Norm("末2", 115));
    Bill(rows);
    sheet.SetRows(sheet.Rows() - 1);  // 末2 the last row
    OpenWindow();
    Choose(kAnnex28);
    EXPECT_EQ(ComboItems(window->Combo13), (Texts{"甲  /60", "乙  /70", "丙  /80", "末  /113"}));
    EXPECT_EQ(state.report.Annex28SheetNo, 7);
    EXPECT_EQ(window->Annex28FirstSheet.at(61), 1);
    EXPECT_EQ(window->Annex28FirstSheet.at(71), 2);
    EXPECT_EQ(window->Annex28FirstSheet.at(81), 4);
    EXPECT_EQ(window->Annex28FirstSheet.at(114), 7);
    EXPECT_EQ(window->Annex28FirstSheet.at(102), 0);
    window->Combo13.SetText("丙  /80");
    EXPECT_EQ(window->Combo14.ListCount(), 9);
    EXPECT_EQ(Captions(), (Texts{"第 4页  共 7页", "共 7 页"}));
    // The last 节 lists both its 细目, the one in the last row too.
    window->Combo13.SetText(window->Combo13.List(3));
    EXPECT_EQ(window->Combo14.ListCount(), 2);
    EXPECT_EQ(Captions(), (Texts{"第 7页  共 7页", "共 7 页"}));
    // A text that names no 节: no 细目, the head and the fee lines, captions kept.
    window->Combo13.SetText("没有  /1");
    EXPECT_EQ(window->Combo14.ListCount(), 0);
    EXPECT_EQ(C(), 16);
    EXPECT_EQ(Codes(), Texts{});
    EXPECT_EQ(Grid().TextMatrix(27, 0), "一");
    EXPECT_EQ(Captions(), (Texts{"第 7页  共 7页", "共 7 页"}));
    EXPECT_EQ(window->Annex28GroupRowIds(1), 0);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(Annex28Cases, ABillWithoutSections) {
    Bill({{{RowName, "说明"}, {RowId, "51"}}});
    Choose(kAnnex28);
    EXPECT_EQ(window->Combo13.ListCount(), 0);
    EXPECT_EQ(state.report.Annex28SheetNo, 1);
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 1页", "共 1 页"}));
    ASSERT_EQ(C(), 16);
    ASSERT_EQ(N(), 37);
    EXPECT_EQ(Cells(27, 0, 2), (Texts{"一", "定  额  直  接  费", "元"}));
    EXPECT_EQ(Cells(27, 4, 15), Texts(12, ""));
    EXPECT_EQ(Cells(36, 1, 15), (Texts{"人工费： 0", "人工费： 0", "人工费： 0", "材料费： 0", "材料费： 0", "材料费： 0",
                                       "机械使用费： 0", "机械使用费： 0", "机械使用费： 0", "直接费： 0", "直接费： 0",
                                       "直接费： 0", "定额直接费： 0", "定额直接费： 0", "定额直接费： 0"}));
    EXPECT_TRUE(ui.Messages().empty());
}

// The lines of one 细目 (NormUnitSize 100, Quantity 250): plain, under the 节's factors 3322,1.1,1,1
// and 1.05; zero and negative quantities; an unnamed resource; a norm unit size of 0.
TEST_F(Annex28Cases, TheLinesOfANorm) {
    struct Case {
        const char* name;
        const char* factors;
        const char* record;
        const char* unitSize;
        std::vector<Texts> lines;  // code, name, 定额, 数量, 金额
        const char* workQuantity;
    };
    const Case cases[] = {
        {"plain", "", kRecord, "100",
         {{"1", "人工", "2.5", "6.25", "312.5"}, {"102", "", "0.3", "0.75", "3"}, {"999", "定额基价", "128.6", "321.5", "321.5"}},
         "2.5"},
        {"3322,1.1,1,1", "3322,1.1,1,1", kRecord, "100",
         {{"1", "人工", "2.75", "6.875", "343.75"}, {"102", "", "0.3", "0.75", "3"}, {"999", "定额基价", "", "", ""}},
         "2.5"},
        {"1.05", "1.05", kRecord, "100",
         {{"1", "人工", "2.625", "6.563", "328.13"}, {"102", "", "0.315", "0.788", "3.15"}, {"999", "定额基价", "", "", ""}},
         "2.5"},
        {"zero and negative", "", "1012001,1,0,102,-.3,999,128.6,-1", "100",
         {{"102", "", "", "", ""}, {"999", "定额基价", "128.6", "321.5", "321.5"}}, "2.5"},
        {"unnamed", "", "1012001,391,2,999,128.6,-1", "100",
         {{"391", "补充工料机391", "2", "5", ""}, {"999", "定额基价", "128.6", "321.5", "321.5"}}, "2.5"},
        {"unit size 0", "", kRecord, "0",
         {{"1", "人工", "2.5", "", ""}, {"102", "", "0.3", "", ""}, {"999", "定额基价", "128.6", "", ""}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bill({Section("节", 60, c.factors), Norm("一", 61, c.record, c.unitSize)});
        state.catalogue.ResourceName(391) = "";
        if (std::string(c.unitSize) == "0") ui.ExpectMessage("的单位为零，现按100计算。");
        Choose(kAnnex28);
        std::vector<Texts> want = c.lines;
        for (Texts& line : want) {
            if (line[0] == "102") {
                const std::string& name = state.catalogue.ResourceName(102);
                line[1] = base::text::Trim(name).empty() ? "补充工料机102" : name;
            }
            // The base price recomputed from the catalogue's base prices when a factor is not 1.
            if (line[0] == "999" && line[2].empty()) {
                const double f = std::string(c.factors) == "1.05" ? 1.05 : 1;
                const double lf = std::string(c.factors) == "1.05" ? 1.05 : 1.1;
                const double quota =
                    base::RoundHalfUp(2.5 * lf * state.catalogue.BasePrice(1) + .3 * f * state.catalogue.BasePrice(102), 2);
                const double q = quota * 250 / 100;
                line[2] = base::ZeroPointNumber(base::RoundHalfUp(quota, 3, 0.500001));
                line[3] = base::ZeroPointNumber(base::RoundHalfUp(q, 3));
                line[4] = base::ZeroPointNumber(base::RoundHalfUp(q, 2));
            }
        }
        std::vector<Texts> lines;
        for (int row = 6; row < 6 + static_cast<int>(Codes().size()); ++row)
            lines.push_back({Grid().TextMatrix(row, 0), Grid().TextMatrix(row, 1), Grid().TextMatrix(row, 4),
                             Grid().TextMatrix(row, 5), Grid().TextMatrix(row, 6)});
        EXPECT_EQ(lines, want);
        EXPECT_EQ(Head(1)[3], c.workQuantity);
        EXPECT_EQ(Head(1)[2], std::string(c.unitSize) + "m3");
    }
}

// The norm-table texts and marks by book and combination; the section name from the catalogue, or
// the 节's name.
TEST_F(Annex28Cases, NormTableTextsAndSectionNames) {
    Bill({Section("节名", 60),
          // A combined 细目's record holds its pairs from field 1.
          With(Norm("合", 61, "1,2.5,999,128.6,-1"), {{AdjustState, "1"}, {CombinationRecord, "1012003,2,1012004,.5,,"}}),
          With(Norm("合抽", 62, "1,2.5,999,128.6,-1"), {{AdjustState, "4"}, {CombinationRecord, "1012003,2,1012004,.5,,"}}),
          With(Norm("湘", 63), {{NormNo, "1019003"}, {NormLibrary, "各省"}}),
          With(Norm("省", 64), {{NormNo, "1024001"}, {NormLibrary, "各省"}}),
          With(Norm("补", 65), {{NormNo, "9020001"}, {NormLibrary, "补充"}}),
          With(Norm("缺节", 66), {{NormNo, "1999001"}}), With(Norm("挖", 67), {{NormNo, "1001001"}})});
    Choose(kAnnex28);
    EXPECT_EQ(Head(1)[4], "预1012001+预1012003×2+预1012004×.5");
    EXPECT_EQ(Head(2)[4], "预1012001+预1012003×2+预1012004×.5[抽]");
    EXPECT_EQ(state.handOver.CurrentRowId, 62);
    EXPECT_EQ(Head(3)[4], "湖南1019003");
    EXPECT_EQ(Head(4)[4], "各省1024001");
    EXPECT_EQ((Texts{Head(5)[0], Head(5)[4]}), (Texts{"节名", "补9020001"}));
    EXPECT_EQ(Head(6)[0], "节名");
    EXPECT_EQ(Head(7)[0], "人工挖运土方");  // the budget book's section heading
    EXPECT_EQ(Head(3)[0], "节名");  // no catalogue is read for 各省
    state.display.NormNumberStyle = 1;
    reports::Sub58bg(*window);
    EXPECT_EQ(Head(2)[4], "预1-12-1+预1-12-3×2+预1-12-4×.5[抽]");
    EXPECT_TRUE(ui.Messages().empty());
}

// The size by the lines, the joining of one resource across 细目, a code of no class, the roundings
// of the fee lines and of the amounts, the summary's signed numbers, five 细目.
TEST_F(Annex28Cases, FeeLinesTotalsAndCleanUp) {
    // 20 lines end at row 25 (R 37), 21 at row 26 (R 38).
    for (int lines : {20, 21}) {
        SCOPED_TRACE(lines);
        std::string record = "1012001";
        for (int code = 20; code < 20 + lines - 1; ++code) record += "," + std::to_string(code) + ",1";
        Bill({Section("节", 60), Norm("一", 61, record + ",999,100,-1")});
        Choose(kAnnex28);
        EXPECT_EQ(N(), lines == 20 ? 37 : 38);
        EXPECT_EQ(Grid().TextMatrix(N() - 10, 0), "一");
        EXPECT_EQ(Cells(N() - 11, 0, 15), Texts(16, ""));
    }
    // Resource 1 in both 细目 joins into one line; 1050 stays after the base price; 10 at 1.125 and 11
    // at −1.125 a unit; a rate of 6.1234; a labour total of half a yuan.
    Bill({Section("节", 60), With(Norm("一", 61, "1012001,1,.002,10,.04,11,.04,1050,3,999,1,-1"), {{OtherDirectRate, "6.1234"}}),
          Norm("二", 62, "1012001,1,.002,999,1,-1")});
    Choose(kAnnex28);
    EXPECT_EQ(Codes(), (Texts{"1", "10", "11", "999", "1050"}));
    EXPECT_EQ(Cells(6, 4, 9), (Texts{"0.002", "0.005", "0.25", "0.002", "0.005", "0.25"}));
    EXPECT_EQ(Cells(6, 14, 15), (Texts{"0.01", "0.5"}));
    EXPECT_EQ(Cells(7, 5, 6), (Texts{"0.1", "0.11"}));  // 0.1 × 1.125 = 0.1125
    EXPECT_EQ(Cells(8, 5, 6), (Texts{"0.1", "-0.11"}));
    EXPECT_EQ(Cells(10, 1, 6), (Texts{"补充工料机1050", "", "", "", "", ""}));
    EXPECT_EQ(Grid().TextMatrix(29, 4), "6.123");
    EXPECT_EQ(Grid().TextMatrix(36, 1), "人工费： .5");
    EXPECT_EQ(Grid().TextMatrix(36, 4), "材料费： 0");  // 0.11 − 0.11
    EXPECT_EQ(Grid().TextMatrix(36, 13), "定额直接费： 5");

    // Amounts of 1.125 and −1.125 yuan.
    Bill({Section("节", 60), Norm("一", 61, "1012001,10,1,11,1,999,1,-1", "1", "1")});
    Choose(kAnnex28);
    EXPECT_EQ(Cells(6, 6, 6), Texts{"1.13"});
    EXPECT_EQ(Cells(7, 6, 6), Texts{"-1.12"});

    // Five 细目: fee values in groups 1 to 5, 6 and 7 empty, row 3 cleaned to column 27.
    Bill(SectionOf(5));
    Choose(kAnnex28);
    ASSERT_EQ(C(), 28);
    for (int g = 1; g <= 7; ++g) EXPECT_EQ(Grid().TextMatrix(N() - 9, 3 * g + 3).empty(), g > 5) << g;
    EXPECT_EQ(Grid().TextMatrix(N() - 9, 27), base::ZeroPointNumber(5 * base::LenientNumber(Grid().TextMatrix(N() - 9, 6))));
    EXPECT_EQ(Cells(N() - 1, 16, 27), Texts(12, ""));
    EXPECT_TRUE(ui.Messages().empty());
}

// A failed 细目 (its catalogue missing) keeps its group: its lines and fees stand there, its head
// cells are free; the next 细目 takes the next group. The 101st 细目 stops the build.
TEST_F(Annex28Cases, AFailedNormAndTheHundredAndFirst) {
    Bill({Section("节", 60), With(Norm("概", 61), {{NormNo, "2001001"}, {NormLibrary, "概算"}}), Norm("二", 62)});
    std::filesystem::remove(folder.Path() / "sjwjb" / "gsdesj" / "gsdemc.dpp");
    ui.ExpectExactMessage("在对附28 单价分析表（湖南）写入数据时出错，请再试试。");
    Choose(kAnnex28);
    ExpectOneMessage("在对附28 单价分析表（湖南）写入数据时出错，请再试试。", "信息提示");
    EXPECT_EQ(Head(1), Texts(5, " "));
    EXPECT_EQ(Head(2)[1], "二");
    EXPECT_EQ(Grid().TextMatrix(6, 4), "2.5");
    EXPECT_NE(Grid().TextMatrix(28, 6), "");
    EXPECT_EQ(window->Annex28GroupRowIds(1), 61);

    // A resource code outside the resource tables fails the 细目 before its line is written.
    Bill({Section("节", 60), Norm("坏", 61, "1012001,1,2.5,1200,1,999,128.6,-1")});
    ui.ExpectExactMessage("在对附28 单价分析表（湖南）写入数据时出错，请再试试。");
    Choose(kAnnex28);
    ExpectOneMessage("在对附28 单价分析表（湖南）写入数据时出错，请再试试。", "信息提示");
    EXPECT_EQ(Codes(), Texts{"1"});
    EXPECT_EQ(Head(1), Texts(5, " "));

    Bill(SectionOf(101));
    ui.ExpectExactMessage("在选择节或小节时出错，请再试试。");
    Choose(kAnnex28);
    ExpectOneMessage("在选择节或小节时出错，请再试试。", "信息提示");
    EXPECT_EQ(window->Combo14.ListCount(), 101);
    EXPECT_EQ(Head(100)[1], "100");
    EXPECT_EQ(window->Annex28GroupRowIds(100), 160);
    EXPECT_EQ(RowOf(0, "一"), -1);  // no fee lines
}

}  // namespace
}  // namespace rtest
