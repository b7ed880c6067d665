// qfedit — the norm data editing tool of 青枫公路造价: the desktop binding, the desktop files and
// the running tool, started with its main window on the norm database of its program folder. It
// keeps no settings and takes no command line.
#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/frmqfedit.h"
#include "base/paths.h"
#include "platform/qt/application.h"
#include "platform/qt/screenshots.h"
#include "platform/qt/translations.h"
#include "platform/qt/ui_services.h"
#include "platform/settings/desktop_integration.h"

int main(int argc, char** argv) {
    try {
        qtui::QtApplication desktop(argc, argv, "qfedit");
        qtui::LoadQtTranslations();
        const base::ProgramFolder folder = base::ProgramFolder::OfRunningProgram();
        // The desktop's entry and icon of the tool, rewritten only when their text changed.
        settings::WriteUserDesktopIntegration("qfedit", folder.Root() / "qfedit");
        qfedit::EditApp app(folder, desktop.Ui());
        app.EndProgram = [] { QCoreApplication::exit(0); };
        qfedit::frmqfedit& main = app.Main();
        desktop.Ui().SetMainForm(&main);
        desktop.Ui().Show(main);
        qtui::ScheduleScreenshots(desktop, main, {.quit = [] { QCoreApplication::exit(0); }});
        return desktop.Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "qfedit: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
