// qffee — the fee program of 青枫公路造价: the desktop binding, the user's settings store and
// desktop files, and the running program, started with its main window on the one document its
// command line may name.
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/frmMain.h"
#include "base/paths.h"
#include "platform/crypto/password_crypto.h"
#include "platform/qt/application.h"
#include "platform/qt/other_windows.h"
#include "platform/qt/screenshots.h"
#include "platform/qt/translations.h"
#include "platform/qt/ui_services.h"
#include "platform/settings/ini_settings_store.h"
#include "platform/settings/desktop_integration.h"
#include "platform/xlsx/xlsx_workbook.h"

int main(int argc, char** argv) {
    try {
        qtui::QtApplication desktop(argc, argv, "qffee");
        qtui::LoadQtTranslations();
        std::unique_ptr<ui::SettingsStore> settings = settings::MakeUserSettingsStore();
        const base::ProgramFolder folder = base::ProgramFolder::OfRunningProgram();
        // The desktop's entry, types and icons, rewritten only when their text changed.
        settings::WriteUserDesktopIntegration("qffee", folder.Root() / "qffee");
        crypto::OpenSslPasswordCrypto passwordCrypto;  // checks the password of a protected bill
        xlsx::XlsxWorkbookSaver workbookSaver;         // where "到Excel" saves the workbooks it opens
        qffee::FeeApp app(folder, *settings, desktop.Ui(), passwordCrypto, workbookSaver);

        qffee::frmMain& main = app.Main();
        main.UnloadOtherWindows = [&main] { qtui::UnloadOtherWindows(main); };
        app.EndProgram = [] { QCoreApplication::exit(0); };
        desktop.Ui().SetMainForm(&main);
        desktop.Ui().Show(main);
        if (argc > 1) main.OpenFeeFile(argv[1]);  // a document opened from the file manager
        // The main window's picture quits as the user would, by closing the window.
        qtui::ScheduleScreenshots(desktop, main, {.quit = [&main] { main.UnloadForm(); }});
        return desktop.Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "qffee: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
