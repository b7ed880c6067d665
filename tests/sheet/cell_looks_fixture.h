// tests/sheet/cell_looks_fixture.h — a running program with a new budget for the tests of cell
// notes, the cell format dialog and the symbol palette: a heading row and a norm row below the
// part-one row, and the commands bound as the program binds them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/paths.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/bind_sheet_editing.h"
#include "sheet/row_insert_delete.h"
#include "support/app_fixture.h"
#include "ui/grid.h"
#include "ui/menu.h"

namespace lookstest {

class LooksApp : public qftest::AppFixture {
protected:
    core::frmzhuct& main = app.Main();
    int heading = 0;  // a level-2 heading "路基工程"
    int norm = 0;     // a norm row below it

    void SetUp() override {
        sheet::BindSheetEditing(app);
        sheet.SetCols(core::SheetColumnCount);
        state.identity.NewProjectKind = core::Budget;
        core::Xjzjxm(app);
        heading = AddRowBelow(1);
        sheet.SetText(heading, core::Level2No, "1");
        sheet.SetText(heading, core::RowName, "路基工程");
        norm = AddRowBelow(heading);
        sheet.SetText(norm, core::RowName, "  挖掘机挖装普通土");
        sheet.SetText(norm, core::NormNo, "1011001");
        sheet.SetText(norm, core::RowUnit, "1000m3");
        sheet.SetText(norm, core::Quantity, "2.5");
        ui.ClearMessages();
        state.identity.ProjectModified = 0;
    }
    int AddRowBelow(int row) {
        sheet.Select(row, 0);
        EXPECT_TRUE(sheet::Chrh(app));
        return row + 1;
    }
    void Run(core::Command command) { app.Commands().Run(command); }
};

}  // namespace lookstest
