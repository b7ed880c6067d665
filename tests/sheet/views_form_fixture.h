// tests/sheet/views_form_fixture.h — a running program with the sheet's events and commands bound, and
// a sheet laid out row by row, for the tests of the tree form and the outline form.
#pragma once

#include <string>
#include <vector>

#include "rows_fixture.h"
#include "sheet/bind_sheet_editing.h"

namespace viewstest {

// The cells of a sheet row that the views read.
struct Row {
    std::string l1, l2, l3, name, norm, id;
};

class FormApp : public rowstest::RowsApp {
protected:
    void SetUp() override { sheet::BindSheetEditing(app); }

    // A new project of the kind, its sheet then holding exactly these rows.
    void Lay(std::int16_t kind, std::int16_t style, const std::vector<Row>& rows) {
        const bool freeTable = kind == core::BillOfQuantities && style == core::FreeTableStyle;
        NewProject(freeTable ? static_cast<std::int16_t>(core::FreeTableStyle) : kind);
        state.identity.ProjectKind = kind;
        state.identity.SheetStyle = style;
        sheet.SetRows(static_cast<int>(rows.size()) + 1);
        for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
            const Row& row = rows[static_cast<std::size_t>(r - 1)];
            for (int col = 0; col < core::SheetColumnCount; ++col) sheet.SetText(r, col, "");
            sheet.SetText(r, core::Level1No, row.l1);
            sheet.SetText(r, core::Level2No, row.l2);
            sheet.SetText(r, core::Level3No, row.l3);
            sheet.SetText(r, core::RowName, row.name);
            sheet.SetText(r, core::NormNo, row.norm);
            sheet.SetText(r, core::RowId, row.id);
        }
    }
};

}  // namespace viewstest
