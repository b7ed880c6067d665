// tests/project/qt/project_setup_on_screen.h — what the screen tests of the project set-up windows
// share: the calculation, the sheet's editing and the project set-up bound, the sheet laid out and
// the main window placed; each test makes its project and shows the main window.
#pragma once

#include "calc/project_calculation.h"
#include "project/frmgczy.h"
#include "sheet/bind_sheet_editing.h"
#include "support/qt/desktop_app_fixture.h"

namespace projectqt {

class ProjectSetupScreen : public qftest::DesktopAppFixture {
protected:
    void SetUp() override {
        calc::BindCalculationCommands(app);
        sheet::BindSheetEditing(app);
        project::BindProjectSetup(app);
        sheet.SetCols(core::SheetColumnCount);
        PlaceMain(15000, 9000);
    }
};

}  // namespace projectqt
