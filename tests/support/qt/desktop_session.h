// support/qt/desktop_session.h — what the screen tests of the windows share: the one desktop
// application of a test program (made on first use, ended after the last test), waiting for the
// event loop, the shown window of a form and pictures for QF_SCREENSHOT_DIR.
#pragma once

#include <functional>
#include <string>

class QWidget;
namespace qtui {
class FormWindow;
class QtApplication;
}  // namespace qtui

namespace qftest {

// The program's desktop application, named after the test program.
qtui::QtApplication& Desktop();

// Runs the event loop until done() holds or the time is up; false when it never held.
bool WaitUntil(const std::function<bool()>& done, int milliseconds = 5000);

// The visible window of the form named name, or nullptr.
qtui::FormWindow* WindowNamed(const std::string& name);

// A picture of window as file in the folder QF_SCREENSHOT_DIR names; nothing without it.
void SaveScreenshot(const char* file, QWidget* window);

}  // namespace qftest
