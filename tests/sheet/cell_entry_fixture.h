// tests/sheet/cell_entry_fixture.h — a running program for the tests of the sheet's after-edit
// handler: a new project of a chosen kind with the handler bound to the sheet, user rows inserted
// through Chrh, and the two ways a cell changes: the user's edit in the grid's own editor (Type), and
// another command writing the cell and running the handler on it (Enter).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "base/number.h"
#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/cell_entry.h"
#include "sheet/row_insert_delete.h"
#include "support/app_fixture.h"
#include "ui/grid.h"

namespace celltest {

using RowTexts = std::array<std::string, core::SheetColumnCount>;

class CellEntryApp : public qftest::AppFixture {
protected:
    void SetUp() override {
        sheet.SetCols(core::SheetColumnCount);
        sheet::BindCellEntry(app);
        NewProject(core::Budget);
    }

    // A new user row below `after` (row 1 is the 第一部分 row of a budget, the chapter 100 row of a
    // bill), inserted as every window inserts rows.
    int InsertRowAfter(int after = 1) {
        sheet.Select(after, 0);
        EXPECT_TRUE(sheet::Chrh(app)) << "no row inserted after row " << after;
        return after + 1;
    }

    // The user types text into the cell and presses Enter.
    void Type(int row, int col, const std::string& text) {
        sheet.Select(row, col);
        ASSERT_TRUE(sheet.EditCell());
        sheet.SetEditText(text);
        ASSERT_TRUE(sheet.EndEdit());
    }

    // Another command (paste, fill, find and replace) writes the cell, makes it current and runs the
    // handler; for NormNo it records the number the cell held first.
    void Enter(int row, int col, const std::string& text) {
        if (col == core::NormNo) w.Editing.NormBeforeEdit = NormCodeIn(row);
        sheet.SetText(row, col, text);
        sheet.Select(row, col);
        sheet::VSFlexGrid1_AfterEdit(app);
    }

    double NormCodeIn(int row) const {
        const double code = base::LenientNumber(sheet.Text(row, core::NormNo));
        return code >= 1000000 ? code : 0;
    }

    RowTexts Texts(int row) const {
        RowTexts texts;
        for (int col = 0; col < core::SheetColumnCount; ++col) texts[col] = sheet.Text(row, col);
        return texts;
    }

    // The one message box shown since the last ClearMessages, with its icon and title.
    void ExpectOneProblem(const std::string& text) {
        ASSERT_EQ(ui.Messages().size(), 1u) << (ui.Messages().empty() ? "" : ui.Messages()[0].text);
        EXPECT_EQ(ui.Messages()[0].text, text);
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    }
};

}  // namespace celltest
