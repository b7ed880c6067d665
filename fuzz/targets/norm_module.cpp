// A norm module file (a saved group of norms) loaded into a norm grid, as the module windows load
// it: with its blank lines kept and skipped.
#include "norms/norm_module_files.h"
#include "support/fuzz_session.h"
#include "ui/form.h"
#include "ui/grid.h"

QF_FUZZ_TARGET(norm_module) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 2);
    const std::filesystem::path file = qffuzz::WriteInput("模块.txt", picked.rest);
    ui::Form form{"frmdkdemk"};
    ui::Grid grid{form, "VSFlexGrid1"};
    grid.SetCols(6);
    grid.SetRows(1);
    const auto blanks = picked.variant == 0 ? norms::BlankModuleLines::Keep : norms::BlankModuleLines::Skip;
    qffuzz::Refusable([&] { norms::LoadNormModule(grid, file, blanks); });
}
