// Every window of the five programs whole under a real window manager (openbox, on a 1600 × 1000
// screen; run_under_openbox.sh): each opened as the user opens it (its menu item, tool or task-pane
// entry, the button of the window it opens from, a double-click), on a sample project where it
// needs one, and looked at on every tab. The few qfroad windows no user's action reaches in a test
// are listed with the reason and shown as the program shows them. Every offence is listed with its
// window, control and rectangles (support/qt/whole_window.h). A window of the sources that no test
// below looks at fails the test until it is listed.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <iostream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "apps/qfconvert/convert_app.h"
#include "apps/qfconvert/frmsjzhq.h"
#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/frmqfedit.h"
#include "apps/qffee/fee_app.h"
#include "apps/qffee/frmMain.h"
#include "apps/qfroad/frmqdct.h"
#include "apps/qfservice/frmzhucx.h"
#include "apps/qfservice/service_app.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "fees/frmfxqf.h"
#include "norms/frmdetz.h"
#include "platform/crypto/password_crypto.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "platform/jet/mdb_jet_engine.h"
#include "platform/qt/form_window.h"
#include "platform/qt/tab_header.h"
#include "platform/qt/ui_services.h"
#include "prices/frmysdj.h"
#include "project/frmxdglq.h"
#include "reports/frmdywj.h"
#include "support/memory_settings.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "support/qt/qfroad_routes.h"
#include "support/qt/whole_window.h"
#include "support/temp_folder.h"
#include "ui/tab_control.h"

namespace every_window_test {

namespace fs = std::filesystem;
using qftest::Settle;
using qftest::WaitUntil;

bool UnderAWindowManager() { return std::getenv("QF_WINDOW_MANAGER") != nullptr; }

// The windows looked at by the tests below, by program.
std::set<std::string>& Looked() {
    static std::set<std::string> looked;
    return looked;
}

// The offences found, counted by program for the closing line; the program names the pictures.
struct Findings {
    explicit Findings(const char* program) { Picture() = std::string(program) + "_"; }
    static std::string& Picture() {
        static std::string prefix;
        return prefix;
    }
    std::set<std::string> offences;
    void Report(const char* program) const {
        std::ostringstream all;
        for (const std::string& offence : offences) all << offence << "\n";
        std::cout << program << ": " << offences.size() << " offences\n";
        EXPECT_TRUE(offences.empty()) << program << ": " << offences.size() << " offences:\n" << all.str();
    }
};

// The window on the tab it opens with, then on every other visible tab of each tabbed panel,
// clicked as the user clicks it, and back.
void LookAtEveryTab(qtui::FormWindow& window, Findings& findings) {
    ui::Form& form = *window.Form();
    Looked().insert(form.Name());
    Settle(60);
    qftest::LookAtWholeWindow(window, "", findings.offences);
    qftest::SaveScreenshot((Findings::Picture() + form.Name() + ".png").c_str(), &window);
    for (ui::Component* component : form.Components()) {
        auto* panel = dynamic_cast<ui::TabControl*>(component);
        if (panel == nullptr) continue;
        qtui::ControlBinding* binding = window.BindingOf(*panel);
        if (binding == nullptr || binding->Widget() == nullptr || !binding->Widget()->isVisible()) continue;
        auto* rows = binding->Widget()->findChild<qtui::TabHeader*>(QStringLiteral("tabHeader"), Qt::FindDirectChildrenOnly);
        if (rows == nullptr || !rows->isVisible()) continue;
        const int first = panel->Tab();
        auto click = [&](int tab) {
            QTest::mouseClick(rows, Qt::LeftButton, {}, rows->TabRect(tab).center());
            Settle(40);
        };
        for (int tab = 0; tab < panel->Tabs(); ++tab) {
            if (tab == first || !panel->TabVisible(tab) || !panel->TabEnabled(tab)) continue;
            click(tab);
            if (!form.Loaded() || !window.isVisible()) return;
            if (panel->Tab() != tab) continue;
            qftest::LookAtWholeWindow(window, " (" + panel->Name() + " on \"" + panel->TabCaption(tab) + "\")",
                                      findings.offences);
            qftest::SaveScreenshot((Findings::Picture() + form.Name() + "_" + panel->Name() + "_" + std::to_string(tab) + ".png").c_str(),
                                   &window);
        }
        if (first >= 0 && panel->Tab() != first) click(first);
    }
}

// A picture of the whole screen, frames and title bars as the window manager draws them.
void SaveScreen(const char* file) {
    const char* folder = std::getenv("QF_SCREENSHOT_DIR");
    if (folder == nullptr) return;
    const fs::path path = fs::path(folder) / (Findings::Picture() + file);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(path.string()), "PNG");
}

// Ends a window the test opened: unloaded as its close box ends it, hidden where its form refuses.
void Close(qtui::FormWindow* window) {
    ui::Form* form = window->Form();
    if (form == nullptr) return;
    if (form->Loaded() && !form->UnloadForm()) form->Hide();
}

// Opens the window named name by route (the user's action), looks at it on every tab, runs also
// (the window's own next step) and closes it; a window that does not open is an offence.
void OpenByRoute(const std::string& name, const std::function<void()>& route, Findings& findings,
                 const std::function<void(qtui::FormWindow*)>& also = {}) {
    SCOPED_TRACE(name);
    bool shown = false;
    qftest::WhenShown(name, [&](qtui::FormWindow* window) {
        shown = true;
        LookAtEveryTab(*window, findings);
        SaveScreen((name + "_screen.png").c_str());
        if (also) also(window);
        Close(window);
    });
    route();
    if (!WaitUntil([&] { return shown && qftest::WindowNamed(name) == nullptr; }, 20000))
        findings.offences.insert(name + ": did not open and close by its route");
}

// The menu-bar item of a shown window chosen as the user chooses it.
std::function<void()> Choose(qtui::QtUiServices& qt, ui::Form& owner, const ui::MenuItem& item) {
    return [&qt, &owner, &item] {
        QAction* action = qftest::MenuActionCaptioned(qt.FindWindow(owner), QString::fromStdString(item.Caption()));
        ASSERT_NE(action, nullptr) << item.Name();
        ASSERT_TRUE(action->isEnabled()) << item.Name();
        action->trigger();
    };
}

// Answers every message box that comes, so that the window asked for shows.
class AnswerEveryBox {
public:
    AnswerEveryBox() {
        QObject::connect(&poll_, &QTimer::timeout, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            QAbstractButton* button = box->button(QMessageBox::Ok);
            if (button == nullptr) button = box->button(QMessageBox::Yes);
            if (button == nullptr && !box->buttons().isEmpty()) button = box->buttons().first();
            if (button != nullptr) button->click();
        });
        poll_.start(50);
    }

private:
    QTimer poll_;
};

// A main window shown maximised as its program starts it: looked at, then restored and sized by the
// user and looked at again.
void LookAtMainWindow(qtui::QtUiServices& qt, ui::Form& main, Findings& findings, const char* picture) {
    qtui::FormWindow* window = qt.FindWindow(main);
    ASSERT_NE(window, nullptr);
    // On a loaded machine openbox reports a maximised frame with its border (-1, -1) for a while
    // before it settles on the work area; a frame that never settles is still found by the looks.
    auto settleMaximised = [&] {
        WaitUntil([&] { return window->frameGeometry().top() >= window->screen()->availableGeometry().top(); }, 3000);
        Settle(250);
    };
    ASSERT_TRUE(WaitUntil([&] { return window->isMaximized() && window->windowHandle()->frameMargins().top() > 0; }))
        << "maximised " << window->isMaximized() << ", top margin " << window->windowHandle()->frameMargins().top();
    settleMaximised();
    LookAtEveryTab(*window, findings);
    SaveScreen(picture);
    // Restored by the user: it comes back with its caption on the screen.
    window->showNormal();
    WaitUntil([&] { return !window->isMaximized(); });
    Settle(250);
    qftest::LookAtWholeWindow(*window, " (restored)", findings.offences);
    // Made smaller by the user: what the resize lays out still lies inside.
    const QRect area = window->screen()->availableGeometry();
    window->resize(area.width() * 3 / 4, area.height() * 3 / 4);
    Settle(250);
    qftest::LookAtWholeWindow(*window, " (sized by the user)", findings.offences);
    // Maximised again for the windows the program opens next, which are looked at over it.
    window->showMaximized();
    WaitUntil([&] { return window->isMaximized(); });
    settleMaximised();
}

// ---- qfroad ----

// The first widget of window of the class W whose text or tool tip is caption, shown or not.
// A shown one comes first: one window may give several buttons the same caption, one a tab.
template <class W>
W* WidgetCaptioned(QWidget* window, const QString& caption) {
    W* hidden = nullptr;
    for (W* widget : window->findChildren<W*>()) {
        if (widget->text() != caption && (!widget->text().isEmpty() || widget->toolTip() != caption)) continue;
        if (widget->isVisible()) return widget;
        if (hidden == nullptr) hidden = widget;
    }
    return hidden;
}

// Brings widget into view as the user does: the tabs of the window's tabbed panels clicked in turn
// until it shows.
void BringIntoView(qtui::FormWindow& window, QWidget* widget) {
    ui::Form& form = *window.Form();
    for (ui::Component* component : form.Components()) {
        if (widget->isVisible()) return;
        auto* panel = dynamic_cast<ui::TabControl*>(component);
        qtui::ControlBinding* binding = panel != nullptr ? window.BindingOf(*panel) : nullptr;
        if (binding == nullptr || binding->Widget() == nullptr || !binding->Widget()->isVisible()) continue;
        auto* rows = binding->Widget()->findChild<qtui::TabHeader*>(QStringLiteral("tabHeader"), Qt::FindDirectChildrenOnly);
        if (rows == nullptr) continue;
        for (int tab = 0; tab < panel->Tabs() && !widget->isVisible(); ++tab) {
            if (!panel->TabVisible(tab) || !panel->TabEnabled(tab)) continue;
            QTest::mouseClick(rows, Qt::LeftButton, {}, rows->TabRect(tab).center());
            Settle(20);
        }
    }
}

// A click on the button of window captioned (or, a picture button, tipped) caption, on its tab.
void ClickButton(qtui::FormWindow* window, const char* caption) {
    QAbstractButton* button = WidgetCaptioned<QAbstractButton>(window, QString::fromUtf8(caption));
    ASSERT_NE(button, nullptr) << caption;
    BringIntoView(*window, button);
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << caption << " not shown or greyed";
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// The widget of a control of a shown window.
QWidget* WidgetOf(qtui::FormWindow* window, const ui::Control& control) {
    qtui::ControlBinding* binding = window->BindingOf(control);
    return binding != nullptr ? binding->Widget() : nullptr;
}

// A click on the round box of an option of a shown window.
void ClickOption(qtui::FormWindow* window, const ui::Control& option) {
    QWidget* widget = WidgetOf(window, option);
    ASSERT_NE(widget, nullptr) << option.Name();
    BringIntoView(*window, widget);
    ASSERT_TRUE(widget->isVisible() && widget->isEnabled()) << option.Name() << " not shown or greyed";
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
}

// A double-click on the cell of a grid of a shown window, scrolled into view.
void DoubleClickCell(qtui::FormWindow* window, ui::Grid& grid, int row, int col) {
    QWidget* widget = WidgetOf(window, grid);
    ASSERT_NE(widget, nullptr) << grid.Name();
    BringIntoView(*window, widget);
    grid.ShowCell(row, col);
    QCoreApplication::processEvents();
    QTableView* body = nullptr;
    for (QTableView* view : widget->findChildren<QTableView*>())
        if (view->isVisible() && view->objectName() == QLatin1String("body")) body = view;
    ASSERT_NE(body, nullptr) << grid.Name();
    QTest::mouseDClick(body->viewport(), Qt::LeftButton, {}, body->visualRect(body->model()->index(row, col)).center());
}

// A click on the entry of a list box of a shown window.
void ClickListEntry(qtui::FormWindow* window, const ui::Control& list, const char* entry) {
    auto* view = qobject_cast<QListWidget*>(WidgetOf(window, list));
    ASSERT_NE(view, nullptr) << list.Name();
    const QList<QListWidgetItem*> found = view->findItems(QString::fromUtf8(entry), Qt::MatchFixedString);
    ASSERT_FALSE(found.isEmpty()) << entry;
    view->scrollToItem(found.front());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(found.front()).center());
}

// The entry of a drop-down list of a shown window chosen as the user chooses it: the list opened
// and the entry clicked.
void ChooseEntry(qtui::FormWindow* window, const ui::Control& combo, const char* entry) {
    auto* box = qobject_cast<QComboBox*>(WidgetOf(window, combo));
    ASSERT_NE(box, nullptr) << combo.Name();
    const int index = box->findText(QString::fromUtf8(entry));
    ASSERT_GE(index, 0) << entry;
    box->showPopup();
    ASSERT_TRUE(WaitUntil([&] { return box->view()->isVisible(); }, 2000));
    QAbstractItemView* list = box->view();
    list->scrollTo(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(index, 0)).center());
    WaitUntil([&] { return !list->isVisible(); }, 2000);
}

// 工程报表 on the table entry chosen as the user chooses it, looked at on its tab "数据", where
// the table's pickers (项, 细目, 分项) show their first entry; the picture is named by the entry's
// first word.
void LookAtTableData(qtui::FormWindow* report, const char* entry, Findings& findings) {
    auto& form = static_cast<reports::frmdywj&>(*report->Form());
    ASSERT_NO_FATAL_FAILURE(ChooseEntry(report, form.Combo11, entry));
    Settle(200);
    qtui::ControlBinding* binding = report->BindingOf(form.SSTab1);
    ASSERT_NE(binding, nullptr);
    auto* rows = binding->Widget()->findChild<qtui::TabHeader*>(QStringLiteral("tabHeader"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(rows, nullptr);
    const int data = 1;  // 数据
    ASSERT_EQ(form.SSTab1.TabCaption(data), "数据");
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->TabRect(data).center());
    Settle(200);
    const std::string word = std::string(entry).substr(0, std::string(entry).find(' '));
    qftest::LookAtWholeWindow(*report, " (" + word + " on \"数据\")", findings.offences);
    qftest::SaveScreenshot((Findings::Picture() + "frmdywj_" + word + ".png").c_str(), report);
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->TabRect(0).center());
    Settle(40);
}

// Windows of qfroad that no user's action opens in a test, each looked at as the program shows it.
struct ShownWithoutRoute {
    const char* form;
    const char* reason;
};
constexpr ShownWithoutRoute kShownWithoutRoute[] = {
    {"frmqdct", "the splash: main() shows it as the program starts, before any window the user acts in"},
};

// qfroad maximised on a sample project as a first start on this screen shows it, its windows opened
// by their routes: the menu bar, the sheet's right-click menu, the task pane, a double-click in the
// sheet, and the buttons of the windows they open.
class QfroadWindows : public qfroadqt::MainWindowScreen {
protected:
    void SetUp() override {
        if (!UnderAWindowManager()) GTEST_SKIP() << "needs a window manager: run through run_under_openbox.sh";
    }
    // The route taken as the user takes it; a problem on the way fails the test.
    std::function<void()> Take(qfroadqt::Route route, const char* entry, const char* row = "") {
        return [this, route, entry, row] {
            if (*row != 0) {
                const int r = RowNamed(row);
                ASSERT_GT(r, 0) << row;
                ClickRow(r);
            }
            std::string problem;
            TakeRoute(route, entry, row, problem);
            EXPECT_EQ(problem, "") << entry;
        };
    }
    std::function<void()> Menu(const char* path, const char* row = "") { return Take(qfroadqt::Route::Menu, path, row); }
    std::function<void()> Popup(const char* entry, const char* row) { return Take(qfroadqt::Route::Popup, entry, row); }
    // A double-click on the row's name cell in the sheet.
    std::function<void()> DoubleClickRow(const char* row) {
        return [this, row] {
            const int r = RowNamed(row);
            ASSERT_GT(r, 0) << row;
            QTest::mouseDClick(SheetBody()->viewport(), Qt::LeftButton, {}, NameCell(r));
        };
    }
    static std::function<void()> Button(qtui::FormWindow* window, const char* caption) {
        return [window, caption] { ClickButton(window, caption); };
    }
    // The windows without a route, as the program shows them over the main window.
    void ShowWithoutRoute(Findings& findings) {
        std::vector<std::unique_ptr<ui::Form>> forms;
        auto splash = std::make_unique<qfroad::frmqdct>(app);
        splash->Timer1.SetEnabled(false);  // looked at, not run: its tick starts the program
        forms.push_back(std::move(splash));
        for (const std::unique_ptr<ui::Form>& form : forms) {
            SCOPED_TRACE(form->Name());
            bool listed = false;
            for (const ShownWithoutRoute& entry : kShownWithoutRoute) listed = listed || form->Name() == entry.form;
            ASSERT_TRUE(listed) << form->Name() << " is shown without a route but not listed with its reason";
            qt.Show(*form, false, &main);
            qtui::FormWindow* window = qt.FindWindow(*form);
            const bool framed = form->Border() != ui::BorderStyle::None;
            if (window == nullptr || !WaitUntil([&] {
                    return window->isVisible() && (!framed || window->windowHandle()->frameMargins().top() > 0);
                })) {
                findings.offences.insert(form->Name() + ": did not show");
                continue;
            }
            LookAtEveryTab(*window, findings);
            SaveScreen((form->Name() + "_screen.png").c_str());
            if (form->Loaded() && !form->UnloadForm()) form->Hide();
            Settle(20);
        }
    }
};

constexpr const char* kNorm = "挖掘机挖装普通土";
constexpr const char* kItem = "挖土方";
constexpr const char* kHeading = "路基挖方";
constexpr const char* kOtherCost = "工程监理费";

TEST_F(QfroadWindows, EveryWindowOfTheSampleBudgetWhole) {
    ASSERT_NO_FATAL_FAILURE(Start("示例预算.ggy", true));
    Findings findings("qfroad");
    AnswerEveryBox answers;
    ASSERT_NO_FATAL_FAILURE(LookAtMainWindow(qt, main, findings, "main_screen.png"));
    // 向导管理器, walked step by step as the user walks it: the sample opened, the properties set,
    // the first heading and item found, the rates set, and on the step of the norm changes the
    // first candidate found and combined, then the first found and substituted.
    OpenByRoute("frmxdglq", Menu("文件(&F)/向导管理器"), findings, [&](qtui::FormWindow* wizard) {
        auto& form = static_cast<project::frmxdglq&>(*wizard->Form());
        ASSERT_NO_FATAL_FAILURE(ClickOption(wizard, form.Option5));  // 打开造价文件
        qftest::AnswerFileDialog(qftest::SampleProject(folder, "示例预算.ggy"));
        ASSERT_NO_FATAL_FAILURE(ClickButton(wizard, "确定"));
        ASSERT_TRUE(WaitUntil([&] { return form.Command2.Enabled() && QApplication::activeModalWidget() == wizard; }))
            << "Command2 enabled " << form.Command2.Enabled() << ", modal " << QApplication::activeModalWidget()
            << ", wizard " << wizard;
        ASSERT_NO_FATAL_FAILURE(ClickButton(wizard, "下一步"));
        OpenByRoute("frmgczy", Button(wizard, "设置"), findings);
        ASSERT_NO_FATAL_FAILURE(ClickButton(wizard, "下一步"));
        ASSERT_NO_FATAL_FAILURE(ClickButton(wizard, "找项号"));
        ASSERT_TRUE(WaitUntil([&] { return form.Command2.Enabled(); }));
        ASSERT_NO_FATAL_FAILURE(ClickButton(wizard, "下一步"));
        ASSERT_NO_FATAL_FAILURE(ClickButton(wizard, "找项目"));
        ASSERT_TRUE(WaitUntil([&] { return form.Command2.Enabled(); }));
        ASSERT_NO_FATAL_FAILURE(ClickButton(wizard, "下一步"));
        OpenByRoute("frmfljs", Button(wizard, "设置"), findings);
        ASSERT_NO_FATAL_FAILURE(ClickButton(wizard, "下一步"));
        ASSERT_NO_FATAL_FAILURE(ClickButton(wizard, "下一个"));  // 定额组合 is the option it starts with
        OpenByRoute("frmdezh", Button(wizard, "组合"), findings);
        ASSERT_NO_FATAL_FAILURE(ClickOption(wizard, form.Option11));  // 定额抽换
        ASSERT_NO_FATAL_FAILURE(ClickButton(wizard, "下一个"));
        OpenByRoute("frmdechh", Button(wizard, "抽换"), findings);
    });
    OpenByRoute("frmszkl", Menu("文件(&F)/设置密码"), findings);
    // 工程报表, and from it 预览.
    OpenByRoute("frmdywj", Menu("工程(&P)/工程报表"), findings, [&](qtui::FormWindow* report) {
        OpenByRoute("frmdyyl", Button(report, "预览"), findings);
        ASSERT_NO_FATAL_FAILURE(LookAtTableData(report, "08表  分项工程概（预）算表", findings));
    });
    OpenByRoute("frmbjjd", Menu("编辑(&E)/编辑文本", kHeading), findings);
    OpenByRoute("frmcrtsfh", Menu("编辑(&E)/插入特殊符号", kNorm), findings);
    OpenByRoute("frmsrkl", Menu("编辑(&E)/插入多行", kNorm), findings);
    OpenByRoute("frmgczy", Menu("工程(&P)/工程属性"), findings);
    OpenByRoute("frmxmjm", Menu("工程(&P)/添加项目", kHeading), findings);
    OpenByRoute("frmgcxm", Menu("工程(&P)/添加细目", kItem), findings);
    OpenByRoute("frmxmtj", Menu("工程(&P)/添加项目节", kHeading), findings);
    // 预算单价, and from it the material price calculation, the self-collected materials, the road
    // fees and, by a double-click on a resource, its price sources.
    OpenByRoute("frmysdj", Menu("工程(&P)/预算单价"), findings, [&](qtui::FormWindow* prices) {
        OpenByRoute("frmcldjjs", Button(prices, "单价计算"), findings);
        OpenByRoute("frmzczl", Button(prices, "自采材料"), findings);
        OpenByRoute("frmylccsy", Button(prices, "养路车船"), findings);
        auto& form = static_cast<prices::frmysdj&>(*prices->Form());
        OpenByRoute("frmfcxm", [&] { DoubleClickCell(prices, form.VSFlexGrid1, 1, 1); }, findings);
    });
    OpenByRoute("frmbcde", Menu("定额(&L)/补充定额"), findings);
    OpenByRoute("frmdkdemk", Menu("定额(&L)/定额模块", kItem), findings);
    OpenByRoute("frmbjdemk", Menu("定额(&L)/编辑模块"), findings);
    // 定额调整, and from it the norm number picker and, by a double-click on a machine of the
    // norm's quantities, its composition.
    OpenByRoute("frmdetz", Menu("定额(&L)/定额调整", kNorm), findings, [&](qtui::FormWindow* adjustment) {
        OpenByRoute("frmdehm", Button(adjustment, "定额号"), findings);
        auto& form = static_cast<norms::frmdetz&>(*adjustment->Form());
        int composed = 0;
        for (int r = 1; r < form.VSFlexGrid1.Rows() && composed == 0; ++r) {
            const int code = std::atoi(form.VSFlexGrid1.Text(r, 0).c_str());
            const int test = code >= 1000 ? code % 1000 : code;
            if (test > 400 && test < 998) composed = r;
        }
        ASSERT_GT(composed, 0) << "no machine in the norm's quantities";
        OpenByRoute("frmphbzc", [&] { DoubleClickCell(adjustment, form.VSFlexGrid1, composed, 1); }, findings);
    });
    OpenByRoute("frmdesbffy", Menu("定额(&L)/其它费用设置", kOtherCost), findings);
    OpenByRoute("frmqtfy", DoubleClickRow(kOtherCost), findings);
    // 费率计算, and from it the rate properties, the rate settings, the explanation and the haul
    // distances.
    OpenByRoute("frmfljs", Menu("取费(&M)/费率计算"), findings, [&](qtui::FormWindow* rates) {
        OpenByRoute("frmszfl", Button(rates, "设置费率属性"), findings);
        OpenByRoute("frmflszj", Button(rates, "费率设置"), findings);
        OpenByRoute("frmsuom", Button(rates, "说明"), findings);
        OpenByRoute("frmzfszyj", Button(rates, "设置"), findings);
    });
    // 分项取费, and from its list the classes of works.
    OpenByRoute("frmfxqf", Menu("取费(&M)/分项取费", kNorm), findings, [&](qtui::FormWindow* classes) {
        auto& form = static_cast<fees::frmfxqf&>(*classes->Form());
        OpenByRoute("frmgclbhf", [&] { ClickListEntry(classes, form.List1, fees::kClassDefinitionsItem); }, findings);
    });
    OpenByRoute("frmjsq", Menu("工具(&T)/计算器", kNorm), findings);
    OpenByRoute("frmbglsx", Menu("工具(&T)/表格列设置/表格列属性"), findings);
    OpenByRoute("frmcdjsxx", Menu("工具(&T)/计算信息(&D)"), findings);
    OpenByRoute("frmzdyjss", Menu("工具(&T)/自定义计算式"), findings);
    OpenByRoute("frmcolor", Menu("工具(&T)/选项(&O)..."), findings);
    OpenByRoute("frmAbout", Menu("帮助(&H)/关于本程序"), findings);
    OpenByRoute("frmdygsz", Popup("单元格属性", kNorm), findings);
    OpenByRoute("frmfenxq", Popup("分析器", kNorm), findings);
    OpenByRoute("frmdkxmmk", Take(qfroadqt::Route::TaskPane, "功能窗/其他设置/打开项目模块"), findings);
    // A note put on a cell by 插入批注 shows when the pointer comes onto the cell.
    {
        ASSERT_NO_FATAL_FAILURE(Popup("插入批注", kNorm)());
        Settle(100);
        OpenByRoute("frmFlexNote", [&] {
            const QPoint cell = NameCell(RowNamed(kNorm));
            QTest::mouseMove(SheetBody()->viewport(), cell + QPoint(0, 60));
            Settle(50);
            QTest::mouseMove(SheetBody()->viewport(), cell);
        }, findings);
    }
    ShowWithoutRoute(findings);
    findings.Report("qfroad");
}

TEST_F(QfroadWindows, EveryWindowOfTheSampleBillWhole) {
    ASSERT_NO_FATAL_FAILURE(Start("示例清单.gqf", true));
    Findings findings("qfroad_bill");
    AnswerEveryBox answers;
    ASSERT_NO_FATAL_FAILURE(LookAtMainWindow(qt, main, findings, "main_screen.png"));
    OpenByRoute("frmzjtz", Menu("工具(&T)/总价调整"), findings);
    OpenByRoute("frmgclqd", Menu("工程(&P)/添加清单", "路基挖方"), findings);
    OpenByRoute("frmbxf", Menu("定额(&L)/其它费用设置", "按合同条款规定，提供建筑工程一切险"), findings);
    OpenByRoute("frmdjcsl", DoubleClickRow("竣工文件"), findings);  // a row of unit price × quantity
    // 工程报表 on 附01, and on its data tab 单价×系数.
    OpenByRoute("frmdywj", Menu("工程(&P)/工程报表"), findings, [&](qtui::FormWindow* report) {
        auto& form = static_cast<reports::frmdywj&>(*report->Form());
        ASSERT_NO_FATAL_FAILURE(ChooseEntry(report, form.Combo11, "附01  工程量清单"));
        Settle(200);
        OpenByRoute("frmdjchxsh", Button(report, "单价×系数"), findings);
        ASSERT_NO_FATAL_FAILURE(LookAtTableData(report, "附16  项目单价分析表", findings));
        ASSERT_NO_FATAL_FAILURE(LookAtTableData(report, "附17  单价分析表（北京）", findings));
    });
    findings.Report("qfroad_bill");
}

// New projects: 增加标准项 on the empty 第一部分 of a new budget, and in a new project proposal
// the indicators of the other works rate from 费率计算's ….
TEST_F(QfroadWindows, EveryWindowOfANewProjectWhole) {
    ASSERT_NO_FATAL_FAILURE(Start("示例预算.ggy", true));
    Findings findings("qfroad_new");
    AnswerEveryBox answers;
    ASSERT_NO_FATAL_FAILURE(Menu("文件(&F)/新建/新建预算项目")());
    ASSERT_TRUE(WaitUntil([&] { return state.identity.ProjectFilePath.empty() && sheet.Rows() > 2; }))
        << "project file " << state.identity.ProjectFilePath << ", rows " << sheet.Rows();
    Settle(200);
    // The new budget's main window, its status bar's hint among what the user reads.
    qftest::LookAtWholeWindow(*qt.FindWindow(main), " (new budget)", findings.offences);
    SaveScreen("new_budget_screen.png");
    OpenByRoute("frmzjbzx", [&] {
        QTest::mouseClick(SheetBody()->viewport(), Qt::LeftButton, {}, NameCell(1));
        QCoreApplication::processEvents();
        std::string problem;
        ClickMenuPath(QStringLiteral("工具(&T)/增加标准项"), problem);
        EXPECT_EQ(problem, "");
    }, findings);
    ASSERT_NO_FATAL_FAILURE(Menu("文件(&F)/新建/新建项目建议书")());
    ASSERT_TRUE(WaitUntil([&] { return state.identity.ProjectKind == core::ProjectProposal; }))
        << "ProjectKind " << state.identity.ProjectKind;
    Settle(200);
    OpenByRoute("frmfljs", Menu("取费(&M)/费率计算"), findings, [&](qtui::FormWindow* rates) {
        OpenByRoute("frmqtgcfl", Button(rates, "…"), findings);  // 其他工程指标
    });
    findings.Report("qfroad_new");
}

// ---- qffee ----

// The sample bill as qfroad writes it once 设置密码 has given it a password: the header's password
// field (blank in the sample) filled.
void WriteProtectedBill(const fs::path& to) {
    const char* programDir = std::getenv("QF_PROGRAM_DIR");
    ASSERT_NE(programDir, nullptr);
    std::ifstream in(fs::path(programDir) / "示例文件夹" / "示例清单.gqf", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t blank = bytes.find("|  |");
    ASSERT_TRUE(blank != std::string::npos && blank < bytes.find('\n')) << "no blank password in the sample's header";
    bytes.replace(blank, 4, "|12|");
    std::ofstream(to, std::ios::binary) << bytes;
}

class QffeeWindows : public ::testing::Test {
protected:
    qftest::TempFolder folder;
    qftest::MemorySettingsStore settings;
    qtui::QtUiServices& qt = qftest::Desktop().Ui();
    crypto::OpenSslPasswordCrypto crypto;
    xlsx::XlsxWorkbookSaver workbooks;
    std::unique_ptr<qffee::FeeApp> app;

    void SetUp() override {
        if (!UnderAWindowManager()) GTEST_SKIP() << "needs a window manager: run through run_under_openbox.sh";
        fs::create_directories(folder / "项目文件夹");
        app = std::make_unique<qffee::FeeApp>(base::ProgramFolder(folder.Path()), settings, qt, crypto, workbooks);
        qt.SetMainForm(&app->Main());
        // As the program starts: its load restores the stored place and maximises the window.
        qt.Show(app->Main());
    }
    void TearDown() override {
        if (!app) return;
        app->State().FeeSheetModified = 0;
        if (app->Main().Loaded()) app->Main().Hide();
        qt.SetMainForm(nullptr);
    }
};

TEST_F(QffeeWindows, EveryWindowWhole) {
    Findings findings("qffee");
    AnswerEveryBox answers;
    qffee::frmMain& main = app->Main();
    ASSERT_NO_FATAL_FAILURE(LookAtMainWindow(qt, main, findings, "main_screen.png"));
    OpenByRoute("frmwjsx", Choose(qt, main, main.mnuFileProperties), findings);
    OpenByRoute("frmgclqd", Choose(qt, main, main.muntjqd), findings);
    OpenByRoute("frmjsq", Choose(qt, main, main.munjsq), findings);
    OpenByRoute("frmbjjd", Choose(qt, main, main.munbjwb), findings);
    // 打印, and from it 预览.
    OpenByRoute("frmdywj", Choose(qt, main, main.mnuFilePrint), findings, [&](qtui::FormWindow* report) {
        OpenByRoute(
            "frmdyyl", [&] { QTest::mouseClick(qftest::ButtonNamed(report, QStringLiteral("预览")), Qt::LeftButton); },
            findings);
    });
    // 打开 on a bill of qfroad protected by a password: the password is asked before it is read.
    const fs::path bill = folder / "有密码的清单.gqf";
    ASSERT_NO_FATAL_FAILURE(WriteProtectedBill(bill));
    qftest::AnswerFileDialog(bill);
    OpenByRoute("frmPassword", Choose(qt, main, main.mnuFileOpen), findings);
    findings.Report("qffee");
}

// ---- qfedit ----

class QfeditWindows : public ::testing::Test {
protected:
    qftest::ProgramFolderCopy copy;
    qtui::QtUiServices& qt = qftest::Desktop().Ui();
    std::unique_ptr<qfedit::EditApp> app;

    void SetUp() override {
        if (!UnderAWindowManager()) GTEST_SKIP() << "needs a window manager: run through run_under_openbox.sh";
        app = std::make_unique<qfedit::EditApp>(base::ProgramFolder(copy.Path()), qt);
        qt.SetMainForm(&app->Main());
        app->Main().SetState(ui::WindowState::Maximized);
        qt.Show(app->Main());
    }
    void TearDown() override {
        if (!app) return;
        app->State().DataSetModified = false;
        if (app->Main().Loaded()) app->Main().Hide();
        qt.SetMainForm(nullptr);
    }
    // A double-click on the cell of the main window's grid.
    void DoubleClick(int row, int col) {
        app->DataGrid().ShowCell(row, col);
        QCoreApplication::processEvents();
        QTableView* body = qftest::VisibleGridBody(qt.FindWindow(app->Main()));
        ASSERT_NE(body, nullptr);
        QTest::mouseDClick(body->viewport(), Qt::LeftButton, {}, body->visualRect(body->model()->index(row, col)).center());
    }
};

TEST_F(QfeditWindows, EveryWindowWhole) {
    Findings findings("qfedit");
    AnswerEveryBox answers;
    qfedit::frmqfedit& main = app->Main();
    ASSERT_NO_FATAL_FAILURE(LookAtMainWindow(qt, main, findings, "main_screen.png"));
    Choose(qt, main, main.cddkysmc)();
    ASSERT_TRUE(WaitUntil([&] { return app->State().OpenDataSet == 5; })) << "OpenDataSet " << app->State().OpenDataSet;
    Settle(200);
    qftest::LookAtWholeWindow(*qt.FindWindow(main), " (预算名称数据)", findings.offences);
    const int norm = app->DataGrid().FindRow("1001001", 1, 0);
    ASSERT_GT(norm, 0);
    OpenByRoute("frmdexg", [&] { DoubleClick(norm, 1); }, findings);
    // 查找 on the tool bar.
    OpenByRoute(
        "frmsjchz",
        [&] {
            for (QToolButton* key : qt.FindWindow(main)->findChildren<QToolButton*>()) {
                const bool find = key->toolTip() == QStringLiteral("查找") ||
                                  (key->defaultAction() != nullptr && key->defaultAction()->toolTip() == QStringLiteral("查找"));
                if (key->isVisible() && find) return QTest::mouseClick(key, Qt::LeftButton);
            }
            ADD_FAILURE() << "no 查找 on the tool bar";
        },
        findings);
    OpenByRoute("frmyemsz", Choose(qt, main, main.cdymsz), findings);
    Choose(qt, main, main.cddkjxtb)();
    ASSERT_TRUE(WaitUntil([&] { return app->State().OpenDataSet == 2; })) << "OpenDataSet " << app->State().OpenDataSet;
    const int machine = app->DataGrid().FindRow("401", 1, 0);
    ASSERT_GT(machine, 0);
    app->DataGrid().Select(machine, 1);
    OpenByRoute("frmgljsj", Choose(qt, main, main.cdbjglj), findings);
    Choose(qt, main, main.cdhntsj)();
    ASSERT_TRUE(WaitUntil([&] { return app->State().OpenDataSet == 20; }))
        << "OpenDataSet " << app->State().OpenDataSet;
    OpenByRoute("frmhntsj", [&] { DoubleClick(1, 1); }, findings);
    SaveScreen("main_data_screen.png");
    findings.Report("qfedit");
}

// ---- qfservice ----

class QfserviceWindows : public ::testing::Test {
protected:
    qtui::QtUiServices& qt = qftest::Desktop().Ui();
    std::unique_ptr<qfservice::ServiceApp> app;

    void SetUp() override {
        if (!UnderAWindowManager()) GTEST_SKIP() << "needs a window manager: run through run_under_openbox.sh";
        app = std::make_unique<qfservice::ServiceApp>(qt);
        app->EndProgram = [] {};
        qt.SetMainForm(&app->Main());
        qt.Show(app->Main());
        ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == qt.FindWindow(app->Main()); }))
            << "active " << QApplication::activeWindow() << ", main " << qt.FindWindow(app->Main());
    }
    void TearDown() override {
        if (!app) return;
        app->Main().ServiceChargeModified = false;
        app->Main().Hide();
        qt.SetMainForm(nullptr);
    }
};

TEST_F(QfserviceWindows, EveryWindowWhole) {
    Findings findings("qfservice");
    AnswerEveryBox answers;
    qfservice::frmzhucx& main = app->Main();
    LookAtEveryTab(*qt.FindWindow(main), findings);
    OpenByRoute("frmdlfwf", Choose(qt, main, main.menudlfwf), findings);
    OpenByRoute("frmsjfjs", Choose(qt, main, main.menusjsfbz), findings);
    OpenByRoute("frmfyjs", Choose(qt, main, main.menugckcsf), findings);
    OpenByRoute("frmjlf", Choose(qt, main, main.menujlfwf), findings);
    OpenByRoute("frmjsqlx", Choose(qt, main, main.menujsqls), findings);
    findings.Report("qfservice");
}

// ---- qfconvert ----

class QfconvertWindows : public ::testing::Test {
protected:
    qftest::TempFolder folder;
    qtui::QtUiServices& qt = qftest::Desktop().Ui();
    crypto::OpenSslPasswordCrypto crypto;
    jet::MdbJetEngine jet;
    std::unique_ptr<qfconvert::ConvertApp> app;
};

TEST_F(QfconvertWindows, EveryWindowWhole) {
    if (!UnderAWindowManager()) GTEST_SKIP() << "needs a window manager: run through run_under_openbox.sh";
    Findings findings("qfconvert");
    AnswerEveryBox answers;
    app = std::make_unique<qfconvert::ConvertApp>(base::ProgramFolder(folder.Path()), qt, crypto, jet);
    app->EndProgram = [] {};
    qfconvert::frmsjzhq& main = app->Main();
    qt.SetMainForm(&main);
    qt.Show(main);
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == qt.FindWindow(main); }))
        << "active " << QApplication::activeWindow() << ", main " << qt.FindWindow(main);
    LookAtEveryTab(*qt.FindWindow(main), findings);
    SaveScreen("main_screen.png");
    main.Hide();
    qt.SetMainForm(nullptr);
    findings.Report("qfconvert");
}

// ---- the list ----

// Every window the sources build (each form's name as its constructor gives it) is one the tests
// above look at.
TEST(EveryWindowListed, NoWindowOfTheSourcesIsLeftOut) {
    if (!UnderAWindowManager()) GTEST_SKIP() << "needs a window manager: run through run_under_openbox.sh";
    const char* source = std::getenv("QF_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::regex made(R"re(ui::Form\("([A-Za-z0-9_]+)"\))re");
    std::set<std::string> built;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(source) / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string all = text.str();
        for (std::sregex_iterator it(all.begin(), all.end(), made), end; it != end; ++it) built.insert((*it)[1]);
    }
    ASSERT_FALSE(built.empty());
    std::ostringstream missing;
    for (const std::string& name : built)
        if (Looked().count(name) == 0) missing << name << " ";
    EXPECT_EQ(missing.str(), "") << "windows of the sources that no test above looked at";
}

}  // namespace every_window_test
