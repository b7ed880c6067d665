// The grid's one-pixel lines are filled as one-pixel rectangles, which is quicker than a pen's line:
// each fills the pixels the line drawn with the pen fills, at every cell size and place, on the
// kinds of picture a window paints into, clipped to the cell as the cell is.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <string>

#include "image_difference.h"
#include "qt_test_app.h"

namespace {

TEST(GridLines, AOnePixelRectangleFillsWhatAOnePixelPenDraws) {
    qftest::QtTestApp();
    const QColor colour(192, 192, 192);
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 4; ++y) {
                for (int width : {1, 2, 3, 17, 60}) {
                    for (int height : {1, 2, 3, 15, 22}) {
                        const QRect cell(x, y, width, height);
                        SCOPED_TRACE(std::to_string(format) + ": " + std::to_string(x) + "," + std::to_string(y) + " " +
                                     std::to_string(width) + "x" + std::to_string(height));
                        QImage byPen(80, 40, format);
                        QImage byFill(80, 40, format);
                        byPen.fill(Qt::white);
                        byFill.fill(Qt::white);
                        {
                            QPainter painter(&byPen);
                            painter.setClipRect(cell);
                            QPen pen(colour);
                            pen.setWidth(1);
                            painter.setPen(pen);
                            painter.drawLine(cell.bottomLeft(), cell.bottomRight());
                            painter.drawLine(cell.topRight(), cell.bottomRight());
                        }
                        {
                            QPainter painter(&byFill);
                            painter.setClipRect(cell);
                            painter.fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), colour);
                            painter.fillRect(QRect(cell.right(), cell.top(), 1, cell.height()), colour);
                        }
                        EXPECT_TRUE(byPen == byFill) << qftest::ImageDifference(byPen, byFill);
                    }
                }
            }
        }
    }
}

}  // namespace
