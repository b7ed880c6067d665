// The fee-rate window on the desktop binding (offscreen): opened from the main window's command
// over a budget with one norm row, its widgets, the user's picks and "确定" reaching the sheet, and
// F5 computing the row with the committed rates. With QF_SCREENSHOT_DIR set, the test leaves
// pictures of the window (fee_rates.png) and of the computed row (fee_rates_row.png) there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/paths.h"
#include "calc/project_calculation.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/new_project.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "fees/fee_windows.h"
#include "fees/frmfljs.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "sheet/bind_sheet_editing.h"
#include "support/memory_settings.h"
#include "support/temp_folder.h"
#include "ui/grid.h"
#include "ui/types.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

int argc = 1;
char programName[] = "qf_fees_qt_tests";
char* argv[] = {programName, nullptr};
std::unique_ptr<qtui::QtApplication> desktop;

class QtEnvironment final : public ::testing::Environment {
public:
    void TearDown() override { desktop.reset(); }
};
[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

qtui::QtApplication& Desktop() {
    if (!desktop) desktop = std::make_unique<qtui::QtApplication>(argc, argv, "qf_fees_qt_tests");
    return *desktop;
}

bool WaitUntil(const std::function<bool()>& done, int milliseconds = 3000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void SaveScreenshot(const char* file, QWidget* window) {
    const char* folder = std::getenv("QF_SCREENSHOT_DIR");
    if (folder == nullptr || window == nullptr) return;
    window->grab().save(QString::fromStdString((std::filesystem::path(folder) / file).string()), "PNG");
}

qtui::FormWindow* WindowNamed(const std::string& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<qtui::FormWindow*>(widget);
        if (window != nullptr && window->Form() != nullptr && window->Form()->Name() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

class FeeRatesOnScreen : public ::testing::Test {
protected:
    qftest::ProgramFolderCopy folder;
    qftest::MemorySettingsStore settings;
    qftest::RecordingFileAssociation association;
    qtui::QtUiServices& qt = Desktop().Ui();
    core::QfroadApp app{base::ProgramFolder(folder.Path()), settings, association, qt};
    core::frmzhuct& main = app.Main();
    ui::Grid& sheet = main.VSFlexGrid1;
    const int norm = 2;

    void SetUp() override {
        calc::BindCalculationCommands(app);
        sheet::BindSheetEditing(app);
        fees::BindFeeRates(app);
        ASSERT_TRUE(core::CommandTable::Available(core::Command::fljs_Click));
        sheet.SetCols(core::SheetColumnCount);
        app.State().identity.NewProjectKind = core::Budget;
        core::Xjzjxm(app);
        app.State().prices.BudgetPrice(1) = 49.2;
        sheet.InsertRows(norm, 1);
        sheet.SetText(norm, core::RowId, "51");
        sheet.SetText(norm, core::RowName, "  人工挖运普通土");
        sheet.SetText(norm, core::NormNo, "1001001");
        sheet.SetText(norm, core::RowUnit, "1000m3");
        sheet.SetText(norm, core::Quantity, "1000");
        sheet.SetText(norm, core::FeeClassText, "1  人工土方");
        sheet.SetText(norm, core::AdjustState, "0");
        sheet.SetText(norm, core::NormLibrary, "预算");
        sheet.SetText(norm, core::NormUnitSize, "1000");
        main.SetStartPosition(ui::StartUpPosition::Manual);
        main.Move(0, 0, 15000, 9000);
        qt.Show(main);
        ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == qt.FindWindow(main); }));
    }
    void TearDown() override { main.Hide(); }
};

void Pick(fees::frmfljs& form, int col, const std::string& option) {
    form.VSFlexGrid1.UserClickCell(1, col);
    form.Combo3.UserSelected(form.Combo3.FindItem(option));
}

TEST_F(FeeRatesOnScreen, PicksAndConfirmReachTheSheetAndTheCalculation) {
    bool seen = false;
    QTimer::singleShot(300, [&] {
        qtui::FormWindow* window = WindowNamed("frmfljs");
        ASSERT_NE(window, nullptr);
        auto& form = static_cast<fees::frmfljs&>(*window->Form());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("费率计算"));
        EXPECT_NE(window->findChild<QTableView*>(), nullptr);
        Pick(form, 1, "冬一区 Ⅰ [-1℃以上]");
        Pick(form, 3, "计入构造物Ⅱ和技术复杂大桥");
        Pick(form, 7, "部颁施工辅助费");
        Pick(form, 9, "二类地区");
        form.VSFlexGrid1.UserClickCell(1, 11);
        form.Text8.UserTyped("60");
        Pick(form, 16, "二类地区");
        form.Command10.UserClicked();
        Pick(form, 17, "二类地区");
        form.VSFlexGrid1.UserClickCell(1, 16);
        QCoreApplication::processEvents();
        SaveScreenshot("fee_rates.png", window);
        // Enlarged by the user, the window shows every column, the sums among them.
        form.Move(form.Left(), form.Top(), 17000, 7400);
        WaitUntil([&] { return window->width() > 1000; }, 1000);
        QCoreApplication::processEvents();
        SaveScreenshot("fee_rates_wide.png", window);
        QPushButton* confirm = nullptr;
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("确定")) confirm = button;
        ASSERT_NE(confirm, nullptr);
        seen = true;
        QTest::mouseClick(confirm, Qt::LeftButton);
    });
    app.Commands().Run(core::Command::fljs_Click);  // 取费 / 费率计算
    ASSERT_TRUE(seen);
    EXPECT_EQ(WindowNamed("frmfljs"), nullptr);
    EXPECT_EQ(sheet.Text(norm, core::OtherDirectRate), "3.04");
    EXPECT_EQ(sheet.Text(norm, core::SiteRate), "6.6");
    EXPECT_EQ(sheet.Text(norm, core::IndirectRate), "3.57");

    // F5 on the sheet: 工程计算.
    sheet.Select(norm, core::RowName);
    QTableView* view = qt.FindWindow(main)->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F5);
    ASSERT_TRUE(WaitUntil([&] { return !sheet.Text(norm, core::ConstructionCost).empty(); }));
    SaveScreenshot("fee_rates_row.png", qt.FindWindow(main));
    EXPECT_NEAR(app.State().rowCost.OtherDirectCost, 8910 * 0.0304, 1e-6);
}

}  // namespace
