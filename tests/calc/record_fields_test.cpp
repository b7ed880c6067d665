// A norm record's fields read in place one after another: the fields SplitFields200 cuts, for the
// records where the cutting rule has its corners.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/field_splitter.h"
#include "calc/record_fields.h"

namespace {

std::vector<std::string> FirstFields(std::string_view record, int count) {
    calc::RecordFields fields(record);
    std::vector<std::string> out;
    for (int k = 1; k <= count; ++k) out.emplace_back(fields[k]);
    return out;
}

TEST(RecordFields, CutsAsTheSplitterOfTwoHundredFields) {
    struct Case {
        std::string record;
        std::vector<std::string> fields;  // 1 .. 6
    };
    for (const Case& c : {
             Case{"", {"", "", "", "", "", ""}},
             Case{"1010001,1,20,999,3000", {"1010001", "1", "20", "999", "3000", ""}},
             Case{"a,,b", {"a", "", "b", "", "", ""}},
             Case{",", {",", "", "", "", "", ""}},  // the last character stays in the last field
             Case{"a,b,", {"a", "b,", "", "", "", ""}},
             Case{"a,b,,", {"a", "b", ",", "", "", ""}},
             Case{"1，2,3，", {"1", "2", "3，", "", "", ""}},  // full-width commas too
             // A full-width comma cut short is no separator; other characters of three bytes
             // with the same lead byte neither.
             Case{"1\xEF\xBC,2", {"1\xEF\xBC", "2", "", "", "", ""}},
             Case{"1\xEF\xBD\x8C" "2,3", {"1\xEF\xBD\x8C" "2", "3", "", "", "", ""}},
             Case{"a,b,c,d,e,f,g", {"a", "b", "c", "d", "e", "f"}},
         }) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(FirstFields(c.record, 6), c.fields);
        std::array<std::string_view, 201> slots{};
        base::SplitFieldViewsInto(c.record, base::FieldSplitRuleOf("core", "SplitFields200"), slots.data());
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(std::string(slots[k]), c.fields[k - 1]) << "field " << k;
    }
}

TEST(RecordFields, DropsWhatFollowsTheTwoHundredthField) {
    std::string record;
    for (int k = 1; k <= 205; ++k) record += std::to_string(k) + ",";
    calc::RecordFields fields(record);
    EXPECT_EQ(fields[2], "2");  // the first fields again after later ones
    EXPECT_EQ(fields[199], "199");
    EXPECT_EQ(fields[200], "200");
    EXPECT_EQ(fields[1], "1");
}

}  // namespace
