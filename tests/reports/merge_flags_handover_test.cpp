// One report window over the computed sample budget, the tables chosen one after another: a table
// whose builder merges no cell shows none, whatever the tables before it merged (their merge flags
// stay with the report grid's columns otherwise).
#include <gtest/gtest.h>

#include <string>

#include "report_fixture.h"
#include "ui/grid.h"

namespace merge_flags_handover_test {

class MergeFlagsHandover : public rtest::BuiltTableFixture {
protected:
    // The cells the grid draws merged, as "row,col-row,col" of each block; "" when none.
    std::string MergedBlocks() const {
        const ui::Grid& grid = window->VSFlexGrid1;
        std::string blocks;
        for (int row = 0; row < grid.Rows(); ++row)
            for (int col = 0; col < grid.Cols(); ++col) {
                const ui::CellRange block = grid.MergedRange(row, col).Normalized();
                if (block.row1 != row || block.col1 != col || (block.row2 == row && block.col2 == col)) continue;
                blocks += std::to_string(row) + "," + std::to_string(col) + "-" + std::to_string(block.row2) + "," +
                          std::to_string(block.col2) + " ";
            }
        return blocks;
    }
    bool AnyFlag() const {
        const ui::Grid& grid = window->VSFlexGrid1;
        for (int row = 0; row < grid.Rows(); ++row)
            if (grid.MergeRow(row)) return true;
        for (int col = 0; col < grid.Cols(); ++col)
            if (grid.MergeCol(col)) return true;
        return false;
    }
};

TEST_F(MergeFlagsHandover, TablesWithoutMergesAfterTheWideTables) {
    OpenSample("示例预算.ggy", core::Budget);
    // The window's merging as table 08's head leaves it, so that flagged equal cells show merged.
    Choose("08表  分项工程概（预）算表");
    ASSERT_EQ(window->VSFlexGrid1.MergeCells(), ui::MergeMode::Free);
    struct Before {
        const char* title;
        bool flags;  // its builder flags head cells to merge
    };
    const Before wide[] = {{"11表  机械台班单价计算表", true}, {"10表  自采材料料场价格计算表", true},
                           {"12表  辅助生产工、料、机械台班单位数量表", false}};
    const char* const plain[] = {"07表  人工、材料、机械单价汇总表", "附23  工料机用量费用汇总表", "附27  各章项工料机汇总表"};
    for (const Before& before : wide) {
        SCOPED_TRACE(before.title);
        Choose(before.title);
        EXPECT_EQ(AnyFlag(), before.flags);
        for (const char* table : plain) {
            SCOPED_TRACE(table);
            Choose(table);
            ASSERT_GT(window->VSFlexGrid1.Rows(), 1);
            EXPECT_FALSE(AnyFlag());
            EXPECT_EQ(MergedBlocks(), "");
        }
    }
    EXPECT_TRUE(ui.Messages().empty()) << ui.Messages().front().text;
}

}  // namespace merge_flags_handover_test
