// platform/qt/tab_header.h — the tab rows of the tabbed panel, drawn as the legacy tabbed control
// draws them: every tab TabsPerRow-th of the width, as many rows as the tabs need, and the row of
// the current tab next to the panel. (QTabBar knows one row only and scrolls the rest away.)
//
//   TabsPerRow 2, 4 tabs, tab 1 current:      +-------+-------+
//                                             | tab 2 | tab 3 |   a row behind
//                                             +-------+-------+
//                                             | tab 0 |#tab 1#|   the current tab's row
//                                             +-------+       +---
//                                             |   the panel's pages
#pragma once

#include <QFont>
#include <QIcon>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QStyleOptionTab;

namespace qtui {

class TabHeader final : public QWidget {
    Q_OBJECT

public:
    struct Tab {
        QString text;
        QString toolTip;
        QIcon icon;
        bool enabled = true;
        bool visible = true;
    };

    explicit TabHeader(QWidget* parent);

    void SetTabs(std::vector<Tab> tabs);
    int Count() const { return static_cast<int>(tabs_.size()); }
    const Tab& TabAt(int tab) const { return tabs_[static_cast<std::size_t>(tab)]; }
    int Current() const { return current_; }
    void SetCurrent(int tab);
    void SetTabsPerRow(int count);
    int TabsPerRow() const { return perRow_; }
    // Tabs below the panel: the rows grow downwards, the current row at the top.
    void SetAtBottom(bool on);

    // Where a tab is drawn (empty for a hidden tab), the size its text is drawn in (smaller when
    // the tab is too narrow for it) and its text as shown (cut short with "…" when even the
    // smallest size is too wide).
    QRect TabRect(int tab) const;
    QFont ShownFont(int tab) const;
    QString ShownText(int tab) const;
    int RowCount() const;
    // The tab under a point, -1 when none.
    int TabAtPoint(const QPoint& at) const;
    // The height the rows take at a width.
    int HeightFor(int width) const;

    // The user pressed an enabled tab, or moved to one with the arrow keys.
    std::function<void(int)> chosen;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Place {
        QRect rect;
        int row = -1;  // as shown, 0 the row farthest from the panel
    };
    void Layout();
    int RowHeight() const;
    int TextRoom(int tab) const;  // the width a tab's caption may take
    int WidthNeeded(int tab, const QFont& font) const;  // the tab's width for its caption whole
    std::vector<int> RowEdges(const std::vector<int>& tabs, int span) const;
    void InitOption(QStyleOptionTab& option, int tab) const;
    void Choose(int tab);

    std::vector<Tab> tabs_;
    std::vector<Place> places_;
    int current_ = -1;
    int perRow_ = 3;
    int rows_ = 0;
    bool atBottom_ = false;
};

}  // namespace qtui
