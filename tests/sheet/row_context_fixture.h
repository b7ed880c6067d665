// tests/sheet/row_context_fixture.h — a running program with the sheet's events bound and a new
// project of a chosen kind, for the tests of the row context, the row-data panel and the
// information box: user rows added below the reserved ones, and a move to a cell that runs the row
// context even when the cell is the current one already.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/number.h"
#include "core/new_project.h"
#include "core/sheet_columns.h"
#include "sheet/bind_sheet_editing.h"
#include "sheet/row_context.h"
#include "sheet/row_insert_delete.h"
#include "support/app_fixture.h"
#include "ui/toolbar.h"

namespace rowcontexttest {

class RowContextApp : public qftest::AppFixture {
protected:
    void SetUp() override { sheet::BindSheetEditing(app); }

    // A new user row at the end of the first part (after the row with id 1, below the user rows
    // added before), with the given cells; returns its position.
    int AddRow(const std::vector<std::pair<int, std::string>>& cells = {}) {
        int below = RowOf(1) > 0 ? RowOf(1) : 1;
        while (below + 1 < sheet.Rows() && base::LenientNumber(sheet.Text(below + 1, core::RowId)) > 50) ++below;
        sheet.Select(below, core::SerialNo);
        EXPECT_TRUE(sheet::Chrh(app));
        for (const auto& [col, text] : cells) sheet.SetText(below + 1, col, text);
        return below + 1;
    }
    // The row with the RowId, or -1.
    int RowOf(int id) const { return sheet.FindRow(std::to_string(id), 1, core::RowId); }
    // Makes the cell current through the sheet's own change event; when it is current already the
    // row context runs as the event would run it.
    void At(int row, int col) {
        if (sheet.Row() == row && sheet.Col() == col) sheet::Bg1yd(app);
        else sheet.Select(row, col);
    }
    std::string Panel(const char* key) const { return w.StatusBar1.Panel(key).Text(); }
    bool Editable() const { return sheet.Editable() != ui::GridEditable::None; }
};

}  // namespace rowcontexttest
