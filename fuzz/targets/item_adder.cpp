// The files the item adder "项目添加" reads beyond its trees: another norm library picked on the tab
// 定额库 (its catalogue, Command2, and its data file, Command3, chosen in the open dialog) with a few
// of its norms added by a double click; a norm module file chosen on 添模块 and added; and a norm
// book's catalogue as the norm browser of 添细目 lists its chapters, sections and norms, searches
// it and adds a norm. The first byte picks the file the input stands for.
#include <filesystem>
#include <optional>

#include "core/frmzhuct.h"
#include "core/norm_db/norm_books.h"
#include "core/norm_db/norm_catalogue.h"
#include "core/sheet_columns.h"
#include "norms/norm_module_files.h"
#include "project/frmxmtj.h"
#include "sheet/row_insert_delete.h"
#include "support/fuzz_session.h"
#include "ui/tree_view.h"

namespace {

enum Variant : int { OtherCatalogue, OtherData, ModuleFile, FirstBookCatalogue };
constexpr int kVariantCount = FirstBookCatalogue + core::normdb::kNormBookCount;
// The module file the input stands for, one of the sample's.
constexpr const char* kModule = "路基土方.txt";

void OtherLibrary(qffuzz::Session& session, project::frmxmtj& adder, bool catalogueInput, qffuzz::Bytes data) {
    const base::ProgramFolder folder(qffuzz::ProgramFolder());
    const std::filesystem::path input = qffuzz::WriteInput(catalogueInput ? "其他定额名称.dpp" : "其他定额数据.dpp", data);
    session.ui.QueueOpenFile(catalogueInput ? input : folder.NormDatabase() / "dhsjz" / "debhmc.dpp");
    adder.Command2.UserClicked();
    session.ui.QueueOpenFile(catalogueInput ? folder.NormDatabase() / "dhsjz" / "desjwj.dpp" : input);
    adder.Command3.UserClicked();
    ui::Grid& grid = adder.VSFlexGrid2;
    const int rows = grid.Rows();
    for (int row = 1; row < rows && row <= 6; ++row) grid.UserDblClickCell(row, 1);
    if (rows > 7) grid.UserDblClickCell(rows - 1, 1);
}

void Module(project::frmxmtj& adder) {
    for (ui::TreeNode* node : adder.TreeView1.Nodes()) {
        if (node->Text() != kModule) continue;
        adder.TreeView1.UserClickNode(node);
        adder.Command1.UserClicked();  // the ticked lines into the sheet
        return;
    }
}

// Every book of the browser, its first chapters and sections, the first norm of each added, and a
// search.
void Browse(project::frmxmtj& adder) {
    for (int book = 0; book < adder.Combo3.ListCount(); ++book) {
        adder.Combo3.UserSelected(book);
        for (int chapter = 0; chapter < adder.Combo4.ListCount() && chapter < 2; ++chapter) {
            adder.Combo4.UserSelected(chapter);
            for (int section = 0; section < adder.List1.ListCount() && section < 2; ++section) {
                adder.List1.UserClickItem(section);
                if (adder.List2.ListCount() > 0) adder.List2.UserDblClickItem(0);
            }
        }
        adder.Text3.SetText("路");
        adder.Command4.UserClicked();
    }
}

}  // namespace

QF_FUZZ_TARGET(item_adder) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, kVariantCount);
    const base::ProgramFolder folder(qffuzz::ProgramFolder());
    std::optional<qffuzz::ReplacedFile> file;
    if (picked.variant == ModuleFile) {
        file.emplace(norms::NormModuleFolder(folder) / base::PathFromUtf8(kModule), picked.rest);
    } else if (picked.variant >= FirstBookCatalogue) {
        const auto& book = core::normdb::Book(static_cast<core::normdb::NormBookId>(picked.variant - FirstBookCatalogue));
        if (book.catalogue.empty()) return;
        file.emplace(core::normdb::CataloguePath(folder, book), picked.rest);
    }
    qffuzz::Session& session = qffuzz::SessionForInput();
    session.NewProject(core::Budget);
    ui::Grid& sheet = session.app.Main().VSFlexGrid1;
    // A user row below the first, current, as the rows added go below it.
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
    switch (picked.variant) {
    case OtherCatalogue:
    case OtherData:
        OtherLibrary(session, adder, picked.variant == OtherCatalogue, picked.rest);
        break;
    case ModuleFile:
        Module(adder);
        break;
    default:
        Browse(adder);
        break;
    }
}
