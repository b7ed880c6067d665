// support/qt/desktop_session.h — what the screen tests of the windows share: the one desktop
// application of a test program (made on first use, ended after the last test), waiting for the
// event loop, the shown window of a form and pictures for QF_SCREENSHOT_DIR.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QPushButton;
class QString;
class QTableView;
class QWidget;
namespace qtui {
class FormWindow;
class QtApplication;
}  // namespace qtui
namespace ui {
class Grid;
}

namespace qftest {

// The program's desktop application, named after the test program.
qtui::QtApplication& Desktop();

// Runs the event loop until done() holds or the time is up; false when it never held.
bool WaitUntil(const std::function<bool()>& done, int milliseconds = 5000);

// Lets the event loop run for a while, so that what was shown is painted.
void Settle(int milliseconds = 200);

// The visible window of the form named name, or nullptr.
qtui::FormWindow* WindowNamed(const std::string& name);

// Runs script on the window of the form named name as soon as it shows (a modal window's script
// runs inside its own event loop and must close it). The window is looked for every 25 ms, so a
// busy machine only delays the script; a window that never shows within the time fails the test.
void WhenShown(const std::string& name, std::function<void(qtui::FormWindow* window)> script,
               int milliseconds = 20000);

// Answers the next file dialog with path, as a user types the file's name and confirms. The answer
// is given again on the next turn of the event loop until the dialog takes it and closes; a dialog
// that never takes it is cancelled after 20 s, and the test fails.
void AnswerFileDialog(const std::filesystem::path& path);

// Types text into widget key by key: QTest's keys for ASCII, a key event carrying the character for
// any other (Chinese included).
void TypeText(QWidget* widget, const QString& text);

// What TypeIntoFileDialog and PressEnterOnMessageBox saw: the dialog's folder when the name was
// typed, the box's text and the caption of its default button; done once the keys went in.
struct TypedAnswer {
    bool done = false;
    std::filesystem::path folder;
    std::string text;
    std::string defaultButton;
    bool stop = false;  // set by the test: no box is awaited any more
};

// Types name into the next file dialog's name box with real keys (its text selected first, as a
// user replaces a proposed name) and presses Enter in the box; beforeEnter runs just before Enter.
std::shared_ptr<TypedAnswer> TypeIntoFileDialog(const QString& name, std::function<void()> beforeEnter = {});

// Presses Enter on the next message box, as a user who reads no further does.
std::shared_ptr<TypedAnswer> PressEnterOnMessageBox();

// The visible push button of window (or one inside it) whose text is caption, or nullptr.
QPushButton* ButtonNamed(QWidget* window, const QString& caption);

// The action of window's menu bar (or of a menu in it) whose caption is caption, as the user sees
// it (the shortcut shown after a tab is no part of the caption), or nullptr.
QAction* MenuActionCaptioned(QWidget* window, const QString& caption);

// The scrollable cells of window's visible grid, or nullptr.
QTableView* VisibleGridBody(QWidget* window);

// A click on the cell of grid (the visible grid of window), the text typed and Enter, with real
// keys: the first character opens the cell's editor, the others go into it.
void TypeIntoCell(QWidget* window, ui::Grid& grid, int row, int col, const QString& text);

// The texts the status bar widget shows, as the user reads them: its visible, non-empty labels from
// left to right, joined by " | ".
std::string ShownStatusText(const QWidget* statusBar);

// A picture of window as file in the folder QF_SCREENSHOT_DIR names; nothing without it.
void SaveScreenshot(const char* file, QWidget* window);
// The same of the whole screen (a message box over its window, the window manager's frames).
void SaveScreenPicture(const char* file);

}  // namespace qftest
