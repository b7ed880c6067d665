// The unit-price window on the desktop binding, over the sample budget after 工程计算: the window
// opens from the main window's command, its grids show the resources with their prices, a price
// typed into 32.5级水泥's row is taken, Esc closes it and the next calculation follows the price.
// With QF_SCREENSHOT_DIR set, the test leaves pictures of both price tabs there
// (unit_prices_materials.png, unit_prices_machines.png). A second case lists all resources, edits a
// machine's diesel quantity, confirms with Enter, saves and reopens (unit_prices_all_machines.png,
// unit_prices_machine_menu.png). A third applies a road fee in 养路车船 (unit_prices_road_fees.png),
// saves the prices with 保存单价 and opens the file on the 单价文件 tab (unit_prices_price_file.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "calc/project_calculation.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "prices/bind_material_prices.h"
#include "prices/bind_unit_prices.h"
#include "prices/frmylccsy.h"
#include "prices/frmysdj.h"
#include "prices/price_cells.h"
#include "sheet/bind_sheet_editing.h"
#include "support/memory_settings.h"
#include "prices_on_screen.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using qftest::AnswerFileDialog;
using qftest::Desktop;
using qftest::SaveScreenshot;
using qftest::WaitUntil;
using qftest::WindowNamed;

class UnitPricesOnScreen : public pricesqt::PricesScreen {
protected:
    double SheetTotal() const {
        double total = 0;
        for (int r = 1; r < sheet.Rows(); ++r) total += base::LenientNumber(sheet.Text(r, core::ConstructionCost));
        return total;
    }
};

TEST_F(UnitPricesOnScreen, APriceTypedInTheWindowIsUsedByTheNextCalculation) {
    prices::frmysdj& window = prices::BindUnitPrices(app);
    calc::Gcxmjs(app);  // 工程计算: every price is there, nothing asks
    const double before = SheetTotal();
    const double oldPrice = state.prices.BudgetPrice(242);
    bool looked = false;
    QTimer::singleShot(300, [&] {
        qtui::FormWindow* shown = qt.FindWindow(window);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->windowTitle(), QStringLiteral("预算单价"));
        EXPECT_GE(shown->findChildren<QTableView*>().size(), 3);  // each grid with its frozen parts
        ui::Grid& grid = window.VSFlexGrid1;
        const int row = grid.FindRow("242", 1, prices::PriceCode);
        ASSERT_GT(row, 0);
        grid.Select(row, prices::PriceBudget);
        grid.UserStartEdit(base::ShortNumber(oldPrice + 100));
        grid.UserCommitEdit();
        QCoreApplication::processEvents();
        SaveScreenshot("unit_prices_materials.png", shown);
        window.SSTab1.SetTab(1);
        WaitUntil([] { return false; }, 200);
        SaveScreenshot("unit_prices_machines.png", shown);
        window.SSTab1.SetTab(0);
        looked = true;
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    app.Commands().Run(core::Command::ysdjh_Click);
    ASSERT_TRUE(looked);
    EXPECT_FALSE(window.Loaded());
    EXPECT_EQ(state.prices.BudgetPrice(242), oldPrice + 100);
    calc::Gcxmjs(app);  // F5
    EXPECT_GT(SheetTotal(), before);
}

TEST_F(UnitPricesOnScreen, AllMachinesAnEditedQuantityConfirmedSavedAndReopened) {
    prices::frmysdj& window = prices::BindUnitPrices(app);
    calc::Gcxmjs(app);
    ui::Grid& grid = window.VSFlexGrid2;
    std::string price401;
    std::string question;
    bool looked = false;
    QTimer::singleShot(300, [&] {
        qtui::FormWindow* shown = qt.FindWindow(window);
        ASSERT_NE(shown, nullptr);
        window.SSTab1.SetTab(1);
        window.Command2.UserClicked();  // 所有项
        const int row = grid.FindRow("401", prices::kFirstMachineRow, prices::MachineCode);
        ASSERT_GT(row, 0);
        EXPECT_EQ(grid.Text(row, prices::MachineFixedCost), "263.15");
        EXPECT_EQ(grid.Text(row, 13), "60.48");
        // The right button pops the row menu; it is looked at and dismissed.
        QStringList items;
        auto* menuPoll = new QTimer(qApp);
        QObject::connect(menuPoll, &QTimer::timeout, [menuPoll, &items] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) return;
            menuPoll->stop();
            menuPoll->deleteLater();
            for (QAction* action : menu->actions()) items << (action->isSeparator() ? "-" : action->text());
            SaveScreenshot("unit_prices_machine_menu.png", menu);
            menu->close();
        });
        menuPoll->start(10);
        grid.UserMouseUp(ui::RightButton, 0, 0, 0, row, prices::MachineName);
        EXPECT_EQ(items, QStringList({"反查机械台班", "-", "机械台班组成", "还原机械台班"}));
        grid.Select(row, 13);
        ASSERT_TRUE(grid.UserStartEdit("70"));
        ASSERT_TRUE(grid.UserCommitEdit());
        // The row follows the typed quantity at once.
        const double diesel = state.prices.BudgetPrice(265);
        EXPECT_EQ(grid.Text(row, 14), prices::GridNumber(70 * diesel));
        price401 = grid.Text(row, prices::MachineBudget);
        grid.SetLeftCol(prices::MachineFixedCost);  // the fixed cost and the diesel pair in sight
        QCoreApplication::processEvents();
        WaitUntil([] { return false; }, 200);
        SaveScreenshot("unit_prices_all_machines.png", shown);
        looked = true;
        // Most catalogue resources have no price: 确定 asks whether to keep the zeros; OK.
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, [poll, &question] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            poll->stop();
            poll->deleteLater();
            question = box->text().toStdString();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QStringLiteral("确定")) button->click();
        });
        poll->start(10);
        QTest::keyClick(shown, Qt::Key_Return);  // 确定
    });
    app.Commands().Run(core::Command::ysdjh_Click);
    ASSERT_TRUE(looked);
    EXPECT_TRUE(question.starts_with("共有 ")) << question;
    EXPECT_TRUE(question.ends_with("个机械单价为零，是否保持这样？")) << question;
    EXPECT_FALSE(window.Loaded());
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_EQ(base::text::Trim(state.prices.MachineComposition(401 - 400)), "401,263.15,3,2,265,70");
    EXPECT_EQ(state.prices.BudgetPrice(401), base::LenientNumber(price401));

    const std::filesystem::path file = folder.Path() / "all_machines.ggy";
    core::Subbcwjsj(app, file);
    state.prices.MachineComposition(401 - 400).clear();
    sheet.SetRows(35);
    sheet.Clear();
    state.identity.ProjectFilePath = base::NativePath(file);
    ASSERT_EQ(core::Qddkwj(app), core::ReadOutcome::Completed);
    EXPECT_EQ(state.prices.MachineComposition(401 - 400), " 401,263.15,3,2,265,70");
    EXPECT_EQ(state.prices.BudgetPrice(401), base::LenientNumber(price401));
}

TEST_F(UnitPricesOnScreen, ARoadFeeAppliedShowsOnTheMachineTabAndThePricesTravelThroughAFile) {
    prices::frmysdj& window = prices::BindUnitPrices(app);
    calc::Gcxmjs(app);
    const std::filesystem::path file = folder.Path() / "prices.gdj";
    ui::Grid& machines = window.VSFlexGrid2;
    std::string firstMachine;
    bool looked = false;
    QTimer::singleShot(300, [&] {
        qtui::FormWindow* shown = qt.FindWindow(window);
        ASSERT_NE(shown, nullptr);
        ASSERT_GT(machines.Rows(), prices::kFirstMachineRow + 1);
        firstMachine = machines.Text(prices::kFirstMachineRow, prices::MachineCode);
        QTimer::singleShot(300, [&] {
            auto* feeWindow = dynamic_cast<qtui::FormWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(feeWindow, nullptr);
            auto* fees = dynamic_cast<prices::frmylccsy*>(feeWindow->Form());
            ASSERT_NE(fees, nullptr);
            ui::Grid& table = fees->VSFlexGrid1;
            ASSERT_GT(table.Rows(), 1);
            for (int col = prices::FeeRoadRate; col <= prices::FeeShifts; ++col) {
                const char* typed[] = {"3", "60", "10", "10", "10", "200"};
                table.Select(1, col);
                ASSERT_TRUE(table.UserStartEdit(typed[col - prices::FeeRoadRate]));
                ASSERT_TRUE(table.UserCommitEdit());
            }
            EXPECT_EQ(table.Text(1, prices::FeePerShift), "4.5");
            QCoreApplication::processEvents();
            WaitUntil([] { return false; }, 200);
            SaveScreenshot("unit_prices_road_fees.png", feeWindow);
            fees->Command1.UserClicked();
        });
        window.Command14.UserClicked();
        EXPECT_EQ(machines.Text(prices::kFirstMachineRow, prices::MachineTax), "4.5");
        window.SSTab1.SetTab(1);
        WaitUntil([] { return false; }, 200);
        SaveScreenshot("unit_prices_machines_with_fee.png", shown);
        window.SSTab1.SetTab(0);
        AnswerFileDialog(file);
        window.Command13.UserClicked();
        window.SSTab1.SetTab(2);
        AnswerFileDialog(file);
        window.Command7.UserClicked();
        EXPECT_TRUE(window.Command15.Enabled());
        WaitUntil([] { return false; }, 200);
        SaveScreenshot("unit_prices_price_file.png", shown);
        looked = true;
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    app.Commands().Run(core::Command::ysdjh_Click);
    ASSERT_TRUE(looked);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(window.VSFlexGrid3.Rows(), 2);
    EXPECT_EQ(window.VSFlexGrid3.Text(1, prices::SourceCode), window.VSFlexGrid1.Text(1, prices::PriceCode));
    const int slot = static_cast<int>(base::LenientNumber(firstMachine)) - 400;
    EXPECT_TRUE(state.prices.VehicleTaxRecord(slot).starts_with(firstMachine + ",4.5,3,60,10,10,10,200"))
        << state.prices.VehicleTaxRecord(slot);
}

// The user's route to the material unit prices: the toolbar key 单价, then the mouse on 单价计算 where
// the window draws it. Every button of the first tab answers at its own place.
TEST_F(UnitPricesOnScreen, TheMouseOn单价计算OpensTheMaterialUnitPrices) {
    prices::frmysdj& window = prices::BindUnitPrices(app);
    prices::BindMaterialPrices(app, window);
    calc::Gcxmjs(app);
    QToolButton* key = nullptr;
    for (QToolButton* button : qt.FindWindow(main)->findChildren<QToolButton*>())
        if (button->isVisible() && button->text() == QStringLiteral("单价")) key = button;
    ASSERT_NE(key, nullptr);
    std::string opened;
    std::vector<std::string> under;
    qftest::WhenShown("frmysdj", [&](qtui::FormWindow* shown) {
        // What lies under the middle of each button is that button.
        for (ui::CommandButton* button : {&window.Command9, &window.Command10, &window.Command11, &window.Command14,
                                          &window.Command13}) {
            QWidget* widget = shown->BindingOf(*button)->Widget();
            const QPoint middle = widget->mapTo(shown, widget->rect().center());
            if (shown->childAt(middle) != widget) under.push_back(button->Caption());
        }
        qftest::WhenShown("frmcldjjs", [&](qtui::FormWindow* material) {
            opened = material->windowTitle().toStdString();
            QTest::keyClick(material, Qt::Key_Escape);
        });
        // A click that lands on another button opens another window: it is closed again, so that
        // the case fails instead of waiting.
        QTimer::singleShot(5000, shown, [&] {
            QWidget* other = QApplication::activeModalWidget();
            if (opened.empty() && other != nullptr && other != shown) QTest::keyClick(other, Qt::Key_Escape);
        });
        QWidget* button = shown->BindingOf(window.Command9)->Widget();
        const QPoint middle = button->mapTo(shown, button->rect().center());
        QWidget* hit = shown->childAt(middle);
        ASSERT_NE(hit, nullptr);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(shown, middle));
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    QTest::mouseClick(key, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return !window.Loaded(); }));
    EXPECT_EQ(under, std::vector<std::string>{}) << "buttons covered by another";
    EXPECT_EQ(opened, "材料单价计算");
}

}  // namespace
