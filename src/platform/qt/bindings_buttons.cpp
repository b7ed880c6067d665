// The bindings of the buttons and their frames: command buttons, check boxes, option buttons and frames.
#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <memory>

#include "platform/qt/binding.h"
#include "platform/qt/bindings_internal.h"
#include "platform/qt/bindings_looks.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_convert.h"
#include "ui/controls.h"

namespace qtui {

namespace {

// ---- CommandButton ----

class ButtonBinding final : public LooksBinding {
public:
    ButtonBinding(FormWindow& window, ui::CommandButton& model) : LooksBinding(window, model), model_(model) {
        button_ = new QPushButton(window.HostFor(model));
        button_->setAutoDefault(false);
        QObject::connect(button_, &QPushButton::clicked, Context(), [this] { Guarded([&] { model_.UserClicked(); }); });
        SetWidget(button_);
    }

private:
    void ApplyLooks() override {
        button_->setText(Q(model_.Caption()));
        button_->setDefault(model_.Default());
        const QPixmap picture = LoadPicture(model_.GetPicture());
        button_->setIcon(model_.Graphical() && !picture.isNull() ? QIcon(picture) : QIcon());
        if (!picture.isNull()) button_->setIconSize(picture.size());
        if (model_.Graphical()) ApplyColours({QPalette::Button}, {QPalette::ButtonText}, false);
    }

    ui::CommandButton& model_;
    QPushButton* button_;
};

// ---- CheckBox and OptionButton ----

// Boxes whose state only the model changes: a click asks the model, whose notice sets the box.
class ModelCheckBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
};

class ModelRadioButton final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override {}
};

class CheckBoxBinding final : public LooksBinding {
public:
    CheckBoxBinding(FormWindow& window, ui::CheckBox& model) : LooksBinding(window, model), model_(model) {
        box_ = new ModelCheckBox(window.HostFor(model));
        box_->setTristate(true);
        QObject::connect(box_, &QCheckBox::clicked, Context(), [this] { Guarded([&] { model_.UserClicked(); }); });
        SetWidget(box_);
    }

private:
    void ApplyLooks() override {
        box_->setText(Q(model_.Caption()));
        const int value = model_.Value();
        box_->setCheckState(value == ui::CheckBox::Checked ? Qt::Checked
                            : value == ui::CheckBox::Grayed ? Qt::PartiallyChecked
                                                            : Qt::Unchecked);
        box_->setLayoutDirection(model_.Alignment() == ui::TextAlign::Right ? Qt::RightToLeft : Qt::LeftToRight);
        ApplyColours({QPalette::Window}, {QPalette::WindowText}, !ui::IsSystemColour(model_.BackColor()));
    }

    ui::CheckBox& model_;
    ModelCheckBox* box_;
};

class OptionBinding final : public LooksBinding {
public:
    OptionBinding(FormWindow& window, ui::OptionButton& model) : LooksBinding(window, model), model_(model) {
        button_ = new ModelRadioButton(window.HostFor(model));
        // The model keeps each container's buttons exclusive.
        button_->setAutoExclusive(false);
        QObject::connect(button_, &QRadioButton::clicked, Context(), [this] { Guarded([&] { model_.UserClicked(); }); });
        SetWidget(button_);
    }

protected:
    void DoubleClicked() override { model_.UserDblClicked(); }

private:
    void ApplyLooks() override {
        button_->setText(Q(model_.Caption()));
        button_->setChecked(model_.Value());
        ApplyColours({QPalette::Window}, {QPalette::WindowText}, !ui::IsSystemColour(model_.BackColor()));
    }

    ui::OptionButton& model_;
    ModelRadioButton* button_;
};

// ---- Frame ----

// A frame drawn as the forms are laid out for: the ink of its caption from the frame's top down,
// the border line through the middle of that ink, the caption on the line. The forms place a
// frame's first row of controls the height of their caption's letters below its top; the desktop
// style draws the caption above the line and the line a whole line of text down, through that row.
class FrameBox final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    bool bordered = true;  // a frame without border shows neither the line nor its caption

protected:
    void paintEvent(QPaintEvent*) override {
        if (!bordered) return;
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const QString caption = title();
        constexpr int kCaptionLeft = 8;
        constexpr int kCaptionGap = 2;  // the line stops short of the caption on either side
        constexpr int kInkTop = 1;
        constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
        int line = 0;
        QRegion lined(rect());
        QRect captionRect;
        if (!caption.isEmpty()) {
            QString letters = caption;
            letters.remove(QLatin1Char('&'));
            const QRect ink = metrics.tightBoundingRect(letters);  // from the baseline
            const int lineTop = kInkTop - ink.top() - metrics.ascent();
            line = kInkTop + ink.height() / 2;
            captionRect = style()->itemTextRect(metrics, QRect(kCaptionLeft, lineTop, width() - 2 * kCaptionLeft, metrics.height()),
                                                flags, isEnabled(), caption);
            lined -= captionRect.adjusted(-kCaptionGap, 0, kCaptionGap, 0);
        }
        // An etched line: a shadow and, a pixel further in, a light one.
        painter.setClipRegion(lined);
        const QRect border = rect().adjusted(0, line, 0, 0);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(border.adjusted(0, 0, -2, -2));
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(border.adjusted(1, 1, -1, -1));
        painter.setClipping(false);
        if (!caption.isEmpty())
            style()->drawItemText(&painter, captionRect, flags, palette(), isEnabled(), caption, QPalette::WindowText);
    }
};

class FrameBinding final : public LooksBinding {
public:
    FrameBinding(FormWindow& window, ui::Frame& model) : LooksBinding(window, model), model_(model) {
        box_ = new FrameBox(window.HostFor(model));
        SetWidget(box_);
    }

    bool LiesBeneath() const override { return true; }

protected:
    void Clicked() override { model_.UserClicked(); }
    void DoubleClicked() override { model_.UserDblClicked(); }

private:
    void ApplyLooks() override {
        const bool border = model_.Border() == ui::BorderKind::FixedSingle;
        box_->bordered = border;
        box_->setTitle(border ? Q(model_.Caption()) : QString());
        box_->update();
        ApplyColours({QPalette::Window}, {QPalette::WindowText}, !ui::IsSystemColour(model_.BackColor()));
    }

    ui::Frame& model_;
    FrameBox* box_;
};

}  // namespace

std::unique_ptr<ControlBinding> MakeButtonBinding(FormWindow& window, ui::CommandButton& model) {
    return std::make_unique<ButtonBinding>(window, model);
}

std::unique_ptr<ControlBinding> MakeCheckBoxBinding(FormWindow& window, ui::CheckBox& model) {
    return std::make_unique<CheckBoxBinding>(window, model);
}

std::unique_ptr<ControlBinding> MakeOptionBinding(FormWindow& window, ui::OptionButton& model) {
    return std::make_unique<OptionBinding>(window, model);
}

std::unique_ptr<ControlBinding> MakeFrameBinding(FormWindow& window, ui::Frame& model) {
    return std::make_unique<FrameBinding>(window, model);
}

}  // namespace qtui
