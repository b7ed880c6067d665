// Another norm library picked on the tab 定额库 of the item adder "项目添加": its catalogue
// (Command2) and its data file (Command3), chosen in the open dialog, listed in the grid, and a few
// of its norms added to the sheet by a double click. The first byte says whether the input is the
// catalogue (with the budget book's data beside it) or the data file (with the budget catalogue).
#include "core/frmzhuct.h"
#include "core/sheet_columns.h"
#include "project/frmxmtj.h"
#include "sheet/row_insert_delete.h"
#include "support/fuzz_session.h"

QF_FUZZ_TARGET(other_norm_library) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 2);
    const base::ProgramFolder folder(qffuzz::ProgramFolder());
    qffuzz::Session session;
    session.NewProject(core::Budget);
    ui::Grid& sheet = session.app.Main().VSFlexGrid1;
    // A user row below the first, current, as the norms go below it.
    sheet.SetRow(1);
    qffuzz::Refusable([&] { sheet::Chrh(session.app); });
    if (sheet.Rows() > 2) {
        sheet.SetText(2, core::Level1No, "一");
        sheet.SetText(2, core::RowName, "路基");
        sheet.SetRow(2);
    }
    project::frmxmtj adder(session.app);
    adder.LoadForm();
    if (!adder.Loaded()) return;
    const bool catalogueInput = picked.variant == 0;
    const std::filesystem::path input = qffuzz::WriteInput(catalogueInput ? "其他定额名称.dpp" : "其他定额数据.dpp", picked.rest);
    session.ui.QueueOpenFile(catalogueInput ? input : folder.NormDatabase() / "dhsjz" / "debhmc.dpp");
    adder.Command2.UserClicked();
    session.ui.QueueOpenFile(catalogueInput ? folder.NormDatabase() / "dhsjz" / "desjwj.dpp" : input);
    adder.Command3.UserClicked();
    ui::Grid& grid = adder.VSFlexGrid2;
    const int rows = grid.Rows();
    for (int row = 1; row < rows && row <= 6; ++row) grid.UserDblClickCell(row, 1);
    if (rows > 7) grid.UserDblClickCell(rows - 1, 1);
}
