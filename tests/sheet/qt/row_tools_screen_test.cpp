// The row tools on the desktop binding (offscreen), on the sample budget as the user opens it: a
// class chosen from the fee-class popup's items reaches the sheet's cells on screen, and the row
// check's report shows in the side pane's 数据窗. With QF_SCREENSHOT_DIR set, pictures of both
// (fee_class_popup.png, row_check.png).
#include <gtest/gtest.h>

#include "base/paths.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "sheet/bind_sheet_editing.h"
#include "support/app_fixture.h"
#include "support/memory_settings.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/tab_control.h"
#include "core/project_sheet.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

class RowToolsOnScreen : public qftest::DesktopAppFixture {
protected:
    void SetUp() override {
        sheet::BindSheetEditing(app);
        // The data window the row check reports into lives in another library; a stand-in takes it.
        app.Commands().Bind(core::Command::frmcdjsxx, [] {});
        app.State().identity.ProjectKind = core::Budget;
        sheet.SetCols(core::SheetColumnCount);
        ASSERT_EQ(qftest::OpenProjectFile(app, qftest::SampleProject(folder, "示例预算.ggy")),
                  core::ReadOutcome::Completed);
        ASSERT_NO_FATAL_FAILURE(ShowMain(15000, 9600));
    }
    int FirstNormRow() const {
        for (int r = 1; r < sheet.Rows(); ++r)
            if (core::IsNormRow(sheet, r)) return r;
        return 0;
    }
};

TEST_F(RowToolsOnScreen, ClassFromThePopupShowsInTheRow) {
    const int norm = FirstNormRow();
    ASSERT_GT(norm, 0);
    sheet.Select(norm, core::FeeClassText);
    main.Menu("zjcd").FindChild("fl", 11)->UserClicked();
    EXPECT_EQ(sheet.Text(norm, core::FeeClassText), "11 隧道");
    sheet.ShowCell(norm, core::IndirectRate);
    EXPECT_EQ(app.State().identity.ProjectModified, 1);
    qftest::WaitUntil([] { return false; }, 300);
    qftest::SaveScreenshot("fee_class_popup.png", qt.FindWindow(main));
}

TEST_F(RowToolsOnScreen, RowCheckReportShowsInTheDataPane) {
    main.SSTab1.SetTab(3);
    app.Commands().Run(core::Command::cdhsrcwjc_Click);
    EXPECT_EQ(main.Text1.Text().rfind("一、空行：", 0), 0u);
    qftest::WaitUntil([] { return false; }, 300);
    qftest::SaveScreenshot("row_check.png", qt.FindWindow(main));
}

}  // namespace
