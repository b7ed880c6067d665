/*
 * Builds the section tree from one of the standard item files and takes codes and comma-separated
 * entries apart. LoadSectionTree looks the file up in a fixed table, splits each line's code into
 * item, sub-item and section, and hangs the node under a parent found by its key. The key
 * functions serve both for adding a node and for finding it as a parent, so in a file the parent's
 * line must come before its children. LevelsOfCode reads the same digit places as the loader, and
 * the two must stay in step.
 */
#include "project/standard_item_lists.h"

#include <algorithm>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/split_buffers.h"
#include "ui/trap.h"
#include "ui/tree_view.h"

namespace project {

namespace {

namespace text = base::text;

constexpr std::string_view kRouteRoot = "第一部分　建筑安装工程,公路公里";
constexpr std::string_view kBridgeRoot = "第一部分　建筑安装工程,桥长米";

// Odd numbers are route lists and even ones bridge lists. LoadSectionTree picks its failure
// message by that parity, so a new entry has to keep to it.
constexpr StandardItemList kLists[] = {
    {1, "1) 概预算     路线工程", "dhsjz/luxan.dpp", kRouteRoot, false},
    {2, "2) 概预算     独立桥梁工程", "dhsjz/qiaolang.dpp", kBridgeRoot, true},
    {3, "3) 可行性估算 路线工程", "fzdesj/fzlxgc.dpp", kRouteRoot, false},
    {4, "4) 可行性估算 独立桥梁工程", "fzdesj/fzdldq.dpp", kBridgeRoot, true},
    {5, "5) 项目建议书 路线工程", "zzdesj/zzlxgc.dpp", kRouteRoot, false},
    {6, "6) 项目建议书 独立桥梁工程", "zzdesj/zzqlgc.dpp", kBridgeRoot, true},
    {7, "7) 广东省     概预算项目", "dhsjz/gdsgysxm.dpp", kRouteRoot, false},
};

int PairAt(std::string_view digits, int start) {
    return static_cast<int>(base::LenientNumber(text::Mid(digits, start, 2)));
}

ui::TreeNode& AddUnder(ui::TreeView& tree, std::string_view parentKey, std::string key, std::string nodeText,
                       const NodePicture& picture) {
    return tree.AddNode(parentKey, ui::NodeRelation::Child, std::move(key), std::move(nodeText), picture.image,
                        picture.selected);
}

}  // namespace

std::span<const StandardItemList> StandardItemLists() { return kLists; }

// The pointer leads into the constant table and stays valid for the whole run; an unknown number
// gives nullptr, which callers must test.
const StandardItemList* StandardItemListNumbered(int number) {
    for (const StandardItemList& list : kLists)
        if (list.number == number) return &list;
    return nullptr;
}

std::filesystem::path StandardItemListPath(const base::ProgramFolder& folder, const StandardItemList& list) {
    return folder.NormDatabase() / base::PathFromUtf8(std::string(list.file));
}

std::string ItemNodeKey(int item) { return " " + std::to_string(item) + "_"; }

// Item 2 with sub-item 3 gives " 203_". From item 1 on, these numbers start at 101, so they cannot
// meet the key of a two-digit item such as " 2_".
std::string SubItemNodeKey(int item, int subItem) { return " " + std::to_string(100 * item + subItem) + "_"; }

bool LoadSectionTree(const base::ProgramFolder& folder, int listNumber, ui::TreeView& tree,
                     const SectionTreePictures& pictures, ui::UiServices& ui) {
    const StandardItemList* list = StandardItemListNumbered(listNumber);
    // The loader is chosen by the list number's parity, as the picker dispatches its choice.
    const std::string_view message = listNumber % 2 == 0 ? kBridgeLoadFailed : kRouteLoadFailed;
    return ui::trap(ui, message, [&] {
        // Thrown inside the trapped body, so an unknown number takes the same way out as a file
        // that cannot be read.
        if (list == nullptr) throw base::Failure("no standard item list " + std::to_string(listNumber));
        // Opened before the tree is cleared: if opening throws, the tree keeps its former nodes.
        base::TextReader reader(StandardItemListPath(folder, *list));
        tree.Clear();
        tree.AddNode(nullptr, ui::NodeRelation::Last, std::string(kSectionTreeRootKey), std::string(list->rootText),
                     pictures.root.image, pictures.root.selected);
        std::string line;
        while (reader.ReadLine(line)) {
            // The code is the number at the front of the line. 1020304 gives item 2, sub-item 3
            // and section 4 from the digit pairs at places 2, 4 and 6; the first digit is not
            // used.
            const std::string digits = base::ShortNumber(base::LenientNumber(line));
            const int item = PairAt(digits, 2);
            const int subItem = PairAt(digits, 4);
            const int section = PairAt(digits, 6);
            // Tested before the line adds a node. The node's text starts at character 9, so a line
            // of exactly 8 characters passes with nothing after the comma.
            if (text::Len(line) < 8) throw base::Failure("a standard item line shorter than its code: " + line);
            const std::string nodeText = digits + "," + text::Mid(line, 9);
            // Three separate tests: a line of 目 00 with a 节 adds its 项 and then finds no parent.
            if (subItem == 0) AddUnder(tree, kSectionTreeRootKey, ItemNodeKey(item), nodeText, pictures.item);
            if (subItem != 0 && section == 0)
                AddUnder(tree, ItemNodeKey(item), SubItemNodeKey(item, subItem), nodeText, pictures.subItem);
            // Sections are the lowest level; no later line looks one up as its parent.
            if (section != 0) AddUnder(tree, SubItemNodeKey(item, subItem), "", nodeText, pictures.section);
        }
        tree.SetSelectedItem(&tree.NodeAt(2));
    });
}

// Cuts at commas of either width: "a,b" gives "a", "b" and an empty third field, while "a,b,c,d"
// stops after "c". An empty entry gives three empty fields.
std::array<std::string, 3> SplitSectionEntry(std::string_view entry) {
    std::array<std::string, 3> fields;
    const int n = text::Len(entry);
    int start = 1;
    std::size_t field = 0;
    for (int i = 1; i <= n && field < fields.size(); ++i) {
        const std::string c = text::Mid(entry, i, 1);
        // The last character closes a field without a comma behind it, hence the length one
        // greater than in the comma case.
        if (i == n) {
            fields[field++] = text::Mid(entry, start, i - start + 1);
        } else if (c == "," || c == "，") {
            fields[field++] = text::Mid(entry, start, i - start);
            start = i + 1;
        }
    }
    return fields;
}

// Input and result pass through the shared buffers: SplitText[1] must be set before the call, and
// the next call overwrites SplitFields 1 to 3. The buffers count from 1 and the array from 0.
void fjwj(core::SplitBuffers& buffers) {
    for (int k = 1; k <= 3; ++k) buffers.SplitFields[k].clear();
    const std::array<std::string, 3> fields = SplitSectionEntry(buffers.SplitText[1]);
    for (int k = 1; k <= 3; ++k) buffers.SplitFields[k] = fields[k - 1];
}

SectionLevels LevelsOfCode(std::string_view code) {
    // Trimmed because the digit places count from the first character; a leading blank would shift
    // all three pairs.
    const std::string digits = text::Trim(code);
    return {PairAt(digits, 2), PairAt(digits, 4), PairAt(digits, 6)};
}

std::string_view ItemNumeral(int item) {
    static constexpr std::string_view kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八"};
    // The range test guards the index; numbers outside 1 to 8 give an empty view.
    return item >= 1 && item <= 8 ? kNumerals[item - 1] : std::string_view();
}

}  // namespace project
