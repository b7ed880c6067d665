// The standard item lists: the table of the seven lists, the section tree built from a list file
// (keys, node texts, the partial tree and the loader's message on a bad line, the tree kept when
// the file is missing) and the split of an entry.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/text_file.h"
#include "core/split_buffers.h"
#include "project/standard_item_lists.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "ui/form.h"
#include "ui/tree_view.h"

namespace {

using project::LoadSectionTree;

// Each node as "parent key|key|text" in collection order; the root's parent reads "-".
std::vector<std::string> Describe(const ui::TreeView& tree) {
    // A node without a key leaves nothing between its two bars, as in " 101_||1010101,新建便道,km".
    // The comparison therefore covers parent, key, text and order at once.
    std::vector<std::string> nodes;
    for (const ui::TreeNode* node : tree.Nodes())
        nodes.push_back((node->Parent() != nullptr ? node->Parent()->Key() : std::string("-")) + "|" + node->Key() +
                        "|" + node->Text());
    return nodes;
}

// Holds a program folder inside a temporary folder, and a tree on a bare form. Members are built
// in the order declared: `folder` must stay before `program` and `form` before `tree`, because
// each is passed to the next one's constructor.
class SectionTreeLoad : public ::testing::Test {
protected:
    qftest::TempFolder folder;
    base::ProgramFolder program{folder.Path()};
    qftest::ScriptedUi ui;
    ui::Form form{"frmxmjm"};
    ui::TreeView tree{form, "TreeView1"};

    // Writes a list to the path the loader will read. The number must be one from the table, since
    // the looked-up pointer is dereferenced and a number such as 8 yields nullptr. Creating the
    // folders is harmless when they exist already, so a list can be written again and again.
    void WriteList(int number, const std::vector<std::string>& lines) {
        const std::filesystem::path file = project::StandardItemListPath(program, *project::StandardItemListNumbered(number));
        std::filesystem::create_directories(file.parent_path());
        base::WriteTextLines(file, lines);
    }
};

TEST(StandardItemListTable, SevenListsWithTheirChoicesFilesAndRoots) {
    const auto lists = project::StandardItemLists();
    // Stops the test here if the count differs, because the loop below indexes two arrays of
    // exactly seven entries.
    ASSERT_EQ(lists.size(), 7u);
    const std::array<const char*, 7> choices = {"1) 概预算     路线工程", "2) 概预算     独立桥梁工程",
                                                "3) 可行性估算 路线工程", "4) 可行性估算 独立桥梁工程",
                                                "5) 项目建议书 路线工程", "6) 项目建议书 独立桥梁工程",
                                                "7) 广东省     概预算项目"};
    const std::array<const char*, 7> files = {"dhsjz/luxan.dpp", "dhsjz/qiaolang.dpp", "fzdesj/fzlxgc.dpp",
                                              "fzdesj/fzdldq.dpp", "zzdesj/zzlxgc.dpp", "zzdesj/zzqlgc.dpp",
                                              "dhsjz/gdsgysxm.dpp"};
    for (std::size_t k = 0; k < lists.size(); ++k) {
        SCOPED_TRACE(choices[k]);
        EXPECT_EQ(lists[k].number, static_cast<int>(k) + 1);
        EXPECT_EQ(lists[k].choiceText, choices[k]);
        EXPECT_EQ(lists[k].file, files[k]);
        // Positions 1, 3 and 5, the lists numbered 2, 4 and 6, are the bridge lists. List 7 sits
        // at position 6 and has the road root.
        const bool bridge = k % 2 == 1 && k < 6;
        EXPECT_EQ(lists[k].bridge, bridge);
        EXPECT_EQ(lists[k].rootText, bridge ? "第一部分\u3000建筑安装工程,桥长米" : "第一部分\u3000建筑安装工程,公路公里");
    }
    EXPECT_EQ(project::StandardItemListNumbered(8), nullptr);
}

// A code is one part digit and three pairs: 1121200 reads 1, 12, 12, 00. The 项 gets the key " 12_"
// and its 目 " 1212_"; leading zeros of the 项 go, so 1010100 gives " 101_". A 节 hangs under its 目
// and has no key. The first line that does not fit ends the load, and the nodes already added
// stay.
TEST_F(SectionTreeLoad, LinesGiveKeyedNodesOrEndTheLoadWithTheNodesSoFar) {
    const std::string root = "-|zs|第一部分\u3000建筑安装工程,公路公里";
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::vector<std::string> nodes;  // root included
        bool fails;
    };
    // Position 8 is taken as the separator whatever stands there, so "，" and "X" both turn into a
    // comma. "1010101," has just the eight characters needed, while "1020000" has seven and ends
    // the load. A 节 whose 目 is 00 still adds its 项 when that one is new, as 1020001 does, but adds
    // nothing when the 项 is there already.
    const std::vector<Case> cases = {
        {"项, 目 and 节",
         {"1010000,临时工程,公路公里", "1010100,临时道路,km", "1010101,新建便道,km", "1020000,路基工程,公路公里"},
         {root, "zs| 1_|1010000,临时工程,公路公里", " 1_| 101_|1010100,临时道路,km", " 101_||1010101,新建便道,km",
          "zs| 2_|1020000,路基工程,公路公里"},
         false},
        {"position 8 normalised",
         {"1010000，临时工程,公路公里", "1010100X临时道路,km", "1010101,"},
         {root, "zs| 1_|1010000,临时工程,公路公里", " 1_| 101_|1010100,临时道路,km", " 101_||1010101,"},
         false},
        {"项 and 目 numbers past 9", {"1120000,甲,m", "1121200,乙,m"}, {root, "zs| 12_|1120000,甲,m", " 12_| 1212_|1121200,乙,m"}, false},
        {"a part digit other than 1", {"2010000,甲,m"}, {root, "zs| 1_|2010000,甲,m"}, false},
        {"a 节 without its 目", {"1010000,甲,m", "1010101,乙,m", "1020000,丙,m"}, {root, "zs| 1_|1010000,甲,m"}, true},
        {"目 00 with a 节", {"1010000,甲,m", "1020001,乙,m"}, {root, "zs| 1_|1010000,甲,m", "zs| 2_|1020001,乙,m"}, true},
        {"目 00 with a 节 under a 项 shown", {"1010000,甲,m", "1010001,乙,m"}, {root, "zs| 1_|1010000,甲,m"}, true},
        {"a 项 twice", {"1010000,甲,m", "1010000,乙,m"}, {root, "zs| 1_|1010000,甲,m"}, true},
        {"an empty line", {"1010000,甲,m", "", "1020000,乙,m"}, {root, "zs| 1_|1010000,甲,m"}, true},
        {"a line shorter than eight", {"1010000,甲,m", "1020000"}, {root, "zs| 1_|1010000,甲,m"}, true},
        {"an empty file", {}, {root}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one scripted interface and one tree. Messages are cleared so that the
        // count below belongs to this case, and the node comparison also shows that the previous
        // case's nodes are gone.
        ui.ClearMessages();
        WriteList(1, c.lines);
        // The message has to be announced before the load that raises it.
        if (c.fails) ui.ExpectExactMessage("在加载路线工程时出错");
        EXPECT_EQ(LoadSectionTree(program, 1, tree, {}, ui), !c.fails);
        EXPECT_EQ(Describe(tree), c.nodes);
        if (c.fails) {
            ASSERT_EQ(ui.Messages().size(), 1u);
            EXPECT_EQ(ui.Messages()[0].text, "在加载路线工程时出错");
            EXPECT_EQ(ui.Messages()[0].title, "问题提示");
            EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
        } else {
            EXPECT_TRUE(ui.Messages().empty());
            ASSERT_NE(tree.SelectedItem(), nullptr);
            // Nodes count from 1 and the root is the first, so a successful load selects the first
            // 项 under it. The check for null comes first because a tree may have no selection.
            EXPECT_EQ(tree.SelectedItem(), &tree.NodeAt(2));
        }
    }
}

// Loads list 1, then asks for lists 2 and 3, whose files were not written. The tree must come
// through both attempts unchanged, and the message depends on the kind of list: one text for the
// bridge list 2, another for the road list 3.
TEST_F(SectionTreeLoad, AMissingFileKeepsTheTreeShownAndNamesTheLoader) {
    WriteList(1, {"1010000,临时工程,公路公里"});
    ASSERT_TRUE(LoadSectionTree(program, 1, tree, {}, ui));
    const std::vector<std::string> before = Describe(tree);
    for (auto [number, message] : {std::pair{2, "在加载独立桥梁工程窗体时出错"}, {3, "在加载路线工程时出错"}}) {
        SCOPED_TRACE(number);
        // Drops the message of the previous number, so that exactly one is counted for each.
        ui.ClearMessages();
        ui.ExpectExactMessage(message);
        EXPECT_FALSE(LoadSectionTree(program, number, tree, {}, ui));
        EXPECT_EQ(Describe(tree), before);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, message);
        EXPECT_EQ(ui.Messages()[0].title, "问题提示");
    }
}

// One line of each depth gives four nodes, from the root down to a 节. Each level has a pair of
// pictures, plain and selected.
TEST_F(SectionTreeLoad, PicturesGoToTheirLevels) {
    WriteList(2, {"1010000,甲,桥长米", "1010100,乙,m", "1010101,丙,m"});
    const project::SectionTreePictures pictures{{"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}};
    ASSERT_TRUE(LoadSectionTree(program, 2, tree, pictures, ui));
    ASSERT_EQ(tree.Count(), 4);
    EXPECT_EQ(tree.NodeAt(1).Text(), "第一部分\u3000建筑安装工程,桥长米");
    // Level k expects picture 2k - 1 and selected picture 2k; the 目 at k = 3 has "5" and "6".
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(tree.NodeAt(k).ImageKey(), std::to_string(2 * k - 1));
        EXPECT_EQ(tree.NodeAt(k).SelectedImageKey(), std::to_string(2 * k));
    }
}

// An entry gives three fields, split at the ordinary and the full-width comma alike. Missing
// fields are empty, and anything after the third is dropped, as 丙 and 丁 are. A comma at the very
// end does not separate: "1,甲," keeps "甲,". Blanks are kept, as in " m ".
TEST(SectionEntrySplit, CodeNameAndUnit) {
    struct Case {
        const char* entry;
        std::array<std::string, 3> fields;
    };
    const Case cases[] = {
        {"1010101,新建便道,km", {"1010101", "新建便道", "km"}},
        {"1010101,新建便道", {"1010101", "新建便道", ""}},
        {"1,甲,乙,丙,丁", {"1", "甲", "乙"}},
        {"1,名，称,km", {"1", "名", "称"}},
        {"1,甲,", {"1", "甲,", ""}},
        {"1,甲,乙,", {"1", "甲", "乙,"}},
        {"1,, m ", {"1", "", " m "}},
        {"", {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(project::SplitSectionEntry(c.entry), c.fields);
    }
    // The buffer form reads SplitText[1] and fills SplitFields from 1 to 3. A two-field entry must
    // blank the stale third field, otherwise an earlier unit would pass to this entry; field 4 is
    // left alone.
    core::SplitBuffers split;
    split.SplitFields[3] = "stale";
    split.SplitFields[4] = "kept";
    split.SplitText[1] = "1010000,临时工程";
    project::fjwj(split);
    EXPECT_EQ(split.SplitFields[1], "1010000");
    EXPECT_EQ(split.SplitFields[2], "临时工程");
    EXPECT_EQ(split.SplitFields[3], "");
    EXPECT_EQ(split.SplitFields[4], "kept");
}

// Surrounding blanks are trimmed before the digits are counted: " 1120300 " gives 12, 3 and 0. A
// code too short to hold a pair gives 0 for it, so "1" and "" are zero at each level.
TEST(SectionCodes, LevelsAndNumerals) {
    for (auto [code, item, sub, section] :
         {std::tuple{"1010101", 1, 1, 1}, {" 1120300 ", 12, 3, 0}, {"1090000", 9, 0, 0}, {"1", 0, 0, 0}, {"", 0, 0, 0}}) {
        SCOPED_TRACE(code);
        const project::SectionLevels levels = project::LevelsOfCode(code);
        EXPECT_EQ(levels.item, item);
        EXPECT_EQ(levels.subItem, sub);
        EXPECT_EQ(levels.section, section);
    }
    EXPECT_EQ(project::ItemNumeral(1), "一");
    EXPECT_EQ(project::ItemNumeral(8), "八");
    // Numerals are checked at both ends: 1 and 8 have one, while 0 and 9 give an empty text
    // instead of failing.
    EXPECT_EQ(project::ItemNumeral(9), "");
    EXPECT_EQ(project::ItemNumeral(0), "");
}

}  // namespace
