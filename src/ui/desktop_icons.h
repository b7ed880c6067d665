// ui/desktop_icons.h — the pictures of the five programs and of their document types, as a few plain
// shapes on a 48-unit square: the desktop binding paints them as the windows' icon, the desktop
// files writer turns them into the SVG icons of the user's icon theme. No Qt.
//
//   program icon                 document icon
//   +----------------+           +---------.
//   |  (rounded      |           |  page    \ fold
//   |   square in    |           |  +------+ |
//   |   the program's|           |  |badge | |   badge: the program's colour and a pictogram
//   |   colour, a    |           |  +------+ |
//   |   white mark)  |           |           |
//   +----------------+           +-----------+
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Colours as 0xRRGGBB; kNoPaint leaves the fill or the outline out.
inline constexpr std::uint32_t kNoPaint = 0xFFFFFFFFu;
inline constexpr double kIconSize = 48.0;

struct IconPoint {
    double x = 0;
    double y = 0;
};

struct IconShape {
    enum class Kind { Rect, Polygon, Polyline };
    Kind kind = Kind::Rect;
    // Rect: the top-left corner and the size (x = width, y = height); Polygon and Polyline: their
    // corners in order.
    std::vector<IconPoint> points;
    double cornerRadius = 0;  // Rect only
    std::uint32_t fill = kNoPaint;
    std::uint32_t stroke = kNoPaint;
    double strokeWidth = 0;
};

struct IconPicture {
    std::vector<IconShape> shapes;  // painted in order, the first one lowest
};

// The icon name of a program ("qfroad" gives "qingfeng-qfroad"), under which its desktop entry and
// its picture are known.
std::string ProgramIconName(std::string_view program);
// The icon name of a document type ("application/x-qfcost-ggy" gives "application-x-qfcost-ggy").
std::string MimeTypeIconName(std::string_view mimeType);

// The picture of a program's or a document type's icon name; nothing for a name of neither.
std::optional<IconPicture> DesktopIcon(std::string_view iconName);

}  // namespace ui
