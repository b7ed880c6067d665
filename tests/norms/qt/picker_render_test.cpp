// The norm picker on the desktop binding, as the estimator uses it on the sample budget: a
// double-click on NormNo of a heading opens it, a chapter, a section and a norm are picked, two norms
// double-clicked and 确定 pressed on the real button. With QF_SCREENSHOT_DIR set it leaves
// norm_picker.png (the window with the content and the chosen norms) and norm_picker_sheet.png (the
// sheet with the new rows); and, browsing the supplementary book, norm_picker_note.png (a norm's note
// over the section list).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/paths.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "norms/bind_norm_catalogue.h"
#include "norms/frmgcxm.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "sheet/bind_sheet_editing.h"
#include "support/app_fixture.h"
#include "support/memory_settings.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "sample_budget_on_screen.h"
#include "ui/grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

using qftest::Desktop;
using qftest::SaveScreenshot;
using qftest::WaitUntil;
using qftest::WindowNamed;

class PickerOnSampleBudget : public normsqt::SampleBudgetOnScreen {};

TEST_F(PickerOnSampleBudget, HeadingDoubleClickedPickerFilledAndTwoNormsAdded) {
    QTableView* body = nullptr;
    for (QTableView* view : qt.FindWindow(main)->findChildren<QTableView*>())
        if (view->isVisible() && view->objectName() == QLatin1String("body")) body = view;
    ASSERT_NE(body, nullptr);

    bool shot = false;
    QTimer::singleShot(300, [&] {
        qtui::FormWindow* window = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* candidate = dynamic_cast<qtui::FormWindow*>(widget);
            if (candidate != nullptr && candidate->Form() != nullptr && candidate->Form()->Name() == "frmgcxm")
                window = candidate;
        }
        if (window == nullptr) return;
        auto& picker = static_cast<norms::frmgcxm&>(*window->Form());
        EXPECT_EQ(picker.Caption(), "定额编号名称  1 路基挖方");
        // Loading set the boxes' texts without a choice: no chapter note was read.
        EXPECT_EQ(picker.Combo2.Text(), "第1章  路基工程");
        EXPECT_EQ(picker.Text1.Text(), "");
        EXPECT_EQ(picker.List1.ListCount(), 4);
        picker.Combo2.UserSelected(picker.Combo2.FindItem("第4章  桥涵工程"));
        picker.List1.UserClickItem(picker.List1.FindItem("4037000,灌注桩"));
        picker.List2.UserDblClickItem(0);
        picker.List2.UserDblClickItem(1);
        picker.List2.UserClickItem(1);
        QCoreApplication::processEvents();
        SaveScreenshot("norm_picker.png", window);
        shot = true;
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("确定")) QTest::mouseClick(button, Qt::LeftButton);
    });
    sheet.ShowCell(heading, core::NormNo);
    QCoreApplication::processEvents();
    const QPoint cell = body->visualRect(body->model()->index(heading, core::NormNo)).center();
    QTest::mouseDClick(body->viewport(), Qt::LeftButton, {}, cell);
    ASSERT_TRUE(WaitUntil([&] { return shot && sheet.Rows() == rowsBefore + 2; }))
        << "shot " << shot << ", rows " << sheet.Rows() << " of " << rowsBefore + 2;
    EXPECT_EQ(sheet.Text(heading + 1, core::NormNo), "4037001");
    EXPECT_EQ(sheet.Text(heading + 2, core::NormNo), "4037005");
    EXPECT_EQ(sheet.Text(heading + 2, core::RowName), "  灌注桩混凝土 C25");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    QCoreApplication::processEvents();
    SaveScreenshot("norm_picker_sheet.png", qt.FindWindow(main));
}

using PickerOnScreen = qftest::DesktopAppFixture;

TEST_F(PickerOnScreen, SupplementaryNormNoteStandsOverTheSectionList) {
    norms::BindNormCatalogue(app);
    core::Drglj(state, app.ProgramFolder(), qt);
    state.identity.ProjectKind = core::Budget;
    state.handOver.NormPickerMode = 1;
    state.handOver.NormPickerCaption = "定额编号名称  浏览";
    bool shot = false;
    QTimer::singleShot(300, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = dynamic_cast<qtui::FormWindow*>(widget);
            if (window == nullptr || window->Form() == nullptr || window->Form()->Name() != "frmgcxm") continue;
            auto& picker = static_cast<norms::frmgcxm&>(*window->Form());
            picker.Combo1.UserSelected(picker.Combo1.FindItem("补充定额"));
            picker.List2.UserClickItem(picker.List2.FindItem("4001001,桥面SBS防水卷材,100,m2"));
            QCoreApplication::processEvents();
            EXPECT_TRUE(picker.Text2.Visible());
            EXPECT_FALSE(picker.Command1.Enabled());
            SaveScreenshot("norm_picker_note.png", window);
            shot = true;
            QTest::keyClick(window, Qt::Key_Escape);
        }
    });
    app.Commands().Run(core::Command::frmgcxm);
    EXPECT_TRUE(shot);
}

}  // namespace
