// tests/apps/qfservice/service_fixture.h — a running service-charge calculator on a ScriptedUi: the
// main window loaded as the program starts it, its calculators opened through their menu items, and
// the user's edits of text boxes and grid cells.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "apps/qfservice/frmzhucx.h"
#include "apps/qfservice/service_app.h"
#include "support/scripted_ui.h"
#include "ui/grid.h"
#include "ui/menu.h"

namespace qfservice_test {

class ServiceFixture : public ::testing::Test {
protected:
    qftest::ScriptedUi ui;
    qfservice::ServiceApp app{ui};
    qfservice::frmzhucx& main = app.Main();
    int endings = 0;

    void SetUp() override {
        app.EndProgram = [this] { ++endings; };
        main.LoadForm();
    }

    // Clicks the menu item and runs script on the calculator it shows modally (the script closes it).
    template <class Calculator>
    void Open(ui::MenuItem& item, const char* name, std::function<void(Calculator&)> script) {
        bool shown = false;
        ui.OnModal(name, [&](ui::Form& form) {
            shown = true;
            script(static_cast<Calculator&>(form));
            if (form.Visible()) form.UnloadForm();
        });
        item.UserClicked();
        ASSERT_TRUE(shown) << name << " was not shown";
    }
};

// The user's edit of a grid cell: click it, type the text, press Enter.
inline void EditCell(ui::Grid& grid, int row, int col, const std::string& text) {
    grid.UserClickCell(row, col);
    ASSERT_TRUE(grid.UserStartEdit(text)) << "cell " << row << "," << col << " refused the edit";
    ASSERT_TRUE(grid.UserCommitEdit());
}

}  // namespace qfservice_test
