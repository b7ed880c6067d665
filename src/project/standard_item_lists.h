// project/standard_item_lists.h — the seven standard item lists of the norm database (the headings
// 项, 目 and 节 of Part One for each kind of cost document and works type), the tree a list is shown
// as, and the split of one entry. Read by the standard section picker, the item adder and the
// standard items dialog; nothing writes the lists.
//
//   第一部分　建筑安装工程,公路公里          key "zs"
//   ├─ 1010000,临时工程,公路公里              key " 1_"     (项 01, 目 00, 节 00)
//   │  └─ 1010100,临时道路,km                 key " 101_"   (项 01, 目 01, 节 00)
//   │     └─ 1010101,新建便道,km              no key        (项 01, 目 01, 节 01)
//   └─ 1020000,路基工程,公路公里              key " 2_"
//
// Character positions count decoded characters, never bytes.
#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace base {
class ProgramFolder;
}
namespace core {
struct SplitBuffers;
}
namespace ui {
class TreeView;
class UiServices;
}

namespace project {

struct StandardItemList {
    int number;                   // the number in front of the choice text; odd route, even bridge
    std::string_view choiceText;  // as the picker's box lists it, runs of blanks included
    std::string_view file;        // under the norm database folder sjwjb
    std::string_view rootText;    // the root node; U+3000 between 第一部分 and 建筑安装工程
    bool bridge;
};

// The seven lists in list order.
std::span<const StandardItemList> StandardItemLists();
// The list of a number, nullptr for any other number.
const StandardItemList* StandardItemListNumbered(int number);
std::filesystem::path StandardItemListPath(const base::ProgramFolder& folder, const StandardItemList& list);

inline constexpr std::string_view kSectionTreeRootKey = "zs";
inline constexpr std::string_view kRouteLoadFailed = "在加载路线工程时出错";
inline constexpr std::string_view kBridgeLoadFailed = "在加载独立桥梁工程窗体时出错";
inline constexpr std::string_view kEntrySplitFailed = "在分解项目节名称时出错，请再试试。";  // 信息提示

// The pictures (image keys or 1-based indices in the tree's image list) of the nodes; empty for a
// tree without pictures.
struct NodePicture {
    std::string image;
    std::string selected;
};
struct SectionTreePictures {
    NodePicture root;
    NodePicture item;     // 项
    NodePicture subItem;  // 目
    NodePicture section;  // 节
};

// The key of a 项 node (" 1_") and of a 目 node (" 101_" for 项 1, 目 1).
std::string ItemNodeKey(int item);
std::string SubItemNodeKey(int item, int subItem);

// Loads the list of the number into tree: the file is opened first, then the tree is cleared and
// rebuilt line by line, and the second node (the first under the root) is selected. A missing file
// leaves the tree as it was; a bad line ends the load there with the nodes added so far. Both show
// the loader's message (the route or the bridge one, by the list's works, information icon, title
// "问题提示") and give false.
bool LoadSectionTree(const base::ProgramFolder& folder, int listNumber, ui::TreeView& tree,
                     const SectionTreePictures& pictures, ui::UiServices& ui);

// The split of a section entry or list line into code, name and unit: cut at every "," or "，"; the
// last character ends the last field with itself (a separator standing last stays on it); after the
// third field the rest is dropped; nothing is trimmed.
std::array<std::string, 3> SplitSectionEntry(std::string_view entry);
// The same on the shared buffers: SplitText[1] into SplitFields 1 to 3, which it clears first.
void fjwj(core::SplitBuffers& buffers);

// The 项, 目 and 节 numbers of a code (characters 2-3, 4-5 and 6-7 of its trimmed text, each read
// as a number; an absent pair reads 0).
struct SectionLevels {
    int item = 0;
    int subItem = 0;
    int section = 0;
};
SectionLevels LevelsOfCode(std::string_view code);

// The numeral of a 项 number: 一 to 八 for 1 to 8, "" for any other.
std::string_view ItemNumeral(int item);

}  // namespace project
