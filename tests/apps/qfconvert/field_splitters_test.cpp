// The converter's splitters, worked by hand: separators, the cleared ranges, slots passed over that
// an earlier split left filled, SplitFieldCount, and the old-file split's "|" then "/".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/qfconvert/field_splitters.h"

namespace field_splitters_test {

using qfconvert::FieldSplitters;

// Picks the splitter a table row runs, so one loop can drive all six. SplitWith must have a branch
// for each value, since an unhandled one would split nothing and leave the slots empty.
enum class Splitter { Fields5, Comma20, Comma200, DoubleBlank, Blank, OldProject };

// Puts the line where the chosen splitter reads it, then runs it. Five of them read SplitLine; the
// old-file split reads SplitText[1], so a line put in SplitLine would not reach it.
void SplitWith(FieldSplitters& s, Splitter splitter, const std::string& line) {
    switch (splitter) {
        case Splitter::Fields5: s.SplitLine = line; s.SplitFields5(); break;
        case Splitter::Comma20: s.SplitLine = line; s.SplitCommaFields20(); break;
        case Splitter::Comma200: s.SplitLine = line; s.SplitCommaFields200(); break;
        case Splitter::DoubleBlank: s.SplitLine = line; s.SplitFieldsByDoubleBlank(); break;
        case Splitter::Blank: s.SplitLine = line; s.SplitFieldsByBlank(); break;
        case Splitter::OldProject: s.SplitText[1] = line; s.SplitOldProjectLine(); break;
    }
}

// Copies count slots starting at slot 1, since slot 0 is not part of a split's result. The range
// is not checked, so count must stay within the slots that SplitFields has.
std::vector<std::string> Slots(const FieldSplitters& s, int count) {
    return {s.SplitFields.begin() + 1, s.SplitFields.begin() + 1 + count};
}

TEST(ConverterSplitters, SplitLinesAsWorkedByHand) {
    struct Case {
        Splitter splitter;
        std::string line;
        std::vector<std::string> slots;  // from slot 1
        int count;                       // SplitFieldCount, -1: not set by this splitter
    };
    // The count is one past the last slot filled: "a,,b" fills slots 1 to 3 and gives 4. A
    // separator at the very end stays in the last field, so "a,b," gives "b," in slot 2. The
    // double-blank split moves on by one blank only: two blanks leave " 2.0" with a blank in
    // front, and each further blank adds an empty field. An empty slot at the end of a row checks
    // that nothing was stored there.
    const std::vector<Case> cases = {
        {Splitter::Fields5, "a,,b", {"a", "", "b", ""}, 4},
        {Splitter::Fields5, "12,34.5,x", {"12", "34.5", "x"}, 4},
        {Splitter::Fields5, "1，2", {"1", "2", ""}, 3},
        {Splitter::Fields5, "a,b,", {"a", "b,", ""}, 3},
        {Splitter::Comma20, std::string("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18"),
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "", ""}, 19},
        {Splitter::DoubleBlank, "1.5  2.0", {"1.5", " 2.0", ""}, 3},
        {Splitter::DoubleBlank, "1.5   2.0", {"1.5", "", " 2.0", ""}, 4},
        {Splitter::DoubleBlank, "1.5    2.0", {"1.5", "", "", " 2.0", ""}, 5},
        {Splitter::DoubleBlank, "1.2  0.5  0.3", {"1.2", " 0.5", " 0.3"}, 4},
        {Splitter::Blank, "a  b", {"a", "", "b", ""}, 4},
        {Splitter::Blank, "a b  c", {"a", "b", "", "c"}, 5},
        {Splitter::Comma200, "abc", {"abc", ""}, 2},
        {Splitter::Blank, "", {"", ""}, 1},
        {Splitter::OldProject, "a|b|", {"a", "b|", ""}, -1},
        {Splitter::OldProject, "a|b||", {"a", "b", "|", ""}, -1},
        {Splitter::OldProject, "a|b|c", {"a", "b", "c"}, -1},
        {Splitter::OldProject, "a/b/c", {"a", "b", "c"}, -1},
        {Splitter::OldProject, "a/b|", {"a", "b|", ""}, -1},
        {Splitter::OldProject, "1,2,3", {"1,2,3", ""}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new object for each case, because a slot left filled by the case before could be
        // passed over and shift the fields.
        FieldSplitters s;
        // No case expects a count of 77, so finding it afterwards shows that the old-file split
        // left the count alone.
        s.SplitFieldCount = 77;
        SplitWith(s, c.splitter, c.line);
        EXPECT_EQ(Slots(s, static_cast<int>(c.slots.size())), c.slots);
        EXPECT_EQ(s.SplitFieldCount, c.count < 0 ? 77 : c.count);
    }
}

// Slots above a splitter's range keep an earlier split's text and are passed over.
TEST(ConverterSplitters, FilledSlotsAboveTheRangeArePassedOver) {
    // The 200-slot split fills slot 21, which the 20-slot split neither clears nor overwrites. The
    // 21st field therefore lands in slot 22 and the 22nd in slot 23, and the count becomes 24.
    FieldSplitters s;
    s.SplitLine = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,old21";
    s.SplitCommaFields200();
    ASSERT_EQ(s.SplitFields[21], "old21");

    s.SplitLine = "a1,a2,a3,a4,a5,a6,a7,a8,a9,a10,a11,a12,a13,a14,a15,a16,a17,a18,a19,a20,a21,a22";
    s.SplitCommaFields20();
    EXPECT_EQ(s.SplitFields[20], "a20");
    EXPECT_EQ(s.SplitFields[21], "old21");
    EXPECT_EQ(s.SplitFields[22], "a21");
    EXPECT_EQ(s.SplitFields[23], "a22");
    EXPECT_EQ(s.SplitFieldCount, 24);

    // Seven fields after an earlier split left text in slot 6.
    FieldSplitters t;
    // Slot 6 lies just above the five-field range, so field 6 moves to slot 7 and field 7 to slot
    // 8, with a count of 9.
    t.SplitFields[6] = "kept";
    t.SplitLine = "1,2,3,4,5,6,7";
    t.SplitFields5();
    EXPECT_EQ(Slots(t, 8), (std::vector<std::string>{"1", "2", "3", "4", "5", "kept", "6", "7"}));
    EXPECT_EQ(t.SplitFieldCount, 9);
}

// Past slot 200 the comma split ends silently with what it stored and the earlier count; the
// old-file split passes the failure on to its reader.
TEST(ConverterSplitters, TheLastSlotEndsASplit) {
    // Fields f1 to f205, five more than the slots can take.
    std::string line = "f1";
    for (int i = 2; i <= 205; ++i) line += "," + std::string("f") + std::to_string(i);
    FieldSplitters s;
    s.SplitFieldCount = 5;
    s.SplitLine = line;
    s.SplitCommaFields200();
    EXPECT_EQ(s.SplitFields[200], "f200");
    // The count set beforehand survives, so after such a line it does not tell how many slots were
    // filled.
    EXPECT_EQ(s.SplitFieldCount, 5);

    // 205 bars make 206 fields, again past slot 200.
    std::string bars = "x";
    for (int i = 0; i < 205; ++i) bars += "|x";
    s.SplitText[1] = bars;
    EXPECT_ANY_THROW(s.SplitOldProjectLine());
}

}  // namespace field_splitters_test
