// preview/item_page_renderers.cpp — the per-item tables 08 and 附03, whose sheet (a group of work
// items, a pair of sub-items) runs over several pages: the entry puts the page state on page 1 and
// draws it; the page renderer draws the page the state names, every page under the same head rows
// with the items' head values, 08 also closing with the group's total row.
//
//   08:  | 序 | 工 程 项 目  (2..4)  | item 1 (5..7) | item 2 | item 3 | item 4 | 合      计 |
//        |    | ... 定 额 表 号      |               |        |        |        |  (17..18)  |
//        |    | 名称 | 单位 | 单价   | 定额|数量|金额 |  ...                     | 数量 | 金额 |
//        | body rows first..last of the page (30)                                           |
//        | 本 分 项 费 用 合 计 | total | total | total | total | total |    (six spans of 3)
#include <algorithm>
#include <string>
#include <vector>

#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "preview/budget_table_renderers.h"
#include "preview/frmdyyl.h"
#include "preview/sheet_layout.h"
#include "preview/sheet_renderers.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace preview {

namespace {

constexpr const char* kFailure08 = "预览表格08表时发生错误,请稍后试试";
constexpr const char* kFailureAnnex03 = "分项工程预算表（分项）预览出错，请您检查后再试";
constexpr const char* kAnnex03Title = "出错提示";

// "序", three line breaks, "号": the serial-number head spanning the six head rows.
const char* const kSerialHead = "序\r\n\r\n\r\n号";

std::vector<int> OneToOne(int cols) {
    std::vector<int> map(static_cast<std::size_t>(cols));
    for (int c = 0; c < cols; ++c) map[static_cast<std::size_t>(c)] = c;
    return map;
}

}  // namespace

void ylb8(frmdyyl& preview) {
    ui::trap(preview.App().Ui(), kFailure08, ui::MsgIcon::Information, "问题提示", [&] { EnterItemSheet(preview); });
}

void ylb81(frmdyyl& preview) {
    const SheetPageRange& range = preview.Range;
    const bool cutNames = preview.Report().CutLongNames();
    const bool a3 = preview.Report().PageSetup().a3;
    SheetLayout layout;
    layout.cols = 18;
    layout.headRows = 6;
    layout.bodyRows = 31;  // 30 body rows and the total row 37
    layout.widths = {345, 2052, 487, 800};
    for (int g = 0; g < 4; ++g) layout.widths.insert(layout.widths.end(), {710, 760, 930});
    layout.widths.insert(layout.widths.end(), {794, 940});
    layout.headHeights.assign(6, 256);
    layout.bodyHeight = 256;
    layout.shaded = layout.bold = {1, 6};
    layout.headSize = 0;  // the head keeps the body size on both papers
    std::vector<HeadCell>& head = layout.head;
    head.push_back(OwnHead(1, 1, 6, 1, kSerialHead));
    const char* labels[] = {"工  程  项  目", "工  程  细  目", "定  额  单  位", "工  程  数  量", "定  额  表  号"};
    for (int r = 1; r <= 5; ++r) {
        head.push_back(OwnHead(r, 2, 1, 3, labels[r - 1]));
        // The work-item heads are copied in after the body.
        for (int g = 0; g < 4; ++g) head.push_back(OwnHead(r, 5 + 3 * g, 1, 3, ""));
    }
    head.push_back(OwnHead(6, 2, 1, 1, "工 料 机 名 称"));
    head.push_back(OwnHead(6, 3, 1, 1, "单位"));
    head.push_back(OwnHead(6, 4, 1, 1, "单价(元)"));
    for (int g = 0; g < 4; ++g) {
        head.push_back(OwnHead(6, 5 + 3 * g, 1, 1, "定 额"));
        head.push_back(OwnHead(6, 6 + 3 * g, 1, 1, "数 量"));
        head.push_back(OwnHead(6, 7 + 3 * g, 1, 1, "金额(元)"));
    }
    head.push_back(OwnHead(1, 17, 5, 2, "合      计"));
    head.push_back(OwnHead(6, 17, 1, 1, "数 量"));
    head.push_back(OwnHead(6, 18, 1, 1, "金额(元)"));
    for (int k = 0; k < 6; ++k) head.push_back(OwnHead(37, 3 * k + 1, 1, 3, k == 0 ? "本 分 项 费 用 合 计" : ""));
    layout.bodyAlign = {kCentred, kLeft, kCentred};
    layout.bodyAlign.resize(18, kRight);
    layout.noLineFrom = 8;
    layout.noLineTo = 36;
    // Grid row r of page p goes to page row r − 30(p − 1) + 1.
    layout.firstGridRow = range.PageFirstRow;
    layout.lastGridRow = range.PageLastRow;
    layout.bodyFirstRow = range.PageFirstRow - 30 * (range.CurrentPage - 1) + 1;
    layout.lastGridRow = std::min<int>(layout.lastGridRow, range.PageFirstRow + (36 - layout.bodyFirstRow));
    layout.columnMap = OneToOne(18);
    const ui::Grid& grid = preview.Report().ReportGrid();
    layout.afterBody = [&grid, cutNames, a3](ui::PageTable& table) {
        // The total row keeps the default centring and its own height on either paper.
        table.SetAlign(37, 1, 37, 18, kCentred);
        table.SetRowHeight(37, 37, a3 ? 300 : 256);
        // The work-item heads.
        for (int g = 0; g < 4; ++g) {
            const int gridCol = 4 + 3 * g;
            for (int r = 0; r <= 4; ++r) {
                const int col = 5 + 3 * g;
                const std::string& text = grid.TextMatrix(r, gridCol);
                if (r == 1 && base::text::Len(text) > 17) {
                    if (cutNames) {
                        table.SetText(2, col, base::text::Left(text, 17));
                    } else {
                        table.SetText(2, col, text);
                        table.SetFontSize(2, col, 2, col, 6);
                    }
                } else {
                    table.SetText(r + 1, col, text);
                }
            }
        }
        // The group's total row: each span shows the last grid row's text of its group.
        const int last = grid.Rows() - 1;
        for (int k = 0; k < 6; ++k) table.SetText(37, 3 * k + 1, grid.TextMatrix(last, 3 * k + 1));
    };
    layout.failureMessage = kFailure08;
    DrawSheetLayout(preview, layout);
}

void ylbg23(frmdyyl& preview) {
    ui::trap(preview.App().Ui(), kFailureAnnex03, ui::MsgIcon::Information, kAnnex03Title, [&] { EnterItemSheet(preview); });
}

// 附03: portrait, the two sub-items side by side under a six-row head, 34 body rows a page, in
// fixed twips (the report window always prints it on A4).
void ylbg231(frmdyyl& preview) {
    const SheetPageRange& range = preview.Range;
    SheetLayout layout;
    layout.orientation = ui::PageOrientation::Portrait;
    layout.cols = 10;
    layout.headRows = 6;
    layout.bodyRows = 34;
    layout.widths = {400, 2400, 570, 936, 830, 889, 1088, 830, 889, 1088};
    layout.unscaled = true;
    layout.headHeights.assign(6, 337);
    layout.bodyHeight = 337;
    layout.shaded = layout.bold = {1, 6};
    layout.headSize = 0;
    std::vector<HeadCell>& head = layout.head;
    head.push_back(OwnHead(1, 1, 6, 1, kSerialHead));
    const char* labels[] = {"工    程    项    目", "工    程    细    目", "定    额    单    位", "工    程    数    量",
                            "定    额    表    号"};
    for (int r = 1; r <= 5; ++r) {
        head.push_back(OwnHead(r, 2, 1, 3, labels[r - 1]));
        head.push_back(OwnHead(r, 5, 1, 3, ""));
        head.push_back(OwnHead(r, 8, 1, 3, ""));
    }
    const char* row6[] = {"工 料 机 名 称", "单位", "单价(元)", "定 额", "数 量", "金额(元)", "定 额", "数 量", "金额(元)"};
    for (int c = 2; c <= 10; ++c) head.push_back(OwnHead(6, c, 1, 1, row6[c - 2]));
    layout.bodyAlign = {kCentred, kLeft, kCentred};
    layout.bodyAlign.resize(10, kRight);
    // Grid row r of page p goes to table row r − 34(p − 1) + 1; rows below table row 40 are not drawn.
    layout.firstGridRow = range.PageFirstRow;
    layout.bodyFirstRow = range.PageFirstRow - 34 * (range.CurrentPage - 1) + 1;
    layout.lastGridRow = std::min<int>(range.PageLastRow, range.PageFirstRow + (40 - layout.bodyFirstRow));
    layout.columnMap = OneToOne(10);
    const ui::Grid& grid = preview.Report().ReportGrid();
    // Both sub-items' head values, on every page.
    layout.afterBody = [&grid](ui::PageTable& table) {
        for (int r = 0; r <= 4; ++r) {
            table.SetText(r + 1, 5, grid.TextMatrix(r, 4));
            table.SetText(r + 1, 8, grid.TextMatrix(r, 7));
        }
    };
    layout.failureMessage = kFailureAnnex03;
    layout.failureTitle = kAnnex03Title;
    DrawSheetLayout(preview, layout);
}

}  // namespace preview
