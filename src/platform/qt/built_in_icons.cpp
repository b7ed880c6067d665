// Each picture is drawn on a 16 by 16 grid (lines on half units, so that a 16-pixel icon is sharp)
// and scaled for bigger toolbars. Shapes are kept few and distinct: an estimator tells the buttons
// apart at a glance by outline and colour, not by detail.
#include "platform/qt/built_in_icons.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qtui {

namespace {

// The palette: an outline ink, paper, and one colour per kind of meaning (blue the program's own
// things, green adding, red removing, yellow folders and money).
const QColor kInk(58, 66, 78);
const QColor kPaper(255, 255, 255);
// The softer grey for text lines and for shapes that should recede, such as the rows on either
// side of the one being inserted or deleted.
const QColor kLine(140, 150, 162);
const QColor kLightGrey(214, 219, 225);
const QColor kBlue(42, 104, 178);
const QColor kDarkBlue(28, 70, 124);
// The light shades serve mainly as fills inside an outline of the full colour, as in the inserted
// row: kLightGreen inside kGreen.
const QColor kLightBlue(186, 211, 241);
const QColor kGreen(40, 146, 64);
const QColor kLightGreen(204, 236, 208);
const QColor kRed(200, 48, 42);
const QColor kLightRed(246, 206, 202);
const QColor kYellow(242, 196, 82);
const QColor kPaleYellow(250, 222, 140);
const QColor kDarkYellow(176, 128, 34);
const QColor kOrange(240, 156, 64);
const QColor kDarkOrange(178, 98, 26);
const QColor kBrown(168, 116, 64);

// Sets the pen only. The brush of the last shape stays in force, so a closed figure or path drawn
// next is still filled unless the caller sets Qt::NoBrush first. The flat cap ends a line exactly
// at its end points, where Qt's default square cap would add half the pen's width at either end.
void Stroke(QPainter& p, const QColor& colour, double width = 1.0) {
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
}

// Draws nothing itself: it sets the pen and the brush that the next figures use, and both last
// until they are changed.
void Shape(QPainter& p, const QColor& fill, const QColor& outline, double width = 1.0) {
    Stroke(p, outline, width);
    p.setBrush(fill);
}

// Goes through QPointF because drawLine with four plain numbers takes integers and would cut off
// the half units.
void Line(QPainter& p, double x1, double y1, double x2, double y2) { p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }

// The outline closes itself from the last point back to the first, and the inside takes the
// current brush.
void Polygon(QPainter& p, std::initializer_list<QPointF> points) { p.drawPolygon(QPolygonF(QList<QPointF>(points))); }

// A sheet of paper with its top right corner folded, from (left, top) to (right, bottom).
void Page(QPainter& p, double left, double top, double right, double bottom, const QColor& outline = kInk) {
    // With right 13.5 and top 1.5, the cut runs from (10.5, 1.5) to (13.5, 4.5), and the flap's
    // inner corner lies at (10.5, 4.5).
    const double fold = 3;
    Shape(p, kPaper, outline);
    Polygon(p, {{left, top}, {right - fold, top}, {right, top + fold}, {right, bottom}, {left, bottom}});
    // Only the brush changes here, so the flap keeps the outline colour of the sheet.
    p.setBrush(kLightGrey);
    Polygon(p, {{right - fold, top}, {right - fold, top + fold}, {right, top + fold}});
}

// Lines of text on a page.
void TextLines(QPainter& p, double left, double right, std::initializer_list<double> ys) {
    // Leaves the pen at kLine, so a caller that goes on with another outline has to set its pen
    // again.
    Stroke(p, kLine);
    for (double y : ys) Line(p, left, y, right, y);
}

void Folder(QPainter& p, bool open) {
    // The open folder's back takes the stronger yellow, so that the pale front painted over it
    // below stands out.
    Shape(p, open ? kYellow : kPaleYellow, kDarkYellow);
    Polygon(p, {{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {14.5, 5}, {14.5, 13.5}, {1.5, 13.5}});
    if (open) {
        p.setBrush(kPaleYellow);
        Polygon(p, {{4, 7.5}, {15.5, 7.5}, {13, 13.5}, {1.5, 13.5}});
    } else {
        Stroke(p, kDarkYellow);
        Line(p, 1.5, 6.5, 14.5, 6.5);
    }
}

// A round badge at the bottom right: plus (adding) or cross (removing).
void PlusBadge(QPainter& p, double cx = 11.5, double cy = 11.5) {
    // The badge covers what lies under it, so its callers draw it last. At the default centre it
    // reaches 11.5 + 4 units plus half the outline, which is exactly the grid's edge at 16.
    Shape(p, kGreen, kGreen.darker(130));
    p.drawEllipse(QPointF(cx, cy), 4, 4);
    Stroke(p, kPaper, 1.6);
    Line(p, cx - 2.3, cy, cx + 2.3, cy);
    Line(p, cx, cy - 2.3, cx, cy + 2.3);
}

// A table row: a bar from left to right between top and bottom.
void Row(QPainter& p, double top, double bottom, const QColor& fill, const QColor& outline, double left = 1.5, double right = 14.5) {
    // Built from two corner points: right and bottom are coordinates, not a width and a height.
    Shape(p, fill, outline);
    p.drawRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
}

// Works backwards from the tip: back is the middle of the base, and side is the direction turned
// by a quarter. Tip (15, 5), direction (1, 0) and size 4 give a base from (11, 1.8) to (11, 8.2).
// The pen is left off afterwards, so a line drawn next needs a new Stroke.
void ArrowHead(QPainter& p, QPointF tip, double dx, double dy, const QColor& colour, double size = 3.5) {
    // dx, dy: the direction the arrow points (a unit step).
    const QPointF back(tip.x() - dx * size, tip.y() - dy * size);
    const QPointF side(-dy * size * 0.8, dx * size * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    Polygon(p, {tip, back + side, back - side});
}

// A straight arrow of the direction keys.
void StraightArrow(QPainter& p, double dx, double dy) {
    // The arrow is described once, pointing right around the origin, and then turned about the
    // grid's centre. As y grows downwards, direction (0, -1) gives -90 degrees, which is up on the
    // screen. The changed coordinates stay on the painter, so anything drawn after this would be
    // moved and turned too.
    p.translate(8, 8);
    p.rotate(std::atan2(dy, dx) * 180.0 / std::numbers::pi);
    Shape(p, kBlue, kDarkBlue);
    Polygon(p, {{-6, -2}, {1, -2}, {1, -5.5}, {6.5, 0}, {1, 5.5}, {1, 2}, {-6, 2}});
}

// ---- The pictures ----

void DrawPlainPage(QPainter& p) { Page(p, 3.5, 1.5, 12.5, 14.5, kLine); }

void DrawDocument(QPainter& p) {
    Page(p, 2.5, 1.5, 13.5, 14.5);
    TextLines(p, 4.5, 11.5, {6.5, 8.5, 10.5, 12.5});
}

void DrawNew(QPainter& p) {
    Page(p, 2.5, 2.5, 12.5, 15.5);
    // A spark at the corner: something that was not there before.
    Shape(p, kYellow, kDarkYellow);
    const QPointF c(12, 4);
    QPolygonF star;
    // Eight corners at steps of 45 degrees, starting straight up, alternate between the radii 4.2
    // and 1.5, which makes a star of four points. The first corner is (12, -0.2) and the third
    // (16.2, 4), so two tips run slightly past the grid and are clipped there.
    for (int i = 0; i < 8; ++i) {
        const double r = i % 2 == 0 ? 4.2 : 1.5;
        const double a = i * std::numbers::pi / 4 - std::numbers::pi / 2;
        star << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    p.drawPolygon(star);
}

void DrawOpen(QPainter& p) {
    Shape(p, kYellow, kDarkYellow);
    // The same outlines as the open folder, but drawn here in two steps because the sheet has to
    // go between the back and the front.
    Polygon(p, {{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {14.5, 5}, {14.5, 13.5}, {1.5, 13.5}});
    // A file coming out of the folder.
    Shape(p, kPaper, kInk);
    p.drawRect(QRectF(4.5, 1.5, 7, 8));
    TextLines(p, 6, 10, {4, 6});
    // The front comes last: it starts at 7.5 and hides the foot of the sheet, which reaches down
    // to 9.5.
    Shape(p, kPaleYellow, kDarkYellow);
    Polygon(p, {{4, 7.5}, {15.5, 7.5}, {13, 13.5}, {1.5, 13.5}});
}

void DrawFolder(QPainter& p) { Folder(p, false); }
void DrawOpenFolder(QPainter& p) { Folder(p, true); }

void DrawSave(QPainter& p) {
    // A diskette: the label above, the shutter below.
    Shape(p, kBlue, kDarkBlue);
    Polygon(p, {{1.5, 1.5}, {13, 1.5}, {14.5, 3}, {14.5, 14.5}, {1.5, 14.5}});
    Shape(p, kPaper, kDarkBlue);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    Shape(p, kLightGrey, kDarkBlue);
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(kDarkBlue);
    p.drawRect(QRectF(6, 10.5, 2, 3));
}

void DrawPrint(QPainter& p) {
    Shape(p, kPaper, kInk);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    // The body is painted over the foot of the blank sheet, and the printed sheet is then painted
    // over the body, so the order gives the depth.
    Shape(p, kLightGrey, kInk);
    p.drawRoundedRect(QRectF(1.5, 6.5, 13, 5), 1, 1);
    Shape(p, kPaper, kInk);
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
    TextLines(p, 6, 10, {11.5, 13});
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawRect(QRectF(11.5, 7.5, 2, 1.5));
}

void DrawPreview(QPainter& p) {
    Page(p, 1.5, 1.5, 11.5, 14.5);
    TextLines(p, 3.5, 8.5, {5.5, 7.5});
    // The magnifier over the page.
    Stroke(p, kInk, 2);
    // The handle starts just inside the rim and is drawn before the glass, which covers the joint.
    Line(p, 11.8, 11.8, 15, 15);
    // The alpha of 200 out of 255 lets the page's text shimmer through the glass.
    Shape(p, QColor(186, 211, 241, 200), kBlue, 1.5);
    p.drawEllipse(QPointF(9.5, 9.5), 3.5, 3.5);
}

void DrawCut(QPainter& p) {
    Stroke(p, kLine, 1.6);
    Line(p, 5.2, 9.8, 10.5, 1);
    Line(p, 10.8, 9.8, 5.5, 1);
    Stroke(p, kRed, 1.5);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(4.5, 12), 2.5, 2.5);
    p.drawEllipse(QPointF(11.5, 12), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(8, 6.3), 1, 1);
}

void DrawCopy(QPainter& p) {
    Shape(p, kPaper, kLine);
    p.drawRect(QRectF(1.5, 1.5, 8, 10));
    TextLines(p, 3.5, 7.5, {4.5, 6.5});
    Shape(p, kPaper, kInk);
    // The front sheet is filled with paper, so it hides the corner of the sheet behind it.
    p.drawRect(QRectF(6.5, 4.5, 8, 10));
    Stroke(p, kBlue);
    for (double y : {7.5, 9.5, 11.5}) Line(p, 8.5, y, 12.5, y);
}

void DrawPaste(QPainter& p) {
    Shape(p, kBrown, kBrown.darker(140));
    p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1, 1);
    Shape(p, kLightGrey, kInk);
    p.drawRect(QRectF(4.5, 1.5, 4, 2.5));
    Shape(p, kPaper, kInk);
    p.drawRect(QRectF(7.5, 6.5, 7, 8));
    Stroke(p, kBlue);
    // The numbers in such a list must all have one type, hence 9.0 and not 9; the loop could not
    // deduce the list's type from a mix.
    for (double y : {9.0, 11.0, 13.0}) Line(p, 9, y, 13, y);
}

void DrawInsertRow(QPainter& p) {
    // Starting the rows at 5.5 instead of the default 1.5 leaves a gutter on the left for the
    // mark. The pictures for deleting and showing rows use the same layout.
    Row(p, 1.5, 4.5, kPaper, kLine, 5.5);
    Row(p, 6.5, 9.5, kLightGreen, kGreen, 5.5);
    Row(p, 11.5, 14.5, kPaper, kLine, 5.5);
    Stroke(p, kGreen, 2);
    Line(p, 0.5, 8, 4.5, 8);
    Line(p, 2.5, 6, 2.5, 10);
}

void DrawDeleteRow(QPainter& p) {
    Row(p, 1.5, 4.5, kPaper, kLine, 5.5);
    Row(p, 6.5, 9.5, kLightRed, kRed, 5.5);
    Row(p, 11.5, 14.5, kPaper, kLine, 5.5);
    Stroke(p, kRed, 1.8);
    Line(p, 0.8, 6.3, 4.2, 9.7);
    Line(p, 0.8, 9.7, 4.2, 6.3);
}

void DrawSubstitute(QPainter& p) {
    // One norm out, another in.
    Stroke(p, kBlue, 2);
    Line(p, 1.5, 5, 11, 5);
    // The shaft stops at 11, where the base of this head lies (15 - 4), so its blunt end does not
    // show beyond the point. The lower arrow mirrors this: its head reaches from 1 to 5, where its
    // shaft begins.
    ArrowHead(p, {15, 5}, 1, 0, kBlue, 4);
    Stroke(p, kGreen, 2);
    Line(p, 5, 11, 14.5, 11);
    ArrowHead(p, {1, 11}, -1, 0, kGreen, 4);
}

void DrawCombine(QPainter& p) {
    Row(p, 1.5, 5.5, kLightBlue, kBlue, 1.5, 6.5);
    Row(p, 10.5, 14.5, kLightBlue, kBlue, 1.5, 6.5);
    Stroke(p, kInk);
    // Without this the path would be filled with the rows' light blue, since open curves are
    // closed for filling.
    p.setBrush(Qt::NoBrush);
    QPainterPath join;
    join.moveTo(6.5, 3.5);
    join.cubicTo(9, 3.5, 8, 8, 10, 8);
    // Starts a second curve without a line from the first. Both end at (10, 8), next to the box
    // that takes them in.
    join.moveTo(6.5, 12.5);
    join.cubicTo(9, 12.5, 8, 8, 10, 8);
    p.drawPath(join);
    Shape(p, kBlue, kDarkBlue);
    p.drawRect(QRectF(10.5, 4.5, 4, 7));
}

void DrawOtherCosts(QPainter& p) {
    // A bank note.
    Shape(p, kLightGreen, kGreen);
    p.drawRect(QRectF(0.5, 3.5, 15, 9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8, 8), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    for (QPointF dot : {QPointF(3, 6), QPointF(13, 10)}) p.drawEllipse(dot, 1, 1);
}

void DrawUnitPrice(QPainter& p) {
    // A coin times a quantity.
    Shape(p, kYellow, kDarkYellow);
    p.drawEllipse(QPointF(5.5, 5.5), 4.5, 4.5);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(5.5, 5.5), 2.5, 2.5);
    Stroke(p, kInk, 2);
    Line(p, 9.5, 9.5, 14.5, 14.5);
    Line(p, 9.5, 14.5, 14.5, 9.5);
}

void DrawCalculator(QPainter& p) {
    Shape(p, kLightGrey, kInk);
    p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 1, 1);
    Shape(p, QColor(196, 226, 196), kInk);
    p.drawRect(QRectF(4.5, 2.5, 7, 3));
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Only the last key, at the bottom right, is blue. Its left edge is at 4.5 + 2 * 2.5 =
            // 9.5 and its top at 7.5 + 2 * 2.5 = 12.5, so the keys stay inside the body.
            p.setBrush(row == 2 && col == 2 ? kBlue : kInk);
            p.drawRect(QRectF(4.5 + col * 2.5, 7.5 + row * 2.5, 1.8, 1.6));
        }
    }
}

void DrawHideRows(QPainter& p) {
    // The rows between fold away.
    Row(p, 1.5, 4.5, kLightGrey, kLine);
    Row(p, 11.5, 14.5, kLightGrey, kLine);
    // The heads meet tip to tip: one spans 5.2 to 7.8 and the other 8.2 to 10.8, which fits
    // between the rows at 4.5 and 11.5.
    ArrowHead(p, {8, 7.8}, 0, 1, kBlue, 2.6);
    ArrowHead(p, {8, 8.2}, 0, -1, kBlue, 2.6);
}

void DrawShowRows(QPainter& p) {
    Row(p, 1.5, 4.5, kLightGrey, kLine, 5.5);
    Row(p, 6.5, 9.5, kLightBlue, kBlue, 5.5);
    Row(p, 11.5, 14.5, kLightGrey, kLine, 5.5);
    ArrowHead(p, {4.5, 8}, 1, 0, kBlue, 3.5);
}

void DrawShowAll(QPainter& p) {
    // Rows of 2.5 units at steps of 3.5 leave one unit between them; the last ends at 14.5.
    for (double top : {1.5, 5.0, 8.5, 12.0}) Row(p, top, top + 2.5, kLightBlue, kBlue, 6.5);
    Stroke(p, kBlue, 1.6);
    Line(p, 3, 4, 3, 12);
    ArrowHead(p, {3, 0.5}, 0, -1, kBlue, 3);
    ArrowHead(p, {3, 15.5}, 0, 1, kBlue, 3);
}

void DrawAnalyser(QPainter& p) {
    Stroke(p, kInk);
    Line(p, 1.5, 1, 1.5, 14.5);
    Line(p, 1.5, 14.5, 15, 14.5);
    Shape(p, kBlue, kDarkBlue);
    // Each bar's top and height must add up to 14.5, the height of the base line: here 8.5 + 6,
    // then 3.5 + 11 and 10.5 + 4.
    p.drawRect(QRectF(3.5, 8.5, 3, 6));
    Shape(p, kGreen, kGreen.darker(130));
    p.drawRect(QRectF(7.5, 3.5, 3, 11));
    Shape(p, kRed, kRed.darker(130));
    p.drawRect(QRectF(11.5, 10.5, 3, 4));
}

void DrawNormModule(QPainter& p) {
    // A building block.
    Stroke(p, kDarkBlue);
    p.setBrush(kLightBlue);
    // The three faces share the corner (8, 8), and their shades, light on top and dark on the
    // right, give the block its depth.
    Polygon(p, {{8, 1}, {14.5, 4.5}, {8, 8}, {1.5, 4.5}});
    p.setBrush(kBlue);
    Polygon(p, {{1.5, 4.5}, {8, 8}, {8, 15}, {1.5, 11.5}});
    p.setBrush(kDarkBlue);
    Polygon(p, {{8, 8}, {14.5, 4.5}, {14.5, 11.5}, {8, 15}});
}

void DrawUndo(QPainter& p) {
    Stroke(p, kBlue, 2);
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(13, 14);
    path.cubicTo(15.5, 8, 11, 4.5, 5.5, 5.5);
    p.drawPath(path);
    // The head's base has its middle at (1 + 5, 6.2 - 0.75) = (6, 5.45), close to where the curve
    // ends, and the slight slope follows the curve's last stretch.
    ArrowHead(p, {1, 6.2}, -1, 0.15, kBlue, 5);
}

void DrawRedo(QPainter& p) {
    // Mirrors the undo arrow: x becomes 16 - x, so the tip at 1 lands at 15. The shift has to come
    // before the flip; the other way round the picture would fall outside the pixmap.
    p.translate(16, 0);
    p.scale(-1, 1);
    DrawUndo(p);
}

void DrawInputMethod(QPainter& p) {
    // A keyboard.
    Shape(p, kLightGrey, kInk);
    p.drawRoundedRect(QRectF(0.5, 4.5, 15, 8), 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (int row = 0; row < 2; ++row) {
        // The second row is shifted by 0.8 units, like staggered keys; its last key ends at 2 + 4
        // * 2.6 + 0.8 + 1.6 = 14.8, still inside the case.
        for (int key = 0; key < 5; ++key) p.drawRect(QRectF(2 + key * 2.6 + row * 0.8, 6 + row * 2, 1.6, 1.2));
    }
    p.setBrush(kBlue);
    p.drawRect(QRectF(4.5, 10, 7, 1.2));
}

void DrawTaskPane(QPainter& p) {
    // A window with its side pane.
    Shape(p, kPaper, kInk);
    p.drawRect(QRectF(0.5, 1.5, 15, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    // Starts at (1, 2) because the frame's line, one unit wide around 0.5 and 1.5, covers
    // everything up to there.
    p.drawRect(QRectF(1, 2, 14, 2.5));
    Shape(p, kLightBlue, kBlue);
    p.drawRect(QRectF(9.5, 5.5, 5, 8));
    Stroke(p, kBlue);
    for (double y : {7.5, 9.5, 11.5}) Line(p, 10.5, y, 13.5, y);
    TextLines(p, 2.5, 7.5, {7.5, 9.5, 11.5});
}

void DrawProperties(QPainter& p) {
    // A card of named values.
    Shape(p, kPaper, kInk);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(kDarkBlue);
    p.drawRect(QRectF(2, 2, 12, 3));
    for (double y : {7.0, 9.5, 12.0}) {
        // Has to be repeated in each pass, because the line at the end of the previous pass
        // switched the pen on again.
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawRect(QRectF(3.5, y - 0.5, 2, 2));
        Stroke(p, kLine);
        Line(p, 7, y + 0.5, 12.5, y + 0.5);
    }
}

void DrawAddItem(QPainter& p) {
    Folder(p, false);
    PlusBadge(p);
}

void DrawAddNorm(QPainter& p) {
    Page(p, 1.5, 0.5, 11.5, 13.5);
    TextLines(p, 3.5, 9.5, {4.5, 6.5, 8.5});
    PlusBadge(p);
}

void DrawRates(QPainter& p) {
    Stroke(p, kRed, 1.6);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(4.5, 4.5), 2.5, 2.5);
    p.drawEllipse(QPointF(11.5, 11.5), 2.5, 2.5);
    // The slash between the two rings completes a percent sign.
    Line(p, 13, 2, 3, 14);
}

void DrawPrices(QPainter& p) {
    // A price tag.
    Shape(p, kOrange, kDarkOrange);
    Polygon(p, {{1.5, 8.5}, {8.5, 1.5}, {14.5, 1.5}, {14.5, 7.5}, {7.5, 14.5}});
    Shape(p, kPaper, kDarkOrange);
    p.drawEllipse(QPointF(11.5, 4.5), 1.3, 1.3);
}

void DrawCalculate(QPainter& p) {
    // The sum sign.
    Stroke(p, kBlue, 2.2);
    p.setBrush(Qt::NoBrush);
    // A polyline stays open, unlike a polygon, so no line joins the two short end strokes on the
    // right.
    p.drawPolyline(QPolygonF(QList<QPointF>{{13, 3.5}, {13, 2}, {3.5, 2}, {9, 8}, {3.5, 14}, {13, 14}, {13, 12.5}}));
}

void DrawReports(QPainter& p) {
    Page(p, 2.5, 1.5, 13.5, 14.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kLightBlue);
    p.drawRect(QRectF(4, 4.5, 8, 2.5));
    Stroke(p, kBlue);
    p.setBrush(Qt::NoBrush);
    // The frame is drawn without a brush and after the header's fill; a filled frame would paint
    // over the header.
    p.drawRect(QRectF(4, 4.5, 8, 8.5));
    Line(p, 4, 7, 12, 7);
    Line(p, 4, 10, 12, 10);
    Line(p, 8, 4.5, 8, 13);
}

void DrawSupplement(QPainter& p) {
    // A book of norms with one more.
    Shape(p, kPaper, kInk);
    p.drawRect(QRectF(3.5, 2.5, 10, 12));
    Shape(p, kBlue, kDarkBlue);
    p.drawRect(QRectF(1.5, 1.5, 10, 12));
    Stroke(p, kDarkBlue);
    Line(p, 3.5, 1.5, 3.5, 13.5);
    Stroke(p, kPaper);
    Line(p, 5.5, 4.5, 9.5, 4.5);
    PlusBadge(p);
}

// The direction is in screen terms, with y growing downwards, so up is -1 and down is 1.
void DrawRight(QPainter& p) { StraightArrow(p, 1, 0); }
void DrawLeft(QPainter& p) { StraightArrow(p, -1, 0); }
void DrawUp(QPainter& p) { StraightArrow(p, 0, -1); }
void DrawDown(QPainter& p) { StraightArrow(p, 0, 1); }

// The grip of the task pane's edge (6 by 24 units): raised dots in a column.
void DrawGrip(QPainter& p) {
    p.setPen(Qt::NoPen);
    // Seven dots, at y = 3, 6 and so on to 21. The grey square covers all but the top and left
    // edge of the white one, which looks like light falling on a raised dot.
    for (double y = 3; y < 22; y += 3) {
        p.setBrush(kPaper);
        p.drawRect(QRectF(2, y, 1.5, 1.5));
        p.setBrush(kLine);
        p.drawRect(QRectF(2.8, y + 0.8, 1.5, 1.5));
    }
}

// The font keys of a sheet's toolbar: the letter in the look it switches.
void Letter(QPainter& p, const char* letter, bool bold, bool italic) {
    QFont font(QStringLiteral("Serif"));
    // The size is in grid units, as the painter's scale enlarges the text as well: an icon of 32
    // pixels gets a letter of 28.
    font.setPixelSize(14);
    font.setBold(bold);
    font.setItalic(italic);
    p.setFont(font);
    p.setPen(kInk);
    // The box starts one unit above the grid, which lifts the letter a little and leaves room for
    // the line under the U.
    p.drawText(QRectF(0, -1, 16, 15), Qt::AlignCenter, QString::fromLatin1(letter));
}

void DrawBold(QPainter& p) { Letter(p, "B", true, false); }
void DrawItalic(QPainter& p) { Letter(p, "I", false, true); }
void DrawUnderline(QPainter& p) {
    Letter(p, "U", false, false);
    Stroke(p, kBlue, 1.5);
    Line(p, 3, 14.5, 13, 14.5);
}

// Four lines of text, set against the left, the middle or the right.
void TextLines(QPainter& p, int side) {
    Stroke(p, kInk, 1.5);
    const double lengths[] = {12, 8, 12, 6};
    for (int i = 0; i < 4; ++i) {
        const double y = 3 + 3.3 * i;
        const double length = lengths[i];
        // A line of length 8 starts at 2 on the left, at 8 - 4 = 4 in the middle and at 14 - 8 = 6
        // on the right, so the text stays between 2 and 14 in each setting.
        const double left = side < 0 ? 2 : side == 0 ? 8 - length / 2 : 14 - length;
        Line(p, left, y, left + length, y);
    }
}

void DrawAlignLeft(QPainter& p) { TextLines(p, -1); }
void DrawAlignCenter(QPainter& p) { TextLines(p, 0); }
void DrawAlignRight(QPainter& p) { TextLines(p, 1); }

// The small red corner the grid shows on a cell with a note (7 by 7 units, unscaled at 16).
void DrawNote(QPainter& p) {
    // Switches off the smoothing that Paint turned on, so the slanted edge has no half-transparent
    // pixels. Nothing needs restoring, since every picture gets its own painter.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 0, 0));
    Polygon(p, {{0, 0}, {7, 0}, {7, 7}});
}

using Draw = void (*)(QPainter&);

// The name is only a view, so its text must outlive the entry; the table's entries point at
// literals. The leading colon is part of the name.
struct Drawn {
    std::string_view name;
    Draw draw;
    // Entries that leave out the size get the full grid; a picture of another shape states its
    // own, as the grip does with 6 by 24.
    int width = 16;  // units of the grid
    int height = 16;
};

// Every picture the program draws, by name (two names may share one picture).
const Drawn kDrawn[] = {
    {":document", DrawDocument}, {":file", DrawDocument}, {":new", DrawNew}, {":open", DrawOpen},
    {":folder", DrawFolder}, {":closed-folder", DrawFolder}, {":open-folder", DrawOpenFolder},
    {":save", DrawSave}, {":print", DrawPrint}, {":preview", DrawPreview}, {":cut", DrawCut},
    {":copy", DrawCopy}, {":paste", DrawPaste}, {":insert-row", DrawInsertRow},
    {":delete-row", DrawDeleteRow}, {":substitute", DrawSubstitute}, {":combine", DrawCombine},
    {":other-costs", DrawOtherCosts}, {":unit-price", DrawUnitPrice}, {":calculator", DrawCalculator},
    {":hide-rows", DrawHideRows}, {":show-rows", DrawShowRows}, {":show-all", DrawShowAll},
    {":analyser", DrawAnalyser}, {":norm-module", DrawNormModule}, {":undo", DrawUndo},
    {":redo", DrawRedo}, {":input-method", DrawInputMethod}, {":task-pane", DrawTaskPane},
    {":properties", DrawProperties}, {":add-item", DrawAddItem}, {":add-norm", DrawAddNorm},
    {":rates", DrawRates}, {":prices", DrawPrices}, {":calculate", DrawCalculate},
    {":reports", DrawReports}, {":supplement", DrawSupplement}, {":right", DrawRight},
    {":left", DrawLeft}, {":up", DrawUp}, {":down", DrawDown}, {":grip", DrawGrip, 6, 24},
    {":note", DrawNote, 7, 7}, {":bold", DrawBold}, {":italic", DrawItalic}, {":underline", DrawUnderline},
    {":align-left", DrawAlignLeft}, {":align-center", DrawAlignCenter}, {":align-right", DrawAlignRight},
};

// Pictures of the desktop's own kind (message boxes, drives) come from the style.
struct Styled {
    std::string_view name;
    QStyle::StandardPixmap which;
};

// Searched after kDrawn, so a name in both tables would show the program's own picture.
const Styled kStyled[] = {
    {":computer", QStyle::SP_ComputerIcon}, {":drive", QStyle::SP_DriveHDIcon},
    {":trash", QStyle::SP_TrashIcon}, {":help", QStyle::SP_DialogHelpButton},
    {":information", QStyle::SP_MessageBoxInformation}, {":warning", QStyle::SP_MessageBoxWarning},
    {":question", QStyle::SP_MessageBoxQuestion}, {":critical", QStyle::SP_MessageBoxCritical},
    {":refresh", QStyle::SP_BrowserReload}, {":delete", QStyle::SP_DialogDiscardButton},
    {":ok", QStyle::SP_DialogOkButton}, {":cancel", QStyle::SP_DialogCancelButton},
};

// Size is the pixel length of 16 units, not necessarily the height of the result: at 20 the scale
// is 1.25, and the grip becomes 8 by 30 pixels, with 7.5 rounded up.
QPixmap Paint(const Drawn& picture, int size) {
    // The note mark keeps its pixel size: it marks a cell's corner, whatever the icon size.
    const double scale = picture.draw == DrawNote ? 1.0 : size / 16.0;
    const int width = std::max(1, static_cast<int>(std::lround(picture.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(picture.height * scale)));
    QPixmap pixmap(width, height);
    // A new pixmap's contents are undefined, so it is cleared before the painter opens on it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // From here on the drawing functions work in grid units, and the widths of their pens grow
    // with the picture.
    painter.scale(scale, scale);
    picture.draw(painter);
    return pixmap;
}

}  // namespace

// Looks for the exact name among the program's own pictures, then among the style's, and falls
// back to a blank page, so an unknown name still gives a visible icon. It makes pixmaps, so it
// needs a running application and belongs on the GUI thread.
QPixmap BuiltInIcon(std::string_view name, int size) {
    // A size below 8, zero and negative ones included, counts as 8.
    size = std::max(8, size);
    for (const Drawn& picture : kDrawn) {
        if (picture.name == name) return Paint(picture, size);
    }
    for (const Styled& styled : kStyled) {
        if (styled.name != name) continue;
        if (QStyle* style = QApplication::style()) {
            // The style's icon may come back smaller than asked for, as Qt does not enlarge a
            // pixmap beyond the sizes the icon holds.
            const QPixmap pixmap = style->standardIcon(styled.which).pixmap(size, size);
            if (!pixmap.isNull()) return pixmap;
        }
        // The name was found but the style gave no picture, so searching on is pointless and the
        // blank page below takes its place.
        break;
    }
    // The temporary entry borrows the caller's name only for this call, and takes the default 16
    // by 16 units.
    return Paint(Drawn{name, DrawPlainPage}, size);
}

}  // namespace qtui
