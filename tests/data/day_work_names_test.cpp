// The day-work names jrgmc.dpp: every line a code, a name and a unit, each code in one of the three
// lists of the reference list (labour 1 to 199, materials 201 to 299, machines 301 and up), every
// list offered, no code twice.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "base/text_file.h"
#include "sample_database.h"

namespace qfdata {
namespace {

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == ',') fields.emplace_back();
        else fields.back() += c;
    }
    return fields;
}

TEST(SampleDayWorkNames, EveryCodeFallsInOneListAndEachListHasItems) {
    const SampleDatabase& db = SampleDatabase::Get();
    ASSERT_TRUE(db.Has("dhsjz/jrgmc.dpp"));
    int labour = 0, materials = 0, machines = 0;
    std::set<double> codes;
    for (const std::string& line : base::ReadTextLines(db.PathOf("dhsjz/jrgmc.dpp"))) {
        SCOPED_TRACE(line);
        const std::vector<std::string> fields = Fields(line);
        ASSERT_GE(fields.size(), 3u);
        const double code = base::LenientNumber(fields[0]);
        EXPECT_TRUE(codes.insert(code).second) << "code twice";
        EXPECT_FALSE(base::text::Trim(fields[1]).empty());
        EXPECT_FALSE(base::text::Trim(fields[2]).empty());
        if (code > 0 && code < 200) ++labour;
        else if (code > 200 && code < 300) ++materials;
        else if (code > 300) ++machines;
        else ADD_FAILURE() << "code in no list";
    }
    EXPECT_GT(labour, 0);
    EXPECT_GT(materials, 0);
    EXPECT_GT(machines, 0);
}

}  // namespace
}  // namespace qfdata
