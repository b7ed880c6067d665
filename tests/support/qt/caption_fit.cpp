/*
 * Works out where a caption's ink falls and compares it with the room its control leaves.
 * CaptionMisfitOf picks the measurement by widget type, LabelText for wrapped labels and
 * ButtonText for single lines, and returns a value only when the ink passes the room by more than
 * kRounding.
 */
#include "support/qt/caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace qftest {

QString WithoutMnemonics(QString text) {
    // The doubled sign is parked as a control character while single ones are removed: "A&&B &C"
    // ends as "A&B C".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The rows of text as laid out, down to the ink of the last row's characters.
DrawnText LabelText(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    const QRect inside = label.contentsRect();
    const int flags = static_cast<int>(label.alignment()) | Qt::TextWordWrap;
    const QRect laid =
        metrics.boundingRect(QRect(inside.left(), inside.top(), inside.width(), 100000), flags, label.text());
    const QRect glyphs = metrics.tightBoundingRect(label.text());
    QRect ink = laid;
    // Bottom less height plus ascent is the last row's baseline, and glyphs.bottom() counts from
    // there. With a bottom of 29, height 15, ascent 12 and glyphs ending 2 below the baseline, the
    // ink ends at 29.
    ink.setBottom(laid.bottom() - metrics.height() + metrics.ascent() + glyphs.bottom() + 1);
    return {ink, label.rect()};
}

// One line, centred in height, inside a button's bevel or right of a box's indicator.
DrawnText ButtonText(const QAbstractButton& button) {
    const QFontMetrics metrics(button.font());
    const QString text = WithoutMnemonics(button.text());
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button) != nullptr) element = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(&button) != nullptr) element = QStyle::SE_RadioButtonContents;
    QRect room = button.style()->subElementRect(element, &option, &button);
    if (!button.icon().isNull() && element == QStyle::SE_PushButtonContents)
        room.setLeft(room.left() + button.iconSize().width() + 4);
    const int width = metrics.horizontalAdvance(text);
    const int lineTop = room.top() + (room.height() - metrics.height()) / 2;
    const QRect glyphs = metrics.tightBoundingRect(text);
    // A push button centres its text: 60 pixels in a room 80 wide from 4 start at 14. Boxes and
    // options start at the room's left.
    const int left = element == QStyle::SE_PushButtonContents ? room.left() + (room.width() - width) / 2 : room.left();
    // Up and down the text may use the whole control: a button's bevel is no wider than the space
    // between its text and its edge.
    room.setTop(0);
    room.setBottom(button.height() - 1);
    // glyphs.top() is negative, counted up from the baseline: line top 5, ascent 12 and glyph top
    // -9 put the ink at 8.
    return {QRect(left, lineTop + metrics.ascent() + glyphs.top(), width, glyphs.height()), room};
}

std::optional<CaptionMisfit> CaptionMisfitOf(QWidget* widget) {
    CaptionMisfit misfit;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        misfit.text = label->text();
        if (misfit.text.trimmed().isEmpty()) return std::nullopt;
        misfit.drawn = LabelText(*label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        misfit.text = WithoutMnemonics(button->text());
        if (misfit.text.trimmed().isEmpty()) return std::nullopt;
        misfit.drawn = ButtonText(*button);
    } else {
        return std::nullopt;
    }
    const QRect& ink = misfit.drawn.ink;
    const QRect& room = misfit.drawn.room;
    if (ink.isNull()) return std::nullopt;
    // With a room ending at 80, ink ending at 81 still fits and ink ending at 82 is too wide.
    misfit.wide = ink.left() < room.left() - kRounding || ink.right() > room.right() + kRounding;
    misfit.tall = ink.top() < room.top() - kRounding || ink.bottom() > room.bottom() + kRounding;
    if (!misfit.wide && !misfit.tall) return std::nullopt;
    return misfit;
}

}  // namespace qftest
