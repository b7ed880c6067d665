// A bill-of-quantities list in either text format, imported from the file menu over a bill or a
// project of another kind.
#include "core/sheet_columns.h"
#include "sheet/boq_text_import.h"
#include "support/fuzz_session.h"

QF_FUZZ_TARGET(boq_text_import) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 4);
    qffuzz::Session& session = qffuzz::SessionForInput();
    session.NewProject(picked.variant / 2 == 0 ? core::BillOfQuantities : core::Budget);
    session.ui.QueueOpenFile(qffuzz::WriteInput("清单.txt", picked.rest));
    if (picked.variant % 2 == 0)
        sheet::menuqdgs1_Click(session.app);
    else
        sheet::menuqdgs2_Click(session.app);
}
