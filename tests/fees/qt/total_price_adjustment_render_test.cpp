// The total-price adjustment window on the desktop binding (offscreen), used as a user would on the
// sample bill 示例清单.gqf: 总价调整 from the menu, 计算 with the factors 1.05 and 1.02, 1.1 typed
// as a section's 人工系数, 分析 on the tab 其他信息. With QF_SCREENSHOT_DIR set, the test leaves the
// three tabs there: total_price_prices.png, total_price_table.png and total_price_analysis.png.
#include <gtest/gtest.h>

#include <string>

#include "base/number.h"
#include "base/paths.h"
#include "calc/project_calculation.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/new_project.h"
#include "core/norm_tables_load.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "fees/frmzdyjss.h"
#include "fees/frmzjtz.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/tab_header.h"
#include "platform/qt/ui_services.h"
#include "sheet/bind_sheet_editing.h"
#include "support/app_fixture.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "ui/grid.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

using qftest::ButtonNamed;
using qftest::Desktop;
using qftest::SaveScreenshot;
using qftest::WaitUntil;
using qftest::WindowNamed;

using TotalPriceAdjustmentOnScreen = qftest::DesktopAppFixture;

TEST_F(TotalPriceAdjustmentOnScreen, FactorsCoefficientAndAnalysisOfTheSampleBill) {
    calc::BindCalculationCommands(app);
    sheet::BindSheetEditing(app);
    fees::BindTotalPriceAdjustment(app);
    ASSERT_NO_FATAL_FAILURE(OpenSample(core::BillOfQuantities, "示例清单.gqf"));
    ASSERT_NO_FATAL_FAILURE(ShowMain(15000, 9000));

    bool seen = false;
    std::string before, after, analysed;
    QTimer::singleShot(300, [&] {
        qtui::FormWindow* window = WindowNamed("frmzjtz");
        ASSERT_NE(window, nullptr);
        auto& form = static_cast<fees::frmzjtz&>(*window->Form());
        // However the steps end, the window closes so that the modal show returns.
        struct Closer {
            fees::frmzjtz& form;
            ~Closer() { form.UnloadForm(); }
        } closer{form};
        EXPECT_EQ(window->windowTitle(), QStringLiteral("总价调整"));
        form.Text1.SetText("1.05");
        form.Text2.SetText("1.02");
        QPushButton* compute = ButtonNamed(window, QStringLiteral("计算"));
        ASSERT_NE(compute, nullptr);
        QTest::mouseClick(compute, Qt::LeftButton);
        before = form.Text3.Text();
        after = form.Text4.Text();
        QCoreApplication::processEvents();
        SaveScreenshot("total_price_prices.png", window);

        // The tabs are chosen on the tab header, as a click on it reports them.
        auto* header = window->findChild<qtui::TabHeader*>("tabHeader");
        ASSERT_NE(header, nullptr);
        header->chosen(1);
        ASSERT_EQ(form.SSTab1.Tab(), 1);
        ui::Grid& table = form.VSFlexGrid1;
        // The heading right above the bill's first norm row.
        int norm = 1;
        while (base::LenientNumber(sheet.Text(norm, core::NormNo)) < 1000000) ++norm;
        const std::string headingId = sheet.Text(norm - 1, core::RowId);
        int section = 1;
        while (section < form.ChapterTotalRow() && table.Text(section, fees::TableRowId) != headingId) ++section;
        ASSERT_LT(section, form.ChapterTotalRow());
        table.UserClickCell(section, fees::TableLabour);
        ASSERT_TRUE(table.UserStartEdit("1.1"));
        ASSERT_TRUE(table.UserCommitEdit());
        EXPECT_EQ(table.Text(section, fees::TableLabour), "1.1");
        analysed = table.Text(section, fees::TableNewPrice);
        QCoreApplication::processEvents();
        SaveScreenshot("total_price_table.png", window);

        header->chosen(2);
        QCoreApplication::processEvents();
        QPushButton* analyse = ButtonNamed(window, QStringLiteral("分析"));
        ASSERT_NE(analyse, nullptr);
        QTest::mouseClick(analyse, Qt::LeftButton);
        EXPECT_EQ(form.Text6(6).Text(), analysed);
        EXPECT_GT(form.VSFlexGrid2.Rows(), 2);
        QCoreApplication::processEvents();
        SaveScreenshot("total_price_analysis.png", window);
        seen = true;
    });
    app.Commands().Run(core::Command::menuzjtz_Click);
    ASSERT_TRUE(seen);
    EXPECT_EQ(WindowNamed("frmzjtz"), nullptr);
    EXPECT_FALSE(after.empty());
    EXPECT_GT(base::LenientNumber(after), base::LenientNumber(before));
    EXPECT_FALSE(analysed.empty());
    EXPECT_EQ(app.State().otherCosts.PriceAdjustState, 66);
    EXPECT_EQ(app.State().otherCosts.RateAdjustState, 66);
}

// The custom fee chain dialog over a new budget, 自定义 chosen: total_price_custom_chain.png.
TEST_F(TotalPriceAdjustmentOnScreen, CustomFeeChainDialog) {
    sheet::BindSheetEditing(app);
    fees::BindCustomFeeBases(app);
    main.VSFlexGrid1.SetCols(core::SheetColumnCount);
    app.State().identity.NewProjectKind = core::Budget;
    core::Xjzjxm(app);
    ASSERT_NO_FATAL_FAILURE(ShowMain());
    bool seen = false;
    QTimer::singleShot(300, [&] {
        qtui::FormWindow* window = WindowNamed("frmzdyjss");
        ASSERT_NE(window, nullptr);
        auto& dialog = static_cast<fees::frmzdyjss&>(*window->Form());
        struct Closer {
            fees::frmzdyjss& form;
            ~Closer() { form.UnloadForm(); }
        } closer{dialog};
        EXPECT_EQ(window->windowTitle(), QStringLiteral("自定义计算式"));
        dialog.Option2.SetValue(true);
        dialog.Combo8.SetListIndex(6);
        QCoreApplication::processEvents();
        SaveScreenshot("total_price_custom_chain.png", window);
        seen = true;
    });
    app.Commands().Run(core::Command::menuzdyjss_Click);
    EXPECT_TRUE(seen);
}

}  // namespace
