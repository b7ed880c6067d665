// The tables whose builders flag cells to merge, built on the computed samples by their own
// builders in a fresh report window and drawn by their own renderers through "预览": every cell of
// the grid's head rows (and of 附17's 综合费率 row) shows merged with the same neighbours on the
// screen as on the printed page. A head the window draws twice, or a group head over each of its
// columns, is a cell whose block on the page is wider than on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/mod_pub_var.h"
#include "preview/frmdyyl.h"
#include "reports/frmdywj.h"
#include "sample_report_window.h"
#include "ui/grid.h"
#include "ui/page_document.h"

namespace merged_cells_on_page_test {

// A table and how its grid stands on its page: the page row of each grid row compared (the head
// rows, or the row found by its name), and the page column of grid column 0.
struct Case {
    const char* sample;
    std::int16_t kind;
    const char* title;
    std::vector<int> pageRows;  // page row of grid row 0, 1, ...: the head rows compared
    int colOffset;              // page column = grid column + colOffset
    int lastCol;                // the last grid column compared (-1: all); beyond it the renderer
                                // groups columns under heads of its own
    const char* namedRow;       // a body row compared too: the grid row whose column 1 reads it
    const char* variant = nullptr;  // the variant picked after the table, where it has variants
};

class MergedCellsOnPage : public qftest::SampleReportWindow {
protected:
    // The page's table of sheet 1 as "预览" draws it.
    std::shared_ptr<const ui::PageTable> Preview() {
        std::shared_ptr<const ui::PageTable> page;
        ui.OnModal("frmdyyl", [&](ui::Form& form) {
            auto& preview = dynamic_cast<preview::frmdyyl&>(form);
            for (const ui::PageBlock& block : preview.Document().Blocks())
                if (block.table && !page) page = block.table;
            preview.cdbggbyl_Click();
        });
        window->Command3.Click.Fire();
        return page;
    }
};

std::string Block(int row1, int col1, int row2, int col2) {
    std::ostringstream out;
    out << "(" << row1 << "," << col1 << ")-(" << row2 << "," << col2 << ")";
    return out.str();
}

// The block of grid cell (row, col) as the screen draws it, and as the page draws the cell at its
// place, both in grid rows and columns.
struct Blocks {
    std::string screen, page;
};

// A page block reaching over page rows that have no grid row (a group head of the renderer's own
// above the grid's head rows) is taken over the compared rows only: pageRows first..last.
Blocks BlocksOf(const ui::Grid& grid, const ui::PageTable& page, int row, int col, int pageRow, int colOffset,
                int firstPageRow, int lastPageRow) {
    const ui::CellRange on = grid.MergedRange(row, col).Normalized();
    const auto [ownerRow, ownerCol] = page.SpanOwner(pageRow, col + colOffset);
    const ui::PageCell& owner = page.Cell(ownerRow, ownerCol);
    const int top = std::max(ownerRow, firstPageRow) - (pageRow - row);
    const int bottom = std::min(ownerRow + owner.rowSpan - 1, lastPageRow) - (pageRow - row);
    const int left = ownerCol - colOffset;
    return {Block(on.row1, on.col1, on.row2, on.col2), Block(top, left, bottom, left + owner.colSpan - 1)};
}

void ExpectSameMerges(const Case& c, const ui::Grid& grid, const ui::PageTable& page) {
    std::vector<std::pair<int, int>> rows;  // grid row, page row
    for (std::size_t r = 0; r < c.pageRows.size(); ++r)
        if (c.pageRows[r] > 0) rows.emplace_back(static_cast<int>(r), c.pageRows[r]);
    if (c.namedRow != nullptr) {
        int found = -1, onPage = -1;
        for (int r = grid.FixedRows(); r < grid.Rows() && found < 0; ++r)
            if (grid.TextMatrix(r, 1) == c.namedRow) found = r;
        for (int r = 1; r <= page.Rows() && onPage < 0; ++r)
            if (page.Text(r, 1 + c.colOffset) == c.namedRow) onPage = r;
        ASSERT_GT(found, 0) << c.namedRow << " not on the screen";
        ASSERT_GT(onPage, 0) << c.namedRow << " not on the page";
        rows.emplace_back(found, onPage);
    }
    const int lastCol = c.lastCol >= 0 ? c.lastCol : grid.Cols() - 1;
    // One line a cell that merges otherwise on the screen than on the page.
    std::ostringstream differences;
    for (const auto& [row, pageRow] : rows)
        for (int col = 0; col <= lastCol && col + c.colOffset <= page.Cols(); ++col) {
            const bool head = row < static_cast<int>(c.pageRows.size());
            const int first = head ? c.pageRows.front() : pageRow;
            const int last = head ? c.pageRows.back() : pageRow;
            const Blocks blocks = BlocksOf(grid, page, row, col, pageRow, c.colOffset, first, last);
            if (blocks.screen == blocks.page) continue;
            differences << "(" << row << "," << col << ") \"" << grid.TextMatrix(row, col) << "\": screen "
                        << blocks.screen << ", page " << blocks.page << "\n";
        }
    if (!differences.str().empty()) ADD_FAILURE() << "merged otherwise on the screen than on the page:\n" << differences.str();
}

TEST_F(MergedCellsOnPage, HeadsAndRowsMergeOnTheScreenAsOnThePage) {
    const Case cases[] = {
        {"示例预算.ggy", core::Budget, "09表  材料预算单价计算表", {1, 2}, 1, -1, nullptr},
        {"示例预算.ggy", core::Budget, "10表  自采材料料场价格计算表", {1, 2}, 1, 7, nullptr},
        {"示例预算.ggy", core::Budget, "11表  机械台班单价计算表", {2, 3}, 1, -1, nullptr},
        {"示例清单.gqf", core::BillOfQuantities, "附13  机械台班单价分析表", {1, 2}, 1, -1, nullptr},
        {"示例清单.gqf", core::BillOfQuantities, "附17  单价分析表（北京）", {}, 1, -1, "综合费率"},
        {"示例清单.gqf", core::BillOfQuantities, "附19  机械台班价格分析表（内蒙）", {2, 3}, 1, -1, nullptr},
        {"示例清单.gqf", core::BillOfQuantities, "附24  材料价格分析表（内蒙）", {1, 2}, 1, -1, nullptr},
        {"示例预算.ggy", core::Budget, "02-1表  总概（预）算人工、主要材料、机械台班数量汇总表", {1, 2}, 1, -1, nullptr},
        {"示例清单.gqf", core::BillOfQuantities, "附12  工程项目单价构成分析表", {1, 2}, 1, -1, nullptr,
         "3   纵向单价构成分析表3"},
        {"示例清单.gqf", core::BillOfQuantities, "附12  工程项目单价构成分析表", {1, 2}, 1, 3, nullptr,
         "4   纵向单价构成分析表4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + (c.variant != nullptr ? c.variant : ""));
        OpenSample(c.sample, c.kind);
        window->Combo11.SetText(c.title);
        window->Combo11_Click();
        if (c.variant != nullptr) window->Combo15.UserSelected(window->Combo15.FindItem(c.variant));
        ASSERT_TRUE(ui.Messages().empty()) << ui.Messages().front().text;
        const std::shared_ptr<const ui::PageTable> page = Preview();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(ui.Messages().empty()) << ui.Messages().front().text;
        ExpectSameMerges(c, window->VSFlexGrid1, *page);
    }
}

}  // namespace merged_cells_on_page_test
