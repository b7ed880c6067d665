// A budget saved with its cursor on row 11 and opened again before its window has its real size (the
// program started with the file): the sheet draws the rows its clicks find. A click on row 3, 工程计算
// by F5 and a double-click on row 5's 定额号 open the norm picker for row 5.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "apps/qfroad/program_bindings.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/project_file.h"
#include "core/sheet_columns.h"
#include "norms/frmgcxm.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "ui/grid.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

namespace reopened_sheet_screen_test {

class ReopenedBudget : public qftest::DesktopAppFixture {
protected:
    qfroad::ProgramTables tables;

    void SetUp() override { qfroad::BindProgram(app, tables); }

    QTableView* Body() const {
        for (QTableView* view : qt.FindWindow(main)->findChildren<QTableView*>())
            if (view->isVisible() && view->objectName() == QLatin1String("body")) return view;
        return nullptr;
    }
    // Where the user sees the cell: the middle of its rectangle on screen.
    static QPoint Cell(QTableView& body, int row, int col) {
        return body.visualRect(body.model()->index(row, col)).center();
    }
};

TEST_F(ReopenedBudget, ClicksFindTheRowsDrawnAfterTheSavedRowWasRestored) {
    ASSERT_NO_FATAL_FAILURE(OpenSampleBudget());
    sheet.Select(11, core::RowName);
    state.identity.CurrentRow = 11;
    const std::filesystem::path file = folder.Path() / "reopened.ggy";
    core::Subbcwjsj(app, file);

    // Opened again while the window is small and hidden, as at a start with the file, then shown tall
    // enough for the whole sheet: no row is scrolled away.
    PlaceMain(6000, 3000);
    ASSERT_EQ(qftest::OpenProjectFile(app, file), core::ReadOutcome::Completed);
    ASSERT_EQ(sheet.Row(), 11);
    ASSERT_NO_FATAL_FAILURE(ShowMain(15000, 24000));
    qftest::Settle(200);
    ASSERT_EQ(sheet.MaxTopRow(), 1) << "the screen is too small to show the sheet whole";
    QTableView* body = Body();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(sheet.TopRow(), 1);
    // Where the user sees row 3's name and row 5's 定额号 now.
    const QPoint row3 = Cell(*body, 3, core::RowName);
    const QPoint row5 = Cell(*body, 5, core::NormNo);
    ASSERT_TRUE(body->viewport()->rect().contains(row3));

    qftest::SaveScreenshot("reopened_shown.png", qt.FindWindow(main));
    QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, row3);
    qftest::Settle(50);
    qftest::SaveScreenshot("reopened_clicked.png", qt.FindWindow(main));
    EXPECT_EQ(sheet.Row(), 3);
    EXPECT_EQ(sheet.TopRow(), 1) << "the click scrolled the sheet";
    QTest::keyClick(body->viewport(), Qt::Key_F5);  // 工程计算
    qftest::Settle(100);
    qftest::SaveScreenshot("reopened_calculated.png", qt.FindWindow(main));
    std::string caption;
    int pickerRow = 0;
    qftest::WhenShown("frmgcxm", [&](qtui::FormWindow* picker) {
        caption = picker->windowTitle().toStdString();
        pickerRow = state.identity.CurrentRow;
        QTest::keyClick(picker, Qt::Key_Escape);
    });
    QTest::mouseDClick(body->viewport(), Qt::LeftButton, {}, row5);
    ASSERT_TRUE(qftest::WaitUntil([&] { return pickerRow != 0; })) << "pickerRow " << pickerRow;
    EXPECT_EQ(pickerRow, 5);
    EXPECT_EQ(sheet.Row(), 5);
    EXPECT_EQ(caption, "定额编号名称  二 路基工程");
}

}  // namespace reopened_sheet_screen_test
