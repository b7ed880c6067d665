// platform/qt/desktop_icon.h — a picture of ui/desktop_icons.h painted as a Qt icon, at the sizes
// a desktop shows a window's icon (title bar, task bar, switcher).
#pragma once

#include <QIcon>

namespace ui {
struct IconPicture;
}

namespace qtui {

QIcon PaintDesktopIcon(const ui::IconPicture& picture);

}  // namespace qtui
