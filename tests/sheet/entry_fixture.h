// tests/sheet/entry_fixture.h — a running program for the tests of cell entry: a new budget on a
// copy of the built program folder, with a scripted UI; AddRow appends a row of the given number,
// unit and quantity.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "support/app_fixture.h"
#include "ui/grid.h"

namespace entrytest {

class EntryApp : public qftest::AppFixture {
protected:

    void SetUp() override {
        sheet.SetCols(core::SheetColumnCount);
        state.identity.NewProjectKind = core::Budget;
        core::Xjzjxm(app);
        ui.ClearMessages();
        state.identity.ProjectModified = 0;
    }
    int AddRow(const std::string& normNo, const std::string& unit, const std::string& quantity = "") {
        const int row = sheet.Rows();
        sheet.SetRows(row + 1);
        sheet.SetText(row, core::NormNo, normNo);
        sheet.SetText(row, core::RowUnit, unit);
        sheet.SetText(row, core::Quantity, quantity);
        return row;
    }
};

}  // namespace entrytest
