// tests/sheet/row_tools_fixture.h — a new project of a chosen kind with user rows typed in below a
// given row, for the tests of the whole-sheet row tools.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>
#include <utility>

#include "core/commands.h"
#include "core/sheet_columns.h"
#include "sheet/bind_sheet_editing.h"
#include "sheet/row_insert_delete.h"
#include "support/app_fixture.h"

namespace rowtoolstest {

// One row as typed: (column, text) pairs.
using Cells = std::initializer_list<std::pair<int, const char*>>;

class RowToolsApp : public qftest::AppFixture {
protected:
    // What the data-information window was shown with: its Text1 takes CalcLog as it stands then.
    std::vector<std::string> dataWindowTexts;

    void SetUp() override {
        sheet::BindSheetEditing(app);
        // The window itself lives in another library; a stand-in records each showing.
        app.Commands().Bind(core::Command::frmcdjsxx, [this] { dataWindowTexts.push_back(state.totals.CalcLog); });
    }
    void Run(core::Command command, int index = -1) { app.Commands().Run(command, index); }

    // Inserts an empty user row after `row` and fills it; returns its number.
    int RowAfter(int row, Cells cells) {
        sheet.SetRow(row);
        EXPECT_TRUE(sheet::Chrh(app));
        for (const auto& [col, text] : cells) sheet.SetText(row + 1, col, text);
        return row + 1;
    }
    // Rows typed one after another below `row`; the number of the first.
    int RowsAfter(int row, std::initializer_list<Cells> rows) {
        const int first = row + 1;
        for (Cells cells : rows) row = RowAfter(row, cells);
        return first;
    }
    std::string Cell(int row, int col) const { return sheet.Text(row, col); }
    std::string ClassAndRates(int row) const {
        return Cell(row, core::FeeClassText) + "|" + Cell(row, core::OtherDirectRate) + "|" +
               Cell(row, core::SiteRate) + "|" + Cell(row, core::IndirectRate);
    }
};

}  // namespace rowtoolstest
