/*
 * Turns the program's own values (lengths in twips, colours, fonts, alignments, key numbers, mouse
 * buttons, picture names) into Qt's, and most of them back. Lengths go through one pair of
 * densities per process, so SetScreenDpi has to run before sizes are worked out; what was
 * converted earlier keeps the old density. Key numbers go through one table read in both
 * directions, which ShortcutText relies on to name a key. Pictures pass through Qt's
 * application-wide pixmap cache, which ties their loading to the GUI thread.
 */
#include "platform/qt/qt_convert.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPalette>
#include <QPixmapCache>

#include <cmath>

#include "platform/qt/built_in_icons.h"
#include "platform/qt/font_mapping.h"

namespace qtui {

namespace {

// Divisors in the conversions to twips: SetScreenDpi keeps them above 1, so no division by zero
// can arise.
double dpiX = 96.0;
double dpiY = 96.0;

// An inch is 1440 twips, so at 96 dpi a pixel is 15. Halves round away from zero: 7 twips give 0
// pixels, 8 give 1. Lengths that are not whole pixels don't survive the way back: 20 twips become
// 1 pixel, then 15 twips.
int ToPixels(ui::Twips twips, double dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }
ui::Twips ToTwips(int pixels, double dpi) { return static_cast<ui::Twips>(std::lround(pixels * 1440.0 / dpi)); }

// Sets group on every path, so the caller may pass it uninitialised; index 17 alone takes the
// Disabled group. Several indices share a role, so the way back from a role to an index is not
// defined. An index outside the list gets the button colour.
QPalette::ColorRole SystemRole(int index, QPalette::ColorGroup& group) {
    group = QPalette::Active;
    switch (index) {
        case 0: return QPalette::Mid;              // scroll bars
        case 1: return QPalette::Dark;             // desktop
        case 2: return QPalette::Highlight;        // active title bar
        case 3: return QPalette::Mid;              // inactive title bar
        case 4: return QPalette::Window;           // menu bar
        case 5: return QPalette::Base;             // window background
        case 6: return QPalette::WindowText;       // window frame
        case 7: return QPalette::WindowText;       // menu text
        case 8: return QPalette::Text;             // window text
        case 9: return QPalette::HighlightedText;  // title bar text
        case 10:
        case 11: return QPalette::Button;          // borders
        case 12: return QPalette::Dark;            // application workspace
        case 13: return QPalette::Highlight;
        case 14: return QPalette::HighlightedText;
        case 15: return QPalette::Button;          // button face
        case 16: return QPalette::Mid;             // button shadow
        case 17: group = QPalette::Disabled; return QPalette::Text;  // grey text
        case 18: return QPalette::ButtonText;
        case 19: return QPalette::Text;            // inactive title text
        case 20: return QPalette::Light;           // 3-D highlight
        case 21: return QPalette::Shadow;          // 3-D dark shadow
        case 22: return QPalette::Midlight;        // 3-D light
        case 23: return QPalette::ToolTipText;
        case 24: return QPalette::ToolTipBase;
        default: return QPalette::Button;
    }
}

}  // namespace

// Counts a surrogate pair as one character: in "a😀b" 2 characters end at unit 3. A count past the
// end stops at the text's length, a negative one gives 0.
int Utf16Position(const QString& text, int characters) {
    int units = 0;
    for (int counted = 0; counted < characters && units < text.size(); ++counted) {
        // A high surrogate takes the unit after it along; at the very end of the text it counts
        // alone, so units can't pass text.size().
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    }
    return units;
}

// Goes the other way from Utf16Position with the same step, so the two must change together. A
// position inside a pair counts the whole pair: in "a😀b" units 2 and 3 both give 2.
int CharacterPosition(const QString& text, int utf16) {
    int characters = 0;
    for (int units = 0; units < utf16 && units < text.size(); ++characters) {
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    }
    return characters;
}

// Drops each single & and keeps one of a doubled pair: "&File" shows as "File", "A && B" as "A &
// B". A lone & at the end is dropped too.
QString WithoutAccessMarks(std::string_view caption) {
    const QString text = Q(caption);
    QString shown;
    shown.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
                shown += QLatin1Char('&');
                // Steps over the second & so that it can't start a mark of its own: "&&&x" gives
                // "&x".
                ++i;
            }
            continue;
        }
        shown += text.at(i);
    }
    return shown;
}

// Each axis is taken on its own; a value of 1 or less leaves that axis as it was.
void SetScreenDpi(double horizontal, double vertical) {
    if (horizontal > 1) dpiX = horizontal;
    if (vertical > 1) dpiY = vertical;
}

int PxX(ui::Twips twips) { return ToPixels(twips, dpiX); }
int PxY(ui::Twips twips) { return ToPixels(twips, dpiY); }
ui::Twips TwipsX(int pixels) { return ToTwips(pixels, dpiX); }
ui::Twips TwipsY(int pixels) { return ToTwips(pixels, dpiY); }
// Unrounded, for callers that need parts of a twip: half a pixel at 96 dpi is 7.5.
double TwipsXF(double pixels) { return pixels * 1440.0 / dpiX; }
double TwipsYF(double pixels) { return pixels * 1440.0 / dpiY; }

QRect PxRect(const ui::Rect& rect) {
    // Edges are rounded, not sizes, so that controls that touch in twips touch on the screen.
    const int left = PxX(rect.left);
    const int top = PxY(rect.top);
    // The size is the distance between two rounded edges, so it can differ from the rounded size.
    // At 96 dpi, left 7 and width 16 give edges 0 and 2, hence 2 pixels, where 16 twips alone
    // would round to 1.
    return QRect(left, top, PxX(rect.left + rect.width) - left, PxY(rect.top + rect.height) - top);
}

// Position and size are converted separately here, unlike in PxRect. At 96 dpi that is exact;
// where a pixel is not a whole number of twips, left plus width may be a twip off the converted
// right edge.
ui::Rect TwipsRect(const QRect& rect) {
    return {TwipsX(rect.x()), TwipsY(rect.y()), TwipsX(rect.width()), TwipsY(rect.height())};
}

// A system colour is looked up in the application's palette at each call, so a colour kept from an
// earlier call doesn't follow a change of theme.
QColor ToQColor(ui::Colour colour) {
    if (ui::IsSystemColour(colour)) {
        QPalette::ColorGroup group;
        const QPalette::ColorRole role = SystemRole(ui::SystemColourIndex(colour), group);
        return QApplication::palette().color(group, role);
    }
    return QColor(ui::Red(colour), ui::Green(colour), ui::Blue(colour));
}

// Alpha is dropped, and a system colour that went through ToQColor comes back as plain red, green
// and blue.
ui::Colour FromQColor(const QColor& colour) { return ui::Rgb(colour.red(), colour.green(), colour.blue()); }

QFont ToQFont(const ui::Font& font) {
    QFont qfont(InstalledFontFamily(font.name));
    // Qt takes only sizes above zero here, so an unset size becomes 9 points.
    qfont.setPointSizeF(font.size > 0 ? font.size : 9.0);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikethrough);
    return qfont;
}

ui::Font FromQFont(const QFont& font) {
    ui::Font result;
    result.name = S(font.family());
    // A font sized in pixels reports -1 points and is read as 9 points.
    result.size = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
    result.bold = font.bold();
    result.italic = font.italic();
    result.underline = font.underline();
    result.strikethrough = font.strikeOut();
    return result;
}

// Values outside the named cases fall to the left across but to the middle down, so the two
// defaults differ.
Qt::Alignment ToQtAlignment(ui::Alignment alignment) {
    const int across = ui::AcrossPart(alignment);
    const int down = ui::DownPart(alignment);
    const Qt::Alignment horizontal = across == 1 ? Qt::AlignHCenter : across == 2 ? Qt::AlignRight : Qt::AlignLeft;
    const Qt::Alignment vertical = down == 0 ? Qt::AlignTop : down == 2 ? Qt::AlignBottom : Qt::AlignVCenter;
    return horizontal | vertical;
}

// Gives the horizontal part alone; a caller that wants a vertical one adds it.
Qt::Alignment ToQtAlignment(ui::TextAlign alignment) {
    switch (alignment) {
        case ui::TextAlign::Left: return Qt::AlignLeft;
        case ui::TextAlign::Right: return Qt::AlignRight;
        case ui::TextAlign::Center: return Qt::AlignHCenter;
    }
    // Reached when the value is none of the enumerators, as a cast number can be.
    return Qt::AlignLeft;
}

namespace {

// One row of kKeys, which is searched from the front in both directions. Several Qt keys may share
// a number, and the first row then decides the way back: Key_Return stands before Key_Enter,
// Key_Tab before Key_Backtab. Keep that order when adding rows.
struct KeyPair {
    int qt;
    int vb;
};

// Keys whose legacy number is not their character. Shifted punctuation maps to the key that
// carries it on the common keyboard.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, ui::key::Back}, {Qt::Key_Tab, ui::key::Tab}, {Qt::Key_Backtab, ui::key::Tab},
    {Qt::Key_Clear, ui::key::Clear}, {Qt::Key_Return, ui::key::Return}, {Qt::Key_Enter, ui::key::Return},
    {Qt::Key_Shift, ui::key::Shift}, {Qt::Key_Control, ui::key::Control}, {Qt::Key_Alt, ui::key::Menu},
    {Qt::Key_Pause, ui::key::Pause}, {Qt::Key_CapsLock, ui::key::Capital}, {Qt::Key_Escape, ui::key::Escape},
    {Qt::Key_Space, ui::key::Space}, {Qt::Key_PageUp, ui::key::PageUp}, {Qt::Key_PageDown, ui::key::PageDown},
    {Qt::Key_End, ui::key::End}, {Qt::Key_Home, ui::key::Home}, {Qt::Key_Left, ui::key::Left},
    {Qt::Key_Up, ui::key::Up}, {Qt::Key_Right, ui::key::Right}, {Qt::Key_Down, ui::key::Down},
    {Qt::Key_Select, ui::key::Select}, {Qt::Key_Print, ui::key::Print}, {Qt::Key_Execute, ui::key::Execute},
    {Qt::Key_Insert, ui::key::Insert}, {Qt::Key_Delete, ui::key::Delete}, {Qt::Key_Help, ui::key::Help},
    {Qt::Key_NumLock, ui::key::NumLock}, {Qt::Key_ScrollLock, ui::key::ScrollLock},
    {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186}, {Qt::Key_Equal, 187}, {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188}, {Qt::Key_Less, 188}, {Qt::Key_Minus, 189}, {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190}, {Qt::Key_Greater, 190}, {Qt::Key_Slash, 191}, {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220}, {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
    {Qt::Key_Exclam, '1'}, {Qt::Key_At, '2'}, {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'}, {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'}, {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'}, {Qt::Key_ParenRight, '0'},
};

}  // namespace

int VbKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    // Qt gives keypad and main keys the same code and tells them apart by this modifier, so the
    // keypad comes first: Key_5 is Numpad0 + 5 with it and '5' without.
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return ui::key::Numpad0 + (qtKey - Qt::Key_0);
        switch (qtKey) {
            case Qt::Key_Asterisk: return ui::key::Multiply;
            case Qt::Key_Plus: return ui::key::Add;
            case Qt::Key_Minus: return ui::key::Subtract;
            case Qt::Key_Period:
            case Qt::Key_Comma: return ui::key::Decimal;
            case Qt::Key_Slash: return ui::key::Divide;
            // Other keypad keys, such as Enter or the arrows, are numbered like their twins below.
            default: break;
        }
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return ui::key::F1 + (qtKey - Qt::Key_F1);
    for (const KeyPair& pair : kKeys) {
        if (pair.qt == qtKey) return pair.vb;
    }
    return 0;
}

// Returns 0 for a number with no Qt key. The keypad is lost on the way: Numpad0 + 5 and '5' both
// give Key_5.
int QtKeyOf(int vbKeyCode) {
    if (vbKeyCode >= 'A' && vbKeyCode <= 'Z') return Qt::Key_A + (vbKeyCode - 'A');
    // Digits are answered before the table is read, so its rows for shifted digits don't apply
    // here: '1' gives Key_1, not Key_Exclam.
    if (vbKeyCode >= '0' && vbKeyCode <= '9') return Qt::Key_0 + (vbKeyCode - '0');
    if (vbKeyCode >= ui::key::Numpad0 && vbKeyCode <= ui::key::Numpad9) return Qt::Key_0 + (vbKeyCode - ui::key::Numpad0);
    if (vbKeyCode >= ui::key::F1 && vbKeyCode < ui::key::F1 + 24) return Qt::Key_F1 + (vbKeyCode - ui::key::F1);
    switch (vbKeyCode) {
        case ui::key::Multiply: return Qt::Key_Asterisk;
        case ui::key::Add: return Qt::Key_Plus;
        case ui::key::Subtract: return Qt::Key_Minus;
        case ui::key::Decimal: return Qt::Key_Period;
        case ui::key::Divide: return Qt::Key_Slash;
        default: break;
    }
    for (const KeyPair& pair : kKeys) {
        // The first entry of a legacy number is its unshifted key.
        if (pair.vb == vbKeyCode) return pair.qt;
    }
    return 0;
}

// Other modifiers, such as Meta and the keypad's, are left out.
int VbShift(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= ui::ShiftMask;
    if (modifiers & Qt::ControlModifier) shift |= ui::CtrlMask;
    if (modifiers & Qt::AltModifier) shift |= ui::AltMask;
    return shift;
}

Qt::KeyboardModifiers QtModifiers(int vbShift) {
    Qt::KeyboardModifiers modifiers;
    if (vbShift & ui::ShiftMask) modifiers |= Qt::ShiftModifier;
    if (vbShift & ui::CtrlMask) modifiers |= Qt::ControlModifier;
    if (vbShift & ui::AltMask) modifiers |= Qt::AltModifier;
    return modifiers;
}

// The keys in the switch have fixed numbers whatever text the event carries; others go by their
// text, and 0 means no character.
int VbCharacter(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: return 9;
        default: break;
    }
    const QString text = event.text();
    if (text.isEmpty()) return 0;
    // Joins a surrogate pair into one code point, so the result can exceed 65535. Of a longer text
    // the first character alone is returned.
    const char32_t code = text.toUcs4().value(0);
    if (code == 127) return 0;  // Delete has no character
    return static_cast<int>(code);
}

// For the one button of an event; VbButtons combines those held down. Further buttons give 0.
int VbButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return ui::LeftButton;
        case Qt::RightButton: return ui::RightButton;
        case Qt::MiddleButton: return ui::MiddleButton;
        default: return 0;
    }
}

int VbButtons(Qt::MouseButtons buttons) {
    int result = 0;
    if (buttons & Qt::LeftButton) result |= ui::LeftButton;
    if (buttons & Qt::RightButton) result |= ui::RightButton;
    if (buttons & Qt::MiddleButton) result |= ui::MiddleButton;
    return result;
}

// Key number 83 with CtrlMask reads "Ctrl+S" on most platforms; the text is empty when the number
// has no Qt key.
QString ShortcutText(const ui::Shortcut& shortcut) {
    const int key = QtKeyOf(shortcut.keyCode);
    if (key == 0) return {};
    return QKeySequence(QKeyCombination(QtModifiers(shortcut.shift), static_cast<Qt::Key>(key)))
        .toString(QKeySequence::NativeText);
}

QPixmap LoadPicture(const ui::Picture& picture) {
    if (picture.empty()) return {};
    // The prefix keeps these entries apart from others in the shared cache.
    const QString key = QStringLiteral("qf:") + Q(picture);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    if (picture.front() == ':') {
        pixmap = BuiltInIcon(picture);
    } else {
        pixmap.load(Q(picture));
    }
    // A failed load is not kept, so a file that appears later is found at the next call. One that
    // loaded is served from the cache while its entry lasts, even if the file changes.
    if (!pixmap.isNull()) QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon LoadIcon(const ui::Picture& picture) {
    if (picture.empty()) return {};
    if (picture.front() != ':') {
        const QPixmap pixmap = LoadPicture(picture);
        // A file that can't be loaded gives a null icon rather than one holding an empty pixmap.
        return pixmap.isNull() ? QIcon() : QIcon(pixmap);
    }
    // Drawn for each toolbar size, not scaled from the smallest.
    QIcon icon;
    for (int size : {16, 24, 32}) {
        // The size is part of the key, so the three drawings don't replace one another or the
        // entry LoadPicture keeps under the bare name.
        const QString key = QStringLiteral("qf:%1@%2").arg(Q(picture)).arg(size);
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap)) {
            pixmap = BuiltInIcon(picture, size);
            QPixmapCache::insert(key, pixmap);
        }
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace qtui
