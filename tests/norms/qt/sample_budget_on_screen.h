// tests/norms/qt/sample_budget_on_screen.h — the norm windows' screen tests start alike: the sample
// budget opened as the file tree opens it, the main window shown and active, and the heading
// 路基挖方 found, under which the tests put their norms.
#pragma once

#include <gtest/gtest.h>

#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"  // before Qt: its "slots" keyword would break the state's names
#include "core/norm_tables_load.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "norms/bind_norm_catalogue.h"
#include "platform/qt/application.h"
#include "platform/qt/ui_services.h"
#include "sheet/bind_sheet_editing.h"
#include "support/app_fixture.h"
#include "support/memory_settings.h"
#include "support/qt/desktop_app_fixture.h"
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

#include <QAction>
#include <QApplication>

namespace normsqt {

class SampleBudgetOnScreen : public qftest::DesktopAppFixture {
protected:
    int heading = 0;     // the row of 路基挖方
    int rowsBefore = 0;  // the sheet's rows once opened

    void SetUp() override {
        sheet::BindSheetEditing(app);
        norms::BindNormCatalogue(app);
        ASSERT_NO_FATAL_FAILURE(OpenSampleBudget());
        for (int r = 1; r < sheet.Rows() && heading == 0; ++r)
            if (sheet.Text(r, core::RowName) == "路基挖方") heading = r;
        ASSERT_GT(heading, 0);
        rowsBefore = sheet.Rows();
        ASSERT_NO_FATAL_FAILURE(ShowMain(15000, 9600));
    }

    // Triggers the main window's menu entry of that caption (its shortcut column aside), as a
    // click on it does; the entry must be there and enabled.
    void TriggerMenu(const QString& caption) {
        QAction* entry = nullptr;
        for (QAction* action : qt.FindWindow(main)->findChildren<QAction*>())
            if (action->text().section(QLatin1Char('\t'), 0, 0) == caption) entry = action;
        ASSERT_NE(entry, nullptr) << caption.toStdString();
        ASSERT_TRUE(entry->isEnabled()) << caption.toStdString();
        entry->trigger();
    }
};

}  // namespace normsqt
