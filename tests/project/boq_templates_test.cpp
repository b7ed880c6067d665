// The line rules of the four bill-template kinds, line by line with kind, parent, key and text; the
// lines that hang under the root for want of a parent; the 16-bit line counter; and the split of a
// bill-item text into number, name and unit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/split_buffers.h"
#include "project/boq_templates.h"
#include "project/frmxmtj.h"

namespace {

using project::BoqLineRule;
using project::BoqNode;
using K = project::BoqNodeKind;

// Feeds short bill texts to the line rules and compares what comes back with hand-written results.
// One table runs whole line lists through BoqTreeNodes, and a second test drives BoqLineReader
// line by line, because its counter lives on between calls to Next. The last test gives Fjwbk a
// SplitBuffers that serves as both input and output, so stale contents matter there.
struct RuleCase {
    const char* name;
    BoqLineRule rule;
    std::vector<std::string> lines;
    std::vector<BoqNode> nodes;
};

TEST(BoqLineRules, EachTemplateKindTellsChaptersItemsAndSubItems) {
    // A key is the line's place in the list plus one, with a blank before it and an underscore
    // after it. Lines that make no node still count: 第200章 is the eighth national line and gets "
    // 9_". A sub-item has an empty key and hangs under the latest item, whatever its number: 102.2
    // goes under 103 (" 5_"). An empty line makes no node in the national list, a chapter in the
    // international one and a sub-item in the other two.
    const RuleCase cases[] = {
        {"national",
         BoqLineRule::National,
         {"第100章  总则", "101 通则 总额", "101-1 保险费 总额", "-a 按合同条款规定，提供建筑工程一切险 总额",
          "b 字母 m", "5 无节点 m", "", "第200章  路基", "203-1 挖土方 m3"},
         {{K::Chapter, "zs", " 2_", "第100章  总则"},
          {K::Item, " 2_", " 3_", "101 通则 总额"},
          {K::Item, " 2_", " 4_", "101-1 保险费 总额"},
          {K::SubItem, " 4_", "", "-a 按合同条款规定，提供建筑工程一切险 总额"},
          {K::SubItem, " 4_", "", "b 字母 m"},
          {K::Chapter, "zs", " 9_", "第200章  路基"},
          {K::Item, " 9_", " 10_", "203-1 挖土方 m3"}}},
        {"international",
         BoqLineRule::International,
         {"第100章  总则", "102 竣工文件 总额", "102.1 竣工图 套", "103 临时道路,含.便道 m", "", "102.2 图表 套"},
         {{K::Chapter, "zs", " 2_", "第100章  总则"},
          {K::Item, " 2_", " 3_", "102 竣工文件 总额"},
          {K::SubItem, " 3_", "", "102.1 竣工图 套"},
          {K::Item, " 2_", " 5_", "103 临时道路,含.便道 m"},
          {K::Chapter, "zs", " 6_", ""},
          {K::SubItem, " 5_", "", "102.2 图表 套"}}},
        {"Zhejiang",
         BoqLineRule::Zhejiang,
         {"第200章  路基", "202 场地清理 m2", "－1 清理现场 m2", "", "第二章 路面", "-1 垫层 m2"},
         {{K::Chapter, "zs", " 2_", "第200章  路基"},
          {K::Item, " 2_", " 3_", "202 场地清理 m2"},
          {K::SubItem, " 3_", "", "－1 清理现场 m2"},
          {K::SubItem, " 3_", "", ""},
          {K::Item, " 2_", " 6_", "第二章 路面"},
          {K::SubItem, " 6_", "", "-1 垫层 m2"}}},
        {"Guangdong",
         BoqLineRule::Guangdong,
         {"第200章  路基", "203-1 挖方 m3", "203-1-1 挖土方 m3", "", "203-2 填方 m3-", "203-3 借方,含-运-输 m3"},
         {{K::Chapter, "zs", " 2_", "第200章  路基"},
          {K::Item, " 2_", " 3_", "203-1 挖方 m3"},
          {K::SubItem, " 3_", "", "203-1-1 挖土方 m3"},
          {K::SubItem, " 3_", "", ""},
          {K::Item, " 2_", " 6_", "203-2 填方 m3-"},
          {K::Item, " 2_", " 7_", "203-3 借方,含-运-输 m3"}}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<BoqNode> nodes = project::BoqTreeNodes(c.lines, c.rule);
        // Must stop the test on a mismatch, since the loop below indexes both vectors with the
        // same k.
        ASSERT_EQ(nodes.size(), c.nodes.size());
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            SCOPED_TRACE(c.nodes[k].text);
            EXPECT_EQ(nodes[k].kind, c.nodes[k].kind);
            EXPECT_EQ(nodes[k].parentKey, c.nodes[k].parentKey);
            EXPECT_EQ(nodes[k].key, c.nodes[k].key);
            EXPECT_EQ(nodes[k].text, c.nodes[k].text);
        }
    }
}

// "zs" is the root's key. The item on the second line hangs there but still gets " 3_" from its
// place, and a chapter that comes later does not adopt it.
TEST(BoqLineRules, LinesBeforeTheirParentHangUnderTheRootAndTheCounterIsSixteenBit) {
    const std::vector<std::string> lines = {"-a 先行 m", "101-1 保险费 总额", "第100章  总则"};
    const std::vector<BoqNode> expected = {{K::SubItem, "zs", "", "-a 先行 m"},
                                           {K::Item, "zs", " 3_", "101-1 保险费 总额"},
                                           {K::Chapter, "zs", " 4_", "第100章  总则"}};
    EXPECT_EQ(project::BoqTreeNodes(lines, BoqLineRule::National), expected);

    project::BoqLineReader reader(BoqLineRule::National);
    // 32765 empty lines move the counter on, so the following line is number 32766 and gets key
    // 32767, the largest signed 16-bit value. One more line would need 32768, which must raise an
    // error instead of wrapping to a negative key.
    for (int line = 1; line < 32766; ++line) reader.Next("");
    EXPECT_EQ(reader.Next("101 末行 m").front().key, " 32767_");
    EXPECT_ANY_THROW(reader.Next("102 多一行 m"));
}

TEST(Fjwbk, CutsNumberNameAndUnitAtBlanks) {
    struct Case {
        const char* text;
        const char* number;
        const char* name;
        const char* unit;
    };
    // The first blank after the number and the last blank of the text are the cuts, so 保险 费 keeps
    // its inner blank. With a trailing blank the unit comes out empty and m3 stays in the name.
    // The wide blank U+3000 is no cut, which leaves the three fields empty.
    const Case cases[] = {
        {"101-1 保险费 总额", "101-1", "保险费", "总额"},
        {"101-1 保险 费 总额", "101-1", "保险 费", "总额"},
        {"-a 土 m3", "-a", "土", "m3"},  // the whole unit, never cut to the name's length
        {"  203-1  挖方  m3 ", "203-1", "挖方  m3", ""},
        {"102 竣工文件", "102", "竣工文件", ""},
        {"第100章\u3000总则", "", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        core::SplitBuffers split;
        // Old contents in the six fields show whether Fjwbk overwrites or clears them, including 4
        // to 6, which receive no part of the text.
        for (int k = 1; k <= 6; ++k) split.SplitField(k) = "old";
        split.SplitText[1] = c.text;
        project::Fjwbk(split);
        EXPECT_EQ(split.SplitField(1), c.number);
        EXPECT_EQ(split.SplitField(2), c.name);
        EXPECT_EQ(split.SplitField(3), c.unit);
        for (int k = 4; k <= 6; ++k) EXPECT_EQ(split.SplitField(k), "");
    }
}

}  // namespace
