// preview/item_annex_renderers.cpp — 附08, 附14 and 附15: each entry puts the page state on page 1
// of the item and draws it; each page renderer draws the page the state names: the two item lines
// and the head row on every page, then the page's 32 grid rows from page row 4, the rows after the
// item's last line left empty but aligned and as high as the others.
//
//   附08:  | 清单编号：…                单位：…                数量：…          (1..7) |
//          | 分项名称：…                       单价：…                          (1..7) |
//          | 代号 | 工料机名称 | 单位 | 数  量 | 单  价 | 合价（元） | 备  注 |
//   附14:  | 项目号 | number | 名称 | name (4..7)                       |
//          | 单位：… 数量：… (1..3)  | 单价 | price | 总价 | total     |
//          | the grid's own heads, row 0                                  |
//   附15:  | 编号 | number (2..3) | 单位 | unit | 单价 | price |   variant 0; variants 1 to 3:
//          | 名称 | name (2..3)   | 说明 | (5..7)              |   both rows hidden
//          | the grid's own heads (trimmed in variants 1 to 3)      |
#include "preview/item_annex_renderers.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "preview/frmdyyl.h"
#include "preview/sheet_layout.h"
#include "preview/sheet_renderers.h"
#include "reports/report_table_registry.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace preview {

namespace {

constexpr const char* kFailure08 = "预览单价分析表8时发生错误,请稍后试试";
constexpr const char* kPageFailure08 = "单价分析表3预览出错，请您检查后再试";
// 附14 and 附15 share their failure texts.
constexpr const char* kFailure14And15 = "预览工程单价分析表时发生错误,请稍后试试";
constexpr const char* kPageFailure14And15 = "工程单价分析表预览出错，请您检查后再试";

// Both tables: 7 columns and 35 rows, three head rows, 32 grid rows a page.
constexpr int kCols = 7;
constexpr int kRows = 35;
constexpr int kLinesPerPage = 32;

// The page set-up of 附08's pages and of 附14's and 附15's: portrait, the head rows repeated.
constexpr SheetSetUp kSetUp08{.orientation = ui::PageOrientation::Portrait, .rows = kRows, .cols = kCols, .headRows = 3,
                              .failureMessage = kPageFailure08, .failureTitle = kErrorTitle};
constexpr SheetSetUp kSetUp14And15{.orientation = ui::PageOrientation::Portrait, .rows = kRows, .cols = kCols,
                                   .headRows = 3, .failureMessage = kPageFailure14And15, .failureTitle = kErrorTitle};

// The page's grid rows, columns 0 to 6 as far as the grid has them, into page rows from 4 on; texts
// only: the grid's alignment, fonts and colours stay behind.
void CopyPageLines(frmdyyl& preview, ui::PageTable& table) {
    const ui::Grid& grid = preview.Report().ReportGrid();
    const SheetPageRange& range = preview.Range;
    const int cols = std::min(grid.Cols(), kCols);
    for (int i = range.PageFirstRow2; i <= range.PageLastRow2; ++i) {
        const int r = i - kLinesPerPage * (range.CurrentPage - 1) + 2;
        if (r < 4 || r > kRows) continue;
        for (int j = 0; j < cols; ++j) table.SetText(r, j + 1, grid.TextMatrix(i, j));
    }
}

// The grid cell (1, col), empty when the grid has no such cell (no item line built).
std::string ItemValue(const ui::Grid& grid, int col) {
    return grid.Rows() > 1 && col < grid.Cols() ? grid.TextMatrix(1, col) : std::string();
}

}  // namespace

// ---- 附08 ----

void ylbg28(frmdyyl& preview) {
    ui::trap(preview.App().Ui(), kFailure08, ui::MsgIcon::Information, kProblemTitle, [&] { EnterItemSheet(preview); });
}

// Portrait, fixed twips on either paper: the item lines with their fixed runs of blanks, the seven
// head texts (the same in the English form), the body aligned by column.
void ylbg281(frmdyyl& preview) {
    SheetFrame frame = FrameOf(kSetUp08);
    frame.cells = [&](ui::PageTable& table) {
        const ui::Grid& grid = preview.Report().ReportGrid();
        const ui::Twips widths[] = {900, 3500, 700, 1300, 1100, 1500, 1000};
        for (int c = 1; c <= kCols; ++c) table.SetColWidth(c, c, widths[c - 1]);
        const std::string blanks22(22, ' ');
        table.SetSpan(1, 1, 1, kCols);
        table.SetText(1, 1, "清单编号：" + ItemValue(grid, 0) + blanks22 + "单位：" + ItemValue(grid, 2) + blanks22 +
                                "数量：" + ItemValue(grid, 3));
        table.SetSpan(2, 1, 1, kCols);
        table.SetText(2, 1, "分项名称：" + ItemValue(grid, 1) + std::string(29, ' ') + "单价：" + ItemValue(grid, 4));
        table.SetAlign(1, 1, 2, kCols, kLeft);
        const char* heads[] = {"代号", "工料机名称", "单位", "数  量", "单  价", "合价（元）", "备  注"};
        for (int c = 1; c <= kCols; ++c) table.SetText(3, c, heads[c - 1]);
        table.SetAlign(3, 1, 3, kCols, kCentred);
        CopyPageLines(preview, table);
        const ui::Alignment body[] = {kCentred, kLeft, kCentred, kRight, kRight, kRight, kRight};
        for (int c = 1; c <= kCols; ++c) table.SetAlign(4, c, kRows, c, body[c - 1]);
        table.SetRowHeight(1, 2, 380);
        table.SetRowHeight(3, kRows, 390);
    };
    DrawSheetFrame(preview, frame);
}

// ---- 附14 ----

void ylbg41(frmdyyl& preview) {
    ui::trap(preview.App().Ui(), kFailure14And15, ui::MsgIcon::Information, kProblemTitle, [&] { EnterItemSheet(preview); });
}

// Portrait, fixed twips on either paper: the item's number, name, unit, quantity, unit price and
// total in centred cells, the grid's own heads untrimmed, the body aligned by column.
void ylbg411(frmdyyl& preview) {
    SheetFrame frame = FrameOf(kSetUp14And15);
    frame.cells = [&](ui::PageTable& table) {
        const ui::Grid& grid = preview.Report().ReportGrid();
        const ui::Twips widths[] = {900, 3500, 1300, 700, 1100, 1200, 1300};
        for (int c = 1; c <= kCols; ++c) table.SetColWidth(c, c, widths[c - 1]);
        table.SetText(1, 1, "项目号");
        table.SetText(1, 2, ItemValue(grid, 0));
        table.SetText(1, 3, "名称");
        table.SetSpan(1, 4, 1, 4);
        table.SetText(1, 4, ItemValue(grid, 1));
        table.SetSpan(2, 1, 1, 3);
        table.SetText(2, 1, "单位：" + ItemValue(grid, 3) + std::string(8, ' ') + "数量：" + ItemValue(grid, 2));
        table.SetText(2, 4, "单价");
        table.SetText(2, 5, ItemValue(grid, 4));
        table.SetText(2, 6, "总价");
        table.SetText(2, 7, ItemValue(grid, 5));
        table.SetAlign(1, 1, 2, kCols, kCentred);
        const int headCols = std::min(grid.Cols(), kCols);
        if (grid.Rows() > 0)
            for (int c = 1; c <= headCols; ++c) table.SetText(3, c, grid.TextMatrix(0, c - 1));
        table.SetAlign(3, 1, 3, kCols, kCentred);
        CopyPageLines(preview, table);
        const ui::Alignment body[] = {kCentred, kLeft, kRight, kCentred, kRight, kRight, kRight};
        for (int c = 1; c <= kCols; ++c) table.SetAlign(4, c, kRows, c, body[c - 1]);
        table.SetRowHeight(1, 2, 370);
        table.SetRowHeight(3, kRows, 390);
    };
    DrawSheetFrame(preview, frame);
}

// ---- 附15 ----

void ylbg42(frmdyyl& preview) {
    ui::trap(preview.App().Ui(), kFailure14And15, ui::MsgIcon::Information, kProblemTitle, [&] { EnterItemSheet(preview); });
}

// Portrait, fixed twips on either paper. Variant 0 prints the item's number, name, unit and unit
// price in two centred head rows; variants 1 to 3 leave the item to the header lines, hide the two
// rows and close the item with three summary lines whose texts run over columns 3 to 5 on whatever
// page they fall.
void ylbg421(frmdyyl& preview) {
    const int variant = preview.TableVariant();
    SheetFrame frame = FrameOf(kSetUp14And15);
    frame.cells = [&](ui::PageTable& table) {
        const ui::Grid& grid = preview.Report().ReportGrid();
        const SheetPageRange& range = preview.Range;
        const ui::Twips widths[] = {900, 3400, 900, 1000, 1300, 1300, 1200};
        for (int c = 1; c <= kCols; ++c) table.SetColWidth(c, c, widths[c - 1]);
        const int headCols = grid.Rows() > 0 ? std::min(grid.Cols(), kCols) : 0;
        if (variant == 0) {
            table.SetText(1, 1, "编号");
            table.SetSpan(1, 2, 1, 2);
            table.SetText(1, 2, ItemValue(grid, 0));
            table.SetText(1, 4, "单位");
            table.SetText(1, 5, ItemValue(grid, 2));
            table.SetText(1, 6, "单价");
            table.SetText(1, 7, ItemValue(grid, 3));
            table.SetText(2, 1, "名称");
            table.SetSpan(2, 2, 1, 2);
            table.SetText(2, 2, ItemValue(grid, 1));
            table.SetText(2, 4, "说明");
            table.SetSpan(2, 5, 1, 3);
            table.SetAlign(1, 1, 2, kCols, kCentred);
            for (int c = 1; c <= headCols; ++c) table.SetText(3, c, grid.TextMatrix(0, c - 1));
            table.SetRowHeight(1, 2, 370);
            table.SetRowHeight(3, 3, 390);
        } else if (variant >= 1 && variant <= 3) {
            for (int c = 1; c <= headCols; ++c) table.SetText(3, c, base::text::Trim(grid.TextMatrix(0, c - 1)));
            table.SetRowHeight(1, 2, 0);
            table.SetRowHeight(3, 3, 420);
        }
        table.SetAlign(3, 1, 3, kCols, kCentred);
        CopyPageLines(preview, table);
        if (variant >= 1 && variant <= 3) {
            const int rows = grid.Rows();
            for (int i = std::max<int>(range.PageFirstRow2, rows - 3); i <= range.PageLastRow2; ++i) {
                const int r = i - kLinesPerPage * (range.CurrentPage - 1) + 2;
                if (r >= 4 && r <= kRows) table.SetSpan(r, 3, 1, 3);
            }
        }
        const ui::Alignment body[] = {kCentred, kLeft, kCentred, kRight, kRight, kRight, kRight};
        for (int c = 1; c <= kCols; ++c) table.SetAlign(4, c, kRows, c, body[c - 1]);
        if (variant == 1 || variant == 3) table.SetAlign(kRows, 3, kRows, 3, kLeft);
        table.SetRowHeight(4, kRows, 390);
    };
    DrawSheetFrame(preview, frame);
}

// ---- 附16, variants 0 to 3 ----

namespace {

constexpr const char* kFailure16 = "预览项目单价分析表时发生错误,请稍后试试";
constexpr const char* kPageFailure16 = "在预览工程单价分析表时出错，请您检查后再试";
constexpr int kCols16 = 8;

// The six forms of variants 0 to 3: variant 1 has three list entries, told apart by the whole text.
enum class Annex16Form { Default, Jiangxi2, Jiangxi3, Jiangxi4, Hubei, Variant, None };

Annex16Form Annex16FormOf(const std::string& variantText) {
    const std::string text = base::text::Trim(variantText);
    if (text == "0   默认单价分析表") return Annex16Form::Default;
    if (text == "1   江西单价分析表格式2") return Annex16Form::Jiangxi2;
    if (text == "1   江西单价分析表格式3") return Annex16Form::Jiangxi3;
    if (text == "1   江西单价分析表格式4") return Annex16Form::Jiangxi4;
    if (text == "2   湖北单价分析表") return Annex16Form::Hubei;
    if (text == "3   变体单价分析表") return Annex16Form::Variant;
    return Annex16Form::None;
}

// What a form sets apart from the others.
struct Annex16Layout {
    ui::Twips widths[kCols16];
    bool itemRowTwo;          // the default and Hubei forms: a second item row of 370; else hidden
    bool quantityAfterPrice;  // grid columns 2, 3, 4 into page columns 6, 4, 5; else 4, 5, 6
    const char* heads[7];     // row 3: column 1, the name over columns 2 and 3, columns 4 to 8
    ui::Twips bodyHeight;
};

const Annex16Layout& Annex16LayoutOf(Annex16Form form) {
    static const Annex16Layout kDefault{{900, 900, 2700, 1000, 1000, 1100, 1200, 1200}, true, true,
                                        {"序号", "项目名称", "单位", "单价", "数量", "合价", "备注"}, 390};
    static const Annex16Layout kHubei{{900, 2600, 1000, 1000, 1000, 1100, 1200, 1200}, true, true,
                                      {"序号", "项目名称", "单位", "单价", "数量", "合价", "备注"}, 390};
    static const Annex16Layout kJiangxi{{900, 900, 2700, 1000, 1000, 1100, 1200, 1200}, false, false,
                                        {"代号", "项目名称", "数量", "单位", "单价", "合价(元)", "备注"}, 390};
    static const Annex16Layout kJiangxi3{{900, 900, 2700, 1000, 1000, 1100, 1200, 1200}, false, false,
                                         {"代号", "项目名称", "数量", "单位", "单价", "合价(元)", "备注"}, 370};
    static const Annex16Layout kJiangxi4{{1550, 900, 2200, 950, 800, 1300, 1200, 1100}, false, false,
                                         {"代号", "项目名称", "数量", "单位", "单价", "合计(元)", "备注"}, 390};
    switch (form) {
        case Annex16Form::Hubei: return kHubei;
        case Annex16Form::Jiangxi2:
        case Annex16Form::Variant: return kJiangxi;
        case Annex16Form::Jiangxi3: return kJiangxi3;
        case Annex16Form::Jiangxi4: return kJiangxi4;
        default: return kDefault;
    }
}

// Rows 1 and 2: the item's code, name, unit, price and further text by form.
void PutAnnex16ItemBox(ui::PageTable& table, const ui::Grid& grid, Annex16Form form) {
    switch (form) {
        case Annex16Form::Default:
            table.SetSpan(1, 1, 1, 2);
            table.SetText(1, 1, "细目编号");
            table.SetText(1, 3, ItemValue(grid, 0));
            table.SetText(1, 4, "单位");
            table.SetText(1, 5, ItemValue(grid, 3));
            table.SetText(1, 6, "单价");
            table.SetSpan(1, 7, 1, 2);
            table.SetText(1, 7, ItemValue(grid, 4));
            table.SetSpan(2, 1, 1, 2);
            table.SetText(2, 1, "细目名称");
            table.SetText(2, 3, ItemValue(grid, 1));
            table.SetText(2, 4, "说明");
            table.SetSpan(2, 5, 1, 4);
            table.SetText(2, 5, ItemValue(grid, 6));
            table.SetAlign(1, 1, 2, 7, kCentred);
            break;
        case Annex16Form::Jiangxi2:
        case Annex16Form::Jiangxi3:
        case Annex16Form::Variant:
            for (int c : {1, 3, 5, 7}) table.SetSpan(1, c, 1, 2);
            table.SetText(1, 1, "工程或费用名称：");
            table.SetText(1, 3, ItemValue(grid, 1));
            table.SetText(1, 5, form == Annex16Form::Variant ? "综合单价：" : "综合单价(元)：");
            table.SetText(1, 7, ItemValue(grid, 4));
            for (int c : {1, 2, 5, 6}) table.SetAlign(1, c, 1, c, kCentred);
            for (int c : {3, 4, 7, 8}) table.SetAlign(1, c, 1, c, kLeft);
            break;
        case Annex16Form::Jiangxi4:
            table.SetText(1, 1, "工程或费用名称：");
            table.SetSpan(1, 2, 1, 4);
            table.SetText(1, 2, ItemValue(grid, 1));
            table.SetText(1, 6, "综合单价(元)");
            table.SetSpan(1, 7, 1, 2);
            table.SetText(1, 7, ItemValue(grid, 4));
            for (int c : {1, 5, 6}) table.SetAlign(1, c, 1, c, kCentred);
            for (int c : {2, 3, 4, 7, 8}) table.SetAlign(1, c, 1, c, kLeft);
            break;
        case Annex16Form::Hubei:
            table.SetText(1, 1, "细目编号");
            table.SetText(1, 2, ItemValue(grid, 0));
            table.SetText(1, 3, "定额编号");
            table.SetText(1, 4, ItemValue(grid, 6));
            table.SetText(1, 5, "单位");
            table.SetText(1, 6, ItemValue(grid, 3));
            table.SetText(1, 7, "单价");
            table.SetText(1, 8, ItemValue(grid, 4));
            table.SetText(2, 1, "细目名称");
            table.SetSpan(2, 2, 1, 4);
            table.SetText(2, 2, ItemValue(grid, 1));
            table.SetText(2, 6, "说明");
            table.SetSpan(2, 7, 1, 2);
            table.SetAlign(1, 1, 2, kCols16, kCentred);
            break;
        case Annex16Form::None: break;
    }
}

// Jiangxi form 3's own footer with "有页脚": the sign-offs around the sheet's page line.
void Annex16Jiangxi3Footer(frmdyyl& preview) {
    ui::PageDocument& doc = preview.Document();
    const core::ReportState& report = preview.App().State().report;
    const FooterSignOff signOff = preview.Report().SignOff();
    doc.Paragraph("\r\n");
    doc.SetTextAlign(ui::ParagraphAlign::Right);
    doc.Paragraph(base::text::Trim(signOff.left) + std::string(36, ' '));
    doc.Paragraph("\r\n");
    doc.SetTextAlign(ui::ParagraphAlign::Left);
    doc.Paragraph("  第" + std::to_string(report.CurrentSheet) + "页     共" + std::to_string(report.SheetCount) +
                  "页    标表04-6");
    doc.Paragraph("\r\n");
    doc.SetTextAlign(ui::ParagraphAlign::Right);
    doc.Paragraph(base::text::Trim(signOff.centre) + std::string(28, ' '));
}

}  // namespace

void ylbg43(frmdyyl& preview) {
    ui::trap(preview.App().Ui(), kFailure16, ui::MsgIcon::Information, kProblemTitle, [&] { EnterItemSheet(preview); });
}

// Portrait, 8 columns of fixed twips on either paper, 35 rows: the item box of the form, the column
// heads with the name over columns 2 and 3, 32 lines from row 4.
void ylbg431(frmdyyl& preview) {
    const Annex16Form form = Annex16FormOf(preview.Report().VariantText());
    const Annex16Layout& layout = Annex16LayoutOf(form);
    const bool ownFooter = form == Annex16Form::Jiangxi3;
    constexpr SheetSetUp kSetUp{.orientation = ui::PageOrientation::Portrait, .rows = kRows, .cols = kCols16,
                                .headRows = 3, .failureMessage = kPageFailure16, .failureTitle = kErrorTitle};
    SheetFrame frame = FrameOf(kSetUp);
    frame.footer = !ownFooter;
    if (ownFooter && preview.Report().PageSetup().footer) frame.ownFooter = [&] { Annex16Jiangxi3Footer(preview); };
    frame.cells = [&](ui::PageTable& table) {
        const ui::Grid& grid = preview.Report().ReportGrid();
        const SheetPageRange& range = preview.Range;
        for (int c = 1; c <= kCols16; ++c) table.SetColWidth(c, c, layout.widths[c - 1]);
        PutAnnex16ItemBox(table, grid, form);
        table.SetText(3, 1, layout.heads[0]);
        table.SetText(3, 2, layout.heads[1]);
        for (int c = 4; c <= kCols16; ++c) table.SetText(3, c, layout.heads[c - 2]);
        table.SetAlign(3, 1, 3, kCols16, kCentred);
        table.SetRowHeight(1, 1, 370);
        table.SetRowHeight(2, 2, layout.itemRowTwo ? 370 : 0);
        table.SetRowHeight(3, 3, 390);
        table.SetRowHeight(4, kRows, layout.bodyHeight);
        // The body, the quantity after the unit price in the default and Hubei forms.
        const int inOrder[] = {1, 2, 4, 5, 6, 7, 8};
        const int quantityLast[] = {1, 2, 6, 4, 5, 7, 8};
        const int* toPage = layout.quantityAfterPrice ? quantityLast : inOrder;
        const int cols = std::min(grid.Cols(), 7);
        for (int i = range.PageFirstRow2; i <= range.PageLastRow2; ++i) {
            const int r = i - kLinesPerPage * (range.CurrentPage - 1) + 2;
            if (r < 4 || r > kRows) continue;
            for (int j = 0; j < cols; ++j) table.SetText(r, toPage[j], grid.TextMatrix(i, j));
        }
        table.SetAlign(4, 1, kRows, 1, kCentred);
        table.SetAlign(4, 2, kRows, 3, kLeft);
        table.SetAlign(4, 4, kRows, 4, layout.quantityAfterPrice ? kCentred : kRight);
        table.SetAlign(4, 5, kRows, 5, layout.quantityAfterPrice ? kRight : kCentred);
        table.SetAlign(4, 6, kRows, 8, kRight);
        // Jiangxi form 4 centres the names of the fee lines above the "三" line of the page.
        if (form == Annex16Form::Jiangxi4)
            for (int r = 4; r <= kRows && base::text::Trim(table.Text(r, 1)) != "三"; ++r)
                table.SetAlign(r, 2, r, 2, kCentred);
        for (int r = 3; r <= kRows; ++r) table.SetSpan(r, 2, 1, 2);
    };
    DrawSheetFrame(preview, frame);
}

// ---- registration ----

namespace {

constexpr NamedRenderer kRenderers[] = {
    {28, "ylbg28", ylbg28, "ylbg281", ylbg281},
    {41, "ylbg41", ylbg41, "ylbg411", ylbg411},
    {42, "ylbg42", ylbg42, "ylbg421", ylbg421},
};

// 附16 shares its entry with the variants 4 to 7, whose page renderer draws its own furniture.
constexpr int kAnnex16FirstVariant = 0;
constexpr int kAnnex16LastOwnVariant = 3;
constexpr int kAnnex16FirstBidVariant = 4;
constexpr int kAnnex16LastBidVariant = 7;

}  // namespace

void RegisterItemAnnexRenderers(SheetRendererTable& table) {
    RegisterRenderers(table, kRenderers);
    table.Register(43, {ylbg43, ylbg431}, kAnnex16FirstVariant, kAnnex16LastOwnVariant);
    table.Register(43, {ylbg43, ylbg432}, kAnnex16FirstBidVariant, kAnnex16LastBidVariant);
}

void RegisterItemAnnexRenderers(SheetRendererTable& table, reports::ReportTableRegistry& registry) {
    RegisterItemAnnexRenderers(table);
    NameRenderers(registry, kRenderers);
    registry.SetRenderer("ylbg43", ylbg43);
    registry.SetRenderer("ylbg431", ylbg431);
    registry.SetRenderer("ylbg432", ylbg432);
}

}  // namespace preview
