// The expression calculator and the data-information window on the desktop binding, on the sample
// budget as the user works with them: a double-click on a quantity opens the calculator beside the
// sheet, two cell clicks and typing build the formula, Enter stores it; Ctrl+D opens the data window
// and 显示定额 lists the project's norms. With QF_SCREENSHOT_DIR set, pictures of both windows and of
// the whole screen (calculator.png, calculator_desktop.png, data_window.png, data_window_desktop.png).
#include <gtest/gtest.h>

#include "base/number.h"
#include "base/paths.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/norm_tables_load.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "project/frmcdjsxx.h"
#include "project/frmjsq.h"
#include "sheet/bind_sheet_editing.h"
#include "support/app_fixture.h"
#include "support/memory_settings.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/grid.h"
#include "ui/menu.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdlib>
#include <filesystem>

namespace {

// Grabs window id 0, which Qt takes as the whole screen, so the picture shows the windows as they
// lie over each other. Without the folder variable or a screen it returns quietly, and the result
// of the save isn't checked, so a missing picture never fails a test.
void SaveDesktop(const char* file) {
    const char* folder = std::getenv("QF_SCREENSHOT_DIR");
    QScreen* screen = QGuiApplication::primaryScreen();
    if (folder == nullptr || screen == nullptr) return;
    screen->grabWindow(0).save(QString::fromStdString((std::filesystem::path(folder) / file).string()), "PNG");
}

class DataWindowsOnScreen : public qftest::DesktopAppFixture {
protected:
    // The handlers are bound before the main window shows, so the double-click and the shortcut
    // already have something to run. A fatal failure in either helper ends the set-up here, and
    // the test body is then skipped.
    void SetUp() override {
        sheet::BindSheetEditing(app);
        project::BindCalculator(app);
        project::BindDataInformation(app);
        ASSERT_NO_FATAL_FAILURE(OpenSampleBudget());
        ASSERT_NO_FATAL_FAILURE(ShowMain(15000, 9600));
    }
    // The search starts at row 1, which leaves 0 free to mean "not found"; callers must check for
    // it before using the row.
    int NormRow(const char* normNo) const {
        for (int r = 1; r < sheet.Rows(); ++r)
            if (sheet.Text(r, core::NormNo) == normNo) return r;
        return 0;
    }
};

TEST_F(DataWindowsOnScreen, CalculatorBuildsAFormulaFromTwoCells) {
    const int first = NormRow("1002001");
    const int target = first + 1;
    ASSERT_GT(first, 0);
    sheet.Select(target, core::Quantity);
    sheet.UserDblClickCell(target, core::Quantity);
    qtui::FormWindow* window = nullptr;
    // The lambda assigns the window as it polls, so the pointer is set once the wait succeeds.
    ASSERT_TRUE(qftest::WaitUntil([&] { return (window = qftest::WindowNamed("frmjsq")) != nullptr; }))
        << "no window frmjsq";
    auto& calculator = static_cast<project::frmjsq&>(*window->Form());
    EXPECT_EQ(calculator.CalculatorRow(), target);
    calculator.Text1.UserTyped("");
    sheet.UserClickCell(first, core::Quantity);
    // The full-width ＋ here and the × below are typed on purpose: the text expected further down
    // has + and * in their place.
    calculator.Text1.UserTyped(calculator.Text1.Text() + "＋");
    sheet.UserClickCell(first, core::NormUnitSize);
    calculator.Text1.UserTyped(calculator.Text1.Text() + "×2");
    const double a = base::LenientNumber(sheet.Text(first, core::Quantity));
    const double b = base::LenientNumber(sheet.Text(first, core::NormUnitSize));
    // A clicked cell enters the formula as its row's id and column number, not its row index. With
    // row id 12 the text is "[12,6]+[12,18]*2".
    EXPECT_EQ(calculator.Text1.Text(), "[" + sheet.Text(first, core::RowId) + ",6]+[" + sheet.Text(first, core::RowId) + ",18]*2");
    // The product comes before the sum: a quantity of 3 and a unit size of 10 give 3 + 10 * 2 =
    // 23, not 26.
    EXPECT_EQ(base::LenientNumber(calculator.Text2.Text()), base::RoundHalfUp(a + b * 2, 2, 0.50000001));
    // The condition is never true, so this simply waits out the limit before the pictures are
    // taken; the false result is ignored.
    qftest::WaitUntil([] { return false; }, 300);
    qftest::SaveScreenshot("calculator.png", window);
    SaveDesktop("calculator_desktop.png");
    int enter = 13;
    calculator.Text1.UserKeyPress(enter);
    EXPECT_TRUE(qftest::WaitUntil([&] { return !calculator.Loaded(); }));
    EXPECT_EQ(base::LenientNumber(sheet.Text(target, core::Quantity)), base::RoundHalfUp(a + b * 2, 2, 0.50000001));
    EXPECT_EQ(app.State().handOver.CalcPickMode, 0);
}

TEST_F(DataWindowsOnScreen, DataWindowListsTheNorms) {
    // Set before the window opens, because its text box is expected to show this same log.
    app.State().totals.CalcLog = " 二、各项（章）金额合计（元）：";
    ui::MenuItem* ctrlD = ui::FindShortcut(main, {'D', ui::CtrlMask});
    ASSERT_NE(ctrlD, nullptr);
    ctrlD->UserClicked();
    qtui::FormWindow* window = nullptr;
    ASSERT_TRUE(qftest::WaitUntil([&] { return (window = qftest::WindowNamed("frmcdjsxx")) != nullptr; }))
        << "no window frmcdjsxx";
    auto& data = static_cast<project::frmcdjsxx&>(*window->Form());
    EXPECT_EQ(data.Text1.Text(), " 二、各项（章）金额合计（元）：");
    data.SSTab1.SetTab(project::NormsTab);
    data.menuxsde.UserClicked();
    EXPECT_GT(data.VSFlexGrid2.Rows(), 5);
    // A click in the norm list must also move the sheet's current row to a row with that norm
    // number, which the list holds in column 0.
    data.VSFlexGrid2.UserClickCell(1, 1);
    EXPECT_EQ(sheet.Text(sheet.Row(), core::NormNo), data.VSFlexGrid2.Text(1, 0));
    qftest::WaitUntil([] { return false; }, 300);
    qftest::SaveScreenshot("data_window.png", window);
    SaveDesktop("data_window_desktop.png");
    int esc = 27;
    data.VSFlexGrid2.UserKeyPress(esc);
    EXPECT_TRUE(qftest::WaitUntil([&] { return !data.Loaded(); }));
    EXPECT_EQ(app.State().handOver.DialogPickFlags(0), 0);
}

}  // namespace
