// support/qt/desktop_app_fixture.h — a running qfroad on the shared desktop, for the screen tests of
// the windows: the app on a copy of the built program folder with in-memory settings, its main
// window, state and project sheet at hand; opening a sample project as the file tree opens it and
// showing the main window. Each test binds the subsystems it drives.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "platform/qt/application.h"
#include "platform/qt/binding.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "password/project_password.h"
#include "support/absent_services.h"
#include "support/app_fixture.h"
#include "support/memory_settings.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace qftest {

class DesktopAppFixture : public ::testing::Test {
protected:
    // An app with no password cryptography and no workbook saver (support/absent_services.h).
    DesktopAppFixture() : DesktopAppFixture(nullptr, nullptr) {}
    // An app that checks passwords with crypto and saves workbooks with workbooks, a null one
    // standing for none. Both must outlive the fixture: a derived fixture keeps them in a base it
    // names before this one.
    DesktopAppFixture(core::PasswordCrypto* crypto, ui::WorkbookSaver* workbooks)
        : app{base::ProgramFolder(folder.Path()), settings, association, qt,
              crypto != nullptr ? *crypto : noCrypto, workbooks != nullptr ? *workbooks : noWorkbooks} {}

    ProgramFolderCopy folder;
    MemorySettingsStore settings;
    RecordingFileAssociation association;
    qtui::QtUiServices& qt = Desktop().Ui();
    NoPasswordCrypto noCrypto;
    NoWorkbookSaver noWorkbooks;
    core::QfroadApp app;
    core::frmzhuct& main = app.Main();
    ui::Grid& sheet = main.VSFlexGrid1;
    core::ModPubVar& state = app.State();

    void TearDown() override { main.Hide(); }

    // The norm tables loaded and the sample project of the kind (a file of 示例文件夹) opened as the
    // file tree opens it.
    void OpenSample(std::int16_t kind, const char* name) {
        core::Drglj(state, app.ProgramFolder(), qt);
        state.identity.ProjectKind = kind;
        sheet.SetCols(core::SheetColumnCount);
        ASSERT_EQ(OpenProjectFile(app, SampleProject(folder, name)), core::ReadOutcome::Completed);
    }
    void OpenSampleBudget() { OpenSample(core::Budget, "示例预算.ggy"); }

    // The main window placed at the screen's corner, width by height twips (shown later by ShowMain).
    void PlaceMain(int width, int height) {
        main.SetStartPosition(ui::StartUpPosition::Manual);
        main.Move(0, 0, width, height);
    }
    // The main window shown and active.
    void ShowMain() {
        qt.Show(main);
        ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == qt.FindWindow(main); }))
            << "active " << QApplication::activeWindow() << ", main " << qt.FindWindow(main);
    }
    void ShowMain(int width, int height) {
        PlaceMain(width, height);
        ShowMain();
    }

    // The form of the shown window of that name, else nullptr.
    template <class F>
    static F* ShownForm(const char* name) {
        qtui::FormWindow* window = WindowNamed(name);
        return window != nullptr ? static_cast<F*>(window->Form()) : nullptr;
    }
    // A real click on the widget of a control of a shown window.
    void Click(ui::Control& control) {
        qtui::FormWindow* window = qt.FindWindow(control.OwnerForm());
        ASSERT_NE(window, nullptr);
        qtui::ControlBinding* binding = window->BindingOf(control);
        ASSERT_NE(binding, nullptr);
        QTest::mouseClick(binding->Widget(), Qt::LeftButton);
    }
    // The main window's menu item of that caption chosen as the user chooses it (it must be there
    // and available) on the shown main window; a modal window it opens runs its WhenShown script
    // before this returns.
    void ChooseMenuItem(const QString& caption) {
        QWidget* window = qt.FindWindow(main);
        ASSERT_TRUE(window != nullptr && window->isVisible()) << "the main window is not shown";
        QAction* item = MenuActionCaptioned(window, caption);
        ASSERT_NE(item, nullptr) << caption.toStdString();
        ASSERT_TRUE(item->isEnabled()) << caption.toStdString();
        item->trigger();
    }
};

}  // namespace qftest
