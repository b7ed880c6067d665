// support/qt/qfroad_routes.h — qfroad bound as main() binds it on the
// desktop, a sample project open and the main window shown, and the routes an estimator takes
// through its real widgets: a sheet row clicked, a menu opened on the menu bar and its entry
// clicked, the sheet's right-click menu, a toolbar key or the drop-down of one, a shortcut typed
// into the sheet, a task-pane entry.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/qfroad/program_bindings.h"
#include "platform/qt/tab_header.h"
#include "support/qt/desktop_app_fixture.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTest>
#include <QTreeWidget>

namespace qfroadqt {

using qftest::WaitUntil;

enum class Route {
    Menu,         // entry: the menu bar's path, "定额(&L)/定额调整"
    Popup,        // entry: the caption in the sheet's right-click menu on the row
    Toolbar,      // entry: a key's caption, or its tool tip where it has no caption
    ToolbarMenu,  // entry: "key caption/menu caption" of a drop-down key
    CtrlKey,      // entry: the letter typed with Ctrl into the sheet
    TaskPane,     // entry: "tab/group/entry" of the task pane
};

// A menu entry's text without its shortcut column.
inline QString Caption(const QAction* action) { return action->text().section(QLatin1Char('\t'), 0, 0); }

inline QAction* ActionIn(const QList<QAction*>& actions, const QString& caption) {
    for (QAction* action : actions)
        if (!action->isSeparator() && Caption(action) == caption) return action;
    return nullptr;
}

// The open pop-up menu of the application, or nullptr.
inline QMenu* OpenPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// Clicks the entry of an open menu as the mouse does; false (and every menu closed) when the entry
// is missing or greyed.
inline bool ClickInMenu(QMenu* menu, const QString& caption, std::string& problem) {
    QAction* action = ActionIn(menu->actions(), caption);
    if (action == nullptr || !action->isEnabled() || !action->isVisible()) {
        problem = action == nullptr ? "no entry " + caption.toStdString() : caption.toStdString() + " greyed";
        while (QMenu* open = OpenPopup()) open->close();
        return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    return true;
}

class MainWindowScreen : public qftest::DesktopAppFixture {
protected:
    qfroad::ProgramTables tables;

    // The program started as main() starts it on the sample project named on its command line:
    // the main window's load builds the task pane, the file tree and the layout and opens the file.
    // Placed at the screen's corner, or maximised as a first start on a small screen shows it.
    void Start(const char* file, bool maximised = false) {
        qfroad::BindProgram(app, tables);
        main.CommandLine = base::NativePath(qftest::SampleProject(folder, file));
        main.ConnectStartup();
        main.UnloadOtherWindows = [] {};
        app.EndProgram = [] {};
        PlaceMain(15000, 10000);
        if (maximised) main.SetState(ui::WindowState::Maximized);
        qt.Show(main);
        ASSERT_TRUE(WaitUntil([&] {
            return main.StartupComplete == 1 && QApplication::activeWindow() == qt.FindWindow(main);
        })) << "StartupComplete " << main.StartupComplete << ", active " << QApplication::activeWindow() << ", main "
            << qt.FindWindow(main);
        ASSERT_GT(sheet.Rows(), 30);
    }

    QWidget* MainWindow() { return qt.FindWindow(main); }

    QTableView* SheetBody() {
        for (QTableView* view : MainWindow()->findChildren<QTableView*>())
            if (view->isVisible() && view->objectName() == QLatin1String("body")) return view;
        return nullptr;
    }

    int RowNamed(const char* name) {
        for (int r = 1; r < sheet.Rows(); ++r)
            if (sheet.Text(r, core::RowName).find_first_not_of(' ') != std::string::npos &&
                sheet.Text(r, core::RowName).substr(sheet.Text(r, core::RowName).find_first_not_of(' ')) == name)
                return r;
        return 0;
    }

    // The centre of the row's name cell in the sheet's body, scrolled into view.
    QPoint NameCell(int row) {
        sheet.ShowCell(row, core::RowName);
        QCoreApplication::processEvents();
        QTableView* body = SheetBody();
        return body->visualRect(body->model()->index(row, core::RowName)).center();
    }

    void ClickRow(int row) {
        QTableView* body = SheetBody();
        QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, NameCell(row));
        QCoreApplication::processEvents();
    }

    QToolButton* ToolButton(const QString& caption) {
        for (QToolBar* bar : MainWindow()->findChildren<QToolBar*>())
            for (QAction* action : bar->actions())
                if (auto* tool = qobject_cast<QToolButton*>(bar->widgetForAction(action));
                    tool != nullptr && tool->isVisible() &&
                    (tool->text() == caption || (tool->text().isEmpty() && tool->toolTip() == caption)))
                    return tool;
        return nullptr;
    }

    // Walks the menu bar to the entry and clicks it.
    bool ClickMenuPath(const QString& path, std::string& problem) {
        const QStringList parts = path.split(QLatin1Char('/'));
        auto* bar = MainWindow()->findChild<QMenuBar*>();
        QAction* top = bar != nullptr ? ActionIn(bar->actions(), parts.front()) : nullptr;
        if (top == nullptr || top->menu() == nullptr) {
            problem = "no menu " + parts.front().toStdString();
            return false;
        }
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        QMenu* menu = top->menu();
        if (!WaitUntil([&] { return menu->isVisible(); }, 2000)) {
            problem = "menu " + parts.front().toStdString() + " never opened";
            return false;
        }
        for (int i = 1; i + 1 < parts.size(); ++i) {
            QAction* sub = ActionIn(menu->actions(), parts[i]);
            if (sub == nullptr || sub->menu() == nullptr) {
                problem = "no submenu " + parts[i].toStdString();
                while (QMenu* open = OpenPopup()) open->close();
                return false;
            }
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(sub).center());
            menu = sub->menu();
            if (!WaitUntil([&] { return menu->isVisible(); }, 2000)) {
                problem = "submenu " + parts[i].toStdString() + " never opened";
                return false;
            }
        }
        return ClickInMenu(menu, parts.back(), problem);
    }

    // Clicks caption in the next pop-up menu that opens (one opened by exec() blocks the caller).
    void ClickInNextPopup(const QString& caption, std::string& problem) {
        auto* poll = new QTimer;
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        QObject::connect(poll, &QTimer::timeout, [poll, clock, caption, &problem] {
            QMenu* menu = OpenPopup();
            if (menu == nullptr && clock->elapsed() < 4000) return;
            poll->stop();
            poll->deleteLater();
            if (menu == nullptr) {
                problem = "no menu opened";
                return;
            }
            ClickInMenu(menu, caption, problem);
        });
        poll->start(25);
    }

    // Takes the route to an entry (rowName: the row a right-click goes to); what went wrong on the
    // way goes into problem.
    void TakeRoute(Route route, const char* routeEntry, const char* rowName, std::string& problem) {
        const QString entry = QString::fromUtf8(routeEntry);
        switch (route) {
            case Route::Menu: ClickMenuPath(entry, problem); break;
            case Route::Popup: {
                const int row = RowNamed(rowName);
                ClickInNextPopup(entry, problem);
                QTest::mouseClick(SheetBody()->viewport(), Qt::RightButton, {}, NameCell(row));
                break;
            }
            case Route::Toolbar: {
                QToolButton* tool = ToolButton(entry);
                if (tool == nullptr) problem = "no key " + entry.toStdString();
                else if (!tool->isEnabled()) problem = entry.toStdString() + " greyed";
                else QTest::mouseClick(tool, Qt::LeftButton);
                break;
            }
            case Route::ToolbarMenu: {
                const QStringList parts = entry.split(QLatin1Char('/'));
                QToolButton* tool = ToolButton(parts.front());
                if (tool == nullptr || tool->menu() == nullptr) {
                    problem = "no drop-down key " + parts.front().toStdString();
                    break;
                }
                ClickInNextPopup(parts.back(), problem);
                // The arrow beside the key.
                QTest::mousePress(tool, Qt::LeftButton, {}, QPoint(tool->width() - 3, tool->height() / 2));
                QTest::mouseRelease(tool, Qt::LeftButton, {}, QPoint(tool->width() - 3, tool->height() / 2));
                break;
            }
            case Route::CtrlKey: {
                QTableView* body = SheetBody();
                body->setFocus();
                QTest::keyClick(body, static_cast<Qt::Key>(entry.at(0).unicode()), Qt::ControlModifier);
                break;
            }
            case Route::TaskPane: {
                // "tab/group/entry": the tab of the pane clicked, the group opened, the entry clicked.
                const QStringList parts = entry.split(QLatin1Char('/'));
                auto* header = MainWindow()->findChild<qtui::TabHeader*>();
                int tab = -1;
                for (int i = 0; i < main.SSTab1.Tabs(); ++i)
                    if (QString::fromStdString(main.SSTab1.TabCaption(i)) == parts[0]) tab = i;
                if (header == nullptr || tab < 0) {
                    problem = "no tab " + parts[0].toStdString();
                    break;
                }
                QTest::mouseClick(header, Qt::LeftButton, {}, header->TabRect(tab).center());
                QCoreApplication::processEvents();
                qtui::ControlBinding* binding = qt.FindWindow(main)->BindingOf(main.TreeView3);
                auto* pane = binding != nullptr ? qobject_cast<QTreeWidget*>(binding->Widget()) : nullptr;
                if (pane == nullptr || !pane->isVisible()) {
                    problem = "no task pane";
                    break;
                }
                QTreeWidgetItem* group = nullptr;
                for (int i = 0; i < pane->topLevelItemCount(); ++i)
                    if (pane->topLevelItem(i)->text(0) == parts[1]) group = pane->topLevelItem(i);
                if (group == nullptr) {
                    problem = "no task-pane group " + parts[1].toStdString();
                    break;
                }
                if (!group->isExpanded()) {
                    pane->scrollToItem(group);
                    QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, pane->visualItemRect(group).center());
                    QCoreApplication::processEvents();
                }
                QTreeWidgetItem* item = nullptr;
                for (int i = 0; i < group->childCount(); ++i)
                    if (group->child(i)->text(0) == parts[2]) item = group->child(i);
                if (item == nullptr || !group->isExpanded()) {
                    problem = "no task-pane entry " + parts[2].toStdString();
                    break;
                }
                pane->scrollToItem(item);
                QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, pane->visualItemRect(item).center());
                break;
            }
        }
    }
};

}  // namespace qfroadqt
