// The chapter amounts and the total of the total-price adjustment window's 定额调整 table, each amount
// counted once: on the sample bill every chapter equals the sheet's own chapter and the total the sum
// of the chapters; on a small bill of sections with sub-rows (-a, -b), an insurance item and a unit-price
// row over a sub-row, the hand-worked figures before (金额) and after the analysis (现金额).
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "base/number.h"
#include "base/text.h"
#include "calc/project_calculation.h"
#include "core/norm_tables_load.h"
#include "fees/frmzjtz.h"
#include "support/app_fixture.h"

namespace total_price_chapters_test {

using fees::frmzjtz;

class TotalPriceChapters : public qftest::AppFixture {
protected:
    std::unique_ptr<frmzjtz> form;

    // The window as the menu item opens it: the project computed first.
    void Open() {
        calc::Gcxmjs(app);
        ui.ClearMessages();
        form = std::make_unique<frmzjtz>(app);
        form->LoadForm();
    }
    const std::string& Cell(int row, int col) const { return form->VSFlexGrid1.Text(row, col); }
    double Number(int row, int col) const { return base::LenientNumber(Cell(row, col)); }
    bool IsChapter(int row) const { return !base::text::Trim(Cell(row, fees::TableLevel1)).empty(); }
    // The sheet row of a table row, by its RowId.
    int SheetRow(int tableRow) const {
        for (int r = 1; r < sheet.Rows(); ++r)
            if (base::LenientNumber(sheet.Text(r, core::RowId)) == Number(tableRow, fees::TableRowId)) return r;
        ADD_FAILURE() << "no sheet row for table row " << tableRow;
        return 1;
    }
    int TableRow(const std::string& rowId) const {
        for (int r = 1; r < form->VSFlexGrid1.Rows(); ++r)
            if (Cell(r, fees::TableRowId) == rowId) return r;
        ADD_FAILURE() << "no table row for RowId " << rowId;
        return 1;
    }
    void Row(int row, std::initializer_list<std::pair<int, const char*>> cells) {
        for (const auto& [col, text] : cells) sheet.SetText(row, col, text);
    }
};

// 示例清单.gqf: 第100章 holds 101-1 保险费 over its insurance rows -a and -b, 第200章 sections over their
// -a rows; each chapter is the sheet's, the total the sum of the chapters.
TEST_F(TotalPriceChapters, SampleBillChaptersAreTheSheetsAndTheTotalTheirSum) {
    core::Drglj(state, app.ProgramFolder(), ui);
    NewProject(core::BillOfQuantities);
    ASSERT_EQ(qftest::OpenProjectFile(app, qftest::SampleProject(folder, "示例清单.gqf")), core::ReadOutcome::Completed);
    Open();
    const int total = form->ChapterTotalRow();
    double chapters = 0;
    int seen = 0;
    for (int r = 1; r < total; ++r) {
        if (!IsChapter(r)) continue;
        SCOPED_TRACE(Cell(r, fees::TableLevel1));
        ++seen;
        EXPECT_EQ(Number(r, fees::TableAmount), base::LenientNumber(sheet.Text(SheetRow(r), core::ConstructionCost)));
        chapters += Number(r, fees::TableAmount);
    }
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(Cell(total, fees::TableName), "第100章至700章合计");
    EXPECT_EQ(Cell(total, fees::TableAmount), base::ShortNumber(base::RoundHalfUp(chapters, 2, 0.5)));
    // The sheet's own 第100章至700章清单合计 (RowId 8) sums the same chapters.
    for (int r = 1; r < sheet.Rows(); ++r) {
        if (sheet.Text(r, core::RowId) != "8") continue;
        EXPECT_NEAR(Number(total, fees::TableAmount), base::LenientNumber(sheet.Text(r, core::ConstructionCost)), 0.011);
    }

    // Analysed without coefficients, a chapter's 现金额 is its items' amounts again, once each: it
    // stays within the rounding of the unit prices (half a fen per unit) of its 金额, not twice it.
    form->menuqbfx_Click();
    for (int r = 1; r < total; ++r) {
        if (!IsChapter(r)) continue;
        SCOPED_TRACE(Cell(r, fees::TableLevel1));
        double rounding = 1;
        for (int k = r + 1; k < total && !IsChapter(k); ++k)
            if (Number(k, fees::TableNewAmount) != 0) rounding += 0.005 * Number(k, fees::TableQuantity);
        EXPECT_NEAR(Number(r, fees::TableNewAmount), Number(r, fees::TableAmount), rounding);
    }
}

// 第100章 of a small bill, every fee rate 0 (a norm row costs its labour and material):
//
//   102-1 路基挖方  10 m3                        400 = 100 + 300, unit price 40
//     -a 挖土方      4 m3   norm: 4 x 25 工日 at 1     100, unit price 25
//     -b 挖石方      6 m3   norm: 6 x .5 kg of 182 at 100   300, unit price 50
//   102-2 路基填筑   3 m3   norm: 3 x 20 工日 at 1      60, unit price 20
//   102-3 单价项     2 项   DJ at 50                   100; its -a's norm (10) is emptied
//     -a 附属        1 项   norm: 1 x 10 工日 at 1
//   103-1 保险费     1 总额                        1.68
//     -a 一切险      3 ‰ (8001) of the items 100 + 300 + 60 + 100 = 560: 1.68
//
// The chapter is 100 + 300 + 60 + 100 + 1.68 = 561.68, as the sheet has it; the old sum of every
// listed row gave 400 + 100 + 300 + 60 + 100 + 1.68 + 1.68 = 963.36.
TEST_F(TotalPriceChapters, SectionsWithSubRowsCountOnceBeforeAndAfterTheAnalysis) {
    core::Drglj(state, app.ProgramFolder(), ui);
    NewProject(core::BillOfQuantities);
    sheet.InsertRows(2, 12);
    const char* norm = "1010001";
    Row(2, {{core::Level2No, "102-1"}, {core::RowName, "路基挖方"}, {core::RowUnit, "m3"}, {core::Quantity, "10"},
            {core::RowId, "40"}});
    Row(3, {{core::Level3No, "-a"}, {core::RowName, "挖土方"}, {core::RowUnit, "m3"}, {core::Quantity, "4"},
            {core::RowId, "41"}});
    Row(4, {{core::RowName, "  挖土"}, {core::NormNo, norm}, {core::RowUnit, "m3"}, {core::Quantity, "4"},
            {core::AdjustState, "0"}, {core::NormLibrary, "预算"}, {core::NormUnitSize, "1"},
            {core::NormDataRecord, "1010001,1,25,999,25,-1"}, {core::RowId, "42"}});
    Row(5, {{core::Level3No, "-b"}, {core::RowName, "挖石方"}, {core::RowUnit, "m3"}, {core::Quantity, "6"},
            {core::RowId, "43"}});
    Row(6, {{core::RowName, "  挖石"}, {core::NormNo, "1010002"}, {core::RowUnit, "m3"}, {core::Quantity, "6"},
            {core::AdjustState, "0"}, {core::NormLibrary, "预算"}, {core::NormUnitSize, "1"},
            {core::NormDataRecord, "1010002,182,.5,999,50,-1"}, {core::RowId, "44"}});
    Row(7, {{core::Level2No, "102-2"}, {core::RowName, "路基填筑"}, {core::RowUnit, "m3"}, {core::Quantity, "3"},
            {core::RowId, "45"}});
    Row(8, {{core::RowName, "  填筑"}, {core::NormNo, norm}, {core::RowUnit, "m3"}, {core::Quantity, "3"},
            {core::AdjustState, "0"}, {core::NormLibrary, "预算"}, {core::NormUnitSize, "1"},
            {core::NormDataRecord, "1010001,1,20,999,20,-1"}, {core::RowId, "46"}});
    Row(9, {{core::Level2No, "102-3"}, {core::RowName, "单价项"}, {core::RowUnit, "项"}, {core::Quantity, "2"},
            {core::AdjustState, "DJ"}, {core::SubstitutionRecord, "1,1,1,1,50"}, {core::RowId, "47"}});
    Row(10, {{core::Level3No, "-a"}, {core::RowName, "附属"}, {core::RowUnit, "项"}, {core::Quantity, "1"},
             {core::RowId, "48"}});
    Row(11, {{core::RowName, "  附属"}, {core::NormNo, norm}, {core::RowUnit, "项"}, {core::Quantity, "1"},
             {core::AdjustState, "0"}, {core::NormLibrary, "预算"}, {core::NormUnitSize, "1"},
             {core::NormDataRecord, "1010001,1,10,999,10,-1"}, {core::RowId, "49"}});
    Row(12, {{core::Level2No, "103-1"}, {core::RowName, "保险费"}, {core::RowUnit, "总额"}, {core::Quantity, "1"},
             {core::RowId, "50"}});
    Row(13, {{core::Level3No, "-a"}, {core::RowName, "一切险"}, {core::RowUnit, "总额"}, {core::Quantity, "3"},
             {core::AdjustState, "8001"}, {core::RowId, "51"}});
    state.prices.BudgetPrice(1) = 1;
    state.prices.BudgetPrice(182) = 100;
    state.rates.EquipmentRate = state.rates.PlannedProfitRate = state.rates.CompositeTaxRate = 0;
    state.rates.OtherWorksRate = 0;
    Open();
    EXPECT_EQ(base::LenientNumber(sheet.Text(1, core::ConstructionCost)), 561.68) << "the sheet's chapter";

    struct Case {
        const char* rowId;
        const char* amount;     // 金额 as the window opens
        const char* newAmount;  // 现金额 after 分析全部单价
    };
    const int chapter = TableRow("31");
    EXPECT_EQ(Cell(chapter, fees::TableAmount), "561.68");
    EXPECT_EQ(Cell(form->ChapterTotalRow(), fees::TableAmount), "561.68");
    form->menuqbfx_Click();
    for (const Case& c : {Case{"40", "400", ""}, Case{"41", "100", "100"}, Case{"43", "300", "300"},
                          Case{"45", "60", "60"}, Case{"47", "100", "100"}, Case{"48", "", "10"},
                          Case{"50", "1.68", ""}, Case{"51", "1.68", "1.68"}}) {
        SCOPED_TRACE(c.rowId);
        const int r = TableRow(c.rowId);
        EXPECT_EQ(Cell(r, fees::TableAmount), c.amount);
        EXPECT_EQ(Cell(r, fees::TableNewAmount), c.newAmount);
    }
    // The -a under the unit-price row is analysed (10) but its amount stands in the unit price: the
    // chapter is 100 + 300 + 60 + 100 + 1.68, the total the sum of the chapters.
    EXPECT_EQ(Cell(chapter, fees::TableNewAmount), "561.68");
    EXPECT_EQ(Cell(form->ChapterTotalRow(), fees::TableNewAmount), "561.68");
}

}  // namespace total_price_chapters_test
