// The files of the supplementary book (sjwjb/bchde) and the tables beside it, as the supplementary
// norm editor "补充定额" reads them: its load and its lists, a norm, a machine or a province chosen,
// the book's entries made effective and deleted again, the defaults restored and the name swaps of
// the tab 英文名称. The first byte picks the file the input stands for.
#include <algorithm>
#include <filesystem>

#include "core/norm_db/supplementary_code.h"
#include "core/sheet_columns.h"
#include "norms/frmbcde.h"
#include "norms/supplementary_book.h"
#include "support/fuzz_session.h"

namespace {

enum Variant : int {
    BookCatalogue,  // bchde/bcdemc.dpp
    BookData,       // bchde/bcdesj.dpp
    BookNotes,      // bchde/bcdesm.dpp
    BookMachines,   // bchde/bcdejx.dpp
    MachineShifts,  // dhsjz/jxtb.dpp
    BookResources,  // bchde/bcdecl.dpp
    Provinces,      // gsbcdesj/gsbcglj.dpp
    EnglishResources,
    EnglishNorms,
    EnglishFeeClasses,
    ChineseFeeClasses,
    EnglishBill,
    VariantCount,
};

constexpr const char* kFiles[VariantCount] = {
    "bchde/bcdemc.dpp",   "bchde/bcdesj.dpp",    "bchde/bcdesm.dpp",    "bchde/bcdejx.dpp",
    "dhsjz/jxtb.dpp",     "bchde/bcdecl.dpp",    "gsbcdesj/gsbcglj.dpp", "Enydesj/englj.dpp",
    "Enydesj/endemc.dpp", "Enydesj/enflmc.dpp",  "Enydesj/cnflmc.dpp",  "Enydesj/engclqd.dpp"};

// A few rows of a list clicked, the first ones and the last: a file of thousands of lines lists as
// many rows, and each click reads the book again.
void ClickRows(ui::Grid& list, int col) {
    const int rows = list.Rows();
    for (int row = 1; row < rows && row <= 6; ++row) list.UserClickCell(row, col);
    if (rows > 7) list.UserClickCell(rows - 1, col);
}

void ChooseNorms(norms::frmbcde& editor, const base::ProgramFolder& folder) {
    editor.SSTab1.UserSelectedTab(norms::NormTab);
    ClickRows(editor.VSFlexGrid6, 0);
    const int rows = editor.VSFlexGrid6.Rows();
    if (rows > 2) editor.VSFlexGrid6.UserClickCell(std::min(rows - 2, 2), 0);
    editor.Command1.UserClicked();  // 生效: the norm shown written back over its lines
    editor.Command4.UserClicked();  // 删除
    for (int chapter = 1; chapter <= 9; ++chapter)
        qffuzz::Refusable([&] { core::normdb::NextSupplementaryCode(folder, chapter); });
}

void ChooseMachines(norms::frmbcde& editor) {
    editor.SSTab1.UserSelectedTab(norms::MachineTab);
    ClickRows(editor.VSFlexGrid3, 1);
    ClickRows(editor.VSFlexGrid4, 1);
    if (editor.VSFlexGrid4.Rows() > 2) {
        editor.VSFlexGrid4.UserClickCell(1, 1);
        editor.Command4.UserClicked();  // 删除: the machine's composition line, then its resource line
    }
}

void ChooseProvinces(norms::frmbcde& editor) {
    editor.SSTab1.UserSelectedTab(norms::ProvinceTab);
    for (int index = 0; index < editor.Combo5.ListCount() && index < 4; ++index) {
        editor.Combo5.UserSelected(index);
        editor.Command6.UserClicked();  // 采用本省
    }
    editor.Command8.UserClicked();  // 显示补充
}

}  // namespace

QF_FUZZ_TARGET(supplementary_editor) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, VariantCount);
    const base::ProgramFolder folder(qffuzz::ProgramFolder());
    // 生效 and 删除 rewrite the book's files: all of them come back after the input.
    const qffuzz::KeptFile book[] = {
        qffuzz::KeptFile(folder.NormDatabase() / "bchde" / norms::kBookResources),
        qffuzz::KeptFile(folder.NormDatabase() / "bchde" / norms::kBookMachines),
        qffuzz::KeptFile(folder.NormDatabase() / "bchde" / norms::kBookCatalogue),
        qffuzz::KeptFile(folder.NormDatabase() / "bchde" / norms::kBookData),
        qffuzz::KeptFile(folder.NormDatabase() / "bchde" / norms::kBookNotes)};
    const qffuzz::ReplacedFile file(folder.NormDatabase() / kFiles[picked.variant], picked.rest);
    qffuzz::Session& session = qffuzz::SessionForInput();
    session.NewProject(core::Budget);  // reads the supplementary resources of bcdecl.dpp too
    norms::frmbcde editor(session.app);
    editor.LoadForm();
    if (!editor.Loaded()) return;
    switch (picked.variant) {
    case BookCatalogue:
    case BookData:
    case BookNotes:
        ChooseNorms(editor, folder);
        break;
    case BookMachines:
    case MachineShifts:
        ChooseMachines(editor);
        break;
    case BookResources:
        editor.SSTab1.UserSelectedTab(norms::ProvinceTab);
        editor.Command7.UserClicked();  // 恢复默认
        editor.Command8.UserClicked();
        editor.SSTab1.UserSelectedTab(norms::CodeViewTab);
        for (ui::CommandButton* view : {&editor.Command11, &editor.Command12, &editor.Command13})
            view->UserClicked();
        break;
    case Provinces:
        ChooseProvinces(editor);
        break;
    case EnglishResources:
        editor.SSTab1.UserSelectedTab(norms::NameTab);
        editor.Command16.UserClicked();
        break;
    case EnglishNorms:
        editor.SSTab1.UserSelectedTab(norms::NameTab);
        editor.Command17.UserClicked();
        break;
    case EnglishFeeClasses:
    case ChineseFeeClasses:
        editor.SSTab1.UserSelectedTab(norms::NameTab);
        editor.Command18.UserClicked();  // into English
        editor.Command18.UserClicked();  // and back into Chinese
        break;
    case EnglishBill:
        editor.SSTab1.UserSelectedTab(norms::NameTab);
        editor.Command19.UserClicked();
        break;
    default:
        break;
    }
}
