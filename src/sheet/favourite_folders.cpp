/*
 * Handles the pop-up menu of the favourites tree and its commands to add, refresh and remove
 * folders. The tree shows what the list List3 records, and a folder's number ties its node to its
 * entry, so refresh and removal change both. Numbers come from the main window's
 * NextFavouriteNumber, which refresh restarts at 1. Each handler runs inside a trap, so a thrown
 * Failure ends the command there; the mouse handler's trap is silent.
 */
#include "sheet/favourite_folders.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "core/settings_file.h"
#include "core/task_pane.h"
#include "ui/controls.h"
#include "ui/menu.h"
#include "ui/trap.h"
#include "ui/tree_view.h"

namespace sheet {

namespace {

// Keys below this number are folder nodes, from it on file nodes; a folder number that reached it
// would make its folder read as a file.
constexpr double kFirstFavouriteFileNumber = 1000;
constexpr std::string_view kFavouritesMenu = "menuscjcd";

// The error_code form reports a failed query as false instead of throwing, so a folder that cannot
// be reached counts as gone and a refresh drops its entry.
bool FolderExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(base::PathFromUtf8(path), error);
}

}  // namespace

void TreeView5_MouseUp(core::QfroadApp& app, int button) {
    if (button != ui::RightButton) return;
    ui::trapSilently(app.Ui(), [&] {
        ui::TreeView& tree = app.Main().TreeView5;
        bool popUp = tree.Count() == 0;
        if (!popUp) {
            const ui::TreeNode* selected = tree.SelectedItem();
            // Key 12 is a folder and opens the menu, key 1003 is a file and does not. A filled
            // tree with nothing selected opens none either.
            popUp = selected != nullptr && base::LenientNumber(selected->Key()) < kFirstFavouriteFileNumber;
        }
        if (popUp) app.Ui().PopupMenu(app.Main().Menu(kFavouritesMenu));
    });
}

void menutjscj_Click(core::QfroadApp& app) {
    ui::trap(app.Ui(), kFavouriteAddFailedMessage, [&] {
        const std::optional<std::filesystem::path> picked = app.Ui().PickFolder(kFavouriteFolderPickTitle);
        const std::string path = picked ? base::text::Trim(base::NativePath(*picked)) : std::string();
        if (path.empty()) return;
        core::frmzhuct& main = app.Main();
        // Checked before anything is added: 999 is the last number a folder can get here, and at
        // 1000 the trap shows the add message.
        if (main.NextFavouriteNumber >= kFirstFavouriteFileNumber)
            throw base::Failure("no favourite number left below 1000");
        core::AddFavouriteFolder(main, main.NextFavouriteNumber, path, core::FavouriteDisplayName(path));
    });
}

void menusxscj_Click(core::QfroadApp& app) {
    ui::trap(app.Ui(), kFavouriteRefreshFailedMessage, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        core::frmzhuct& main = app.Main();
        main.TreeView5.Clear();
        main.NextFavouriteNumber = 1;
        main.FavouriteFileCounter = 1000;
        // Each entry is renumbered in its place before its folder is listed, so a failure part way
        // leaves the later entries as they were, to be written at exit.
        for (int i = 0; i < main.List3.ListCount();) {
            const std::string path = core::FavouriteEntryPath(main.List3.List(i));
            if (!FolderExists(path)) {
                // The next entry moves up to index i, so i stays. Entries 4, 5 and 7 with the
                // folder of 5 gone end as 1 and 2.
                main.List3.RemoveItem(i);
                continue;
            }
            const int number = main.NextFavouriteNumber;
            main.List3.SetList(i, core::FavouriteFolderEntry(number, path));
            core::ListFavouriteFolder(main, number, path, core::FavouriteDisplayName(path));
            ++main.NextFavouriteNumber;
            ++i;
        }
    });
}

void menuscscj_Click(core::QfroadApp& app) {
    ui::trap(app.Ui(), kFavouriteRemoveFailedMessage, [&] {
        core::frmzhuct& main = app.Main();
        ui::TreeNode* selected = main.TreeView5.SelectedItem();
        if (selected == nullptr) throw base::Failure("no favourite folder selected");
        if (base::text::Trim(selected->Text()).empty()) return;
        // The number comes from the node's visible text, not its key, and is matched against the
        // number in each list entry.
        const int number = static_cast<int>(base::LenientNumber(selected->Text()));
        for (int i = 0; i < main.List3.ListCount(); ++i) {
            if (core::FavouriteEntryNumber(main.List3.List(i)) != number) continue;
            main.List3.RemoveItem(i);
            break;
        }
        // Comes last because the node's text was needed to find the entry; the node goes even when
        // no entry has its number.
        main.TreeView5.Remove(*selected);
    });
}

}  // namespace sheet
