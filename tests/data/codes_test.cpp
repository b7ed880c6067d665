// K4-K9: the codes of the sample database: resource, mix, machine and norm codes, the chapters of
// each book, the placeholder norm 9020008 and the provincial blocks.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "sample_database.h"

namespace qfdata {
namespace {

// Checks code ranges, uniqueness, order and mutual references across the resource lists, mixes,
// machine shift tables and norm catalogues reached through Db(). Two helpers merge the standard
// and supplementary resources, one into a set of codes and one into a map to entries, and the mix
// and machine tests look their codes up there. The catalogue tests walk lines in file order and
// carry state from line to line: the last code, the headings met so far, the chapters found. The
// provincial test compares the province blocks of the catalogue with the provincial resource list.
// Each test skips when data it needs is absent, and none depends on another having run.
const SampleDatabase& Db() { return SampleDatabase::Get(); }


// A code in both lists collapses into one element here, so this set answers only whether a code
// exists. The overlap itself is checked in K4.
std::set<int> DefinedResources() {
    std::set<int> codes;
    for (const nd::ResourceEntry& entry : Db().resources) codes.insert(entry.code);
    for (const nd::ResourceEntry& entry : Db().supplementary) codes.insert(entry.code);
    return codes;
}

// The map points into the vectors held by the database, so it is valid only while those stay in
// place. The supplementary list is written second, so its entry wins for a code found in both.
std::map<int, const nd::ResourceEntry*> ResourcesByCode() {
    std::map<int, const nd::ResourceEntry*> byCode;
    for (const nd::ResourceEntry& entry : Db().resources) byCode[entry.code] = &entry;
    for (const nd::ResourceEntry& entry : Db().supplementary) byCode[entry.code] = &entry;
    return byCode;
}

// Padding round the unit is ignored, but the spelling must match one of the three forms exactly.
bool IsYuan(const std::string& unit) {
    const std::string trimmed = base::text::Trim(unit);
    return trimmed == "元" || trimmed == "Yuan" || trimmed == "yuan";
}

TEST(SampleCodes, K4_ResourceCodes) {
    if (const std::string missing = Db().FirstMissing({"dhsjz/dhmc.dpp", "bchde/bcdecl.dpp"}); !missing.empty())
        GTEST_SKIP() << missing << " not shipped yet";
    // Holds the codes of the main list only. The first loop finds repeats in it, and the second
    // tests the supplementary codes against the finished set, so the loops must keep this order.
    std::set<int> catalogue;
    for (const nd::ResourceEntry& entry : Db().resources) {
        SCOPED_TRACE(entry.code);
        EXPECT_TRUE(entry.code >= 1 && entry.code <= 999) << "code " << entry.code;
        EXPECT_TRUE(catalogue.insert(entry.code).second) << "listed twice";
    }
    for (const nd::ResourceEntry& entry : Db().supplementary) {
        SCOPED_TRACE(entry.code);
        EXPECT_EQ(catalogue.count(entry.code), 0u) << "in both dhmc.dpp and bcdecl.dpp";
        // The supplementary range leaves out 400 and 999: 399 and 401 pass, 400 fails, 998 is the
        // last one allowed.
        EXPECT_TRUE((entry.code >= 1 && entry.code < 400) || (entry.code >= 401 && entry.code <= 998))
            << "code " << entry.code;
        EXPECT_EQ(entry.flag, -1);
    }
    const auto byCode = ResourcesByCode();
    // Stops the test here if code 1 is absent, because at(1) below would throw.
    ASSERT_TRUE(byCode.count(1) && byCode.count(999));
    EXPECT_EQ(byCode.at(1)->name, "人工");
    // The whole set is compared, so an extra resource priced in yuan fails just as a lost one
    // does. K6 leaves such units out of its machine check, so 998 needs no shift line although it
    // lies in the machine range.
    std::set<int> yuan;
    for (const auto& [code, entry] : byCode)
        if (IsYuan(entry->unit)) yuan.insert(code);
    EXPECT_EQ(yuan, (std::set<int>{390, 391, 392, 400, 998, 999}));
}

TEST(SampleCodes, K5_Mixes) {
    if (const std::string missing = Db().FirstMissing({"dhsjz/hntpb.dpp", "dhsjz/dhmc.dpp"}); !missing.empty())
        GTEST_SKIP() << missing << " not shipped yet";
    const std::set<int> defined = DefinedResources();
    const std::vector<nd::Mix>& mixes = Db().mixes.mixes;
    // Must stop the test on an empty table, since mixes.back() further down needs an element.
    ASSERT_FALSE(mixes.empty());
    // Starts below the lowest allowed code so that the first mix passes. The comparison is strict,
    // so a repeated code fails too.
    int previous = 0;
    for (const nd::Mix& mix : mixes) {
        SCOPED_TRACE(mix.code);
        EXPECT_TRUE(mix.code >= 1 && mix.code <= 170) << "code " << mix.code;
        EXPECT_GT(mix.code, previous) << "not ascending";
        previous = mix.code;
        EXPECT_TRUE(mix.materials.size() >= 1 && mix.materials.size() <= 9) << mix.materials.size() << " materials";
        EXPECT_EQ(base::text::Right(mix.data, 3), ",-1") << "the pairs do not end with -1 within 20 fields";
        for (const nd::MixMaterial& material : mix.materials) {
            EXPECT_TRUE(material.code >= 10 && material.code <= 399) << material.code;
            EXPECT_EQ(defined.count(material.code), 1u) << "material " << material.code << " is not defined";
        }
    }
    // MixCount() is expected to be the highest code, not the number of entries. With codes 1, 2
    // and 5 it would have to be 5, not 3. Taking the last element as the highest relies on the
    // ascending order checked above.
    EXPECT_EQ(Db().mixes.MixCount(), mixes.back().code);
    // The first element spells out std::pair because the list takes its element type from it; the
    // bare braces after it convert to that type. The names are compared exactly, inner spaces
    // included.
    for (auto [code, name] : {std::pair{10, "10 号石灰砂浆"}, {20, "水 泥 浆 425水 泥"}, {139, "15号 片石混凝土 8cm石子"}}) {
        SCOPED_TRACE(name);
        const nd::Mix* mix = Db().mixes.Find(code);
        ASSERT_NE(mix, nullptr);
        EXPECT_EQ(mix->name, name);
    }
}

TEST(SampleCodes, K6_MachineShiftLines) {
    if (const std::string missing = Db().FirstMissing({"dhsjz/dhmc.dpp", "dhsjz/jxtb.dpp", "bchde/bcdejx.dpp"}); !missing.empty())
        GTEST_SKIP() << missing << " not shipped yet";
    const std::set<int> defined = DefinedResources();
    for (const auto& [code, entry] : ResourcesByCode()) {
        // Codes 401 to 998 are treated as machines unless their unit is yuan. Codes on either side
        // of that range are passed over.
        if (code < 401 || code > 998 || IsYuan(entry->unit)) continue;
        SCOPED_TRACE(code);
        // A line in either table is enough, whichever list defines the machine.
        EXPECT_TRUE(Db().supplementaryMachines.Find(code) || Db().standardMachines.Find(code)) << "no shift line";
    }
    // The opposite direction of the loop above: no shift line may name a machine that the resource
    // lists lack.
    for (const nd::MachineShiftTable* table : {&Db().standardMachines, &Db().supplementaryMachines}) {
        for (const nd::MachineShift& line : table->lines) {
            SCOPED_TRACE(line.source);
            EXPECT_EQ(defined.count(line.machine), 1u) << "machine not defined";
            EXPECT_LE(line.composition.resources.size(), 8u);
            for (const nd::ShiftResource& resource : line.composition.resources) {
                // A shift may be made up only of resource 3 and resources 263 to 269, both ends
                // included.
                EXPECT_TRUE(resource.code == 3 || (resource.code >= 263 && resource.code <= 269)) << resource.code;
            }
        }
    }
}

// The norm code of a catalogue or record line: seven digits and "," in character 8.
bool HasSevenDigitCode(const std::string& line) {
    // Positions count from 1. "9020008,390" passes; "902008,390" has its comma in character 7 and
    // a 3 in character 8, so it fails.
    if (base::text::Len(line) < 8 || base::text::Mid(line, 8, 1) != ",") return false;
    for (char c : base::text::Left(line, 7))
        if (c < '0' || c > '9') return false;
    return true;
}

TEST(SampleCodes, K7_NormCodesHeadingsAndOrder) {
    // Set once a book with a catalogue is met. Books may be absent one by one, so the skip can be
    // decided only after the loop.
    bool checked = false;
    for (const BookData& data : Db().Books()) {
        if (!data.hasCatalogue) continue;
        checked = true;
        SCOPED_TRACE(std::string(data.book->name));
        // Provincial and enterprise norms are exempt from both heading checks below; supplementary
        // norms need a section heading but no chapter heading.
        const bool national = data.book->id != nd::NormBookId::Supplementary &&
                              data.book->id != nd::NormBookId::Provincial &&
                              data.book->id != nd::NormBookId::Enterprise;
        // Filled while walking, so a heading counts only for norms that come after it. A heading
        // placed below its norms fails the checks.
        std::set<int> headings;
        int previous = 0;
        for (const nd::CatalogueLine& line : data.catalogue.lines) {
            if (line.kind == nd::CatalogueLine::Kind::ProvinceName) {
                previous = 0;  // each province block ascends on its own
                continue;
            }
            SCOPED_TRACE(line.code);
            EXPECT_TRUE(HasSevenDigitCode(nd::CatalogueLineText(line)));
            // Headings and norms share one ascending sequence, so a heading may not have the same
            // code as a norm.
            EXPECT_GT(line.code, previous) << "not strictly ascending";
            previous = line.code;
            if (line.kind == nd::CatalogueLine::Kind::Heading) {
                headings.insert(line.code);
                if (data.book->id == nd::NormBookId::Supplementary) {
                    EXPECT_FALSE(nd::IsChapterHeading(line.code)) << "a chapter heading would list as a norm";
                }
                continue;
            }
            if (national) {
                // A norm of chapter 2 needs heading 2000000 somewhere above it.
                EXPECT_EQ(headings.count(nd::ChapterOf(line.code) * 1000000), 1u) << "no chapter heading";
            }
            if (national || data.book->id == nd::NormBookId::Supplementary) {
                EXPECT_EQ(headings.count(nd::SectionHeadingOf(line.code)), 1u) << "no section heading";
            }
        }
        for (const nd::NormRecord& record : data.records.records) {
            SCOPED_TRACE(record.source);
            EXPECT_TRUE(HasSevenDigitCode(record.source));
        }
    }
    if (!checked) GTEST_SKIP() << "no catalogue shipped yet";
}

// The chapters of each national book, as the norm picker lists them.
TEST(SampleCodes, K8_ChaptersOfEachBookAndThePlaceholderNorm) {
    const std::map<nd::NormBookId, std::vector<std::string>> chapters = {
        {nd::NormBookId::Budget,
         {"路基工程", "路面工程", "隧道工程", "桥涵工程", "防护工程", "其他工程及沿线设施", "临时工程", "材料采集及加工",
          "材料运输"}},
        {nd::NormBookId::Estimate,
         {"路基工程", "路面工程", "隧道工程", "涵洞工程", "桥梁工程", "其他工程及沿线设施", "临时工程"}},
        {nd::NormBookId::ItemIndicators,
         {"路基工程", "路面工程", "隧道工程", "涵洞工程", "小桥及跨径小于20m的中桥", "跨径大于20m的中桥及大桥",
          "交叉工程及沿线设施"}},
        {nd::NormBookId::CompositeIndicators,
         {"高速公路", "一级公路", "二级汽车专用公路", "一般二级公路", "三级公路", "四级公路"}},
    };
    for (const auto& [id, names] : chapters) {
        const BookData& data = Db().Book(id);
        if (!data.hasCatalogue) continue;
        SCOPED_TRACE(std::string(data.book->name));
        std::vector<std::string> found;
        for (const nd::CatalogueLine& line : data.catalogue.lines)
            if (line.kind == nd::CatalogueLine::Kind::Heading && nd::IsChapterHeading(line.code)) {
                // Chapters must be numbered from 1 without gaps: with two names already found, the
                // next heading has to be chapter 3.
                EXPECT_EQ(nd::ChapterOf(line.code), static_cast<int>(found.size()) + 1);
                found.push_back(line.name);
            }
        // Comparing whole vectors checks the names, their order and their number together.
        EXPECT_EQ(found, names);
    }

    const BookData& supplementary = Db().Book(nd::NormBookId::Supplementary);
    // The national books have been checked by now, so a failure found there still stands when the
    // rest is skipped.
    if (!supplementary.hasCatalogue || !supplementary.hasRecords) GTEST_SKIP() << "no supplementary book yet";
    for (const nd::CatalogueLine& line : supplementary.catalogue.lines) {
        EXPECT_LT(line.code, 9021000) << line.code;
    }
    const nd::CatalogueLine* placeholder = supplementary.catalogue.FindNorm(9020008);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(nd::CatalogueLineText(*placeholder), "9020008,单价乘数量,1,元");
    const nd::NormRecord* record = supplementary.records.Find(9020008);
    ASSERT_NE(record, nullptr);
    // Resource 390 is one of the yuan units listed in K4 and is taken 1.000 times; the 999 pair
    // holds 1, and -1 closes the record.
    EXPECT_EQ(record->source, "9020008,390,1.000,999,1,-1");
}

// Characters 3-4 of a provincial norm code are its province; both province tables of the programs
// agree on these two.
const std::map<std::string, std::string> kProvinceNumbers = {{"广东省", "01"}, {"河北省", "02"}};

TEST(SampleCodes, K9_ProvincialBlocks) {
    if (const std::string missing = Db().FirstMissing({"gsbcdesj/gsbcdemc.dpp", "gsbcdesj/gsbcdesj.dpp", "gsbcdesj/gsbcglj.dpp"}); !missing.empty())
        GTEST_SKIP() << missing << " not shipped yet";
    const nd::NormCatalogue& catalogue = Db().Book(nd::NormBookId::Provincial).catalogue;
    std::vector<std::string> catalogueProvinces;
    // Shared by all blocks, so a code repeated in another province is caught as well as one
    // repeated in its own.
    std::set<int> codes;
    for (const nd::ProvinceBlock& block : catalogue.Provinces()) {
        SCOPED_TRACE(block.name);
        catalogueProvinces.push_back(block.name);
        EXPECT_EQ(base::LenientNumber(block.name), 0);
        // Has to end the test for an unknown province, because at() below would throw for it.
        ASSERT_EQ(kProvinceNumbers.count(block.name), 1u) << "a province the sample does not plan";
        EXPECT_LT(block.first, block.end) << "an empty block";
        // A block is half open: first is its first line, end is one past its last.
        for (std::size_t i = block.first; i < block.end; ++i) {
            const nd::CatalogueLine& line = catalogue.lines[i];
            SCOPED_TRACE(line.code);
            // For code 8001005 characters 3 and 4 are "01", which belongs to 广东省.
            EXPECT_EQ(base::text::Mid(std::to_string(line.code), 3, 2), kProvinceNumbers.at(block.name));
            EXPECT_TRUE(codes.insert(line.code).second) << "in two provinces";
        }
    }
    // Guards front() on the next line.
    ASSERT_FALSE(catalogue.Provinces().empty());
    EXPECT_EQ(catalogue.Provinces().front().first, 1u) << "lines before the first province";
    std::vector<std::string> resourceProvinces;
    for (const nd::ProvinceResources& province : Db().provincialResources.provinces) {
        resourceProvinces.push_back(province.name);
        EXPECT_EQ(base::LenientNumber(province.name), 0);
    }
    // Both files must list the same provinces in the same order.
    EXPECT_EQ(resourceProvinces, catalogueProvinces);
}

}  // namespace
}  // namespace qfdata
