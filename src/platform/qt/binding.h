// platform/qt/binding.h — what ties one component model to its Qt widget. Each kind of control has
// one binding class; the form window builds them, hands them the model's change notices and routes
// the user's keys, mouse and focus to them. No binding calls into its model once it is detached.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>

#include "ui/control.h"

class QInputEvent;
class QKeyEvent;
class QMouseEvent;
class QResizeEvent;

namespace qtui {

class FormWindow;

class ControlBinding {
public:
    ControlBinding(FormWindow& window, ui::Component& component);
    virtual ~ControlBinding();
    ControlBinding(const ControlBinding&) = delete;
    ControlBinding& operator=(const ControlBinding&) = delete;

    ui::Component& Model() const { return *component_; }
    // The model is being destroyed: from now on the binding only lets go of its widget.
    void ModelGone() { modelAlive_ = false; }
    bool ModelAlive() const { return modelAlive_; }
    FormWindow& Window() const { return *window_; }
    // The control's widget (nullptr for timers, image lists and menu items).
    QWidget* Widget() const { return widget_.data(); }

    // Applies every property of the model to the widget, after the widget was made.
    virtual void SyncAll() {}
    // Applies one change notice of the model.
    virtual void Changed(ui::Property property, int item) { (void)property; (void)item; }

    // Containers: the widget that holds the controls of a page (-1: the container itself), and
    // where the container's own top-left corner lies in that widget (controls are placed in twips
    // from it).
    virtual QWidget* ChildHost(int page) { (void)page; return Widget(); }
    virtual QPoint ChildOrigin(int page) { (void)page; return {}; }
    // A container that places some of its children itself (the rebar places its bands).
    virtual bool PlacesChild(const ui::Control& child) const { (void)child; return false; }
    virtual void ChildChanged(const ui::Control& child) { (void)child; }
    // Images of an image list changed.
    virtual void ImagesChanged() {}
    // Whether the control lies beneath the other controls of its container (StackInLayer).
    virtual bool LiesBeneath() const { return false; }

    // User input on the widget or one of its parts (receiver), before the widget sees it; true
    // takes the event from the widget.
    virtual bool KeyPressed(QKeyEvent& event, QWidget& receiver);
    virtual bool KeyReleased(QKeyEvent& event, QWidget& receiver);
    virtual bool Mouse(QMouseEvent& event, QWidget& receiver);
    virtual void FocusEntered();
    virtual void FocusLeft(QWidget* next) { (void)next; }

    // Runs the work put off with ApplyLater, if any is still waiting.
    void RunDeferred();

protected:
    // Adopts the widget: marks it (and its parts) as this binding's for the input routing.
    void SetWidget(QWidget* widget);
    // Connection context: connections made with it end with the binding.
    QObject* Context() { return &context_; }
    // The control model, for bindings of visible controls.
    ui::Control* ControlModel() const;
    // Whether the widget edits characters itself (text boxes, editable combos); the others take no
    // character whose key the model swallowed.
    virtual bool TypesCharacters() const { return false; }
    // Mouse coordinates in twips inside the control.
    QPointF TwipsPoint(const QMouseEvent& event) const;
    // The legacy shift state of a mouse or key event.
    static int ShiftOf(const QInputEvent& event);

    // The Click and DblClick of a plain control (label, frame, picture ...): a left release inside
    // the control, a double-click.
    virtual void Clicked() {}
    virtual void DoubleClicked() {}

    // Applies the properties every visible control shares (geometry is placed by the window).
    void SyncCommon();
    bool ChangedCommon(ui::Property property, int item = -1);

    // Colours: a system colour leaves the style's own, any other is set on the roles.
    void ApplyColours(std::initializer_list<int> backRoles, std::initializer_list<int> foreRoles,
                      bool fillBackground);
    // Gone once the binding is destroyed: a handler that ran may have unloaded the control.
    std::weak_ptr<char> AliveToken() const { return alive_; }

    // Puts ApplyDeferred off until the handler that runs now has returned (or, outside any
    // handler, until the event loop turns): a handler that changes an item at a time, thousands
    // of times, has the widget brought up to date once. Asked again meanwhile, it runs once.
    void ApplyLater();
    virtual void ApplyDeferred() {}

    bool updating_ = false;  // the binding itself is writing the widget: its signals are not the user's

private:
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
    bool afterDoubleClick_ = false;
    bool deferred_ = false;
    bool modelAlive_ = true;
    FormWindow* window_;
    ui::Component* component_;
    QPointer<QWidget> widget_;
    QObject context_;
};

// The scope in which a binding writes its widget (its updating_ flag): the signals the widget sends
// meanwhile are not the user's. Restores the flag it found, so scopes nest.
class Updating {
public:
    explicit Updating(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~Updating() { flag_ = previous_; }
    Updating(const Updating&) = delete;
    Updating& operator=(const Updating&) = delete;

private:
    bool& flag_;
    bool previous_;
};

// A binding's own widget that lays out its parts again whenever its size changes.
template <class Base>
class ResizeNotifying : public Base {
public:
    using Base::Base;
    std::function<void()> resized;

protected:
    void resizeEvent(QResizeEvent* event) override {
        Base::resizeEvent(event);
        if (resized) resized();
    }
};

// Runs a model call from a Qt callback: a failure that escaped the handlers' own traps must not
// unwind through Qt's event loop, so it is written to the error output and dropped.
template <class Body>
void Guarded(Body&& body);
void ReportEscapedFailure(const char* what);

// The span of a model call from a Qt callback: when the outermost one ends, the bindings' deferred
// work is applied, so that the screen shows what the handlers left before the next event.
class HandlerScope {
public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

// Applies every binding's deferred work now.
void ApplyDeferredWork();

// The span of a modal loop (a modal window, a message box): what the screen owes is shown first,
// and the user's actions in the loop are handlers of their own, each brought to the screen when
// it returns, whatever handler opened the loop.
class ModalLoopScope {
public:
    ModalLoopScope();
    ~ModalLoopScope();
    ModalLoopScope(const ModalLoopScope&) = delete;
    ModalLoopScope& operator=(const ModalLoopScope&) = delete;

private:
    int outerDepth_;
};

// Inside a handler, the user is shown that the program is working on: the wait cursor until the
// outermost handler returns. PauseWorking takes it away while the user is asked something.
void ShowWorking();
void PauseWorking();
bool InHandler();
// A widget whose text or value a long handler changes, painted at once (at most every tenth of a
// second), so that the status and the progress it shows are seen while the handler works on.
void PaintWhileWorking(QWidget& widget);

template <class Body>
void Guarded(Body&& body) {
    const HandlerScope scope;
    try {
        body();
    } catch (const std::exception& failure) {
        ReportEscapedFailure(failure.what());
    } catch (...) {
        ReportEscapedFailure("unknown failure");
    }
}

// The binding for a component of the given kind (nullptr for menu items, which the window's menu
// bar shows).
std::unique_ptr<ControlBinding> MakeBinding(FormWindow& window, ui::Component& component);

// The binding whose widget (or part of it) is widget, looking up through its parents within the
// same window; nullptr when none.
ControlBinding* BindingOfWidget(QWidget* widget);

// Puts the control's widget at the front (or the back) of its layer among the controls of its
// container. Labels, images and frames lie beneath every other control of their container, in their
// own order among themselves: a label or an image is drawn on its container, and a frame drawn
// round controls that are not its own stays behind them, so that none takes a click meant for a
// control it overlaps.
void StackInLayer(ControlBinding& binding, bool front);

}  // namespace qtui
