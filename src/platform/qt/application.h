// platform/qt/application.h — the Qt application of a program: the event loop, the screen's scale,
// the fonts, and the routing of the user's keys, mouse and focus to the control models before the
// widgets see them. A program makes one, shows its first form through Ui() and calls Run().
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace ui {
class Form;
}

namespace qtui {

class QtUiServices;

class QtApplication {
public:
    // argc and argv must outlive the application, as Qt requires.
    QtApplication(int& argc, char** argv, const std::string& name);
    ~QtApplication();
    QtApplication(const QtApplication&) = delete;
    QtApplication& operator=(const QtApplication&) = delete;

    QtUiServices& Ui() { return *ui_; }
    // Runs the event loop until the last window closes; the exit code.
    int Run();
    // Writes a picture of the form's window (as shown) to a PNG file; false when the form has no
    // window or the file could not be written.
    bool SaveScreenshot(const ui::Form& form, const std::filesystem::path& file);

private:
    class Router;
    std::unique_ptr<Router> app_;
    std::unique_ptr<QtUiServices> ui_;
};

}  // namespace qtui
