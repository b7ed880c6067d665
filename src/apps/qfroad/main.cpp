// qfroad — the main program of 青枫公路造价: the desktop binding, the user's settings store and
// file association, and the running program, started through its splash window. The command line
// is one optional project file, opened by the main window's load.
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

#include "apps/qfroad/frmqdct.h"
#include "apps/qfroad/program_bindings.h"
#include "base/paths.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "platform/crypto/password_crypto.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/translations.h"
#include "platform/qt/ui_services.h"
#include "platform/settings/ini_settings_store.h"
#include "platform/settings/xdg_file_association.h"
#include "platform/xlsx/xlsx_workbook.h"

namespace {

// The text after the program's name, taken whole (the desktop passes a file as one argument).
std::string CommandLineOf(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (!line.empty()) line += ' ';
        line += argv[i];
    }
    return line;
}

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

// QF_SCREENSHOT=file.png writes a picture of the main window once it is shown (and with
// QF_SCREENSHOT_QUIT set, ends the program); QF_SCREENSHOT_SPLASH=file.png one of the splash
// before its first tick: for looking at the screen without one.
void ScheduleScreenshots(qtui::QtApplication& desktop, core::QfroadApp& app, core::frmzhuct& main,
                         qfroad::frmqdct& splash) {
    if (const char* shot = std::getenv("QF_SCREENSHOT_SPLASH")) {
        const std::string file = shot;
        QTimer::singleShot(250, [&desktop, &splash, file] { desktop.SaveScreenshot(splash, file); });
    }
    // QF_SCREENSHOT_COMMAND=gcbb_Click with QF_SCREENSHOT_FORM=file.png runs the main window's
    // command once it is shown and writes a picture of every window it opens; QF_SCREENSHOT_FORM_SIZE
    // ("width,height" in twips) first sizes that window as a user dragging its border would.
    if (const char* command = std::getenv("QF_SCREENSHOT_COMMAND")) {
        const core::Command id = core::CommandNamed(command);
        const std::string file = std::getenv("QF_SCREENSHOT_FORM") ? std::getenv("QF_SCREENSHOT_FORM") : "form.png";
        const std::string size = std::getenv("QF_SCREENSHOT_FORM_SIZE") ? std::getenv("QF_SCREENSHOT_FORM_SIZE") : "";
        QTimer::singleShot(1500, [&desktop, &app, &main, id, file, size] {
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
            if (id != core::Command::None) app.Commands().Run(id);
        });
    }
    if (const char* shot = std::getenv("QF_SCREENSHOT")) {
        const std::string file = shot;
        const bool quit = std::getenv("QF_SCREENSHOT_QUIT") != nullptr;
        QTimer::singleShot(2000, [&desktop, &main, file, quit] {
            desktop.SaveScreenshot(main, file);
            if (quit) main.UnloadForm();
        });
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        qtui::QtApplication desktop(argc, argv, "qfroad");
        qtui::LoadQtTranslations();
        std::unique_ptr<ui::SettingsStore> settings = settings::MakeUserSettingsStore();
        std::unique_ptr<ui::FileAssociation> association = settings::MakeUserFileAssociation();
        core::QfroadApp app(base::ProgramFolder::OfRunningProgram(), *settings, *association, desktop.Ui());
        crypto::OpenSslPasswordCrypto passwordCrypto;  // the project password's verifier
        app.SetCrypto(&passwordCrypto);
        xlsx::XlsxWorkbookSaver workbookSaver;  // where "到Excel" saves the workbooks it opens
        app.SetWorkbookSaver(&workbookSaver);
        qfroad::ProgramTables tables;
        qfroad::BindProgram(app, tables);

        core::frmzhuct& main = app.Main();
        main.CommandLine = CommandLineOf(argc, argv);
        main.ConnectStartup();
        main.UnloadOtherWindows = [&main] { UnloadOtherWindows(main); };
        main.EndProgram = [] { QCoreApplication::exit(0); };
        desktop.Ui().SetMainForm(&main);

        qfroad::frmqdct splash(app);
        desktop.Ui().Show(splash);
        ScheduleScreenshots(desktop, app, main, splash);
        return desktop.Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "qfroad: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
