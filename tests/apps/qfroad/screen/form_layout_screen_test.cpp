// Every window of qfroad drawn as the user sees it (offscreen, with the program's font): shown at the
// size its load gives it, on each of its tabs, no visible label, check box, option or button shows a
// text wider or taller than the control, no two visible enabled buttons lie on each other, and no tab
// row covers the page under it. One run lists every such control with its window and both sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "apps/qfroad/frmqdct.h"
#include "apps/qfroad/program_bindings.h"
#include "core/frmAbout.h"
#include "core/frmsrkl.h"
#include "core/frmszkl.h"
#include "core/frmzhuct.h"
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
#include "norms/bind_norm_catalogue.h"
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
#include "platform/qt/binding.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_convert.h"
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
#include "reports/frmdywj.h"
#include "sheet/frmFlexNote.h"
#include "sheet/frmbxf.h"
#include "sheet/frmcrtsfh.h"
#include "sheet/frmdjcsl.h"
#include "sheet/frmdygsz.h"
#include "sheet/frmfenxq.h"
#include "support/qt/caption_fit.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/tab_control.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace form_layout_screen_test {

using qftest::kRounding;

// Buttons that share one place by design, as the window and its two buttons' names.
struct SharedPlace {
    // This is compared with ui::Form::Name(). The two button names are compared without an index,
    // so an entry also matches the elements of a control array that carry the name.
    const char* form;
    const char* first;
    const char* second;
};
// The main window's two task-pane grips look alike and both toggle the pane: a click on either does
// what the user expects.
constexpr SharedPlace kSharedPlaces[] = {{"frmzhuct", "Command1", "Command2"}};

// The order of the two controls does not matter: LookAt hands them over in the order of
// form.Components(), so both assignments of first and second are tried.
bool SharePlaceByDesign(const ui::Form& form, const ui::Control& a, const ui::Control& b) {
    for (const SharedPlace& shared : kSharedPlaces) {
        if (form.Name() != shared.form) continue;
        if ((a.Name() == shared.first && b.Name() == shared.second) || (a.Name() == shared.second && b.Name() == shared.first))
            return true;
    }
    return false;
}

// A size in pixels, as measured on the widget, and in twips, the unit in which the forms place
// their controls. At 15 twips to the pixel, 65 px across reads as 975 twips.
std::string Size(const QSize& size) {
    std::ostringstream out;
    out << size.width() << "×" << size.height() << " px (" << qtui::TwipsX(size.width()) << "×"
        << qtui::TwipsY(size.height()) << " twips)";
    return out.str();
}

// Left and top, then width and height, all in twips. The position stays relative to whatever the
// rectangle was measured in; LookAt passes rectangles in the window's client coordinates.
std::string Place(const QRect& rect) {
    std::ostringstream out;
    out << qtui::TwipsX(rect.x()) << "," << qtui::TwipsY(rect.y()) << " " << qtui::TwipsX(rect.width()) << "×"
        << qtui::TwipsY(rect.height()) << " twips";
    return out.str();
}

std::string Name(const ui::Component& component) {
    std::string name = component.Name();
    // A negative index marks a control that is no array element and keeps its bare name; index 2
    // of Command1 gives "Command1(2)".
    if (component.Index() >= 0) name += "(" + std::to_string(component.Index()) + ")";
    return name;
}

// Every fault of the window as it is drawn now, one line each.
void LookAt(qtui::FormWindow& window, ui::Form& form, const std::string& where, std::set<std::string>& faults) {
    // A control with the widget that draws it. Both pointers are borrowed from the form and its
    // window and are used only within this one call.
    struct Shown {
        const ui::Control* control;
        QWidget* widget;
        QRect rect;  // in the window's client
    };
    // The enabled push buttons, a subset of shown. Only these are compared for overlap, while the
    // tab row check below goes through everything in shown.
    std::vector<Shown> buttons;
    std::vector<Shown> shown;
    for (ui::Component* component : form.Components()) {
        auto* control = dynamic_cast<ui::Control*>(component);
        if (control == nullptr) continue;
        qtui::ControlBinding* binding = window.BindingOf(*control);
        // A control without a binding or a widget has nothing drawn to measure, so it is passed
        // over and not reported.
        if (binding == nullptr || binding->Widget() == nullptr) continue;
        QWidget* widget = binding->Widget();
        // Qt counts a widget as visible only if its ancestors are visible too. Controls on a
        // hidden page therefore drop out here and are measured once LookAtEveryTab has clicked
        // their tab.
        if (!widget->isVisible()) continue;
        // Controls can sit in different containers, so each position is mapped to the window's
        // client. Without a common origin the rectangles of two buttons could not be intersected.
        const QRect rect(widget->mapTo(window.Client(), QPoint(0, 0)), widget->size());
        shown.push_back({control, widget, rect});
        if (qobject_cast<QPushButton*>(widget) != nullptr && widget->isEnabled()) buttons.push_back({control, widget, rect});
        const std::optional<qftest::CaptionMisfit> misfit = qftest::CaptionMisfitOf(widget);
        if (!misfit) continue;
        std::ostringstream fault;
        fault << form.Name() << where << " " << Name(*control) << " \"" << misfit->text.toStdString() << "\": text "
              << Size(misfit->drawn.ink.size()) << (misfit->wide ? " wider" : "") << (misfit->wide && misfit->tall ? " and" : "")
              << (misfit->tall ? " taller" : "") << " than its control " << Size(widget->size()) << " (room "
              << Size(misfit->drawn.room.size()) << ")";
        // The set sorts the lines and merges equal ones. The text of where is part of the line, so
        // a control that stays visible on several tabs can appear once for each of them.
        faults.insert(fault.str());
    }
    // Starting j at i + 1 takes each pair once and never compares a button with itself.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const QRect shared = buttons[i].rect.intersected(buttons[j].rect);
            // Both the shared width and the shared height must exceed kRounding to count as an
            // overlap. Buttons that only touch along an edge pass however long that edge is, and
            // buttons apart give an empty intersection of width 0.
            if (shared.width() <= kRounding || shared.height() <= kRounding) continue;  // side by side
            if (SharePlaceByDesign(form, *buttons[i].control, *buttons[j].control)) continue;
            std::ostringstream fault;
            fault << form.Name() << where << " buttons " << Name(*buttons[i].control) << " at "
                  << Place(buttons[i].rect) << " and " << Name(*buttons[j].control) << " at "
                  << Place(buttons[j].rect) << " overlap";
            faults.insert(fault.str());
        }
    }
    for (const Shown& panel : shown) {
        if (panel.control->Kind() != ui::ComponentKind::TabControl) continue;
        // The search is limited to direct children, so that the header of a tabbed panel nested
        // deeper is not taken for this panel's own.
        auto* header = panel.widget->findChild<qtui::TabHeader*>(QStringLiteral("tabHeader"), Qt::FindDirectChildrenOnly);
        if (header == nullptr || !header->isVisible()) continue;
        // The rows of tabs end where the page begins: no control on the page lies under them.
        const int rowsBottom = header->geometry().bottom();
        for (const Shown& other : shown) {
            // A control counts as lying on the page if its widget is anywhere below the panel's
            // widget, however deeply nested. Controls beside the panel are left out.
            if (other.widget == panel.widget || !panel.widget->isAncestorOf(other.widget)) continue;
            const int top = other.widget->mapTo(panel.widget, QPoint(0, 0)).y();
            // QRect::bottom() is the last pixel row inside the rectangle, hence the + 1. A header
            // at y 0 with height 24 has its bottom at 23, so a control may start at 24, or up to
            // kRounding pixels higher. Both values are relative to the panel's widget.
            if (top >= rowsBottom - kRounding + 1) continue;
            std::ostringstream fault;
            fault << form.Name() << where << " " << Name(*panel.control) << ": " << header->RowCount()
                  << " rows of tabs, " << Size(header->size()) << ", cover " << Name(*other.control) << " at "
                  << Place(other.rect);
            faults.insert(fault.str());
        }
    }
}

// The tab rows of a panel as drawn, or nullptr.
qtui::TabHeader* TabRowsOf(qtui::FormWindow& window, const ui::Control& panel) {
    // Finds the header through the panel's binding, as LookAt does. The result belongs to the
    // panel's widget and must not be used after the window is gone.
    qtui::ControlBinding* binding = window.BindingOf(panel);
    if (binding == nullptr || binding->Widget() == nullptr) return nullptr;
    return binding->Widget()->findChild<qtui::TabHeader*>(QStringLiteral("tabHeader"), Qt::FindDirectChildrenOnly);
}

// The window looked at on the tab it opens with, then, clicked as the user clicks them, on every other
// visible tab of each of its tabbed panels, and back.
void LookAtEveryTab(qtui::FormWindow& window, ui::Form& form, std::set<std::string>& faults) {
    // The first look is taken before any click, so its lines carry no tab name and show the window
    // as its load left it.
    LookAt(window, form, "", faults);
    qftest::SaveScreenshot((form.Name() + ".png").c_str(), &window);
    for (ui::Component* component : form.Components()) {
        auto* panel = dynamic_cast<ui::TabControl*>(component);
        if (panel == nullptr) continue;
        qtui::TabHeader* rows = TabRowsOf(window, *panel);
        if (rows == nullptr || !rows->isVisible()) continue;
        // The tab the panel opened with has already been looked at. The loop skips it, and it is
        // restored at the end, so that the next panel is examined with this one in its opening
        // state.
        const int first = panel->Tab();
        // The click goes to the header widget and not to the model, so the window reacts as it
        // does to the user. TabRect is asked at each click, which follows any change in the rows
        // since the last one.
        auto click = [&](int tab) {
            QTest::mouseClick(rows, Qt::LeftButton, {}, rows->TabRect(tab).center());
            qftest::Settle(50);
        };
        for (int tab = 0; tab < panel->Tabs(); ++tab) {
            // Hidden and disabled tabs are skipped because the user cannot switch to them with a
            // click.
            if (tab == first || !panel->TabVisible(tab) || !panel->TabEnabled(tab)) continue;
            click(tab);
            // A click can run the window's own code, which may unload or hide it. Nothing is left
            // to measure then, so the remaining tabs and panels are given up.
            if (!form.Loaded() || !window.isVisible()) return;
            if (panel->Tab() != tab) continue;  // the window kept its tab
            LookAt(window, form, " (" + Name(*panel) + " on \"" + panel->TabCaption(tab) + "\")", faults);
            qftest::SaveScreenshot((form.Name() + "_" + Name(*panel) + "_" + std::to_string(tab) + ".png").c_str(), &window);
        }
        // With no tab selected at the start, first is negative and there is no tab to click back
        // to.
        if (first >= 0 && panel->Tab() != first) click(first);
    }
}

// Answers whatever message box or Qt dialog a window's load asks with, so that the window itself
// shows; what was asked is kept for the report.
class AnswerEveryBox {
public:
    // A modal box runs its own event loop, which keeps the caller waiting but still fires timers;
    // a poll every 20 ms can therefore close it from outside. The vector is held by reference and
    // must outlive this object.
    explicit AnswerEveryBox(std::vector<std::string>& asked) {
        QObject::connect(&poll_, &QTimer::timeout, [&asked] {
            QWidget* modal = QApplication::activeModalWidget();
            // A modal window of the program itself is no question to answer. It stays open, since
            // it may be the very window under test.
            if (modal == nullptr || dynamic_cast<qtui::FormWindow*>(modal) != nullptr) return;
            // QMessageBox is itself a QDialog, so it has to be tested first. Otherwise its title
            // would be kept in place of its question.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                asked.push_back(box->text().toStdString());
                // Ends the box with the result Cancel without pressing any of its buttons.
                box->done(QMessageBox::Cancel);
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                asked.push_back(dialog->windowTitle().toStdString());
                dialog->reject();
            }
        });
        poll_.start(20);
    }

private:
    // The connection ends with its sender, so no poll can reach the vector once this object is
    // destroyed.
    QTimer poll_;
};

// The program's bindings with a sample budget open and the main window shown, since the windows
// are to be seen in that state. At 15 twips to the pixel the main window measures 1000 by 640.
class EveryWindowOfTheProgram : public qftest::DesktopAppFixture {
protected:
    qfroad::ProgramTables tables;
    std::unique_ptr<fees::FeeWindows> feeWindows;
    std::unique_ptr<norms::NormNumberSlots> numberSlots;

    void SetUp() override {
        qfroad::BindProgram(app, tables);
        feeWindows = std::make_unique<fees::FeeWindows>(app);
        numberSlots = std::make_unique<norms::NormNumberSlots>();
        // A fatal failure inside a helper only leaves that helper. The macro makes it end SetUp as
        // well, and GoogleTest then does not run the test body.
        ASSERT_NO_FATAL_FAILURE(OpenSampleBudget());
        ASSERT_NO_FATAL_FAILURE(ShowMain(15000, 9600));
    }
};

TEST_F(EveryWindowOfTheProgram, ShowsEveryTextWholeNoButtonOnAnotherAndNoTabRowOverItsPage) {
    using Make = std::function<std::unique_ptr<ui::Form>()>;
    // Windows that need another window to work on get one of their own.
    auto unitPrices = std::make_unique<prices::frmysdj>(app);
    // Built ahead of the list because frmszfl receives a reference to it. It has to live until the
    // last window has been looked at.
    auto feeRates = std::make_unique<fees::frmfljs>(app, *feeWindows);
    auto reportWindow = std::make_unique<reports::frmdywj>(app, tables.reportTables);
    preview::ReportWindowAdapter reportLink(*reportWindow);
    fees::IndicatorDestination destination;
    // The list holds makers and not windows, so each window is built just before it is shown and
    // destroyed before the next one is built. The makers capture by reference and rely on the
    // locals above.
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
    };
    std::set<std::string> faults;
    std::vector<std::string> asked;
    // Declared after the vector it writes to, so it is destroyed first. Questions are answered
    // from here until the end of the test.
    AnswerEveryBox answers(asked);
    int lookedAt = 0;

    // The main window first, as the fixture shows it; then each window over it.
    qtui::FormWindow* mainWindow = qt.FindWindow(main);
    ASSERT_NE(mainWindow, nullptr);
    LookAtEveryTab(*mainWindow, main, faults);
    ++lookedAt;
    // Shows one window, looks at it and clears it away. Failures are collected as faults, so one
    // bad window does not keep the rest from being examined.
    auto lookAtShown = [&](ui::Form& form) {
        SCOPED_TRACE(form.Name());
        qt.Show(form, false, &main);
        qftest::Settle(100);
        qtui::FormWindow* window = qt.FindWindow(form);
        // A window that unloads itself during its load or never appears is a fault in its own
        // right and is not counted in lookedAt.
        if (window == nullptr || !window->isVisible() || !form.Loaded()) {
            faults.insert(form.Name() + " did not show");
            return;
        }
        LookAtEveryTab(*window, form, faults);
        ++lookedAt;
        // A tab click may already have unloaded the form. If the form refuses to unload, it is
        // hidden instead, so that it does not stay on screen while the next window is examined.
        if (form.Loaded() && !form.UnloadForm()) form.Hide();
        qftest::Settle(20);
    };
    // These three are looked at like the others, but their objects stay alive afterwards because
    // makers in the list refer to them.
    for (ui::Form* form : std::initializer_list<ui::Form*>{unitPrices.get(), feeRates.get(), reportWindow.get()})
        lookAtShown(*form);
    for (const Make& make : windows) {
        std::unique_ptr<ui::Form> form = make();
        lookAtShown(*form);
    }
    for (const std::string& question : asked) std::cout << "answered while loading: " << question << "\n";
    std::cout << lookedAt << " windows looked at, " << faults.size() << " faults\n";
    std::ostringstream all;
    for (const std::string& fault : faults) all << fault << "\n";
    // The only check on the collected faults, made after the last window, so a failing run prints
    // the whole sorted list at once.
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all.str();
}

}  // namespace form_layout_screen_test
