// The price lists: tables 07, 09, 10, 12 and 附26, each built from the price state by the price
// tables' frame.
#include "reports/price_lists.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/number.h"
#include "base/number_forms.h"
#include "base/text.h"
#include "core/line_splitters.h"
#include "core/material_price_records.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "reports/frmdywj.h"
#include "reports/price_table_frame.h"
#include "reports/report_grid_handover.h"
#include "reports/report_sheet_rules.h"
#include "reports/report_table_registry.h"
#include "ui/grid.h"
#include "ui/recycled_row_texts.h"

namespace reports {

namespace {

using base::LenientNumber;

constexpr int kFirstCode = 1;
constexpr int kLastCode = core::kLastResourceCode;
constexpr int kMachineBase = 400;
constexpr int kLastStoredRow = 399;  // MaterialPriceRow and SelfMaterialRow read 1 to 399
constexpr std::string_view kTwoDecimals = "##0.00";

bool Ticked(const ui::CheckBox& box) { return box.Value() == ui::CheckBox::Checked; }

std::string IntegerText(long long v) { return std::to_string(v); }

// The name of a code of the catalogue; a code outside it has none.
const std::string& NameOf(const core::ModPubVar& state, double code) {
    static const std::string none;
    if (code != std::trunc(code) || code < kFirstCode || code > kLastCode) return none;
    return state.catalogue.ResourceName(static_cast<int>(code));
}

// The key of a resource column while a body is built: "65,钢钎".
std::string ResourceKey(const core::ModPubVar& state, double code) {
    return base::ShortNumber(code) + "," + NameOf(state, code);
}

// The column of each resource of a body, -1 until its columns are added: the heads of these
// columns are the keys of distinct codes, so a code's first column with its key is the one noted.
class ResourceColumns {
public:
    int& ColumnOf(int code) { return columns_[static_cast<std::size_t>(code)]; }

private:
    std::vector<int> columns_ = std::vector<int>(kLastCode + 1, -1);
};

// An amount rounded to cents as its text reads back: a whole number of cents divided by 100 is the
// double nearest to its decimal, which its text of at most 15 digits gives back; amounts of 10^12
// and more are read from their text.
double AsWritten(double cents) {
    constexpr double kLargest = 1e12;
    if (cents == 0) return 0;
    if (std::fabs(cents) < kLargest) return cents;
    return LenientNumber(base::ZeroPointNumber(cents));
}

// The stored self-collected material rows before the first empty one.
int StoredSelfMaterialRows(const core::ModPubVar& state) {
    int rows = 0;
    while (rows < kLastStoredRow && !state.prices.SelfMaterialRow(rows + 1).empty()) ++rows;
    return rows;
}

// The code a resource head begins with, 0 for a head that is no key.
int HeadCode(const std::string& head) {
    const double v = LenientNumber(head);
    return v >= 1 && v <= kLastCode ? static_cast<int>(v) : 0;
}

// The first and only sheet of a table of rows, as sliced by its renderer.
int SheetsOfWideTable(std::int16_t code, const ui::Grid& grid) {
    const RowBlocks blocks = RowBlocks::Of(code);
    return blocks.BlockCount(grid.Rows()) * (blocks.ColumnGroup(grid.Cols() - 1) + 1);
}

// Writes the texts of a body row by row from firstRow, each row as finish leaves it.
template <typename Finish>
void WriteBodyRows(ui::Grid& grid, int firstRow, std::vector<std::vector<std::string>>& body, Finish finish) {
    int row = firstRow;
    for (std::vector<std::string>& texts : body) {
        finish(texts);
        grid.SetRowTexts(row++, std::move(texts));
    }
}

// ---- 07 ----

constexpr int kHalfCols = 6;
constexpr int kLinesAHalf = 30;
constexpr std::array<int, kHalfCols> kWidths07 = {700, 3000, 700, 700, 1200, 700};
constexpr std::array<const char*, kHalfCols> kHeads07 = {"序 号", "名          称", "单 位", "代 号", "预算金额(元)",
                                                         "备 注"};
constexpr std::array<const char*, kHalfCols> kEnglishHeads07 = {"NO.", "Desscription", "Unit", "Code",
                                                                "Budget UnitPrice (Yuan)", "Remark"};

void Build07(frmdywj& window) {
    const core::ModPubVar& state = window.State();
    const bool english = Ticked(window.Check18);
    switch (state.identity.ProjectKind) {
        case core::FeasibilityEstimate: WritePriceTableTitle(window, "可行性研究报告人工及主要材料单价汇总表"); break;
        case core::ProjectProposal: WritePriceTableTitle(window, "项目建议书人工及主要材料单价汇总表"); break;
        default:
            WritePriceTableTitle(window, "人工、材料、机械单价汇总表",
                                 english ? "Summary Sheet of Labor, Material,Machinery Unit Price"
                                         : "人工、材料、机械单价汇总表");
            break;
    }
    ui::Grid& grid = window.VSFlexGrid1;
    PrepareReportGrid(window, 2, 2 * kHalfCols, 1, 1);
    grid.SetRowHeightMin(350);
    grid.SetRowHeight(0, 500);
    grid.SetWordWrap(false);
    for (int col = 0; col < 2 * kHalfCols; ++col) {
        grid.SetColWidth(col, kWidths07[static_cast<std::size_t>(col % kHalfCols)]);
        grid.SetTextMatrix(0, col, (english ? kEnglishHeads07 : kHeads07)[static_cast<std::size_t>(col % kHalfCols)]);
    }
    int n = 0;
    int lastRow = 0;
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        const double price = state.prices.BudgetPrice(code);
        if (price == 0) continue;
        ++n;
        const int block = (n - 1) / kLinesAHalf + 1;
        const int o = block % 2 == 1 ? 0 : kHalfCols;
        const int row = n - kLinesAHalf * (block / 2);
        if (row >= grid.Rows()) grid.SetRows(row + 1);
        grid.SetTextMatrix(row, o, IntegerText(n));
        grid.SetTextMatrix(row, o + 1, state.catalogue.ResourceName(code));
        grid.SetTextMatrix(row, o + 2, state.catalogue.ResourceUnit(code));
        grid.SetTextMatrix(row, o + 3, IntegerText(state.catalogue.ResourceDefined(code)));
        grid.SetTextMatrix(row, o + 4, base::ZeroPointNumber(price));
        if (code >= kMachineBase && state.prices.VehicleTax(code - kMachineBase) != 0)
            grid.SetTextMatrix(row, o + 5, "养税:" + base::ShortNumber(state.prices.VehicleTax(code - kMachineBase)));
        lastRow = std::max(lastRow, row);
    }
    // The grid ends after the last row holding a line in either half.
    grid.SetRows(std::max(lastRow, 1) + 1);
    TidyNumberCells(grid, 1, grid.Rows() - 1, {{4, kTwoDecimals}, {4 + kHalfCols, kTwoDecimals}},
                    ZeroRule::TextOrValue, FormattedNumbers(window));
    for (int col = 0; col < 2 * kHalfCols; ++col)
        grid.SetColAlignment(col, col % kHalfCols == 1 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
    grid.SetCellAlignment(ui::CellRange(0, 0, 0, 2 * kHalfCols - 1), ui::AlignCenterCenter);
    FinishPriceTable(window, (grid.Rows() - 2) / kLinesAHalf + 1);
}

// ---- 09 ----

constexpr int kCols09 = 16;
constexpr std::array<int, kCols09> kWidths09 = {400, 2500, 600, 600, 1100, 800, 1400, 1400,
                                                1400, 900, 1100, 900, 900, 900, 900, 1100};
constexpr const char* kFreight = "运    杂    费";
constexpr const char* kLoss = "场外运输损耗";
constexpr const char* kStorage = "采购及保管费";
constexpr std::array<std::array<const char*, 2>, kCols09> kHeads09 = {{
    {"序号", "序号"},
    {"规格名称", "规格名称"},
    {"代号", "代号"},
    {"单位", "单位"},
    {"原价(元)", "原价(元)"},
    {kFreight, "供应地点"},
    {kFreight, "运输方式、比重及运距"},
    {kFreight, "毛重系数或单位毛重"},
    {kFreight, "运杂费构成说明或计算式"},
    {kFreight, "单位运费(元)"},
    {"原价运费合计(元)", "原价运费合计(元)"},
    {kLoss, "费率 (%)"},
    {kLoss, "金额(元)"},
    {kStorage, "费率 (%)"},
    {kStorage, "金额(元)"},
    {"预算单价(元)", "预算单价(元)"},
}};
constexpr std::array<int, 7> kMerged09 = {0, 1, 2, 3, 4, 10, 15};
constexpr const char* kBudget09 = "材 料 预 算 单 价 计 算 表";

// ShortNumber of the part's value appended: a part already in that form (most rates, distances and
// factors of a freight formula) is copied as it stands, without reading it and writing it again.
void AppendShortNumber(std::string_view part, std::string& out) {
    if (part.empty()) {
        out += '0';
    } else if (base::IsPlainDecimalNumber(part) || base::IsShortNumberFraction(part)) {
        out += part;
    } else {
        out += base::ShortNumber(LenientNumber(part));
    }
}

// The freight composition (rate × distance + loading price × loadings + other charges) × factor,
// from the parts of a stored record, into an empty formula (a recycled cell keeps its storage).
void WriteFreightFormula(const core::MaterialPricePartViews& part, std::string& formula) {
    formula += '(';
    AppendShortNumber(part(9), formula);
    formula += "×";
    AppendShortNumber(part(10), formula);
    formula += '+';
    AppendShortNumber(part(11), formula);
    formula += "×";
    AppendShortNumber(part(12), formula);
    formula += '+';
    AppendShortNumber(part(13), formula);
    formula += ")×";
    AppendShortNumber(part(8), formula);
}

// The budget price column: ShortNumber of the value the last part begins with, empty for 0. The
// part as cut keeps the record's final "┊"; a price of 1 or more in ShortNumber's form before it is
// the text itself.
void WriteBudgetPrice(std::string_view last, std::string& price) {
    std::string_view digits = last;
    if (digits.ends_with(core::kMaterialPartSeparator))
        digits.remove_suffix(std::string_view(core::kMaterialPartSeparator).size());
    if (base::IsPlainDecimalNumber(digits)) {
        price.append(digits);
        return;
    }
    const double value = LenientNumber(last);
    if (value != 0) price.append(base::ShortNumber(value));
}

// The stored material price rows, each listed whatever its name part holds.
int StoredMaterialPriceRows(const core::ModPubVar& state) {
    int rows = 0;
    for (int code = 1; code <= kLastStoredRow; ++code) rows += state.prices.MaterialPriceRow(code).empty() ? 0 : 1;
    return rows;
}

void Build09(frmdywj& window) {
    core::ModPubVar& state = window.State();
    const bool english = Ticked(window.Check18);
    switch (state.identity.ProjectKind) {
        case core::FeasibilityEstimate: WritePriceTableTitle(window, "可行性研究报告材料预算单价计算表"); break;
        case core::ProjectProposal: WritePriceTableTitle(window, "项目建议书材料预算单价计算表"); break;
        case core::Budget:
            if (Ticked(window.Check9)) {
                WritePriceTableTitle(window, "材 料 决 算 单 价 计 算 表");
                break;
            }
            [[fallthrough]];
        default:
            WritePriceTableTitle(window, kBudget09,
                                 english ? "Unit Price Computation Sheet of Material Budgetary" : kBudget09);
            break;
    }
    ui::Grid& grid = window.VSFlexGrid1;
    // The rows of the table shown before go at once, their strings kept for the rows written in
    // their place: a table built again writes mostly the same texts, with no string freed by the
    // grid's clear and made again here.
    ui::RecycledRowTexts recycled(grid.DropRowsTakingTexts());
    PrepareReportGrid(window, 100, kCols09, 2, 1);
    grid.SetRowHeight(0, 300);
    grid.SetRowHeight(1, 500);
    grid.SetRowHeightMin(300);
    grid.SetWordWrap(true);
    for (int col = 0; col < kCols09; ++col) {
        grid.SetColWidth(col, kWidths09[static_cast<std::size_t>(col)]);
        grid.SetColAlignment(col, col == 1 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
        for (int row = 0; row < 2; ++row)
            grid.SetTextMatrix(row, col, kHeads09[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)]);
    }
    grid.SetCellAlignment(ui::CellRange(0, 0, 1, kCols09 - 1), ui::AlignCenterCenter);
    // A head written in both rows, or over the columns of its group, shows once, as on the page.
    grid.SetMergeCells(ui::MergeMode::Free);
    for (int col : kMerged09) grid.SetMergeCol(col, true);
    grid.SetMergeRow(0, true);

    // Each material takes the next row, its parts copied into the strings of the row shown there
    // before; the grid is sized once for them.
    grid.SetRows(2 + StoredMaterialPriceRows(state));
    int row = 2;
    for (int code = 1; code <= kLastStoredRow; ++code) {
        const std::string& stored = state.prices.MaterialPriceRow(code);
        if (stored.empty()) continue;
        const core::MaterialPricePartViews part(state.split, stored);
        std::vector<std::string> texts = recycled.Emptied(static_cast<std::size_t>(row), kCols09);
        for (int col = 0; col <= 7; ++col) texts[static_cast<std::size_t>(col)].append(part(col + 1));
        WriteFreightFormula(part, texts[8]);
        for (int col = 9; col <= 14; ++col) texts[static_cast<std::size_t>(col)].append(part(col + 5));
        WriteBudgetPrice(part(core::kMaterialPriceParts), texts[15]);
        for (std::size_t col = 9; col <= 15; ++col) TidyNumberText(texts[col], ZeroRule::TextOrValue);
        grid.SetRowTexts(row++, std::move(texts));
    }
    const int sheets = static_cast<int>(std::floor((grid.Rows() - 3) / 27.0)) + 1;
    FinishPriceTable(window, sheets == 0 ? 1 : sheets);
}

// ---- 10 ----

constexpr std::array<int, 8> kWidths10 = {550, 800, 2400, 850, 650, 700, 600, 1000};
constexpr std::array<const char*, 5> kHeads10 = {"序号", "定额号", "材料规格名称", "单位", "料场价格(元)"};
constexpr const char* kQuota = "定额";
constexpr const char* kAmount = "金额";
constexpr const char* kHighland = "高原施工增加费(元)";
constexpr const char* kOtherCosts = "原价及其他费用(元)";

void Build10(frmdywj& window) {
    core::ModPubVar& state = window.State();
    WritePriceTableTitle(window, "自 采 材 料 价 格 计 算 表");
    ui::Grid& grid = window.VSFlexGrid1;
    PrepareReportGrid(window, 3, 8, 2, 1);
    grid.SetRowHeight(0, 400);
    grid.SetRowHeight(1, 300);
    grid.SetRowHeightMin(300);
    grid.SetWordWrap(true);
    for (int col = 0; col < 8; ++col) grid.SetColWidth(col, kWidths10[static_cast<std::size_t>(col)]);
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 2; ++row) grid.SetTextMatrix(row, col, kHeads10[static_cast<std::size_t>(col)]);
    const double siteRate = state.prices.SelfMaterialSiteRate;
    const std::string siteHead = "现场经费(元)(占人工费" + base::ShortNumber(siteRate) + "%)";
    grid.SetTextMatrix(0, 5, siteHead);
    grid.SetTextMatrix(1, 5, siteHead);
    const std::string labourKey = ResourceKey(state, 1);
    grid.SetTextMatrix(0, 6, labourKey);
    grid.SetTextMatrix(0, 7, labourKey);
    grid.SetTextMatrix(1, 6, kQuota);
    grid.SetTextMatrix(1, 7, kAmount);

    core::SplitBuffers& split = state.split;
    ResourceColumns columns;
    columns.ColumnOf(1) = 6;
    // The last two columns of each stored row, read while its row is split.
    std::vector<std::pair<std::string, std::string>> lastColumns(1);
    // The body's texts, a row for each stored row, finished here and written to the grid row by
    // row once the columns are known.
    const int stored = StoredSelfMaterialRows(state);
    std::vector<std::vector<std::string>> body;
    body.reserve(static_cast<std::size_t>(stored));
    grid.SetRows(grid.Rows() + stored);
    std::vector<std::pair<int, double>> pairs;
    for (int k = 1; k <= kLastStoredRow; ++k) {
        const std::string& storedRow = state.prices.SelfMaterialRow(k);
        if (storedRow.empty()) break;
        split.SplitText[1] = storedRow;
        core::SplitFields200(split, window.App().Ui());
        lastColumns.emplace_back(base::ZeroPointNumber(LenientNumber(split.SplitField(core::SfPlateauSurcharge))),
                                 base::ZeroPointNumber(LenientNumber(split.SplitField(core::SfOtherCosts))));
        std::vector<std::string>& texts = body.emplace_back();
        // Room for the two last columns, added after the body.
        texts.reserve(static_cast<std::size_t>(grid.Cols() + 2));
        texts.resize(static_cast<std::size_t>(grid.Cols()));
        double sum = 0;
        texts[0] = base::ZeroPointNumber(LenientNumber(split.SplitField(core::SfSerial)));
        texts[1] = base::ZeroPointNumber(LenientNumber(split.SplitField(core::SfNormCode)));
        texts[2] = split.SplitField(core::SfName);
        texts[3] = split.SplitField(core::SfUnit);
        core::SelfMaterialPairs(split, state.catalogue, core::kSelfMaterialReportLastCodeField, pairs);
        for (const auto& [c, quantity] : pairs) {
            int& col = columns.ColumnOf(c);
            if (col < 0) {
                const std::string key = ResourceKey(state, c);
                col = grid.Cols();
                grid.SetCols(col + 2);
                grid.SetTextMatrix(0, col, key);
                grid.SetTextMatrix(0, col + 1, key);
                grid.SetTextMatrix(1, col, kQuota);
                grid.SetTextMatrix(1, col + 1, kAmount);
            }
            if (texts.size() < static_cast<std::size_t>(col + 2)) texts.resize(static_cast<std::size_t>(grid.Cols()));
            const double amount = base::RoundHalfUp(quantity * state.prices.BudgetPrice(c), 2);
            texts[static_cast<std::size_t>(col)] = base::ZeroPointNumber(quantity);
            texts[static_cast<std::size_t>(col + 1)] = base::ZeroPointNumber(amount);
            sum += AsWritten(amount);
            if (c == 1) {
                const double site = base::RoundHalfUp(quantity * state.prices.BudgetPrice(1) * siteRate / 100, 2);
                texts[5] = base::ZeroPointNumber(site);
                sum += AsWritten(site);
            }
        }
        texts[4] = base::ZeroPointNumber(sum);
    }
    for (int col = 8; col < grid.Cols(); ++col) grid.SetColWidth(col, (col - 8) % 2 == 0 ? 700 : 600);
    const int highland = grid.Cols();
    grid.SetCols(highland + 2);
    for (int row = 0; row < 2; ++row) {
        grid.SetTextMatrix(row, highland, kHighland);
        grid.SetTextMatrix(row, highland + 1, kOtherCosts);
    }
    grid.SetColWidth(highland, 700);
    grid.SetColWidth(highland + 1, 700);
    // Each body row's last two columns by its serial; the row after the body, dropped below, reads
    // a serial of 0 and takes nothing from the stored rows.
    for (std::vector<std::string>& texts : body) {
        texts.resize(static_cast<std::size_t>(grid.Cols()));
        const double serial = LenientNumber(texts[0]);
        std::string highlandCost, otherCosts;
        if (serial == std::trunc(serial) && serial >= 1 && serial < static_cast<double>(lastColumns.size())) {
            std::tie(highlandCost, otherCosts) = lastColumns[static_cast<std::size_t>(serial)];
        } else if (serial == std::trunc(serial) && serial >= 1 && serial <= kLastStoredRow) {
            split.SplitText[1] = state.prices.SelfMaterialRow(static_cast<int>(serial));
            core::SplitFields200(split, window.App().Ui());
            highlandCost = base::ZeroPointNumber(LenientNumber(split.SplitField(core::SfPlateauSurcharge)));
            otherCosts = base::ZeroPointNumber(LenientNumber(split.SplitField(core::SfOtherCosts)));
        } else {
            highlandCost = otherCosts = base::ZeroPointNumber(0);
        }
        texts[static_cast<std::size_t>(highland)] = std::move(highlandCost);
        texts[static_cast<std::size_t>(highland + 1)] = std::move(otherCosts);
        // Columns 5, 6 and 7 turn once: the labour pair before its site overhead.
        std::rotate(texts.begin() + 5, texts.begin() + 6, texts.begin() + 8);
    }
    for (int row = 0; row < 2; ++row) {
        const std::string site = grid.TextMatrix(row, 5);
        grid.SetTextMatrix(row, 5, grid.TextMatrix(row, 6));
        grid.SetTextMatrix(row, 6, grid.TextMatrix(row, 7));
        grid.SetTextMatrix(row, 7, site);
    }
    grid.SetMergeCells(ui::MergeMode::Free);
    for (int col = 0; col <= 5; ++col) grid.SetMergeCol(col, true);
    grid.SetMergeCol(7, true);
    grid.SetMergeCol(highland, true);
    grid.SetMergeCol(highland + 1, true);
    grid.SetMergeRow(0, true);
    for (int col = 0; col < grid.Cols(); ++col)
        grid.SetColAlignment(col, col == 2 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
    grid.SetCellAlignment(ui::CellRange(0, 0, 1, grid.Cols() - 1), ui::AlignCenterCenter);
    for (int col = 0; col < grid.Cols(); ++col) {
        const int code = HeadCode(grid.TextMatrix(0, col));
        if (code == 0) continue;
        grid.SetTextMatrix(0, col, state.catalogue.ResourceName(code) + " " +
                                       base::SpacedNumber(state.prices.BudgetPrice(code)) + "元/" +
                                       state.catalogue.ResourceUnit(code));
    }
    grid.SetRows(grid.Rows() - 1);
    WriteBodyRows(grid, 2, body, [](std::vector<std::string>& texts) {
        if (LenientNumber(texts[1]) == 0) texts[1].clear();
        for (std::size_t col = 4; col < texts.size(); ++col) TidyNumberText(texts[col], ZeroRule::TextOrValue);
    });
    FinishPriceTable(window, SheetsOfWideTable(10, grid));
}

// ---- 12 ----

constexpr std::array<int, 4> kWidths12 = {500, 2000, 600, 900};
constexpr std::array<const char*, 3> kHeads12 = {"序号", "规 格 名 称", " 单位"};

void Build12(frmdywj& window) {
    core::ModPubVar& state = window.State();
    WritePriceTableTitle(window, "辅助生产工、料、机械台班单位数量表");
    ui::Grid& grid = window.VSFlexGrid1;
    PrepareReportGrid(window, 50, 4, 1, 1);
    grid.SetWordWrap(true);
    grid.SetRowHeight(0, 600);
    for (int col = 0; col < 3; ++col) grid.SetTextMatrix(0, col, kHeads12[static_cast<std::size_t>(col)]);
    grid.SetTextMatrix(0, 3, ResourceKey(state, 1));
    for (int col = 0; col < 4; ++col) grid.SetColWidth(col, kWidths12[static_cast<std::size_t>(col)]);
    grid.SetRowHeightMin(300);
    for (int col = 0; col < 4; ++col) grid.SetColAlignment(col, col == 1 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
    grid.SetCellAlignment(ui::CellRange(0, 0, 0, 3), ui::AlignCenterCenter);

    core::SplitBuffers& split = state.split;
    ResourceColumns columns;
    columns.ColumnOf(1) = 3;
    // The grid grows with the products, at once; their texts are written row by row once the
    // columns are known.
    const int products = StoredSelfMaterialRows(state);
    if (products >= grid.Rows()) grid.SetRows(products + 1);
    std::vector<std::vector<std::string>> body;
    body.reserve(static_cast<std::size_t>(products));
    std::vector<std::pair<int, double>> pairs;
    int p = 1;
    for (; p <= kLastStoredRow; ++p) {
        const std::string& stored = state.prices.SelfMaterialRow(p);
        if (stored.empty()) break;
        split.SplitText[1] = stored;
        core::SplitFields200(split, window.App().Ui());
        std::vector<std::string>& texts = body.emplace_back(static_cast<std::size_t>(grid.Cols()));
        texts[0] = base::ZeroPointNumber(LenientNumber(split.SplitField(core::SfSerial)));
        texts[1] = split.SplitField(core::SfName);
        texts[2] = split.SplitField(core::SfUnit);
        core::SelfMaterialPairs(split, state.catalogue, core::kSelfMaterialReportLastCodeField, pairs);
        for (const auto& [c, quantity] : pairs) {
            int& col = columns.ColumnOf(c);
            if (col < 0) {
                const std::string key = ResourceKey(state, c);
                // A further resource's column is laid out as labour's.
                col = grid.Cols();
                grid.SetCols(col + 1);
                grid.SetTextMatrix(0, col, key);
                grid.SetColWidth(col, kWidths12[3]);
                grid.SetColAlignment(col, ui::AlignCenterCenter);
                grid.SetCellAlignment(ui::CellRange(0, col), ui::AlignCenterCenter);
            }
            if (texts.size() <= static_cast<std::size_t>(col)) texts.resize(static_cast<std::size_t>(grid.Cols()));
            texts[static_cast<std::size_t>(col)] = base::ZeroPointNumber(quantity);
        }
    }
    grid.SetRows(p);
    WriteBodyRows(grid, 1, body, [&grid](std::vector<std::string>& texts) {
        texts.resize(static_cast<std::size_t>(grid.Cols()));
        for (std::size_t col = 3; col < texts.size(); ++col) TidyNumberText(texts[col], ZeroRule::TextOrValue);
    });
    for (int col = 3; col < grid.Cols(); ++col) {
        const int code = HeadCode(grid.TextMatrix(0, col));
        if (code == 0) continue;
        grid.SetTextMatrix(0, col, state.catalogue.ResourceName(code) + " (" + state.catalogue.ResourceUnit(code) + ")");
    }
    FinishPriceTable(window, SheetsOfWideTable(12, grid));
}

// ---- 附26 ----

constexpr int kCols56 = 6;
constexpr std::array<int, kCols56> kWidths56 = {800, 1900, 700, 900, 900, 1000};
constexpr std::array<const char*, kCols56> kHeads56 = {"代号", "工料机名称", "单位", "基价", "预算价", "备注"};
constexpr int kRows56 = 31;

void Build56(frmdywj& window) {
    const core::ModPubVar& state = window.State();
    const bool mainOnly = window.TableVariant() == 1;
    window.Combo6.SetText("9");
    ui::Grid& grid = window.VSFlexGrid1;
    PrepareReportGrid(window, 20, kCols56, 1, 1);
    if (mainOnly) {
        WritePriceTableTitle(window, "主要材料设备价格表", "主 要 材 料 设 备 价 格 表");
    } else {
        WritePriceTableTitle(window, "工料机单价表", "工 料 机 单 价 表");
    }
    grid.SetRowHeight(0, 400);
    grid.SetRowHeightMin(300);
    grid.SetWordWrap(true);
    for (int col = 0; col < kCols56; ++col) {
        grid.SetColWidth(col, kWidths56[static_cast<std::size_t>(col)]);
        grid.SetTextMatrix(0, col, kHeads56[static_cast<std::size_t>(col)]);
    }
    std::vector<int> codes;
    if (mainOnly) {
        codes = MarkedResourceCodes(state.prices.MainMaterials, state.prices.MainMachines);
    } else {
        for (int code = kFirstCode; code <= kLastCode; ++code) codes.push_back(code);
    }
    int row = 1;
    for (int code : codes) {
        const double price = state.prices.BudgetPrice(code);
        if (price == 0) continue;
        grid.SetTextMatrix(row, 0, IntegerText(code));
        grid.SetTextMatrix(row, 1, state.catalogue.ResourceName(code));
        grid.SetTextMatrix(row, 2, state.catalogue.ResourceUnit(code));
        grid.SetTextMatrix(row, 3, base::ZeroPointNumber(state.catalogue.BasePrice(code)));
        grid.SetTextMatrix(row, 4, base::ZeroPointNumber(price));
        grid.SetRows(row + 2);
        ++row;
    }
    for (int col = 0; col < kCols56; ++col) grid.SetColAlignment(col, col == 1 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
    grid.SetCellAlignment(ui::CellRange(0, 0, 0, kCols56 - 1), ui::AlignCenterCenter);
    grid.SetRows(grid.Rows() - 1);
    TidyNumberCells(grid, 1, grid.Rows() - 1, {{3, kTwoDecimals}, {4, kTwoDecimals}}, ZeroRule::TextOrValue,
                    FormattedNumbers(window));
    const int bodyRows = grid.Rows() - 1;
    FinishPriceTable(window, static_cast<int>(std::floor((bodyRows - 1) / static_cast<double>(kRows56))) + 1);
}

}  // namespace

void xd07bg(frmdywj& window) { RunPriceTable(window, "07", [&] { Build07(window); }); }
void xd09bg(frmdywj& window) { RunPriceTable(window, "09", [&] { Build09(window); }); }
void xd10bg(frmdywj& window) { RunPriceTable(window, "10", [&] { Build10(window); }); }
void xd12bg(frmdywj& window) { RunPriceTable(window, "12", [&] { Build12(window); }); }
void xd56bg(frmdywj& window) { RunPriceTable(window, "附26", [&] { Build56(window); }); }

std::vector<int> MarkedResourceCodes(const std::string& mainMaterials, const std::string& mainMachines) {
    std::set<int> codes;
    for (const std::string* list : {&mainMaterials, &mainMachines}) {
        const std::string whole = base::text::Replace(*list, "，", ",");
        std::string_view rest = whole;
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            const std::string field = base::text::Trim(rest.substr(0, comma));
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
            if (field.empty()) continue;
            const double v = LenientNumber(field);
            if (v == std::trunc(v) && v >= kFirstCode && v <= kLastCode) codes.insert(static_cast<int>(v));
        }
    }
    return {codes.begin(), codes.end()};
}

void RegisterPriceLists(ReportTableRegistry& registry) {
    registry.SetRoutine("xd07bg", [](frmdywj& w) { xd07bg(w); });
    registry.SetRoutine("xd09bg", [](frmdywj& w) { xd09bg(w); });
    registry.SetRoutine("xd10bg", [](frmdywj& w) { xd10bg(w); });
    registry.SetRoutine("xd12bg", [](frmdywj& w) { xd12bg(w); });
    registry.SetRoutine("xd56bg", [](frmdywj& w) { xd56bg(w); });
}

}  // namespace reports
