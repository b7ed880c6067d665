// 附04, the raw-data check: every row of the project sheet as it was entered (levels, name, norm,
// unit, quantity with its formula, fee class, adjustment and norm book), then two lines of the
// project's attributes. The rules of a row run in order; a later one overwrites an earlier one.
//
//   col  0 项号 1 目号 2 节号 3 name 4 定额号 5 单位 6 数量 7 费率号 8 调整情况 9 定额情况
//   row  0 the sheet's heads, 1..n-1 the sheet's rows, n the rates line, n+1 the road line
#include <cmath>
#include <cstdint>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/report_grid_handover.h"
#include "ui/trap.h"

namespace reports {

namespace {

constexpr const char* kCheckFailed = "原始资料核对表有问题，请点击计算按钮后再预览或打印";
constexpr double kNormNumberFloor = 1000000;  // a row with a norm has a norm number from here on
constexpr double kFactorMarker = 3322;

// The grid's columns: the sheet column copied, width, alignment.
struct CheckColumn {
    int sheetCol;
    ui::Twips width;
    ui::Alignment alignment;
};
constexpr CheckColumn kColumns[] = {
    {core::Level1No, 800, ui::AlignCenterCenter},  {core::Level2No, 700, ui::AlignCenterCenter},
    {core::Level3No, 700, ui::AlignCenterCenter},  {core::RowName, 2500, ui::AlignLeftCenter},
    {core::NormNo, 800, ui::AlignCenterCenter},    {core::RowUnit, 1000, ui::AlignCenterCenter},
    {core::Quantity, 1000, ui::AlignCenterCenter}, {core::FeeClassText, 1200, ui::AlignCenterCenter},
    {core::AdjustState, 2300, ui::AlignCenterCenter}, {core::NormLibrary, 600, ui::AlignCenterCenter},
};
constexpr int kQuantityCol = 6;
constexpr int kAdjustCol = 8;
constexpr int kLibraryCol = 9;

// The provinces of the supplementary books by the number their norm numbers carry.
const char* ProvinceName(double number) {
    static const char* const kNames[] = {nullptr, "广东", "河北", "江苏", "陕西", "浙江", "新疆", "云南",
                                         "黑龙江", "山西", "河南", "宁夏", "甘肃", "内蒙", "深圳", "北京",
                                         "北京", "甘肃", "新疆", "湖南"};
    if (number < 1 || number > 19) return nullptr;
    return kNames[static_cast<int>(number)];
}

// Int(c / 1000) - 100 * Int(c / 100000): for a seven-digit norm number its third and fourth digits.
double ProvinceNumber(double normNumber) {
    return std::floor(normNumber / 1000) - 100 * std::floor(normNumber / 100000);
}

// The length in bytes of the leading number of a text, as LenientNumber reads it: leading blanks,
// a sign, digits with at most one point, an exponent with digits.
std::size_t LeadingNumberLength(const std::string& text) {
    std::size_t i = 0;
    const auto digit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    while (digit(i)) ++i, digits = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (digit(i)) ++i, digits = true;
    }
    if (!digits) return 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (digit(j)) {
            while (digit(j)) ++j;
            i = j;
        }
    }
    return i;
}

}  // namespace

void frmdywj::xd24bg() {
    ui::trap(app_.Ui(), kCheckFailed, [&] {
        core::ModPubVar& state = State();
        const std::int16_t kind = state.identity.ProjectKind;
        const bool budgetKind = kind == core::Budget || kind == core::Estimate || kind == core::FeasibilityEstimate ||
                                kind == core::ProjectProposal;
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        ui::Grid& grid = VSFlexGrid1;
        const int n = sheet.Rows();

        // 1. Title.
        SetReportTitle(*this, "原 始 数 据 核 对 表");
        // 2. Grid.
        PrepareReportGrid(*this, n, 10, 1, 3);
        grid.SetRowHeightMin(300);
        grid.SetRowHeight(0, 400);
        grid.SetWordWrap(true);
        for (int col = 0; col < 10; ++col) {
            grid.SetColWidth(col, kColumns[col].width);
            grid.SetColAlignment(col, kColumns[col].alignment);
        }
        grid.SetCellAlignment(ui::CellRange(0, 0, 0, 9), ui::AlignCenterCenter);

        // 3. Rows.
        ui::GridBatch batch(grid);
        const auto lead = [](const std::string& text) { return base::LenientNumber(text); };
        for (int r = 0; r < n; ++r) {
            const auto cell = [&](int col) -> const std::string& { return sheet.TextMatrix(r, col); };
            for (int col = 0; col < 10; ++col) {
                const std::string& text = cell(kColumns[col].sheetCol);
                grid.SetTextMatrix(r, col, col == 3 ? base::text::Trim(text) : text);
            }
            const double normNumber = lead(cell(core::NormNo));
            const bool withoutNorm = normNumber < kNormNumberFloor;
            const std::string& adjust = cell(core::AdjustState);
            // 3.1 The quantity with its formula.
            const std::string formula = base::text::Trim(cell(core::QuantityFormula));
            if (r != 0 && !formula.empty()) grid.SetTextMatrix(r, kQuantityCol, cell(core::Quantity) + "=" + formula);
            // 3.2 The province of a supplementary norm.
            if (base::text::Trim(cell(core::NormLibrary)) == "各省") {
                const char* province = ProvinceName(ProvinceNumber(normNumber));
                grid.SetTextMatrix(r, kLibraryCol, province != nullptr ? province : "各省");
            }
            // 3.3 A norm row shows its adjustment note.
            if (!withoutNorm) grid.SetTextMatrix(r, kAdjustCol, base::text::Trim(cell(core::AdjustNote)));
            // 3.4 The headings and fee rows of a bill of quantities.
            if (kind == core::BillOfQuantities && withoutNorm) {
                const double v = lead(cell(core::NormUnitSize));
                if (v == kFactorMarker) {
                    state.split.SplitText[1] = cell(core::NormUnitSize);
                    core::SplitFields50(state.split);
                    const auto factor = [&](int field) {
                        const double f = lead(state.split.SplitFields[static_cast<std::size_t>(field)]);
                        return base::ShortNumber(f == 0 ? 1 : f);
                    };
                    grid.SetTextMatrix(r, kAdjustCol, "总价调整：[工=" + factor(2) + "] [料=" + factor(3) + "] [机=" +
                                                          factor(4) + "]");
                } else if (v > 0) {
                    grid.SetTextMatrix(r, kAdjustCol,
                                       (v >= 1 ? "总价调整：[" : "总价调整：[0") + base::ShortNumber(v) + "]");
                }
                const double state8 = lead(adjust);
                if (state8 == 8001 || state8 == 8002) grid.SetTextMatrix(r, kAdjustCol, "保险费");
                if (state8 == 9) {
                    grid.SetTextMatrix(r, kAdjustCol, cell(core::NormDataRecord));
                    grid.SetTextMatrix(r, kLibraryCol, "已设置");
                }
            }
            // 3.5 A unit-price row: quantity times the unit price with its fees.
            if (withoutNorm && adjust == "DJ") {
                grid.SetTextMatrix(r, kQuantityCol, cell(core::Quantity) + "×" + cell(core::NormLibrary));
                grid.SetTextMatrix(r, kAdjustCol, "数量×单价");
                grid.SetTextMatrix(r, kLibraryCol, "");
            }
            // 3.6 The reserved fee rows of the other kinds.
            const double rowId = lead(cell(core::RowId));
            if (budgetKind && rowId >= 4 && rowId <= 31) {
                const double method = lead(adjust);
                if (method == 8 || method == 9) {
                    grid.SetTextMatrix(r, kAdjustCol, cell(core::NormDataRecord));
                    grid.SetTextMatrix(r, kLibraryCol, "已设置");
                } else if (method == 0) {
                    grid.SetTextMatrix(r, kAdjustCol, "");
                }
            }
        }
        // 4. Quantities: no lone zero, and a zero before the point of a number below 1.
        for (int r = 0; r < n; ++r) {
            const std::string text = grid.TextMatrix(r, kQuantityCol);
            if (text == "0") {
                grid.SetTextMatrix(r, kQuantityCol, "");
                continue;
            }
            const double v = lead(text);
            if (v > 0 && v < 1)
                grid.SetTextMatrix(r, kQuantityCol, "0" + base::ShortNumber(v) + text.substr(LeadingNumberLength(text)));
        }
        // 5. The attribute lines.
        grid.SetRows(n + 2);
        grid.SetMergeCells(ui::MergeMode::Free);
        grid.SetMergeRow(n, true);
        const core::ProjectProperties& p = state.properties;
        const core::FeeRates& rates = state.rates;
        const auto trimmed = [](const std::string& text) { return base::text::Trim(text); };
        grid.SetTextMatrix(n, 3,
                           "    路长(Km)或桥长(m)＝" + base::ShortNumber(p.RouteLength) + "    施工技术装备费(%)＝" +
                               base::ShortNumber(rates.EquipmentRate) + "    计划利润(%)＝" +
                               base::ShortNumber(rates.PlannedProfitRate) + "    综合税金(%)＝" +
                               base::ShortNumber(rates.CompositeTaxRate) + "    费率方案＝" + trimmed(rates.RateSchemeName));
        grid.SetTextMatrix(n + 1, 3,
                           "    公路等级＝" + trimmed(p.RoadClass) + "    地形＝" + trimmed(p.Terrain) + "    新建、改建＝" +
                               trimmed(p.NewOrRebuild) + "    工程类型＝" + trimmed(p.WorksType));
        // 6. Sheets of 30 rows, last.
        FinishTable(*this, n / 30 + 1);
    });
}

}  // namespace reports
