/*
 * Keeps one Qt application for the whole test program, made on first use and destroyed when
 * googletest tears down its environments. QtUi, ProcessEvents and WindowOf create it if needed;
 * WaitUntil and TypeText do not, so it must exist before they run.
 */
#include "qt_test_app.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "platform/qt/application.h"
#include "platform/qt/ui_services.h"

namespace qftest {

namespace {

// Qt needs argc and argv to stay valid as long as the application lives, hence static storage.
int argc = 1;
char name[] = "qf_platform_qt_tests";
char* argv[] = {name, nullptr};
std::unique_ptr<qtui::QtApplication> application;

// Qt must be gone before the program's static objects are: the application ends with the tests.
class QtEnvironment final : public ::testing::Environment {
public:
    void TearDown() override { application.reset(); }
};

// Registered during static initialization, before the tests run; googletest owns and deletes the
// object.
[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

qtui::QtApplication& QtTestApp() {
    if (!application) application = std::make_unique<qtui::QtApplication>(argc, argv, "qf_platform_qt_tests");
    return *application;
}

qtui::QtUiServices& QtUi() { return QtTestApp().Ui(); }

void ProcessEvents(int milliseconds) {
    QtTestApp();
    QElapsedTimer clock;
    clock.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents();
        // Widgets of unloaded controls go with the deferred deletes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (clock.elapsed() < milliseconds);
}

// The condition is tested before the clock, so one that already holds succeeds even with no time
// allowed.
bool WaitUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            // No key code fits these characters, so the event carries the character as its text.
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

qtui::FormWindow* WindowOf(const ui::Form& form) { return QtUi().FindWindow(form); }

}  // namespace qftest
