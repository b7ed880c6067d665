// K10-K12: the norm books against each other and against the resource catalogue and the mix table:
// one record per catalogue norm in catalogue order, every code a record uses defined, and the shape
// of every record.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/text.h"
#include "sample_database.h"

namespace qfdata {
namespace {

// Compares each norm book's records with its own catalogue, with the resource prices and with the
// mix table. BooksWithRecords() picks the books to check, and the three tests walk their records
// through it. Resource pairs and the pairs after the base price are handled apart, since the
// latter may name mixes or soil materials, which the two range helpers tell apart. The tests keep
// no shared state and skip when no book has both catalogue and records.
const SampleDatabase& Db() { return SampleDatabase::Get(); }

// The books whose catalogue and records both ship.
std::vector<const BookData*> BooksWithRecords() {
    // The vector holds pointers to the books of Db(), so it must not outlive them.
    std::vector<const BookData*> books;
    for (const BookData& data : Db().Books())
        if (data.hasCatalogue && data.hasRecords) books.push_back(&data);
    return books;
}

// Both ends are included, here and in the material range below.
bool IsStabilisedSoilNorm(int code) { return code >= 2007001 && code <= 2012050; }
bool IsSoilMaterial(int code) { return code >= 230 && code <= 350; }

TEST(SampleCrossReferences, K10_OneRecordPerCatalogueNormInCatalogueOrder) {
    if (BooksWithRecords().empty()) GTEST_SKIP() << "no norm book shipped yet";
    for (const BookData* data : BooksWithRecords()) {
        SCOPED_TRACE(std::string(data->book->name));
        std::vector<int> norms;
        for (const nd::CatalogueLine& line : data->catalogue.lines)
            if (line.kind == nd::CatalogueLine::Kind::Norm) norms.push_back(line.code);
        std::vector<int> records;
        for (const nd::NormRecord& record : data->records.records) records.push_back(record.code);
        // One comparison covers a missing record, a surplus one, a repeated one and a wrong order.
        EXPECT_EQ(records, norms);
    }
}

TEST(SampleCrossReferences, K11_EveryCodeARecordUsesIsDefined) {
    if (BooksWithRecords().empty() || !Db().Has("dhsjz/hntpb.dpp")) GTEST_SKIP() << "no norm book shipped yet";
    for (const BookData* data : BooksWithRecords()) {
        SCOPED_TRACE(std::string(data->book->name));
        for (const nd::NormRecord& record : data->records.records) {
            SCOPED_TRACE(record.source);
            // Fetched again for each record, by book and norm code, so a resource is judged by the
            // prices that apply to that norm.
            const PriceTable defined = Db().PricesForNorm(data->book->id, record.code);
            for (const nd::RecordPair& pair : record.resources) {
                EXPECT_EQ(defined.count(pair.code), 1u) << "resource " << pair.code << " is not defined";
            }
            double percent = 0;
            int soilPairs = 0;
            for (const nd::RecordPair& pair : record.afterBasePrice) {
                // The mix test comes first, so a code accepted by both tests counts as a mix and
                // adds nothing to the percentage. Codes that pass neither test are not checked
                // here.
                if (nd::IsMixPairCode(pair.code)) {
                    EXPECT_NE(Db().mixes.Find(pair.code), nullptr) << "mix " << pair.code << " is not defined";
                    EXPECT_FALSE(IsStabilisedSoilNorm(record.code)) << "a stabilised-soil norm with a mix";
                } else if (IsSoilMaterial(pair.code)) {
                    ++soilPairs;
                    percent += pair.Quantity();
                    EXPECT_EQ(defined.count(pair.code), 1u) << "soil material " << pair.code << " is not defined";
                }
            }
            // Quantities of soil materials are shares of the whole: 5, 15 and 80 pass, 5 and 80 do
            // not. Records without such materials have no sum to check.
            if (soilPairs > 0) {
                EXPECT_TRUE(IsStabilisedSoilNorm(record.code)) << "soil materials outside 2007001-2012050";
                EXPECT_DOUBLE_EQ(percent, 100);
            }
        }
    }
}

int FieldsOf(const std::string& line) {
    // Adds the ASCII commas and the full-width ones, then one for the last field: "a,b，c" gives 1
    // + 1 + 1 = 3. The second count is the length lost by removing "，", which needs Len to count
    // characters rather than bytes.
    return 1 + static_cast<int>(std::count(line.begin(), line.end(), ',')) +
           (base::text::Len(line) - base::text::Len(base::text::Replace(line, "，", "")));
}

TEST(SampleCrossReferences, K12_TheShapeOfEveryRecord) {
    if (BooksWithRecords().empty()) GTEST_SKIP() << "no norm book shipped yet";
    // Counted over all books, because the final check is for the sample as a whole.
    int remarks = 0;
    for (const BookData* data : BooksWithRecords()) {
        SCOPED_TRACE(std::string(data->book->name));
        for (const nd::NormRecord& record : data->records.records) {
            SCOPED_TRACE(record.source);
            EXPECT_LE(FieldsOf(record.source), 60);
            EXPECT_TRUE(record.closed);
            EXPECT_EQ(base::text::Right(record.source, 3), ",-1") << "-1 is not the last field";
            EXPECT_TRUE(record.basePrice.has_value()) << "no 999 pair";
            EXPECT_LE(record.afterBasePrice.size(), 6u);
            EXPECT_LE(record.Mixes().size(), 14u);
            int soil = 0;
            for (const nd::RecordPair& pair : record.afterBasePrice) soil += IsSoilMaterial(pair.code) ? 1 : 0;
            EXPECT_LE(soil, 8);
            // Restarts for each record. The strict comparison also rejects a resource listed
            // twice.
            int previous = 0;
            for (const nd::RecordPair& pair : record.resources) {
                EXPECT_GT(pair.code, previous) << "resource pairs not ascending at " << pair.code;
                previous = pair.code;
                // A remark is counted and excused from the check for a zero quantity.
                if (pair.IsRemark()) {
                    ++remarks;
                } else {
                    EXPECT_NE(pair.Quantity(), 0) << "zero quantity of " << pair.code;
                }
            }
        }
    }
    EXPECT_EQ(remarks, 1) << "exactly one bracketed quantity in the sample";
}

}  // namespace
}  // namespace qfdata
