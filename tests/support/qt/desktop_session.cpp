/*
 * Drives a live Qt desktop for the screen tests: it holds the one application object, runs the
 * event loop while a test waits, sends keys and clicks, and finds windows and widgets by name or
 * caption. The helpers that answer a modal dialog return at once and leave a polling timer behind,
 * so a test calls them before the step that opens the dialog; that step blocks in the dialog's own
 * event loop, where the timer still fires. What such a timer sees comes back through a shared
 * answer object, and its failures are recorded as test failures without stopping the test.
 */
#include "support/qt/desktop_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QList>
#include <QMessageBox>
#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/translations.h"
#include "ui/grid.h"

namespace qftest {

namespace {

// The pointer stays empty until Desktop() fills it. Being a function's static, it is ready for
// whichever caller comes first, whatever the order in which the program's statics are set up.
std::unique_ptr<qtui::QtApplication>& DesktopInstance() {
    static std::unique_ptr<qtui::QtApplication> desktop;
    return desktop;
}

// Ends the application after the last test, before the statics of the program go.
class DesktopEnvironment final : public ::testing::Environment {
public:
    // In a run where no test asked for the desktop the pointer is still null, and the reset does
    // nothing.
    void TearDown() override { DesktopInstance().reset(); }
};
::testing::Environment* const kDesktopEnvironment = ::testing::AddGlobalTestEnvironment(new DesktopEnvironment);

}  // namespace

qtui::QtApplication& Desktop() {
    // QApplication keeps references to argc and argv for its whole life, so all three are static
    // and not locals of this call.
    static int argc = 1;
    static char programName[] = "qf_screen_tests";
    static char* argv[] = {programName, nullptr};
    std::unique_ptr<qtui::QtApplication>& desktop = DesktopInstance();
    if (!desktop) {
        desktop = std::make_unique<qtui::QtApplication>(argc, argv, "qf_screen_tests");
        qtui::LoadQtTranslations();  // as every program's main() does
    }
    return *desktop;
}

bool WaitUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds returns true without
    // running an event, and even a limit of 0 gets one look.
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void AnswerFileDialog(const std::filesystem::path& path) {
    auto* poll = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Any other modal widget, or none, gives null here, and the next tick looks again.
        if (dialog == nullptr) return;
        if (clock->elapsed() > 20000) {
            ADD_FAILURE() << "the file dialog never took " << path.string();
            poll->stop();
            // The lambda now running belongs to this timer's connection, so the timer is deleted
            // only once control is back in the event loop.
            poll->deleteLater();
            dialog->reject();
            return;
        }
        // selectFile leaves the name box alone while it has the focus: the name is typed there too.
        const QString name = QString::fromStdString(path.string());
        dialog->selectFile(name);
        if (auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) box->setText(name);
        // QFileDialog's own accept is protected; through QDialog it is public, and being virtual
        // it still runs the file dialog's version.
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept takes the typed name
        // A dialog that did not take the name is still open, and the timer, left running, tries
        // again 10 ms later.
        if (dialog->isVisible()) return;
        poll->stop();
        poll->deleteLater();
    });
    poll->start(10);
}

void TypeText(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        // For example 'a' (0x61) goes as an ordinary key click, while '示' (0x793A) takes the path
        // below.
        if (ch.unicode() < 0x80) {
            QTest::keyClick(widget, ch.toLatin1());
            continue;
        }
        // A character a key of its own does not make arrives as the key's text, as the desktop
        // hands over what its input method or a pasting tool types.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        // sendEvent delivers before it returns and does not take ownership, so events on the stack
        // will do.
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

std::shared_ptr<TypedAnswer> TypeIntoFileDialog(const QString& name, std::function<void()> beforeEnter) {
    auto answer = std::make_shared<TypedAnswer>();
    auto* poll = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, name, answer, beforeEnter] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* box = dialog != nullptr ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (box == nullptr || !box->isVisible()) {
            if (clock->elapsed() > 20000) {
                ADD_FAILURE() << "no file dialog took " << name.toStdString();
                poll->stop();
                poll->deleteLater();
            }
            return;
        }
        // The keys go where the user's go: into the name box of the active dialog.
        if (!dialog->isActiveWindow() || !box->hasFocus()) {
            dialog->activateWindow();
            box->setFocus(Qt::OtherFocusReason);
            if (clock->elapsed() < 5000) return;
        }
        // Stopped before any key goes out: beforeEnter or Enter may run the event loop, and a live
        // timer would then type the name a second time.
        poll->stop();
        poll->deleteLater();
        answer->folder = std::filesystem::path(dialog->directory().absolutePath().toStdString());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        TypeText(box, name);
        // Read back from the box, so a test sees what really arrived there. It is stored before
        // Enter, which may close the dialog and end the box.
        answer->text = box->text().toStdString();
        answer->done = true;
        if (beforeEnter) beforeEnter();
        QTest::keyClick(box, Qt::Key_Return);
    });
    poll->start(20);
    return answer;
}

std::shared_ptr<TypedAnswer> PressEnterOnMessageBox() {
    auto answer = std::make_shared<TypedAnswer>();
    auto* poll = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, answer] {
        // Looked at first, so a test that expects no box can end the wait before the 20 s failure.
        if (answer->stop) {
            poll->stop();
            poll->deleteLater();
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            if (clock->elapsed() > 20000) {
                ADD_FAILURE() << "no message box came";
                poll->stop();
                poll->deleteLater();
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        answer->text = box->text().toStdString();
        if (QPushButton* button = box->defaultButton()) answer->defaultButton = button->text().toStdString();
        answer->done = true;
        // The key goes to the box itself; QDialog turns Enter into a click on the default button.
        QTest::keyClick(box, Qt::Key_Return);
    });
    poll->start(20);
    return answer;
}

QPushButton* ButtonNamed(QWidget* window, const QString& caption) {
    // The text is compared exactly, so a mnemonic's ampersand counts: "&OK" is not found as "OK".
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == caption && button->isVisible()) return button;
    return nullptr;
}

QAction* MenuActionCaptioned(QWidget* window, const QString& caption) {
    // "Save\tCtrl+S" is cut at the tab and matches "Save". Hidden or disabled actions match too,
    // so a caller that needs an available one must check.
    for (QAction* action : window->findChildren<QAction*>())
        if (action->text().section(QLatin1Char('\t'), 0, 0) == caption) return action;
    return nullptr;
}

QTableView* VisibleGridBody(QWidget* window) {
    for (QTableView* view : window->findChildren<QTableView*>())
        if (view->isVisible() && view->objectName() == QLatin1String("body")) return view;
    return nullptr;
}

// A failed ASSERT leaves only this function; the caller goes on unless it checks for the failure
// itself.
void TypeIntoCell(QWidget* window, ui::Grid& grid, int row, int col, const QString& text) {
    QTableView* body = VisibleGridBody(window);
    ASSERT_NE(body, nullptr);
    // The cell is scrolled into view first, since the click needs a point inside the viewport.
    grid.ShowCell(row, col);
    QCoreApplication::processEvents();
    const QRect cell = body->visualRect(body->model()->index(row, col));
    ASSERT_TRUE(cell.isValid());
    QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, cell.center());
    QCoreApplication::processEvents();
    ASSERT_EQ(grid.Row(), row);
    ASSERT_EQ(grid.Col(), col);
    // The focus widget is asked for anew at each step because the first key moves the focus into
    // the editor: "12.5" goes as "1" to the grid, then "2.5" to the editor.
    QTest::keyClicks(QApplication::focusWidget(), text.left(1));
    QCoreApplication::processEvents();
    if (text.size() > 1) QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
}

void Settle(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

qtui::FormWindow* WindowNamed(const std::string& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<qtui::FormWindow*>(widget);
        if (window != nullptr && window->Form() != nullptr && window->Form()->Name() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

void WhenShown(const std::string& name, std::function<void(qtui::FormWindow* window)> script, int milliseconds) {
    auto* poll = new QTimer;
    poll->setInterval(25);
    auto clock = std::make_shared<QElapsedTimer>();
    // -1 means not seen yet. Clock and value are shared because the lambda's own copies are const
    // and could not be changed from tick to tick.
    auto shownAt = std::make_shared<qint64>(-1);
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [=] {
        qtui::FormWindow* window = WindowNamed(name);
        if (window != nullptr && *shownAt < 0) *shownAt = clock->elapsed();
        // A shown window runs its activation (which may still set its controls) before the user
        // can act; a window that never becomes active is taken after a while all the same.
        const bool ready = window != nullptr && (window->isActiveWindow() || clock->elapsed() - *shownAt > 1000);
        // A window first seen at 300 ms that stays inactive is taken after 1300 ms. Once the whole
        // time is up, a visible window is still handed to the script; only a missing one fails.
        if (!ready && clock->elapsed() < milliseconds) return;
        // Stopped before the script, whose own event loop would otherwise fire this timer and
        // start the script again.
        poll->stop();
        poll->deleteLater();
        if (window == nullptr) {
            ADD_FAILURE() << "the window " << name << " never showed";
            return;
        }
        QCoreApplication::processEvents();
        script(window);
    });
    poll->start();
}

std::string ShownStatusText(const QWidget* statusBar) {
    if (statusBar == nullptr) return {};
    QList<QLabel*> labels = statusBar->findChildren<QLabel*>();
    // findChildren returns the labels in the order of the object tree, so they are sorted by their
    // left edge.
    std::sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
    std::string shown;
    for (const QLabel* label : labels) {
        // isVisibleTo asks only about hiding below the bar, so the labels count even while the
        // window itself is not shown. Labels "A", "" and "B" give "A | B".
        if (!label->isVisibleTo(statusBar) || label->text().isEmpty()) continue;
        if (!shown.empty()) shown += " | ";
        shown += label->text().toStdString();
    }
    return shown;
}

void SaveScreenshot(const char* file, QWidget* window) {
    const char* folder = std::getenv("QF_SCREENSHOT_DIR");
    if (folder == nullptr || window == nullptr) return;
    // grab renders the widget itself, so windows lying over it do not appear in the picture.
    window->grab().save(QString::fromStdString((std::filesystem::path(folder) / file).string()), "PNG");
}

void SaveScreenPicture(const char* file) {
    const char* folder = std::getenv("QF_SCREENSHOT_DIR");
    QScreen* screen = QGuiApplication::primaryScreen();
    if (folder == nullptr || screen == nullptr) return;
    screen->grabWindow(0).save(QString::fromStdString((std::filesystem::path(folder) / file).string()), "PNG");
}

}  // namespace qftest
