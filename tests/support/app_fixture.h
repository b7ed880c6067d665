// support/app_fixture.h — a running qfroad for the tests of its subsystems: the app on a copy of
// the built program folder, with a scripted UI and in-memory settings, and its main window, state
// and project sheet at hand. Subsystem fixtures derive from it and add their own helpers.
#pragma once

#include <gtest/gtest.h>

#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "support/memory_settings.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

namespace qftest {

class AppFixture : public ::testing::Test {
protected:
    ProgramFolderCopy folder;
    ScriptedUi ui;
    MemorySettingsStore settings;
    RecordingFileAssociation association;
    core::QfroadApp app{base::ProgramFolder(folder.Path()), settings, association, ui};
    core::frmzhuct& w = app.Main();
    core::ModPubVar& state = app.State();
    ui::Grid& sheet = w.VSFlexGrid1;
};

}  // namespace qftest
