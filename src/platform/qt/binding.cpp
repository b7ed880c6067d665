/*
 * Carries the user's input from Qt widgets to the control models and writes the models' shared
 * properties back to the widgets. Input calls run through Guarded, whose HandlerScope counts
 * nesting in the application's HandlerLoopState. Work put off with ApplyLater waits in that
 * state's list and is drained when the count returns to zero, by a posted timer, or before a modal
 * loop opens. A property on each adopted widget holds its binding's address, so routing and
 * stacking can get from widget to binding.
 */
#include "platform/qt/binding.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/qt/binding_application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_convert.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace qtui {

namespace {

// The value is the binding's address as an integer, and readers cast it straight back to a
// pointer. It must therefore be cleared before a widget outlives its binding, which deleteLater
// makes it do.
const char* const kBindingProperty = "qfBinding";

// Qt names the diagonal cursors by the slash they resemble: BDiag is "/" (north-east to
// south-west), FDiag is "\".
Qt::CursorShape CursorOf(ui::MousePointer pointer) {
    switch (pointer) {
        case ui::MousePointer::Cross: return Qt::CrossCursor;
        case ui::MousePointer::IBeam: return Qt::IBeamCursor;
        case ui::MousePointer::SizeNESW: return Qt::SizeBDiagCursor;
        case ui::MousePointer::SizeNS: return Qt::SizeVerCursor;
        case ui::MousePointer::SizeNWSE: return Qt::SizeFDiagCursor;
        case ui::MousePointer::SizeWE: return Qt::SizeHorCursor;
        case ui::MousePointer::UpArrow: return Qt::UpArrowCursor;
        case ui::MousePointer::Hourglass: return Qt::WaitCursor;
        case ui::MousePointer::NoDrop: return Qt::ForbiddenCursor;
        case ui::MousePointer::ArrowHourglass: return Qt::BusyCursor;
        case ui::MousePointer::ArrowQuestion: return Qt::WhatsThisCursor;
        case ui::MousePointer::SizeAll: return Qt::SizeAllCursor;
        case ui::MousePointer::Hand: return Qt::PointingHandCursor;
        default: return Qt::ArrowCursor;
    }
}

// The application's; its state is none of a binding's own, and handlers run only while it does.
HandlerLoopState& Loop() { return *BindingApplication::CurrentHandlerLoop(); }

// However many bindings ask in one turn, the flag lets one timer stand for them all.
void PostFlush() {
    HandlerLoopState& loop = Loop();
    if (loop.flushPosted) return;
    loop.flushPosted = true;
    QTimer::singleShot(0, qApp, [] {
        // Cleared before the drain, so that work put off from here on can post a turn of its own.
        Loop().flushPosted = false;
        ApplyDeferredWork();
    });
}

}  // namespace

HandlerScope::HandlerScope() { ++Loop().handlerDepth; }

// Only the outermost scope drains: a model call nested in a handler goes 1, 2, 1 and leaves the
// work waiting, and the step from 1 to 0 applies it. The wait cursor comes down after the work, so
// it covers the widget updates too.
HandlerScope::~HandlerScope() {
    if (--Loop().handlerDepth == 0) {
        ApplyDeferredWork();
        PauseWorking();
    }
}

// Opened from a handler at depth 2, this stores 2 and sets 0, so a click inside the loop counts 0,
// 1, 0 and drains on its own return. Without the reset it would count 2, 3, 2 and its work would
// wait for the outer handler.
ModalLoopScope::ModalLoopScope() : outerDepth_(Loop().handlerDepth) {
    ApplyDeferredWork();
    PauseWorking();
    Loop().handlerDepth = 0;
}

// The outer scopes are still open and will each count down once, so they need their old depth
// back. The wait cursor stays down until ShowWorking is called again.
ModalLoopScope::~ModalLoopScope() { Loop().handlerDepth = outerDepth_; }

bool InHandler() { return Loop().handlerDepth > 0; }

// Qt keeps override cursors on a stack, so workingShown pairs one push with one pop. Outside a
// handler no scope would end to take the cursor down, hence the depth test.
void ShowWorking() {
    HandlerLoopState& loop = Loop();
    if (loop.handlerDepth == 0 || loop.workingShown) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    loop.workingShown = true;
}

void PauseWorking() {
    HandlerLoopState& loop = Loop();
    if (!loop.workingShown) return;
    QApplication::restoreOverrideCursor();
    loop.workingShown = false;
}

// Calls repaint, which paints before it returns, because update would wait for an event loop that
// the handler is holding up. The clock is shared by all widgets: after one paints, another that
// asks 40 ms later is skipped.
void PaintWhileWorking(QWidget& widget) {
    HandlerLoopState& loop = Loop();
    if (loop.handlerDepth == 0 || !widget.isVisible()) return;
    if (loop.sincePaint.isValid() && loop.sincePaint.elapsed() < 100) return;
    widget.repaint();
    loop.sincePaint.start();
}

void ApplyDeferredWork() {
    std::vector<ControlBinding*>& bindings = Loop().deferred;
    // A binding's work may defer more (its own or another's), which joins the end of the list, and
    // may destroy a binding still waiting, which takes itself out of the list: so each binding is
    // taken from the list itself, never from a copy.
    while (!bindings.empty()) {
        ControlBinding* binding = bindings.front();
        // Removed before it runs, because the run may queue the same binding again or destroy it.
        // With A and B waiting, if A's work defers A and C, the list becomes B, A, C.
        bindings.erase(bindings.begin());
        binding->RunDeferred();
    }
}

// The flush is posted inside handlers as well; if the outermost scope drains the list first, the
// posted turn finds nothing to do.
void ControlBinding::ApplyLater() {
    if (deferred_) return;
    deferred_ = true;
    Loop().deferred.push_back(this);
    PostFlush();
}

void ControlBinding::RunDeferred() {
    if (!deferred_) return;
    // Cleared before the work, so that ApplyDeferred may itself call ApplyLater and be queued
    // again.
    deferred_ = false;
    if (!modelAlive_) return;
    // The drain can run from the destructor of HandlerScope, where an escaping exception would end
    // the program. Catching here also lets the bindings still waiting have their turn.
    try {
        ApplyDeferred();
    } catch (const std::exception& failure) {
        ReportEscapedFailure(failure.what());
    } catch (...) {
        ReportEscapedFailure("unknown failure");
    }
}

void ReportEscapedFailure(const char* what) {
    std::fprintf(stderr, "%s: a handler failed without a trap: %s\n", qPrintable(QCoreApplication::applicationName()), what);
}

ControlBinding::ControlBinding(FormWindow& window, ui::Component& component)
    : window_(&window), component_(&component) {}

ControlBinding::~ControlBinding() {
    // Past the application's end its list of deferred work has gone with it.
    if (HandlerLoopState* loop = BindingApplication::CurrentHandlerLoop(); deferred_ && loop != nullptr) {
        std::vector<ControlBinding*>& bindings = loop->deferred;
        bindings.erase(std::remove(bindings.begin(), bindings.end(), this), bindings.end());
    }
    // The pointer is null if Qt has already deleted the widget, for instance along with its
    // parent.
    if (QWidget* widget = widget_.data()) {
        widget->setProperty(kBindingProperty, QVariant());
        widget->hide();
        // The widget may be the sender of the signal whose handler removed this control.
        widget->deleteLater();
    }
}

// Null leaves the binding without a widget. The widget passed must not be the one already held,
// since the old one is hidden and scheduled for deletion.
void ControlBinding::SetWidget(QWidget* widget) {
    if (QWidget* old = widget_.data()) {
        old->setProperty(kBindingProperty, QVariant());
        old->hide();
        old->deleteLater();
    }
    widget_ = widget;
    if (widget != nullptr) {
        widget->setProperty(kBindingProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
        // Without tracking, Qt reports moves only while a button is down, and the model would miss
        // the others.
        widget->setMouseTracking(true);
    }
}

// The cast is unchecked, so a new kind that is not a ui::Control must be added to the null cases.
// Callers take null to mean there is nothing to do.
ui::Control* ControlBinding::ControlModel() const {
    switch (component_->Kind()) {
        case ui::ComponentKind::MenuItem:
        case ui::ComponentKind::Timer:
        case ui::ComponentKind::ImageList: return nullptr;
        default: return static_cast<ui::Control*>(component_);
    }
}

ControlBinding* BindingOfWidget(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant mark = w->property(kBindingProperty);
        if (mark.isValid()) return reinterpret_cast<ControlBinding*>(mark.value<quintptr>());
        // Tested after the mark, so a window's own mark counts, but the search does not pass from
        // a dialog to the window that owns it.
        if (w->isWindow()) break;
    }
    return nullptr;
}

// Takes the container's children to be in layer order already and moves just this one. With labels
// L1, L2 and buttons B1, B2 from back to front, sending B2 to the back gives L1, L2, B2, B1, and
// bringing L1 to the front gives L2, L1, B1, B2.
void StackInLayer(ControlBinding& binding, bool front) {
    QWidget* widget = binding.Widget();
    QWidget* host = widget != nullptr ? widget->parentWidget() : nullptr;
    if (host == nullptr) return;
    // The parent's children run from the back to the front: the first control of the upper layer
    // is the one the beneath layer ends under.
    QWidget* lowestUpper = nullptr;
    for (QObject* child : host->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling == nullptr || sibling == widget || sibling->isWindow()) continue;
        const QVariant mark = sibling->property(kBindingProperty);
        if (!mark.isValid()) continue;
        if (reinterpret_cast<ControlBinding*>(mark.value<quintptr>())->LiesBeneath()) continue;
        lowestUpper = sibling;
        break;
    }
    if (binding.LiesBeneath() == front) {
        // The front of the beneath layer, or the back of the upper one: next under the lowest
        // control above.
        if (lowestUpper != nullptr) {
            widget->stackUnder(lowestUpper);
        } else {
            // With no other upper control present, the top of the stack is the border between the
            // layers.
            widget->raise();
        }
    } else if (front) {
        widget->raise();
    } else {
        widget->lower();
    }
}

int ControlBinding::ShiftOf(const QInputEvent& event) { return VbShift(event.modifiers()); }

// Goes through global coordinates because the event may have been delivered to an inner part. A
// click at (2, 3) in a part lying at (10, 5) is (12, 8) in the control, before the change to
// twips.
QPointF ControlBinding::TwipsPoint(const QMouseEvent& event) const {
    const QWidget* widget = Widget();
    if (widget == nullptr) return {};
    const QPointF local = widget->mapFromGlobal(event.globalPosition());
    return {TwipsXF(local.x()), TwipsYF(local.y())};
}

void ControlBinding::ApplyColours(std::initializer_list<int> backRoles, std::initializer_list<int> foreRoles,
                                  bool fillBackground) {
    ui::Control* control = ControlModel();
    QWidget* widget = Widget();
    if (control == nullptr || widget == nullptr) return;
    // Starting from the widget's present palette keeps the roles not listed. A system colour has
    // to write the standard brush back, or a colour set earlier would remain.
    QPalette palette = widget->palette();
    const QPalette standard = QApplication::palette(widget);
    const ui::Colour back = control->BackColor();
    const ui::Colour fore = control->ForeColor();
    for (int role : backRoles) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setBrush(r, ui::IsSystemColour(back) ? standard.brush(r) : QBrush(ToQColor(back)));
    }
    for (int role : foreRoles) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        // The Disabled group is left alone, so a disabled control keeps the style's greyed text.
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setBrush(group, r, ui::IsSystemColour(fore) ? standard.brush(group, r) : QBrush(ToQColor(fore)));
        }
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(fillBackground);
}

void ControlBinding::SyncCommon() {
    ui::Control* control = ControlModel();
    QWidget* widget = Widget();
    if (control == nullptr || widget == nullptr) return;
    widget->setFont(ToQFont(control->GetFont()));
    widget->setToolTip(Q(control->ToolTipText()));
    widget->setEnabled(control->Enabled());
    if (control->Pointer() == ui::MousePointer::Default) {
        widget->unsetCursor();
    } else {
        widget->setCursor(CursorOf(control->Pointer()));
    }
    widget->setVisible(control->Visible());
}

// False means the property is not a shared one and is left to the caller. Only ZOrder reads item.
bool ControlBinding::ChangedCommon(ui::Property property, int item) {
    ui::Control* control = ControlModel();
    QWidget* widget = Widget();
    if (control == nullptr || widget == nullptr) return false;
    switch (property) {
        case ui::Property::Geometry:
            Window().Place(*control);
            return true;
        case ui::Property::Container:
            // Qt hides a widget when its parent changes, so visibility is set again below.
            // Stacking follows the move because it reads the new parent's children.
            widget->setParent(Window().HostFor(*control));
            StackInLayer(*this, true);
            Window().Place(*control);
            widget->setVisible(control->Visible());
            Window().ApplyTabOrder();
            return true;
        case ui::Property::Visible:
            widget->setVisible(control->Visible());
            return true;
        case ui::Property::Enabled:
            widget->setEnabled(control->Enabled());
            return true;
        case ui::Property::ToolTip:
            widget->setToolTip(Q(control->ToolTipText()));
            return true;
        case ui::Property::Font:
            widget->setFont(ToQFont(control->GetFont()));
            return true;
        case ui::Property::Focus:
            if (!widget->hasFocus()) widget->setFocus(Qt::OtherFocusReason);
            // The focus given by code to a control of another shown window makes that window the
            // active one at once, so that the window left behind sees its Deactivate and the keys
            // sent next reach the control.
            if (QWidget* window = widget->window(); window->isVisible() && !window->isActiveWindow()) {
                window->activateWindow();
                QApplication::setActiveWindow(window);
            }
            return true;
        case ui::Property::ZOrder:
            // The notice says which way the control went: 0 to the front, 1 to the back.
            StackInLayer(*this, item != 1);
            return true;
        case ui::Property::Repaint:
            widget->update();
            return true;
        case ui::Property::TabIndex:
            Window().ApplyTabOrder();
            return true;
        default:
            return false;
    }
}

// The order is menu shortcut, KeyDown, KeyPress, then the widget. A shortcut ends the matter
// before the control hears of the key. Each handler may unload the control, so the alive token is
// tested before the binding is used again.
bool ControlBinding::KeyPressed(QKeyEvent& event, QWidget& receiver) {
    ui::Control* control = ControlModel();
    if (control == nullptr || Loop().replaying) return false;
    // Tab moves the focus between controls, as the legacy forms do, before any key event.
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) return false;
    int code = VbKeyCode(event.key(), event.modifiers());
    const int shift = ShiftOf(event);
    const int character = VbCharacter(event);
    // A character without a key of its own (typed through an input method) has only its KeyPress.
    if (code == 0 && character == 0) return false;
    const std::weak_ptr<char> alive = AliveToken();
    ui::Form& form = control->OwnerForm();
    if (code != 0 && code != ui::key::Shift && code != ui::key::Control && code != ui::key::Menu) {
        if (ui::MenuItem* item = ui::FindShortcut(form, ui::Shortcut{code, shift})) {
            Guarded([&] { item->UserClicked(); });
            return true;
        }
    }
    bool goOn = true;
    const bool hasKey = code != 0;
    if (hasKey) Guarded([&] { goOn = control->UserKeyDown(code, shift); });
    if (!goOn || alive.expired()) return true;
    // UserKeyDown can set code to 0 to swallow the key. An arrow key, having no character, is then
    // kept from the widget at once, while a letter still gets its KeyPress.
    const bool stopped = hasKey && code == 0;
    if (character == 0) return stopped;
    int typed = character;
    Guarded([&] { control->UserKeyPress(typed); });
    if (alive.expired() || typed == 0) return true;
    if (stopped && !TypesCharacters()) return true;
    if (typed != character && TypesCharacters()) {
        // A KeyPress handler put another character in the key's place.
        const char32_t code32 = static_cast<char32_t>(typed);
        // If a handler turns 97 into 65, the receiver is sent "A". The key is 0, so the event
        // carries text alone.
        QKeyEvent replaced(QEvent::KeyPress, 0, event.modifiers(), QString::fromUcs4(&code32, 1));
        // The event passes through the input routing again; the flag makes KeyPressed let it by,
        // or KeyPress would run twice for one key.
        Loop().replaying = true;
        QApplication::sendEvent(&receiver, &replaced);
        Loop().replaying = false;
        return true;
    }
    return false;
}

// The widget sees the release whatever the handler does, and a code changed by the handler is
// dropped.
bool ControlBinding::KeyReleased(QKeyEvent& event, QWidget& receiver) {
    (void)receiver;
    ui::Control* control = ControlModel();
    if (control == nullptr || Loop().replaying) return false;
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) return false;
    int code = VbKeyCode(event.key(), event.modifiers());
    if (code == 0) return false;
    Guarded([&] { control->UserKeyUp(code, ShiftOf(event)); });
    return false;
}

// A double-click arrives from Qt as press, release, double-click, release, which gives MouseDown,
// MouseUp, Click, DblClick, MouseUp. The result is true only when a handler destroyed the binding.
bool ControlBinding::Mouse(QMouseEvent& event, QWidget& receiver) {
    (void)receiver;
    ui::Control* control = ControlModel();
    if (control == nullptr) return false;
    const QPointF at = TwipsPoint(event);
    const int shift = ShiftOf(event);
    const std::weak_ptr<char> alive = AliveToken();
    switch (event.type()) {
        case QEvent::MouseButtonPress:
            afterDoubleClick_ = false;
            Guarded([&] { control->UserMouseDown(VbButton(event.button()), shift, at.x(), at.y()); });
            break;
        case QEvent::MouseButtonRelease: {
            // Worked out before the handler runs, since MouseUp may move the control away from
            // under the pointer.
            const bool inside = Widget() != nullptr && Widget()->rect().contains(Widget()->mapFromGlobal(event.globalPosition().toPoint()));
            Guarded([&] { control->UserMouseUp(VbButton(event.button()), shift, at.x(), at.y()); });
            if (alive.expired()) return true;
            // The release that ends a double-click is no click of its own.
            if (event.button() == Qt::LeftButton && inside && !afterDoubleClick_) Guarded([&] { Clicked(); });
            afterDoubleClick_ = false;
            break;
        }
        case QEvent::MouseButtonDblClick:
            afterDoubleClick_ = true;
            if (event.button() == Qt::LeftButton) Guarded([&] { DoubleClicked(); });
            break;
        case QEvent::MouseMove:
            Guarded([&] { control->UserMouseMove(VbButtons(event.buttons()), shift, at.x(), at.y()); });
            break;
        default: break;
    }
    return alive.expired();
}

void ControlBinding::FocusEntered() {
    ui::Control* control = ControlModel();
    if (control == nullptr) return;
    // Focus that code gave to the control comes back through Qt; if the form already has it as the
    // active control, the model is not told again.
    if (control->OwnerForm().ActiveControl() == control) return;
    Guarded([&] { control->UserFocused(); });
}

}  // namespace qtui
