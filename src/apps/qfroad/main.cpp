// qfroad — the main program of 青枫公路造价: the desktop binding, the user's settings store and
// file association, and the running program with its main window.
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "platform/qt/application.h"
#include "platform/qt/ui_services.h"
#include "platform/settings/ini_settings_store.h"
#include "platform/settings/xdg_file_association.h"

int main(int argc, char** argv) {
    try {
        qtui::QtApplication desktop(argc, argv, "qfroad");
        std::unique_ptr<ui::SettingsStore> settings = settings::MakeUserSettingsStore();
        std::unique_ptr<ui::FileAssociation> association = settings::MakeUserFileAssociation();
        core::QfroadApp app(base::ProgramFolder::OfRunningProgram(), *settings, *association, desktop.Ui());

        core::frmzhuct& main = app.Main();
        ui::UiServices& ui = desktop.Ui();
        desktop.Ui().SetMainForm(&main);
        main.LoadForm();
        main.StartLayout();
        ui.Show(main);

        // QF_SCREENSHOT=file.png writes a picture of the window once it is shown (and with
        // QF_SCREENSHOT_QUIT set, ends the program): for looking at the screen without one.
        if (const char* shot = std::getenv("QF_SCREENSHOT")) {
            const std::string file = shot;
            const bool quit = std::getenv("QF_SCREENSHOT_QUIT") != nullptr;
            QTimer::singleShot(1500, [&desktop, &main, file, quit] {
                desktop.SaveScreenshot(main, file);
                if (quit) main.UnloadForm();
            });
        }
        return desktop.Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "qfroad: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
