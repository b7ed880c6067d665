// preview/annex16_bid_form.cpp — 附16 in variants 4 to 7, the bid-template form of the item's
// analysis: one page of the item in a table of its own between item lines of its own and the
// filling notes, signature lines, date line and sheet number the tender form asks for, in place of
// the header lines and the footer of the other tables. "计算直接间接费费率" turns the unit-price form
// into the total-price form (other heads and widths, column 2 closed up).
//
//   unit-price:  | 细目名称 (1..2) | item name (3..6)        | 综合单价(元) | price |
//                | 工作内容 (1..2) | work content (3..8)                             |
//   total-price: | 合价项目名称 (1..3)  | item name (4..8)                           |
//                | 工 作  内 容 (1..3)  | work content (4..8)                        |
//                | 序号 | 项目名称 (2..3) | 单位 | 数量 | 单价(元) | 合价(元) | 备注 |
//                | 27 lines from row 4; the "二、" to "六、" lines over 4..6; the table ends at "六、" |
#include <algorithm>
#include <string>

#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "preview/frmdyyl.h"
#include "preview/item_annex_renderers.h"
#include "preview/page_furniture.h"
#include "preview/sheet_layout.h"
#include "preview/sheet_renderers.h"
#include "ui/grid.h"
#include "ui/page_document.h"
#include "ui/ui_services.h"

namespace preview {

namespace {

constexpr const char* kPageFailure = "在预览工程单价分析表时出错，请您检查后再试";
constexpr int kCols = 8;
constexpr int kRows = 30;
constexpr int kLinesPerPage = 27;
// A work content up to this many characters keeps the item row at its own height.
constexpr int kShortWorkContent = 40;
constexpr ui::Twips kItemRowHeight = 380;
constexpr ui::Twips kHighestWorkContentRow = 1160;
constexpr ui::Twips kLineHeight = 320;

struct BidForm {
    ui::Twips widths[kCols];
    int labelSpan;  // the labels of the item rows run over columns 1 to labelSpan
};
constexpr BidForm kUnitPriceForm{{900, 900, 2600, 1000, 1100, 1000, 1400, 1100}, 2};
constexpr BidForm kTotalPriceForm{{900, 0, 2600, 1100, 1300, 1200, 1600, 1300}, 3};

const char* const kHeads[kCols] = {"序号", "项目名称", "", "单位", "数量", "单价(元)", "合价(元)", "备注"};
const ui::Alignment kBodyAlign[kCols] = {kCentred, kLeft, kLeft, kCentred, kRight, kRight, kRight, kCentred};
// The page column of each grid column: the unit before the quantity.
const int kPageColumn[7] = {1, 2, 5, 4, 6, 7, 8};

const char* const kUnitPriceNotes[] = {
    "单价分析表填表说明：",
    "\r\n① 单价分析表中的所有数字在小数点后第三位四舍五入保留两位小数。",
    "\r\n② 材料费、机械使用费项下应列明主要材料、机械的名称、规格数量、单价。若项目不够,投标人可自行补充栏目。",
    "\r\n但计费程序必须清晰。",
    "\r\n③ 工作内容应按本项目单价包含的所有工作内容填写。",
    "\r\n④ 采用细目号,指本项目单价计量单位工作内容包含几个细目号的应在栏内列明。",
    "\r\n\r\n",
};
const char* const kTotalPriceNotes[] = {
    "合价分析表填表说明：",
    "\r\n①合价分析表中的所有数字在小数点后第三位四舍五入保留两位小数。",
    "\r\n②材料费、机械使用费项目下应列明主要材料、机械的名称、规格数量、单价。若合价以费率形式计算，则在备注",
    "\r\n栏列明计算公式。",
    "\r\n③工作内容应按本项目合价包含的所有工作内容填写。",
    "\r\n\r\n",
};

std::string ItemValue(const ui::Grid& grid, int col) {
    return grid.Rows() > 1 && col < grid.Cols() ? grid.TextMatrix(1, col) : std::string();
}

// The item lines under the title: the bill item's number, and in the unit-price form its unit.
void ItemLines(frmdyyl& preview, bool totalPrice) {
    ui::PageDocument& doc = preview.Document();
    const ui::Grid& grid = preview.Report().ReportGrid();
    doc.SetTextAlign(ui::ParagraphAlign::Left);
    doc.SetFontItalic(false);
    doc.SetFontName(preview.Report().PageSetup().bodyFont);
    doc.SetFontSize(9);
    doc.SetFontBold(true);
    doc.Paragraph("");
    doc.Paragraph("\r\n");
    doc.SetFontBold(false);
    if (totalPrice) {
        doc.Paragraph("\r\n合价序号：" + ItemValue(grid, 0));
    } else {
        doc.Paragraph("\r\n工程量清单序号：" + ItemValue(grid, 0));
        doc.SetTextAlign(ui::ParagraphAlign::Right);
        doc.Paragraph("计量单位：" + base::text::Trim(ItemValue(grid, 3)) + std::string(8, ' '));
    }
    doc.Paragraph("\r\n");
    doc.SetTextAlign(ui::ParagraphAlign::Left);
}

// The height of the work-content row: its own up to 40 characters, else as high as the wrapped
// text needs within 380 to 1160, measured as the layout measures its cells (the wider of the
// page document's estimate and the screen's measure, so that no output finds more lines).
ui::Twips WorkContentHeight(frmdyyl& preview, const ui::PageTable& table, int contentCol) {
    const std::string& text = table.Text(2, contentCol);
    if (base::text::Len(text) <= kShortWorkContent) return kItemRowHeight;
    ui::Twips width = 0;
    for (int c = contentCol; c <= kCols; ++c) width += table.ColWidth(c);
    ui::UiServices& ui = preview.App().Ui();
    const ui::TextWidthMeasure estimate = ui::EstimatedTextWidth();
    const ui::TextWidthMeasure measure = [&](const ui::Font& font, std::string_view piece) {
        return std::max(estimate(font, piece), ui.MeasureText(font, piece).width);
    };
    const ui::Twips needed = ui::WrappedTextHeight(text, table.CellFont(2, contentCol), width, measure);
    return std::clamp(needed, kItemRowHeight, kHighestWorkContentRow);
}

void Cells(frmdyyl& preview, ui::PageTable& table, const BidForm& form, bool totalPrice) {
    const ui::Grid& grid = preview.Report().ReportGrid();
    const SheetPageRange& range = preview.Range;
    for (int c = 1; c <= kCols; ++c) table.SetColWidth(c, c, form.widths[c - 1]);
    // The item rows.
    const int valueCol = form.labelSpan + 1;
    table.SetSpan(1, 1, 1, form.labelSpan);
    table.SetSpan(2, 1, 1, form.labelSpan);
    if (totalPrice) {
        table.SetText(1, 1, "合价项目名称");
        table.SetSpan(1, valueCol, 1, 5);
        table.SetText(2, 1, "工 作  内 容");
    } else {
        table.SetText(1, 1, "细目名称");
        table.SetSpan(1, valueCol, 1, 4);
        table.SetText(1, 7, "综合单价(元)");
        table.SetText(1, 8, ItemValue(grid, 4));
        table.SetText(2, 1, "工作内容");
    }
    table.SetText(1, valueCol, ItemValue(grid, 1));
    table.SetSpan(2, valueCol, 1, kCols - valueCol + 1);
    table.SetText(2, valueCol, ItemValue(grid, 6));
    table.SetAlign(1, 1, 1, kCols, kCentred);
    table.SetAlign(2, 1, 2, 2, kCentred);
    table.SetAlign(2, 3, 2, 4, kLeft);
    for (int r = 3; r <= kRows; ++r) table.SetSpan(r, 2, 1, 2);
    // The column heads.
    for (int c = 1; c <= kCols; ++c)
        if (*kHeads[c - 1] != '\0') table.SetText(3, c, kHeads[c - 1]);
    table.SetAlign(3, 1, 3, kCols, kCentred);
    // The page's lines from row 4: grid row i of page p in row i − 27(p − 1) + 2.
    const int cols = std::min(grid.Cols(), 7);
    for (int i = range.PageFirstRow2; i <= range.PageLastRow2; ++i) {
        const int r = i - kLinesPerPage * (range.CurrentPage - 1) + 2;
        if (r < 4 || r > kRows) continue;
        for (int j = 0; j < cols; ++j) table.SetText(r, kPageColumn[j], grid.TextMatrix(i, j));
    }
    for (int c = 1; c <= kCols; ++c) table.SetAlign(4, c, kRows, c, kBodyAlign[c - 1]);
    table.SetRowHeight(1, 1, kItemRowHeight);
    table.SetRowHeight(2, 2, WorkContentHeight(preview, table, valueCol));
    table.SetRowHeight(3, kRows, kLineHeight);
    // The section lines print their calculation over the unit, quantity and unit price; the
    // closing "六、" line ends the page's table.
    for (int r = 1; r <= kRows; ++r) {
        const std::string& mark = table.Text(r, 1);
        if (mark != "二、" && mark != "三、" && mark != "四、" && mark != "五、" && mark != "六、") continue;
        table.SetSpan(r, 4, 1, 3);
        if (mark == "六、") {
            table.SetRows(r);
            break;
        }
    }
}

// The date line by DateLineOption; empty when it prints none.
std::string DateText(frmdyyl& preview) {
    const std::string option = preview.Report().PageSetup().dateLineOption;
    const std::string& compileDate = preview.App().State().properties.CompileDate;
    const ui::DateTime now = preview.App().Ui().Now();
    if (option == "打印当前日期") return "日期：" + ui::ShortDateText(now);
    if (option == "打印编制日期") {
        // A compile date without a time prints whole, as the footer and the exports print it.
        const std::string date = CompileDateUpToBlank(compileDate);
        return date.empty() ? std::string() : "日期：" + date;
    }
    if (option == "打印当前日期时间") return "日期：" + ui::ShortDateText(now) + "  " + ui::TimeText(now);
    if (option == "打印编制日期时间") return "日期：" + compileDate;
    return {};
}

// The notes, the signature lines, the date line and the sheet's number, in place of the footer.
void ClosingTexts(frmdyyl& preview, bool totalPrice) {
    ui::PageDocument& doc = preview.Document();
    const core::ModPubVar& state = preview.App().State();
    doc.Paragraph("\r\n");
    doc.SetFontSize(10);
    doc.SetTextAlign(ui::ParagraphAlign::Left);
    doc.SetFontBold(false);
    if (totalPrice)
        for (const char* note : kTotalPriceNotes) doc.Paragraph(note);
    else
        for (const char* note : kUnitPriceNotes) doc.Paragraph(note);
    doc.Paragraph("法定代表人或被委托人(签字)：");
    doc.Paragraph("\r\n\r\n投标人名称(盖法人公章)：" + state.properties.CompilingUnit);
    doc.Paragraph("\r\n\r\n" + DateText(preview));
    doc.SetTextAlign(ui::ParagraphAlign::Right);
    const int pages = preview.Range.PageCount;
    if (preview.Report().PageSetup().pageNumbers && pages >= 1) {
        const char* ending = pages == 1 ? "页  " : pages == 2 ? "页/双页  " : "页/多页  ";
        doc.Paragraph("第" + std::to_string(state.report.CurrentSheet) + "页 共" + std::to_string(state.report.SheetCount) +
                      ending);
    }
}

}  // namespace

// Portrait, 8 columns of fixed twips on either paper, 30 rows (fewer on the page of the "六、" line).
void ylbg432(frmdyyl& preview) {
    const bool totalPrice = preview.Report().DirectIndirectRates();
    const BidForm& form = totalPrice ? kTotalPriceForm : kUnitPriceForm;
    constexpr SheetSetUp kSetUp{.orientation = ui::PageOrientation::Portrait, .rows = kRows, .cols = kCols,
                                .headRows = 3, .failureMessage = kPageFailure, .failureTitle = kErrorTitle};
    SheetFrame frame = FrameOf(kSetUp);
    frame.headerLines = false;
    frame.ownHeader = [&] { ItemLines(preview, totalPrice); };
    frame.footer = false;
    frame.ownFooter = [&] { ClosingTexts(preview, totalPrice); };
    frame.cells = [&](ui::PageTable& table) { Cells(preview, table, form, totalPrice); };
    DrawSheetFrame(preview, frame);
}

}  // namespace preview
