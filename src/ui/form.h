// ui/form.h — model of a window: caption, geometry, state, its controls and menus, its events,
// and the life cycle (load, show, hide, unload) that UiServices and the binding drive.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/event.h"
#include "ui/types.h"

namespace ui {

class Component;
class Control;
class CommandButton;
class Form;
class MenuItem;
enum class Property;

enum class BorderStyle : int {
    None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3, FixedToolWindow = 4, SizableToolWindow = 5,
};
enum class WindowState : int { Normal = 0, Minimized = 1, Maximized = 2 };
enum class StartUpPosition : int { Manual = 0, CenterOwner = 1, CenterScreen = 2, WindowsDefault = 3 };
// Why a form is being unloaded, as QueryUnload reports it.
enum class UnloadMode : int {
    FormControlMenu = 0,  // the user closed the window (close box, Alt+F4, system menu)
    FormCode = 1,         // the program unloaded it
    AppWindows = 2,       // the desktop session is ending
    AppTaskManager = 3,
    FormOwner = 5,        // its owner form is closing
};

// What the platform binding hears from a form it shows. One observer per form; the binding sets
// it when it first renders the form and clears it when the form is destroyed or unloaded.
class FormObserver {
public:
    virtual ~FormObserver() = default;
    // A property of the form itself (Caption, Geometry, Visible, Enabled, Picture for the icon,
    // Appearance for border and window state, Font, BackColor).
    virtual void FormChanged(Form& form, Property property) = 0;
    // A property of one of its components changed (see Property for item).
    virtual void ComponentChanged(Component& component, Property property, int item) = 0;
    // A component built or destroyed while the form exists (control arrays loaded at run time).
    // ComponentRemoved comes from the component's destructor: use it only as a key.
    virtual void ComponentAdded(Component& component) = 0;
    virtual void ComponentRemoved(Component& component) = 0;
    // The life cycle: shown (Visible set), hidden, unloaded. A modal show returns on the second
    // or third of these. FormDestroyed comes last; the form must not be touched afterwards.
    virtual void FormShown(Form& form) = 0;
    virtual void FormHidden(Form& form) = 0;
    virtual void FormUnloaded(Form& form) = 0;
    virtual void FormDestroyed(Form& form) = 0;
};

// A window of the system: derive from it, declare the controls as members in the designer's order
// and connect their events in the constructor:
//     class frmsrkl : public ui::Form {
//     public:
//         explicit frmsrkl(core::QfroadApp& app);
//         ui::TextBox Text1{*this, "Text1"};
//         ui::CommandButton Command1{*this, "Command1"};
//     };
// Life cycle as the legacy forms have it: a form is built unloaded; LoadForm() (or the first Show)
// loads it and fires Load; Show() makes it visible (first time: Resize after Load); Hide() only
// hides it; UnloadForm() fires QueryUnload and Unload (either may cancel), hides it and marks it
// unloaded, so that the next show loads it again and fires Load once more. Forms are shown through
// UiServices::Show / ShowModal, which call Show() and wait as their kind requires.
class Form {
public:
    explicit Form(std::string name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    const std::string& Name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    // Geometry in twips. The left and top are the frame's. A size set by code (the window's
    // designed size) is its client area: the window manager's frame, caption and the menu bar come
    // on top of it. A size the user gave (dragging, maximising) or one restored from what an earlier
    // run stored (MoveFrame) is the frame's: FrameSized() tells which. A size change on a loaded
    // form fires Resize, as it does when the user resizes the window.
    Twips Left() const { return rect_.left; }
    Twips Top() const { return rect_.top; }
    Twips Width() const { return rect_.width; }
    Twips Height() const { return rect_.height; }
    const Rect& Geometry() const { return rect_; }
    void SetLeft(Twips left);
    void SetTop(Twips top);
    void SetWidth(Twips width);
    void SetHeight(Twips height);
    void Move(Twips left, Twips top);
    void Move(Twips left, Twips top, Twips width, Twips height);
    // A place and size stored from the window's frame (the main window's settings): the frame's.
    void MoveFrame(Twips left, Twips top, Twips width, Twips height);
    bool FrameSized() const { return frameSized_; }
    // The client area (inside the border, below caption and menu bar): a designed size is all client
    // area. Of a frame's size the binding reports the real one; until it does, it is estimated from
    // the border style and the menu bar.
    Twips ScaleWidth() const;
    Twips ScaleHeight() const;

    BorderStyle Border() const { return border_; }
    void SetBorder(BorderStyle style);
    WindowState State() const { return state_; }
    void SetState(WindowState state);  // fires Resize on a loaded form when the state changes
    StartUpPosition StartPosition() const { return startPosition_; }
    void SetStartPosition(StartUpPosition position) { startPosition_ = position; }
    // Whether code placed the form (Move, SetLeft, SetTop) since its Load began: such a place wins
    // over the window system's default place when the form is first shown, as a place set in Load
    // does on the legacy platform.
    bool PlacedSinceLoad() const { return placedSinceLoad_; }
    bool ControlBox() const { return controlBox_; }
    void SetControlBox(bool on);
    bool MinButton() const { return minButton_; }
    void SetMinButton(bool on);
    bool MaxButton() const { return maxButton_; }
    void SetMaxButton(bool on);
    bool ShowInTaskbar() const { return showInTaskbar_; }
    void SetShowInTaskbar(bool on) { showInTaskbar_ = on; }
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }
    // The look of the system's dialogs: fixed border without minimise and maximise buttons, centred
    // on its owner, not in the task bar, and keys seen by the form first (Esc, Enter).
    void MakeDialog();
    const Picture& Icon() const { return icon_; }
    void SetIcon(Picture icon);
    const Font& GetFont() const { return font_; }
    void SetFont(const Font& font);
    Colour BackColor() const { return backColor_; }
    void SetBackColor(Colour colour);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // ---- Life cycle ----
    bool Loaded() const { return loaded_; }
    bool Visible() const { return visible_; }
    // Loads the form when it is not loaded (fires Load once per load).
    void LoadForm();
    // Loads it if needed and makes it visible; SetVisible(true) is the same.
    void Show();
    // Hides it, still loaded; SetVisible(false) is the same.
    void Hide();
    void SetVisible(bool visible);
    // Unloads: QueryUnload(cancel, mode), then Unload(cancel); either may cancel, and then the
    // form stays as it was and false comes back. Otherwise the form is hidden, marked unloaded and
    // true comes back. Unloading a form that is not loaded does nothing and gives true.
    bool UnloadForm(UnloadMode mode = UnloadMode::FormCode);
    // True while a UiServices::ShowModal of this form is running.
    bool ShownModally() const { return modalDepth_ > 0; }

    // ---- Contents ----
    // Every component in the order it was built (controls, menu items, timers, image lists).
    const std::vector<Component*>& Components() const { return components_; }
    // The top-level menus (the menu bar; a top-level menu that is not visible is a pop-up menu).
    const std::vector<MenuItem*>& Menus() const { return menus_; }
    bool HasMenuBar() const;  // a visible top-level menu exists
    // A component by name (and array index); nullptr when there is none.
    Component* FindComponent(std::string_view name, int index = -1) const;
    // The control with the focus, or nullptr.
    Control* ActiveControl() const { return activeControl_; }
    CommandButton* DefaultButton() const;  // the visible, enabled button with Default set
    CommandButton* CancelButton() const;

    // ---- Events ----
    Event<> Load;
    Event<> Activate;
    Event<> Deactivate;
    Event<> Resize;
    Event<int&, int> KeyDown;  // seen before the control's when KeyPreview is set
    Event<int&> KeyPress;
    Event<int&, int> KeyUp;
    Event<int, int, double, double> MouseDown;  // on the form's own surface
    Event<int, int, double, double> MouseMove;
    Event<int, int, double, double> MouseUp;
    Event<> Click;
    Event<> DblClick;
    Event<bool&, UnloadMode> QueryUnload;
    Event<bool&> Unload;

    // ---- User actions (binding and tests) ----
    // The close box: UnloadForm(FormControlMenu).
    bool UserClose();
    void UserActivated();    // fires Activate
    void UserDeactivated();  // fires Deactivate
    // The window system moved or sized the window; clientWidth/Height are the real client area.
    // An outer size equal to the client size keeps a designed size as it is (the frame is on top
    // of it); any other is the frame's. Fires Resize when the size changed; no notice goes back to
    // the binding.
    void UserResized(const Rect& outer, Twips clientWidth, Twips clientHeight);
    void UserStateChanged(WindowState state);  // minimised, maximised, restored by the user

    // ---- Binding ----
    void SetObserver(FormObserver* observer) { observer_ = observer; }
    FormObserver* Observer() const { return observer_; }
    // Used by UiServices implementations around a modal show.
    void BeginModal() { ++modalDepth_; }
    void EndModal() { if (modalDepth_ > 0) --modalDepth_; }

private:
    friend class Component;
    friend class Control;
    friend class MenuItem;
    void Register(Component* component);
    void Unregister(Component* component);
    void RegisterMenu(MenuItem* menu);
    void UnregisterMenu(MenuItem* menu);
    void SetActiveControl(Control* control, bool notify);
    void ComponentNotice(Component& component, Property property, int item);
    void Notify(Property property);
    void SetRect(const Rect& rect, bool fromUser, bool frameSized = false);

    std::string name_;
    std::string caption_;
    Rect rect_{0, 0, 4800, 3600};
    Twips frameWidth_ = -1;  // outer less client size, once the binding reported it (-1: estimate)
    Twips frameHeight_ = -1;
    bool frameSized_ = false;  // the size is the frame's, not the designed client area
    BorderStyle border_ = BorderStyle::Sizable;
    WindowState state_ = WindowState::Normal;
    StartUpPosition startPosition_ = StartUpPosition::WindowsDefault;
    bool placedSinceLoad_ = false;
    bool controlBox_ = true;
    bool minButton_ = true;
    bool maxButton_ = true;
    bool showInTaskbar_ = true;
    bool keyPreview_ = false;
    Picture icon_;
    Font font_;
    Colour backColor_ = colour::ButtonFace;
    bool enabled_ = true;
    std::string tag_;
    bool loaded_ = false;
    bool visible_ = false;
    bool shownOnce_ = false;  // since the last load
    int modalDepth_ = 0;
    std::vector<Component*> components_;
    std::vector<MenuItem*> menus_;
    Control* activeControl_ = nullptr;
    FormObserver* observer_ = nullptr;
};

}  // namespace ui
