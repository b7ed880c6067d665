// export/family_layout_22.cpp — the worksheet of one main resource of 附22: the items that use it,
// portrait, with the resource's name and unit from the catalogue in the head lines.
//
//   row 1  title;  row 2  合同段 | 附表;  row 3  工料机名称 | 单位
//   row 4  grid row 0;  rows 5 … L  the body (L = the grid's rows + 3), 备注 left out
#include <cstdint>
#include <string>

#include "base/number.h"
#include "core/mod_pub_var.h"
#include "export/page_family.h"
#include "ui/workbook.h"

namespace exports {

namespace {

using ui::HAlign;
using ui::StyleArea;
using ui::VAlign;

// The resource of the sheet: the number Combo9's text begins with. The catalogue's checked index
// makes a code outside it a failure of the export, never a read beyond it.
std::int32_t ResourceCodeOf(const Frame& f) { return base::ToInt32(base::LenientNumber(f.window.PickerText("Combo9"))); }

// The text into the range's first cell, the range aligned so and vertically centred.
void EdgeCell(Frame& f, const char* range, const std::string& text, HAlign align) {
    f.Text(range, text);
    f.ws.SetHorizontal(StyleArea::Cells(range), align);
    f.ws.SetVertical(StyleArea::Cells(range), VAlign::Centre);
}

}  // namespace

void Layout52(Frame& f, const FamilySheet& page) {
    const int last = f.rows + 3;
    // 1 to 4.
    f.Merge("A3:B3");
    FamilyCopyGrid(f, page.table);
    FamilyTitleText(f);
    FamilyPageSetup(f, page.table);
    // 5, 6.
    f.Widths({{1, 6}, {2, 28}, {3, 10}, {4, 10}, {5, 11}, {6, 11}});
    FamilyTitle(f, page.table);
    // 7, 8. The columns, then the head row.
    f.ws.SetHorizontal(StyleArea::Columns(1, 1), HAlign::Centre);
    f.ws.SetHorizontal(StyleArea::Columns(2, 2), HAlign::Left);
    f.ws.SetHorizontal(StyleArea::Columns(3, 6), HAlign::Centre);
    f.ws.SetVertical(StyleArea::Columns(1, 6), VAlign::Centre);
    f.Centre(StyleArea::Rows(4, 4));
    // 9 to 11. From the head lines to the grid's last row.
    f.FontSize(2, 1, last, 6, 9);
    f.Borders(4, 1, last, 6);
    f.ws.SetRowHeight(2, last, 19);
    // 12 to 15. The head lines.
    f.AlignedLine("A2:B2", "合同段：" + f.state.properties.ContractSection, HAlign::Left);
    const std::int32_t code = ResourceCodeOf(f);
    EdgeCell(f, "A3:B3", "工料机名称：" + f.state.catalogue.ResourceName(code), HAlign::Left);
    EdgeCell(f, "F2", "附表", HAlign::Right);
    EdgeCell(f, "F3", "单位：" + f.state.catalogue.ResourceUnit(code), HAlign::Right);
}

}  // namespace exports
