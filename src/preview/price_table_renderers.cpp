// preview/price_table_renderers.cpp — the sheets of the price tables 07, 09 and 11, which write
// their heads themselves: 07 two resources a line with a narrow gap between the blocks, 09 the
// spanned freight and loss groups over a code column too narrow to show, 11 the three-row head with
// the budget prices of labour and the consumables; each in Chinese, in final-accounts wording or in
// English as the report window asks.
#include <string>
#include <vector>

#include "base/number.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "preview/budget_table_renderers.h"
#include "preview/frmdyyl.h"
#include "preview/sheet_layout.h"
#include "preview/sheet_slicing.h"
#include "ui/grid.h"

namespace preview {

namespace {

std::int16_t Sheet(const frmdyyl& preview) { return preview.App().State().report.CurrentSheet; }

// Table column c + 1 takes grid column c.
std::vector<int> GridColumns(int cols) {
    std::vector<int> map(static_cast<std::size_t>(cols));
    for (int c = 0; c < cols; ++c) map[static_cast<std::size_t>(c)] = c;
    return map;
}

}  // namespace

// Table 07: the left block, the gap, the right block.
//
//   | 序号 | 名      称 | 单位 | 代号 | 预算单价（元） | 备      注 | | 序号 | 名      称 | ... | 备      注 |
//     grid 0..5                                                   gap  grid 6..11
void ylb7(frmdyyl& preview) {
    SheetLayout layout;
    layout.cols = 13;
    layout.headRows = 1;
    layout.bodyRows = 30;
    layout.widths = {504, 2218, 619, 590, 1354, 2203, 18, 504, 2218, 619, 590, 1354, 2203};
    layout.unscaledColumns = {7};  // the gap stays 18 twips on A3
    layout.headHeights = {380};
    layout.bodyHeight = 300;
    layout.shaded = layout.sized = layout.bold = {1, 1};
    const char* price = preview.Report().FinalAccountsWording() ? "决算单价（元）" : "预算单价（元）";
    const std::vector<std::string> chinese = {"序号", "名      称", "单位", "代号", price, "备      注"};
    const std::vector<std::string> english = {"NO.", "Description", "Unit", "Code", "Budget UnitPrice (Yuan)", "Remark"};
    for (const int block : {1, 8})
        for (int k = 0; k < 6; ++k) layout.head.push_back(OwnHead(1, block + k, 1, 1, chinese[static_cast<std::size_t>(k)]));
    layout.head.push_back(OwnHead(1, 7, 1, 1, ""));
    if (preview.Report().EnglishReport())
        for (const int block : {1, 8})
            for (int k = 0; k < 6; ++k)
                layout.head.push_back(OwnHead(1, block + k, 1, 1, english[static_cast<std::size_t>(k)]));
    layout.bodyAlign = {kCentred, kLeft, kCentred, kCentred, kRight, kLeft, kCentred,
                        kCentred, kLeft, kCentred, kCentred, kRight, kLeft};
    layout.noLineFrom = 3;
    const RowSpan rows = SheetRows(Sheet(preview), kTable07Sheets.perSheet, kTable07Sheets.start);
    layout.firstGridRow = rows.first;
    layout.lastGridRow = rows.last;
    // Grid columns 0 to 5 left of the gap, 6 and above right of it; the gap takes no grid text.
    layout.columnMap.assign(13, -1);
    for (int c = 0; c < 12; ++c) layout.columnMap[static_cast<std::size_t>(c < 6 ? c : c + 1)] = c;
    layout.failureMessage = "预览表格07表时发生错误,请稍后试试";
    DrawSheetLayout(preview, layout);
}

// Table 09: two head rows of the renderer's own texts, 27 body rows from grid row 2.
//
//   | 序号 | 规格名称 | 代号 | 单位 | 原价 |   运       杂       费  6..10      | 原价运费 | 场外运输损耗 | 采购及保管费 | 预算单价 |
//   |      |          |      |      |      | 供应 | 运输 | 毛重 | 说明 | 单位运费 | 合计     | 费率 | 金额  | 费率 | 金额  |          |
void ylb9(frmdyyl& preview) {
    SheetLayout layout;
    layout.cols = 16;
    layout.headRows = 2;
    layout.bodyRows = 27;
    // The code column is one twip wide (PaperScale twips on A3): its texts are written but do not show.
    layout.widths = {400, 2100, 1, 700, 860, 860, 1300, 1300, 1800, 800, 800, 600, 880, 600, 880, 1100};
    layout.headHeights = {425, 425};
    layout.bodyHeight = 315;
    layout.shaded = layout.sized = layout.bold = {1, 2};
    const std::string price = preview.Report().FinalAccountsWording() ? "决算单价 (元)" : "预算单价 (元)";
    // Column by column: its spans, then its texts.
    layout.head = {
        OwnHead(1, 1, 2, 1, "序号"),
        OwnHead(1, 2, 2, 1, "规格名称"),
        OwnHead(1, 3, 2, 1, "代号"),
        OwnHead(1, 4, 2, 1, "单位"),
        OwnHead(1, 5, 2, 1, "原价(元)"),
        OwnHead(1, 6, 1, 5, "运       杂       费"),
        OwnHead(2, 6, 1, 1, "供应地点"),
        OwnHead(2, 7, 1, 1, "运输方式、比重及运距"),
        OwnHead(2, 8, 1, 1, "毛重系数或单位毛重"),
        OwnHead(2, 9, 1, 1, "运杂费构成说明或计算式"),
        OwnHead(2, 10, 1, 1, "单位运费\r\n(元)"),
        OwnHead(1, 11, 2, 1, "原  价\r\n运  费\r\n合计(元)"),
        OwnHead(1, 12, 1, 2, "场外运输损耗"),
        OwnHead(2, 12, 1, 1, "费率\r\n(%)"),
        OwnHead(2, 13, 1, 1, "金额(元)"),
        OwnHead(1, 14, 1, 2, "采购及保管费"),
        OwnHead(2, 14, 1, 1, "费率\r\n(%)"),
        OwnHead(2, 15, 1, 1, "金额(元)"),
        OwnHead(1, 16, 2, 1, price),
    };
    if (preview.Report().EnglishReport()) {
        struct English {
            int row, col;
            const char* text;
        };
        // Written as the form has always carried them, trailing blanks included.
        static const English kEnglish[] = {
            {1, 1, "NO."},
            {1, 2, "Specification"},
            {1, 3, "Code"},
            {1, 4, "Unit"},
            {1, 5, "Original Price(Yuan)"},
            {1, 6, "Freight And Miscellaneous Charges"},
            {2, 6, "Supplying location"},
            {2, 7, "Transporation Mathod,Radio and Haulage"},
            {2, 8, "Gross Weight Ratio Or Unit Gross "},
            {2, 9, "Components Description Or Compution Formula "},
            {2, 10, "Unit Freight (Yuan)"},
            {1, 11, "Subtotal Of Original Price Freight(%)"},
            {1, 12, "On-sne Transnorting"},
            {2, 12, "Rate\r\n(%)"},
            {2, 13, "Sum (Yuan)"},
            {1, 14, "irement and Stoc"},
            {2, 14, "Rate\r\n(%)"},
            {2, 15, "Sum (Yuan)"},
            {1, 16, "Budget Unit Price(Yuan)"},
        };
        for (const English& e : kEnglish) layout.head.push_back(OwnHead(e.row, e.col, 1, 1, e.text));
    }
    layout.bodyAlign = {kCentred, kLeft};
    layout.bodyAlign.resize(16, kCentred);
    layout.bodyAlignFrom = 2;
    layout.noLineFrom = 4;
    const RowSpan rows = SheetRows(Sheet(preview), kTable09Sheets.perSheet, kTable09Sheets.start);
    layout.firstGridRow = rows.first;
    layout.lastGridRow = rows.last;
    layout.columnMap = GridColumns(16);
    layout.failureMessage = "预览表格09表时发生错误,请稍后试试";
    DrawSheetLayout(preview, layout);
}

namespace {

// The cells of head row 2 over labour and the seven consumables: the table column, the resource
// code of the price, the Chinese and the English label.
struct PriceLabelCell {
    int col;
    int code;
    const char* chinese;
    const char* english;
};
constexpr PriceLabelCell kPriceLabelCells[] = {
    {7, 3, "人工:", "Labor:"},       {9, 264, "汽油:", "Gasoline:"}, {11, 265, "柴油:", "Diesel oil:"},
    {13, 263, "重油:", "Heavy Oil:"}, {15, 266, "煤:", "Coal:"},      {17, 267, "电:", "Elec:"},
    {19, 268, "水:", "Water:"},       {21, 269, "木柴:", "Firewood:"},
};

}  // namespace

// Table 11: three head rows, 31 body rows from grid row 2.
//
//   | 序号 | 代号 | 规格名称 | 台班单价 | 不变费用(元) |  可 变 费 用 (元)  7..24                                   |
//   |      |      |          |          | 调整系数     | 人工: 106.28 | 汽油: ... | ... | 木柴: ... | 养路费车船税 | 小计 |
//   |      |      |          |          | 定额 | 调整  | 定额 | 金额  | ...                    |              |      |
void ylb11(frmdyyl& preview) {
    const core::ModPubVar& state = preview.App().State();
    const bool english = preview.Report().EnglishReport();
    SheetLayout layout;
    layout.cols = 24;
    layout.headRows = 3;
    layout.bodyRows = 31;
    layout.widths = {346, 450, 2230, 765, 652, 652};
    for (int c = 7; c <= 22; ++c) layout.widths.push_back(c % 2 == 1 ? 437 : 624);
    layout.widths.push_back(624);
    layout.widths.push_back(822);
    layout.headHeights = {275, 275, 275};
    layout.bodyHeight = 275;
    layout.shaded = layout.sized = layout.bold = {1, 3};
    layout.headSize = 7.5;
    std::vector<HeadCell>& head = layout.head;
    // The spans.
    for (int c = 1; c <= 4; ++c) head.push_back(OwnHead(1, c, 3, 1, ""));
    head.push_back(OwnHead(1, 5, 1, 2, ""));
    head.push_back(OwnHead(1, 7, 1, 18, ""));
    for (int c = 5; c <= 21; c += 2) head.push_back(OwnHead(2, c, 1, 2, ""));
    head.push_back(OwnHead(2, 23, 2, 1, ""));
    head.push_back(OwnHead(2, 24, 2, 1, ""));
    if (!english) {
        for (int c = 1; c <= 4; ++c) head.push_back(GridHead(1, c, 1, 1, 0, c - 1));
        head.push_back(OwnHead(1, 5, 1, 1, "不变费用(元)"));
        head.push_back(OwnHead(1, 7, 1, 1, "可        变        费        用    (元)"));
        for (int c = 1; c <= 24; ++c) head.push_back(GridHead(2, c, 1, 1, 0, c - 1));
        for (int c = 1; c <= 24; ++c) head.push_back(GridHead(3, c, 1, 1, 1, c - 1));
    } else {
        const char* row1[] = {"NO.", "Code", "Specification", "Shift Unit Price(Yuan)"};
        for (int c = 1; c <= 4; ++c) head.push_back(OwnHead(1, c, 1, 1, row1[c - 1]));
        head.push_back(OwnHead(1, 5, 1, 1, "FixedCost(Yuan)"));
        head.push_back(OwnHead(1, 7, 1, 1, "Flexible Expance(yuan)"));
        head.push_back(OwnHead(2, 5, 1, 1, "Adjusting Ratio:" + base::ShortNumber(state.prices.FixedCostFactor)));
        for (const PriceLabelCell& cell : kPriceLabelCells) head.push_back(OwnHead(2, cell.col, 1, 1, cell.english));
        head.push_back(OwnHead(2, 23, 1, 1, "Maintenancefee.Vehile Usage Taxes"));
        head.push_back(OwnHead(2, 24, 1, 1, "Flexible Cost Subtotal"));
        for (int c = 5; c <= 21; c += 2) {
            head.push_back(OwnHead(3, c, 1, 1, "Rating"));
            head.push_back(OwnHead(3, c + 1, 1, 1, "Sum"));
        }
        head.push_back(OwnHead(3, 6, 1, 1, "Adjust"));
    }
    layout.bodyAlign = {kCentred, kCentred, kLeft};
    layout.bodyAlign.resize(24, kRight);
    layout.noLineFrom = 5;
    const RowSpan rows = SheetRows(Sheet(preview), kTable11Sheets.perSheet, kTable11Sheets.start);
    layout.firstGridRow = rows.first;
    layout.lastGridRow = rows.last;
    layout.columnMap = GridColumns(24);
    // The budget prices over their pairs, the same on every sheet.
    layout.afterBody = [&state, english](ui::PageTable& table) {
        for (const PriceLabelCell& cell : kPriceLabelCells) {
            const double price = state.prices.BudgetPrice(cell.code);
            if (price != 0) table.SetText(2, cell.col, cell.chinese + base::SpacedNumber(price));
        }
        if (!english) return;
        for (const PriceLabelCell& cell : kPriceLabelCells) {
            const double price = state.prices.BudgetPrice(cell.code);
            if (price != 0) table.SetText(2, cell.col, cell.english + base::ShortNumber(price));
        }
    };
    layout.failureMessage = "预览表格11表时发生错误,请稍后试试";
    DrawSheetLayout(preview, layout);
}

}  // namespace preview
