// ui/control.h — the base of every control model: name, index, container, geometry, looks,
// focus and the change notices the platform binding listens to.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "ui/event.h"
#include "ui/types.h"

namespace ui {

class Form;
class Control;

// What a model is, so that the binding can pick a widget without guessing from the type.
enum class ComponentKind {
    Label, TextBox, CommandButton, CheckBox, OptionButton, Frame, ComboBox, ListBox, FileListBox,
    PictureBox, Image, Timer, ProgressBar, UpDown, TabControl, TreeView, Toolbar, Rebar, StatusBar,
    MenuItem, Grid, PageView, ImageList,
};

// Which property of a model changed. `item` in a notice names the sub-item where one is
// concerned (a list index, a tree node id, a toolbar button index, a status panel index, a tab
// index), or is -1 when the whole property changed.
enum class Property {
    Caption,      // caption of a label, button, frame, menu item, form
    Text,         // text of a text box or combo box; caption of a tab (item = tab index)
    Geometry,     // Left, Top, Width, Height
    Visible,
    Enabled,
    ToolTip,      // tool tip of the control, or of a sub-item (item)
    Font,
    ForeColor,
    BackColor,
    TabIndex,
    Focus,        // the control was given the focus by code
    Container,    // moved into another container
    ZOrder,       // brought to the front or sent to the back
    Repaint,      // Refresh() by code
    Value,        // Value of a check box, option button, progress bar, up-down; Checked of a menu item
    Range,        // Min, Max, Increment
    Selection,    // SelStart/SelLength, ListIndex, Selected(i), current tab, selected node
    Picture,      // picture of the control or of a sub-item (item)
    Appearance,   // any other look: style, border, alignment, multi-line, scroll bars, pointer ...
    ItemAdded,    // list item, node, button, panel, tab or band added at item
    ItemRemoved,  // ... removed (item: the index or id it had)
    ItemChanged,  // the looks or text of one sub-item changed
    ItemsCleared, // every sub-item removed
    Interval,     // timer interval
    Path,         // folder or pattern of a file list box
    Shortcut,     // shortcut of a menu item
    Children,     // the children of a menu item or tree node changed order or number
};

// Where a control lives: directly on a form, or inside a container control (frame, picture box,
// toolbar, rebar band) and, for a tabbed panel, on one of its pages.
//     ui::Label Label1{*this, "Label1"};            // on the form
//     ui::Label Label2{Frame1, "Label2"};           // inside Frame1
//     ui::TreeView TreeView1{SSTab1.Page(0), "TreeView1"};
class Container {
public:
    Container(Form& form) : form_(&form) {}                                          // NOLINT: implicit by design
    Container(Control& container, int page = -1);                                    // NOLINT: implicit by design
    Form& OwnerForm() const { return *form_; }
    Control* ContainerControl() const { return control_; }
    int Page() const { return page_; }

private:
    Form* form_;
    Control* control_ = nullptr;
    int page_ = -1;
};

// Name, index, the form it belongs to, Visible, Enabled and Tag: what menu items, timers and image
// lists share with the visible controls. Components register with their form as they are built
// (as members, in declaration order) and unregister when destroyed.
class Component {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual ComponentKind Kind() const = 0;
    const std::string& Name() const { return name_; }
    int Index() const { return index_; }  // position in a control array; -1 when not in one
    Form& OwnerForm() const { return *form_; }

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

protected:
    Component(Form& form, std::string name, int index);
    // Tells the binding of the owning form (if any) that a property changed.
    void Notify(Property property, int item = -1);

private:
    Form* form_;
    std::string name_;
    int index_;
    bool visible_ = true;
    bool enabled_ = true;
    std::string tag_;
};

// A visible control: a component with a container, geometry in twips, looks, focus, and the
// mouse, key and focus events most controls share. Each control class adds its own Click-like
// events, since their arguments differ (a tabbed panel's Click carries the previous tab).
//
// User actions: the binding (and tests) call the User... entry points; they update the model as
// the user's action would and fire the events in the order the legacy control fires them.
class Control : public Component {
    friend class Form;

public:
    Control* ContainerControl() const { return container_; }
    int ContainerPage() const { return page_; }
    // Moves the control into another container of the same form (a Failure for another form).
    void SetContainer(Container container);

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

    const std::string& ToolTipText() const { return toolTip_; }
    void SetToolTipText(std::string text);
    const Font& GetFont() const { return font_; }
    void SetFont(const Font& font);
    void SetFontName(std::string name);
    void SetFontSize(double points);
    void SetFontBold(bool on);
    void SetFontItalic(bool on);
    void SetFontUnderline(bool on);
    Colour ForeColor() const { return foreColor_; }
    void SetForeColor(Colour colour);
    Colour BackColor() const { return backColor_; }
    void SetBackColor(Colour colour);
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int index);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool on) { tabStop_ = on; }
    MousePointer Pointer() const { return pointer_; }
    void SetPointer(MousePointer pointer);

    // Visible and enabled, and so is every container up to the form (a page of a tabbed panel
    // counts as visible only while it is the current page).
    bool Reachable() const;
    // Moves the focus here: LostFocus of the control that had it, then GotFocus of this one. The
    // binding is told, so the widget takes the focus too. A control that cannot take the focus
    // (hidden or disabled) is a Failure, as in the legacy control.
    void SetFocus();
    bool HasFocus() const;
    void ZOrder(int position = 0);  // 0 front, 1 back
    void Refresh();

    Event<int, int, double, double> MouseDown;  // button, shift, x, y (twips inside the control)
    Event<int, int, double, double> MouseMove;
    Event<int, int, double, double> MouseUp;
    Event<int&, int> KeyDown;  // key code (set it to 0 to swallow the key), shift
    Event<int&> KeyPress;      // character (0 swallows it)
    Event<int&, int> KeyUp;
    Event<> GotFocus;
    Event<> LostFocus;

    // ---- User actions ----
    // The user moved the focus here (LostFocus of the former control, GotFocus of this one).
    void UserFocused();
    // Key events reach the form first when its KeyPreview is set, then the control; a handler that
    // sets the key to 0 stops it there. Enter and Esc on a form with a Default or Cancel button
    // press that button instead (Enter only when the focus is not on a button or a multi-line text
    // box) and go no further. The key is left 0 when something swallowed it.
    // False when a Default or Cancel button took the key: then no KeyPress follows for it.
    bool UserKeyDown(int& keyCode, int shift);
    void UserKeyPress(int& character);
    void UserKeyUp(int& keyCode, int shift);
    void UserMouseDown(int button, int shift, double x, double y);
    void UserMouseMove(int button, int shift, double x, double y);
    void UserMouseUp(int button, int shift, double x, double y);
    // The binding reports a size or place the user (or the window system) gave the control; no
    // notice goes back.
    void UserMoved(const Rect& rect);

protected:
    Control(Container container, std::string name, int index);
    // What the control itself does with a key after the events let it through.
    virtual void DefaultKeyDown(int& keyCode, int shift);
    virtual void DefaultKeyPress(int& character);
    virtual bool ConsumesEnter() const { return false; }  // a multi-line text box or a button
    virtual void GeometryChanged() {}
    // The focus is moving away from this control (before its LostFocus fires).
    virtual void FocusLeaving() {}

private:
    Control* container_;
    int page_;
    Rect rect_;
    std::string toolTip_;
    Font font_;
    Colour foreColor_ = colour::WindowText;
    Colour backColor_ = colour::ButtonFace;
    int tabIndex_ = 0;
    bool tabStop_ = true;
    MousePointer pointer_ = MousePointer::Default;

    void SetRect(const Rect& rect);
};

// An indexed control array (Label1(0), Label1(1) ...; menu arrays such as the recent files), loaded
// and unloaded at run time as the legacy Load and Unload statements do. T is built as
// T(parent, name, index). The elements the designer placed are named in the constructor: they are
// built right there, so that they (and the menu items loaded after them) take the designed place
// among the form's controls and menus.
//     ui::ControlArray<ui::MenuItem> Menuxjwj{cdwj, "Menuxjwj", {0}};
//     Menuxjwj.Load(1).SetCaption("1 a.ggy");
template <class T>
class ControlArray {
public:
    template <class Parent>
    ControlArray(Parent& parent, std::string name, std::initializer_list<int> designed = {})
        : make_([&parent, name](int index) { return std::make_unique<T>(parent, name, index); }) {
        for (int index : designed) Load(index);
    }
    ControlArray(Container container, std::string name, std::initializer_list<int> designed = {})
        : make_([container, name](int index) { return std::make_unique<T>(container, name, index); }) {
        for (int index : designed) Load(index);
    }

    // Builds element index; loading an index already loaded is a Failure.
    T& Load(int index);
    // Destroys element index (nothing when absent).
    void Unload(int index) { items_.erase(index); }
    void UnloadAll() { items_.clear(); }
    bool Exists(int index) const { return items_.count(index) != 0; }
    // Element index; an index not loaded is a Failure.
    T& operator()(int index) const;
    T& operator[](int index) const { return (*this)(index); }
    int Count() const { return static_cast<int>(items_.size()); }
    int LBound() const;  // Failure when empty
    int UBound() const;  // Failure when empty

    // In index order.
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::function<std::unique_ptr<T>(int)> make_;
    std::map<int, std::unique_ptr<T>> items_;
};

namespace detail {
[[noreturn]] void ThrowArrayFailure(const char* what, int index);
}

template <class T>
T& ControlArray<T>::Load(int index) {
    if (Exists(index)) detail::ThrowArrayFailure("already loaded", index);
    auto& slot = items_[index];
    slot = make_(index);
    return *slot;
}

template <class T>
T& ControlArray<T>::operator()(int index) const {
    auto found = items_.find(index);
    if (found == items_.end()) detail::ThrowArrayFailure("not loaded", index);
    return *found->second;
}

template <class T>
int ControlArray<T>::LBound() const {
    if (items_.empty()) detail::ThrowArrayFailure("empty array", 0);
    return items_.begin()->first;
}

template <class T>
int ControlArray<T>::UBound() const {
    if (items_.empty()) detail::ThrowArrayFailure("empty array", 0);
    return items_.rbegin()->first;
}

}  // namespace ui
