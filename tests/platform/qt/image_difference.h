// What sets two pictures apart, for the message of a failed comparison of pictures: their sizes or
// kinds when those differ, else how many pixels differ and the first of them in both colours.
#pragma once

#include <QColor>
#include <QImage>

#include <string>

namespace qftest {

inline std::string ImageDifference(const QImage& a, const QImage& b) {
    const auto size = [](const QImage& image) {
        return std::to_string(image.width()) + "x" + std::to_string(image.height()) + " format " +
               std::to_string(static_cast<int>(image.format()));
    };
    if (a.size() != b.size() || a.format() != b.format()) return "pictures of " + size(a) + " and " + size(b);
    int differing = 0;
    std::string first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && differing++ == 0)
                first = " (" + std::to_string(x) + "," + std::to_string(y) + "): " +
                        QColor::fromRgba(a.pixel(x, y)).name(QColor::HexArgb).toStdString() + " against " +
                        QColor::fromRgba(b.pixel(x, y)).name(QColor::HexArgb).toStdString();
    if (differing == 0) return "no pixel differs";
    return std::to_string(differing) + (differing == 1 ? " pixel differs" : " pixels differ, the first") + first;
}

}  // namespace qftest
