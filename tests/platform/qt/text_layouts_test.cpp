// A cell's text drawn from a kept layout gives the very pixels QPainter::drawText gives: in every
// alignment, in cells that fit the text and cells it crosses, in plain, bold, underlined, struck
// and italic fonts, for Chinese, numbers and spaces at either end, on pictures of two resolutions,
// drawn the first time and again from what was kept, and for the texts drawText itself must lay
// out (line breaks, tabs, wrapping).
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

#include "image_difference.h"
#include "platform/qt/text_layouts.h"
#include "qt_test_app.h"

namespace {

QImage Blank(int dotsPerMetre) {
    QImage image(260, 44, QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    return image;
}

struct Drawing {
    const QFont& font;
    const QString& text;
    int flags;
    QRect cell;
};

QImage ByDrawText(const Drawing& drawing, int dotsPerMetre) {
    QImage image = Blank(dotsPerMetre);
    QPainter painter(&image);
    // As a widget's painter is.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setPen(Qt::black);
    painter.setFont(drawing.font);
    painter.drawText(drawing.cell, drawing.flags, drawing.text);
    return image;
}

QImage ByLayouts(qtui::TextLayouts& layouts, const Drawing& drawing, int dotsPerMetre) {
    QImage image = Blank(dotsPerMetre);
    QPainter painter(&image);
    // As a widget's painter is.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setPen(Qt::black);
    painter.setFont(drawing.font);
    layouts.Draw(painter, drawing.cell, drawing.flags, drawing.text);
    return image;
}

TEST(TextLayouts, DrawTheSamePixelsAsDrawText) {
    qftest::QtTestApp();
    QFont song(QStringLiteral("宋体"));
    song.setPointSizeF(9);
    QFont bold = song;
    bold.setBold(true);
    QFont underlined = song;
    underlined.setUnderline(true);
    QFont struck = song;
    struck.setStrikeOut(true);
    struck.setPointSizeF(10.5);
    QFont italic(QStringLiteral("Sans"));
    italic.setPointSizeF(8.5);
    italic.setItalic(true);
    // Unhinted, a line's height has a fraction of a pixel, which the centring must keep.
    QFont unhinted = song;
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    QFont large(QStringLiteral("Sans"));
    large.setPointSizeF(12);
    const std::vector<QFont> fonts = {song, bold, underlined, struck, italic, unhinted, large};
    const std::vector<QString> texts = {
        QStringLiteral("1430962.50"), QStringLiteral("0"), QStringLiteral("-1,234,567.89"), QStringLiteral("人工"),
        QStringLiteral("挖掘机挖装土方 普通土"), QStringLiteral("混凝土C30 (m³)"), QStringLiteral("2-1-1-3"),
        QStringLiteral("abc  "), QStringLiteral("  abc"), QStringLiteral("AV Wa fi"),
        QStringLiteral("一段比单元格宽得多的文字会越过它的边"),
        // Laid out by drawText itself.
        QStringLiteral("两行\n文字"), QStringLiteral("a\tb"), QStringLiteral("a\rb")};
    const std::vector<int> alignments = {
        Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignVCenter,
        Qt::AlignLeft | Qt::AlignTop, Qt::AlignRight | Qt::AlignBottom, Qt::AlignHCenter | Qt::AlignBottom,
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, Qt::AlignJustify | Qt::AlignVCenter};
    // Widths the texts fit and cross; every height from 13 to 24 pixels, which brings a centred
    // line's baseline to each half pixel.
    std::vector<QRect> cells = {QRect(3, 2, 37, 17), QRect(6, 9, 200, 25), QRect(0, 0, 61, 14)};
    for (int height = 13; height <= 24; ++height) cells.emplace_back(5, 7, 100, height);
    // 96 and 144 dots per inch.
    const std::vector<int> resolutions = {3780, 5669};
    qtui::TextLayouts layouts;
    for (int round = 0; round < 2; ++round) {
        for (const int dotsPerMetre : resolutions) {
            for (const QFont& font : fonts) {
                for (const QString& text : texts) {
                    for (const int flags : alignments) {
                        for (const QRect& cell : cells) {
                            SCOPED_TRACE(font.toString().toStdString() + " / " + text.toStdString() + " / flags " +
                                         std::to_string(flags) + " / width " + std::to_string(cell.width()) + " / dpm " +
                                         std::to_string(dotsPerMetre) + " / round " + std::to_string(round));
                            const Drawing drawing{font, text, flags, cell};
                            const QImage byLayouts = ByLayouts(layouts, drawing, dotsPerMetre);
                            const QImage byDrawText = ByDrawText(drawing, dotsPerMetre);
                            ASSERT_TRUE(byLayouts == byDrawText) << qftest::ImageDifference(byLayouts, byDrawText);
                        }
                    }
                }
            }
        }
    }
}

TEST(TextLayouts, MoreTextsThanAreKeptStillDrawRight) {
    qftest::QtTestApp();
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(9);
    const QRect cell(4, 4, 90, 20);
    const int flags = Qt::AlignRight | Qt::AlignVCenter;
    qtui::TextLayouts layouts;
    QImage scratch = Blank(3780);
    {
        QPainter painter(&scratch);
        painter.setLayoutDirection(Qt::LeftToRight);
        painter.setFont(font);
        for (int n = 0; n < 5000; ++n) layouts.Draw(painter, cell, flags, QString::number(n) + QStringLiteral(".00"));
    }
    for (int n : {0, 1, 2047, 2048, 2049, 4095, 4999, 5000}) {
        const QString text = QString::number(n) + QStringLiteral(".00");
        SCOPED_TRACE(text.toStdString());
        const Drawing drawing{font, text, flags, cell};
        const QImage byLayouts = ByLayouts(layouts, drawing, 3780);
        const QImage byDrawText = ByDrawText(drawing, 3780);
        EXPECT_TRUE(byLayouts == byDrawText) << qftest::ImageDifference(byLayouts, byDrawText);
    }
}

}  // namespace
