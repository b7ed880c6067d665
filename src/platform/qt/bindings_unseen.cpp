// The bindings of the controls without a widget of their own: timers, which tick through a QTimer,
// and image lists, whose changes reach the toolbars and trees that draw from them.
#include <QTimer>

#include <memory>

#include "platform/qt/binding.h"
#include "platform/qt/bindings_internal.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_convert.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/image_list.h"

namespace qtui {

namespace {

// ---- Timer ----

class TimerBinding final : public ControlBinding {
public:
    TimerBinding(FormWindow& window, ui::Timer& model) : ControlBinding(window, model), model_(model) {
        QObject::connect(&timer_, &QTimer::timeout, Context(), [this] { Guarded([&] { model_.UserElapsed(); }); });
    }

    void SyncAll() override { Apply(); }
    void Changed(ui::Property, int) override { Apply(); }

private:
    void Apply() {
        if (model_.Enabled() && model_.Interval() > 0) {
            // Setting the interval or enabling again restarts the count, as the legacy timer does.
            timer_.start(model_.Interval());
        } else {
            timer_.stop();
        }
    }

    ui::Timer& model_;
    QTimer timer_;
};

// ---- ImageList ----

// An image list has no widget: its changes reach the toolbars and trees that draw from it.
class ImageListBinding final : public ControlBinding {
public:
    ImageListBinding(FormWindow& window, ui::ImageList& model) : ControlBinding(window, model) {}

    void Changed(ui::Property, int) override {
        ui::Form* form = Window().Form();
        if (form == nullptr) return;
        for (ui::Component* component : form->Components()) {
            const ui::ComponentKind kind = component->Kind();
            if (kind != ui::ComponentKind::Toolbar && kind != ui::ComponentKind::TreeView) continue;
            if (ControlBinding* binding = Window().BindingOf(*component)) binding->ImagesChanged();
        }
    }
};

}  // namespace

std::unique_ptr<ControlBinding> MakeTimerBinding(FormWindow& window, ui::Timer& model) {
    return std::make_unique<TimerBinding>(window, model);
}

std::unique_ptr<ControlBinding> MakeImageListBinding(FormWindow& window, ui::ImageList& model) {
    return std::make_unique<ImageListBinding>(window, model);
}

}  // namespace qtui
