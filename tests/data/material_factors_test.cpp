// K16: the material price factors ysclbzsh.dpp name defined materials (codes 10 to 399 not priced by
// the yuan), once each in ascending order, with a gross-weight factor and two rates in percent; the
// transport and source-price scheme files name defined materials with their catalogue names.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text_file.h"
#include "sample_database.h"

namespace qfdata {
namespace {

// The comma-separated fields of a line, empty ones included.
std::vector<std::string> CommaFields(const std::string& line) {
    // Fields keep their place even when empty: "a,,b," gives four fields, "a", "", "b" and "", and
    // an empty line gives one empty field.
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        // For the last field comma is npos; the length is then larger than what remains, and
        // substr cuts it at the end of the line.
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return fields;
}

TEST(SampleMaterialFactors, K16_FactorLinesNameAscendingDefinedMaterials) {
    const SampleDatabase& db = SampleDatabase::Get();
    if (const std::string missing = db.FirstMissing({"dhsjz/ysclbzsh.dpp"}); !missing.empty())
        GTEST_SKIP() << missing << " not shipped yet";
    std::map<int, std::string> units;
    for (const nd::ResourceEntry& entry : db.resources) units[entry.code] = entry.unit;
    const std::vector<std::string> lines = base::ReadTextLines(db.PathOf("dhsjz/ysclbzsh.dpp"));
    ASSERT_FALSE(lines.empty());
    // Starting at 9 makes the first code at least 10, the lower end of the material range. The
    // strict comparison below also refuses a code that appears twice.
    int previous = 9;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const std::vector<std::string> fields = CommaFields(line);
        // The fields are indexed up to 3 below, so a line of another length must stop the test
        // here.
        ASSERT_EQ(fields.size(), 4u);
        const int code = static_cast<int>(base::LenientNumber(fields[0]));
        EXPECT_GT(code, previous) << "not ascending";
        EXPECT_LE(code, 399);
        previous = code;
        // This must come before units[code]: operator[] would insert an empty unit for an unknown
        // code, and an empty unit would pass the comparison with 元.
        ASSERT_EQ(units.count(code), 1u) << "material not in dhmc.dpp";
        EXPECT_NE(units[code], "元");
        EXPECT_GT(base::LenientNumber(fields[1]), 0) << "gross-weight factor";
        for (int k : {2, 3}) EXPECT_GE(base::LenientNumber(fields[static_cast<std::size_t>(k)]), 0);
    }
}

TEST(SampleMaterialFactors, K16_SchemeLinesNameDefinedMaterials) {
    const SampleDatabase& db = SampleDatabase::Get();
    std::map<int, std::string> names;
    for (const nd::ResourceEntry& entry : db.resources) names[entry.code] = entry.name;
    // The two scheme files differ in width, so each carries its own expected field count; the
    // code, the name and a filled third field are common to both.
    struct Scheme {
        const char* file;
        std::size_t fields;
    };
    for (const Scheme& scheme : {Scheme{"车船养路费/运输费用方案.txt", 10}, Scheme{"车船养路费/原价计算方案.txt", 4}}) {
        SCOPED_TRACE(scheme.file);
        // Unlike the factor file above, a missing scheme file fails the test instead of skipping
        // it.
        ASSERT_TRUE(db.Has(scheme.file));
        const std::vector<std::string> lines = base::ReadTextLines(db.PathOf(scheme.file));
        // Each scheme file must hold exactly one line, so the loop below runs once per file.
        ASSERT_EQ(lines.size(), 1u);
        for (const std::string& line : lines) {
            SCOPED_TRACE(line);
            const std::vector<std::string> fields = CommaFields(line);
            ASSERT_EQ(fields.size(), scheme.fields);
            const int code = static_cast<int>(base::LenientNumber(fields[0]));
            // There is no ascending order to lean on here, so both ends of the range are tested
            // directly.
            EXPECT_GE(code, 10);
            EXPECT_LE(code, 399);
            ASSERT_EQ(names.count(code), 1u) << "material not in dhmc.dpp";
            // The name must equal the catalogue's text exactly, so renaming a material in dhmc.dpp
            // means changing the schemes with it.
            EXPECT_EQ(fields[1], names[code]);
            EXPECT_FALSE(fields[2].empty());
        }
    }
}

}  // namespace
}  // namespace qfdata
