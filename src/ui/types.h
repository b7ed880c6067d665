// ui/types.h — the small value types every control model shares: twips, colours, fonts,
// alignments, mouse buttons, shift state and key codes, with the numbers the legacy code uses.
#pragma once

#include <cstdint>
#include <string>

namespace ui {

// ---- Geometry ----------------------------------------------------------------------------------
// Every position and size of a form, control, grid row or column is in twips.
using Twips = int;
inline constexpr int kTwipsPerPixel = 15;  // at 96 dpi
constexpr int PixelsFromTwips(Twips t) { return t >= 0 ? (t + kTwipsPerPixel / 2) / kTwipsPerPixel
                                                       : -((-t + kTwipsPerPixel / 2) / kTwipsPerPixel); }
constexpr Twips TwipsFromPixels(int pixels) { return pixels * kTwipsPerPixel; }

struct Rect {
    Twips left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// ---- Colours -----------------------------------------------------------------------------------
// 0x00BBGGRR as the legacy code writes them (&H808080, RGB(255,128,0)). A value with the high bit
// set names a system colour by its index in the low byte (0x8000000F is the button face); the
// binding maps those to the desktop's palette.
using Colour = std::uint32_t;

constexpr Colour Rgb(int r, int g, int b) {
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int Red(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int Green(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int Blue(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr bool IsSystemColour(Colour c) { return (c & 0x80000000u) != 0; }
constexpr int SystemColourIndex(Colour c) { return static_cast<int>(c & 0xFF); }

namespace colour {
inline constexpr Colour Black = 0x000000;
inline constexpr Colour White = 0xFFFFFF;
inline constexpr Colour Red = 0x0000FF;
inline constexpr Colour Green = 0x00FF00;
inline constexpr Colour Blue = 0xFF0000;
inline constexpr Colour Yellow = 0x00FFFF;
inline constexpr Colour Magenta = 0xFF00FF;
inline constexpr Colour Cyan = 0xFFFF00;
inline constexpr Colour Grey = 0x808080;
// System colours.
inline constexpr Colour ScrollBars = 0x80000000;
inline constexpr Colour Desktop = 0x80000001;
inline constexpr Colour ActiveTitleBar = 0x80000002;
inline constexpr Colour InactiveTitleBar = 0x80000003;
inline constexpr Colour MenuBar = 0x80000004;
inline constexpr Colour WindowBackground = 0x80000005;
inline constexpr Colour WindowFrame = 0x80000006;
inline constexpr Colour MenuText = 0x80000007;
inline constexpr Colour WindowText = 0x80000008;
inline constexpr Colour TitleBarText = 0x80000009;
inline constexpr Colour ApplicationWorkspace = 0x8000000C;
inline constexpr Colour Highlight = 0x8000000D;
inline constexpr Colour HighlightText = 0x8000000E;
inline constexpr Colour ButtonFace = 0x8000000F;
inline constexpr Colour ButtonShadow = 0x80000010;
inline constexpr Colour GrayText = 0x80000011;
inline constexpr Colour ButtonText = 0x80000012;
inline constexpr Colour InfoText = 0x80000017;
inline constexpr Colour InfoBackground = 0x80000018;
}  // namespace colour

// ---- Fonts -------------------------------------------------------------------------------------
struct Font {
    std::string name = "宋体";
    double size = 9;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// ---- Alignment ---------------------------------------------------------------------------------
// Cell and column alignment of the grid, with the grid control's numbers (1 left, 4 centre,
// 7 right, each vertically centred, as the display settings store them).
enum Alignment : int {
    AlignLeftTop = 0,
    AlignLeftCenter = 1,
    AlignLeftBottom = 2,
    AlignCenterTop = 3,
    AlignCenterCenter = 4,
    AlignCenterBottom = 5,
    AlignRightTop = 6,
    AlignRightCenter = 7,
    AlignRightBottom = 8,
    AlignGeneral = 9,  // text left, numbers right
};

// Whether a number read from outside (the settings, a file) is one of the alignments above; the
// grid's setters refuse any other.
constexpr bool IsAlignment(int value) { return value >= AlignLeftTop && value <= AlignGeneral; }

// An alignment's parts. Across: 0 left, 1 centre, 2 right, by threes of the number; down: 0 top,
// 1 centre, 2 bottom, within the three. The general alignment is resolved by its text first
// (ui::ShownAlignment: a number right, any other text left); unresolved it reads as a text's.
constexpr int AcrossPart(Alignment alignment) { return alignment == AlignGeneral ? 0 : static_cast<int>(alignment) / 3; }
constexpr int DownPart(Alignment alignment) { return alignment == AlignGeneral ? 1 : static_cast<int>(alignment) % 3; }

// Horizontal alignment of a label's caption or a text box's text.
enum class TextAlign : int { Left = 0, Right = 1, Center = 2 };

// Border of a label, text box, frame, picture; scroll bars of a text box or grid.
enum class BorderKind : int { None = 0, FixedSingle = 1 };
enum class ScrollBarsKind : int { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

// ---- Mouse, shift state, pointer -----------------------------------------------------------------
enum MouseButton : int { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftState : int { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

enum class MousePointer : int {
    Default = 0, Arrow = 1, Cross = 2, IBeam = 3, SizeNESW = 6, SizeNS = 7, SizeNWSE = 8,
    SizeWE = 9, UpArrow = 10, Hourglass = 11, NoDrop = 12, ArrowHourglass = 13,
    ArrowQuestion = 14, SizeAll = 15, Hand = 16, Custom = 99,
};

// ---- Keys --------------------------------------------------------------------------------------
// Key codes of the KeyDown/KeyUp events: the legacy virtual key numbers. KeyPress events carry the
// character instead (its Unicode code point; 13 for Enter, 27 for Esc, 8 for Backspace).
namespace key {
inline constexpr int LButton = 1, RButton = 2, Cancel = 3, MButton = 4;
inline constexpr int Back = 8, Tab = 9, Clear = 12, Return = 13;
inline constexpr int Shift = 16, Control = 17, Menu = 18, Pause = 19, Capital = 20;
inline constexpr int Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36;
inline constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
inline constexpr int Select = 41, Print = 42, Execute = 43, Snapshot = 44, Insert = 45, Delete = 46, Help = 47;
// '0'..'9' are 48..57 and 'A'..'Z' 65..90, as their characters.
inline constexpr int Key0 = 48, Key9 = 57, A = 65, Z = 90;
inline constexpr int Numpad0 = 96, Numpad9 = 105, Multiply = 106, Add = 107, Separator = 108,
                     Subtract = 109, Decimal = 110, Divide = 111;
inline constexpr int F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118,
                     F8 = 119, F9 = 120, F10 = 121, F11 = 122, F12 = 123;
inline constexpr int NumLock = 144, ScrollLock = 145;
constexpr int F(int n) { return F1 + n - 1; }  // F(1) .. F(12)
}  // namespace key

// A menu shortcut: a key code with the shift state that must be held (Ctrl+N is {'N', CtrlMask}).
struct Shortcut {
    int keyCode = 0;  // 0: none
    int shift = 0;
    friend bool operator==(const Shortcut&, const Shortcut&) = default;
};

// A picture is named by the path of its file (UTF-8), or by a built-in icon name that starts with
// ':' (":note", ":folder", ":open-folder", ":document" ...); empty means none.
using Picture = std::string;

}  // namespace ui
