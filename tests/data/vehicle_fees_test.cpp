// K16: the road-fee defaults ysylccf.dpp and the standard files of 车船养路费 name defined machines,
// ascend within the 199 lines the window reads, and every standard fee equals its formula.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text_file.h"
#include "sample_database.h"

namespace qfdata {
namespace {

const SampleDatabase& Db() { return SampleDatabase::Get(); }

// Empty fields keep their place, so the size of the result is the number of commas plus one:
// "7,,3" gives three entries.
std::vector<double> Fields(const std::string& line) {
    std::vector<double> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(base::LenientNumber(line.substr(start, comma - start)));
        if (comma == std::string::npos) return fields;
        start = comma + 1;
    }
}

// With checkFee the fee formula reads up to f[7], so it must be used with fieldCount 8. A failed
// ASSERT leaves only this function; the caller goes on to its next file.
void ExpectAscendingDefinedMachines(const std::filesystem::path& file, std::size_t fieldCount, bool checkFee) {
    std::set<int> defined;
    for (const nd::ResourceEntry& entry : Db().resources) defined.insert(entry.code);
    const std::vector<std::string> lines = base::ReadTextLines(file);
    EXPECT_LE(lines.size(), 199u);
    // Starting at 400 means the first code must already lie above 400, and the strict comparison
    // refuses a machine listed twice.
    double previous = 400;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const std::vector<double> f = Fields(line);
        ASSERT_EQ(f.size(), fieldCount);
        EXPECT_GT(f[0], previous) << "not ascending above 400";
        previous = f[0];
        EXPECT_EQ(defined.count(static_cast<int>(f[0])), 1u) << "machine not in dhmc.dpp";
        if (!checkFee) continue;
        // With f[2] to f[7] as 2, 10, 3, 5, 4 and 6 the fee is (2*3*4 + 10*5) / 6 = 12.333,
        // rounded to 12.33. The offset just above one half lifts a quotient that binary arithmetic
        // leaves slightly below a half. The stored fee must be rounded the same way to match.
        const double fee = base::RoundHalfUp((f[2] * f[4] * f[6] + f[3] * f[5]) / f[7], 2, 0.50001);
        EXPECT_DOUBLE_EQ(f[1], fee);
    }
}

TEST(SampleVehicleFees, K16_DefaultsAndStandardsNameAscendingMachines) {
    if (const std::string missing = Db().FirstMissing({"dhsjz/ysylccf.dpp"}); !missing.empty())
        GTEST_SKIP() << missing << " not shipped yet";
    {
        SCOPED_TRACE("ysylccf.dpp");
        ExpectAscendingDefinedMachines(Db().PathOf("dhsjz/ysylccf.dpp"), 3, false);
    }
    int standards = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Db().PathOf("车船养路费"))) {
        // The folder also holds the scheme text files, which have another layout and are passed
        // over.
        if (entry.path().extension() != ".qfvt") continue;
        ++standards;
        SCOPED_TRACE(entry.path().filename().string());
        ExpectAscendingDefinedMachines(entry.path(), 8, true);
    }
    // Without this a folder with no standard file would pass, as the loop would check nothing.
    EXPECT_GE(standards, 1);
}

}  // namespace
}  // namespace qfdata
