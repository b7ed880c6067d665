// tests/sheet/files_fixture.h — a running program with the sheet's commands bound, for the tests of
// the recent-file items, the title switch, the favourites' pop-up menu and the conversion to a bill:
// a new budget on a copy of the built program folder, with a scripted UI, and folders outside the
// program folder for project files and favourites.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/text_file.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/project_file.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/bind_sheet_editing.h"
#include "support/app_fixture.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

namespace filestest {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class FilesApp : public qftest::AppFixture {
protected:
    qftest::TempFolder work;

    void SetUp() override {
        sheet::BindSheetEditing(app);
        NewProject(core::Budget);
    }
    // A budget project file named name in folder, written by the program's own writer; the open
    // project is a new budget again afterwards.
    fs::path SaveBudget(const std::string& name, const fs::path& folder, const std::string& projectName) {
        NewProject(core::Budget);
        state.properties.ProjectName = projectName;
        const fs::path file = folder / base::PathFromUtf8(name);
        state.identity.ProjectFilePath = base::NativePath(file);
        core::ProjectFileHooks hooks;
        hooks.recentFiles = [](core::QfroadApp&) {};
        core::Subbcwjsj(app, file, hooks);
        NewProject(core::Budget);
        return file;
    }
    fs::path RecentList() const { return folder.Path() / "sjwjb" / "dhsjz" / "wjlb.dtp"; }
    Lines ListLines() const { return base::ReadTextLines(RecentList()); }
    void WriteList(const Lines& lines) const { base::WriteTextLines(RecentList(), lines); }
    void ExpectNoMessages() const {
        for (const qftest::RecordedMessage& message : ui.Messages()) ADD_FAILURE() << "message: " << message.text;
    }
};

}  // namespace filestest
