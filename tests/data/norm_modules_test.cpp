// K14: every line of the sample norm modules names a norm of its book as the book's catalogue has
// it: five fields, the book by its tag, the same name, unit size and unit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "core/line_splitters.h"
#include "core/split_buffers.h"
#include "norms/norm_module_files.h"
#include "sample_database.h"

namespace qfdata {
namespace {

namespace fs = std::filesystem;

TEST(SampleNormModules, K14_EveryLineIsANormOfItsBookWithTheCataloguesUnits) {
    const SampleDatabase& db = SampleDatabase::Get();
    const fs::path folder = db.Root() / base::PathFromUtf8("定额模块");
    // The tallies feed the minimum counts at the end; without them an empty folder would pass,
    // since the loop would have nothing to check.
    int modules = 0, groups = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string file = base::NativePath(entry.path().filename());
        SCOPED_TRACE(file);
        const norms::NormModuleKind kind = norms::NormModuleKindOf(file);
        // Any file in the folder that is neither a module nor a group stops the test, so nothing
        // else may be stored there.
        ASSERT_NE(kind, norms::NormModuleKind::None);
        (kind == norms::NormModuleKind::Module ? modules : groups)++;
        const std::vector<std::string> lines = base::ReadTextLines(entry.path());
        EXPECT_FALSE(lines.empty());
        for (const std::string& line : lines) {
            SCOPED_TRACE(line);
            // A fresh buffer for each line keeps fields of an earlier, longer line from being
            // taken for this one's; the test of slot 6 depends on that.
            core::SplitBuffers split;
            split.SplitText[1] = line;
            core::SplitFields20(split);
            EXPECT_NE(split.SplitFields[5], "") << "fewer than five fields";
            EXPECT_EQ(split.SplitFields[6], "") << "more than five fields";
            // The book comes from the line's own tag, not from the file, so one module may draw
            // norms from several books.
            const nd::NormBook* book = nd::BookByTag(split.SplitFields[5]);
            ASSERT_NE(book, nullptr) << "no book tagged " << split.SplitFields[5];
            const nd::CatalogueLine* norm =
                db.Book(book->id).catalogue.FindNorm(static_cast<std::int32_t>(base::LenientNumber(split.SplitFields[1])));
            // ASSERT rather than EXPECT, because the comparisons below dereference norm.
            ASSERT_NE(norm, nullptr) << "not a norm of " << book->name;
            EXPECT_EQ(split.SplitFields[2], norm->name);
            // The unit size is compared as a number, while name and unit must match as text.
            EXPECT_EQ(base::LenientNumber(split.SplitFields[3]), norm->unitQuantity);
            EXPECT_EQ(split.SplitFields[4], norm->unit);
        }
    }
    EXPECT_GE(modules, 2);
    EXPECT_GE(groups, 1);
}

}  // namespace
}  // namespace qfdata
