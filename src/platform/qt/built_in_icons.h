// platform/qt/built_in_icons.h — the program's own pictures, named by what they show (":print",
// ":insert-row" ...): drawn with QPainter on a 16-unit grid at any size, in one small palette, so
// that the toolbars look the same on every desktop. The message-box and drive pictures are the
// style's own.
#pragma once

#include <QPixmap>

#include <string_view>

namespace qtui {

// The picture of a built-in name, drawn for an icon size of size pixels (16, 24, 32 ...; a few
// pictures are not square: the grip is narrow and tall, the note mark small). A name the program
// does not know gets a plain page, so that a new key never leaves a blank button.
QPixmap BuiltInIcon(std::string_view name, int size = 16);

}  // namespace qtui
