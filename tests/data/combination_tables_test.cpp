// K13: the combination tables of the books: every norm a line names is a norm of its book, the lines
// ascend, and every thickness norm ("厚度" and "cm" in its name) offers its step norms.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/number.h"
#include "core/line_splitters.h"
#include "core/norm_db/line_layout.h"
#include "core/split_buffers.h"
#include "sample_database.h"

namespace qfdata {
namespace {

const SampleDatabase& Db() { return SampleDatabase::Get(); }

TEST(SampleCombinationTables, K13_CodesExistAscendAndEveryThicknessNormHasALine) {
    for (nd::NormBookId id : {nd::NormBookId::Budget, nd::NormBookId::Estimate, nd::NormBookId::ItemIndicators,
                              nd::NormBookId::Provincial}) {
        const BookData& data = Db().Book(id);
        SCOPED_TRACE(std::string(data.book->name));
        const std::string relative = std::string(data.book->folder) + "/" + std::string(data.book->combinationTable);
        ASSERT_TRUE(Db().Has(relative)) << relative;
        std::set<int> norms;
        for (const nd::CatalogueLine& line : data.catalogue.lines)
            if (line.kind == nd::CatalogueLine::Kind::Norm) norms.insert(line.code);
        std::set<int> mains;
        std::pair<int, int> previous{0, 0};
        core::SplitBuffers split;
        nd::ForEachLine(Db().PathOf(relative), [&](const std::string& line, int number) {
            SCOPED_TRACE(line);
            split.SplitText[1] = line;
            core::SplitResourceLine(split);
            const int main = static_cast<int>(base::LenientNumber(split.SplitFields[1]));
            for (int f = 1; f <= 4; ++f) {
                const double code = base::LenientNumber(split.SplitFields[f]);
                if (code >= 1000000) {
                    EXPECT_TRUE(norms.count(static_cast<int>(code))) << "field " << f;
                }
            }
            // The provincial table is ordered by province (characters 3 and 4), then by code.
            const std::pair<int, int> key{id == nd::NormBookId::Provincial ? main / 1000 % 100 : 0, main};
            if (number > 1) {
                EXPECT_LT(previous, key);
            }
            previous = key;
            mains.insert(main);
        });
        for (const nd::CatalogueLine& line : data.catalogue.lines) {
            if (line.kind != nd::CatalogueLine::Kind::Norm) continue;
            const bool thickness = line.name.find("厚度") != std::string::npos && line.name.find("cm") != std::string::npos;
            if (thickness) {
                EXPECT_TRUE(mains.count(line.code)) << line.code << " " << line.name;
            }
        }
    }
}

}  // namespace
}  // namespace qfdata
