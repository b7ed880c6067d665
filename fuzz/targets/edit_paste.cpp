// A text pasted into a cell of the data editing tool's grid (粘贴, the clipboard's text) in a data
// set and at a cell the first byte picks, then the set saved (answered Yes) and opened again: what
// the tool wrote it opens with every record it had: a paste into a record's field changes the field,
// never the records. (A paste into a cell that holds the record's code, its own column or a whole
// line with the code first, changes which record the row is: a code emptied removes the row, one
// taken from another row or made a fraction merges it at the next opening.)
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/qfedit/data_sets.h"
#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/frmqfedit.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "support/fuzz_files.h"
#include "support/scripted_ui.h"
#include "ui/grid.h"

namespace {

struct SetChoice {
    qfedit::DataSetCode code;
    ui::MenuItem qfedit::frmqfedit::*menu;
};

const SetChoice kSets[] = {
    {qfedit::ResourceSet, &qfedit::frmqfedit::cddkglj},
    {qfedit::MachineSet, &qfedit::frmqfedit::cddkjxtb},
    {qfedit::SupplementaryResourceSet, &qfedit::frmqfedit::cddkbccl},
    {qfedit::BudgetBookSet, &qfedit::frmqfedit::cddkysmc},
    {qfedit::MixSet, &qfedit::frmqfedit::cdhntsj},
    {qfedit::ProvincialResourceSet, &qfedit::frmqfedit::menugsglj},
};
constexpr int kSetCount = static_cast<int>(std::size(kSets));
constexpr int kColumnPicks = 8;

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool HoldsTheCode(qfedit::DataSetCode code, int col) {
    if (col == 0) return true;
    if (qfedit::IsNormBook(code)) return false;  // a norm's records lack their code
    return col == qfedit::kListEditedCol || (qfedit::IsMachineTable(code) && col == 3);
}

int Records(const ui::Grid& grid) {
    int records = 0;
    for (int row = 1; row < grid.Rows(); ++row)
        if (base::LenientNumber(grid.TextMatrix(row, 0)) > 0) ++records;
    return records;
}

}  // namespace

QF_FUZZ_TARGET(edit_paste) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, kSetCount * kColumnPicks);
    const SetChoice& choice = kSets[picked.variant % kSetCount];
    const int colPick = picked.variant / kSetCount;
    const qfedit::DataSetInfo& info = qfedit::DataSetOf(choice.code);
    const base::ProgramFolder folder(qffuzz::ProgramFolder());
    // The save rewrites every file of the set: all of them come back after the input.
    std::vector<std::optional<qffuzz::KeptFile>> kept(info.files.size());
    for (std::size_t i = 0; i < info.files.size(); ++i) kept[i].emplace(qfedit::DataSetFile(folder, info.files[i]));
    qftest::ScriptedUi ui;
    ui.AnswerEverythingInTurn(std::string(qffuzz::kAnsweredPassword));
    qfedit::EditApp app(folder, ui);
    app.EndProgram = [] {};
    qfedit::frmqfedit& main = app.Main();
    main.LoadForm();
    ui::MenuItem& open = main.*choice.menu;
    open.UserClicked();
    ui::Grid& grid = main.VSFlexGrid1;
    const int rows = grid.Rows();
    if (rows < 2) return;
    const int row = 1 + (rows - 2) * colPick / (kColumnPicks - 1);
    const int col = colPick % grid.Cols();
    const int read = Records(grid);
    grid.UserClickCell(row, col);
    ui.SetClipboard(base::DecodeCp936(qffuzz::AsText(picked.rest)));
    main.cdnt.UserClicked();
    const int pasted = Records(grid);
    std::vector<std::string> before;
    for (const std::string_view name : info.files) before.push_back(Bytes(qfedit::DataSetFile(folder, name)));
    main.cdbaoc.UserClicked();
    bool written = false;
    for (std::size_t i = 0; i < info.files.size(); ++i)
        written = written || Bytes(qfedit::DataSetFile(folder, info.files[i])) != before[i];
    open.UserClicked();
    // A save the tool refused (or one that had nothing to change) leaves the records as read.
    if (!HoldsTheCode(choice.code, col) && Records(grid) != (written ? pasted : read))
        throw std::logic_error("a paste and a save changed the number of records");
}
