// qfconvert — the data converter of 青枫公路造价: the desktop binding, the desktop files, the
// password cryptography and the running program, whose one window is the converter window. It
// keeps no settings and takes no command line.
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/frmsjzhq.h"
#include "base/paths.h"
#include "platform/crypto/password_crypto.h"
#include "platform/jet/mdb_jet_engine.h"
#include "platform/qt/application.h"
#include "platform/qt/screenshots.h"
#include "platform/qt/translations.h"
#include "platform/qt/ui_services.h"
#include "platform/settings/desktop_integration.h"

int main(int argc, char** argv) {
    try {
        qtui::QtApplication desktop(argc, argv, "qfconvert");
        qtui::LoadQtTranslations();
        const base::ProgramFolder folder = base::ProgramFolder::OfRunningProgram();
        // The desktop's entry and icon of the program, rewritten only when their text changed.
        settings::WriteUserDesktopIntegration("qfconvert", folder.Root() / "qfconvert");
        crypto::OpenSslPasswordCrypto crypto;
        jet::MdbJetEngine jet;
        qfconvert::ConvertApp app(folder, desktop.Ui(), crypto, jet);
        app.EndProgram = [] { QCoreApplication::exit(0); };
        qfconvert::frmsjzhq& main = app.Main();
        desktop.Ui().SetMainForm(&main);
        desktop.Ui().Show(main);
        qtui::ScheduleScreenshots(desktop, main, {.quit = [] { QCoreApplication::exit(0); }});
        return desktop.Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "qfconvert: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
