// platform/qt/item_tips.h — an entry of a list or a node of a tree whose text its view draws cut
// (shortened with "…" at its column's edge, or running past the view's right edge) shows the text
// whole as its tool tip, where the entry has no tip of its own.
#pragma once

#include <QString>
#include <QStyleOptionViewItem>

class QAbstractItemView;
class QHelpEvent;
class QModelIndex;

namespace qtui {

// The whole text of the entry at index when view draws it cut, else "": laid out by the view's
// style as its item delegate lays it out. option is the view's own (initViewItemOption).
QString CutItemText(const QAbstractItemView& view, QStyleOptionViewItem option, const QModelIndex& index);

// Shows the tip of a cut entry under the help event's point; false when there is none, and the
// event goes on to the view (and so to the control's own tip).
bool ShowCutItemTip(QAbstractItemView& view, const QStyleOptionViewItem& option, const QHelpEvent& help);

}  // namespace qtui
