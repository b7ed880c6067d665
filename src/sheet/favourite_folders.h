// sheet/favourite_folders.h — the pop-up menu "收藏夹" of the favourites tree TreeView5 and its three
// items: adding a folder through the folder picker, rebuilding the tree from the favourite list
// List3, and removing the selected folder. The node click that opens a favourite file is the main
// window's (TreeView5_NodeClick).
#pragma once

#include <string_view>

namespace core {
class QfroadApp;
}

namespace sheet {

inline constexpr std::string_view kFavouriteFolderPickTitle = "请您选择文件夹";
inline constexpr std::string_view kFavouriteAddFailedMessage = "在添加收藏夹中文件夹时出错，请再试试。";
inline constexpr std::string_view kFavouriteRefreshFailedMessage = "在刷新收藏夹时出错，请再试试。";
inline constexpr std::string_view kFavouriteRemoveFailedMessage = "在删除收藏夹中文件夹时出错，请再试试。";

// The right button pops up "收藏夹" over an empty tree or while a folder node is selected; the
// selected node decides, not the one under the pointer. A failure is ignored.
void TreeView5_MouseUp(core::QfroadApp& app, int button);

// "添加收藏夹": the folder the user picks becomes favourite NextFavouriteNumber (a folder that is
// one already is added again). Cancelling adds nothing.
void menutjscj_Click(core::QfroadApp& app);

// "刷新收藏夹": the tree built anew from List3 in its order, the folders that are gone dropped from
// the list, the others numbered 1, 2, ... in node and entry alike, with the files they hold now.
void menusxscj_Click(core::QfroadApp& app);

// "移除收藏夹": the selected node goes, with its file nodes, and so does the first entry of the number
// its text begins with. The number is not given out again before the next refresh or start.
void menuscscj_Click(core::QfroadApp& app);

}  // namespace sheet
