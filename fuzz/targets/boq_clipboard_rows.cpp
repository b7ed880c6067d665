// Bill rows pasted from the clipboard (a spreadsheet's copy, code page 936 text), at a chapter row
// of a new bill.
#include "base/text_file.h"
#include "core/frmzhuct.h"
#include "core/sheet_columns.h"
#include "sheet/boq_clipboard_rows.h"
#include "support/fuzz_session.h"
#include "ui/grid.h"

QF_FUZZ_TARGET(boq_clipboard_rows) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 4);
    qffuzz::Session& session = qffuzz::SessionForInput();
    session.NewProject(picked.variant < 2 ? core::BillOfQuantities : core::Budget);
    ui::Grid& sheet = session.app.Main().VSFlexGrid1;
    const int row = picked.variant % 2 == 0 ? 1 : sheet.Rows() - 1;
    if (row > 0 && row < sheet.Rows()) sheet.SetRow(row);
    session.ui.SetClipboard(base::DecodeCp936(qffuzz::AsText(picked.rest)));
    sheet::Subqdhcr(session.app);
}
