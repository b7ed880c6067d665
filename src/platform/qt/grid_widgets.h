// platform/qt/grid_widgets.h — the grid's own widget, which holds its panes, bars and editor and
// has the focus for the whole grid, and the drop-down list of its in-cell editor.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QInputMethodEvent>
#include <QWheelEvent>

#include <functional>

#include "platform/qt/binding.h"

namespace qtui {

// The grid's own widget: it has the focus for the whole grid and holds the panes, bars and editor.
class GridWidget final : public ResizeNotifying<QFrame> {
public:
    explicit GridWidget(QWidget* parent) : ResizeNotifying(parent) {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_InputMethodEnabled);
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    }
    std::function<void(int)> wheeled;
    std::function<void(const QString&)> typed;
    std::function<void()> shown;

protected:
    void showEvent(QShowEvent* event) override {
        ResizeNotifying::showEvent(event);
        if (shown) shown();
    }
    void wheelEvent(QWheelEvent* event) override {
        if (wheeled) wheeled(event->angleDelta().y());
        event->accept();
    }
    void inputMethodEvent(QInputMethodEvent* event) override {
        // Text an input method commits (Chinese) starts an edit with it, as a typed key does.
        if (!event->commitString().isEmpty() && typed) typed(event->commitString());
        event->accept();
    }
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        if (query == Qt::ImEnabled) return true;
        return QFrame::inputMethodQuery(query);
    }
};

class ListEditor final : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> beforePopup;
    void showPopup() override {
        if (beforePopup) beforePopup();
        QComboBox::showPopup();
    }
};

}  // namespace qtui
