// The bindings of the controls that show a value in a range: progress bars and spinners.
#include <QPainter>
#include <QPolygonF>
#include <QProgressBar>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>

#include <algorithm>
#include <memory>

#include "platform/qt/binding.h"
#include "platform/qt/bindings_internal.h"
#include "platform/qt/bindings_looks.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_convert.h"
#include "ui/controls.h"

namespace qtui {

namespace {

// ---- ProgressBar ----

class ProgressBinding final : public LooksBinding {
public:
    ProgressBinding(FormWindow& window, ui::ProgressBar& model) : LooksBinding(window, model), model_(model) {
        bar_ = new QProgressBar(window.HostFor(model));
        bar_->setTextVisible(false);
        // The bar runs on a fixed scale of steps rather than on the model's own Min and Max, so
        // any range, fractional ones included, maps onto the same integers.
        bar_->setRange(0, kSteps);
        SetWidget(bar_);
    }

private:
    static constexpr int kSteps = 1000;

    // Turns the value's share of the range into steps, rounded to the nearest: with Min 0, Max 3
    // and Value 2 the share is 0.667, and 666.67 + 0.5 is cut to 667. An empty or reversed range
    // gives 0 instead of a division by zero.
    void ApplyLooks() override {
        const double span = model_.Max() - model_.Min();
        const double share = span > 0 ? (model_.Value() - model_.Min()) / span : 0.0;
        const int value = static_cast<int>(share * kSteps + 0.5);
        // Other properties land here too, and small changes of the value can round to the same
        // step; neither is worth the immediate paint below.
        if (bar_->value() == value) return;
        bar_->setValue(value);
        // The progress of a handler's long work is seen while it goes on.
        PaintWhileWorking(*bar_);
    }

    ui::ProgressBar& model_;
    QProgressBar* bar_;
};

// ---- UpDown ----

// A spinner's half: a button with its arrow drawn to the button's size. The style's own arrow needs
// more room than the legacy spinner's halves of 17 × 11 pixels have and leaves them empty boxes.
class SpinArrow final : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    // Replaces the tool button's painting altogether: the style draws only the bevel, and the
    // arrow is a polygon laid over it.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionButton bevel;
        bevel.initFrom(this);
        bevel.rect = rect();
        // initFrom takes over the widget's general state but not whether the button is pressed, so
        // that is added here.
        if (isDown()) bevel.state |= QStyle::State_Sunken;
        else bevel.state |= QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &bevel, &painter, this);
        // A triangle as large as the button's inside lets it (its base twice its height), centred;
        // pressed, it moves a pixel.
        const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2).translated(isDown() ? 1 : 0, isDown() ? 1 : 0);
        const bool vertical = arrowType() == Qt::UpArrow || arrowType() == Qt::DownArrow;
        // The longest base that fits with a height of half of it. A 17 × 11 half leaves a box of
        // 13 × 7, so an up arrow gets min(13, 14) = 13; h is then 4.55, a base of 9.1 and a height
        // of 4.55 around the centre. The lower limit of 1 keeps a triangle when the box shrinks to
        // nothing.
        const double across = vertical ? std::min(box.width(), 2 * box.height()) : std::min(box.height(), 2 * box.width());
        const QPointF c = box.center();
        const double h = std::max(1.0, across * 0.7 / 2);  // half the base, the whole height
        QPolygonF arrow;
        switch (arrowType()) {
            case Qt::UpArrow: arrow << QPointF(c.x() - h, c.y() + h / 2) << QPointF(c.x() + h, c.y() + h / 2) << QPointF(c.x(), c.y() - h / 2); break;
            case Qt::DownArrow: arrow << QPointF(c.x() - h, c.y() - h / 2) << QPointF(c.x() + h, c.y() - h / 2) << QPointF(c.x(), c.y() + h / 2); break;
            case Qt::LeftArrow: arrow << QPointF(c.x() + h / 2, c.y() - h) << QPointF(c.x() + h / 2, c.y() + h) << QPointF(c.x() - h / 2, c.y()); break;
            // Right arrows, and any arrow type not named above.
            default: arrow << QPointF(c.x() - h / 2, c.y() - h) << QPointF(c.x() - h / 2, c.y() + h) << QPointF(c.x() + h / 2, c.y()); break;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.drawPolygon(arrow);
    }
};

// A plain surface split into two buttons. Clicks go to the model, and Arrange derives directions,
// places and enabled states from the model and the surface's size.
class UpDownBinding final : public ControlBinding {
public:
    UpDownBinding(FormWindow& window, ui::UpDown& model) : ControlBinding(window, model), model_(model) {
        auto* surface = new ResizeNotifying<QWidget>(window.HostFor(model));
        // Arrange uses the surface and both buttons, so they must all be set before the first
        // resize arrives.
        surface->resized = [this] { Arrange(); };
        surface_ = surface;
        up_ = new SpinArrow(surface_);
        down_ = new SpinArrow(surface_);
        for (QToolButton* button : {up_, down_}) {
            // Holding a button down repeats its click, so the model steps on; without a focus
            // policy, a click leaves the keyboard focus where it was.
            button->setAutoRepeat(true);
            button->setFocusPolicy(Qt::NoFocus);
        }
        QObject::connect(up_, &QToolButton::clicked, Context(), [this] { Guarded([&] { model_.UserUp(); }); });
        QObject::connect(down_, &QToolButton::clicked, Context(), [this] { Guarded([&] { model_.UserDown(); }); });
        SetWidget(surface_);
    }

    void SyncAll() override {
        SyncCommon();
        Arrange();
    }

    // Arrange runs whether or not the shared part took the property, since value, limits, wrapping
    // and orientation all show through it.
    void Changed(ui::Property property, int item) override {
        ChangedCommon(property, item);
        Arrange();
    }

private:
    void Arrange() {
        const QSize size = surface_->size();
        if (model_.Horizontal()) {
            up_->setArrowType(Qt::RightArrow);
            down_->setArrowType(Qt::LeftArrow);
            // The second half takes the odd pixel, so no gap stays: a width of 17 splits into 8
            // and 9. Lying flat, the up button is the right one.
            down_->setGeometry(0, 0, size.width() / 2, size.height());
            up_->setGeometry(size.width() / 2, 0, size.width() - size.width() / 2, size.height());
        } else {
            up_->setArrowType(Qt::UpArrow);
            down_->setArrowType(Qt::DownArrow);
            up_->setGeometry(0, 0, size.width(), size.height() / 2);
            down_->setGeometry(0, size.height() / 2, size.width(), size.height() - size.height() / 2);
        }
        // Without wrapping, a button goes dead once the value reaches its end of the range; with
        // wrapping both stay live.
        up_->setEnabled(model_.Wrap() || model_.Value() < model_.Max());
        down_->setEnabled(model_.Wrap() || model_.Value() > model_.Min());
    }

    // Held by reference, so the model must outlive the binding.
    ui::UpDown& model_;
    QWidget* surface_;
    // Both buttons are children of the surface and are deleted with it.
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace

std::unique_ptr<ControlBinding> MakeProgressBinding(FormWindow& window, ui::ProgressBar& model) {
    return std::make_unique<ProgressBinding>(window, model);
}

std::unique_ptr<ControlBinding> MakeUpDownBinding(FormWindow& window, ui::UpDown& model) {
    return std::make_unique<UpDownBinding>(window, model);
}

}  // namespace qtui
