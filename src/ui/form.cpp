/*
 * Holds a window's state and passes changes on two ways: notices to the one observer, and events
 * to the program. A setter that notifies drops an unchanged value first and stores before it
 * tells, so listeners read the new state. Moves, sizes and window states reported by the window
 * system are stored without a notice, so they do not echo back. All geometry passes through
 * SetRect, and Resize waits until the form is loaded. Loading, showing and unloading are guarded
 * by flags that handlers may change while an event is still firing.
 */
#include "ui/form.h"

#include <algorithm>

#include "base/failure.h"
#include "ui/control.h"
#include "ui/controls.h"
#include "ui/menu.h"

namespace ui {

namespace {

// Frame sizes in pixels until the binding reports real ones.
struct FrameEstimate {
    int side;     // each side
    int caption;  // title bar
};

FrameEstimate EstimateFor(BorderStyle style) {
    switch (style) {
        case BorderStyle::None: return {0, 0};
        case BorderStyle::FixedSingle:
        case BorderStyle::FixedDialog: return {3, 23};
        case BorderStyle::Sizable: return {4, 23};
        case BorderStyle::FixedToolWindow: return {3, 18};
        case BorderStyle::SizableToolWindow: return {4, 18};
    }
    // Reached only by a value outside the enumeration, which is then measured like Sizable.
    return {4, 23};
}

constexpr int kMenuBarPixels = 20;

}  // namespace

Form::Form(std::string name) : name_(std::move(name)) {}

// Members of a derived form are destroyed before this runs, so the observer gets a form without
// the controls declared there.
Form::~Form() {
    if (observer_ != nullptr) observer_->FormDestroyed(*this);
}

void Form::Notify(Property property) {
    if (observer_ != nullptr) observer_->FormChanged(*this, property);
}

void Form::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Notify(Property::Caption);
}

void Form::SetRect(const Rect& rect, bool fromUser, bool frameSized) {
    // Tested before anything is stored, so a refused size leaves the form as it was; zero is
    // accepted.
    if (rect.width < 0 || rect.height < 0) throw base::Failure("form " + name_ + ": negative size");
    // LoadForm sets loaded_ before it fires Load, so a move made inside a Load handler counts
    // here; a change of size alone does not.
    if (!fromUser && loaded_ && (rect.left != rect_.left || rect.top != rect_.top)) placedSinceLoad_ = true;
    const bool resized = rect.width != rect_.width || rect.height != rect_.height;
    // A size set by code is the designed client area; a place alone keeps the size's meaning.
    const bool meaning = fromUser || resized || frameSized ? frameSized : frameSized_;
    // Equal numbers with a new meaning still go on: MoveFrame to the rectangle a designed form
    // already has turns frameSized_ on and sends Geometry.
    if (rect == rect_ && meaning == frameSized_) return;
    frameSized_ = meaning;
    rect_ = rect;
    if (!fromUser) Notify(Property::Geometry);
    if (resized && loaded_) Resize.Fire();
}

void Form::SetLeft(Twips left) { SetRect({left, rect_.top, rect_.width, rect_.height}, false); }
void Form::SetTop(Twips top) { SetRect({rect_.left, top, rect_.width, rect_.height}, false); }
void Form::SetWidth(Twips width) { SetRect({rect_.left, rect_.top, width, rect_.height}, false); }
void Form::SetHeight(Twips height) { SetRect({rect_.left, rect_.top, rect_.width, height}, false); }
void Form::Move(Twips left, Twips top) { SetRect({left, top, rect_.width, rect_.height}, false); }
void Form::Move(Twips left, Twips top, Twips width, Twips height) { SetRect({left, top, width, height}, false); }
void Form::MoveFrame(Twips left, Twips top, Twips width, Twips height) {
    SetRect({left, top, width, height}, false, true);
}

Twips Form::ScaleWidth() const {
    if (!frameSized_) return rect_.width;
    Twips frame = frameWidth_;
    // Only a negative value means "not reported"; a reported frame of 0 is used as it is. The
    // estimate for Sizable takes 2 * 4 = 8 pixels off the width.
    if (frame < 0) frame = TwipsFromPixels(2 * EstimateFor(border_).side);
    return std::max(0, rect_.width - frame);
}

Twips Form::ScaleHeight() const {
    if (!frameSized_) return rect_.height;
    Twips frame = frameHeight_;
    if (frame < 0) {
        FrameEstimate e = EstimateFor(border_);
        // Sizable with a menu bar gives 2 * 4 + 23 + 20 = 51 pixels. Once a real height is
        // reported, the menu bar is part of it and is not added again.
        frame = TwipsFromPixels(2 * e.side + e.caption + (HasMenuBar() ? kMenuBarPixels : 0));
    }
    return std::max(0, rect_.height - frame);
}

// The border and button setters send Appearance when they change something; the other three only
// store, so the observer gets no notice of them.
void Form::MakeDialog() {
    SetBorder(BorderStyle::FixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetStartPosition(StartUpPosition::CenterOwner);
    SetShowInTaskbar(false);
    SetKeyPreview(true);
}

void Form::SetBorder(BorderStyle style) {
    if (style == border_) return;
    border_ = style;
    Notify(Property::Appearance);
}

void Form::SetState(WindowState state) {
    if (state == state_) return;
    state_ = state;
    Notify(Property::Appearance);
    // The rectangle stays the same here, so SetRect would not fire Resize for a new window state.
    if (loaded_) Resize.Fire();
}

void Form::SetControlBox(bool on) {
    if (on == controlBox_) return;
    controlBox_ = on;
    Notify(Property::Appearance);
}

void Form::SetMinButton(bool on) {
    if (on == minButton_) return;
    minButton_ = on;
    Notify(Property::Appearance);
}

void Form::SetMaxButton(bool on) {
    if (on == maxButton_) return;
    maxButton_ = on;
    Notify(Property::Appearance);
}

void Form::SetIcon(Picture icon) {
    if (icon == icon_) return;
    icon_ = std::move(icon);
    Notify(Property::Picture);
}

void Form::SetFont(const Font& font) {
    if (font == font_) return;
    font_ = font;
    Notify(Property::Font);
}

void Form::SetBackColor(Colour colour) {
    if (colour == backColor_) return;
    backColor_ = colour;
    Notify(Property::BackColor);
}

void Form::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Notify(Property::Enabled);
}

// ---- Life cycle ----

void Form::LoadForm() {
    if (loaded_) return;
    // Set before Load fires, so a handler that calls LoadForm or Show does not load the form a
    // second time.
    loaded_ = true;
    shownOnce_ = false;
    placedSinceLoad_ = false;
    Load.Fire();
}

void Form::Show() {
    LoadForm();
    // A Load handler that calls Show itself has already made the form visible, and the outer call
    // ends here too.
    if (!loaded_ || visible_) return;  // Load may have unloaded the form again
    visible_ = true;
    if (observer_ != nullptr) observer_->FormShown(*this);
    if (!shownOnce_) {
        // Set before the event, so a handler that hides and shows the form again does not repeat
        // this first Resize.
        shownOnce_ = true;
        Resize.Fire();
    }
}

void Form::Hide() {
    if (!visible_) return;
    visible_ = false;
    if (observer_ != nullptr) observer_->FormHidden(*this);
}

void Form::SetVisible(bool visible) {
    if (visible)
        Show();
    else
        Hide();
}

bool Form::UnloadForm(UnloadMode mode) {
    if (!loaded_) return true;
    bool cancel = false;
    // Both events run before any state changes, so a cancel has nothing to undo.
    QueryUnload.Fire(cancel, mode);
    if (cancel) return false;
    Unload.Fire(cancel);
    if (cancel) return false;
    if (!loaded_) return true;  // an Unload handler unloaded it already
    visible_ = false;
    loaded_ = false;
    shownOnce_ = false;
    // The focus is dropped without LostFocus. The components stay registered, and the next load
    // finds the same ones.
    activeControl_ = nullptr;
    if (observer_ != nullptr) observer_->FormUnloaded(*this);
    return true;
}

bool Form::UserClose() { return UnloadForm(UnloadMode::FormControlMenu); }

void Form::UserActivated() { Activate.Fire(); }
void Form::UserDeactivated() { Deactivate.Fire(); }

void Form::UserResized(const Rect& outer, Twips clientWidth, Twips clientHeight) {
    const bool designed = outer.width == clientWidth && outer.height == clientHeight;
    // Taken before the frame sizes below are replaced, for the comparison at the end.
    const Twips scaleWidth = ScaleWidth();
    const Twips scaleHeight = ScaleHeight();
    const bool resized = outer.width != rect_.width || outer.height != rect_.height;
    if (!designed) {
        // An outer width of 4920 round a client width of 4800 stores 120, and ScaleWidth gives
        // 4800 again.
        frameWidth_ = std::max(0, outer.width - clientWidth);
        frameHeight_ = std::max(0, outer.height - clientHeight);
    }
    // A report of the model's own size without a frame round it (the window manager has not framed
    // the window yet, or the size is the designed client area) keeps the size's meaning.
    const bool frameSized = designed ? (!resized && frameSized_) : true;
    SetRect(outer, true, frameSized);
    // The frame or the menu bar took another share of the same window (a window manager tells its
    // frame late): the client area changed, and what is laid out in it follows.
    if (!resized && loaded_ && (ScaleWidth() != scaleWidth || ScaleHeight() != scaleHeight)) Resize.Fire();
}

void Form::UserStateChanged(WindowState state) {
    if (state == state_) return;
    state_ = state;
    if (loaded_) Resize.Fire();
}

// ---- Contents ----

bool Form::HasMenuBar() const {
    return std::any_of(menus_.begin(), menus_.end(), [](const MenuItem* m) { return m->Visible(); });
}

// The first match in build order wins. With the default index of -1, an element whose index is 0
// or more is not found by its name alone.
Component* Form::FindComponent(std::string_view name, int index) const {
    for (Component* c : components_)
        if (c->Name() == name && c->Index() == index) return c;
    return nullptr;
}

CommandButton* Form::DefaultButton() const {
    for (Component* c : components_) {
        // The kind must be tested before the cast, which checks nothing itself. A hidden or
        // disabled default button is passed over, and a later one may serve.
        if (c->Kind() != ComponentKind::CommandButton) continue;
        auto* button = static_cast<CommandButton*>(c);
        if (button->Default() && button->Visible() && button->Enabled()) return button;
    }
    return nullptr;
}

CommandButton* Form::CancelButton() const {
    for (Component* c : components_) {
        if (c->Kind() != ComponentKind::CommandButton) continue;
        auto* button = static_cast<CommandButton*>(c);
        if (button->Cancel() && button->Visible() && button->Enabled()) return button;
    }
    return nullptr;
}

void Form::Register(Component* component) {
    components_.push_back(component);
    if (observer_ != nullptr) observer_->ComponentAdded(*component);
}

void Form::Unregister(Component* component) {
    auto found = std::find(components_.begin(), components_.end(), component);
    if (found != components_.end()) components_.erase(found);
    // Keeps ActiveControl from pointing at a destroyed control; no focus events fire for it.
    if (activeControl_ == component) activeControl_ = nullptr;
    if (observer_ != nullptr) observer_->ComponentRemoved(*component);
}

void Form::RegisterMenu(MenuItem* menu) {
    // An element of a menu array loaded at run time goes right after its array's last element.
    auto position = menus_.end();
    if (menu->Index() >= 0) {
        // Runs to the end so that the last namesake counts: with A, B(0), C in the bar, a new B(1)
        // lands between B(0) and C. The order follows loading, not the index.
        for (auto it = menus_.begin(); it != menus_.end(); ++it)
            if ((*it)->Name() == menu->Name()) position = it + 1;
    }
    menus_.insert(position, menu);
}

void Form::UnregisterMenu(MenuItem* menu) {
    auto found = std::find(menus_.begin(), menus_.end(), menu);
    if (found != menus_.end()) menus_.erase(found);
}

void Form::SetActiveControl(Control* control, bool notify) {
    Control* previous = activeControl_;
    if (previous == control) {
        // The focus given by code to the control that has it within its form still brings that
        // window forward when another window of the program is the active one.
        if (notify && control != nullptr) ComponentNotice(*control, Property::Focus, -1);
        return;
    }
    // FocusLeaving still finds the old control active, while LostFocus already sees the new one.
    if (previous != nullptr) previous->FocusLeaving();
    activeControl_ = control;
    if (previous != nullptr) previous->LostFocus.Fire();
    if (control != nullptr) {
        control->GotFocus.Fire();
        if (notify) ComponentNotice(*control, Property::Focus, -1);
    }
}

void Form::ComponentNotice(Component& component, Property property, int item) {
    if (observer_ != nullptr) observer_->ComponentChanged(component, property, item);
}

}  // namespace ui
