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
#include "support/qt/desktop_session.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

#include <QApplication>

namespace normsqt {

class SampleBudgetOnScreen : public ::testing::Test {
protected:
    qftest::ProgramFolderCopy folder;
    qftest::MemorySettingsStore settings;
    qftest::RecordingFileAssociation association;
    qtui::QtUiServices& qt = qftest::Desktop().Ui();
    core::QfroadApp app{base::ProgramFolder(folder.Path()), settings, association, qt};
    core::frmzhuct& main = app.Main();
    ui::Grid& sheet = main.VSFlexGrid1;
    core::ModPubVar& state = app.State();
    int heading = 0;     // the row of 路基挖方
    int rowsBefore = 0;  // the sheet's rows once opened

    void SetUp() override {
        sheet::BindSheetEditing(app);
        norms::BindNormCatalogue(app);
        core::Drglj(state, app.ProgramFolder(), qt);
        state.identity.ProjectKind = core::Budget;
        sheet.SetCols(core::SheetColumnCount);
        ASSERT_EQ(qftest::OpenProjectFile(app, qftest::SampleProject(folder, "示例预算.ggy")),
                  core::ReadOutcome::Completed);
        for (int r = 1; r < sheet.Rows() && heading == 0; ++r)
            if (sheet.Text(r, core::RowName) == "路基挖方") heading = r;
        ASSERT_GT(heading, 0);
        rowsBefore = sheet.Rows();
        main.SetStartPosition(ui::StartUpPosition::Manual);
        main.Move(0, 0, 15000, 9600);
        qt.Show(main);
        ASSERT_TRUE(qftest::WaitUntil([&] { return QApplication::activeWindow() == qt.FindWindow(main); }));
    }
};

}  // namespace normsqt
