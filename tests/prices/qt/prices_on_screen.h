// tests/prices/qt/prices_on_screen.h — what the price windows' screen tests share: the calculation
// and the sheet's editing bound, the sample budget opened as the file tree opens it and the main
// window shown; each test binds the price windows it drives.
#pragma once

#include "calc/project_calculation.h"
#include "sheet/bind_sheet_editing.h"
#include "support/qt/desktop_app_fixture.h"

namespace pricesqt {

class PricesScreen : public qftest::DesktopAppFixture {
protected:
    void SetUp() override {
        calc::BindCalculationCommands(app);
        sheet::BindSheetEditing(app);
        ASSERT_NO_FATAL_FAILURE(OpenSampleBudget());
        ASSERT_NO_FATAL_FAILURE(ShowMain(12000, 8400));
    }
};

}  // namespace pricesqt
