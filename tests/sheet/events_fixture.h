// tests/sheet/events_fixture.h — a running program with the sheet's events bound and a new project
// of a chosen kind, for the tests of the keys, clicks, double-click and row drag of the sheet.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/bind_sheet_editing.h"
#include "sheet/row_insert_delete.h"
#include "support/memory_settings.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "ui/grid.h"

namespace eventstest {

class EventsApp : public ::testing::Test {
protected:
    qftest::ProgramFolderCopy folder;
    qftest::ScriptedUi ui;
    qftest::MemorySettingsStore settings;
    qftest::RecordingFileAssociation association;
    core::QfroadApp app{base::ProgramFolder(folder.Path()), settings, association, ui};
    core::frmzhuct& w = app.Main();
    core::ModPubVar& state = app.State();
    ui::Grid& sheet = w.VSFlexGrid1;

    void SetUp() override { sheet::BindSheetEditing(app); }

    // kind 1, 2, 3, 5, 6, or 88 for a free table.
    void NewProject(std::int16_t kind) {
        sheet.SetCols(core::SheetColumnCount);
        state.identity.NewProjectKind = kind;
        state.identity.ProjectModified = 0;  // no save question between cases
        core::Xjzjxm(app);
        ui.ClearMessages();
        state.identity.ProjectModified = 0;
    }
    // A new user row below row, with the given cells; returns its position.
    int AddRowBelow(int row, std::initializer_list<std::pair<int, std::string>> cells = {}) {
        sheet.Select(row, core::RowName);
        EXPECT_TRUE(sheet::Chrh(app));
        for (const auto& [col, text] : cells) sheet.SetText(row + 1, col, text);
        return row + 1;
    }
    // The sheet position of the row with the RowId, or -1.
    int RowOf(int id) const { return sheet.FindRow(std::to_string(id), 1, core::RowId); }
    std::string Id(int row) const { return sheet.Text(row, core::RowId); }
    // The RowIds of rows first..last joined by ",".
    std::string Ids(int first, int last) const {
        std::string ids;
        for (int row = first; row <= last; ++row) ids += (row > first ? "," : "") + Id(row);
        return ids;
    }
};

}  // namespace eventstest
