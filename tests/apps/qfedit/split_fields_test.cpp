// The editing tool's splitters: separators, empty fields, the last character's rule, the slots
// cleared first and those left alone.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "apps/qfedit/edit_state.h"
#include "apps/qfedit/split_fields.h"

namespace split_fields_test {

using qfedit::EditModuleState;

struct Case {
    const char* line;
    std::vector<std::string> slots;  // slots 1 to 5 after the split
};

TEST(EditSplitters, CutLinesByTheLastCharacterRule) {
    const Case cases[] = {
        {"a,b,c", {"a", "b", "c", "", ""}},
        {"a,,c", {"a", "", "c", "", ""}},
        {"a,b,", {"a", "b,", "", "", ""}},
        {",", {",", "", "", "", ""}},
        {"", {"", "", "", "", ""}},
        {"甲，乙,丙", {"甲", "乙", "丙", "", ""}},
        {" 1 , 人工 ", {" 1 ", " 人工 ", "", "", ""}},
        {"1┊2", {"1┊2", "", "", "", ""}},
    };
    EditModuleState state;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The line before had five fields: the three-field line must not keep its slots 4 and 5.
        state.SplitText = "v,w,x,y,z";
        qfedit::SplitFields5(state);
        state.SplitText = c.line;
        qfedit::SplitFields5(state);
        for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(state.SplitFields[slot], c.slots[slot - 1]) << slot;
    }
}

// The view cut the open of a book reads its catalogue by: the fields and the slot after the last,
// whether the line has a full-width comma or only commas.
TEST(EditSplitters, ViewsCutAsTheFiveFieldSplit) {
    const struct {
        std::string line;
        std::vector<std::string> slots;  // slots 1 to 5
        int next;
    } cases[] = {
        {"1001001,挖掘机挖装普通土运距12km,1000,m3", {"1001001", "挖掘机挖装普通土运距12km", "1000", "m3", ""}, 5},
        {"a,,c", {"a", "", "c", "", ""}, 4},
        {"a,b,", {"a", "b,", "", "", ""}, 3},
        {",", {",", "", "", "", ""}, 2},
        {",,", {"", ",", "", "", ""}, 3},
        {"", {"", "", "", "", ""}, 1},
        {"甲，乙,丙,", {"甲", "乙", "丙,", "", ""}, 4},
        {"1,2,3,4,5,6,7", {"1", "2", "3", "4", "5"}, 8},
    };
    std::vector<std::string_view> slots(qfedit::kFieldSlots + 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A five-field line before: the shorter line must not keep its slots.
        qfedit::SplitFields5Views("v,w,x,y,z", slots.data());
        EXPECT_EQ(qfedit::SplitFields5Views(c.line, slots.data()), c.next);
        for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(slots[slot], c.slots[slot - 1]) << slot;
    }
    // 201 fields fill slots 1 to 200; the 201st is lost.
    std::string record;
    for (int i = 1; i <= 201; ++i) record += (i == 1 ? "" : ",") + std::to_string(i);
    EXPECT_EQ(qfedit::SplitFields5Views(record, slots.data()), 201);
    EXPECT_EQ(slots[200], "200");
}

TEST(EditSplitters, BarSplitsOnlyAtTheBarAndSlotsBeyondTheClearedOnesStay) {
    EditModuleState state;
    state.SplitText = "1┊2┊3";
    qfedit::SplitLineByBar(state);
    EXPECT_EQ(state.SplitFields[1], "1");
    EXPECT_EQ(state.SplitFields[2], "2");
    EXPECT_EQ(state.SplitFields[3], "3");
    state.SplitText = "381,河砂,m3,85┊";
    qfedit::SplitLineByBar(state);
    EXPECT_EQ(state.SplitFields[1], "381,河砂,m3,85┊");
    EXPECT_EQ(state.SplitFields[2], "");

    // Slot 7 of a seven-field line is not cleared by SplitFields5.
    state.SplitText = "1,2,3,4,5,6,7";
    qfedit::SplitFields5(state);
    state.SplitText = "a";
    qfedit::SplitFields5(state);
    EXPECT_EQ(state.SplitFields[1], "a");
    EXPECT_EQ(state.SplitFields[7], "7");

    // A record of 201 fields fills slots 1 to 200; the 201st is lost.
    std::string record;
    for (int i = 1; i <= 201; ++i) record += (i == 1 ? "" : ",") + std::to_string(i);
    state.SplitText = record;
    qfedit::SplitFieldsClear200(state);
    EXPECT_EQ(state.SplitFields[1], "1");
    EXPECT_EQ(state.SplitFields[200], "200");
}

}  // namespace split_fields_test
