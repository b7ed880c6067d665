// platform/qt/screenshots.h — pictures of a program's windows, for looking at the screen without
// one, set up from the environment the same way by all five programs:
//
//   QF_SCREENSHOT=main.png          a picture of the main window two seconds after it is shown;
//   QF_SCREENSHOT_QUIT              (set to anything) the program then quits as the user would.
//   QF_SCREENSHOT_COMMAND=a,b       once the main window is shown, runs the named commands one after
//                                   the other; one name is a list of one. A name is the program's
//                                   own: a menu item of the main window by its control name
//                                   (cddkysmc, mnuFileOpen), or, in qfroad, a main-window command
//                                   (gcbb_Click).
//   QF_SCREENSHOT_FORM=form.png     with a command: a picture of every other window shown after it
//                                   (form.png when unset);
//   QF_SCREENSHOT_FORM_SIZE=w,h     sizes those windows first, in twips, as a user dragging their
//                                   border would.
//   QF_SCREENSHOT_SPLASH=file.png   a picture of the splash window, where the program has one,
//                                   before its first tick.
#pragma once

#include <functional>
#include <string>

namespace ui {
class Form;
}

namespace qtui {

class QtApplication;

struct ScreenshotSetup {
    // Quits the program once the main window's picture is written, when QF_SCREENSHOT_QUIT is set.
    std::function<void()> quit{};
    // Runs one command named in QF_SCREENSHOT_COMMAND; left empty, a name is the main window's
    // menu item of that name, clicked as the user clicks it.
    std::function<void(const std::string& name)> runCommand{};
    // The splash window QF_SCREENSHOT_SPLASH pictures, if the program has one.
    const ui::Form* splash = nullptr;
};

// Sets up every picture the environment asks for; nothing when it asks for none.
void ScheduleScreenshots(QtApplication& desktop, ui::Form& main, ScreenshotSetup setup);

}  // namespace qtui
