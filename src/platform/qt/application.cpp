#include "platform/qt/application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QToolTip>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/paths.h"
#include "platform/qt/binding.h"
#include "platform/qt/binding_application.h"
#include "platform/qt/desktop_icon.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/ui_services.h"
#include "ui/desktop_icons.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace qtui {

namespace {

// Keys and mouse on a window's own surface (no control under them): the form's events.
bool RouteToForm(FormWindow& window, QWidget& receiver, QEvent& event) {
    ui::Form* form = window.Form();
    if (form == nullptr) return false;
    switch (event.type()) {
        case QEvent::KeyPress: {
            auto& key = static_cast<QKeyEvent&>(event);
            int code = VbKeyCode(key.key(), key.modifiers());
            const int shift = VbShift(key.modifiers());
            if (code == 0 || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) return false;
            if (ui::MenuItem* item = ui::FindShortcut(*form, ui::Shortcut{code, shift})) {
                Guarded([&] { item->UserClicked(); });
                return true;
            }
            Guarded([&] { form->KeyDown.Fire(code, shift); });
            int character = VbCharacter(key);
            if (character != 0 && window.Form() != nullptr) Guarded([&] { form->KeyPress.Fire(character); });
            return false;
        }
        case QEvent::KeyRelease: {
            auto& key = static_cast<QKeyEvent&>(event);
            int code = VbKeyCode(key.key(), key.modifiers());
            if (code != 0) Guarded([&] { form->KeyUp.Fire(code, VbShift(key.modifiers())); });
            return false;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            if (&receiver != window.Client()) return false;
            auto& mouse = static_cast<QMouseEvent&>(event);
            const QPointF at = mouse.position();
            const double x = TwipsXF(at.x());
            const double y = TwipsYF(at.y());
            const int shift = VbShift(mouse.modifiers());
            Guarded([&] {
                if (event.type() == QEvent::MouseButtonPress) form->MouseDown.Fire(VbButton(mouse.button()), shift, x, y);
                if (event.type() == QEvent::MouseMove) form->MouseMove.Fire(VbButtons(mouse.buttons()), shift, x, y);
                if (event.type() == QEvent::MouseButtonRelease) {
                    form->MouseUp.Fire(VbButton(mouse.button()), shift, x, y);
                    if (mouse.button() == Qt::LeftButton) form->Click.Fire();
                }
                if (event.type() == QEvent::MouseButtonDblClick) form->DblClick.Fire();
            });
            return false;
        }
        default: return false;
    }
}

}  // namespace

// The application, with every input event offered to the control models first: here, once per
// event, before Qt hands it up the parents of the widget that ignores it.
class QtApplication::Router final : public BindingApplication {
public:
    Router(int& argc, char** argv) : BindingApplication(argc, argv) {
        // Installed first, it hears an event after every filter installed later (a shown tool
        // tip's among them).
        installEventFilter(this);
    }

    bool notify(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                if (receiver->isWidgetType()) {
                    const QPointer<QObject> alive(receiver);
                    if (Route(*static_cast<QWidget*>(receiver), *event)) return Taken(alive, *event);
                }
                break;
            default: break;
        }
        return BindingApplication::notify(receiver, event);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event == taken_) return true;
        return BindingApplication::eventFilter(watched, event);
    }

private:
    // An event a control's model took goes no further than here, save what the application itself
    // does with the pointer's moves: a move over a widget arms the tool tip that waits for the
    // pointer to rest, hovers, and lets a shown tip see the pointer leave its place. The move then
    // passes the application's filters, a shown tip's among them, and stops at the filter above,
    // before the widget and its parents hear it. A press the model took still ends a shown tip,
    // as one the widget hears does.
    bool Taken(const QPointer<QObject>& receiver, QEvent& event) {
        if (event.type() == QEvent::MouseMove) {
            if (receiver.isNull()) return true;
            QEvent* outer = std::exchange(taken_, &event);
            BindingApplication::notify(receiver.data(), &event);
            taken_ = outer;
        } else if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick) {
            QToolTip::hideText();
        }
        return true;
    }

    // The move being taken, while the application hands it round.
    QEvent* taken_ = nullptr;

    static bool Route(QWidget& receiver, QEvent& event) {
        // A disabled control hears nothing, as in the legacy forms.
        if (!receiver.isEnabled() && event.type() != QEvent::FocusOut) return false;
        ControlBinding* binding = BindingOfWidget(&receiver);
        if (binding == nullptr || !binding->ModelAlive()) {
            FormWindow* window = dynamic_cast<FormWindow*>(receiver.window());
            if (window == nullptr) return false;
            if (&receiver != window && &receiver != window->Client()) return false;
            return RouteToForm(*window, receiver, event);
        }
        switch (event.type()) {
            case QEvent::KeyPress: return binding->KeyPressed(static_cast<QKeyEvent&>(event), receiver);
            case QEvent::KeyRelease: return binding->KeyReleased(static_cast<QKeyEvent&>(event), receiver);
            case QEvent::FocusIn: binding->FocusEntered(); return false;
            case QEvent::FocusOut: binding->FocusLeft(QApplication::focusWidget()); return false;
            default: return binding->Mouse(static_cast<QMouseEvent&>(event), receiver);
        }
    }
};

namespace {

// The program speaks Chinese in the desktop's own dialogs too. Their texts come from Qt's loaded
// translation and their numbers from QLocale's default, but the file dialogs write a file's date
// and size in the system locale, which Qt reads from the environment as its application starts.
// While it starts, the environment's time, number and message categories are Chinese (a locale
// named for all categories is named for each of the others instead); then the environment is put
// back as it was, for the programs the desktop starts, and so is the C library's locale, which the
// application sets from the environment (a locale the system lacks would undo every category).
class ChineseSystemLocale {
public:
    ChineseSystemLocale() {
        const char* named = std::setlocale(LC_ALL, "");
        cLocale_ = named != nullptr ? named : "C";
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
        if (const char* all = std::getenv("LC_ALL"); all != nullptr && *all != 0) {
            const std::string every = all;
            for (const char* name : kNames) setenv(name, every.c_str(), 1);
            unsetenv("LC_ALL");
        }
        for (const char* name : {"LC_TIME", "LC_NUMERIC", "LC_MESSAGES"}) setenv(name, "zh_CN.UTF-8", 1);
    }

    void PutBack() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
        std::setlocale(LC_ALL, cLocale_.c_str());
    }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY",
                                             "LC_MESSAGES", "LC_PAPER", "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE",
                                             "LC_MEASUREMENT", "LC_IDENTIFICATION"};
    std::string cLocale_;
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

}  // namespace

QtApplication::QtApplication(int& argc, char** argv, const std::string& name) {
    ChineseSystemLocale chinese;
    app_ = std::make_unique<Router>(argc, argv);
    chinese.PutBack();
    QApplication::setApplicationName(Q(name));
    // The window class (the application name) and the desktop file name are those of the program's
    // desktop entry, so the desktop shows its windows under the entry's name and icon.
    const std::string iconName = ui::ProgramIconName(name);
    QGuiApplication::setDesktopFileName(Q(iconName));
    if (const std::optional<ui::IconPicture> picture = ui::DesktopIcon(iconName))
        QApplication::setWindowIcon(PaintDesktopIcon(*picture));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        SetScreenDpi(screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY());
    }
    // Menus, message boxes and dialogs in the face the desktop's own windows use.
    QApplication::setFont(ToQFont(ui::Font{"微软雅黑", 9, false, false, false, false}));
    ui_ = std::make_unique<QtUiServices>();
}

QtApplication::~QtApplication() {
    ui_.reset();
    // Windows of destroyed forms wait for the event loop to delete them; it will not run again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app_.reset();
}

int QtApplication::Run() { return QApplication::exec(); }

bool QtApplication::SaveScreenshot(const ui::Form& form, const std::filesystem::path& file) {
    FormWindow* window = ui_->FindWindow(form);
    if (window == nullptr) return false;
    return window->grab().save(Q(base::NativePath(file)), "PNG");
}

}  // namespace qtui
