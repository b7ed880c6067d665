// The bindings of the controls that show a picture: picture boxes and images.
#include <QFrame>
#include <QPainter>
#include <QPixmap>

#include <memory>

#include "platform/qt/binding.h"
#include "platform/qt/bindings_internal.h"
#include "platform/qt/bindings_looks.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_convert.h"
#include "ui/controls.h"

namespace qtui {

namespace {

// ---- PictureBox, Image ----

// A surface that shows a picture at its top left (stretched for a stretching image) over its
// back colour; the picture box holds controls too.
class PictureSurface final : public QFrame {
public:
    using QFrame::QFrame;
    QPixmap picture;
    bool stretch = false;
    QColor back;

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            QPainter painter(this);
            const QRect inside = contentsRect();
            if (back.isValid()) painter.fillRect(inside, back);
            if (!picture.isNull()) {
                if (stretch) {
                    painter.drawPixmap(inside, picture);
                } else {
                    painter.drawPixmap(inside.topLeft(), picture);
                }
            }
        }
        QFrame::paintEvent(event);
    }
};

class PictureBinding final : public LooksBinding {
public:
    PictureBinding(FormWindow& window, ui::PictureBox& model) : LooksBinding(window, model), picture_(&model) { Build(); }
    PictureBinding(FormWindow& window, ui::Image& model) : LooksBinding(window, model), image_(&model) { Build(); }

    // An image is drawn on its container, as a label is; a picture box holds controls of its own.
    bool LiesBeneath() const override { return image_ != nullptr; }
    QWidget* ChildHost(int) override { return surface_; }
    // Controls in a picture box are placed from the inside of its border.
    QPoint ChildOrigin(int) override { return surface_->contentsRect().topLeft(); }

protected:
    void Clicked() override {
        if (picture_ != nullptr) picture_->UserClicked();
        if (image_ != nullptr) image_->UserClicked();
    }
    void DoubleClicked() override {
        if (picture_ != nullptr) picture_->UserDblClicked();
        if (image_ != nullptr) image_->UserDblClicked();
    }

private:
    void Build() {
        ui::Control& control = picture_ != nullptr ? static_cast<ui::Control&>(*picture_)
                                                   : static_cast<ui::Control&>(*image_);
        surface_ = new PictureSurface(Window().HostFor(control));
        SetWidget(surface_);
    }

    void ApplyLooks() override {
        ui::BorderKind border = ui::BorderKind::FixedSingle;
        if (picture_ != nullptr) {
            surface_->picture = LoadPicture(picture_->GetPicture());
            border = picture_->Border();
            surface_->back = ToQColor(picture_->BackColor());
        } else if (image_ != nullptr) {
            surface_->picture = LoadPicture(image_->GetPicture());
            surface_->stretch = image_->Stretch();
            border = image_->Border();
            surface_->back = QColor();
        }
        surface_->setFrameStyle(border == ui::BorderKind::FixedSingle ? (QFrame::StyledPanel | QFrame::Sunken)
                                                                      : QFrame::NoFrame);
        // An image that does not stretch, and an auto-sized picture box, take the picture's size.
        const bool autoSize = (image_ != nullptr && !image_->Stretch()) || (picture_ != nullptr && picture_->AutoSize());
        if (autoSize && !surface_->picture.isNull()) {
            ui::Control& control = image_ != nullptr ? static_cast<ui::Control&>(*image_) : *picture_;
            const int frame = 2 * surface_->frameWidth();
            ui::Rect rect = control.Geometry();
            rect.width = TwipsX(surface_->picture.width() + frame);
            rect.height = TwipsY(surface_->picture.height() + frame);
            control.UserMoved(rect);
            Window().Place(control);
        }
        surface_->update();
    }

    ui::PictureBox* picture_ = nullptr;
    ui::Image* image_ = nullptr;
    PictureSurface* surface_ = nullptr;
};

}  // namespace

std::unique_ptr<ControlBinding> MakePictureBinding(FormWindow& window, ui::PictureBox& model) {
    return std::make_unique<PictureBinding>(window, model);
}

std::unique_ptr<ControlBinding> MakePictureBinding(FormWindow& window, ui::Image& model) {
    return std::make_unique<PictureBinding>(window, model);
}

}  // namespace qtui
