// K16: the material price factors ysclbzsh.dpp name defined materials (codes 10 to 399 not priced by
// the yuan), once each in ascending order, with a gross-weight factor and two rates in percent.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text_file.h"
#include "sample_database.h"

namespace qfdata {
namespace {

TEST(SampleMaterialFactors, K16_FactorLinesNameAscendingDefinedMaterials) {
    const SampleDatabase& db = SampleDatabase::Get();
    if (const std::string missing = db.FirstMissing({"dhsjz/ysclbzsh.dpp"}); !missing.empty())
        GTEST_SKIP() << missing << " not shipped yet";
    std::map<int, std::string> units;
    for (const nd::ResourceEntry& entry : db.resources) units[entry.code] = entry.unit;
    const std::vector<std::string> lines = base::ReadTextLines(db.PathOf("dhsjz/ysclbzsh.dpp"));
    ASSERT_FALSE(lines.empty());
    int previous = 9;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        std::vector<std::string> fields;
        for (std::size_t start = 0;;) {
            const std::size_t comma = line.find(',', start);
            fields.push_back(line.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        ASSERT_EQ(fields.size(), 4u);
        const int code = static_cast<int>(base::LenientNumber(fields[0]));
        EXPECT_GT(code, previous) << "not ascending";
        EXPECT_LE(code, 399);
        previous = code;
        ASSERT_EQ(units.count(code), 1u) << "material not in dhmc.dpp";
        EXPECT_NE(units[code], "元");
        EXPECT_GT(base::LenientNumber(fields[1]), 0) << "gross-weight factor";
        for (int k : {2, 3}) EXPECT_GE(base::LenientNumber(fields[static_cast<std::size_t>(k)]), 0);
    }
}

}  // namespace
}  // namespace qfdata
