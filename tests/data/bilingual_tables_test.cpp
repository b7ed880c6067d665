// K15: the bilingual name tables of sjwjb/Enydesj against the files they translate: endemc.dpp
// mirrors debhmc.dpp, englj.dpp covers dhmc.dpp, cnflmc.dpp is the reset's fee-class list byte for
// byte, enflmc.dpp has the classes 0 to 12, engclqd.dpp covers the names of the bill template.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/mod_pub_var.h"
#include "sample_database.h"

namespace qfdata {
namespace {

const SampleDatabase& Db() { return SampleDatabase::Get(); }

std::vector<std::string> Lines(std::string_view relative) { return base::ReadTextLines(Db().PathOf(relative)); }

// Splits at each separator and keeps empty fields, so "a,,b" gives three fields and an empty line
// gives one empty field. The result therefore has at least one element, and callers may read index
// 0 without a check.
std::vector<std::string> Fields(const std::string& line, char separator) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == separator) fields.emplace_back();
        else fields.back() += c;
    }
    return fields;
}

TEST(SampleBilingualTables, K15_EnglishNormNamesMirrorTheBudgetCatalogue) {
    // The test is skipped, not failed, when either file is absent, and the skip message names the
    // file that FirstMissing returned.
    if (const std::string missing = Db().FirstMissing({"dhsjz/debhmc.dpp", "Enydesj/endemc.dpp"}); !missing.empty())
        GTEST_SKIP() << missing << " not shipped yet";
    const std::vector<std::string> chinese = Lines("dhsjz/debhmc.dpp");
    const std::vector<std::string> english = Lines("Enydesj/endemc.dpp");
    // The loop below uses one index for both lists, so a length mismatch has to stop the test
    // here. Equal lengths also mean that neither file may have a line the other lacks.
    ASSERT_EQ(english.size(), chinese.size());
    for (std::size_t i = 0; i < chinese.size(); ++i) {
        SCOPED_TRACE(english[i]);
        const std::vector<std::string> c = Fields(chinese[i], ','), e = Fields(english[i], ',');
        ASSERT_EQ(e.size(), c.size());
        // Compared as text, line by line, so the same codes in another order fail, and so does a
        // code written differently.
        EXPECT_EQ(e[0], c[0]) << "code and order";
        EXPECT_FALSE(base::text::Trim(e[1]).empty());
        // Only lines of four fields have their third field compared; shorter or longer ones are
        // held to the field count, the code and a name that isn't blank.
        if (c.size() == 4) {
            EXPECT_EQ(e[2], c[2]) << "unit quantity";
        }
    }
}

TEST(SampleBilingualTables, K15_EnglishResourceNamesCoverTheCatalogue) {
    if (const std::string missing = Db().FirstMissing({"dhsjz/dhmc.dpp", "Enydesj/englj.dpp"}); !missing.empty())
        GTEST_SKIP() << missing << " not shipped yet";
    // Gathers the first field of each line. The check after the loop runs one way only: each
    // catalogue code needs an English line, while extra or repeated English codes pass, since the
    // set merges repeats.
    std::set<std::string> english;
    for (const std::string& line : Lines("Enydesj/englj.dpp")) {
        const std::vector<std::string> f = Fields(line, ',');
        ASSERT_EQ(f.size(), 4u) << line;
        EXPECT_FALSE(f[1].empty() || f[2].empty()) << line;
        english.insert(f[0]);
    }
    for (const nd::ResourceEntry& entry : Db().resources) EXPECT_EQ(english.count(std::to_string(entry.code)), 1u) << entry.code;
}

TEST(SampleBilingualTables, K15_FeeClassNamesInBothLanguages) {
    if (const std::string missing = Db().FirstMissing({"Enydesj/cnflmc.dpp", "Enydesj/enflmc.dpp"}); !missing.empty())
        GTEST_SKIP() << missing << " not shipped yet";
    const std::vector<std::string> chinese = Lines("Enydesj/cnflmc.dpp");
    // Fixes the length before the loop indexes the list with 0 to 12.
    ASSERT_EQ(chinese.size(), 13u);
    for (int n = 0; n < 13; ++n) EXPECT_EQ(chinese[n], core::kStandardFeeClassNames[n]);
    const std::vector<std::string> english = Lines("Enydesj/enflmc.dpp");
    ASSERT_EQ(english.size(), 13u);
    for (int n = 0; n < 13; ++n) {
        SCOPED_TRACE(english[n]);
        // The line's position is its class number: line n, counted from 0, has to read as the
        // number n.
        EXPECT_EQ(base::LenientNumber(english[n]), n);
        // The numeric check does not pin how the line begins, so its first three bytes are also
        // compared with those of the standard Chinese name.
        EXPECT_EQ(english[n].substr(0, 3), std::string(core::kStandardFeeClassNames[n]).substr(0, 3)) << "the spacing";
    }
}

TEST(SampleBilingualTables, K15_BillItemNamesCoverTheBillTemplate) {
    if (const std::string missing = Db().FirstMissing({"dhsjz/gnbfb3.dpp", "Enydesj/engclqd.dpp"}); !missing.empty())
        GTEST_SKIP() << missing << " not shipped yet";
    std::set<std::string> chinese;
    for (const std::string& line : Lines("Enydesj/engclqd.dpp")) {
        const std::vector<std::string> f = Fields(line, '<');
        ASSERT_EQ(f.size(), 4u) << line;
        EXPECT_FALSE(f[1].empty()) << line;
        chinese.insert(f[0]);
    }
    for (const std::string& line : Lines("dhsjz/gnbfb3.dpp")) {
        // A template line is number, name and unit between blanks; a chapter line has no unit.
        std::vector<std::string> words;
        // Splitting at single blanks yields empty fields wherever blanks run together; dropping
        // them lets "第100章  总则" with its two blanks give exactly two words.
        for (const std::string& w : Fields(line, ' '))
            if (!w.empty()) words.push_back(w);
        ASSERT_GE(words.size(), 2u) << line;
        const bool chapter = line.rfind("第", 0) == 0;
        std::string name;
        // Joins the words between the number and the unit with single blanks. "101-1 保险费 总额" has
        // three words, so the loop stops before index 2 and the name is 保险费; in "第100章  总则"
        // nothing is held back and the name is 总则.
        for (std::size_t i = 1; i + (chapter ? 0 : 1) < words.size(); ++i) name += (name.empty() ? "" : " ") + words[i];
        EXPECT_EQ(chinese.count(name), 1u) << line;
    }
}

}  // namespace
}  // namespace qfdata
