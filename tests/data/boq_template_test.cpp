// The bill-of-quantities template gnbfb3.dpp: chapters 100 to 700 in order with the names of the
// bill's chapter rows, each with items and sub-items as "number name unit" (no blank inside a name,
// a unit no longer than its name), and the two insurance sub-items spelled as the sheet recognises
// them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/line_splitters.h"
#include "core/split_buffers.h"
#include "sample_database.h"

namespace qfdata {
namespace {

namespace text = base::text;

constexpr std::string_view kTemplate = "dhsjz/gnbfb3.dpp";

TEST(SampleBoqTemplate, ChaptersItemsAndSubItems) {
    if (!SampleDatabase::Get().Has(kTemplate)) GTEST_SKIP() << "gnbfb3.dpp not shipped";
    const std::vector<std::string> lines = base::ReadTextLines(SampleDatabase::Get().PathOf(kTemplate));
    ASSERT_LE(lines.size(), 2000u);
    const std::vector<std::string> chapters = {"第100章  总则", "第200章  路基", "第300章  路面",
                                               "第400章  桥梁、涵洞", "第500章  隧道",
                                               "第600章  安全设施及预埋管线", "第700章  绿化及环境保护"};
    // Grows in step with itemsPerChapter: a chapter line appends to both, so the same index means
    // the same chapter and back() is the chapter being read.
    std::vector<std::string> seenChapters;
    std::vector<int> itemsPerChapter;
    std::set<std::string> itemNumbers;
    // Set by an item and cleared by a chapter line. Sub-items leave it as it is, so several may
    // follow one item, but none may come directly after a chapter heading.
    bool afterItem = false;
    core::SplitBuffers split;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(line, text::Trim(line));
        if (text::Left(line, 1) == "第") {
            seenChapters.push_back(line);
            itemsPerChapter.push_back(0);
            afterItem = false;
            continue;
        }
        // Has to stop the test, because the item branch below calls back() on the chapter lists,
        // which is undefined on an empty vector.
        ASSERT_FALSE(seenChapters.empty()) << "an item before the first chapter";
        // The splitter works through the shared buffers: the line goes into SplitText[1], and
        // number, name and unit are read from SplitFields 1 to 3. The references taken below point
        // into those buffers, so they are good only until the next line is split.
        split.SplitText[1] = line;
        core::SplitBoqItemText(split);
        const std::string& number = split.SplitFields[1];
        const std::string& name = split.SplitFields[2];
        const std::string& unit = split.SplitFields[3];
        EXPECT_FALSE(name.empty());
        EXPECT_FALSE(unit.empty());
        EXPECT_EQ(name.find(' '), std::string::npos) << "a blank inside the name";
        EXPECT_LE(text::Len(unit), text::Len(name));
        // A number of 100 or more marks an item such as "101-1"; whatever reads lower has to be a
        // sub-item beginning with "-".
        if (base::LenientNumber(number) >= 100) {
            // The item belongs to its chapter: 203-1 stands under 第200章.
            EXPECT_EQ(static_cast<int>(base::LenientNumber(number)) / 100 * 100,
                      static_cast<int>(base::LenientNumber(text::Mid(seenChapters.back(), 2))));
            // insert reports false for a number already in the set. The set is never emptied
            // between chapters, so item numbers have to be unique in the whole template.
            EXPECT_TRUE(itemNumbers.insert(number).second) << "item number twice";
            ++itemsPerChapter.back();
            afterItem = true;
        } else {
            EXPECT_EQ(text::Left(number, 1), "-") << "neither item nor sub-item";
            EXPECT_TRUE(afterItem) << "a sub-item without its item";
        }
    }
    // Comparing the whole lists checks the number of chapters, their order and their exact
    // spelling, including the two blanks after 章.
    EXPECT_EQ(seenChapters, chapters);
    // Only items were counted, so sub-items do not help a chapter reach the lower bound of 5 or
    // push it over 15.
    for (std::size_t k = 0; k < itemsPerChapter.size(); ++k) {
        SCOPED_TRACE(chapters[k]);
        EXPECT_GE(itemsPerChapter[k], 5);
        EXPECT_LE(itemsPerChapter[k], 15);
    }
}

TEST(SampleBoqTemplate, InsuranceSubItemsUnderTheInsuranceItem) {
    if (!SampleDatabase::Get().Has(kTemplate)) GTEST_SKIP() << "gnbfb3.dpp not shipped";
    const std::vector<std::string> lines = base::ReadTextLines(SampleDatabase::Get().PathOf(kTemplate));
    const std::vector<std::string> expected = {"101-1 保险费 总额", "-a 按合同条款规定，提供建筑工程一切险 总额",
                                               "-b 按合同条款规定，提供第三方责任险 总额"};
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 4), expected);
}

}  // namespace
}  // namespace qfdata
