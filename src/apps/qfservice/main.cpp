// qfservice — the service-charge calculator of 青枫公路造价: the desktop binding, the desktop files
// and the running program, whose one window is the text window with its five fee calculators. It
// keeps no settings; its command line may name the one document to open.
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "apps/qfservice/frmzhucx.h"
#include "apps/qfservice/service_app.h"
#include "base/paths.h"
#include "platform/qt/application.h"
#include "platform/qt/screenshots.h"
#include "platform/qt/translations.h"
#include "platform/qt/ui_services.h"
#include "platform/settings/desktop_integration.h"

int main(int argc, char** argv) {
    try {
        qtui::QtApplication desktop(argc, argv, "qfservice");
        qtui::LoadQtTranslations();
        settings::WriteUserDesktopIntegration("qfservice", base::ProgramFolder::OfRunningProgram().Root() / "qfservice");
        qfservice::ServiceApp app(desktop.Ui());
        app.EndProgram = [] { QCoreApplication::exit(0); };
        qfservice::frmzhucx& main = app.Main();
        desktop.Ui().SetMainForm(&main);
        desktop.Ui().Show(main);
        if (argc > 1) main.OpenDocument(argv[1]);  // a document opened from the file manager
        qtui::ScheduleScreenshots(desktop, main, {.quit = [] { QCoreApplication::exit(0); }});
        return desktop.Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "qfservice: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
