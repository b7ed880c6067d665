// tests/sheet/editing_fixture.h — a running program with the sheet's editing bound, for the tests of
// the formula box, the clipboard commands and the bill imports: a new project of a chosen kind on a
// copy of the built program folder, with a scripted UI. AddRow appends a row with the cells given.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/bind_sheet_editing.h"
#include "support/app_fixture.h"
#include "ui/grid.h"

namespace editingtest {

using Cells = std::vector<std::pair<int, std::string>>;

class EditingApp : public qftest::AppFixture {
protected:

    void SetUp() override {
        sheet::BindSheetEditing(app);
        NewProject(core::Budget);
    }
    int AddRow(const Cells& cells) {
        const int row = sheet.Rows();
        sheet.SetRows(row + 1);
        for (const auto& [col, text] : cells) sheet.SetText(row, col, text);
        return row;
    }
    // The grid's current cell, with CurrentRow as the sheet's cell change records it.
    void MakeCurrent(int row, int col) {
        sheet.Select(row, col);
        state.identity.CurrentRow = static_cast<std::int16_t>(row);
    }
};

}  // namespace editingtest
