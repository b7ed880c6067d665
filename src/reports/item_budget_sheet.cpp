// 附03: the entry builder, the item-sheet builder with its picker, the head and norm steps, the join
// of one resource's lines and the fee block of each norm.
#include "reports/item_budget_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "calc/heading_factors.h"
#include "calc/row_fee_chain.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/item_entries.h"
#include "reports/norm_number_text.h"
#include "reports/price_table_frame.h"
#include "reports/report_grid_handover.h"
#include "reports/report_table_registry.h"
#include "reports/table08_layout.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::text::Trim;

constexpr std::int16_t kAnnex03 = 23;
constexpr int kCols = 10;
constexpr int kBlockRows = 55;
constexpr int kHeads = 6;
constexpr int kLabels = 5;
constexpr int kLine0 = 6;
constexpr int kBasePriceCode = 999;
constexpr double kNormFloor = 1000000;
constexpr int kLastPairField = core::SplitBuffers::kSplitFieldsLast;

constexpr const char* kTitle = "分 项 工 程 预 算 表";
constexpr const char* kEntryFailed = "分项工程预算表（分项）有问题，请点击计算按钮后再预览或打印";
constexpr const char* kSheetFailed = "改变工程细目时发生错误（表23），请重新试试。";

constexpr std::array<const char*, kLabels> k03Labels = {"工   程   项   目", "工   程   细   目", "定   额   单   位",
                                                         "工   程   数   量", "定   额   表   号"};
constexpr std::array<const char*, kCols> k03Row5 = {"序号",  "工 料 机 名 称", "单位",  "单价(元)", "定 额",
                                                  "数 量", "金额(元)",       "定 额", "数 量",    "金额(元)"};
constexpr std::array<int, kCols> k03Widths = {400, 2600, 600, 850, 900, 900, 1100, 900, 900, 1100};

// The fee block, rows R − 10 to R − 1: the label of column 1 and whether the row carries a rate
// (its RowRates entry, 0 for none).
struct FeeLine {
    const char* label;
    int rate;
};
constexpr std::array<FeeLine, 10> kFeeLines = {{{"直      接      费", 0},
                                                {"其  他  直  接  费(%)", 1},
                                                {"现   场    经   费(%)", 2},
                                                {"间      接      费(%)", 3},
                                                {"直接费与间接费合计", 0},
                                                {"施工  技术  装备费(%)", 4},
                                                {"计   划   利   润 (%)", 5},
                                                {"综   合   税   金 (%)", 6},
                                                {"建 筑 安 装 工 程 费", 0},
                                                {"单      价", 0}}};

// The first column of group 1 and 2.
constexpr int GroupCol(int group) { return group == 1 ? 4 : 7; }

double R2(double x) { return base::RoundHalfUp(x, 2, 0.50001); }

bool IsNormRow(const ui::Grid& sheet, int row) { return LenientNumber(sheet.Text(row, core::NormNo)) >= kNormFloor; }

// A RowId that fits the 16-bit slots; a text that reads beyond them names no norm.
std::optional<std::int16_t> CheckedRowId(double value) {
    if (!(value >= -32768.5 && value < 32767.5)) return std::nullopt;
    return base::ToInt16(value);
}

// The labour, material and machine factors in force for a norm row: those of the nearest row above
// it that is not a norm row (1, 1, 1 when there is none).
void TakeFactorsAbove(core::QfroadApp& app, const ui::Grid& sheet, int normRow) {
    calc::ResetRowFactors(app);
    for (int row = normRow - 1; row >= 1; --row) {
        if (!IsNormRow(sheet, row)) {
            calc::TakeHeadingFactors(app, sheet, row);
            return;
        }
    }
}

// The sheet row of a picker entry: the first norm row whose entry text is the text, 0 for none.
// The RowId after the last "/" finds it at once; a text it does not lead to is looked for row by row.
int RowOfEntry(frmdywj& window, const std::string& entry) {
    const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
    const std::size_t slash = entry.rfind('/');
    if (slash != std::string::npos) {
        if (const auto id = CheckedRowId(LenientNumber(std::string_view(entry).substr(slash + 1)))) {
            const int row = window.SheetRows().RowOfId(sheet, *id);
            if (row > 0 && IsNormRow(sheet, row) && ItemBudgetEntry(sheet, row) == entry) return row;
        }
    }
    for (int row = 1; row < sheet.Rows(); ++row)
        if (IsNormRow(sheet, row) && ItemBudgetEntry(sheet, row) == entry) return row;
    return 0;
}

// Places the norms of the picker's entries first..last (one or two) in slots 1 and 2.
void PlaceNorms(frmdywj& window, int first, int last) {
    core::ReportState& report = window.State().report;
    const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
    report.ItemNormRowIds(1) = 0;
    report.ItemNormRowIds(2) = 0;
    int slot = 1;
    for (int entry = first; entry <= last; ++entry, ++slot) {
        const int row = RowOfEntry(window, window.Combo3.List(entry));
        if (row == 0) continue;
        const auto id = CheckedRowId(LenientNumber(sheet.Text(row, core::RowId)));
        if (!id) continue;
        window.ColumnNormRowId = *id;
        report.ItemNormRowIds(slot) = *id;
        bg23sj(window);
    }
}

// "第 n页  共 m页" and "共 m 页" as the entry builder writes them.
int SheetCountOf(int entries) {
    const int count = static_cast<int>(std::floor(entries / 2.0 + 0.50001));
    return count < 1 ? 1 : count;
}

}  // namespace

std::string ItemBudgetEntry(const ui::Grid& sheet, int row) {
    return sheet.Text(row, core::NormNo) + " " + Trim(sheet.Text(row, core::RowName)) + "  /" +
           sheet.Text(row, core::RowId);
}

void xd23bg(frmdywj& window) {
    core::QfroadApp& app = window.App();
    try {
        const ui::Grid& sheet = app.Main().VSFlexGrid1;
        ui::ComboBox& picker = window.Combo3;
        // 1 and 2.
        window.Combo6.SetText("8");
        picker.Clear();
        for (int row = 1; row < sheet.Rows(); ++row)
            if (IsNormRow(sheet, row)) picker.AddItem(ItemBudgetEntry(sheet, row));
        // 3. Showing the first entry builds its sheet (and sets CurrentSheet) at once, also when the
        // picker shows that entry already from the last time the table was chosen.
        ShowFirstEntry(picker);
        // 4 and 5: sheet 1 again, whatever the picker's event did.
        SetReportTitle(window, kTitle);
        bg23sz(window);
        PlaceNorms(window, 0, std::min(picker.ListCount(), 2) - 1);
        Bg23hb(window);
        Bg23px(window);
        // 6.
        const int count = SetSheetCount(window, SheetCountOf(picker.ListCount()));
        SetSheetCaption(window, 1, count);
        window.Label3.SetCaption(SheetCountCaptionText(count));
    } catch (const std::exception& failure) {
        ui::ShowTrappedFailure(app.Ui(), kEntryFailed + base::SpacedNumber(app.State().rowCost.RowFeeCursor),
                               ui::MsgIcon::Information, ui::kTitleProblem, failure);
    }
}

void Sub23bg(frmdywj& window) {
    ui::trap(window.App().Ui(), kSheetFailed, [&] {
        core::ReportState& report = window.State().report;
        ui::ComboBox& picker = window.Combo3;
        // 1 and 2.
        bg23sz(window);
        const int found = picker.FindItem(picker.Text());
        const int i = found < 0 ? 0 : found;
        // 3.
        report.CurrentSheet = base::ToInt16(i / 2 + 1);
        SetSheetCaption(window, report.CurrentSheet, report.SheetCount);
        // 4 to 6.
        const int first = i % 2 == 0 ? i : i - 1;
        const int last = std::min(first + 1, picker.ListCount() - 1);
        PlaceNorms(window, first, last);
        Bg23hb(window);
        Bg23px(window);
    });
}

void bg23sz(frmdywj& window) {
    ui::Grid& grid = window.VSFlexGrid1;
    PrepareReportGrid(window, kBlockRows, kCols, kHeads, 1);
    grid.SetRowHeightMin(300);
    for (int row = 0; row <= 2; ++row) grid.SetRowHeight(row, 300);
    grid.SetFontSize(9);
    grid.SetWordWrap(true);
    grid.SetMergeCells(ui::MergeMode::Free);
    grid.SetMergeCol(0, true);
    for (int row = 0; row < kLabels; ++row) grid.SetMergeRow(row, true);
    for (int col = 0; col < kCols; ++col) {
        grid.SetColWidth(col, k03Widths[static_cast<std::size_t>(col)]);
        grid.SetColAlignment(col, ui::AlignCenterCenter);
    }
    for (int row = 0; row < kHeads; ++row) grid.SetTextMatrix(row, 0, k03Row5[0]);
    for (int row = 0; row < kLabels; ++row) {
        for (int col = 1; col <= 3; ++col) grid.SetTextMatrix(row, col, k03Labels[static_cast<std::size_t>(row)]);
        for (int col = 4; col <= 6; ++col) grid.SetTextMatrix(row, col, " ");
        for (int col = 7; col <= 9; ++col) grid.SetTextMatrix(row, col, "  ");
    }
    for (int col = 1; col < kCols; ++col) grid.SetTextMatrix(5, col, k03Row5[static_cast<std::size_t>(col)]);
}

void bg23sj(frmdywj& window) {
    core::QfroadApp& app = window.App();
    ui::trapSilently(app.Ui(), [&] {
        core::ModPubVar& state = app.State();
        core::RowCostResults& rc = state.rowCost;
        const core::ResourceCatalogue& catalogue = state.catalogue;
        const ui::Grid& sheet = app.Main().VSFlexGrid1;
        ui::Grid& grid = window.VSFlexGrid1;

        // 1. The first free group.
        int g = 0;
        if (Trim(grid.TextMatrix(4, GroupCol(1))).empty()) g = GroupCol(1);
        else if (Trim(grid.TextMatrix(4, GroupCol(2))).empty()) g = GroupCol(2);
        else throw base::Failure("附03: both norm groups of the sheet are taken");

        // 2. The row below the last line: every line carries its code, also one whose resource
        // the catalogue does not name, so the next norm's lines never overwrite it.
        int line = kLine0;
        for (int row = kLine0; row < grid.Rows(); ++row)
            if (!grid.TextMatrix(row, 0).empty()) line = row + 1;

        // 3. The norm row and the factors in force for it.
        const int normRow = window.SheetRows().RowOfId(sheet, window.ColumnNormRowId);
        if (normRow == 0)
            throw base::Failure("附03: no sheet row carries the RowId " + std::to_string(window.ColumnNormRowId));
        TakeFactorsAbove(app, sheet, normRow);
        const auto cell = [&](int col) -> const std::string& { return sheet.Text(normRow, col); };
        const double normNo = LenientNumber(cell(core::NormNo));
        const double quantity = LenientNumber(cell(core::Quantity));
        const double unitSize = LenientNumber(cell(core::NormUnitSize));
        const bool unfactored = rc.LabourFactor == 1 && rc.MaterialFactor == 1 && rc.MachineFactor == 1;

        // 4 and 5. The pairs of the record, up to the base price.
        state.split.SplitText[1] = cell(core::NormDataRecord);
        core::SplitFields200(state.split, app.Ui());
        const std::vector<std::string> fields(state.split.SplitFields.begin(), state.split.SplitFields.end());
        double S = 0;
        for (int k = LenientNumber(cell(core::AdjustState)) > 0 ? 1 : 2; k + 1 <= kLastPairField; k += 2) {
            const double codeValue = LenientNumber(fields[static_cast<std::size_t>(k)]);
            const double q = LenientNumber(fields[static_cast<std::size_t>(k + 1)]);
            const std::int16_t code = base::ToInt16(codeValue);
            if (q != 0) {
                if (grid.Rows() <= line) grid.SetRows(line + 3);
                grid.SetTextMatrix(line, 0, base::ZeroPointNumber(codeValue));
                grid.SetTextMatrix(line, 1, catalogue.ResourceName(code));
                grid.SetTextMatrix(line, 2, catalogue.ResourceUnit(code));
                const double price = state.prices.BudgetPrice(code);
                grid.SetTextMatrix(line, 3, base::ZeroPointNumber(price));
                const bool classed = code >= 1 && code <= 998;
                const double factor = code <= 9 ? rc.LabourFactor : code <= 399 ? rc.MaterialFactor : rc.MachineFactor;
                if (classed) {
                    grid.SetTextMatrix(line, g, base::ZeroPointNumber(q * factor));
                    S += q * catalogue.BasePrice(code) * factor;
                } else if (code == kBasePriceCode) {
                    grid.SetTextMatrix(line, g, base::ZeroPointNumber(unfactored ? q : std::floor(100 * S + 0.50001) / 100));
                }
                if (unitSize != 0) {
                    const double amountQuantity = LenientNumber(grid.TextMatrix(line, g)) * quantity / unitSize;
                    grid.SetTextMatrix(line, g + 2,
                                       base::ZeroPointNumber(std::floor(amountQuantity * price * 100 + 0.50001) / 100));
                    grid.SetTextMatrix(line, g + 1,
                                       base::ZeroPointNumber(std::floor(amountQuantity * 1000 + 0.50001) / 1000));
                    if (q < 0) {
                        grid.SetTextMatrix(line, g, "0");
                        grid.SetTextMatrix(line, g + 1, "");
                        grid.SetTextMatrix(line, g + 2, "");
                    }
                }
                grid.SetRows(line + 3);
                ++line;
            }
            if (code == kBasePriceCode) break;
        }

        // 6. The head cells: the item heading at or above the norm, the norm's name, unit, work
        // quantity in norm units and its number text.
        int heading = normRow;
        while (heading >= 1 && Trim(sheet.Text(heading, core::Level1No)).empty() &&
               Trim(sheet.Text(heading, core::Level2No)).empty() && Trim(sheet.Text(heading, core::Level3No)).empty())
            --heading;
        // 7.
        window.NormNumberPrefix = NormNumberPrefixOf(cell(core::NormLibrary), normNo);
        const std::string texts[kLabels] = {
            heading >= 1 ? sheet.Text(heading, core::RowName) : std::string(),
            Trim(cell(core::RowName)),
            cell(core::NormUnitSize) + cell(core::RowUnit),
            unitSize != 0 ? base::ZeroPointNumber(quantity / unitSize) : std::string(),
            NormNumberText({cell(core::NormNo), cell(core::AdjustState), cell(core::CombinationRecord)},
                           window.NormNumberPrefix, state.display.NormNumberStyle, state.split, app.Ui()),
        };
        for (int row = 0; row < kLabels; ++row)
            for (int col = g; col <= g + 2; ++col) grid.SetTextMatrix(row, col, texts[row]);
    });
}

void Bg23hb(frmdywj& window) {
    ui::Grid& grid = window.VSFlexGrid1;
    const int rows = grid.Rows();
    std::vector<double> codes(static_cast<std::size_t>(rows > 0 ? rows : 0), 0.0);
    for (int row = kLine0; row < rows; ++row)
        codes[static_cast<std::size_t>(row)] = LenientNumber(grid.TextMatrix(row, 0));
    for (int i = kLine0; i < rows; ++i) {
        const double x = codes[static_cast<std::size_t>(i)];
        if (grid.TextMatrix(i, 0).empty()) continue;
        for (int j = i + 1; j < rows; ++j) {
            if (grid.TextMatrix(j, 0).empty() || codes[static_cast<std::size_t>(j)] != x) continue;
            for (int group = 1; group <= 2; ++group) {
                const int g = GroupCol(group);
                if (grid.TextMatrix(j, g).empty()) continue;
                // A norm that lists one code twice shows one line with both quantities added.
                for (int col = g; col <= g + 2; ++col) {
                    grid.SetTextMatrix(i, col, JoinedLineValue(grid.TextMatrix(i, col), grid.TextMatrix(j, col)));
                    grid.SetTextMatrix(j, col, "");
                }
                for (int col = 0; col <= 3; ++col) grid.SetTextMatrix(j, col, "");
            }
        }
    }
}

void Bg23px(frmdywj& window) {
    core::QfroadApp& app = window.App();
    ui::trapSilently(app.Ui(), [&] {
        core::ModPubVar& state = app.State();
        core::RowCostResults& rc = state.rowCost;
        const ui::Grid& sheet = app.Main().VSFlexGrid1;
        ui::Grid& grid = window.VSFlexGrid1;

        // 1 to 3: the lines to the top, the rest cut off, then in rising order of code.
        const auto sortKeys = [](ui::SortOrder order) {
            std::vector<ui::SortKey> keys;
            for (int col = 0; col < kCols; ++col) keys.push_back({col, order});
            return keys;
        };
        if (grid.Rows() - 1 > kLine0)
            grid.SortRows(kLine0, grid.Rows() - 1, sortKeys(ui::SortOrder::GenericDescending));
        int n = kLine0;
        while (n < grid.Rows() && LenientNumber(grid.TextMatrix(n, 0)) > 0) ++n;
        grid.SetRows(n);
        if (n - 1 > kLine0) grid.SortRows(kLine0, n - 1, sortKeys(ui::SortOrder::GenericAscending));
        // 4. The fee block closes the first page, the second, or follows the lines.
        const int R = n <= 30 ? 40 : n <= 64 ? 74 : n + 10;
        grid.SetRows(R);

        // 5.
        for (int k = 0; k < 10; ++k) {
            grid.SetTextMatrix(R - 10 + k, 1, kFeeLines[static_cast<std::size_t>(k)].label);
            grid.SetTextMatrix(R - 10 + k, 2, "元");
        }
        // 6. Each group's norm costed under its own factors.
        for (int group = 1; group <= 2; ++group) {
            const int c = group == 1 ? 6 : 9;
            const std::int16_t id = state.report.ItemNormRowIds(group);
            if (id == 0) continue;
            const int row = window.SheetRows().RowOfId(sheet, id);
            if (row == 0) continue;
            TakeFactorsAbove(app, sheet, row);
            rc.RowFeeCursor = base::ToInt16(row);
            calc::Gcjafjs(app);
            const std::array<double, 9> amounts = {
                rc.DirectCost,    rc.OtherDirectCost, rc.SiteCost,
                rc.IndirectCost,  rc.DirectWorksCost + rc.IndirectCost,
                rc.EquipmentCost, rc.PlannedProfit,   rc.TaxAmount,
                rc.InstallationCost};
            for (int k = 0; k < 9; ++k) {
                grid.SetTextMatrix(R - 10 + k, c, base::ZeroPointNumber(R2(amounts[static_cast<std::size_t>(k)])));
                const int rate = kFeeLines[static_cast<std::size_t>(k)].rate;
                if (rate != 0 && rc.RowRates(rate) != 0)
                    grid.SetTextMatrix(R - 10 + k, c - 2, base::ZeroPointNumber(rc.RowRates(rate)));
            }
            const double q = LenientNumber(grid.TextMatrix(3, c));
            const double s = LenientNumber(grid.TextMatrix(2, c));
            const double unitPrice = q != 0 && s != 0 ? R2(rc.InstallationCost / q / s) : 0;
            grid.SetTextMatrix(R - 1, c, base::ZeroPointNumber(unitPrice));
        }

        // 7. The serial numbers replace the codes.
        int serial = 0;
        for (int row = kLine0; row < R && LenientNumber(grid.TextMatrix(row, 0)) != 0; ++row)
            grid.SetTextMatrix(row, 0, std::to_string(++serial));
        // 8. 定额 to three decimals; fractions with their "0", zeros empty.
        for (int row = kLine0; row < R; ++row) {
            for (int col = 3; col < kCols; ++col) {
                if (col == 4 || col == 7) {
                    const double quota = LenientNumber(grid.TextMatrix(row, col));
                    grid.SetTextMatrix(row, col, base::ZeroPointNumber(base::RoundHalfUp(quota, 3, 0.500001)));
                }
                TidyNumberCell(grid, row, col, ZeroRule::TextOrValue);
            }
        }
        // 9.
        grid.SetCellAlignment(ui::CellRange(kLine0, 1, R - 1, 1), ui::AlignLeftCenter);
    });
}

void RegisterItemBudgetSheet(ReportTableRegistry& registry) {
    registry.SetRoutine("xd23bg", [](frmdywj& w) { xd23bg(w); });
    // The picker belongs to 附03 alone: its events build nothing while another table is shown.
    registry.SetPickerHandler(ReportPicker::Combo3, [](frmdywj& w) {
        ui::trapSilently(w.App().Ui(), [&] {
            if (w.State().report.CurrentReportTable == kAnnex03) Sub23bg(w);
        });
    });
}

}  // namespace reports
