// tests/sheet/views_pane_fixture.h — a running program with a new project, every sheet command bound and
// the task pane built, for the tests of the task pane's commands, the window commands and the
// status bar's switches.
#pragma once

#include <string>

#include "core/task_pane.h"
#include "rows_fixture.h"
#include "sheet/bind_sheet_editing.h"
#include "sheet/row_insert_delete.h"
#include "ui/toolbar.h"
#include "ui/tree_view.h"

namespace viewstest {

class PaneApp : public rowstest::RowsApp {
protected:
    void SetUp() override {
        sheet::BindSheetEditing(app);
        core::BuildTaskPane(w);
    }
    // A click on the task pane's node of key.
    void ClickPane(const std::string& key) { w.TreeView3.UserClickNode(&w.TreeView3.Node(key)); }
    void ClickPanel(const std::string& key) { w.StatusBar1.UserClickPanel(w.StatusBar1.Panel(key)); }
    // A new user row after row with the given name, unit and quantity, made the current row; returns
    // its number.
    int UserRowAfter(int row, const std::string& name = {}, const std::string& unit = {},
                     const std::string& quantity = {}) {
        sheet.SetRow(row);
        EXPECT_TRUE(sheet::Chrh(app));
        sheet.SetText(row + 1, core::RowName, name);
        sheet.SetText(row + 1, core::RowUnit, unit);
        sheet.SetText(row + 1, core::Quantity, quantity);
        sheet.SetRow(row + 1);
        return row + 1;
    }
    // The first row whose RowId reads id, or 0.
    int RowOfId(const std::string& id) const {
        for (int row = 1; row < sheet.Rows(); ++row)
            if (sheet.Text(row, core::RowId) == id) return row;
        return 0;
    }
};

}  // namespace viewstest
