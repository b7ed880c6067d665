// The widths of texts measured once each: every answer is the font's own measure, whatever the
// order of fonts and texts asked, past the number of fonts and of texts kept, and for texts that
// differ only in a character or a size.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <string>
#include <vector>

#include "platform/qt/text_widths.h"
#include "qt_test_app.h"

namespace {

TEST(TextWidths, EachAnswerIsTheFontsOwnMeasure) {
    qftest::QtTestApp();
    QFont plain(QStringLiteral("Sans"), 9);
    QFont bold = plain;
    bold.setBold(true);
    QFont smaller = plain;
    smaller.setPointSizeF(8.5);
    QFont larger(QStringLiteral("Sans"), 20);
    QFont serif(QStringLiteral("Serif"), 9);
    QFont mono(QStringLiteral("Monospace"), 9);
    const std::vector<QFont> fonts = {plain, bold, smaller, larger, serif, mono};
    const std::vector<QString> texts = {QString(), QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("1.00"),
                                        QStringLiteral("-50000.00"), QStringLiteral("50000.00"),
                                        QStringLiteral("50000.0"), QStringLiteral("1.2E+05"), QStringLiteral("清单")};
    qtui::TextWidths widths;
    // Twice over, in an order that takes each font back after more fonts than are kept.
    for (int round = 0; round < 2; ++round) {
        for (const QString& text : texts) {
            for (const QFont& font : fonts) {
                SCOPED_TRACE(font.toString().toStdString() + " / " + text.toStdString());
                EXPECT_EQ(widths.Advance(font, text), QFontMetrics(font).horizontalAdvance(text));
            }
        }
    }
}

TEST(TextWidths, MoreTextsThanAreKeptStillMeasureRight) {
    qftest::QtTestApp();
    const QFont font(QStringLiteral("Sans"), 9);
    const QFontMetrics metrics(font);
    qtui::TextWidths widths;
    for (int n = 0; n < 10000; ++n) widths.Advance(font, QString::number(n));
    for (int n : {0, 9, 10, 4095, 4096, 4097, 8191, 9999, 10000, 123456789}) {
        const QString text = QString::number(n) + QStringLiteral(".00");
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(widths.Advance(font, text), metrics.horizontalAdvance(text));
        EXPECT_EQ(widths.Advance(font, QString::number(n)), metrics.horizontalAdvance(QString::number(n)));
    }
}

}  // namespace
