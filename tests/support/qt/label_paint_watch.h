// tests/support/qt/label_paint_watch.h — each paint of a window's labels while long work runs (a
// print walk's page text): when, the label's text, whether the wait cursor was up and whether the
// window was greyed. Installed as the application's event filter by the test.
#pragma once

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QString>

#include <vector>

namespace qftest {

class LabelPaintWatch : public QObject {
public:
    LabelPaintWatch(QWidget* window, QElapsedTimer& clock) : window_(window), clock_(clock) {}
    struct Paint {
        qint64 at;
        QString text;
        bool waiting;
        bool greyed;
    };
    std::vector<Paint> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* label = qobject_cast<QLabel*>(watched);
        if (event->type() != QEvent::Paint || label == nullptr || label->window() != window_) return false;
        const QCursor* cursor = QApplication::overrideCursor();
        paints.push_back({clock_.elapsed(), label->text(), cursor != nullptr && cursor->shape() == Qt::WaitCursor,
                          !window_->isEnabled()});
        return false;
    }

private:
    QWidget* window_;
    QElapsedTimer& clock_;
};

}  // namespace qftest
