// qfroad — the main program of 青枫公路造价: the desktop binding, the user's settings store and
// file association, and the running program, started through its splash window. The command line
// is one optional project file, opened by the main window's load.
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "apps/qfroad/frmqdct.h"
#include "apps/qfroad/program_bindings.h"
#include "base/paths.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "platform/crypto/password_crypto.h"
#include "platform/qt/application.h"
#include "platform/qt/other_windows.h"
#include "platform/qt/screenshots.h"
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


}  // namespace

int main(int argc, char** argv) {
    try {
        qtui::QtApplication desktop(argc, argv, "qfroad");
        qtui::LoadQtTranslations();
        std::unique_ptr<ui::SettingsStore> settings = settings::MakeUserSettingsStore();
        std::unique_ptr<ui::FileAssociation> association = settings::MakeUserFileAssociation();
        crypto::OpenSslPasswordCrypto passwordCrypto;  // the project password's verifier
        xlsx::XlsxWorkbookSaver workbookSaver;  // where "到Excel" saves the workbooks it opens
        core::QfroadApp app(base::ProgramFolder::OfRunningProgram(), *settings, *association, desktop.Ui(),
                            passwordCrypto, workbookSaver);
        qfroad::ProgramTables tables;
        qfroad::BindProgram(app, tables);

        core::frmzhuct& main = app.Main();
        main.CommandLine = CommandLineOf(argc, argv);
        main.ConnectStartup();
        main.UnloadOtherWindows = [&main] { qtui::UnloadOtherWindows(main); };
        app.EndProgram = [] { QCoreApplication::exit(0); };
        desktop.Ui().SetMainForm(&main);

        qfroad::frmqdct splash(app);
        desktop.Ui().Show(splash);
        // A command named in QF_SCREENSHOT_COMMAND is one of the main window's commands; the
        // main window's picture quits as the user would, by closing the window.
        qtui::ScheduleScreenshots(desktop, main,
                                  {.quit = [&main] { main.UnloadForm(); },
                                   .runCommand =
                                       [&app](const std::string& name) {
                                           const core::Command id = core::CommandNamed(name);
                                           if (id != core::Command::None) app.Commands().Run(id);
                                       },
                                   .splash = &splash});
        return desktop.Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "qfroad: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
