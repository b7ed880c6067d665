// The settable fee rows of a fresh sheet of each kind: the rows that the toolbar key 费用, the
// sheet's double-click and the tool window itself take for an other-cost setting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/number.h"
#include "core/other_cost_rows.h"
#include "support/app_fixture.h"

namespace {

class SettableFeeRows : public qftest::AppFixture {};

TEST_F(SettableFeeRows, AFreshSheetOfEachKind) {
    struct Case {
        std::int16_t kind;
        std::vector<int> ids;
    };
    auto range = [](int from, int to) {
        std::vector<int> v;
        for (int i = from; i <= to; ++i) v.push_back(i);
        return v;
    };
    auto join = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<Case> cases = {
        {1, join(join({7, 8, 9, 10, 12}, range(14, 25)), {28, 29, 31})},
        {2, join(join({7, 8, 9, 10, 12}, range(14, 25)), {28, 29, 31})},
        {5, join(join({6, 7, 8, 11, 12}, range(14, 25)), {28, 29})},
        {6, join(join({4, 6, 7}, range(9, 20)), {23, 24, 25})},
        {3, {9, 12, 13, 14}},
        {88, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        NewProject(c.kind);
        std::vector<int> got;
        for (int r = 1; r < sheet.Rows(); ++r)
            if (core::IsSettableFeeRow(sheet, r, state.identity.ProjectKind, state.identity.SheetStyle))
                got.push_back(static_cast<int>(base::LenientNumber(sheet.Text(r, core::RowId))));
        EXPECT_EQ(got, c.ids);
    }
}

}  // namespace
