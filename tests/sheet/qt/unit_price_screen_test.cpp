// The unit-price dialog and the row analyser on the desktop binding (offscreen), on the sample
// budget as the user opens it: the dialog beside the sheet takes a price and commits it into the
// row; the analyser opens modally on a heading with its norm lines and closes with 关闭. With
// QF_SCREENSHOT_DIR set, pictures of both (unit_price_dialog.png, row_analyser.png).
#include <gtest/gtest.h>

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
#include "sheet/bind_sheet_editing.h"
#include "sheet/frmdjcsl.h"
#include "sheet/frmfenxq.h"
#include "sheet/row_insert_delete.h"
#include "support/app_fixture.h"
#include "support/memory_settings.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

class UnitPriceOnScreen : public qftest::DesktopAppFixture {
protected:
    void SetUp() override {
        sheet::BindSheetEditing(app);
        ASSERT_NO_FATAL_FAILURE(OpenSampleBudget());
        ASSERT_NO_FATAL_FAILURE(ShowMain(15000, 9600));
    }
    int RowNamed(const char* name) const {
        for (int r = 1; r < sheet.Rows(); ++r)
            if (sheet.Text(r, core::RowName) == name) return r;
        return 0;
    }
};

TEST_F(UnitPriceOnScreen, DialogBesideTheSheetCommitsAPrice) {
    // A 节 with nothing under it: the row above the next 项.
    const int nextItem = RowNamed("路面工程");
    ASSERT_GT(nextItem, 0);
    sheet.Select(nextItem - 1, core::RowName);
    ASSERT_TRUE(sheet::Chrh(app));
    const int row = nextItem;
    sheet.SetText(row, core::Level3No, "2");
    sheet.SetText(row, core::RowName, "锥坡防护");
    sheet.Select(row, core::RowName);
    app.Commands().Run(core::Command::frmdjcsl);
    qtui::FormWindow* window = nullptr;
    ASSERT_TRUE(qftest::WaitUntil([&] { return (window = qftest::WindowNamed("frmdjcsl")) != nullptr; }))
        << "no window frmdjcsl";
    auto& dialog = static_cast<sheet::frmdjcsl&>(*window->Form());
    EXPECT_EQ(dialog.Left(), 0);
    dialog.Text1.SetText("85.5");
    dialog.Check1.SetValue(ui::CheckBox::Checked);
    qftest::WaitUntil([] { return false; }, 300);
    qftest::SaveScreenshot("unit_price_dialog.png", window);
    dialog.Command1.UserClicked();
    EXPECT_TRUE(qftest::WaitUntil([&] { return !dialog.Loaded(); }));
    EXPECT_EQ(sheet.Text(row, core::AdjustState), "DJ");
    EXPECT_EQ(sheet.Text(row, core::SubstitutionRecord), "1,1,0,0,85.5");
}

TEST_F(UnitPriceOnScreen, AnalyserShowsTheNormLinesOfAHeading) {
    const int row = RowNamed("挖土方");
    ASSERT_GT(row, 0);
    sheet.Select(row, core::RowName);
    int lines = 0;
    QTimer poll;
    poll.setInterval(200);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "message while opening: " << box->text().toStdString();
            box->accept();
            return;
        }
        qtui::FormWindow* window = qftest::WindowNamed("frmfenxq");
        if (window == nullptr) return;
        poll.stop();
        auto& analyser = static_cast<sheet::frmfenxq&>(*window->Form());
        analyser.SSTab1.SetTab(1);
        lines = analyser.VSFlexGrid1.Rows() - 4;
        QTimer::singleShot(300, [window, &analyser] {
            qftest::SaveScreenshot("row_analyser.png", window);
            analyser.Command1.UserClicked();
        });
    });
    poll.start();
    app.Commands().Run(core::Command::frmfenxq);
    EXPECT_EQ(lines, 3);
}

}  // namespace
