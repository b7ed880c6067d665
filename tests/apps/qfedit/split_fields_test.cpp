// The editing tool's splitters: separators, empty fields, the last character's rule, the slots
// cleared first and those left alone.
#include <gtest/gtest.h>

#include <string>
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
