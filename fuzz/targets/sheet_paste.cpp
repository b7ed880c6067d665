// Lines pasted into the project sheet (粘贴 of the edit menu: a spreadsheet's column copied, the
// clipboard's text) into a column and row of a sample project the first byte picks, then the project
// saved and opened again: what the program wrote it opens, and a pasted name, unit or remark comes
// back as the sheet showed it.
#include <stdexcept>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/text_file.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_file_commands.h"
#include "core/recent_files.h"
#include "core/sheet_columns.h"
#include "sheet/clipboard_commands.h"
#include "support/fuzz_session.h"
#include "ui/grid.h"

namespace {

constexpr core::SheetColumn kColumns[] = {core::RowName,   core::NormNo,       core::RowUnit, core::Quantity,
                                          core::Remark,    core::FeeClassText, core::Level2No, core::UnitPrice};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));
constexpr const char* kSamples[] = {"示例预算.ggy", "示例清单.gqf"};

bool KeptAsTyped(core::SheetColumn column) {
    return column == core::RowName || column == core::RowUnit || column == core::Remark;
}

std::vector<std::string> ColumnTexts(const ui::Grid& sheet, int col) {
    std::vector<std::string> texts;
    for (int row = 1; row < sheet.Rows(); ++row) texts.push_back(sheet.Text(row, col));
    return texts;
}

}  // namespace

QF_FUZZ_TARGET(sheet_paste) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, kColumnCount * 2 * 8);
    const core::SheetColumn column = kColumns[picked.variant % kColumnCount];
    const int sample = picked.variant / kColumnCount % 2;
    const int rowPick = picked.variant / (kColumnCount * 2);
    const base::ProgramFolder folder(qffuzz::ProgramFolder());
    const std::filesystem::path file = qffuzz::ScratchFolder() / (std::string("粘贴") + (sample == 0 ? ".ggy" : ".gqf"));
    std::filesystem::copy_file(qffuzz::ProgramFolder() / "示例文件夹" / kSamples[sample], file,
                               std::filesystem::copy_options::overwrite_existing);
    const std::string opened = base::NativePath(file);
    const qffuzz::KeptFile recent(core::RecentFileListPath(folder));
    const qffuzz::KeptFile budgetCopy(core::ProjectFileCopyPath(folder, core::Budget, opened));
    const qffuzz::KeptFile billCopy(core::ProjectFileCopyPath(folder, core::BillOfQuantities, opened));
    qffuzz::Session& session = qffuzz::SessionForInput();
    session.NewProject(sample == 0 ? core::Budget : core::BillOfQuantities);
    session.ui.QueueOpenFile(file);
    core::Subdkwj(session.app);
    core::ModPubVar& state = session.app.State();
    if (state.identity.ProjectFilePath.empty()) throw std::logic_error("the sample project did not open");

    ui::Grid& sheet = session.app.Main().VSFlexGrid1;
    const int row = 1 + rowPick * (sheet.Rows() - 2) / 8;
    if (row <= 0 || row >= sheet.Rows()) return;
    sheet.UserClickCell(row, column);
    session.ui.SetClipboard(base::DecodeCp936(qffuzz::AsText(picked.rest)));
    sheet::niant_Click(session.app);
    const std::vector<std::string> pasted = ColumnTexts(sheet, column);
    if (!core::Bcdhk(session.app)) return;  // refused with its message
    session.ui.QueueOpenFile(file);
    core::Subdkwj(session.app);
    if (state.identity.ProjectFilePath.empty()) throw std::logic_error("the saved project did not open again");
    if (KeptAsTyped(column) && ColumnTexts(sheet, column) != pasted)
        throw std::logic_error("a pasted column changed over a save and an open");
}
