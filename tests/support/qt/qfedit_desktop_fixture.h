// support/qt/qfedit_desktop_fixture.h — a running qfedit on the shared desktop, for the screen tests
// of the editing tool: the app on a copy of the sample program folder, its main window shown; the
// menu bar's actions by caption, typing into a grid cell with real keys, and message boxes answered
// as the user does (Yes, else OK), their texts noted.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/frmqfedit.h"
#include "base/paths.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

namespace qftest {

class QfeditDesktopFixture : public ::testing::Test {
protected:
    ProgramFolderCopy copy;
    qtui::QtUiServices& qt = Desktop().Ui();
    qfedit::EditApp app{base::ProgramFolder(copy.Path()), qt};
    qfedit::frmqfedit& main = app.Main();
    ui::Grid& grid = app.DataGrid();
    std::vector<std::string> messages;
    // Called with each box as it shows, before it is answered (a picture of it, say).
    std::function<void(QMessageBox&)> beforeAnswer;
    QTimer answerer;

    void SetUp() override {
        answerer.setInterval(100);
        QObject::connect(&answerer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            messages.push_back(box->text().toStdString());
            if (beforeAnswer) {
                answerer.stop();  // the box is answered once, after the hook
                beforeAnswer(*box);
                answerer.start();
            }
            QAbstractButton* button = box->button(QMessageBox::Yes);
            if (button == nullptr) button = box->button(QMessageBox::Ok);
            if (button == nullptr && !box->buttons().isEmpty()) button = box->buttons().first();
            if (button != nullptr) button->click();
        });
        answerer.start();
    }
    void TearDown() override {
        answerer.stop();
        app.State().DataSetModified = false;
        if (main.Loaded()) main.Hide();
    }

    void ShowMain(int width = 15000, int height = 9000) {
        qt.SetMainForm(&main);
        main.LoadForm();
        main.SetState(ui::WindowState::Normal);
        main.SetStartPosition(ui::StartUpPosition::Manual);
        main.Move(0, 0, width, height);
        qt.Show(main);
        ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == qt.FindWindow(main); }))
            << "active " << QApplication::activeWindow() << ", main " << qt.FindWindow(main);
    }
    qtui::FormWindow* Window() const { return qt.FindWindow(main); }

    QAction* MenuAction(const QString& caption) const {
        return MenuActionCaptioned(Window(), caption);
    }
    QTableView* GridBody() const {
        return VisibleGridBody(Window());
    }
    // A click on the cell, the text typed and Enter, with real keys.
    void TypeIntoCell(int row, int col, const QString& text) {
        qftest::TypeIntoCell(Window(), grid, row, col, text);
    }
};

}  // namespace qftest
