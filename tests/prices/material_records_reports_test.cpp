// The records of tables 09 and 10 from the material unit price window through the project file into
// the report tables 09 and 10, which read them through the same record reader as the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/paths.h"
#include "core/project_file.h"
#include "material_prices_fixture.h"
#include "reports/bind_reports.h"
#include "reports/frmdywj.h"
#include "reports/report_table_registry.h"

namespace pricestest {
namespace {

using Texts = std::vector<std::string>;

// The report window is created at the first request and kept, so one test can ask for several
// tables. Members are destroyed in reverse order, which takes the report down before the registry
// it was built with.
class MaterialRecordsInReports : public MaterialPrices {
protected:
    // The report window over the open project, its builders registered, the table chosen.
    const ui::Grid& Table(const char* title) {
        if (!report) {
            reports::RegisterReportWindowRoutines(registry);
            report = std::make_unique<reports::frmdywj>(app, registry);
            report->Calculate = [](core::QfroadApp& a) { a.State().totals.ResourcesCollected = 1; };
            report->LoadForm();
        }
        // Setting the text picks the table and the explicit click handler builds it. The returned
        // grid is the same object for each title, so its cells have to be checked before the next
        // table is requested.
        report->Combo11.SetText(title);
        report->Combo11_Click();
        return report->VSFlexGrid1;
    }

    static Texts Cells(const ui::Grid& g, int row, int from, int to) {
        Texts texts;
        for (int col = from; col <= to; ++col) texts.push_back(g.TextMatrix(row, col));
        return texts;
    }

    reports::ReportTableRegistry registry;
    std::unique_ptr<reports::frmdywj> report;
};

// Follows one material of each table from the window's cells through the file to the printed
// columns. For 285 the loss is 60×2.5% = 1.5, storage 61.5×2.5% = 1.538, and the budget price
// 63.038 is shown as 63.04.
TEST_F(MaterialRecordsInReports, WhatTheWindowStoresTheSavedProjectReportsInTables09And10) {
    Prepare({1, 65, 250, 252, 253, 285, 305});
    ui.OnModal("frmcldjjs", [&](ui::Form& form) {
        auto& m = static_cast<frmcldjjs&>(form);
        Pick(m, 285);
        m.VSFlexGrid1.SetText(2, MpSourcePrice, "60");
        m.VSFlexGrid1.SetText(2, MpSupplyPlace, "河滩料场");
        m.SSTab1.UserSelectedTab(1);
        Pick(m, 305);
        m.VSFlexGrid2.Select(2, 3);
        ChooseQuarryNorm(m);
        m.VSFlexGrid2.SetText(2, SmPlateauSurcharge, "1.5");
        m.Command2.UserClicked();
    });
    window.Command9.UserClicked();
    ASSERT_FALSE(state.prices.MaterialPriceRow(285).empty());
    ASSERT_FALSE(state.prices.SelfMaterialRow(1).empty());

    const std::filesystem::path file = folder.Path() / "records.ggy";
    core::Subbcwjsj(app, file);
    // Both record sets are emptied so that the reports can show nothing but what the project file
    // brought back.
    for (int i = 1; i <= 400; ++i) {
        state.prices.MaterialPriceRow(i).clear();
        state.prices.SelfMaterialRow(i).clear();
    }
    sheet.SetRows(35);
    sheet.Clear();
    state.identity.ProjectFilePath = base::NativePath(file);
    ASSERT_EQ(core::Qddkwj(app), core::ReadOutcome::Completed);
    // Messages from the window and from reading are dropped here, so the later check for an empty
    // list speaks for the report tables alone.
    ui.ClearMessages();

    const ui::Grid& t09 = Table("09表  材料预算单价计算表");
    ASSERT_EQ(t09.Rows(), 3);
    EXPECT_EQ(Cells(t09, 2, 0, 15), (Texts{"1", "中(粗)砂", "285", "m3", "60", "河滩料场", "", "1.5",
                                           "(0×0+0×0+0)×1.5", "", "60", "2.5", "1.5", "2.5", "1.538", "63.04"}));

    const ui::Grid& t10 = Table("10表  自采材料料场价格计算表");
    EXPECT_TRUE(ui.Messages().empty());
    ASSERT_EQ(t10.Rows(), 3);
    // The labour pair and its site fee, then one pair per further resource of the norm in the
    // window's order, then the plateau surcharge (field 9) and other costs (field 10).
    EXPECT_EQ(Cells(t10, 2, 0, 3), (Texts{"1", "8001001", "片石", "m3"}));
    EXPECT_EQ(Cells(t10, 2, 5, 7), (Texts{"0.386", "18.99", "2.85"}));
    // Quantities stand in every second column from 8 on, each followed by its amount. The labour
    // pair is not among them, having its own columns 5 and 6.
    const Texts quantities = {t10.TextMatrix(2, 8), t10.TextMatrix(2, 10), t10.TextMatrix(2, 12), t10.TextMatrix(2, 14)};
    EXPECT_EQ(quantities, (Texts{"0.022", "0.18", "0.42", "0.32"}));
    EXPECT_EQ(t10.TextMatrix(2, t10.Cols() - 2), "1.5");
}

// A code above the catalogue, a fraction and a negative number each end the list of pairs. The
// valid pair 65, .022 behind the bad one is dropped as well: reading stops there and does not skip
// ahead. Window and report must agree on this, or they would show different resources for one
// record.
TEST_F(MaterialRecordsInReports, APairCodeOutsideTheCatalogueEndsThePairsForTheWindowAndTheReport) {
    Prepare({1, 65});
    for (const char* bad : {"2000", "65.5", "-3"}) {
        SCOPED_TRACE(bad);
        state.prices.SelfMaterialRow(1) = std::string("1,8001001,1,片石,305,m3,,,,, 1, .386, ") + bad + ", .5, 65, .022";
        auto m = Open();
        EXPECT_TRUE(ui.Messages().empty());
        const ui::Grid& tab = m->VSFlexGrid2;
        EXPECT_EQ(tab.Cols(), 12) << "only the labour pair before the bad code";
        EXPECT_EQ(tab.Text(2, SmFirstPair), "0.386");
        m->UnloadForm();
        const ui::Grid& t10 = Table("10表  自采材料料场价格计算表");
        // Eight columns up to the site fee plus the two closing ones, so no resource pair beyond
        // labour.
        EXPECT_EQ(t10.Cols(), 10);
        EXPECT_EQ(t10.TextMatrix(2, 5), "0.386");
    }
}

}  // namespace
}  // namespace pricestest
