// One report window over the computed samples, the tables chosen one after another: a table whose
// builder merges no cell shows none, whatever the tables before it merged (their merge flags stay
// with the report grid's columns otherwise); and every table, chosen after any other, shows the grid
// it shows in a window just opened: the merge mode, widths, alignments and colours of the table
// before it do not stay.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "grid_snapshot.h"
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

// An order of the tables 0..n-1 in which every table follows every other once: an Euler circuit of
// the complete directed graph (every node has as many ways in as out), walked by Hierholzer.
std::vector<int> EveryPairInTurn(int n) {
    std::vector<std::vector<int>> next(static_cast<std::size_t>(n));
    for (int a = 0; a < n; ++a)
        for (int b = n - 1; b >= 0; --b)
            if (a != b) next[static_cast<std::size_t>(a)].push_back(b);
    std::vector<int> stack{0}, order;
    while (!stack.empty()) {
        std::vector<int>& out = next[static_cast<std::size_t>(stack.back())];
        if (out.empty()) {
            order.push_back(stack.back());
            stack.pop_back();
        } else {
            stack.push_back(out.back());
            out.pop_back();
        }
    }
    return {order.rbegin(), order.rend()};
}

class EveryTableAfterEveryOther : public MergeFlagsHandover {
protected:
    void ExpectFreshGrids(const char* sample, std::int16_t kind) {
        OpenSample(sample, kind);
        const std::vector<std::string> tables = ComboItems(window->Combo11);
        ASSERT_GT(tables.size(), 5u);
        std::map<std::string, std::vector<std::string>> fresh;
        for (const std::string& table : tables) {
            OpenWindow();
            Choose(table);
            fresh[table] = rtest::GridSnapshot(window->VSFlexGrid1);
        }
        OpenWindow();
        const std::vector<int> order = EveryPairInTurn(static_cast<int>(tables.size()));
        ASSERT_EQ(order.size(), tables.size() * (tables.size() - 1) + 1);
        int mismatches = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const std::string& table = tables[static_cast<std::size_t>(order[i])];
            Choose(table);
            if (i == 0) continue;
            const std::string difference = rtest::FirstDifference(fresh[table], rtest::GridSnapshot(window->VSFlexGrid1));
            if (difference.empty()) continue;
            ADD_FAILURE() << table << " after " << tables[static_cast<std::size_t>(order[i - 1])] << ":\n" << difference;
            ASSERT_LT(++mismatches, 12) << "and more";
        }
    }
};

TEST_F(EveryTableAfterEveryOther, SampleBill) { ExpectFreshGrids("示例清单.gqf", core::BillOfQuantities); }

TEST_F(EveryTableAfterEveryOther, SampleBudget) { ExpectFreshGrids("示例预算.ggy", core::Budget); }

}  // namespace merge_flags_handover_test
