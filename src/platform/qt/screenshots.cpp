#include "platform/qt/screenshots.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace qtui {

namespace {

constexpr int kMainShotDelay = 2000;
constexpr int kCommandDelay = 1500;
constexpr int kFormShotDelay = 1500;  // after the commands, for the windows they open to settle
constexpr int kFormPaintDelay = 500;  // after a window is sized

std::string Environment(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : fallback;
}

// The names of a comma list, blanks kept; empty names are passed over.
std::vector<std::string> CommandNames(const std::string& list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = list.find(',', start);
        const std::size_t end = comma == std::string::npos ? list.size() : comma;
        if (end > start) names.push_back(list.substr(start, end - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return names;
}

// A picture of every shown window but the main one, each first sized as "w,h" says.
void PictureOtherWindows(QtApplication& desktop, const ui::Form& main, const std::filesystem::path& file,
                         const std::string& size) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<FormWindow*>(widget);
        if (window == nullptr || window->Form() == nullptr || window->Form() == &main) continue;
        ui::Form& form = *window->Form();
        if (!form.Visible()) continue;
        if (const auto comma = size.find(','); comma != std::string::npos)
            form.Move(form.Left(), form.Top(), std::stoi(size.substr(0, comma)), std::stoi(size.substr(comma + 1)));
        QTimer::singleShot(kFormPaintDelay, [&desktop, &form, file] { desktop.SaveScreenshot(form, file); });
    }
}

}  // namespace

void ScheduleScreenshots(QtApplication& desktop, ui::Form& main, ScreenshotSetup setup) {
    if (setup.splash != nullptr) {
        if (const char* shot = std::getenv("QF_SCREENSHOT_SPLASH")) {
            const std::filesystem::path file = shot;
            const ui::Form* splash = setup.splash;
            QTimer::singleShot(250, [&desktop, splash, file] { desktop.SaveScreenshot(*splash, file); });
        }
    }
    if (const char* commands = std::getenv("QF_SCREENSHOT_COMMAND")) {
        const std::vector<std::string> names = CommandNames(commands);
        const std::filesystem::path file = Environment("QF_SCREENSHOT_FORM", "form.png");
        const std::string size = Environment("QF_SCREENSHOT_FORM_SIZE", "");
        auto run = setup.runCommand;
        if (!run) {
            run = [&main](const std::string& name) {
                if (auto* item = dynamic_cast<ui::MenuItem*>(main.FindComponent(name))) item->UserClicked();
            };
        }
        QTimer::singleShot(kCommandDelay, [&desktop, &main, names, file, size, run] {
            // Set before the commands run: a command may open a modal window and return only once
            // it is closed, while the pictures are taken inside its event loop.
            QTimer::singleShot(kFormShotDelay, [&desktop, &main, file, size] { PictureOtherWindows(desktop, main, file, size); });
            for (const std::string& name : names) run(name);
        });
    }
    if (const char* shot = std::getenv("QF_SCREENSHOT")) {
        const std::filesystem::path file = shot;
        const bool quitAfter = std::getenv("QF_SCREENSHOT_QUIT") != nullptr;
        QTimer::singleShot(kMainShotDelay, [&desktop, &main, file, quitAfter, quit = std::move(setup.quit)] {
            desktop.SaveScreenshot(main, file);
            if (quitAfter && quit) quit();
        });
    }
}

}  // namespace qtui
