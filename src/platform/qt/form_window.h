// platform/qt/form_window.h — one top-level window per shown ui::Form: its menu bar, the client
// area where every control's widget sits at its twips, and the two-way binding of the form itself.
// The form's own Resize handler places the controls; no Qt layout touches the form's contents.
#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ui/form.h"

class QMenu;
class QMenuBar;
class QTimer;
class QAction;

namespace ui {
class Control;
class MenuItem;
}  // namespace ui

namespace qtui {

class ControlBinding;
class MenuBinder;
class QtUiServices;

class FormWindow final : public QWidget, public ui::FormObserver {
public:
    FormWindow(ui::Form& form, QtUiServices& services);
    ~FormWindow() override;

    // nullptr once the form was destroyed.
    ui::Form* Form() const { return form_; }
    QtUiServices& Services() const { return services_; }
    // The area below the menu bar: the form's client area in which controls are placed.
    QWidget* Client() const { return client_; }

    ControlBinding* BindingOf(const ui::Component& component) const;
    // Builds the bindings of every component the form holds (containers before their contents).
    void BuildAll();

    // Where a control's widget goes: the widget of its container page, and the point in it where
    // the container's top-left corner lies.
    QWidget* HostFor(const ui::Control& control);
    QPoint OriginFor(const ui::Control& control);
    // Puts the control's widget at the model's twips (unless its container places it).
    void Place(const ui::Control& control);
    // Places every control held by container (after the container's pages moved).
    void PlaceChildrenOf(const ui::Control* container);
    // The controls held directly by container (nullptr: the form).
    std::vector<ui::Control*> ChildrenOf(const ui::Control* container) const;
    // The focus order of the controls, by TabIndex.
    void ApplyTabOrder();

    // Menus: the menu-bar items and pop-up menus of the form.
    MenuBinder& Menus() const { return *menus_; }

    // Called back when the form hides or unloads (ShowModal waits for it).
    void SetOnHidden(std::function<void()> callback) { onHidden_ = std::move(callback); }
    // Makes the window follow the form's geometry, border and state (before the first show too):
    // a designed size as the client area with the frame on top, a frame's size less the frame,
    // and its position unless only the size is to follow.
    void ApplyFormGeometry(bool withPosition = true);
    void SetTopmost(bool on);
    // The window this one stays above (the owner of a dialog or a tool window).
    void SetOwnerWindow(FormWindow* owner);

    // ---- ui::FormObserver ----
    void FormChanged(ui::Form& form, ui::Property property) override;
    void ComponentChanged(ui::Component& component, ui::Property property, int item) override;
    void ComponentAdded(ui::Component& component) override;
    void ComponentRemoved(ui::Component& component) override;
    void FormShown(ui::Form& form) override;
    void FormHidden(ui::Form& form) override;
    void FormUnloaded(ui::Form& form) override;
    void FormDestroyed(ui::Form& form) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    ControlBinding* Bind(ui::Component& component);
    void BindPending();
    void SchedulePending();
    void ApplyFlags();
    void ApplyFormLooks();
    void ReportGeometry();
    void FollowRealFrame();
    // Sizes the client area (see WindowSizeFor), and places it inside the frame whose top-left
    // corner is the model's when withPosition.
    void PlaceClient(const QMargins& frame, bool withPosition);
    void WatchFrame();
    // The window's size (menu bar and client area) that the model's size gives with this frame.
    QSize WindowSizeFor(const QMargins& frame) const;
    bool OwnSize(const QSize& size) const;
    bool OwnPosition(const QPoint& position) const;
    QMargins FrameMargins() const;
    // Places a window shown for the first time since its load; true when it was centred.
    bool PlaceOnFirstShow();
    void Centre();
    void Hidden();
    void ApplyOwner();
    void ShowInState();

    ui::Form* form_;
    QtUiServices& services_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
    std::unique_ptr<MenuBinder> menus_;
    std::unordered_map<const ui::Component*, std::unique_ptr<ControlBinding>> bindings_;
    std::vector<ui::Component*> pending_;  // built while the form exists; bound once constructed
    bool pendingScheduled_ = false;
    bool applying_ = false;   // the window is following the model: resize events are not the user's
    bool closing_ = false;    // the model closed the window
    QPointer<QWidget> focusBeforeGreyed_;  // the focus widget while the form is greyed
    bool placed_ = false;     // placed by StartUpPosition since the last load
    // The frame the model's outer rectangle was last turned into a client area with: when the
    // window system's real frame differs, the client is placed again so that the outer rectangle
    // stays the model's (FollowRealFrame).
    QMargins appliedFrame_;
    // The client sizes and places asked for since the model's geometry last changed. A window
    // manager answers them late and in turn (one estimated before it framed the window, one
    // with its real frame): a window at one of them is where the binding put it, and the model's
    // geometry stays as it is; any other size or place is the user's.
    std::vector<QSize> ownSizes_;
    std::vector<QPoint> ownPositions_;
    bool positionPlaced_ = false;  // the client's place follows the model's (not centred)
    int follows_ = 0;              // placings with a real frame since the model's last change
    QTimer* frameWatch_ = nullptr;
    int frameLooks_ = 0;
    bool topmost_ = false;
    QPointer<FormWindow> owner_;
    std::function<void()> onHidden_;
};

// The form window of a widget's window, or nullptr.
FormWindow* FormWindowOf(QWidget* widget);

}  // namespace qtui
