// support/app_fixture.h — a running qfroad for the tests of its subsystems: the app on a copy of
// the built program folder, with a scripted UI and in-memory settings, and its main window, state
// and project sheet at hand. Subsystem fixtures derive from it and add their own helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/project_file.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "password/project_password.h"
#include "support/absent_services.h"
#include "support/memory_settings.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "ui/grid.h"
#include "ui/workbook.h"

namespace qftest {

// Opens the file as the file tree opens a project: the sheet emptied to the reader's starting size,
// the reader, then the sheet's layout. The state's kind and tables are the caller's.
inline core::ReadOutcome OpenProjectFile(core::QfroadApp& app, const std::filesystem::path& file) {
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    sheet.SetRows(35);
    sheet.Clear();
    app.State().identity.ProjectFilePath = base::NativePath(file);
    const core::ReadOutcome outcome = core::Qddkwj(app);
    if (outcome == core::ReadOutcome::Completed) core::Qdsbgsz(app);
    return outcome;
}

// A sample project of the copied program folder's 示例文件夹 ("示例预算.ggy").
inline std::filesystem::path SampleProject(const ProgramFolderCopy& folder, const char* name) {
    return folder.Path() / base::PathFromUtf8("示例文件夹") / base::PathFromUtf8(name);
}

class AppFixture : public ::testing::Test {
protected:
    // An app with no password cryptography and no workbook saver (support/absent_services.h).
    AppFixture() : AppFixture(nullptr, nullptr) {}
    // An app that checks passwords with crypto and saves workbooks with workbooks, a null one
    // standing for none. Both must outlive the fixture: a derived fixture keeps them in a base it
    // names before this one.
    AppFixture(core::PasswordCrypto* crypto, ui::WorkbookSaver* workbooks)
        : app{base::ProgramFolder(folder.Path()), settings, association, ui,
              crypto != nullptr ? *crypto : noCrypto, workbooks != nullptr ? *workbooks : noWorkbooks} {}

    ProgramFolderCopy folder;
    ScriptedUi ui;
    MemorySettingsStore settings;
    RecordingFileAssociation association;
    NoPasswordCrypto noCrypto;
    NoWorkbookSaver noWorkbooks;
    core::QfroadApp app;
    core::frmzhuct& w = app.Main();
    core::ModPubVar& state = app.State();
    ui::Grid& sheet = w.VSFlexGrid1;

    // A new project of the kind (1, 2, 3, 5, 6 or 88 for a free table) as the program makes it: the
    // sheet laid out with its reserved rows, the state reset; no save question, no message recorded,
    // the project unchanged.
    void NewProject(std::int16_t kind) {
        sheet.SetCols(core::SheetColumnCount);
        state.identity.NewProjectKind = kind;
        state.identity.ProjectModified = 0;
        core::Xjzjxm(app);
        ui.ClearMessages();
        state.identity.ProjectModified = 0;
    }

    // Saves the project into the file, which becomes the project's own, as 保存 does; then opens the
    // file again as the file tree opens it.
    core::ReadOutcome SaveAndReopen(const std::filesystem::path& file) {
        state.identity.ProjectFilePath = base::NativePath(file);
        core::Subbcwjsj(app, file);
        return OpenProjectFile(app, file);
    }
};

}  // namespace qftest
