// Every window of the five programs whole under a real window manager (openbox, on a 1600 × 1000
// screen; run_under_openbox.sh): each opened as the user opens it where the program builds it on the
// way (the small programs' menu items, buttons and double-clicks), qfroad's windows shown over its
// main window as its handlers show them; looked at on every tab. Every offence is listed with its
// window, control and rectangles (whole_window.h). A window of the sources that no list below
// names fails the test until it is listed.
#include <gtest/gtest.h>

#include <QAction>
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
#include "apps/qfroad/program_bindings.h"
#include "apps/qfservice/frmzhucx.h"
#include "apps/qfservice/service_app.h"
#include "core/frmAbout.h"
#include "core/frmsrkl.h"
#include "core/frmszkl.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "fees/fee_windows.h"
#include "fees/frmdesbffy.h"
#include "fees/frmfljs.h"
#include "fees/frmflszj.h"
#include "fees/frmfxqf.h"
#include "fees/frmgclbhf.h"
#include "fees/frmqtfy.h"
#include "fees/frmqtgcfl.h"
#include "fees/frmsuom.h"
#include "fees/frmszfl.h"
#include "fees/frmzdyjss.h"
#include "fees/frmzfszyj.h"
#include "fees/frmzjtz.h"
#include "norms/frmbcde.h"
#include "norms/frmbjdemk.h"
#include "norms/frmdechh.h"
#include "norms/frmdehm.h"
#include "norms/frmdetz.h"
#include "norms/frmdezh.h"
#include "norms/frmdkdemk.h"
#include "norms/frmgcxm.h"
#include "norms/frmphbzc.h"
#include "norms/norm_number_slots.h"
#include "password/password_prompt.h"
#include "platform/crypto/password_crypto.h"
#include "platform/xlsx/xlsx_workbook.h"
#include "platform/jet/mdb_jet_engine.h"
#include "platform/qt/form_window.h"
#include "platform/qt/tab_header.h"
#include "platform/qt/ui_services.h"
#include "preview/frmdyyl.h"
#include "preview/report_window_adapter.h"
#include "prices/frmcldjjs.h"
#include "prices/frmfcxm.h"
#include "prices/frmylccsy.h"
#include "prices/frmysdj.h"
#include "prices/frmzczl.h"
#include "project/frmbglsx.h"
#include "project/frmbjjd.h"
#include "project/frmcdjsxx.h"
#include "project/frmcolor.h"
#include "project/frmdkxmmk.h"
#include "project/frmgclqd.h"
#include "project/frmgczy.h"
#include "project/frmjsq.h"
#include "project/frmxdglq.h"
#include "project/frmxmjm.h"
#include "project/frmxmtj.h"
#include "project/frmzjbzx.h"
#include "reports/frmdjchxsh.h"
#include "reports/frmdywj.h"
#include "sheet/frmFlexNote.h"
#include "sheet/frmbxf.h"
#include "sheet/frmcrtsfh.h"
#include "sheet/frmdjcsl.h"
#include "sheet/frmdygsz.h"
#include "sheet/frmfenxq.h"
#include "support/memory_settings.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/tab_control.h"
#include "whole_window.h"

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
    ASSERT_TRUE(WaitUntil([&] { return window->isMaximized() && window->windowHandle()->frameMargins().top() > 0; }));
    Settle(250);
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
    window->showMaximized();
    WaitUntil([&] { return window->isMaximized(); });
    Settle(250);
}

// ---- qfroad ----

class QfroadWindows : public qftest::DesktopAppFixture {
protected:
    qfroad::ProgramTables tables;
    std::unique_ptr<fees::FeeWindows> feeWindows;
    std::unique_ptr<norms::NormNumberSlots> numberSlots;

    void SetUp() override {
        if (!UnderAWindowManager()) GTEST_SKIP() << "needs a window manager: run through run_under_openbox.sh";
        qfroad::BindProgram(app, tables);
        feeWindows = std::make_unique<fees::FeeWindows>(app);
        numberSlots = std::make_unique<norms::NormNumberSlots>();
        ASSERT_NO_FATAL_FAILURE(OpenSampleBudget());
        main.SetState(ui::WindowState::Maximized);
        ASSERT_NO_FATAL_FAILURE(ShowMain());
    }
};

TEST_F(QfroadWindows, EveryWindowWhole) {
    Findings findings("qfroad");
    AnswerEveryBox answers;
    ASSERT_NO_FATAL_FAILURE(LookAtMainWindow(qt, main, findings, "main_screen.png"));
    using Make = std::function<std::unique_ptr<ui::Form>()>;
    auto unitPrices = std::make_unique<prices::frmysdj>(app);
    auto feeRates = std::make_unique<fees::frmfljs>(app, *feeWindows);
    auto reportWindow = std::make_unique<reports::frmdywj>(app, tables.reportTables);
    preview::ReportWindowAdapter reportLink(*reportWindow);
    fees::IndicatorDestination destination;
    const std::vector<Make> windows = {
        [&] { return std::make_unique<core::frmAbout>(app); },
        [&] { return std::make_unique<core::frmsrkl>(app); },
        [&] { return std::make_unique<core::frmszkl>(app); },
        [&] {
            auto splash = std::make_unique<qfroad::frmqdct>(app);
            splash->Timer1.SetEnabled(false);  // looked at, not run: its tick starts the program
            return splash;
        },
        [&] { return std::make_unique<fees::frmdesbffy>(app); },
        [&] { return std::make_unique<fees::frmflszj>(app); },
        [&] { return std::make_unique<fees::frmfxqf>(app, *feeWindows); },
        [&] { return std::make_unique<fees::frmgclbhf>(app); },
        [&] { return std::make_unique<fees::frmqtfy>(app); },
        [&] { return std::make_unique<fees::frmqtgcfl>(app, destination); },
        [&] { return std::make_unique<fees::frmsuom>(app); },
        [&] { return std::make_unique<fees::frmszfl>(app, *feeWindows, *feeRates); },
        [&] { return std::make_unique<fees::frmzdyjss>(app); },
        [&] { return std::make_unique<fees::frmzfszyj>(app); },
        [&] { return std::make_unique<fees::frmzjtz>(app); },
        [&] { return std::make_unique<norms::frmbcde>(app); },
        [&] { return std::make_unique<norms::frmbjdemk>(app); },
        [&] { return std::make_unique<norms::frmdechh>(app); },
        [&] { return std::make_unique<norms::frmdehm>(app, *numberSlots); },
        [&] { return std::make_unique<norms::frmdetz>(app, *numberSlots); },
        [&] { return std::make_unique<norms::frmdezh>(app, *numberSlots); },
        [&] { return std::make_unique<norms::frmdkdemk>(app); },
        [&] { return std::make_unique<norms::frmgcxm>(app); },
        [&] { return std::make_unique<norms::frmphbzc>(app); },
        [&] { return std::make_unique<preview::frmdyyl>(app, reportLink, tables.sheetRenderers); },
        [&] { return std::make_unique<prices::frmcldjjs>(app, *unitPrices); },
        [&] { return std::make_unique<prices::frmfcxm>(app); },
        [&] { return std::make_unique<prices::frmylccsy>(app, *unitPrices); },
        [&] { return std::make_unique<prices::frmzczl>(app); },
        [&] { return std::make_unique<project::frmbglsx>(app); },
        [&] { return std::make_unique<project::frmbjjd>(app); },
        [&] { return std::make_unique<project::frmcdjsxx>(app); },
        [&] { return std::make_unique<project::frmcolor>(app); },
        [&] { return std::make_unique<project::frmdkxmmk>(app); },
        [&] { return std::make_unique<project::frmgclqd>(app); },
        [&] { return std::make_unique<project::frmgczy>(app); },
        [&] { return std::make_unique<project::frmjsq>(app); },
        [&] { return std::make_unique<project::frmxdglq>(app); },
        [&] { return std::make_unique<project::frmxmjm>(app); },
        [&] { return std::make_unique<project::frmxmtj>(app); },
        [&] { return std::make_unique<project::frmzjbzx>(app); },
        [&] { return std::make_unique<sheet::frmFlexNote>(app); },
        [&] { return std::make_unique<sheet::frmbxf>(app); },
        [&] { return std::make_unique<sheet::frmcrtsfh>(app); },
        [&] { return std::make_unique<sheet::frmdjcsl>(app); },
        [&] { return std::make_unique<sheet::frmdygsz>(app); },
        [&] { return std::make_unique<sheet::frmfenxq>(app); },
        [&] { return std::make_unique<reports::frmdjchxsh>(app, *reportWindow); },
        [&] { return std::make_unique<password::PasswordPrompt>(qt); },
    };
    auto lookAtShown = [&](ui::Form& form) {
        SCOPED_TRACE(form.Name());
        qt.Show(form, false, &main);
        qtui::FormWindow* window = qt.FindWindow(form);
        const bool framed = form.Border() != ui::BorderStyle::None;
        if (window == nullptr || !form.Loaded() ||
            !WaitUntil([&] { return window->isVisible() && (!framed || window->windowHandle()->frameMargins().top() > 0); })) {
            findings.offences.insert(form.Name() + ": did not show");
            return;
        }
        LookAtEveryTab(*window, findings);
        SaveScreen((form.Name() + "_screen.png").c_str());
        if (form.Loaded() && !form.UnloadForm()) form.Hide();
        Settle(20);
    };
    for (ui::Form* form : std::initializer_list<ui::Form*>{unitPrices.get(), feeRates.get(), reportWindow.get()})
        lookAtShown(*form);
    for (const Make& make : windows) {
        std::unique_ptr<ui::Form> form = make();
        lookAtShown(*form);
    }
    findings.Report("qfroad");
}

// ---- qffee ----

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
    ASSERT_TRUE(WaitUntil([&] { return app->State().OpenDataSet == 5; }));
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
    ASSERT_TRUE(WaitUntil([&] { return app->State().OpenDataSet == 2; }));
    const int machine = app->DataGrid().FindRow("401", 1, 0);
    ASSERT_GT(machine, 0);
    app->DataGrid().Select(machine, 1);
    OpenByRoute("frmgljsj", Choose(qt, main, main.cdbjglj), findings);
    Choose(qt, main, main.cdhntsj)();
    ASSERT_TRUE(WaitUntil([&] { return app->State().OpenDataSet == 20; }));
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
        ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == qt.FindWindow(app->Main()); }));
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
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == qt.FindWindow(main); }));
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
