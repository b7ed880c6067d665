// qfedit — the norm data editing tool of 青枫公路造价: the desktop binding, the launcher entry and
// the running tool, started with its main window on the norm database of its program folder. It
// keeps no settings and takes no command line.
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/frmqfedit.h"
#include "base/paths.h"
#include "platform/qt/application.h"
#include "platform/qt/translations.h"
#include "platform/qt/ui_services.h"
#include "platform/settings/launcher_entry.h"
#include "ui/menu.h"

namespace {

// QF_SCREENSHOT_COMMAND=cddkysmc (menu item names, comma-separated) clicks those items of the main
// window once it is shown, one after the other, before QF_SCREENSHOT pictures it.
void ScheduleScreenshotCommands(qfedit::frmqfedit& main) {
    if (const char* commands = std::getenv("QF_SCREENSHOT_COMMAND")) {
        const std::string names = commands;
        QTimer::singleShot(1000, [&main, names] {
            std::size_t start = 0;
            while (start <= names.size()) {
                const std::size_t comma = names.find(',', start);
                const std::string name = names.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                if (auto* item = dynamic_cast<ui::MenuItem*>(main.FindComponent(name))) item->UserClicked();
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        });
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        qtui::QtApplication desktop(argc, argv, "qfedit");
        qtui::LoadQtTranslations();
        const base::ProgramFolder folder = base::ProgramFolder::OfRunningProgram();
        // The desktop's launcher of the tool, rewritten only when its text changed.
        settings::WriteUserLauncherEntry(settings::LauncherEntry{"qingfeng-qfedit.desktop", "定额数据修改"},
                                         folder.Root() / "qfedit");
        qfedit::EditApp app(folder, desktop.Ui());
        app.EndProgram = [] { QCoreApplication::exit(0); };
        qfedit::frmqfedit& main = app.Main();
        desktop.Ui().SetMainForm(&main);
        desktop.Ui().Show(main);
        ScheduleScreenshotCommands(main);
        desktop.ScheduleMainScreenshot(main, [] { QCoreApplication::exit(0); });
        return desktop.Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "qfedit: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
