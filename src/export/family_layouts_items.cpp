// export/family_layouts_items.cpp — the worksheet of one bill item of 附20 and 附25: the grid holds
// every item one below the other, each beginning at a row whose 页码 column holds 1000 × its page;
// worksheet B receives the B-th item under the grid's head row, in a ruled form of fixed height.
//
//   row 1  title;  row 2  the item's number and name;  row 3  the contract section
//   row 4  grid row 0 (wrapped, 33.75 high);  rows 5…  the item's rows
//   附20  portrait, ruled to row max(4 + n, 36), no footers
//   附25  landscape, ruled to row max(4 + n, 30), the footer block, column widths by TableVariant
#include <algorithm>
#include <cstdint>
#include <string>

#include "base/number.h"
#include "core/mod_pub_var.h"
#include "export/page_family.h"
#include "ui/grid.h"
#include "ui/workbook.h"

namespace exports {

namespace {

using ui::HAlign;
using ui::StyleArea;
using ui::VAlign;

// What differs between the two tables.
struct ItemForm {
    int lastCol;                   // J or L: the title, the item line and the font range
    int ruledRows;                 // the ruled form's last row at least
    const char* contractLabel;     // before ContractSection in A3
};

ItemForm FormOf(std::int16_t code) {
    if (code == 55) return {12, 30, "合同段编号："};
    return {10, 36, "合同段："};
}

// Whether grid row r ends item B: 附20 at the next item's row, 附25 at a 页码 of 1000 × B or more.
bool EndsItem(const Frame& f, int r, int pageCol, std::int32_t item) {
    const double page = base::LenientNumber(f.grid.TextMatrix(r, pageCol));
    if (f.code == 55) return page >= 1000.0 * item;
    return page >= 1000;
}

// The item's title into A2 and its rows into rows 5 on; the number of rows written.
int WriteItem(Frame& f, const FamilySheet& page, const ItemForm& form) {
    const int pageCol = page.table.itemPageColumn;
    const int lastWritten = f.cols - 2;
    int seen = 0;
    // The head row is no item; the count of the worksheets reads rows 1 on too.
    for (int r = 1; r < f.rows; ++r) {
        if (!IsItemStartRow(f.grid, r, pageCol)) continue;
        if (++seen < page.sheet) continue;
        f.Merge(2, 1, 2, form.lastCol);
        const StyleArea line = StyleArea::Cells(Frame::Rect(2, 1, 2, form.lastCol));
        f.Centre(line);
        f.ws.SetBold(line, true);
        f.ws.SetFontSize(line, 16);
        f.Text("A2", f.grid.TextMatrix(r, 0) + "  " + f.grid.TextMatrix(r, 1));
        int n = 0;
        for (int row = r + 1; row < f.rows && !EndsItem(f, row, pageCol, page.sheet); ++row, ++n)
            for (int c = 0; c < lastWritten; ++c) f.GridText(5 + n, c + 1, row, c);
        return n;
    }
    return 0;
}

}  // namespace

void Layout50(Frame& f, const FamilySheet& page) {
    const bool annex25 = f.code == 55;
    const ItemForm form = FormOf(f.code);
    const int lastWritten = f.cols - 2;
    // 2. The head row.
    for (int c = 0; c < lastWritten; ++c) f.GridText(4, c + 1, 0, c);
    // 3. The item.
    const int n = WriteItem(f, page, form);
    // 4. The ruled form, at least its fixed height.
    const int k = std::max(3 + n, form.ruledRows - 1);
    f.ws.SetWrap(StyleArea::Rows(4, 4), true);
    f.Borders(4, 1, k + 1, lastWritten);
    // 5, 6.
    FamilyTitleText(f);
    FamilyPageSetup(f, page.table);
    // 7. Widths; 附25's variant 1 widens the name and hides 其他摊销.
    if (annex25) {
        const bool variant1 = base::LenientNumber(f.window.VariantText()) == 1;
        f.Widths({{1, 6.5}, {2, variant1 ? 31 : 25}, {3, 5}, {4, 7}, {5, 7}, {6, 8}, {7, 12}, {8, 8.5}, {9, 8.5},
                  {10, 8}, {11, variant1 ? 0 : 6.5}, {12, 12.2}});
    } else {
        f.Widths({{1, 5.5}, {2, 15.5}, {3, 5}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {8, 9.5}, {9, 6}, {10, 9}});
    }
    // 8.
    FamilyTitle(f, page.table);
    // 9. Alignments.
    if (annex25) {
        f.Centre(StyleArea::Rows(4, 4));
        f.CentreColumns({1, 3});
    } else {
        f.CentreColumns({1});
        f.ws.SetHorizontal(StyleArea::Columns(2, 2), HAlign::Left);
        f.ws.SetVertical(StyleArea::Columns(2, 2), VAlign::Centre);
        f.Centre(StyleArea::Columns(3, 10));
        f.Centre(StyleArea::Cells("A3:J4"));
    }
    // 10. The font and the heights follow the whole grid's rows, not the item's.
    if (annex25) {
        f.FontSize(3, 1, f.rows + 5, form.lastCol, 9);
        f.ws.SetRowHeight(3, f.rows + 10, 14);
    } else {
        const int fontEnd = std::max(f.rows + 5, 35);
        f.FontSize(3, 1, fontEnd, form.lastCol, 9);
        f.ws.SetRowHeight(3, fontEnd + 5, 18.75);
    }
    f.ws.SetRowHeight(4, 4, 33.75);
    // 11. The contract line.
    f.AlignedLine("A3:B3", form.contractLabel + f.state.properties.ContractSection, HAlign::Left);
    // 12.
    FamilyFooter(f, page);
}

}  // namespace exports
