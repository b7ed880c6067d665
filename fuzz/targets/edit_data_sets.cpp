// A file of the norm database as the data editing tool reads it: the tool started (the resources,
// the mixes and the supplementary resources of its start-up), the data set the file belongs to
// opened from its menu, its base prices recomputed, written back with the save answered Yes, and
// opened again from what was written. The first byte picks the file the input stands for.
#include <optional>
#include <vector>

#include "apps/qfedit/data_sets.h"
#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/frmqfedit.h"
#include "base/paths.h"
#include "support/fuzz_files.h"
#include "support/scripted_ui.h"

namespace {

struct DataSetFileChoice {
    qfedit::DataSetCode code;
    int file;  // the set's first file or, for a book, its data file
};

constexpr DataSetFileChoice kChoices[] = {
    {qfedit::ResourceSet, 0},           {qfedit::MachineSet, 0},       {qfedit::SupplementaryResourceSet, 0},
    {qfedit::SupplementaryMachineSet, 0}, {qfedit::BudgetBookSet, 0},  {qfedit::BudgetBookSet, 1},
    {qfedit::EstimateBookSet, 0},       {qfedit::EstimateBookSet, 1},  {qfedit::SupplementaryBookSet, 0},
    {qfedit::SupplementaryBookSet, 1},  {qfedit::ProvincialBookSet, 0}, {qfedit::ProvincialBookSet, 1},
    {qfedit::ProvincialResourceSet, 0}, {qfedit::MixSet, 0},
};
constexpr int kChoiceCount = static_cast<int>(std::size(kChoices));

ui::MenuItem& MenuOf(qfedit::frmqfedit& w, qfedit::DataSetCode code) {
    switch (code) {
    case qfedit::ResourceSet: return w.cddkglj;
    case qfedit::MachineSet: return w.cddkjxtb;
    case qfedit::SupplementaryResourceSet: return w.cddkbccl;
    case qfedit::SupplementaryMachineSet: return w.cddkbcjx;
    case qfedit::BudgetBookSet: return w.cddkysmc;
    case qfedit::EstimateBookSet: return w.cddkgsmc;
    case qfedit::SupplementaryBookSet: return w.cddkbcmc;
    case qfedit::ProvincialBookSet: return w.menugsbcde;
    case qfedit::ProvincialResourceSet: return w.menugsglj;
    default: return w.cdhntsj;
    }
}

}  // namespace

QF_FUZZ_TARGET(edit_data_sets) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, kChoiceCount);
    const DataSetFileChoice choice = kChoices[picked.variant];
    const qfedit::DataSetInfo& info = qfedit::DataSetOf(choice.code);
    const base::ProgramFolder folder(qffuzz::ProgramFolder());
    // The save rewrites every file of the set: all of them come back after the input.
    std::vector<std::optional<qffuzz::KeptFile>> kept(info.files.size());
    for (std::size_t i = 0; i < info.files.size(); ++i) kept[i].emplace(qfedit::DataSetFile(folder, info.files[i]));
    const qffuzz::ReplacedFile file(qfedit::DataSetFile(folder, info.files[static_cast<std::size_t>(choice.file)]),
                                    picked.rest);
    qftest::ScriptedUi ui;
    ui.AnswerEverythingInTurn(std::string(qffuzz::kAnsweredPassword));
    qfedit::EditApp app(folder, ui);
    app.EndProgram = [] {};
    qfedit::frmqfedit& main = app.Main();
    main.LoadForm();
    ui::MenuItem& open = MenuOf(main, choice.code);
    open.UserClicked();
    main.menujsjj.UserClicked();
    main.cdbaoc.UserClicked();
    open.UserClicked();
}
