// The display options, the visible columns and the wizard on the desktop binding, as the user
// works with them: 选项, 灰色方案 and 确定 repaint the sample budget; the column list shows the
// sheet's columns; the wizard makes a new bill and opens the properties over itself. With
// QF_SCREENSHOT_DIR set, pictures of each window and of the sheet afterwards (options.png,
// options_sheet.png, columns.png, wizard_file.png, wizard_properties.png, wizard_owned.png).
#include <gtest/gtest.h>

#include "base/text_file.h"
#include "core/commands.h"
#include "core/new_project.h"
#include "core/settings_file.h"
#include "project/bind_options.h"
#include "project/frmbglsx.h"
#include "project/frmcolor.h"
#include "project/frmgczy.h"
#include "project/frmxdglq.h"
#include "support/qt/desktop_app_fixture.h"

#include <QWindow>

namespace {

using core::Command;

class OptionWindowsOnScreen : public qftest::DesktopAppFixture {
protected:
    void SetUp() override {
        project::BindOptionWindows(app);
        project::BindProjectSetup(app);
        base::TextWriter writer(core::SettingsFilePath(app.ProgramFolder()));
        for (std::string_view scheme : core::kDefaultDisplaySchemes) writer.WriteLine(scheme);
        writer.WriteLine("10 收藏夹文件");
        writer.Close();
        sheet.SetCols(core::SheetColumnCount);
        ASSERT_NO_FATAL_FAILURE(ShowMain(15000, 9600));
    }
};

TEST_F(OptionWindowsOnScreen, GreySchemeRepaintsTheSheet) {
    OpenSampleBudget();
    bool shown = false;
    qftest::WhenShown("frmcolor", [&](qtui::FormWindow* window) {
        auto& options = static_cast<project::frmcolor&>(*window->Form());
        options.Combo1.UserSelected(options.Combo1.FindItem("灰色方案"));
        qftest::WaitUntil([] { return false; }, 300);
        qftest::SaveScreenshot("options.png", window);
        shown = true;
        options.Command1.UserClicked();
    });
    app.Commands().Run(Command::frmcolor);
    ASSERT_TRUE(shown);
    EXPECT_EQ(sheet.GridColor(), ui::Colour{9145227});
    EXPECT_TRUE(sheet.CellFontBold(0, core::RowName));
    EXPECT_EQ(state.identity.ProjectModified, 1);
    qftest::WaitUntil([] { return false; }, 300);
    qftest::SaveScreenshot("options_sheet.png", qt.FindWindow(main));
}

TEST_F(OptionWindowsOnScreen, ColumnListShowsTheSheetsColumns) {
    OpenSampleBudget();
    int listed = 0;
    qftest::WhenShown("frmbglsx", [&](qtui::FormWindow* window) {
        auto& columns = static_cast<project::frmbglsx&>(*window->Form());
        listed = columns.List1.ListCount();
        qftest::WaitUntil([] { return false; }, 300);
        qftest::SaveScreenshot("columns.png", window);
        columns.Command1.UserClicked();
    });
    app.Commands().Run(Command::frmbglsx);
    EXPECT_GT(listed, 10);
    EXPECT_GT(sheet.ColWidth(core::RowName), 0);
}

// The wizard's first two pages on a new bill; the properties open modally over the wizard.
TEST_F(OptionWindowsOnScreen, WizardMakesANewBillAndOwnsItsWindows) {
    state.identity.NewProjectKind = core::Budget;
    core::Xjzjxm(app);
    bool propertiesOverWizard = false;
    qftest::WhenShown("frmxdglq", [&](qtui::FormWindow* window) {
        auto& wizard = static_cast<project::frmxdglq&>(*window->Form());
        wizard.Option3.UserClicked();
        qftest::WaitUntil([] { return false; }, 300);
        qftest::SaveScreenshot("wizard_file.png", window);
        wizard.Command5.UserClicked();
        EXPECT_EQ(state.identity.ProjectKind, core::BillOfQuantities);
        EXPECT_EQ(wizard.SSTab1.TabCaption(2), "清单");
        wizard.Command2.UserClicked();
        EXPECT_EQ(wizard.SSTab1.Tab(), 1);
        qftest::WaitUntil([] { return false; }, 300);
        qftest::SaveScreenshot("wizard_properties.png", window);
        qftest::WhenShown("frmgczy", [&](qtui::FormWindow* properties) {
            propertiesOverWizard = properties->windowHandle() != nullptr &&
                                   properties->windowHandle()->transientParent() == window->windowHandle();
            qftest::SaveScreenshot("wizard_owned.png", properties);
            static_cast<project::frmgczy&>(*properties->Form()).Command2.UserClicked();
        });
        wizard.Command8.UserClicked();
        EXPECT_TRUE(wizard.Command2.Enabled());
        wizard.Command4.UserClicked();
    });
    app.Commands().Run(Command::frmxdglq);
    EXPECT_TRUE(propertiesOverWizard);
    EXPECT_EQ(state.handOver.WizardStep, 1);
}

}  // namespace
