#include "core/reserved_rows.h"

#include "base/number.h"
#include "core/mod_pub_var.h"
#include "core/frmzhuct.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace core {
namespace {

constexpr ReservedNumber kNone = ReservedNumber::None;
constexpr ReservedNumber kL1 = ReservedNumber::Level1;
constexpr ReservedNumber kL2 = ReservedNumber::Level2;

// Budgets and estimates (kinds 1 and 2).
constexpr ReservedRowEntry kBudgetRows[] = {
    {1, kNone, "", "第一部分  建筑安装工程费", "公路公里"},
    {2, kL1, "九", "施工技术装备费", "公路公里"},
    {3, kL1, "十", "计划利润", "公路公里"},
    {4, kL1, "十一", "税金", "公路公里"},
    {5, kNone, "", "第二部分  设备及工具、器具购置费", "公路公里"},
    {6, kL1, "一", "设备购置", "公路公里"},
    {7, kL2, "1", "需安装的设备", "公路公里"},
    {8, kL2, "2", "不需安装的设备", "公路公里"},
    {9, kL1, "二", "工具、器具购置", "公路公里"},
    {10, kL1, "三", "办公及生活用家具购置", "公路公里"},
    {11, kNone, "", "第三部分  工程建设其他费用", "公路公里"},
    {12, kL1, "一", "土地、青苗等补偿费和安置补助费", "公路公里"},
    {13, kL1, "二", "建设单位管理费", "公路公里"},
    {14, kL2, "1", "建设单位管理费", "公路公里"},
    {15, kL2, "2", "工程质量监督费", "公路公里"},
    {16, kL2, "3", "工程监理费", "公路公里"},
    {17, kL2, "4", "定额编制管理费", "公路公里"},
    {18, kL2, "5", "设计文件审查费", "公路公里"},
    {19, kL1, "三", "研究试验费", "公路公里"},
    {20, kL1, "四", "勘察设计费", "公路公里"},
    {21, kL1, "五", "施工机构迁移费", "公路公里"},
    {22, kL1, "六", "供电贴费", "公路公里"},
    {23, kL1, "七", "大型专用机械设备购置费", "公路公里"},
    {24, kL1, "八", "固定资产投资方向调节税", "公路公里"},
    {25, kL1, "九", "建设期贷款利息", "公路公里"},
    {26, kNone, "", "第一、二、三部分  费用合计", "公路公里"},
    {27, kNone, "", "预留费用", "元"},
    {28, kL2, "1", "工程造价增涨预留费", "元"},
    {29, kL2, "2", "预备费", "元"},
    {30, kNone, "", "概（预）算总金额", "元"},
    {31, kNone, "", "其中：回收金额", "元"},
    {32, kNone, "", "公路基本造价", "元"},
};

// Feasibility estimates (kind 5): rows 2 to 4 are numbered 六 to 八, and 11 and 12 divide row 10.
constexpr ReservedRowEntry kFeasibilityRows[] = {
    {1, kNone, "", "第一部分  建筑安装工程费", "公路公里"},
    {2, kL1, "六", "施工技术装备费", "公路公里"},
    {3, kL1, "七", "计划利润", "公路公里"},
    {4, kL1, "八", "税金", "公路公里"},
    {5, kNone, "", "第二部分  设备及工具、器具购置费", "公路公里"},
    {6, kL1, "一", "设备购置", "公路公里"},
    {7, kL1, "二", "工具、器具购置", "公路公里"},
    {8, kL1, "三", "办公及生活用家具购置", "公路公里"},
    {9, kNone, "", "第三部分  工程建设其他费用", "公路公里"},
    {10, kL1, "一", "土地、青苗等补偿费和安置补助费", "公路公里"},
    {11, kL2, "1", "土地、青苗等补偿", "公路公里"},
    {12, kL2, "2", "安置补助费", "公路公里"},
    {13, kL1, "二", "建设单位管理费", "公路公里"},
    {14, kL2, "1", "建设单位管理费", "公路公里"},
    {15, kL2, "2", "工程质量监督费", "公路公里"},
    {16, kL2, "3", "工程监理费", "公路公里"},
    {17, kL2, "4", "定额编制管理费", "公路公里"},
    {18, kL2, "5", "设计文件审查费", "公路公里"},
    {19, kL1, "三", "研究试验费", "公路公里"},
    {20, kL1, "四", "勘察设计费", "公路公里"},
    {21, kL1, "五", "施工机构迁移费", "公路公里"},
    {22, kL1, "六", "供电贴费", "公路公里"},
    {23, kL1, "七", "大型专用机械设备购置费", "公路公里"},
    {24, kL1, "八", "固定资产投资方向调节税", "公路公里"},
    {25, kL1, "九", "建设期贷款利息", "公路公里"},
    {26, kNone, "", "第一、二、三部分  费用合计", "公路公里"},
    {27, kNone, "", "预留费用", "元"},
    {28, kL2, "1", "工程造价增涨预留费", "元"},
    {29, kL2, "2", "预备费", "元"},
    {30, kNone, "", "投资估算总金额", "元"},
    {31, kNone, "", "平均每公路公里造价", "元"},
};

// Project proposals (kind 6): row 20 is numbered 十一, not 十.
constexpr ReservedRowEntry kProposalRows[] = {
    {1, kNone, "", "第一部分  建筑安装工程费", "公路公里"},
    {2, kL1, "五", "综合利税费", "公路公里"},
    {3, kNone, "", "第二部分  设备及工具、器具购置费", "公路公里"},
    {4, kL1, "一", "设备及工具、器具购置费", "公路公里"},
    {5, kNone, "", "第三部分  工程建设其他费用", "公路公里"},
    {6, kL1, "一", "征用土地费", "公路公里"},
    {7, kL1, "二", "拆迁赔偿费", "公路公里"},
    {8, kL1, "三", "建设单位管理费", "公路公里"},
    {9, kL2, "1", "建设单位管理费", "公路公里"},
    {10, kL2, "2", "工程质量监督费", "公路公里"},
    {11, kL2, "3", "工程监理费", "公路公里"},
    {12, kL2, "4", "定额编制管理费", "公路公里"},
    {13, kL2, "5", "设计文件审查费", "公路公里"},
    {14, kL1, "四", "研究试验费", "公路公里"},
    {15, kL1, "五", "勘察设计费", "公路公里"},
    {16, kL1, "六", "供电贴费", "公路公里"},
    {17, kL1, "七", "大型专用机械设备购置费", "公路公里"},
    {18, kL1, "八", "固定资产投资方向调节税", "公路公里"},
    {19, kL1, "九", "建设期贷款利息", "公路公里"},
    {20, kL1, "十一", "新增加费用项目(作预备费基数)", "公路公里"},
    {21, kNone, "", "第一、二、三部分  费用合计", "公路公里"},
    {22, kNone, "", "预留费用", "元"},
    {23, kL2, "1", "工程造价增涨预留费", "元"},
    {24, kL2, "2", "预备费", "元"},
    {25, kNone, "", "新增加费用 (不作预备费基数)", "元"},
    {26, kNone, "", "投资估算总金额", "元"},
    {27, kNone, "", "平均每公路公里造价", "元"},
};

// Bills of quantities (kind 3): the seven chapters first, then the summary lines; no unit.
constexpr ReservedRowEntry kBillRows[] = {
    {31, kL1, "第100章", "总则", ""},
    {32, kL1, "第200章", "路基", ""},
    {33, kL1, "第300章", "路面", ""},
    {34, kL1, "第400章", "桥梁、涵洞", ""},
    {35, kL1, "第500章", "隧道", ""},
    {36, kL1, "第600章", "安全设施及预埋管线", ""},
    {37, kL1, "第700章", "绿化及环境保护", ""},
    {8, kNone, "", "第100章至700章清单合计", ""},
    {9, kNone, "", "已包含在清单合计中的专项暂定金额小计", ""},
    {10, kNone, "", "清单合计减去专项暂定金额", ""},
    {11, kNone, "", "计日工合计", ""},
    {12, kL2, "1.", "计日工劳务", ""},
    {13, kL2, "2.", "计日工材料", ""},
    {14, kL2, "3.", "计日工机械", ""},
    {15, kNone, "", "不可预见费（暂定金额）", ""},
    {16, kNone, "", "投标价", ""},
};

// Which table Subrjbl writes: kind 3 by the bill table whether or not the sheet is a free table.
std::span<const ReservedRowEntry> TableOfKind(std::int16_t projectKind) {
    switch (projectKind) {
        case Budget:
        case Estimate:
            return kBudgetRows;
        case FeasibilityEstimate:
            return kFeasibilityRows;
        case ProjectProposal:
            return kProposalRows;
        case BillOfQuantities:
            return kBillRows;
        default:
            return {};
    }
}

const ReservedRowEntry* FindIn(std::span<const ReservedRowEntry> table, double id) {
    for (const ReservedRowEntry& entry : table)
        if (entry.rowId == id) return &entry;
    return nullptr;
}

int ColumnOf(ReservedNumber number) { return number == ReservedNumber::Level1 ? Level1No : Level2No; }

// Kinds 1, 2 and 3: the row's number stands alone in its column.
void WriteNumberAlone(ui::Grid& sheet, int row, const ReservedRowEntry& entry) {
    sheet.SetText(row, Level1No, entry.numberColumn == ReservedNumber::Level1 ? entry.number : std::string_view());
    sheet.SetText(row, Level2No, entry.numberColumn == ReservedNumber::Level2 ? entry.number : std::string_view());
    sheet.SetText(row, Level3No, "");
}

// Kinds 5 and 6: the number goes into its column and the others stay; a part row loses only its
// Level1No.
void WriteNumberBeside(ui::Grid& sheet, int row, const ReservedRowEntry& entry) {
    if (entry.numberColumn == ReservedNumber::None) {
        sheet.SetText(row, Level1No, "");
    } else {
        sheet.SetText(row, ColumnOf(entry.numberColumn), entry.number);
    }
}

void ColourByLevel(ui::Grid& sheet, int row, const DisplayOptions& display) {
    std::int32_t colour = 0;
    bool coloured = false;
    if (!sheet.Text(row, Level1No).empty()) {
        colour = display.Level1Color;
        coloured = true;
    }
    if (base::LenientNumber(sheet.Text(row, Level2No)) != 0) {
        colour = display.Level2Color;
        coloured = true;
    }
    if (base::LenientNumber(sheet.Text(row, Level3No)) != 0) {
        colour = display.Level3Color;
        coloured = true;
    }
    if (coloured) sheet.SetCellForeColor({row, 0, row, SheetColumnCount - 1}, static_cast<ui::Colour>(colour));
}

}  // namespace

std::span<const ReservedRowEntry> ReservedRows(std::int16_t projectKind, std::int16_t sheetStyle) {
    if (projectKind == BillOfQuantities && sheetStyle == FreeTableStyle) return {};
    return TableOfKind(projectKind);
}

const ReservedRowEntry* FindReservedRow(std::int16_t projectKind, std::int16_t sheetStyle, double id) {
    return FindIn(ReservedRows(projectKind, sheetStyle), id);
}

void Subrjbl(ui::Grid& sheet, const ModPubVar& state) {
    const std::int16_t kind = state.identity.ProjectKind;
    const std::span<const ReservedRowEntry> table = TableOfKind(kind);
    const bool numbersBeside = kind == FeasibilityEstimate || kind == ProjectProposal;
    const bool writesUnit = kind != BillOfQuantities;
    ui::GridBatch batch(sheet);
    ui::trapSilently([&] {
        for (int row = 1; row < sheet.Rows(); ++row) {
            if (const ReservedRowEntry* entry = FindIn(table, base::LenientNumber(sheet.Text(row, RowId)))) {
                if (numbersBeside) {
                    WriteNumberBeside(sheet, row, *entry);
                } else {
                    WriteNumberAlone(sheet, row, *entry);
                }
                sheet.SetText(row, RowName, entry->name);
                if (writesUnit) sheet.SetText(row, RowUnit, entry->unit);
            }
            ColourByLevel(sheet, row, state.display);
        }
    });
}

void Subrjbl(QfroadApp& app) { Subrjbl(app.Main().VSFlexGrid1, app.State()); }

}  // namespace core
