/*
 * Keeps the state of a control model and passes on what happens to it: setters called by code
 * store the new value and then send a Property notice through the owning form, while the User...
 * entry points take what the user did and fire events. Most setters return early on an equal
 * value, so setting a property to what it already holds sends no notice. The value is stored
 * before the notice goes out, so a listener that reads it back sees the new one. The focus is held
 * by the form, not here, and a key passes through several stages that can each stop it.
 */
#include "ui/control.h"

#include <string>

#include "base/failure.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/tab_control.h"

namespace ui {

namespace detail {
// Kept out of the templates so that the header needs no base/failure.h. It must throw on every
// path, being declared noreturn. Loading index 3 twice gives "control array: already loaded (index
// 3)".
void ThrowArrayFailure(const char* what, int index) {
    throw base::Failure(std::string("control array: ") + what + " (index " + std::to_string(index) + ")");
}
}  // namespace detail

Container::Container(Control& container, int page)
    : form_(&container.OwnerForm()), control_(&container), page_(page) {}

// ---- Component ----

Component::Component(Form& form, std::string name, int index)
    : form_(&form), name_(std::move(name)), index_(index) {
    // Runs before the derived part exists, so the form can store the pointer here but must not
    // call Kind() yet.
    form_->Register(this);
}

// By now the derived part is gone, and the form must still be alive.
Component::~Component() { form_->Unregister(this); }

void Component::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    Notify(Property::Visible);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Notify(Property::Enabled);
}

void Component::Notify(Property property, int item) { form_->ComponentNotice(*this, property, item); }

// ---- Control ----

Control::Control(Container container, std::string name, int index)
    : Component(container.OwnerForm(), std::move(name), index),
      container_(container.ContainerControl()),
      page_(container.Page()),
      font_(container.OwnerForm().GetFont()) {}

void Control::SetContainer(Container container) {
    if (&container.OwnerForm() != &OwnerForm())
        throw base::Failure("control " + Name() + ": a container of another form");
    // Walks up from the new container to refuse a cycle, which would make Reachable() loop without
    // end. With Frame2 inside Frame1, moving Frame1 into Frame2 meets Frame2, then Frame1 itself,
    // and throws before anything is changed.
    for (Control* c = container.ContainerControl(); c != nullptr; c = c->ContainerControl())
        if (c == this) throw base::Failure("control " + Name() + ": cannot contain itself");
    if (container_ == container.ContainerControl() && page_ == container.Page()) return;
    container_ = container.ContainerControl();
    page_ = container.Page();
    Notify(Property::Container);
}

// Does not check sizes, so callers that take a width or height reject negative ones first.
// GeometryChanged() runs after the store and before the notice, so a derived class can adapt to
// the new size before the binding hears of it.
void Control::SetRect(const Rect& rect) {
    if (rect == rect_) return;
    rect_ = rect;
    GeometryChanged();
    Notify(Property::Geometry);
}

void Control::SetLeft(Twips left) { SetRect({left, rect_.top, rect_.width, rect_.height}); }
void Control::SetTop(Twips top) { SetRect({rect_.left, top, rect_.width, rect_.height}); }
void Control::SetWidth(Twips width) {
    if (width < 0) throw base::Failure("control " + Name() + ": negative width");
    SetRect({rect_.left, rect_.top, width, rect_.height});
}
void Control::SetHeight(Twips height) {
    if (height < 0) throw base::Failure("control " + Name() + ": negative height");
    SetRect({rect_.left, rect_.top, rect_.width, height});
}
void Control::Move(Twips left, Twips top) { SetRect({left, top, rect_.width, rect_.height}); }
void Control::Move(Twips left, Twips top, Twips width, Twips height) {
    if (width < 0 || height < 0) throw base::Failure("control " + Name() + ": negative size");
    SetRect({left, top, width, height});
}

// Differs from SetRect in leaving out the notice, which would send the binding its own report
// back.
void Control::UserMoved(const Rect& rect) {
    if (rect == rect_) return;
    rect_ = rect;
    GeometryChanged();
}

void Control::SetToolTipText(std::string text) {
    if (text == toolTip_) return;
    toolTip_ = std::move(text);
    Notify(Property::ToolTip);
}

void Control::SetFont(const Font& font) {
    if (font == font_) return;
    font_ = font;
    Notify(Property::Font);
}
// This and the setters below change one field of a copy and go through SetFont, which does the
// comparison and sends the single notice.
void Control::SetFontName(std::string name) {
    Font f = font_;
    f.name = std::move(name);
    SetFont(f);
}
void Control::SetFontSize(double points) {
    Font f = font_;
    f.size = points;
    SetFont(f);
}
void Control::SetFontBold(bool on) {
    Font f = font_;
    f.bold = on;
    SetFont(f);
}
void Control::SetFontItalic(bool on) {
    Font f = font_;
    f.italic = on;
    SetFont(f);
}
void Control::SetFontUnderline(bool on) {
    Font f = font_;
    f.underline = on;
    SetFont(f);
}

void Control::SetForeColor(Colour colour) {
    if (colour == foreColor_) return;
    foreColor_ = colour;
    Notify(Property::ForeColor);
}

void Control::SetBackColor(Colour colour) {
    if (colour == backColor_) return;
    backColor_ = colour;
    Notify(Property::BackColor);
}

void Control::SetTabIndex(int index) {
    if (index == tabIndex_) return;
    tabIndex_ = index;
    Notify(Property::TabIndex);
}

void Control::SetPointer(MousePointer pointer) {
    if (pointer == pointer_) return;
    pointer_ = pointer;
    Notify(Property::Appearance);
}

// Climbs from the control to the form and stops at the first obstacle. A control on page 1 of a
// tabbed panel whose Tab() is 0 is unreachable, though its own Visible() is true. A page of -1
// skips the page test.
bool Control::Reachable() const {
    const Control* c = this;
    while (c != nullptr) {
        if (!c->Visible() || !c->Enabled()) return false;
        const Control* parent = c->ContainerControl();
        if (parent != nullptr && c->ContainerPage() >= 0 && parent->Kind() == ComponentKind::TabControl) {
            if (static_cast<const TabControl*>(parent)->Tab() != c->ContainerPage()) return false;
        }
        c = parent;
    }
    return true;
}

void Control::SetFocus() {
    if (!Reachable())
        throw base::Failure("control " + Name() + " cannot take the focus (hidden or disabled)");
    OwnerForm().SetActiveControl(this, true);
}

bool Control::HasFocus() const { return OwnerForm().ActiveControl() == this; }

// The model stores no stacking order, so each call sends a notice, with the position travelling as
// its item.
void Control::ZOrder(int position) { Notify(Property::ZOrder, position); }

void Control::Refresh() { Notify(Property::Repaint); }

// The false tells the form that the user moved the focus, where SetFocus() passes true, and
// Reachable() is not checked here.
void Control::UserFocused() { OwnerForm().SetActiveControl(this, false); }

// Tries the Default button, the Cancel button, the form's preview, the control's own event and
// DefaultKeyDown, in that order. Shift+Enter, or Enter while the Default button is hidden, goes on
// as an ordinary key. A key swallowed by a handler returns true with keyCode 0, so callers must
// not take true to mean that the key is still live.
bool Control::UserKeyDown(int& keyCode, int shift) {
    Form& form = OwnerForm();
    if (keyCode == key::Return && shift == 0 && !ConsumesEnter()) {
        CommandButton* button = form.DefaultButton();
        if (button != nullptr && button->Reachable()) {
            // Cleared before the click, and nothing of the form or control is touched after it.
            keyCode = 0;
            button->UserClicked();
            return false;
        }
    }
    if (keyCode == key::Escape && shift == 0) {
        CommandButton* button = form.CancelButton();
        if (button != nullptr && button->Reachable()) {
            keyCode = 0;
            button->UserClicked();
            return false;
        }
    }
    if (form.KeyPreview()) {
        form.KeyDown.Fire(keyCode, shift);
        if (keyCode == 0) return true;
    }
    KeyDown.Fire(keyCode, shift);
    if (keyCode == 0) return true;
    DefaultKeyDown(keyCode, shift);
    return true;
}

void Control::UserKeyPress(int& character) {
    Form& form = OwnerForm();
    if (form.KeyPreview()) {
        form.KeyPress.Fire(character);
        if (character == 0) return;
    }
    KeyPress.Fire(character);
    if (character == 0) return;
    DefaultKeyPress(character);
}

// Has no button stage and no default action, unlike UserKeyDown.
void Control::UserKeyUp(int& keyCode, int shift) {
    Form& form = OwnerForm();
    if (form.KeyPreview()) {
        form.KeyUp.Fire(keyCode, shift);
        if (keyCode == 0) return;
    }
    KeyUp.Fire(keyCode, shift);
}

void Control::UserMouseDown(int button, int shift, double x, double y) { MouseDown.Fire(button, shift, x, y); }
void Control::UserMouseMove(int button, int shift, double x, double y) { MouseMove.Fire(button, shift, x, y); }
void Control::UserMouseUp(int button, int shift, double x, double y) { MouseUp.Fire(button, shift, x, y); }

void Control::DefaultKeyDown(int& keyCode, int shift) {
    (void)keyCode;
    (void)shift;
}

void Control::DefaultKeyPress(int& character) { (void)character; }

}  // namespace ui
