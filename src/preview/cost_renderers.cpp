// preview/cost_renderers.cpp — the sheets of table 03 and 附11, whose fee columns print in whole
// yuan and whose long item names are cut with a mark or printed smaller, of 01-1 and 02-1 over the compile
// scopes of the linked projects, and the registration of every summary-table renderer.
#include <string>
#include <string_view>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "base/text_file.h"
#include "base/utf8.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "preview/budget_table_renderers.h"
#include "preview/frmdyyl.h"
#include "preview/sheet_layout.h"
#include "preview/sheet_renderers.h"
#include "preview/sheet_slicing.h"
#include "reports/report_table_registry.h"
#include "ui/grid.h"
#include "ui/page_document.h"
#include "ui/ui_services.h"

namespace preview {

std::string WholeYuanText(const std::string& text) {
    const double v = base::LenientNumber(text);
    if (v == 0) return text;
    const double whole = base::RoundHalfUp(v, 0, 0.5);
    return whole == 0 ? std::string() : base::ShortNumber(whole);
}

namespace {

int Cp936Bytes(std::string_view text) { return static_cast<int>(base::EncodeCp936(text).size()); }

}  // namespace

std::string LeftCp936Bytes(std::string_view text, int bytes) {
    std::string kept;
    int used = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // One UTF-8 character.
        const std::size_t length = base::utf8::CharLengthAt(text, at);
        const std::string_view ch = text.substr(at, length);
        const int width = length == 1 ? 1 : static_cast<int>(base::EncodeCp936(ch).size());
        if (used + width > bytes) break;
        kept.append(ch);
        used += width;
        at += length;
    }
    return kept;
}

namespace {

std::int16_t Sheet(const frmdyyl& preview) { return preview.App().State().report.CurrentSheet; }

std::vector<int> OneToOne(int cols) {
    std::vector<int> map(static_cast<std::size_t>(cols));
    for (int c = 0; c < cols; ++c) map[static_cast<std::size_t>(c)] = c;
    return map;
}

// The whole-yuan rule over table columns first..last of a body row.
void WholeYuanColumns(ui::PageTable& table, int row, int first, int last) {
    for (int c = first; c <= last; ++c) {
        const std::string& text = table.Text(row, c);
        std::string whole = WholeYuanText(text);
        if (whole != text) table.SetText(row, c, std::move(whole));
    }
}

// The mark a cut name ends in: cut bare, "…运土 第一个1km" read "…运土 第一个1", a name of its own.
constexpr std::string_view kCutMark = "…";

// The item name of table column 2 when longer than `limit` characters. "截除03表过长的项目名称"
// ticked: the first whole characters of the name that `keep` leaves room for beside the mark, and
// the mark. Unticked: the whole name at the small size of the paper, smaller where its cell needs
// it.
template <class Keep>
void LongName(frmdyyl& preview, ui::PageTable& table, int row, int limit, double a4Size, double a3Size, Keep keep) {
    const std::string& name = table.Text(row, 2);
    if (base::text::Len(name) <= limit) return;
    if (preview.Report().CutLongNames()) {
        std::string cut = keep(name);
        while (!cut.empty() && cut.back() == ' ') cut.pop_back();
        table.SetText(row, 2, cut + std::string(kCutMark));
        return;
    }
    const ReportPageSetup setup = preview.Report().PageSetup();
    if (setup.a4) table.SetFontSize(row, 2, row, 2, a4Size);
    if (setup.a3) table.SetFontSize(row, 2, row, 2, a3Size);
}

}  // namespace

// Table 03: four head rows of nested groups over the column numbers, 32 body rows a sheet.
//
//   | 序号 | 工程名称 | 单位 | 工程量 | 定额 |     直接工程费（元） 6..12            | 定额直接 | 间接 | 施工技术 | 计划 | 综合 | 建安工程费 |
//   |      |          |      |        | 基价 |   直接费 6..9       | 其他 | 现场 | 合计 | 工程费   | 费   | 装备费   | 利润 | 税金 | 合计 | 单价 |
//   |      |          |      |        |      | 人工 | 材料 | 机械 | 合计 |      |      |      |          |      |          |      |      |      |      |
//   | 1    | 2        | 3    | 4      | 5    | 6    | 7    | 8    | 9    | 10   | 11   | 12   | 13 ...                                    19 |
void ylb3(frmdyyl& preview) {
    const bool proposal = preview.App().State().identity.ProjectKind == 6;
    SheetLayout layout;
    layout.cols = 19;
    layout.headRows = 5;
    layout.bodyRows = 32;
    if (proposal)
        layout.widths = {760, 2446, 744, 897, 993, 831, 831, 831, 948, 0, 0, 930, 930, 965, 0, 0, 965, 1021, 965};
    else
        layout.widths = {670, 2040, 730, 790, 800, 732, 770, 740, 780, 630, 700, 800, 800, 630, 630, 640, 650, 830, 750};
    layout.headHeights = {253, 253, 253, 253, 253};
    layout.bodyHeight = 253;
    layout.shaded = layout.sized = layout.bold = {1, 5};
    layout.headSize = 7.5;
    std::vector<HeadCell>& head = layout.head;
    for (int c = 1; c <= 5; ++c) head.push_back(GridHead(1, c, 4, 1, 0, c - 1));
    head.push_back(OwnHead(1, 6, 1, 7, "直  接  工  程  费  （元）"));
    head.push_back(OwnHead(2, 6, 1, 4, "直   接   费"));
    for (int c = 6; c <= 9; ++c) head.push_back(GridHead(3, c, 2, 1, 0, c - 1));
    head.push_back(GridHead(2, 10, 3, 1, 0, 9));
    head.push_back(GridHead(2, 11, 3, 1, 0, 10));
    head.push_back(OwnHead(2, 12, 3, 1, "合  计"));
    for (int c = 13; c <= 17; ++c) head.push_back(GridHead(1, c, 4, 1, 0, c - 1));
    head.push_back(OwnHead(1, 18, 1, 2, "建安工程费"));
    head.push_back(GridHead(2, 18, 3, 1, 0, 17));
    head.push_back(GridHead(2, 19, 3, 1, 0, 18));
    // The column numbers; a proposal's hidden columns 10, 11, 15 and 16 leave no gaps.
    for (int c = 1; c <= 19; ++c) {
        const int number = !proposal || c <= 11 ? c : c <= 16 ? c - 2 : c - 4;
        head.push_back(OwnHead(5, c, 1, 1, std::to_string(number)));
    }
    layout.bodyAlign = {kCentred, kLeft, kCentred};
    layout.bodyAlign.resize(19, kRight);
    layout.noLineFrom = 7;
    const RowSpan rows = SheetRows(Sheet(preview), kTable03Sheets.perSheet, kTable03Sheets.start);
    layout.firstGridRow = rows.first;
    layout.lastGridRow = rows.last;
    layout.columnMap = OneToOne(19);
    layout.rowRule = [&preview](ui::PageTable& table, int row, int) {
        WholeYuanColumns(table, row, 5, 18);
        // 26 bytes with the mark.
        LongName(preview, table, row, 13, 6, 8, [](const std::string& name) { return LeftCp936Bytes(name, 26 - Cp936Bytes(kCutMark)); });
    };
    layout.failureMessage = "预览表格03表时发生错误,请修改后再试试";
    DrawSheetLayout(preview, layout);
}

// 附11: the composite fee rates under a five-row head of the renderer's own texts.
void ylbg31(frmdyyl& preview) {
    SheetLayout layout;
    layout.writesSheetBox = false;  // its callers set the sheet box
    layout.cols = 20;
    layout.headRows = 5;
    layout.bodyRows = 32;
    layout.widths = {670, 2160};
    layout.widths.resize(20, 680);
    layout.headHeights = {253, 253, 253, 253, 253};
    layout.bodyHeight = 253;
    layout.shaded = {1, 5};
    layout.sized = layout.bold = {1, 4};
    auto lines = [](const char* a, const char* b, const char* c) {
        return std::string(a) + "\r\n" + b + "\r\n" + c;
    };
    layout.head = {
        OwnHead(1, 1, 5, 1, "序号"),
        OwnHead(1, 2, 5, 1, "项        目"),
        OwnHead(1, 3, 1, 8, "其  他  直  接  费  率（%）"),
        OwnHead(1, 11, 1, 7, "现  场  经  费（%）"),
        OwnHead(1, 18, 1, 3, "间 接 费（%）"),
        OwnHead(2, 3, 4, 1, lines("冬  季", "施  工", "增加费")),
        OwnHead(2, 4, 4, 1, lines("雨  季", "施  工", "增加费")),
        OwnHead(2, 5, 4, 1, lines("夜  间", "施  工", "增加费")),
        OwnHead(2, 6, 4, 1, lines("高  原", "施  工", "增加费")),
        OwnHead(2, 7, 4, 1, lines("沿  海", "施  工", "增加费")),
        OwnHead(2, 8, 4, 1, lines("行  车", "干  扰", "增加费")),
        OwnHead(2, 9, 4, 1, lines("施  工", "", "辅助费")),
        OwnHead(2, 10, 4, 1, lines("综  合", "", "费  率")),
        OwnHead(2, 11, 4, 1, lines("临  时", "", "设施费")),
        OwnHead(2, 12, 1, 5, "现  场  管  理  费"),
        OwnHead(3, 12, 3, 1, lines("基  本", "", "费  率")),
        OwnHead(3, 13, 1, 4, "其他单项费用"),
        OwnHead(4, 13, 2, 1, lines("主副食", "运  费", "补  贴")),
        OwnHead(4, 14, 2, 1, lines("职  工", "探  亲", "路  费")),
        OwnHead(4, 15, 2, 1, lines("职  工", "取  暖", "补  贴")),
        OwnHead(4, 16, 2, 1, lines("工  地", "", "转移费")),
        OwnHead(2, 17, 4, 1, lines("综  合", "", "费  率")),
        OwnHead(2, 18, 4, 1, lines("企  业", "", "管理费")),
        OwnHead(2, 19, 4, 1, lines("财  务", "", "费  用")),
        OwnHead(2, 20, 4, 1, lines("综  合", "", "费  率")),
    };
    layout.bodyAlign = {kCentred, kLeft};
    layout.bodyAlign.resize(20, kRight);
    layout.alignment = AlignmentOrder::CentringThenHead;
    layout.bodyAlignFrom = 5;
    const RowSpan rows = SheetRows(Sheet(preview), kAnnex11Sheets.perSheet, kAnnex11Sheets.start);
    layout.firstGridRow = rows.first;
    layout.lastGridRow = rows.last;
    layout.columnMap = OneToOne(20);  // the hidden grid column 20 is not printed
    layout.rowRule = [&preview](ui::PageTable& table, int row, int) {
        WholeYuanColumns(table, row, 3, 20);
        // 14 characters with the mark.
        LongName(preview, table, row, 14, 6, 9, [](const std::string& name) { return base::text::Left(name, 13); });
    };
    layout.failureMessage = "预览附表11表时发生错误,请稍后试试";
    DrawSheetLayout(preview, layout);
}

namespace {

// The common shape of 01-1 and 02-1: two head rows, 29 body rows from grid row 2, every head cell
// centred.
SheetLayout LinkedProjectsLayout(frmdyyl& preview, int cols) {
    SheetLayout layout;
    layout.cols = cols;
    layout.headRows = 2;
    layout.bodyRows = 29;
    layout.headHeights = {320, 300};
    layout.bodyHeight = 300;
    layout.shaded = layout.bold = {1, 2};
    layout.sized = {1, 1};
    layout.alignment = AlignmentOrder::HeadCellsCentred;
    const RowSpan rows = SheetRows(Sheet(preview), 29, 2);
    layout.firstGridRow = rows.first;
    layout.lastGridRow = rows.last;
    layout.columnMap = OneToOne(cols);
    return layout;
}

}  // namespace

// 01-1: the cost summary, one amount column per compile scope and the total.
//
//   | 项次 | 工程或费用名称 | 单位 | 总数量 |    预算金额（元） 5..9        | 技术经济指标 | 比例 | 备注 |
//   |      |                |      |        | scope | scope | ... | 合计  |              |      |      |
void ylbg35(frmdyyl& preview) {
    SheetLayout layout = LinkedProjectsLayout(preview, 12);
    layout.widths = {800, 3100, 840, 1100, 1150, 1150, 1150, 1150, 1300, 1200, 1000, 1059};
    std::vector<HeadCell>& head = layout.head;
    for (int c = 1; c <= 4; ++c) head.push_back(GridHead(1, c, 2, 1, 0, c - 1));
    if (preview.App().State().identity.ProjectKind == 1)
        head.push_back(OwnHead(1, 5, 1, 5, preview.Report().FinalAccountsWording() ? "决算金额（元）" : "预算金额（元）"));
    else
        head.push_back(GridHead(1, 5, 1, 5, 0, 4));
    for (int c = 5; c <= 9; ++c) head.push_back(GridHead(2, c, 1, 1, 1, c - 1));
    for (int c = 10; c <= 12; ++c) head.push_back(GridHead(1, c, 2, 1, 0, c - 1));
    layout.bodyAlign = {kCentred, kLeft, kCentred, kRight, kRight, kRight, kRight, kRight, kRight, kRight, kCentred, kLeft};
    layout.failureMessage = "预览表格01-1表时发生错误,请稍后试试";
    DrawSheetLayout(preview, layout);
}

// 02-1: the quantities of labour, materials and machine shifts, one column per compile scope.
//
//   | 序号 | 规格名称 | 单位 | 总数量 |          编制范围 5..14            |
//   |      |          |      |        | scope | scope | ...         | scope |
void ylbg36(frmdyyl& preview) {
    SheetLayout layout = LinkedProjectsLayout(preview, 14);
    layout.widths = {568, 2647, 635, 1200};
    layout.widths.resize(14, 994);
    layout.head = {
        OwnHead(1, 1, 2, 1, "序号"),
        OwnHead(1, 2, 2, 1, "规  格  名  称"),
        OwnHead(1, 3, 2, 1, "单位"),
        OwnHead(1, 4, 2, 1, "总数量"),
        OwnHead(1, 5, 1, 10, "编      制      范      围"),
    };
    for (int c = 5; c <= 14; ++c) layout.head.push_back(GridHead(2, c, 1, 1, 1, c - 1, true));
    layout.bodyAlign = {kCentred, kLeft, kCentred};
    layout.bodyAlign.resize(14, kRight);
    layout.failureMessage = "预览表格02-1表时发生错误,请稍后试试";
    DrawSheetLayout(preview, layout);
}

namespace {

constexpr NamedRenderer kRenderers[] = {
    {1, "ylb1", ylb1}, {2, "ylb2", ylb2}, {3, "ylb3", ylb3},       {4, "ylb4", ylb4},       {5, "ylb5", ylb5},
    {6, "ylb6", ylb6}, {31, "ylbg31", ylbg31}, {35, "ylbg35", ylbg35}, {36, "ylbg36", ylbg36},
    {7, "ylb7", ylb7}, {8, "ylb8", ylb8, "ylb81", ylb81}, {9, "ylb9", ylb9}, {10, "ylb10", ylb10},
    {11, "ylb11", ylb11}, {12, "ylb12", ylb12}, {23, "ylbg23", ylbg23, "ylbg231", ylbg231},
};

}  // namespace

void RegisterBudgetTableRenderers(SheetRendererTable& table) {
    RegisterRenderers(table, kRenderers);
}

void RegisterBudgetTableRenderers(SheetRendererTable& table, reports::ReportTableRegistry& registry) {
    RegisterBudgetTableRenderers(table);
    NameRenderers(registry, kRenderers);
}

}  // namespace preview
