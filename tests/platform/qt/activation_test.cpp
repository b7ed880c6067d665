// Activation between the program's windows: the focus given by code to a control of another window
// activates that window at once, and Deactivate fires only when another window of the program
// takes over, not when the user switches to another application.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/form_window.h"
#include "platform/qt/ui_services.h"
#include "qt_test_app.h"
#include "ui/ui.h"

namespace {

class frmPlain final : public ui::Form {
public:
    explicit frmPlain(const char* name, ui::Twips left) : ui::Form(name) {
        SetStartPosition(ui::StartUpPosition::Manual);
        Move(left, 0, 3000, 2000);
        Text1.Move(120, 120, 2000, 330);
        Activate = [this] { ++activations; };
        Deactivate = [this] { ++deactivations; };
    }
    ui::TextBox Text1{*this, "Text1"};
    int activations = 0;
    int deactivations = 0;
};

TEST(Activation, FocusByCodeActivatesItsWindowAndDeactivateStaysInsideTheProgram) {
    frmPlain sheet("frmSheet", 0);
    frmPlain popup("frmPopup", 4500);
    qftest::QtUi().Show(sheet);
    qftest::QtUi().Show(popup);
    ASSERT_TRUE(qftest::WaitUntil([&] { return QApplication::activeWindow() == qftest::WindowOf(popup); }))
        << "active " << QApplication::activeWindow() << ", popup " << qftest::WindowOf(popup);
    const int before = popup.deactivations;

    sheet.Text1.SetFocus();
    EXPECT_EQ(QApplication::activeWindow(), qftest::WindowOf(sheet));
    EXPECT_EQ(popup.deactivations, before + 1);
    EXPECT_TRUE(qftest::WindowOf(sheet)->isAncestorOf(QApplication::focusWidget()));

    // Another application takes the activation: no window of the program is active.
    const int sheetBefore = sheet.deactivations;
    QApplication::setActiveWindow(nullptr);
    qftest::ProcessEvents();
    EXPECT_EQ(sheet.deactivations, sheetBefore);
    popup.UnloadForm();
    sheet.UnloadForm();
}

}  // namespace
