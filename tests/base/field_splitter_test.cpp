// The shared field splitter, run with the rule of every named splitter of the table in
// base/field_splitter.h on the lines that tell the rules apart: stray bytes, empty fields,
// separators standing last, and more fields than slots. The expected slots are worked out by hand
// from each splitter's own description; the slots start out as an earlier split left them.
#include "base/field_splitter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/failure.h"

namespace {

constexpr int kSlots = 210;
constexpr std::string_view kOld = "old";

// What an earlier split left: "old" in slots 1 to 12 and in slot 31, the rest empty.
std::vector<std::string> EarlierSlots() {
    std::vector<std::string> slots(kSlots + 1);
    for (int k = 1; k <= 12; ++k) slots[k] = kOld;
    slots[31] = kOld;
    return slots;
}

const base::FieldSplitRule& RuleNamed(std::string_view program, std::string_view splitter) {
    for (const base::NamedFieldSplitRule& row : base::kFieldSplitRules)
        if (row.program == program && row.splitter == splitter) return row.rule;
    throw base::Failure("no splitter " + std::string(program) + " " + std::string(splitter));
}

constexpr int kFails = 0;  // `next` of a split that throws base::Failure

struct Case {
    std::string_view program;
    std::string_view splitter;
    std::string_view line;
    std::vector<std::string> fields;  // slots 1, 2, ... as the split leaves them
    int emptiesAfter;                 // then this many empty slots; every later slot as it was
    int next;                         // the slot after the last one reached, or kFails
};

void Check(const Case& c, const std::string& line) {
    std::vector<std::string> slots = EarlierSlots();
    const std::vector<std::string> before = slots;
    int next = kFails;
    try {
        next = base::SplitFieldsInto(line, RuleNamed(c.program, c.splitter), slots.data());
    } catch (const base::Failure&) {
        next = kFails;
    }
    EXPECT_EQ(next, c.next);
    std::vector<std::string> want = c.fields;
    want.insert(want.end(), static_cast<std::size_t>(c.emptiesAfter), std::string());
    for (int k = 1; k <= kSlots; ++k) {
        SCOPED_TRACE("slot " + std::to_string(k));
        const std::size_t i = static_cast<std::size_t>(k - 1);
        EXPECT_EQ(slots[k], i < want.size() ? want[i] : before[k]);
    }
    // The views of the same line into the same earlier slots: the same fields and the same next.
    std::vector<std::string_view> views(before.begin(), before.end());
    int viewsNext = kFails;
    try {
        viewsNext = base::SplitFieldViewsInto(line, RuleNamed(c.program, c.splitter), views.data());
    } catch (const base::Failure&) {
        viewsNext = kFails;
    }
    EXPECT_EQ(viewsNext, c.next);
    for (int k = 1; k <= kSlots; ++k) {
        SCOPED_TRACE("view of slot " + std::to_string(k));
        const std::size_t i = static_cast<std::size_t>(k - 1);
        EXPECT_EQ(views[k], i < want.size() ? want[i] : before[k]);
    }
}

const std::vector<std::string> kOldTimes7 = {"old", "old", "old", "old", "old", "old", "old"};

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// "1<sep>2<sep>...<sep>count".
std::string Numbered(int count, std::string_view separator) {
    std::string line;
    for (int k = 1; k <= count; ++k) {
        if (k > 1) line += separator;
        line += std::to_string(k);
    }
    return line;
}
std::vector<std::string> NumberedFields(int from, int to) {
    std::vector<std::string> fields;
    for (int k = from; k <= to; ++k) fields.push_back(std::to_string(k));
    return fields;
}

TEST(FieldSplitter, EveryNamedSplitterCutsByItsOwnRule) {
    const std::vector<std::string> oldSix = {"old", "old", "old", "old", "old", "old"};
    const Case cases[] = {
        // The main program's splitters stop at their last slot and drop the rest.
        {"core", "SplitNoteLine", "12,3,批注,多", {"12", "3", "批注"}, 0, 4},
        {"core", "SplitNoteLine", "12,,3,", {"12", "", "3,"}, 0, 4},
        {"core", "SplitNoteLine", "", {}, 3, 1},
        {"core", "SplitCellFormatLine", "1,2,1,0,0,255", {"1", "2", "1", "0", "0", "255"}, 1, 7},
        {"core", "SplitCellFormatLine", "1,2,1,0,0,255,9,9", {"1", "2", "1", "0", "0", "255"}, 1, 7},
        {"core", "SplitResourceLine", "1，人工，工日，49.2", {"1", "人工", "工日", "49.2"}, 0, 5},
        // A stray lead byte is a character of its own: the comma after it still separates.
        {"core", "SplitResourceLine", "\xE4,b", {"\xE4", "b"}, 2, 3},
        {"core", "SplitBilingualName", "土方<earth<", {"土方", "earth<"}, 2, 3},
        {"core", "SplitNormLine", "", {}, 7, 1},
        {"core", "SplitNormLine", "2,1,,3,4,5,6,7,8", {"2", "1", "", "3", "4", "5", "6"}, 0, 8},
        {"core", "SplitNormLineByBar", "a┊b┊┊c", {"a", "b", "", "c"}, 3, 5},
        // "┋" shares its lead byte and its second byte with "┊" and is no separator.
        {"core", "SplitNormLineByBar", "a┋b", {"a┋b"}, 6, 2},
        {"core", "SplitFields20", "1,2", {"1", "2"}, 18, 3},
        {"core", "SplitFields50", ",", {","}, 49, 2},
        {"core", "SplitFields200", "a,,", {"a", ","}, 198, 3},
        {"core", "SplitPriceFields", "1┊2┊", {"1", "2┊"}, 23, 3},
        {"core", "SplitFileLine", "a|b|", {"a", "b|"}, 28, 3},
        {"core", "SplitFileLine", "1/2/3", {"1", "2", "3"}, 27, 4},
        {"core", "SplitFileLine", "[XM]|", {"[XM]|"}, 29, 2},
        {"core", "SplitFileLine", "a/b|c", {"a/b", "c"}, 28, 3},
        {"core", "SplitResourceFactors", "1,1.2,,1.1,1,1,9", {"1", "1.2", "", "1.1", "1", "1"}, 0, 7},
        // A stray continuation byte stays with the field it stands in.
        {"core", "SplitResourceFactors", "1\x80,2", {"1\x80", "2"}, 4, 3},

        // The converter's splitters store each field in the first empty slot from the next one on,
        // passing over what an earlier split left above their own range.
        {"qfconvert", "SplitFields5", "a,b,c", {"a", "b", "c", "", ""}, 0, 4},
        {"qfconvert", "SplitFields5", "a,b,c,d,e,f,g",
         Concat(Concat({"a", "b", "c", "d", "e"}, kOldTimes7), {"f", "g"}), 0, 15},
        {"qfconvert", "SplitFields5", "", {}, 5, 1},
        {"qfconvert", "SplitCommaFields20", "1，2,,3,", {"1", "2", "", "3,"}, 16, 5},
        {"qfconvert", "SplitCommaFields200", "\xE4,b", {"\xE4", "b"}, 198, 3},
        {"qfconvert", "SplitFieldsByDoubleBlank", "1.5  2.0   3", {"1.5", " 2.0", "", " 3"}, 16, 5},
        {"qfconvert", "SplitFieldsByDoubleBlank", "a  ", {"a", " "}, 18, 3},
        {"qfconvert", "SplitFieldsByBlank", "a  b", {"a", "", "b"}, 7, 4},
        {"qfconvert", "SplitFieldsByBlank", "a b c d e f g h i j k l m",
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "old", "old", "k", "l", "m"}, 0, 16},
        {"qfconvert", "SplitOldProjectLine", "a|b||", {"a", "b", "|"}, 27, 4},
        {"qfconvert", "SplitOldProjectLine", "1/2", {"1", "2"}, 28, 3},
        {"qfconvert", "SplitOldProjectLine", "[XM]|", {"[XM]|"}, 29, 2},

        // The editing tool's splitters go on past their emptied range up to slot 200.
        {"qfedit", "SplitFields5", "a,b,c", {"a", "b", "c", "", ""}, 0, 4},
        {"qfedit", "SplitFields5", "a,b,c,d,e,f,g", {"a", "b", "c", "d", "e", "f", "g"}, 0, 8},
        {"qfedit", "SplitFields5", "a\xC3", {"a\xC3"}, 4, 2},
        {"qfedit", "SplitFields5", "\xF8,x", {"\xF8", "x"}, 3, 3},
        {"qfedit", "SplitFieldsClear20", "1,,2,", {"1", "", "2,"}, 17, 4},
        {"qfedit", "SplitFieldsClear200", "\xE4,b", {"\xE4", "b"}, 198, 3},
        {"qfedit", "SplitLineByBar", "资源┊机械┊", {"资源", "机械┊", ""}, 0, 3},
        {"qfedit", "SplitLineByBar", "a,b", {"a,b", "", ""}, 0, 2},

        // The fee program's splitters: a field with no slot left is a failure.
        {"qffee", "SplitFeeFileLine", "a|b||", {"a", "b", "|"}, 97, 4},
        {"qffee", "SplitFeeFileLine", "|a", {"", "a"}, 98, 3},
        {"qffee", "SplitFeeFileLine", "\xE4|x", {"\xE4", "x"}, 98, 3},
        {"qffee", "SplitPeriodNames", "第1期，第2期,第3期", {"第1期", "第2期", "第3期"}, 47, 4},
        // "\xC3" asks for a continuation byte; the "，" after it is none, so both stand alone.
        {"qffee", "SplitPeriodNames", "\xC3，x", {"\xC3", "x"}, 48, 3},
    };
    std::set<std::pair<std::string_view, std::string_view>> covered;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + std::string(c.splitter) + " \"" + std::string(c.line) + "\"");
        covered.insert({c.program, c.splitter});
        Check(c, std::string(c.line));
    }
    for (const base::NamedFieldSplitRule& row : base::kFieldSplitRules) {
        SCOPED_TRACE(std::string(row.program) + " " + std::string(row.splitter));
        EXPECT_TRUE(covered.contains({row.program, row.splitter})) << "no case for this splitter";
    }
}

// Lines with more fields than a splitter has slots.
TEST(FieldSplitter, TooManyFieldsEndAsEachRuleSays) {
    struct Long {
        std::string_view program;
        std::string_view splitter;
        std::string line;
        std::vector<std::string> fields;
        int emptiesAfter;
        int next;
    };
    const std::vector<std::string> upTo30 = NumberedFields(1, 30);
    const Long cases[] = {
        // The 201st field is dropped.
        {"core", "SplitFields200", Numbered(201, ","), NumberedFields(1, 200), 0, 201},
        {"qfedit", "SplitFieldsClear200", Numbered(201, "，"), NumberedFields(1, 200), 0, 201},
        // A project-file line keeps its first 30 fields.
        {"core", "SplitFileLine", Numbered(31, "|"), upTo30, 0, 31},
        // The converter's old-file line: the 31st field passes over slot 31 to slot 32.
        {"qfconvert", "SplitOldProjectLine", Numbered(31, "|"), Concat(Concat(upTo30, {"old"}), {"31"}), 0, 33},
        // Storing the 200th field looks at slot 201, which does not exist: a failure, with every
        // field stored.
        {"qfconvert", "SplitCommaFields200", Numbered(200, ","), NumberedFields(1, 200), 0, kFails},
        {"qfconvert", "SplitCommaFields200", Numbered(199, ","), NumberedFields(1, 199), 1, 200},
        // The fee file holds 100 fields a line at most, the period names 50.
        {"qffee", "SplitFeeFileLine", Numbered(100, "|"), NumberedFields(1, 100), 0, 101},
        {"qffee", "SplitFeeFileLine", Numbered(101, "|"), NumberedFields(1, 100), 0, kFails},
        {"qffee", "SplitFeeFileLine", Numbered(100, "|") + "|", Concat(NumberedFields(1, 99), {"100|"}), 0, 101},
        {"qffee", "SplitPeriodNames", Numbered(51, ","), NumberedFields(1, 50), 0, kFails},
    };
    for (const Long& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + std::string(c.splitter) + " \"" + c.line + "\"");
        Check(Case{c.program, c.splitter, "", c.fields, c.emptiesAfter, c.next}, c.line);
    }
}

}  // namespace
