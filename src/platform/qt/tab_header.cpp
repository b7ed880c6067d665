#include "platform/qt/tab_header.h"

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/qt/qt_convert.h"
#include "ui/cell_text_fit.h"

namespace qtui {

namespace {

constexpr int kIconSize = 16;
// Room left and right of a tab's caption: the legacy tabs are narrow, a style's tab bar padding
// would cut short captions of three characters.
constexpr int kPadding = 3;

}  // namespace

TabHeader::TabHeader(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TabHeader::SetTabs(std::vector<Tab> tabs) {
    tabs_ = std::move(tabs);
    if (current_ >= Count()) current_ = -1;
    Layout();
    updateGeometry();
    update();
}

void TabHeader::SetCurrent(int tab) {
    if (tab < -1 || tab >= Count()) tab = -1;
    if (tab == current_) return;
    current_ = tab;
    // The row of the new tab may have to come to the front.
    Layout();
    update();
}

void TabHeader::SetTabsPerRow(int count) {
    count = std::max(1, count);
    if (count == perRow_) return;
    perRow_ = count;
    Layout();
    updateGeometry();
    update();
}

void TabHeader::SetAtBottom(bool on) {
    if (on == atBottom_) return;
    atBottom_ = on;
    Layout();
    update();
}

QRect TabHeader::TabRect(int tab) const {
    if (tab < 0 || tab >= static_cast<int>(places_.size())) return {};
    return places_[static_cast<std::size_t>(tab)].rect;
}

int TabHeader::TextRoom(int tab) const {
    int room = TabRect(tab).width() - 2 * kPadding;
    if (!TabAt(tab).icon.isNull()) room -= kIconSize + kPadding;
    return std::max(0, room);
}

QFont TabHeader::ShownFont(int tab) const {
    // A caption wider than its tab is drawn smaller, down to the least size that reads on the
    // screen: "其他直接费" read as "其…" names no tab.
    const int room = TextRoom(tab);
    const QString& text = TabAt(tab).text;
    return FontAtShrunkSize(font(), [&](const QFont& candidate) {
        return QFontMetrics(candidate).size(Qt::TextShowMnemonic, text).width() <= room;
    }, ui::kLeastScreenTextSize);
}

int TabHeader::WidthNeeded(int tab, const QFont& font) const {
    int width = QFontMetrics(font).size(Qt::TextShowMnemonic, TabAt(tab).text).width() + 2 * kPadding;
    if (!TabAt(tab).icon.isNull()) width += kIconSize + kPadding;
    return width;
}

// The right edges of a row's tabs in its span: equal shares when every caption fits its share at
// the header's size, as the legacy tabs stand; else each tab its caption's width (at the header's
// size, or at the least size where that is more than the span holds) and an equal part of what
// is left, so that a long caption widens its tab rather than shrinking past reading. Captions
// that do not fit even at the least size share the span by what they need.
std::vector<int> TabHeader::RowEdges(const std::vector<int>& tabs, int span) const {
    const int count = static_cast<int>(tabs.size());
    std::vector<int> edges(tabs.size());
    const auto equal = [&] {
        for (int i = 0; i < count; ++i)
            edges[static_cast<std::size_t>(i)] = static_cast<int>(std::lround(static_cast<double>(i + 1) * span / count));
    };
    bool fits = true;
    std::vector<int> needs;
    for (int i = 0; i < count; ++i) {
        const int share = static_cast<int>(std::lround(static_cast<double>(i + 1) * span / count)) -
                          static_cast<int>(std::lround(static_cast<double>(i) * span / count));
        needs.push_back(WidthNeeded(tabs[static_cast<std::size_t>(i)], font()));
        fits = fits && needs.back() <= share;
    }
    if (fits || count == 0) {
        equal();
        return edges;
    }
    const auto total = [&] { return std::accumulate(needs.begin(), needs.end(), 0); };
    if (total() > span) {
        QFont least = font();
        least.setPointSizeF(ui::kLeastScreenTextSize);
        for (int i = 0; i < count; ++i) needs[static_cast<std::size_t>(i)] = WidthNeeded(tabs[static_cast<std::size_t>(i)], least);
    }
    const int needed = total();
    double right = 0;
    for (int i = 0; i < count; ++i) {
        const double need = needs[static_cast<std::size_t>(i)];
        right += needed <= span ? need + static_cast<double>(span - needed) / count : need * span / needed;
        edges[static_cast<std::size_t>(i)] = static_cast<int>(std::lround(right));
    }
    edges.back() = span;
    return edges;
}

QString TabHeader::ShownText(int tab) const {
    if (TabRect(tab).isEmpty()) return {};
    return QFontMetrics(ShownFont(tab)).elidedText(TabAt(tab).text, Qt::ElideRight, TextRoom(tab), Qt::TextShowMnemonic);
}

int TabHeader::RowCount() const { return rows_; }

int TabHeader::TabAtPoint(const QPoint& at) const {
    // The current tab is drawn over its neighbours: it wins where they meet.
    if (TabRect(current_).contains(at)) return current_;
    for (int tab = 0; tab < static_cast<int>(places_.size()); ++tab) {
        if (places_[static_cast<std::size_t>(tab)].rect.contains(at)) return tab;
    }
    return -1;
}

int TabHeader::RowHeight() const {
    // The caption with the padding of the legacy tabs and the pixel the current tab rises above the
    // others: 360 twips with the program's font, the row height the windows' designs leave above
    // their pages' first controls; not the style's tab bar height, which leaves them too little room.
    bool icons = false;
    for (const Tab& tab : tabs_) icons = icons || !tab.icon.isNull();
    return std::max(fontMetrics().height(), icons ? kIconSize : 0) + 2 * kPadding + 1;
}

int TabHeader::HeightFor(int width) const {
    (void)width;  // the tabs share the width; their number alone makes the rows
    return rows_ * RowHeight();
}

QSize TabHeader::sizeHint() const { return {std::max(width(), perRow_ * 40), HeightFor(width())}; }

QSize TabHeader::minimumSizeHint() const { return {perRow_ * 16, HeightFor(width())}; }

void TabHeader::Layout() {
    places_.assign(tabs_.size(), Place{});
    std::vector<int> shown;
    for (int tab = 0; tab < Count(); ++tab) {
        if (TabAt(tab).visible) shown.push_back(tab);
    }
    const int count = static_cast<int>(shown.size());
    rows_ = (count + perRow_ - 1) / perRow_;
    if (rows_ == 0) return;
    int currentRow = rows_ - 1;
    for (int i = 0; i < count; ++i) {
        if (shown[static_cast<std::size_t>(i)] == current_) currentRow = i / perRow_;
    }
    const int height = RowHeight();
    const int total = width();
    // Each row's tabs take the columns of the TabsPerRow-th of the width they fill (a last row of
    // fewer tabs its first columns), shared out among them.
    std::vector<std::vector<int>> edges(static_cast<std::size_t>(rows_));
    for (int row = 0; row < rows_; ++row) {
        const int first = row * perRow_;
        const int inRow = std::min(perRow_, count - first);
        const std::vector<int> tabs(shown.begin() + first, shown.begin() + first + inRow);
        const int span = static_cast<int>(std::lround(static_cast<double>(inRow) * total / perRow_));
        edges[static_cast<std::size_t>(row)] = RowEdges(tabs, span);
    }
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow_;
        const int column = i % perRow_;
        // The current tab's row lies next to the panel; the others keep their order behind it.
        int shownRow = row;
        if (atBottom_) {
            shownRow = row == currentRow ? 0 : (row < currentRow ? row + 1 : row);
        } else {
            shownRow = row == currentRow ? rows_ - 1 : (row < currentRow ? row : row - 1);
        }
        // Edges rounded, not widths, so that the row fills the width exactly.
        const std::vector<int>& rowEdges = edges[static_cast<std::size_t>(row)];
        const int left = column == 0 ? 0 : rowEdges[static_cast<std::size_t>(column - 1)];
        const int right = rowEdges[static_cast<std::size_t>(column)];
        Place& place = places_[static_cast<std::size_t>(shown[static_cast<std::size_t>(i)])];
        place.rect = QRect(left, shownRow * height, right - left, height);
        place.row = shownRow;
    }
}

void TabHeader::InitOption(QStyleOptionTab& option, int tab) const {
    option.initFrom(this);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    const Tab& info = TabAt(tab);
    option.rect = TabRect(tab);
    option.text = ShownText(tab);
    option.icon = info.icon;
    option.iconSize = QSize(kIconSize, kIconSize);
    option.shape = atBottom_ ? QTabBar::RoundedSouth : QTabBar::RoundedNorth;
    if (!info.enabled || !isEnabled()) {
        option.state &= ~QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    if (tab == current_) {
        option.state |= QStyle::State_Selected;
        if (hasFocus()) option.state |= QStyle::State_HasFocus;
    }
    // Its place in its row, for the style's rounded ends.
    int first = tab;
    int last = tab;
    for (int other = 0; other < Count(); ++other) {
        if (places_[static_cast<std::size_t>(other)].row != places_[static_cast<std::size_t>(tab)].row) continue;
        if (places_[static_cast<std::size_t>(other)].rect.left() < places_[static_cast<std::size_t>(first)].rect.left()) first = other;
        if (places_[static_cast<std::size_t>(other)].rect.left() > places_[static_cast<std::size_t>(last)].rect.left()) last = other;
    }
    if (first == tab && last == tab) {
        option.position = QStyleOptionTab::OnlyOneTab;
    } else if (first == tab) {
        option.position = QStyleOptionTab::Beginning;
    } else if (last == tab) {
        option.position = QStyleOptionTab::End;
    } else {
        option.position = QStyleOptionTab::Middle;
    }
}

void TabHeader::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    const auto draw = [&](int tab) {
        QStyleOptionTab option;
        InitOption(option, tab);
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        // The caption (and picture) centred in the whole tab.
        QRect inside = option.rect.adjusted(kPadding, 0, -kPadding, 0);
        if (tab != current_) inside.translate(0, atBottom_ ? -1 : 1);
        painter.setFont(ShownFont(tab));
        const QFontMetrics metrics = painter.fontMetrics();
        const int textWidth = metrics.size(Qt::TextShowMnemonic, option.text).width();
        int x = inside.left() + std::max(0, (inside.width() - textWidth - (option.icon.isNull() ? 0 : kIconSize + kPadding)) / 2);
        if (!option.icon.isNull()) {
            const QIcon::Mode mode = option.state & QStyle::State_Enabled ? QIcon::Normal : QIcon::Disabled;
            option.icon.paint(&painter, QRect(x, inside.center().y() - kIconSize / 2, kIconSize, kIconSize), Qt::AlignCenter, mode);
            x += kIconSize + kPadding;
        }
        const QRect textRect(x, inside.top(), inside.right() - x + 1, inside.height());
        painter.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, option.palette,
                             option.state & QStyle::State_Enabled, option.text, QPalette::WindowText);
        if (tab == current_ && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = textRect.adjusted(-1, 1, 1, -1) & option.rect;
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    };
    // The current tab last: it overlaps its neighbours and joins the panel.
    for (int tab = 0; tab < Count(); ++tab) {
        if (tab != current_ && !TabRect(tab).isEmpty()) draw(tab);
    }
    if (!TabRect(current_).isEmpty()) draw(current_);
}

void TabHeader::Choose(int tab) {
    if (tab < 0 || tab >= Count() || !TabAt(tab).enabled || !TabAt(tab).visible) return;
    if (chosen) chosen(tab);
}

void TabHeader::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    Choose(TabAtPoint(event->position().toPoint()));
}

void TabHeader::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Up) step = -1;
    if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Down) step = 1;
    if (step == 0 || Count() == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The next tab that can be chosen, round the ends.
    for (int n = 1, tab = current_; n <= Count(); ++n) {
        tab = (tab + step + Count()) % Count();
        if (TabAt(tab).enabled && TabAt(tab).visible) {
            Choose(tab);
            break;
        }
    }
}

bool TabHeader::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int tab = TabAtPoint(help->pos());
        // A caption cut short shows whole, above the tab's own tip.
        QString tip = tab >= 0 ? TabAt(tab).toolTip : QString();
        if (tab >= 0 && ShownText(tab) != TabAt(tab).text) tip = tip.isEmpty() ? TabAt(tab).text : TabAt(tab).text + QLatin1Char('\n') + tip;
        if (!tip.isEmpty()) {
            QToolTip::showText(help->globalPos(), tip, this, TabRect(tab));
            return true;
        }
    }
    return QWidget::event(event);
}

void TabHeader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout();
}

void TabHeader::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        Layout();
        updateGeometry();
    }
}

}  // namespace qtui
