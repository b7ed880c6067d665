// support/qt/qffee_desktop_fixture.h — a running qffee on the shared desktop, for the screen tests of
// the fee program: the app on a temporary program folder with in-memory settings, its main window
// loaded and shown; the menu bar's actions by caption, the sheet's body view and typing into a cell
// as the user does with the keyboard.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/frmMain.h"
#include "base/paths.h"
#include "platform/crypto/password_crypto.h"
#include "platform/qt/application.h"
#include "platform/qt/binding.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "support/memory_settings.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <QTest>

namespace qftest {

class QffeeDesktopFixture : public ::testing::Test {
protected:
    TempFolder folder;
    MemorySettingsStore settings;
    qtui::QtUiServices& qt = Desktop().Ui();
    crypto::OpenSslPasswordCrypto crypto;
    xlsx::XlsxWorkbookSaver workbooks;
    qffee::FeeApp app{MakeFolder(folder), settings, qt, crypto, workbooks};
    qffee::frmMain& main = app.Main();
    ui::Grid& sheet = app.Sheet();
    qffee::FeeModuleState& state = app.State();

    void TearDown() override {
        if (main.Loaded()) {
            state.FeeSheetModified = 0;  // nothing left to save when the window goes
            main.Hide();
        }
    }

    // The main window shown as the program shows it, restored to width by height twips so that the
    // pictures have one size, and active.
    void ShowMain(int width = 15000, int height = 9000) {
        qt.SetMainForm(&main);
        main.LoadForm();
        main.SetState(ui::WindowState::Normal);
        main.SetStartPosition(ui::StartUpPosition::Manual);
        main.Move(0, 0, width, height);
        qt.Show(main);
        // A window the last test's closing windows left inactive (on a loaded machine the platform
        // can hand the activation on after this one was shown) is clicked into, as the user would.
        ASSERT_TRUE(WaitUntil([&] {
            QWidget* window = qt.FindWindow(main);
            if (QApplication::activeWindow() == window) return true;
            if (window != nullptr) window->activateWindow();
            return false;
        })) << "active " << QApplication::activeWindow() << ", main " << qt.FindWindow(main);
    }

    qtui::FormWindow* Window() const { return qt.FindWindow(main); }

    // The action of the menu bar (or a menu in it) with that caption, as the user sees it (the
    // shortcut shown after a tab is no part of the caption).
    QAction* MenuAction(const QString& caption) const {
        return MenuActionCaptioned(Window(), caption);
    }

    // 文件 > 打开 on a file of the sample bill (or a copy of one), the open dialog answered with it,
    // until the sheet holds the bill's closing total.
    void OpenBillFile(const std::filesystem::path& file) {
        ASSERT_TRUE(std::filesystem::exists(file));
        QAction* open = MenuAction(QStringLiteral("打开(&O)..."));
        ASSERT_NE(open, nullptr);
        qftest::AnswerFileDialog(file);
        open->trigger();
        ASSERT_TRUE(qftest::WaitUntil([&] { return sheet.Text(sheet.Rows() - 1, 4) == "第100章至700章清单合计"; }))
            << sheet.Text(sheet.Rows() - 1, 4);
    }
    // The same on the shipped sample bill, 示例文件夹/示例清单.gqf.
    void OpenSampleBill() {
        OpenBillFile(qftest::BuiltProgramFolder() / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8("示例清单.gqf"));
    }

    // The sheet's scrollable cells.
    QTableView* SheetBody() const {
        return VisibleGridBody(Window());
    }

    // A click on the cell, the text typed and Enter, with real keys.
    void TypeIntoCell(int row, int col, const QString& text) {
        qftest::TypeIntoCell(Window(), sheet, row, col, text);
    }

    // The widget that shows the control in the window.
    static QWidget* WidgetOf(qtui::FormWindow* window, const ui::Control& control) {
        qtui::ControlBinding* binding = window->BindingOf(control);
        return binding != nullptr ? binding->Widget() : nullptr;
    }

    // Opens the drop-down list and clicks the entry, as the user picks it.
    static void PickFromList(QComboBox* combo, const QString& entry) {
        ASSERT_NE(combo, nullptr);
        const int index = combo->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        ASSERT_TRUE(WaitUntil([&] { return view->isVisible(); }));
        view->scrollTo(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(index, 0)).center());
        ASSERT_TRUE(WaitUntil([&] { return !view->isVisible(); }));
        QCoreApplication::processEvents();
    }

private:
    static base::ProgramFolder MakeFolder(const TempFolder& folder) {
        std::filesystem::create_directories(folder / "项目文件夹");
        return base::ProgramFolder(folder.Path());
    }
};

}  // namespace qftest
