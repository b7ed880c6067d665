// A file of the norm database as the data editing tool reads it: the tool started (the resources,
// the mixes and the supplementary resources of its start-up), the data set the file belongs to
// opened from its menu, records of it edited in their record editors (a double click on the row:
// 工料机数据, 定额数据 or 混凝土砂浆配合比, each changed a little and closed by 确定), its base
// prices recomputed, written back with the save answered Yes, and opened again from what was
// written, with its first record opened once more. The first byte picks the file the input stands
// for.
#include <optional>
#include <vector>

#include "apps/qfedit/data_sets.h"
#include "apps/qfedit/edit_app.h"
#include "apps/qfedit/frmdexg.h"
#include "apps/qfedit/frmgljsj.h"
#include "apps/qfedit/frmhntsj.h"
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

// A cell of an editor's grid clicked, the text typed and Enter, as the user edits it.
void TypeInto(ui::Grid& grid, int row, int col, const std::string& text) {
    if (row <= 0 || row >= grid.Rows() || col >= grid.Cols()) return;
    grid.UserClickCell(row, col);
    if (grid.UserStartEdit(text)) grid.UserCommitEdit();
}

// The user's edit in each record editor: a field of what was read changed, a row added or a
// resource, mix or material chosen, moved and deleted, then 确定.
void EditResource(qfedit::frmgljsj& e) {
    if (e.Frame2.Visible()) {
        TypeInto(e.VSFlexGrid1, 1, qfedit::MachQuantity, "12.5");
        TypeInto(e.VSFlexGrid1, 3, qfedit::MachQuantity, "(2)");
    } else {
        e.Text2.UserTyped(e.Text2.Text() + "改");
        e.Text4.UserTyped("1.25");
    }
    e.Command1.UserClicked();
}

void EditNorm(qfedit::frmdexg& e) {
    ui::Grid& quantities = e.VSFlexGrid1;
    TypeInto(quantities, 1, qfedit::QtyEdited, "2.5");
    e.Command6.UserClicked();  // 增加: the resource list
    if (e.Combo3.Visible() && e.Combo3.ListCount() > 0) e.Combo3.UserSelected(e.Combo3.ListCount() / 2);
    TypeInto(quantities, quantities.Rows() - 1, qfedit::QtyEdited, ".1");
    quantities.UserClickCell(1, qfedit::QtyCode);
    e.Command5.UserClicked();  // 删除
    e.SSTab1.UserSelectedTab(1);
    if (e.Combo1.ListCount() > 0) e.Combo1.UserSelected(0);
    e.VSFlexGrid2.UserClickCell(1, qfedit::PairCode);
    e.Command9.UserClicked();  // 下移
    e.SSTab1.UserSelectedTab(2);
    if (e.Combo2.ListCount() > 0) e.Combo2.UserSelected(e.Combo2.ListCount() - 1);
    TypeInto(e.VSFlexGrid3, 1, qfedit::PairValue, "50");
    e.VSFlexGrid3.UserClickCell(2, qfedit::PairCode);
    e.Command4.UserClicked();  // 删除
    e.Command1.UserClicked();
}

void EditMix(qfedit::frmhntsj& e) {
    ui::Grid& materials = e.VSFlexGrid1;
    TypeInto(materials, 1, qfedit::MixQuantity, "0.5");
    e.Command4.UserClicked();  // 添加行
    TypeInto(materials, materials.Rows() - 1, qfedit::MixQuantity, "1.5");
    TypeInto(materials, materials.Rows() - 1, qfedit::MixCode, "243");
    materials.UserClickCell(1, qfedit::MixCode);
    e.Command5.UserClicked();  // 删除行
    e.Text2.UserTyped(e.Text2.Text() + "改");
    e.Command1.UserClicked();
}

// Every editor the double clicks open runs its edit; one that refused its 确定 is closed.
template <class Editor>
void EditEveryTime(qftest::ScriptedUi& ui, const char* name, void (*edit)(Editor&)) {
    ui.OnEveryModal(name, [edit](ui::Form& form) {
        edit(static_cast<Editor&>(form));
        if (form.Loaded()) form.UnloadForm();
    });
}

// The rows of the open set whose records are edited: the first two, one in the middle and the
// last, each clicked and double-clicked.
void EditRecords(qfedit::frmqfedit& main) {
    ui::Grid& grid = main.VSFlexGrid1;
    const int last = grid.Rows() - 1;
    for (const int row : {1, 2, last / 2, last}) {
        if (row <= 0 || row > last) continue;
        grid.UserClickCell(row, 1);
        grid.UserDblClickCell(row, 1);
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
    EditEveryTime<qfedit::frmgljsj>(ui, "frmgljsj", &EditResource);
    EditEveryTime<qfedit::frmdexg>(ui, "frmdexg", &EditNorm);
    EditEveryTime<qfedit::frmhntsj>(ui, "frmhntsj", &EditMix);
    qfedit::frmqfedit& main = app.Main();
    main.LoadForm();
    ui::MenuItem& open = MenuOf(main, choice.code);
    open.UserClicked();
    EditRecords(main);
    main.menujsjj.UserClicked();
    main.cdbaoc.UserClicked();
    open.UserClicked();
    if (main.VSFlexGrid1.Rows() > 1) {
        main.VSFlexGrid1.UserClickCell(1, 1);
        main.VSFlexGrid1.UserDblClickCell(1, 1);
    }
}
