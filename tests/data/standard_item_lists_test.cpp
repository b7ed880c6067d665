// The seven standard item lists: each shipped list loads into a section tree without a message,
// its lines are "code,name,unit" sorted by code with unique 项 and 目 and no empty line; the route
// budget list has 项 1 to 9 and the two priced headings. The bill template offers items in every
// chapter of the item picker, the two insurance sub-items among them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/line_splitters.h"
#include "core/split_buffers.h"
#include "project/frmgclqd.h"
#include "project/heading_rows.h"
#include "project/standard_item_lists.h"
#include "sample_database.h"
#include "support/scripted_ui.h"
#include "ui/form.h"
#include "ui/tree_view.h"

namespace qfdata {
namespace {

namespace text = base::text;

TEST(SampleStandardItemLists, EveryListLoadsAsATree) {
    const base::ProgramFolder program(qftest::BuiltProgramFolder());
    for (const project::StandardItemList& list : project::StandardItemLists()) {
        SCOPED_TRACE(list.choiceText);
        const std::string relative = "sjwjb/" + std::string(list.file);
        ASSERT_TRUE(std::filesystem::exists(project::StandardItemListPath(program, list))) << relative;
        const std::vector<std::string> lines = base::ReadTextLines(project::StandardItemListPath(program, list));
        EXPECT_GE(lines.size(), 5u);
        // The sets are new for each list, so numbers need to be unique only within one list.
        std::set<int> items;
        std::set<int> subItems;
        double previous = 0;
        for (const std::string& line : lines) {
            SCOPED_TRACE(line);
            // Nine characters are the least a line can have: seven of code, the comma and one
            // more. The fixed positions used below rely on it.
            ASSERT_GE(text::Len(line), 9);
            EXPECT_EQ(text::Mid(line, 8, 1), ",");
            const double code = base::LenientNumber(line);
            // Writing the number back must give the same seven characters, so a code with a
            // leading zero fails although it reads as a number.
            EXPECT_EQ(base::ShortNumber(code), text::Left(line, 7));
            // The strict comparison refuses equal codes too, which also covers 节 lines, as the two
            // sets below do not record them.
            EXPECT_GT(code, previous) << "not sorted";
            previous = code;
            const auto fields = project::SplitSectionEntry(line);
            EXPECT_FALSE(fields[1].empty());
            EXPECT_FALSE(fields[2].empty());
            // A comma of either width left in the unit means the line does not split into exactly
            // three parts.
            EXPECT_EQ(fields[2].find(","), std::string::npos);
            EXPECT_EQ(fields[2].find("，"), std::string::npos);
            const project::SectionLevels levels = project::LevelsOfCode(fields[0]);
            // A 节 hangs below a 目, so a code with a section number but sub-item 0 would have no
            // parent in the tree.
            EXPECT_FALSE(levels.subItem == 0 && levels.section != 0) << "a 节 without 目";
            if (levels.subItem == 0) {
                EXPECT_TRUE(items.insert(levels.item).second) << "项 twice";
            } else if (levels.section == 0) {
                // The key joins both levels because sub-item numbers start again under each item:
                // item 1 with sub-item 2 gives 102, item 2 with sub-item 1 gives 201.
                EXPECT_TRUE(subItems.insert(100 * levels.item + levels.subItem).second) << "目 twice";
            }
        }
        qftest::ScriptedUi ui;
        ui::Form form("frmxmjm");
        ui::TreeView tree(form, "TreeView1");
        EXPECT_TRUE(project::LoadSectionTree(program, list.number, tree, {}, ui));
        // The tree holds one node per line and one more that does not come from the list, so five
        // lines give six nodes. A line dropped while loading shows up here.
        EXPECT_EQ(tree.Count(), static_cast<int>(lines.size()) + 1);
        EXPECT_TRUE(ui.Messages().empty());
    }
}

TEST(SampleStandardItemLists, TheRouteBudgetListHasNineItemsAndThePricedHeadings) {
    const base::ProgramFolder program(qftest::BuiltProgramFolder());
    const std::vector<std::string> lines =
        base::ReadTextLines(project::StandardItemListPath(program, *project::StandardItemListNumbered(1)));
    std::vector<int> items;
    std::set<std::string> names;
    for (const std::string& line : lines) {
        const auto fields = project::SplitSectionEntry(line);
        const project::SectionLevels levels = project::LevelsOfCode(fields[0]);
        // Sub-item 0 marks a line that is an item itself. The numbers are kept in file order, so
        // the comparison below catches a gap, a repeat or a wrong order as well as a missing item.
        if (levels.subItem == 0) items.push_back(levels.item);
        // Names are gathered from lines of every level, so the two priced headings may stand at
        // any depth.
        names.insert(fields[1]);
    }
    EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(names.count(std::string(project::kLandscaping)));
    EXPECT_TRUE(names.count(std::string(project::kPreHandoverMaintenance)));
}

TEST(SampleStandardItemLists, EveryBillChapterOffersItemsAndTheInsuranceItemsAreMarked) {
    const std::vector<std::string> lines =
        base::ReadTextLines(qftest::BuiltProgramFolder() / "sjwjb" / "dhsjz" / "gnbfb3.dpp");
    std::vector<std::string> marks;
    // The whole template is scanned again for each chapter, with inside telling whether the
    // current line lies under that chapter's heading.
    for (const std::string& chapter : project::BillChapterTexts()) {
        SCOPED_TRACE(chapter);
        int offered = 0;
        bool inside = false;
        for (const std::string& line : lines) {
            if (text::Left(text::Trim(line), 1) == "第") {
                // Only the first five characters are compared, so the rest of the heading may be
                // worded differently. A heading of another chapter turns inside off again, which
                // ends the count.
                inside = text::Left(text::Trim(line), 5) == text::Left(chapter, 5);
                continue;
            }
            if (!inside || text::Trim(line).empty()) continue;
            ++offered;
            core::SplitBuffers split;
            split.SplitText[1] = line;
            core::SplitBoqItemText(split);
            const std::string mark = project::InsuranceMark(split.SplitFields[2]);
            if (!mark.empty()) marks.push_back(text::Trim(split.SplitFields[1]) + mark);
        }
        // A chapter whose heading is not found in the template offers 0 items and fails here too.
        EXPECT_GE(offered, 5);
    }
    // Comparing the whole list also refuses any further marked item, and fixes the order: by
    // chapter first, then by line.
    EXPECT_EQ(marks, (std::vector<std::string>{"-a 8001", "-b 8002"}));
}

}  // namespace
}  // namespace qfdata
