#include "platform/qt/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

#include "platform/qt/binding.h"
#include "platform/qt/menus.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/ui_services.h"
#include "ui/control.h"
#include "ui/menu.h"

namespace qtui {

namespace {

bool IsControlKind(ui::ComponentKind kind) {
    return kind != ui::ComponentKind::MenuItem && kind != ui::ComponentKind::Timer &&
           kind != ui::ComponentKind::ImageList;
}

// Frame sizes in pixels until the window system reports them (the model estimates the same way).
QMargins EstimatedFrame(ui::BorderStyle border) {
    switch (border) {
        case ui::BorderStyle::None: return {0, 0, 0, 0};
        case ui::BorderStyle::FixedSingle:
        case ui::BorderStyle::FixedDialog: return {3, 26, 3, 3};
        case ui::BorderStyle::Sizable: return {4, 27, 4, 4};
        case ui::BorderStyle::FixedToolWindow: return {3, 21, 3, 3};
        case ui::BorderStyle::SizableToolWindow: return {4, 22, 4, 4};
    }
    return {4, 27, 4, 4};
}

bool FixedBorder(ui::BorderStyle border) {
    return border == ui::BorderStyle::FixedSingle || border == ui::BorderStyle::FixedDialog ||
           border == ui::BorderStyle::FixedToolWindow;
}

}  // namespace

FormWindow* FormWindowOf(QWidget* widget) {
    if (widget == nullptr) return nullptr;
    return dynamic_cast<FormWindow*>(widget->window());
}

FormWindow::FormWindow(ui::Form& form, QtUiServices& services)
    : QWidget(nullptr, Qt::Window), form_(&form), services_(services) {
    setObjectName(Q(form.Name()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    layout->setMenuBar(menuBar_);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setMouseTracking(true);
    layout->addWidget(client_, 1);
    menus_ = std::make_unique<MenuBinder>(form, menuBar_);
    form.SetObserver(this);
    ApplyFormLooks();
    ApplyFlags();
    BuildAll();
    menus_->RebuildBar();
    ApplyFormGeometry();
}

FormWindow::~FormWindow() {
    if (form_ != nullptr) {
        form_->SetObserver(nullptr);
        services_.Forget(*form_);
    } else {
        for (auto& [component, binding] : bindings_) {
            (void)component;
            binding->ModelGone();
        }
    }
    menus_->Detach();
    bindings_.clear();
}

ControlBinding* FormWindow::BindingOf(const ui::Component& component) const {
    auto found = bindings_.find(&component);
    return found == bindings_.end() ? nullptr : found->second.get();
}

std::vector<ui::Control*> FormWindow::ChildrenOf(const ui::Control* container) const {
    std::vector<ui::Control*> children;
    if (form_ == nullptr) return children;
    for (ui::Component* component : form_->Components()) {
        if (std::find(pending_.begin(), pending_.end(), component) != pending_.end()) continue;
        if (!IsControlKind(component->Kind())) continue;
        auto* control = static_cast<ui::Control*>(component);
        if (control->ContainerControl() == container) children.push_back(control);
    }
    return children;
}

void FormWindow::BuildAll() {
    if (form_ == nullptr) return;
    const std::vector<ui::Component*> components = form_->Components();
    for (ui::Component* component : components) {
        if (std::find(pending_.begin(), pending_.end(), component) != pending_.end()) continue;
        Bind(*component);
    }
    ApplyTabOrder();
}

ControlBinding* FormWindow::Bind(ui::Component& component) {
    if (ControlBinding* existing = BindingOf(component)) return existing;
    const ui::ComponentKind kind = component.Kind();
    if (kind == ui::ComponentKind::MenuItem) return nullptr;
    if (IsControlKind(kind)) {
        auto& control = static_cast<ui::Control&>(component);
        if (ui::Control* container = control.ContainerControl()) Bind(*container);
    }
    std::unique_ptr<ControlBinding> made = MakeBinding(*this, component);
    if (!made) return nullptr;
    ControlBinding* binding = made.get();
    bindings_[&component] = std::move(made);
    binding->SyncAll();
    if (IsControlKind(kind)) {
        auto& control = static_cast<ui::Control&>(component);
        StackInLayer(*binding, true);
        Place(control);
        if (ui::Control* container = control.ContainerControl()) {
            if (ControlBinding* host = BindingOf(*container)) host->ChildChanged(control);
        }
        if (form_->ActiveControl() == &control && binding->Widget() != nullptr) binding->Widget()->setFocus();
    }
    return binding;
}

void FormWindow::SchedulePending() {
    if (pendingScheduled_) return;
    pendingScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        pendingScheduled_ = false;
        BindPending();
    });
}

void FormWindow::BindPending() {
    if (form_ == nullptr || pending_.empty()) return;
    std::vector<ui::Component*> waiting;
    waiting.swap(pending_);
    bool menusChanged = false;
    for (ui::Component* component : waiting) {
        if (component->Kind() == ui::ComponentKind::MenuItem) {
            menusChanged = true;
            continue;
        }
        Bind(*component);
    }
    if (menusChanged) menus_->RebuildBar();
    ApplyTabOrder();
}

QWidget* FormWindow::HostFor(const ui::Control& control) {
    ui::Control* container = control.ContainerControl();
    if (container == nullptr) return client_;
    ControlBinding* binding = BindingOf(*container);
    if (binding == nullptr) binding = Bind(*container);
    QWidget* host = binding != nullptr ? binding->ChildHost(control.ContainerPage()) : nullptr;
    return host != nullptr ? host : client_;
}

QPoint FormWindow::OriginFor(const ui::Control& control) {
    ui::Control* container = control.ContainerControl();
    if (container == nullptr) return {};
    ControlBinding* binding = BindingOf(*container);
    return binding != nullptr ? binding->ChildOrigin(control.ContainerPage()) : QPoint();
}

void FormWindow::Place(const ui::Control& control) {
    ControlBinding* binding = BindingOf(control);
    if (binding == nullptr || binding->Widget() == nullptr) return;
    if (ui::Control* container = control.ContainerControl()) {
        if (ControlBinding* host = BindingOf(*container)) {
            if (host->PlacesChild(control)) {
                host->ChildChanged(control);
                return;
            }
        }
    }
    QWidget* widget = binding->Widget();
    QWidget* host = HostFor(control);
    if (widget->parentWidget() != host) {
        widget->setParent(host);
        StackInLayer(*binding, true);
        widget->setVisible(control.Visible());
    }
    widget->setGeometry(PxRect(control.Geometry()).translated(OriginFor(control)));
}

void FormWindow::PlaceChildrenOf(const ui::Control* container) {
    for (ui::Control* child : ChildrenOf(container)) Place(*child);
}

void FormWindow::ApplyTabOrder() {
    if (form_ == nullptr) return;
    std::vector<std::pair<int, QWidget*>> order;
    int position = 0;
    for (ui::Component* component : form_->Components()) {
        if (std::find(pending_.begin(), pending_.end(), component) != pending_.end()) continue;
        if (!IsControlKind(component->Kind())) continue;
        auto* control = static_cast<ui::Control*>(component);
        ControlBinding* binding = BindingOf(*control);
        QWidget* widget = binding != nullptr ? binding->Widget() : nullptr;
        if (widget == nullptr || widget->focusPolicy() == Qt::NoFocus) continue;
        if (!control->TabStop()) {
            widget->setFocusPolicy(static_cast<Qt::FocusPolicy>(widget->focusPolicy() & ~Qt::TabFocus));
            continue;
        }
        order.emplace_back(control->TabIndex() * 1000 + position++, widget);
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1].second, order[i].second);
}

// ---- The form itself ----

QMargins FormWindow::FrameMargins() const {
    if (form_ == nullptr) return {};
    const QWindow* handle = windowHandle();
    if (handle != nullptr && isVisible()) return handle->frameMargins();
    if (handle != nullptr && form_->Border() == ui::BorderStyle::None) return {};
    return EstimatedFrame(form_->Border());
}

void FormWindow::ApplyFlags() {
    if (form_ == nullptr) return;
    const ui::BorderStyle border = form_->Border();
    Qt::WindowFlags flags = Qt::Window;
    if (border == ui::BorderStyle::FixedToolWindow || border == ui::BorderStyle::SizableToolWindow) flags = Qt::Tool;
    if (border == ui::BorderStyle::FixedDialog) flags = Qt::Dialog;
    if (border == ui::BorderStyle::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (form_->ControlBox()) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            const bool dialogLike = border == ui::BorderStyle::FixedDialog || border == ui::BorderStyle::FixedToolWindow ||
                                    border == ui::BorderStyle::SizableToolWindow;
            if (form_->MinButton() && !dialogLike) flags |= Qt::WindowMinimizeButtonHint;
            if (form_->MaxButton() && !dialogLike) flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (topmost_) flags |= Qt::WindowStaysOnTopHint;
    if (flags == windowFlags()) return;
    const bool wasVisible = isVisible();
    applying_ = true;
    setWindowFlags(flags);
    if (wasVisible) show();
    applying_ = false;
}

void FormWindow::SetTopmost(bool on) {
    if (on == topmost_) return;
    topmost_ = on;
    ApplyFlags();
}

void FormWindow::SetOwnerWindow(FormWindow* owner) {
    owner_ = owner == this ? nullptr : owner;
    ApplyOwner();
}

void FormWindow::ApplyOwner() {
    if (!owner_) return;
    // Owned, not parented: the owner's window may go first without taking this one along.
    winId();
    owner_->winId();
    if (windowHandle() != nullptr && owner_->windowHandle() != nullptr) {
        windowHandle()->setTransientParent(owner_->windowHandle());
    }
}

void FormWindow::ApplyFormLooks() {
    if (form_ == nullptr) return;
    setWindowTitle(Q(form_->Caption()));
    if (isEnabled() != form_->Enabled()) {
        // A window greyed for a while (a long walk) gives the focus back where it was: Qt takes it
        // from a widget that is disabled and gives it to none when the widget is enabled again.
        if (!form_->Enabled()) {
            QWidget* focused = QApplication::focusWidget();
            focusBeforeGreyed_ = focused != nullptr && isAncestorOf(focused) ? focused : nullptr;
        }
        setEnabled(form_->Enabled());
        if (form_->Enabled() && focusBeforeGreyed_ != nullptr && isActiveWindow()) focusBeforeGreyed_->setFocus(Qt::OtherFocusReason);
        if (form_->Enabled()) focusBeforeGreyed_ = nullptr;
    }
    const QPixmap icon = LoadPicture(form_->Icon());
    if (!icon.isNull()) setWindowIcon(QIcon(icon));
    QPalette palette = client_->palette();
    const ui::Colour back = form_->BackColor();
    palette.setBrush(QPalette::Window, ui::IsSystemColour(back) ? QApplication::palette().brush(QPalette::Window)
                                                                : QBrush(ToQColor(back)));
    client_->setPalette(palette);
    client_->setAutoFillBackground(!ui::IsSystemColour(back));
    setFont(ToQFont(form_->GetFont()));
}

void FormWindow::ApplyFormGeometry(bool withPosition) {
    if (form_ == nullptr) return;
    ownSizes_.clear();
    ownPositions_.clear();
    follows_ = 0;
    positionPlaced_ = withPosition && (placed_ || form_->StartPosition() == ui::StartUpPosition::Manual);
    PlaceClient(FrameMargins(), positionPlaced_);
}

void FormWindow::PlaceClient(const QMargins& frame, bool withPosition) {
    const ui::Rect& outer = form_->Geometry();
    const QSize wanted = WindowSizeFor(frame);
    const int width = wanted.width();
    const int height = wanted.height();
    // The client's own place, not the frame's: a window manager keeps a client where it is asked to
    // be, while a frame position given before the frame exists lands on the client.
    const QPoint place(PxX(outer.left) + frame.left(), PxY(outer.top) + frame.top());
    appliedFrame_ = frame;
    applying_ = true;
    if (FixedBorder(form_->Border())) {
        setFixedSize(width, height);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    const bool normal = form_->State() == ui::WindowState::Normal;
    if (normal) ownSizes_.emplace_back(width, height);
    if (withPosition) ownPositions_.push_back(place);
    if (normal && withPosition) {
        setGeometry(QRect(place, QSize(width, height)));
    } else if (normal) {
        resize(width, height);
    } else if (withPosition) {
        setGeometry(QRect(place, size()));
    }
    applying_ = false;
}

QSize FormWindow::WindowSizeFor(const QMargins& frame) const {
    const ui::Rect& outer = form_->Geometry();
    if (form_->FrameSized()) {
        return {std::max(1, PxX(outer.width) - frame.left() - frame.right()),
                std::max(1, PxY(outer.height) - frame.top() - frame.bottom())};
    }
    // A designed size is the client area below the menu bar; the frame and menu bar come on top.
    const int menu = menuBar_->isVisibleTo(this) ? menuBar_->sizeHint().height() : 0;
    return {std::max(1, PxX(outer.width)), std::max(1, PxY(outer.height) + menu)};
}

bool FormWindow::OwnSize(const QSize& size) const {
    return std::find(ownSizes_.begin(), ownSizes_.end(), size) != ownSizes_.end();
}

bool FormWindow::OwnPosition(const QPoint& position) const {
    return std::find(ownPositions_.begin(), ownPositions_.end(), position) != ownPositions_.end();
}

void FormWindow::ReportGeometry() {
    if (form_ == nullptr || applying_) return;
    FollowRealFrame();
    const QRect frame = frameGeometry();
    const ui::Rect& model = form_->Geometry();
    // Keep the model's own twips where they give the same pixels, so that a size set by code is
    // not rounded by the round trip.
    ui::Rect outer = TwipsRect(frame);
    if (PxX(model.left) == frame.x()) outer.left = model.left;
    if (PxY(model.top) == frame.y()) outer.top = model.top;
    if (PxX(model.width) == frame.width()) outer.width = model.width;
    if (PxY(model.height) == frame.height()) outer.height = model.height;
    // Where the binding put the window, the model's rectangle stays: the window manager is only
    // answering what was asked of it, whichever frame it had at that moment.
    bool designedSize = false;
    if (form_->State() == ui::WindowState::Normal && !isMaximized() && !isMinimized()) {
        if (OwnSize(size())) {
            outer.width = model.width;
            outer.height = model.height;
            designedSize = !form_->FrameSized();
        }
        if (positionPlaced_ && OwnPosition(geometry().topLeft())) {
            outer.left = model.left;
            outer.top = model.top;
        }
    }
    // A window at its designed size keeps it as its client area; the frame stays on top of it.
    const ui::Twips clientWidth = designedSize ? outer.width : outer.width - TwipsX(frame.width() - client_->width());
    const ui::Twips clientHeight =
        designedSize ? outer.height : outer.height - TwipsY(frame.height() - client_->height());
    Guarded([&] { form_->UserResized(outer, clientWidth, clientHeight); });
}

void FormWindow::FollowRealFrame() {
    // The frame was estimated (or not there yet) when the model's rectangle was applied, and the
    // window system has given another one since: a window the user has not resized takes the
    // model's rectangle again with the real frame, instead of reporting a smaller (or larger) one,
    // which the next start would shrink again. A window manager that keeps answering otherwise is
    // left alone after a few turns.
    constexpr int kMaxFollows = 4;
    if (form_->State() != ui::WindowState::Normal || isMaximized() || isMinimized()) return;
    if (!OwnSize(size()) || follows_ >= kMaxFollows) return;
    const QMargins frame = FrameMargins();
    const bool ownPlace = positionPlaced_ && OwnPosition(geometry().topLeft());
    // An answer to an earlier request may come after the last one: the window stands where the
    // binding asked, but not with the frame it has now.
    const ui::Rect& outer = form_->Geometry();
    const QRect shown = frameGeometry();
    const QSize wanted = WindowSizeFor(frame).grownBy(frame);
    const bool elsewhere = shown.size() != wanted ||
                           (ownPlace && shown.topLeft() != QPoint(PxX(outer.left), PxY(outer.top)));
    if (frame == appliedFrame_ && !elsewhere) return;
    ++follows_;
    PlaceClient(frame, ownPlace);
}

bool FormWindow::PlaceOnFirstShow() {
    if (form_ == nullptr || placed_) return false;
    placed_ = true;
    const ui::StartUpPosition position = form_->StartPosition();
    if (position == ui::StartUpPosition::Manual ||
        (position == ui::StartUpPosition::WindowsDefault && form_->PlacedSinceLoad())) {
        positionPlaced_ = true;
        PlaceClient(FrameMargins(), true);
        return false;
    }
    if (position == ui::StartUpPosition::WindowsDefault) return false;
    Centre();
    return true;
}

void FormWindow::Centre() {
    const ui::StartUpPosition position = form_->StartPosition();
    QRect area;
    if (position == ui::StartUpPosition::CenterOwner) {
        if (QWindow* owner = windowHandle() != nullptr ? windowHandle()->transientParent() : nullptr) {
            area = owner->frameGeometry();
        }
    }
    if (area.isEmpty()) {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (screen != nullptr) area = screen->availableGeometry();
    }
    if (area.isEmpty()) return;
    const QMargins frame = FrameMargins();
    const QSize outer(width() + frame.left() + frame.right(), height() + frame.top() + frame.bottom());
    QPoint corner(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
    // Its caption on the screen, whatever the owner's place: a window whose title bar is off the
    // screen can be neither seen for what it is nor dragged.
    QScreen* screen = QGuiApplication::screenAt(area.center());
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect work = screen->availableGeometry();
        corner.setX(std::max(work.left(), std::min(corner.x(), work.right() + 1 - outer.width())));
        corner.setY(std::max(work.top(), std::min(corner.y(), work.bottom() + 1 - outer.height())));
    }
    move(corner);
}

void FormWindow::ShowInState() {
    if (form_ == nullptr) return;
    applying_ = true;
    switch (form_->State()) {
        case ui::WindowState::Minimized: showMinimized(); break;
        case ui::WindowState::Maximized: {
            QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
            if (screen != nullptr && !isMaximized()) {
                if (!positionPlaced_ && !isVisible()) {
                    // The place it comes back to when the user restores it: with its caption on
                    // the screen, not at the corner where the frame would stand above the screen.
                    const QRect area = screen->availableGeometry();
                    const QMargins frame = FrameMargins();
                    const QSize outer = size().grownBy(frame).boundedTo(area.size());
                    const QPoint corner(area.x() + (area.width() - outer.width()) / 2,
                                        area.y() + (area.height() - outer.height()) / 2);
                    setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size()));
                }
                // Where no window manager maximises it, the window still fills the screen.
                if (QGuiApplication::platformName() != QLatin1String("xcb")) setGeometry(screen->availableGeometry());
            }
            showMaximized();
            break;
        }
        case ui::WindowState::Normal:
            if (isMaximized() || isMinimized()) {
                showNormal();
            } else {
                show();
            }
            break;
    }
    applying_ = false;
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ReportGeometry();
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    ReportGeometry();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (closing_ || form_ == nullptr || !form_->Loaded()) {
        event->accept();
        return;
    }
    // The close box: the form decides (QueryUnload and Unload may cancel).
    closing_ = true;
    bool unloaded = false;
    Guarded([&] { unloaded = form_ != nullptr ? form_->UserClose() : true; });
    closing_ = false;
    if (unloaded) {
        event->accept();
        Hidden();
    } else {
        event->ignore();
    }
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || form_ == nullptr || applying_) return;
    ui::WindowState state = ui::WindowState::Normal;
    if (isMinimized()) state = ui::WindowState::Minimized;
    else if (isMaximized()) state = ui::WindowState::Maximized;
    Guarded([&] { form_->UserStateChanged(state); });
}

bool FormWindow::event(QEvent* event) {
    if (form_ != nullptr) {
        if (event->type() == QEvent::WindowActivate) Guarded([&] { form_->UserActivated(); });
        // Deactivate is about the program's own windows: another of them became the active one.
        // Switching to another application leaves no window of the program active and fires none.
        if (event->type() == QEvent::WindowDeactivate && QApplication::activeWindow() != nullptr &&
            QApplication::activeWindow() != this) {
            Guarded([&] { form_->UserDeactivated(); });
        }
    }
    return QWidget::event(event);
}

void FormWindow::Hidden() {
    if (onHidden_) {
        auto callback = onHidden_;
        callback();
    }
}

// ---- Notices of the form ----

void FormWindow::FormChanged(ui::Form& form, ui::Property property) {
    (void)form;
    switch (property) {
        case ui::Property::Geometry: ApplyFormGeometry(); break;
        case ui::Property::Appearance:
            ApplyFlags();
            if (isVisible() && form_ != nullptr) {
                ShowInState();
                ReportGeometry();
            } else {
                ApplyFormGeometry();
            }
            break;
        default: ApplyFormLooks(); break;
    }
}

void FormWindow::ComponentChanged(ui::Component& component, ui::Property property, int item) {
    // A component still being built sends notices from its own constructors; it is synced in
    // full once bound.
    if (std::find(pending_.begin(), pending_.end(), &component) != pending_.end()) return;
    if (ControlBinding* binding = BindingOf(component)) {
        binding->Changed(property, item);
        return;
    }
    if (component.Kind() == ui::ComponentKind::MenuItem) {
        menus_->Changed(static_cast<ui::MenuItem&>(component), property);
    }
}

void FormWindow::ComponentAdded(ui::Component& component) {
    // Called from the component's base constructor: it cannot be asked what it is yet.
    pending_.push_back(&component);
    SchedulePending();
}

void FormWindow::ComponentRemoved(ui::Component& component) {
    auto waiting = std::find(pending_.begin(), pending_.end(), &component);
    if (waiting != pending_.end()) {
        pending_.erase(waiting);
        return;
    }
    auto found = bindings_.find(&component);
    if (found != bindings_.end()) {
        found->second->ModelGone();
        std::unique_ptr<ControlBinding> binding = std::move(found->second);
        bindings_.erase(found);
        return;
    }
    menus_->Removed(&component);
}

void FormWindow::FormShown(ui::Form& form) {
    (void)form;
    BindPending();
    // The window shows what its controls hold from its first paint on, even when the handler that
    // filled them has not returned yet.
    ApplyDeferredWork();
    ApplyFlags();
    ApplyOwner();
    ApplyFormGeometry();
    const bool centred = PlaceOnFirstShow();
    ShowInState();
    FollowRealFrame();
    // Centred with the frame estimated; the window system knows the real one now.
    if (centred && form_->State() == ui::WindowState::Normal) {
        applying_ = true;
        Centre();
        applying_ = false;
    }
    raise();
    activateWindow();
    ReportGeometry();
    WatchFrame();
}

void FormWindow::WatchFrame() {
    // A window manager tells the frame it gave the window some time after the window maps, and the
    // window hears of it by no event of its own: the frame is looked at again for a while.
    constexpr int kLooks = 30;
    constexpr int kEveryMs = 50;
    frameLooks_ = kLooks;
    if (frameWatch_ == nullptr) {
        frameWatch_ = new QTimer(this);
        frameWatch_->setInterval(kEveryMs);
        QObject::connect(frameWatch_, &QTimer::timeout, this, [this] {
            if (--frameLooks_ <= 0 || form_ == nullptr || !isVisible()) frameWatch_->stop();
            if (form_ != nullptr && isVisible()) ReportGeometry();
        });
    }
    frameWatch_->start();
}

void FormWindow::FormHidden(ui::Form& form) {
    (void)form;
    // A window centred on its owner is centred on it again each time it shows.
    if (form_ != nullptr && form_->StartPosition() == ui::StartUpPosition::CenterOwner) placed_ = false;
    applying_ = true;
    hide();
    applying_ = false;
    Hidden();
}

void FormWindow::FormUnloaded(ui::Form& form) {
    (void)form;
    placed_ = false;
    if (!closing_) {
        // close(), not hide(): the program ends when its last window closes.
        closing_ = true;
        close();
        closing_ = false;
        Hidden();
    }
}

void FormWindow::FormDestroyed(ui::Form& form) {
    services_.Forget(form);
    form_ = nullptr;
    menus_->Detach();
    for (auto& [component, binding] : bindings_) {
        (void)component;
        binding->ModelGone();
    }
    bindings_.clear();
    pending_.clear();
    Hidden();
    hide();
    deleteLater();
}

}  // namespace qtui
