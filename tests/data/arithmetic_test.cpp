// K17-K19: the numbers of the sample database agree: every norm's base price is the whole-yuan
// rounding of its resources' sum, the golden norms' sums are whole, every machine's price is its
// composition's, and every mix a norm uses is covered by the norm's own materials (within 0.5 %).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/text.h"
#include "sample_database.h"

namespace qfdata {
namespace {

const SampleDatabase& Db() { return SampleDatabase::Get(); }

bool IsYuan(const std::string& unit) {
    const std::string trimmed = base::text::Trim(unit);
    return trimmed == "元" || trimmed == "Yuan" || trimmed == "yuan";
}

// The sum over the pairs before 999 of quantity × base price (a remark counts 0).
double ResourceSum(const nd::NormRecord& record, const PriceTable& prices) {
    double sum = 0;
    for (const nd::RecordPair& pair : record.resources) {
        if (pair.code < 1 || pair.code > 998) continue;
        const auto price = prices.find(pair.code);
        if (price != prices.end()) sum += pair.Quantity() * price->second;
    }
    return sum;
}

double CompositionPrice(const nd::ShiftComposition& composition, const PriceTable& prices) {
    double total = composition.fixedCost;
    for (const nd::ShiftResource& resource : composition.resources) {
        const auto price = prices.find(resource.code);
        if (price != prices.end()) total += resource.quantity * price->second;
    }
    return RoundHalfUp(total, 2);
}

struct Golden {
    nd::NormBookId book;
    int code;
};
// The norms that exact calculation tests use: their sums are whole yuan, so every rounding rule of
// the programs gives the same base price.
constexpr Golden kGoldenNorms[] = {
    {nd::NormBookId::Budget, 1003001},      {nd::NormBookId::Budget, 2028003},
    {nd::NormBookId::Budget, 4076001},      {nd::NormBookId::Estimate, 1001001},
    {nd::NormBookId::Supplementary, 1001001}, {nd::NormBookId::Supplementary, 9020008},
};

TEST(SampleArithmetic, K17_BasePricesAreTheWholeYuanOfTheResourceSum) {
    bool checked = false;
    for (const BookData& data : Db().Books()) {
        if (!data.hasRecords) continue;
        checked = true;
        SCOPED_TRACE(std::string(data.book->name));
        for (const nd::NormRecord& record : data.records.records) {
            SCOPED_TRACE(record.source);
            const double sum = ResourceSum(record, Db().PricesForNorm(data.book->id, record.code));
            EXPECT_EQ(record.BasePrice(), std::floor(sum + 0.5)) << "sum " << sum;
        }
    }
    if (!checked) GTEST_SKIP() << "no norm records shipped yet";
    for (const Golden& golden : kGoldenNorms) {
        const BookData& data = Db().Book(golden.book);
        if (!data.hasRecords) continue;
        SCOPED_TRACE(std::string(data.book->name) + " " + std::to_string(golden.code));
        const nd::NormRecord* record = data.records.Find(golden.code);
        ASSERT_NE(record, nullptr);
        const double sum = ResourceSum(*record, Db().PricesForNorm(golden.book, golden.code));
        EXPECT_NEAR(sum, std::round(sum), 1e-6);
        EXPECT_EQ(RoundHalfUp(sum, 2), record->BasePrice());
    }
}

TEST(SampleArithmetic, K18_MachinePricesAreTheirCompositions) {
    if (const std::string missing = Db().FirstMissing({"dhsjz/dhmc.dpp", "dhsjz/jxtb.dpp", "bchde/bcdejx.dpp"});
        !missing.empty())
        GTEST_SKIP() << missing << " not shipped yet";
    std::vector<const nd::ResourceEntry*> machines;
    for (const nd::ResourceEntry& entry : Db().resources) machines.push_back(&entry);
    for (const nd::ResourceEntry& entry : Db().supplementary) machines.push_back(&entry);
    for (const nd::ResourceEntry* machine : machines) {
        if (machine->code < 401 || machine->code > 998 || IsYuan(machine->unit)) continue;
        SCOPED_TRACE(machine->code);
        const nd::MachineShift* line = Db().supplementaryMachines.Find(machine->code);
        if (!line) line = Db().standardMachines.Find(machine->code);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(machine->basePrice, CompositionPrice(line->composition, Db().BasePrices()));
    }
    for (const nd::ProvinceResources& province : Db().provincialResources.provinces) {
        SCOPED_TRACE(province.name);
        const PriceTable prices = Db().ProvincePrices(province.name);
        for (const nd::ProvincialResource& resource : province.resources) {
            if (!resource.HasComposition()) continue;
            SCOPED_TRACE(resource.code);
            EXPECT_EQ(resource.basePrice, CompositionPrice(resource.composition, prices));
        }
    }
}

// The norms whose mixes count 25 kg more of cement 240-246 per m3.
struct CodeRange {
    int first;
    int last;
};
constexpr CodeRange kCementSurchargeNorms[] = {{3009005, 3009007}, {4037005, 4037005}, {4076001, 4076010},
                                               {4104006, 4104006}, {6001001, 6001002}, {6007001, 6008003},
                                               {6011001, 6011003}};

bool HasCementSurcharge(int code) {
    for (const CodeRange& range : kCementSurchargeNorms)
        if (code >= range.first && code <= range.last) return true;
    return false;
}

// What the mixes of a record need of each material, in the norm's units, summed over the record's
// mixes: cement and quick lime are given in kg per m3 of mix but in t in the norms, and fine sand 286
// is booked on sand 285.
std::map<int, double> MixNeeds(const nd::NormRecord& record) {
    std::map<int, double> needs;
    for (const nd::RecordPair& pair : record.Mixes()) {
        const nd::Mix* mix = Db().mixes.Find(pair.code);
        if (!mix) continue;
        const double volume = pair.Quantity();
        for (const nd::MixMaterial& material : mix->materials) {
            double perCubicMetre = material.quantity;
            const bool inKilograms = (material.code >= 240 && material.code <= 249) || material.code == 278;
            if (material.code >= 240 && material.code <= 246 && HasCementSurcharge(record.code)) perCubicMetre += 25;
            if (inKilograms) perCubicMetre /= 1000;
            needs[material.code == 286 ? 285 : material.code] += perCubicMetre * volume;
        }
    }
    return needs;
}

TEST(SampleArithmetic, K19_EveryMixANormUsesIsCoveredByItsMaterials) {
    if (!Db().Has("dhsjz/hntpb.dpp")) GTEST_SKIP() << "dhsjz/hntpb.dpp not shipped yet";
    for (const BookData& data : Db().Books()) {
        if (!data.hasRecords) continue;
        SCOPED_TRACE(std::string(data.book->name));
        for (const nd::NormRecord& record : data.records.records) {
            std::map<int, double> have;
            for (const nd::RecordPair& pair : record.resources) have[pair.code] += pair.Quantity();
            for (const auto& [code, need] : MixNeeds(record)) {
                SCOPED_TRACE(record.source);
                EXPECT_GE(have[code], need * (1 - 0.005)) << "material " << code;
            }
        }
    }
}

}  // namespace
}  // namespace qfdata
