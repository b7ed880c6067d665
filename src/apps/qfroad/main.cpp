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
#include "base/paths.h"
#include "calc/project_calculation.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "platform/crypto/password_crypto.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "platform/settings/ini_settings_store.h"
#include "platform/settings/xdg_file_association.h"
#include "prices/bind_unit_prices.h"
#include "sheet/bind_sheet_editing.h"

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
void ScheduleScreenshots(qtui::QtApplication& desktop, core::frmzhuct& main, qfroad::frmqdct& splash) {
    if (const char* shot = std::getenv("QF_SCREENSHOT_SPLASH")) {
        const std::string file = shot;
        QTimer::singleShot(250, [&desktop, &splash, file] { desktop.SaveScreenshot(splash, file); });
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
        std::unique_ptr<ui::SettingsStore> settings = settings::MakeUserSettingsStore();
        std::unique_ptr<ui::FileAssociation> association = settings::MakeUserFileAssociation();
        core::QfroadApp app(base::ProgramFolder::OfRunningProgram(), *settings, *association, desktop.Ui());
        crypto::OpenSslPasswordCrypto passwordCrypto;  // the project password's verifier
        app.SetCrypto(&passwordCrypto);
        calc::BindCalculationCommands(app);  // core cannot reach the engine itself
        sheet::BindSheetEditing(app);
        prices::BindUnitPrices(app);

        core::frmzhuct& main = app.Main();
        main.CommandLine = CommandLineOf(argc, argv);
        main.ConnectStartup();
        main.UnloadOtherWindows = [&main] { UnloadOtherWindows(main); };
        main.EndProgram = [] { QCoreApplication::exit(0); };
        desktop.Ui().SetMainForm(&main);

        qfroad::frmqdct splash(app);
        desktop.Ui().Show(splash);
        ScheduleScreenshots(desktop, main, splash);
        return desktop.Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "qfroad: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
