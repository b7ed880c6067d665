// tests/apps/qfedit/sample_app_fixture.h — the editing tool on a copy of the sample program folder
// with a scripted user: the main window loaded, a data set opened by its menu item, a row's editor
// opened by a double click on the row, as the data maintainer does.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/frmqfedit.h"
#include "base/paths.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "ui/grid.h"
#include "ui/menu.h"

namespace qfedit_test {

class SampleAppFixture : public ::testing::Test {
protected:
    qftest::ProgramFolderCopy copy;
    qftest::ScriptedUi ui;
    qfedit::EditApp app{base::ProgramFolder(copy.Path()), ui};
    qfedit::frmqfedit& main = app.Main();
    ui::Grid& grid = app.DataGrid();

    void SetUp() override { main.LoadForm(); }
    int RowOf(const std::string& code) const { return grid.FindRow(code, 1, 0); }
    // A double click on the row's name cell; script runs in the editor the click opens.
    template <class Editor, class Script>
    void EditRow(int row, const char* formName, Script script) {
        ASSERT_GT(row, 0);
        bool ran = false;
        ui.OnModal(formName, [&](ui::Form& form) {
            ran = true;
            script(static_cast<Editor&>(form));
            if (form.Loaded()) form.UnloadForm();
        });
        grid.UserClickCell(row, 1);
        grid.UserDblClickCell(row, 1);
        ASSERT_TRUE(ran) << formName << " not shown";
    }
    // A cell of an editor's grid clicked, the text typed and Enter; false when refused.
    static bool TypeInto(ui::Grid& g, int row, int col, const std::string& text) {
        g.UserClickCell(row, col);
        if (!g.UserStartEdit(text)) return false;
        return g.UserCommitEdit();
    }
};

}  // namespace qfedit_test
