// platform/qt/desktop_opener.h — a file opened with the desktop's program for its type, through
// the desktop's own tools (xdg-mime, xdg-open), telling when nothing will open it: the desktop's
// opener hands a file on and reports nothing, even when no program takes it.
#pragma once

class QString;

namespace qtui {

// Opens the file with the program the desktop has for its type. False when no program is
// registered for the file's type (as xdg-mime, the opener's own helper, finds it), when the opener
// cannot be started, or when it ends in failure at once. Without xdg-open, what QDesktopServices
// says.
bool OpenWithDesktop(const QString& file);

}  // namespace qtui
