// The norm modules on the desktop binding, on the sample budget: a module composed in 编辑模块 from
// the budget book and saved with the real 保存 button (its message answered), then inserted with
// 定额模块 under a heading with the real 确定 button. With QF_SCREENSHOT_DIR set it leaves
// norm_module_editor.png, norm_module_insert.png and norm_module_sheet.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/paths.h"
#include "base/text_file.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "norms/bind_norm_catalogue.h"
#include "norms/frmbjdemk.h"
#include "norms/frmdkdemk.h"
#include "norms/norm_module_files.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "sheet/bind_sheet_editing.h"
#include "support/app_fixture.h"
#include "support/memory_settings.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "sample_budget_on_screen.h"
#include "ui/grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using qftest::Desktop;
using qftest::SaveScreenshot;
using qftest::WaitUntil;
using qftest::WindowNamed;


void ClickButton(QWidget* window, const QString& text) {
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == text) QTest::mouseClick(button, Qt::LeftButton);
}

// Answers the next message box with OK and tells its text.
void AnswerNextMessage(QString& text) {
    QTimer::singleShot(100, [&text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return AnswerNextMessage(text);
        text = box->text();
        box->accept();
    });
}

class ModulesOnScreen : public normsqt::SampleBudgetOnScreen {};

TEST_F(ModulesOnScreen, AModuleComposedInTheEditorIsInsertedUnderAHeading) {
    // 编辑模块: two norms of section 2028 and a third typed, saved as 路面常用.
    bool edited = false;
    QString saved;
    qftest::WhenShown("frmbjdemk", [&](qtui::FormWindow* window) {
        auto& e = static_cast<norms::frmbjdemk&>(*window->Form());
        e.TreeView2.Node("2_").SetExpanded(true);
        e.TreeView2.UserClickNode(&e.TreeView2.Node("2028_"));
        e.List2.UserDblClickItem(e.List2.FindItem("2028004,滑模摊铺水泥混凝土路面 每增减1cm,1000,m2"));
        e.List2.UserDblClickItem(e.List2.FindItem("2028003,滑模摊铺水泥混凝土路面 厚度20cm 集中拌和,1000,m2"));
        e.List2.UserClickItem(e.List2.FindItem("2028006,15t以内自卸汽车运混凝土 每增运0.5km,1000,m3"));
        e.Text1.SetText("路面常用");
        e.TreeView1.Node("demk").SetExpanded(true);
        e.TreeView1.Node("defz").SetExpanded(true);
        QCoreApplication::processEvents();
        SaveScreenshot("norm_module_editor.png", window);
        AnswerNextMessage(saved);
        ClickButton(window, QStringLiteral("保存"));
        edited = true;
        ClickButton(window, QStringLiteral("关闭"));
    });
    app.Commands().Run(core::Command::bjdemk_Click);
    ASSERT_TRUE(edited);
    EXPECT_EQ(saved.toStdString(), norms::kEditorSaved);
    const std::filesystem::path file = norms::NormModuleFolder(app.ProgramFolder()) / base::PathFromUtf8("路面常用.txt");
    EXPECT_EQ(base::ReadTextLines(file),
              (std::vector<std::string>{"2028003,滑模摊铺水泥混凝土路面 厚度20cm 集中拌和,1000,m2,预算",
                                        "2028004,滑模摊铺水泥混凝土路面 每增减1cm,1000,m2,预算"}));

    // 定额模块: the new module under the heading, with class 7.
    sheet.Select(heading, core::RowName);
    bool inserted = false;
    qftest::WhenShown("frmdkdemk", [&](qtui::FormWindow* window) {
        auto& d = static_cast<norms::frmdkdemk&>(*window->Form());
        d.Combo1.UserSelected(d.Combo1.FindItem("路面常用.txt"));
        d.Combo2.UserSelected(d.Combo2.FindItem("7  其他路面"));
        QCoreApplication::processEvents();
        SaveScreenshot("norm_module_insert.png", window);
        inserted = true;
        ClickButton(window, QStringLiteral("确定"));
    });
    app.Commands().Run(core::Command::demk_Click);
    ASSERT_TRUE(inserted);
    ASSERT_EQ(sheet.Rows(), rowsBefore + 2);
    EXPECT_EQ(sheet.Text(heading + 1, core::NormNo), "2028003");
    EXPECT_EQ(sheet.Text(heading + 2, core::RowName), "  滑模摊铺水泥混凝土路面 每增减1cm");
    EXPECT_EQ(sheet.Text(heading + 2, core::FeeClassText), "7  其他路面");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    sheet.ShowCell(heading, core::NormNo);
    QCoreApplication::processEvents();
    SaveScreenshot("norm_module_sheet.png", qt.FindWindow(main));
    main.Hide();
}

}  // namespace
