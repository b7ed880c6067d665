/*
 * Looks an icon name up in a constant table and builds its picture from a colour and a mark
 * function. The mark function returns shapes for the square from 4 to 44. ProgramPicture lays them
 * over the full coloured square, while DocumentPicture shrinks square and mark onto a page. The
 * two name functions produce the keys that DesktopIcon compares. Each call builds a new picture,
 * so the caller owns the result and no state is shared.
 */
#include "ui/desktop_icons.h"

#include <array>
#include <utility>

namespace ui {
namespace {

using Kind = IconShape::Kind;

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kPageEdge = 0x707070;

// The programs' colours are the sheet's level colours (项 blue, 目 green, 节 brown, 细目 teal);
// the converter, which only writes projects for the main program, takes a slate of its blue.
constexpr std::uint32_t kRoadBlue = 0x0000C0;
constexpr std::uint32_t kFeeGreen = 0x008000;
constexpr std::uint32_t kEditBrown = 0x804000;
constexpr std::uint32_t kServiceTeal = 0x008080;
constexpr std::uint32_t kConvertSlate = 0x304878;

// These helpers fill IconShape by position, so they depend on the order of its fields; swapping
// fill and stroke there would still compile and exchange the colours.
IconShape Rect(double x, double y, double w, double h, std::uint32_t fill, double radius = 0) {
    return {Kind::Rect, {{x, y}, {w, h}}, radius, fill, kNoPaint, 0};
}
IconShape Polygon(std::vector<IconPoint> points, std::uint32_t fill, std::uint32_t stroke = kNoPaint, double width = 0) {
    return {Kind::Polygon, std::move(points), 0, fill, stroke, width};
}
IconShape Line(std::vector<IconPoint> points, std::uint32_t stroke, double width) {
    return {Kind::Polyline, std::move(points), 0, kNoPaint, stroke, width};
}

// The white marks, drawn inside the square from 4 to 44 in both directions over the colour.
std::vector<IconShape> RoadMark(std::uint32_t colour) {
    // The dashes take the square's own colour, so they look like gaps in the white. Each is
    // centred on x = 24 (23 + 2/2, 23.25 + 1.5/2, 23.5 + 1/2) and they narrow upwards with the
    // road.
    return {Polygon({{13, 40}, {35, 40}, {27, 9}, {21, 9}}, kWhite), Rect(23, 32, 2, 6, colour),
            Rect(23.25, 23.5, 1.5, 5, colour), Rect(23.5, 16, 1, 4, colour)};
}
// The colour goes unused but must stay in the signature, since the table calls every mark through
// the same function pointer type.
std::vector<IconShape> ListMark(std::uint32_t) {
    std::vector<IconShape> shapes;
    for (double y : {11.0, 20.0, 29.0}) {
        shapes.push_back(Rect(10, y, 6, 6, kWhite, 1));
        // The offset of 1.5 centres the 3-high bar on the 6-high box beside it.
        shapes.push_back(Rect(19, y + 1.5, 19, 3, kWhite, 1));
    }
    return shapes;
}
std::vector<IconShape> BarsMark(std::uint32_t) {
    // Top plus height is 37 for each bar, so they end level, just above the base line.
    return {Rect(11, 25, 7, 12, kWhite), Rect(20.5, 18, 7, 19, kWhite), Rect(30, 11, 7, 26, kWhite),
            Line({{9, 39}, {39, 39}}, kWhite, 2)};
}
std::vector<IconShape> TableMark(std::uint32_t colour) {
    // The two polygons come last to cover the table lines; their coloured outline separates them
    // from the white sheet beneath.
    return {Rect(9, 10, 24, 26, kWhite),
            Line({{9, 17}, {33, 17}}, colour, 1.5),
            Line({{9, 23.5}, {33, 23.5}}, colour, 1.5),
            Line({{9, 30}, {33, 30}}, colour, 1.5),
            Line({{17, 10}, {17, 36}}, colour, 1.5),
            Polygon({{24, 34}, {37, 21}, {41, 25}, {28, 38}}, kWhite, colour, 1.5),
            Polygon({{24, 34}, {28, 38}, {22, 40}}, kWhite, colour, 1.5)};
}
std::vector<IconShape> CalculatorMark(std::uint32_t colour) {
    std::vector<IconShape> shapes{Rect(12, 8, 24, 32, kWhite, 3), Rect(15, 11, 18, 7, colour, 1)};
    for (double y : {21.0, 27.5, 34.0})
        for (double x : {15.0, 21.5, 28.0}) shapes.push_back(Rect(x, y, 5, 4, colour, 1));
    return shapes;
}
std::vector<IconShape> ArrowsMark(std::uint32_t) {
    // Each shaft runs 2 units into its head so no gap shows. The second arrow is the first turned
    // half round about (24, 24).
    return {Line({{9, 17}, {33, 17}}, kWhite, 4), Polygon({{31, 9}, {40, 17}, {31, 25}}, kWhite),
            Line({{39, 31}, {15, 31}}, kWhite, 4), Polygon({{17, 23}, {8, 31}, {17, 39}}, kWhite)};
}

using Mark = std::vector<IconShape> (*)(std::uint32_t);

IconPicture ProgramPicture(std::uint32_t colour, Mark mark) {
    IconPicture picture{{Rect(4, 4, 40, 40, colour, 8)}};
    for (IconShape& shape : mark(colour)) picture.shapes.push_back(std::move(shape));
    return picture;
}

// A white page with its corner folded, and on it a badge: the program's square and mark, shrunk.
IconPicture DocumentPicture(std::uint32_t colour, Mark mark) {
    constexpr double kScale = 0.55;
    constexpr double kLeft = 14;
    constexpr double kTop = 19;
    // Maps the square's 4..44 onto the badge: x becomes 14..36 and y 19..41, which stays inside
    // the page.
    auto place = [&](IconPoint p) { return IconPoint{kLeft + (p.x - 4) * kScale, kTop + (p.y - 4) * kScale}; };
    IconPicture picture{{Polygon({{9, 3}, {30, 3}, {40, 13}, {40, 45}, {9, 45}}, kWhite, kPageEdge, 1.5),
                         Line({{30, 3}, {30, 13}, {40, 13}}, kPageEdge, 1.5),
                         Rect(kLeft, kTop, 40 * kScale, 40 * kScale, colour, 8 * kScale)}};
    for (IconShape shape : mark(colour)) {
        if (shape.kind == Kind::Rect) {
            shape.points[0] = place(shape.points[0]);
            // A rectangle's second point is a size, so it is scaled but not shifted: a 7 by 12 bar
            // becomes 3.85 by 6.6.
            shape.points[1] = {shape.points[1].x * kScale, shape.points[1].y * kScale};
        } else {
            for (IconPoint& p : shape.points) p = place(p);
        }
        shape.cornerRadius *= kScale;
        shape.strokeWidth *= kScale;
        picture.shapes.push_back(std::move(shape));
    }
    return picture;
}

struct NamedPicture {
    std::string_view name;
    bool document;
    std::uint32_t colour;
    Mark mark;
};

// Names must match the results of ProgramIconName and MimeTypeIconName exactly, as the lookup
// compares whole strings, case included.
constexpr std::array kPictures{
    NamedPicture{"qingfeng-qfroad", false, kRoadBlue, RoadMark},
    NamedPicture{"qingfeng-qffee", false, kFeeGreen, BarsMark},
    NamedPicture{"qingfeng-qfedit", false, kEditBrown, TableMark},
    NamedPicture{"qingfeng-qfservice", false, kServiceTeal, CalculatorMark},
    NamedPicture{"qingfeng-qfconvert", false, kConvertSlate, ArrowsMark},
    NamedPicture{"application-x-qfcost-ggy", true, kRoadBlue, RoadMark},
    NamedPicture{"application-x-qfcost-gqf", true, kRoadBlue, ListMark},
    NamedPicture{"application-x-qfcost-qfe", true, kFeeGreen, BarsMark},
    NamedPicture{"application-x-qfcost-dsf", true, kServiceTeal, CalculatorMark},
};

}  // namespace

std::string ProgramIconName(std::string_view program) { return "qingfeng-" + std::string(program); }

std::string MimeTypeIconName(std::string_view mimeType) {
    std::string name(mimeType);
    for (char& c : name)
        if (c == '/') c = '-';
    return name;
}

std::optional<IconPicture> DesktopIcon(std::string_view iconName) {
    for (const NamedPicture& named : kPictures)
        if (named.name == iconName)
            return named.document ? DocumentPicture(named.colour, named.mark) : ProgramPicture(named.colour, named.mark);
    return std::nullopt;
}

}  // namespace ui
