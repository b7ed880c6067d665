#include "sheet/bind_cell_looks.h"

#include <memory>

#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "sheet/cell_notes.h"
#include "sheet/frmFlexNote.h"
#include "sheet/frmcrtsfh.h"
#include "sheet/frmdygsz.h"

namespace sheet {

void BindCellLooks(core::QfroadApp& app) {
    core::CommandTable& commands = app.Commands();
    commands.Bind(core::Command::cdcrpzh_Click, [&app] { cdcrpzh_Click(app); });
    commands.Bind(core::Command::cddygsx_Click, [&app] { cddygsx_Click(app); });
    // Built on first use and kept: a hidden palette opens again where it was left.
    auto palette = std::make_shared<std::unique_ptr<frmcrtsfh>>();
    commands.Bind(core::Command::cdcrtsfh_Click, [&app, palette] {
        if (!*palette) *palette = std::make_unique<frmcrtsfh>(app);
        cdcrtsfh_Click(app, **palette);
    });
    // One popup serves every note the pointer rests on; it loads itself again for the next one.
    auto popup = std::make_shared<std::unique_ptr<frmFlexNote>>();
    commands.Bind(core::Command::frmFlexNote, [&app, popup] {
        if (!*popup) *popup = std::make_unique<frmFlexNote>(app);
        core::frmzhuct& w = app.Main();
        const int row = w.NoteCell.MouseRow, col = w.NoteCell.MouseCol;
        (*popup)->txtNote.SetText(w.VSFlexGrid1.CellData(row, col));
        (*popup)->ShowNote(w.VSFlexGrid1, row, col);
    });
}

}  // namespace sheet
