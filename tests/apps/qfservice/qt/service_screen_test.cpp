// The service-charge calculator on the desktop, as a user works it: 工程 > 设计收费标准 through the
// menu bar, the basis typed, the type and grade picked from the drop-down lists, 关闭; 监理服务费
// likewise with the cost typed into its cell; the document saved under a name and opened again.
// No caption of the dialogs is cut. With QF_SCREENSHOT_DIR set, pictures of the design dialog, the
// supervision dialog and the document (service_design.png, service_supervision.png,
// service_document.png).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <filesystem>
#include <string>

#include "apps/qfservice/frmfyjs.h"
#include "apps/qfservice/frmjlf.h"
#include "apps/qfservice/frmsjfjs.h"
#include "apps/qfservice/frmzhucx.h"
#include "apps/qfservice/service_app.h"
#include "base/paths.h"
#include "platform/qt/application.h"
#include "platform/qt/binding.h"
#include "platform/qt/form_window.h"
#include "platform/qt/tab_header.h"
#include "platform/qt/ui_services.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"

namespace service_screen_test {

using qftest::SaveScreenshot;
using qftest::WaitUntil;

// The item of the menu bar's menu whose text starts with caption.
QAction* MenuAction(QWidget* window, const QString& menu, const QString& caption) {
    auto* bar = window->findChild<QMenuBar*>();
    if (bar == nullptr) return nullptr;
    for (QAction* top : bar->actions()) {
        // The menu has to match with its whole text, the & of the access key included, while the
        // item needs only the right beginning. Menu bar entries without a menu are passed over. A
        // null result means bar, menu or item was not found, so callers check it before they
        // trigger.
        if (top->text() != menu || top->menu() == nullptr) continue;
        for (QAction* item : top->menu()->actions())
            if (item->text().startsWith(caption)) return item;
    }
    return nullptr;
}

QWidget* WidgetOf(qtui::FormWindow* window, const ui::Control& control) {
    // Leads from a control of the form to the Qt widget that shows it, or to null when the window
    // has no binding for it. qobject_cast turns null into null, so one check after the cast covers
    // a missing widget and one of the wrong type.
    qtui::ControlBinding* binding = window->BindingOf(control);
    return binding != nullptr ? binding->Widget() : nullptr;
}

// Opens the drop-down list and clicks the entry, as the user picks it.
void PickFromList(qtui::FormWindow* window, const ui::ComboBox& box, const std::string& entry) {
    auto* combo = qobject_cast<QComboBox*>(WidgetOf(window, box));
    ASSERT_NE(combo, nullptr);
    // findText compares the whole entry by default, so a label has to be given complete, with its
    // blanks.
    const int index = combo->findText(QString::fromStdString(entry));
    ASSERT_GE(index, 0) << entry;
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    // The click needs the list on screen, as positions in it mean nothing before it is laid out.
    ASSERT_TRUE(WaitUntil([&] { return view->isVisible(); }));
    // A long list shows a part of its entries. Scrolling comes before the rectangle is taken,
    // otherwise the click could land outside the visible part.
    view->scrollTo(view->model()->index(index, 0));
    const QRect at = view->visualRect(view->model()->index(index, 0));
    // An item view takes its mouse events in the viewport, and visualRect is in the viewport's
    // coordinates.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at.center());
    ASSERT_TRUE(WaitUntil([&] { return !view->isVisible(); }));
    // Lets events still waiting run, so the caller finds the results of the pick in the form.
    QCoreApplication::processEvents();
}

// Clicks the cell, types the text into the editor F2 opens, Enter.
void TypeIntoCell(qtui::FormWindow* window, const ui::Grid& grid, int row, int col, const QString& text) {
    auto* view = qobject_cast<QTableView*>(WidgetOf(window, grid));
    // The widget bound to the grid may be the table itself or one that holds the table.
    if (view == nullptr) view = WidgetOf(window, grid)->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    // The click makes the cell the current one, which is the cell F2 then edits. Row and column go
    // into the model unchanged, so the helper relies on the model counting its cells as the grid
    // does.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, col)).center());
    QTest::keyClick(view, Qt::Key_F2);
    QCoreApplication::processEvents();
    // The open editor has the focus, so it is found that way. The keys go to it and not to the
    // table, and Return hands the text over to the cell.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// Every label, frame and button of the window shows its whole caption.
void ExpectNoCutCaptions(QWidget* window) {
    // Measures in pixels with the widget's own font, so the result depends on the fonts of the
    // desktop. Hidden widgets are left out because they may not have been laid out, and labels
    // with word wrap because they may be narrower than their text.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty()) continue;
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << label->text().toStdString();
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisible()) continue;
        // The 8 pixels leave room for the button's edges beside the caption; frames get 16 below.
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 8) << button->text().toStdString();
    }
    for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        if (!frame->isVisible()) continue;
        EXPECT_GE(frame->width(), frame->fontMetrics().horizontalAdvance(frame->title()) + 16) << frame->title().toStdString();
    }
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (!combo->isVisible() || combo->currentText().isEmpty()) continue;
        EXPECT_GE(combo->width(), combo->fontMetrics().horizontalAdvance(combo->currentText())) << combo->currentText().toStdString();
    }
}

// Fixture with the real main window on the desktop. The members are built in the order written:
// the app needs the Ui above it, and main refers into the app.
class ServiceOnScreen : public ::testing::Test {
protected:
    qtui::QtUiServices& qt = qftest::Desktop().Ui();
    qfservice::ServiceApp app{qt};
    qfservice::frmzhucx& main = app.Main();
    qftest::TempFolder folder;
    bool ended = false;

    void SetUp() override {
        // Leaving the program sets a flag here, so the test process keeps running and can check
        // that nothing ended it.
        app.EndProgram = [this] { ended = true; };
        qt.SetMainForm(&main);
        qt.Show(main);
        // Focus and key presses depend on the active window, and a window becomes active some time
        // after Show.
        ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == qt.FindWindow(main); }))
            << "active " << QApplication::activeWindow() << ", main " << qt.FindWindow(main);
    }
    void TearDown() override {
        // The mark goes first, so the window is put away without unsaved text. The Ui does not
        // belong to the fixture, so its pointer to the main form has to be taken back before the
        // app is destroyed.
        main.ServiceChargeModified = false;
        main.Hide();
        qt.SetMainForm(nullptr);
    }
    QWidget* MainWindow() const { return qt.FindWindow(main); }
};

TEST_F(ServiceOnScreen, DesignAndSupervisionFeesCollectedSavedAndOpenedAgain) {
    bool designed = false;
    // Registered before the menu item is triggered, as the dialog is worked while it is open. A
    // failed ASSERT in here leaves the lambda alone; designed then stays false and the wait after
    // the trigger reports it.
    qftest::WhenShown("frmsjfjs", [&](qtui::FormWindow* window) {
        // The cast rests on the form name given to WhenShown; the two have to be changed together.
        auto& d = static_cast<qfservice::frmsjfjs&>(*window->Form());
        auto* basis = qobject_cast<QLineEdit*>(WidgetOf(window, d.Text3));
        ASSERT_NE(basis, nullptr);
        basis->setFocus();
        QTest::keyClicks(basis, QStringLiteral("4000"));
        PickFromList(window, d.Combo1, "0.90 公路、城市道路工程");
        PickFromList(window, d.Combo2, "Ⅲ级 高速公路、一级公路工程");
        EXPECT_EQ(d.Text8.Text(), "133.85");
        EXPECT_EQ(d.VSFlexGrid1.Text(5, 1), "84.506");
        EXPECT_EQ(d.Text7.Text(), "84.506");
        qftest::Settle(300);
        ExpectNoCutCaptions(window);
        SaveScreenshot("service_design.png", window);
        designed = true;
        QTest::mouseClick(qftest::ButtonNamed(window, QStringLiteral("关闭")), Qt::LeftButton);
    });
    QAction* design = MenuAction(MainWindow(), QStringLiteral("工程(&P)"), QStringLiteral("设计收费标准"));
    ASSERT_NE(design, nullptr);
    design->trigger();
    // Waits for both: the flag is set before the click on 关闭, so it does not yet say that the
    // dialog has gone and its block has been appended.
    ASSERT_TRUE(WaitUntil([&] { return designed && qftest::WindowNamed("frmsjfjs") == nullptr; }))
        << "designed " << designed << ", frmsjfjs " << qftest::WindowNamed("frmsjfjs");

    bool supervised = false;
    qftest::WhenShown("frmjlf", [&](qtui::FormWindow* window) {
        auto& s = static_cast<qfservice::frmjlf&>(*window->Form());
        TypeIntoCell(window, s.VSFlexGrid1, 1, 1, QStringLiteral("4000"));
        EXPECT_EQ(s.VSFlexGrid1.Text(4, 1), "99.45");
        PickFromList(window, s.Combo1, "1.00 铁路、公路、城市道路、轻轨及机场空管工程");
        PickFromList(window, s.Combo2, "Ⅲ级 1、高速公路工程");
        // 99.45 × 1.00 for the type × 1.15 for the grade = 114.368.
        EXPECT_EQ(s.Text7.Text(), "114.368");
        qftest::Settle(300);
        ExpectNoCutCaptions(window);
        SaveScreenshot("service_supervision.png", window);
        supervised = true;
        QTest::mouseClick(qftest::ButtonNamed(window, QStringLiteral("关闭")), Qt::LeftButton);
    });
    QAction* supervision = MenuAction(MainWindow(), QStringLiteral("工程(&P)"), QStringLiteral("监理服务费"));
    ASSERT_NE(supervision, nullptr);
    supervision->trigger();
    ASSERT_TRUE(WaitUntil([&] { return supervised && qftest::WindowNamed("frmjlf") == nullptr; }))
        << "supervised " << supervised << ", frmjlf " << qftest::WindowNamed("frmjlf");

    const std::string document = main.ServiceChargeText();
    // Searching backwards from position 0 can match at the start alone, so the design block has to
    // come first. The supervision block may stand anywhere after it.
    EXPECT_EQ(document.rfind("\r\n\r\n－－－－－－工程设计费－－－－－－\r\n计费额(万元)＝       4000\r\n", 0), 0u);
    EXPECT_NE(document.find("\r\n\r\n－－－－－－监理服务费－－－－－－\r\n建筑安装工程费(万元)＝4000\r\n"), std::string::npos);
    auto* text = MainWindow()->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    // The widget gives its line breaks in its own form, so a piece from within one line is looked
    // for.
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("勘察设计费(万元)＝   84.506")));

    // Saved under a name typed without extension, which gets ".dsf", then opened again.
    const std::filesystem::path file = folder / "示例.dsf";
    qftest::AnswerFileDialog(folder / "示例");
    QAction* save = MenuAction(MainWindow(), QStringLiteral("文件(&F)"), QStringLiteral("保存(&S)"));
    ASSERT_NE(save, nullptr);
    save->trigger();
    // The file can exist before the save is finished, so the wait also asks for the cleared mark.
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(file) && !main.ServiceChargeModified; }));
    // Empties the window, so that text appearing later can come only from the opened file. The
    // mark is cleared to keep the save question away.
    main.Text1.SetText("");
    main.ServiceChargeModified = false;
    qftest::AnswerFileDialog(file);
    QAction* open = MenuAction(MainWindow(), QStringLiteral("文件(&F)"), QStringLiteral("打开(&O)"));
    ASSERT_NE(open, nullptr);
    open->trigger();
    ASSERT_TRUE(WaitUntil([&] { return !main.ServiceChargeText().empty(); }));
    // The two empty lines before the first block are dropped on opening.
    EXPECT_EQ(main.ServiceChargeText(), document.substr(4));
    EXPECT_EQ(main.ServiceChargeFileName, file);
    qftest::Settle(300);
    SaveScreenshot("service_document.png", MainWindow());
    EXPECT_FALSE(ended);
}

// The survey, interest and tender calculators open from their menu items with every caption whole.
TEST_F(ServiceOnScreen, OtherCalculatorsShowTheirWholeCaptions) {
    // The caption of the menu item, the name of the form, the picture and the caption of the
    // closing button, which is 确定 for the interest dialog and 关闭 for the others.
    const struct {
        const char* item;
        const char* form;
        const char* picture;
        const char* close;
    } calculators[] = {
        {"工程勘察收费", "frmfyjs", "service_survey.png", "关闭"},
        {"建设期利息", "frmjsqlx", "service_interest.png", "确定"},
        {"代理服务费", "frmdlfwf", "service_tender.png", "关闭"},
    };
    for (const auto& calculator : calculators) {
        SCOPED_TRACE(calculator.form);
        bool shown = false;
        qftest::WhenShown(calculator.form, [&](qtui::FormWindow* window) {
            qftest::Settle(300);
            ExpectNoCutCaptions(window);
            SaveScreenshot(calculator.picture, window);
            // Dialogs without a tab header skip this part. The cast to the survey form below holds
            // as long as no other form in the table has one.
            if (auto* tabs = window->findChild<qtui::TabHeader*>("tabHeader")) {
                // The survey's second page, 收费计算.
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(1).center());
                qftest::Settle(300);
                EXPECT_EQ(static_cast<qfservice::frmfyjs&>(*window->Form()).SSTab1.Tab(), 1);
                SaveScreenshot("service_survey_fees.png", window);
            }
            // Set behind the checks and before the closing click, so the wait below sees both that
            // the handler ran and that the window went.
            shown = true;
            QTest::mouseClick(qftest::ButtonNamed(window, QString::fromUtf8(calculator.close)), Qt::LeftButton);
        });
        QAction* item = MenuAction(MainWindow(), QStringLiteral("工程(&P)"), QString::fromUtf8(calculator.item));
        ASSERT_NE(item, nullptr);
        item->trigger();
        ASSERT_TRUE(WaitUntil([&] { return shown && qftest::WindowNamed(calculator.form) == nullptr; }))
            << "shown " << shown << ", " << calculator.form << " " << qftest::WindowNamed(calculator.form);
    }
    EXPECT_EQ(main.ServiceChargeText(), "") << "nothing computed, nothing appended";
}

// A name with a dot typed into the real save dialog and Enter: the document is written with ".dsf"
// and opened again by that name; saved as that name once more, Enter on the question keeps the file.
TEST_F(ServiceOnScreen, ANameWithADotGetsTheExtensionAndEnterOnTheQuestionKeepsTheFile) {
    main.Text1.UserTyped("费用一");
    // The part behind the dot, ".5标", looks like an extension to code that goes by the last dot.
    // The program has to add ".dsf" all the same.
    const std::filesystem::path file = folder / base::PathFromUtf8("二期1.5标.dsf");
    const QString typedName = QString::fromStdString(base::NativePath(folder / base::PathFromUtf8("二期1.5标")));
    QAction* save = MenuAction(MainWindow(), QStringLiteral("文件(&F)"), QStringLiteral("保存(&S)"));
    ASSERT_NE(save, nullptr);
    // Prepared before the trigger, because the dialog keeps control while it is open. The result's
    // done tells when the name has been typed.
    auto typed = qftest::TypeIntoFileDialog(typedName);
    save->trigger();
    ASSERT_TRUE(WaitUntil([&] { return typed->done && std::filesystem::exists(file); }, 10000)) << base::NativePath(file);
    // No second file may be left under the name as it was typed.
    EXPECT_FALSE(std::filesystem::exists(folder / base::PathFromUtf8("二期1.5标")));
    const std::string saved = main.ServiceChargeText();

    main.Text1.SetText("");
    main.ServiceChargeModified = false;
    auto opened = qftest::TypeIntoFileDialog(QString::fromStdString(base::NativePath(file)));
    QAction* open = MenuAction(MainWindow(), QStringLiteral("文件(&F)"), QStringLiteral("打开(&O)"));
    ASSERT_NE(open, nullptr);
    open->trigger();
    ASSERT_TRUE(WaitUntil([&] { return opened->done && !main.ServiceChargeText().empty(); }, 10000));

    // 保存 of a new document under the same name: the question, 否 its default, Enter keeps the file.
    main.ServiceChargeFileName.clear();
    main.Text1.UserTyped("费用二");
    auto again = qftest::TypeIntoFileDialog(typedName);
    auto question = qftest::PressEnterOnMessageBox();
    save->trigger();
    // Waits until nothing modal is left, so the refused save is over before the window is emptied
    // and the file opened.
    ASSERT_TRUE(WaitUntil([&] { return question->done && QApplication::activeModalWidget() == nullptr; }, 10000));
    EXPECT_EQ(question->text, "该文件已经存在，覆盖它？");
    EXPECT_EQ(question->defaultButton, "否");
    main.Text1.SetText("");
    main.ServiceChargeModified = false;
    auto reopened = qftest::TypeIntoFileDialog(QString::fromStdString(base::NativePath(file)));
    open->trigger();
    ASSERT_TRUE(WaitUntil([&] { return reopened->done && !main.ServiceChargeText().empty(); }, 10000));
    // The first text is still in the file, so Enter chose 否 and 费用二 was not written over it.
    EXPECT_NE(main.ServiceChargeText().find("费用一"), std::string::npos) << main.ServiceChargeText();
}

}  // namespace service_screen_test
