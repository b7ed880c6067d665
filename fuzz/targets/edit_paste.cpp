// A text pasted into a cell of the data editing tool's grid (粘贴, the clipboard's text) in a data
// set and at a cell the first byte picks, then the set saved (answered Yes) and opened again: what
// the tool wrote it opens with every record it had, as a paste changes a cell, never the records.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/qfedit/data_sets.h"
#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/frmqfedit.h"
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
    const int records = grid.Rows();
    if (records < 2) return;
    const int row = 1 + (records - 2) * colPick / (kColumnPicks - 1);
    const int col = colPick % grid.Cols();
    grid.UserClickCell(row, col);
    ui.SetClipboard(base::DecodeCp936(qffuzz::AsText(picked.rest)));
    main.cdnt.UserClicked();
    main.cdbaoc.UserClicked();
    open.UserClicked();
    if (grid.Rows() != records) throw std::logic_error("a paste and a save changed the number of records");
}
