// A text pasted into the fee program's sheet (粘贴: a spreadsheet's or another program's copy, the
// clipboard's text) at a cell of the sample fee file the first byte picks, then the file saved and
// opened again: what the program wrote it opens, and the pasted unit comes back as the cell held it.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "apps/qffee/fee_file.h"
#include "apps/qffee/fee_rows.h"
#include "apps/qffee/fee_sheet.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "support/fee_program.h"
#include "ui/grid.h"

namespace {

constexpr int kPastedColumns[] = {qffee::ChapterNoColumn, qffee::SectionNoColumn, qffee::ItemNameColumn,
                                  qffee::ItemUnitColumn,  qffee::UnitPriceColumn, qffee::ContractQuantityColumn,
                                  qffee::FirstPeriodColumn, qffee::SerialColumn};
constexpr int kColumnCount = static_cast<int>(std::size(kPastedColumns));

}  // namespace

QF_FUZZ_TARGET(fee_paste) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, kColumnCount * 4);
    qffuzz::FeeProgram program;
    qffee::FeeApp& app = program.app;
    qftest::ScriptedUi& ui = program.ui;
    const std::filesystem::path file = qffuzz::ScratchFolder() / "粘贴.qfe";
    std::filesystem::copy_file(qffuzz::ProgramFolder() / "示例文件夹" / "示例费用.qfe", file,
                               std::filesystem::copy_options::overwrite_existing);
    app.State().FeeFilePath = base::NativePath(file);
    qffee::subdkwj(app);
    if (app.State().FeeFilePath.empty()) throw std::logic_error("the sample fee file did not open");

    ui::Grid& sheet = app.Sheet();
    const int col = kPastedColumns[picked.variant % kColumnCount];
    const int row = std::min(sheet.Rows() - 1, qffee::kHeadingRows + picked.variant / kColumnCount);
    sheet.SetRow(row);
    sheet.SetCol(col);
    ui.SetClipboard(base::DecodeCp936(qffuzz::AsText(picked.rest)));
    qffee::PasteFeeCell(app);
    const std::string pasted = sheet.Text(row, col);
    if (!qffee::subbcwj(app)) return;  // refused with its message
    qffee::subdkwj(app);
    if (app.State().FeeFilePath.empty()) throw std::logic_error("the saved fee file did not open again");
    if (col == qffee::ItemUnitColumn && row < sheet.Rows() && app.Sheet().Text(row, col) != pasted)
        throw std::logic_error("a pasted unit changed over a save and an open");
}
