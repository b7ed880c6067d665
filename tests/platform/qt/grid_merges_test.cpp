// The merged blocks kept between looks against a fresh look at the whole grid, after every step of
// a random run of the changes the fee sheet makes: texts typed into fixed and other cells, rows
// inserted and removed (among the fixed rows too), merging switched on a row or a column, and a
// batch. The grid's own notices feed the blocks kept, as they feed the grid's binding.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/qt/grid_merges.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace {

// Passes the grid's notices on as the binding does: texts and rows as they come, anything else as
// a change of everything.
class MergeNotices : public ui::GridObserver {
public:
    explicit MergeNotices(qtui::GridMerges& merges) : merges_(merges) {}
    void CellsChanged(const ui::CellRange& range) override { merges_.CellsChanged(range); }
    void RowsInserted(int row, int count) override { merges_.RowsInserted(row, count); }
    void RowsRemoved(int row, int count) override { merges_.RowsRemoved(row, count); }
    void LayoutChanged() override { merges_.AnyChange(); }
    void RowHeightChanged(int) override {}
    void CurrentChanged() override {}
    void EditStateChanged() override {}
    void Reset() override { merges_.AnyChange(); }

private:
    qtui::GridMerges& merges_;
};

std::string Blocks(const std::vector<ui::CellRange>& blocks) {
    std::string text;
    for (const ui::CellRange& b : blocks)
        text += std::to_string(b.row1) + "," + std::to_string(b.col1) + "-" + std::to_string(b.row2) + "," +
                std::to_string(b.col2) + " ";
    return text;
}

TEST(GridMerges, BlocksKeptAgreeWithAFreshLookAfterEveryChange) {
    ui::Form form{"frmtest"};
    ui::Grid grid{form, "VSFlexGrid1"};
    grid.SetCols(6);
    grid.SetRows(14);
    grid.SetFixedRows(1);
    grid.SetFixedCols(2);
    grid.SetMergeCells(ui::MergeMode::FixedOnly);
    grid.SetMergeCol(-1, true);
    grid.SetMergeRow(-1, true);
    qtui::GridMerges kept(grid);
    MergeNotices notices(kept);
    grid.SetObserver(&notices);

    std::mt19937 random{20261230};
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Few texts, so that neighbours often agree and blocks form, grow, split and join.
    const char* texts[] = {"", "甲", "乙", "1"};
    const auto text = [&] { return texts[pick(0, 3)]; };
    (void)kept.Blocks(grid.Rows(), grid.Cols());

    for (int step = 0; step < 3000; ++step) {
        const int rows = grid.Rows();
        switch (pick(0, 9)) {
            case 0: case 1: case 2: case 3:  // a text in a fixed column, where blocks form
                grid.SetTextMatrix(pick(0, rows - 1), pick(0, 1), text());
                break;
            case 4:  // a text past the fixed columns, which merges with nothing
                grid.SetTextMatrix(pick(0, rows - 1), pick(2, 5), text());
                break;
            case 5: {  // rows inserted, at the end too
                const int at = pick(0, rows);
                grid.InsertRows(at, pick(1, 3));
                for (int c = 0; c < 2; ++c) grid.SetTextMatrix(std::min(at, grid.Rows() - 1), c, text());
                break;
            }
            case 6:  // rows taken out, never the last few
                if (rows > 6) grid.RemoveRows(pick(0, rows - 4), pick(1, 3));
                break;
            case 7:  // merging switched for a row or a fixed column
                if (pick(0, 1) == 0) {
                    const int row = pick(0, rows - 1);
                    grid.SetMergeRow(row, !grid.MergeRow(row));
                } else {
                    const int col = pick(0, 1);
                    grid.SetMergeCol(col, !grid.MergeCol(col));
                }
                break;
            case 8: {  // a batch of texts, heard as one Reset at its end
                ui::GridBatch batch(grid);
                for (int k = 0; k < 4; ++k) grid.SetTextMatrix(pick(0, grid.Rows() - 1), pick(0, 1), text());
                break;
            }
            default:  // a look in between, as a paint does, with nothing changed
                break;
        }
        qtui::GridMerges fresh(grid);
        const std::string expected = Blocks(fresh.Blocks(grid.Rows(), grid.Cols()));
        ASSERT_EQ(Blocks(kept.Blocks(grid.Rows(), grid.Cols())), expected) << "after step " << step;
    }
    grid.SetObserver(nullptr);
}

}  // namespace
