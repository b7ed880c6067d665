// platform/qt/qt_convert.h — the small translations between the ui models and Qt: texts, twips and
// pixels, colours, fonts, alignments, key codes, mouse buttons and pictures.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

#include "ui/cell_text_fit.h"
#include "ui/types.h"

class QKeyEvent;

namespace qtui {

inline QString Q(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
inline std::string S(const QString& text) { return text.toStdString(); }

// Character positions: the models count code points, Qt's texts count UTF-16 units.
int Utf16Position(const QString& text, int characters);
int CharacterPosition(const QString& text, int utf16);
// A caption shown without its access-key marks ("文件(&F)" as "文件(F)", "&&" as "&").
QString WithoutAccessMarks(std::string_view caption);

// Twips and pixels at the screen's logical dpi (15 twips a pixel at 96 dpi). The application
// object sets the dpi from the primary screen; until then 96 is assumed.
void SetScreenDpi(double horizontal, double vertical);
int PxX(ui::Twips twips);
int PxY(ui::Twips twips);
ui::Twips TwipsX(int pixels);
ui::Twips TwipsY(int pixels);
double TwipsXF(double pixels);
double TwipsYF(double pixels);
QRect PxRect(const ui::Rect& rect);
ui::Rect TwipsRect(const QRect& rect);

// 0x00BBGGRR, or a system colour mapped to the application palette.
QColor ToQColor(ui::Colour colour);
ui::Colour FromQColor(const QColor& colour);

// The model's font with its family mapped to an installed face (see font_mapping.h).
QFont ToQFont(const ui::Font& font);
ui::Font FromQFont(const QFont& font);

// The font at the size ui::ShrunkTextSize gives a text that fits(font) measures: the font itself
// while the text fits it, else smaller in the rule's steps down to `least` points.
template <class Fits>
QFont FontAtShrunkSize(const QFont& font, Fits fits, double least = ui::kSmallestCellTextSize) {
    const double own = font.pointSizeF() > 0 ? font.pointSizeF() : 9;
    const auto at = [&](double size) {
        QFont sized = font;
        if (size != own) sized.setPointSizeF(size);
        return sized;
    };
    return at(ui::ShrunkTextSize(own, [&](double size) { return fits(at(size)); }, least));
}

// The grid's alignments, the general one resolved by its text first (ui::ShownAlignment), and the
// caption alignment.
Qt::Alignment ToQtAlignment(ui::Alignment alignment);
Qt::Alignment ToQtAlignment(ui::TextAlign alignment);

// Key codes: the legacy virtual key number of a Qt key (0 when it has none), and back.
int VbKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int QtKeyOf(int vbKeyCode);
int VbShift(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers QtModifiers(int vbShift);
// The KeyPress character of a key event (a code point; 13 Enter, 27 Esc, 8 Backspace), 0 none.
int VbCharacter(const QKeyEvent& event);
int VbButton(Qt::MouseButton button);
int VbButtons(Qt::MouseButtons buttons);
// A menu shortcut as Qt shows it ("Ctrl+N", "F5").
QString ShortcutText(const ui::Shortcut& shortcut);

// A picture by file path (remembered once loaded) or a built-in name (":note", ":folder",
// ":print" ..., see built_in_icons.h; an unknown one shows a plain page). A null pixmap when a file
// cannot be read.
QPixmap LoadPicture(const ui::Picture& picture);
// The same as an icon; a built-in one carries its drawings for 16, 24 and 32 pixels.
QIcon LoadIcon(const ui::Picture& picture);

}  // namespace qtui
