// qffee — the fee program of 青枫公路造价: the desktop binding, the user's settings store and
// launcher entry, and the running program, started with its main window. It takes no command line.
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/frmMain.h"
#include "base/paths.h"
#include "platform/crypto/password_crypto.h"
#include "platform/qt/application.h"
#include "platform/qt/translations.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "platform/settings/ini_settings_store.h"
#include "platform/settings/launcher_entry.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "ui/menu.h"

namespace {

// Every loaded window of the program but the main one, unloaded with its own unload handling.
void UnloadOtherWindows(const ui::Form& main) {
    std::vector<ui::Form*> others;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<qtui::FormWindow*>(widget);
        if (window == nullptr || window->Form() == nullptr || window->Form() == &main) continue;
        if (window->Form()->Loaded()) others.push_back(window->Form());
    }
    for (ui::Form* form : others) form->UnloadForm(ui::UnloadMode::FormOwner);
}

// QF_SCREENSHOT_COMMAND=mnuFileOpen with
// QF_SCREENSHOT_FORM=file.png clicks that menu item of the main window once it is shown and writes a
// picture of every window it opens; QF_SCREENSHOT_FORM_SIZE ("width,height" in twips) sizes it first.
void ScheduleScreenshots(qtui::QtApplication& desktop, qffee::frmMain& main) {
    if (const char* command = std::getenv("QF_SCREENSHOT_COMMAND")) {
        const std::string name = command;
        const std::string file = std::getenv("QF_SCREENSHOT_FORM") ? std::getenv("QF_SCREENSHOT_FORM") : "form.png";
        const std::string size = std::getenv("QF_SCREENSHOT_FORM_SIZE") ? std::getenv("QF_SCREENSHOT_FORM_SIZE") : "";
        QTimer::singleShot(1500, [&desktop, &main, name, file, size] {
            QTimer::singleShot(1500, [&desktop, &main, file, size] {
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    auto* window = dynamic_cast<qtui::FormWindow*>(widget);
                    if (window == nullptr || window->Form() == nullptr || window->Form() == &main) continue;
                    ui::Form& form = *window->Form();
                    if (!form.Visible()) continue;
                    if (const auto comma = size.find(','); comma != std::string::npos)
                        form.Move(form.Left(), form.Top(), std::stoi(size.substr(0, comma)), std::stoi(size.substr(comma + 1)));
                    QTimer::singleShot(500, [&desktop, &form, file] { desktop.SaveScreenshot(form, file); });
                }
            });
            if (auto* item = dynamic_cast<ui::MenuItem*>(main.FindComponent(name))) item->UserClicked();
        });
    }
    // QF_SCREENSHOT pictures the main window; its quit closes the window as the user would.
    desktop.ScheduleMainScreenshot(main, [&main] { main.UnloadForm(); });
}

}  // namespace

int main(int argc, char** argv) {
    try {
        qtui::QtApplication desktop(argc, argv, "qffee");
        qtui::LoadQtTranslations();
        std::unique_ptr<ui::SettingsStore> settings = settings::MakeUserSettingsStore();
        const base::ProgramFolder folder = base::ProgramFolder::OfRunningProgram();
        // The desktop's launcher of the program, rewritten only when its text changed.
        settings::WriteUserLauncherEntry(settings::LauncherEntry{"qingfeng-qffee.desktop", "青枫公路费用"},
                                         folder.Root() / "qffee");
        crypto::OpenSslPasswordCrypto passwordCrypto;  // checks the password of a protected bill
        qffee::FeeApp app(folder, *settings, desktop.Ui());
        app.SetCrypto(&passwordCrypto);
        xlsx::XlsxWorkbookSaver workbookSaver;  // where "到Excel" saves the workbooks it opens
        app.SetWorkbookSaver(&workbookSaver);

        qffee::frmMain& main = app.Main();
        main.UnloadOtherWindows = [&main] { UnloadOtherWindows(main); };
        main.EndProgram = [] { QCoreApplication::exit(0); };
        desktop.Ui().SetMainForm(&main);
        desktop.Ui().Show(main);
        ScheduleScreenshots(desktop, main);
        return desktop.Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "qffee: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
