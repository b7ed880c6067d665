// The fee-rate window on the desktop binding (offscreen): opened from the main window's command
// over a budget with one norm row, its widgets, the user's picks and "确定" reaching the sheet, and
// F5 computing the row with the committed rates; and the window's dialogs used as a user would: the
// set-rate-values dialog with 主副食 at 60 km, the rate settings by location with location 19 and
// its winter notes, and the explanation window "说明". With QF_SCREENSHOT_DIR set, the tests leave
// pictures there: fee_rates.png, fee_rates_row.png, set_rates_food_60km.png, location_19_notes.png
// and fee_rate_notes.png; the fee-class popup beside the sheet with a class clicked on the norm row,
// fee_class_popup.png, and a scheme saved and picked again, rate_scheme_saved.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/paths.h"
#include "base/text_file.h"
#include "calc/project_calculation.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/new_project.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "fees/fee_windows.h"
#include "fees/frmfljs.h"
#include "fees/frmflszj.h"
#include "fees/frmfxqf.h"
#include "fees/frmsuom.h"
#include "fees/frmszfl.h"
#include "platform/qt/application.h"
#include "platform/qt/form_window.h"
#include "platform/qt/tab_header.h"
#include "platform/qt/ui_services.h"
#include "sheet/bind_sheet_editing.h"
#include "support/memory_settings.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/grid.h"
#include "ui/types.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

using qftest::ButtonNamed;
using qftest::Desktop;
using qftest::SaveScreenshot;
using qftest::WaitUntil;
using qftest::WindowNamed;

// The fixture builds its budget in memory: a new project, then one norm row typed cell by cell, so
// the expected rates and costs depend on nothing stored. The tests open windows through the
// command table, as the menu would. For the fee-rate window the steps are registered with
// WhenShown before the command runs, because they have to happen while that window is open; the
// results on the sheet and in the state are checked once Run has returned.
class FeeRatesOnScreen : public qftest::DesktopAppFixture {
protected:
    // Sheet row of the only norm; SetUp inserts it and the tests read the committed rates and
    // costs back from it.
    const int norm = 2;

    void SetUp() override {
        calc::BindCalculationCommands(app);
        sheet::BindSheetEditing(app);
        fees::BindFeeRates(app);
        // Stops the setup here when the fee-rate command has no handler, rather than letting a
        // test fail later on a window that did not appear.
        ASSERT_TRUE(core::CommandTable::Available(core::Command::fljs_Click));
        sheet.SetCols(core::SheetColumnCount);
        app.State().identity.NewProjectKind = core::Budget;
        core::Xjzjxm(app);
        app.State().prices.BudgetPrice(1) = 49.2;
        sheet.InsertRows(norm, 1);
        sheet.SetText(norm, core::RowId, "51");
        sheet.SetText(norm, core::RowName, "  人工挖运普通土");
        sheet.SetText(norm, core::NormNo, "1001001");
        sheet.SetText(norm, core::RowUnit, "1000m3");
        sheet.SetText(norm, core::Quantity, "1000");
        // Class 1 ties this norm to row 1 of the fee-rate grid, the row that Pick fills; the rates
        // confirmed there are the ones expected on this sheet row.
        sheet.SetText(norm, core::FeeClassText, "1  人工土方");
        sheet.SetText(norm, core::AdjustState, "0");
        sheet.SetText(norm, core::NormLibrary, "预算");
        sheet.SetText(norm, core::NormUnitSize, "1000");
        // Shown last, so the main window opens over a filled sheet. A fatal failure inside
        // ShowMain would only return from ShowMain; the wrapper makes it end SetUp too.
        ASSERT_NO_FATAL_FAILURE(ShowMain(15000, 9000));
    }
};

// Sets one rate of fee class 1. The cell is clicked first, since the option is looked up in Combo3
// for the column just chosen. Looking it up by text keeps the tests independent of the order of
// the list.
void Pick(fees::frmfljs& form, int col, const std::string& option) {
    form.VSFlexGrid1.UserClickCell(1, col);
    form.Combo3.UserSelected(form.Combo3.FindItem(option));
}

TEST_F(FeeRatesOnScreen, PicksAndConfirmReachTheSheetAndTheCalculation) {
    // An ASSERT inside the lambda leaves only the lambda, not the test. The flag tells the test
    // body whether the steps got as far as the confirm button; it also stays false if the window
    // was never shown.
    bool seen = false;
    qftest::WhenShown("frmfljs", [&](qtui::FormWindow* window) {
        auto& form = static_cast<fees::frmfljs&>(*window->Form());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("费率计算"));
        EXPECT_NE(window->findChild<QTableView*>(), nullptr);
        Pick(form, 1, "冬一区 Ⅰ [-1℃以上]");
        Pick(form, 3, "计入构造物Ⅱ和技术复杂大桥");
        Pick(form, 7, "部颁施工辅助费");
        Pick(form, 9, "二类地区");
        // Column 11 takes a typed number instead of an option, so Pick does not serve here: the
        // click chooses the cell and Text8 receives the 60.
        form.VSFlexGrid1.UserClickCell(1, 11);
        form.Text8.UserTyped("60");
        Pick(form, 16, "二类地区");
        form.Command10.UserClicked();
        Pick(form, 17, "二类地区");
        // Puts the selection back on column 16 for the picture; processEvents then lets pending
        // repaints happen before the screenshot is taken.
        form.VSFlexGrid1.UserClickCell(1, 16);
        QCoreApplication::processEvents();
        SaveScreenshot("fee_rates.png", window);
        // Enlarged by the user, the window shows every column, the sums among them.
        form.Move(form.Left(), form.Top(), 17000, 7400);
        // The result is deliberately left unchecked: only the picture depends on the new width, so
        // a slow resize does not fail the test.
        WaitUntil([&] { return window->width() > 1000; }, 1000);
        QCoreApplication::processEvents();
        SaveScreenshot("fee_rates_wide.png", window);
        QPushButton* confirm = nullptr;
        // findChildren searches the whole widget tree, so a button nested in a frame is found too.
        // Without a match confirm stays null, and the assertion below ends the steps before
        // mouseClick would use it.
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("确定")) confirm = button;
        ASSERT_NE(confirm, nullptr);
        // Set before the click, since the click is meant to close the window; whether the
        // confirmation worked is judged by the sheet after Run.
        seen = true;
        QTest::mouseClick(confirm, Qt::LeftButton);
    });
    app.Commands().Run(core::Command::fljs_Click);  // 取费 / 费率计算
    ASSERT_TRUE(seen);
    EXPECT_EQ(WindowNamed("frmfljs"), nullptr);
    // The rates are compared as text, so the number format is checked along with the value: 6.6
    // and not 6.60.
    EXPECT_EQ(sheet.Text(norm, core::OtherDirectRate), "3.04");
    EXPECT_EQ(sheet.Text(norm, core::SiteRate), "6.6");
    EXPECT_EQ(sheet.Text(norm, core::IndirectRate), "3.57");

    // F5 on the sheet: 工程计算.
    sheet.Select(norm, core::RowName);
    // F5 goes to the grid's view as a key press instead of running the command directly, which
    // also covers the way from the key to the calculation. The view gets the focus first, as it
    // would have under a user's hands.
    QTableView* view = qt.FindWindow(main)->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F5);
    // The cost cell starts empty, so its filling marks the end of the calculation. The assertion
    // keeps the check of rowCost below from judging a row that was not computed.
    ASSERT_TRUE(WaitUntil([&] { return !sheet.Text(norm, core::ConstructionCost).empty(); }));
    SaveScreenshot("fee_rates_row.png", qt.FindWindow(main));
    // The 3.04 on the sheet is a percentage, hence 0.0304 here: 8910 * 0.0304 = 270.864. The
    // tolerance covers floating-point rounding only.
    EXPECT_NEAR(app.State().rowCost.OtherDirectCost, 8910 * 0.0304, 1e-6);
}

TEST_F(FeeRatesOnScreen, TheDialogsOfTheFeeRateWindow) {
    // One flag per dialog, because a failed assertion inside a nested lambda would leave only that
    // lambda and the outer steps would go on.
    bool setRatesSeen = false;
    bool locationSeen = false;
    bool notesSeen = false;
    qftest::WhenShown("frmfljs", [&](qtui::FormWindow* window) {
        auto& feeRates = static_cast<fees::frmfljs&>(*window->Form());

        // 设置费率属性: the 主副食 tab, 60 km typed into the distance box.
        qftest::WhenShown("frmszfl", [&](qtui::FormWindow* dialog) {
            auto& d = static_cast<fees::frmszfl&>(*dialog->Form());
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("设置费率数值"));
            // A click on the tab 主副食 of the header, as the header reports it.
            auto* header = dialog->findChild<qtui::TabHeader*>("tabHeader");
            ASSERT_NE(header, nullptr);
            header->chosen(10);
            // The form's tab and the header's own are checked separately: the signal is sent by
            // the test, so it does not by itself show that both followed.
            EXPECT_EQ(d.TabStrip1.Tab(), 10);
            EXPECT_EQ(header->Current(), 10);
            d.Text5.SetText("60");  // shown in the box, and its change computes the rates
            QCoreApplication::processEvents();
            SaveScreenshot("set_rates_food_60km.png", dialog);
            setRatesSeen = true;
            QPushButton* confirm = ButtonNamed(dialog, QStringLiteral("确定"));
            ASSERT_NE(confirm, nullptr);
            QTest::mouseClick(confirm, Qt::LeftButton);
        });
        feeRates.Command4.UserClicked();
        // Confirming the dialog carries the rate computed for 60 into row 1, in the same column
        // that the first test fills by typing the distance.
        EXPECT_EQ(feeRates.VSFlexGrid1.Text(1, 11), "4.5");

        // 费率设置: location 19, the winter notes shown on row 1.
        qftest::WhenShown("frmflszj", [&](qtui::FormWindow* dialog) {
            auto& d = static_cast<fees::frmflszj&>(*dialog->Form());
            // The index counts from 0, so 18 picks location 19, as the prefix "19)" in the final
            // check confirms.
            d.Combo1.UserSelected(18);
            d.VSFlexGrid1.UserClickCell(1, 1);
            QCoreApplication::processEvents();
            EXPECT_TRUE(d.Text1.Visible());
            SaveScreenshot("location_19_notes.png", dialog);
            locationSeen = true;
            QPushButton* confirm = ButtonNamed(dialog, QStringLiteral("确定"));
            ASSERT_NE(confirm, nullptr);
            QTest::mouseClick(confirm, Qt::LeftButton);
        });
        feeRates.Command14.UserClicked();
        // Choosing the location sets column 9 of the grid. This value is still uncommitted, which
        // is what the check of RateTable after the cancel relies on.
        EXPECT_EQ(feeRates.VSFlexGrid1.Text(1, 9), "2.1");
        EXPECT_EQ(app.State().rates.LocationRateFactors, "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1");

        // 说明.
        qftest::WhenShown("frmsuom", [&](qtui::FormWindow* notes) {
            EXPECT_EQ(notes->windowTitle(), QStringLiteral("公路基本建设工程有关说明"));
            SaveScreenshot("fee_rate_notes.png", notes);
            notesSeen = true;
            QPushButton* close = ButtonNamed(notes, QStringLiteral("关闭"));
            ASSERT_NE(close, nullptr);
            QTest::mouseClick(close, Qt::LeftButton);
        });
        QPushButton* explain = ButtonNamed(window, QStringLiteral("说明"));
        ASSERT_NE(explain, nullptr);
        QTest::mouseClick(explain, Qt::LeftButton);

        QPushButton* cancel = ButtonNamed(window, QStringLiteral("取消"));
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    app.Commands().Run(core::Command::fljs_Click);
    // EXPECT rather than ASSERT, so that one run reports each dialog that was missed.
    EXPECT_TRUE(setRatesSeen);
    EXPECT_TRUE(locationSeen);
    EXPECT_TRUE(notesSeen);
    EXPECT_EQ(WindowNamed("frmfljs"), nullptr);
    // Cancelled: the rates are dropped, the settings by location stay with the project.
    EXPECT_EQ(app.State().rates.RateTable(9), 0);
    // The length counts UTF-8 bytes, not characters: "19) " takes 4 and the six Chinese characters
    // take 3 each, 4 + 18 = 22. A different location name needs a different length.
    EXPECT_EQ(app.State().rates.LocationRateOptions.substr(0, 22), "19) 上海二类地区");
}

// This popup stays open beside the sheet, so Run returns while it is still showing. The test
// therefore waits for the window and works on it from its own body, without WhenShown.
TEST_F(FeeRatesOnScreen, TheFeeClassPopupBesideTheSheetGivesTheNormRowItsClass) {
    // Index 1 feeds the other-direct rate and index 3 the indirect rate of class 5. Index 2 is
    // left unset, which is why the site rate is expected as "0" below.
    app.State().rates.CompositeRates(5, 1) = 0.45;
    app.State().rates.CompositeRates(5, 3) = 3.5;
    // Nothing is selected on the sheet in this test, so the row that is to receive the class is
    // set in the state directly.
    app.State().identity.CurrentRow = static_cast<std::int16_t>(norm);
    app.Commands().Run(core::Command::frmfxqf);
    qtui::FormWindow* window = nullptr;
    // The predicate also stores the window it finds, so the pointer is valid as soon as the wait
    // succeeds.
    ASSERT_TRUE(WaitUntil([&] { return (window = WindowNamed("frmfxqf")) != nullptr; })) << "no window frmfxqf";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("分项取费"));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    auto* list = window->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    // With 15 entries and class 5 at index 5, the list index equals the class number.
    ASSERT_EQ(list->count(), 15);
    QListWidgetItem* item = list->item(5);
    ASSERT_EQ(item->text(), QStringLiteral("5  机械石方"));
    // visualItemRect gives viewport coordinates, and an item scrolled out of sight would lie
    // outside the viewport, where the click would miss it. The click goes to the viewport because
    // that is the widget that receives an item view's mouse events.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    ASSERT_TRUE(WaitUntil([&] { return sheet.Text(norm, core::FeeClassText) == "5  机械石方"; }))
        << sheet.Text(norm, core::FeeClassText);
    EXPECT_EQ(sheet.Text(norm, core::OtherDirectRate), "0.45");
    EXPECT_EQ(sheet.Text(norm, core::SiteRate), "0");
    EXPECT_EQ(sheet.Text(norm, core::IndirectRate), "3.5");
    EXPECT_EQ(app.State().identity.ProjectModified, 1);
    // Only for the picture: the popup is moved so that it starts 160 pixels inside the right edge
    // of the main window and 80 below its top.
    window->move(qt.FindWindow(main)->geometry().right() - 160, qt.FindWindow(main)->geometry().top() + 80);
    QCoreApplication::processEvents();
    SaveScreenshot("fee_class_popup.png", window);
    // The close is awaited by name, and the window pointer is not used again after this key.
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_TRUE(WaitUntil([&] { return WindowNamed("frmfxqf") == nullptr; })) << "frmfxqf " << WindowNamed("frmfxqf");
}

TEST_F(FeeRatesOnScreen, ASchemeSavedUnderANameIsPickedAgain) {
    const std::filesystem::path file = folder.Path() / "sjwjb" / "feilvbz" / "bzfl.dpp";
    bool seen = false;
    qftest::WhenShown("frmfljs", [&](qtui::FormWindow* window) {
        auto& form = static_cast<fees::frmfljs&>(*window->Form());
        Pick(form, 1, "冬一区 Ⅰ [-1℃以上]");
        form.Text1.UserTyped("我的方案");
        QPushButton* save = nullptr;
        // The save button is recognised by its tooltip, as the other buttons are by their text.
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->toolTip() == QStringLiteral("保存为标准费率")) save = button;
        ASSERT_NE(save, nullptr);
        QTest::mouseClick(save, Qt::LeftButton);
        // The third entry is the scheme just saved, so index 2 picks it below.
        ASSERT_TRUE(WaitUntil([&] { return form.Combo2.ListCount() == 3; })) << "ListCount " << form.Combo2.ListCount();
        const std::string winter = form.VSFlexGrid1.Text(1, 1);
        // Emptied so that the winter rate can only come back from the saved scheme; without this
        // the comparison would hold even if picking did nothing.
        form.VSFlexGrid1.SetText(1, 1, "");
        auto* combo = window->findChild<QComboBox*>();
        // Of the window's combo boxes, the one with three entries is taken as the widget behind
        // Combo2, which works only after the save has added the third.
        for (QComboBox* box : window->findChildren<QComboBox*>())
            if (box->count() == 3) combo = box;
        ASSERT_NE(combo, nullptr);
        form.Combo2.UserSelected(2);
        EXPECT_EQ(form.VSFlexGrid1.Text(1, 1), winter);
        // The check above covers the form's grid; this one covers what the Qt widget shows the
        // user.
        EXPECT_EQ(combo->currentText(), QStringLiteral("我的方案"));
        QCoreApplication::processEvents();
        SaveScreenshot("rate_scheme_saved.png", window);
        seen = true;
        form.Command2.UserClicked();
    });
    app.Commands().Run(core::Command::fljs_Click);
    ASSERT_TRUE(seen);
    // Three schemes in 45 lines make 15 lines each, so the third block starts at index 30, with
    // the scheme's name as its first line.
    const std::vector<std::string> lines = base::ReadTextLines(file);
    ASSERT_EQ(lines.size(), 45u);
    EXPECT_EQ(lines[30], "我的方案");
}

}  // namespace
