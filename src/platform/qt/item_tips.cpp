/*
 * Measures an item's text against the room the view's style leaves for it, using a style option
 * filled from the model's roles, and shows the whole text as a tip only when it does not fit.
 */
#include "platform/qt/item_tips.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QIcon>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace qtui {

QString CutItemText(const QAbstractItemView& view, QStyleOptionViewItem option, const QModelIndex& index) {
    // An invalid index ends here too, so ShowCutItemTip can pass on what indexAt finds under empty
    // space.
    if (!index.isValid() || !index.data(Qt::ToolTipRole).toString().isEmpty()) return {};
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) return {};
    option.rect = view.visualRect(index);
    option.text = text;
    option.features |= QStyleOptionViewItem::HasDisplay;
    if (const QVariant font = index.data(Qt::FontRole); font.isValid()) option.font = font.value<QFont>();
    option.fontMetrics = QFontMetrics(option.font);
    // Icon and check box take room from the text, so both must be in the option before the style
    // is asked for the text's rectangle.
    if (const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>(); !icon.isNull()) {
        option.icon = icon;
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.decorationSize = icon.actualSize(option.decorationSize);
    }
    if (index.data(Qt::CheckStateRole).isValid()) option.features |= QStyleOptionViewItem::HasCheckIndicator;
    QStyle* style = view.style();
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &option, &view);
    // The style keeps a margin clear at either side of the text it draws there.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const int advance = option.fontMetrics.horizontalAdvance(text);
    // QRect::right() is the last pixel inside, hence the + 1. With room from 20 to 119, a margin
    // of 3 and a wider viewport, text starts at 23 and must end by 117: 94 pixels fit, 95 are cut.
    const int right = std::min(room.right() + 1 - margin, view.viewport()->width());
    return room.left() + margin + advance > right ? text : QString();
}

bool ShowCutItemTip(QAbstractItemView& view, const QStyleOptionViewItem& option, const QHelpEvent& help) {
    const QModelIndex index = view.indexAt(help.pos());
    const QString text = CutItemText(view, option, index);
    if (text.isEmpty()) return false;
    // The tip goes away once the pointer leaves the entry's rectangle.
    QToolTip::showText(help.globalPos(), text, view.viewport(), view.visualRect(index));
    return true;
}

}  // namespace qtui
