// platform/qt/desktop_opener.h — a file opened with the desktop's program for its type, through
// the desktop's own tools (xdg-mime, xdg-open), telling when nothing will open it: the desktop's
// opener hands a file on and reports nothing, even when no program takes it. Nothing is waited
// for: the tools run beside the window's loop (xdg-mime is a shell script that starts perl, and
// the plain xdg-open runs the program it found until that ends).
#pragma once

#include <functional>

class QString;

namespace qtui {

// Starts opening the file with the program the desktop has for its type and returns at once.
// notOpened (may be empty) runs later, from the window's loop, when no program is registered for
// the file's type (as xdg-mime, the opener's own helper, finds it), when the opener cannot be
// started, or when it ends in failure at once. Without xdg-open, what QDesktopServices says.
void OpenWithDesktop(const QString& file, std::function<void()> notOpened);

}  // namespace qtui
